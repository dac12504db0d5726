/*
 * Gives the synchronisation access to the program's shows, scene managers, offline setup and busy
 * status. Store, recall and delete share one path: find the show client, make a request holding
 * the caller's callback, connect the client's signals to it, then ask; the first final result
 * calls the callback and ends the request. The scene calls set the peers, count what is still
 * queued and take over held scenes, all under the dispatch lock. Objects are looked up anew on
 * each call, so a missing one ends that step instead of leaving a stale pointer.
 */
#include "ZEMEditor/cApplicationSynchronisingProgram.h"

#include "DedodUri/Core/Engine/cYKBox.h"
#include "DedodUri/Core/Engine/iYKBoxSceneManager.h"
#include "DedodUri/Core/Scenes/cLastShowRecalledManager.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Scenes/cSceneManagerIntermediate.h"
#include "Surface/Core/Scenes/cZEMSurfaceSceneManager.h"
#include "Surface/Core/ShowManagement/cShowFileManager.h"
#include "TouchScreen/Core/Dialog/iTouchScreenDialog.h"
#include "TouchScreen/Core/cSystemBusyStatusClient.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/Scenes/cSceneManager.h"
#include "ZEMCommon/Surface/sShowKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMEditor/OfflineSystem/cOfflineSystemManager.h"
#include "ZEMEditor/cApplication.h"

#include <QPointer>

#include <utility>

namespace ApplicationSynchronisingProgram
{
// How long a request waits for the system builder.
constexpr qint64 cBuilderLimitMs = 30000;

// The show of that name in the internal location.
sShowKey InternalShowKey(const QString& name)
{
    return sShowKey(name, eShowLocationInternal, 0, QString());
}

// The program's object of that name and type; null when there is none.
// The caller holds the dispatch lock.
template<class tObject>
tObject* FindLocal(const char* name)
{
    if (!gRegistryRouter)
        return nullptr;
    // The name alone is not enough: an object registered under it but of another type also gives
    // null.
    return dynamic_cast<tObject*>(gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(name)));
}

// The engine's scene manager; null when there is none. Under the dispatch lock.
cSceneManager* EngineSceneManager()
{
    cApplication* application = cApplication::Instance();
    cYKBox* engine = application ? application->GetDedodUri() : nullptr;
    return engine ? dynamic_cast<cSceneManager*>(engine->GetSceneManager()) : nullptr;
}

cSurface* Surface()
{
    cApplication* application = cApplication::Instance();
    return application ? application->GetSurface() : nullptr;
}

// One request's answer: the first result ends it; the watcher then goes,
// and with it its connections.
class cShowRequest : public QObject
{
public:
    cShowRequest(QObject* parent, const char* what, iRemoteSynchronisingProgram::tShowResult done)
        : QObject(parent)
        , mWhat(what)
        , mDone(std::move(done))
    {
    }

    // Asks once the system builder is idle (at once when it is); after 30 s
    // the request fails unasked. The wait goes with the request.
    void AskWhenBuilderIdle(std::function<void()> ask)
    {
        // As a child of the request, the wait is deleted with it, which is what lets its callback
        // hold a plain pointer to the request.
        auto* wait = new cBuilderIdleWait(this);
        wait->Request(mWhat, cBuilderLimitMs, [this, ask = std::move(ask)](bool timedOut) {
            // A signal from the client may have answered the request during the wait. It is then
            // only waiting for its deletion, and asking now would start work whose result nobody
            // hears.
            if (!mDone)
                return;
            if (!timedOut)
            {
                ask();
                return;
            }
            KV_ERR("System builder still busy: show %s not requested", mWhat);
            Finish(false);
        });
    }

    void Finish(bool ok)
    {
        // Several signals can end the same request, such as a refusal and a completion. Only the
        // first gets past this test, so the callback runs at most once.
        if (!mDone)
            return;
        // The callback is taken out before it is called, so anything it sets off that comes back
        // here finds the request already answered. A moved-from std::function is not sure to be
        // empty, hence the explicit null.
        iRemoteSynchronisingProgram::tShowResult done = std::move(mDone);
        mDone = nullptr;
        // Answered: no longer among the unanswered requests.
        setParent(nullptr);
        // Finish usually runs inside a lambda connected to this very object, so deleting it at
        // once would destroy what is still executing. It also keeps mWhat readable for the trace
        // below.
        deleteLater();
        if (!ok)
            KV_ERR("Show %s failed", mWhat);
        // Called last, with the request already out of the parent's children: the callback may
        // start the next show request, and NewShowRequest will not find and delete this one.
        done(ok);
    }

private:
    // Only the pointer is kept, so the text must outlive the request; the callers pass string
    // literals.
    const char* mWhat;
    iRemoteSynchronisingProgram::tShowResult mDone;
};
} // namespace ApplicationSynchronisingProgram

