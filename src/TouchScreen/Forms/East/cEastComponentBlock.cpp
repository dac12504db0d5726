/*
 * Shows one block, top or bottom, of an east page: three knobs with label, value and, for sends, a
 * pan control, each joined to a network driver. GetControlType decides from the block type and the
 * compressor model what each knob is; labels, drivers, colours and visibility all follow from it.
 * The followed channel comes from the selection, the mix or a lock, and a change of channel,
 * model, gate type or FX program arrives as a signal. The handlers remove links while the old
 * state still holds, change the state, then link and show again.
 */
#include "TouchScreen/Forms/East/cEastComponentBlock.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Forms/East/EastZoneShell.h"
#include "TouchScreen/Forms/East/cEastIntermediates.h"
#include "TouchScreen/Forms/East/cEastSpecialBlock.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/cFXSoftRotaryUtility.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/Graphs/PanWidget.h"
#include "ZEMQtGUIComponents/Graphs/PeakLimiter76Lookup.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <cmath>

namespace EastComponentBlockDetail
{
using tType = cEastComponentBlock::eSoftRotaryControlType;

// The kind of number format a control needs. FormatOf turns it into a formatter object, and
// eNoFormat gives null.
enum eFormat
{
    eNoFormat,
    eGain,
    eTime,
    eInvertedTime
};

// What each control type shows: label, format and controller range.
struct sControlInfo
{
    // Goes through tr() in GetControlLabel. It is empty for FX parameters and sends, whose labels
    // are worked out from the program or the destination.
    const char* mLabel;
    eFormat mFormat;
    UWORD mLower;
    // Both limits are 0 for a control whose range comes from elsewhere: the ratio list, the
    // limiter's table or the FX program. Only rows with real limits may be used for a driver that
    // takes a lower and an upper value.
    UWORD mUpper;
};
// clang-format off
const sControlInfo cControlInfo[] = {
    {"",        eNoFormat,     0,      0},      // NoControl
    {"Attack",  eTime,         10123,  32633},  // GateAttack: 50 us to 300 ms
    {"Release", eTime,         23832,  35747},  // GateRelease: 10 ms to 1 s
    {"Hold",    eTime,         23832,  39912},  // GateHold: 10 ms to 5 s
    {"Thres",   eGain,         0x3800, 0x8C00}, // GateThreshold: -72 to +12 dB
    {"Depth",   eGain,         0x8000, 0xBC00}, // GateDepth: 0 to 60 dB
    {"Attack",  eTime,         8801,   32633},  // CompAttack: 30 us to 300 ms
    {"Release", eTime,         27996,  37541},  // CompRelease: 50 ms to 2 s
    {"Ratio",   eNoFormat,     0,      0},      // CompRatio: the model's ratio list
    {"Thres",   eGain,         0x5200, 0x9200}, // CompThreshold: -46 to +18 dB
    {"Gain",    eGain,         0x6E00, 0x9200}, // CompGain: -18 to +18 dB, then the compressor's range
    {"",        eNoFormat,     0,      0},      // FXParameter: the parameter's own
    {"",        eGain,         0x5800, 0x8A00}, // SendLevel: -40 to +10 dB, lowest off
    {"Hold",    eTime,         23832,  39912},  // DuckerHold: 10 ms to 5 s
    {"Depth",   eGain,         0x8000, 0xBC00}, // DuckerDepth: 0 to 60 dB
    {"Input",   eGain,         0,      0},      // PeakLimiter76Input: through the table
    {"Output",  eGain,         0,      0},      // PeakLimiter76Output: through the table
    {"Attack",  eInvertedTime, 44651,  52098},  // PeakLimiter76Attack: 3.2 ms down to 180 us
    {"Release", eInvertedTime, 28992,  37539},  // PeakLimiter76Release: 1.36 s down to 50 ms
};
// clang-format on
constexpr int cControlTypes = int(sizeof cControlInfo / sizeof cControlInfo[0]);

// The compressor models that change a block's controls.
constexpr int c16T = 3;
// Compared with the number of mCompressorType. This model replaces the gain by a depth and adds a
// hold control.
constexpr int cDucker = 5;
// Also the highest model number that CompressorTypeChanged accepts, so a further model needs this
// bound looked at as well as the tables.
constexpr int cPeakLimiter = 6;
// The pan slider's range and the send knob's look.
constexpr UWORD cPanUpper = 74;
constexpr float cSendZeroPoint = 0.8f;
const QColor cSendKnobColour(209, 211, 212);
// This and the green below equal the yellow and green entries of EnumToColour, so highlighted text
// matches text coloured through the block's own colour numbers.
const QColor cYellow(249, 237, 50);
const QColor cGreen(140, 197, 64);
// The project font style of the channel and program displays.
constexpr int cChannelTextStyle = 4;
// Knob sizes: 24 design units for the dynamics blocks, 35 for the others.
constexpr auto cSmallRotary = cRotaryWidget::eStandardRotarySizes(3);
// EnumToPotImages picks this size for FX and send blocks and the small one for the rest.
constexpr auto cLargeRotary = cRotaryWidget::eStandardRotarySizes(4);

// The result may be null. The driver switch asks for a format just for control types whose row has
// one.
const cKVCCFormat* FormatOf(eFormat format)
{
    switch (format)
    {
    case eGain:
        return &gFormatGainOneDP;
    case eTime:
        return &gFormatTimeSec;
    case eInvertedTime:
        return &gFormatTimeSecInverted;
    default:
        return nullptr;
    }
}

// Reads the table by the number of the control type, so the table's rows must stay in the order of
// eSoftRotaryControlType. A number outside the table falls back to row 0, which has an empty label
// and no range.
const sControlInfo& InfoOf(tType type)
{
    return cControlInfo[int(type) >= 0 && int(type) < cControlTypes ? int(type) : 0];
}

// Built on first use and kept until the program ends. The drivers get its address, so it has to
// outlive them; a local object would not.
const cNonLinearLookup& PeakLimiterLookup()
{
    static const cPeakLimiter76Lookup lookup;
    return lookup;
}

bool IsDucker(int model)
{
    return model == cDucker;
}

// A stereo pair is shown by its left strip. A right half with a partner gives that partner, a
// right half without one is returned as it is, and null stays null.
cChannel* FirstHalf(cChannel* channel)
{
    if (channel != nullptr && !channel->IsLeftHandSide() && channel->GetPairedChannel() != nullptr)
        return channel->GetPairedChannel();
    return channel;
}

// Lets callers go on with null where there is no channel service, as when the block is built
// without one.
cChannelManager* Channels(const iUIChannels* channels)
{
    return channels != nullptr ? channels->GetChannelManager() : nullptr;
}

// "%1 %2": the short type name with the stereo prefix and the number
// string, or a main's description.
QString TypeAndNumber(const cChannel* channel)
{
    // The channel must not be null; both callers check it first. A main has no number text and is
    // described by its strip number instead.
    if (channel->IsMain())
        return cProjectUIUtility::GetMainChannelTypeDescription(channel->GetChannelStripTypeNumber());
    return QCoreApplication::translate("cEastComponentBlock", "%1 %2", "%1:Channel type, %2:Channel number")
        .arg(cProjectUIUtility::GetChannelTypeShortName(channel->GetChannelStripType(), true),
             channel->GetChannelNumberString());
}

QRect Scaled(int x, int y, int width, int height)
{
    return cZEMScreenScaling::GetScaledGeometry(x, y, width, height);
}

// Cuts off the fraction and does not round. With a scale of 1.5, a design size of 35 gives 52, not
// 53.
int Truncated(double design)
{
    return int(design * cScreenScaling::GetScalingFactor());
}
} // namespace EastComponentBlockDetail

