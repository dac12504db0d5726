// The Skarn control form on a real unit client of a dynamics rack: the
// frame's layout by graph mode, stereo pairing and the external control's
// band codes; the multiband page's link and relative editing and its
// automatic types; the dynamic-EQ page's values on the graph; the side
// chain's locked switches and the unassign question.

#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "cDynamicsFormsWorldFixture.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Dynamics/cDynamicsUnit.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/DriverNamed.h"
#include "TestSupport/WidgetPlaces.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Dynamics/OctiveControlForm.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsDynEQBand.h"
#include "ZEMCommon/TouchScreen/Dynamics/DynamicsImageFiles.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsThresholdMeterWidget.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXValueWidgets.h"
#include "ZEMCommon/TouchScreen/FXUnits/cTransparentMouseWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace
{
using tForm = cOctiveControlForm;

class OctiveControlForm : public cDynamicsFormsWorldFixture
{
protected:
    void TearDown() override
    {
        mControl.reset();
        cDynamicsFormsWorldFixture::TearDown();
    }
    tForm* Make(int unit, bool stereo = false, const char* name = "Insert A")
    {
        // The form before goes first: the new one's objects take its names.
        mControl.reset();
        mControl.reset(new tForm(mServices, name, mForm.data(), Client(unit), stereo));
        mControl->show();
        Settle();
        return mControl.get();
    }
    void ReportType(int unit, eDynamicsType type)
    {
        const UBYTE payload[1] = {UBYTE(type)};
        Post(Client(unit)->GetHandle(), cDynamicsUnitClient::cTypeMethod, payload, 1);
        Pump();
        Settle();
    }
    // A value as if it came back from the unit.
    static void Set(cUserControlDriverWrapper* driver, UWORD word)
    {
        driver->PostContinuousControllerValue(word);
        Deliver();
    }
    static UWORD Word(const cUserControlDriverWrapper* driver) { return driver->GetValueInterpreter()->GetValue(); }
    QObject* Attached() const { return mHolder->GetExternalControllerManager()->GetAttachedWidget(); }
    void SelectMode(UBYTE mode) { mControl->GetGraphModeButtons()->SetSelectedButtonIndex(mode); }
    QRect S(int x, int y, int w, int h) const { return cZEMScreenScaling::GetScaledGeometry(x, y, w, h); }

    std::unique_ptr<tForm> mControl;
};
} // namespace

// What the form does, whatever its scale.
class OctiveControlFormBehaviour : public OctiveControlForm
{
};

// What the form shows, also at the scale of a screen 768 pixels high.
class OctiveControlFormTexts : public OctiveControlForm
{
};

