#pragma once

// What the EQ view tests share: a fresh router (the test delivers messages
// itself), the project fonts and graphics, the screen scale put back after
// each test, and the UI manager holder with the channel model when a test
// asks for it.

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace EQViewsTest
{
class cEQViewsFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        cScreenScaling::SetScalingFactor(1.0);
        ProgramFonts::Start();
        UIWorld::InstallGraphics();
    }
    void TearDown() override
    {
        cUIManagerHolder::DeleteInstance();
        Pump();
        UIWorld::UninstallGraphics();
        ProgramFonts::Stop();
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    cUIManagerHolder* MakeHolder()
    {
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->InitialEnquiryComplete("", "");
        Pump();
        return holder;
    }
    static void Send(UWORD handle, UWORD method, const std::vector<UBYTE>& payload)
    {
        Post(handle, method, payload.data(), int(payload.size()));
        Pump();
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    cTemporaryDataRoot mRoot;
};

inline QImage Picture(QWidget& widget)
{
    return cPictureWork::Converted(widget.grab().toImage(), QImage::Format_ARGB32);
}

inline ::testing::AssertionResult SaveToGallery(const QImage& picture, const QString& name)
{
    return Gallery::Save(picture, QStringLiteral("EQViewsGallery"), name);
}

inline ::testing::AssertionResult PixelNear(const QImage& picture, int x, int y, QColor expected, int tolerance = 3)
{
    const QColor actual = picture.pixelColor(x, y);
    if (ColourProbe::Near(actual, expected, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << ColourProbe::Describe(actual)
                                         << ", expected " << ColourProbe::Describe(expected);
}
// A line lands on one pixel or the next: any pixel of the 3 x 3 square
// around (x, y) will do.
inline ::testing::AssertionResult NearbyPixelNear(const QImage& picture, int x, int y, QColor expected, int tolerance)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (ColourProbe::Near(picture.pixelColor(x + dx, y + dy), expected, tolerance))
                return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no pixel around (" << x << ", " << y << ") is near "
                                         << ColourProbe::Describe(expected) << "; the centre is "
                                         << ColourProbe::Describe(picture.pixelColor(x, y));
}
} // namespace EQViewsTest
