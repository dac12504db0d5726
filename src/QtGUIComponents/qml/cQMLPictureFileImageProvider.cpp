#include "QtGUIComponents/qml/cQMLPictureFileImageProvider.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/qml/cPictureTextureFactory.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace QMLPictureFileImageProviderDetail
{
QString ResourcePath(const QString& id)
{
    return QLatin1String(":/") + id;
}

// The size an Image asks for: both sides as given, one side with the other
// in the picture's proportion, none the picture's own.
QSize DrawnSize(const QSize& natural, const QSize& requested)
{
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

// On the GUI thread the pixmap cache's picture, shared with the widgets that
// load the same file; elsewhere (a window rendering on a thread of its own)
// one of its own, as pixmaps are for the GUI thread. Scaled where the Image
// asks for another size.
QImage Fetch(const QString& path, const QSize& size)
{
    const QCoreApplication* application = QCoreApplication::instance();
    const bool guiThread = application != nullptr && QThread::currentThread() == application->thread();
    QPixmap picture = guiThread ? QPixmap(path) : QPixmap::fromImage(QImage(path));
    if (!picture.isNull() && picture.size() != size)
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return cPictureTextureFactory::TextureImage(picture);
}
} // namespace QMLPictureFileImageProviderDetail

cQMLPictureFileImageProvider::cQMLPictureFileImageProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Texture)
{
}

QQuickTextureFactory* cQMLPictureFileImageProvider::requestTexture(const QString& id, QSize* size,
                                                                   const QSize& requestedSize)
{
    using namespace QMLPictureFileImageProviderDetail;
    const QString path = ResourcePath(id);
    // The header gives the size: nothing is decoded until a texture is made.
    const QSize natural = QImageReader(path).size();
    if (!natural.isValid() || natural.isEmpty())
    {
        KV_ERR("No picture at %s", qPrintable(path));
        return nullptr;
    }
    const QSize drawn = DrawnSize(natural, requestedSize);
    if (size != nullptr)
        *size = drawn;
    return new cPictureTextureFactory([path, drawn] { return Fetch(path, drawn); }, drawn);
}
