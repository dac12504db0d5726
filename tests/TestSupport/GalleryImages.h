#pragma once

// The one way the painting tests write their gallery pictures (PNGs beside
// the test program, for people to look at): a picture is written only when
// it shows something, so a test that painted nothing fails instead of
// leaving a blank file behind. Include only from programs that link QtGui.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QString>

#include <gtest/gtest.h>

namespace Gallery
{
// Set in a test program's environment: the program runs on an X server with
// Qt Quick's default backend (OpenGL) instead of the offscreen software one
// (TestMainGui.cpp), and its pictures are named <name>_OpenGL.
constexpr char cOpenGLVariable[] = "VANTOR_TEST_OPENGL";

inline QString PictureName(const QString& name)
{
    return qEnvironmentVariableIsEmpty(cOpenGLVariable) ? name : name + QStringLiteral("_OpenGL");
}

// Content: not null and not one colour all over (fully transparent counts as
// one colour, whatever the colour channels of its pixels hold).
inline ::testing::AssertionResult HasContent(const QImage& picture)
{
    if (picture.isNull())
        return ::testing::AssertionFailure() << "the picture is null";
    // Read premultiplied: every fully transparent pixel reads alike. Read
    // pixel by pixel, as converting a large picture whole would share it out
    // over Qt's pool, with a wait that can flip a bit of this stack.
    const QRgb first = qPremultiply(picture.pixel(0, 0));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qPremultiply(picture.pixel(x, y)) != first)
                return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the " << picture.width() << " x " << picture.height()
                                         << " picture is one colour all over (ARGB 0x"
                                         << QString::number(first, 16).toStdString() << ")";
}

// The PNG writer's quality that compresses with zlib's fastest level (Qt
// maps quality q to level (100 - q) * 9 / 91): the same pixels, written in
// about three fifths of the time, in files about a fifth larger. Galleries
// are read and compared by their pixels, never by their bytes.
constexpr int cPngQuality = 80;

// Writes the picture as <folder>/<name>.png beside the test program when it
// has content; the result says whether it had and was written.
inline ::testing::AssertionResult Save(const QImage& picture, const QString& folder, const QString& name)
{
    const ::testing::AssertionResult content = HasContent(picture);
    if (!content)
        return ::testing::AssertionFailure()
               << folder.toStdString() << "/" << name.toStdString() << ": " << content.message();
    QDir dir(QCoreApplication::applicationDirPath());
    dir.mkpath(folder);
    const QString path = dir.filePath(QStringLiteral("%1/%2.png").arg(folder, PictureName(name)));
    // Whole or not at all: another test program may read it meanwhile.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG", cPngQuality) || !file.commit())
        return ::testing::AssertionFailure() << "could not write " << path.toStdString();
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Save(const QPixmap& picture, const QString& folder, const QString& name)
{
    return Save(picture.toImage(), folder, name);
}
} // namespace Gallery
