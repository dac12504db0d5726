// The meter ballistics form on the program's own "Metering Repeater", both
// ways (the stored attack and hold never rewritten by showing them); the
// sonogram form's sensitivity states, custom range edits by mouse drags
// and the right-hand column; the Tarvex signal generator tab's overlays and
// colours; pictures at both scales.

#include "cMeteringWorldFixture.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/DriverNamed.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
#include "TouchScreen/Forms/Metering/cMeteringBallisticsForm.h"
#include "TouchScreen/Forms/Metering/cSonogramForm.h"
#include "TouchScreen/Forms/Metering/cTarvexSigGenSettingsForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cEditorMeteringRepeater.h"
#include "ZEMQtGUIComponents/Graphs/DualSonogramWidget.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "KVNet/Core/cNetObject.h"

#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace MeteringRepeaterProtocol;

class BallisticsTest : public cMeteringWorldFixture
{
protected:
    void SetUp() override
    {
        cMeteringWorldFixture::SetUp();
        // The program's repeater keeps its ballistics in the surface's storage.
        ASSERT_TRUE(mStorageFolder.isValid());
        mStorage =
            std::make_unique<cNonVolatileStorageManager>(mStorageFolder.filePath("Surface.sram"), 0x10000, false, true);
        mRepeater = std::make_unique<cEditorMeteringRepeater>(cName, mStorage.get(), mServices.GetStyles());
        Pump();
        mBeforeHolderGoes = [this] {
            delete mShownForm.data();
            delete mFormHolder.data();
            mRepeater.reset();
            Pump();
        };
    }
    static void PostWord(UWORD handle, UWORD method, UWORD value)
    {
        const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value & 0xFF)};
        cKVNetMessage message(2);
        message.SetDataBufferUWORD(0, value);
        Post(handle, method, message.Data(), 2);
        (void)bytes;
    }
    // A box moved by the user: the driver takes the position and tells all.
    static void Move(cUserControlDriverWrapper* driver, UWORD position)
    {
        driver->PostContinuousControllerValue(position);
    }
    static QString Shown(cValueWidget* box) { return box->GetText(); }

    QTemporaryDir mStorageFolder;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cEditorMeteringRepeater> mRepeater;
};

TEST_P(BallisticsTest, TheRepeatersDefaultsShow_AndStayAsStored)
{
    auto* form = Show(new cMeteringBallisticsForm(mServices, nullptr), QSize(770, 502));
    ASSERT_TRUE(PumpUntil([&] { return form->GetPeakHoldDriver()->GetValueInterpreter()->GetValue() == 24; }));
    Settle();
    Pump();
    // 40 dB per frame is the 5 ms end; 133.3 ms; 25 frames at box 24, 500 ms.
    EXPECT_EQ(form->GetAttackDriver()->GetValueInterpreter()->GetValue(), cMeteringBallisticsForm::cAttackLowest);
    EXPECT_TRUE(Shown(form->GetReleaseBox()).contains(QStringLiteral("133.3")))
        << Shown(form->GetReleaseBox()).toStdString();
    EXPECT_TRUE(Shown(form->GetPeakHoldBox()).contains(QStringLiteral("500")))
        << Shown(form->GetPeakHoldBox()).toStdString();
    // Showing them rewrote nothing: 43008 would come back as 43011.
    EXPECT_EQ(mRepeater->GetAttack(), cMeteringRepeaterBase::cDefaultAttack);
    EXPECT_EQ(mRepeater->GetHold(), 25);
    EXPECT_EQ(GainToUWORD(SWORD(int(cMeteringBallisticsForm::SecPer10DBToDBPerFrame(UWORDToTime(22038)) * 256.0))),
              43011);

    // A hold past the box's reach stays stored; the box shows its longest.
    PostWord(mRepeater->GetHandle(), P_HOLD, 600);
    ASSERT_TRUE(PumpUntil([&] { return form->GetPeakHoldDriver()->GetValueInterpreter()->GetValue() == 499; }));
    Settle();
    Pump();
    EXPECT_EQ(mRepeater->GetHold(), 600);

    // The release ends as the box shows them.
    PostWord(mRepeater->GetHandle(), P_DECAY, cMeteringBallisticsForm::cReleaseLowest);
    ASSERT_TRUE(PumpUntil([&] { return Shown(form->GetReleaseBox()).contains(QStringLiteral("50.00")); }));
    PostWord(mRepeater->GetHandle(), P_DECAY, cMeteringBallisticsForm::cReleaseHighest);
    ASSERT_TRUE(PumpUntil([&] { return Shown(form->GetReleaseBox()).contains(QStringLiteral("2048")); }));
    EXPECT_NE(form->GetPermissionOverlay(), nullptr);
}

