#include "TouchScreen/Core/Help/cTouchScreenHelp.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "Surface/Protocol/BankSwitcherProtocol.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Popups/cHelpViewer.h"

constexpr char cTouchScreenHelp::cHomeSwitchName[];

namespace TouchScreenHelpTables
{
// By touch-screen type: Processing, Settings, Unified, External.
const cTouchScreenHelp::sHelpNames cNames[] = {
    {"Processing Touchscreen Help Switch", SurfacePanelProtocol::cProcessingHelpSwitch, "ProcessingScreen"},
    {"Touchscreen Help Switch", SurfacePanelProtocol::cSettingsHelpSwitch, "SettingsScreen"},
    {"Touchscreen Help Switch", SurfacePanelProtocol::cSettingsHelpSwitch, "UnifiedScreen"},
    {"Touchscreen Help Switch", nullptr, nullptr},
};

// How long the user is told that there is no help to show.
constexpr int cNoHelpFileMs = 4000;

bool HasHomeSwitch(eTouchScreenType type)
{
    return type == TOUCH_SCREEN_TYPE_SETTINGS || type == TOUCH_SCREEN_TYPE_UNIFIED;
}
}

const cTouchScreenHelp::sHelpNames& cTouchScreenHelp::NamesOf(eTouchScreenType type)
{
    const int index = type >= TOUCH_SCREEN_TYPE_PROCESSING && type <= TOUCH_SCREEN_TYPE_EXTERNAL
                          ? int(type)
                          : int(TOUCH_SCREEN_TYPE_EXTERNAL);
    return TouchScreenHelpTables::cNames[index];
}

cTouchScreenHelp::cTouchScreenHelp(cUserInterfaceDialog& dialog, cHelpViewer* viewer)
    : QObject(&dialog)
    , mDialog(dialog)
    , mViewer(viewer)
{
    setObjectName(QStringLiteral("TouchScreenHelp"));
    {
        cSyscallPollLocker dispatch;
        mHelpSwitch = std::make_unique<cQtSignalSlotSwitchDriver>();
        if (TouchScreenHelpTables::HasHomeSwitch(dialog.GetTouchScreenType()))
            mHomeSwitch = std::make_unique<cQtSignalSlotSwitchDriver>();
    }
    connect(mHelpSwitch.get(), QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cTouchScreenHelp::HardwareHelpSwitchPressed);
    if (mHomeSwitch)
        connect(mHomeSwitch.get(), QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cTouchScreenHelp::HardwareHomeSwitchPressed);
    if (mViewer)
        connect(mViewer.data(), &cHelpViewer::AllHelpTurnedOff, this, &cTouchScreenHelp::TurnHelpSwitchOff);
}

cTouchScreenHelp::~cTouchScreenHelp()
{
    // The drivers' switch objects are network objects.
    cSyscallPollLocker dispatch;
    mHelpSwitch.reset();
    mHomeSwitch.reset();
}

void cTouchScreenHelp::LinkSwitches(const std::string& surfacePrefix)
{
    if (!mSwitchesToLink)
        return;
    mSwitchesToLink = false;
    const sHelpNames& names = NamesOf(mDialog.GetTouchScreenType());
    cSyscallPollLocker dispatch;
    mHelpSwitch->setNetObjectName(QString::fromLatin1(names.mHelpSwitch), true);
    if (names.mSurfaceHelpSwitch)
    {
        const std::string surfaceHelp = UnitObjectName::Join(surfacePrefix, names.mSurfaceHelpSwitch);
        if (!surfaceHelp.empty())
            mHelpSwitch->Link(ParameterLink::AtMethod(surfaceHelp.c_str(), PARAMETER_BASE), 0, 1);
    }
    if (!mHomeSwitch)
        return;
    mHomeSwitch->setNetObjectName(QString::fromLatin1(cHomeSwitchName), true);
    const std::string surfaceHome = UnitObjectName::Join(surfacePrefix, BankSwitcherProtocol::cHomeSwitchName);
    if (!surfaceHome.empty())
        mHomeSwitch->Link(ParameterLink::AtMethod(surfaceHome.c_str(), PARAMETER_BASE), 0, 1);
}

