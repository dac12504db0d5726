#pragma once

// The tab of a port with a MADI card: its aux BNC mode, its redundant link
// and, while redundancy is off, which link feeds each block of eight input
// channels; beside them the receive status of its two links ("Link 1",
// "Link 2"). Every control is a driver linked to the card's set-up object
// ("%sMADI Set-up Option Card, %02d"); the form keeps no setting itself.
// GUI thread; network objects are made and deleted under the dispatch lock.

#include "KVNet/Core/KVTypes.h"

#include <QList>
#include <QWidget>

#include <array>
#include <string>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMADIOptionCardStatusNetObject;
class cMADIOptionCardStatusWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTabGroup;
class cTabWidget;
class cTextDisplay;
class cTouchScreenServices;

class cMADIOptionCardForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cBlocks = 8;
    static constexpr int cDesignWidth = 778;
    static constexpr int cDesignHeight = 487;

    // port: 0 to 2 the Tarvex's I/O ports, 3 and 4 the surface's; form: the
    // form whose list-selection parent hosts the mode list's popup.
    cMADIOptionCardForm(UBYTE port, cFormBase* form, const cTouchScreenServices* services, QWidget* parent);
    ~cMADIOptionCardForm() override;

    const std::string& GetSetupObjectName() const { return mSetupObjectName; }
    cSwitchWidget* GetRedundantLinkSwitch() const { return mRedundantLinkSwitch; }
    cSwitchWidget* GetInputRoutingButton(int block) const { return mInputRoutingButtons.value(block); }
    cLabeledComponent* GetInputRoutingPanel() const { return mInputRoutingLabeledComponent; }
    cListSelectionWidget* GetAuxBNCModeList() const { return mAuxBNCModeCombo; }
    cSwitchWidgetDriver* GetAuxBNCModeDriver() const { return mAuxBNCModeDriver; }
    cMADIOptionCardStatusWidget* GetStatusPage(int link) const { return mStatusPages[size_t(link)]; }
    cTabWidget* GetStatusTabs() const { return mStatusTabbedWidget; }

public slots:
    void RedundantLinkSwitchStateChanged(UBYTE State);
    void InputRoutingButtonsChanged();
    void InputRoutingDummySwitchStateChanged(UBYTE State);
    void AuxBNCModeChanged(UBYTE Mode = 0);
    void AuxBNCModeComboChanged(int Index);

private:
    void ShowMode(UBYTE mode);

    cFormBase* mForm;
    UBYTE mPort;
    std::string mSetupObjectName;
    cLabeledComponent* mRedundantLinkLabeledComponent = nullptr;
    cSwitchWidget* mRedundantLinkSwitch = nullptr;
    cLabeledComponent* mInputRoutingLabeledComponent = nullptr;
    QWidget* mInputRoutingContainer = nullptr;
    cLabeledComponent* mAuxBNCModeLabeledComponent = nullptr;
    cListSelectionWidget* mAuxBNCModeCombo = nullptr;
    cTabWidget* mStatusTabbedWidget = nullptr;
    cTextDisplay* mStatusLabel = nullptr;
    cSwitchControlDriverWrapper* mRedundantLinkDriver = nullptr;
    QList<cSwitchWidget*> mInputRoutingButtons;
    cSwitchControlDriverWrapper* mInputRoutingDriver = nullptr;
    cSwitchWidget* mInputRoutingDummySwitch = nullptr;
    cListboxControlDriverWrapper* mAuxBNCModeListDriver = nullptr;
    cSwitchWidgetDriver* mAuxBNCModeDriver = nullptr;
    cMADIOptionCardStatusNetObject* mStatus = nullptr;
    std::array<cMADIOptionCardStatusWidget*, 2> mStatusPages{};
    cTabGroup* mStatusTabs = nullptr;
};
