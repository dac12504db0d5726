#pragma once

// One audio socket of the system: a connector on the surface, on the Tarvex,
// on an I/O port card or an expander, the surface's USB audio, or a channel
// of the virtual sound check. An input socket owns one send point, an output
// socket one receive point. The socket knows where it is, whether it is
// there (hardware, option card or expander card may be missing), what it is
// patched to, and carries the switches the engine keeps elsewhere: the
// phantom power of its preamp, the polarity of an output, the stereo link of
// a pair of QO outputs, and the expander card that carries it. Each switch
// is a parameter binding linked both ways (synced) to its engine object;
// links that depend on the socket's presence and type are remade when these
// change.
//
// Threads: GUI thread. The point manager reports changes from the thread
// that made them; the assignment text is rebuilt on the GUI thread.

#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/SocketServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <string>

class cParamBinding;
class cPAFLObject;

class cSocket : public QObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT
public:
    enum eSocketType
    {
        SOCKET_XLR = 0,
        SOCKET_AES = 1,
        SOCKET_USB = 2,
    };
    Q_ENUM(eSocketType)

    enum eDravexSlotType
    {
        DravexInputSlot = 0,
        DravexOutputSlot = 1,
        DravexKolbixSlot = 2,
        DravexEmptySlot = 3,
    };
    Q_ENUM(eDravexSlotType)

    enum eSocketLocation
    {
        LOC_SURFACE_LOCAL = 0,
        LOC_SURFACE_DRAVEX = 1,
        LOC_SURFACE_IO_PORT_A = 2,
        LOC_SURFACE_IO_PORT_B = 3,
        LOC_TARVEX_LOCAL = 4,
        LOC_TARVEX_DRAVEX_12 = 5,
        LOC_TARVEX_DRAVEX_34 = 6,
        LOC_TARVEX_QO = 7,
        LOC_TARVEX_IO_PORT_A = 8,
        LOC_TARVEX_IO_PORT_B = 9,
        LOC_TARVEX_IO_PORT_C = 10,
        LOC_SURFACE_USB = 11,
        LOC_VIRTUAL_SOUND_CHECK = 12,
        NUMBER_OF_SOCKET_LOCATIONS = 13,
    };
    Q_ENUM(eSocketLocation)

    Q_PROPERTY(QString Name READ GetName CONSTANT)
    Q_PROPERTY(int SocketIndex READ GetSocketIndex CONSTANT)
    Q_PROPERTY(bool Assigned READ Assigned NOTIFY AssignedChanged)
    Q_PROPERTY(QString AssignmentsDescription READ GetAssignmentsDescription NOTIFY AssignmentsDescriptionChanged)
    Q_PROPERTY(bool AssignedInvalid READ GetAssignedInvalid WRITE setAssignedInvalid NOTIFY AssignedInvalidChanged)
    Q_PROPERTY(bool IsInput READ IsInput CONSTANT)
    Q_PROPERTY(eSocketType SocketType READ GetSocketType WRITE SetSocketType NOTIFY SocketTypeChanged)
    Q_PROPERTY(bool HasPreamp READ HasPreamp NOTIFY HasPreampChanged)
    // The preamp's object name, "" for a socket without one.
    Q_PROPERTY(QString PreampName READ PreampNameText CONSTANT)
    // The SRC bypass's parameter (GetDigitalInputSRCBypass), for a ParamBinding.
    Q_PROPERTY(QString DigitalInputName READ DigitalInputNameText CONSTANT)
    Q_PROPERTY(int SRCBypassFamily READ SRCBypassFamily CONSTANT)
    Q_PROPERTY(int SRCBypassBus READ SRCBypassBus CONSTANT)
    // The switches' parameters, for a ParamBinding: the object's name is ""
    // while the socket has no such switch (a missing socket, a digital input).
    Q_PROPERTY(QString PolarityName READ PolarityName NOTIFY SwitchesChanged)
    Q_PROPERTY(int PolarityFamily READ PolarityFamily CONSTANT)
    Q_PROPERTY(int PolarityBus READ PolarityBus CONSTANT)
    Q_PROPERTY(QString PhantomPowerName READ PhantomPowerName NOTIFY SwitchesChanged)
    Q_PROPERTY(QString QOStereoLinkName READ QOStereoLinkName CONSTANT)
    Q_PROPERTY(int QOStereoLinkBus READ QOStereoLinkBus CONSTANT)
    Q_PROPERTY(bool HasPolarity READ HasPolarity NOTIFY HasPolarityChanged)
    Q_PROPERTY(bool HasSRC READ HasSRC NOTIFY HasSRCChanged)
    Q_PROPERTY(bool HasSRCBypass READ HasSRCBypass NOTIFY HasSRCBypassChanged)
    Q_PROPERTY(bool IsSurfaceDigitalOut READ IsSurfaceDigitalOut CONSTANT)
    Q_PROPERTY(bool Exists READ Exists WRITE setExists NOTIFY ExistsChanged)
    Q_PROPERTY(bool OtherTypeFitted READ OtherTypeFitted WRITE setOtherTypeFitted NOTIFY OtherTypeFittedChanged)
    Q_PROPERTY(eDravexSlotType SlotType READ GetSlotType WRITE setSlotType NOTIFY SlotTypeChanged)
    Q_PROPERTY(bool IsTarvexLocalSocket READ IsTarvexLocalSocket CONSTANT)
    Q_PROPERTY(bool IsSurfaceLocalAnalogueSocket READ IsSurfaceLocalAnalogueSocket CONSTANT)
    Q_PROPERTY(bool IsSurfaceLocalDigitalSocket READ IsSurfaceLocalDigitalSocket CONSTANT)
    Q_PROPERTY(bool IsQOOutputSocket READ IsQOOutputSocket CONSTANT)
    Q_PROPERTY(bool IsIOPortSocket READ IsIOPortSocket CONSTANT)
    Q_PROPERTY(bool IsVirtualSoundCheckSocket READ IsVirtualSoundCheckSocket CONSTANT)
    Q_PROPERTY(bool SocketOutOfRange READ SocketOutOfRange WRITE setSocketOutOfRange NOTIFY SocketOutOfRangeChanged)
    Q_PROPERTY(bool virtualInputActive READ virtualInputActive NOTIFY virtualInputActiveChanged)
    Q_PROPERTY(QString virtualSource READ VirtualAssignmentDescription NOTIFY virtualSourceChanged)
    Q_PROPERTY(QString virtualOutputSource READ VirtualOutputSource NOTIFY virtualSourceChanged)
    Q_PROPERTY(bool virtualRecordSendActive READ virtualRecordSendActive WRITE setVirtualRecordSendActive NOTIFY
                   virtualRecordSendActiveChanged)