INSTANTIATE_TEST_SUITE_P(Scales, OctiveControlForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(Scale, OctiveControlFormBehaviour, ::testing::Values(1.0));
INSTANTIATE_TEST_SUITE_P(Scales, OctiveControlFormTexts, ::testing::Values(0.66, 1.0, 1.5));

// The side panel's unit name and side-chain source stand whole in their
// boxes and read against the panel and the key under them: the unit name
// was near-black on the dark panel, the source's letters cut at their feet.
TEST_P(OctiveControlFormTexts, TheSidePanelsUnitNameAndSideChainSourceCanBeRead)
{
    Make(0);
    SelectMode(0);
    Settle();
    for (const sTextMisfit& misfit : cTextFitCheck::Check({mControl.get()}, {}, eTextCheck::FitAndLegibility))
        if (misfit.mText == QLatin1String("Skarn: 1") || misfit.mText == QLatin1String("Self Keyed"))
            ADD_FAILURE() << misfit.Describe().toStdString();
    // The source's whole line, its letters' feet too, in its box.
    const cTextDisplay* source = mControl->GetSideChainSourceLabel();
    EXPECT_LE(QFontMetrics(source->ShownFont()).height(), source->height() + 1) << source->height();
}

// Each page of the form, the dynamic equaliser's with its four band columns
// among them, writes every text whole, large enough and clear of what lies
// under it: the value boxes' and captions' texts and those its graphs paint
// (the keys' legends are in their pictures, each held to its ground where
// the pictures are made).
TEST_P(OctiveControlFormTexts, EachPageWritesItsTextsWholeAndReadably)
{
    PaintedTexts::SwitchOn();
    Make(0);
    for (UBYTE mode : {UBYTE(0), UBYTE(1), UBYTE(2)})
    {
        SCOPED_TRACE(int(mode));
        SelectMode(mode);
        Settle();
        mControl->repaint();
        for (const sTextMisfit& misfit : cTextFitCheck::Check({mControl.get()}, {}, eTextCheck::FitAndLegibility))
            ADD_FAILURE() << sTextMisfit::FaultName(misfit.mFault).toStdString() << " "
                          << misfit.Describe().toStdString();
    }
}

TEST_P(OctiveControlForm, TheFrameNamesTheUnitAndLaysOutItsStereoMeters)
{
    struct sCase
    {
        int mUnit;
        bool mStereo;
        const char* mLabel;
        bool mPaired;
    };
    const sCase cases[] = {
        {0, true, "Skarn: 1/2", true},
        {3, true, "Skarn: 4", false}, // an odd unit never leads a pair
        {4, false, "Skarn: 5", false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mLabel);
        tForm* form = Make(c.mUnit, c.mStereo);
        EXPECT_EQ(form->size(), QSize(At(790), At(560)));
        EXPECT_EQ(form->GetUnitNameLabel()->GetText(), QString(c.mLabel));
        EXPECT_EQ(form->IsStereo(), c.mPaired);
        EXPECT_EQ(form->GetInMeterPanel(true)->isVisibleTo(form), c.mPaired);
        EXPECT_EQ(form->GetOutMeterPanel(true)->isVisibleTo(form), c.mPaired);
        EXPECT_EQ(form->GetInMeterPanel(false)->geometry(), c.mPaired ? S(8, 125, 10, 77) : S(13, 125, 11, 77));
        EXPECT_EQ(form->GetOutMeterPanel(false)->geometry(), c.mPaired ? S(88, 125, 10, 77) : S(92, 125, 11, 77));
        EXPECT_EQ(form->GetInMeterRightDriver() != nullptr, c.mPaired);
    }
    // On, off and on again: the right meters' drivers are made once.
    tForm* form = Make(0, true);
    cMeterWidgetDriverWrapper* in = form->GetInMeterRightDriver();
    form->SetDynamicsUnitStereo(false);
    EXPECT_EQ(form->GetUnitNameLabel()->GetText(), QString("Skarn: 1"));
    EXPECT_FALSE(form->GetInMeterPanel(true)->isVisibleTo(form));
    form->SetDynamicsUnitStereo(true);
    EXPECT_EQ(form->GetInMeterRightDriver(), in);
    EXPECT_EQ(form->GetOutMeterPanel(true)->geometry(), S(98, 125, 10, 77));

    form->SetInsertIn(true);
    EXPECT_EQ(form->GetInsertBypassedLabel()->GetText(), QString("Insert Bypassed"));
    form->SetInsertIn(false);
    EXPECT_TRUE(form->GetInsertBypassedLabel()->GetText().isEmpty());
}

TEST_P(OctiveControlFormBehaviour, ANameTooLongForItsNetworkObjectsIsTraced)
{
    {
        cTraceCapture trace;
        Make(0, false, "Insert A");
        EXPECT_FALSE(trace.Contains("too long"));
    }
    // "<name>: Unit: 2" and the longest name given to a network object of the
    // form, its side chain popup's channel list (" Side Chain Select Channel
    // List", 31 characters), within the 63 a name may take: a form's name of
    // 32 characters leaves every name whole, one of 33 would not, and is
    // traced.
    for (const auto& [name, tooLong] :
         {std::pair{"Insert A of channel Vox", false}, std::pair{"Insert A of channel Vox1", true}})
    {
        SCOPED_TRACE(name);
        cTraceCapture trace;
        Make(1, false, name);
        // Told by the form itself, before any name is refused.
        EXPECT_EQ(trace.Contains("too long for its network objects"), tooLong) << trace.Printed();
        if (!tooLong)
            EXPECT_FALSE(trace.Contains("too long")) << trace.Printed();
    }
    cTraceCapture trace;
    tForm* form = Make(1, false, "Insert A of a channel with a name far too long");
    EXPECT_TRUE(trace.Contains("too long")) << trace.Printed();
    EXPECT_LT(std::strlen(form->GetName()), size_t(tForm::cNameSize));
}

TEST_P(OctiveControlForm, EachGraphModeLaysOutItsPage)
{
    tForm* form = Make(0);
    struct sCase
    {
        UBYTE mMode;
        QRect mMultiBand, mDynEQ; // empty: hidden
        QWidget* (tForm::*mSideChainParent)() const;
        QPoint mSideChain;
        const char* mHelp;
    };
    const sCase cases[] = {
        {1, S(116, 10, 665, 320), QRect(), &tForm::GetMultiBCompLowerPanel, {13, 97}, "Skarn-MBCMode"},
        {2, QRect(), S(116, 10, 665, 320), &tForm::GetDynEQLowerPanel, {13, 97}, "Skarn-DynEQMode"},
        {0, S(116, 10, 665, 260), S(116, 290, 665, 260), &tForm::GetOverviewSidePanel, {13, 227}, "Skarn-OverviewMode"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mMode));
        SelectMode(c.mMode);
        const bool overview = c.mMode == 0;
        EXPECT_EQ(form->GetMultiBCompGraph()->isVisibleTo(form), !c.mMultiBand.isEmpty());
        EXPECT_EQ(form->GetDynEQGraph()->isVisibleTo(form), !c.mDynEQ.isEmpty());
        if (!c.mMultiBand.isEmpty())
            EXPECT_EQ(form->GetMultiBCompGraph()->geometry(), c.mMultiBand);
        if (!c.mDynEQ.isEmpty())
            EXPECT_EQ(form->GetDynEQGraph()->geometry(), c.mDynEQ);
        EXPECT_EQ(form->GetMultiBCompGraphRedirect()->isVisibleTo(form), overview);
        EXPECT_EQ(form->GetBypassSwitch()->isVisibleTo(form), overview);
        EXPECT_EQ(form->GetInsertBypassedLabel()->isVisibleTo(form), overview);
        EXPECT_EQ(form->GetOverviewSidePanel()->isVisibleTo(form), overview);
        EXPECT_EQ(form->GetMultiBCompLowerPanel()->isVisibleTo(form), c.mMode == 1);
        EXPECT_EQ(form->GetDynEQLowerPanel()->isVisibleTo(form), c.mMode == 2);
        EXPECT_EQ(form->GetSideChainSwitch()->parentWidget(), (form->*c.mSideChainParent)());
        EXPECT_EQ(form->GetSideChainSwitch()->pos(), QPoint(At(c.mSideChain.x()), At(c.mSideChain.y())));
        EXPECT_EQ(form->mHelpSubKey, QString(c.mHelp));
    }
    // A press on an overview graph picks its page.
    QTest::mousePress(form->GetDynEQGraphRedirect(), Qt::LeftButton);
    EXPECT_EQ(form->GetGraphModeButtons()->GetSelectedIndex(), 2);
    SelectMode(0);
    QTest::mousePress(form->GetMultiBCompGraphRedirect(), Qt::LeftButton);
    EXPECT_EQ(form->GetGraphModeButtons()->GetSelectedIndex(), 1);

    cTraceCapture trace;
    form->LayoutGraphsByMode(7);
    EXPECT_TRUE(trace.Contains("Unhandled GraphMode: 7"));
    EXPECT_FALSE(form->GetMultiBCompLowerPanel()->isVisibleTo(form));
}

TEST_P(OctiveControlFormBehaviour, TheExternalControlLightsTheBandItDrivesUntilTheModeChanges)
{
    tForm* form = Make(0);
    form->AboutToShowForm();
    struct sCase
    {
        UBYTE mMode;
        std::function<cUserControl*(tForm*)> mWidget;
        int mCode;
    };
    const sCase cases[] = {
        {1, [](tForm* f) { return f->GetMultiBCompControl(tForm::MBC_ACTIVE_GAIN, 0); }, 1},
        {1, [](tForm* f) { return f->GetMultiBCompControl(tForm::MBC_ACTIVE_GAIN, 3); }, 4},
        {1, [](tForm* f) { return f->GetMultiBCompControl(tForm::MBC_ACTIVE_THRESHOLD, 1); }, 0},
        {1, [](tForm* f) { return f->GetMultiBCompFrequencyControl(0); }, 6},
        {1, [](tForm* f) { return f->GetMultiBCompFrequencyControl(2); }, 8},
        {2, [](tForm* f) { return f->GetDynEQFrequencyControl(0); }, 9},
        {2, [](tForm* f) { return f->GetDynEQCutBoostControl(3); }, 12},
        {2, [](tForm* f) { return f->GetDynEQThresholdControl(2); }, 0},
        {0, [](tForm* f) { return f->GetMasterTrimControl(); }, 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mCode);
        SelectMode(c.mMode);
        cUserControl* widget = c.mWidget(form);
        widget->PublicRequestConnection();
        Deliver();
        ASSERT_EQ(Attached(), widget);
        EXPECT_EQ(form->GetTFTGraphMode(), c.mCode);
    }
    EXPECT_EQ(form->GetDynEQGraph()->GetTFTBand(), nullptr) << "the threshold drives no graph band";

    // Band 3's gain on the multiband page; the dynamic-EQ page releases it.
    SelectMode(1);
    form->GetMultiBCompControl(tForm::MBC_ACTIVE_GAIN, 2)->PublicRequestConnection();
    Deliver();
    EXPECT_EQ(form->GetTFTGraphMode(), 3);
    SelectMode(2);
    Deliver();
    EXPECT_EQ(Attached(), nullptr);
    EXPECT_EQ(form->GetTFTGraphMode(), 0);

    // Link mode with gain active: the link control lights every band.
    SelectMode(1);
    form->MultiBCompLinkPressed();
    form->SetMultiBCompActiveControl(tForm::MBC_ACTIVE_GAIN, 1);
    Deliver();
    EXPECT_EQ(Attached(), form->GetMultiBCompLinkControl());
    EXPECT_EQ(form->GetTFTGraphMode(), 5);
}