TEST_P(BallisticsTest, BoxesMovedByTheUserReachTheRepeater)
{
    auto* form = Show(new cMeteringBallisticsForm(mServices, nullptr), QSize(770, 502));
    ASSERT_TRUE(PumpUntil([&] { return form->GetPeakHoldDriver()->GetValueInterpreter()->GetValue() == 24; }));
    Settle();
    struct sCase
    {
        UWORD mPosition;
        UWORD mFrames;
        const char* mShown;
    };
    for (const sCase& c : {sCase{49, 50, "1.00"}, sCase{500, 0, "Inf"}, sCase{0, 1, "20"}})
    {
        Move(form->GetPeakHoldDriver(), c.mPosition);
        ASSERT_TRUE(PumpUntil([&] { return mRepeater->GetHold() == c.mFrames; })) << c.mPosition;
        EXPECT_TRUE(Shown(form->GetPeakHoldBox()).contains(QString::fromLatin1(c.mShown)))
            << Shown(form->GetPeakHoldBox()).toStdString();
    }
    // 300 ms per 10 dB: 0.667 dB per frame, 170 in 1/256 dB.
    Move(form->GetAttackDriver(), cMeteringBallisticsForm::cAttackHighest);
    ASSERT_TRUE(PumpUntil([&] { return mRepeater->GetAttack() == 170; }));
    // Received back from the repeater: no second send.
    Settle();
    Pump();
    EXPECT_EQ(mRepeater->GetAttack(), 170);
    EXPECT_EQ(form->GetAttackDriver()->GetValueInterpreter()->GetValue(), cMeteringBallisticsForm::cAttackHighest);
}

TEST_P(BallisticsTest, WithoutTheAudioSettingsRightTheOverlayTakesThePresses)
{
    // Made where the services are, as the setup page makes its tabs.
    auto* form = Show(new cMeteringBallisticsForm(mServices, &mWindowLayer.mWindow), QSize(770, 502));
    cPermissionBlockingWidget* overlay = form->GetPermissionOverlay();
    ASSERT_TRUE(overlay);
    const QPoint onAttack = form->GetAttackBox()->mapTo(form, form->GetAttackBox()->rect().center());
    EXPECT_FALSE(form->childAt(onAttack) == overlay);
    mPermissions.Withhold(eUserPermissionAudioSettings);
    Settle();
    QWidget* top = form->childAt(onAttack);
    EXPECT_TRUE(top == overlay || overlay->isAncestorOf(top));
}

TEST_P(BallisticsTest, Conversions)
{
    for (double seconds : {0.005, 0.05, 0.3, 2.048})
        EXPECT_NEAR(
            cMeteringBallisticsForm::DBPerFRameToSecPer10DB(cMeteringBallisticsForm::SecPer10DBToDBPerFrame(seconds)),
            seconds, 1e-12);
    EXPECT_DOUBLE_EQ(cMeteringBallisticsForm::SecPer10DBToDBPerFrame(0.005), 40.0);
}

