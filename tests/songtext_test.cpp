/*
 * Checks NormalisedSongText, which turns a file's bytes into song text, and SongFontHeight, which
 * picks a font height from the number of lines.
 */
#include "songtext.h"
#include "testsupport.h"

#include <gtest/gtest.h>

TEST(SongText, NormalisesTheEnd)
{
    // In these cases the result always ends in exactly one CRLF and line ends inside the text stay
    // as written. Trailing CRLF runs collapse, and the text stops at the first NUL byte.
    const std::pair<QByteArray, QString> cases[] = {
        {"Line one", "Line one\r\n"},
        {"\n", "\n\r\n"},
        {"\r", "\r\r\n"},
        {"x\n", "x\r\n"},
        {"a\nx\n\n", "a\nx\n\r\n"},
        {"x\r\n\r\n\r\n", "x\r\n"},
        {"x\r\n", "x\r\n"},
        {"x\r", "x\r\n"},
        {"a\r\n\r\nb\r\n", "a\r\n\r\nb\r\n"},
        {"\r\n", "\r\n"},
        {"\tTab\r\n", "\tTab\r\n"},
        {QByteArray("ab\0cd", 5), "ab\r\n"},
    };
    for (const auto &[bytes, song] : cases) {
        SCOPED_TRACE(bytes.toStdString());
        EXPECT_EQ(NormalisedSongText(bytes), song);
    }
}

TEST(SongText, DecodesUtf8ElseWindows1252)
{
    // The bytes are read as UTF-8 unless any sequence is invalid, and then every byte is read as
    // Windows-1252. A leading UTF-8 BOM is dropped in both cases.
    const std::pair<QByteArray, QString> cases[] = {
        {"Caf\xc3\xa9 [R\xc3\xa9]la Comin\xe2\x80\x99\r\n", QStringLiteral("Café [Ré]la Comin’\r\n")},
        {"\xef\xbb\xbf{t:Stra\xc3\x9f" "e}\n", QStringLiteral("{t:Straße}\r\n")},
        {"Caf\xe9 [R\xe9]la Comin\x92 \x80\x81\r\n", QStringLiteral("Café [Ré]la Comin’ €\u0081\r\n")},
        // One byte that is not UTF-8 makes the whole text Windows-1252.
        {"\xc3\xa9t\xe9\r\n", QStringLiteral("Ã©té\r\n")},
        // A sequence cut off at the end of the text is not UTF-8.
        {"la \xe2\x80", QStringLiteral("la â€\r\n")},
        {"\xef\xbb\xbf\xe9t\xe9\r\n", QStringLiteral("été\r\n")},
    };
    for (const auto &[bytes, song] : cases) {
        SCOPED_TRACE(bytes.toStdString());
        EXPECT_EQ(NormalisedSongText(bytes), song);
    }
}

TEST(SongText, NoTextIsEmpty)
{
    // Only a BOM, or a NUL as the first byte, leaves no text, and the result is then empty rather
    // than a lone CRLF.
    EXPECT_TRUE(NormalisedSongText("\xef\xbb\xbf").isEmpty());
    EXPECT_TRUE(NormalisedSongText(QByteArray("\0abc", 4)).isEmpty());
}

TEST(SongText, FontHeightFollowsTheLineCount)
{
    // The cases fit minus 400 divided by the line count, rounded down to a multiple of 4. For
    // example 26 lines give 15.4, so the height is -12, and from 101 lines the value is below 4,
    // so the height is 0.
    const std::pair<int, int> cases[] = {
        {1, -400}, {20, -20}, {25, -16}, {26, -12}, {33, -12}, {34, -8},
        {50, -8}, {51, -4}, {100, -4}, {101, 0}, {120, 0},
    };
    for (const auto &[lines, height] : cases) {
        SCOPED_TRACE(lines);
        QString song;
        // Each line ends in CRLF, so the loop count is the number of lines the song has.
        for (int i = 0; i < lines; ++i)
            song += "la\r\n";
        EXPECT_EQ(SongFontHeight(song), height);
    }
}
