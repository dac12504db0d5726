/*
 * Turns presses of the surface's soft keys into parameter messages and lights their LEDs from the
 * state that comes back. A control links its own numbered parameters to methods of named objects,
 * such as the bank switcher manager. A press informs an own parameter, and EntrypointMessage
 * receives the linked object's state under the same number. The select, mix and spill keys store a
 * press's result at once, so the LED does not wait for an answer, and a later message overwrites
 * that stored state. The factories at the end choose the control from the setting's function and
 * leave what they don't build to the next factory down.
 */
#include "Surface/SoftControls/cSurfaceSoftControls.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/NameFormat.h"
#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"

#include <cstdio>
#include <string>

namespace SurfaceSoftControlDetail
{
using namespace SurfaceSoftControlNames;

constexpr UBYTE cSync = 1;
constexpr UBYTE cNoSync = 0;

// The key in the first two bytes of a parameter message.
sChannelStripKey KeyOf(const cKVNetMessage& message)
{
    // The reader moves on with every byte, so the type has to be taken before the number.
    cKVNetReader in(message);
    const auto type = eChannelStripType(in.Byte());
    return {type, in.Byte()};
}

sChannelStripKey SettingKey(const cSoftSetting& setting)
{
    const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(&setting);
    return channel ? channel->GetChannelStripKey() : sChannelStripKey();
}

bool IsDCA(sChannelStripKey key)
{
    return key.mType == eChannelStripDCA;
}

// Three bytes: type, number and the helpers' third byte.
struct sKeyBytes
{
    // What the third byte holds depends on the message: GetChannelNumber2 supplies it for a
    // channel selection, GetMixChannelNumber for a mix selection. KeyOf reads only the first two
    // bytes, so the controls here ignore it on the way in.
    UBYTE mBytes[3];
    sKeyBytes(sChannelStripKey key, UBYTE third)
        : mBytes{UBYTE(key.mType), key.mNumber, third}
    {
    }
};

template<typename tSetting>
const tSetting* SettingAs(const cSoftSetting& setting)
{
    return dynamic_cast<const tSetting*>(&setting);
}
} // namespace SurfaceSoftControlDetail

// ---------------------------------------------------------------------------
// Sel

cSelSoftControl::cSelSoftControl(const char* name, const cChannelBasedSoftSetting& setting, UWORD index,
                                 bool ledPosition, cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cChannelKeySoftControl(name, 1, false, setting, setting.GetChannelStripKey(), index, ledPosition, callback,
                             helpers)
{
    using namespace SurfaceSoftControlDetail;
    CheckFunction({eSoftFunctionSel});
    // Own parameter 0 stands for the selected channel in both directions: EntrypointMessage
    // receives it there and a press informs it. In this file the fourth argument is true just for
    // the parameters that a control also sends.
    LinkToOwnParameter(cBankSwitcherManager, cSelectedChannelMethod, 0, true, 0, cSync);
    SetAssignmentsMade(true);
}

cSelSoftControl::~cSelSoftControl()
{
    // Called while the object still is a cSelSoftControl: once this body ends, virtual calls no
    // longer reach this class's overrides. The other controls' destructors do the same.
    Unregister();
}

void cSelSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsParameterMessage(message, 0, 2))
        return;
    // The whole selection is kept, not just whether it is this key's, because the next press and a
    // change of the own key both compare against it.
    mSelected = SurfaceSoftControlDetail::KeyOf(message);
    SetLEDState(mSelected == GetOwnKey());
}

// Works as a toggle on press and ignores the release. With input 5 as own key and input 3
// selected, a press selects input 5; a second press sends the empty key, which clears the
// selection.
void cSelSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || !GetHelpers())
        return;
    const sChannelStripKey target = mSelected == GetOwnKey() ? sChannelStripKey() : GetOwnKey();
    // The empty key names no channel, so clearing the selection skips the existence check. A key
    // whose channel does not exist sends nothing and leaves the stored selection alone.
    if (target.mType != eChannelStripNone && !GetHelpers()->ChannelExists(target))
        return;
    mSelected = target;
    const SurfaceSoftControlDetail::sKeyBytes bytes(target, GetHelpers()->GetChannelNumber2(target));
    InformParameter(0, bytes.mBytes, sizeof bytes.mBytes);
    SetLEDState(mSelected == GetOwnKey());
}

