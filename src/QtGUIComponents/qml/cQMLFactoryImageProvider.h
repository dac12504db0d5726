#pragma once

// The "graphicsfactory" image provider of the shared QML engine: QML names a
// skinned element by an image id (image://graphicsfactory/PAN_INACTIVE); a
// prefix of the id chooses the graphics factory's element and the id goes on
// as the style string, so QML views get the same pixmaps as the widgets.
// Requests arrive on the QML engine's image-loading thread; the provider
// keeps no state.
//
// An Image is handed a texture factory that keeps only the id and size, not
// the picture: the pixels are asked of the graphics factory when a window
// makes its texture (its cache answers at once while it has them), so a page
// built ahead or hidden holds no copy of its pictures, and every view and
// widget shares the one the cache keeps.

#include <QQuickImageProvider>

class cQMLFactoryImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char* cProviderId = "graphicsfactory";

    cQMLFactoryImageProvider();

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
    // The picture requestPixmap gives, as a factory holding none of it; null
    // where requestPixmap gives a null pixmap.
    QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override;
};