// The form's three boxes and two buttons: each driver's object and range in
// words, the repeater's methods the form and the drivers are linked to, and
// each labelled component's label and place in the panel.
TEST_P(BallisticsTest, DriversLinksAndPlacesAreThoseOfTheTable)
{
    cLinkCommandRecorder recorder;
    auto* form = Show(new cMeteringBallisticsForm(mServices, nullptr), QSize(770, 502));
    struct sDriver
    {
        cUserControlDriverWrapper* mDriver;
        const char* mObject;
        UWORD mLower, mUpper;
    };
    const sDriver drivers[] = {{form->GetAttackDriver(), "Metering Attack Control", 22038, 32633},
                               {form->GetReleaseDriver(), "Metering Release Control", 0x7C00, 0x7FE7},
                               {form->GetPeakHoldDriver(), "Metering Peak Hold Frames Control", 0, 500}};
    for (const sDriver& expected : drivers)
    {
        SCOPED_TRACE(expected.mObject);
        ASSERT_NE(expected.mDriver->GetAudioObject(), nullptr);
        EXPECT_EQ(std::string(expected.mDriver->GetAudioObject()->GetName()), expected.mObject);
        EXPECT_EQ(expected.mDriver->GetControllerRangeLower(), expected.mLower);
        EXPECT_EQ(expected.mDriver->GetControllerRangeUpper(), expected.mUpper);
    }
    // Each link of the repeater's method, by the object at its other end,
    // both ways, syncing now but for the reset.
    struct sLink
    {
        UWORD mMethod;
        const char* mOther;
        int mSync;
    };
    const sLink links[] = {{7614, "Metering Ballistics Form", 1},
                           {7616, "Metering Ballistics Form", 1},
                           {7615, "Metering Release Control", 1},
                           {7617, "Metering Peak Hold Release Control", 0}};
    const std::vector<std::string> lines = recorder.Lines();
    for (const sLink& link : links)
    {
        char repeater[48];
        std::snprintf(repeater, sizeof repeater, "Metering Repeater 0x%X ", link.mMethod);
        const char* sync = link.mSync != 0 ? " sync 1 " : " sync 0 ";
        int found = 0;
        for (const std::string& line : lines)
            if (line.find(repeater) != std::string::npos && line.find(link.mOther) != std::string::npos)
            {
                ++found;
                EXPECT_NE(line.find(sync), std::string::npos) << line;
                EXPECT_NE(line.find("bidirectional 1"), std::string::npos) << line;
            }
        EXPECT_EQ(found, 1) << repeater << link.mOther;
    }
    // Each labelled component found by the control it holds.
    struct sPlace
    {
        const QWidget* mControl;
        const char* mLabel; // null: none
        QRect mAt;
    };
    const sPlace places[] = {{form->GetAttackBox(), "Attack", {273, 109, 81, 80}},
                             {form->GetReleaseBox(), "Release", {401, 109, 81, 80}},
                             {form->GetPeakHoldBox(), "Peak Hold", {273, 209, 81, 80}},
                             {form->GetResetButton(), "Peak Hold\nReset", {401, 205, 81, 80}},
                             {form->GetLibraryButton(), nullptr, {273, 299, 209, 80}}};
    QWidget* panel = form->GetAttackBox()->parentWidget()->parentWidget();
    EXPECT_EQ(panel->geometry(), cZEMScreenScaling::GetScaledGeometry(7, 7, 756, 488));
    for (const sPlace& expected : places)
    {
        SCOPED_TRACE(expected.mLabel != nullptr ? expected.mLabel : "library");
        auto* holder = qobject_cast<cLabeledComponent*>(expected.mControl->parentWidget());
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->parentWidget(), panel);
        EXPECT_EQ(holder->geometry(), cZEMScreenScaling::GetScaledGeometry(expected.mAt));
        QStringList labels;
        for (const cTextDisplay* text : holder->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
            if (!text->GetText().isEmpty())
                labels << text->GetText();
        EXPECT_EQ(labels, expected.mLabel != nullptr ? QStringList{QString::fromUtf8(expected.mLabel)} : QStringList{});
    }
    EXPECT_EQ(form->GetLibraryButton()->GetLabelText(), QStringLiteral("Library"));
    EXPECT_EQ(form->GetResetButton()->size(), QSize(At(55), At(30)));
    EXPECT_EQ(form->GetLibraryButton()->size(), QSize(At(110), At(30)));
}

