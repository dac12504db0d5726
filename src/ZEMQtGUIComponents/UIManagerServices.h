#pragma once

// What the overlays and highlights reach of the user interface's managers
// and of the client channel model, through narrow interfaces that the
// objects behind them register at start-up: the selected channel and the
// channel manager, the user-profile manager's permissions, the scene client,
// and the copy/paste/reset and listen managers. Any of them may be absent
// (in tests, and before the managers exist); each caller says what it does
// then.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/eCopyPasteReset.h"
#include "ZEMCommon/Audio/eMonitorSourcePoint.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QString>

// For a value a manager reported: one outside is traced as
// ignored, under the caller's source file, line and signature.
bool AcceptReportedTarget(int target, const char* source, int line, const char* signature);
bool AcceptReportedTask(int task, const char* source, int line, const char* signature);
bool AcceptReportedPoint(int point, const char* source, int line, const char* signature);

// Stores a property's new value; true when it changed.
template<typename T, typename U>
bool AssignChanged(T& member, const U& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

inline bool IsChannelMonitorSourcePoint(eMonitorSourcePoint point)
{
    return point >= MONITOR_HPF && point <= MONITOR_COMP;
}

inline bool IsDynamicsMonitorSourcePoint(eMonitorSourcePoint point)
{
    return point >= MONITOR_MBC_BAND_1 && point <= MONITOR_DYNEQ_BAND_4;
}

// One channel of the client channel model as the highlights read it.
class iUIChannel : public QObject
{
    Q_OBJECT
public:
    // The channel's kind.
    enum eChannelType : qint32
    {
        INPUT_PROCESSING_CHANNEL = 0,
        MIX_CHANNEL = 1,
        FX_CHANNEL = 2,
        OTHER_CHANNEL = 3
    };
    // The owner kind of an input source whose parent is a physical socket.
    static constexpr int cSocketParentType = 3;

    using QObject::QObject;

    virtual eChannelType GetChannelType() const = 0;
    virtual sChannelStripKey GetStripKey() const = 0;
    virtual bool HasChannelTypeGotPreamp() const = 0;
    virtual bool HasStereoImage() const = 0;
    virtual bool HasPreampModel() const = 0;
    virtual bool HasHPF() const = 0;
    virtual bool HasLPF() const = 0;
    virtual bool HasGate() const = 0;
    virtual bool HasPEQ() const = 0;
    virtual bool HasComp() const = 0;
    virtual bool HasFXUnitPEQ() const = 0;
    virtual bool HasValidDynamicsInsertA() const = 0;
    virtual bool HasValidDynamicsInsertB() const = 0;
    // The owner kind of the channel's input source; -1 without one.
    virtual int GetInputSourceParentType() const = 0;
    // Whether the socket that owns the input source has a preamp.
    virtual bool InputSourceSocketHasPreamp() const = 0;

    // Has a preamp kind, and its input source is a socket with a preamp.
    bool HasSocketPreamp() const
    {
        return HasChannelTypeGotPreamp() && GetInputSourceParentType() == cSocketParentType &&
               InputSourceSocketHasPreamp();
    }
};

// The selected channel and the channel manager.
class iUIChannelSelection
{
public:
    virtual ~iUIChannelSelection() = default;
    // Null when none is selected.
    virtual iUIChannel* GetSelectedChannel() const = 0;
    // Null when the key names no channel.
    virtual iUIChannel* GetChannel(sChannelStripKey key) const = 0;
};

// The user-profile manager as the overlays read it: the object that emits
// PermissionChanged(bool, eUserPermissions) and the current user's
// permissions.
class iUIUserPermissions
{
public:
    virtual ~iUIUserPermissions() = default;
    virtual QObject* SignalSource() = 0;
    virtual bool GetCurrentUserPermission(eUserPermissions permission) = 0;
};

// The scene client: scene preview and the remote scene update.
class iUISceneClient : public QObject
{
    Q_OBJECT
public:
    // The remote scene-update status while no update runs (also before any
    // status was received).
    static constexpr UBYTE cNoRemoteSceneUpdate = 2;

    using QObject::QObject;

    virtual bool GetPreviewModeStatus() const = 0;
    virtual UBYTE GetRemoteSceneUpdateStatus() const = 0;

    // What the scene rows read, by 0-based scene index; an index of no
    // scene gives the defaults (empty name, false, 0).
    // Which scene manager's cached headers a question is about.
    enum eSide : UBYTE
    {
        SIDE_ENGINE = 0,
        SIDE_SURFACE = 1,
    };
    // One scene's cross-fade in action ticks: above 0 remaining while
    // fading, below 0 for a while after the fade ended, 0 when idle.
    struct sCrossFadeProgress
    {
        int mTotal = 0;
        int mRemaining = 0;
    };
    // The engine-side name.
    virtual QString GetSceneName(UWORD /*scene*/) const { return QString(); }
    // The engine-side cross-fade time, 0 for none.
    virtual UWORD GetCrossFadeTime(UWORD /*scene*/) const { return 0; }
    virtual bool GetSceneExistsWithData(eSide /*side*/, UWORD /*scene*/) const { return false; }
    virtual bool GetSceneLocked(eSide /*side*/, UWORD /*scene*/) const { return false; }
    virtual bool GetSceneHasFilters(eSide /*side*/, UWORD /*scene*/) const { return false; }
    virtual bool GetSceneHasEmbeddedRecalls(eSide /*side*/, UWORD /*scene*/) const { return false; }
    virtual sCrossFadeProgress GetCrossFadeProgress(UWORD /*scene*/) const { return {}; }
    // 0xFFFF for none.
    virtual UWORD GetLastSceneRecalled() const { return 0xFFFF; }
    virtual QSet<UWORD> GetScenesChosenForUpdate() const { return {}; }

Q_SIGNALS:
    void PreviewModeStatusChangedSignal(bool Status);
    void RemoteAutoUpdateStatusChangedSignal();
    // A scene's header changed.
    void SceneHeaderChanged(UWORD SceneNumber);
};

class cCPRHighlightWidget;
class cListenHighlightWidget;
class cTargetHighlightBackEnd;
class cListenHighlightBackEnd;

// The copy/paste/reset manager: connects its signals to a highlight and the
// highlight's press to itself, then brings the highlight up to date.
class iUICopyPasteResetManager
{
public:
    virtual ~iUICopyPasteResetManager() = default;
    virtual void ConnectCPRHighlightWidget(cCPRHighlightWidget* widget) = 0;
    virtual void ConnectTargetHighlightBackEnd(cTargetHighlightBackEnd* backEnd) = 0;
};

// The listen manager, likewise.
class iUIListenManager
{
public:
    virtual ~iUIListenManager() = default;
    virtual void ConnectListenHighlightWidget(cListenHighlightWidget* widget) = 0;
    virtual void ConnectListenHighlightBackEnd(cListenHighlightBackEnd* backEnd) = 0;
};

// Registered and read on the GUI thread; every entry is borrowed.
class cUIManagerServices
{
public:
    static void SetChannelSelection(iUIChannelSelection* selection);
    static iUIChannelSelection* GetChannelSelection();
    static iUIChannel* GetSelectedChannel();
    static iUIChannel* GetChannel(sChannelStripKey key);

    // Without a registered source the UI manager holder's user-profile
    // manager answers, when it has one.
    static void SetUserPermissions(iUIUserPermissions* permissions);
    static iUIUserPermissions* GetUserPermissions();

    static void SetSceneClient(iUISceneClient* client);
    static iUISceneClient* GetSceneClient();

    static void SetCopyPasteResetManager(iUICopyPasteResetManager* manager);
    static iUICopyPasteResetManager* GetCopyPasteResetManager();
    static void SetListenManager(iUIListenManager* manager);
    static iUIListenManager* GetListenManager();

    // The meta types that cross queued connections.
    static void RegisterMetaTypes();
};

Q_DECLARE_METATYPE(eCopyPasteResetTarget)
Q_DECLARE_METATYPE(eCopyPasteResetTask)
Q_DECLARE_METATYPE(eMonitorSourcePoint)
