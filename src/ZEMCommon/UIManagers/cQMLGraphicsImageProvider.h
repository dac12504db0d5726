#pragma once

// The "graphicsfactory" image provider of the shared QML engine: QML names a
// skinned element by its style name (image://graphicsfactory/ICON_QIRVO_LOGO)
// and gets the pixmap that the published graphics source draws for it. With
// no source published yet, a transparent pixmap of the requested size stands
// in, so pages still lay out.

#include <QQuickImageProvider>

class cQMLGraphicsImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char* cProviderId = "graphicsfactory";

    // Draws the element named by a style name at a size (which may be invalid:
    // then the element's natural size).
    using tGraphicsPixmapSource = QPixmap (*)(const QString& styleName, const QSize& requestedSize);
    static void SetGraphicsPixmapSource(tGraphicsPixmapSource source);

    cQMLGraphicsImageProvider();

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
};