TEST_P(OctiveControlForm, AThreeBandUnitShowsBandsOneTwoAndFour)
{
    tForm* form = Make(2);
    ReportType(2, DYN_TYPE_MBC_THREE);
    EXPECT_TRUE(form->GetMultiBCompColumn(2)->isHidden());
    EXPECT_TRUE(form->GetMultiBCompBandInSwitch(2)->isHidden());
    EXPECT_EQ(form->GetMultiBCompBandInSwitch(1)->geometry(), S(0, 56, 98, 34));
    EXPECT_EQ(form->GetMultiBCompColumn(0)->geometry(), S(165, 0, 158, 200));
    EXPECT_EQ(form->GetMultiBCompColumn(1)->geometry(), S(368, 0, 158, 200));
    EXPECT_EQ(form->GetMultiBCompColumn(3)->geometry(), S(571, 0, 158, 200));
    ReportType(2, DYN_TYPE_MBC_FOUR);
    EXPECT_FALSE(form->GetMultiBCompColumn(2)->isHidden());
    EXPECT_FALSE(form->GetMultiBCompBandInSwitch(2)->isHidden());
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(form->GetMultiBCompColumn(band)->geometry(), S(120 + 166 * band, 0, 158, 200));
    EXPECT_EQ(form->GetMultiBCompBandInSwitch(1)->geometry(), S(0, 39, 98, 34));
}

TEST_P(OctiveControlFormBehaviour, RelativeEditingMovesEveryBandByOneCommonStep)
{
    tForm* form = Make(0);
    const auto gain = [form](int band) { return form->GetMultiBCompDriver(tForm::MBC_ACTIVE_GAIN, band); };
    struct sCase
    {
        UWORD mFrom[4];
        int mStep;
        UWORD mTo[4];
    };
    const sCase cases[] = {
        {{32768, 32848, 32928, 32900}, 40, {32788, 32868, 32948, 32920}}, // band 3 may move only 20
        {{32768, 32848, 32948, 32900}, 40, {32768, 32848, 32948, 32900}}, // one band at the top
        {{32708, 32848, 32928, 32900}, -8, {32708, 32848, 32928, 32900}}, // one band at the bottom
        {{32800, 32848, 32928, 32900}, -100, {32708, 32756, 32836, 32808}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mStep);
        for (int band = 0; band < 4; ++band)
            Set(gain(band), c.mFrom[band]);
        tForm::SetMultiBComp4ToRelativeValue(gain(0), gain(1), gain(2), gain(3), c.mStep, 32708, 32948);
        Deliver();
        for (int band = 0; band < 4; ++band)
            EXPECT_EQ(Word(gain(band)), c.mTo[band]) << "band " << band + 1;
    }

    // Through the relative control, on a three-band unit: band 3 stays.
    ReportType(0, DYN_TYPE_MBC_THREE);
    for (int band = 0; band < 4; ++band)
        Set(gain(band), UWORD(32768 + 16 * band));
    SelectMode(1);
    form->MultiBCompRelativePressed();
    form->SetMultiBCompActiveControl(tForm::MBC_ACTIVE_GAIN, 0);
    Deliver();
    ASSERT_EQ(form->GetMultiBCompActiveControl(), tForm::MBC_ACTIVE_GAIN);
    EXPECT_EQ(Word(form->GetMultiBCompRelDriver()), 32768);
    Set(form->GetMultiBCompRelDriver(), 32768 + 40);
    EXPECT_EQ(Word(gain(0)), 32808);
    EXPECT_EQ(Word(gain(1)), 32824);
    EXPECT_EQ(Word(gain(2)), 32800) << "band 3 is out of use";
    EXPECT_EQ(Word(gain(3)), 32856);

    // Attack in relative mode goes back to normal with nothing active.
    form->SetMultiBCompActiveControl(tForm::MBC_ACTIVE_RELEASE, 1);
    EXPECT_EQ(form->GetMultiBCompControlMode(), tForm::MBC_CONTROL_NORMAL);
    EXPECT_EQ(form->GetMultiBCompActiveControl(), tForm::MBC_ACTIVE_NONE);
}

TEST_P(OctiveControlFormBehaviour, LinkEditingSetsEveryBandOnceTheExternalControlMoves)
{
    tForm* form = Make(0);
    ReportType(0, DYN_TYPE_MBC_THREE);
    const auto gain = [form](int band) { return form->GetMultiBCompDriver(tForm::MBC_ACTIVE_GAIN, band); };
    const UWORD words[4] = {32768, 32800, 32848, 32900};
    for (int band = 0; band < 4; ++band)
        Set(gain(band), words[band]);
    SelectMode(1);
    form->MultiBCompLinkPressed();
    ASSERT_EQ(form->GetMultiBCompControlMode(), tForm::MBC_CONTROL_LINK);
    // Touching band 2's gain starts the link control from its word.
    form->GetMultiBCompControl(tForm::MBC_ACTIVE_GAIN, 1)->Pressed();
    Deliver();
    cUserControlDriverWrapper* link = form->GetMultiBCompLinkDriver();
    EXPECT_EQ(Word(link), 32800);
    EXPECT_EQ(link->GetControllerRangeLower(), 32708);
    EXPECT_EQ(link->GetControllerRangeUpper(), 32948);
    // The echo of that word changes nothing.
    Set(link, 32800);
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(Word(gain(band)), words[band]);
    // Turned: every band, band 3 too, takes the word.
    Set(link, 32820);
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(Word(gain(band)), 32820) << "band " << band + 1;

    // The link switch again: normal mode, nothing active; relative then link goes straight to link.
    form->MultiBCompLinkPressed();
    EXPECT_EQ(form->GetMultiBCompControlMode(), tForm::MBC_CONTROL_NORMAL);
    EXPECT_EQ(form->GetMultiBCompActiveControl(), tForm::MBC_ACTIVE_NONE);
    form->MultiBCompRelativePressed();
    form->MultiBCompLinkPressed();
    EXPECT_EQ(form->GetMultiBCompControlMode(), tForm::MBC_CONTROL_LINK);
    EXPECT_TRUE(form->GetMultiBCompLinkSwitch()->GetIsOn());
    EXPECT_FALSE(form->GetMultiBCompRelSwitch()->GetIsOn());
    // The unit's status warning returns to normal.
    form->SetStatusWarning();
    EXPECT_EQ(form->GetMultiBCompControlMode(), tForm::MBC_CONTROL_NORMAL);
}

