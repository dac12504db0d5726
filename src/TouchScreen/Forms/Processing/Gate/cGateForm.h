#pragma once

// The "Gate" tab of the processing screen: the gate of the input channel
// selected on the surface, as a gate or a ducker (the tab follows the
// channel's gate type and lays its gate panel out for it), with threshold,
// depth, attack, hold and release, the gate and side-chain filter in/out
// switches, the side-chain filter's high and low pass, the side-chain
// source, the gate and side-chain graphs, two meters, the gain-reduction
// histogram and the gate library.
//
// Every control is linked once, by parameter number, to the surface's
// channel selector lite, which relays values to and from whatever channel is
// selected; a channel change only moves the histogram, tells the side-chain
// popup and re-reads the permission rule. GUI thread; values arrive through
// the controls' drivers.

#include "QtGUIComponents/Widgets/Drawing/GateGraphGeometry.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Graphs/GateGraphWidget.h"

#include <string>

class cChannel;
class cCPRHighlightWidget;
class cGateTypeWatcher;
class cHistogramWidget;
class cImageWidget;
class cKVCCFormat;
class cLabeledComponent;
class cLibraryForm;
class cListenHighlightWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cPageRotaryRelease;
class cPermissionBlockingWidget;
class cSideChainSelectPopup;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;

class cGateForm : public cFormBase
{
    Q_OBJECT

public:
    // The services (the holder, the layers) are attached to the form first,
    // so everything it builds finds them.
    // The services are borrowed, outlive the form and are attached to it.
    cGateForm(cTouchScreenServices& services, QWidget* parent);
    ~cGateForm() override;

    void AboutToShowForm() override;
    void UpdatePermissionsBlocks();

    // For the tests and the gallery.
    cChannel* GetChannel() const { return mChannel; }
    int GetGateType() const { return mGateType; }
    cGateTypeWatcher* GetTypeWatcher() const { return mTypeWatcher; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cSideChainSelectPopup* GetSideChainPopup() const { return mSideChainPopup; }
    cLibraryForm* GetLibraryForm() const { return mLibraryForm; }
    cGateGraphWidget* GetGateGraph() const { return mGateGraph; }
    cParametricWidget* GetSideChainGraph() const { return mSideChainGraph; }
    cHistogramWidget* GetHistogram() const { return mHistogram; }
    cMeterWidget* GetGainReductionMeter() const { return mGainReductionMeter; }
    cMeterWidget* GetSideChainMeter() const { return mSideChainMeter; }
    cImageWidget* GetDuckerLogo() const { return mDuckerLogo; }
    cTextDisplay* GetInOutLabel() const { return mInOutLabel; }
    cSwitchWidget* GetInOutSwitch() const { return mInOutSwitch; }
    cSwitchWidget* GetSideChainInOutSwitch() const { return mSideChainInOutSwitch; }
    cSwitchWidget* GetSourceButton() const { return mSourceButton; }
    cSwitchWidget* GetLibraryButton() const { return mLibraryButton; }
    cValueWidget* GetThresholdBox() const { return mThresholdBox; }
    cValueWidget* GetDepthBox() const { return mDepthBox; }
    cValueWidget* GetAttackBox() const { return mAttackBox; }
    cValueWidget* GetHoldBox() const { return mHoldBox; }
    cValueWidget* GetReleaseBox() const { return mReleaseBox; }
    cValueWidget* GetHPFBox() const { return mHPFBox; }
    cValueWidget* GetLPFBox() const { return mLPFBox; }
    cLabeledComponent* GetThresholdComponent() const { return mThreshold; }
    cLabeledComponent* GetDepthComponent() const { return mDepth; }
    cLabeledComponent* GetAttackComponent() const { return mAttack; }
    cLabeledComponent* GetHoldComponent() const { return mHold; }
    cLabeledComponent* GetReleaseComponent() const { return mRelease; }
    cStyledPanel* GetSideChainPanel() const { return mSideChainPanel; }
    cStyledPanel* GetGatePanel() const { return mGatePanel; }
    cStyledPanel* GetBottomPanel() const { return mBottomPanel; }
    const std::string& GetSelectorName() const { return mSelectorName; }

signals:
    void RequestGraphDragPointSelection(cGateGraph::eGateDragPoint DragPoint);
    void RequestSideChainGraphBandSelection(UBYTE Band);

public slots:
    void ChangeChannel(cChannel* Channel);
    void GateTypeChanged();
    void GraphDragPointSelected(cGateGraph::eGateDragPoint DragPoint);
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);
    void SideChainGraphBandSelected(SBYTE Band);
    void SideChainGraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);

