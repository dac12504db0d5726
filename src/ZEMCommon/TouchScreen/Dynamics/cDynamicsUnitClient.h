#pragma once

// The touch screen's model of one engine dynamics unit ("Dynamics Unit %02d"):
// it mirrors the unit's multiband type, side-chain source, reset and status
// warning through links, owns the unit's input and output in the patching
// model and unassigns the unit whenever the patch is not one consistent
// channel insert, and tells each control which network object and parameter
// to link to (the engine unit itself in this process; a local intermediate
// per parameter point once the engine is a remote unit).
//
// Threads: engine messages arrive on the message pump under the dispatch
// lock, so the signals are emitted there and reach GUI receivers queued.
// Posting goes through the router's queue; reset and intermediates take the
// dispatch lock. The validation runs inside the patching model's task pass.

#include "KVNet/Controls/cContinuousControllerDriver.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/Audio/sAudioTarget.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelPatching.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <memory>
#include <string>

class cAudioSendReceivePointManager;

class cDynamicsUnitClient : public QObject,
                            public cNetObject,
                            public cAudioReceivePointParent,
                            public cAudioSendPointParent,
                            public iChannelInsertUnit
{
    Q_OBJECT

public:
    static constexpr char cNamePattern[] = "Dynamics Unit Client %02d";
    static constexpr char cIntermediatePattern[] = "Dyn %02d Continuous Control Intermediate %02d";
    static constexpr UWORD cNumberOfParameters = 6;
    // The client's parameters; type, side chain, reset and warning carry the
    // engine unit's payloads under the engine unit's method numbers.
    static constexpr UWORD cUnusedMethod = PARAMETER_BASE;
    static constexpr UWORD cTypeMethod = PARAMETER_BASE + 1;
    static constexpr UWORD cSideChainMethod = PARAMETER_BASE + 2;
    static constexpr UWORD cInsertBypassMethod = PARAMETER_BASE + 3;
    static constexpr UWORD cResetMethod = PARAMETER_BASE + 4;
    static constexpr UWORD cStatusWarningMethod = PARAMETER_BASE + 5;
    static constexpr int cSideChainLength = 18;
    static constexpr int cNumberOfBands = 4;
    static constexpr UWORD cNumberOfPoints = UWORD(cDynamicsProgramDefines::cNumberOfPoints);
    // A continuous controller's value and range parameters.
    static constexpr UWORD cControllerValueMethod = PARAMETER_BASE;
    static constexpr UWORD cControllerRangeMethod = PARAMETER_BASE + 2;
    // Bytes a control's link name may take, with its NUL.
    static constexpr int cLinkNameSize = 128;
    // Bytes of the engine prefix, with its NUL.
    static constexpr int cTargetHostNameSize = 18;

    // A control's local copy of one parameter point of a remote unit.
    class cDyncCCIntermediate : public cContinuousControllerDriver
    {
    public:
        cDyncCCIntermediate(const char* name, UWORD lower, UWORD upper);
        ~cDyncCCIntermediate() override = default;
        UBYTE ReadControllerTouched() override { return 0; }
        UWORD ReadControllerValue() override { return mValue.load(); }
        void WriteControllerValue(UWORD value) override { mValue.store(value); }
        const char* GetObjectName() const { return mName.c_str(); }

    private:
        std::string mName;
        std::atomic<UWORD> mValue{0};
    };

    cDynamicsUnitClient(UBYTE unit, const char* name, cAudioSendReceivePointManager* manager);
    ~cDynamicsUnitClient() override;

    // The other unit of the pair; a second partner is traced and refused.
    void SetPairedUnit(cDynamicsUnitClient* partner);
    void ClaimParentage();

    // Queues the four links to the engine unit behind the prefix. A non-empty
    // prefix replaces the stored one (a prefix that is not a unit's is traced
    // and refused) and from then on the controls link through intermediates;
    // a changed prefix moves the existing intermediates' links to the new
    // unit. An empty prefix keeps the stored one.
    void SetTargetHostNameAndLink(const char* prefix);
    // The engine unit's name behind the stored prefix; empty when it cannot be made (traced).
    std::string UnitName() const;
    const char* GetTargetHostName() const { return mTargetHostName; }
    bool IsLinkedToRemoteUnit() const { return mLinkedToRemoteUnit; }

    // Where the control of parameter point n links its value and range. The
    // name goes to name (cLinkNameSize bytes); a point of 60 or more is traced
    // and gives the empty name and parameter 0.
    void GetCCNameToLinkTo(char* name, UWORD point);
    UWORD GetCCRangeParamToLinkTo(UWORD point) const;
    UWORD GetCCValueParamToLinkTo(UWORD point) const;
    void SetCCName(char* name) const;
    void CreateCCIntermediate(UWORD point);
    const cDyncCCIntermediate* GetCCIntermediate(UWORD point) const;

    // Posted to the client itself, which passes them on to the engine unit.
    void UISetDynamicsType(eDynamicsType type);
    void SetSideChainChannel(const bool* mbcSelfKeyed, const bool* dynEQSelfKeyed, const bool* mbcWide,
                             const bool* dynEQWide, sChannelStripKey key);
    void UpdateDynamicsType(eDynamicsType type);
    void ResetUnit() override;
    void FullyUnassign();

    QList<sASRPMTask> CreateFullyUnassignTasks() const;
    QList<sASRPMTask> CreateUnassignInsertReturnTasks() const;
    // A channel taking this unit into its insert frees the inserts the
    // unit's output returns to now.
    QList<sASRPMTask> CreateUnassignInsertReturnTasks() override;

    cAudioReceivePoint* GetAudioReceivePoint(UBYTE index) const;
    cAudioReceivePoint* GetFirstAudioReceivePoint() const { return GetAudioReceivePoint(0); }
    cAudioSendPoint* GetSendPointForFirstAudioReceivePoint() const;
    sAudioSource GetAudioSourceForFirstAudioReceivePoint() const;
    cAudioSendPoint* GetAudioSendPoint() const;
    cAudioReceivePoint* GetReceivePointForAudioSendPoint() const;
    sAudioTarget GetAudioTargetForAudioSendPoint() const;
    void PrintSendReceivePoints() const;
    // Free: the input hears nothing.
    bool IsFree() const;

    void MixerConfigurationChanged(bool showRestore);
    void InputConfigurationChanged();
    void ValidateAllChanges();
    int GetInsertInLinkCount() const { return mInsertInLinks.size(); }

    void EntrypointMessage(cKVNetMessage& message) override;
    void ReceivePointUpdated() override;
    void ValidateReceivePointChanges() override { ValidateAllChanges(); }
    void SendPointUpdated() override {}
    void ValidateSendPointChanges() override { ValidateAllChanges(); }

    // Read by the forms; written on the message pump.
    const UBYTE mUnitIndex;
    cDynamicsUnitClient* mPairedUnit = nullptr;
    std::atomic<eDynamicsType> mDynamicsType{DYN_TYPE_MBC_FOUR};
    std::atomic<bool> mSideChainMBCSelfKeyed[cNumberOfBands] = {{true}, {true}, {true}, {true}};
    std::atomic<bool> mSideChainDynEQSelfKeyed[cNumberOfBands] = {{true}, {true}, {true}, {true}};
    std::atomic<bool> mSideChainMBCWide[cNumberOfBands] = {};
    std::atomic<bool> mSideChainDynEQWide[cNumberOfBands] = {};
    std::atomic<eChannelStripType> mSideChainKeyType{eChannelStripNone};
    std::atomic<UBYTE> mSideChainKeyNumber{0};
    std::atomic<bool> mInsertIn{false};

    sChannelStripKey GetSideChainKey() const { return {mSideChainKeyType.load(), mSideChainKeyNumber.load()}; }

Q_SIGNALS:
    void NetworkSelectedSource();
    void InsertIn(bool In);
    void SetStatusWarning();
    void DynamicsTypeChanged();

private:
    void SetSideChainSource(const cKVNetMessage& message);
    void SetInsertIn(const cKVNetMessage& message);
    void QueueUnitLinks(const std::string& unit);
    void QueueIntermediateLinks(const std::string& unit, UWORD point, UBYTE remove);
    void RemoveInsertInLinks();
    void CreateInsertInAssignment();
    // The insert intermediate the unit's input source belongs to; empty for none.
    std::string InsertIntermediateName() const;

    cAudioSendReceivePointManager* mSendReceivePointManager;
    char mTargetHostName[cTargetHostNameSize] = {};
    bool mLinkedToRemoteUnit = false;
    // The unit name the intermediates' links were queued for.
    std::string mIntermediatesLinkedTo;
    std::unique_ptr<cDyncCCIntermediate> mCCIntermediates[cDynamicsProgramDefines::cNumberOfPoints];
    QList<sParameterLinkingCommand> mInsertInLinks;
};