TEST_P(OctiveControlFormBehaviour, AutomaticTypesDisableAttackAndRelease)
{
    tForm* form = Make(0);
    SelectMode(1);
    form->MultiBCompLinkPressed();
    form->SetMultiBCompActiveControl(tForm::MBC_ACTIVE_ATTACK, 0);
    ASSERT_EQ(form->GetMultiBCompActiveControl(), tForm::MBC_ACTIVE_ATTACK);
    for (UBYTE type = 0; type < 6; ++type)
    {
        SCOPED_TRACE(int(type));
        form->GetMultiBCompTypeStateSwitch()->SetState(type);
        Deliver();
        const bool automatic = type >= 2;
        EXPECT_EQ(form->GetMultiBCompTypeSwitch()->GetStateProperty(), type);
        for (int band = 0; band < 4; ++band)
        {
            EXPECT_EQ(form->GetMultiBCompControl(tForm::MBC_ACTIVE_ATTACK, band)->isEnabled(), !automatic);
            EXPECT_EQ(form->GetMultiBCompControl(tForm::MBC_ACTIVE_RELEASE, band)->isEnabled(), !automatic);
        }
        if (automatic)
            EXPECT_EQ(form->GetMultiBCompActiveControl(), tForm::MBC_ACTIVE_NONE);
    }
}

TEST_P(OctiveControlFormBehaviour, ValuesFromTheUnitReachTheGraphsAndMeters)
{
    tForm* form = Make(0);
    // Before any level comes (no signal) the bands' threshold meters are dark.
    for (int b = 0; b < 4; ++b)
        for (cDynamicsThresholdMeterWidget* meter :
             {form->GetMultiBCompThresholdMeter(b), form->GetDynEQThresholdMeter(b)})
            EXPECT_EQ(meter->GetFillHeight(), 0) << b;
    // Thresholds in 1/256 dB.
    Set(form->GetMultiBCompDriver(tForm::MBC_ACTIVE_THRESHOLD, 1), 32448);
    constexpr int offset = cDynamicsThresholdMeterWidget::cThresholdOffset;
    EXPECT_EQ(form->GetMultiBCompThresholdMeter(1)->GetThresholdLevelProperty(), -2560 - offset);
    Set(form->GetDynEQThresholdDriver(0), 31168);
    EXPECT_EQ(form->GetDynEQThresholdMeter(0)->GetThresholdLevelProperty(), -12800 - offset);
    EXPECT_DOUBLE_EQ(form->GetDynEQGraph()->GetBand(0)->mThreshdBFS, -68.0);
    Set(form->GetDynEQThresholdDriver(0), 32768);
    EXPECT_DOUBLE_EQ(form->GetDynEQGraph()->GetBand(0)->mThreshdBFS, -18.0);

    // Cut/boost: flat in the middle, full cut and boost at the ends, an
    // overrange word shown as full boost.
    struct sCutBoost
    {
        UWORD mWord;
        UBYTE mIndex;
        double mRatio;
    };
    const sCutBoost cutBoosts[] = {
        {54, 54, 0.0}, {0, 0, -0.96}, {108, 108, 0.96}, {55, 55, 1 - 1 / 1.04}, {200, 108, 0.96}};
    for (const sCutBoost& c : cutBoosts)
    {
        SCOPED_TRACE(c.mWord);
        Set(form->GetDynEQCutBoostDriver(2), c.mWord);
        EXPECT_EQ(form->GetDynEQGraph()->GetBand(2)->mCutBoostIndex, c.mIndex);
        EXPECT_NEAR(form->GetDynEQGraph()->GetBand(2)->mRatioG, c.mRatio, 1e-9);
    }
    EXPECT_NEAR(form->DynEQGetRatioForCutBoost(-1), -0.96, 1e-9);
    EXPECT_NEAR(form->DynEQGetRatioForCutBoost(109), 0.96, 1e-9);

    // Width: the first step makes the outer bands shelves.
    using tType = cDynamicsDynEQBand::eOctiveDynEQBandType;
    struct sWidth
    {
        int mBand;
        UWORD mWord;
        tType mType;
        int mQ;
    };
    const sWidth widths[] = {
        {0, 32768, cDynamicsDynEQBand::LOW_SHELF, 148}, {3, 32768, cDynamicsDynEQBand::HIGH_SHELF, 148},
        {1, 32768, cDynamicsDynEQBand::BELL, 148},      {0, 32784, cDynamicsDynEQBand::BELL, 161},
        {3, 33280, cDynamicsDynEQBand::BELL, 3077},     {2, 40000, cDynamicsDynEQBand::BELL, 3077},
    };
    for (const sWidth& c : widths)
    {
        SCOPED_TRACE(c.mWord);
        Set(form->GetDynEQWidthDriver(c.mBand), c.mWord);
        EXPECT_EQ(form->GetDynEQGraph()->GetBand(c.mBand)->mEQType, c.mType);
        EXPECT_EQ(form->GetDynEQGraph()->GetBand(c.mBand)->mQ, c.mQ);
    }
    // Above/below.
    Set(form->GetDynEQAboveBelowDriver(1), 32768);
    EXPECT_TRUE(form->GetDynEQGraph()->GetBand(1)->mAbove);
    Set(form->GetDynEQAboveBelowDriver(1), 32784);
    EXPECT_FALSE(form->GetDynEQGraph()->GetBand(1)->mAbove);
}

TEST_P(OctiveControlFormBehaviour, BypassAndBandsOutDarkenTheirColumns)
{
    tForm* form = Make(0);
    for (int band = 0; band < 4; ++band)
    {
        form->GetMultiBCompBandInSwitch(band)->SetState(1);
        form->GetDynEQBandInSwitch(band)->SetState(1);
    }
    form->GetMultiBCompBandInSwitch(1)->SetState(0);
    form->GetDynEQBandInSwitch(3)->SetState(0);
    Settle();
    for (int band = 0; band < 4; ++band)
    {
        EXPECT_EQ(form->GetMultiBCompBlock(band)->isVisibleTo(form->GetMultiBCompColumn(band)), band == 1);
        EXPECT_EQ(form->GetDynEQBlock(band)->isVisibleTo(form->GetDynEQColumn(band)), band == 3);
    }
    EXPECT_FALSE(form->GetDynEQGraph()->GetBand(3)->mBandIn);
    form->GetBypassSwitch()->SetState(1);
    Settle();
    for (int band = 0; band < 4; ++band)
    {
        EXPECT_TRUE(form->GetMultiBCompBlock(band)->isVisibleTo(form->GetMultiBCompColumn(band)));
        EXPECT_TRUE(form->GetDynEQBlock(band)->isVisibleTo(form->GetDynEQColumn(band)));
    }
}

