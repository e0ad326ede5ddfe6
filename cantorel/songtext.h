#pragma once

#include <QByteArray>
#include <QString>

// The song text as the document keeps it: the bytes up to the first NUL,
// decoded as UTF-8 (or Windows-1252 when they are not UTF-8), with the end
// normalised to a single CR LF. Empty when there is no text.
QString NormalisedSongText(const QByteArray &bytes);

// The song font height for a normalised text: -4 x (100 / lines), where lines is
// the number of LFs. A negative height is a character height; 0 is the default.
int SongFontHeight(const QString &song);
