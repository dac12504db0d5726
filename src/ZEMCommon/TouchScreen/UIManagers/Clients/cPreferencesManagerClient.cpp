/*
 * Keeps a local copy of the user's preferences in step with the surface's preferences manager.
 * User setters go through SetFromUser, which stores, announces and sends a change; messages from
 * the manager go through EntrypointMessage, which stores and announces but does not send. Both
 * rely on SetPreference to tell a real change from a repeat, and that is what keeps echoes silent.
 * A separate notice from the manager, that a control is blocked, only shows a popup.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include <vector>

namespace PMP = PreferencesManagerProtocol;

// Before C++17 a static constexpr array that is passed by address needs this definition outside
// the class; from C++17 on it is redundant but allowed.
constexpr char cPreferencesManagerClient::cObjectName[];

cPreferencesManagerClient::cPreferencesManagerClient(const std::string& surfacePrefix, iTimedNotificationPopup* popup)
    : QObject(nullptr)
    , cNetObject(cObjectName, PMP::cNumberOfParameters, false, false)
    , mManagerName(UnitObjectName::Join(surfacePrefix, PMP::cName))
    , mPopup(popup)
{
    // The defaults are what GetPreference returns until the manager's values arrive. They are
    // filled in before linking, so they cannot overwrite a value already received.
    for (int p = 0; p < PMP::cNumberOfPreferences; ++p)
        mPreferences[p] = PMP::cDefaults[p];
    CreateAssignments();
}

cPreferencesManagerClient::~cPreferencesManagerClient()
{
    Unregister();
}

void cPreferencesManagerClient::CreateAssignments()
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    // A refused prefix gives no name: nothing to link.
    if (mManagerName.empty())
        return;
    for (int p = 0; p < PMP::cNumberOfPreferences; ++p)
    {
        // Both ends use the same method number, so EntrypointMessage can recover the preference by
        // subtracting PARAMETER_BASE.
        const UWORD method = PMP::Method(ePreference(p));
        links.push_back({AtMethod(mManagerName, method), AtMethod(GetName(), method), true, ParameterLink::cSync});
    }
    // A blocked control is an event, not a state: there is no current value to sync when the link
    // is made.
    links.push_back({AtMethod(mManagerName, PMP::cControlBlockedMethod),
                     AtMethod(GetName(), PMP::cControlBlockedMethod), false, ParameterLink::cNoSync});
    ParameterLink::Make(links, ParameterLink::cLink);
}

bool cPreferencesManagerClient::GetPreference(ePreference preference) const
{
    // An index out of range reads as off instead of reaching past the array.
    if (int(preference) >= PMP::cNumberOfPreferences)
        return false;
    return mPreferences[preference];
}

// Returns true only if the value changed: setting true over false gives true, setting true again
// gives false. The exchange reads and writes in one step, so if two threads set the same new value
// only one of them sees the change. There is no range check here; the caller must pass a valid
// preference.
bool cPreferencesManagerClient::SetPreference(ePreference preference, bool value)
{
    return mPreferences[preference].exchange(value) != value;
}

void cPreferencesManagerClient::SetFromUser(ePreference preference, UBYTE byte)
{
    const bool value = UBYTEToBool(byte);
    // A repeat is neither announced nor sent, so a control that calls its setter again while
    // following the change signal does not start a loop.
    if (!SetPreference(preference, value))
        return;
    // The interface follows the user at once, without waiting for the manager. When the manager
    // echoes the value, EntrypointMessage finds no change and stays silent.
    EmitChange(preference, value);
    // The manager takes only 0 and 1: another byte, true here, would leave
    // it with the old value.
    SendPreference(BoolToUBYTE(value), PMP::Method(preference));
}

// Sends one byte as a change of this object's own parameter. No destination is named:
// InformOtherObjects passes the message to the objects linked to that parameter.
void cPreferencesManagerClient::SendPreference(UBYTE value, UWORD parameter)
{
    cKVNetMessage message(1);
    message.mConnectionId = KVNet::cNoConnection;
    message.mDestination = KVNet::cNoHandle;
    message.mSource = GetHandle();
    message.mMethod = parameter;
    message.SetLength(1);
    message.SetDataBufferUBYTE(0, value);
    // Taken once the message is ready and held until return, so the dispatch lock covers only the
    // inform.
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

// Picks the signal by position: the first preference after the USB audio ones uses cChanges[0],
// the next cChanges[1]. The entries must follow the enum's order, and a new preference needs its
// own entry, since a missing one at the end would leave a null member pointer to be called.
void cPreferencesManagerClient::EmitChange(ePreference preference, bool value)
{
    using tChange = void (cPreferencesManagerClient::*)(bool);
    // The change signals of the preferences after the USB audio player's, in order.
    static constexpr tChange cChanges[PMP::cNumberOfPreferences - PMP::cNumberOfUSBAudioPreferences] = {
        &cPreferencesManagerClient::FillPEQGraphSeparateCurvesPrefChange,
        &cPreferencesManagerClient::SyncStripAssignsLayersWithSurfacePrefChange,
        &cPreferencesManagerClient::SceneStoreConifmrationChange,
        &cPreferencesManagerClient::SceneRecallConifmrationChange,
        &cPreferencesManagerClient::SceneDisplayLastRecalledChange,
        &cPreferencesManagerClient::SceneAutoUpdateChange,
        &cPreferencesManagerClient::SceneAutoIncrementChange,
        &cPreferencesManagerClient::SceneMoveCurrentWithEmbeddedChange,
        &cPreferencesManagerClient::SceneGoOnTouchChange,
        &cPreferencesManagerClient::SceneDisableSurfaceControlsChange,
        &cPreferencesManagerClient::SceneImportConfirmationChange,
        &cPreferencesManagerClient::IOConfirmReassignChanged,
        &cPreferencesManagerClient::IOAssignModeChanged,
        &cPreferencesManagerClient::IOFullscreenChanged,
        &cPreferencesManagerClient::IORadioModeChanged,
    };
    // The USB audio preferences share one signal without a value, so listeners read them with
    // GetPreference; the new value is already stored by then.
    if (preference < PMP::cNumberOfUSBAudioPreferences)
        Q_EMIT USBAudioTrackPrefChange();
    else
        (this->*cChanges[preference - PMP::cNumberOfUSBAudioPreferences])(value);
}

void cPreferencesManagerClient::EntrypointMessage(cKVNetMessage& message)
{
    // Handled ahead of the preference range because it carries no value; its payload is not read.
    if (message.mMethod == PMP::cControlBlockedMethod)
    {
        ControlBlocked();
        return;
    }
    const int preference = int(message.mMethod) - PARAMETER_BASE;
    if (preference < 0 || preference >= PMP::cNumberOfPreferences)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Without this check an empty message would have no byte 0 to read.
    if (message.mLength < 1)
    {
        KV_ERR("%s - Preference %d without its value: refused", GetName(), preference);
        return;
    }
    // Taken, not sent back.
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    // Only a real change reaches the forms, so a synced value equal to the default passes
    // unnoticed.
    if (SetPreference(ePreference(preference), value))
        EmitChange(ePreference(preference), value);
}

void cPreferencesManagerClient::ControlBlocked()
{
    const QString text = tr("Control Disabled");
    // Without a popup the text is traced instead, so the notice is not lost.
    if (!mPopup)
    {
        KV_ERR("%s - No popup for \"%s\"", GetName(), qPrintable(text));
        return;
    }
    mPopup->NewTimedPopup(text, cControlBlockedMilliseconds, 0);
}

void cPreferencesManagerClient::SetAutoPlayNextUSBAudioTrack(bool value)
{
    // SetFromUser takes a byte, so the USB audio setters first turn their bool into 0 or 1.
    SetFromUser(PMP::ePreference::AutoPlayNextUSBAudioTrack, BoolToUBYTE(value));
}
void cPreferencesManagerClient::SetAutoRepeatCurrentUSBAudioTrack(bool value)
{
    SetFromUser(PMP::ePreference::AutoRepeatCurrentUSBAudioTrack, BoolToUBYTE(value));
}
void cPreferencesManagerClient::SetDisplayAllUSBAudioTracks(bool value)
{
    SetFromUser(PMP::ePreference::DisplayAllUSBAudioTracks, BoolToUBYTE(value));
}
void cPreferencesManagerClient::SetDisplayPlaybackUSBAudioTracks(bool value)
{
    SetFromUser(PMP::ePreference::DisplayPlaybackUSBAudioTracks, BoolToUBYTE(value));
}
void cPreferencesManagerClient::SetDisplayRecordUSBAudioTracks(bool value)
{
    SetFromUser(PMP::ePreference::DisplayRecordUSBAudioTracks, BoolToUBYTE(value));
}
void cPreferencesManagerClient::SetFillPEQGraphSeparateCurves(UBYTE State)
{
    // From here on the setters hand over State as it comes; SetFromUser reduces it to on or off,
    // so a State of 2 is stored as true and sent as 1.
    SetFromUser(PMP::ePreference::FillPEQGraphSeparateCurves, State);
}
void cPreferencesManagerClient::SetSyncStripAssignsLayersWithSurface(UBYTE State)
{
    SetFromUser(PMP::ePreference::SyncStripAssignsLayersWithSurface, State);
}
void cPreferencesManagerClient::SetSceneStoreConifmration(UBYTE State)
{
    SetFromUser(PMP::ePreference::SceneStoreConifmration, State);
}
void cPreferencesManagerClient::SetSceneRecallConifmration(UBYTE State)
{
    SetFromUser(PMP::ePreference::SceneRecallConifmration, State);
}
void cPreferencesManagerClient::SetSceneDisplayLastRecalled(UBYTE State)
{
    SetFromUser(PMP::ePreference::SceneDisplayLastRecalled, State);
}
void cPreferencesManagerClient::SetSceneAutoUpdate(UBYTE State)
{
    SetFromUser(PMP::ePreference::SceneAutoUpdate, State);
}
void cPreferencesManagerClient::SetSceneAutoIncrement(UBYTE State)
{
    SetFromUser(PMP::ePreference::SceneAutoIncrement, State);
}
void cPreferencesManagerClient::SetSceneMoveCurrentWithEmbedded(UBYTE State)
{
    SetFromUser(PMP::ePreference::SceneMoveCurrentWithEmbedded, State);
}
void cPreferencesManagerClient::SetSceneGoOnTouch(UBYTE State)
{
    SetFromUser(PMP::ePreference::SceneGoOnTouch, State);
}
void cPreferencesManagerClient::SetSceneDisableSurfaceControls(UBYTE State)
{
    // This only stores and sends the choice. The "Control Disabled" popup comes from the manager's
    // own message, through ControlBlocked.
    SetFromUser(PMP::ePreference::SceneDisableSurfaceControls, State);
}
void cPreferencesManagerClient::SetSceneImportConfirmation(UBYTE State)
{
    SetFromUser(PMP::ePreference::SceneImportConfirmation, State);
}
void cPreferencesManagerClient::SetIOConfirmReassign(UBYTE State)
{
    SetFromUser(PMP::ePreference::IOConfirmReassign, State);
}
void cPreferencesManagerClient::SetIOAssignMode(UBYTE State)
{
    // Held as on or off like the others, so States 1 and 2 select the same mode.
    SetFromUser(PMP::ePreference::IOAssignMode, State);
}
void cPreferencesManagerClient::SetIOFullscreen(UBYTE State)
{
    SetFromUser(PMP::ePreference::IOFullscreen, State);
}
void cPreferencesManagerClient::SetIORadioMode(UBYTE State)
{
    // Announced by IORadioModeChanged, the last entry of the table in EmitChange.
    SetFromUser(PMP::ePreference::IORadioMode, State);
}
