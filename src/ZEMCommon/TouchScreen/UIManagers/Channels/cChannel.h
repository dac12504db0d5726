#pragma once

// The user interface's model of one channel of the mix engine (an input, a
// mix bus, an FX return, a DCA, a monitor, a MIDI strip or a mute group):
// its kind and number are fixed for life; its channel strip, stereo state,
// texts and patch points follow the mixer and input configuration through
// SyncState. Forms, strips and QML bind to it; its name and colour live in
// the name and colour manager, its points in the send/receive point manager.
//
// Threads: built, synced and read on the GUI thread; the point manager calls
// the update hooks there and the validation hooks inside its operations.

#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelPatching.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <string>

class cAudioSendReceivePointManager;
class cQtSignalSlotSwitchDriver;
class cSocket;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class cChannel : public QObject,
                 public cAudioReceivePointParent,
                 public cAudioSendPointParent,
                 public cNameChangeListener,
                 public cColourChangeListener
{
    Q_OBJECT
    Q_PROPERTY(QString name READ GetName NOTIFY NameChanged)
    Q_PROPERTY(QString ShortName READ ShortName NOTIFY ShortNameChanged)
    Q_PROPERTY(QString reallyShortName READ reallyShortName NOTIFY reallyShortNameChanged)
    Q_PROPERTY(bool Stereo READ IsStereo NOTIFY StereoChanged)
    Q_PROPERTY(bool LeftHandSide READ IsLeftHandSide NOTIFY LeftHandSideChanged)
    Q_PROPERTY(QColor Colour READ GetQColour NOTIFY ColourChanged)
    Q_PROPERTY(bool IsValid READ IsValid NOTIFY IsValidChanged)
    Q_PROPERTY(bool HasGate READ HasGate CONSTANT)
    Q_PROPERTY(bool HasComp READ HasComp CONSTANT)
    Q_PROPERTY(bool HasPEQ READ HasPEQ CONSTANT)
    Q_PROPERTY(bool HasFXUnitPEQ READ HasFXUnitPEQ CONSTANT)
    Q_PROPERTY(bool HasLPF READ HasLPF CONSTANT)
    Q_PROPERTY(bool HasHPF READ HasHPF CONSTANT)
    Q_PROPERTY(bool HasPreamp READ HasPreamp NOTIFY HasPreampChanged)
    Q_PROPERTY(bool isInput READ isInput CONSTANT)
    Q_PROPERTY(bool isMixOutput READ isMixOutput CONSTANT)
    Q_PROPERTY(bool isDCA READ isDCA CONSTANT)
    Q_PROPERTY(bool isFX READ isFX CONSTANT)
    Q_PROPERTY(bool isFXReturn READ isFXReturn CONSTANT)
    Q_PROPERTY(bool isMonitor READ isMonitor CONSTANT)
    Q_PROPERTY(bool HasInputAssigned READ HasInputAssigned NOTIFY HasInputAssignedChanged)
    Q_PROPERTY(bool HasVirtualInputAssigned READ HasVirtualInputAssigned NOTIFY HasVirtualInputAssignedChanged)
    Q_PROPERTY(int ChannelNumber READ GetChannelNumber CONSTANT)
    Q_PROPERTY(bool isShortFXReturn READ IsShortFXReturn NOTIFY IsShortFXReturnChanged)
    Q_PROPERTY(bool isShortFXSend READ IsShortFXSend NOTIFY IsShortFXSendChanged)
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY IsVisibleChanged)
    Q_PROPERTY(bool isHiddenFX READ isHiddenFX NOTIFY isHiddenFXChanged)
    Q_PROPERTY(QString part READ GetPart NOTIFY partChanged)
    Q_PROPERTY(
        bool virtualInputActive READ virtualInputActive WRITE setVirtualInputActive NOTIFY virtualInputActiveChanged)

