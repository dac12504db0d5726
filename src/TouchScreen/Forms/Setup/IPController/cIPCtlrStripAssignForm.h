#pragma once

// Quick setup of one side's selected IP controller: every channel of the
// system in tabbed source frames above (inputs and mixes in ranges of 32,
// FX, monitors, DCAs), and below the controller's six layers of strip
// receivers, one shown at a time (6 strips a layer on a Lumbra, 8 on a
// Fennix). Dropping a channel or a block on a strip, or one strip on
// another, goes through the receiver to the side's UI manager, which stores
// it, sends it to the controller's manager and reports each strip back; the
// form then shows what was stored. The number of layers and the shown layer
// live in the UI manager too: the form sets them and follows its signals.
// An options panel holds the quick setup options.
//
// The page needs the IP-controller setup permission: an overlay blocks it
// without.
//
// Threads: GUI thread. The UI manager's signals come from the message pump
// for a controller's reports and arrive queued.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <map>

class cChannel;
class cDragAndDropFramework;
class cFormContextMenu;
class cIPCtlrChannelStripDropReceiver;
class cIPCtlrMainBackgroundForm;
class cIPCtlrQuickSetupOptionsForm;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cLabeledComponent;
class cLayerWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cRadioButtonContainer;
class cStripDragSourcesFrame;
class cStripSourceFrames;
class cStyledPanel;
class cSwitchWidget;
class cTabLinkedWidget;
class cTabWidget;
class cTextDisplay;
class cTouchScreenServices;
class QVBoxLayout;
enum eIPControllerManagerType : int;

// The controller's layers of strip receivers, one shown at a time.
class cIPCtlrReceiverWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int cWidth = 400;
    static constexpr int cHeight = 120;

    explicit cIPCtlrReceiverWidget(QWidget* parent);

    // Replaces a layer held under the same index in the map.
    void AddLayer(UBYTE index, cLayerWidget* layer);
    cLayerWidget* GetLayerWidget(UBYTE index) const;
    // Only that layer shows.
    void LayerSelectionChanged(UBYTE index);
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }

private:
    std::map<UBYTE, cLayerWidget*> mLayers;
    QVBoxLayout* mLayout;
    UBYTE mCurrentLayer = 0;
};

class cIPCtlrStripAssignForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int cWidth = 785;
    static constexpr int cHeight = 519;
    static constexpr int cLayers = 6;

    // dedodUri: the Tarvex side's controllers, else the surface's.
    // services outlive the form.
    cIPCtlrStripAssignForm(const cTouchScreenServices& services, bool dedodUri, QWidget* parent);
    ~cIPCtlrStripAssignForm() override;

    void SetFormHolder(cFormHolder* holder) override;

    cDragAndDropFramework* GetDragAndDropFramework() const { return mDragAndDropFramework; }
    cIPCtlrReceiverWidget* GetReceiverWidget() const { return mReceiverWidget; }
    // The receiver of a strip of a layer, or null.
    cIPCtlrChannelStripDropReceiver* GetReceiver(UBYTE layer, UBYTE strip) const;
    UBYTE GetNumberOfStrips() const { return mNumberOfStrips; }
    cTabWidget* GetSourceTabWidget() const { return mSourceTabWidget; }
    cTabWidget* GetInputsTabWidget() const { return mInputsTabWidget; }
    cTabWidget* GetMixesTabWidget() const { return mMixesTabWidget; }
    const QVector<cStripDragSourcesFrame*>& GetInputFrames() const { return mInputFrames; }
    const QVector<cStripDragSourcesFrame*>& GetMixFrames() const { return mMixFrames; }
    cStripDragSourcesFrame* GetFxFrame() const { return mFxFrame; }
    cStripDragSourcesFrame* GetMonitorFrame() const { return mMonitorFrame; }
    cStripDragSourcesFrame* GetDCAFrame() const { return mDCAFrame; }
    cSwitchWidget* GetBlockSelectSwitch() const { return mBlockSelectSwitch; }
    cSwitchWidget* GetLayerButton(int layer) const { return mLayerButton[layer]; }
    cRadioButtonContainer* GetLayerButtons() const { return mLayerButtons; }
    cListSelectionWidget* GetNumberOfLayersSelect() const { return mNumberOfLayersSelect; }
    cTextDisplay* GetMixNameDisplay() const { return mMixNameDisplay; }
    cStyledPanel* GetReceiverPanel() const { return mReceiverPanel; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }
    cIPCtlrQuickSetupOptionsForm* GetOptionsForm() const { return mOptionsForm; }