void cSelSoftControl::InputConfigurationChanged()
{
    // The own key may be another one after this, so the LED is worked out again from the stored
    // selection without waiting for a message.
    AdjustOwnKey();
    SetLEDState(mSelected == GetOwnKey());
}

// ---------------------------------------------------------------------------
// Mix

cMixSoftControl::cMixSoftControl(const char* name, const cChannelBasedSoftSetting& setting, UWORD index,
                                 bool ledPosition, cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cChannelKeySoftControl(name, 3, false, setting, setting.GetChannelStripKey(), index, ledPosition, callback,
                             helpers)
{
    using namespace SurfaceSoftControlDetail;
    CheckFunction({eSoftFunctionMix});
    // A control at an LED position stops here, with no links and with its assignments not marked
    // as made.
    if (ledPosition)
        return;
    LinkToOwnParameter(cBankSwitcherManager, cSelectedMixMethod, 0, true, 0, cSync);
    // Only a DCA can be spilled, so other channels leave own parameters 1 and 2 unlinked.
    if (IsDCA(GetOwnKey()))
        CreateSpillAssignments();
    SetAssignmentsMade(true);
}

cMixSoftControl::~cMixSoftControl()
{
    Unregister();
}

void cMixSoftControl::CreateSpillAssignments()
{
    using namespace SurfaceSoftControlDetail;
    // The key counts DCAs from 0 and the strip names from 1: key number 0 gives the name of DCA 1.
    // The string is held in a local because c_str() is valid only as long as it lives.
    const std::string strip = ChannelStripProtocol::DCAName(GetOwnKey().mNumber + 1);
    LinkToOwnParameter(strip.c_str(), cDCAStripMixLEDMethod, 1, false, 0, cNoSync);
    LinkToOwnParameter(cBankSwitcherManager, cSpillActiveMethod, 2, false, 0, cSync);
}

// The helpers judge whether the selected mix counts as this channel's, so this is not a plain
// comparison of keys. Without helpers the answer is false.
bool cMixSoftControl::Selected() const
{
    return GetHelpers() && GetHelpers()->MixSelectActiveForChannel(GetOwnKey(), mSelectedMix);
}

// The spill state concerns the whole surface, so it is combined with the own key's type: for a key
// that is not a DCA this stays false.
bool cMixSoftControl::InSpillMode() const
{
    return SurfaceSoftControlDetail::IsDCA(GetOwnKey()) && mSpillActive;
}

void cMixSoftControl::SendMixMessage(sChannelStripKey key)
{
    const SurfaceSoftControlDetail::sKeyBytes bytes(key, GetHelpers() ? GetHelpers()->GetMixChannelNumber(key) : 0);
    InformParameter(0, bytes.mBytes, sizeof bytes.mBytes);
}

void cMixSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case PARAMETER_BASE:
        if (!HasPayload(message, 2))
            return;
        mSelectedMix = SurfaceSoftControlDetail::KeyOf(message);
        // The mix is stored even without helpers, but the LED is left as it is, since Selected()
        // could then only answer false.
        if (GetHelpers())
            SetLEDState(Selected());
        return;
    case PARAMETER_BASE + 1:
        // For a DCA the strip itself reports the LED state, which is shown directly without
        // consulting the selected mix.
        if (HasPayload(message, 1))
            SetLEDState(message.GetDataBufferUBYTE(0) != 0);
        return;
    case PARAMETER_BASE + 2:
        if (HasPayload(message, 1))
            SetSpillActive(message.GetDataBufferUBYTE(0) != 0);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cMixSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || !GetHelpers())
        return;
    // In spill mode each press sends the own key, whether or not it is selected. The stored mix
    // and the LED stay untouched here and change when messages report the result.
    if (InSpillMode())
    {
        SendMixMessage(GetOwnKey());
        return;
    }
    // Pressing a selected key falls back to the default mix instead of to no mix. As in the select
    // key, an empty target skips the existence check.
    const sChannelStripKey target = Selected() ? GetHelpers()->GetDefaultMixKey() : GetOwnKey();
    if (target.mType != eChannelStripNone && !GetHelpers()->ChannelExists(target))
        return;
    mSelectedMix = target;
    SendMixMessage(target);
    SetLEDState(Selected());
}

