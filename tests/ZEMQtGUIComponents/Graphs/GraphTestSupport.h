#pragma once

// What the graph tests share: a fresh router (the test delivers messages
// and ticks itself), the project fonts, the screen scale put back after
// each test, a widget's picture and a gallery folder of their own.

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>

namespace GraphTest
{
class cGraphFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mScale = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
    }
    void TearDown() override
    {
        cScreenScaling::SetScalingFactor(mScale);
        cRouterFixture::TearDown();
    }

    double mScale = 1.0;
};

// The widget as it paints now.
inline QImage Picture(QWidget& widget)
{
    return cPictureWork::Converted(widget.grab().toImage(), QImage::Format_ARGB32);
}

inline ::testing::AssertionResult SaveToGallery(const QImage& picture, const QString& name)
{
    return Gallery::Save(picture, QStringLiteral("GraphGallery"), name);
}

inline ::testing::AssertionResult PixelNear(const QImage& picture, int x, int y, QColor expected, int tolerance = 3)
{
    const QColor actual = picture.pixelColor(x, y);
    if (ColourProbe::Near(actual, expected, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << ColourProbe::Describe(actual)
                                         << ", expected " << ColourProbe::Describe(expected);
}
// A thin line lands on one pixel or the next: any pixel of the 3 x 3
// square around (x, y) will do.
inline ::testing::AssertionResult NearbyPixelNear(const QImage& picture, int x, int y, QColor expected, int tolerance)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (ColourProbe::Near(picture.pixelColor(x + dx, y + dy), expected, tolerance))
                return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no pixel around (" << x << ", " << y << ") is near "
                                         << ColourProbe::Describe(expected);
}
// A dynamics graph's scale grid: the pen's grey (29, 29, 29) on each of the
// columns (looked at on row atY) and rows (looked at on column atX), and the
// background three pixels past each.
inline void ExpectGridLines(const QImage& picture, std::initializer_list<int> columns, int atY,
                            std::initializer_list<int> rows, int atX, QColor background)
{
    const QColor grid(29, 29, 29);
    for (int x : columns)
    {
        EXPECT_TRUE(PixelNear(picture, x, atY, grid, 4)) << "column " << x;
        EXPECT_TRUE(PixelNear(picture, x + 3, atY, background, 4)) << "beside column " << x;
    }
    for (int y : rows)
    {
        EXPECT_TRUE(PixelNear(picture, atX, y, grid, 4)) << "row " << y;
        EXPECT_TRUE(PixelNear(picture, atX, y + 3, background, 4)) << "beside row " << y;
    }
}
} // namespace GraphTest
