#pragma once

#include <QString>
#include <QTextStream>

// Exit codes of `plectrel --check`.
constexpr int kCheckAllSpell = 0;
constexpr int kCheckSomeDoNotSpell = 1;
constexpr int kCheckUnreadable = 2;

// `plectrel --check [LIBRARY]`: checks every line of the library at
// `libraryPath` and prints "LINE-NUMBER: LINE: reason" to `out` for each line
// whose fingering does not spell its name, and nothing else. Lines that are
// not checked pass. An unreadable library is named on `err`.
int RunCheckCommand(const QString &libraryPath, QTextStream &out, QTextStream &err);
