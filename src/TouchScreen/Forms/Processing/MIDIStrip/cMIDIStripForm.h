#pragma once

// The "MIDI Strip" page: one editor row per control of the selected MIDI
// strip (fader, gain and pan rotaries, four custom rotaries, the mute, mix
// and PAFL keys, the keys with a Local switch), each row bound both ways to
// the strip's record through a small network object of its own. Covered for
// users without the MIDI permission. GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QList>

class cChannel;
class cCustomMIDIForm;
class cMIDIStripNetObject;
class cPermissionBlockingWidget;
class cTouchScreenServices;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class iUIStyles;

class cMIDIStripForm : public cFormBase
{
    Q_OBJECT

public:
    // Rows in page order: fader, gain, pan, custom 1..4, mute, mix, PAFL.
    static constexpr int cRows = 10;

    struct sRow
    {
        cTextDisplay* mLabel = nullptr;
        cCustomMIDIForm* mEditor = nullptr;
        cMIDIStripNetObject* mObject = nullptr;
        cTextDisplay* mLocalLabel = nullptr;
        cSwitchWidget* mLocalSwitch = nullptr;
        // The strip's record and, for a key, its mode parameter (0: none).
        UWORD mSettingParameter = 0;
        UWORD mLocalParameter = 0;
    };

    // services are borrowed while the form is made.
    cMIDIStripForm(const cTouchScreenServices& services, QWidget* parent);
    ~cMIDIStripForm() override;

    const sRow& Row(int row) const { return mRows[row]; }
    cStyledPanel* GetMainPanel() const { return mMainPanel; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cChannel* GetChannel() const { return mChannel; }
    // The selected strip's object name; empty without one.
    std::string StripName() const;

public slots:
    void ChangeChannel(cChannel* Channel);

private:
    void CreateUI();
    void CreateDynamicChannelAssignments(UBYTE remove);
    void CreatePermissionsBlocks();

    const iUIStyles& mStyles;
    cStyledPanel* mMainPanel = nullptr;
    cChannel* mChannel = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    sRow mRows[cRows];
};
