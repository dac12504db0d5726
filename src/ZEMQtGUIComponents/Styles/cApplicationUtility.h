#pragma once

// The program's own TrueType fonts: added to the application's font database
// from the resources at start and removed at exit. Each file is a free face
// that serves one of the project's families: the family is drawn in it
// (a font substitution), whatever the face's own name. A font file the build
// does not provide is traced, and its family is drawn in Arial instead; once
// registered, every family not drawn in its own face is an error. GUI thread.

#include <QString>
#include <QStringList>

class QFont;

class cApplicationUtility
{
public:
    // Every font file of the program, in order; the loading goes on past a
    // file that fails.
    static void RegisterFonts();
    // The families of the program's font files that a font asking for them
    // is not drawn in their shipped face, each traced as an error. It loads
    // a face of every family, those no screen shows yet among them, so the
    // program checks once its first screens are up.
    static QStringList CheckShippedFaces();
    // Whether the face shipped for the font's family is there to draw it in.
    static bool DrawnInShippedFace(const QFont& font);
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
