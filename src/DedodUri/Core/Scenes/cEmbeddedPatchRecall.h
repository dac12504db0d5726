#pragma once

// "Embedded Scene Recall": the embedded recall of the engine's current
// settings. A scene store files its settings as a status record; when a scene
// holding such records is recalled, each record starts a worker that finds
// the target object on the target unit (this engine, or a unit found by
// discovery), waits out the record's delay and sends the recall. Parameter
// 4096 tells whether any worker is running.
//
// Threads: everything runs on the message pump under the dispatch lock.

#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cSeekObject.h"

#include <QHostAddress>

#include <memory>
#include <vector>

class cKVNetReader;
class cMultiUnitFinder;
class cYKBoxIdentificationBase;

// One embedded recall on its way: seeks the target object, counts the delay
// down in ticks of 20 ms and then sends the recall once.
class cEmbeddedPatchRecallWorker : public cSeekObject
{
public:
    static constexpr const char* cNameFormat = "Embedded Scene Recall Worker %02d";
    // After the delay, how long (ticks of 20 ms) the worker still waits for
    // the target object to be found before it gives up.
    static constexpr UWORD cFindTimeoutTicks = 250;

    cEmbeddedPatchRecallWorker(const char* name, const QHostAddress& address, eBoxType kind, UWORD number, UWORD delay);
    ~cEmbeddedPatchRecallWorker() override;

    // Delay in 1/256 second to ticks of 20 ms: floor(delay * 50 / 256).
    static UWORD DelayToTicks(UWORD delay);

    // Builds the target object's name and starts seeking it.
    void FindPatchManager();
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void ActionTick() override;

    bool IsDone() const { return mDone; }
    UWORD GetCountdown() const { return mCountdown; }
    eBoxType GetKind() const { return mKind; }
    UWORD GetNumber() const { return mNumber; }
    const QHostAddress& GetAddress() const { return mAddress; }

private:
    void SendRecall();

    QHostAddress mAddress;
    eBoxType mKind;
    UWORD mNumber;
    UWORD mCountdown;
    UWORD mFindWait = 0;
    bool mDone = false;
    UWORD mTargetConnectionId = KVNet::cNoConnection;
    UWORD mTargetHandle = KVNet::cNoHandle;
};

class cEmbeddedPatchRecall : public cNetObject
{
public:
    static constexpr const char* cObjectName = "Embedded Scene Recall";
    static constexpr const char* cLocalUnitName = "Local Unit";
    static constexpr UWORD cSetSettingsMethod = NON_PARAMETER_BASE;
    static constexpr UWORD cRunningParameter = SceneManagerProtocol::P_EMBEDDED_RECALL_RUNNING;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr int cMaxUnitNameLength = 16;
    // Version, number and delay before the name.
    static constexpr int cStatusNameOffset = 5;
    static constexpr int cSettingsNameOffset = 4;

    // Null identification or finder: the engine's identification object and
    // the program's unit finder, looked up when a recall comes.
    explicit cEmbeddedPatchRecall(const cYKBoxIdentificationBase* identification = nullptr,
                                  const cMultiUnitFinder* finder = nullptr);
    ~cEmbeddedPatchRecall() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    void SetSettings(const cKVNetMessage& message);
    void GetStatus(const cKVNetMessage& message);
    void SetStatus(const cKVNetMessage& message);
    // The kind of unit a target name names, with its address; eBoxTypeNotFound when none.
    eBoxType ConvertNameAddrToHostAddr(const char* name, QHostAddress& address) const;

    UWORD GetNumber() const { return mNumber; }
    UWORD GetDelay() const { return mDelay; }
    const char* GetUnitName() const { return mUnitName; }
    bool IsRunning() const { return !mWorkers.empty(); }
    // The worker list, slots of finished workers empty.
    const std::vector<std::unique_ptr<cEmbeddedPatchRecallWorker>>& Workers() const { return mWorkers; }

private:
    // The unit name at offset into name (17 bytes): false (traced) unless a
    // NUL ends it within the message; a longer name than 16 characters is cut
    // when cut is set, refused otherwise.
    bool ReadUnitName(const cKVNetMessage& message, cKVNetReader& in, bool cut, char* name) const;
    const char* OwnUnitName() const;
    void StartWorker(const QHostAddress& address, eBoxType kind, UWORD number, UWORD delay);

    const cYKBoxIdentificationBase* mIdentification;
    const cMultiUnitFinder* mFinder;
    UWORD mNumber = 0;
    UWORD mDelay = 0;
    char mUnitName[cMaxUnitNameLength + 1] = {};
    std::vector<std::unique_ptr<cEmbeddedPatchRecallWorker>> mWorkers;
};
