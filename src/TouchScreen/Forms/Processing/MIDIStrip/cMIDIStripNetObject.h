#pragma once

// The network side of one row of the MIDI strip page: P_MIDI_SETTING the
// row's MIDI message as a counted byte string (count 1 to 15, then the
// bytes), P_IS_LOCAL the key's Local flag (one byte). Both are linked to
// the selected MIDI strip's record and key mode. User edits go out under the
// dispatch lock; what arrives fills the editor (handed to the GUI thread by
// it) and the Local switch (through a queued signal).

#include "KVNet/Core/cNetObject.h"

#include <QObject>

class cCustomMIDIForm;
class cSwitchWidget;

class cMIDIStripNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD cNumberOfParameters = 2;
    static constexpr UWORD P_MIDI_SETTING = PARAMETER_BASE;
    static constexpr UWORD P_IS_LOCAL = PARAMETER_BASE + 1;

    // Created and deleted under the dispatch lock; a child of the editor.
    cMIDIStripNetObject(const char* name, cCustomMIDIForm* editor, cSwitchWidget* localSwitch);
    ~cMIDIStripNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // remove is the link command's remove flag.
    void LinkSetting(const char* source, UWORD parameter, UBYTE remove);
    void LinkIsLocal(const char* source, UWORD parameter, UBYTE remove);

signals:
    void MIDIIsLocalSignal(bool IsLocal);

public slots:
    void MIDISettingsChanged();
    void MIDIIsLocalChanged(UBYTE State);
    void MIDIIsLocalSlot(bool IsLocal);

private:
    void MIDISettingMessage(const cKVNetMessage& message);

    cCustomMIDIForm* mEditor;
    cSwitchWidget* mLocalSwitch;
};
