/*
 * Fills a strip of panels for one FX unit and keeps it in step with that unit. The constructor
 * makes only empty panels; CreateComponents puts the widgets in them and gives the drivers object
 * names built from the form's own name. SetFXUnit then ties the strip to a unit in three ways:
 * parameter links made by object name, Qt connections for the texts, and meter links made by
 * Relayout. Relayout works out once whether the source is stereo and hands the answer to the reset
 * and link steps, so they agree. The links for the in switches are returned as commands for the
 * caller to use.
 */
#include "TouchScreen/Forms/cFXInsertControlForm.h"

#include "AES-Standards/cFaderLookup.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/NameFormat.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/Audio/eCopyPasteReset.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXHostPrefixes.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/cGUIMeteringUtility.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Controls/cSwitchableColouredPanel.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/UITranslationContexts.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

// Unscaled panel units. With two inputs the switch takes y 45 to 75, leaving the second source
// name (from 84) and second switch (from 112) their room; with one input it sits at 65 to 95, just
// above the status text at 110.
const QPoint gDualMonoInSwitchPosition(39, 45);
const QPoint gSingleInSwitchPosition(39, 65);

namespace FXInsertControlFormDetail
{
// The unit's meter points on the metering repeater, from its first input.
constexpr int cFirstInput = eMeterFXUnitFirst;
// Offsets from the unit's first meter point. LinkSendPointMeters uses the second input for dual
// mono, and the mono input when the source is neither stereo nor dual mono.
constexpr int cSecondInput = eMeterFXUnitFirst + 1;
constexpr int cMonoInput = eMeterFXUnitFirst + 2;
constexpr int cFirstOutput = eMeterFXUnitFirst + 7;
constexpr int cSecondOutput = eMeterFXUnitFirst + 8;
// The switch and value objects' own parameter.
constexpr UWORD cControlValue = PARAMETER_BASE;
// The insert's bypass flag on its front end.
constexpr UWORD cInsertBypass = PARAMETER_BASE + 1;
// Parameter numbers on the unit's FX manager object. The bypass below belongs to another object,
// the return's EQ intermediate, so CreateStaticAssignments needs two object names.
constexpr UWORD cWetDry = ParameterFamily::Base(FXUnitProtocol::eWetDry);
constexpr UWORD cWetGain = ParameterFamily::Base(FXUnitProtocol::eWetGain);
constexpr UWORD cDryGain = ParameterFamily::Base(FXUnitProtocol::eDryGain);
constexpr UWORD cPEQBypass = EqualiserProtocol::PEQGraphDriver::cBypass;
// Upper end of the range given to the Dry / Wet driver; the lower end is 0.
constexpr UWORD cWetDryTop = 44;

// The drivers are handed the addresses of these formats and of the level law, so they live at
// namespace scope: a local in CreateComponents would be gone while the drivers still exist.
const cKVCCFormat cWetDryFormat(cKVCCFormat::NO_UNITS, cKVCCFormat::NO_DECIMAL_PLACES, false);
const cKVCCFormat cLevelFormat(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false);
// Off up to 0 dB.
const cFaderLookup cLevelLaw(cFaderIndex0dB);

// Rounds to the nearest pixel: at a scale of 1.5 a width of 55 gives 82.5 and so 83.
int Rounded(double units)
{
    return qRound(units * cScreenScaling::GetScalingFactor());
}
QRect Scaled(int x, int y, int width, int height)
{
    return cZEMScreenScaling::GetScaledGeometry(x, y, width, height);
}
// Free functions have no tr(), so the class name is spelled out as the translation context. If the
// string stops matching the context in the translation files, the English text is shown instead.
QString Own(const char* text)
{
    return QCoreApplication::translate("cFXInsertControlForm", text);
}
// The third argument is the disambiguation that goes with the text in the lookup, not something
// the user sees.
QString Common(const char* text)
{
    return QCoreApplication::translate(UITr::cCommon, text, "Processing control");
}
const sFontStyle& LabelStyle(const iUIStyles& styles)
{
    return styles.Fonts()->mLightGrey12;
}
const sFontStyle& SmallLabelStyle(const iUIStyles& styles)
{
    return styles.Fonts()->mLightGrey10;
}
const sFontStyle& ValueStyle(const iUIStyles& styles)
{
    return styles.Fonts()->mWhite12;
}
// The style is built from pointers, so the colour has to be static. The style is static too and is
// rebuilt from the current fonts on each call, which means an earlier returned reference sees the
// newer content. This suits the GUI thread only.
const sFontStyle& WarningStyle(const iUIStyles& styles)
{
    static const QColor red(255, 0, 0);
    static sFontStyle style;
    style = sFontStyle(&styles.Fonts()->mScaledFont12, &red);
    return style;
}
cTextDisplay* MakeText(QWidget* parent, const QString& text, const sFontStyle& style, QRect rect, bool centred)
{
    auto* display = new cTextDisplay(text, style, parent);
    display->setGeometry(rect);
    display->SetAlignment(centred ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft);
    return display;
}
// The value behind this switch is the insert's bypass while its labels speak of Out and In, hence
// the inversion. InsertStateChanged likewise reads a non-zero state as bypassed.
cSwitchWidget* MakeInSwitch(QWidget* parent, QPoint at)
{
    auto* button = new cSwitchWidget(parent);
    button->setFixedSize(Rounded(55), Rounded(30));
    button->move(Rounded(at.x()), Rounded(at.y()));
    button->SetInverted(true);
    SetSwitchWidgetStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
    button->SetLabelText(QStringLiteral("Out"), QStringLiteral("In"));
    return button;
}
cStereoReadyMeterContainer* MakeMeter(QWidget* parent, int x)
{
    auto* meter = new cStereoReadyMeterContainer(parent);
    meter->setGeometry(Scaled(x, 15, 16, 131));
    meter->Init(-12288, 0);
    meter->ShowScaleNumbers(true);
    return meter;
}
// Puts the form's name into a driver name: "FX Insert Control %s In" with the name "A" gives "FX
// Insert Control A In". The drivers and the linking commands must use the same pattern and name,
// or a command points at an object that does not exist.
std::string Named(const char* pattern, const std::string& name)
{
    return KVNetName::Format(pattern, name.c_str());
}
// The meter point takes the unit number as it is, counted from 0, whereas object names and the
// title count from 1.
sMeterPoint Point(int type, const cFXUnit* unit)
{
    sMeterPoint point;
    point.mType = eMeterType(type);
    point.mNumber = unit->GetFXUnitNumber();
    return point;
}
} // namespace FXInsertControlFormDetail

