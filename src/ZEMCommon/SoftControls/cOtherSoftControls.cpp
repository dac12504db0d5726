// The soft controls that name no channel: scene recall, custom MIDI, PAFL
// clear, and the IP controllers' layer and LCD-view keys.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/SoftControls/cSoftControl.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"

#include <cstdio>

cSceneRecallSoftControl::cSceneRecallSoftControl(const char* name, const cSceneRecallSoftSetting& setting, UWORD index,
                                                 bool ledPosition, cSoftLEDCallback* callback,
                                                 cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, 1, setting, index, ledPosition, callback)
    , mSceneNumber(setting.GetSceneNumber())
{
    CheckFunction({eSoftFunctionSceneRecall});
    // Without helpers there is no scene manager name to link to, so the control stays unlinked and
    // is not marked as assigned.
    if (!helpers)
    {
        KV_ERR("SoftControlAssignmentHelpers cannot be NULL");
        return;
    }
    LinkToOwnParameter(helpers->GetSceneManagerName(), PARAMETER_BASE, 0, true, 0, 1);
    SetAssignmentsMade(true);
}

cSceneRecallSoftControl::~cSceneRecallSoftControl()
{
    Unregister();
}

void cSceneRecallSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsParameterMessage(message, 0, 2))
        return;
    mCurrentScene = message.GetDataBufferUWORD(0);
    // Each report decides the LED anew, so recalling another scene anywhere turns this key's LED
    // off.
    SetLEDState(mCurrentScene == mSceneNumber);
}

void cSceneRecallSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    // The scene is sent even if it is already the current one, so pressing again recalls it again.
    // The LED is lit ahead of the report, which later confirms or corrects it.
    InformParameterUWORD(0, mSceneNumber);
    mCurrentScene = mSceneNumber;
    SetLEDState(true);
}

cCustomMIDISoftControl::cCustomMIDISoftControl(const char* name, const cCustomMIDISoftSetting& setting, UWORD index,
                                               bool ledPosition, cSoftLEDCallback* callback,
                                               cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, 1, setting, index, ledPosition, callback)
    , mPress(setting.GetPressString())
    , mRelease(setting.GetReleaseString())
{
    CheckFunction({eSoftFunctionCustomMIDI});
    if (!helpers)
    {
        KV_ERR("SoftControlAssignmentHelpers cannot be NULL");
        return;
    }
    const char* midiManager = helpers->GetMIDIManagerName();
    // An empty manager name means there is nothing to send to: the control is left unassigned,
    // without an error trace. The name itself must not be null, as its first character is read
    // here.
    if (midiManager[0])
    {
        CreateAssignmentsUtility(GetName(), PARAMETER_BASE, midiManager, UWORD(PARAMETER_BASE + 1), false, 0, 0);
        SetAssignmentsMade(true);
    }
}

cCustomMIDISoftControl::~cCustomMIDISoftControl()
{
    Unregister();
}

// Press and release each send their own string, unlike the other keys here that act on the press
// alone. An LED position sends neither.
void cCustomMIDISoftControl::SwitchStateChangedAction(bool pressed)
{
    if (IsLEDPosition())
        return;
    SendMIDIStringMessage(pressed ? mPress : mRelease);
}

void cCustomMIDISoftControl::SendMIDIStringMessage(const std::vector<UBYTE>& bytes)
{
    // An unset press or release string sends nothing at all, rather than a message with an empty
    // payload.
    if (bytes.empty())
        return;
    InformParameter(0, bytes.data(), UWORD(bytes.size()));
}

// Uses two parameters of its own: 0 sends the clear command and 1 receives whether the PAFL is
// active. Both targets are offset by mPAFLNumber, so command and LED concern the same PAFL.
cPAFLClearSoftControl::cPAFLClearSoftControl(const char* name, const cPAFLClearSoftSetting& setting, UWORD index,
                                             bool ledPosition, cSoftLEDCallback* callback,
                                             cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, 2, setting, index, ledPosition, callback)
    , mHelpers(helpers)
    , mPAFLNumber(setting.GetPAFLNumber())
    , mFollowSurface(setting.GetFollowSurface())
{
    CheckFunction({eSoftFunctionPAFLClear});
    if (mFollowSurface)
        KV_ERR("mFollowSurface NYI!");
    char dca[cSoftControlAssignmentHelpers::cNameBufferSize] = {};
    // Without helpers the plain protocol name is used, so this control is linked in either case,
    // whereas scene recall and custom MIDI give up.
    if (mHelpers)
        mHelpers->GetEngineNetObjectName(dca, sizeof dca, DCALevelsAndMutesProtocol::cName);
    else
        std::snprintf(dca, sizeof dca, "%s", DCALevelsAndMutesProtocol::cName);
    LinkToOwnParameter(dca, UWORD(cDCAPAFLActiveMethod + mPAFLNumber), 1, false, 0, 1);
    CreateAssignmentsUtility(GetName(), PARAMETER_BASE, dca, UWORD(cDCAPAFLClearMethod + mPAFLNumber), false, 0, 0);
    SetAssignmentsMade(true);
}

