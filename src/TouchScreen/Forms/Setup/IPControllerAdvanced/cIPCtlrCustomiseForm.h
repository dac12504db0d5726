#pragma once

// The "Advanced" tab of the IP-controller setup: the drawing of the
// controller selected on one side, six layer buttons that choose the layer
// shown and edited, and the two function forms that a touch on a key or on
// a knob or fader opens for that control on the current layer. The page
// sends nothing itself: the layer goes to the side's UI manager and every
// function change through the function forms.
//
// GUI thread only; the manager's signals from the message pump arrive
// queued.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/IPControllers/cIPCtlrManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <array>

class cIPCtlrAdvancedSetupWidget;
class cIPCtlrContinuousControllerAdvancedSetupForm;
class cIPCtlrSoftKeyAdvancedSetupForm;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cRadioButtonContainer;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;

class cIPCtlrCustomiseForm : public cFormBase
{
    Q_OBJECT

public:
    // services outlive the form.
    cIPCtlrCustomiseForm(const cTouchScreenServices& services, bool dedodUri, QWidget* parent);
    ~cIPCtlrCustomiseForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    int GetUnitType() const { return mUnitType; }
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }
    cIPCtlrAdvancedSetupWidget* GetLumbraSetupWidget() const { return mLumbraSetupWidget; }
    cIPCtlrAdvancedSetupWidget* GetFennixSetupWidget() const { return mFennixSetupWidget; }
    cIPCtlrSoftKeyAdvancedSetupForm* GetSoftKeyForm() const { return mSoftKeyForm; }
    cIPCtlrContinuousControllerAdvancedSetupForm* GetCCForm() const { return mCCForm; }
    cSwitchWidget* GetLayerButton(int index) const { return mButtons[std::size_t(index)]; }
    cRadioButtonContainer* GetLayerButtons() const { return mLayerButtons; }
    QWidget* GetMainBackgroundForm() const { return mMainBackgroundForm; }
    cTextDisplay* GetInstructionsLabel() const { return mInstructionsLabel; }

public slots:
    void SelectedUnitChangedSlot();
    void NumberOfLayersUpdatedSlot(UBYTE count);
    void UILayerChangedSlot(UBYTE layer);
    void SwitchWidgetPressedSlot(int index);
    void ContinuousControllerWidgetPressedSlot(int index);

private slots:
    void LayerButtonPressed(UBYTE index);

private:
    const cTouchScreenServices& mServices;

    void CreateUI();
    void ConnectSignals();

    bool mDedodUri;
    cIPCtlrUIManager* mUIManager;
    cIPCtlrStatusManager* mStatusManager;
    QWidget* mBackgroundFrame = nullptr;
    QWidget* mMainFrame = nullptr;
    cTextDisplay* mInstructionsLabel = nullptr;
    QWidget* mMainBackgroundForm = nullptr;
    int mUnitType = 2;
    cIPCtlrAdvancedSetupWidget* mLumbraSetupWidget = nullptr;
    cIPCtlrAdvancedSetupWidget* mFennixSetupWidget = nullptr;
    cIPCtlrSoftKeyAdvancedSetupForm* mSoftKeyForm = nullptr;
    cIPCtlrContinuousControllerAdvancedSetupForm* mCCForm = nullptr;
    UBYTE mCurrentLayer = 0;
    std::array<cSwitchWidget*, 6> mButtons{};
    cRadioButtonContainer* mLayerButtons = nullptr;
};