// Acts only on a change, so a repeated message does not send the mix again. When the state goes
// from off to on while this DCA's mix is selected, the own key is sent once more.
void cMixSoftControl::SetSpillActive(bool active)
{
    if (active == mSpillActive)
        return;
    mSpillActive = active;
    if (active && SurfaceSoftControlDetail::IsDCA(GetOwnKey()) && Selected())
        SendMixMessage(GetOwnKey());
}

void cMixSoftControl::InputConfigurationChanged()
{
    AdjustOwnKey();
    SetLEDState(Selected());
}

// ---------------------------------------------------------------------------
// PAFL combination

cPAFLComboSoftControl::cPAFLComboSoftControl(const char* name, const cPAFLComboSoftSetting& setting, UWORD index,
                                             bool ledPosition, cSoftLEDCallback* callback,
                                             cSoftControlAssignmentHelpers* helpers)
    : cChannelKeySoftControl(name, 6, false, setting, setting.GetChannelStripKey(), index, ledPosition, callback,
                             helpers)
    , mComboType(setting.GetComboType())
    , mSceneNumber(setting.GetSceneNumber())
    , mPAFLNumber(setting.GetPAFLNumber())
    , mFollowSurface(setting.GetFollowSurface())
{
    // One class serves both functions: whether a scene is recalled depends on the setting's scene
    // number, not on which of the two functions it has.
    CheckFunction({eSoftFunctionSelMixPAFL, eSoftFunctionSelMixPAFLScene});
    if (mFollowSurface)
        KV_ERR("mFollowSurface NYI!");
    // The links depend on the combination type, scene number and PAFL number, so those members
    // must be set by now. In a constructor this virtual call runs this class's own version, even
    // for an object of a derived class.
    CreateAssignments(0);
}

cPAFLComboSoftControl::~cPAFLComboSoftControl()
{
    Unregister();
}

bool cPAFLComboSoftControl::DoesSel() const
{
    return mComboType == ePAFLComboSelMixPAFL || mComboType == ePAFLComboSelPAFL;
}

bool cPAFLComboSoftControl::DoesMix() const
{
    return mComboType == ePAFLComboSelMixPAFL || mComboType == ePAFLComboMixPAFL;
}

// Scene numbers from cFirstNoScene upwards mean that the key recalls no scene.
bool cPAFLComboSoftControl::DoesSceneRecall() const
{
    return mSceneNumber < cFirstNoScene;
}

bool cPAFLComboSoftControl::InSpillMode() const
{
    return SurfaceSoftControlDetail::IsDCA(GetOwnKey()) && mSpillActive;
}

// Links own parameters 0 PAFL, 1 selected channel, 2 selected mix, 3 scene, 4 spill active and 5
// spill channel, leaving out those the combination doesn't use. The numbers must match the cases
// in EntrypointMessage and the Send methods. The remove argument goes unchanged to each link, so a
// removal names the same links only while the own key and the settings are those they were made
// with.
void cPAFLComboSoftControl::CreateAssignments(UBYTE remove)
{
    using namespace SurfaceSoftControlDetail;
    if (GetHelpers())
    {
        // Zeroed so that the name reads as empty if the helpers write nothing.
        char pafl[cSoftControlAssignmentHelpers::cNameBufferSize] = {};
        GetHelpers()->GetPAFLNetObjectName(pafl, sizeof pafl, GetOwnKey());
        const UWORD paflMethod = GetHelpers()->GetPAFLParameter(GetOwnKey(), mPAFLNumber);
        // Without a PAFL object and method the channel, mix and spill links are left out as well.
        // The scene link below does not depend on this.
        if (pafl[0] && paflMethod)
        {
            LinkToOwnParameter(pafl, paflMethod, 0, true, remove, cSync);
            if (DoesSel())
                LinkToOwnParameter(cBankSwitcherManager, cSelectedChannelMethod, 1, true, remove, cSync);
            if (DoesMix())
            {
                LinkToOwnParameter(cBankSwitcherManager, cSelectedMixMethod, 2, true, remove, cSync);
                if (IsDCA(GetOwnKey()))
                {
                    LinkToOwnParameter(cBankSwitcherManager, cSpillActiveMethod, 4, false, remove, cSync);
                    LinkToOwnParameter(cBankSwitcherManager, cSpillChannelMethod, 5, false, remove, cSync);
                }
            }
        }
    }
    if (DoesSceneRecall())
        LinkToOwnParameter(cSceneManager, PARAMETER_BASE, 3, true, remove, cSync);
    cSoftControl::CreateAssignments(remove);
}

