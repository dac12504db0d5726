// The Dimmer tab on the surface's own "LED Brightness": the rotaries show
// what the object holds, move it both ways within their ranges, and the
// touch screen's rotary is turned fully up and given to the TFT encoder.

#include "../cFormsWorldFixture.h"
#include "DesignedLayout.h"

#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cTraceCapture.h"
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

#include <iterator>

#include <memory>

namespace BrightnessSetupFormTest
{
class BrightnessSetupForm : public cFormsWorldFixture
{
protected:
    bool KeepsHolder() const override { return true; }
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

// The cases of BrightnessSetupForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class BrightnessSetupFormBehaviour : public BrightnessSetupForm
{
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
    {
        // A turn past a limit is told as such.
        cTraceCapture limits;
        for (const auto& turn : turns)
        {
            Turn(turn.mControl, turn.mPosted);
            EXPECT_TRUE(Until([&] { return mBrightness->GetSetting(turn.mControl) == turn.mSetting; }))
                << turn.mControl << ": " << mBrightness->GetSetting(turn.mControl);
        }
        EXPECT_TRUE(limits.Contains("Min:4, Max:1020, Val:0, \"LED LED Brightness Rotary\""));
        EXPECT_TRUE(limits.Contains("Min:4, Max:200, Val:300, \"Switch Backlight LED Brightness Rotary\""));
    }

    // A change from elsewhere moves the rotary.
    const UBYTE word[] = {0x01, 0x00};
    Post(mBrightness->GetHandle(), LEDBrightnessProtocol::P_STRIP_LCDS, word, 2, mBrightness->GetHandle());
    EXPECT_TRUE(Until([&] { return Shown(2) == 256; }));

    EXPECT_TRUE(Gallery::Save(mDimmer->grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("Brightness%1").arg(Suffix())));
}

// Any user may set the brightness: no permission guards the form or its rotaries.
// Each control's label, range and cell in the grid, and the panel behind.
TEST_P(BrightnessSetupForm, EachControlsLabelRangeAndCellAreAsDesigned)
{
    const struct
    {
        const char* mLabel;
        UWORD mLower, mUpper;
        int mRow, mColumn;
    } controls[] = {{"LEDs", 4, 1020, 1, 0},       {"Switch Backlights", 4, 200, 1, 1},
                    {"Strip LCDs", 4, 1020, 1, 2}, {"Touchscreen", 0, 1020, 0, 0},
                    {"LED Strip", 0, 1024, 0, 1},  {"LED Strip Balance", 0, 2048, 0, 2}};
    ASSERT_EQ(int(std::size(controls)), cBrightnessSetupForm::cControls);
    const auto place = [this](int control) { return mDimmer->GetCell(control)->mapTo(mDimmer, QPoint()); };
    for (int control = 0; control < cBrightnessSetupForm::cControls; ++control)
    {
        const auto& designed = controls[control];
        const cLabeledComponent* cell = mDimmer->GetCell(control);
        const auto* label = cell->findChild<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(nullptr, label) << control;
        EXPECT_EQ(QLatin1String(designed.mLabel), label->GetText());
        EXPECT_EQ(designed.mLower, mDimmer->GetWrapper(control)->GetControllerRangeLower()) << designed.mLabel;
        EXPECT_EQ(designed.mUpper, mDimmer->GetWrapper(control)->GetControllerRangeUpper()) << designed.mLabel;
        EXPECT_NEAR(160 * Scale(), cell->width(), DesignedPlaceSlack(Scale())) << designed.mLabel;
        EXPECT_NEAR(120 * Scale(), cell->height(), DesignedPlaceSlack(Scale())) << designed.mLabel;
        // Against its neighbours in the grid: same row, same line; a later
        // column, further right; the lower row, further down.
        for (int other = 0; other < cBrightnessSetupForm::cControls; ++other)
        {
            if (controls[other].mRow == designed.mRow)
                EXPECT_EQ(place(other).y(), place(control).y()) << designed.mLabel;
            else
                EXPECT_EQ(controls[other].mRow > designed.mRow, place(other).y() > place(control).y())
                    << designed.mLabel;
            if (controls[other].mColumn == designed.mColumn)
                EXPECT_EQ(place(other).x(), place(control).x()) << designed.mLabel;
            else
                EXPECT_EQ(controls[other].mColumn > designed.mColumn, place(other).x() > place(control).x())
                    << designed.mLabel;
        }
    }
    const auto* panel = mDimmer->findChild<cStyledPanel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), panel->GetBaseStyle());
}

TEST_P(BrightnessSetupFormBehaviour, NoPermissionGuardsTheForm)
{
    EXPECT_TRUE(mDimmer->findChildren<cPermissionBlockingWidget*>().isEmpty());
}

TEST_P(BrightnessSetupFormBehaviour, TheTouchScreenIsTurnedFullyUpAndGivenToTheTFTEncoder)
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
INSTANTIATE_TEST_SUITE_P(DesignScale, BrightnessSetupFormBehaviour, ::testing::Values(1.0));
} // namespace BrightnessSetupFormTest
