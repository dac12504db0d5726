/*
 * Shows and hides popups by emitting one signal per priority, which does two jobs: it sets the
 * text on the widget and moves that priority's state machine. The machine's states start the
 * widget's slides, and the widget's TransitionComplete moves the machine on. A timed popup instead
 * gets a machine and a timer of its own, both children of the popup, and is removed when its last
 * state is entered. Network messages take the same path as local requests once their signals have
 * been delivered in the GUI thread.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupManager.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "Surface/Protocol/ChannelSelectorLiteProtocol.h"
#include "Surface/Protocol/NotificationPopupProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupText.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Forms/iTouchScreenStates.h"

#include <QState>
#include <QStateMachine>
#include <QTimer>

#include <vector>

namespace
{
namespace NPP = NotificationPopupProtocol;
using ePriority = cNotificationPopupProxy::ePopupPriority;

// The slot of each priority, indexed by priority.
constexpr cNotificationPopupWidget::eNotificationPosition cPopupPositions[] = {
    cNotificationPopupWidget::NOTIFICATION_POSITION_LEFT, cNotificationPopupWidget::NOTIFICATION_POSITION_CENTRE,
    cNotificationPopupWidget::NOTIFICATION_POSITION_RIGHT, cNotificationPopupWidget::NOTIFICATION_POSITION_CENTRE};
// Indexed by priority like the slots above. Cached and momentary share the centre, so their layers
// must differ (7 and 9).
constexpr int cPopupLayers[] = {cNotificationPopupManager::cLowLayer, cNotificationPopupManager::cCachedLayer,
                                cNotificationPopupManager::cHighLayer, cNotificationPopupManager::cMomentaryLayer};

// The name under which the object is known on the network and to which CreateAssignments links;
// each type other than processing gets the settings name.
const char* ManagerName(eTouchScreenType type)
{
    return type == TOUCH_SCREEN_TYPE_PROCESSING ? NPP::cProcessingManagerName : NPP::cSettingsManagerName;
}

// Guards the array accesses, as an enum with a fixed integer type can hold values outside its
// names. The 4 must match cNumberOfPriorities.
bool KnownPriority(int priority)
{
    return priority >= 0 && priority < 4;
}
}

cNotificationPopupManager::cNotificationPopupManager(eTouchScreenType type, cLayeredWidgetLayout* layout,
                                                     cNotificationPopupProxy* proxy, const char* surfacePrefix)
    : cNetObject(ManagerName(type), NPP::cNumberOfParameters, false, false)
    , mLayout(layout)
    , mSurfacePrefix(surfacePrefix ? surfacePrefix : "")
{
    // Queued signals carry copies of their arguments, for which Qt must know the types by name.
    qRegisterMetaType<cNotificationPopupProxy::ePopupPriority>("cNotificationPopupProxy::ePopupPriority");
    qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
    for (int priority = 0; priority < cNumberOfPriorities; ++priority)
        mPopups[priority] = new cNotificationPopupWidget(cPopupPositions[priority], 0);
    // Needs the popups made just above, since each machine connects to its popup's signals and
    // slots.
    SetupStateMachines();

    connect(this, &cNotificationPopupManager::SetLowTextSignal, mPopups[ePriority::POPUP_PRIORITY_LOW],
            &cNotificationPopupWidget::SetText);
    connect(this, &cNotificationPopupManager::SetHighTextSignal, mPopups[ePriority::POPUP_PRIORITY_HIGH],
            &cNotificationPopupWidget::SetText);
    connect(this, &cNotificationPopupManager::SetCachedTextSignal, mPopups[ePriority::POPUP_PRIORITY_CACHED],
            &cNotificationPopupWidget::SetText);
    connect(this, &cNotificationPopupManager::SetMomentaryTextSignal, mPopups[ePriority::POPUP_PRIORITY_MOMENTARY],
            &cNotificationPopupWidget::SetText);
    for (const auto& popup : mPopups)
        connect(popup, &cNotificationPopupWidget::MouseReleased, this, &cNotificationPopupManager::PopupMouseReleased);
    // From the message pump: queued into the GUI thread.
    connect(this, &cNotificationPopupManager::ShowFromSyscall, this,
            QOverload<QString, ePopupPriority>::of(&cNotificationPopupManager::ShowMessage));
    connect(this, &cNotificationPopupManager::HideFromSyscall, this,
            QOverload<ePopupPriority, bool>::of(&cNotificationPopupManager::HideMessage));
    CreateAssignments();
    if (proxy)
    {
        connect(proxy, &cNotificationPopupProxy::NewTimedPopup, this, &cNotificationPopupManager::NewTimedPopup);
        // The overload with three arguments keeps the look the caller chose; requests from the
        // network use the one with two and get the default look.
        connect(
            proxy, &cNotificationPopupProxy::ShowMessageSignal, this,
            QOverload<QString, ePopupPriority, sNotificationLookAndFeel>::of(&cNotificationPopupManager::ShowMessage));
        connect(proxy, &cNotificationPopupProxy::HideMessageSignal, this,
                QOverload<ePopupPriority, bool>::of(&cNotificationPopupManager::HideMessage));
    }
    // Gives the cached popup the default look from the start, so the widget and the empty cache
    // agree.
    ClearNotificationPopupCache(ePriority::POPUP_PRIORITY_CACHED);
}

cNotificationPopupManager::~cNotificationPopupManager()
{
    // Comes before the popups are released because messages arrive on another thread.
    Unregister();
    // The layout's parent may have deleted the popups already.
    auto release = [this](cNotificationPopupWidget* popup) {
        if (!popup)
            return;
        if (mLayout)
            mLayout->RemoveFromLayer(popup);
        // Deletion waits for the event loop, so a popup that is still handling an event is not
        // destroyed under it.
        popup->deleteLater();
    };
    for (const auto& popup : mPopups)
        release(popup);
    for (const auto& popup : mTimedPopups)
        release(popup);
}

// The constructor does not call this: until the owner does, the standing popups are in no layer,
// although their machines have been started. Timed popups add themselves.
void cNotificationPopupManager::AddToGlobalLayer()
{
    if (!mLayout)
    {
        KV_ERR("No layout for the notification popups");
        return;
    }
    for (int priority = 0; priority < cNumberOfPriorities; ++priority)
        if (mPopups[priority])
            mLayout->AddToLayer({mPopups[priority], mPopups[priority]->geometry(),
                                 static_cast<eUILayer>(cPopupLayers[priority]), false});
}

void cNotificationPopupManager::CreateAssignments()
{
    using ParameterLink::AtMethod;
    // Each sender whose name could be built adds two rows, one for showing and one for hiding:
    // four rows with both, none with neither.
    std::vector<ParameterLink::sRow> links;
    // An empty name (a refused prefix) links nothing.
    const std::string bankSwitcher = UnitObjectName::Join(mSurfacePrefix, NPP::cBankSwitcherName);
    const std::string selectorLite = UnitObjectName::Join(mSurfacePrefix, ChannelSelectorLiteProtocol::cName);
    if (!bankSwitcher.empty())
    {
        links.push_back({AtMethod(bankSwitcher, NPP::cBankSwitcherShowMethod),
                         AtMethod(GetName(), NPP::M_SHOW_TEXT_CODE), true, ParameterLink::cNoSync});
        links.push_back({AtMethod(bankSwitcher, NPP::cBankSwitcherHideMethod), AtMethod(GetName(), NPP::M_HIDE), true,
                         ParameterLink::cNoSync});
    }
    if (!selectorLite.empty())
    {
        links.push_back({AtMethod(selectorLite, NPP::cSelectorLiteShowMethod),
                         AtMethod(GetName(), NPP::M_SHOW_TEXT_CODE), true, ParameterLink::cNoSync});
        links.push_back({AtMethod(selectorLite, NPP::cSelectorLiteHideMethod), AtMethod(GetName(), NPP::M_HIDE), true,
                         ParameterLink::cNoSync});
    }
    ParameterLink::Make(links, ParameterLink::cLink);
}

// Each priority needs its own pair of signals; a pair given to the wrong priority would slide one
// popup while the text goes to another.
void cNotificationPopupManager::SetupStateMachines()
{
    BuildMachine(ePriority::POPUP_PRIORITY_LOW, &cNotificationPopupManager::SetLowTextSignal,
                 &cNotificationPopupManager::HideLowMessageSignal);
    BuildMachine(ePriority::POPUP_PRIORITY_HIGH, &cNotificationPopupManager::SetHighTextSignal,
                 &cNotificationPopupManager::HideHighMessageSignal);
    BuildMachine(ePriority::POPUP_PRIORITY_CACHED, &cNotificationPopupManager::SetCachedTextSignal,
                 &cNotificationPopupManager::HideCachedMessageSignal);
    BuildMachine(ePriority::POPUP_PRIORITY_MOMENTARY, &cNotificationPopupManager::SetMomentaryTextSignal,
                 &cNotificationPopupManager::HideMomentaryMessageSignal);
}

// Builds the cycle hidden, showing, visible, hiding for one priority. Both slides end with the
// same TransitionComplete signal, so its meaning depends on the state the machine is in when it
// arrives.
void cNotificationPopupManager::BuildMachine(int priority, void (cNotificationPopupManager::*set)(QString),
                                             void (cNotificationPopupManager::*hide)())
{
    cNotificationPopupWidget* popup = mPopups[priority];
    auto* machine = new QStateMachine(this);
    auto* hidden = new QState(machine);
    auto* showing = new QState(machine);
    auto* visible = new QState(machine);
    auto* hiding = new QState(machine);
    hidden->setObjectName(QStringLiteral("Hidden"));
    showing->setObjectName(QStringLiteral("Showing"));
    visible->setObjectName(QStringLiteral("Visible"));
    hiding->setObjectName(QStringLiteral("Hiding"));
    machine->setInitialState(hidden);
    // Only hidden and hiding react to a new text. While the popup is showing or visible, a further
    // message replaces the text without sliding in again.
    hidden->addTransition(this, set, showing);
    showing->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, visible);
    // A hide during the slide in turns the popup round at once instead of waiting for it to
    // arrive.
    showing->addTransition(this, hide, hiding);
    visible->addTransition(this, hide, hiding);
    hiding->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, hidden);
    // The reverse case: a message during the slide out brings the popup back without passing
    // through hidden.
    hiding->addTransition(this, set, showing);
    connect(showing, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToVisible);
    connect(hiding, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToHidden);
    mMachines[priority] = machine;
    // Starting is asynchronous: the hidden state is entered when the event loop runs, and until
    // then GetStateName returns an empty text.
    machine->start();
}

// Null also when the popup of a known priority has been deleted elsewhere, so callers have to
// check the result.
cNotificationPopupWidget* cNotificationPopupManager::PopupOf(int priority) const
{
    return KnownPriority(priority) ? mPopups[priority].data() : nullptr;
}

cNotificationPopupWidget* cNotificationPopupManager::GetPopup(ePopupPriority priority) const
{
    return PopupOf(priority);
}

QList<cNotificationPopupWidget*> cNotificationPopupManager::GetTimedPopups() const
{
    QList<cNotificationPopupWidget*> popups;
    // Entries whose widget has been deleted elsewhere read as null and are left out.
    for (const auto& popup : mTimedPopups)
        if (popup)
            popups.append(popup);
    return popups;
}

QString cNotificationPopupManager::GetStateName(ePopupPriority priority) const
{
    if (!KnownPriority(priority) || !mMachines[priority])
        return QString();
    const auto states = mMachines[priority]->configuration();
    // The states are neither nested nor parallel, so at most one is active and the first is the
    // one wanted.
    return states.isEmpty() ? QString() : (*states.begin())->objectName();
}

void cNotificationPopupManager::ShowMessage(QString Text, cNotificationPopupProxy::ePopupPriority Priority,
                                            sNotificationLookAndFeel LookAndFeel)
{
    cNotificationPopupWidget* popup = PopupOf(Priority);
    if (!popup)
    {
        KV_ERR("Unhandled Priority: %d", int(Priority));
        return;
    }
    // Stored before it is shown, so that a later hide without clearing can put this message back.
    if (Priority == ePriority::POPUP_PRIORITY_CACHED)
    {
        mCachedLookAndFeel = LookAndFeel;
        mCachedText = Text;
    }
    // The look is set before the signal because the signal is handled at once in this thread: the
    // text arrives on a popup that already has its new look.
    popup->SetLookAndFeel(LookAndFeel);
    switch (Priority)
    {
    // The text goes out as a signal and not as a direct SetText because the machine needs the
    // signal too: for a hidden high popup, SetHighTextSignal sets the text and moves it to
    // showing.
    case ePriority::POPUP_PRIORITY_LOW:
        emit SetLowTextSignal(Text);
        break;
    case ePriority::POPUP_PRIORITY_CACHED:
        emit SetCachedTextSignal(Text);
        break;
    case ePriority::POPUP_PRIORITY_HIGH:
        emit SetHighTextSignal(Text);
        break;
    case ePriority::POPUP_PRIORITY_MOMENTARY:
        emit SetMomentaryTextSignal(Text);
        break;
    }
}

void cNotificationPopupManager::ShowMessage(QString Text, cNotificationPopupProxy::ePopupPriority Priority)
{
    ShowMessage(Text, Priority, sNotificationLookAndFeel());
}

// ClearCache matters for the cached priority only: with it the popup slides out and forgets its
// message, without it the popup is restored and not hidden. The other priorities are hidden either
// way.
void cNotificationPopupManager::HideMessage(cNotificationPopupProxy::ePopupPriority Priority, bool ClearCache)
{
    switch (Priority)
    {
    case ePriority::POPUP_PRIORITY_LOW:
        emit HideLowMessageSignal();
        break;
    case ePriority::POPUP_PRIORITY_HIGH:
        emit HideHighMessageSignal();
        break;
    case ePriority::POPUP_PRIORITY_MOMENTARY:
        emit HideMomentaryMessageSignal();
        break;
    case ePriority::POPUP_PRIORITY_CACHED:
        if (ClearCache)
        {
            // The hide signal starts the slide; the clearing then resets the look at once but
            // leaves the widget's text alone.
            emit HideCachedMessageSignal();
            ClearNotificationPopupCache(Priority);
        }
        else if (mPopups[Priority])
        {
            // The cached message stays: it is put back on the popup.
            mPopups[Priority]->SetLookAndFeel(mCachedLookAndFeel);
            // Set directly and not through the signal, so the machine does not move: a visible
            // popup stays visible and a hidden one stays hidden.
            mPopups[Priority]->SetText(mCachedText);
        }
        break;
    default:
        KV_ERR("Unhandled Priority: %d", int(Priority));
        break;
    }
}

void cNotificationPopupManager::HideMessage(cNotificationPopupProxy::ePopupPriority Priority)
{
    // For the cached priority this means restoring the message, not hiding it.
    HideMessage(Priority, false);
}

void cNotificationPopupManager::ClearNotificationPopupCache(ePopupPriority priority)
{
    // Only the cached priority has something to clear. A known priority without a cache and an
    // unknown one are traced differently and change nothing.
    if (priority == ePriority::POPUP_PRIORITY_CACHED)
    {
        mCachedLookAndFeel = sNotificationLookAndFeel();
        mCachedText.clear();
        if (mPopups[priority])
            mPopups[priority]->SetLookAndFeel(mCachedLookAndFeel);
    }
    else if (KnownPriority(priority))
        KV_ERR("No Cache for this Priority: %d", int(priority));
    else
        KV_ERR("Unhandled Priority: %d", int(priority));
}

void cNotificationPopupManager::NewTimedPopup(QString Text, int TimeMsec, int SingleInstancePopupID)
{
    // Ids of 0 and below are never put in the list, so such popups may appear in any number. If id
    // 5 is requested twice, the second request is dropped, with its text and time, as long as 5 is
    // listed.
    if (mSingleInstanceIds.contains(SingleInstancePopupID))
        return;
    if (SingleInstancePopupID > 0)
        mSingleInstanceIds.append(SingleInstancePopupID);

    auto* popup =
        new cNotificationPopupWidget(cNotificationPopupWidget::NOTIFICATION_POSITION_CENTRE, SingleInstancePopupID);
    popup->SetText(Text);
    // Without a layout the popup still runs through its states and is cleaned up at the end.
    if (mLayout)
        mLayout->AddToLayer({popup, popup->geometry(), static_cast<eUILayer>(cTimedLayer), false});
    else
        KV_ERR("No layout for the notification popups");
    mTimedPopups.append(popup);

    // Timer and machine are children of the popup, so they end with it and need no clean-up of
    // their own.
    auto* timer = new QTimer(popup);
    auto* machine = new QStateMachine(popup);
    auto* showing = new QState(machine);
    auto* visible = new QState(machine);
    auto* hiding = new QState(machine);
    auto* done = new QState(machine);
    machine->setInitialState(showing);
    showing->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, visible);
    // The time runs from the request and includes the slide in: with 2000 ms and a slide of 300 ms
    // the popup stands still for about 1700 ms. If the time is shorter than the slide, the popup
    // turns round on its way.
    showing->addTransition(timer, &QTimer::timeout, hiding);
    visible->addTransition(timer, &QTimer::timeout, hiding);
    hiding->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, done);
    connect(showing, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToVisible);
    connect(hiding, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToHidden);
    // The machine belongs to the popup, so the captured pointer is valid whenever this runs; with
    // the manager as context, the connection ends if the manager goes first.
    connect(done, &QState::entered, this, [this, popup] { CleanUpNotificationPopup(popup); });
    machine->start();
    // The timer keeps repeating, but hiding and done have no transition for it, so later timeouts
    // have no effect.
    timer->start(TimeMsec);
    connect(popup, &cNotificationPopupWidget::TransitioningToHidden, this,
            &cNotificationPopupManager::PopupTransitioningToHidden);
}

void cNotificationPopupManager::PopupTransitioningToHidden(int PopupID)
{
    // Frees the id for a new popup. Popups without one report 0, which is not in the list, so
    // nothing is removed.
    mSingleInstanceIds.removeOne(PopupID);
}

void cNotificationPopupManager::PopupMouseReleased(eNotificationTaskType Task)
{
    // Compared as integers because the tasks are integer constants of this class.
    switch (static_cast<int>(Task))
    {
    case cTaskSceneManager:
    case cTaskSceneUpdate:
        if (iTouchScreenStates* dialog = cTouchScreenStates::Get())
        {
            // The section is set before its tab, and only when another one is open.
            if (dialog->GetTFTState() != cScenesTFTState)
                dialog->SetTFTState(cScenesTFTState);
            // Task 8 leads to screen state 16, task 7 to 11.
            dialog->SetScreenState(Task == cTaskSceneManager ? cSceneManagerScreenState : cSceneUpdateScreenState);
        }
        break;
    case cTaskResetListen:
        // Calling an empty std::function would throw, so without a reset the release does nothing.
        if (mListenReset)
            mListenReset();
        break;
    default:
        KV_ERR("eNotificationTaskType triggered MouseRelease event.");
        break;
    }
}

void cNotificationPopupManager::CleanUpNotificationPopup(QWidget* Popup)
{
    if (!Popup)
        return;
    if (mLayout)
        mLayout->RemoveFromLayer(Popup);
    // Runs backwards so that removing an entry does not shift those still to be visited; entries
    // whose popup is already gone are dropped on the way.
    for (int i = mTimedPopups.size() - 1; i >= 0; --i)
        if (mTimedPopups.at(i) == Popup || !mTimedPopups.at(i))
            mTimedPopups.removeAt(i);
    // This is called from the done state of a machine that is the popup's child; deleting the
    // popup directly would destroy that machine while it is running.
    Popup->deleteLater();
}

// Touches no widget, since it runs outside the GUI thread: it only works out the text and emits.
void cNotificationPopupManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case NPP::M_SHOW_TEXT_CODE:
        // The check must come before the text code is read from the buffer; a message that fails
        // it is dropped.
        if (!RequirePayload(message, 2, "Notification text code"))
            return;
        emit ShowFromSyscall(cNotificationPopupText::GetText(message.GetDataBufferUWORD(0)),
                             ePriority::POPUP_PRIORITY_MOMENTARY);
        break;
    case NPP::M_HIDE:
        // The momentary popup has no cache, so the false has no effect here.
        emit HideFromSyscall(ePriority::POPUP_PRIORITY_MOMENTARY, false);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}
