#include "QtGUIComponents/qml/cPictureTextureFactory.h"

#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include <QImage>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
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

QImage cPictureTextureFactory::TextureImage(const QImage& picture)
{
    if (picture.format() != QImage::Format_ARGB32_Premultiplied && picture.format() != QImage::Format_RGB32)
        return cPictureWork::Converted(picture, QImage::Format_ARGB32_Premultiplied);
    return picture;
}

QSize cPictureTextureFactory::AskedSize(const QSize& natural, const QSize& requested)
{
    if (natural.isEmpty())
        return QSize();
    if (requested.width() > 0 && requested.height() > 0)
        return requested;
    if (requested.width() > 0)
        return QSize(requested.width(),
                     std::max(1, int(std::lround(double(natural.height()) * requested.width() / natural.width()))));
    if (requested.height() > 0)
        return QSize(std::max(1, int(std::lround(double(natural.width()) * requested.height() / natural.height()))),
                     requested.height());
    return natural;
}