// After construction the component pointers are still null. The other methods test one of them to
// tell whether CreateComponents has run.
cFXInsertControlForm::cFXInsertControlForm(const cTouchScreenServices& services, cFormBase* parent,
                                           bool showFXUnitPanel)
    : cFormBase(parent)
    , mServices(services)
    , mShowFXUnitPanel(showFXUnitPanel)
{
    Init();
}

// Run by the constructor. A further call would create six more panels and lose the pointers to the
// first six.
void cFXInsertControlForm::Init()
{
    // Addresses of the members, so that the loop can store each new panel in its own field.
    cStyledPanel** panels[] = {&mInsertPanel, &mFXUnitPanel, &mSendPanel, &mOutputPanel, &mWetDryPanel, &mReturnPanel};
    for (cStyledPanel** panel : panels)
    {
        *panel = new cStyledPanel(this);
        (*panel)->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    }
    // Exactly one of these two is visible, and both have the same rectangle. Both are still built
    // and filled, so later code can set their texts without asking which view the form is in.
    mInsertPanel->setVisible(!mShowFXUnitPanel);
    mFXUnitPanel->setVisible(mShowFXUnitPanel);
    InitSizes();
}

// Panels are 5 units apart: the first ends at 134 and the next starts at 139, ending at 272 before
// the one at 277, and so on up to 634. Only the panels are placed here; their children keep the
// geometry CreateComponents gave them.
void cFXInsertControlForm::InitSizes()
{
    using FXInsertControlFormDetail::Scaled;
    mInsertPanel->setGeometry(Scaled(0, 0, 134, 162));
    mFXUnitPanel->setGeometry(Scaled(0, 0, 134, 162));
    mSendPanel->setGeometry(Scaled(139, 0, 133, 162));
    mOutputPanel->setGeometry(Scaled(277, 0, 81, 162));
    mWetDryPanel->setGeometry(Scaled(363, 0, 133, 162));
    mReturnPanel->setGeometry(Scaled(501, 0, 133, 162));
}

