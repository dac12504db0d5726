#pragma once

// The surface setup page's "Strip Assign" tab: draggable channel strips by
// source tabs above (inputs and mixes in ranges of 32, FX, monitors, DCAs,
// MIDI strips) and, below, one tab per fader bank of the surface with its
// six layers A to F of strip slots. Dropping a strip on a slot hands the
// assignment to the UI bank switcher manager, which keeps it, sends it to
// the surface and tells every view; the form keeps no assignment of its own.
// An option makes the bank and layer shown follow the surface's layer keys
// and drive the surface's layer in return. Built ahead of its first opening,
// the form is made in parts, a few to a step (see cScreensAhead::BuildInParts),
// and is whole before it is shown but for the slots of the layers no bank
// shows: those come a layer a pass once it has shown (cScreensAhead::
// AfterShown), and any that are still waiting come at once when a layer of
// them is chosen or a drag begins (a block may spill into the layers above).
//
// Threads: the form lives on the GUI thread. The manager tells its listeners
// on the thread that made the change (the message pump for the surface's own
// reports); a relay takes those calls, touches no widget and re-emits them
// queued. The form detaches the relay before anything of it goes.

#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Tabs/cTabLinkedObject.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QVector>

#include <utility>
#include <vector>

class cChannel;
class cDragAndDropFramework;
class cFormContextMenu;
class cLayerWidget;
class cRadioButtonContainer;
class cStripAssignmentsRelay;
class cStripDragSourcesFrame;
class cStripSourceFrames;
class cStyledPanel;
class cSwitchWidget;
class cTabWidget;
class cTouchScreenServices;
class QVBoxLayout;

// The page of one bank: its six layer widgets, one shown at a time.
class cBankWidget : public cTabLinkedSquishableWidget
{
    Q_OBJECT

public:
    cBankWidget(eBank bank, QWidget* parent);

    // Replaces a layer already held under the same index.
    void AddLayer(UBYTE layer, cLayerWidget* widget);
    void LayerSelectionChanged(UBYTE layer);
    // Every layer shows the manager's assignments again.
    void UpdateLayers(cUIBankSwitcherManager* manager);
    // A change for a layer or strip this bank lacks is ignored.
    void BankConfigChanged(cUIBankSwitcherManager::sUIStripAssignmentEvent event);

    eBank GetBank() const { return mBank; }
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }
    cLayerWidget* GetLayer(UBYTE layer) const { return mLayers.value(layer, nullptr); }

private:
    QMap<UBYTE, cLayerWidget*> mLayers;
    QVBoxLayout* mLayout;
    eBank mBank;
    UBYTE mCurrentLayer = 0;
};

class cStripAssignmentsForm : public cFormBase, public cBankConfigurationChangeListener
{
    Q_OBJECT

public:
    using tEvents = QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>;
    static constexpr eBank cNoBank = eBank(3);

    // manager: the holder's bank switcher manager when null; surface: the
    // current surface discovery object's model when null (no banks without).
    cStripAssignmentsForm(cTouchScreenServices& services, QWidget* parent, cUIBankSwitcherManager* manager = nullptr,
                          const cSurfaceHardwareDiscoveryBase* surface = nullptr);
    ~cStripAssignmentsForm() override;

    void SetFormHolder(cFormHolder* holder) override;
    // Any thread: only re-emits the changes.
    void BankConfigurationChanged(tEvents Changes) override;