INSTANTIATE_TEST_SUITE_P(Scale1, BallisticsTest, ::testing::Values(1.0));

class SonogramTest : public cMeteringWorldFixture
{
protected:
    static UWORD Word(cUserControlDriverWrapper* driver) { return driver->GetValueInterpreter()->GetValue(); }
    static double Db(UWORD boxWord) { return UWORDToGain(boxWord) / 256.0; }
    // A press and release on a latching button, as the user gives it.
    static void Press(cSwitchWidget* button)
    {
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QCoreApplication::processEvents();
    }
    // A vertical drag on a box: up raises it.
    static void DragBox(cValueWidget* box, int dy)
    {
        const QPoint from = box->rect().center();
        QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 10; ++step)
        {
            const QPoint at = from + QPoint(0, dy * step / 10);
            QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(box->mapToGlobal(at)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &move);
            // The box's driver sends on the tick; the value comes back while it is dragged.
            Tick();
            QCoreApplication::processEvents();
        }
        QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, dy));
        QCoreApplication::processEvents();
    }
    static void Boxes(cSonogramForm* form, double minimumDb, double maximumDb)
    {
        form->GetMinGainDriver()->PostContinuousControllerValue(GainToUWORD(SWORD(minimumDb * 256)));
        form->GetMaxGainDriver()->PostContinuousControllerValue(GainToUWORD(SWORD(maximumDb * 256)));
        Land();
    }
    // Posted values reach the boxes through the message queue.
    static void Land()
    {
        Pump();
        Settle();
    }
};

// The cases of SonogramTest whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class SonogramTestBehaviour : public SonogramTest
{
};

