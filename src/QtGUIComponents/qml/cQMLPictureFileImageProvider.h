#pragma once

// The "pictures" image provider of the shared QML engine: QML names a
// resource picture by its path, image://pictures/Backgrounds/Background01.png
// for ":/Backgrounds/Background01.png". The picture is the pixmap the widgets
// load from the same file (kept once in the pixmap cache), and an Image holds
// only the path: a screen's background that widgets and QML views both draw
// is decoded and kept once. An Image that loads asynchronously asks on the
// image-loading thread, which reads only the picture's size.

#include <QQuickImageProvider>

class cQMLPictureFileImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char* cProviderId = "pictures";

    cQMLPictureFileImageProvider();

    // The picture at its own size or at the size the Image asks for; null
    // for a path with no picture, which the Image reports as an error.
    QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override;
};
