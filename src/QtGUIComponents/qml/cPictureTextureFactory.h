#pragma once

// A texture factory for a QML Image that keeps no picture: it remembers how
// to get the pixels and the size they come at, and fetches them each time a
// window makes its texture or the image is asked for. A page built ahead or
// hidden then holds no copy of its pictures, and the one its source keeps
// (the graphics cache's, the pixmap cache's) serves every view and widget.

#include <QQuickTextureFactory>
#include <QSize>

#include <functional>

class QImage;

class cPictureTextureFactory : public QQuickTextureFactory
{
public:
    cPictureTextureFactory(std::function<QImage()> fetch, const QSize& size);

    QSGTexture* createTexture(QQuickWindow* window) const override;
    QSize textureSize() const override { return mSize; }
    int textureByteCount() const override { return mSize.width() * mSize.height() * 4; }
    QImage image() const override;

    // The picture in a form a texture is made from (as Qt Quick's own image
    // factory has it): the picture itself (a pixmap's pixels shared) where
    // it is in one.
    static QImage TextureImage(const QImage& picture);
    // The size an Image asks for, given the picture's own: both sides as
    // given, one side with the other in the picture's proportion, none the
    // picture's own; empty for a picture without a size.
    static QSize AskedSize(const QSize& natural, const QSize& requested);

private:
    const std::function<QImage()> mFetch;
    const QSize mSize;
};
