#pragma once

// The user interface's patch: every send and receive point, made once and
// handed out by type and number; every change as a task performed as one
// operation under one recursive mutex, followed by validation passes in which
// the owners of changed points may answer with further tasks; what changed
// reported once per outermost operation, with no lock held; and the patch
// exchanged with the engine's "Channel Mapper" as whole tables per kind of
// destination (sent on the tick after a change, replaced when one arrives).
//
// Threads: operations from the GUI thread and, for received tables, from the
// message-pump thread. Reports to points and owners are made on the GUI
// thread (the manager's): an operation on another thread hands them there in
// one queued call. Tables are taken only from the engine's connection.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/AudioPointTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>

#include <array>
#include <functional>
#include <set>
#include <vector>

class cAudioReceivePointParent;
class cAudioSendPointParent;
class cKVNetMessage;
class cUINameColourManager;

// What one outermost operation changed.
struct sASRPMChangeEvent
{
    QList<cAudioReceivePoint*> mReceivePoints;
    QList<cAudioSendPoint*> mSendPoints;
    QList<cAudioSendPointParent*> mSendPointParents;
    QList<cAudioReceivePointParent*> mReceivePointParents;
};

class cAudioSendReceivePointManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char cObjectName[] = "Audio Send Receive Point Manager";
    static constexpr int cNumberOfSourceTypes = 42;
    static constexpr int cNumberOfTargetTypes = 38;
    // How many points of each kind exist (the channel mapper's counts).
    static const unsigned short* const NUMBERS_OF_AUDIO_SEND_POINTS;
    static const unsigned short* const NUMBERS_OF_AUDIO_RECEIVE_POINTS;

    // names: whose strip names the points' texts follow (may be null);
    // texts: who words them in place of the points (null: the points word
    // their own); engine: where the channel mapper is.
    cAudioSendReceivePointManager(const char* name, cUINameColourManager* names, const iAudioPointTexts* texts,
                                  const sUnitAddress& engine);
    ~cAudioSendReceivePointManager() override;

    // Links the patch tables to the channel mapper, synced; once, after the
    // owners of points exist.
    void CreateAssignments();

    cAudioSendPoint* GetSendPoint(eAudioSourceType type, unsigned short number) const;
    cAudioSendPoint* GetSendPoint(sAudioSource source) const
    {
        return GetSendPoint(source.mSourceType, source.mSourceNumber);
    }
    cAudioReceivePoint* GetReceivePoint(eAudioTargetType type, unsigned short number) const;
    cAudioReceivePoint* GetReceivePoint(sAudioTarget target) const
    {
        return GetReceivePoint(target.mTargetType, target.mTargetNumber);
    }
    // Null (traced) instead of the fall-back points, for claims.
    cAudioSendPoint* FindSendPoint(eAudioSourceType type, unsigned short number) const;
    cAudioReceivePoint* FindReceivePoint(eAudioTargetType type, unsigned short number) const;
    static unsigned short GetNumberOfSendPoints(eAudioSourceType type);
    static unsigned short GetNumberOfReceivePoints(eAudioTargetType type);
    cAudioSendPoint* GetMutedSourcePoint() const { return mMutedSource; }
    cAudioReceivePoint* GetInvalidTargetPoint() const { return mInvalidTarget; }

    sASRPMTask CreateTaskSetTargetToHaveSource(eAudioTargetType target, unsigned short targetNumber,
                                               eAudioSourceType source, unsigned short sourceNumber) const;
    sASRPMTask CreateTaskUnassignReceivePoint(eAudioTargetType target, unsigned short number) const;
    sASRPMTask CreateTaskUnassignSendPoint(eAudioSourceType source, unsigned short number) const;
    void PerformTask(const sASRPMTask& task);
    void PerformTasks(QList<sASRPMTask> tasks);
    void PerformTaskSetTargetToHaveSource(eAudioTargetType target, unsigned short targetNumber, eAudioSourceType source,
                                          unsigned short sourceNumber);
    void PerformTaskSetTargetToHaveSource(cAudioReceivePoint* target, cAudioSendPoint* source);
    void PerformTaskUnassignReceivePoint(eAudioTargetType target, unsigned short number);
    void PerformTaskUnassignSendPoint(eAudioSourceType source, unsigned short number);
    void PerformInitialSendPointValidation(cAudioSendPointParent* parent);
    void PerformInitialReceivePointValidation(cAudioReceivePointParent* parent);
    // Runs pass (owners releasing, re-claiming and validating their points
    // for a new configuration) as one operation: a table received meanwhile
    // waits for its end, and what changed is reported once after it. The
    // pass takes no dispatch lock (the pump may be waiting here holding it):
    // what needs it is handed to RunAfterOperation.
    void PerformConfigurationChange(std::function<void()> pass);
    // Runs action once the outermost operation on this thread has let go of
    // the task mutex, or at once outside one: for requests that take the
    // dispatch lock (links), which the pump holds while it waits for the
    // task mutex to deliver a table.
    void RunAfterOperation(std::function<void()> action);

    // Change tracking and validation requests, made by the points.
    void ChangedReceivePoint(cAudioReceivePoint* point);
    void ChangedSendPoint(cAudioSendPoint* point);
    void ChangedParent(cAudioSendPointParent* parent);
    void ChangedParent(cAudioReceivePointParent* parent);
    void ParentWantsToValidate(cAudioSendPointParent* parent);
    void ParentWantsToValidate(cAudioReceivePointParent* parent);
    bool ParentAllowedToValidate(eAudioPointParent kind) const;
    // The owners of points, as they claim and go: reports reach only live ones.
    void ParentClaimed(const void* parent);
    void ParentGone(cAudioSendPointParent* parent);
    void ParentGone(cAudioReceivePointParent* parent);

    // Sets a receive point's source directly, while a received table is
    // applied; a target out of range is refused (traced).
    void Update(sAudioTarget target, sAudioSource source);

    void NewMixerConfiguration();
    void NewInputConfiguration();

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    cUINameColourManager* GetNameColourManager() const { return mNames; }
    // The connection the engine's tables come on from now on (a unit that
    // reconnected); called under the message-pump dispatch lock.
    void SetEngineConnection(unsigned short connectionId) { mEngine.SetConnection(connectionId); }
    const iAudioPointTexts* GetTexts() const { return mTexts; }
    void PrintAllPoints() const;