TEST_P(OctiveControlFormBehaviour, WithoutASourceTheBandsAreSelfKeyedAndLocked)
{
    tForm* form = Make(0);
    // No source: every band self-keyed and locked; a press where they are
    // lights the source button until it is let go.
    for (int band = 0; band < 4; ++band)
    {
        EXPECT_FALSE(form->GetSideChainMBCSwitch(band)->isEnabled());
        EXPECT_FALSE(form->GetSideChainDynEQSwitch(band)->isEnabled());
        EXPECT_TRUE(form->GetSideChainMBCBlocker(band)->isVisibleTo(form->GetMultiBCompColumn(band)));
        EXPECT_TRUE(form->IsSelectedMBCBandSelfKeyed(eOctiveMBCBandSubType(band)));
    }
    cDynamicsImages* images = mHolder->GetDynamicsImages();
    ASSERT_NE(images, nullptr);
    const auto shows = [form](const QImage& image) {
        return cPictureWork::Converted(form->GetSideChainImage()->GetPixmap().toImage(), QImage::Format_ARGB32) ==
               cPictureWork::Converted(image, QImage::Format_ARGB32);
    };
    ASSERT_FALSE(shows(images->GetOctiveSideChainActive()));
    SelectMode(2);
    QTest::mousePress(form->GetSideChainDynEQBlocker(1), Qt::LeftButton);
    EXPECT_TRUE(shows(images->GetOctiveSideChainActive()));
    QTest::mouseRelease(form->GetSideChainDynEQBlocker(1), Qt::LeftButton);
    EXPECT_TRUE(shows(images->GetOctiveSideChain()));

    // A group source: the switches follow the unit's flags; a press sends them.
    UBYTE record[cDynamicsUnitClient::cSideChainLength] = {};
    for (int band = 0; band < 4; ++band)
        record[band] = 1; // multiband self-keyed
    record[4 + 2] = 0;    // dynamic-EQ band 3 keyed externally
    record[8 + 0] = 1;    // multiband band 1 wide
    record[16] = UBYTE(eChannelStripMonoGroup);
    record[17] = 0;
    Post(Client(0)->GetHandle(), cDynamicsUnitClient::cSideChainMethod, record, sizeof record);
    Pump();
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return form->GetSideChainMBCSwitch(0)->isEnabled();
    }));
    EXPECT_FALSE(form->IsSelectedDynEQBandSelfKeyed(DYNEQ_BAND_3));
    EXPECT_TRUE(form->IsSelectedMBCBandSelfKeyed(MBC_BAND_3));
    EXPECT_TRUE(form->IsSelectedMBCBandWide(MBC_BAND_1));
    EXPECT_FALSE(form->IsSelectedMBCBandWide(MBC_BAND_2));
    EXPECT_FALSE(form->GetSideChainMBCBlocker(0)->isVisibleTo(form->GetMultiBCompColumn(0)));
    form->SetSelectedMBCBandSelfKeyed(MBC_BAND_4, false);
    form->UpdateSideChainBands();
    Pump();
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        return !Client(0)->mSideChainMBCSelfKeyed[3].load();
    }));
    EXPECT_FALSE(Client(0)->mSideChainDynEQSelfKeyed[2].load());
    EXPECT_EQ(Client(0)->GetSideChainKey().mType, eChannelStripMonoGroup);
    // Bands outside the four read self-keyed and wide.
    EXPECT_TRUE(form->IsSelectedMBCBandSelfKeyed(eOctiveMBCBandSubType(7)));
    EXPECT_TRUE(form->IsSelectedDynEQBandWide(eOctiveDynEQBandSubType(-1)));
}

TEST_P(OctiveControlFormBehaviour, UnassignNoKeepsTheUnitYesResetsIt)
{
    tForm* form = Make(0);
    cProbeObject probe("Octive Reset Probe", 4);
    CreateAssignmentsUtility(Client(0)->GetName(), cDynamicsUnitClient::cResetMethod, "Octive Reset Probe",
                             PARAMETER_BASE, false, 0, 0);
    Pump();
    probe.ClearReceived();
    QTest::mouseRelease(form->GetUnassignSwitch(), Qt::LeftButton);
    EXPECT_TRUE(form->GetUnassignPopup()->IsDisplaying());
    emit form->GetUnassignPopup()->PopupResult(form->GetUnassignPopup(), eMessageResult(1));
    Pump();
    EXPECT_FALSE(form->GetUnassignPopup()->IsDisplaying());
    EXPECT_TRUE(probe.Received().empty());

    QTest::mouseRelease(form->GetUnassignSwitch(), Qt::LeftButton);
    emit form->GetUnassignPopup()->PopupResult(form->GetUnassignPopup(), eMessageResult(0));
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        return !probe.Received().empty();
    }));
    EXPECT_FALSE(form->GetUnassignPopup()->IsDisplaying());
    // Another popup's answer is not this form's.
    form->ActionPopupResult(nullptr, eMessageResult(0));

    // Asked again, then the form hidden: the question goes with it and
    // nothing is reset.
    probe.ClearReceived();
    QTest::mouseRelease(form->GetUnassignSwitch(), Qt::LeftButton);
    ASSERT_TRUE(form->GetUnassignPopup()->IsDisplaying());
    form->AboutToHideForm();
    Pump();
    EXPECT_FALSE(form->GetUnassignPopup()->IsDisplaying());
    EXPECT_TRUE(probe.Received().empty());
}

