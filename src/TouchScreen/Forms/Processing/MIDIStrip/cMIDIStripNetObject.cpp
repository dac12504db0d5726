/*
 * Carries one row's values between its widgets and the network. Incoming messages are decoded in
 * EntrypointMessage and passed to the editor, or to the Local switch by way of a queued signal.
 * User changes arrive as widget signals and are sent to subscribers under cSyscallPollLocker. The
 * Link methods tie the two parameters to a strip, with the strip as source and the sync option
 * set.
 */
#include "TouchScreen/Forms/Processing/MIDIStrip/cMIDIStripNetObject.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Forms/Keyboards/cCustomMIDIForm.h"

#include <vector>

cMIDIStripNetObject::cMIDIStripNetObject(const char* name, cCustomMIDIForm* editor, cSwitchWidget* localSwitch)
    : QObject(editor)
    , cNetObject(name, cNumberOfParameters, false, false)
    , mEditor(editor)
    , mLocalSwitch(localSwitch)
{
    connect(mEditor, &cCustomMIDIForm::FormControlsChanged, this, &cMIDIStripNetObject::MIDISettingsChanged);
    // Rows without a Local switch make neither connection, so an incoming flag is still decoded
    // but its signal has no slot here.
    if (mLocalSwitch)
    {
        connect(mLocalSwitch, &cSwitchWidget::StateChangedSignal, this, &cMIDIStripNetObject::MIDIIsLocalChanged);
        connect(this, &cMIDIStripNetObject::MIDIIsLocalSignal, this, &cMIDIStripNetObject::MIDIIsLocalSlot,
                Qt::QueuedConnection);
    }
}

cMIDIStripNetObject::~cMIDIStripNetObject()
{
    // Unregistering comes first, while the object is still whole, so that no message is dispatched
    // to a half-destroyed one.
    Unregister();
}

void cMIDIStripNetObject::LinkSetting(const char* source, UWORD parameter, UBYTE remove)
{
    ParameterLink::Make({{ParameterLink::AtMethod(source, parameter),
                          ParameterLink::AtMethod(GetName(), P_MIDI_SETTING), true, ParameterLink::cSync}},
                        remove);
}

void cMIDIStripNetObject::LinkIsLocal(const char* source, UWORD parameter, UBYTE remove)
{
    ParameterLink::Make({{ParameterLink::AtMethod(source, parameter), ParameterLink::AtMethod(GetName(), P_IS_LOCAL),
                          true, ParameterLink::cSync}},
                        remove);
}

void cMIDIStripNetObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_IS_LOCAL:
    {
        cKVNetReader reader(message);
        const UBYTE local = reader.Byte();
        if (!reader.Complete("MIDI strip Local flag"))
            return;
        emit MIDIIsLocalSignal(UBYTEToBool(local));
        return;
    }
    case P_MIDI_SETTING:
        MIDISettingMessage(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cMIDIStripNetObject::MIDISettingMessage(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    // The count is checked before it sizes the buffer. 03 90 3C 7F gives three bytes; a count of 0
    // or above 15 clears the editor without reading on.
    const UBYTE count = reader.Byte();
    if (!reader.Complete("MIDI strip message"))
        return;
    if (count < 1 || count > cCustomMIDIForm::cMaximumLength)
    {
        mEditor->SetMIDIString({});
        return;
    }
    std::vector<UBYTE> bytes(count, 0);
    reader.Bytes(bytes.data(), count);
    // A message shorter than its count is refused, the editor kept.
    if (!reader.Complete("MIDI strip message"))
        return;
    mEditor->SetMIDIString(bytes);
}

void cMIDIStripNetObject::MIDISettingsChanged()
{
    std::vector<UBYTE> bytes;
    mEditor->GetMIDIString(bytes, cCustomMIDIForm::cMaximumLength);
    std::vector<UBYTE> payload;
    payload.reserve(size_t(bytes.size()) + 1);
    // The count byte goes first, the layout MIDISettingMessage reads: 90 3C 7F is sent as 03 90 3C
    // 7F, and an empty message as a single 00.
    payload.push_back(UBYTE(bytes.size()));
    payload.insert(payload.end(), bytes.begin(), bytes.end());
    cSyscallPollLocker lock;
    InformSubscribersBytes(P_MIDI_SETTING, payload);
}

void cMIDIStripNetObject::MIDIIsLocalChanged(UBYTE State)
{
    cSyscallPollLocker lock;
    // Any non-zero state goes out as 1.
    InformSubscribersUBYTE(P_IS_LOCAL, State != 0 ? 1 : 0);
}

void cMIDIStripNetObject::MIDIIsLocalSlot(bool IsLocal)
{
    if (mLocalSwitch)
        mLocalSwitch->SetState(IsLocal ? 1 : 0);
}
