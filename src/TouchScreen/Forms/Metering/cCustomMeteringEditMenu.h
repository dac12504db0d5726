#pragma once

// The editor of one custom meter layout, inside the custom metering form's
// setup panel: source strips by tabs at the top (inputs, FX sends and
// returns, mixes and monitors, and a blank strip), the layout being edited
// below them. Strips are dragged into the layout or clicked to append them;
// Apply sends the working copy to the custom metering client, which stores
// it and reports it back; Discard restores the stored layout. A close over
// unsaved changes asks first. Configuration changes rebuild the sources and
// put the stored layout back.
//
// GUI thread only; the client's reports and the layout's state changes
// arrive queued.

#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Forms/Metering/cStripLayoutWidget.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QList>

class cChannel;
class cDragAndDropFramework;
class cLabeledComponent;
class cLayeredWidgetLayout;
class cPopupMessage;
class cStripDragSourcesFrame;
class cStyledPanel;
class cSwitchWidget;
class cTabLinkedWidget;
class cTabWidget;
class cTouchScreenServices;

class cCustomMeteringEditMenu : public cFormBase, public cFormContextMenuCloseInterface
{
    Q_OBJECT

public:
    static constexpr int cChannelsPerTab = 32;
    static constexpr int cColumns = 16;

    // services outlive the menu.
    cCustomMeteringEditMenu(const cTouchScreenServices& services, UBYTE CustomViewIndex, QWidget* parent);
    ~cCustomMeteringEditMenu() override;

    void AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    void ActionPopupResult(cPopupMessage* Source, eMessageResult Result) override;
    bool TabCanClose() const override;
    bool CheckClose() override;

    // Stored and working copies equal, with an empty list and one empty row
    // taken as the same.
    static bool SameLayout(const tCustomMeterLayout& stored, const tCustomMeterLayout& working);

    cStripLayoutWidget* GetStripLayoutWidget() const { return mStripLayoutWidget; }
    cTabWidget* GetSourceTabWidget() const { return mSourceTabWidget; }
    cTabWidget* GetInputTabWidget() const { return mInputTabWidget; }
    cTabWidget* GetMixTabWidget() const { return mMixTabWidget; }
    const QList<cStripDragSourcesFrame*>& GetInputFrames() const { return mInputFrames; }
    const QList<cStripDragSourcesFrame*>& GetMixFrames() const { return mMixFrames; }
    cStripDragSourcesFrame* GetFXFrame() const { return mFXFrame; }
    cStripDragSourcesFrame* GetExtrasWidget() const { return mExtrasWidget; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetResetButton() const { return mResetButton; }
    cSwitchWidget* GetAddRowButton() const { return mAddRowButton; }
    cSwitchWidget* GetRemoveRowButton() const { return mRemoveRowButton; }
    cSwitchWidget* GetCloseButton() const { return mCloseButton; }
    cLabeledComponent* GetDragHereHint() const { return mDragHereHint; }
    cStyledPanel* GetDestinationPanel() const { return mDestinationPanel; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    cDragAndDropFramework* GetDragAndDropFramework() const { return mDragAndDropFramework; }
    cLayeredWidgetLayout* GetLayeredLayout() const { return mLayeredLayout; }
    UBYTE GetCustomViewIndex() const { return mCustomViewIndex; }

signals:
    void RequestSaveChanges(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);
    void RequestClose();

public slots:
    void CustomMeteringChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);
    void ValidateState();
    void Apply();
    void Reset();
    void Close();
    void HasBeenClosed();
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void SourceStripClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateUI();
    void CreateInputFrames();
    void CreateMixMonitorFrames();
    void UpdateFxFrame();
    void PopulateFrame(const QList<cChannel*>& channels, unsigned short columns, cStripDragSourcesFrame* frame);
    void CreateFrameTabs(cTabWidget*& tabs, QList<cStripDragSourcesFrame*>& frames, cTabLinkedWidget* page,
                         const QList<cChannel*>& channels, const char* frameName, const char* objectName,
                         bool numberedByChannel);
    tCustomMeterLayout StoredLayout() const;
    void PlaceDragHereHint();

    const cTouchScreenServices& mServices;
    UBYTE mCustomViewIndex;
    QWidget* mBasePanel = nullptr;
    cTabLinkedWidget* mInputTabPage = nullptr;
    cTabWidget* mInputTabWidget = nullptr;
    QList<cStripDragSourcesFrame*> mInputFrames;
    cStripDragSourcesFrame* mFXFrame = nullptr;
    cTabLinkedWidget* mFXTabPage = nullptr;
    cTabLinkedWidget* mMixTabPage = nullptr;
    cTabWidget* mMixTabWidget = nullptr;
    QList<cStripDragSourcesFrame*> mMixFrames;
    cTabWidget* mSourceTabWidget = nullptr;
    cStyledPanel* mExtrasPanel = nullptr;
    cStripDragSourcesFrame* mExtrasWidget = nullptr;
    cStyledPanel* mDestinationPanel = nullptr;
    cStripLayoutWidget* mStripLayoutWidget = nullptr;
    cLayeredWidgetLayout* mLayeredLayout = nullptr;
    cDragAndDropFramework* mDragAndDropFramework = nullptr;
    cLabeledComponent* mDragHereHint = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cSwitchWidget* mAddRowButton = nullptr;
    cSwitchWidget* mRemoveRowButton = nullptr;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
    sButtonDetail mUnsavedButtons[4];
    QList<sLayeredWidgetDetail> mLocalLayerWidgets;
    bool mCloseConfirmed = false;
};
