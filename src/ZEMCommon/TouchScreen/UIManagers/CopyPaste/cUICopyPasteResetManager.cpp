/*
 * Turns clicks on highlighted targets into copy, paste and reset requests, and the surface's
 * reports into status text, popups and highlights. The pending task arrives by message and decides
 * what a click means. PerformCommand queues the request, ActionTick sends it through the links
 * made at construction, and a refusal or completion comes back through EntrypointMessage. The
 * pending task, the idle flag and the last copied target are atomics shared by these paths, while
 * the queue has its own lock.
 */
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "Surface/Protocol/CopyPasteResetProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Highlights/TargetHighlightBackEnd.h"

#include <QMutexLocker>

#include <vector>

namespace CPRP = CopyPasteResetProtocol;

// Before C++17 a static constexpr member needs this definition once its address is used, as it is
// when the name is passed to the base constructor.
constexpr char cUICopyPasteResetManager::cObjectName[];

namespace
{
// The highlights' icon and text of each task, none first.
constexpr const char* cTaskIcons[NUMBER_OF_COPY_PASTE_RESET_TASKS] = {"", "COPY_INDICATOR_ICON", "PASTE_INDICATOR_ICON",
                                                                      "RESET_INDICATOR_ICON"};
// Indexed by task number like the icon and colour tables, so the three must keep the order of the
// enum.
constexpr const char* cTaskTexts[NUMBER_OF_COPY_PASTE_RESET_TASKS] = {"", "Copy", "Paste", "Reset"};
constexpr int cTaskColours[NUMBER_OF_COPY_PASTE_RESET_TASKS][3] = {
    {0, 0, 0}, {46, 204, 113}, {0, 174, 239}, {255, 20, 50}};
// Leaves the highlighted control visible beneath the colour; TaskLook raises the alpha to 255 for
// popups.
constexpr int cHighlightAlpha = 200;

// Relies on copy, paste and reset being consecutive. No task is valid as a state but not as a
// request, so it is refused here.
bool IsRequestTask(int task)
{
    return task >= COPY_TASK && task <= RESET_TASK;
}
}

cUICopyPasteResetManager::cUICopyPasteResetManager(const std::string& surfacePrefix, cNotificationPopupProxy* popups)
    : cCopyPasteResetSignals(nullptr)
    , cNetObject(cObjectName, cNumberOfParameters, true, false)
    , mPopups(popups)
{
    CreateAssignments(surfacePrefix);
}

cUICopyPasteResetManager::~cUICopyPasteResetManager()
{
    // Unregistering is done without holding mSendLock, which ActionTick also takes. Commands still
    // queued after it are discarded, not sent.
    Unregister();
    QMutexLocker lock(&mSendLock);
    mQueue.clear();
}

void cUICopyPasteResetManager::CreateAssignments(const std::string& surfacePrefix)
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    const std::string interpreter = UnitObjectName::Join(surfacePrefix, CPRP::cSwitchInterpreterName);
    const std::string manager = UnitObjectName::Join(surfacePrefix, CPRP::cManagerName);
    // A refused prefix gives no names: nothing to link.
    if (interpreter.empty() || manager.empty())
        return;
    // The pending task comes from the switch interpreter, while refusals and completions come from
    // the manager.
    links.push_back({AtMethod(interpreter, CPRP::Method(CPRP::SwitchInterpreter::P_PENDING_TASK)),
                     AtMethod(GetName(), cPendingTaskMethod), false, ParameterLink::cNoSync});
    links.push_back({AtMethod(manager, CPRP::Method(CPRP::Manager::P_REFUSED)), AtMethod(GetName(), cStatusMethod),
                     false, ParameterLink::cNoSync});
    links.push_back({AtMethod(manager, CPRP::Method(CPRP::Manager::P_COMPLETE)), AtMethod(GetName(), cCompleteMethod),
                     false, ParameterLink::cNoSync});
    // Requests run the other way, from this object to the manager. Each task has its own parameter
    // because the request bytes hold only the target and channel, not the task.
    for (int task = COPY_TASK; task <= RESET_TASK; ++task)
        links.push_back({AtMethod(GetName(), GetMethodFromTask(eCopyPasteResetTask(task))),
                         AtMethod(manager, CPRP::RequestMethod(task)), false, ParameterLink::cNoSync});
    ParameterLink::Make(links, ParameterLink::cLink);
}