public:
    // services outlives the socket.
    cSocket(const sSocketServices* services, eAudioSourceType type, int number, eSocketLocation location,
            int socketIndex, eSocketType socketType);
    cSocket(const sSocketServices* services, eAudioTargetType type, int number, eSocketLocation location,
            int socketIndex, eSocketType socketType);
    ~cSocket() override;

    QString GetName() const { return mName; }
    // Its points show the socket's name as their owner's.
    QString GetPointParentName() const override { return mName; }
    QString GetLocationDescription() const { return mLocationDescription; }
    int GetSocketIndex() const { return mSocketIndex; }
    int GetPointNumber() const { return mPointNumber; }
    eSocketLocation GetLocation() const { return mLocation; }
    bool IsInput() const { return mIsInput; }
    eSocketType GetSocketType() const { return mSocketType; }
    eDravexSlotType GetSlotType() const { return mSlotType; }
    bool Exists() const { return mExists; }
    bool OtherTypeFitted() const { return mOtherTypeFitted; }
    bool SocketOutOfRange() const { return mSocketOutOfRange; }
    bool GetAssignedInvalid() const { return mAssignedInvalid; }
    bool virtualRecordSendActive() const { return mVirtualRecordSendActive; }
    QString GetAssignmentsDescription() const { return mAssignmentsDescription; }

    // The engine objects behind the socket; empty where it has none.
    const std::string& GetPreampName() const { return mPreampName; }
    QString PreampNameText() const { return QString::fromStdString(mPreampName); }
    const std::string& GetDigitalInputName() const { return mDigitalInputName; }
    QString DigitalInputNameText() const { return QString::fromStdString(mDigitalInputName); }
    const std::string& GetDigitalOutputName() const { return mDigitalOutputName; }

    bool CouldHavePreamp() const;
    bool HasPreamp() const;
    bool CouldHavePolSwitch() const;
    bool HasPolarity() const;
    bool HasSRC() const { return mExists && !mIsInput && mSocketType == SOCKET_AES; }
    bool HasSRCBypass() const { return mExists && mIsInput && mSocketType == SOCKET_AES; }
    bool CouldHaveDigitalIn() const;
    bool CouldHaveDigitalOut() const;
    bool IsDravexSocket() const;
    bool IsIOPortSocket() const;
    bool IsTarvexLocalSocket() const { return mLocation == LOC_TARVEX_LOCAL; }
    bool IsSurfaceLocalAnalogueSocket() const { return mLocation == LOC_SURFACE_LOCAL && mPointNumber < 8; }
    bool IsSurfaceLocalDigitalSocket() const { return mLocation == LOC_SURFACE_LOCAL && mPointNumber > 7; }
    bool IsSurfaceDigitalOut() const { return mLocation == LOC_SURFACE_LOCAL && mSocketIndex > 7; }
    bool IsQOOutputSocket() const { return mLocation == LOC_TARVEX_QO; }
    bool IsVirtualSoundCheckSocket() const { return mLocation == LOC_VIRTUAL_SOUND_CHECK; }

    // The output's polarity switch: on the surface's or the engine's
    // polarity object, by location; "" and -1 for a socket without one.
    QString PolarityName() const;
    int PolarityFamily() const;
    int PolarityBus() const;
    // The preamp's phantom power, while the socket is there and an XLR.
    QString PhantomPowerName() const;
    // A QO output's stereo link, one switch for each pair.
    QString QOStereoLinkName() const;
    int QOStereoLinkBus() const { return mSocketIndex / 2; }
    UWORD GetPolarityParam() const;
    UWORD GetDigitalInputSRCBypassParameter() const;
    UWORD GetDigitalOutputSampleRateParameter() const;
    // The SRC bypass on the socket's digital input object, by family: an
    // I/O port's AES card (the socket's input pair), or the digital input's
    // own status object.
    ParameterLink::sAddress GetDigitalInputSRCBypass() const;
    // The sample rate on the socket's digital output object, by family: the
    // surface's AES outputs, an expander's digital output or an I/O port's
    // AES card.
    ParameterLink::sAddress GetDigitalOutputSampleRate() const;
    int SRCBypassFamily() const { return GetDigitalInputSRCBypass().mFamily; }
    int SRCBypassBus() const { return GetDigitalInputSRCBypass().mBus; }
    UWORD GetSceneSafeParam();

    cAudioSendPoint* GetSendPoint() const;
    cAudioReceivePoint* GetReceivePoint() const;
    bool Assigned() const;
    bool TieLineAssigned() const;
    bool HasMultiple() const;
    eAudioPointParent GetAudioPointParentType() const;
    cChannel* GetChannel() const;
    cPAFLObject* GetPAFLObject() const;
    cFXUnit* GetFXUnit() const;
    cSocket* GetTieLineSocket() const;

    bool virtualInputActive() const;
    QString VirtualAssignmentDescription() const;
    QString VirtualOutputSource() const;
    // Needs a paired socket: without one no task (traced).
    QList<sASRPMTask> VirtualSoundCheckValidation();

    sASRPMTask CreateSetOutputSourceTask(cAudioSendPoint* source);
    QList<sASRPMTask> CreateSetInputTargetTask(cAudioReceivePoint* target);

    void SetPairedSocket(cSocket* socket) { mPairedSocket = socket; }
    cSocket* GetPairedSocket() const { return mPairedSocket; }
    void ClaimAudioParentage();

    void ReceivePointUpdated() override;
    void SendPointUpdated() override;

    static QString GetLocationName(eSocketLocation location);
    static QString GetShortLocationName(eSocketLocation location);
    static int LocationToIOPort(eSocketLocation location);
    static eSocketLocation IOPortToLocation(int port);

    // The personal-monitoring interface is not there: traces, empty answers.
    UBYTE GetAviomRelativeMask() const;
    UWORD GetAviomRelativeParam() const;
    const char* GetAviomSourceName() const;
    bool IsRUXAviom() const { return false; }