// Must run once, before SetFXUnit, and with a name that differs between forms, because the driver
// names are made from it. A null name counts as empty. mName is stored first since the calls below
// build on it.
void cFXInsertControlForm::CreateComponents(const char* name)
{
    using namespace FXInsertControlFormDetail;
    mName = name ? name : "";
    cExternalControllerManager* manager = mServices.GetControllers();

    mInsertTitle =
        MakeText(mInsertPanel, Own("Insert"), LabelStyle(mServices.GetStyles()), Scaled(5, 3, 124, 18), false);
    mFirstSourceName =
        MakeText(mInsertPanel, QString(), LabelStyle(mServices.GetStyles()), Scaled(5, 21, 124, 18), false);
    // The wording is a placeholder that SetFXUnit replaces with the name of the unit's second
    // receive point.
    mSecondSourceName =
        MakeText(mInsertPanel, Own("Second Name"), LabelStyle(mServices.GetStyles()), Scaled(5, 84, 124, 18), false);
    mInSwitch = MakeInSwitch(mInsertPanel, gDualMonoInSwitchPosition);
    mSecondInSwitch = MakeInSwitch(mInsertPanel, QPoint(39, 112));
    {
        // The braces limit the lock to the creation of the two drivers; it is released before the
        // rest of the widgets are built.
        cSyscallPollLocker lock;
        mInSwitchDriver = new cSwitchControlDriverWrapper(mInSwitch, Named("FX Insert Control %s In", mName).c_str());
        mSecondInSwitchDriver =
            new cSwitchControlDriverWrapper(mSecondInSwitch, Named("FX Insert Control %s Second In", mName).c_str());
    }
    // Takes y 110 to 128 and so overlaps the second in switch at 112. Reset shows one and hides
    // the other.
    mInsertStatus =
        MakeText(mInsertPanel, QString(), WarningStyle(mServices.GetStyles()), Scaled(5, 110, 124, 18), true);
    // No pointer is kept because the form does not use this blocker again; the wet and dry panel's
    // is stored for GetWetDryBlocker.
    new cPermissionBlockingWidget(mInsertPanel, this, eUserPermissionOutputAndFXPatchbay);

    mFXUnitTitle =
        MakeText(mFXUnitPanel, Own("FX Unit: "), LabelStyle(mServices.GetStyles()), Scaled(5, 3, 124, 18), false);
    mDualMonoSide = MakeText(mFXUnitPanel, QString(), LabelStyle(mServices.GetStyles()), Scaled(5, 33, 124, 18), false);
    mProgramName =
        MakeText(mFXUnitPanel, Own("Insert"), LabelStyle(mServices.GetStyles()), Scaled(5, 63, 124, 18), false);
    // Nothing here shows this text, but SetFXUnit keeps it up to date and GetProgramName hands it
    // out.
    mProgramName->hide();

    mSendInsertLabel =
        MakeText(mSendPanel, Own("Insert"), LabelStyle(mServices.GetStyles()), Scaled(5, 62, 73, 18), true);
    mSendLabel = MakeText(mSendPanel, Own("Send"), LabelStyle(mServices.GetStyles()), Scaled(5, 80, 73, 18), true);
    // The labels run from 5 to 78, exactly where the first meter starts. The second meter at 103
    // is for dual mono and Reset hides it otherwise. Neither shows a level until
    // LinkSendPointMeters links its driver.
    mSendMeter = MakeMeter(mSendPanel, 78);
    mSecondSendMeter = MakeMeter(mSendPanel, 103);
    mSendMeterDriver =
        new cStereoReadyMeterDriverWrapper(mSendMeter, Named("FX Insert Control %s Send Meter", mName).c_str());
    mSecondSendMeterDriver = new cStereoReadyMeterDriverWrapper(
        mSecondSendMeter, Named("FX Insert Control %s Second Send Meter", mName).c_str());

    // These two captions never change, so no member points to them.
    MakeText(mOutputPanel, Own("FX Unit"), LabelStyle(mServices.GetStyles()), Scaled(5, 3, 71, 18), false);
    MakeText(mOutputPanel, Own("Output"), SmallLabelStyle(mServices.GetStyles()), Scaled(5, 23, 71, 16), false);
    // A coloured frame round the button: 59 by 34 is the 55 by 30 switch plus 2 units on every
    // side. The frame, not the button, is driven by the EQ's bypass parameter, so its colour and
    // the button's state are independent.
    mPEQPanel = new cSwitchableColouredPanel(mOutputPanel, QColor(255, 255, 0), QColor(180, 180, 180));
    mPEQPanel->setFixedSize(Rounded(59), Rounded(34));
    mPEQPanel->move(Rounded(11), Rounded(64));
    {
        cSyscallPollLocker lock;
        mPEQPanelDriver =
            new cSwitchControlDriverWrapper(mPEQPanel, Named("FX Insert Control %s PEQ Switch", mName).c_str());
    }
    mPEQSwitch = new cSwitchWidget(mPEQPanel);
    mPEQSwitch->setFixedSize(Rounded(55), Rounded(30));
    // Cut rather than rounded: at a scale of 1.3 the offset 2.6 becomes 2, where Rounded would
    // give 3.
    mPEQSwitch->move(int(2 * cScreenScaling::GetScalingFactor()), int(2 * cScreenScaling::GetScalingFactor()));
    SetSwitchWidgetStyleAndFonts(mPEQSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mPEQSwitch->SetLabelText(Common("PEQ"));
    // Created with a neutral target and empty texts; the real target follows at once and the
    // channel comes later, from SetFXUnit.
    mPEQHighlight =
        new cCPRHighlightWidget(mOutputPanel, eCopyPasteResetTarget(0), QString(), QString(), QColor(0, 0, 0, 0));
    mPEQHighlight->SetTarget(FX_UNIT_PEQ_TARGET);
    // Copies the panel's present size, so InitSizes must have run before. The highlight does not
    // follow if the panel is resized afterwards.
    mPEQHighlight->setFixedSize(mOutputPanel->size());
    mPEQHighlight->SetIndicatorIconSize(QSize(Rounded(240), Rounded(40)));
    mPEQHighlight->setObjectName(QStringLiteral("CPRParametricHighlightWidget"));
    if (iUICopyPasteResetManager* copyPaste = mServices.GetCopyPasteResetManager())
        copyPaste->ConnectCPRHighlightWidget(mPEQHighlight);

    // The rotary is built and linked like the level boxes but hidden at the end of this block. It
    // covers y 45 to 115, across the Dry box (10 to 75) and the Wet box (85 to 150).
    mWetDryComponent = new cLabeledComponent(mWetDryPanel);
    auto* rotary = new cRotaryWidget(mWetDryComponent);
    // Without an image service the rotary gets no pictures, but it keeps its size and its driver.
    const iUIImages* pictures = mServices.GetImages();
    if (cRotaryImages* images = pictures ? pictures->GetRotaryImages() : nullptr)
        rotary->SetAffinePotImages(images->GetGreyRotary(cRotaryWidget::ROTARY_SIZE_40), true);
    rotary->setFixedSize(cRotaryImages::GetStandardSize(cRotaryWidget::ROTARY_SIZE_40));
    rotary->EnableExternalControlEffect(true);
    mWetDryDriver =
        new cUserControlDriverWrapper(&cWetDryFormat, rotary, Named("FX Insert Control %s Wet Dry", mName).c_str(), 0,
                                      cWetDryTop, true, manager, cUserControl::ABSOLUTE);
    mWetDryComponent->Init(Own("Dry / Wet"), LabelStyle(mServices.GetStyles()), rotary, 2, LABEL_ABOVE);
    mWetDryComponent->setGeometry(Scaled(5, 45, 123, 70));
    mWetDryComponent->hide();

    // Builds one level box and stores its parts in the three members passed by reference. The
    // order matters: the box is a child of the component, the driver wraps the box, the
    // interpreter comes from the driver, and the component lays out the finished box. The label
    // arrives untranslated and is translated by Common.
    auto makeLevel = [&](cValueWidget*& box, cLabeledComponent*& component, cUserControlDriverWrapper*& driver,
                         const char* label, const char* pattern, int y) {
        component = new cLabeledComponent(mWetDryPanel);
        box = new cValueWidget(component);
        box->Init(ValueStyle(mServices.GetStyles()), cValueWidgetBase::eDisplayStyle(1));
        box->setFixedSize(Rounded(68), Rounded(40));
        driver = new cUserControlDriverWrapper(&cLevelFormat, box, Named(pattern, mName).c_str(), &cLevelLaw, manager);
        if (cKVCCValueInterpreterQObject* interpreter = driver->GetValueInterpreter())
            box->ConnectToValueInterpreter(interpreter);
        component->Init(Common(label), LabelStyle(mServices.GetStyles()), box, 2, LABEL_ABOVE);
        component->setGeometry(Scaled(31, y, 71, 65));
    };
    // QT_TRANSLATE_NOOP only marks the word for the translation tools and yields the plain text;
    // the lookup happens inside makeLevel.
    makeLevel(mDryValue, mDryComponent, mDryDriver, QT_TRANSLATE_NOOP("cUICommonTr", "Dry"), "FX Insert Control %s Dry",
              10);
    makeLevel(mWetValue, mWetComponent, mWetDriver, QT_TRANSLATE_NOOP("cUICommonTr", "Wet"), "FX Insert Control %s Wet",
              85);

    // The levels are the unit's own parameters: the FX parameters right, as
    // on the unit's front panel.
    mWetDryBlocker = new cPermissionBlockingWidget(mWetDryPanel, this, eUserPermissionFXParameters);

    mReturnInsertLabel =
        MakeText(mReturnPanel, Own("Insert"), LabelStyle(mServices.GetStyles()), Scaled(5, 62, 73, 18), true);
    mReturnLabel =
        MakeText(mReturnPanel, Own("Return"), LabelStyle(mServices.GetStyles()), Scaled(5, 80, 73, 18), true);
    // Same places as the send meters, so both panels look alike. LinkReceivePointMeters links
    // them.
    mReturnMeter = MakeMeter(mReturnPanel, 78);
    mSecondReturnMeter = MakeMeter(mReturnPanel, 103);
    mReturnMeterDriver =
        new cStereoReadyMeterDriverWrapper(mReturnMeter, Named("FX Insert Control %s Return Meter", mName).c_str());
    mSecondReturnMeterDriver = new cStereoReadyMeterDriverWrapper(
        mSecondReturnMeter, Named("FX Insert Control %s Second Return Meter", mName).c_str());

    // Only the first switch drives the status text. The second one is visible just in dual mono,
    // when that text is hidden.
    connect(mInSwitch, &cSwitchWidget::StateChangedSignal, this, &cFXInsertControlForm::InsertStateChanged);
    connect(mPEQSwitch, &cSwitchWidget::Pressed, this, &cFXInsertControlForm::FXUnitPEQPressed);
    // Without a channel service the form does not react to changes of the input configuration and
    // waits for the next SetFXUnit.
    if (iUIChannels* channels = mServices.GetChannels())
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cFXInsertControlForm::InputConfigurationChanged);
}

