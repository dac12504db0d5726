// The Dimmer tab on the surface's own "LED Brightness": the rotaries show
// what the object holds, move it both ways within their ranges, and the
// touch screen's rotary is turned fully up and given to the TFT encoder.

#include "../cFormsWorldFixture.h"

#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "Surface/Core/Root/cSurfacePanelSettings.h"
#include "Surface/Protocol/LEDBrightnessProtocol.h"
#include "TouchScreen/Forms/Setup/Control/cBrightnessSetupForm.h"

#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace BrightnessSetupFormTest
{
class BrightnessSetupForm : public cFormsWorldFixture
{
protected:
    QSize FormDesignSize() const override { return QSize(770, 520); }
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        ASSERT_TRUE(mFolder.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFolder.filePath("Surface.sram"), 0x10000, false, true);
        mBrightness = std::make_unique<cLEDBrightnessNetObject>(*mStorage);
        Pump();
        mDimmer = new cBrightnessSetupForm(mServices, nullptr);
        mDimmer->setParent(mForm);
        mForm->AddChildForm(mDimmer);
        mDimmer->show();
    }
    void TearDown() override
    {
        delete mDimmer.data();
        Pump();
        mBrightness.reset();
        mStorage.reset();
        cFormsWorldFixture::TearDown();
    }
    UWORD Shown(int control) const
    {
        const cKVCCValueInterpreterQObject* interpreter = mDimmer->GetWrapper(control)->GetValueInterpreter();
        return interpreter ? interpreter->GetValue() : 0xFFFF;
    }
    static bool Until(const std::function<bool()>& condition)
    {
        return WaitUntil([&] {
            Pump();
            QCoreApplication::processEvents();
            return condition();
        });
    }
    void Turn(int control, UWORD value)
    {
        cSyscallPollLocker lock;
        mDimmer->GetWrapper(control)->PostContinuousControllerValue(value);
    }

    QTemporaryDir mFolder;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cLEDBrightnessNetObject> mBrightness;
    QPointer<cBrightnessSetupForm> mDimmer;
};

TEST_P(BrightnessSetupForm, RotariesShowTheObjectsSettings_AndMoveThemWithinTheirRanges)
{
    ASSERT_TRUE(Until([&] {
        for (int control = 0; control < cBrightnessSetupForm::cControls; ++control)
            if (Shown(control) != mBrightness->GetSetting(control))
                return false;
        return true;
    }));
    EXPECT_EQ(20, Shown(1));

    // Each rotary moves its setting; the limits hold.
    const struct
    {
        int mControl;
        UWORD mPosted;
        UWORD mSetting;
    } turns[] = {{0, 0, 4}, {1, 300, 200}, {2, 700, 700}, {3, 0, 0}, {4, 1024, 1024}, {5, 1024, 1024}};
    for (const auto& turn : turns)
    {
        Turn(turn.mControl, turn.mPosted);
        EXPECT_TRUE(Until([&] { return mBrightness->GetSetting(turn.mControl) == turn.mSetting; }))
            << turn.mControl << ": " << mBrightness->GetSetting(turn.mControl);
    }

    // A change from elsewhere moves the rotary.
    const UBYTE word[] = {0x01, 0x00};
    Post(mBrightness->GetHandle(), LEDBrightnessProtocol::P_STRIP_LCDS, word, 2, mBrightness->GetHandle());
    EXPECT_TRUE(Until([&] { return Shown(2) == 256; }));

    EXPECT_TRUE(Gallery::Save(mDimmer->grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("Brightness%1").arg(Suffix())));
}

// Any user may set the brightness: no permission guards the form or its rotaries.
TEST_P(BrightnessSetupForm, NoPermissionGuardsTheForm)
{
    EXPECT_TRUE(mDimmer->findChildren<cPermissionBlockingWidget*>().isEmpty());
}

TEST_P(BrightnessSetupForm, TheTouchScreenIsTurnedFullyUpAndGivenToTheTFTEncoder)
{
    ASSERT_TRUE(Until([&] { return Shown(3) == mBrightness->GetSetting(3); }));
    Turn(3, 0);
    ASSERT_TRUE(Until([&] { return mBrightness->GetSetting(3) == 0; }));
    mDimmer->ConnectTFTBrightnessControl();
    EXPECT_TRUE(Until([&] { return mBrightness->GetSetting(3) == 1020; }));
    Turn(3, 100);
    ASSERT_TRUE(Until([&] { return mBrightness->GetSetting(3) == 100; }));
    mDimmer->ConnectTFTBrightnessControl();
    EXPECT_TRUE(Until([&] { return mBrightness->GetSetting(3) == 1020; }));
}

INSTANTIATE_TEST_SUITE_P(Scales, BrightnessSetupForm, ::testing::Values(1.0, 1.5));
} // namespace BrightnessSetupFormTest
