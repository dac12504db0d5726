#pragma once

// Shared by the project graphics tests: the project painter behind a fresh
// cache at a chosen screen scale, pixel probes, and the gallery folder.

#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace ProjectGraphicsTest
{
inline QColor Pixel(const QPixmap& pixmap, int x, int y)
{
    return cPictureWork::Converted(pixmap.toImage(), QImage::Format_ARGB32).pixelColor(x, y);
}

// Whether no pixel of the pixmap shows anything.
inline bool IsFullyTransparent(const QPixmap& pixmap)
{
    const QImage image = cPictureWork::Converted(pixmap.toImage(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

using ColourProbe::Describe;
using ColourProbe::Near;

#define EXPECT_PIXEL(pixmap, x, y, colour)                                                                             \
    EXPECT_TRUE(::ProjectGraphicsTest::Near(::ProjectGraphicsTest::Pixel(pixmap, x, y), colour))                       \
        << "at (" << (x) << ", " << (y) << ") "                                                                        \
        << ::ProjectGraphicsTest::Describe(::ProjectGraphicsTest::Pixel(pixmap, x, y)) << " expected "                 \
        << ::ProjectGraphicsTest::Describe(colour)

// Written only when the picture shows something.
inline ::testing::AssertionResult SaveToGallery(const QImage& picture, const QString& name)
{
    return Gallery::Save(picture, QStringLiteral("ProjectGraphicsGallery"), name);
}

inline ::testing::AssertionResult SaveToGallery(const QPixmap& picture, const QString& name)
{
    return Gallery::Save(picture, QStringLiteral("ProjectGraphicsGallery"), name);
}

// The project painter behind a fresh cache, the fonts at scale 1, and the
// screen scale the test sets.
class cProjectPainterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mScale = cScreenScaling::GetScalingFactor();
        cProjectFontManager::Init(1.0f);
        cSwitchImageFactory::DeleteInstance();
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = &mPainter;
    }
    void TearDown() override
    {
        cSwitchImageFactory::DeleteInstance();
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
        cScreenScaling::SetScalingFactor(mScale);
    }
    // As the program does when the touch screen changes size: both caches
    // are cleared, so that everything is painted again at the new scale.
    static void SetScale(double s)
    {
        cScreenScaling::SetScalingFactor(s);
        cGraphicsFactory::Instance()->ClearCache();
        cSwitchImageFactory::Instance()->ClearCache();
    }

    cProjectGraphicsFactory mPainter;
    double mScale = 1.0;
};
} // namespace ProjectGraphicsTest
