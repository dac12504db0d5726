#pragma once

// The surface setup page's "DCA Spills" tab: whether spilling is active,
// the spill order ("Numerical" or "Strip"), the layout ("Auto" or "Manual")
// and, in manual layout, the banks that take the spill. The form keeps
// nothing: each control is linked both ways to the surface's "Bank
// Switcher Manager", which spills and keeps the settings. GUI thread.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTouchScreenServices;
class cUIBankSwitcherManager;

class cSpillsSetupForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cMaxBanks = 3;

    // banks: the surface model's banks (the holder's bank model when null).
    cSpillsSetupForm(cTouchScreenServices& services, QWidget* parent, const cUIBankSwitcherManager* banks = nullptr);
    ~cSpillsSetupForm() override;

    cListSelectionWidget* GetOrderList() const { return mOrderList; }
    cListSelectionWidget* GetLayoutList() const { return mLayoutList; }
    cLabeledComponent* GetOrderCombo() const { return mOrderCombo; }
    cLabeledComponent* GetLayoutCombo() const { return mLayoutCombo; }
    cSwitchWidget* GetBankSwitch(int index) const { return mBankSwitches[index]; }
    cSwitchWidget* GetActiveSwitch() const { return mActive; }
    int GetNumberOfBanks() const { return mNumberOfBanks; }

public Q_SLOTS:
    void UpdateBankSwitchVisibility();

private:
    void CreateUI(const cUIBankSwitcherManager* banks);
    void CreateAssignments(const cUIBankSwitcherManager* banks);

    cTouchScreenServices& mServices;
    cStyledPanel* mBackgroundPanel = nullptr;
    cLabeledComponent* mOrderCombo = nullptr;
    cLabeledComponent* mLayoutCombo = nullptr;
    cListSelectionWidget* mOrderList = nullptr;
    cListSelectionWidget* mLayoutList = nullptr;
    cListboxControlDriverWrapper* mLayoutDriver = nullptr;
    cListboxControlDriverWrapper* mOrderDriver = nullptr;
    cSwitchControlDriverWrapper* mSpillActiveDriver = nullptr;
    cSwitchControlDriverWrapper* mBankDrivers[cMaxBanks] = {};
    cSwitchWidget* mBankSwitches[cMaxBanks] = {};
    cSwitchWidget* mActive = nullptr;
    int mNumberOfBanks = 0;
};