void cTouchScreenHelp::ConnectHelpHideSignals(const cTouchScreenServices* services)
{
    if (!services)
        return;
    const eTouchScreenType type = mDialog.GetTouchScreenType();
    iUISurfaceControls* controls = services->GetSurfaceControls();
    if (cUISetupSwitchManager* setup = controls ? controls->GetUISetupSwitchManager() : nullptr)
        connect(setup, &cUISetupSwitchManager::SetupSwitchState, this, &cTouchScreenHelp::HideHelp,
                Qt::UniqueConnection);
    if (type == TOUCH_SCREEN_TYPE_SETTINGS || type == TOUCH_SCREEN_TYPE_UNIFIED)
    {
        iUIMemory* memory = services->GetMemory();
        if (cSceneManagerIntermediateClient* scenes = memory ? memory->GetSceneManagerIntermediateClient() : nullptr)
            connect(scenes, &cSceneManagerIntermediateClient::SurfaceUpdateSwitchIsPressed, this,
                    &cTouchScreenHelp::HideHelp, Qt::UniqueConnection);
    }
    if (type != TOUCH_SCREEN_TYPE_PROCESSING && type != TOUCH_SCREEN_TYPE_UNIFIED)
        return;
    if (cLibraryFormIntermediate* libraries = services->GetLibraryFormIntermediate())
        connect(libraries, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, this, &cTouchScreenHelp::HideHelp,
                Qt::UniqueConnection);
    if (iUIChannels* channels = services->GetChannels())
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cTouchScreenHelp::HideHelp,
                Qt::UniqueConnection);
    iUIBankSwitcher* switcher = services->GetBankSwitcher();
    if (cUIBankSwitcherManager* banks = switcher ? switcher->GetUIBankSwitcherManager() : nullptr)
        connect(banks, &cUIBankSwitcherManager::BankSwitcherLayerChange, this, &cTouchScreenHelp::HideHelp,
                Qt::UniqueConnection);
}

void cTouchScreenHelp::SetNotifications(cNotificationPopupProxy* proxy)
{
    mNotifications = proxy;
}

QString cTouchScreenHelp::NoHelpFileText()
{
    return QStringLiteral("No help to show: the help file could not be read.");
}

QString cTouchScreenHelp::NothingSelectedText()
{
    return QStringLiteral("No help to show here until a channel is selected.");
}

QStringList cTouchScreenHelp::BuildHelpPath(const cHelpLinkedObject* linked)
{
    QStringList path;
    for (const cHelpLinkedObject* object = linked; object;)
    {
        const cHelpLinkedObject* child = object->GetLinkedChild();
        if (object->HelpKeysOnPath() && !(child && child->CoversItsOwner()))
            object->AppendHelpKeys(path);
        object = child;
    }
    return path;
}

QStringList cTouchScreenHelp::SlotsHelpPath(const cUserInterfaceDialog& dialog)
{
    QStringList path;
    const cFormHolder* main = dialog.GetSlot(FORM_POSITION_MAIN);
    const cHelpLinkedObject* page = main ? main->GetForm() : nullptr;
    path += BuildHelpPath(page);
    bool areasBeside = false;
    for (const cHelpLinkedObject* object = page; object && !areasBeside; object = object->GetLinkedChild())
        areasBeside = object->AreasBesideOnHelpPath();
    if (areasBeside)
        for (int slot : {int(FORM_POSITION_WEST), int(FORM_POSITION_EAST)})
            if (const cFormHolder* area = dialog.GetSlot(slot); Shown(area))
                path += BuildHelpPath(area->GetForm());
    if (const cFormHolder* south = dialog.GetSlot(FORM_POSITION_SOUTH))
        path += BuildHelpPath(south->GetForm());
    return path;
}

bool cTouchScreenHelp::Shown(const cFormHolder* holder)
{
    // A holder the window hid stays in its slot: it counts as none.
    return holder && !holder->isHidden() && holder->GetForm();
}

QString cTouchScreenHelp::WholeScreenTag(const cUserInterfaceDialog& dialog, const cHelpViewer* viewer)
{
    if (!viewer || !Shown(dialog.GetSlot(FORM_POSITION_FULL_SCREEN)) || viewer->mOverrideHelpTags.isEmpty())
        return QString();
    return viewer->mOverrideHelpTags.last();
}

