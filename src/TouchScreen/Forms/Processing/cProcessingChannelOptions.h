#pragma once

// The processing screen's "Channel Options" menu: the order of the
// parametric EQ and the compressor of the selected input, and one order for
// every input at once (after a confirmation). The order lives in the
// engine's select of each input; the menu reaches it through its own
// "Processing Ordering NetObject", linked both ways with the selected
// input's select (the link moves with the selection) and one way to every
// input's select. The input tab row shows the order: with the compressor
// first its Comp tab stands before PEQ and both labels are underlined.
//
// GUI thread only; the ordering object's reports arrive as a Qt signal.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class cChannel;
class cFormBase;
class cFormContextMenu;
class cProcessingOrderingNetObject;
class cRadioButtonContainer;
class cSwitchWidget;
class cTab;
class cTabGroup;
class cTabWidget;
class cTextDisplay;

class cProcessingChannelOptions : public QWidget
{
    Q_OBJECT

public:
    // The tabs whose order and marks show the channel's order.
    struct sOrderTabs
    {
        cTabWidget* mTabWidget = nullptr;
        cTabGroup* mInputGroup = nullptr;
        cTab* mPEQ = nullptr;
        cTab* mComp = nullptr;
    };

    // Builds the menu on the form, gated by the "Dynamics" permission, with
    // this panel as its content; the form then stores it as its context menu.
    cProcessingChannelOptions(cFormBase& form, sOrderTabs tabs);
    ~cProcessingChannelOptions() override;

    // Links the global order to every input's select, once.
    void CreateGlobalAssignments(const QList<cChannel*>& inputs);
    // Moves the channel link and the tab marks from the previous channel to
    // the new one, and names the new channel in the title. Either may be
    // null.
    void ChangeChannel(cChannel* previous, cChannel* channel);
    // The order rule: Comp before PEQ (underlined) unless PEQ comes first.
    void UpdateTabOrderingForPEQCompChange(bool PEQComp);

    cFormContextMenu* GetMenu() const { return mMenu; }
    cProcessingOrderingNetObject* GetOrderingObject() const { return mOrdering; }
    cSwitchWidget* GetChannelPEQCompSwitch() const { return mChannelPEQCompSwitch; }
    cSwitchWidget* GetChannelCompPEQSwitch() const { return mChannelCompPEQSwitch; }
    cSwitchWidget* GetGlobalPEQCompSwitch() const { return mGlobalPEQCompSwitch; }
    cSwitchWidget* GetGlobalCompPEQSwitch() const { return mGlobalCompPEQSwitch; }
    cTextDisplay* GetChannelOrderTitle() const { return mChannelOrderTitle; }
    cPopupMessage* GetGlobalOrderPopup() const { return mGlobalOrderPopup.data(); }
    int GetGlobalLinkCount() const { return mGlobalLinks; }

signals:
    void CloseContextMenuSignal();

public slots:
    void PopupResult(cPopupMessage* popup, eMessageResult result);

private slots:
    void PEQCompOrderingChangedFrontEnd(cSwitchWidget* button);
    void PEQCompOrderingChangedBackend(bool PEQComp);
    void PEQCompGlobalSwitchStateChanged();
    void CompPEQGlobalSwitchStateChanged();
    void CloseContextMenuSlot();

private:
    void BuildPanel();
    void CreateChannelAssignments(UBYTE remove, cChannel* channel);
    void UpdateTitle(cChannel* channel);
    void AskGlobal(bool PEQComp);

    cFormBase& mForm;
    sOrderTabs mTabs;
    cFormContextMenu* mMenu = nullptr;
    cSwitchWidget* mChannelPEQCompSwitch = nullptr;
    cSwitchWidget* mChannelCompPEQSwitch = nullptr;
    cRadioButtonContainer* mChannelOrderRadio = nullptr;
    cTextDisplay* mChannelOrderTitle = nullptr;
    cSwitchWidget* mGlobalPEQCompSwitch = nullptr;
    cSwitchWidget* mGlobalCompPEQSwitch = nullptr;
    cProcessingOrderingNetObject* mOrdering = nullptr;
    // A child of the form: it may go before this panel.
    QPointer<cPopupMessage> mGlobalOrderPopup;
    bool mPendingGlobalPEQComp = false;
    bool mInputSelected = false;
    int mGlobalLinks = 0;
};