// Offsets the task from the copy method, so the request methods must be consecutive and in task
// order: copy gives cCopyRequestMethod itself and paste the next one. The 0 for a bad task is not
// reached from this class's own calls, which pass checked tasks.
UWORD cUICopyPasteResetManager::GetMethodFromTask(eCopyPasteResetTask task)
{
    if (!IsRequestTask(task))
    {
        KV_ERR("%d is not a valid task", int(task));
        return 0;
    }
    return UWORD(cCopyRequestMethod - COPY_TASK + task);
}

// No task gives a null string, which PendingTaskMessage takes as the sign to blank the status and
// hide the popup.
QString cUICopyPasteResetManager::GetTaskNamePresent(eCopyPasteResetTask task)
{
    switch (task)
    {
    case COPY_TASK:
        return tr("Copy");
    case PASTE_TASK:
        return tr("Paste");
    case RESET_TASK:
        return tr("Reset");
    default:
        return QString();
    }
}

// Forms the first word of a completion text, such as "Copied PEQ".
QString cUICopyPasteResetManager::GetTaskNamePast(eCopyPasteResetTask task)
{
    switch (task)
    {
    case COPY_TASK:
        return tr("Copied");
    case PASTE_TASK:
        return tr("Pasted");
    case RESET_TASK:
        return tr("Reset");
    default:
        return QString();
    }
}

// Position in the table is the target's number, so a new target needs its name at the same place
// as in the enum; one missing at the end would leave a null pointer. QT_TR_NOOP only marks the
// words for the translators, and tr looks them up at each call.
QString cUICopyPasteResetManager::GetTargetName(eCopyPasteResetTarget target)
{
    static const char* const cNames[NUMBER_OF_COPY_PASTE_RESET_TARGETS] = {
        "",
        QT_TR_NOOP("Channel"),
        QT_TR_NOOP("Mix Assignments"),
        QT_TR_NOOP("Ip Direct Out"),
        QT_TR_NOOP("Preamp and Trim"),
        QT_TR_NOOP("Preamp"),
        QT_TR_NOOP("Trim"),
        QT_TR_NOOP("Stereo Image"),
        QT_TR_NOOP("Preamp Model"),
        QT_TR_NOOP("Filter"),
        QT_TR_NOOP("High Pass Filter"),
        QT_TR_NOOP("Low Pass Filter"),
        QT_TR_NOOP("Gate"),
        QT_TR_NOOP("Gate SCF"),
        QT_TR_NOOP("PEQ"),
        QT_TR_NOOP("PEQ LF Gain"),
        QT_TR_NOOP("PEQ LM Gain"),
        QT_TR_NOOP("PEQ HM Gain"),
        QT_TR_NOOP("PEQ HF Gain"),
        QT_TR_NOOP("GEQ"),
        QT_TR_NOOP("Compressor"),
        QT_TR_NOOP("FX PEQ"),
        QT_TR_NOOP("FX PEQ LF Gain"),
        QT_TR_NOOP("FX PEQ LM Gain"),
        QT_TR_NOOP("FX PEQ HM Gain"),
        QT_TR_NOOP("FX PEQ HF Gain"),
        QT_TR_NOOP("Metering Ballistics"),
        QT_TR_NOOP("Dynamics"),
        QT_TR_NOOP("Dynamics"),
    };
    // The target can come straight from a message byte, so it is checked before it indexes the
    // table.
    if (target < CHANNEL_TARGET || target >= NUMBER_OF_COPY_PASTE_RESET_TARGETS)
    {
        KV_ERR("Unknown target %d", int(target));
        return QString();
    }
    return tr(cNames[target]);
}

