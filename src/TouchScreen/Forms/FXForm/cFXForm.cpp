/*
 * Builds and runs the FX rack page: a title row with the global tap tempo, a strip of unit
 * buttons, one front or back panel for the selected unit, and the signal panels below. Init queues
 * the building in parts and ends with Connect, which makes the drivers, hooks up the signals and
 * applies the first values. Selection, side and unit type changes meet in ShowSelectedPanel, which
 * makes a missing panel on demand. Arrays indexed by unit number hold the panels, and a null entry
 * means not made yet. Network objects are created and deleted here under the dispatch lock.
 */
#include "TouchScreen/Forms/FXForm/cFXForm.h"

#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Scrolling/cFlickableScrollArea.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/FXForm/FXRackForms.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXHostPrefixes.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitContext.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUniversalBackPanel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/cFXTapUtility.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Forms/cTitleToolbar.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QPalette>
#include <QScrollBar>
#include <QSignalMapper>

#include <cmath>
#include <utility>
#include <vector>

namespace FXFormDetail
{
constexpr char cFrontPanelTag[] = "FXFrontPanel";
constexpr char cFedTag[] = "FXFed";
// Touch-screen font styles: small label (10 point, light grey) and caption
// (9 point, white).
constexpr int cSmallLabelStyle = 8;
constexpr int cCaptionStyle = 19;

// A bottom-area panel built and not hidden by the page.
bool Shown(const QWidget* panel)
{
    // isHidden stays false while just an ancestor is hidden, so the answer does not change when
    // the whole page leaves the screen; isVisible would.
    return panel && !panel->isHidden();
}

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

// Rounds to the nearest pixel where Truncated drops the fraction: at a factor of 1.5, a design
// size of 5 gives 8 here and 7 there. Swapping them can shift a widget by a pixel.
int Rounded(double design)
{
    return int(std::lround(design * Factor()));
}

int Truncated(double design)
{
    return int(design * Factor());
}

// Position and size are rounded separately, so a right edge can differ from its own rounded value:
// at 1.5, x 9 and width 5 give 14 and 8, ending at 22 and not at 21.
QRect Scaled(int x, int y, int w, int h)
{
    return QRect(Rounded(x), Rounded(y), Rounded(w), Rounded(h));
}

const sFontStyle& Style(const iUIStyles& styles, int entry)
{
    return styles.TouchScreenFonts()->Style(entry);
}

QString Tr(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("cFXForm", text, comment);
}
} // namespace FXFormDetail

cFXControlUnitBase* cFXForm::CreateFXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit,
                                                 const sFXUnitContext& context)
{
    return cFXControlUnitFactory::CreateFXControlUnit(name, parent, unit, context);
}

// Collects what the unit panels and buttons need. An optional service that is absent leaves its
// field as the context's default, so users of the context must allow for that; the styles are
// always set.
sFXUnitContext cFXForm::UnitContextOf(const cTouchScreenServices& services)
{
    sFXUnitContext context;
    if (const iUIImages* images = services.GetImages())
        context.mImages = images->GetFXImages();
    context.mControllers = services.GetControllers();
    if (const iUISendReceivePoints* points = services.GetSendReceivePoints())
        context.mPoints = points->GetAudioSendReceivePointManager();
    if (const iUINamesAndColours* names = services.GetNamesAndColours())
        context.mNameColours = names->GetUINameColourManager();
    if (const iUIMemory* memory = services.GetMemory())
        context.mLibrary = memory->GetLibraryManagerClient();
    if (iUIChannels* channels = services.GetChannels())
        context.mConfiguration = channels->ChannelSignals();
    context.mStyles = &services.GetStyles();
    return context;
}

