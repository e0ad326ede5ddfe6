/*
 * Builds a CMainFrame around a plain view widget and checks its menu bar, keyboard shortcuts,
 * recent-file list, command signal and window placement. Two helpers flatten the menus and
 * shortcuts into strings that carry the command id each QAction keeps in its data, so a whole
 * layout compares as one list. Menu entries keep menu order. Shortcut strings are sorted, so the
 * order in which the keys were made does not matter.
 */
#include "mainframe.h"
#include "resourceids.h"
#include "testsupport.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// One menu entry as "menu / text / id", separators as "menu / -".
QStringList MenuEntries(CMainFrame &frame)
{
    QStringList entries;
    for (QAction *top : frame.menuBar()->actions()) {
        // A bar action without a submenu is listed as just its text and id.
        if (!top->menu()) {
            entries << QStringLiteral("%1 / %2").arg(top->text()).arg(top->data().toInt());
            continue;
        }
        for (QAction *item : top->menu()->actions()) {
            if (item->isSeparator())
                entries << top->text() + " / -";
            else
                entries << QStringLiteral("%1 / %2 / %3").arg(top->text(), item->text()).arg(item->data().toInt());
        }
    }
    return entries;
}

// Every key of the frame as "key id", in the order they were made.
QStringList Accelerators(CMainFrame &frame)
{
    // Shortcuts may sit on actions added to the frame itself or on menu items, so both sets are
    // gathered.
    QList<QAction *> actions = frame.actions();
    for (QAction *top : frame.menuBar()->actions())
        if (top->menu())
            actions += top->menu()->actions();
    QStringList keys;
    for (QAction *action : actions)
        for (const QKeySequence &key : action->shortcuts())
            keys << QStringLiteral("%1 %2").arg(key.toString()).arg(action->data().toInt());
    keys.sort();
    return keys;
}

} // namespace

TEST(MainFrame, Menu128)
{
    CMainFrame frame(new QWidget);
    const QStringList expected = {
        "&File / &Open...\tCtrl+O / 57601",
        "&File / Re&fresh / 32773",
        "&File / &Save to bmp and pdf files / 32771",
        "&File / Export Vector PDF... / 32776",
        "&File / -",
        "&File / &Print...\tCtrl+P / 57607",
        "&File / Print Pre&view / 57609",
        "&File / P&rint Setup... / 57606",
        "&File / -",
        "&File / Recent File / 57616",
        "&File / -",
        "&File / E&xit / 57665",
        "Fo&nt / &Larger / 57643",
        "Fo&nt / -",
        "Fo&nt / &Smaller / 57635",
        "Edit Chords / 32775",
        "&Help / &About Guitar Cantorel... / 57664",
        "&Help / Guitar Cantorel Help / 32774",
    };
    EXPECT_EQ(MenuEntries(frame), expected);
}

TEST(MainFrame, AcceleratorTable128)
{
    CMainFrame frame(new QWidget);
    // Some ids take two keys, so both lists are sorted and then compared whole, duplicates
    // included.
    QStringList expected = {
        "Ctrl+N 57600", "Ctrl+O 57601",  "Ctrl+S 57603",  "Ctrl+P 57607",  "Ctrl+Z 57643",
        "Alt+Backspace 57643", "Ctrl+X 57635", "Shift+Del 57635", "Ctrl+C 57634", "Ctrl+Ins 57634",
        "Ctrl+V 57637", "Shift+Ins 57637", "F6 57680", "Shift+F6 57681",
    };
    expected.sort();
    EXPECT_EQ(Accelerators(frame), expected);
}

TEST(MainFrame, RecentFilesTakeThePlaceOfTheRecentFileItem)
{
    CMainFrame frame(new QWidget);
    frame.SetRecentFiles({"/songs/a.cho", "/songs/R&B.cho"});
    // The second call replaces the first list rather than adding to it.
    frame.SetRecentFiles({"/songs/b.cho", "/songs/a.cho", "/songs/R&B.cho"});
    const QStringList entries = MenuEntries(frame);
    // The five entries are the separator before the list, the three files and the separator after.
    // Entries are numbered &1 to &3, their ids count up from the Recent File id, and the ampersand
    // in R&B is doubled so the menu shows it literally.
    EXPECT_EQ(entries.mid(8, 5), (QStringList{"&File / -", "&File / &1 /songs/b.cho / 57616",
                                              "&File / &2 /songs/a.cho / 57617",
                                              "&File / &3 /songs/R&&B.cho / 57618", "&File / -"}));

    // An empty list brings back the single Recent File placeholder.
    frame.SetRecentFiles({});
    EXPECT_EQ(MenuEntries(frame).at(9), "&File / Recent File / 57616");
}

TEST(MainFrame, CommandsReportTheirIds)
{
    CMainFrame frame(new QWidget);
    QList<int> ids;
    QObject::connect(&frame, &CMainFrame::commandTriggered, [&](int id) { ids << id; });
    // The first item of each menu, or the bar action itself, is triggered, and then the frame's
    // first own action. commandTriggered must report their ids in that order.
    for (QAction *top : frame.menuBar()->actions())
        if (top->menu())
            top->menu()->actions().first()->trigger();
        else
            top->trigger();
    frame.actions().first()->trigger();
    EXPECT_EQ(ids, (QList<int>{ID_FILE_OPEN, ID_FONT_LARGER, ID_EDIT_CHORDS, ID_APP_ABOUT, ID_FILE_NEW}));
}

TEST(MainFrame, FixedSizeWindowAtTheTopCentreWithTheDocumentTitle)
{
    auto *view = new QWidget; // the frame owns it
    view->setFixedSize(734, 981);
    CMainFrame frame(view);
    frame.SetDocumentTitle("lantern-road.cho");
    frame.show();
    EXPECT_EQ(frame.windowTitle(), "Guitar Cantorel - lantern-road.cho");
    EXPECT_EQ(view->size(), QSize(734, 981));
    EXPECT_EQ(frame.minimumSize(), frame.maximumSize());
    EXPECT_FALSE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(frame.windowFlags() & Qt::WindowMinimizeButtonHint);
    // With the 734-wide view, the frame sits 375 left of the screen's centre, on the top edge.
    EXPECT_EQ(frame.pos(), QPoint(QGuiApplication::primaryScreen()->geometry().width() / 2 - 375, 0));
    EXPECT_EQ(frame.findChild<QStatusBar *>(), nullptr);
    EXPECT_EQ(frame.findChild<QToolBar *>(), nullptr);
}

TEST(MainFrame, FramePositionIsTheTitleBarsTopLeftCorner)
{
    // FramePosition(w) is w / 2 minus 375: 640 - 375 = 265, and 350 - 375 = -25, so a narrow
    // screen gives a negative x.
    EXPECT_EQ(CMainFrame::FramePosition(1280), QPoint(265, 0));
    EXPECT_EQ(CMainFrame::FramePosition(700), QPoint(-25, 0));

    auto *view = new QWidget;
    view->setFixedSize(734, 981);
    CMainFrame frame(view);
    frame.show();
    const QPoint expected = CMainFrame::FramePosition(QGuiApplication::primaryScreen()->geometry().width());
    // The native window's frame position and the widget's frame geometry must both land there, so
    // it is the title bar's corner that gets placed, not the client area.
    EXPECT_EQ(frame.windowHandle()->framePosition(), expected);
    EXPECT_EQ(frame.frameGeometry().topLeft(), expected);
}
