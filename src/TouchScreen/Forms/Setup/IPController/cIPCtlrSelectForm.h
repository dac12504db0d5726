#pragma once

// The device manager page of one side's IP controllers: the 16 Lumbra and
// 16 Fennix slots in two tabbed lists (number, assigned unit, the name the
// device reports, connection and warning icons), and the actions on the
// selected slot: Add Device (the available-units popup of the kind), Remove
// Device, and for a connected device Unit Name and Network (their popups).
// The side's UI manager follows the selected list row; the actions address
// the kind it has adopted and that kind's selected row. The four buttons
// need the IP-controller setup permission.
//
// The page talks to the side's holder only through the status manager, the
// network settings manager and the unit-name object. GUI thread only; the
// managers' signals arrive queued from the message pump.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <memory>

class cIPCtlrAvailableUnitsForm;
class cIPCtlrMainBackgroundForm;
class cIPCtlrManagerSlotListboxItem;
class cIPCtlrNetworkForm;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cIPCtlrUINetworkSettingsManager;
class cIPCtlrUnitNameForm;
class cIPCtlrUnitNameNetObject;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchWidget;
class cTabGroup;
class cTabWidget;
class cTouchScreenServices;
class cUnitFinder;
class cZEMListboxWidget;
enum eIPControllerManagerType : int;

class cIPCtlrSelectForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int cWidth = 775;
    static constexpr int cHeight = 513;
    static constexpr int cSlots = 16;

    // The finders of found Lumbras and Fennixes; null: the program's.
    // services outlive the form.
    cIPCtlrSelectForm(const cTouchScreenServices& services, bool tarvexSide, QWidget* parent,
                      cUnitFinder* lumbraFinder = nullptr, cUnitFinder* fennixFinder = nullptr);
    ~cIPCtlrSelectForm() override;

    void CreateUI();
    void ConnectSignals();
    void InitListElements();
    void UpdateSwitches();
    void UpdateUnitPanel();

    cZEMListboxWidget* SlotList(eIPControllerManagerType kind) const;
    cIPCtlrManagerSlotListboxItem* SlotItem(eIPControllerManagerType kind, int slot) const;
    cIPCtlrAvailableUnitsForm* AvailableUnitsForm(eIPControllerManagerType kind) const;
    cIPCtlrNetworkForm* NetworkForm() const { return mNetworkForm; }
    cIPCtlrUnitNameForm* UnitNameForm() const { return mUnitNameForm; }
    cIPCtlrMainBackgroundForm* MainBackgroundForm() const { return mMainBackgroundForm; }
    cTabWidget* UnitsTabWidget() const { return mUnitsTabWidget; }
    cStyledPanel* UnitSettingsPanel() const { return mUnitSettingsPanel; }
    cSwitchWidget* NameButton() const { return mNameSwitch; }
    cSwitchWidget* NetworkButton() const { return mNetworkSettingsSwitch; }
    cSwitchWidget* AddButton() const { return mAssignUnitSwitch; }
    cSwitchWidget* RemoveButton() const { return mRemoveUnitSwitch; }
    cPermissionBlockingWidget* PermissionOverlay(int button) const;
    QString UnitPanelTitle() const;

Q_SIGNALS:
    void UpdateNetworkSettingsForm(eIPControllerManagerType Type, UBYTE Slot);
    void UpdateUnitNameForm(eIPControllerManagerType Type, UBYTE Slot);

public Q_SLOTS:
    void UpdateAvailableLumbraUnits();
    void UpdateAvailableFennixUnits();
    void LumbraListboxSelectedItemChanged();
    void FennixListboxSelectedItemChanged();
    void TabChanged(UBYTE Tab);
    void IPCtlrStatusChanged(eIPControllerManagerType Type, UWORD Slot);
    void SelectedUnitChangedSlot();
    void AssignUnitSwitchPressed();
    void RemoveUnitSwitchPressed();
    void NetworkSettingsSwitchPressed();
    void UnitNameSwitchPressed();

private:
    const cTouchScreenServices& mServices;

    // The UI manager's current kind when it is a known one.
    bool CurrentKind(eIPControllerManagerType& kind) const;
    // The item of the current kind's selected row; null without one.
    cIPCtlrManagerSlotListboxItem* SelectedItem(eIPControllerManagerType& kind) const;
    void SetUnitPanel(const QString& title, bool enabled);

    bool mTarvexSide;
    cIPCtlrStatusManager* mStatusManager = nullptr;
    cIPCtlrUIManager* mUIManager = nullptr;
    cUnitFinder* mLumbraFinder;
    cUnitFinder* mFennixFinder;
    cIPCtlrMainBackgroundForm* mMainBackgroundForm = nullptr;
    cIPCtlrAvailableUnitsForm* mLumbraAvailableUnitsForm = nullptr;
    cIPCtlrAvailableUnitsForm* mFennixAvailableUnitsForm = nullptr;
    cZEMListboxWidget* mLumbraSlotListbox = nullptr;
    cZEMListboxWidget* mFennixSlotListbox = nullptr;
    cIPCtlrManagerSlotListboxItem* mLumbraItems[cSlots] = {};
    cIPCtlrManagerSlotListboxItem* mFennixItems[cSlots] = {};
    cListboxControlDriverWrapper* mLumbraListDriver = nullptr;
    cListboxControlDriverWrapper* mFennixListDriver = nullptr;
    cTabGroup* mUnitsTabGroup = nullptr;
    std::unique_ptr<cIPCtlrUINetworkSettingsManager> mNetworkSettingsManager;
    cIPCtlrNetworkForm* mNetworkForm = nullptr;
    std::unique_ptr<cIPCtlrUnitNameNetObject> mUnitNameNetObject;
    cIPCtlrUnitNameForm* mUnitNameForm = nullptr;

    QWidget* mBackgroundFrame = nullptr;
    QWidget* mMainFrame = nullptr;
    cTabWidget* mUnitsTabWidget = nullptr;
    cStyledPanel* mUnitSettingsPanel = nullptr;
    cSwitchWidget* mNameSwitch = nullptr;
    cSwitchWidget* mNetworkSettingsSwitch = nullptr;
    cSwitchWidget* mAssignUnitSwitch = nullptr;
    cSwitchWidget* mRemoveUnitSwitch = nullptr;
    cPermissionBlockingWidget* mOverlays[4] = {};
};