bool cPAFLComboSoftControl::MixerConfigurationDependent() const
{
    // Exact opposite of InputConfigurationDependent: an input's key follows the input
    // configuration, and a key of another type, including none, follows the mixer configuration.
    return GetOwnKey().mType != eChannelStripInput;
}

bool cPAFLComboSoftControl::InputConfigurationDependent() const
{
    return GetOwnKey().mType == eChannelStripInput;
}

// Flips the combination as a whole and sends only the parts that are not yet as wanted. If PAFL is
// already on but another channel is selected, the key counts as off; a press then turns it on,
// sends no PAFL message and sends just the channel, plus the mix and scene where they apply.
void cPAFLComboSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || !GetHelpers())
        return;
    const bool was = mToggleState;
    mToggleState = !was;
    // Turning off clears the channel selection and returns to the default mix; turning on aims
    // both at the own key.
    const sChannelStripKey channelTarget = was ? sChannelStripKey() : GetOwnKey();
    const sChannelStripKey mixTarget = was ? GetHelpers()->GetDefaultMixKey() : GetOwnKey();

    if (mPAFLState != mToggleState)
    {
        SendPAFLSelectMessage(mToggleState);
        mPAFLState = mToggleState;
    }
    if (DoesSel() && channelTarget != mSelectedChannel)
    {
        SendChannelSelectMessage(channelTarget);
        mSelectedChannel = channelTarget;
    }
    if (DoesMix())
    {
        // In spill mode the own key is sent in both directions, and only when the spill channel
        // disagrees with the new state: turning on while this DCA is not the one spilled, or off
        // while it is. mSpillChannel is not changed here; it waits for the message on parameter 5.
        if (!InSpillMode())
        {
            if (mixTarget != mSelectedMix)
            {
                SendMixSelectMessage(mixTarget);
                mSelectedMix = mixTarget;
            }
        }
        else if (mToggleState != (mSpillChannel == GetOwnKey()))
            SendMixSelectMessage(GetOwnKey());
    }
    // A scene is recalled only on turning on; turning off does not undo it. Storing the number
    // keeps UpdateToggleState from judging the key as off because of an older scene.
    if (DoesSceneRecall() && mToggleState)
    {
        SendSceneRecallMessage(mSceneNumber);
        mLastRecalledScene = mSceneNumber;
    }
    SetLEDState(mToggleState);
}

// Returns whether the state changed, and leaves the LED to the caller. The new state is stored
// before the mix is sent.
bool cPAFLComboSoftControl::StoreSpillActive(bool active)
{
    if (active == mSpillActive)
        return false;
    mSpillActive = active;
    if (active && SurfaceSoftControlDetail::IsDCA(GetOwnKey()) && mSelectedMix == GetOwnKey())
        SendMixSelectMessage(GetOwnKey());
    return true;
}

bool cPAFLComboSoftControl::StoreSpillChannel(const cKVNetMessage& message)
{
    const sChannelStripKey channel = SurfaceSoftControlDetail::KeyOf(message);
    if (channel == mSpillChannel)
        return false;
    mSpillChannel = channel;
    return true;
}

void cPAFLComboSoftControl::SetSpillActive(bool active)
{
    // Storing does not touch the LED, so the toggle state is worked out afterwards.
    // EntrypointMessage calls the Store methods directly because it ends with that same update.
    StoreSpillActive(active);
    UpdateToggleState();
}

void cPAFLComboSoftControl::SetSpillChannel(const cKVNetMessage& message)
{
    if (HasPayload(message, 2))
        StoreSpillChannel(message);
    UpdateToggleState();
}

void cPAFLComboSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    using SurfaceSoftControlDetail::KeyOf;
    // This range check keeps the index into cLengths within 0 to 5. A parameter added to the
    // control needs a new bound, a new length and a new case together.
    if (message.mMethod < PARAMETER_BASE || message.mMethod > PARAMETER_BASE + 5)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const int parameter = message.mMethod - PARAMETER_BASE;
    // Expected payload by parameter: one byte for the PAFL and spill flags, two for a key or a
    // scene number.
    static constexpr UWORD cLengths[] = {1, 2, 2, 2, 1, 2};
    if (!HasPayload(message, cLengths[parameter]))
        return;
    switch (parameter)
    {
    case 0:
        mPAFLState = message.GetDataBufferUBYTE(0) != 0;
        break;
    case 1:
        mSelectedChannel = KeyOf(message);
        break;
    case 2:
        mSelectedMix = KeyOf(message);
        break;
    case 3:
        mLastRecalledScene = message.GetDataBufferUWORD(0);
        break;
    case 4:
        StoreSpillActive(message.GetDataBufferUBYTE(0) != 0);
        break;
    // After the range check only parameter 5, the spill channel, can arrive here.
    default:
        StoreSpillChannel(message);
        break;
    }
    UpdateToggleState();
}

// The key is on only when each part it covers agrees; parts outside the combination don't count.
// With PAFL on and the mix matching, selecting another channel turns a select, mix and PAFL key
// off, and so does recalling a different scene for a key with a scene. The next press then turns
// it on again instead of off.
void cPAFLComboSoftControl::UpdateToggleState()
{
    const bool channelMismatch = DoesSel() && mSelectedChannel != GetOwnKey();
    bool mixOk = true;
    if (DoesMix())
    {
        // During a spill the spilled DCA decides, not the selected mix. Outside it, missing
        // helpers count as agreement.
        if (InSpillMode())
            mixOk = mSpillChannel == GetOwnKey();
        else
            mixOk = !GetHelpers() || GetHelpers()->MixSelectActiveForChannel(GetOwnKey(), mSelectedMix);
    }
    const bool sceneOk = !DoesSceneRecall() || mLastRecalledScene == mSceneNumber;
    mToggleState = mPAFLState && mixOk && sceneOk && !channelMismatch;
    SetLEDState(mToggleState);
}

void cPAFLComboSoftControl::SendPAFLSelectMessage(bool on)
{
    InformParameterUBYTE(0, on ? 1 : 0);
}

void cPAFLComboSoftControl::SendChannelSelectMessage(sChannelStripKey key)
{
    if (!GetHelpers())
    {
        KV_ERR("SoftControlAssignmentHelpers is NULL");
        return;
    }
    const SurfaceSoftControlDetail::sKeyBytes bytes(key, GetHelpers()->GetChannelNumber2(key));
    InformParameter(1, bytes.mBytes, sizeof bytes.mBytes);
}

void cPAFLComboSoftControl::SendMixSelectMessage(sChannelStripKey key)
{
    if (!GetHelpers())
    {
        KV_ERR("SoftControlAssignmentHelpers is NULL");
        return;
    }
    const SurfaceSoftControlDetail::sKeyBytes bytes(key, GetHelpers()->GetMixChannelNumber(key));
    InformParameter(2, bytes.mBytes, sizeof bytes.mBytes);
}

void cPAFLComboSoftControl::SendSceneRecallMessage(UWORD scene)
{
    InformParameterUWORD(3, scene);
}

// ---------------------------------------------------------------------------
// Scene go and scene control

cSceneControlSoftControl::cSceneControlSoftControl(const char* name, const cSceneGoSoftSetting& setting, UWORD index,
                                                   bool ledPosition, cSoftLEDCallback* callback)
    : cSoftControl(name, 1, setting, index, ledPosition, callback)
    , mSceneSelectMethod(SurfaceScenesProtocol::Method(setting.GetAutoIncrement()
                                                           ? SurfaceScenesProtocol::SceneSelect::P_GO_AND_ADVANCE
                                                           : SurfaceScenesProtocol::SceneSelect::P_GO_AND_STAY))
{
    // The two constructors differ only in the scene select method they choose. It is set in the
    // initialiser list because LinkToSceneSelect reads it.
    CheckFunction({eSoftFunctionSceneGo});
    LinkToSceneSelect();
}

cSceneControlSoftControl::cSceneControlSoftControl(const char* name, const cSceneControlSoftSetting& setting,
                                                   UWORD index, bool ledPosition, cSoftLEDCallback* callback)
    : cSoftControl(name, 1, setting, index, ledPosition, callback)
    , mSceneSelectMethod(GetSceneControlParameter(setting.GetMode()))
{
    CheckFunction({eSoftFunctionSceneControl});
    LinkToSceneSelect();
}

