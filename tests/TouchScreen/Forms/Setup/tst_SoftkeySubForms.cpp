// The soft-key setup pages' parameter sub-forms in the holder's world: what
// their setters, getters and Reset do, and which changes they announce,
// once the values posted to their boxes have come back.

#include "../cFormsWorldFixture.h"
#include "DesignedLayout.h"

#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cFXUnitSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cInvertLEDForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cMinMaxGainForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cPAFLChannelSelectForm.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace SoftkeySubFormsTest
{
// A drag by the user, as the box's gesture marks it.
struct cDragging : cUserControl
{
    // A protected member can be named through a class derived from its owner, which is all this
    // struct is for. The result still has type pointer to member of cUserControl, so Drag can
    // apply it to a box that is no cDragging.
    static cTickWatchedValue<bool> cUserControl::*Flag() { return &cDragging::mDragging; }
};

// The tests rest on two separate states: the value a form stores, which its getter returns at
// once, and the value its box shows, which arrives only after events have run. Getters are
// therefore checked straight after a setter, while signal counts are checked again after Shows,
// when late reports have had their chance to do harm.
class SoftkeySubForms : public cFormsWorldFixture
{
protected:
    bool KeepsHolder() const override { return true; }
    static UWORD Shown(const cUserControlDriverWrapper* wrapper)
    {
        const cKVCCValueInterpreterQObject* interpreter = wrapper->GetValueInterpreter();
        // 0xFFFF stands for a box without an interpreter. No test here waits for that value, so a
        // missing interpreter can never pass as a match.
        return interpreter ? interpreter->GetValue() : 0xFFFF;
    }
    // Until the box shows what was posted to it.
    static bool Shows(const cUserControlDriverWrapper* wrapper, UWORD value)
    {
        // Each try runs the pending work first and reads afterwards, so a box that still shows the
        // wanted value passes on the first try.
        return WaitUntil([&] {
            Pump();
            QCoreApplication::processEvents();
            return Shown(wrapper) == value;
        });
    }
    // Goes to the driver and past the form's setters, so the form learns of the value only through
    // its box, as it does when a user turns it. The lock ends with this function and is not held
    // while a caller waits in Shows.
    static void Post(cUserControlDriverWrapper* wrapper, UWORD value)
    {
        cSyscallPollLocker lock;
        wrapper->PostContinuousControllerValue(value);
    }
    // As the user dragging the box to the value.
    static void Drag(cValueWidget* box, cUserControlDriverWrapper* wrapper, UWORD value)
    {
        // The flag has to stay set until the value has come back, because the form reacts during
        // that wait. The check inside is an EXPECT, not an ASSERT, so that a value which fails to
        // arrive still leads to the line that clears the flag.
        box->*cDragging::Flag() = true;
        Post(wrapper, value);
        EXPECT_TRUE(Shows(wrapper, value));
        box->*cDragging::Flag() = false;
    }
};

// The cases of SoftkeySubForms whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class SoftkeySubFormsBehaviour : public SoftkeySubForms
{
};

TEST_P(SoftkeySubFormsBehaviour, FXUnit_SettersGettersAndReset)
{
    cFXUnitSelectForm form(mServices, QStringLiteral("Test FX Unit"), nullptr);
    EXPECT_TRUE(form.GetGlobalMode());
    EXPECT_TRUE(form.GetLeftSide());
    EXPECT_EQ(0, form.GetSelectedFXUnit());
    EXPECT_EQ(QStringLiteral("Test FX Unit FX Unit Number Driver"), form.GetFXUnitEdit()->objectName());
    // Qt reports a child as visible only while its parents are shown, so without this the
    // isVisible checks below would fail whatever the mode.
    form.show();
    QSignalSpy changes(&form, &cFXUnitSelectForm::FormControlsChanged);
    form.Reset();
    EXPECT_FALSE(form.GetGlobalMode());
    EXPECT_TRUE(form.GetLeftSide());
    EXPECT_TRUE(form.GetFXUnitComponent()->isVisible());
    // A new form starts in global mode, so Reset really changes the mode here, and that counts as
    // one change.
    EXPECT_EQ(1, changes.count());

    form.SetSelectedFXUnit(15);
    EXPECT_EQ(15, form.GetSelectedFXUnit());
    // The form counts units from 0 and the box from 1, so stored unit 15 is shown as 16. The wait
    // comes before the count so that the box's report of 16 is included in what must not announce
    // a change.
    ASSERT_TRUE(Shows(form.GetFXUnitWrapper(), 16));
    EXPECT_EQ(1, changes.count());
    cTraceCapture trace(false);
    // 16 is the first index past the range 0 to 15. It is refused with a trace and the stored 15
    // stays; it is not limited to the nearest valid unit.
    form.SetSelectedFXUnit(16);
    EXPECT_TRUE(trace.Contains("FX Unit 16 out of range"));
    EXPECT_EQ(15, form.GetSelectedFXUnit());

    // Global hides the unit and side but keeps them; the same mode again is no change.
    form.SetLeftSide(false);
    // Unlike SetSelectedFXUnit, the setters for side and mode announce a change themselves when
    // the state differs.
    EXPECT_EQ(2, changes.count());
    form.SetGlobalMode(true);
    EXPECT_EQ(3, changes.count());
    EXPECT_FALSE(form.GetFXUnitComponent()->isVisible());
    EXPECT_FALSE(form.GetRightButton()->isVisible());
    form.SetGlobalMode(true);
    EXPECT_EQ(3, changes.count());
    form.SetGlobalMode(false);
    EXPECT_TRUE(form.GetFXUnitComponent()->isVisible());
    EXPECT_EQ(15, form.GetSelectedFXUnit());
    EXPECT_FALSE(form.GetLeftSide());

    // The user stepping the box is a change.
    changes.clear();
    // No drag flag is needed for this box: a value the form did not post itself is enough. Box
    // value 5 is stored as unit 4.
    Post(form.GetFXUnitWrapper(), 5);
    ASSERT_TRUE(Shows(form.GetFXUnitWrapper(), 5));
    EXPECT_EQ(4, form.GetSelectedFXUnit());
    EXPECT_EQ(1, changes.count());
}

// A host shows key A, then key B at once, its connections cut meanwhile:
// the boxes' late reports of A's values must neither announce a change nor
// put A's values back.
TEST_P(SoftkeySubFormsBehaviour, TwoKeysLoadedInTurn_LeaveNoPhantomChangeAndTheSecondKeysValues)
{
    cFXUnitSelectForm unit(mServices, QStringLiteral("Test FX Unit"), nullptr);
    cPAFLChannelSelectForm pafl(mServices, QStringLiteral("Test PAFL Channel"), nullptr);
    for (int key : {3, 7})
    {
        // No events are run inside the loop, so reports for key 3 (box value 4) can still be
        // outstanding when key 7 (box value 8) is stored.
        unit.Reset();
        unit.SetSelectedFXUnit(UWORD(key));
        pafl.Reset();
        pafl.SetSelectedPAFLNumber(UBYTE(key));
    }
    // The spies are created only after both keys are loaded, which plays the part of the cut
    // connections: changes announced by Reset are not counted, only those caused by late reports.
    QSignalSpy unitChanges(&unit, &cFXUnitSelectForm::FormControlsChanged);
    QSignalSpy paflChanges(&pafl, &cPAFLChannelSelectForm::FormControlsChanged);
    EXPECT_EQ(7, unit.GetSelectedFXUnit());
    EXPECT_EQ(7, pafl.GetSelectedPAFLNumber());
    ASSERT_TRUE(Shows(unit.GetFXUnitWrapper(), 8));
    ASSERT_TRUE(Shows(pafl.GetChannelNumberWrapper(), 8));
    EXPECT_EQ(0, unitChanges.count());
    EXPECT_EQ(0, paflChanges.count());
    // The same getters as before the wait, read again because a late report of 4 would have put
    // index 3 back by now.
    EXPECT_EQ(7, unit.GetSelectedFXUnit());
    EXPECT_EQ(7, pafl.GetSelectedPAFLNumber());
}

TEST_P(SoftkeySubFormsBehaviour, InvertLED_ChangesOnlyOnAChangedState)
{
    // This form has no box and takes no services, so its signals arrive within the setter call and
    // nothing has to be waited for.
    cInvertLEDForm form(nullptr);
    QSignalSpy changes(&form, &cInvertLEDForm::FormControlsChanged);
    form.SetLEDInvertState(true);
    EXPECT_EQ(1, changes.count());
    EXPECT_TRUE(form.GetLEDInvertState());
    form.SetLEDInvertState(true);
    EXPECT_EQ(1, changes.count());
    form.Reset();
    EXPECT_FALSE(form.GetLEDInvertState());
    // Reset counts as a change because it turns true into false.
    EXPECT_EQ(2, changes.count());
}

TEST_P(SoftkeySubFormsBehaviour, Gain_SettersStoreAtOnce_ADragMovesTheOtherBox)
{
    cMinMaxGainForm form(mServices, QStringLiteral("Test Gain"), nullptr);
    // Gains have 256 steps per dB with 0 dB at 0x8000, so 0x8A00 is 0x0A00 = 2560 steps above it,
    // or +10 dB. A minimum of 0 is shown as -Inf.
    EXPECT_EQ(0x8A00, form.GetMaxGain());
    EXPECT_EQ(0, form.GetMinGain());
    ASSERT_TRUE(Shows(form.GetMinGainWrapper(), 0));
    // The text gets a wait of its own, since the interpreter can hold the value before the display
    // has written it.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return form.GetMinGainEdit()->GetText().startsWith(QStringLiteral("-Inf"));
    })) << form.GetMinGainEdit()->GetText().toStdString();
    EXPECT_TRUE(form.GetMaxGainEdit()->GetText().startsWith(QStringLiteral("10.0")))
        << form.GetMaxGainEdit()->GetText().toStdString();
    QSignalSpy changes(&form, &cMinMaxGainForm::FormControlsChanged);
    QSignalSpy maxima(&form, qOverload<UWORD>(&cMinMaxGainForm::MaxGainChanged));
    QSignalSpy minima(&form, qOverload<UWORD>(&cMinMaxGainForm::MinGainChanged));

    form.SetMinGain(0x5801);
    // Read without any wait: the setter itself stores the value, and the box follows later.
    EXPECT_EQ(0x5801, form.GetMinGain());
    form.SetMinGain(0);
    EXPECT_EQ(0, form.GetMinGain());
    // No order is kept between the setters.
    form.SetMaxGain(0x7000);
    form.SetMinGain(0x8000);
    EXPECT_EQ(0x7000, form.GetMaxGain());
    EXPECT_EQ(0x8000, form.GetMinGain());
    {
        // Beyond the box's range: stored, and the box is told it cannot show it.
        cTraceCapture beyond;
        // 0x9000 is 36864 and the box's upper limit 0x8A00 is 35328, the two numbers in the trace.
        // The form keeps 0x9000 while the box stops at 0x8A00.
        form.SetMaxGain(0x9000);
        EXPECT_TRUE(beyond.Contains("Max:35328, Val:36864, \"Test Gain Max Gain Driver\""));
    }
    EXPECT_EQ(0x9000, form.GetMaxGain());
    ASSERT_TRUE(Shows(form.GetMaxGainWrapper(), 0x8A00));
    EXPECT_EQ(0, changes.count());

    // Min dragged to +5 dB above a maximum of 0 dB takes the maximum along.
    form.SetMaxGain(0x8000);
    form.SetMinGain(0x7600);
    // Both boxes must have settled before the drag, or the report of an earlier setter could
    // arrive while the drag flag is set.
    ASSERT_TRUE(Shows(form.GetMaxGainWrapper(), 0x8000));
    ASSERT_TRUE(Shows(form.GetMinGainWrapper(), 0x7600));
    Drag(form.GetMinGainEdit(), form.GetMinGainWrapper(), 0x8500);
    EXPECT_EQ(0x8500, form.GetMinGain());
    EXPECT_EQ(0x8500, form.GetMaxGain());
    // The setters above have sent no MaxGainChanged; the one signal comes from the maximum being
    // moved by the other box. Two gains move, yet FormControlsChanged is sent once.
    ASSERT_EQ(1, maxima.count());
    EXPECT_EQ(0x8500, maxima[0][0].value<UWORD>());
    EXPECT_EQ(1, changes.count());
    ASSERT_TRUE(Shows(form.GetMaxGainWrapper(), 0x8500));

    // Max dragged to -20 dB below a minimum of -10 dB takes the minimum down.
    form.SetMinGain(0x7600);
    ASSERT_TRUE(Shows(form.GetMinGainWrapper(), 0x7600));
    Drag(form.GetMaxGainEdit(), form.GetMaxGainWrapper(), 0x6C00);
    EXPECT_EQ(0x6C00, form.GetMinGain());
    EXPECT_EQ(0x6C00, form.GetMaxGain());
    // Still one in total, although the minimum was itself dragged earlier: MinGainChanged tells of
    // a minimum moved by the maximum's box, not of its own drag.
    ASSERT_EQ(1, minima.count());
    EXPECT_EQ(0x6C00, minima[0][0].value<UWORD>());
    EXPECT_EQ(2, changes.count());
}

