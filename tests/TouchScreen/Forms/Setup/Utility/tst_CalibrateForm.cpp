// The calibration form against the surface's own calibration manager on a
// recording motor-fader board: the guided run, its confirmations, leaving
// the page mid-run, and the touch-screen panel that reports no calibration.

#include "../../cFormsWorldFixture.h"
#include "../DesignedLayout.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Core/Root/cSurfacePanelSettings.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "UtilityTestParts.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Utility/cCalibrateForm.h"
#include "TouchScreen/Forms/Setup/Utility/cFaderCalibrationClient.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace CalibrateFormTesting
{
using UtilityTestParts::cRecordingFaderBoard;
using UtilityTestParts::tLog;

class CalibrateForm : public cFormsWorldFixture
{
protected:
    QSize FormDesignSize() const override { return QSize(790, 614); }
    void MakeServers() override
    {
        mManager.reset(new cFaderCalibrationManager([this] { return std::vector<iFaderCalibrationDriver*>{&mBoard}; }));
    }
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        mCalibrate = new cCalibrateForm(cTouchScreenServices::ProcessStyles(), gSystemBuilder, nullptr);
        mCalibrate->setParent(mForm);
        mForm->AddChildForm(mCalibrate);
        mCalibrate->show();
        // The builder links the client to the manager by name.
        ASSERT_TRUE(Until([&] {
            Tick();
            return mManager->GetNumberOfInformListItems(FaderCalibrationProtocol::P_POINT_CALIBRATED) == 1 &&
                   mCalibrate->GetFaderCalibrationClient()->GetNumberOfInformListItems(
                       FaderCalibrationProtocol::P_CALIBRATE) == 1;
        }));
    }
    void TearDown() override
    {
        delete mCalibrate.data();
        Pump();
        mManager.reset();
        cFormsWorldFixture::TearDown();
    }
    static bool Until(const std::function<bool()>& condition) { return UtilityTestParts::PumpedUntil(condition); }
    template<typename T>
    T* Child(const char* name) const
    {
        return mCalibrate->findChild<T*>(QLatin1String(name));
    }
    void Release(const char* button) { emit Child<cSwitchWidget>(button)->Released(); }
    // Releases "Next" and waits until the surface's confirmation has moved the form to state.
    void NextUntil(int state)
    {
        Release("FaderNextButton");
        EXPECT_TRUE(Until([&] { return mCalibrate->GetFaderCalibrationState() == state; }))
            << mCalibrate->GetFaderCalibrationState();
    }
    QString Prompt() const { return Child<cTextDisplay>("FaderLabel")->GetText(); }
    bool Shown(const char* name) const { return !Child<QWidget>(name)->isHidden(); }

    cRecordingFaderBoard mBoard;
    std::unique_ptr<cFaderCalibrationManager> mManager;
    QPointer<cCalibrateForm> mCalibrate;
};

// The cases of CalibrateForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class CalibrateFormBehaviour : public CalibrateForm
{
};

TEST_P(CalibrateForm, ANewFormOffersOnlyCalibrateAndNoTouchScreenCalibration)
{
    EXPECT_TRUE(Shown("FaderStartButton"));
    EXPECT_FALSE(Shown("FaderNextButton"));
    EXPECT_FALSE(Shown("FaderLabel"));
    EXPECT_FALSE(Shown("TouchscreenStartButton"));
    EXPECT_EQ(Child<cTextDisplay>("TouchscreenLabel")->GetText(),
              QStringLiteral("Calibration not available on this OS"));
    const auto* overlay = mCalibrate->findChild<cPermissionBlockingWidget*>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetPermission(), eUserPermissionUtility);
    EXPECT_EQ(mCalibrate->mHelpKey, QStringLiteral("ScreenCalibration"));
    Settle();
    EXPECT_TRUE(Gallery::Save(mCalibrate->grab().toImage(), QStringLiteral("UtilityGallery"),
                              QStringLiteral("Calibrate%1").arg(Suffix())));
}

