#pragma once

// One row of the surface-preferences page: what one of the four custom
// rotary functions makes the strip rotaries control. A mode list labelled
// "Custom n"; in the "Send Level" mode also "Set Channel" and a preview of
// the send mix, with a cross when that mix is not in the current mixer
// configuration. The definition is read from and written to the custom
// rotary UI manager, whose reports keep the row in step.
//
// GUI thread; the manager's reports from the surface arrive queued.

#include "Surface/Protocol/CustomRotaryProtocol.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/CustomRotaries/cUICustomRotaryManager.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"

class cCustomRotaryPopup;
class cFormBase;
class cImageWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cRotaryAssignWidget;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;

class cCustomRotarySelectWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    static constexpr int cModes = 6;

    // services outlive the widget.
    cCustomRotarySelectWidget(const cTouchScreenServices& services, eCustomRotaryId id, cFormBase* form,
                              QWidget* parent);
    ~cCustomRotarySelectWidget() override;

    const sCustomRotaryDefinition& GetDefinition() const { return mDefinition; }
    sChannelStripKey GetRememberedMix() const { return mRememberedMix; }
    cListSelectionWidget* GetModeSelect() const { return mModeSelect; }
    cSwitchWidget* GetSetupButton() const { return mSetupButton; }
    cRotaryAssignWidget* GetPreview() const { return mPreview; }
    cImageWidget* GetValidImage() const { return mValidImage; }
    cCustomRotaryPopup* GetPopup() const { return mPopup; }
    cLabeledComponent* GetFunctionComponent() const { return mFunctionComponent; }

public Q_SLOTS:
    void OpenPopup();
    void UpdateIsValidState();
    void CustomRotaryModeChanged(int mode);
    void ChannelSelectApplyPressed();
    void CustomRotarySettingChanged(eCustomRotaryId id, sCustomRotaryDefinition definition);

private:
    void CreateUI();
    void ConnectSignalSlots();
    void SyncUI();
    void ShowSendControls(bool shown);
    cUICustomRotaryManager* Manager() const;

    const cTouchScreenServices& mServices;
    eCustomRotaryId mId;
    cFormBase* mForm;
    sCustomRotaryDefinition mDefinition;
    sChannelStripKey mRememberedMix;
    cStyledPanel* mNamePanel = nullptr;
    cLabeledComponent* mFunctionComponent = nullptr;
    cListSelectionWidget* mModeSelect = nullptr;
    cSwitchWidget* mSetupButton = nullptr;
    cRotaryAssignWidget* mPreview = nullptr;
    cCustomRotaryPopup* mPopup = nullptr;
    cImageWidget* mValidImage = nullptr;
};
