/*
 * Checks how HelpPagePath and ChordEditorPath find files relative to the program folder. Each test
 * builds a small installation tree in a temporary folder, with the program folder at bin. The
 * fixture points PATH at the tree's elsewhere folder only and restores the old PATH afterwards.
 * Put writes a file with the given permissions.
 */
#include "companionfiles.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An installation tree in a temporary folder, with the program folder <root>/bin
// and PATH pointing at <root>/elsewhere only.
class EditorLookupTest : public ::testing::Test {
protected:
    // The old PATH is saved before the body replaces it, and the destructor puts it back.
    EditorLookupTest() : m_oldPath(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(m_root.filePath(QStringLiteral("elsewhere"))));
    }
    ~EditorLookupTest() override { qputenv("PATH", m_oldPath); }

    QString ProgramFolder() const { return m_root.filePath(QStringLiteral("bin")); }

    // By default only owner read is set, so the file cannot be run.
    void Put(const QString &relativePath, QFileDevice::Permissions permissions = QFileDevice::ReadOwner)
    {
        const QString path = m_root.filePath(relativePath);
        WriteFile(path, "x");
        QFile::setPermissions(path, permissions);
    }

    QTemporaryDir m_root;
    QByteArray m_oldPath;
};

// Owner read and execute make the file runnable.
constexpr auto kExecutable = QFileDevice::ReadOwner | QFileDevice::ExeOwner;

} // namespace

TEST(CompanionFiles, HelpPageBesideTheProgramFirstThenInTheSharedDocFolder)
{
    struct Case {
        const char *label;
        QStringList present;
        QString expected; // relative to the root; empty for none
    };
    const QString beside = QStringLiteral("bin/cantorel.html");
    const QString installed = QStringLiteral("share/doc/cantorel/cantorel.html");
    // The page beside the program wins over the one in share/doc/cantorel. When neither exists the
    // result is an empty QString, and a folder named cantorel.html does not count as the page.
    const Case cases[] = {
        {"build folder", {beside}, beside},
        {"installed", {installed}, installed},
        {"both", {beside, installed}, beside},
        {"neither", {}, {}},
        {"a folder of that name is not the page", {QStringLiteral("bin/cantorel.html/x")}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir root;
        for (const QString &file : c.present)
            WriteFile(root.filePath(file), "<html></html>");
        // The bin folder is always made, even when no file is put in it.
        QDir().mkpath(root.filePath(QStringLiteral("bin")));
        // An empty expected path stays a null QString; otherwise it becomes a full path under this
        // case's root.
        const QString expected = c.expected.isEmpty() ? QString() : root.filePath(c.expected);
        EXPECT_EQ(HelpPagePath(root.filePath(QStringLiteral("bin"))), expected);
    }
}

TEST_F(EditorLookupTest, BesideTheProgramComesBeforePath)
{
    Put(QStringLiteral("bin/plectrel"), kExecutable);
    Put(QStringLiteral("elsewhere/plectrel"), kExecutable);

    EXPECT_EQ(ChordEditorPath(ProgramFolder()), m_root.filePath(QStringLiteral("bin/plectrel")));
    QFile::remove(m_root.filePath(QStringLiteral("bin/plectrel")));
    // With no program beside the executable, the one found through PATH is used.
    EXPECT_EQ(ChordEditorPath(ProgramFolder()), m_root.filePath(QStringLiteral("elsewhere/plectrel")));
    // A file of that name that cannot be run is passed over.
    Put(QStringLiteral("bin/plectrel"));
    EXPECT_EQ(ChordEditorPath(ProgramFolder()), m_root.filePath(QStringLiteral("elsewhere/plectrel")));
    QFile::remove(m_root.filePath(QStringLiteral("elsewhere/plectrel")));
    // With no runnable file beside the program or on PATH, the result is an empty QString.
    EXPECT_EQ(ChordEditorPath(ProgramFolder()), QString());
}
