#include "chordcollection.h"

#include "chordentry.h"
#include "transposition.h"

#include <QHash>
#include <QSet>
#include <QStringView>

#include <algorithm>
#include <utility>
#include <vector>

QStringView NameKey(const QString &line)
{
    const qsizetype bracket = line.indexOf(u']');
    return bracket < 0 ? QStringView(line) : QStringView(line).left(bracket + 1);
}

namespace {

// A hash of a text read from its end towards its start, so that the hashes of
// all the pieces of the song that end at one place come one character at a time.
quint64 ExtendBackwards(quint64 hash, QChar c)
{
    return hash * 0x100000001b3ULL + c.unicode() + 1;
}

quint64 BackwardHash(QStringView text)
{
    quint64 hash = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        hash = ExtendBackwards(hash, text[i]);
    return hash;
}

// For each key: whether it occurs anywhere in the song, case-sensitively.
// Every key ends at its first "]", so an occurrence ends at a "]" of the song
// and starts after the "]" before it. The song is walked once, and from each
// "]" the walk looks back no further than the longest key, one hash step per
// character. Only where some key starts with that character and has that
// length is the hash looked up, and only a hash that matches is compared as text.
std::vector<bool> KeysInSong(const QString &song, const std::vector<QStringView> &keys)
{
    QMultiHash<quint64, size_t> keysByHash;
    QSet<QChar> firstCharacters;
    std::vector<bool> isKeyLength;
    for (size_t i = 0; i < keys.size(); ++i) {
        keysByHash.insert(BackwardHash(keys[i]), i);
        firstCharacters.insert(keys[i].front());
        if (isKeyLength.size() <= size_t(keys[i].size()))
            isKeyLength.resize(keys[i].size() + 1, false);
        isKeyLength[keys[i].size()] = true;
    }
    const qsizetype longestKey = qsizetype(isKeyLength.size()) - 1;

    std::vector<bool> found(keys.size(), false);
    const QChar *text = song.constData();
    qsizetype previousClose = -1;
    for (qsizetype close; (close = song.indexOf(u']', previousClose + 1)) >= 0;) {
        const qsizetype earliestStart = std::max(previousClose + 1, close - longestKey + 1);
        quint64 hash = 0;
        for (qsizetype start = close; start >= earliestStart; --start) {
            hash = ExtendBackwards(hash, text[start]);
            const qsizetype length = close - start + 1;
            if (!isKeyLength[length] || !firstCharacters.contains(text[start]))
                continue;
            const QStringView piece(text + start, length);
            const auto [first, last] = std::as_const(keysByHash).equal_range(hash);
            for (auto match = first; match != last; ++match) {
                if (!found[*match] && keys[*match] == piece)
                    found[*match] = true;
            }
        }
        previousClose = close;
    }
    return found;
}

// The library with, beside each chord line, a copy under the other spelling of
// its name when the library has no line of that name.
QStringList WithOtherSpellings(const QStringList &libraryLines)
{
    QSet<QStringView> keys;
    for (const QString &line : libraryLines)
        keys.insert(NameKey(line));
    QStringList lines;
    for (const QString &line : libraryLines) {
        lines.append(line);
        if (!line.startsWith(u'[') || !line.contains(u']'))
            continue;
        const QString otherKey = u'[' + OtherSpelling(ChordListName(line)) + u']';
        if (otherKey.size() > 2 && !keys.contains(otherKey))
            lines.append(otherKey + line.mid(NameKey(line).size()));
    }
    return lines;
}

// Only a line with a "]" that is not a comment can take a slot.
bool MayTakeASlot(const QString &line)
{
    return !line.startsWith(u';') && line.contains(u']');
}

} // namespace

QStringList CollectChordSlots(const QString &song, const QStringList &libraryLines)
{
    // The keys of the lines that may take a slot, each with its line's index.
    std::vector<QStringView> keys;
    std::vector<qsizetype> keyLines;
    for (qsizetype i = 0; i < libraryLines.size(); ++i) {
        if (MayTakeASlot(libraryLines[i])) {
            keys.push_back(NameKey(libraryLines[i]));
            keyLines.push_back(i);
        }
    }
    const std::vector<bool> inSong = KeysInSong(song, keys);

    QStringList chordSlots;
    for (size_t k = 0; k < keys.size() && chordSlots.size() < kChordSlotCount; ++k) {
        if (!inSong[k])
            continue;
        const QString &line = libraryLines[keyLines[k]];
        bool held = false;
        for (const QString &slot : chordSlots)
            held = held || slot.contains(line);
        if (!held)
            chordSlots.push_back(line);
    }
    return chordSlots;
}

QStringList CollectTransposedChordSlots(const QString &song, const QStringList &libraryLines,
                                        const Transposition &transposition)
{
    if (transposition.Steps() == 0)
        return CollectChordSlots(song, libraryLines);
    return CollectChordSlots(transposition.ChordNamesIn(song), WithOtherSpellings(libraryLines));
}