TEST_P(SoftkeySubFormsBehaviour, PAFL_NumberStoredAtOnceAndLimited_FollowShownAsStored)
{
    cPAFLChannelSelectForm form(mServices, QStringLiteral("Test PAFL Channel"), nullptr);
    form.show();
    EXPECT_FALSE(form.GetFollowSurfaceComponent()->isVisible());
    QSignalSpy changes(&form, &cPAFLChannelSelectForm::FormControlsChanged);
    form.SetSelectedPAFLNumber(9);
    EXPECT_EQ(9, form.GetSelectedPAFLNumber());
    ASSERT_TRUE(Shows(form.GetChannelNumberWrapper(), 10));
    form.SetSelectedPAFLNumber(12);
    // Channels are stored as 0 to 9 and shown as 1 to 10. An index of 12 is ignored, so the 9 from
    // before stays.
    EXPECT_EQ(9, form.GetSelectedPAFLNumber());
    EXPECT_EQ(0, changes.count());

    // A stored key that follows the surface shows so, and reads back so.
    form.SetFollowSurfacePAFL(true);
    EXPECT_TRUE(form.GetFollowSurfacePAFL());
    EXPECT_EQ(1, form.GetFollowSurfaceSwitch()->mCurrentState.load());
    EXPECT_FALSE(form.GetChannelNumberComponent()->isVisible());
    form.SetFollowSurfacePAFL(false);
    EXPECT_FALSE(form.GetFollowSurfacePAFL());
    EXPECT_EQ(0, form.GetFollowSurfaceSwitch()->mCurrentState.load());
    EXPECT_TRUE(form.GetChannelNumberComponent()->isVisible());
    EXPECT_EQ(0, changes.count()) << "loading a key is no change of the user's";

    Post(form.GetChannelNumberWrapper(), 4);
    ASSERT_TRUE(Shows(form.GetChannelNumberWrapper(), 4));
    // Box value 4 becomes index 3, and this time the change is announced because it did not come
    // from a setter.
    EXPECT_EQ(3, form.GetSelectedPAFLNumber());
    EXPECT_EQ(1, changes.count());
    form.Reset();
    EXPECT_EQ(0, form.GetSelectedPAFLNumber());
}

