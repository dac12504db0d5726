/*
 * Starts the channel model at a given scale, takes it down in a fixed order, and offers helpers
 * that draw a widget and compare its pixels. SetUpAt does the whole start; SetUp calls it at scale
 * 1.0, and a derived fixture can override SetUp to pass another. On the way out BeforeModelGoes
 * runs first, then pending deletions are delivered, and after that the holder goes, so widgets are
 * gone before the channels they use.
 */
#pragma once

// The world the channel strips live in, at a scale: fonts and the project's
// graphics, and the UI manager holder with its channel model on a fresh
// router. Inputs 5 and 6 (keys 4 and 5) and 101 and 102 (keys 100 and 101)
// run as stereo pairs; the default mixer configuration.

#include "TestSupport/ProgramFonts.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/UIWorldAbsentServers.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

namespace StripTest
{
class cStripConfiguration : public iProjectUIConfigurationSource
{
public:
    cStripConfiguration()
    {
        // The index is the pair, counted from zero: 2 gives inputs 5 and 6, and 50 gives 50 * 2 +
        // 1 = 101 and 102.
        mInput.mPairIsStereo[2] = 1;
        mInput.mPairIsStereo[50] = 1;
    }
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInput;
        return true;
    }
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
};

inline QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the widget's window background is not drawn here,
    // so the fill decides what unpainted places look like.
    image.fill(Qt::black);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline void Settle()
{
    for (int i = 0; i < 3; ++i)
    {
        // Objects given to deleteLater are deleted here explicitly, since processEvents called
        // outside an event loop does not deliver those deletions. Repeated, as a destructor or
        // handler may post more.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

inline ::testing::AssertionResult SaveToGallery(const QImage& picture, const QString& name)
{
    return Gallery::Save(picture, QStringLiteral("ChannelStripGallery"), name);
}

// Returns a result rather than a bool, so a failed expectation prints the position and both
// colours. The point is in image pixels and has to lie inside the picture.
inline ::testing::AssertionResult PixelNear(const QImage& picture, QPoint at, QColor expected, int tolerance = 3)
{
    const QColor actual = picture.pixelColor(at);
    if (ColourProbe::Near(actual, expected, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << at.x() << ", " << at.y() << ") is "
                                         << ColourProbe::Describe(actual) << ", expected "
                                         << ColourProbe::Describe(expected);
}

// A colour painted over opaque black.
inline QColor OverBlack(QColor colour)
{
    // Black adds nothing, so each channel is just scaled by alpha, and 0.5 is added to round to
    // nearest. With red 201 and alpha 128, 201 * 128 / 255 is about 100.9, which gives 101 where
    // plain truncation would give 100. The result is opaque.
    const double a = colour.alphaF();
    return QColor(int(colour.red() * a + 0.5), int(colour.green() * a + 0.5), int(colour.blue() * a + 0.5));
}
} // namespace StripTest

class cStripFixture : public cRouterFixture
{
protected:
    void SetUpAt(double scale)
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        // Set before fonts, graphics and widgets exist, so nothing has been made at another scale
        // and no cache needs emptying.
        cScreenScaling::SetScalingFactor(scale);
        ProgramFonts::Start();
        UIWorld::InstallGraphics();
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        // The strips' world has no engine and no surface: the holder's
        // clients of their servers say they found none.
        mAbsentServers = std::make_unique<cExpectedTraces>(UIWorldAbsentServers::Texts());
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->InitialEnquiryComplete("", "");
        Pump();
    }
    void SetUp() override { SetUpAt(1.0); }
    void TearDown() override
    {
        // The derived fixture's widgets go while their channels are still alive; Settle then
        // finishes those left to deleteLater.
        BeforeModelGoes();
        StripTest::Settle();
        cUIManagerHolder::DeleteInstance();
        Pump();
        // Kept until the holder is deleted and the router pumped, so traces its clients print on
        // their way out are still expected.
        mAbsentServers.reset();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        UIWorld::UninstallGraphics();
        ProgramFonts::Stop();
        // Shared by the whole process, so it is put back for the next test.
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    // Widgets built on the channels go here, before the model.
    virtual void BeforeModelGoes() {}

    // Where the program's strips look their channels up: the holder's.
    cChannelManager* Channels() const { return mHolder->GetChannelManager(); }
    cChannel* Channel(eChannelStripType type, UBYTE number) const
    {
        return mHolder->GetChannelManager()->GetChannel(type, number);
    }
    // Turns a design coordinate into a pixel at the current scale, cutting the fraction off: 15 at
    // scale 1.5 is 22.5 and gives 22.
    static int At(double design) { return int(design * cScreenScaling::GetScalingFactor()); }

    cTemporaryDataRoot mRoot;
    StripTest::cStripConfiguration mConfiguration;
    std::unique_ptr<cExpectedTraces> mAbsentServers;
    // Not owned; DeleteInstance destroys the holder in TearDown, and the channel lookups above
    // need it alive.
    cUIManagerHolder* mHolder = nullptr;
};