// The order of the steps matters. The channels are fetched before anything that follows them, and
// the type watchers run before the knobs are made, because the compressor model decides each
// knob's label, driver and colour. The layout comes last, when every widget it moves exists. The
// block starts with its knobs hidden and shows them after Link or ForceControls.
cEastComponentBlock::cEastComponentBlock(const cTouchScreenServices& services, UBYTE pageIndex, bool top,
                                         const sSoftControlBlock& block, eTouchScreenType touchScreenType,
                                         QWidget* parent)
    : cSquishableWidget(parent, true, false)
    , mServices(services)
    , mPageIndex(pageIndex)
    , mIsTop(top)
    , mBlock(block)
    , mTouchScreenType(touchScreenType)
{
    using namespace EastComponentBlockDetail;
    mTitleRect = Scaled(5, 1, 95, 24);
    mChannelNameRect = Scaled(5, 26, 45, 20);
    mChannelTypeRect = Scaled(50, 26, 60, 20);
    mFXProgramNameRect = Scaled(5, 26, 100, 20);
    mSpecialBlockRect1 = Scaled(4, 51, 101, 65);
    mSpecialBlockRect2 = Scaled(4, 10, 101, 100);
    mSwipeThreshold = Truncated(10);
    setObjectName(QStringLiteral("EastComponent%1Block%2").arg(QLatin1String(EastBlock::Position(top))).arg(pageIndex));
    mIdleWait = new cBuilderIdleWait(this);

    // Without a channel service both pointers keep their initial value, and a block that follows a
    // channel then has neither name nor permission.
    if (iUIChannels* channels = mServices.GetChannels())
    {
        mSelectedChannel = channels->GetCurrentlySelectedChannel();
        mMixChannel = channels->GetCurrentMixChannel();
    }
    const QColor background(cBackground);
    cFontManager* fonts = services.GetStyles().Fonts();
    const sFontStyle& channelStyle = services.GetStyles().ProjectFonts()->mStyles[cChannelTextStyle];
    mTitleDisplay = new cTextDisplay(GetTitle(), fonts->mWhite13, this);
    mTitleDisplay->setObjectName(QStringLiteral("TitleDisplay"));
    mChannelNameDisplay = new cTextDisplay(QString(), channelStyle, this);
    mChannelNameDisplay->setObjectName(QStringLiteral("ChannelNameDisplay"));
    mChannelTypeDisplay = new cTextDisplay(QString(), channelStyle, this);
    mChannelTypeDisplay->setObjectName(QStringLiteral("ChannelTypeDisplay"));
    mFXProgramNameDisplay = new cTextDisplay(QString(), channelStyle, this);
    mFXProgramNameDisplay->setObjectName(QStringLiteral("FXProgramNameDisplay"));
    for (cTextDisplay* display : {mTitleDisplay, mChannelNameDisplay, mFXProgramNameDisplay})
        display->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mChannelTypeDisplay->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A two-word name would otherwise break onto a second line over the graph below.
    mChannelNameDisplay->SetTextWrapMode(Qt::TextSingleLine);
    mChannelTypeDisplay->SetTextWrapMode(Qt::TextSingleLine);
    for (cTextDisplay* display : {mTitleDisplay, mChannelNameDisplay, mChannelTypeDisplay, mFXProgramNameDisplay})
        display->SetBackground(background);

    const eSoftRotaryBlockType type = EastBlock::TypeOf(mBlock);
    // Relies on the four dynamics types lying next to each other in the enum, from the first gate
    // part to the second compressor part. The gate and compressor branches below use mSpecialBlock
    // without a test, so their types must stay within this range.
    if (type >= eSoftRotaryBlockGate1 && type <= eSoftRotaryBlockComp2)
    {
        mSpecialBlock = new cEastSpecialBlock(mServices, mPageIndex, mIsTop, mBlock, this);
        mSpecialBlock->SetSelectedChannel(mSelectedChannel);
    }
    const char* position = EastBlock::Position(mIsTop);
    if (EastBlock::IsGate(type))
    {
        const std::string name = EastNames::PageObject(mPageIndex, position, " Gate Type Watcher");
        {
            // The lock covers just the creation of the network object and is released at the
            // brace, so the connecting and linking below run without it.
            cSyscallPollLocker lock;
            mGateTypeWatcher = new cGateTypeWatcher(name.c_str(), nullptr);
        }
        // Queued, so the handler runs later from the event loop and not inside the watcher's own
        // notification.
        connect(mGateTypeWatcher, &cGateTypeWatcher::gateTypeChanged, this, &cEastComponentBlock::GateTypeChanged,
                Qt::QueuedConnection);
        // A failed link is logged and building goes on, so the block still appears with whatever
        // type the watcher gives.
        if (!AttemptToLinkGateTypeWatcher())
            KV_ERR("Failed to link Gate Type Watcher: \"%s\" SoftRotaryBlockType: %d  Behaviour: %d  "
                   "ChannelStripType: %d",
                   name.c_str(), int(type), int(mBlock.mFollowMode), int(mBlock.mChannelType));
        // Read directly, since a queued signal could not arrive before the constructor ends and
        // the controls below would be built for the wrong type.
        mGateType = mGateTypeWatcher->GetGateType();
        mSpecialBlock->GateTypeChanged(mGateType);
    }
    else if (EastBlock::IsCompressor(type))
    {
        const std::string name = EastNames::PageObject(mPageIndex, position, " Comp Type Watcher");
        {
            cSyscallPollLocker lock;
            mCompressorTypeWatcher = new cCompressorTypeWatcher(name.c_str(), nullptr);
        }
        connect(mCompressorTypeWatcher, &cCompressorTypeWatcher::compressorTypeChanged, this,
                &cEastComponentBlock::CompressorTypeChanged, Qt::QueuedConnection);
        if (!AttemptToLinkCompressorTypeWatcher())
            KV_ERR("Failed to link Compressor Type Watcher: \"%s\" SoftRotaryBlockType: %d  Behaviour: %d  "
                   "ChannelStripType: %d",
                   name.c_str(), int(type), int(mBlock.mFollowMode), int(mBlock.mChannelType));
        // Must come before the loop below: GetControlLabel, CreateUserControlDriver and
        // SetFontColours all read mCompressorType.
        mCompressorType = mCompressorTypeWatcher->GetCompressorType();
        mSpecialBlock->CompressorTypeChanged(mCompressorType);
    }

    // One pass builds a complete knob. The styles come before the texts that use them, and the pan
    // widget before the drivers, because CreateUserControlDriver makes a pan driver just where it
    // finds a pan widget.
    for (UBYTE i = 0; i < cControls; ++i)
    {
        mRotaries[i] = new cRotaryWidget(this);
        mRotaries[i]->setObjectName(QStringLiteral("Control Rotary %1").arg(i));
        mRotaries[i]->SetBackground(background);
        mLabels[i] = new cTextDisplay(GetControlLabel(i), fonts->mWhite10, this);
        mLabels[i]->setObjectName(QStringLiteral("ControlLabel%1").arg(i));
        mLabels[i]->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mLabels[i]->setFixedSize(Truncated(70), Truncated(20));
        mLabels[i]->SetBackground(background);
        // The knob's colour, lightened where it would not read on the slate.
        mControlColours[i] = TextLegibility::ReadableOn(EnumToColour(EastBlock::ColourOf(mBlock, i)), background);
        // The style refers to the colour by address, so mControlColours must stay in place as long
        // as the styles are in use, and its entry is filled before the style is made.
        mValueFontStyles[i] = new sFontStyle(&fonts->mScaledFont12, &mControlColours[i]);
        mUnitsFontStyles[i] = new sFontStyle(&fonts->mScaledFont11, &mControlColours[i]);
        mSecondLabels[i] = new cTextDisplay(GetControlLabel2(i), *mValueFontStyles[i], this);
        mSecondLabels[i]->setObjectName(QStringLiteral("ControlSecondLabel%1").arg(i));
        // The second label holds a send destination's name. The call does nothing for other
        // control types.
        ListenToLabelChanges(i);
        mSecondLabels[i]->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mSecondLabels[i]->setFixedSize(Truncated(70), Truncated(30));
        mSecondLabels[i]->SetBackground(background);
        mValueWidgets[i] =
            new cValueWidget(*mValueFontStyles[i], *mUnitsFontStyles[i], cValueWidgetBase::NO_BACKGROUND_BOX, this);
        mValueWidgets[i]->setObjectName(QStringLiteral("ControlValue%1").arg(i));
        mValueWidgets[i]->SetTwinTextAlignment(cUIUtility::eAlignment(0), 0);
        mValueWidgets[i]->setFixedSize(Truncated(70), Truncated(20));
        if (cTextDisplay* value = mValueWidgets[i]->GetTextDisplay())
            value->SetBackground(background);
        if (cTextDisplay* units = mValueWidgets[i]->GetUnitsTextDisplay())
            units->SetBackground(background);
        mValueWidgets[i]->setVisible(IsValueWidgetVisible(i));
        // Needs the knob, the second label and the value box of this index, which is why it comes
        // after all three have been made.
        SetFontColours(i);
        // Touches on the value fall through to the block, so a swipe or tap that begins on a
        // number works like one on the background.
        mValueWidgets[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (type == eSoftRotaryBlockSendLevels)
        {
            mPanWidgets[i] = new cPanWidget(this);
            mPanWidgets[i]->setObjectName(QStringLiteral("SendPan%1").arg(i));
            mPanWidgets[i]->Init();
            mPanWidgets[i]->setFixedSize(Truncated(47), Truncated(36));
        }
        CreateUserControlDriver(i);
        // Hidden until ShowHideControls finds the control connectable; a fresh driver alone does
        // not make a knob visible.
        HideControlsComponents(i);
    }
    CreateInAndPeakDrivers();

    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this,
                &cEastComponentBlock::ChangeChannel);
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixChannelChanged, this,
                &cEastComponentBlock::MixChannelChanged);
    }
    // Every unit is connected, not just the block's own, and IFXDSPProgTypeChanged drops the calls
    // from the others.
    if (iUIFXRackSource* source = mServices.GetFXRackSource())
    {
        if (auto* rack = dynamic_cast<cFXRack*>(source->GetFXRack()))
            for (UBYTE unit = 0; unit < cFXRack::cNumberOfUnits; ++unit)
                if (cFXUnit* fx = rack->GetFXUnit(unit))
                    connect(fx, &cFXUnit::IFXDSPProgTypeChanged, this, &cEastComponentBlock::IFXDSPProgTypeChanged);
    }
    // Another user or changed rights alter just whether the knobs answer the finger; which
    // controls are seen does not depend on permission.
    if (iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(parent))
        if (cUserPermissionSignals* source = permissions->SignalSource())
        {
            connect(source, &cUserPermissionSignals::PermissionChanged, this, &cEastComponentBlock::UpdateMouseControl);
            connect(source, &cUserPermissionSignals::CurrentUserChanged, this,
                    &cEastComponentBlock::UpdateMouseControl);
        }
    Layout();
    SetChannelNameInfo();
    if (EastBlock::IsFX(type))
        if (cFXUnit* fx = BlockFXUnit())
        {
            mFXProgramNameDisplay->SetText(fx->GetProgramName());
            // Kept in a member so that the connection can be ended later. The text follows the
            // unit's program name without passing through this class.
            mProgramNameConnection =
                connect(fx, &cFXUnit::ProgramNameChanged, mFXProgramNameDisplay, &cTextDisplay::SetText);
        }
    UpdateMouseControl();
}