// The four sub-forms as designed (hosts scale them, so design units here):
// each form's size, its switches' places, looks and labels, its labelled
// boxes, and each box's driver name and controller range.
TEST_P(SoftkeySubForms, TheLayoutsAndBoxesAreAsDesigned)
{
    cFXUnitSelectForm unit(mServices, QStringLiteral("Test FX Unit"), nullptr);
    cInvertLEDForm led(nullptr);
    cMinMaxGainForm gain(mServices, QStringLiteral("Test Gain"), nullptr);
    cPAFLChannelSelectForm pafl(mServices, QStringLiteral("Test PAFL Channel"), nullptr);
    const struct
    {
        const QWidget* mForm;
        QSize mSize;
    } sizes[] = {{&unit, {350, 160}}, {&led, {101, 31}}, {&gain, {80, 171}}, {&pafl, {250, 90}}};
    for (const auto& form : sizes)
        EXPECT_EQ(form.mSize, form.mForm->size()) << form.mForm->objectName().toStdString();
    EXPECT_EQ(QString(), led.windowTitle());

    // The factor is 1.0 even when the suite runs at 1.5, because no host has scaled these forms.
    // The gain components are reached as the parents of their boxes, so putting a box into another
    // container would break these rows.
    ExpectPlacedAsDesigned(
        {
            {unit.GetGlobalButton(), {"mGlobalButton", 70, 0, 100, 30, "LATCHING_GREY_GREEN", "Global"}},
            {unit.GetLocalButton(), {"mLocalButton", 180, 0, 100, 30, "LATCHING_GREY_GREEN", "Local"}},
            {unit.GetFXUnitComponent(), {"mFXUnitComponent", 15, 68, 80, 65, nullptr, "FX Unit"}},
            {unit.GetLeftButton(), {"mLeftButton", 115, 93, 100, 30, "LATCHING_GREY_GREEN", "Left"}},
            {unit.GetRightButton(), {"mRightButton", 225, 93, 100, 30, "LATCHING_GREY_GREEN", "Right"}},
            {led.GetInvertLEDSwitch(), {"mInvertLEDSwitch", 0, 0, 100, 30, "LATCHING_GREY_GREEN", "Invert LED"}},
            {gain.GetMaxGainEdit()->parentWidget(), {"mMaxGainComponent", 0, 0, 80, 81, nullptr, "Max Gain"}},
            {gain.GetMinGainEdit()->parentWidget(), {"mMinGainComponent", 0, 83, 80, 81, nullptr, "Min Gain"}},
            {pafl.GetFollowSurfaceComponent(),
             {"mFollowSurfaceComponent", 0, 0, 120, 90, nullptr, "Follow Surface\nPAFL Number"}},
            {pafl.GetChannelNumberComponent(), {"mChannelNumberCompenent", 130, 0, 120, 90, nullptr, "PAFL Number"}},
        },
        1.0);
    EXPECT_EQ(QStringLiteral("FollowSurfacePAFLNumber"), pafl.GetFollowSurfaceComponent()->objectName());
    EXPECT_EQ(QStringLiteral("PAFLNumber"), pafl.GetChannelNumberComponent()->objectName());
    EXPECT_TRUE(HasSwitchLook(pafl.GetFollowSurfaceSwitch(), QStringLiteral("LATCHING_GREY_GREEN")));
    EXPECT_EQ(QSize(100, 30), pafl.GetFollowSurfaceSwitch()->size());

    // Number boxes run from 1, one above the stored index. The gain boxes' lower limit 0x5800 is
    // 0x2800 steps below 0 dB, or -40 dB, although the minimum gain may also be 0. Each driver
    // name is the text given to the form's constructor plus a fixed ending.
    const struct
    {
        const cValueWidget* mBox;
        const cUserControlDriverWrapper* mDriver;
        const char* mName;
        UWORD mLower, mUpper;
        cUserControl::eContinuousControllerType mKind;
    } boxes[] = {
        {unit.GetFXUnitEdit(), unit.GetFXUnitWrapper(), "Test FX Unit FX Unit Number Driver", 1, 16,
         cUserControl::DELTA},
        {gain.GetMaxGainEdit(), gain.GetMaxGainWrapper(), "Test Gain Max Gain Driver", 0x5800, 0x8A00,
         cUserControl::ABSOLUTE},
        {gain.GetMinGainEdit(), gain.GetMinGainWrapper(), "Test Gain Min Gain Driver", 0x5800, 0x8A00,
         cUserControl::ABSOLUTE},
        {pafl.GetChannelNumberEdit(), pafl.GetChannelNumberWrapper(), "Test PAFL Channel Channel Number Driver", 1, 10,
         cUserControl::DELTA},
    };
    for (const auto& box : boxes)
    {
        EXPECT_EQ(QLatin1String(box.mName), box.mBox->objectName());
        EXPECT_EQ(QSize(80, 40), box.mBox->size()) << box.mName;
        EXPECT_EQ(box.mLower, box.mDriver->GetControllerRangeLower()) << box.mName;
        EXPECT_EQ(box.mUpper, box.mDriver->GetControllerRangeUpper()) << box.mName;
        // A number box steps under the screen's rotary, a gain box follows it.
        EXPECT_EQ(box.mKind, box.mDriver->GetKind()) << box.mName;
    }
}