// Object names count from 1, so unit number 0 gives number 1 in the name. The prefix is read at
// the time of the call and can differ between two calls for the same unit.
std::string cFXInsertControlForm::FXManagerName(const iUIStyles& styles, const cFXUnit* unit)
{
    return UnitObjectName::Make(FXHostPrefixes::EnginePrefix(styles).c_str(), FXUnitProtocol::cManagerNamePattern,
                                int(unit->GetFXUnitNumber()) + 1);
}

std::string cFXInsertControlForm::PEQIntermediateName(const iUIStyles& styles, const cFXUnit* unit)
{
    return UnitObjectName::Make(FXHostPrefixes::EnginePrefix(styles).c_str(),
                                EqualiserProtocol::cFXReturnPEQIntermediatePattern, int(unit->GetFXUnitNumber()) + 1);
}

// Makes or removes the four links between the unit and this form's drivers. To remove links, pass
// the names they were made with; SetFXUnit stores them for that.
void cFXInsertControlForm::CreateStaticAssignments(const char* fxManagerName, const char* peqIntermediateName,
                                                   UBYTE remove)
{
    using namespace FXInsertControlFormDetail;
    // One driver stands for all four, since CreateComponents makes them together.
    if (!mWetDryDriver)
        return;
    // Any non-zero request becomes 255, the value Link is given for removal here.
    const UBYTE removeFlag = remove ? 255 : 0;
    cSyscallPollLocker lock;
    mWetDryDriver->Link(ParameterLink::AtMethod(fxManagerName, cWetDry), removeFlag, true);
    mDryDriver->Link(ParameterLink::AtMethod(fxManagerName, cDryGain), removeFlag, true);
    mWetDriver->Link(ParameterLink::AtMethod(fxManagerName, cWetGain), removeFlag, true);
    // Goes to the coloured frame's driver; the "PEQ" button inside it has no driver.
    mPEQPanelDriver->Link(ParameterLink::AtMethod(peqIntermediateName, cPEQBypass), removeFlag, 1);
}

