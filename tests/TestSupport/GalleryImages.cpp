#include "GalleryImages.h"

namespace Gallery
{
QString PictureName(const QString& name)
{
    return qEnvironmentVariableIsEmpty(cOpenGLVariable) ? name : name + QStringLiteral("_OpenGL");
}

::testing::AssertionResult HasContent(const QImage& picture)
{
    if (picture.isNull())
        return ::testing::AssertionFailure() << "the picture is null";
    // Read premultiplied: every fully transparent pixel reads alike. Read
    // pixel by pixel, as converting a large picture whole would share it out
    // over Qt's pool, with a wait that can flip a bit of this stack.
    const QRgb first = qPremultiply(picture.pixel(0, 0));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qPremultiply(picture.pixel(x, y)) != first)
                return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the " << picture.width() << " x " << picture.height()
                                         << " picture is one colour all over (ARGB 0x"
                                         << QString::number(first, 16).toStdString() << ")";
}

::testing::AssertionResult Save(const QImage& picture, const QString& folder, const QString& name)
{
    const ::testing::AssertionResult content = HasContent(picture);
    if (!content)
        return ::testing::AssertionFailure()
               << folder.toStdString() << "/" << name.toStdString() << ": " << content.message();
    QDir dir(QCoreApplication::applicationDirPath());
    dir.mkpath(folder);
    const QString path = dir.filePath(QStringLiteral("%1/%2.png").arg(folder, PictureName(name)));
    // Whole or not at all: another test program may read it meanwhile.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG", cPngQuality) || !file.commit())
        return ::testing::AssertionFailure() << "could not write " << path.toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Save(const QPixmap& picture, const QString& folder, const QString& name)
{
    return Save(picture.toImage(), folder, name);
}
} // namespace Gallery