TEST_P(SoftkeySubForms, Pictures)
{
    QWidget page;
    page.resize(At(800), At(200));
    page.setStyleSheet(QStringLiteral("background-color: rgb(50, 60, 70);"));
    auto* unit = new cFXUnitSelectForm(mServices, QStringLiteral("Picture FX Unit"), &page);
    // A new form is in global mode, which hides the unit and side controls; Reset brings them into
    // the picture.
    unit->Reset();
    auto* gain = new cMinMaxGainForm(mServices, QStringLiteral("Picture Gain"), &page);
    auto* pafl = new cPAFLChannelSelectForm(mServices, QStringLiteral("Picture PAFL Channel"), &page);
    auto* led = new cInvertLEDForm(&page);
    led->SetLEDInvertState(true);
    // The list type is spelled out because the four pointers have different types, from which none
    // could be deduced. The page is their parent and deletes them when the test ends.
    for (QWidget* form : std::initializer_list<QWidget*>{unit, gain, pafl, led})
    {
        cZEMScreenScaling::ScaleWidget(form);
        cZEMScreenScaling::ScaleWidgetUIChildren(form);
    }
    unit->move(0, 0);
    gain->move(At(360), 0);
    pafl->move(At(450), 0);
    led->move(At(450), At(110));
    page.show();
    // The boxes must have received their starting values before the page is grabbed.
    ASSERT_TRUE(Shows(gain->GetMaxGainWrapper(), 0x8A00));
    ASSERT_TRUE(Shows(unit->GetFXUnitWrapper(), 1));
    EXPECT_TRUE(Gallery::Save(page.grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("SoftkeySubForms%1").arg(Suffix())));
}

// A parameterised suite runs only with its own instantiation, and a derived fixture does not take
// over its base's tests, so each of the two suites needs a line here.
INSTANTIATE_TEST_SUITE_P(Scales, SoftkeySubForms, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, SoftkeySubFormsBehaviour, ::testing::Values(1.0));
} // namespace SoftkeySubFormsTest