bool cTouchScreenHelp::WholeScreenGivesTags() const
{
    return !WholeScreenTag(mDialog, mViewer).isEmpty();
}

bool cTouchScreenHelp::OffersHelp() const
{
    // Help is offered while a main and a south form are on screen, or a
    // form over the whole screen that gives its own tag (the I/O patch full
    // screen; the login and the surface's lock give none and offer none).
    if (!mViewer)
        return false;
    if (WholeScreenGivesTags())
        return true;
    return Shown(mDialog.GetSlot(FORM_POSITION_MAIN)) && Shown(mDialog.GetSlot(FORM_POSITION_SOUTH));
}

void cTouchScreenHelp::UpdateHelpPath()
{
    if (!mViewer)
        return;
    if (!OffersHelp())
    {
        TurnHelpSwitchOff();
        return;
    }
    cFormHolder* whole = mDialog.GetSlot(FORM_POSITION_FULL_SCREEN);
    const bool wholeScreen = WholeScreenGivesTags();
    QStringList path;
    if (const char* tag = NamesOf(mDialog.GetTouchScreenType()).mScreenTag)
        path.append(QString::fromLatin1(tag));
    if (wholeScreen)
        path += BuildHelpPath(whole->GetForm());
    else
        path += SlotsHelpPath(mDialog);
    mViewer->SetHelpPath(path);
}

void cTouchScreenHelp::HardwareHelpSwitchPressed(bool On)
{
    if (!mViewer || mDialog.IsShowRecallInProgress())
    {
        TurnHelpSwitchOff();
        return;
    }
    if (!On)
    {
        mViewer->Hide();
        return;
    }
    // With a slot empty the screen offers no help: with no channel it shows
    // none of its controls, and the user is told so rather than left with
    // a press that did nothing. A form over the whole screen that offers no
    // help (the login, the lock) says nothing.
    if (!OffersHelp())
    {
        TurnHelpSwitchOff();
        if (mNotifications && !Shown(mDialog.GetSlot(FORM_POSITION_FULL_SCREEN)))
            emit mNotifications->NewTimedPopup(NothingSelectedText(), TouchScreenHelpTables::cNoHelpFileMs);
        return;
    }
    UpdateHelpPath();
    // Without the help file there is nothing to show: the key would only go
    // dark again, so the user is told why.
    if (mViewer->LacksItsFile())
    {
        KV_TRACE("Help asked for, but the help file '%s' could not be read: no bubbles to show",
                 qPrintable(cHelpViewer::HelpFilePath()));
        if (mNotifications)
            emit mNotifications->NewTimedPopup(NoHelpFileText(), TouchScreenHelpTables::cNoHelpFileMs);
        TurnHelpSwitchOff();
        return;
    }
    // The switch may have been turned back off meanwhile.
    if (mHelpSwitch->GetValue())
    {
        mViewer->Show();
        return;
    }
    // The viewer turned help off at once: nothing on the screen has a
    // bubble. With no channel selected the screen hides the controls that
    // have them (Routing shows no routes), and the user is told so rather
    // than left with a key that went dark without a word.
    if (mNotifications && !mDialog.GetCurrentChannel())
        emit mNotifications->NewTimedPopup(NothingSelectedText(), TouchScreenHelpTables::cNoHelpFileMs);
}

void cTouchScreenHelp::HardwareHomeSwitchPressed(bool Pressed)
{
    if (Pressed)
        mDialog.ShowHomeScreen();
}

void cTouchScreenHelp::HideHelp()
{
    if (mViewer)
        mViewer->Hide();
}

void cTouchScreenHelp::TurnHelpSwitchOff()
{
    mHelpSwitch->setValue(false);
}

void cTouchScreenHelp::PushOverrideHelpTag(const QString& tag)
{
    if (!mViewer)
        return;
    mViewer->Hide();
    mViewer->PushOverrideHelpTag(tag);
}

void cTouchScreenHelp::PopOverrideHelpTag()
{
    if (!mViewer)
        return;
    mViewer->Hide();
    mViewer->PopOverrideHelpTag();
}