// No task gives a fully transparent colour, which UpdateHighlightWidgetsForPendingTask sends out
// when a task ends.
QColor cUICopyPasteResetManager::HighlightColour(eCopyPasteResetTask task)
{
    if (!IsRequestTask(task))
        return QColor(0, 0, 0, 0);
    const int* rgb = cTaskColours[task];
    return QColor(rgb[0], rgb[1], rgb[2], cHighlightAlpha);
}

sNotificationLookAndFeel cUICopyPasteResetManager::TaskLook(eCopyPasteResetTask task)
{
    sNotificationLookAndFeel look;
    // A plain cast, so the notification task types must be numbered like the tasks.
    look.mTaskType = eNotificationTaskType(task);
    QColor colour = HighlightColour(task);
    colour.setAlpha(255);
    look.mColour = colour;
    return look;
}

// Signals carry colour, icon, text and visibility to the widget, and its mouse press comes back to
// TargetClicked.
void cUICopyPasteResetManager::ConnectCPRHighlightWidget(cCPRHighlightWidget* widget)
{
    connect(this, &cUICopyPasteResetManager::UpdateWidgetColour, widget, &cHighlightWidget::UpdateColour);
    connect(this, &cUICopyPasteResetManager::UpdateWidgetIcon, widget, &cHighlightWidget::UpdateIcon);
    connect(this, &cUICopyPasteResetManager::UpdateWidgetText, widget, &cHighlightWidget::UpdateText);
    connect(this, &cUICopyPasteResetManager::CPRHighlightWidgetsVisible, widget, &cCPRHighlightWidget::SetVisible);
    connect(this, &cUICopyPasteResetManager::MostRecentCopiedTarget, widget,
            &cCPRHighlightWidget::SetVisibleIfMatchingTarget);
    connect(this, &cUICopyPasteResetManager::CurrentActiveTarget, widget,
            &cCPRHighlightWidget::HighlightIfMatchingTargetAndChannel);
    connect(widget, &cCPRHighlightWidget::MousePressed, this, &cUICopyPasteResetManager::TargetClicked);
    // A widget connected while a task is pending has missed that task's signals, so they are
    // emitted again. They reach the receivers connected earlier too.
    if (mPendingTask.load() == NO_TASK)
        widget->setVisible(false);
    else
        UpdateHighlightWidgetsForPendingTask();
}

void cUICopyPasteResetManager::ConnectTargetHighlightBackEnd(cTargetHighlightBackEnd* backEnd)
{
    connect(this, &cUICopyPasteResetManager::UpdateWidgetColour, backEnd, &cTargetHighlightBackEnd::SetColour);
    connect(this, &cUICopyPasteResetManager::UpdateWidgetIcon, backEnd, &cTargetHighlightBackEnd::SetIconStyle);
    connect(this, &cUICopyPasteResetManager::UpdateWidgetText, backEnd, &cTargetHighlightBackEnd::SetText);
    // The lambda drops the task argument, which SetVisible does not take. Passing backEnd as the
    // context ends the connection when it is destroyed.
    connect(this, &cUICopyPasteResetManager::CPRHighlightWidgetsVisible, backEnd,
            [backEnd](bool visible, eCopyPasteResetTask) { backEnd->SetVisible(visible); });
    connect(this, &cUICopyPasteResetManager::MostRecentCopiedTarget, backEnd,
            &cTargetHighlightBackEnd::SetVisibleIfMatchingTarget);
    connect(this, &cUICopyPasteResetManager::CurrentActiveTarget, backEnd,
            &cTargetHighlightBackEnd::HighlightIfMatchingTargetAndChannel);
    connect(backEnd, &cTargetHighlightBackEnd::MousePressed, this, &cUICopyPasteResetManager::TargetClicked);
    connect(this, &cUICopyPasteResetManager::TaskPendingChanged, backEnd, &cTargetHighlightBackEnd::TaskPendingChanged);
    if (mPendingTask.load() == NO_TASK)
        backEnd->SetVisible(false);
}

