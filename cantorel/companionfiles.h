#pragma once

#include <QString>

// Where Cantorel finds the files that come with it, given the folder of its own
// executable. In the build both programs and the help page share one folder;
// installed, the programs are in bin/ and the help page in share/doc/cantorel/.

// The help page: beside the program, else in ../share/doc/cantorel/ from it.
// Empty when neither is there.
QString HelpPagePath(const QString &programFolder);

// The chord-library editor: beside the program, else the first `plectrel` on
// PATH. Empty when neither is there.
QString ChordEditorPath(const QString &programFolder);