public:
    enum eChannelType : int
    {
        CHANNEL_TYPE_INPUT = 0,
        CHANNEL_TYPE_MIX = 1,
        CHANNEL_TYPE_FX_RETURN = 2,
        CHANNEL_TYPE_DCA = 3,
        CHANNEL_TYPE_MONITOR = 4,
        CHANNEL_TYPE_MIDI = 5,
        // Never built.
        CHANNEL_TYPE_SPARE_6 = 6,
        CHANNEL_TYPE_MUTE_GROUP = 7,
    };
    Q_ENUM(eChannelType)

    enum eInsertPoint : int
    {
        INSERT_POINT_A = 0,
        INSERT_POINT_B = 1,
    };
    Q_ENUM(eInsertPoint)

    // Mute groups are DCA strips 24..31, after the 24 DCAs.
    static constexpr UBYTE cFirstMuteGroup = 24;
    static constexpr QRgb cMuteGroupColour = 0xFF2D2D2D;

    // Syncs itself with the configurations (claiming its points) inside one
    // configuration change of the point manager.
    cChannel(eChannelType kind, UBYTE number, cAudioSendReceivePointManager* manager,
             const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input,
             const sChannelServices& services = sChannelServices());
    ~cChannel() override;
    cChannel(const cChannel&) = delete;
    cChannel& operator=(const cChannel&) = delete;

    // Brings the strip key, stereo state, texts, points and links into line
    // with a configuration; first only from the constructor. Callers on a
    // configuration change run it inside the point manager's configuration
    // change, after ReleaseAllParentage of every channel they sync.
    void SyncState(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input, bool first);
    void ReleaseAllParentage();
    void ClaimAudioParentage();
    void SetPairedChannel(cChannel* partner);
    // The partner only while the pair runs as stereo.
    cChannel* GetPairedChannel() const;

    eChannelType GetChannelType() const { return mChannelType; }
    int GetChannelNumber() const { return mChannelNumber; }
    sChannelStripKey GetChannelStripKey() const { return sChannelStripKey(mCST, mCSTN); }
    eChannelStripType GetChannelStripType() const { return mCST; }
    UBYTE GetChannelStripTypeNumber() const { return mCSTN; }
    UBYTE GetBusNumber() const { return mBusNumber; }
    // The mix number of a mix channel; 255 for the other kinds.
    UBYTE GetMixOutputNumber() const { return mMixOutputNumber; }
    cAudioSendReceivePointManager* GetPatchManager() const { return mManager; }

    bool IsValid() const { return mCST != eChannelStripNone; }
    bool IsStereo() const { return mStereo; }
    bool IsLeftHandSide() const { return mLeftHandSide; }
    bool isVisible() const { return IsValid() && mLeftHandSide; }

    // Names, colour and numbering.
    QString GetName() const;
    void SetName(QString name);
    void ResetName();
    eLCDBacklightColours GetColour() const;
    void SetColour(eLCDBacklightColours colour);
    QColor GetQColour() const;
    QString GetChannelNumberString() const;
    QString ShortName() const;
    QString reallyShortName() const;
    QString GetChannelTypeName() const;
    QString GetChannelTypeShortName() const;
    QString GetReallyShortChannelTypeName() const;
    QString GetPart() const { return mPart; }
    // The engine object holding the channel's fader and mute; empty for MIDI strips.
    const char* GetMixerName() const { return mMixerName.c_str(); }
    void CreateMixerName();
    UBYTE GetMixSourceNumber() const;
    UBYTE GetFXUnitNumber() const;

    bool IsFXSend() const;
    bool IsMain() const { return mCST == eChannelStripMain; }
    bool IsMatrix() const { return mCST == eChannelStripMonoMatrix || mCST == eChannelStripStereoMatrix; }
    bool IsPAFL() const { return mCST == eChannelStripMonoWedge || mCST == eChannelStripStereoIEM; }

    // What processing the channel has.
    bool HasGate() const { return mChannelType == CHANNEL_TYPE_INPUT; }
    bool HasHPF() const { return HasGate(); }
    bool HasLPF() const { return HasGate(); }
    bool HasPreampModel() const { return HasGate(); }
    bool HasStereoImage() const { return HasGate() && mStereo; }
    bool HasPEQ() const { return IsProcessingChannel(); }
    bool HasComp() const { return IsProcessingChannel(); }
    bool HasGEQ() const { return mChannelType == CHANNEL_TYPE_MIX && mProcessing; }
    bool HasFXUnitPEQ() const { return mChannelType == CHANNEL_TYPE_FX_RETURN; }
    bool HasInserts() const { return IsProcessingChannel(); }
    bool HasInserts(eInsertPoint insert) const;
    bool HasDelays() const { return IsProcessingChannel(); }
    bool HasChannelTypeGotPreamp() const { return IsValid() && IsProcessingChannel(); }

    bool isInput() const { return mChannelType == CHANNEL_TYPE_INPUT; }
    bool isMixOutput() const { return mChannelType == CHANNEL_TYPE_MIX; }
    bool isDCA() const { return mChannelType == CHANNEL_TYPE_DCA; }
    bool isFX() const { return IsFXSend() || isFXReturn(); }
    bool isFXReturn() const { return mChannelType == CHANNEL_TYPE_FX_RETURN; }
    bool isMonitor() const { return mChannelType == CHANNEL_TYPE_MONITOR; }

    bool IsShortFXSend() const { return mShortFXSend; }
    bool IsShortFXReturn() const { return mShortFXReturn; }
    bool isHiddenFX() const;

    // The channel's points (the manager's fall-back points where it has none).
    cAudioReceivePoint* GetChannelStart() const;
    cAudioSendPoint* GetInputSource() const;
    cAudioReceivePoint* GetChannelVirtualStart() const;
    cAudioSendPoint* GetVirtualInputSource() const;
    bool HasInputAssigned() const;
    bool HasVirtualInputAssigned() const;
    // The socket that feeds the channel start; null when that source is no
    // socket's (followed with the channel's patching).
    cSocket* GetPreampSocket() const;
    bool HasPreamp() const;
    // The preamp socket's engine object; null without a preamp.
    const char* GetPreampName() const;
    // The socket feeding the channel start becomes the preamp socket.
    void SetCurrentPreampProperties();
    bool virtualInputActive() const;
    cQtSignalSlotSwitchDriver* GetVirtualInputDriver() const { return mVirtualInputDriver.get(); }

    // Patching (ChannelPatching.cpp). Each request builds all its tasks,
    // the stereo partner's with them, and performs them as one operation;
    // a task that cannot be built is left out (traced).
    cAudioSendPoint* GetInsertSendPoint(eInsertPoint insert) const;
    cAudioReceivePoint* GetInsertReturnPoint(eInsertPoint insert) const;
    void SetInputSource(cAudioSendPoint* left, cAudioSendPoint* right);
    void SetVirtualInputSource(cAudioSendPoint* left, cAudioSendPoint* right);
    void SetInserts(sChannelInsertTargetAndSourcePoints points, eInsertPoint insert);
    QList<sASRPMTask> CreateSetInputTask(cAudioSendPoint* source) const;
    QList<sASRPMTask> CreateSetVirtualInputTask(cAudioSendPoint* source) const;
    QList<sASRPMTask> CreateSetInsertSendTargetTask(cAudioReceivePoint* target, eInsertPoint insert,
                                                    bool unassignFirst) const;
    QList<sASRPMTask> CreateSetInsertReturnSourceTask(cAudioSendPoint* source, eInsertPoint insert) const;
    // The tasks that bring a stereo pair's right half in line with its left
    // half (either half may be asked); empty when they agree.
    QList<sASRPMTask> StereoInputAndMixValidation() const;
    QList<sASRPMTask> StereoVirtualInputValidation() const;
    QList<sASRPMTask> InsertValidation(eInsertPoint insert) const;
    void ValidateAllChanges();
    void ValidateReceivePointChanges() override { ValidateAllChanges(); }
    void ValidateSendPointChanges() override { ValidateAllChanges(); }
    void PrintSendReceivePoints() const;
    // Whether the insert holds one dynamics unit in and out (a stereo pair:
    // an even unit on the left, the next on the right).
    bool IsDynamicsInsertValid(eInsertPoint insert) const;
    bool HasValidDynamicsInsertA() const { return IsDynamicsInsertValid(INSERT_POINT_A); }
    bool HasValidDynamicsInsertB() const { return IsDynamicsInsertValid(INSERT_POINT_B); }

    // The engine's processing objects of the channel, by name behind the
    // engine's prefix (ChannelObjectNames.cpp). Audio-object names are built
    // on each call; the empty name, after a trace, where the strip has none.
    QString GetDigitalAttenuatorName() const;
    QString GetHPFAudioObjectName() const;
    QString GetLPFAudioObjectName() const;
    QString GetGateAudioObjectName() const;
    QString GetGateSCFAudioObjectName() const;
    QString GetStereoImageAudioObjectName() const;
    QString GetPreampModelAudioObjectName() const;
    QString GetCompAudioObjectName() const;
    QString GetPEQAudioObjectName() const;
    QString GetFXUnitPEQAudioObjectName() const;
    QString GetGEQAudioObjectName() const;
    QString GetDelayAudioObjectName() const;
    // Front-end names, kept until the strip key changes; null, after a trace,
    // where the kind has none. The text stays readable for the channel's life.
    const char* GetHPFIntermediateName();
    const char* GetLPFIntermediateName();
    const char* GetGateIntermediateName();
    const char* GetCompIntermediateName();
    const char* GetPEQIntermediateName();
    const char* GetFXUnitPEQIntermediateName();
    const char* GetProcessingOrderingSelectNetObjectName();
    // The method of the channel's mute on its mixer object; 0 after a trace.
    UWORD GetMuteParam() const;
    UBYTE GetNumberOfParamEQBands() const;
    // Meter points; the null point, after a trace, where the strip has none.
    sMeterPoint GetMainMeterPoint() const;
    sMeterPoint GetPostDelayMeterPoint() const;
    sMeterPoint GetMixPostFaderMuteMeterPoint() const;
    sMeterPoint GetFXSendMeterPoint() const;
    sMeterPoint GetFXUnitPostEQMeterPoint() const;
    sMeterPoint GetFXUnitPreEQMeterPoint() const;
    sMeterPoint GetPAFLChannelMeterPoint() const;
    sMeterPoint GetPostDigitalAttenMeterPoint() const;
    sMeterPoint GetPostPreampModelMeterPoint() const;
    sMeterPoint GetPostPEQMeterPoint() const;
    sMeterPoint GetPostGEQMeterPoint() const;
    sMeterPoint GetPostCompMeterPoint() const;
    sMeterPoint GetPostGateSCMeterPoint() const;
    sMeterPoint GetPostCompSCMeterPoint() const;
    sMeterPoint GetGateGRMeterPoint() const;
    sMeterPoint GetCompGRMeterPoint() const;
    sMeterPoint GetPostMixMatrixMeterPoint() const;
    sMeterPoint GetMixPostInsertMeterPoint() const;

    // Listener and point-parent hooks.
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;
    void ReceivePointUpdated() override;
    void SendPointUpdated() override;

    Q_INVOKABLE QColor getQColorWithAlpha(int alpha) const;
    Q_INVOKABLE double getContrastRatio(QColor lighter, QColor darker) const;
    Q_INVOKABLE QString getChannelTypeShortName() const { return GetChannelTypeShortName(); }