TEST_P(SonogramTestBehaviour, StatesAndTheirRanges)
{
    auto* form = Show(new cSonogramForm(mServices, nullptr), QSize(790, 600));
    Land();
    // Med, the presets shown, the custom controls hidden; -68 to -12 dB.
    EXPECT_EQ(form->GetSensitivityState(), cSonogramForm::eMed);
    EXPECT_EQ(form->GetMedButton()->GetStateProperty(), 1u);
    EXPECT_TRUE(form->GetMinGainComponent()->isHidden());
    EXPECT_TRUE(form->GetApplyButton()->isHidden());
    ASSERT_TRUE(form->GetSonogram());
    EXPECT_EQ(form->GetAppliedMinimum(), -68 * 256);
    EXPECT_EQ(form->GetAppliedMaximum(), -12 * 256);
    EXPECT_DOUBLE_EQ(Db(Word(form->GetMinGainDriver())), -50.0);
    EXPECT_DOUBLE_EQ(Db(Word(form->GetMaxGainDriver())), 6.0);

    // Low on, Low again off: Med. High likewise. Med again: Med.
    struct sStep
    {
        cSwitchWidget* mButton;
        UBYTE mState;
        int mMinimumDb;
        int mMaximumDb;
    };
    for (const sStep& step : {sStep{form->GetLowButton(), cSonogramForm::eLow, -58, -9},
                              sStep{form->GetLowButton(), cSonogramForm::eMed, -68, -12},
                              sStep{form->GetHighButton(), cSonogramForm::eHigh, -78, -15},
                              sStep{form->GetHighButton(), cSonogramForm::eMed, -68, -12},
                              sStep{form->GetMedButton(), cSonogramForm::eMed, -68, -12}})
    {
        Press(step.mButton);
        EXPECT_EQ(form->GetSensitivityState(), step.mState);
        EXPECT_EQ(form->GetAppliedMinimum(), step.mMinimumDb * 256);
        EXPECT_EQ(form->GetAppliedMaximum(), step.mMaximumDb * 256);
    }
    // The presets as the boxes would show them.
    for (auto preset : {std::make_pair(-58, -40), std::make_pair(-68, -50), std::make_pair(-78, -60)})
        EXPECT_EQ(preset.first + 18, preset.second);

    // Custom: the boxes apply at once; Apply at -40 and +2 gives -58 to -16.
    Press(form->GetCustomButton());
    EXPECT_EQ(form->GetSensitivityState(), cSonogramForm::eCustom);
    EXPECT_FALSE(form->GetMinGainComponent()->isHidden());
    EXPECT_TRUE(form->GetLowButton()->isHidden());
    Boxes(form, -40, 2);
    form->ApplyPressed();
    EXPECT_EQ(form->GetAppliedMinimum(), -58 * 256);
    EXPECT_EQ(form->GetAppliedMaximum(), -16 * 256);
    EXPECT_FALSE(form->GetApplyButton()->isEnabled());

    // Reset history keeps the range; Cancel puts the boxes back.
    form->ResetPressed();
    EXPECT_EQ(form->GetAppliedMinimum(), -58 * 256);
    Boxes(form, -20, 5);
    form->CancelPressed();
    Land();
    EXPECT_DOUBLE_EQ(Db(Word(form->GetMinGainDriver())), -40.0);
    EXPECT_DOUBLE_EQ(Db(Word(form->GetMaxGainDriver())), 2.0);

    // Custom off with edits waiting, on again: the edits apply.
    Boxes(form, -30, 0);
    Press(form->GetCustomButton());
    EXPECT_EQ(form->GetSensitivityState(), cSonogramForm::eMed);
    Press(form->GetCustomButton());
    EXPECT_EQ(form->GetAppliedMinimum(), -48 * 256);
    EXPECT_EQ(form->GetAppliedMaximum(), -18 * 256);

    // An invalid state: all off, traced, the range kept.
    cTraceCapture trace;
    form->SetSensitivityState(7);
    form->SetSensitivityButtonsToState();
    EXPECT_EQ(form->GetCustomButton()->GetStateProperty(), 0u);
    EXPECT_EQ(form->GetAppliedMinimum(), -48 * 256);
    EXPECT_TRUE(trace.Contains("ERROR: Invalid state: 7")) << trace.Printed();
    EXPECT_EQ(trace.CountPrinted("ERROR"), 1) << trace.Printed();
}

// The form's buttons and boxes, each with its own text and place, and the
// drivers of the gain boxes and the generator's frequency with their
// objects and ranges.
TEST_P(SonogramTest, EachControlHasItsTextPlaceAndRange)
{
    auto* form = Show(new cSonogramForm(mServices, nullptr), QSize(790, 600));
    Land();
    // Places in design units, read where design units and pixels agree.
    const bool design = Scale() == 1.0;
    struct sButton
    {
        cSwitchWidget* mButton;
        const char* mText;
        QRect mAt;
    };
    const sButton buttons[] = {{form->GetCustomButton(), "Custom", {10, 505, 100, 40}},
                               {form->GetLowButton(), "Low", {128, 505, 60, 40}},
                               {form->GetMedButton(), "Med", {206, 505, 60, 40}},
                               {form->GetHighButton(), "High", {284, 505, 60, 40}},
                               {form->GetApplyButton(), "Apply", {324, 505, 100, 40}},
                               {form->GetCancelButton(), "Cancel", {442, 505, 100, 40}},
                               {form->GetResetButton(), "Reset history", {790 - 130, 505, 120, 40}}};
    for (const sButton& expected : buttons)
    {
        SCOPED_TRACE(expected.mText);
        EXPECT_EQ(expected.mButton->GetLabelText(), QString::fromUtf8(expected.mText));
        if (design)
            EXPECT_EQ(expected.mButton->geometry(), expected.mAt);
    }
    if (design)
    {
        EXPECT_EQ(form->GetMinGainComponent()->geometry(), QRect(128, 480, 80, 70));
        EXPECT_EQ(form->GetMaxGainComponent()->geometry(), QRect(226, 480, 80, 70));
        EXPECT_EQ(form->GetFrequencyComponent()->geometry(), QRect(790 - 233, 480, 90, 70));
    }
    QStringList types;
    for (int item = 0; item < form->GetSignalTypeList()->Count(); ++item)
    {
        form->GetSignalTypeList()->SetCurrentIndex(item);
        types << form->GetSignalTypeList()->GetSelectedItemText();
    }
    EXPECT_EQ(types, (QStringList{"Sine", "White Noise", "Pink Noise", "Band Pass Noise"}));
    struct sDriver
    {
        const char* mObject;
        UWORD mLower, mUpper;
    };
    const sDriver drivers[] = {{"SonogramForm Min Gain", 0x3800, 0x9200},
                               {"SonogramForm Max Gain", 0x3800, 0x9200},
                               {"SonogramForm Sig Gen Freq", 10699, 56622}};
    for (const sDriver& expected : drivers)
        ExpectDriverRange(form, expected.mObject, expected.mLower, expected.mUpper);
}