TEST_P(OctiveControlForm, TheGalleryShowsEveryModeBandCountStereoLayoutAndBypass)
{
    using namespace DynamicsImageFiles;
    const QColor meterPanel(0, 100, 110);
    const auto pixel = [this](const QImage& image, int x, int y) { return image.pixel(S(x, y, 1, 1).topLeft()); };
    const auto colour = [](const QColor& c) { return c.rgb(); };
    for (bool threeBands : {false, true})
        for (bool stereo : {false, true})
        {
            tForm* form = Make(0, stereo);
            ReportType(0, threeBands ? DYN_TYPE_MBC_THREE : DYN_TYPE_MBC_FOUR);
            for (int band = 0; band < 4; ++band)
                form->GetMultiBCompBandInSwitch(band)->SetState(1);
            for (bool bypass : {false, true})
            {
                form->GetBypassSwitch()->SetState(bypass ? 1 : 0);
                Settle();
                for (UBYTE mode : {0, 1, 2})
                {
                    const QString name = QStringLiteral("Skarn_mode%1_%2band_%3%4%5")
                                             .arg(mode)
                                             .arg(threeBands ? 3 : 4)
                                             .arg(stereo ? QStringLiteral("stereo") : QStringLiteral("mono"))
                                             .arg(bypass ? QStringLiteral("_bypass") : QString())
                                             .arg(Suffix());
                    SCOPED_TRACE(name.toStdString());
                    SelectMode(mode);
                    Settle();
                    const QImage image = cPictureWork::Converted(form->grab().toImage(), QImage::Format_RGB32);
                    ASSERT_TRUE(Gallery::Save(image, QStringLiteral("DynamicsForms"), name));
                    // The form's own placeholder colour never shows through.
                    bool placeholder = false;
                    for (int y = 0; y < image.height() && !placeholder; ++y)
                        for (int x = 0; x < image.width() && !placeholder; ++x)
                            placeholder = QColor(image.pixel(x, y)) == QColor(50, 250, 50);
                    EXPECT_FALSE(placeholder);
                    if (mode == 0)
                    {
                        EXPECT_EQ(pixel(image, 3, 300), colour(FileColour(OverviewSidePanel)));
                        // The right-hand input meter's holder shows only in stereo.
                        EXPECT_EQ(pixel(image, 26, 343) == colour(meterPanel), stereo);
                        continue;
                    }
                    const eFile lower = mode == 2 ? DynEQLowerPanel : threeBands ? MBC3LowerPanel : MBC4LowerPanel;
                    EXPECT_EQ(pixel(image, 3, 448), colour(FileColour(lower)));
                    // The first multiband column: greyed over only when bypassed.
                    if (mode == 1)
                    {
                        const int column = threeBands ? 165 : 120;
                        EXPECT_EQ(pixel(image, column + 80, 448) == colour(FileColour(lower)), !bypass);
                    }
                }
            }
        }
}

// Both graphs draw on a fully transparent background: where they draw no
// line, the form's background picture shows (no other page, nor nothing).
TEST_P(OctiveControlForm, TheGraphsShowTheFormsBackgroundBetweenTheirLines)
{
    using namespace DynamicsImageFiles;
    tForm* form = Make(0);
    ReportType(0, DYN_TYPE_MBC_FOUR);
    const QRgb background = FileColour(Background).rgb();
    struct sCase
    {
        UBYTE mMode;
        QWidget* mGraph;
        const char* mName;
    };
    const sCase cases[] = {
        {0, form->GetMultiBCompGraph(), "overview, multiband"},
        {0, form->GetDynEQGraph(), "overview, dynamic EQ"},
        {1, form->GetMultiBCompGraph(), "multiband"},
        {2, form->GetDynEQGraph(), "dynamic EQ"},
    };
    for (const sCase& c : cases)
    {
        SelectMode(c.mMode);
        Settle();
        ASSERT_TRUE(c.mGraph->isVisibleTo(form)) << c.mName;
        const QImage image = cPictureWork::Converted(form->grab().toImage(), QImage::Format_RGB32);
        const QRect area(c.mGraph->mapTo(form, QPoint(0, 0)), c.mGraph->size());
        int shown = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                shown += image.pixel(x, y) == background ? 1 : 0;
        // Most of a graph is the space between its lines.
        EXPECT_GT(shown, area.width() * area.height() / 3)
            << c.mName << ": " << shown << " of " << area.width() * area.height();
    }
}

// The form linked to the engine's own "Dynamics Unit 01": what relative and
// link editing write arrives in the unit, and what the unit holds comes back.
class OctiveControlFormOnTheUnit : public OctiveControlForm
{
protected:
    void MakeServers() override
    {
        OctiveControlForm::MakeServers();
        ASSERT_TRUE(mStorageFolder.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mStorageFolder.filePath(QStringLiteral("Unit.sram")),
                                                                0x10000, false, true);
        mUnit = std::make_unique<cDynamicsUnit>(0, "Dynamics Unit 01", nullptr, nullptr, nullptr, *mStorage);
        Pump();
    }
    void TearDown() override
    {
        // The form and the unit before the router goes.
        mControl.reset();
        Pump();
        mUnit.reset();
        Pump();
        OctiveControlForm::TearDown();
        mStorage.reset();
    }
    // Sent to the unit as the scenes or another surface would.
    void ToUnit(UWORD method, std::vector<UBYTE> payload)
    {
        Post(mUnit->GetHandle(), method, payload.data(), int(payload.size()));
        Deliver();
    }
    void GainsOnUnit(const UWORD (&words)[4])
    {
        for (int band = 0; band < 4; ++band)
            ToUnit(UWORD(cDynamicsUnit::P_POINT + MBC_GAIN_1 + band), {UBYTE(words[band] >> 8), UBYTE(words[band])});
    }
    UWORD UnitGain(int band) const { return mUnit->GetPoint(MBC_GAIN_1 + band); }

    QTemporaryDir mStorageFolder;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cDynamicsUnit> mUnit;
};

INSTANTIATE_TEST_SUITE_P(Scale, OctiveControlFormOnTheUnit, ::testing::Values(1.0));

TEST_P(OctiveControlFormOnTheUnit, RelativeAndLinkEditingWriteTheEnginesUnit)
{
    // The engine known, as the program tells the rack: its clients follow the units.
    mRack->SetTargetHostName("");
    Deliver();
    tForm* form = Make(0);
    Deliver();
    ToUnit(cDynamicsUnit::P_TYPE, {UBYTE(DYN_TYPE_MBC_THREE)});
    ASSERT_EQ(mUnit->GetType(), DYN_TYPE_MBC_THREE);
    ASSERT_EQ(Client(0)->mDynamicsType.load(), DYN_TYPE_MBC_THREE) << "the unit's type reaches its client";
    const auto gain = [form](int band) { return form->GetMultiBCompDriver(tForm::MBC_ACTIVE_GAIN, band); };
    const UWORD start[4] = {32768, 32784, 32800, 32816};
    GainsOnUnit(start);
    for (int band = 0; band < 4; ++band)
        ASSERT_EQ(Word(gain(band)), start[band]) << "the unit's gain reaches band " << band + 1;

    // Relative: the three bands in use move by the step, band 3 stays.
    SelectMode(1);
    form->MultiBCompRelativePressed();
    form->SetMultiBCompActiveControl(tForm::MBC_ACTIVE_GAIN, 0);
    Deliver();
    Set(form->GetMultiBCompRelDriver(), 32768 + 40);
    EXPECT_EQ(UnitGain(0), 32808);
    EXPECT_EQ(UnitGain(1), 32824);
    EXPECT_EQ(UnitGain(2), 32800) << "band 3 is out of use";
    EXPECT_EQ(UnitGain(3), 32856);

    // Link: started from band 2's word, its echo changes nothing; turned,
    // every band takes the word.
    form->MultiBCompLinkPressed();
    ASSERT_EQ(form->GetMultiBCompControlMode(), tForm::MBC_CONTROL_LINK);
    form->GetMultiBCompControl(tForm::MBC_ACTIVE_GAIN, 1)->Pressed();
    Deliver();
    cUserControlDriverWrapper* link = form->GetMultiBCompLinkDriver();
    EXPECT_EQ(Word(link), 32824);
    Set(link, 32824);
    EXPECT_EQ(UnitGain(0), 32808);
    EXPECT_EQ(UnitGain(3), 32856);
    Set(link, 32840);
    for (int band = 0; band < 4; ++band)
    {
        EXPECT_EQ(UnitGain(band), 32840) << "band " << band + 1;
        EXPECT_EQ(Word(gain(band)), 32840) << "band " << band + 1;
    }
}