// The click carries no task of its own; it applies whichever task is pending at that moment, and
// does nothing when there is none.
void cUICopyPasteResetManager::TargetClicked(eCopyPasteResetTarget Target, sChannelStripKey Channel)
{
    const eCopyPasteResetTask task = mPendingTask.load();
    if (task == NO_TASK)
        return;
    PerformCommand({task, Target, Channel});
}

// Only queues the command; the request goes out on the next ActionTick. Bad tasks are refused
// here, so the queue holds only those that GetMethodFromTask accepts.
void cUICopyPasteResetManager::PerformCommand(const sUICopyPasteResetCommand& command)
{
    if (!IsRequestTask(command.mTask))
    {
        KV_ERR("%d is not a valid task", int(command.mTask));
        return;
    }
    QMutexLocker lock(&mSendLock);
    mQueue.append(command);
    // Changed under the same lock as the queue, so the flag and the queue agree for whoever holds
    // it.
    mSendPending = true;
}

void cUICopyPasteResetManager::ActionTick()
{
    // Held until the queue is empty, through each send and its CurrentActiveTarget signal, so a
    // PerformCommand on another thread waits for the whole batch. Commands leave in the order they
    // were given.
    QMutexLocker lock(&mSendLock);
    while (!mQueue.isEmpty())
        SendCommand(mQueue.takeFirst());
    mSendPending = false;
}

void cUICopyPasteResetManager::SendCommand(const sUICopyPasteResetCommand& command)
{
    CPRP::sRequest request;
    request.mTarget = UBYTE(command.mTarget);
    request.mChannelType = UBYTE(command.mChannel.mType);
    request.mChannelNumber = command.mChannel.mNumber;
    cKVNetMessage message(CPRP::sRequest::cLength);
    // No receiver is named: the message carries this object's own request parameter as its method,
    // and the links from that parameter lead to the manager.
    message.mConnectionId = KVNet::cNoConnection;
    message.mDestination = KVNet::cNoHandle;
    message.mSource = GetHandle();
    message.mMethod = GetMethodFromTask(command.mTask);
    message.SetLength(CPRP::sRequest::cLength);
    message.SetDataBufferUBYTE(0, request.mTarget);
    message.SetDataBufferUBYTE(1, request.mChannelType);
    message.SetDataBufferUBYTE(2, request.mChannelNumber);
    InformOtherObjects(message);
    // Emitted as soon as the request is sent, without waiting for the answer; CompleteMessage
    // emits it again with the target and channel the manager reports.
    Q_EMIT CurrentActiveTarget(command.mTarget, command.mChannel);
}

void cUICopyPasteResetManager::ShowMessage(const QString& text, const sNotificationLookAndFeel& look)
{
    // Without a popup proxy the text still reaches the forms through StatusStringChanged, which
    // callers emit themselves.
    if (mPopups)
        Q_EMIT mPopups->ShowMessageSignal(text, cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY, look);
}

void cUICopyPasteResetManager::UpdateStatusString(int status)
{
    QString text;
    switch (status)
    {
    case CPR_STATUS_COPY_REFUSED:
        text = tr("Cannot copy this!");
        break;
    case CPR_STATUS_PASTE_REFUSED:
        text = tr("Cannot paste here!");
        break;
    case CPR_STATUS_RESET_REFUSED:
        text = tr("Cannot reset this!");
        break;
    default:
        break;
    }
    // An unknown status leaves the text empty and shows nothing. A refusal that arrives when no
    // task is pending is dropped too, so it cannot bring back a popup after the task has ended.
    if (text.isEmpty() || mIdle.load())
        return;
    Q_EMIT StatusStringChanged(text);
    ShowMessage(text, sNotificationLookAndFeel());
}