iRemoteSynchronisingProgram::sOfflineSetup cApplicationSynchronisingProgram::GetOfflineSetup()
{
    const cOfflineSystemManager offline;
    sOfflineSetup setup;
    setup.mDedodUriUnitType = offline.GetTarvexTypeCode();
    setup.mSurfaceUnitType = offline.GetSurfaceTypeCode();
    setup.mIOPortCardIdents = offline.GetIOPortCardIdents();
    return setup;
}

void cApplicationSynchronisingProgram::ApplyOfflineSetup(const sOfflineSetup& setup)
{
    // The restart it requests ends the launcher's turn later: the manager
    // goes once control is back in the event loop.
    auto* offline = new cOfflineSystemManager;
    offline->setOfflineSetup(setup.mDedodUriUnitType, setup.mSurfaceUnitType, setup.mIOPortCardIdents);
    offline->deleteLater();
}

bool cApplicationSynchronisingProgram::HasIOPortSlot(int dedodUriUnitType, int surfaceUnitType, int slot)
{
    return cOfflineSystemManager::HasIOPort(dedodUriUnitType, surfaceUnitType, slot);
}

// Finds the client for a store, recall or delete, tracing which step failed. On null the caller
// returns false before a request exists, so its callback is never called: false from those methods
// is the whole answer.
cShowManagerClient* cApplicationSynchronisingProgram::ShowManagerClient(const char* what) const
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (!holder)
    {
        KV_ERR("UIManagerHolder null: show %s not requested", what);
        return nullptr;
    }
    cShowManagerClient* client = holder->GetShowManagerClient();
    if (!client)
        KV_ERR("ShowManagerClient null: show %s not requested", what);
    return client;
}

// Makes the request that carries the callback, as a child of mShowRequests so that a later call
// can find it. A dropped request is deleted without its callback being called, so a caller that
// starts a second request gets no answer to the first.
QObject* cApplicationSynchronisingProgram::NewShowRequest(const char* what, tShowResult done)
{
    // One request at a time: an older one left unanswered must not take
    // this one's answer.
    const QList<QObject*> unanswered = mShowRequests.children();
    // The loop runs over a copy of the child list, because each delete takes the request out of
    // the original.
    for (QObject* request : unanswered)
    {
        KV_ERR("Unanswered show request dropped");
        delete request;
    }
    return new ApplicationSynchronisingProgram::cShowRequest(&mShowRequests, what, std::move(done));
}

bool cApplicationSynchronisingProgram::StoreShow(const QString& name, tShowResult done)
{
    using ApplicationSynchronisingProgram::cShowRequest;
    cShowManagerClient* client = ShowManagerClient("store");
    if (!client)
        return false;
    auto* request = static_cast<cShowRequest*>(NewShowRequest("store", std::move(done)));
    // A refused request never reaches the archive's end.
    QObject::connect(client, &cShowManagerClient::ShowArchiveResultRecieved, request,
                     [request](eShowArchiveRequestResult result) {
                         // A start is not a result: the request stays open until ShowArchived
                         // tells how the store ended. Any other value is final.
                         if (result != eShowArchiveStarted)
                             request->Finish(false);
                     });
    QObject::connect(client, &cShowManagerClient::ShowArchived, request,
                     [request](eShowArchiveCompleteResult result) { request->Finish(result == eShowArchiveComplete); });
    // The client hears the store's end through links the system builder
    // makes: a store asked before they are made would never be answered.
    const QPointer<cShowManagerClient> asked(client);
    const sShowKey key = ApplicationSynchronisingProgram::InternalShowKey(name);
    // Comes after both connections, since with an idle builder the show is asked for inside this
    // call. The callback can therefore run before StoreShow has returned true.
    request->AskWhenBuilderIdle([asked, key, request]() {
        if (asked)
            asked->CreateShow(key);
        else
            request->Finish(false);
    });
    return true;
}

// Recalls the show in the same two stages as a store, a request result and then a completion, but
// asks the client at once instead of waiting for the system builder.
bool cApplicationSynchronisingProgram::RecallShow(const QString& name, tShowResult done)
{
    using ApplicationSynchronisingProgram::cShowRequest;
    cShowManagerClient* client = ShowManagerClient("recall");
    if (!client)
        return false;
    auto* request = static_cast<cShowRequest*>(NewShowRequest("recall", std::move(done)));
    QObject::connect(client, &cShowManagerClient::ShowRecallResultRecieved, request,
                     [request](eShowRecallRequestResult result) {
                         // As with a store, only a refusal ends the request here; a started recall
                         // is answered by ShowRecallComplete.
                         if (result != eShowRecallStarted)
                             request->Finish(false);
                     });
    QObject::connect(client, &cShowManagerClient::ShowRecallComplete, request,
                     [request](eShowRecallCompleteResult result) { request->Finish(result == eShowRecallComplete); });
    // Asked only once both signals are connected, so that an answer given during the call is not
    // missed.
    client->RecallShow(ApplicationSynchronisingProgram::InternalShowKey(name), false);
    return true;
}