cSceneControlSoftControl::~cSceneControlSoftControl()
{
    Unregister();
}

// Maps the setting's mode to a full method number, not a bare parameter: update, for instance,
// gives PARAMETER_BASE + 8. An unknown mode is traced and gives 0.
UWORD cSceneControlSoftControl::GetSceneControlParameter(int mode)
{
    using namespace SurfaceScenesProtocol::SceneSelect;
    using SurfaceScenesProtocol::Method;
    switch (mode)
    {
    case eSceneControlStore:
        return Method(P_STORE);
    case eSceneControlNew:
        return Method(P_INSERT_NEW);
    case eSceneControlUpdate:
        return Method(P_UPDATE);
    case eSceneControlNext:
        return Method(P_NEXT);
    case eSceneControlPrevious:
        return Method(P_PREVIOUS);
    default:
        KV_ERR("Invalid scene control mode");
        return 0;
    }
}

void cSceneControlSoftControl::LinkToSceneSelect()
{
    if (IsLEDPosition())
        return;
    // Whatever the key does, it is linked to own parameter 0. The press action can therefore be
    // the same for all modes, the link alone deciding what is triggered.
    LinkToOwnParameter(SurfaceSoftControlNames::cSceneSelect, mSceneSelectMethod, 0, true, 0,
                       SurfaceSoftControlDetail::cNoSync);
    SetAssignmentsMade(mSceneSelectMethod != 0);
}

void cSceneControlSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    // The scene select object's echo of the key changes nothing here.
    if (message.mMethod == PARAMETER_BASE)
        return;
    cNetObject::EntrypointMessage(message);
}

// Sends 1 on press and 0 on release, unlike the other controls here, which ignore the release. No
// state is kept and no LED is set.
void cSceneControlSoftControl::SwitchStateChangedAction(bool pressed)
{
    InformParameterUBYTE(0, pressed ? 1 : 0);
}

// ---------------------------------------------------------------------------
// DCA spill

cSpillsSoftControl::cSpillsSoftControl(const char* name, const cSoftSetting& setting, UWORD index, bool ledPosition,
                                       cSoftLEDCallback* callback)
    : cSoftControl(name, 1, setting, index, ledPosition, callback)
{
    using namespace SurfaceSoftControlDetail;
    CheckFunction({eSoftFunctionDCASpillActive});
    if (ledPosition)
        return;
    LinkToOwnParameter(cBankSwitcherManager, cSpillActiveMethod, 0, true, 0, cSync);
    SetAssignmentsMade(true);
}

cSpillsSoftControl::~cSpillsSoftControl()
{
    Unregister();
}

// The reported state replaces the one a press assumed, so the next press toggles from what was
// last reported.
void cSpillsSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsParameterMessage(message, 0, 1))
        return;
    mSpillActive = message.GetDataBufferUBYTE(0) != 0;
    SetLEDState(mSpillActive);
}

// Toggles the stored state: if spill was last reported active, a press turns the LED off and sends
// 0.
void cSpillsSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    mSpillActive = !mSpillActive;
    SetLEDState(mSpillActive);
    InformParameterUBYTE(0, mSpillActive ? 1 : 0);
}

// ---------------------------------------------------------------------------
// Factories