void cUICopyPasteResetManager::PendingTaskMessage(const cKVNetMessage& message)
{
    const auto task = eCopyPasteResetTask(message.GetDataBufferUBYTE(0));
    // Only a real change is signalled as such, but a repeated report still refreshes the text,
    // popup and highlights below.
    if (task != mPendingTask.load())
    {
        mPendingTask.store(task);
        Q_EMIT TaskPendingChanged(task);
    }
    const QString name = GetTaskNamePresent(task);
    // Copy gives "Copy...", while no task gives an empty text that clears the status line.
    const QString text = name.isEmpty() ? QString() : tr("%1...").arg(name);
    Q_EMIT StatusStringChanged(text);
    if (task != NO_TASK && !text.isEmpty())
        ShowMessage(text, sNotificationLookAndFeel());
    else if (mPopups)
        Q_EMIT mPopups->HideMessageSignal(cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY, false);
    // From here on, refusals and completions show text only if a task is pending.
    mIdle.store(mPendingTask.load() == NO_TASK);
    UpdateHighlightWidgetsForPendingTask();
}

void cUICopyPasteResetManager::CompleteMessage(const cKVNetMessage& message)
{
    // The four bytes are task, target, channel type and channel number; EntrypointMessage has
    // already checked that they are present.
    const auto task = eCopyPasteResetTask(message.GetDataBufferUBYTE(0));
    const auto target = eCopyPasteResetTarget(message.GetDataBufferUBYTE(1));
    const sChannelStripKey channel(eChannelStripType(message.GetDataBufferUBYTE(2)), message.GetDataBufferUBYTE(3));
    // Idle suppresses only the text and popup. The copied target and the active target below are
    // still updated, so a late completion is not lost to the highlights.
    if (!mIdle.load())
    {
        const QString text = tr("%1 %2").arg(GetTaskNamePast(task), GetTargetName(target));
        Q_EMIT StatusStringChanged(text);
        if (IsRequestTask(task))
            ShowMessage(text, TaskLook(task));
    }
    // Remembered for the next paste, when it is sent out so that receivers can show themselves by
    // matching target.
    if (task == COPY_TASK)
        mMostRecentCopiedTarget.store(target);
    Q_EMIT CurrentActiveTarget(target, channel);
}

// Picks the least length for the method first and checks it once, so the handlers can read their
// bytes without further tests. A longer message is accepted and its extra bytes are ignored.
void cUICopyPasteResetManager::EntrypointMessage(cKVNetMessage& message)
{
    int length = 0;
    switch (message.mMethod)
    {
    case cStatusMethod:
    case cPendingTaskMethod:
        length = 1;
        break;
    case cCompleteMethod:
        length = CPRP::sComplete::cLength;
        break;
    default:
        // These parameters are this object's outgoing requests, so a message to one of them calls
        // for no action and is not passed to the base class.
        if (message.mMethod >= cCopyRequestMethod && message.mMethod <= cResetRequestMethod)
            return;
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.mLength < length)
    {
        KV_ERR("%s - Method %d with %d bytes, %d expected: refused", GetName(), int(message.mMethod),
               int(message.mLength), length);
        return;
    }
    if (message.mMethod == cStatusMethod)
        UpdateStatusString(message.GetDataBufferUBYTE(0));
    else if (message.mMethod == cPendingTaskMethod)
        PendingTaskMessage(message);
    else
        CompleteMessage(message);
}

void cUICopyPasteResetManager::UpdateHighlightWidgetsForPendingTask()
{
    const eCopyPasteResetTask task = mPendingTask.load();
    // The task was stored from a message byte without a check, and it indexes the icon and text
    // tables below.
    if (!IsCopyPasteResetTask(task))
    {
        KV_ERR("Unknown eCopyPasteResetTask!");
        return;
    }
    // Paste sends the last copied target in place of a plain visibility, so that receivers can
    // match it against their own. Copy and reset show all connected highlights, and no task hides
    // them.
    if (task == PASTE_TASK)
        Q_EMIT MostRecentCopiedTarget(mMostRecentCopiedTarget.load());
    else
        Q_EMIT CPRHighlightWidgetsVisible(task != NO_TASK, task);
    // Sent for no task as well: the transparent colour and empty strings clear what the last task
    // left.
    Q_EMIT UpdateWidgetColour(HighlightColour(task));
    Q_EMIT UpdateWidgetIcon(QString::fromLatin1(cTaskIcons[task]));
    Q_EMIT UpdateWidgetText(QString::fromLatin1(cTaskTexts[task]));
}