// Safe order for a change of unit: remove the old links and connections, store the new unit, lay
// out, then link and connect again. The unit and channel are kept as plain pointers, so the caller
// must keep them alive while they are bound.
void cFXInsertControlForm::SetFXUnit(cFXUnit* unit, cChannel* channel)
{
    // A null unit does not clear the form: the previous unit stays bound and shown. The same path
    // catches a call made before CreateComponents.
    if (unit == nullptr || !mInSwitch)
    {
        KV_ERR("FX insert form: no FX unit to show");
        return;
    }
    // Compared by address. The same unit with another channel still needs a new layout, because
    // the dual mono side depends on the channel.
    const bool changed = unit != mFXUnit;
    if (changed)
    {
        if (mFXUnit)
        {
            CreateStaticAssignments(mLinkedFXManagerName.c_str(), mLinkedPEQIntermediateName.c_str(), 255);
            // The old unit may live on after the form has moved to another. Left connected, its
            // name changes would overwrite the texts of the new one.
            for (QMetaObject::Connection& connection : mUnitConnections)
                disconnect(connection);
        }
        mFXUnit = unit;
    }
    mChannel = channel;
    // Reads mFXUnit and mChannel, so both must already hold the new values.
    Relayout();
    // Going on with an unchanged unit would make a second set of links and connections, and
    // overwriting the stored handles would leave the first set impossible to disconnect.
    if (!changed)
        return;
    mLinkedFXManagerName = FXManagerName(mServices.GetStyles(), unit);
    mLinkedPEQIntermediateName = PEQIntermediateName(mServices.GetStyles(), unit);
    CreateStaticAssignments(mLinkedFXManagerName.c_str(), mLinkedPEQIntermediateName.c_str(), 0);
    // The signal brings later changes only, so the present name is set by hand right after; the
    // second source and the program name are treated alike.
    mUnitConnections[0] =
        connect(unit, &cFXUnit::FirstReceivePointNameChanged, mFirstSourceName, &cTextDisplay::TextChanged);
    mFirstSourceName->SetText(unit->GetFirstReceivePointName());
    mUnitConnections[1] =
        connect(unit, &cFXUnit::SecondReceivePointNameChanged, mSecondSourceName, &cTextDisplay::TextChanged);
    mSecondSourceName->SetText(unit->GetSecondReceivePointName());
    // Needs no initial call as the names do, since Relayout above has already looked at the dual
    // mono state.
    mUnitConnections[2] =
        connect(unit, &cFXUnit::FXIsDualMonoInsert, this, &cFXInsertControlForm::DualMonoInsertChanged);
    mFXUnitTitle->SetText(QStringLiteral("FX Unit: %1").arg(int(unit->GetFXUnitNumber()) + 1));
    mUnitConnections[3] = connect(unit, &cFXUnit::ProgramNameChanged, mProgramName, &cTextDisplay::TextChanged);
    mProgramName->SetText(unit->GetProgramName());
    // The highlight addresses the FX return strip with the unit number counted from 0, unlike the
    // title just above.
    mPEQHighlight->SetChannelLocked(sChannelStripKey(eChannelStripFXReturn, unit->GetFXUnitNumber()));
}