public Q_SLOTS:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void SelectionChangedSlot();
    void NumberOfLayersUpdatedSlot(UBYTE NewNumberOfLayers);
    void StripSettingChangedSlot(UBYTE Layer, UWORD Strip);
    void UILayerChangedSlot(UBYTE LayerIndex);
    void MixChannelChangedSlot(sChannelStripKey MixKey);
    void MixChannelNameChangedSlot(QString NewName, cChannel* Channel);

private Q_SLOTS:
    void LayerButtonPressed(UBYTE Layer);
    void NumberOfLayersComboSelectionChanged(int Index);

private:
    const cTouchScreenServices& mServices;

    void CreateUI();
    void CreateDesignerLayout();
    void ConnectSignals();
    void CreateSetupMenuPopup();
    void CreateInputsFrames();
    void CreateFxFrame();
    void CreateMixFrames();
    void CreateMonitorFrame();
    void CreateDCAFrame();
    void CreateReceiverFrame();
    void DeleteReceiverFrameStrips();
    void RePopulateFrameWithStrips(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame);
    void UpdateFxFrame();
    void UpdateMonitorFrame();
    void UpdateDCAFrame();
    void UpdateReceiverFrame();
    cStripSourceFrames Sources() const;

    bool mDedodUri;
    cIPCtlrUIManager* mUIManager = nullptr;
    cIPCtlrStatusManager* mStatusManager = nullptr;
    cIPCtlrMainBackgroundForm* mMainBackgroundForm = nullptr;
    cDragAndDropFramework* mDragAndDropFramework = nullptr;
    int mNumberOfInputFrames = 0;
    int mNumberOfMixFrames = 0;
    cTabLinkedWidget* mInputsTabPage = nullptr;
    cTabLinkedWidget* mMixesTabPage = nullptr;
    cTabLinkedWidget* mFxTabPage = nullptr;
    cTabLinkedWidget* mMonitorTabPage = nullptr;
    cTabLinkedWidget* mDCATabPage = nullptr;
    cTabWidget* mInputsTabWidget = nullptr;
    cTabWidget* mMixesTabWidget = nullptr;
    QVector<cStripDragSourcesFrame*> mInputFrames;
    QVector<cStripDragSourcesFrame*> mMixFrames;
    cStripDragSourcesFrame* mFxFrame = nullptr;
    cStripDragSourcesFrame* mMonitorFrame = nullptr;
    cStripDragSourcesFrame* mDCAFrame = nullptr;
    cSwitchWidget* mBlockSelectSwitch = nullptr;
    cTextDisplay* mMixNameDisplay = nullptr;
    cIPCtlrReceiverWidget* mReceiverWidget = nullptr;
    UBYTE mNumberOfStrips = 0;
    eIPControllerManagerType mUnitType{};
    cRadioButtonContainer* mLayerButtons = nullptr;
    cListSelectionWidget* mNumberOfLayersSelect = nullptr;
    cListboxControlDriverWrapper* mNumberOfLayersDriver = nullptr;
    sChannelStripKey mMixChannelKey;
    QPointer<cChannel> mMixChannel;
    QMetaObject::Connection mMixChannelConnection;
    cFormContextMenu* mSetupMenu = nullptr;
    cIPCtlrQuickSetupOptionsForm* mOptionsForm = nullptr;

    // The designer layout.
    QWidget* mBackgroundFrame = nullptr;
    QWidget* mMainFrame = nullptr;
    cTabWidget* mSourceTabWidget = nullptr;
    cStyledPanel* mReceiverPanel = nullptr;
    cLabeledComponent* mLayersLabeledComponent = nullptr;
    cSwitchWidget* mLayerButton[cLayers] = {};
};