// Deletes several objects by hand, because leaving them to Qt's clean-up of child widgets would be
// too late: that runs after this body, when the styles they use are gone. The rebuild queue goes
// first, so that no waiting request can reach a block that is half taken down. The network objects
// go last, together under one lock.
cEastComponentBlock::~cEastComponentBlock()
{
    // Waiting rebuilds die with the block.
    delete mIdleWait;
    mIdleWait = nullptr;
    delete mHighlightValueFontStyle;
    delete mHighlightUnitsFontStyle;
    for (int i = 0; i < cControls; ++i)
    {
        // The value box before the styles it draws with.
        delete mValueWidgets[i];
        mValueWidgets[i] = nullptr;
        delete mSecondLabels[i];
        mSecondLabels[i] = nullptr;
        delete mValueFontStyles[i];
        delete mUnitsFontStyles[i];
    }
    cSyscallPollLocker lock;
    delete mInSwitch;
    mInSwitch = nullptr;
    delete mPeak;
    mPeak = nullptr;
    delete mCompressorTypeWatcher;
    mCompressorTypeWatcher = nullptr;
    delete mGateTypeWatcher;
    mGateTypeWatcher = nullptr;
}

// Turns one of the surface's eight LED colour numbers into a screen colour. The table must stay in
// the order of the eRGBLED values.
QColor cEastComponentBlock::EnumToColour(int colour)
{
    // Off, red, green, yellow, blue, magenta, cyan, white.
    static const QRgb cColours[] = {qRgb(0, 0, 0),     qRgb(237, 28, 36),  qRgb(140, 197, 64), qRgb(249, 237, 50),
                                    qRgb(15, 15, 200), qRgb(200, 80, 200), qRgb(0, 255, 255),  qRgb(255, 255, 255)};
    // A number outside the eight gives a fully transparent colour, not black.
    if (colour < eRGBLEDOff || colour > eRGBLEDWhite)
        return QColor(0, 0, 0, 0);
    return QColor(cColours[colour]);
}

// Gives the knob pictures for an LED colour, or null when there is no image service;
// SetFontColours then leaves the knob's pictures alone. Off and unknown colours give the grey
// knob.
sAffinePotImages* cEastComponentBlock::EnumToPotImages(int colour) const
{
    using namespace EastComponentBlockDetail;
    const iUIImages* pictures = mServices.GetImages();
    cRotaryImages* images = pictures != nullptr ? pictures->GetRotaryImages() : nullptr;
    if (images == nullptr)
        return nullptr;
    const eSoftRotaryBlockType type = EastBlock::TypeOf(mBlock);
    const auto size = EastBlock::IsFX(type) || type == eSoftRotaryBlockSendLevels ? cLargeRotary : cSmallRotary;
    switch (colour)
    {
    case eRGBLEDRed:
        return images->GetRedRotary(size);
    case eRGBLEDGreen:
        return images->GetGreenRotary(size);
    case eRGBLEDYellow:
        return images->GetYellowRotary(size);
    case eRGBLEDBlue:
        return images->GetBlueRotary(size);
    case eRGBLEDMagenta:
        return images->GetMagentaRotary(size);
    case eRGBLEDCyan:
        return images->GetCyanRotary(size);
    case eRGBLEDWhite:
        return images->GetWhiteRotary(size);
    default:
        return images->GetGreyRotary(size);
    }
}

// The one place that says what a knob does. The answer depends on mCompressorType as well as on
// the block type, so it changes the moment that member is written; links made under the old answer
// have to be removed before. The third knob of a first compressor part, for example, is
// DuckerDepth for model 5, PeakLimiter76Output for model 6 and CompGain for the rest.
cEastComponentBlock::eSoftRotaryControlType cEastComponentBlock::GetControlType(eSoftRotaryBlockType type,
                                                                                UBYTE index) const
{
    using namespace EastComponentBlockDetail;
    // Also protects the small tables below, which have three entries each.
    if (index >= cControls)
        return NoControl;
    const int model = int(mCompressorType);
    switch (type)
    {
    case eSoftRotaryBlockGate1:
    {
        static const eSoftRotaryControlType cTypes[] = {NoControl, GateThreshold, GateDepth};
        return cTypes[index];
    }
    case eSoftRotaryBlockGate2:
    {
        static const eSoftRotaryControlType cTypes[] = {GateHold, GateAttack, GateRelease};
        return cTypes[index];
    }
    case eSoftRotaryBlockComp1:
    {
        static const eSoftRotaryControlType cDuckerTypes[] = {NoControl, CompThreshold, DuckerDepth};
        static const eSoftRotaryControlType cLimiterTypes[] = {NoControl, PeakLimiter76Input, PeakLimiter76Output};
        static const eSoftRotaryControlType cTypes[] = {CompRatio, CompThreshold, CompGain};
        return model == cDucker ? cDuckerTypes[index] : model == cPeakLimiter ? cLimiterTypes[index] : cTypes[index];
    }
    case eSoftRotaryBlockComp2:
    {
        static const eSoftRotaryControlType cDuckerTypes[] = {DuckerHold, CompAttack, CompRelease};
        static const eSoftRotaryControlType cLimiterTypes[] = {NoControl, PeakLimiter76Attack, PeakLimiter76Release};
        static const eSoftRotaryControlType cTypes[] = {NoControl, CompAttack, CompRelease};
        return model == cDucker ? cDuckerTypes[index] : model == cPeakLimiter ? cLimiterTypes[index] : cTypes[index];
    }
    case eSoftRotaryBlockFX1:
    case eSoftRotaryBlockFX2:
        return FXParameter;
    case eSoftRotaryBlockSendLevels:
        return SendLevel;
    default:
        return NoControl;
    }
}

cFXUnit* cEastComponentBlock::BlockFXUnit() const
{
    // A unit the rack does not have gives an FX block without controls.
    if (mBlock.mFXUnit >= cFXRack::cNumberOfUnits)
        return nullptr;
    // The service may be missing or may hand out another kind of rack; both end as null through
    // the cast, and the block then counts as having no FX unit.
    iUIFXRackSource* source = mServices.GetFXRackSource();
    auto* rack = source != nullptr ? dynamic_cast<cFXRack*>(source->GetFXRack()) : nullptr;
    return rack != nullptr ? rack->GetFXUnit(mBlock.mFXUnit) : nullptr;
}

// The two FX parts share one run of six rotaries: the first part uses 0 to 2, the second 3 to 5.
// Knob 1 of a second part is therefore rotary 1 + 3 = 4. Without a unit the empty program is
// asked, so the call needs no check by the caller.
sIFXCCParameter cEastComponentBlock::SoftRotaryParameter(UBYTE index) const
{
    cFXUnit* fx = BlockFXUnit();
    const UBYTE rotary = UBYTE(EastBlock::TypeOf(mBlock) == eSoftRotaryBlockFX2 ? index + cControls : index);
    return cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(
        fx != nullptr ? fx->GetIFXDSPProgType() : IFX_EMPTY_RACK_PROG, rotary);
}

// A program may use fewer than six rotaries. A parameter with type 0 or sub-type 1 counts as
// unused, and such a knob gets no label, value or driver. A true result also promises that
// BlockFXUnit is not null, which GetControlLabel and CreateUserControlDriver rely on.
bool cEastComponentBlock::HasSoftRotaryParameter(UBYTE index) const
{
    if (BlockFXUnit() == nullptr)
        return false;
    const sIFXCCParameter parameter = SoftRotaryParameter(index);
    return int(parameter.mType) != 0 && int(parameter.mSubType) != 1;
}