cPAFLClearSoftControl::~cPAFLClearSoftControl()
{
    Unregister();
}

void cPAFLClearSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    // The LED follows the reported state only; a press does not darken it until the report says
    // that PAFL is no longer active.
    if (IsParameterMessage(message, 1, 1))
        SetLEDState(UBYTEToBool(message.GetDataBufferUBYTE(0)));
}

void cPAFLClearSoftControl::SwitchStateChangedAction(bool pressed)
{
    // The command carries no data: the arrival of the message is what counts, so the release must
    // not send one.
    if (pressed)
        InformParameter(0, nullptr, 0);
}

namespace IPCtlrSoftControlDetail
{
// Turns a null name into an empty one and cuts a long one to fit, so the field is terminated in
// every case. It must hold at least cSoftControl::cNameSize characters.
void CopyManagerName(char* field, const char* name)
{
    std::snprintf(field, cSoftControl::cNameSize, "%s", name ? name : "");
}
} // namespace IPCtlrSoftControlDetail

cIPCtlrLayerSoftControl::cIPCtlrLayerSoftControl(const char* name, const cIPCtlrLayerSoftSetting& setting, UWORD index,
                                                 bool ledPosition, cSoftLEDCallback* callback, const char* managerName)
    : cSoftControl(name, 1, setting, index, ledPosition, callback)
    , mLayer(setting.GetLayer())
{
    // Copied first, because the link and the assigned mark below both use the member. With a null
    // or empty name the control is not marked as assigned.
    IPCtlrSoftControlDetail::CopyManagerName(mManagerName, managerName);
    CheckFunction({eSoftFunctionIPCtlrLayer});
    LinkToOwnParameter(mManagerName, cManagerLayerMethod, 0, true, 0, 1);
    SetAssignmentsMade(mManagerName[0] != 0);
}

cIPCtlrLayerSoftControl::~cIPCtlrLayerSoftControl()
{
    Unregister();
}

void cIPCtlrLayerSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    // The LED is lit only while the manager reports this key's layer: a key for layer 2 lights on
    // a report of 2 and goes dark on 3.
    if (IsParameterMessage(message, 0, 1))
        SetLEDState(message.GetDataBufferUBYTE(0) == mLayer);
}

void cIPCtlrLayerSoftControl::SwitchStateChangedAction(bool pressed)
{
    // Only asks for the layer. The LED is left to the manager's report, so it does not show a
    // layer that was not taken.
    if (pressed)
        InformParameterUBYTE(0, mLayer);
}

cIPCtlrLCDViewSoftControl::cIPCtlrLCDViewSoftControl(const char* name, const cSoftSetting& setting, UWORD index,
                                                     bool ledPosition, cSoftLEDCallback* callback,
                                                     const char* managerName)
    : cSoftControl(name, 1, setting, index, ledPosition, callback)
{
    IPCtlrSoftControlDetail::CopyManagerName(mManagerName, managerName);
    CheckFunction({eSoftFunctionIPCtlrLCDView});
    LinkToOwnParameter(mManagerName, cManagerViewMethod, 0, true, 0, 0);
    SetAssignmentsMade(mManagerName[0] != 0);
    // Lit from the start, without waiting for a message; the handler below can only light it
    // again.
    SetLEDState(true);
}

cIPCtlrLCDViewSoftControl::~cIPCtlrLCDViewSoftControl()
{
    Unregister();
}

void cIPCtlrLCDViewSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    // The expected message has no payload, so there is no value to read and its arrival alone
    // lights the LED.
    if (IsParameterMessage(message, 0, 0))
        SetLEDState(true);
}

void cIPCtlrLCDViewSoftControl::SwitchStateChangedAction(bool pressed)
{
    // Sends 1 on press and 0 on release, so the manager can tell how long the key is held. The
    // release must not be filtered out as it is in the layer key.
    InformParameterUBYTE(0, BoolToUBYTE(pressed));
}