signals:
    void SocketAudioChanged();
    void AssignedChanged(bool assigned);
    void AssignmentsDescriptionChanged(QString description);
    void AssignedInvalidChanged(bool assignedInvalid);
    void HasPreampChanged();
    void HasPolarityChanged(bool hasPolarity);
    void HasSRCChanged(bool hasSRC);
    void HasSRCBypassChanged(bool hasSRCBypass);
    void SocketTypeChanged();
    void ExistsChanged(bool exists);
    // The socket's presence or type changed which switches it has.
    void SwitchesChanged();
    void OtherTypeFittedChanged(bool fitted);
    void SlotTypeChanged(cSocket::eDravexSlotType slotType);
    void SocketOutOfRangeChanged(bool outOfRange);
    void virtualInputActiveChanged();
    void virtualSourceChanged(QString virtualSource);
    void virtualRecordSendActiveChanged(bool virtualRecordSendActive);

public slots:
    void SetSocketType(cSocket::eSocketType socketType);
    void DravexPresentChanged(bool present);
    void DravexIOCardChanged(int id);
    void setExists(bool exists);
    void setOtherTypeFitted(bool fitted);
    void setSlotType(cSocket::eDravexSlotType slotType);
    void setSocketOutOfRange(bool outOfRange);
    void setVirtualRecordSendActive(bool active);
    // Also when the mixer configuration changes.
    void UpdateAssignmentsDescription();