cFXForm::cFXForm(const cTouchScreenServices& services, QWidget* parent, iFXRackForms* forms)
    : cFormBase(parent)
    , mServices(services)
    , mForms(forms)
{
    mHelpKey = QStringLiteral("FX");
    // Matches the side shown first: the page starts with front panels, and the two side buttons
    // keep this key in step afterwards.
    mHelpSubKey = QString::fromLatin1(FXFormDetail::cFrontPanelTag);
    setObjectName(QStringLiteral("FXForm"));
    mSurfacePAFLNumber = FXHostPrefixes::SurfacePAFLNumber(mServices.GetStyles());
    // Made before Init, so it exists by the time a unit's type change asks for it.
    mIdleWait = new cBuilderIdleWait(this);
    Init();
}

cFXForm::~cFXForm()
{
    // The drivers were created under the dispatch lock and must leave under it too. The lock is
    // held to the end of the body, over all four deletions.
    cSyscallPollLocker lock;
    delete mSurfacePAFLDriver;
    delete mDirectOutSourceDriver;
    delete mDirectOutFollowFaderDriver;
    delete mDirectOutFollowMuteDriver;
}

// Returns null without a rack or for an index out of range, so callers test the result before
// using it.
cFXUnit* cFXForm::Unit(int index) const
{
    return mFXRack != nullptr && index >= 0 && index < cUnits ? mFXRack->GetFXUnit(UBYTE(index)) : nullptr;
}

void cFXForm::Init()
{
    // Built ahead, the page is made in parts, each in a step of its own: the
    // title and the frame of the unit buttons, each button, the bottom
    // panels' frames and library, each unit's bottom panels, then the first
    // unit's front panel, the links and the rest. Nothing reaches the page
    // from outside before its last part connects it.
    std::vector<cScreensAhead::tPart> parts;
    parts.emplace_back([this] {
        // Filled, with nothing: the screen's background shows behind the rack.
        QPalette clear = palette();
        clear.setBrush(backgroundRole(), Qt::transparent);
        setPalette(clear);
        setAutoFillBackground(true);
        if (iUIFXRackSource* source = mServices.GetFXRackSource())
            mFXRack = static_cast<cFXRack*>(source->GetFXRack());
        // The link lists come first, one of each kind per unit, so that they are there when the
        // last part makes the assignments.
        for (int u = 0; u < cUnits; ++u)
        {
            mSendLinks[size_t(u)] = std::make_unique<tLinks>();
            mReturnLinks[size_t(u)] = std::make_unique<tLinks>();
            mCurrentMixLinks[size_t(u)] = std::make_unique<tLinks>();
            mInsertLinks[size_t(u)] = std::make_unique<tLinks>();
        }
        InitTitle();
        InitButtonPanel();
    });
    for (int u = 0; u < cUnits; ++u)
        parts.emplace_back([this, u] { AddUnitButton(u); });
    parts.emplace_back([this] {
        // The strip is handed to the scroll area once it holds its buttons, after the parts that
        // add them.
        mButtonScrollArea->setWidget(mButtonStrip);
        InitBottomPanels();
    });
    for (int u = 0; u < cUnits; ++u)
        parts.emplace_back([this, u] { CreateUnitPanels(u); });
    parts.emplace_back([this] {
        connect(mPEQSignalMapper, &QSignalMapper::mappedInt, this, &cFXForm::PEQButtonPressedRequested);
        mSelectedFXUnit = 0;
        mShowingBackPanel = false;
        // Just the first unit gets its panel now. The other units' panels are made when they are
        // first selected, which spreads the cost.
        if (cFXUnit* unit = Unit(0))
        {
            CreateFXFrontPanel(unit);
            mFXButton[0]->SetOn(true);
            ShowSelectedPanel();
        }
    });
    parts.emplace_back([this] { Connect(); });
    cScreensAhead::BuildInParts(this, std::move(parts));
}