// Used for the name display, so a lock on a right half shows the left half of its pair.
cChannel* cEastComponentBlock::LockedChannel() const
{
    using namespace EastComponentBlockDetail;
    cChannelManager* channels = Channels(mServices.GetChannels());
    return channels != nullptr ? FirstHalf(channels->GetChannel(EastBlock::LockedKeyOf(mBlock))) : nullptr;
}

// Used to decide whether controls can work. Unlike LockedChannel, it does not move from a right
// half to its partner but gives null.
cChannel* cEastComponentBlock::LockedLeftChannel() const
{
    using namespace EastComponentBlockDetail;
    cChannelManager* channels = Channels(mServices.GetChannels());
    cChannel* channel = channels != nullptr ? channels->GetChannel(EastBlock::LockedKeyOf(mBlock)) : nullptr;
    return channel != nullptr && channel->IsLeftHandSide() ? channel : nullptr;
}

// A send counts only when its destination exists, is valid and is a left half. Null makes the
// label and name empty and, for a block that follows the selection or a mix, keeps the knob
// hidden.
cChannel* cEastComponentBlock::SendDestination(UBYTE index) const
{
    using namespace EastComponentBlockDetail;
    cChannelManager* channels = Channels(mServices.GetChannels());
    cChannel* channel = channels != nullptr ? channels->GetChannel(EastBlock::SendKeyOf(mBlock, index)) : nullptr;
    if (channel == nullptr || !channel->IsValid() || !channel->IsLeftHandSide())
        return nullptr;
    return channel;
}

QString cEastComponentBlock::GetControlLabel(UBYTE index) const
{
    using namespace EastComponentBlockDetail;
    const eSoftRotaryControlType type = GetControlType(EastBlock::TypeOf(mBlock), index);
    if (type == FXParameter)
    {
        if (!HasSoftRotaryParameter(index))
            return QString();
        // The unit can be used without a test here because HasSoftRotaryParameter has just
        // confirmed it.
        return cFXGUIIdentity::GetUIParameterNameAsQString(BlockFXUnit()->GetIFXDSPProgType(),
                                                           SoftRotaryParameter(index));
    }
    if (type == SendLevel)
    {
        const cChannel* destination = SendDestination(index);
        return destination != nullptr ? TypeAndNumber(destination) : QString();
    }
    return tr(InfoOf(type).mLabel);
}

// The second line is the destination's name and exists for sends alone; the first line gives its
// type and number.
QString cEastComponentBlock::GetControlLabel2(UBYTE index) const
{
    if (GetControlType(EastBlock::TypeOf(mBlock), index) != SendLevel)
        return QString();
    const cChannel* destination = SendDestination(index);
    return destination != nullptr ? QStringLiteral("%1").arg(destination->GetName()) : QString();
}

// Second parts and unknown types have no title, since the first part above them carries it. FX
// units count from 0 inside and from 1 on the screen, so unit 0 reads "FX: 1".
QString cEastComponentBlock::GetTitle() const
{
    switch (EastBlock::TypeOf(mBlock))
    {
    case eSoftRotaryBlockGate1:
        return tr("Gate");
    case eSoftRotaryBlockComp1:
        return tr("Comp");
    case eSoftRotaryBlockFX1:
    case eSoftRotaryBlockFX2:
        return tr("FX: %1").arg(int(mBlock.mFXUnit) + 1);
    case eSoftRotaryBlockSendLevels:
        return tr("Send");
    default:
        return QString();
    }
}

// Says whether a control type has a number to show at all. Sends show the destination's name in
// that place, and the four PeakLimiter76 controls show no number. Whether the control appears is
// decided separately in ShowHideControls.
bool cEastComponentBlock::IsValueWidgetVisible(UBYTE index) const
{
    switch (GetControlType(EastBlock::TypeOf(mBlock), index))
    {
    case FXParameter:
        return HasSoftRotaryParameter(index) && cFXGUIIdentity::IsUIParameterValueVisible(SoftRotaryParameter(index));
    case SendLevel:
    case PeakLimiter76Input:
    case PeakLimiter76Output:
    case PeakLimiter76Attack:
    case PeakLimiter76Release:
        return false;
    default:
        return true;
    }
}

void cEastComponentBlock::ListenToLabelChanges(UBYTE index)
{
    // Ending the old connection first keeps the name from being followed twice, or from an earlier
    // destination, when this is called again.
    disconnect(mLabelConnections[index]);
    if (GetControlType(EastBlock::TypeOf(mBlock), index) != SendLevel)
        return;
    if (cChannel* destination = SendDestination(index))
        mLabelConnections[index] =
            connect(destination, &cChannel::ChannelNameChanged, this, &cEastComponentBlock::ResetControlLabel2s);
}

// Refreshes the three names together, since the signal's arguments are not used to find out which
// destination was renamed. Knobs without a send get an empty text.
void cEastComponentBlock::ResetControlLabel2s()
{
    for (UBYTE i = 0; i < cControls; ++i)
        mSecondLabels[i]->SetText(GetControlLabel2(i));
}

// The colour last used by SetFontColours, which can differ from the block's own colour when the
// compressor model changes it. The index must be 0 to 2.
QColor cEastComponentBlock::GetValueColour(int index) const
{
    return mShownColours[index];
}

// Gives one knob's pictures, value and second label their colour. Normally this is the block's own
// colour for that knob, but three compressor models change it, so this runs again after such a
// change. It ends by noting the colour for GetValueColour.
void cEastComponentBlock::SetFontColours(UBYTE index)
{
    using namespace EastComponentBlockDetail;
    const eSoftRotaryBlockType type = EastBlock::TypeOf(mBlock);
    const int model = int(mCompressorType);
    int entry = index;
    const sFontStyle* value = nullptr;
    const sFontStyle* units = nullptr;
    sAffinePotImages* images = nullptr;
    // The middle knob of a first compressor part, which is the threshold for the ducker and the
    // input for the limiter.
    const bool yellowThreshold =
        type == eSoftRotaryBlockComp1 && index == 1 && (model == cDucker || model == cPeakLimiter);
    const bool greenRelease = type == eSoftRotaryBlockComp2 && index == 2 && model == cDucker;
    if (yellowThreshold || greenRelease)
    {
        // One pair of highlight styles serves the block. A block needs at most one highlight,
        // because the yellow case belongs to a first part and the green one to a second part.
        delete mHighlightValueFontStyle;
        delete mHighlightUnitsFontStyle;
        mHighlightColour = yellowThreshold ? cYellow : cGreen;
        cFontManager* fonts = mServices.GetStyles().Fonts();
        mHighlightValueFontStyle = new sFontStyle(&fonts->mScaledFont12, &mHighlightColour);
        mHighlightUnitsFontStyle = new sFontStyle(&fonts->mScaledFont11, &mHighlightColour);
        value = mHighlightValueFontStyle;
        units = mHighlightUnitsFontStyle;
        images = EnumToPotImages(yellowThreshold ? eRGBLEDYellow : eRGBLEDGreen);
    }
    else
    {
        // The 16T model swaps the colours of the threshold and the gain.
        if (type == eSoftRotaryBlockComp1 && model == c16T && (index == 1 || index == 2))
            entry = index == 1 ? 2 : 1;
        // For the 16T model knob 1 reads entry 2 and knob 2 reads entry 1, so text and pictures
        // change places together; in other cases entry equals index.
        value = mValueFontStyles[entry];
        units = mUnitsFontStyles[entry];
        images = EnumToPotImages(EastBlock::ColourOf(mBlock, entry));
    }
    if (images != nullptr)
        mRotaries[index]->SetAffinePotImages(images, true);
    mShownColours[index] = *value->mColour;
    mSecondLabels[index]->SetFontStyle(*value);
    mValueWidgets[index]->SetValueTextFontStyle(*value);
    mValueWidgets[index]->SetUnitsTextFontStyle(*units);
}

// Removes a knob's network side but leaves its widgets. Clearing the linked flags matters as much
// as the deletion: CouldControlBeConnected reads them, and a flag left set would show a knob that
// has no driver.
void cEastComponentBlock::DeleteDrivers(UBYTE index)
{
    // The row links die with the driver's object.
    ForgetRowLinks(index);
    if (mDrivers[index] != nullptr || mPanDrivers[index] != nullptr)
    {
        // Taken only when there is something to delete. Deleting a null pointer does nothing, so
        // the knob and pan drivers need no separate tests.
        cSyscallPollLocker lock;
        delete mDrivers[index];
        delete mPanDrivers[index];
    }
    mDrivers[index] = nullptr;
    mPanDrivers[index] = nullptr;
    mControlLinked[index] = false;
    mPanLinked[index] = false;
}

