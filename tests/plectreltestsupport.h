#pragma once

#include "templatedialog.h"

#include "chorddiagram.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <vector>

// What the dialog shows in the rectangle of control `id`, the dialog's own
// background included.
inline QImage ControlImage(TemplateDialog &dialog, int id)
{
    return dialog.grab(dialog.GetDlgItem(id)->geometry()).toImage();
}

// The number of pixels in `area` of `image` darker than mid-grey.
inline int DarkPixels(const QImage &image, const QRect &area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

inline QLineEdit *Edit(const TemplateDialog &dialog, int id)
{
    return qobject_cast<QLineEdit *>(dialog.GetDlgItem(id));
}

// The diagram's fixed parts, in the control's pixels.
const QRect kBaseFretSquare(0, 0, 14, 14);
const QRect kDiagramBox(14, 0, 36, 33);

// A mark stands over its string when its middle is less than a third of the
// 7-pixel string spacing away from the string line: glyphs of a proportional
// font are not all 7 pixels wide.
constexpr double kMarkTolerance = 7.0 / 3;

// How far, in pixels, the middle of each mark shown above a diagram stands
// right of the middle of its string line, leftmost string first. `markX`
// gives the middle of character i of `text` in the dialog's pixels.
template <class MarkX>
std::vector<double> MarkOffsetsFromStrings(const QString &text, const QWidget &diagram, MarkX markX)
{
    std::vector<double> offsets;
    int string = 0;
    for (int i = 0; i < text.size(); ++i) {
        // Two spaces stand for a fretted string; the one after the third string stands for none.
        if (text[i] == u' ') {
            if (text.mid(i, 2) == QLatin1String("  ")) {
                ++string;
                ++i;
            }
            continue;
        }
        offsets.push_back(markX(i) - (diagram.x() + DiagramStringX(string) + 0.5));
        ++string;
    }
    return offsets;
}

// The middle of character i of a label's centred text, in its parent's pixels.
inline double LabelCharacterX(const QLabel &label, int i)
{
    const QFontMetricsF metrics(label.font());
    const QString text = label.text();
    const QRect contents = label.contentsRect();
    const int textLeft = contents.x() + (contents.width() - QFontMetrics(label.font()).horizontalAdvance(text)) / 2;
    return label.x() + textLeft + metrics.horizontalAdvance(text.left(i)) + metrics.horizontalAdvance(text[i]) / 2;
}

// The middle of character i of a line edit's text, in its parent's pixels.
inline double EditCharacterX(QLineEdit &edit, int i)
{
    const auto cursorX = [&edit](int position) {
        edit.setCursorPosition(position);
        edit.grab(); // the edit places its text as it paints
        // The rectangle reaches equally far to either side of the cursor.
        const QRect cursor = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return cursor.x() + cursor.width() / 2;
    };
    return edit.x() + (cursorX(i) + cursorX(i + 1)) / 2.0;
}
