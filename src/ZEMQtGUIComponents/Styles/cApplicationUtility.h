#pragma once

// The program's own TrueType fonts: added to the application's font database
// from the resources at start and removed at exit. Each file is a free face
// that serves one of the project's families: the family is drawn in it
// (a font substitution), whatever the face's own name. A font file the build
// does not provide is traced, and its family is drawn in Arial instead.
// GUI thread.

#include <QString>
#include <QStringList>

class cApplicationUtility
{
public:
    // Every font file of the program, in order; the loading goes on past a
    // file that fails.
    static void RegisterFonts();
    // Adds one file; false (and a trace) when it is absent or unreadable.
    static bool LoadFont(const QString& path);
    // Removes every application font and the substitutes set for absent files.
    static void UnRegisterFonts();

    // The program's font files, in loading order.
    static QStringList FontFiles();
    // The family that stands in for the family of an absent font file.
    static QString SubstituteFamily();
    // The face a family is drawn in once the fonts are registered: its first
    // substitute, or the family itself when it has none.
    static QString ShippedFace(const QString& family);
};
