#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "QtGUIComponents/qml/cQMLPictureFileImageProvider.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/qml/cPictureTextureFactory.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QThread>

namespace QMLPictureFileImageProviderDetail
{
QString ResourcePath(const QString& id)
{
    return QLatin1String(":/") + id;
}

// On the GUI thread the pixmap cache's picture, shared with the widgets that
// load the same file; elsewhere (a window rendering on a thread of its own)
// one of its own, as pixmaps are for the GUI thread. Scaled where the Image
// asks for another size.
QImage Fetch(const QString& path, const QSize& size)
{
    const QCoreApplication* application = QCoreApplication::instance();
    const bool guiThread = application != nullptr && QThread::currentThread() == application->thread();
    QImage picture = guiThread ? QPixmap(path).toImage() : QImage(path);
    if (!picture.isNull() && picture.size() != size)
        picture = cPictureWork::SmoothScaled(picture, size);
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
    const QSize drawn = cPictureTextureFactory::AskedSize(natural, requestedSize);
    if (size != nullptr)
        *size = drawn;
    return new cPictureTextureFactory([path, drawn] { return Fetch(path, drawn); }, drawn);
}
