#pragma once

// The window of the South area setup: a titled panel with a Close key
// around the setup screen, centred on the touch screen above its South form
// as a blocking popup. It holds the surface's setup access while open, needs
// the user's control setup permission, asks before it closes with edits
// pending, and is the one way edits reach the South area: ConfigChanged
// announces them, the South form takes them, applies them and has them
// acknowledged here. The setup screen's popups open on its own layers.
//
// GUI thread only.

#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "TouchScreen/Forms/South/cSouthConfigChange.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QList>
#include <QRect>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class cFormBaseTouchScreenTypeAware;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSouthConfigBase;
class cSouthSetupForm;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;

class cSouthSetupFormHolder : public QWidget, public cListSelectionWidgetParent
{
    Q_OBJECT

public:
    // surfacePrefix: the surface's name prefix ("" in this process).
    // services outlive the holder.
    cSouthSetupFormHolder(cFormBaseTouchScreenTypeAware* owner, const cTouchScreenServices& services,
                          const std::string& surfacePrefix);
    ~cSouthSetupFormHolder() override;

    void Link();
    // Opens the window; refused without an owner, without the control setup
    // permission (traced) or while another setup access is pending.
    void Display();
    void ActionClose();
    void Apply();
    void Cancel();
    void SetLocation();
    QRect GetLocation() const { return mLocation; }
    bool IsOpen() const { return mOpen; }
    bool HasUnsavedChanges() const { return mUnsavedChanges; }

    QList<cSouthConfigChange> GetConfigChanges() const;
    QList<cSouthConfigBase*> GetViewConfigList() const;
    void AcknowledgeChanges(bool InformOthers);

    cSouthSetupForm* GetSetupForm() const { return mSetupForm; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    cSwitchWidget* GetCloseButton() const { return mCloseButton; }
    const std::vector<std::unique_ptr<sLayeredWidgetDetail>>& GetLocalLayerEntries() const { return mLocalEntries; }

    void AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    void AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget* widget) override;
    int ListSelectionWidgetParentWidth() const override { return width(); }
    int ListSelectionWidgetParentHeight() const override { return height(); }

    void PublicAddToLayer(sLayeredWidgetDetail detail) { Q_EMIT AddToLayer(detail); }
    void PublicRemoveFromLayer(QWidget* widget) { Q_EMIT RemoveFromLayer(widget); }

Q_SIGNALS:
    void AddToLayer(sLayeredWidgetDetail LayeredWidgetDetail);
    void RemoveFromLayer(QWidget* Widget);
    void ConfigChanged(bool InformOthers);

public Q_SLOTS:
    void ExternalCloseRequest(QPoint Point);
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void SetCurrentView(int CurrentView);
    void ForceCloseAndDestroy();
    void Close();

private Q_SLOTS:
    void AddingToLayer(sLayeredWidgetDetail Detail);
    void RemovingFromLayer(QWidget* Widget);
    void ConfigChangedSlot(bool ApplyImmediately);
    void UpdateViewConfig() {}
    void AddSelectedItem() {}
    void RemoveSelectedItem() {}
    void UpdateMeterViewItem() {}

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateUI(const cTouchScreenServices& services, const std::string& surfacePrefix);

    cFormBaseTouchScreenTypeAware* mOwner;
    cSouthSetupForm* mSetupForm = nullptr;
    cStyledPanel* mPanel = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    cLayeredWidgetLayout* mLayout = nullptr;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    std::vector<std::unique_ptr<sLayeredWidgetDetail>> mLocalEntries;
    QRect mLocation;
    bool mOpen = false;
    bool mUnsavedChanges = false;
};