bool cApplicationSynchronisingProgram::DeleteShow(const QString& name, tShowResult done)
{
    using ApplicationSynchronisingProgram::cShowRequest;
    cShowManagerClient* client = ShowManagerClient("delete");
    if (!client)
        return false;
    auto* request = static_cast<cShowRequest*>(NewShowRequest("delete", std::move(done)));
    // A deletion has a single result signal, so this one connection handles refusal and success
    // alike: anything but eShowDeleted is a failure.
    QObject::connect(client, &cShowManagerClient::ShowDeleteResultRecieved, request,
                     [request](eShowDeleteResult result) { request->Finish(result == eShowDeleted); });
    client->DeleteShow(ApplicationSynchronisingProgram::InternalShowKey(name));
    return true;
}

void cApplicationSynchronisingProgram::AttachRemoteSceneManagers(const std::string& surfaceSceneManager,
                                                                 const std::string& surfaceSceneManagerIntermediate,
                                                                 const std::string& engineSceneManager,
                                                                 bool localIsMaster)
{
    namespace program = ApplicationSynchronisingProgram;
    if (!cApplication::Instance())
    {
        KV_ERR("No application: scenes not synchronised");
        return;
    }
    // The scene managers work on the message-pump thread.
    cSyscallPollLocker lock;
    // Two empty surface names mean that only the engine's scenes are wanted, and a missing surface
    // is then no error. With one name given, only the manager it belongs to gets a peer; the other
    // keeps what it has.
    if (!surfaceSceneManager.empty() || !surfaceSceneManagerIntermediate.empty())
    {
        cSurface* surface = program::Surface();
        cZEMSurfaceSceneManager* sceneManager = surface ? surface->GetSceneManager() : nullptr;
        cSceneManagerIntermediate* intermediate = surface ? surface->GetSceneController() : nullptr;
        if (sceneManager && !surfaceSceneManager.empty())
            sceneManager->SetRemoteSceneManager(surfaceSceneManager.c_str(), localIsMaster);
        else if (!sceneManager)
            KV_ERR("No surface scene manager: surface scenes not synchronised");
        if (intermediate && !surfaceSceneManagerIntermediate.empty())
            intermediate->SetRemoteSceneManagerIntermediate(surfaceSceneManagerIntermediate.c_str(), localIsMaster);
        else if (!intermediate)
            KV_ERR("No scene manager intermediate: cues not synchronised");
    }
    // Unlike the surface part, this runs on each call that finds an application, whatever names
    // were given.
    if (cSceneManager* sceneManager = program::EngineSceneManager())
        sceneManager->SetRemoteSceneManager(engineSceneManager.c_str(), localIsMaster);
    else
        KV_ERR("No engine scene manager: scenes not synchronised");
}

// Adds up how many scenes still have to be synchronised, for the engine and, if asked, the
// surface. The scenes left out and those waiting are kept in separate lists, since the two
// managers number their scenes independently of each other's lists.
iRemoteSynchronisingProgram::sSceneSyncProgress cApplicationSynchronisingProgram::SceneSyncProgress(bool withSurface)
{
    namespace program = ApplicationSynchronisingProgram;
    // A missing scene manager synchronises none of its scenes (traced when
    // its peer was to be set).
    sSceneSyncProgress progress;
    // Without an application everything counts as outstanding, so the caller cannot take the
    // missing program for a finished synchronisation.
    progress.mRemaining = withSurface ? 2 * MAX_SCENES : MAX_SCENES;
    if (!cApplication::Instance())
        return progress;
    cSyscallPollLocker lock;
    progress.mRemaining = 0;
    // Adds one manager's share to the totals and fills that manager's own two lists. A missing
    // manager counts as MAX_SCENES outstanding: with 3 scenes queued in the engine and no surface
    // manager, the result is 3 + MAX_SCENES, which never reaches 0.
    const auto add = [&progress](const cSceneManager* manager, std::vector<UWORD>& leftOut,
                                 std::vector<UWORD>& waiting) {
        if (!manager)
        {
            progress.mRemaining += MAX_SCENES;
            return;
        }
        progress.mRemaining += static_cast<int>(manager->SyncQueueSize());
        progress.mAnswers += manager->RemoteAnswers();
        leftOut = manager->ScenesLeftOut();
        waiting = manager->ScenesQueued();
    };
    add(program::EngineSceneManager(), progress.mLeftOut, progress.mWaiting);
    if (withSurface)
    {
        // A missing surface is passed on as a null manager, so it is counted as outstanding rather
        // than skipped.
        const cSurface* surface = program::Surface();
        add(surface ? surface->GetSceneManager() : nullptr, progress.mSurfaceLeftOut, progress.mSurfaceWaiting);
    }
    return progress;
}

