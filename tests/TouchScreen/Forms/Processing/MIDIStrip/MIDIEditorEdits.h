#pragma once

// What the MIDI strip page's tests do with a row's message editor: read its
// bytes, and edit them as the user does on its keypad (the keypad holds the
// bytes, then Apply).

#include "TouchScreen/Forms/Keyboards/cCustomMIDIForm.h"
#include "TouchScreen/Forms/Keyboards/cHexKeyboardForm.h"

#include <QByteArray>
#include <QList>

#include <vector>

namespace MIDIEditorEdits
{
inline QByteArray Bytes(const cCustomMIDIForm* editor)
{
    std::vector<UBYTE> bytes;
    editor->GetMIDIString(bytes, cCustomMIDIForm::cMaximumLength);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

inline void UserEdit(cCustomMIDIForm* editor, const QByteArray& bytes)
{
    QList<UBYTE> list;
    for (char byte : bytes)
        list.append(UBYTE(byte));
    editor->OpenEditPopup();
    editor->GetKeypad()->SetByteList(list);
    editor->KeyboardResult(editor->GetKeypad(), MESSAGE_RESULT_POSITIVE_ACTION);
}
} // namespace MIDIEditorEdits