// Builds the network side of one knob from its present control type, and may be called again
// whenever that type changes, because it starts by deleting the old drivers. It makes the driver,
// adds a pan driver for a send, joins the value box to the driver and then tries to link. A
// control type without a driver simply stays unlinked and therefore hidden.
void cEastComponentBlock::CreateUserControlDriver(UBYTE index)
{
    using namespace EastComponentBlockDetail;
    DeleteDrivers(index);
    const eSoftRotaryControlType type = GetControlType(EastBlock::TypeOf(mBlock), index);
    const char* position = EastBlock::Position(mIsTop);
    // The name holds the page, the position and the knob number counted from 1, so the third
    // knob's object ends in "ParamControl 3".
    const std::string name =
        EastNames::PageObject(mPageIndex, position, QStringLiteral(" ParamControl %1").arg(index + 1).toLatin1());
    cRotaryWidget* knob = mRotaries[index];
    // Stays 0 except for an FX parameter, where the switch below replaces it for AttemptToLink.
    UWORD parameterIndex = 0;
    // Without a name no driver is made, and the knob then takes the same path as one without a
    // function.
    if (!name.empty())
    {
        cSyscallPollLocker lock;
        switch (type)
        {
        case GateAttack:
        case GateRelease:
        case GateHold:
        case GateThreshold:
        case GateDepth:
        case CompAttack:
        case CompRelease:
        case CompThreshold:
        case CompGain:
        case SendLevel:
        case DuckerHold:
        case DuckerDepth:
        case PeakLimiter76Attack:
        case PeakLimiter76Release:
        {
            // Label, format and range come from one table row, so the knob's travel and its number
            // cannot disagree. The flag after the range is true just for a send, whose lowest
            // position means off.
            const sControlInfo& info = InfoOf(type);
            mDrivers[index] =
                new cUserControlDriverWrapper(FormatOf(info.mFormat), knob, name.c_str(), info.mLower, info.mUpper,
                                              type == SendLevel, nullptr, cUserControl::ABSOLUTE);
            break;
        }
        case PeakLimiter76Input:
        case PeakLimiter76Output:
            // The limiter's input and output follow a curve and not a straight range, so the
            // shared lookup table takes the place of the two limits.
            mDrivers[index] =
                new cUserControlDriverWrapper(&gFormatGainOneDP, knob, name.c_str(), &PeakLimiterLookup(), nullptr);
            break;
        case CompRatio:
            // The ratio is a choice from the model's list. This driver writes its text straight
            // into the value box's display, which is why the ratio is left out of the interpreter
            // connection further down.
            mDrivers[index] = new cUserControlDataRepresenter(
                knob, name.c_str(), cProjectUIUtility::GetCompressorRatioRepresentedData(mCompressorType), nullptr,
                cUserControl::DELTA, false, mValueWidgets[index]->GetTextDisplay());
            break;
        case FXParameter:
            if (HasSoftRotaryParameter(index))
            {
                const eIFXDSPProgType program = BlockFXUnit()->GetIFXDSPProgType();
                const sIFXCCParameter parameter = SoftRotaryParameter(index);
                // Format and limits come from the running program's parameter, so a program change
                // needs a new driver and not just a new link.
                const sIFXDSPParameterType range = cFXProgramDefine::GetParameterType(parameter.mType);
                parameterIndex = cFXProgramDefine::GetParameterIndex(program, parameter.mType, parameter.mSubType);
                mDrivers[index] = new cUserControlDriverWrapper(
                    sFXCCFormat::GetKVCCFormat(range.mFormat), knob, name.c_str(), range.mMin, range.mMax, false,
                    nullptr,
                    cFXProgramDefine::IsPrecisionControl(parameter) ? cUserControl::DELTA : cUserControl::ABSOLUTE);
            }
            break;
        default:
            break;
        }
    }
    if (type == SendLevel)
    {
        knob->SetIndicatorStyle(cRotaryWidget::eRotaryStyle(1));
        // Marks 0 dB on the knob instead of its lowest position.
        knob->SetZeroPoint(cSendZeroPoint);
        knob->SetColour(cSendKnobColour);
        const std::string panName =
            EastNames::PageObject(mPageIndex, position, QStringLiteral(" PanControl %1").arg(index + 1).toLatin1());
        // Pan widgets exist in send blocks alone. Both this test and the one on the name must hold
        // before a pan driver is made.
        if (!panName.empty() && mPanWidgets[index] != nullptr)
        {
            cSyscallPollLocker lock;
            mPanDrivers[index] =
                new cUserControlDriverWrapper(&gFormatGainOneDP, mPanWidgets[index], panName.c_str(), 0, cPanUpper,
                                              false, mServices.GetControllers(), cUserControl::ABSOLUTE);
        }
    }
    // Lets the value box follow the driver's own conversion, so the number shown uses the same
    // format and range as the knob.
    if (mDrivers[index] != nullptr && type != CompRatio)
        if (cKVCCValueInterpreterQObject* interpreter = mDrivers[index]->GetValueInterpreter())
            mValueWidgets[index]->ConnectToValueInterpreter(interpreter);
    // The driver test comes first, so no link is tried without one. A failed link leaves the flag
    // false, and the control is then treated as not connectable.
    mControlLinked[index] = mDrivers[index] != nullptr && AttemptToLink(type, index, parameterIndex);
    mPanLinked[index] = mPanDrivers[index] != nullptr && AttemptToLinkSendPan(type, index);
    // The value and the pan are for display here; the finger works on the knob, which
    // UpdateMouseControl rules on separately.
    mValueWidgets[index]->SetMouseControlSuspended(true);
    if (mPanWidgets[index] != nullptr)
        mPanWidgets[index]->SetMouseControlSuspended(true);
    UpdateMouseControl();
}

void cEastComponentBlock::UpdateMouseControl()
{
    // The knobs answer the finger only with the rights the surface's rotaries need.
    const bool permitted = HavePermission();
    // The null test is needed during construction: CreateUserControlDriver calls this for the
    // first knob, when the other two have not been made yet.
    for (cRotaryWidget* knob : mRotaries)
        if (knob != nullptr)
            knob->SetMouseControlSuspended(!permitted);
}

// Finds the right that the block's controls need and asks whether the present user has it. A
// follow block without a channel, an unknown block type and a missing permission service all
// answer no, so doubt locks the knobs.
bool cEastComponentBlock::HavePermission() const
{
    bool input = false;
    switch (EastBlock::BehaviourOf(mBlock))
    {
    case eSoftRotaryFollowMix:
        if (mMixChannel == nullptr)
            return false;
        input = mMixChannel->isInput();
        break;
    case eSoftRotaryFollowSel:
        if (mSelectedChannel == nullptr)
            return false;
        input = mSelectedChannel->isInput();
        break;
    default:
        // A locked block takes the strip type from the block itself, so it needs no channel object
        // to answer.
        input = mBlock.mChannelType == eChannelStripInput;
        break;
    }
    eUserPermissions permission;
    switch (EastBlock::TypeOf(mBlock))
    {
    case eSoftRotaryBlockGate1:
    case eSoftRotaryBlockGate2:
        permission = eUserPermissionInputDynamics;
        break;
    case eSoftRotaryBlockComp1:
    case eSoftRotaryBlockComp2:
        // A compressor needs a different right on an input than on a mix, which is the reason the
        // channel was looked at above. A gate asks for the input right in either case.
        permission = input ? eUserPermissionInputDynamics : eUserPermissionMixCompressor;
        break;
    case eSoftRotaryBlockFX1:
    case eSoftRotaryBlockFX2:
        permission = eUserPermissionFXParameters;
        break;
    case eSoftRotaryBlockSendLevels:
        permission = eUserPermissionChannelRouting;
        break;
    case eSoftRotaryBlockScene:
        permission = eUserPermissionSceneRecall;
        break;
    default:
        return false;
    }
    iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(this);
    return permissions != nullptr && permissions->GetCurrentUserPermission(permission);
}

