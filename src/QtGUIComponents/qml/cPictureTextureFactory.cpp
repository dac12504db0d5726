#include "QtGUIComponents/qml/cPictureTextureFactory.h"

#include <QImage>
#include <QPixmap>
#include <QQuickWindow>

#include <utility>

cPictureTextureFactory::cPictureTextureFactory(std::function<QImage()> fetch, const QSize& size)
    : mFetch(std::move(fetch))
    , mSize(size)
{
}

QSGTexture* cPictureTextureFactory::createTexture(QQuickWindow* window) const
{
    const QImage picture = image();
    return picture.isNull() ? nullptr : window->createTextureFromImage(picture, QQuickWindow::TextureCanUseAtlas);
}

QImage cPictureTextureFactory::image() const
{
    return mFetch ? mFetch() : QImage();
}

QImage cPictureTextureFactory::TextureImage(const QPixmap& pixmap)
{
    QImage image = pixmap.toImage();
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}