private slots:
    void ReleaseRotary();

private:
    void CreateUI();
    void CreateSideChainGraphPanel();
    void CreateGateGraphPanel();
    void CreatePermissionsBlocks();
    void CreateStaticAssignments();
    void SetToGateType();
    cValueWidget* GatePanelBox(cUserControlDriverWrapper*& wrapper, const char* name, UWORD lower, UWORD upper,
                               const cKVCCFormat& format);

    const cTouchScreenServices& mServices;
    std::string mSelectorName;
    cStyledPanel* mSideChainPanel = nullptr;
    cStyledPanel* mGatePanel = nullptr;
    cStyledPanel* mBottomPanel = nullptr;
    cSwitchWidget* mSourceButton = nullptr;
    cParametricWidget* mSideChainGraph = nullptr;
    cSwitchWidget* mSideChainInOutSwitch = nullptr;
    cValueWidget* mHPFBox = nullptr;
    cValueWidget* mLPFBox = nullptr;
    cSideChainSelectPopup* mSideChainPopup = nullptr;
    cImageWidget* mDuckerLogo = nullptr;
    cLabeledComponent* mThreshold = nullptr;
    cLabeledComponent* mDepth = nullptr;
    cLabeledComponent* mAttack = nullptr;
    cLabeledComponent* mHold = nullptr;
    cLabeledComponent* mRelease = nullptr;
    cValueWidget* mThresholdBox = nullptr;
    cValueWidget* mDepthBox = nullptr;
    cValueWidget* mAttackBox = nullptr;
    cValueWidget* mHoldBox = nullptr;
    cValueWidget* mReleaseBox = nullptr;
    cMeterWidget* mGainReductionMeter = nullptr;
    cMeterWidget* mSideChainMeter = nullptr;
    cGateGraphWidget* mGateGraph = nullptr;
    cHistogramWidget* mHistogram = nullptr;
    cSwitchWidget* mInOutSwitch = nullptr;
    cTextDisplay* mInOutLabel = nullptr;
    cSwitchWidget* mLibraryButton = nullptr;
    cLibraryForm* mLibraryForm = nullptr;
    cUserControlDriverWrapper* mAttackDriver = nullptr;
    cUserControlDriverWrapper* mReleaseDriver = nullptr;
    cUserControlDriverWrapper* mHoldDriver = nullptr;
    cUserControlDriverWrapper* mThresholdDriver = nullptr;
    cUserControlDriverWrapper* mDepthDriver = nullptr;
    cUserControlDriverWrapper* mHPFDriver = nullptr;
    cUserControlDriverWrapper* mLPFDriver = nullptr;
    cSwitchControlDriverWrapper* mInOutDriver = nullptr;
    cSwitchControlDriverWrapper* mSideChainInOutDriver = nullptr;
    cMeterWidgetDriverWrapper* mSideChainMeterDriver = nullptr;
    cMeterWidgetDriverWrapper* mGainReductionMeterDriver = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    cPageRotaryRelease* mRotaryRelease = nullptr;
    cCPRHighlightWidget* mSideChainCPR = nullptr;
    cCPRHighlightWidget* mGateCPR = nullptr;
    cListenHighlightWidget* mSideChainListen = nullptr;
    cListenHighlightWidget* mGateListen = nullptr;
    cGateTypeWatcher* mTypeWatcher = nullptr;
    cChannel* mChannel = nullptr;
    int mGateType = 0;
};