// The layout and the meters for the bound unit and channel.
void cFXInsertControlForm::Relayout()
{
    // Callers make sure that mFXUnit is set. Stereo is judged by what feeds the first receive
    // point; an unpatched input counts as mono.
    cAudioSendPoint* source = mFXUnit->GetSendPointForFirstAudioReceivePoint();
    const bool stereo = source != nullptr && cFXUnit::TreatSourceAsStereo(source->GetSource());
    Reset(mFXUnit, mChannel);
    // The old meter links go before the new ones are made. Without this a meter could stay linked
    // to the points of the former layout or unit.
    ResetSendPointMeters(stereo);
    ResetReceivePointMeters(stereo);
    LinkSendPointMeters(mFXUnit, stereo);
    LinkReceivePointMeters(mFXUnit, stereo);
}

// Arranges the insert side for a given unit without binding it; mFXUnit is left alone. The channel
// is stored even when the unit is null.
void cFXInsertControlForm::Reset(cFXUnit* unit, cChannel* channel)
{
    using FXInsertControlFormDetail::Own;
    mChannel = channel;
    if (unit == nullptr || !mInSwitch)
        return;
    if (unit->IsFXDualMonoInsert())
    {
        mInSwitch->move(FXInsertControlFormDetail::Rounded(gDualMonoInSwitchPosition.x()),
                        FXInsertControlFormDetail::Rounded(gDualMonoInSwitchPosition.y()));
        mInsertStatus->hide();
        // The casts give the list one element type, as the range loop needs; the four pointers
        // come from three different classes.
        for (QWidget* second : {static_cast<QWidget*>(mSecondSourceName), static_cast<QWidget*>(mSecondInSwitch),
                                static_cast<QWidget*>(mSecondSendMeter), static_cast<QWidget*>(mSecondReturnMeter)})
            second->show();
        if (channel)
        {
            // True if this input is fed from the form's channel strip. An input without a receive
            // point or send point is false. Strip keys are compared, not channel objects.
            auto feeds = [&](UBYTE input) {
                const cAudioReceivePoint* point = unit->GetAudioReceivePoint(input);
                const cAudioSendPoint* send = point ? point->GetSendPoint() : nullptr;
                return send != nullptr && send->GetChannelStripKey() == channel->GetChannelStripKey();
            };
            // Input 0 is asked first, so a channel feeding both inputs reads as left. A channel
            // that feeds input 1 alone gives "Dual Mono Right", and one that feeds neither shows
            // the question marks.
            mDualMonoSide->SetText(feeds(0)   ? Own("Dual Mono Left")
                                   : feeds(1) ? Own("Dual Mono Right")
                                              : Own("Dual Mono ??"));
            mDualMonoSide->show();
        }
        else
            mDualMonoSide->hide();
        return;
    }
    mInSwitch->move(FXInsertControlFormDetail::Rounded(gSingleInSwitchPosition.x()),
                    FXInsertControlFormDetail::Rounded(gSingleInSwitchPosition.y()));
    for (QWidget* second : {static_cast<QWidget*>(mSecondSourceName), static_cast<QWidget*>(mSecondInSwitch),
                            static_cast<QWidget*>(mSecondSendMeter), static_cast<QWidget*>(mSecondReturnMeter)})
        second->hide();
    // The text is already right, because InsertStateChanged keeps setting it while the display is
    // hidden.
    mInsertStatus->show();
    mDualMonoSide->hide();
}