// Runs as the last part, because the steps below use the buttons, the library and the bottom
// panels of all units. The drivers must be made first: ConnectSignals connects them and the reads
// after it use them.
void cFXForm::Connect()
{
    mCurrentMixChannel = nullptr;
    {
        cSyscallPollLocker lock;
        mSurfacePAFLDriver = new cSwitchWidgetDriver("FX Surface PAFL Driver", nullptr, nullptr);
        mDirectOutSourceDriver = new cSwitchWidgetDriver("FX Direct Out Source", nullptr, nullptr);
        mDirectOutFollowFaderDriver = new cSwitchWidgetDriver("FX Direct Out Follow Fader", nullptr, nullptr);
        mDirectOutFollowMuteDriver = new cSwitchWidgetDriver("FX Direct Out Follow Mute", nullptr, nullptr);
    }
    ConnectSignals();
    if (mForms && mLibraryForm)
        mForms->SetLibraryUnit(mLibraryForm, mSelectedFXUnit);

    // Signals report later changes alone, so the present switch values are read and applied by
    // hand. Doing it after connecting leaves no gap in which a change could be missed.
    DirectOutSource(mDirectOutSourceDriver->ReadSwitch());
    DirectOutFollowFader(mDirectOutFollowFaderDriver->ReadSwitch());
    DirectOutFollowMute(mDirectOutFollowMuteDriver->ReadSwitch());
    if (iUIChannels* channels = mServices.GetChannels())
        MixChannelChanged(channels->GetCurrentMixChannel());
    CreateStaticAssignments();
    for (int u = 0; u < cUnits; ++u)
    {
        cFXUnit* unit = Unit(u);
        if (!unit)
            continue;
        // Units come after the direct output values and the current mix have been applied. A rack
        // without some unit simply skips it.
        ResetSendPointMeters(unit);
        ResetReceivePointMeters(unit);
        CreateDynamicSendAssignments(unit);
        CreateDynamicReturnAssignments(unit);
        CreateInsertInAssignments(unit);
    }
    // Resize sets the geometry of panels without testing them for null, so it has to wait until
    // they are all built.
    ResetBottomPanels();
    Resize();
}

void cFXForm::InitTitle()
{
    using namespace FXFormDetail;
    mTitleToolbar = new cTitleToolbar(this);
    mTitleToolbar->SetTitle(Tr("FX", "Page title"));

    // Serves as a tap key as well as a display: it reports the times of its presses, which go to
    // GlobalTapPressed, and mouse movement does not change the value.
    mGlobalTapValue = new cValueWidget(Style(mServices.GetStyles(), cSmallLabelStyle), QSize(Rounded(120), Rounded(20)),
                                       cValueWidget::eDisplayStyle(0), nullptr);
    mGlobalTapValue->SetDontToggleConnection(true);
    mGlobalTapValue->SetReportMousePressTimes(true);
    mGlobalTapValue->SetMouseMoveControlEnabled(false);
    auto* component = new cLabeledComponent(this);
    component->Init(Tr("Global Tap Tempo"), Style(mServices.GetStyles(), cCaptionStyle), mGlobalTapValue, 2,
                    LABEL_ABOVE);
    mTapComponent = component;
    cExternalControllerManagerBase* controllers = mServices.GetControllers();
    {
        // Creating the driver adds a network object, hence the dispatch lock. It is given the
        // value widget and the global tempo limits, the same limits GlobalTapPressed checks.
        cSyscallPollLocker lock;
        mGlobalTapDriver = new cUserControlDriverWrapper(
            sFXCCFormat::GetKVCCFormat(eIFXDSPParamFormat(27)), mGlobalTapValue, "Touchscreen FX Global Tap Tempo",
            cFXTapUtility::GetGlobalMsMin(), cFXTapUtility::GetGlobalMsMax(), false, controllers, cUserControl::DELTA);
    }
    mGlobalTapValue->ConnectToValueInterpreter(mGlobalTapDriver->GetValueInterpreter());
    // No tap has been timed yet, so the first press starts the measurement and sends nothing.
    mTapTimeValid = false;
    mLastTapTime = 0;
    const std::string tap =
        UnitObjectName::Join(FXHostPrefixes::EnginePrefix(mServices.GetStyles()), FXGlobalTapTempoProtocol::cName);
    mGlobalTapDriver->Link(
        ParameterLink::AtMethod(tap.c_str(), ParameterFamily::Method(FXGlobalTapTempoProtocol::eGlobalMs, 0)), 0, true);

    const auto button = [this](const QString& label) {
        auto* b = new cSwitchWidget(this);
        SetSwitchWidgetStyleAndFonts(b, QStringLiteral("MOMENTARY_DEFAULT"));
        b->SetLabelText(label);
        return b;
    };
    mFrontPanelButton = button(Tr("Front Panel"));
    mFrontPanelButton->setObjectName(QStringLiteral("FrontPanelButton"));
    mBackPanelButton = button(Tr("Back Panel"));
    mBackPanelButton->setObjectName(QStringLiteral("BackPanelButton"));
    // Tempo reacts to the press, whose time matters; the two side buttons act on release.
    connect(mGlobalTapValue, &cValueWidget::MousePressTime, this, &cFXForm::GlobalTapPressed);
    connect(mFrontPanelButton, &cSwitchWidget::Released, this, &cFXForm::FrontPanelButton);
    connect(mBackPanelButton, &cSwitchWidget::Released, this, &cFXForm::BackPanelButton);
}