public slots:
    void IsShortFXSendChangedSlot(bool IsFXSendShort);
    void IsShortFXReturnChangedSlot(bool IsFXReturnShort);
    void setVirtualInputActive(bool virtualInputActive);

signals:
    void ChannelNameChanged(QString NewName, cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void ChannelNumberStringChanged(QString NewNumberString);
    void ReceivePointUpdated(cChannel* Channel);
    void SendPointUpdated(cChannel* Channel);
    void ChannelStartReceivePointUpdated(cChannel* Channel);
    void InsertReturnReceivePointUpdated(cChannel* Channel);
    void InsertSendPointUpdated(cChannel* Channel);
    void VirtualSourceReceivePointUpdated(cChannel* Channel);
    void NameChanged(QString Name);
    void StereoChanged(bool Stereo);
    void ColourChanged(QColor Colour);
    void LeftHandSideChanged(bool LeftHandSide);
    void ShortNameChanged(QString ShortName);
    void reallyShortNameChanged(QString reallyShortName);
    void IsValidChanged(bool IsValid);
    void HasInputAssignedChanged(bool HasInputAssigned);
    void IsShortFXReturnChanged(bool isShortFXReturn);
    void IsShortFXSendChanged(bool isShortFXSend);
    void IsVisibleChanged(bool isVisible);
    void partChanged(QString part);
    void isHiddenFXChanged(bool isHiddenFX);
    void HasPreampChanged();
    void ChannelStripKeyChanged();
    void HasVirtualInputAssignedChanged(bool HasVirtualInputAssigned);
    void virtualInputActiveChanged();

private:
    bool IsMuteGroup() const { return mChannelType == CHANNEL_TYPE_MUTE_GROUP; }
    // Input channels, and mix channels that are not FX sends.
    bool IsProcessingChannel() const;
    cUINameColourManager* Names() const;
    UBYTE ColourForSync() const;
    sChannelStripKey KeyFor(const sMixerConfigurationSettings& mixer) const;
    bool StereoFor(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input) const;
    // A type text of the tables by strip type (column 0 full, 1 short, 2 really short).
    QString TypeText(int column) const;
    QString BuildPart(const sMixerConfigurationSettings& mixer) const;
    // The name, colour, stereo and number notifications after a sync.
    void NotifyTexts(const QString& oldName, UBYTE oldColour, bool stereoChanged, bool numberChanged);
    void CreateVirtualInputDriver();
    void LinkVirtualInput();
    void FollowFXUnit(const sMixerConfigurationSettings& mixer);
    cAudioReceivePoint* FindReceivePoint(bool (*kind)(eAudioTargetType)) const;
    cAudioSendPoint* FindSendPoint(bool (*kind)(eAudioSourceType)) const;
    // The right half's expected source for a left half's source.
    static sAudioSource RightSourceFor(const cAudioSendPoint* left, bool keepGenerator);
    QList<sASRPMTask> PairValidation(cAudioReceivePoint* left, cAudioReceivePoint* right, bool keepGenerator) const;
    bool IsDynamicsInsertHalfValid(eInsertPoint insert, int& unit) const;

    // Object names of ChannelObjectNames.cpp.
    enum eCachedName : int
    {
        eHPFIntermediate,
        eLPFIntermediate,
        eGateIntermediate,
        eCompIntermediate,
        ePEQIntermediate,
        eFXUnitPEQIntermediate,
        eProcessingOrderingSelect,
        cNumberOfCachedNames
    };
    bool IsMixStrip() const;
    QString MixObjectName(const char* pattern) const;
    const char* CachedName(eCachedName which, bool kindMatches, const char* request, const char* pattern, int number);
    void DropCachedNames();
    sMeterPoint NoMeter(const char* meter) const;

    const eChannelType mChannelType;
    const UBYTE mChannelNumber;
    cAudioSendReceivePointManager* const mManager;
    const sChannelServices mServices;
    eChannelStripType mCST = eChannelStripNone;
    UBYTE mCSTN = 0;
    bool mStereo = false;
    bool mLeftHandSide = true;
    bool mShortFXSend = false;
    bool mShortFXReturn = false;
    UBYTE mBusNumber = 0;
    const UBYTE mMixOutputNumber;
    bool mProcessing = false;
    cChannel* mPairedChannel = nullptr;
    std::string mMixerName;
    QPointer<cSocket> mPreampSocket;
    QMetaObject::Connection mPreampConnection;
    QString mPart;
    // Buffers of the front-end names, for the channel's life; an empty one
    // is built on its next use.
    std::array<std::array<char, 128>, cNumberOfCachedNames> mCachedNames{};
    std::unique_ptr<cQtSignalSlotSwitchDriver> mVirtualInputDriver;
    // The intermediate the virtual-input switch is linked to now.
    std::string mVirtualInputLink;
    // The FX unit whose short-send flag the channel follows now.
    QMetaObject::Connection mFXSendConnection;
};