// Has the engine's and the surface's scene managers take over the scenes they hold. Both are
// handled under one lock, so work that needs the dispatch lock cannot come between them; a manager
// that does not exist is passed over.
void cApplicationSynchronisingProgram::TakeOverPulledScenes()
{
    namespace program = ApplicationSynchronisingProgram;
    if (!cApplication::Instance())
        return;
    cSyscallPollLocker lock;
    if (cSceneManager* engine = program::EngineSceneManager())
        engine->TakeOverHeldScenes();
    if (cSurface* surface = program::Surface())
        if (cZEMSurfaceSceneManager* sceneManager = surface->GetSceneManager())
            sceneManager->TakeOverHeldScenes();
}

cApplicationSynchronisingProgram::~cApplicationSynchronisingProgram() = default;

// Follows the chain from application to dialog to client and gives null at the first missing link.
// Nothing is cached, so callers have to expect null on any call.
cSystemBusyStatusClient* cApplicationSynchronisingProgram::GetBusyStatusClient() const
{
    const cApplication* application = cApplication::Instance();
    const iTouchScreenDialog* dialog = application ? application->GetUserInterfaceDialog() : nullptr;
    return dialog ? dialog->GetBusyStatusClient() : nullptr;
}

bool cApplicationSynchronisingProgram::IsBusyStatusClientBusy()
{
    if (cSystemBusyStatusClient* client = GetBusyStatusClient())
        return client->IsSystemBusy();
    // Without a client (no application running) nothing of it can be busy.
    if (!mBusyClientReported)
    {
        // The flag is shared with SetBusyStatusClientBusy, so the missing client is traced once,
        // by whichever of the two meets it first, and repeated queries do not fill the trace.
        KV_TRACE("No busy status client: not busy");
        mBusyClientReported = true;
    }
    return false;
}

void cApplicationSynchronisingProgram::SetBusyStatusClientBusy()
{
    if (cSystemBusyStatusClient* client = GetBusyStatusClient())
    {
        client->SetSystemBusy(true);
        return;
    }
    if (!mBusyClientReported)
    {
        KV_TRACE("No busy status client: not busy");
        mBusyClientReported = true;
    }
}

// Has notify called after each ManualEnterBusy of the client. False means that there was no
// client: nothing is connected and notify is dropped, so the caller has to try again later if it
// still wants the calls.
bool cApplicationSynchronisingProgram::OnBusyValueReceived(QObject* context, std::function<void()> notify)
{
    cSystemBusyStatusClient* client = GetBusyStatusClient();
    if (!client)
        return false;
    // Queued, so notify runs from the event loop of the context's thread and not in the middle of
    // the client's signal. The connection ends with the context.
    QObject::connect(client, &cSystemBusyStatusClient::ManualEnterBusy, context, std::move(notify),
                     Qt::QueuedConnection);
    return true;
}

void cApplicationSynchronisingProgram::StopBusyValueNotifications(QObject* context)
{
    // A connected std::function cannot be named when disconnecting, so every connection from this
    // signal to the context is removed, however many times OnBusyValueReceived was called for it.
    if (cSystemBusyStatusClient* client = GetBusyStatusClient())
        QObject::disconnect(client, &cSystemBusyStatusClient::ManualEnterBusy, context, nullptr);
}

void cApplicationSynchronisingProgram::SendShowCompleteMessage(const QString& showName)
{
    if (!cApplication::Instance())
    {
        KV_ERR("No application: show complete not sent");
        return;
    }
    // Taken before the lookup and held to the end, since FindLocal needs it and the manager found
    // must still exist when it is called.
    cSyscallPollLocker lock;
    cShowFileManager* manager =
        ApplicationSynchronisingProgram::FindLocal<cShowFileManager>(cShowFileManager::cObjectName);
    if (!manager)
    {
        KV_ERR("No show file manager: show complete not sent");
        return;
    }
    manager->SendShowCompleteMessage(true, 0xFFFF, 0xFFFF, showName);
}

QString cApplicationSynchronisingProgram::GetLastRecalledShowName()
{
    if (!cApplication::Instance())
    {
        KV_ERR("No application: no show name");
        return QString();
    }
    cSyscallPollLocker lock;
    const cLastShowRecalledManager* manager =
        ApplicationSynchronisingProgram::FindLocal<cLastShowRecalledManager>(cLastShowRecalledManager::cObjectName);
    if (!manager)
    {
        KV_ERR("No last show recalled manager: no show name");
        return QString();
    }
    // The returned string is built before the lock is released at the end of the scope. An empty
    // name also stands for a missing application or manager; the trace tells which.
    return manager->GetLastShowRecalled();
}
