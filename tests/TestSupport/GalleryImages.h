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

QString PictureName(const QString& name);

// Content: not null and not one colour all over (fully transparent counts as
// one colour, whatever the colour channels of its pixels hold).
::testing::AssertionResult HasContent(const QImage& picture);

// The PNG writer's quality that compresses with zlib's fastest level (Qt
// maps quality q to level (100 - q) * 9 / 91): the same pixels, written in
// about three fifths of the time, in files about a fifth larger. Galleries
// are read and compared by their pixels, never by their bytes.
constexpr int cPngQuality = 80;

// Writes the picture as <folder>/<name>.png beside the test program when it
// has content; the result says whether it had and was written.
::testing::AssertionResult Save(const QImage& picture, const QString& folder, const QString& name);
::testing::AssertionResult Save(const QPixmap& picture, const QString& folder, const QString& name);
} // namespace Gallery