// Leaves both send meters unlinked, to be followed by LinkSendPointMeters with the same stereo
// value. The second driver is not told about stereo because it is linked only for dual mono.
void cFXInsertControlForm::ResetSendPointMeters(bool stereo)
{
    if (!mSendMeterDriver)
        return;
    mSendMeterDriver->SetStereo(stereo);
    mSendMeterDriver->UnlinkMeters();
    mSecondSendMeterDriver->UnlinkMeters();
}

void cFXInsertControlForm::ResetReceivePointMeters(bool stereo)
{
    if (!mReturnMeterDriver)
        return;
    mReturnMeterDriver->SetStereo(stereo);
    mReturnMeterDriver->UnlinkMeters();
    mSecondReturnMeterDriver->UnlinkMeters();
}

void cFXInsertControlForm::LinkSendPointMeters(cFXUnit* unit, bool stereo)
{
    using namespace FXInsertControlFormDetail;
    if (!unit || !mSendMeterDriver)
        return;
    // Stereo wins over dual mono. Stereo needs a single link, from the first input, on a driver
    // set to stereo; dual mono links offsets 0 and 1 to two meters; plain mono links offset 2 to
    // the first meter.
    if (stereo)
        cGUIMeteringUtility::LinkToMeteringRepeater(*mSendMeterDriver, Point(cFirstInput, unit));
    else if (unit->IsFXDualMonoInsert())
    {
        cGUIMeteringUtility::LinkToMeteringRepeater(*mSendMeterDriver, Point(cFirstInput, unit));
        cGUIMeteringUtility::LinkToMeteringRepeater(*mSecondSendMeterDriver, Point(cSecondInput, unit));
    }
    else
        cGUIMeteringUtility::LinkToMeteringRepeater(*mSendMeterDriver, Point(cMonoInput, unit));
}