void cFXForm::InitButtonPanel()
{
    using namespace FXFormDetail;
    mButtonPanel = new cStyledPanel(this);
    mButtonPanel->SetStyle(QStringLiteral("TRANSPARENT"), true);
    mButtonScrollArea = new cFlickableScrollArea(mButtonPanel);
    mButtonScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mButtonScrollArea->SetHorizontalFlick(true, Truncated(2));
    // Made where it is shown: the buttons made in a strip without a parent
    // were all restyled when the strip moved into the area.
    mButtonStrip = new QWidget(mButtonScrollArea->viewport());
    mButtonStrip->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);"));
}

// The button is made even when the unit is null, so mFXButton has an entry for every index. Resize
// and the selection code use the entries without testing them.
void cFXForm::AddUnitButton(int unit)
{
    auto* button = new cFXUnitButton(this, Unit(unit), mButtonStrip, UnitContext());
    button->setObjectName(QStringLiteral("cFXForm::mFXButton:%1").arg(unit));
    mFXButton[size_t(unit)] = button;
}

void cFXForm::ConnectSignals()
{
    // The unit signals carry the unit itself, so one slot serves all units and finds the number
    // from its argument.
    for (int u = 0; u < cUnits; ++u)
    {
        cFXUnit* unit = Unit(u);
        if (!unit)
            continue;
        connect(unit, qOverload<cFXUnit*>(&cFXUnit::ReceivePointUpdated), this, &cFXForm::ReceivePointUpdated);
        connect(unit, qOverload<cFXUnit*>(&cFXUnit::SendPointUpdated), this, &cFXForm::SendPointUpdated);
        connect(unit, &cFXUnit::ExpandedIOTypeChanged, this, &cFXForm::ExpandedIOTypeChanged);
        connect(unit, &cFXUnit::IFXDSPProgTypeChanged, this, &cFXForm::IFXDSPProgTypeChanged);
    }
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cFXForm::MixerConfigurationChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cFXForm::InputConfigurationChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixChannelChanged, this, &cFXForm::MixChannelChanged);
    }
    // Queued, so the slots run later from the page's event loop and not inside the driver's own
    // call.
    connect(mDirectOutSourceDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutSource,
            Qt::QueuedConnection);
    connect(mDirectOutFollowFaderDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutFollowFader,
            Qt::QueuedConnection);
    connect(mDirectOutFollowMuteDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutFollowMute,
            Qt::QueuedConnection);
    connect(mSurfacePAFLDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::SurfacePAFLChanged,
            Qt::QueuedConnection);
}

