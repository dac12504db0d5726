#pragma once

// The picture a QML Image would show for a source at a size, taken at once
// on the GUI thread: from the engine's image provider for "image://" ids
// (the graphics factory's provider keeps its pictures, so asking again is
// cheap), otherwise from the file or resource, scaled to the size. A null
// pixmap when there is no source, no engine, no provider or no picture.

#include <QPixmap>
#include <QSize>
#include <QUrl>

class QQuickItem;

namespace ControlPictures
{
QPixmap FromSource(const QQuickItem* item, const QUrl& source, QSize size);
}