void cFXInsertControlForm::LinkReceivePointMeters(cFXUnit* unit, bool stereo)
{
    using namespace FXInsertControlFormDetail;
    if (!unit || !mReturnMeterDriver)
        return;
    // The first output, offset 7, is linked in every layout, so unlike the send side there is no
    // separate mono point. Offset 8 is added for dual mono only.
    cGUIMeteringUtility::LinkToMeteringRepeater(*mReturnMeterDriver, Point(cFirstOutput, unit));
    if (!stereo && unit->IsFXDualMonoInsert())
        cGUIMeteringUtility::LinkToMeteringRepeater(*mSecondReturnMeterDriver, Point(cSecondOutput, unit));
}

// The link runs from the insert's bypass to the switch's own value. Call it after
// CreateComponents: the switch's name is built from mName, which is empty before that.
sParameterLinkingCommand cFXInsertControlForm::CreateInsertLinkingCommand(const char* insertIntermediateName) const
{
    using namespace FXInsertControlFormDetail;
    return CreateLinkingCommand(insertIntermediateName, cInsertBypass, Named("FX Insert Control %s In", mName).c_str(),
                                cControlValue, true, 0, 1);
}

// Same source parameter, but aimed at the second in switch, which Reset shows only for a dual mono
// insert.
sParameterLinkingCommand cFXInsertControlForm::CreateInsertSecondLinkingCommand(
    const char* insertIntermediateName) const
{
    using namespace FXInsertControlFormDetail;
    return CreateLinkingCommand(insertIntermediateName, cInsertBypass,
                                Named("FX Insert Control %s Second In", mName).c_str(), cControlValue, true, 0, 1);
}

// Answers 0 as long as the button does not exist.
UBYTE cFXInsertControlForm::GetPEQSwitchState() const
{
    return mPEQSwitch ? UBYTE(mPEQSwitch->GetStateProperty()) : 0;
}

void cFXInsertControlForm::SetPEQSwitchState(UBYTE state)
{
    if (mPEQSwitch)
        mPEQSwitch->SetState(state);
}

// Hears the first in switch. A non-zero state means bypassed; a single space, not an empty string,
// clears the text.
void cFXInsertControlForm::InsertStateChanged(UBYTE State)
{
    mInsertStatus->SetText(State ? FXInsertControlFormDetail::Own("Insert Bypassed") : QStringLiteral(" "));
}

void cFXInsertControlForm::DualMonoInsertChanged()
{
    // Before the first unit there is nothing to lay out.
    if (mFXUnit)
        Relayout();
}

// Passing the same unit again makes SetFXUnit stop after Relayout, so the layout and meters are
// renewed while links and connections stay.
void cFXInsertControlForm::InputConfigurationChanged()
{
    if (mFXUnit)
        SetFXUnit(mFXUnit, mChannel);
}