// Sets the tempo from the time between two presses. The first press is just remembered; after that
// each press ends one interval and starts the next, even when its interval is refused.
void cFXForm::GlobalTapPressed(long TimeStamp)
{
    if (!mTapTimeValid)
    {
        mLastTapTime = TimeStamp;
        mTapTimeValid = true;
        return;
    }
    // Widened to 64 bits before subtracting, as long has 32 bits on some platforms. The comparison
    // below multiplies the interval by 10 and needs the room too.
    qint64 interval = qint64(TimeStamp) - mLastTapTime;
    mLastTapTime = TimeStamp;
    const qint64 minimum = cFXTapUtility::GetGlobalMsMin();
    const qint64 maximum = cFXTapUtility::GetGlobalMsMax();
    // A slow tap just past the longest time still sets the longest.
    if (interval > maximum && interval * 10 <= maximum * 12)
        interval = maximum;
    // An interval up to a fifth over the limit has been cut to it: were the maximum 2000, 2400
    // would be sent as 2000 and 2401 dropped. Short intervals are not raised to the minimum. The
    // cast relies on the maximum fitting a UWORD.
    if (interval >= minimum && interval <= maximum)
        mGlobalTapDriver->PostContinuousControllerValue(UWORD(interval));
}

// Selection from outside the page. It passes false for a user press, so an external controller in
// use is not released, and ignores numbers out of range before they are narrowed to a byte.
void cFXForm::FXUnitSelected(int unit, bool /*inMainSlot*/)
{
    if (unit >= 0 && unit < cUnits)
        FXUnitSelected(UBYTE(unit), false);
}

void cFXForm::FXUnitSelected(UBYTE index, bool userPressed)
{
    // Selecting the current unit again does nothing, so its popup and controller stay as they are.
    if (index == mSelectedFXUnit || index >= cUnits)
        return;
    if (userPressed)
        cFormServices::ReleaseExternalController(this);
    // The old number is kept because the clean-up has to finish on the old unit: its panel,
    // button, bottom panels and popup are put away before the selection moves on.
    const UBYTE old = mSelectedFXUnit;
    if (mShowingBackPanel)
    {
        if (mBackPanels[old])
            mBackPanels[old]->hide();
    }
    else if (mFrontPanels[old])
        mFrontPanels[old]->hide();
    mFXButton[old]->SetOn(false);
    HideUnitBottom(old);
    ClosePEQPopup(old);

    // Changed before ShowSelectedPanel and ResetBottomPanels, which read the selection from here.
    mSelectedFXUnit = index;
    ShowSelectedPanel();
    mFXButton[index]->SetOn(true);
    if (mForms && mLibraryForm)
        mForms->SetLibraryUnit(mLibraryForm, index);
    ResetBottomPanels();
    cFXUnitButton* button = mFXButton[index];
    // The last two arguments are margins around the button's top left corner. Giving its own width
    // and height brings the whole button into view, not just the corner.
    mButtonScrollArea->ensureVisible(button->x(), button->y(), button->width(), button->height());
}

// Shows the selected unit's panel for the current side and makes it if there is none. It hides
// nothing, so the caller must have hidden the panel shown before.
void cFXForm::ShowSelectedPanel()
{
    cFXUnit* unit = Unit(mSelectedFXUnit);
    if (!unit)
        return;
    cFormBase* panel = nullptr;
    if (mShowingBackPanel)
    {
        if (!mBackPanels[mSelectedFXUnit])
            CreateFXBackPanel(unit);
        panel = static_cast<cFormBase*>(mBackPanels[mSelectedFXUnit]);
    }
    else
    {
        if (!mFrontPanels[mSelectedFXUnit])
            CreateFXFrontPanel(unit);
        panel = mFrontPanels[mSelectedFXUnit];
    }
    if (!panel)
        return;
    panel->show();
    // Tells the form base which child is active, after the panel has been shown.
    UpdateActiveChildAndInform(panel);
}

