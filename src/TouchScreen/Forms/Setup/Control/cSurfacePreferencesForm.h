#pragma once

// The surface setup page's "Surface Prefs" tab: the four custom rotaries'
// functions, "Display Parameter Values On LCD" and "No Sends On Faders"
// (linked both ways to the surface's "Bank Switcher Manager") and, per fader
// bank, its layer link (through the UI bank switcher manager). The form
// stores none of them. GUI thread; layer-link reports may come from the
// message pump.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Discovery/eUnitType.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QPointer>

class cCustomRotarySelectWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUIBankSwitcherManager;
class iUIStyles;

class cSurfacePreferencesForm : public cFormBase
{
    Q_OBJECT

public:
    // The unit type of the surface found now; none without one.
    static eUnitType CurrentSurfaceType(const iUIStyles& styles);

    // banks: the UI bank switcher manager (the holder's when null).
    cSurfacePreferencesForm(cTouchScreenServices& services, QWidget* parent, eUnitType surfaceType,
                            cUIBankSwitcherManager* banks = nullptr);
    ~cSurfacePreferencesForm() override;

    bool HelpKeysOnPath() const override;

    // Links (remove 0) or unlinks (remove 1) the two display switches.
    void CreateStaticAssignments(UBYTE remove);

    cSwitchWidget* GetParameterOnLCDSwitch() const { return mParameterOnLCDSwitch; }
    cSwitchWidget* GetNoSendsOnFadersSwitch() const { return mNoSendsOnFadersSwitch; }
    // 0 left, 1 middle, 2 right.
    cSwitchWidget* GetBankLinkSwitch(int bank) const { return mBankLinkSwitches[bank]; }
    cStyledPanel* GetLayerLinkPanel() const { return mLayerLinkPanel; }
    cCustomRotarySelectWidget* GetCustomRotary(int id) const { return mCustomRotaries[id]; }

public Q_SLOTS:
    void LeftBankLinkSwitchStateChanged(UBYTE State);
    void MiddleBankLinkSwitchStateChanged(UBYTE State);
    void RightBankLinkSwitchStateChanged(UBYTE State);
    void LayerLinkChanged(UBYTE BankIndex, bool Linked);

private:
    void CreateUI(eUnitType surfaceType);
    void ConnectSignalSlots();
    void BankLinkSwitchStateChanged(int bank, bool linked);

    cTouchScreenServices& mServices;
    QPointer<cUIBankSwitcherManager> mBanks;
    cStyledPanel* mCustomRotaryPanel = nullptr;
    cStyledPanel* mSettingsPanel = nullptr;
    cStyledPanel* mLayerLinkPanel = nullptr;
    cCustomRotarySelectWidget* mCustomRotaries[4] = {};
    cTextDisplay* mParameterOnLCDLabel = nullptr;
    cTextDisplay* mNoSendsOnFadersLabel = nullptr;
    cSwitchWidget* mParameterOnLCDSwitch = nullptr;
    cSwitchWidget* mNoSendsOnFadersSwitch = nullptr;
    cSwitchWidget* mBankLinkSwitches[3] = {};
    cSwitchControlDriverWrapper* mParameterOnLCDDriver = nullptr;
    cSwitchControlDriverWrapper* mNoSendsOnFadersDriver = nullptr;
};