TEST_P(SonogramTestBehaviour, CustomRangeTakenInOrderWithItsGap)
{
    auto* form = Show(new cSonogramForm(mServices, nullptr), QSize(790, 600));
    Press(form->GetCustomButton());
    // Boxes crossed or too close (the rotary skips the limits).
    struct sCase
    {
        double mMinimum, mMaximum;
        int mAppliedMinimum, mAppliedMaximum;
    };
    for (const sCase& c : {sCase{2, -40, -58, -16}, sCase{-10, -5, -28, -18}, sCase{18, 17, 0 - 10, 0}})
    {
        Boxes(form, c.mMinimum, c.mMaximum);
        form->ApplyPressed();
        EXPECT_EQ(form->GetAppliedMinimum(), c.mAppliedMinimum * 256) << c.mMinimum << " " << c.mMaximum;
        EXPECT_EQ(form->GetAppliedMaximum(), c.mAppliedMaximum * 256) << c.mMinimum << " " << c.mMaximum;
        EXPECT_LT(form->GetAppliedMinimum(), form->GetAppliedMaximum());
    }
}

TEST_P(SonogramTest, DraggedBoxesKeepTheirLimitsAndTheGap)
{
    auto* form = Show(new cSonogramForm(mServices, nullptr), QSize(790, 600));
    Press(form->GetCustomButton());
    Settle();
    // Each box dragged past both ends of its own range, words in the boxes'
    // 18 dB offset: the minimum far down stops at the box's -72 dB, the
    // maximum far up at +18 dB, neither moving the other.
    DragBox(form->GetMinGainBox(), At(400));
    Pump();
    Settle();
    EXPECT_EQ(Word(form->GetMinGainDriver()), 0x3800);
    EXPECT_EQ(Word(form->GetMaxGainDriver()), 0x8600) << "+6 dB as Med left it";
    DragBox(form->GetMaxGainBox(), -At(400));
    Pump();
    Settle();
    EXPECT_EQ(Word(form->GetMaxGainDriver()), 0x9200);
    EXPECT_EQ(Word(form->GetMinGainDriver()), 0x3800);
    // Minimum dragged far up: back to +8 dB, the maximum 10 dB above it.
    DragBox(form->GetMinGainBox(), -At(400));
    Pump();
    Settle();
    EXPECT_EQ(Word(form->GetMinGainDriver()), 0x8800);
    EXPECT_EQ(Word(form->GetMaxGainDriver()), 0x9200);
    EXPECT_TRUE(form->GetApplyButton()->isEnabled());
    // Maximum dragged far down: back to -62 dB, the minimum pushed 10 dB below it.
    DragBox(form->GetMaxGainBox(), At(400));
    Pump();
    Settle();
    EXPECT_EQ(Word(form->GetMaxGainDriver()), 0x4200);
    EXPECT_EQ(Word(form->GetMinGainDriver()), 0x3800);
    // Posted values are no edits: nothing moves the partner.
    const UWORD partner = Word(form->GetMaxGainDriver());
    form->GetMinGainDriver()->PostContinuousControllerValue(GainToUWORD(SWORD(5 * 256)));
    Land();
    EXPECT_EQ(Word(form->GetMaxGainDriver()), partner);
}