// The library counts as open while it has any local layer widgets; no flag is kept here that could
// fall out of step.
bool cFXForm::LibraryOpen() const
{
    return mLibraryForm && !mLibraryForm->GetLocalLayerWidgets().isEmpty();
}

cHelpLinkedObject* cFXForm::GetLinkedChild() const
{
    // The library goes first, as it lies over the panels; then the signal panels, then the base
    // class's choice.
    if (LibraryOpen())
        return mLibraryForm;
    // The panels show only while the unit is fed (or, with expanded I/O,
    // its output panel alone): their bubbles with them.
    const size_t i = mSelectedFXUnit;
    // Worked out afresh at each call. An empty key stands for a hidden panel, so with both panels
    // hidden the base class answers.
    mSignalPanelsHelp.mHelpKey = FXFormDetail::Shown(mOutputPanels[i]) ? QStringLiteral("FXUnitOutput") : QString();
    mSignalPanelsHelp.mHelpSubKey = FXFormDetail::Shown(mSendPanels[i]) ? QStringLiteral("FXUnitSignals") : QString();
    if (!mSignalPanelsHelp.mHelpKey.isEmpty() || !mSignalPanelsHelp.mHelpSubKey.isEmpty())
        return &mSignalPanelsHelp;
    return cFormBase::GetLinkedChild();
}

void cFXForm::AppendHelpKeys(QStringList& path) const
{
    // With the send panel shown and the front side up, the path gains FXFed and FXFrontPanel;
    // unfed and on the back side it gains the page's own key alone.
    path.append(FXFormDetail::Shown(mSendPanels[mSelectedFXUnit]) ? QString::fromLatin1(FXFormDetail::cFedTag)
                                                                  : mHelpKey);
    if (!mHelpSubKey.isEmpty())
        path.append(mHelpSubKey);
}

// The open library lies over the unit's panel and beside the rack's keys:
// the rack's bubbles would lie on its lists and keys.
bool cFXForm::HelpKeysOnPath() const
{
    return !LibraryOpen();
}

void cFXForm::FrontPanelButton()
{
    // The back side has no sub key: BackPanelButton clears what is set here. Help already on the
    // screen is hidden because it belongs to the side being left.
    mHelpSubKey = QString::fromLatin1(FXFormDetail::cFrontPanelTag);
    cFormServices::HideHelp(this);
    SetShowingBackPanel(false);
}

void cFXForm::BackPanelButton()
{
    mHelpSubKey.clear();
    cFormServices::HideHelp(this);
    SetShowingBackPanel(true);
}

void cFXForm::SetShowingBackPanel(bool back)
{
    // Closing the popups comes before the test for a change, so pressing the button of the side
    // already shown still closes them.
    ClosePEQPopup(mSelectedFXUnit);
    if (mForms && mLibraryForm)
        mForms->SetLibraryPopupState(mLibraryForm, false);
    if (back == mShowingBackPanel)
        return;
    mShowingBackPanel = back;
    cFXUnit* unit = Unit(mSelectedFXUnit);
    if (!unit)
        return;
    // Both sides are made here, since the line that hides the other one uses its pointer without a
    // test.
    if (!mFrontPanels[mSelectedFXUnit])
        CreateFXFrontPanel(unit);
    if (!mBackPanels[mSelectedFXUnit])
        CreateFXBackPanel(unit);
    cFormBase* front = mFrontPanels[mSelectedFXUnit];
    cFormBase* backPanel = static_cast<cFormBase*>(mBackPanels[mSelectedFXUnit]);
    (back ? front : backPanel)->hide();
    ShowSelectedPanel();
}

// Leaves the new panel hidden, for ShowSelectedPanel to show. It overwrites the unit's entry
// without deleting what was there, so callers make sure that the entry is null or drop the old
// panel first.
void cFXForm::CreateFXFrontPanel(cFXUnit* unit)
{
    const UBYTE number = unit->GetFXUnitNumber();
    cFXControlUnitBase* panel = CreateFXControlUnit("FXForm", this, unit, UnitContext());
    mFrontPanels[number] = panel;
    panel->hide();
    panel->move(0, FXFormDetail::Truncated(150));
    AddChildForm(panel);
    // On a page already visible, the announcement to its child forms has passed, so a panel made
    // late for the selected unit is told here.
    if (number == mSelectedFXUnit && isVisible())
        panel->AboutToShowForm();
}