// Tells whether a knob has something to control now. The display passes ignorePermission as true,
// so a user without the right still sees the knob and its value, while UpdateMouseControl keeps it
// from answering. An unlinked knob gives false before anything else is looked at.
bool cEastComponentBlock::CouldControlBeConnected(UBYTE index, bool ignorePermission) const
{
    using namespace EastComponentBlockDetail;
    if (index >= cControls || !mControlLinked[index])
        return false;
    if (!ignorePermission && !HavePermission())
        return false;
    const eSoftRotaryControlType type = GetControlType(EastBlock::TypeOf(mBlock), index);
    const int model = int(mCompressorType);
    // The models whose attack and release can be set through the ordinary controls. For models 2,
    // 3 and 4 a second compressor part therefore shows no knobs, and the limiter has control types
    // of its own.
    const bool attackRelease = model == 0 || model == 1 || model == cDucker;
    switch (EastBlock::BehaviourOf(mBlock))
    {
    case eSoftRotaryChannelLocked:
        if (type == CompAttack || type == CompRelease)
        {
            // A locked block needs this test for attack and release alone; its other controls
            // count as connectable once they are linked.
            const cChannel* locked = LockedLeftChannel();
            return locked != nullptr && locked->HasComp() && attackRelease;
        }
        return true;
    case eSoftRotaryFollowMix:
        if (type == SendLevel)
            return SendDestination(index) != nullptr;
        return true;
    case eSoftRotaryFollowSel:
    {
        const cChannel* selected = mSelectedChannel;
        // False also when nothing is selected, so the cases below can use it without testing the
        // channel again.
        const bool comp = selected != nullptr && selected->HasComp();
        switch (type)
        {
        case GateAttack:
        case GateRelease:
        case GateHold:
        case GateThreshold:
        case GateDepth:
            return selected != nullptr && selected->HasGate();
        case CompAttack:
        case CompRelease:
            return comp && attackRelease;
        case CompRatio:
        case CompGain:
            // The ducker puts a depth in place of the gain and has no ratio, and the limiter uses
            // input and output, so neither model can drive these two.
            return comp && model != cDucker && model != cPeakLimiter;
        case CompThreshold:
            return comp && model != cPeakLimiter;
        case SendLevel:
            return SendDestination(index) != nullptr;
        case DuckerHold:
        case DuckerDepth:
            return comp && model == cDucker;
        case PeakLimiter76Input:
        case PeakLimiter76Output:
        case PeakLimiter76Attack:
        case PeakLimiter76Release:
            return comp && model == cPeakLimiter;
        case FXParameter:
            return true;
        default:
            return false;
        }
    }
    default:
        return true;
    }
}

// Keeps a second compressor part visible when none of its knobs is. With model 2 on a channel that
// has a compressor, attack and release are both refused by CouldControlBeConnected, yet the
// special block should still appear. Other block types rely on their knobs alone. The bound of 6
// is the last model the block knows.
bool cEastComponentBlock::CouldBlockBeActive() const
{
    if (EastBlock::TypeOf(mBlock) != eSoftRotaryBlockComp2 || int(mCompressorType) > 6)
        return false;
    if (EastBlock::BehaviourOf(mBlock) == eSoftRotaryFollowSel)
        return mSelectedChannel != nullptr && mSelectedChannel->HasComp();
    if (EastBlock::BehaviourOf(mBlock) == eSoftRotaryChannelLocked)
    {
        const cChannel* locked = LockedLeftChannel();
        return locked != nullptr && locked->HasComp();
    }
    return false;
}

// Safe to call again, as a second call does nothing. The knobs are linked before the display is
// worked out. Throughout this class 0 is passed where links are made and 255 where they are
// removed.
void cEastComponentBlock::Link()
{
    if (mLinked)
        return;
    mLinked = true;
    CreateAllSoftRotaryLinks(0);
    ShowHideControls();
}

// Takes back the links but leaves the display as it stands. The pan widgets are asked to
// disconnect on their own after that.
void cEastComponentBlock::Unlink()
{
    if (!mLinked)
        return;
    mLinked = false;
    CreateAllSoftRotaryLinks(255);
    for (cPanWidget* pan : mPanWidgets)
        if (pan != nullptr)
            pan->PublicRequestDisconnection();
}

// Lets the title, the channel texts and the special block appear without Link having been called.
// The knobs themselves still go by their own link flags in either state.
void cEastComponentBlock::ForceControls(bool force)
{
    if (force == mForced)
        return;
    mForced = force;
    ShowHideControls();
}

// Brings the whole block's display into line with the present state. Call it after any change to
// the links, the channel or the model; it keeps no record of what was shown before.
void cEastComponentBlock::ShowHideControls()
{
    for (UBYTE i = 0; i < cControls; ++i)
    {
        if (CouldControlBeConnected(i, true))
            ShowControlsComponents(i);
        else
            HideControlsComponents(i);
    }
    ShowHideTitleLabelsAndSpecialBlock();
    UpdateMouseControl();
}

void cEastComponentBlock::ShowControlsComponents(UBYTE index)
{
    mLabels[index]->show();
    const bool send = EastBlock::TypeOf(mBlock) == eSoftRotaryBlockSendLevels;
    // The value box and the second label stand at the same place, so the send test here and on the
    // next line makes sure that just one of them is seen.
    mValueWidgets[index]->setVisible(!send && IsValueWidgetVisible(index));
    mSecondLabels[index]->setVisible(send);
    mRotaries[index]->show();
    if (mPanWidgets[index] != nullptr)
        mPanWidgets[index]->setVisible(mPanLinked[index]);
}

void cEastComponentBlock::HideControlsComponents(UBYTE index)
{
    mLabels[index]->hide();
    mSecondLabels[index]->hide();
    mValueWidgets[index]->hide();
    mRotaries[index]->hide();
    if (mPanWidgets[index] != nullptr)
        mPanWidgets[index]->hide();
}

void cEastComponentBlock::ShowHideTitleLabelsAndSpecialBlock()
{
    bool active = false;
    // A block that is neither linked nor forced counts as inactive even if its knobs have links,
    // so its texts stay hidden while its page is not in use.
    if (mLinked || mForced)
    {
        for (UBYTE i = 0; i < cControls; ++i)
            active = active || CouldControlBeConnected(i, true);
        active = active || CouldBlockBeActive();
    }
    const eSoftRotaryBlockType type = EastBlock::TypeOf(mBlock);
    if (EastBlock::IsFX(type))
    {
        // An FX block keeps its title and program name even when inactive, and shows the program
        // in the place where other blocks show the channel.
        mTitleDisplay->show();
        mFXProgramNameDisplay->show();
        mChannelNameDisplay->hide();
        mChannelTypeDisplay->hide();
    }
    else if (type == eSoftRotaryBlockGate2 || type == eSoftRotaryBlockComp2)
    {
        // A second part shows no channel texts, because the first part of the pair has them.
        mTitleDisplay->setVisible(active);
        mChannelNameDisplay->hide();
        mChannelTypeDisplay->hide();
        mFXProgramNameDisplay->hide();
    }
    else
    {
        mTitleDisplay->setVisible(active);
        mChannelNameDisplay->setVisible(active);
        mChannelTypeDisplay->setVisible(active);
        mFXProgramNameDisplay->hide();
    }
    if (mSpecialBlock != nullptr)
        mSpecialBlock->setVisible(active);
}

// The channel whose name the block shows, or null for none. In locked mode just first parts and
// sends give one; for FX and second parts the lock does not lead to a name. A locked channel that
// is not valid also counts as none.
cChannel* cEastComponentBlock::FollowedChannel() const
{
    switch (EastBlock::BehaviourOf(mBlock))
    {
    case eSoftRotaryFollowMix:
        return mMixChannel;
    case eSoftRotaryFollowSel:
        return mSelectedChannel;
    case eSoftRotaryChannelLocked:
    {
        const eSoftRotaryBlockType type = EastBlock::TypeOf(mBlock);
        if (type != eSoftRotaryBlockGate1 && type != eSoftRotaryBlockComp1 && type != eSoftRotaryBlockSendLevels)
            return nullptr;
        cChannel* locked = LockedChannel();
        return locked != nullptr && locked->IsValid() ? locked : nullptr;
    }
    default:
        return nullptr;
    }
}

// Fills the name and type texts and follows later renames. It can be called any number of times:
// the connection to the earlier channel is ended first, otherwise that channel's rename would
// overwrite the new name.
void cEastComponentBlock::SetChannelNameInfo()
{
    using namespace EastComponentBlockDetail;
    disconnect(mChannelNameConnection);
    const int behaviour = int(mBlock.mFollowMode);
    // An unknown behaviour is logged, and FollowedChannel then decides what is shown.
    if (behaviour < eSoftRotaryChannelLocked || behaviour > eSoftRotaryFollowMix)
        KV_ERR("SetChannelNameInfo Unknown behaviour: %d", behaviour);
    cChannel* channel = FollowedChannel();
    if (channel == nullptr)
    {
        mChannelNameDisplay->SetText(QString());
        mChannelTypeDisplay->SetText(QString());
        return;
    }
    // The lambda drops the signal's second argument. Naming this object as the context makes Qt
    // end the connection when the block is destroyed. A rename changes the name text alone; the
    // type and number stay.
    mChannelNameConnection = connect(channel, &cChannel::ChannelNameChanged, this,
                                     [this](QString name, cChannel*) { ChannelNameChanged(name); });
    mChannelNameDisplay->SetText(channel->GetName());
    mChannelTypeDisplay->SetText(TypeAndNumber(channel));
}

void cEastComponentBlock::DisconnectChannelNameConnection()
{
    disconnect(mChannelNameConnection);
}