private:
    enum eStep
    {
        eTasks,
        eValidateSendParent,
        eValidateReceiveParent,
        eReceivedTable,
        eConfigurationChange,
    };
    // One operation (see the class comment); the step is the tasks, a
    // parent's first validation or a received table.
    void Operate(eStep step, QList<sASRPMTask>* tasks, void* parent, const cKVNetMessage* table, int targetType);
    void ActionTask(const sASRPMTask& task);
    void AllowParentsToValidate();
    void ValidateParents(eAudioPointParent kind);
    sASRPMChangeEvent SignalChangesToNetwork();
    sASRPMChangeEvent CreateASRPMChangeEvent();
    void FlushChangesToUI(const sASRPMChangeEvent& event);
    void DeliverChanges(const sASRPMChangeEvent& event);
    void ApplyTable(const cKVNetMessage& message, int targetType);
    void CreateMessage(int targetType);
    void CreateVirtualSoundCheckMessage();

    cUINameColourManager* mNames;
    const iAudioPointTexts* mTexts;
    sUnitAddress mEngine;
    std::array<std::vector<cAudioSendPoint*>, cNumberOfSourceTypes> mSendPoints;
    std::array<std::vector<cAudioReceivePoint*>, cNumberOfTargetTypes> mReceivePoints;
    cAudioSendPoint* mMutedSource = nullptr;
    cAudioReceivePoint* mInvalidTarget = nullptr;

    QRecursiveMutex mTaskMutex;
    int mTaskDepth = 0;
    bool mTrackParents = false;
    bool mTrackReceiveForUI = false;
    bool mTrackReceiveForNetwork = false;
    QList<cAudioReceivePoint*> mChangedReceiveForUI;
    QList<cAudioReceivePoint*> mChangedReceiveForNetwork;
    QList<cAudioSendPoint*> mChangedSendPoints;
    QList<cAudioSendPointParent*> mChangedSendParents;
    QList<cAudioReceivePointParent*> mChangedReceiveParents;
    QList<cAudioSendPointParent*> mSendParentsToValidate;
    QList<cAudioReceivePointParent*> mReceiveParentsToValidate;

    QMutex mNetworkMutex;
    bool mTablesDirty = false;
    std::array<bool, cNumberOfTargetTypes> mTypeDirty{};
    bool mReceiving = false;

    // What waits for the outermost operation's end, guarded by the task mutex.
    std::vector<std::function<void()>> mAfterOperation;

    // The owners alive, guarded by the task mutex.
    std::set<const void*> mParents;
};
