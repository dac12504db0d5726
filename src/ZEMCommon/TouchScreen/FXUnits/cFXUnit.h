#pragma once

// The touch screen's model of one slot of the FX rack ("FX Unit %02d"): it
// follows the program type and name of the engine's FX manager of its slot,
// owns the unit's two inputs and two outputs in the patching model and keeps
// them consistent, publishes its short return, short send and inserted flags,
// and tells every FX control which network object and parameters to link to
// (the FX manager itself in this process; a local intermediate per control
// when the engine is a remote unit).
//
// Threads: built, linked and deleted on the GUI thread. Engine messages
// arrive on the message pump under the dispatch lock, so the program signals
// are emitted there; GUI receivers get them queued. Sends from the GUI thread
// take the dispatch lock. The patching model runs the validation under its
// own recursive mutex on the thread that changes the patch; the validation
// never takes the dispatch lock.

#include "KVNet/Controls/cContinuousControllerDriver.h"
#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelPatching.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <string>

class cAudioSendReceivePointManager;
struct sLibraryKey;

class cFXUnit : public QObject,
                public cNetObject,
                public cAudioReceivePointParent,
                public cAudioSendPointParent,
                public iChannelInsertUnit
{
    Q_OBJECT
    Q_PROPERTY(bool IsFXReturnShort READ IsFXReturnShort NOTIFY FXReturnIsShort)

public:
    static constexpr char cNamePattern[] = "FX Unit %02d";
    static constexpr char cIntermediatePattern[] = "FX %02d Continuous Control Intermediate %02d";
    static constexpr char cNoProgramName[] = "NoProgLoaded";
    static constexpr UWORD cNumberOfParameters = 5;
    // The unit's parameters.
    static constexpr UWORD cProgramTypeMethod = PARAMETER_BASE;
    static constexpr UWORD cProgramNameMethod = PARAMETER_BASE + 1;
    static constexpr UWORD cReturnShortMethod = PARAMETER_BASE + 2;
    static constexpr UWORD cSendShortMethod = PARAMETER_BASE + 3;
    static constexpr UWORD cInsertedMethod = PARAMETER_BASE + 4;
    // Characters of a program name; the name payload sent holds them and a NUL.
    static constexpr int cProgramNameLength = 19;
    static constexpr UWORD cNumberOfCCs = 48;
    // Bytes a control's link name may take, with its NUL.
    static constexpr int cLinkNameSize = 64;
    // A validation that asks for tasks again this deep is stopped.
    static constexpr int cMaximumValidationDepth = 32;

    // A control's local copy of a remote FX manager's slot.
    class cFXCCIntermediate : public cContinuousControllerDriver
    {
    public:
        explicit cFXCCIntermediate(const char* name);
        ~cFXCCIntermediate() override = default;
        UBYTE ReadControllerTouched() override { return 0; }
        UWORD ReadControllerValue() override { return mValue.load(); }
        void WriteControllerValue(UWORD value) override { mValue.store(value); }
        // The name its network object registered under.
        const char* GetObjectName() const { return mName.c_str(); }

    private:
        std::string mName;
        std::atomic<UWORD> mValue{0};
    };

    cFXUnit(UBYTE fxUnitNumber, const char* name, cAudioSendReceivePointManager* manager);
    ~cFXUnit() override;

    // Links the FX manager's program type (one way) and name (both ways),
    // synced. A non-empty prefix replaces the stored one when it is a unit's
    // prefix (traced and ignored otherwise); an empty one keeps it.
    void CreateAssignments(const char* hostPrefix);

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // One byte to the subscribers of method, under the dispatch lock.
    void PostMessage(UWORD method, bool value);
    void UpdateProgramType(eIFXDSPProgType type);
    void UpdateProgramName(const char* text);
    // The first 19 bytes of the name (on a character boundary) to the FX
    // manager, then stored as if received.
    void SendProgramName(const QString& name);

    UBYTE GetFXUnitNumber() const { return mFXUnitNumber; }
    eIFXDSPProgType GetIFXDSPProgType() const { return mIFXDSPProgType.load(); }
    UBYTE GetExpandedIOType() const { return mExpandedIOType.load(); }
    QString GetProgramName() const;
    sFXUnitType GetSFXUnitType() const;
    bool HasTargetHost() const { return mHasTargetHost; }
    std::string GetTargetHostName() const { return mTargetHostName; }

    // Where a control of CC index 0..47 links its range and value. The name
    // goes to destination (cLinkNameSize bytes); an index of 48 or more is
    // traced and gives the empty name and parameter 0.
    void GetFXCCNameToLinkTo(char* destination, UWORD ccIndex);
    UWORD GetFXCCRangeParamToLinkTo(UWORD ccIndex) const;
    UWORD GetFXCCValueParamToLinkTo(UWORD ccIndex) const;
    void CreateCCIntermediate(UWORD ccIndex);
    // The FX manager's name (cLinkNameSize bytes).
    void SetFXCCName(char* destination) const;
    const cFXCCIntermediate* GetCCIntermediate(UWORD ccIndex) const;

    // Library entries: the unit type of an entry's program, and the FX
    // library row its class files under. Missing or short data is traced and
    // read as program type 0.
    static sFXUnitType GetFXUnitTypeFromLibrary(const sLibraryKey& key, const QList<QList<UBYTE>>& data);
    static UBYTE GetFXClassTypeIndex(const sLibraryKey& key, const QList<QList<UBYTE>>& data);

    // The patch: points, routing facts, validation and task lists.
    cAudioReceivePoint* GetAudioReceivePoint(UBYTE fxInputNumber) const;
    cAudioSendPoint* GetAudioSendPoint(UBYTE fxOutputNumber) const;
    cAudioReceivePoint* GetFirstAudioReceivePoint() const { return GetAudioReceivePoint(0); }
    cAudioSendPoint* GetFirstAudioSendPoint() const { return GetAudioSendPoint(0); }
    cAudioSendPoint* GetSendPointForFirstAudioReceivePoint() const;
    sAudioSource GetAudioSourceForFirstAudioReceivePoint() const;
    cAudioReceivePoint* GetReceivePointForFirstAudioSendPoint() const;
    sAudioTarget GetAudioTargetForFirstAudioSendPoint() const;

    bool CheckIfFXSendIsShort() const;
    bool CheckIfFXReturnIsShort() const;
    bool CheckIfFXIsInserted() const;
    bool CheckIfFXIsDualMonoInsert() const;
    void ReCheckIfDualMonoInsert();
    bool CheckIfMultipleTargets() const;

    bool IsFXSendShort() const { return mFXSendIsShort.load(); }
    bool IsFXReturnShort() const { return mFXReturnIsShort.load(); }
    bool IsFXInserted() const { return mFXIsInserted.load(); }
    bool IsFXDualMonoInsert() const { return mFXIsDualMonoInsert.load(); }
    QString GetFirstReceivePointName() const { return mFirstReceivePointName; }
    QString GetSecondReceivePointName() const { return mSecondReceivePointName; }
    QString GetFirstSendPointName() const { return mFirstSendPointName; }

    static bool IsAudioSourceStereoMixSend(sAudioSource source);
    static bool TreatSourceAsStereo(sAudioSource source);
    static bool TreatTargetAsStereo(sAudioTarget target);
    static bool IsSourceAvailable(const cAudioSendPoint* point);
    static cChannel::eInsertPoint GetInsertPointForAudioSourceType(eAudioSourceType type);
    static cChannel::eInsertPoint GetInsertPointForAudioTargetType(eAudioTargetType type);
    static bool IsInsertSendType(eAudioSourceType type);
    static bool IsInsertReturnType(eAudioTargetType type);
    // The channel that owns the point; null for any other owner.
    static cChannel* ChannelOf(cAudioSendPoint* point);
    static cChannel* ChannelOf(cAudioReceivePoint* point);

    void ReceivePointUpdated() override;
    void SendPointUpdated() override;
    void ValidateReceivePointChanges() override { ValidateAllChanges(); }
    void ValidateSendPointChanges() override { ValidateAllChanges(); }

    QList<sASRPMTask> DualMonoInsertSendValidation(cChannel::eInsertPoint insert) const;
    QList<sASRPMTask> DualMonoInsertReturnValidation(cChannel::eInsertPoint insert) const;
    QList<sASRPMTask> FXShortReturnValidation() const;
    QList<sASRPMTask> CreateStandardChannelInsertTasks(cChannel* channel, cChannel::eInsertPoint insert) const;
    QList<sASRPMTask> CreateDualMonoChannelInsertTasks(cChannel* first, cChannel* second,
                                                       cChannel::eInsertPoint insert) const;
    QList<sASRPMTask> CreateFullyUnassignTasks() const;
    QList<sASRPMTask> CreateUnassignInsertReturnTasks() const;
    // A channel taking this unit into its insert frees the inserts the
    // unit's outputs return to now.
    QList<sASRPMTask> CreateUnassignInsertReturnTasks() override;
    void PrintSendReceivePoints() const;

Q_SIGNALS:
    void FXSendIsShort(bool Value);
    void FXReturnIsShort(bool Value);
    void FXIsDualMonoInsert(bool Value);
    void ReceivePointUpdated(cFXUnit* FXUnit);
    void SendPointUpdated(cFXUnit* FXUnit);
    void EFXUnitTypeChanged(cFXUnit* FXUnit);
    void IFXDSPProgTypeChanged(cFXUnit* FXUnit);
    void ExpandedIOTypeChanged(cFXUnit* FXUnit);
    void ProgramNameChanged(QString ProgramName);
    void FirstReceivePointNameChanged(QString ReceivePointName);
    void SecondReceivePointNameChanged(QString ReceivePointName);
    void FirstSendPointNameChanged(QString FirstSendPointName);

private Q_SLOTS:
    void FirstReceivePointsSendPointsParentBasedNameChanged(QString name);
    void SecondReceivePointsSendPointsParentBasedNameChanged(QString name);
    void FirstSendPointsFirstReceivePointsParentBasedNameChanged(QString name);

private:
    void ValidateAllChanges();
    // The receive points output fed, of insert-return types with that insert
    // point, in list order.
    QList<cAudioReceivePoint*> InsertReturnsFedBy(UBYTE output, cChannel::eInsertPoint insert) const;
    std::string ManagerName() const;

    const UBYTE mFXUnitNumber;
    std::atomic<eIFXDSPProgType> mIFXDSPProgType{IFX_EMPTY_RACK_PROG};
    std::atomic<UBYTE> mExpandedIOType{0};
    // Written on the message pump, read on the GUI thread.
    mutable QMutex mProgramNameLock;
    QString mProgramName;
    QString mFirstReceivePointName;
    QString mSecondReceivePointName;
    QString mFirstSendPointName;
    cAudioSendReceivePointManager* mAudioSendReceivePointManager;
    cAudioReceivePoint* mFXReturnLeftReceivePoint = nullptr;
    cAudioReceivePoint* mFXReturnRightReceivePoint = nullptr;
    std::atomic<bool> mFXSendIsShort{false};
    std::atomic<bool> mFXReturnIsShort{false};
    std::atomic<bool> mFXIsInserted{false};
    std::atomic<bool> mFXIsDualMonoInsert{false};
    std::string mTargetHostName;
    bool mHasTargetHost = false;
    std::unique_ptr<cFXCCIntermediate> mFXCCIntermediates[cNumberOfCCs];
    // How deep the validation has asked the model for tasks again.
    int mValidationDepth = 0;
};