void cEastComponentBlock::ChannelNameChanged(QString ChannelName)
{
    mChannelNameDisplay->SetText(ChannelName);
}

void cEastComponentBlock::ChangeChannel(cChannel* Channel)
{
    // A block that follows a mix or is locked has nothing to redo when the selection moves.
    if (EastBlock::BehaviourOf(mBlock) != eSoftRotaryFollowSel)
        return;
    FollowChannelChange(false, Channel);
}

void cEastComponentBlock::MixChannelChanged(cChannel* Channel)
{
    if (EastBlock::BehaviourOf(mBlock) != eSoftRotaryFollowMix)
    {
        // The mix is remembered even by a block that does not follow it, but no links or texts are
        // touched.
        mMixChannel = Channel;
        return;
    }
    FollowChannelChange(true, Channel);
}

// Moves the block to another channel in a fixed order: remove the links, change the pointer, make
// the links again. The removal has to come while mMixChannel or mSelectedChannel still names the
// old channel, because the links were made for that one. The new channel may be null, in which
// case the names go blank and a follow block loses its permission.
void cEastComponentBlock::FollowChannelChange(bool mix, cChannel* channel)
{
    const bool send = EastBlock::TypeOf(mBlock) == eSoftRotaryBlockSendLevels;
    if (mLinked)
        CreateAllSoftRotaryLinks(255);
    DisconnectChannelNameConnection();
    // Sends also have a link for each level and pan that depends on the followed channel. These
    // are renewed whether or not the block is linked, so the flags are right when Link is called
    // later.
    if (send)
        for (UBYTE i = 0; i < cControls; ++i)
        {
            const eSoftRotaryControlType type = GetControlType(EastBlock::TypeOf(mBlock), i);
            if (mDrivers[i] != nullptr)
            {
                mix ? CreateDynamicFollowMixLink(type, i, 255) : CreateDynamicFollowSelLink(type, i, 255);
                // Cleared at once, so that the knob does not count as linked between the removal
                // and the new attempt.
                mControlLinked[i] = false;
            }
            if (mPanDrivers[i] != nullptr)
            {
                mix ? CreateDynamicFollowMixSendPanLink(type, i, 255) : CreateDynamicFollowSelSendPanLink(type, i, 255);
                mPanLinked[i] = false;
            }
        }
    if (mix)
    {
        mMixChannel = channel;
    }
    else
    {
        mSelectedChannel = channel;
        // The special block keeps a channel pointer of its own and must change with this one,
        // before the links are made again.
        if (mSpecialBlock != nullptr)
            mSpecialBlock->SetSelectedChannel(channel);
    }
    if (send)
        for (UBYTE i = 0; i < cControls; ++i)
        {
            const eSoftRotaryControlType type = GetControlType(EastBlock::TypeOf(mBlock), i);
            if (mDrivers[i] != nullptr)
                mControlLinked[i] =
                    mix ? CreateDynamicFollowMixLink(type, i, 0) : CreateDynamicFollowSelLink(type, i, 0);
            if (mPanDrivers[i] != nullptr)
                mPanLinked[i] =
                    mix ? CreateDynamicFollowMixSendPanLink(type, i, 0) : CreateDynamicFollowSelSendPanLink(type, i, 0);
        }
    SetChannelNameInfo();
    if (mLinked)
        CreateAllSoftRotaryLinks(0);
    // An inactive block need not be redrawn, but its knobs still need the new answer, since the
    // permission depends on whether the channel is an input.
    if (mLinked || mForced)
        ShowHideControls();
    else
        UpdateMouseControl();
}

// Zero means that no rebuild is outstanding.
int cEastComponentBlock::WaitingRebuilds() const
{
    return mIdleWait != nullptr ? mIdleWait->Waiting() : 0;
}

// Replaces the three drivers and their labels after a change of model, then the layout and the
// colours that depend on it. It must not run while links that name the old drivers are still being
// made or removed, so CompressorTypeChanged calls it through the idle wait.
void cEastComponentBlock::RebuildControls()
{
    using namespace EastComponentBlockDetail;
    const eSoftRotaryBlockType type = EastBlock::TypeOf(mBlock);
    for (UBYTE i = 0; i < cControls; ++i)
    {
        mLabels[i]->SetText(GetControlLabel(i));
        mValueWidgets[i]->setVisible(IsValueWidgetVisible(i));
        CreateUserControlDriver(i);
    }
    if (type == eSoftRotaryBlockComp1)
    {
        LayoutCompPart1();
        // The model affects the colours of knobs 1 and 2 in a first part and of knob 2 in a second
        // part; the first knob keeps its own.
        SetFontColours(1);
        SetFontColours(2);
    }
    else if (type == eSoftRotaryBlockComp2)
    {
        LayoutCompPart2();
        SetFontColours(2);
    }
}

void cEastComponentBlock::CompressorTypeChanged()
{
    using namespace EastComponentBlockDetail;
    if (mCompressorTypeWatcher == nullptr)
        return;
    // Reads the model now and not as it was when the signal was queued. If two changes were
    // queued, the first call handles the latest model and the second finds nothing new.
    const eCompressType model = mCompressorTypeWatcher->GetCompressorType();
    if (model == mCompressorType)
        return;
    // A model the block does not know keeps the controls of the last one.
    if (int(model) < 0 || int(model) > cPeakLimiter)
    {
        KV_ERR("Unhandled CompressType: %d (the controls keep model %d)", int(model), int(mCompressorType));
        return;
    }
    if (mSpecialBlock != nullptr)
        mSpecialBlock->CompressorTypeChanged(model);
    // Comes before mCompressorType is written, so that the links are removed under the control
    // types they were made for.
    if (mLinked)
        CreateAllSoftRotaryLinks(255);
    const int previous = int(mCompressorType);
    // The ducker and the limiter bring other control types, and the 16T model other colours. A
    // change to or from one of them needs a rebuild, while 0 to 1 needs just a new ratio list.
    const auto changesControls = [](int m) { return m == c16T || m == cDucker || m == cPeakLimiter; };
    mCompressorType = model;
    // What remains to be done after either kind of change. It reads mCompressorType when it runs
    // and not when it is created, so after a wait it works with the newest model.
    const auto finish = [this] {
        if (mLinked)
            CreateAllSoftRotaryLinks(0);
        // The ratio driver can stay when the controls do, but its list of ratios belongs to the
        // model and is replaced while the chosen position is kept. The cast gives null where the
        // knob has no driver.
        for (UBYTE i = 0; i < cControls; ++i)
            if (GetControlType(EastBlock::TypeOf(mBlock), i) == CompRatio)
                if (auto* ratio = dynamic_cast<cUserControlDataRepresenter*>(mDrivers[i]))
                    ratio->SetDataSetSameIndex(cProjectUIUtility::GetCompressorRatioRepresentedData(mCompressorType));
        if (mLinked || mForced)
            ShowHideControls();
    };
    if (changesControls(previous) || changesControls(int(model)))
    {
        // The old drivers go only after the builder has made or removed every
        // link that names them; a newer change replaces this one.
        const unsigned generation = ++mRebuildGeneration;
        mIdleWait->Request("East block controls", cBuilderIdleLimitMs, [this, generation, finish](bool) {
            if (generation != mRebuildGeneration)
                return;
            RebuildControls();
            finish();
        });
        return;
    }
    // A rebuild still waiting reads the model when it runs.
    if (mIdleWait->Waiting() > 0)
        return;
    finish();
}

// The gate type does not change what the knobs are, so the drivers stay and the links alone are
// renewed. They are removed before mGateType is written and made again after it.
void cEastComponentBlock::GateTypeChanged()
{
    if (mGateTypeWatcher == nullptr)
        return;
    const eGateType type = mGateTypeWatcher->GetGateType();
    if (mSpecialBlock != nullptr)
        mSpecialBlock->GateTypeChanged(type);
    if (mLinked)
        CreateAllSoftRotaryLinks(255);
    mGateType = type;
    if (mLinked)
        CreateAllSoftRotaryLinks(0);
    if (mLinked || mForced)
        ShowHideControls();
}

// Handles a new program on the block's own FX unit; calls from other units or to other block types
// end at once. A program brings other parameters, so labels, value boxes and drivers are all made
// again once the builder is idle.
void cEastComponentBlock::IFXDSPProgTypeChanged(cFXUnit* FXUnit)
{
    if (!EastBlock::IsFX(EastBlock::TypeOf(mBlock)) || FXUnit == nullptr || FXUnit != BlockFXUnit())
        return;
    // Uses the same counter as the compressor change, so a second program change makes the first
    // request do nothing.
    const unsigned generation = ++mRebuildGeneration;
    mIdleWait->Request("East FX block controls", cBuilderIdleLimitMs, [this, generation](bool) {
        if (generation != mRebuildGeneration)
            return;
        // Looked up again when the request runs, because the wait lies between the signal and this
        // point. The parameters are then those of the program running now.
        cFXUnit* fx = BlockFXUnit();
        if (fx != nullptr)
            mFXProgramNameDisplay->SetText(fx->GetProgramName());
        for (UBYTE i = 0; i < cControls; ++i)
        {
            mLabels[i]->SetText(GetControlLabel(i));
            mValueWidgets[i]->setVisible(IsValueWidgetVisible(i));
            CreateUserControlDriver(i);
        }
        if (mLinked)
        {
            // CreateUserControlDriver has dropped each knob's row links with its old driver, so a
            // linked block needs them made again before the display is worked out.
            CreateAllSoftRotaryLinks(0);
            ShowHideControls();
        }
        else if (mForced)
        {
            ShowHideControls();
        }
    });
}