    cDragAndDropFramework* GetDragAndDropFramework() const { return mFramework; }
    cTabWidget* GetSourceTabWidget() const { return mSourceTabWidget; }
    cTabWidget* GetDestinationTabWidget() const { return mDestinationTabWidget; }
    cTabWidget* GetInputRangeTabs() const { return mInputRangeTabs; }
    cTabWidget* GetMixRangeTabs() const { return mMixRangeTabs; }
    const QVector<cStripDragSourcesFrame*>& GetInputFrames() const { return mInputFrames; }
    const QVector<cStripDragSourcesFrame*>& GetMixFrames() const { return mMixFrames; }
    cStripDragSourcesFrame* GetFxFrame() const { return mFxFrame; }
    cStripDragSourcesFrame* GetMonitorFrame() const { return mMonitorFrame; }
    cStripDragSourcesFrame* GetDCAFrame() const { return mDCAFrame; }
    cStripDragSourcesFrame* GetMIDIFrame() const { return mMIDIFrame; }
    cSwitchWidget* GetBlockSelectSwitch() const { return mBlockSelectSwitch; }
    cSwitchWidget* GetSyncSwitch() const { return mSyncSwitch; }
    cSwitchWidget* GetLayerButton(int layer) const { return mLayerButtons[layer]; }
    cRadioButtonContainer* GetLayerRadio() const { return mLayerRadio; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }
    cBankWidget* GetBankWidget(eBank bank) const { return mBankWidgets.value(bank, nullptr); }
    eBank GetCurrentBank() const { return mCurrentBank; }
    bool GetSyncLayers() const { return mSyncLayers; }

Q_SIGNALS:
    void BankConfigurationChangedSignal(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes);
    void LayerSelectionChangedSignal(eBank Bank, UBYTE Layer);

public Q_SLOTS:
    void TabChanged(UBYTE Index);
    void BankSwitcherLayerPressed(eBank Bank, UBYTE Layer, bool BankSpilt);
    void HomePressed(UBYTE Pressed);
    // A shown form rebuilds at once; a hidden one when it is next shown.
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

protected:
    void showEvent(QShowEvent* event) override;

private Q_SLOTS:
    void LayerSelectionChanged(UBYTE Layer);
    void BankConfigurationChangedSlot(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes);
    void SetSyncLayersWithSurfacePref(bool SyncLayers);
    void SyncLayersSwitchChanged(UBYTE State);
    void BankSpiltChanged(eBank Bank);

private:
    // The source tabs, the layer keys and the banks' tab widget.
    void CreateUI();
    // The banks' tabs and the layer keys' group, once every bank has its layers.
    void CreateBanksUI();
    // The model's and the configurations' changes reach the form from here on.
    void ListenToChanges();
    // The form's selections and range tabs, once its widgets are made.
    void Connect();
    void CreateSetupMenuPopup();
    void CreateInputsFrames();
    void CreateFxFrame();
    void CreateMixFrames();
    void CreateMonitorFrame();
    void CreateDCAFrame();
    void CreateMIDIFrame();
    // One layer of a bank, and the bank's page with its first; its slots
    // now unless slotsWait.
    void AddBankLayer(eBank bank, UBYTE layer, bool slotsWait);
    // The slots of a layer made already.
    void AddLayerSlots(eBank bank, UBYTE layer);
    // Every slot still waiting.
    void AddWaitingSlots();
    // The bank's page shows the layer, with its slots.
    void ShowLayer(cBankWidget* widget, UBYTE layer);
    void RePopulateFrameWithStrips(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame);
    void UpdateFxFrame();
    void UpdateMonitorFrame();
    void UpdateDCAFrame();
    void UpdateMIDIFrame();
    void BankChanged(eBank bank);
    void CreateDynamicAssignments(UBYTE disconnect);

    cStripSourceFrames Sources();
    cStripDragSourcesFrame* MakeFixedFrame(const char* name, const char* page, cTabLinkedWidget*& pageWidget);
    void CreateRangeFrames(bool inputs);
    void UpdateAllLayers();
    // The sources and the layers of the configuration changes not yet taken.
    void RebuildForChanges();
    eBank BankOfTab(int index) const;
    int TabOfBank(eBank bank) const;
    void SelectLayerQuietly(UBYTE layer);
    void EmitLayer(eBank bank, UBYTE layer);

    cTouchScreenServices& mServices;
    QPointer<cUIBankSwitcherManager> mManager;
    cStripAssignmentsRelay* mRelay = nullptr;
    cDragAndDropFramework* mFramework = nullptr;
    const cSurfaceHardwareDiscoveryBase* mSurface = nullptr;
    cRadioButtonContainer* mLayerRadio = nullptr;
    bool mSyncLayers = false;
    cSwitchWidget* mSyncSwitch = nullptr;
    cFormContextMenu* mSetupMenu = nullptr;
    eBank mCurrentBank = cNoBank;
    QMap<eBank, cBankWidget*> mBankWidgets;
    // The layers whose slots wait for the form's showing, in their order.
    std::vector<std::pair<eBank, UBYTE>> mSlotsWaiting;
    bool mSlotsAfterShown = false;
    QMap<eBank, int> mBankTabIndex;
    std::vector<eBank> mBankList;
    int mInputFrameCount = 0;
    int mMixFrameCount = 0;
    // Configuration changes that came while the form was hidden.
    bool mMixesChanged = false;
    bool mInputsChanged = false;
    cTabWidget* mSourceTabWidget = nullptr;
    cTabWidget* mDestinationTabWidget = nullptr;
    cStyledPanel* mStripPanel = nullptr;
    cTabLinkedSquishableWidget* mInputsPage = nullptr;
    cTabWidget* mInputRangeTabs = nullptr;
    QVector<cStripDragSourcesFrame*> mInputFrames;
    cStripDragSourcesFrame* mFxFrame = nullptr;
    cTabLinkedSquishableWidget* mMixesPage = nullptr;
    cTabWidget* mMixRangeTabs = nullptr;
    QVector<cStripDragSourcesFrame*> mMixFrames;
    cStripDragSourcesFrame* mMonitorFrame = nullptr;
    cStripDragSourcesFrame* mDCAFrame = nullptr;
    cStripDragSourcesFrame* mMIDIFrame = nullptr;
    cTabLinkedWidget* mFxPage = nullptr;
    cTabLinkedWidget* mMonitorPage = nullptr;
    cTabLinkedWidget* mDCAPage = nullptr;
    cTabLinkedWidget* mMIDIPage = nullptr;
    cSwitchWidget* mBlockSelectSwitch = nullptr;
    cSwitchWidget* mLayerButtons[cUIBankSwitcherManager::cNumberOfLayers] = {};
    bool mSettingLayerRadio = false;
    QList<QMetaObject::Connection> mDynamicConnections;
};
