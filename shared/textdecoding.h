#pragma once

#include <QByteArray>
#include <QString>

// The text of a song or chord library file: UTF-8, its byte-order mark
// dropped; bytes that are not valid UTF-8 make the whole text Windows-1252,
// the usual encoding of older files, so that no byte is ever lost.
QString DecodeText(const QByteArray &bytes);
