/*
 * Normalises stored song text and sizes its font from its line count.
 */
#include "songtext.h"

#include "textdecoding.h"

QString NormalisedSongText(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    QString text = DecodeText(nul < 0 ? bytes : bytes.left(nul));
    if (text.isEmpty())
        return text;

    // A lone LF is dropped, so "a\n" becomes "a" and then gains CR LF, while "a\r\n\r\n" loses its
    // extra CR LF.
    if (text.size() >= 2 && text.endsWith(u'\n') && text[text.size() - 2] != u'\r')
        text.chop(1);
    if (text.size() >= 2 && text.endsWith(u'\r'))
        text.chop(1);
    if (!text.endsWith(QLatin1String("\r\n")))
        text += QLatin1String("\r\n");
    while (text.endsWith(QLatin1String("\r\n\r\n")))
        text.chop(2);
    return text;
}

int SongFontHeight(const QString &song)
{
    const qsizetype lines = song.count(u'\n');
    // This is integer division: 4 LFs give -100, and more than 100 LFs give 0, the default.
    return lines > 0 ? -4 * static_cast<int>(100 / lines) : 0;
}