private slots:
    void UpdateAssignedInvalid();
    void setAssignedInvalid(bool assignedInvalid);

private:
    void Construct(eSocketType socketType);
    // Emits SocketAudioChanged, the socket's own description made again after it.
    void TellSocketAudioChanged();
    void CreateDescriptions();
    bool InPreampRange() const;
    const std::string& PrefixOf(eSocketLocation location) const;
    void CreatePreampName();
    void CreateDigitalInputName();
    void CreateDigitalOutputName();
    void CreateDrivers();
    void CreateStaticAssignments();
    void LinkDravexDriver();
    // The bound switch's value; false without one.
    static bool BoundValue(const cParamBinding* binding);
    // After a change of presence or type: what the socket can do now.
    void ReportAbilities();
    // An input socket's fed points, or the output's send point.
    QList<cAudioReceivePoint*> FedPoints() const;
    cAudioSendPointParent* SendPointOwner() const;
    cAudioReceivePoint* FirstVirtualSource() const;
    cAudioSendPoint* MutedSource() const;
    cAudioReceivePoint* InvalidTarget() const;

    const sSocketServices* mServices;
    std::unique_ptr<cParamBinding> mDravexPresent;
    std::unique_ptr<cParamBinding> mDravexCard;
    eAudioSourceType mSourceType = eAudioSourceNone;
    eAudioTargetType mTargetType = eAudioTargetInvalid;
    int mPointNumber;
    int mSocketIndex;
    bool mIsInput;
    QString mLocationDescription;
    QString mName;
    std::string mPreampName;
    std::string mDigitalInputName;
    std::string mDigitalOutputName;
    eSocketLocation mLocation;
    eSocketType mSocketType = SOCKET_XLR;
    bool mExists = true;
    bool mOtherTypeFitted = false;
    eDravexSlotType mSlotType = DravexEmptySlot;
    QString mAssignmentsDescription;
    bool mSocketOutOfRange = false;
    bool mAssignedInvalid = false;
    cSocket* mPairedSocket = nullptr;
    bool mVirtualRecordSendActive = false;
};
