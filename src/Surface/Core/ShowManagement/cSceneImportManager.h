#pragma once

// "Scene Import Manager": opens another stored show without recalling it,
// sends the headers of its 500 engine scenes and copies chosen scenes of it
// into the current scenes of both scene managers.
//
// A show is found through the show file manager's lists, never by a path
// made from a name; its archive is unpacked only when every entry lies in
// "Show", and each scene archive only when it holds its scene file alone.
// Loads run one after another on a worker thread of its own, so that
// neither the message pump nor the user interface waits while a large show
// unpacks; an import answers 1 unless the last load succeeded and none is
// running. Load and import commands are taken only from the local system or
// the connected unit.
//
// Threads: commands arrive on the message-pump thread; the opening of a
// show runs on the worker and comes back to the message pump as method
// 4098. The lock guards the headers, the load result and the loads waiting;
// the message-pump lock is taken before it, never while it is held by the
// worker.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Protocol/SceneImportProtocol.h"
#include "ZEMCommon/Surface/sShowKey.h"

#include <QMutex>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

class cDedodUriScene;
class cFileWorker;
class cScene;
class cSceneHeader;
class cSurfaceScene;
class cZEMSceneStorageManager;

// What the import manager needs of the rest of the program.
class iSceneImportHost
{
public:
    virtual ~iSceneImportHost() = default;

    // The archive of the listed show of that key; "" when the show file
    // manager lists none (or there is no show file manager).
    virtual QString GetShowFilePath(const sShowKey& key) = 0;
    // Locked on the engine or on the surface side.
    virtual bool GetSceneLocked(UWORD scene) const = 0;
    // Hands both scenes to the scene controller; false when there is none.
    virtual bool ImportScene(UWORD scene, const cDedodUriScene& dedodUriScene, const cSurfaceScene& surfaceScene) = 0;
};

class cSceneImportManager : public cNetObject, public SceneImportProtocol::sNumbers
{
public:
    static constexpr const char* cObjectName = SceneImportProtocol::cName;
    static constexpr UWORD cNumberOfScenes = SceneImportProtocol::cNumberOfScenes;
    static constexpr UWORD cNumberOfParameters = SceneImportProtocol::cNumberOfParameters;
    static constexpr int cImportLength = SceneImportProtocol::cImportLength;

    // store is the scene file store of the import (not owned, may be null).
    cSceneImportManager(cZEMSceneStorageManager* store, iSceneImportHost& host);
    ~cSceneImportManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    static void RemoveTempSceneImportDir();
    static QString GetSceneFileName(const char* prefix, UWORD scene);
    static QString GetDedodUriSceneFileName(UWORD scene);
    static QString GetSurfaceSceneFileName(UWORD scene);
    eImportSceneResult ImportScene(UWORD source, UWORD destination);
    cZEMSceneStorageManager* GetSceneStore() const { return mStore; }

    // Loads asked for whose answer has not been sent.
    int LoadsUnanswered() const;

private:
    // Runs the oldest load asked for, on the worker.
    void LoadShow();
    eLoadShowResult ExtractShow(const QString& archivePath);
    static eLoadShowResult CheckShowVersion();
    eLoadShowResult GetSceneHeaders();
    // Unpacks a scene file of the opened show; false (traced) when it is
    // missing or refused.
    static bool ExtractScene(const QString& path);
    // Unpacks, reads and deletes one scene file of the opened show.
    static bool ReadScene(const QString& path, cScene& scene);

    void PostLoadShowResponseReady();
    void LoadShowResponseReady();
    void SendSceneHeader(UWORD scene, const cSceneHeader& header);
    void SendLoadShowResponse(eLoadShowResult result);
    void SendImportSceneResponse(eImportSceneResult result);
    bool IsFromLocalOrUnit(const cKVNetMessage& message) const;

    cZEMSceneStorageManager* mStore;
    iSceneImportHost& mHost;
    std::vector<std::unique_ptr<cSceneHeader>> mHeaders;
    eLoadShowResult mLoadResult = eLoadShowDiskError;
    // The archive paths of the loads asked for and not yet run.
    std::deque<QString> mPendingLoads;
    // The results of the loads run and not yet answered.
    std::deque<eLoadShowResult> mFinishedLoads;
    // Loads asked for whose answer has not been sent.
    int mLoadsUnanswered = 0;
    mutable QMutex mLock;
    // Declared last, so destroyed first: the load under way has ended before
    // anything it uses goes.
    std::unique_ptr<cFileWorker> mLoader;
};