// Works like CreateFXFrontPanel and has the same precondition, but one panel class serves every
// unit type. A type change therefore drops front panels and leaves this one.
void cFXForm::CreateFXBackPanel(cFXUnit* unit)
{
    const UBYTE number = unit->GetFXUnitNumber();
    auto* panel = new cFXUniversalBackPanel(this, unit, UnitContext());
    mBackPanels[number] = panel;
    panel->hide();
    panel->move(0, FXFormDetail::Truncated(150));
    AddChildForm(panel);
    if (number == mSelectedFXUnit && isVisible())
        panel->AboutToShowForm();
}

void cFXForm::UpdateFXPanel()
{
    // The two sides have different types, so both are cast to QWidget to give the conditional one
    // type. The panel may not exist yet.
    QWidget* panel = mShowingBackPanel ? static_cast<QWidget*>(mBackPanels[mSelectedFXUnit])
                                       : static_cast<QWidget*>(mFrontPanels[mSelectedFXUnit]);
    if (panel)
        panel->update();
}

// Removes the panel from the child forms and clears the entry before deleting it, so nothing here
// still points at it. The next ShowSelectedPanel for that side makes a new one.
void cFXForm::DropFrontPanel(UBYTE unit)
{
    cFXControlUnitBase* panel = mFrontPanels[unit];
    if (!panel)
        return;
    RemoveChildForm(panel);
    mFrontPanels[unit] = nullptr;
    // Its controls' network objects leave under the dispatch lock.
    cSyscallPollLocker lock;
    delete panel;
}

// A unit without a front panel needs nothing, as one made later takes the type of that moment.
void cFXForm::IFXDSPProgTypeChanged(cFXUnit* FXUnit)
{
    if (!FXUnit)
        return;
    const UBYTE unit = FXUnit->GetFXUnitNumber();
    if (unit >= cUnits || !mFrontPanels[unit])
        return;
    // A panel off the screen is dropped at once and made again when needed. This includes the
    // selected unit's panel while the page is hidden, which AboutToShowForm then replaces. The
    // wait below captures the unit number and not the panel, because the panel may be gone by
    // then.
    if (!mFrontPanels[unit]->isVisible())
    {
        DropFrontPanel(unit);
        return;
    }
    // The shown panel changes once the links queued before it are made.
    mIdleWait->Request("FX rack front panel", cBuilderIdleLimitMs,
                       [this, unit](bool) { ReplaceShownFrontPanel(unit); });
}

// Runs after a wait, so it looks up panel and unit again and gives up if either is missing.
void cFXForm::ReplaceShownFrontPanel(UBYTE unit)
{
    cFXControlUnitBase* panel = mFrontPanels[unit];
    cFXUnit* fxUnit = Unit(unit);
    if (!panel || !fxUnit)
        return;
    // Compares the panel's type with the unit's present one. If they agree, for instance after a
    // change there and back, the panel is reset in place and stays on the screen.
    if (panel->GetFXUnitType() == fxUnit->GetSFXUnitType().mUnitType)
    {
        cSyscallPollLocker lock;
        panel->ResetControlUnit();
        return;
    }
    DropFrontPanel(unit);
    {
        cSyscallPollLocker lock;
        CreateFXFrontPanel(fxUnit);
    }
    // The new panel starts hidden. The user may have chosen another unit or the back side during
    // the wait, and then it stays so.
    if (unit == mSelectedFXUnit && !mShowingBackPanel)
        ShowSelectedPanel();
}