// The two titled panels, the rows and buttons where they were designed,
// and the buttons' looks and labels.
TEST_P(CalibrateForm, ThePanelsRowsAndButtonsAreAsDesigned)
{
    // A titled panel is named by its title: the two are told by place.
    QList<cStyledPanel*> panels = mCalibrate->findChildren<cStyledPanel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(2, panels.size());
    std::sort(panels.begin(), panels.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    const char* const titled = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
    EXPECT_EQ(QLatin1String(titled), panels[0]->GetBaseStyle());
    EXPECT_EQ(QStringLiteral("Motor Faders"), panels[0]->GetTitleText());
    EXPECT_EQ(QLatin1String(titled), panels[1]->GetBaseStyle());
    EXPECT_EQ(QStringLiteral("TouchScreen"), panels[1]->GetTitleText());
    ExpectPlacedAsDesigned(
        {
            {Child<QWidget>("layoutWidget1"), {"layoutWidget1", 3, 60, 751, 31, nullptr, nullptr}},
            {Child<QWidget>("layoutWidget2"), {"layoutWidget2", 0, 130, 751, 41, nullptr, nullptr}},
            {Child<QWidget>("layoutWidget3"), {"layoutWidget3", 0, 180, 751, 41, nullptr, nullptr}},
            {Child<QWidget>("TouchscreenStartButton"),
             {"mTouchscreenStartButton", 321, 110, 110, 30, nullptr, nullptr}},
            {Child<QWidget>("TouchscreenLabel"), {"mTouchscreenLabel", 76, 60, 600, 30, nullptr, nullptr}},
        },
        Scale());
    EXPECT_EQ(panels[0], Child<QWidget>("layoutWidget1")->parentWidget());
    EXPECT_EQ(panels[1], Child<QWidget>("TouchscreenLabel")->parentWidget());
    const auto* start = Child<cSwitchWidget>("FaderStartButton");
    EXPECT_EQ(QStringLiteral("Calibrate"), start->GetLabelText());
    EXPECT_TRUE(HasSwitchLook(start, QStringLiteral("MOMENTARY_DEFAULT")));
    EXPECT_TRUE(HasSwitchLook(Child<cSwitchWidget>("FaderNextButton"), QStringLiteral("MOMENTARY_DEFAULT")));
    EXPECT_GE(start->width(), At(110));
    EXPECT_GE(start->height(), At(30));
}

TEST_P(CalibrateFormBehaviour, AFullRunRecordsFivePointsAndEndsWithExitOnly)
{
    Release("FaderStartButton");
    EXPECT_EQ(mCalibrate->GetFaderCalibrationState(), 1);
    EXPECT_EQ(Prompt(), QStringLiteral("Move all faders to +10dB and press Next"));
    EXPECT_TRUE(Shown("FaderNextButton"));
    EXPECT_FALSE(Shown("FaderStartButton"));

    const char* const prompts[] = {
        "Move all faders to 0dB and press Next", "Move all faders to GEQ line and press Next",
        "Move all faders to -30dB and press Next", "Move all faders to -Inf and press Finish to exit"};
    for (int state = 2; state <= 5; ++state)
    {
        NextUntil(state);
        EXPECT_EQ(Prompt(), QLatin1String(prompts[state - 2]));
    }
    EXPECT_EQ(Child<cSwitchWidget>("FaderNextButton")->GetLabelText(), QStringLiteral("Finish"));
    NextUntil(0);
    EXPECT_TRUE(Until([&] { return mBoard.mLog.size() == 7; }));
    EXPECT_EQ(mBoard.mLog,
              (tLog{"Enter", "Calibrate 0", "Calibrate 1", "Calibrate 2", "Calibrate 3", "Calibrate 4", "Exit"}));
    EXPECT_TRUE(Shown("FaderStartButton"));
    EXPECT_FALSE(Shown("FaderNextButton"));

    // A second run asks "Next" again, not "Finish".
    Release("FaderStartButton");
    EXPECT_EQ(Child<cSwitchWidget>("FaderNextButton")->GetLabelText(), QStringLiteral("Next"));
}

TEST_P(CalibrateFormBehaviour, APointIsRecordedOnceWhilePendingAndStrayConfirmationsAreIgnored)
{
    Release("FaderStartButton");
    // Two presses before the confirmation record the point once.
    Release("FaderNextButton");
    Release("FaderNextButton");
    EXPECT_TRUE(Until([&] { return mCalibrate->GetFaderCalibrationState() == 2; }));
    Settle();
    Pump();
    EXPECT_EQ(mBoard.mLog, (tLog{"Enter", "Calibrate 0"}));

    // A confirmation of another point than the one asked for, or one above
    // the last, moves nothing.
    auto* client = mCalibrate->GetFaderCalibrationClient();
    for (UBYTE point : {UBYTE(0), UBYTE(3), UBYTE(9)})
        Post(client->GetHandle(), FaderCalibrationProtocol::P_POINT_CALIBRATED, &point, 1);
    Pump();
    Settle();
    EXPECT_EQ(mCalibrate->GetFaderCalibrationState(), 2);
    EXPECT_EQ(Prompt(), QStringLiteral("Move all faders to 0dB and press Next"));

    // Once the wait has passed an unconfirmed point is asked for again; the
    // late second confirmation finds the run moved on and is ignored.
    mCalibrate->SetPendingRepressMs(0);
    Release("FaderNextButton");
    Release("FaderNextButton");
    EXPECT_TRUE(Until([&] { return mBoard.mLog.size() == 4; }));
    Pump();
    Settle();
    EXPECT_EQ(mBoard.mLog, (tLog{"Enter", "Calibrate 0", "Calibrate 1", "Calibrate 1"}));
    EXPECT_EQ(mCalibrate->GetFaderCalibrationState(), 3);
    EXPECT_EQ(Prompt(), QStringLiteral("Move all faders to GEQ line and press Next"));
}

TEST_P(CalibrateFormBehaviour, HidingMidRunCancelsThenExits_HidingIdleSendsNothing)
{
    Release("FaderStartButton");
    NextUntil(2);
    NextUntil(3);
    mBoard.mLog.clear();
    mCalibrate->AboutToHideForm();
    EXPECT_EQ(mCalibrate->GetFaderCalibrationState(), 0);
    EXPECT_TRUE(Until([&] { return mBoard.mLog.size() == 2; }));
    EXPECT_EQ(mBoard.mLog, (tLog{"Cancel", "Exit"}));
    EXPECT_TRUE(Shown("FaderStartButton"));

    mBoard.mLog.clear();
    mCalibrate->AboutToHideForm();
    Pump();
    EXPECT_TRUE(mBoard.mLog.empty());
}

INSTANTIATE_TEST_SUITE_P(Scales, CalibrateForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, CalibrateFormBehaviour, ::testing::Values(1.0));
} // namespace CalibrateFormTesting
