#include "QtGUIComponents/qml/cPictureTextureFactory.h"

#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include <QImage>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <utility>

cPictureTextureFactory::cPictureTextureFactory(std::function<QImage()> fetch, const QSize& size)
    : mFetch(std::move(fetch))
    , mSize(size)
{
}

namespace
{
// A view drawn in software by a widget keeps the textures made from
// factories for as long as the program runs: taking the widget down never
// empties its scene's texture cache, so each view built and taken down
// would leave its pictures behind. They go at the event loop's next turn
// once the view's scene has gone: a scene that deletes them itself as it
// goes leaves nothing to do.
void GoesWithTheView(QQuickWindow* window, QSGTexture* texture)
{
    const QSGRendererInterface* renderer = window->rendererInterface();
    if (!texture || !renderer || renderer->graphicsApi() != QSGRendererInterface::Software ||
        !QQuickRenderControl::renderWindowFor(window))
        return;
    QObject::connect(window, &QObject::destroyed, texture, [texture] { texture->deleteLater(); });
}
} // namespace

QSGTexture* cPictureTextureFactory::createTexture(QQuickWindow* window) const
{
    const QImage picture = image();
    if (picture.isNull())
        return nullptr;
    QSGTexture* texture = window->createTextureFromImage(picture, QQuickWindow::TextureCanUseAtlas);
    GoesWithTheView(window, texture);
    return texture;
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
