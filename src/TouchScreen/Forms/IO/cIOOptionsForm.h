#pragma once

// The I/O screen's "Setup" panel: four switches for the screen's options
// (confirm when reassigning, patch only with the "Patch" button, full
// screen, one tab at a time). Each option is a preference: a switch writes
// the preference, and the preference's change, wherever it was made, moves
// the switch and is passed on to the screen. The last switch shows its
// state inverted: it reads "On" when several tabs may be open.
//
// Threads: GUI thread.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cPreferencesManagerClient;
class cSwitchWidget;
class cTextDisplay;

class cIOOptionsForm : public cFormBase
{
    Q_OBJECT

public:
    // preferences (may be null: the switches keep their own state) outlives the form.
    cIOOptionsForm(cPreferencesManagerClient* preferences, QWidget* parent);

    bool GetWarnReassign() const;
    bool GetAssignMode() const;
    bool GetFullScreen() const;
    bool GetRadioMode() const;
    cSwitchWidget* Switch(int index) const { return mSwitches[index]; }
    cTextDisplay* Label(int index) const { return mLabels[index]; }
    // Emits the four change signals with the stored states.
    void EmitAll();

public slots:
    void WarnReassignChangedSlot(bool value);
    void AssignModeChangedSlot(bool value);
    void FullScreenChangedSlot(bool value);
    void RadioModeChangedSlot(bool value);

signals:
    void WarnReassignChanged(bool value);
    void AssignModeChanged(bool value);
    void FullScreenChanged(bool value);
    void RadioModeChanged(bool value);

private:
    void CreateUI(cPreferencesManagerClient* preferences);

    cSwitchWidget* mSwitches[4] = {};
    cTextDisplay* mLabels[4] = {};
};