void cFXForm::ExpandedIOTypeChanged(cFXUnit* FXUnit)
{
    // The bottom area belongs to the selected unit. Another unit's change is picked up when it is
    // selected, as FXUnitSelected also resets these panels.
    if (FXUnit && FXUnit->GetFXUnitNumber() == mSelectedFXUnit)
        ResetBottomPanels();
}

void cFXForm::AboutToShowForm()
{
    ConnectPEQHighlights();
    // The front panel may have been dropped while the page was hidden. It is replaced before the
    // base class call, so that it is a child form by then.
    if (!mShowingBackPanel && !mFrontPanels[mSelectedFXUnit])
        ShowSelectedPanel();
    cFormBase::AboutToShowForm();
    if (mLibraryForm)
        mLibraryForm->AboutToShowForm();
}

void cFXForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    // The library is told separately, in the same order as when showing: the base class first.
    if (mLibraryForm)
        mLibraryForm->AboutToHideForm();
}

void cFXForm::Resize()
{
    using namespace FXFormDetail;
    const QSize fx = cFXGUIIdentity::GetFXSize();
    // Just the 326 added for the rows around the panel is scaled here; the FX size is used as it
    // comes.
    setFixedSize(fx.width(), int(fx.height() + 326 * Factor()));
    mTitleToolbar->setGeometry(Scaled(0, 0, 115, 36));
    mTapComponent->move(Truncated(255), Truncated(2));
    mTapComponent->adjustSize();
    mFrontPanelButton->setGeometry(Scaled(508, 4, 110, 30));
    mBackPanelButton->setGeometry(Scaled(622, 4, 110, 30));
    mButtonPanel->setGeometry(0, Rounded(46), width(), Rounded(102));
    mButtonScrollArea->setGeometry(Scaled(9, 5, 772, 92));
    mButtonStrip->setGeometry(Scaled(0, 0, 1547, 78));
    mButtonScrollArea->viewport()->setFixedHeight(mButtonStrip->height());
    // The scroll bar under the strip keeps its own height at any scale: on
    // a small screen's the area grows to hold both, so that the bar does not
    // cover the keys' second name line.
    const int bar = mButtonScrollArea->horizontalScrollBar()->sizeHint().height();
    // At factor 1 the area leaves 92 - 78 = 14 pixels for the bar. At 0.5 it leaves 46 - 39 = 7,
    // so a bar of 14 makes the area grow to 53.
    if (mButtonStrip->height() + bar > mButtonScrollArea->height())
        mButtonScrollArea->resize(mButtonScrollArea->width(), mButtonStrip->height() + bar);
    // The step is multiplied up before truncating, so errors do not add up along the strip: at
    // 1.5, button 3 stands at int(436.5) = 436.
    for (int i = 0; i < cUnits; ++i)
        mFXButton[size_t(i)]->move(int(97 * i * Factor()), 0);
    if (mLibraryForm)
        mLibraryForm->setGeometry(Scaled(10, 428, 130, 162));
    for (int u = 0; u < cUnits; ++u)
    {
        // The four panels stand side by side with gaps of 5: the send panel ends at 145 + 218 =
        // 363 and the output panel starts at 368. A changed width means moving those to its right.
        mSendPanels[size_t(u)]->setGeometry(Scaled(145, 428, 218, 162));
        mOutputPanels[size_t(u)]->setGeometry(Scaled(368, 428, 80, 162));
        mReturnPanels[size_t(u)]->setGeometry(Scaled(453, 428, 218, 162));
        mCurrentMixPanels[size_t(u)]->setGeometry(Scaled(676, 428, 103, 162));
        PlaceInsertForm(u);
    }
}

void cFXForm::PlaceInsertForm(int unit)
{
    // The insert form takes the place of the four signal panels, from 145 to 785. A unit without
    // one is skipped.
    if (mInsertForms[size_t(unit)])
        mInsertForms[size_t(unit)]->Form()->setGeometry(FXFormDetail::Scaled(145, 428, 640, 162));
}
