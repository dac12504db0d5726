#pragma once

// The messages of a Custom MIDI soft key: one sent when the key is pressed,
// one when it is released, each in a custom MIDI message editor whose keypad
// opens on the host form. A plain widget the soft-key setup pages place in a
// frame; FormControlsChanged follows the user's accepted edits only.
// GUI thread only.

#include "KVNet/Core/KVTypes.h"

#include <QWidget>

#include <vector>

class cCustomMIDIForm;
class cFormBase;
class cTextDisplay;
class iUIStyles;

class cCustomMIDISoftkeyForm : public QWidget
{
    Q_OBJECT

public:
    cCustomMIDISoftkeyForm(const iUIStyles& styles, cFormBase* hostForm, QWidget* parent);
    ~cCustomMIDISoftkeyForm() override;

    void GetPressMIDIString(std::vector<UBYTE>& bytes, UBYTE maxLength) const;
    void GetReleaseMIDIString(std::vector<UBYTE>& bytes, UBYTE maxLength) const;
    void SetPressMIDIString(const std::vector<UBYTE>& bytes);
    void SetReleaseMIDIString(const std::vector<UBYTE>& bytes);
    void Reset();

    cCustomMIDIForm* GetPressMIDIBox() const { return mPressMIDIBox; }
    cCustomMIDIForm* GetReleaseMIDIBox() const { return mReleaseMIDIBox; }

Q_SIGNALS:
    void FormControlsChanged();

private:
    cTextDisplay* mPressLabel = nullptr;
    cCustomMIDIForm* mPressMIDIBox = nullptr;
    cTextDisplay* mReleaseLabel = nullptr;
    cCustomMIDIForm* mReleaseMIDIBox = nullptr;
};
