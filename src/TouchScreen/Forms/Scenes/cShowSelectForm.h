#pragma once

// A popup in which the user picks a stored show of one of a given set of
// locations, as the show manager client lists them; it follows those lists
// and the USB drive while it exists and reports the pick with ShowSelected,
// after it has closed. It never opens a show itself. The scene import form
// uses it as its show chooser. GUI thread.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "ZEMCommon/Surface/sShowKey.h"

#include <QList>
#include <QPointer>
#include <QRect>

#include <memory>

class cFormBase;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSceneImportForm;
class cSceneImportManagerClient;
class cShowListWidgetPainter;
class cShowManagerClient;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;
class cUSBHotPlugFileManager;
class cZEMListboxWidget;

class cShowSelectForm : public cSquishableWidget
{
    Q_OBJECT

public:
    static constexpr int cWidth = 292;
    static constexpr int cHeight = 475;
    static constexpr int cLocalLayer = 2;

    // owner is borrowed and shows the popup on its local layer. locations:
    // at least one, each of factory, user, USB or internal at most once (an
    // empty list is refused with a trace and stands for the user location).
    // The show manager client and the hot-plug manager are borrowed; none of
    // the first lists no show, none of the second reads USB unplugged.
    // services outlive the form.
    cShowSelectForm(const cTouchScreenServices& services, cFormBase* owner, QList<eShowLocation> locations,
                    cShowManagerClient* shows, cUSBHotPlugFileManager* usb);
    ~cShowSelectForm() override;

    void Display();
    void RefreshShowList();
    void Close();

    eShowLocation GetCurrentLocation() const { return mCurrentLocation; }
    QRect GetPopupRect() const { return mPopupRect; }
    cStyledPanel* GetPanel() const { return mMainPanel; }
    cZEMListboxWidget* GetShowsList() const { return mShowsList; }
    cListSelectionWidget* GetLocationSelect() const { return mShowLocationSelect; }
    cSwitchWidget* GetSelectButton() const { return mSelectShow; }
    cSwitchWidget* GetCancelButton() const { return mCancel; }

    // The scenes screen's "Import" tab: the import form with a show select
    // form (USB, then User) as its show chooser.
    static cSceneImportForm* MakeSceneImportForm(const cTouchScreenServices& services,
                                                 cSceneImportManagerClient* client, QWidget* parent,
                                                 cShowManagerClient* shows, cUSBHotPlugFileManager* usb);

signals:
    void ShowSelected(sShowKey SelectedShow);

public slots:
    void ExternalCloseRequest(QPoint Point);
    void SelectShowButtonPressed();
    void CancelButtonPressed();
    void USBHotplugChanged(bool USBPresent);
    void ShowListSelectedItemChanged();
    void ShowLocationSelectChanged(int Index);
    void ShowsChanged(eShowLocation ShowLocation);

private:
    const cTouchScreenServices& mServices;
    void CreateUI();
    void CreateDrivers();
    void ConnectSignalsSlots();
    void UpdateSelectButton();
    cShowListWidgetPainter* SelectedItem() const;
    bool USBPresent() const;

    cFormBase* mOwner;
    cShowManagerClient* mShows;
    cUSBHotPlugFileManager* mUSB;
    QRect mPopupRect;
    QList<eShowLocation> mLocations;
    eShowLocation mCurrentLocation = eShowLocationUser;
    cStyledPanel* mMainPanel = nullptr;
    cZEMListboxWidget* mShowsList = nullptr;
    cListSelectionWidget* mShowLocationSelect = nullptr;
    cSwitchWidget* mSelectShow = nullptr;
    cSwitchWidget* mCancel = nullptr;
    // Each goes with its list: the location list lies in the owner's popup,
    // which the owner may take down before this form.
    QPointer<cListboxControlDriverWrapper> mShowsDriver;
    QPointer<cListboxControlDriverWrapper> mLocationDriver;
    QList<cShowListWidgetPainter*> mItems;
};