// Sets the text displays first and then the knobs by block type. A type without knobs, such as a
// scene block, gets the text positions alone.
void cEastComponentBlock::Layout()
{
    mTitleDisplay->setGeometry(mTitleRect);
    mChannelNameDisplay->setGeometry(mChannelNameRect);
    mChannelTypeDisplay->setGeometry(mChannelTypeRect);
    mFXProgramNameDisplay->setGeometry(mFXProgramNameRect);
    switch (EastBlock::TypeOf(mBlock))
    {
    case eSoftRotaryBlockGate1:
        LayoutGatePart1();
        break;
    case eSoftRotaryBlockGate2:
        LayoutGatePart2();
        break;
    case eSoftRotaryBlockComp1:
        LayoutCompPart1();
        break;
    case eSoftRotaryBlockComp2:
        LayoutCompPart2();
        break;
    case eSoftRotaryBlockFX1:
    case eSoftRotaryBlockFX2:
        LayoutFX();
        break;
    case eSoftRotaryBlockSendLevels:
        LayoutSendLevels();
        break;
    default:
        break;
    }
}

// Places all knobs from one table in design units. Each row gives the label, then the shared place
// of value and second label, then the knob. The array sizes are part of the parameter types, so a
// table with another number of rows does not compile.
void cEastComponentBlock::PlaceControls(const QPoint (&positions)[cControls][3], const QSize (&labelSizes)[cControls])
{
    using namespace EastComponentBlockDetail;
    const bool send = EastBlock::TypeOf(mBlock) == eSoftRotaryBlockSendLevels;
    for (int i = 0; i < cControls; ++i)
    {
        const auto at = [](QPoint p) { return QPoint(Truncated(p.x()), Truncated(p.y())); };
        mLabels[i]->setFixedSize(Truncated(labelSizes[i].width()), Truncated(labelSizes[i].height()));
        mLabels[i]->move(at(positions[i][0]));
        mValueWidgets[i]->move(at(positions[i][1]));
        // Sends use 20 units in place of the 30 set in the constructor, so the name keeps to one
        // line above the next row.
        if (send)
            mSecondLabels[i]->setFixedSize(Truncated(70), Truncated(20));
        mSecondLabels[i]->move(at(positions[i][1]));
        mRotaries[i]->move(at(positions[i][2]));
    }
}

void cEastComponentBlock::LayoutDynamics(const QRect& specialBlock, bool lowerMiddle)
{
    if (mSpecialBlock != nullptr)
        mSpecialBlock->setGeometry(specialBlock);
    // The middle control stands higher beside a first part's graph than
    // beside a second part's panel; the other two keep their places.
    static const QPoint cHigh[cControls][3] = {
        {{40, 120}, {40, 140}, {10, 130}}, {{10, 140}, {10, 160}, {77, 150}}, {{40, 200}, {40, 220}, {10, 210}}};
    // In design units, the low table puts the middle control 30 further down (label at 170 instead
    // of 140) and the last one 20 further down (220 instead of 200). The first control has the
    // same place in both.
    static const QPoint cLow[cControls][3] = {
        {{40, 120}, {40, 140}, {10, 130}}, {{10, 170}, {10, 190}, {77, 180}}, {{40, 220}, {40, 240}, {10, 230}}};
    static const QSize cSizes[cControls] = {{70, 20}, {68, 20}, {70, 20}};
    PlaceControls(lowerMiddle ? cLow : cHigh, cSizes);
}

void cEastComponentBlock::LayoutGatePart1()
{
    LayoutDynamics(mSpecialBlockRect1, false);
}

void cEastComponentBlock::LayoutGatePart2()
{
    LayoutDynamics(mSpecialBlockRect2, true);
}

// The ducker and the limiter have no ratio knob at the top, so their first part is laid out like a
// gate's, with the middle control high. Other models use the low table, so a change of model needs
// a new layout.
void cEastComponentBlock::LayoutCompPart1()
{
    using namespace EastComponentBlockDetail;
    const int model = int(mCompressorType);
    if (model == cDucker || model == cPeakLimiter)
        LayoutGatePart1();
    else
        LayoutDynamics(mSpecialBlockRect1, true);
}

// The choice is the reverse of the first part's: the ducker has a hold knob here and takes the
// gate's low arrangement, and the other models, the limiter included, take the high one.
void cEastComponentBlock::LayoutCompPart2()
{
    using namespace EastComponentBlockDetail;
    if (IsDucker(int(mCompressorType)))
        LayoutGatePart2();
    else
        LayoutDynamics(mSpecialBlockRect2, false);
}

// FX labels get 30 units of height and the value starts 30 below the label, so a long parameter
// name can use the space without covering its number.
void cEastComponentBlock::LayoutFX()
{
    static const QPoint cPositions[cControls][3] = {
        {{40, 60}, {40, 90}, {1, 70}}, {{3, 135}, {3, 165}, {69, 145}}, {{40, 210}, {40, 240}, {1, 220}}};
    static const QSize cSizes[cControls] = {{70, 30}, {70, 30}, {70, 30}};
    PlaceControls(cPositions, cSizes);
}

void cEastComponentBlock::LayoutSendLevels()
{
    using namespace EastComponentBlockDetail;
    static const QPoint cPositions[cControls][3] = {
        {{48, 60}, {48, 80}, {3, 70}}, {{48, 135}, {48, 155}, {3, 145}}, {{48, 210}, {48, 230}, {3, 220}}};
    static const QSize cSizes[cControls] = {{70, 20}, {70, 20}, {70, 20}};
    PlaceControls(cPositions, cSizes);
    // Each pan stands 15 design units above its row's label: 45 against 60, 120 against 135, 195
    // against 210.
    static const QPoint cPans[cControls] = {{0, 45}, {0, 120}, {0, 195}};
    for (int i = 0; i < cControls; ++i)
        if (mPanWidgets[i] != nullptr)
            mPanWidgets[i]->move(Truncated(cPans[i].x()), Truncated(cPans[i].y()));
}

// Starts a possible swipe or tap and notes where it began. Clearing mSwipeDone here lets each
// press give at most one page change.
void cEastComponentBlock::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mLeftButtonPressed = true;
    mSwipeDone = false;
    mPressPosition[0] = SLONG(std::lround(event->localPos().x()));
    mPressPosition[1] = SLONG(std::lround(event->localPos().y()));
}

void cEastComponentBlock::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || mSwipeDone)
        return;
    const double x = event->localPos().x();
    const double y = event->localPos().y();
    const double t = mSwipeThreshold;
    // How far outside the block the finger is, on the side it left by.
    const double outside = std::max(std::max(-x, x - width()), std::max(-y, y - height()));
    // A finger already a full threshold or more outside is ignored, so a fast jump far out of the
    // block does not turn the page.
    if (outside >= t)
        return;
    // Measured from the press and not from the last move, so a slow drag adds up. With a threshold
    // of 10 and a press at x = 50, a move to 61 gives 11 and emits PageLeft, and a move to 39
    // emits PageRight.
    const double h = x - mPressPosition[0];
    if (outside > 0 || std::abs(h) > t)
    {
        // Set before the signal goes out, so further moves of the same press are ignored and the
        // release below is not taken for a tap.
        mSwipeDone = true;
        if (h > 0)
            emit PageLeft();
        else
            emit PageRight();
    }
}

void cEastComponentBlock::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mLeftButtonPressed = false;
    // A press without a swipe counts as a tap and opens the matching processing tab. It applies to
    // blocks that follow the selection, since that tab belongs to the selected channel; in a
    // locked or mix block a tap does nothing.
    if (!mSwipeDone && EastBlock::BehaviourOf(mBlock) == eSoftRotaryFollowSel)
    {
        const eSoftRotaryBlockType type = EastBlock::TypeOf(mBlock);
        if (EastBlock::IsCompressor(type))
            EastZoneShell::ChangeProcessingTab(this, EastZoneShell::cCompressorTab);
        else if (EastBlock::IsGate(type))
            EastZoneShell::ChangeProcessingTab(this, EastZoneShell::cGateTab);
    }
    mSwipeDone = false;
}
