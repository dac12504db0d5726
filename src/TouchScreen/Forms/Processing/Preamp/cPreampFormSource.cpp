// The preamp tab's "Source Select" panel: the channel's source read as a
// list entry and a socket-box value, a pending choice patched on Apply, and
// the scene-safe links of the socket that feeds the channel.

#include "TouchScreen/Forms/Processing/Preamp/cPreampForm.h"

#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/PEQ/ProcessingNetNames.h"
#include "TouchScreen/Forms/SocketStatus/cSocketStatusWidget.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace PreampSourceDetail
{
// The scene-safe manager on the surface side. CreateDynamicSocketAssignments picks it for
// surface-local and surface expander sockets, and the engine's safes manager for the Tarvex ones.
constexpr char cSurfaceSceneSafeManager[] = "Surface Scene Safe Manager";
// How many single numbers a plain data set offers. Pairs overlap by one socket, so a stereo set
// has one fewer, 127.
constexpr int cPlainNumbers = 128;

// The socket locations of the entries 1 to 11 (entry 6, USB, included).
constexpr cSocket::eSocketLocation cLocationOfEntry[] = {
    cSocket::NUMBER_OF_SOCKET_LOCATIONS,
    cSocket::LOC_TARVEX_LOCAL,
    cSocket::LOC_SURFACE_LOCAL,
    cSocket::LOC_SURFACE_DRAVEX,
    cSocket::LOC_SURFACE_IO_PORT_A,
    cSocket::LOC_SURFACE_IO_PORT_B,
    cSocket::LOC_SURFACE_USB,
    cSocket::LOC_TARVEX_DRAVEX_12,
    cSocket::LOC_TARVEX_DRAVEX_34,
    cSocket::LOC_TARVEX_IO_PORT_A,
    cSocket::LOC_TARVEX_IO_PORT_B,
    cSocket::LOC_TARVEX_IO_PORT_C,
};

// Entries 1 to 11 inclusive, USB among them. Callers index cLocationOfEntry only after this test,
// because the table ends at entry 11 and slot 0 is just a filler that keeps index and entry equal.
bool IsSocketEntry(int index)
{
    return index >= cPreampForm::SOURCE_TARVEX_SOCKETS && index <= cPreampForm::SOURCE_LAST_SOCKETS;
}

// Inverse of cLocationOfEntry by linear search. It starts at entry 1, so the filler in slot 0 is
// not compared. A location without an entry gives -1, which the caller must test before using the
// result as an index.
int EntryOfLocation(cSocket::eSocketLocation location)
{
    for (int entry = cPreampForm::SOURCE_TARVEX_SOCKETS; entry <= cPreampForm::SOURCE_LAST_SOCKETS; ++entry)
        if (cLocationOfEntry[entry] == location)
            return entry;
    return -1;
}

// Walks from the services through the socket model to its manager and gives null as soon as one
// step is absent, so callers test a single pointer.
cSocketManager* Sockets(const cTouchScreenServices& services)
{
    iUISockets* sockets = services.GetSockets();
    cSocketModel* model = sockets ? sockets->GetSocketModel() : nullptr;
    return model ? model->GetSocketManager() : nullptr;
}

cAudioSendReceivePointManager* Points(const cTouchScreenServices& services)
{
    const iUISendReceivePoints* points = services.GetSendReceivePoints();
    return points ? points->GetAudioSendReceivePointManager() : nullptr;
}

cExternalControllerManager* Controller(const cTouchScreenServices& services)
{
    return services.GetControllers();
}

// Gives the socket that owns a send point. Null covers three cases alike: no point, a point owned
// by something else such as an FX unit, and a parent that fails the cast.
cSocket* SocketOf(const cAudioSendPoint* point)
{
    if (!point || point->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    return dynamic_cast<cSocket*>(point->GetParent());
}

// The numbers 1 to 128, or the pairs 1/2 to 127/128 whose value is the
// position of the left-hand number.
struct sPlainNumbers
{
    explicit sPlainNumbers(bool stereo)
    {
        // A pair needs a right-hand neighbour, so the stereo count stops one short: the last i is
        // 126, giving "127/128". In mono the last i is 127, giving "128".
        const int count = stereo ? cPlainNumbers - 1 : cPlainNumbers;
        for (int i = 0; i < count; ++i)
        {
            // Values count from 0 while the texts count from 1. Value 4 reads "5" in mono and
            // "5/6" in stereo, so a value is directly a position in mSocketList.
            mValues.push_back(UWORD(i));
            mTexts.push_back(stereo ? QStringLiteral("%1/%2").arg(i + 1).arg(i + 2) : QString::number(i + 1));
        }
        // Taken only after the loop, since a growing vector may move its storage and leave these
        // raw pointers dangling. For the same reason a copy of this struct would still point into
        // the vectors of the one it was copied from.
        mData = {mValues.data(), mTexts.data(), UWORD(count)};
    }
    std::vector<UWORD> mValues;
    std::vector<QString> mTexts;
    sRepresentedData mData;
};

// Both sets are built on the first call and then live until the program ends, so the returned
// pointer stays valid however long a driver keeps it.
const sRepresentedData* PlainNumbers(bool stereo)
{
    static const sPlainNumbers cMono(false);
    static const sPlainNumbers cStereo(true);
    return stereo ? &cStereo.mData : &cMono.mData;
}

QString Generic(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// The socket of a mono channel's AES pair at an expander location.
bool HasAESPartner(const cSocket* socket)
{
    // Only AES sockets at the expander locations count as one half of a pair. The caller asks this
    // for mono channels, because a stereo channel already has its second socket in mPairedSocket.
    switch (socket->GetLocation())
    {
    case cSocket::LOC_SURFACE_DRAVEX:
    case cSocket::LOC_TARVEX_DRAVEX_12:
    case cSocket::LOC_TARVEX_DRAVEX_34:
        return socket->GetSocketType() == cSocket::SOCKET_AES;
    default:
        return false;
    }
}

// Accepts any socket that could have a preamp, and also expander inputs that could not. Null is
// refused, so callers may pass an empty socket pointer directly.
bool TakesSceneSafe(const cSocket* socket)
{
    return socket && (socket->CouldHavePreamp() || (socket->IsInput() && socket->IsDravexSocket()));
}
} // namespace PreampSourceDetail

// The position in the table is the value of eSourceSelectIndex, so a new entry has to be added to
// the enum, the table and cSourceEntryCount together. The macro only marks the texts; they are
// translated on each call, so the result follows the language installed at that moment.
// SOURCE_NOT_SHOWN (255) falls outside the table and gives an empty string.
QString cPreampForm::SourceEntryText(int index)
{
    static const char* const cEntries[cSourceEntryCount] = {
        QT_TRANSLATE_NOOP("cUICommonTr", "Unassigned"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Tarvex Sockets"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Surface Sockets"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Surface Exo 5/6"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Surface I/O Port 4"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Surface I/O Port 5"),
        QT_TRANSLATE_NOOP("cUICommonTr", "USB"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Tarvex Exo 1/2"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Tarvex Exo 3/4"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Tarvex I/O Port 1"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Tarvex I/O Port 2"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Tarvex I/O Port 3"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Rack FX"),
        QT_TRANSLATE_NOOP("cUICommonTr", "SigGen"),
    };
    if (index < 0 || index >= cSourceEntryCount)
        return QString();
    return QCoreApplication::translate("cUICommonTr", cEntries[index], "Audio source/destination");
}

cSocket* cPreampForm::GetSourceSocket() const
{
    return mSocket;
}

cSocket* cPreampForm::GetPairedSocket() const
{
    return mPairedSocket;
}

// Null when there is no channel, when it has no source, or when its source is not a socket, for
// example an FX output.
cSocket* cPreampForm::GetSocketForChannel(cChannel* channel)
{
    return channel ? PreampSourceDetail::SocketOf(channel->GetInputSource()) : nullptr;
}

QList<cSocket*> cPreampForm::GetInputSocketsBySourceSelectIndex(UBYTE index) const
{
    using namespace PreampSourceDetail;
    // USB is a socket entry but is refused here; SocketSelectChanged asks the socket manager for
    // that group itself.
    if (!IsSocketEntry(index) || index == SOURCE_SURFACE_USB)
    {
        KV_ERR("Unhandeled Source Select Index");
        return {};
    }
    cSocketManager* sockets = Sockets(mServices);
    return sockets ? sockets->GetInputSockets(cLocationOfEntry[index]) : QList<cSocket*>();
}

const sRepresentedData* cPreampForm::GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const
{
    using namespace PreampSourceDetail;
    const bool stereo = mChannel && mChannel->IsStereo();
    cSocketManager* sockets = Sockets(mServices);
    // A refused entry or an absent socket manager falls back to the manager's default data set, in
    // the mono or stereo form that suits the channel.
    if (!IsSocketEntry(index) || index == SOURCE_SURFACE_USB || !sockets)
    {
        KV_ERR("Unhandeled Source Select Index");
        return cSocketManager::GetDefaultRepresentedData(stereo);
    }
    return sockets->GetInputSocketsRepresentedData(cLocationOfEntry[index], stereo);
}

cPreampForm::sSourceSettings cPreampForm::CalculateCurrentSourceSettings() const
{
    using namespace PreampSourceDetail;
    sSourceSettings settings;
    // The starting value stands for "cannot be shown". It survives each early return below, and
    // UpdateToReceivePoint turns it into mAwaitingChoice.
    settings.SourceSelectIndex = SOURCE_NOT_SHOWN;
    settings.SourceNumber = 0;
    const cAudioSendPoint* source = mChannel ? mChannel->GetInputSource() : nullptr;
    if (!source)
        return settings;
    switch (source->GetParentType())
    {
    case AUDIO_POINT_PARENT_SOCKET:
    {
        const cSocket* socket = SocketOf(source);
        const int entry = socket ? EntryOfLocation(socket->GetLocation()) : -1;
        if (entry < 0)
        {
            KV_ERR("Unhandeled Socket Type");
            return settings;
        }
        cSocketManager* sockets = Sockets(mServices);
        const QList<cSocket*> list = sockets ? sockets->GetInputSockets(cLocationOfEntry[entry]) : QList<cSocket*>();
        const int position = list.indexOf(const_cast<cSocket*>(socket));
        settings.SourceSelectIndex = UBYTE(entry);
        // The number is the socket's position in its group's list, not its own index, because
        // SocketViewChanged and ApplyPressed index the same list with it. A socket missing from
        // the list gives 0xFFFF, which keeps the entry visible without claiming position 0.
        settings.SourceNumber = position < 0 ? cSocketNotInList : UWORD(position);
        return settings;
    }
    case AUDIO_POINT_PARENT_FX_UNIT:
        settings.SourceSelectIndex = SOURCE_RACK_FX;
        // The output number goes in as it is; ApplyPressed hands the same number back to
        // GetSendPoint, so reading and patching agree.
        settings.SourceNumber = source->GetSource().mSourceNumber;
        return settings;
    case AUDIO_POINT_PARENT_NONE:
    case AUDIO_POINT_PARENT_CHANNEL:
    {
        const sAudioSource& own = source->GetSource();
        // The generator is recognised by source type and number rather than by pointer. Everything
        // else that lands in these two cases, another channel's send point included, is shown as
        // Unassigned.
        const bool generator = mSignalGenerator && own.mSourceType == eAudioSourceMonitorDSPSend &&
                               own.mSourceNumber == mSignalGenerator->GetSource().mSourceNumber;
        settings.SourceSelectIndex = generator ? SOURCE_SIGGEN : SOURCE_UNASSIGNED;
        return settings;
    }
    default:
        KV_ERR("I don't think we should get this far.");
        return settings;
    }
}

cListSelectionWidget* cPreampForm::GetVisibleSourceSelect() const
{
    return mChannel && mChannel->IsStereo() ? mSourceStereo : mSourceMono;
}

// Suspension nests through the returned flag. The outermost caller gets true, callers inside it
// get false, and each hands its value to PerformTestForDirtyStatus. In a Cancel, CancelPressed
// gets true while UpdateToReceivePoint and SocketSelectChanged get false, so the buttons are
// tested once, after list, box and number agree again.
bool cPreampForm::SuspendTestForDirtyStatus()
{
    const bool wasClear = !mDirtyTestSuspended;
    mDirtyTestSuspended = true;
    return wasClear;
}

void cPreampForm::PerformTestForDirtyStatus(bool run)
{
    // False means an outer caller still holds the suspension, so the flag must stay set for it.
    if (!run)
        return;
    mDirtyTestSuspended = false;
    TestForDirtyStatus();
}

bool cPreampForm::CalculateDirtyStatus() const
{
    const sSourceSettings settings = CalculateCurrentSourceSettings();
    // A source that cannot be shown always counts as dirty, whatever the list displays. Otherwise
    // the pending entry and the pending number must both match the channel; socket 3 pending
    // against socket 5 patched is dirty although the group is the same.
    return settings.SourceSelectIndex == SOURCE_NOT_SHOWN ||
           settings.SourceSelectIndex != GetVisibleSourceSelect()->CurrentIndex() ||
           settings.SourceNumber != mSelectedSourceNumber;
}

void cPreampForm::TestForDirtyStatus()
{
    if (mDirtyTestSuspended)
        return;
    UpdateSourceButtons(CalculateDirtyStatus());
}

void cPreampForm::UpdateSourceButtons(bool dirty)
{
    // Cancel depends on the dirty state alone, while Apply also waits for a choice. After a source
    // that cannot be shown, Cancel is therefore enabled and Apply stays off until SourceTouched
    // clears mAwaitingChoice.
    mApplyButton->setEnabled(dirty && !mAwaitingChoice);
    mCancelButton->setEnabled(dirty);
}

void cPreampForm::SourceTouched(bool fromBox)
{
    if (mReadingSource)
        return;
    // The box also reports the values its controller echoes back; only the
    // user turning it counts as a choice.
    cExternalControllerManager* manager = PreampSourceDetail::Controller(mServices);
    // Being attached to the external controller is what marks the box as turned by the user. After
    // ReleaseSocketField, or without a controller manager, changes of the box no longer clear
    // mAwaitingChoice; a choice in the list still does.
    if (!fromBox || (manager && manager->GetAttachedWidget() == mSocketField))
        mAwaitingChoice = false;
}

void cPreampForm::ReleaseSocketField()
{
    if (cExternalControllerManager* manager = PreampSourceDetail::Controller(mServices))
        manager->DisconnectThisWidget(mSocketField);
}

void cPreampForm::SetPlainNumbers()
{
    mSocketDriver->SetDataSet(PreampSourceDetail::PlainNumbers(mChannel && mChannel->IsStereo()));
}

void cPreampForm::UpdateToReceivePoint()
{
    using namespace PreampSourceDetail;
    const bool outermost = SuspendTestForDirtyStatus();
    // Has to run before the linking call at the end, which overwrites mSceneSafeLinks; the old
    // links could not be undone afterwards. It works from the saved names and numbers, so it does
    // not need the old socket to exist any more.
    CreateDynamicSocketAssignments(1);
    // Dropped before mVirtualSocket is replaced, so the form does not keep reacting to the
    // previous channel's virtual socket. The guarded pointer is null if that socket has been
    // destroyed.
    if (mVirtualSocket)
        disconnect(mVirtualSocket, &cSocket::virtualInputActiveChanged, this,
                   &cPreampForm::VirtualSoundCheckModeChanged);

    // The socket's own signals are followed by the preamp panel
    // (UpdatePreampPanel, run below), which watches the socket it shows.
    mSocket = GetSocketForChannel(mChannel);
    // Only a stereo channel has a partner here; for mono the null passes through
    // GetSocketForChannel and leaves mPairedSocket empty.
    cChannel* partner = mChannel && mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr;
    mPairedSocket = GetSocketForChannel(partner);
    mVirtualSocket = mChannel ? SocketOf(mChannel->GetVirtualInputSource()) : nullptr;
    if (mVirtualSocket)
        connect(mVirtualSocket, &cSocket::virtualInputActiveChanged, this, &cPreampForm::VirtualSoundCheckModeChanged);

    mCurrentInputSource = mChannel ? mChannel->GetInputSource() : nullptr;
    const sSourceSettings settings = CalculateCurrentSourceSettings();
    mAwaitingChoice = settings.SourceSelectIndex == SOURCE_NOT_SHOWN;
    if (!mAwaitingChoice)
    {
        mReadingSource = true;
        cListSelectionWidget* list = GetVisibleSourceSelect();
        {
            // Keeps the list from signalling the change, so SocketSelectChanged runs just once,
            // through the direct call below. That call has to come before the number is set,
            // because it installs the data set the number belongs to.
            const QSignalBlocker blocker(list);
            list->SetCurrentIndex(settings.SourceSelectIndex);
        }
        SocketSelectChanged(settings.SourceSelectIndex);
        // The box shows the value once its controller has it; until then
        // the number read stands.
        mSocketDriver->SetSelectedData(settings.SourceNumber);
        mSelectedSourceNumber = settings.SourceNumber;
        mReadingSource = false;
    }
    VirtualSoundCheckModeChanged();
    CreateDynamicSocketAssignments(0);
    PerformTestForDirtyStatus(outermost);
}

void cPreampForm::CancelPressed()
{
    const bool outermost = SuspendTestForDirtyStatus();
    // Detaches the box first, so values reported while the source is read back do not pass for the
    // user's choice.
    ReleaseSocketField();
    UpdateToReceivePoint();
    PerformTestForDirtyStatus(outermost);
}

void cPreampForm::ReceivePointUpdated(cChannel* channel)
{
    // Updates for other channels are ignored. For the shown one, a source change discards the
    // pending choice just as Cancel does.
    if (channel != mChannel)
        return;
    CancelPressed();
}

void cPreampForm::SocketSelectChanged(int)
{
    using namespace PreampSourceDetail;
    const bool outermost = SuspendTestForDirtyStatus();
    SourceTouched(false);
    // The socket shown so far may not belong to the newly chosen group, so the status is cleared;
    // SocketViewChanged sets it again from the new list.
    mSocketStatus->SetSocket(nullptr);
    const bool stereo = mChannel && mChannel->IsStereo();
    // The entry is read from the visible list instead of the argument, so the result fits the
    // channel's current mono or stereo form.
    const int index = GetVisibleSourceSelect()->CurrentIndex();
    const auto showBox = [this](const QString& label) {
        mSocketLabel->SetText(label);
        mSocketLabel->show();
        mSocketField->show();
    };
    if (index == SOURCE_UNASSIGNED || index == SOURCE_SIGGEN)
    {
        // The box is about to be hidden, so the controller must not stay attached to it.
        ReleaseSocketField();
        mSocketLabel->hide();
        mSocketField->hide();
        mSocketList.clear();
        SetPlainNumbers();
    }
    else if (index == SOURCE_TARVEX_SOCKETS || index == SOURCE_SURFACE_SOCKETS)
    {
        showBox(Generic("Socket"));
        mSocketList = GetInputSocketsBySourceSelectIndex(UBYTE(index));
        mSocketDriver->SetDataSet(GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE(index)));
    }
    else if (IsSocketEntry(index))
    {
        showBox(Generic("Socket"));
        cSocketManager* sockets = Sockets(mServices);
        mSocketList = index == SOURCE_SURFACE_USB
                          ? (sockets ? sockets->GetInputSockets(cSocket::LOC_SURFACE_USB) : QList<cSocket*>())
                          : GetInputSocketsBySourceSelectIndex(UBYTE(index));
        // A stereo pair always finds its right-hand socket in the list.
        const int last = std::max(0, mSocketList.size() - (stereo ? 2 : 1));
        // The plain numbers run to 128, so the maximum is cut to the group's size. With 8 sockets
        // a mono channel gets 0 to 7, and a stereo one 0 to 6, where 6 is the pair 7/8. An empty
        // group is held at 0 rather than going negative.
        mSocketDriver->SetDataSetWithMinAndMaxNoEmit(PlainNumbers(stereo), 0, UWORD(last), 0);
    }
    else if (index == SOURCE_RACK_FX)
    {
        showBox(Generic("FX Output"));
        mSocketList.clear();
        mSocketDriver->SetDataSet(stereo ? cProjectUIUtility::GetFXUnitOutputStereoRepresentedData()
                                         : cProjectUIUtility::GetFXUnitOutputRepresentedData());
    }
    else
        KV_ERR("Unhandled selection, %d", index);
    PerformTestForDirtyStatus(outermost);
}

void cPreampForm::SocketViewChanged(QString)
{
    using namespace PreampSourceDetail;
    const bool outermost = SuspendTestForDirtyStatus();
    SourceTouched(true);
    mSelectedSourceNumber = mSocketDriver->GetSelectedData();
    const int index = GetVisibleSourceSelect()->CurrentIndex();
    cSocket* shown = nullptr;
    // The bound matters because the number can be cSocketNotInList or left from a longer list;
    // either then shows no socket. In stereo only the left-hand socket is shown.
    if (IsSocketEntry(index) && mSelectedSourceNumber < mSocketList.size())
        shown = mSocketList[mSelectedSourceNumber];
    mSocketStatus->SetSocket(shown);
    PerformTestForDirtyStatus(outermost);
}

void cPreampForm::ApplyPressed()
{
    using namespace PreampSourceDetail;
    ReleaseSocketField();
    cAudioSendReceivePointManager* points = Points(mServices);
    if (!mChannel || !points)
        return;
    const bool stereo = mChannel->IsStereo();
    const int index = GetVisibleSourceSelect()->CurrentIndex();
    const int value = mSocketDriver->GetSelectedData();
    // Both sides start at the muted point. That alone makes Unassigned work in the empty branch
    // below, and it is what the right side keeps when a mono channel gets a socket or an FX
    // output.
    cAudioSendPoint* muted = points->GetMutedSourcePoint();
    cAudioSendPoint* left = muted;
    cAudioSendPoint* right = muted;
    if (index == SOURCE_UNASSIGNED)
    {
    }
    else if (IsSocketEntry(index))
    {
        // A value the list does not reach (the group shrank meanwhile)
        // patches nothing.
        if (value + (stereo ? 1 : 0) >= mSocketList.size())
        {
            KV_ERR("Socket %d past the %d sockets of selection %d", value, int(mSocketList.size()), index);
            return;
        }
        left = mSocketList[value]->GetSendPoint();
        if (stereo)
            right = mSocketList[value + 1]->GetSendPoint();
    }
    else if (index == SOURCE_RACK_FX)
    {
        const int outputs = cAudioSendReceivePointManager::GetNumberOfSendPoints(eAudioSourceFXUnitOutput);
        if (value + (stereo ? 1 : 0) >= outputs)
        {
            KV_ERR("FX output %d past the %d outputs", value, outputs);
            return;
        }
        left = points->GetSendPoint(eAudioSourceFXUnitOutput, UWORD(value));
        if (stereo)
            right = points->GetSendPoint(eAudioSourceFXUnitOutput, UWORD(value + 1));
    }
    else if (index == SOURCE_SIGGEN)
    {
        // The generator is a single send point, so it feeds both sides, for a mono channel too.
        left = right = mSignalGenerator;
    }
    else
    {
        KV_ERR("Unhandled selection, %d", index);
        return;
    }
    // Tested before anything is patched, so a missing point leaves the old source whole instead of
    // changing one side.
    if (!left || !right)
    {
        KV_ERR("No send point for selection %d", index);
        return;
    }
    // The panel is not refreshed here; the buttons keep their state until the source is read
    // again, as ReceivePointUpdated does for this channel.
    mChannel->SetInputSource(left, right);
}

void cPreampForm::CreateDynamicSocketAssignments(UBYTE remove)
{
    using namespace PreampSourceDetail;
    sSceneSafeLinks links;
    if (remove)
    {
        // Exactly what was linked for the socket before.
        links = mSceneSafeLinks;
        mSceneSafeLinks = sSceneSafeLinks();
        if (links.mManager.empty())
            return;
    }
    else
    {
        cSocket* socket = mSocket;
        // Returning here or from the default case below leaves mSceneSafeLinks empty, which tells
        // the next removal that nothing was linked.
        if (!TakesSceneSafe(socket))
            return;
        switch (socket->GetLocation())
        {
        case cSocket::LOC_SURFACE_LOCAL:
        case cSocket::LOC_SURFACE_DRAVEX:
            links.mManager = ProcessingNetNames::Surface(mServices.GetStyles(), cSurfaceSceneSafeManager);
            break;
        case cSocket::LOC_TARVEX_LOCAL:
        case cSocket::LOC_TARVEX_DRAVEX_12:
        case cSocket::LOC_TARVEX_DRAVEX_34:
            links.mManager = ProcessingNetNames::Engine(mServices.GetStyles(), SceneManagerProtocol::cSafesManagerName);
            break;
        default:
            KV_ERR("Unhandled Socket");
            return;
        }
        links.mParameter = socket->GetSceneSafeParam();
        const bool stereo = mChannel && mChannel->IsStereo();
        // For a stereo channel the partner is the socket feeding the paired channel. If that one
        // takes no scene safe, the stereo test below keeps the AES rule from linking some other
        // socket in its place.
        if (TakesSceneSafe(mPairedSocket))
        {
            links.mHasPartner = true;
            links.mPartnerParameter = mPairedSocket->GetSceneSafeParam();
        }
        else if (!stereo && HasAESPartner(socket))
        {
            cSocketManager* sockets = Sockets(mServices);
            const QList<cSocket*> list = sockets ? sockets->GetInputSockets(socket->GetLocation()) : QList<cSocket*>();
            const int number = socket->GetSocketIndex();
            // Pairs start at an even index: 4 looks for 5, and 5 looks back for 4.
            const int other = number % 2 == 0 ? number + 1 : number - 1;
            for (cSocket* candidate : list)
                if (candidate->GetSocketIndex() == other && candidate->IsInput())
                {
                    links.mHasPartner = true;
                    links.mPartnerParameter = candidate->GetSceneSafeParam();
                }
        }
        // Saved before linking, so that the removal later repeats the same manager and parameters
        // even if the socket or the channel has changed by then.
        mSceneSafeLinks = links;
    }
    cSyscallPollLocker lock;
    // The same call links and unlinks, depending on remove, and the lock above is held across it
    // and the partner's link.
    mSceneSafeDriver->Link(ParameterLink::AtMethod(links.mManager.c_str(), links.mParameter), remove, 1);
    // The partner is driven from the switch driver's own object, so one press sets both sockets.
    // The link does not report back, so the switch follows the first socket only. Without an audio
    // object the partner is left out.
    if (links.mHasPartner)
        if (cNetObject* driver = mSceneSafeDriver->GetAudioObject())
            ParameterLink::Make(
                {{ParameterLink::AtMethod(driver->GetName(), PARAMETER_BASE),
                  ParameterLink::AtMethod(links.mManager, links.mPartnerParameter), false, ParameterLink::cNoSync}},
                remove);
}
