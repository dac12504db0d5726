#pragma once

// One user-defined MIDI message of at most 15 bytes, shown as hexadecimal
// text on a button ("F0,7F,00,06,02,F7"); touching the button opens the hex
// keypad on the host form's local layer, where Apply keeps the typed bytes
// and Cancel or Escape drops them. FormControlsChanged follows an accepted
// edit only. The soft-key setup pages and the MIDI strip page use it.
//
// GUI thread, except SetMIDIString, which any thread may call: the bytes
// reach the GUI thread as a signal ("QList<UBYTE>" is registered at start).

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QList>
#include <QRect>

#include <vector>

class cFormBase;
class cHexKeyboardForm;
class cSwitchWidget;

class cCustomMIDIForm : public cSquishableWidget
{
    Q_OBJECT

public:
    static constexpr UBYTE cMaximumLength = 15;

    cCustomMIDIForm(cFormBase* hostForm, QWidget* parent);
    explicit cCustomMIDIForm(QWidget* parent);
    ~cCustomMIDIForm() override;

    void SetFormBase(cFormBase* hostForm) { mHostForm = hostForm; }
    // The first maxLength bytes of the message.
    void GetMIDIString(std::vector<UBYTE>& bytes, UBYTE maxLength) const;
    // Any thread; no FormControlsChanged.
    void SetMIDIString(const std::vector<UBYTE>& bytes);
    void Reset();
    // Lets the keypad type the variable byte (255, shown "<VAR>").
    void AllowVarKey();

    QString GetText() const;
    cHexKeyboardForm* GetKeypad() const { return mKeypad; }
    cSwitchWidget* GetEditButton() const { return mEditButton; }
    QRect GetPopupRect() const { return mPopupRect; }

Q_SIGNALS:
    void FormControlsChanged();
    void EmitSetMIDIString(QList<UBYTE> ByteList);

public Q_SLOTS:
    void OpenEditPopup();
    void KeyboardResult(cHexKeyboardForm* Source, eMessageResult Result);
    void ExternalCloseRequest(QPoint Point);

protected:
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void ThreadSafeSetMIDIString(QList<UBYTE> ByteList);

private:
    void CreateUI();
    void ConnectSignalSlots();
    void ClosePopup();

    cFormBase* mHostForm = nullptr;
    QRect mPopupRect;
    cHexKeyboardForm* mKeypad = nullptr;
    cSwitchWidget* mEditButton = nullptr;
};