namespace SurfaceSoftControlDetail
{
// The control make() builds from the setting as its function's kind; null
// when the setting is of another kind.
template<typename tSetting, typename tMake>
cSoftControl* MakeFromKind(const cSoftSetting& setting, tMake make)
{
    // The cast checks the setting's real type, so a function number that doesn't fit its setting
    // gives null instead of a wrong access.
    const auto* kind = SettingAs<tSetting>(setting);
    return kind ? make(*kind) : nullptr;
}

// The surface kinds; null for any other function.
cSoftControl* CreateSurfaceKind(const cSoftSetting& setting, UWORD index, bool led, cSoftLEDCallback* callback,
                                const char* nameRoot, cSoftControlAssignmentHelpers* helpers)
{
    char name[cSoftControl::cNameSize];
    cSoftControlFactoryBase::MakeControlName(name, sizeof name, nameRoot, led, index, setting.GetFunction());
    // Shorthand for the two kinds that need nothing more than a channel-based setting.
    const auto channel = [&](auto create) { return MakeFromKind<cChannelBasedSoftSetting>(setting, create); };
    switch (setting.GetFunction())
    {
    case eSoftFunctionSel:
        return channel([&](const cChannelBasedSoftSetting& kind) -> cSoftControl* {
            return new cSelSoftControl(name, kind, index, led, callback, helpers);
        });
    case eSoftFunctionMix:
        return channel([&](const cChannelBasedSoftSetting& kind) -> cSoftControl* {
            return new cMixSoftControl(name, kind, index, led, callback, helpers);
        });
    case eSoftFunctionSelMixPAFL:
    case eSoftFunctionSelMixPAFLScene:
        return MakeFromKind<cPAFLComboSoftSetting>(setting, [&](const cPAFLComboSoftSetting& kind) -> cSoftControl* {
            return new cPAFLComboSoftControl(name, kind, index, led, callback, helpers);
        });
    case eSoftFunctionSceneGo:
        return MakeFromKind<cSceneGoSoftSetting>(setting, [&](const cSceneGoSoftSetting& kind) -> cSoftControl* {
            return new cSceneControlSoftControl(name, kind, index, led, callback);
        });
    case eSoftFunctionSceneControl:
        return MakeFromKind<cSceneControlSoftSetting>(
            setting, [&](const cSceneControlSoftSetting& kind) -> cSoftControl* {
                return new cSceneControlSoftControl(name, kind, index, led, callback);
            });
    case eSoftFunctionDCASpillActive:
        // Needs no cast, as the spill key takes nothing from the setting beyond its base class.
        return new cSpillsSoftControl(name, setting, index, led, callback);
    default:
        return nullptr;
    }
}
} // namespace SurfaceSoftControlDetail

cSoftControl* cSurfaceSoftControlFactory::FromSoftSetting(const cSoftSetting* setting, UWORD index, bool ledPosition,
                                                          cSoftLEDCallback* callback, const char* nameRoot,
                                                          cSoftControlAssignmentHelpers* helpers) const
{
    // Both pointers are tested before the setting is dereferenced. A null result, for whatever
    // reason, leads to the common factory.
    cSoftControl* control =
        setting && helpers
            ? SurfaceSoftControlDetail::CreateSurfaceKind(*setting, index, ledPosition, callback, nameRoot, helpers)
            : nullptr;
    // The common factory traces a missing setting or helpers, serves every
    // other function, and gives a setting of the wrong kind for its function
    // an unused control.
    return control ? control
                   : cSoftControlFactoryBase::FromSoftSetting(setting, index, ledPosition, callback, nameRoot, helpers);
}

cIPCtlrSurfaceSoftControlFactory::cIPCtlrSurfaceSoftControlFactory(UBYTE model, UBYTE number)
    : mModel(model)
    , mNumber(number)
{
}

void cIPCtlrSurfaceSoftControlFactory::GetManagerName(char* buffer, int size) const
{
    // Model 0 takes the first name pattern, any other model the second. The controller number
    // counts from 0 and the name from 1, so number 2 is formatted as 3.
    const std::string name = KVNetName::Format(mModel == 0 ? SurfaceIPControllerProtocol::cLumbraManagerNamePattern
                                                           : SurfaceIPControllerProtocol::cFennixManagerNamePattern,
                                               mNumber + 1);
    // A name that doesn't fit is cut to size - 1 characters and still terminated. Passing it
    // through "%s" keeps a percent sign in it from being read as a format.
    std::snprintf(buffer, size_t(size), "%s", name.c_str());
}

cSoftControl* cIPCtlrSurfaceSoftControlFactory::FromSoftSetting(const cSoftSetting* setting, UWORD index,
                                                                bool ledPosition, cSoftLEDCallback* callback,
                                                                const char* nameRoot,
                                                                cSoftControlAssignmentHelpers* helpers) const
{
    if (setting)
    {
        char manager[cSoftControl::cNameSize];
        GetManagerName(manager, sizeof manager);
        // The controller's own keys are tried first, so they take precedence over a surface key
        // for the same function. Null means that the function is not one of them.
        if (cSoftControl* control = CreateIPCtlrKey(*setting, index, ledPosition, callback, nameRoot, manager))
            return control;
    }
    // A missing setting is traced there; every other function is the surface's.
    return cSurfaceSoftControlFactory::FromSoftSetting(setting, index, ledPosition, callback, nameRoot, helpers);
}