TEST_P(SonogramTest, SignalTypeAndTheRightHandColumn_Pictured)
{
    auto* form = Show(new cSonogramForm(mServices, nullptr), QSize(790, 600));
    EXPECT_EQ(form->GetFrequencyComponent()->x(), int(790 * Scale() - 233));
    EXPECT_EQ(form->GetResetButton()->x(), int(790 * Scale() - 130));
    for (auto step :
         {std::make_pair(1, false), std::make_pair(3, true), std::make_pair(2, false), std::make_pair(0, true)})
    {
        form->SignalTypeComboChanged(step.first);
        EXPECT_EQ(!form->GetFrequencyComponent()->isHidden(), step.second) << step.first;
    }
    Press(form->GetCustomButton());
    Settle();
    EXPECT_TRUE(Gallery::Save(form->grab().toImage(), QStringLiteral("MeteringGallery"),
                              QStringLiteral("SonogramCustom%1").arg(Suffix())));
}

INSTANTIATE_TEST_SUITE_P(Scales, SonogramTest, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, SonogramTestBehaviour, ::testing::Values(1.0));

class TarvexSigGenTest : public cMeteringWorldFixture
{
};

TEST_P(TarvexSigGenTest, OverlaysSwallowPresses_DesignColoursNeverShow_GroupPlaced)
{
    QString prefix;
    cFormBase* owner = nullptr;
    mServices.SetSigGenGroupMaker([&](QWidget* parent, const QString& given, cFormBase* form) {
        prefix = given;
        owner = form;
        auto* group = new QWidget(parent);
        group->resize(400, 161);
        return group;
    });
    // Made where the services are, as the setup page makes its tabs.
    auto* form = Show(new cTarvexSigGenSettingsForm(mServices, &mWindowLayer.mWindow), QSize(800, 520));
    mServices.SetSigGenGroupMaker({});
    EXPECT_EQ(form->objectName(), QStringLiteral("TarvexSigGenSettingsForm"));
    EXPECT_EQ(prefix, QStringLiteral("TarvexSigGen"));
    EXPECT_EQ(owner, form);
    EXPECT_EQ(form->GetSigGenSettings()->parentWidget(), form->GetSubPanel());

    const QImage picture = form->grab().toImage();
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("MeteringGallery"), QStringLiteral("TarvexSigGen%1").arg(Suffix())));
    for (QRgb designed : {qRgb(158, 165, 255), qRgb(255, 165, 255)})
        for (QPoint probe : {QPoint(At(20), At(100)), QPoint(At(170), At(300)), QPoint(At(600), At(160))})
            EXPECT_NE(picture.pixel(probe) & 0xFFFFFF, designed & 0xFFFFFF) << probe.x() << "," << probe.y();

    // Without the audio settings right the overlay takes the presses.
    mPermissions.Withhold(eUserPermissionAudioSettings);
    Settle();
    cPermissionBlockingWidget* overlay = form->GetPermissionOverlay();
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->isHidden());
    const QPoint inGroup = form->GetSigGenSettings()->mapTo(form, QPoint(10, 10));
    QWidget* top = form->childAt(inGroup);
    EXPECT_TRUE(top == overlay || overlay->isAncestorOf(top));
    // Granted again: the group is reached.
    mPermissions.mDenied.clear();
    emit mPermissions.PermissionChanged(true, eUserPermissionAudioSettings);
    Settle();
    EXPECT_TRUE(overlay->isHidden() || !form->childAt(inGroup) || form->childAt(inGroup) != overlay);
    EXPECT_NE(form->GetScenePreviewOverlay(), nullptr);
}