// The dynamic-EQ page's two tables, every entry: the width step's Q x 256 on
// the graph's band, and the cut/boost index's gain slope (flat at 54,
// 1 - 1/R above it, mirrored below).
TEST_P(OctiveControlFormBehaviour, EveryWidthStepAndCutBoostIndexTakesItsTablesEntry)
{
    tForm* form = Make(0);
    const int widthQ[33] = {148, 161, 179, 204, 230, 256, 281, 307, 320, 332,  345,  358,  371,  384,  396,  409, 422,
                            455, 473, 493, 512, 549, 588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};
    for (int step = 0; step < 33; ++step)
    {
        Set(form->GetDynEQWidthDriver(1), UWORD(32768 + 16 * step));
        EXPECT_EQ(form->GetDynEQGraph()->GetBand(1)->mQ, widthQ[step]) << "width step " << step;
    }

    const double ratios[54] = {1.04, 1.06, 1.08, 1.1,  1.12, 1.14, 1.16, 1.18, 1.2, 1.23, 1.26, 1.29, 1.32, 1.36,
                               1.4,  1.45, 1.5,  1.55, 1.6,  1.65, 1.7,  1.75, 1.8, 1.85, 2,    2.15, 2.3,  2.45,
                               2.6,  2.75, 3,    3.25, 3.5,  3.75, 4,    4.5,  5,   6,    7,    8,    9,    10,
                               11,   12,   13,   14,   15,   16,   17,   18,   19,  21,   23,   25};
    EXPECT_DOUBLE_EQ(form->DynEQGetRatioForCutBoost(54), 0.0);
    for (int j = 1; j <= 54; ++j)
    {
        EXPECT_NEAR(form->DynEQGetRatioForCutBoost(static_cast<signed char>(54 + j)), 1.0 - 1.0 / ratios[j - 1], 1e-12)
            << "cut/boost index " << 54 + j;
        EXPECT_NEAR(form->DynEQGetRatioForCutBoost(static_cast<signed char>(54 - j)), -(1.0 - 1.0 / ratios[j - 1]),
                    1e-12)
            << "cut/boost index " << 54 - j;
    }
}

// The value boxes write their value larger than its units, and neither
// under 8 pixels at the screen's scale.
TEST_P(OctiveControlForm, ValueBoxesWriteTheValueLargerThanItsUnits)
{
    tForm* f = Make(0);
    const double scaling = cScreenScaling::GetScalingFactor();
    const std::pair<cValueWidgetBase*, const char*> boxes[] = {
        {f->GetMasterTrimControl(), "master trim"},
        {f->GetMultiBCompControl(tForm::MBC_ACTIVE_GAIN, 0), "gain"},
        {f->GetMultiBCompControl(tForm::MBC_ACTIVE_THRESHOLD, 0), "threshold"},
        {f->GetDynEQThresholdControl(0), "dynamic-EQ threshold"},
    };
    for (const auto& [box, name] : boxes)
    {
        SCOPED_TRACE(name);
        ASSERT_NE(box->GetTextDisplay(), nullptr);
        ASSERT_NE(box->GetUnitsTextDisplay(), nullptr);
        const int value = QFontInfo(box->GetTextDisplay()->ShownFont()).pixelSize();
        const int units = QFontInfo(box->GetUnitsTextDisplay()->ShownFont()).pixelSize();
        EXPECT_GT(value, units);
        EXPECT_GE(units, 8 * scaling);
    }
}

// The frame's and both pages' designed places, widget by widget, in design
// units scaled to the screen (four bands, the unit's starting type).
TEST_P(OctiveControlForm, TheFrameAndBothPagesPlaceTheirWidgetsAsDesigned)
{
    tForm* f = Make(0);
    ExpectWidgetPlaces({
        {f->GetSlopeSwitch(), S(5, 212, 80, 26), "slope"},
        {f->GetMultiBCompGraphRedirect(), S(115, 5, 670, 270), "multiband redirect"},
        {f->GetDynEQGraphRedirect(), S(115, 285, 670, 270), "dynamic-EQ redirect"},
        {f->GetOverviewSidePanel(), S(0, 218, 116, 308), "overview side panel"},
        {f->GetMultiBCompSidePanel(), S(0, 199, 116, 149), "multiband side panel"},
        {f->GetDynEQSidePanel(), S(0, 199, 116, 149), "dynamic-EQ side panel"},
        {f->GetMultiBCompLowerPanel(), S(0, 348, 790, 212), "multiband lower panel"},
        {f->GetDynEQLowerPanel(), S(0, 348, 790, 212), "dynamic-EQ lower panel"},
        {f->GetBypassSwitch(), S(17, 509, 84, 30), "bypass"},
        {f->GetUnassignSwitch(), S(17, 58, 82, 32), "unassign"},
        {f->GetUnitNameLabel(), S(20, 36, 76, 14), "unit name"},
        {f->GetMasterTrimControl(), S(33, 162, 50, 29), "master trim"},
        {f->GetInsertBypassedLabel(), S(10, 195, 95, 36), "insert bypassed"},
        {f->GetSideChainImage(), S(0, 0, 90, 50), "side-chain image"},
        {f->GetSideChainSourceLabel(), S(3, 33, 84, 14), "side-chain source"},
        {f->GetDynEQDragModeImage(), S(13, 0, 90, 63), "drag mode"},
        {f->GetMultiBCompLinkSwitch(), S(13, 4, 38, 30), "link"},
        {f->GetMultiBCompRelSwitch(), S(65, 4, 38, 30), "relative"},
        {f->GetMultiBCompTypeSwitch(), S(13, 163, 90, 26), "type"},
    });
    EXPECT_EQ(f->GetSideChainSwitch()->size(), S(0, 0, 90, 50).size());
    const int bandInY[] = {5, 39, 73, 107};
    for (int b = 0; b < 4; ++b)
    {
        SCOPED_TRACE(b);
        const int x = 120 + 166 * b;
        ExpectWidgetPlaces({
            {f->GetMultiBCompBandInSwitch(b), S(0, bandInY[b], 98, 34), "multiband band in"},
            {f->GetDynEQBandInSwitch(b), S(0, bandInY[b], 98, 34), "dynamic-EQ band in"},
            // The multiband column.
            {f->GetMultiBCompColumn(b), S(x, 0, 158, 200), "multiband column"},
            {f->GetMultiBCompControl(tForm::MBC_ACTIVE_GAIN, b), S(105, 7, 48, 40), "gain"},
            {f->GetMultiBCompControl(tForm::MBC_ACTIVE_RATIO, b), S(105, 50, 48, 40), "ratio"},
            {f->GetMultiBCompControl(tForm::MBC_ACTIVE_THRESHOLD, b), S(5, 28, 68, 50), "threshold"},
            {f->GetMultiBCompThresholdMeter(b), S(76, 15, 15, 75), "threshold meter"},
            {f->GetSideChainMBCSwitch(b), S(9, 109, 66, 26), "self/external"},
            {f->GetSideChainMBCBlocker(b), S(9, 109, 66, 26), "self/external blocker"},
            {f->GetSideChainMBCWideSwitch(b), S(83, 109, 66, 26), "wide/split"},
            {f->GetMultiBCompControl(tForm::MBC_ACTIVE_ATTACK, b), S(9, 151, 66, 51), "attack"},
            {f->GetMultiBCompControl(tForm::MBC_ACTIVE_RELEASE, b), S(83, 151, 66, 51), "release"},
            {f->GetMultiBCompBlock(b), S(1, 1, 155, 197), "multiband block"},
            // The dynamic-EQ column.
            {f->GetDynEQColumn(b), S(x, 0, 158, 200), "dynamic-EQ column"},
            {f->GetDynEQWidthControl(b), S(5, 32, 54, 41), "width"},
            {f->GetDynEQCutBoostControl(b), S(90, 7, 64, 24), "cut/boost"},
            {f->GetDynEQThresholdControl(b), S(85, 40, 68, 50), "dynamic-EQ threshold"},
            {f->GetDynEQThresholdMeter(b), S(64, 15, 15, 75), "dynamic-EQ threshold meter"},
            {f->GetSideChainDynEQSwitch(b), S(9, 109, 66, 26), "dynamic-EQ self/external"},
            {f->GetSideChainDynEQBlocker(b), S(9, 109, 66, 26), "dynamic-EQ self/external blocker"},
            {f->GetSideChainDynEQWideSwitch(b), S(83, 109, 66, 26), "dynamic-EQ wide/split"},
            {f->GetDynEQFrequencyControl(b), S(5, 155, 75, 27), "frequency"},
            {f->GetDynEQBlock(b), S(1, 1, 155, 197), "dynamic-EQ block"},
        });
    }
}

