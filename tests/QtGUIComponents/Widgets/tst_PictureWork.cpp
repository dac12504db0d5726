// Pictures scaled, transformed and converted away from Qt's shared-out wait
// come out as Qt's own calls make them, from any thread, the pool's own too.

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QThreadPool>
#include <QTransform>

#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

namespace
{
// A picture whose every pixel differs from its neighbours, so that any other
// filter or sampling shows.
QImage Pattern(int width, int height, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgba((x * 7 + y) % 256, (y * 5) % 256, (x ^ y) % 256, 128 + (x + y) % 128));
    return picture.convertToFormat(format);
}
} // namespace

TEST(PictureWork, LargeAndSmallPicturesComeOutAsQtMakesThem)
{
    struct sCase
    {
        const char* mName;
        QSize mFrom;
    };
    const sCase cases[] = {
        {"large (shared out by Qt)", QSize(800, 600)},
        {"just large enough", QSize(256, 256)},
        {"small", QSize(64, 48)},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mName);
        const QImage picture = Pattern(test.mFrom.width(), test.mFrom.height());
        const QSize to(test.mFrom.width() / 6, test.mFrom.height() / 6);
        EXPECT_EQ(cPictureWork::SmoothScaled(picture, to),
                  picture.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        EXPECT_EQ(cPictureWork::SmoothScaled(picture, QSize(to.width(), to.height() * 3), Qt::KeepAspectRatio),
                  picture.scaled(QSize(to.width(), to.height() * 3), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        EXPECT_EQ(cPictureWork::SmoothScaledToWidth(picture, to.width()),
                  picture.scaledToWidth(to.width(), Qt::SmoothTransformation));
        EXPECT_EQ(cPictureWork::Converted(picture, QImage::Format_RGB32),
                  picture.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(cPictureWork::Converted(picture, QImage::Format_ARGB32),
                  picture.convertToFormat(QImage::Format_ARGB32));

        const QPixmap pixmap = QPixmap::fromImage(picture);
        EXPECT_EQ(cPictureWork::SmoothScaled(pixmap, to).toImage(),
                  pixmap.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage());
        // A page turned about its upright axis, as the pager turns it.
        const QTransform turned =
            QTransform().translate(test.mFrom.width(), 0).rotate(30, Qt::YAxis).translate(-test.mFrom.width(), 0);
        const QTransform shrunk = QTransform::fromScale(0.4, 0.5);
        for (const QTransform& transform : {turned, shrunk})
            EXPECT_EQ(cPictureWork::SmoothTransformed(pixmap, transform).toImage(),
                      pixmap.transformed(transform, Qt::SmoothTransformation).toImage());
    }
    EXPECT_TRUE(cPictureWork::SmoothScaled(QPixmap(), QSize(10, 10)).isNull());
    EXPECT_TRUE(cPictureWork::SmoothTransformed(QPixmap(), QTransform::fromScale(2, 2)).isNull());
}

// Work asked for on one of the pool's own threads is done there: handed to
// the pool again it would wait for a thread that is itself.
TEST(PictureWork, WorkAskedForOnThePoolsOnlyThreadIsDoneThere)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    const QImage picture = Pattern(800, 600);
    auto result = std::make_shared<std::promise<QImage>>();
    std::future<QImage> scaled = result->get_future();
    pool->start([picture, result] { result->set_value(cPictureWork::SmoothScaled(picture, QSize(133, 100))); });
    const bool done = scaled.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    pool->setMaxThreadCount(threads);
    // Given back its threads, a pool that waited on itself finishes.
    ASSERT_TRUE(done) << "the pool's one thread waited on itself";
    EXPECT_EQ(scaled.get(), picture.scaled(QSize(133, 100), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
