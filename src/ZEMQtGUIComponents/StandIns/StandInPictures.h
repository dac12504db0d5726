#pragma once

// What the build-time writers of stand-in pictures share: the colour grid
// that tells the pictures of one list apart, the two looks (a flat picture,
// a knob pointer as a vertical line from the centre up on a transparent
// ground), the writing of one picture with its line in the resource list,
// the look-up of a list entry by its resource path and of a picture's kind by
// the parts of paths a table of kinds names, the record of the words drawn
// into a picture, and the writer's main.

#include "QtGUIComponents/Widgets/Texts/PictureWords.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLatin1String>
#include <QPainter>
#include <QString>
#include <QTextStream>
#include <QTransform>

#include <cmath>
#include <cstdio>

namespace StandInPictures
{
// Entry n's colour: 10 steps in red and green and 8 in blue, so no two of
// the first 800 are alike.
inline QColor GridColour(int index)
{
    return QColor(20 + 25 * (index % 10), 20 + 25 * ((index / 10) % 10), 20 + 30 * ((index / 100) % 8));
}

// Kind 0 flat; kind 1 a pointer line this wide from the centre to the top;
// kind 2 flat in a black one-pixel frame.
inline QImage Picture(int width, int height, int kind, QColor colour, int pointerLineWidth)
{
    QImage pixels(width, height, QImage::Format_ARGB32);
    if (kind != 1)
    {
        pixels.fill(colour);
        if (kind == 2)
        {
            QPainter painter(&pixels);
            painter.setPen(Qt::black);
            painter.drawRect(0, 0, width - 1, height - 1);
        }
        return pixels;
    }
    pixels.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixels);
    painter.fillRect(width / 2 - pointerLineWidth / 2, 0, pointerLineWidth, height / 2, colour);
    return pixels;
}

// The words drawn into the picture being made, not yet written with it.
inline QStringList& NotedWords()
{
    static QStringList words;
    return words;
}

// Notes a line of words the painter draws, its letters in the rectangle
// (the painter's coordinates), its capitals so high: the picture written
// next carries it.
inline void NoteWords(const QPainter& painter, const QString& text, const QRectF& letters, double capitals,
                      const QColor& ink)
{
    if (text.trimmed().isEmpty())
        return;
    const QTransform& t = painter.worldTransform();
    NotedWords() << PictureWords::Line({text, t.mapRect(letters), capitals * std::hypot(t.m21(), t.m22()), ink});
}

// Saves the picture, with the words noted since the last picture written,
// into the folder and lists it under its alias.
inline bool Write(const QDir& out, const QString& file, const QImage& pixels, const QString& alias, QTextStream& qrc)
{
    QImage picture = pixels;
    if (!NotedWords().isEmpty())
        picture.setText(QLatin1String(PictureWords::cKey), NotedWords().join(QLatin1Char('\n')));
    NotedWords().clear();
    if (!picture.save(out.filePath(file), "PNG"))
        return false;
    qrc << "    <file alias=\"" << alias << "\">" << file << "</file>\n";
    return true;
}

// The index of the entry of that path (with or without ":/"); -1 for none.
template<typename tEntry, int tCount>
int IndexOf(const tEntry (&entries)[tCount], const char* path)
{
    const QLatin1String bare(path[0] == ':' && path[1] == '/' ? path + 2 : path);
    for (int i = 0; i < tCount; ++i)
        if (bare == QLatin1String(entries[i].mPath))
            return i;
    return -1;
}

// The first of the kinds whose path part the path contains; null for none.
template<typename tKind, int tCount>
const tKind* KindOf(const tKind (&kinds)[tCount], const char* path)
{
    const QLatin1String name(path);
    for (const tKind& kind : kinds)
        if (name.contains(QLatin1String(kind.mPathPart)))
            return &kind;
    return nullptr;
}

// A writer's main: the folder from its command line, the resource list of
// that name in it, and between the list's head and foot what writeEntries
// (const QDir& folder, QTextStream& list) writes. 2 for a wrong command
// line, 1 when anything could not be written.
template<typename tWriteEntries>
int WriterMain(int argc, char* argv[], const char* listName, tWriteEntries writeEntries)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;
    QFile list(out.filePath(QString::fromLatin1(listName)));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream qrc(&list);
    qrc << "<RCC>\n  <qresource prefix=\"/\">\n";
    if (!writeEntries(out, qrc))
        return 1;
    qrc << "  </qresource>\n</RCC>\n";
    return 0;
}
} // namespace StandInPictures