// A picture stretched over its place keeps its shape: a word drawn for one
// box and squeezed into another of other proportions reads distorted.
TEST_P(OctiveControlForm, EveryStretchedPictureHasTheShapeOfItsPlace)
{
    tForm* f = Make(0);
    for (int mode = 0; mode < 3; ++mode)
    {
        SelectMode(UBYTE(mode));
        Settle();
        for (const cImageWidget* image : f->findChildren<cImageWidget*>())
        {
            if (image->GetScaleMode() != cImageWidget::SCALE_MODE_STRETCH || image->GetPixmap().isNull() ||
                image->width() < 2 || image->height() < 2)
                continue;
            const QSize picture = image->GetPixmap().size();
            const double shape = double(picture.width()) / picture.height();
            const double place = double(image->width()) / image->height();
            EXPECT_NEAR(shape / place, 1.0, 0.15)
                << "mode " << mode << ": a " << picture.width() << "x" << picture.height() << " picture in a "
                << image->width() << "x" << image->height() << " place, parent "
                << qPrintable(image->parentWidget()->objectName());
        }
    }
}

// Every unit-parameter control of both pages and the frame is driven by the
// driver named for its point, over the words of its type.
// Each band's gain-reduction and threshold meters are named for the form and
// their band, and fed by the repeater's meter point of that band on the
// form's unit: gain reduction 51 to 54, threshold 47 to 50.
TEST_P(OctiveControlFormBehaviour, EachBandsMetersAreNamedForItsBandAndFedByItsMeterPoint)
{
    cLinkCommandRecorder links;
    tForm* form = Make(2);
    const std::string name = form->GetName();
    struct sMeter
    {
        std::string mName;
        int mMeterType;
    };
    std::vector<sMeter> meters;
    for (int band = 0; band < 4; ++band)
    {
        meters.push_back({name + " Octive MBC " + std::to_string(band) + " GR Meter", 51 + band});
        meters.push_back({name + " Octive Thresh Meter " + std::to_string(band), 47 + band});
    }
    for (const sMeter& meter : meters)
    {
        SCOPED_TRACE(meter.mName);
        EXPECT_NE(gRegistryRouter->LookupHandle(meter.mName.c_str()), 0);
        const UWORD point = cMeteringUtility::GetParamPoint(eMeterType(meter.mMeterType), UBYTE(2));
        int fed = 0;
        for (const sParameterLinkingCommand& command : links.Commands())
            fed += meter.mName == command.mDestinationPath &&
                   std::string(MeteringRepeaterProtocol::cName) == command.mSourcePath &&
                   command.mSourceMethod == point && !command.mRemove;
        EXPECT_EQ(fed, 1);
    }
}

TEST_P(OctiveControlFormBehaviour, EveryParameterDriverIsNamedForItsPointAndTakesItsTypesWords)
{
    tForm* f = Make(0);
    struct sRange
    {
        int mFirst, mLast; // parameter points
        UWORD mLower, mUpper;
    };
    const sRange ranges[] = {
        {0, 0, 32648, 32888},   // master trim
        {1, 4, 31296, 33344},   // multiband thresholds
        {5, 8, 32768, 32784},   // multiband band in
        {9, 12, 32708, 32948},  // gains
        {13, 16, 32768, 33600}, // ratios
        {17, 19, 10699, 55921}, // crossovers
        {20, 20, 32768, 32800}, // slope
        {21, 21, 32768, 32848}, // type
        {22, 22, 32768, 32784}, // soft knee
        {23, 26, 14759, 32633}, // attacks
        {27, 30, 27996, 37541}, // releases
        {31, 34, 32768, 33280}, // widths
        {35, 38, 15307, 55921}, // frequencies
        {39, 42, 0, 108},       // cut/boost
        {43, 46, 31168, 33344}, // dynamic-EQ thresholds
        {47, 50, 32768, 32784}, // above/below
        {51, 54, 32768, 32784}, // dynamic-EQ releases
        {55, 58, 32768, 32784}, // dynamic-EQ band in
        {59, 59, 32768, 32784}, // bypass
    };
    for (const sRange& r : ranges)
        for (int point = r.mFirst; point <= r.mLast; ++point)
            ExpectDriverRange(f, std::string(f->GetName()) + " Dyn ParamControl " + std::to_string(point + 1), r.mLower,
                              r.mUpper);
    ExpectDriverRange(f, std::string(f->GetName()) + " Octive Link TFT Control", 0, 65535);
    ExpectDriverRange(f, std::string(f->GetName()) + " Octive Rel TFT Control", 0, 65535);
}