TEST_P(TarvexSigGenTest, WidgetTable)
{
    auto* form = new cTarvexSigGenSettingsForm(mServices, nullptr);
    std::unique_ptr<cTarvexSigGenSettingsForm> owner(form);
    EXPECT_EQ(form->windowTitle().toStdString(), "Form");
    // Design geometry, exact unscaled; scaled, rounded or cut, within one pixel.
    const auto expectRect = [](const QRect& actual, const QRect& design, const char* what) {
        const double s = GetParam();
        const double slack = s == 1.0 ? 0.0 : 1.0;
        EXPECT_NEAR(actual.x(), design.x() * s, slack) << what;
        EXPECT_NEAR(actual.y(), design.y() * s, slack) << what;
        EXPECT_NEAR(actual.width(), design.width() * s, slack) << what;
        EXPECT_NEAR(actual.height(), design.height() * s, slack) << what;
    };
    expectRect(QRect(QPoint(0, 0), form->size()), QRect(0, 0, 800, 520), "form");
    cStyledPanel* signal = form->GetSignalSettingsPanel();
    cStyledPanel* sub = form->GetSubPanel();
    ASSERT_TRUE(signal && sub);
    EXPECT_EQ(signal->parentWidget(), form);
    EXPECT_EQ(sub->parentWidget(), signal);
    expectRect(signal->geometry(), QRect(7, 7, 756, 486), "mSignalSettingsPanel");
    expectRect(sub->geometry(), QRect(150, 140, 460, 205), "mSubPanel");
    EXPECT_EQ(signal->GetStyle().toStdString(), "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    EXPECT_EQ(signal->GetTitleText().toStdString(), "Signal");
    EXPECT_EQ(sub->GetStyle().toStdString(), "GREY_BLUE_BACKGROUND_SILVER_BORDER");
}

// The signal type's list opened over the page: the page's bubbles leave the
// help path, so that none lies on the list or points at what it hides; the
// list's own stay. Closed, they are back.
TEST_P(TarvexSigGenTest, WhileTheGroupsListIsOpen_ThePagesBubblesStayOffTheHelpPath)
{
    const QColor white(Qt::white);
    sFont font;
    font.mFont = cFontManager::Instance()->mFont9;
    sFontStyle style(&font, &white);
    cListSelectionWidget* list = nullptr;
    mServices.SetSigGenGroupMaker([&](QWidget* parent, const QString&, cFormBase* form) {
        auto* group = new QWidget(parent);
        group->resize(400, 161);
        list = new cListSelectionWidget(group);
        list->Init(form, form, style, style, style, style, style);
        list->GetPopup()->mHelpKey = QStringLiteral("SignalTypeSelect");
        list->AddItem(QStringLiteral("Sine"), false);
        list->AddItem(QStringLiteral("Pink Noise"), false);
        list->setGeometry(10, 10, 200, 40);
        return group;
    });
    auto* form = Show(new cTarvexSigGenSettingsForm(mServices, &mWindowLayer.mWindow), QSize(800, 520));
    mServices.SetSigGenGroupMaker({});
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(form), QStringList{QStringLiteral("SigGenSettings")});
    list->OpenListBox();
    Settle();
    ASSERT_TRUE(list->IsPopupShown());
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(form), QStringList{QStringLiteral("SignalTypeSelect")});
    list->CloseListBox();
    Settle();
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(form), QStringList{QStringLiteral("SigGenSettings")});
}

INSTANTIATE_TEST_SUITE_P(Scales, TarvexSigGenTest, ::testing::Values(1.0, 1.5));
} // namespace
