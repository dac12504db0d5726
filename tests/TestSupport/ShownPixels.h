#pragma once

// What the repaint tests compare: the pixels a window shows (its backing
// store as painted so far, one incremental repaint after another) and the
// same window painted whole from nothing. Equal once the repaints asked for
// are done, unless a repaint missed rows or left stale ones.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace ShownPixels
{
inline QImage Shown(QWidget* window)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

inline QImage PaintedWhole(QWidget* window)
{
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    window->render(&image);
    return image;
}
} // namespace ShownPixels
