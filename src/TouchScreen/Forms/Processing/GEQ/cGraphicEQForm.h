#pragma once

// The "GEQ" tab of a mix channel's processing screen (groups, auxes, mains
// and matrices): the selected mix's 28-band graphic EQ as a bank of band
// faders under its frequency response and analyser, an output meter, the
// in switch, the GEQ type list and an on-screen copy of the surface's GEQ
// fader-flip key. Every control is linked once, by parameter number, to the
// surface's channel selector lite (ChannelSelectorLiteProtocol), which follows the
// selected channel; the form follows the channel itself for what the
// selector cannot carry: the permission that guards it, a mono or stereo
// output meter, and the fader style of the GEQ type. GUI thread, except
// NewGEQType (see there).

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQTypeDriver.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <memory>
#include <string>

class cChannel;
class cCPRHighlightWidget;
class cGraphicEQFreqResponseGraph;
class cGraphicEQWidget;
class cLabeledComponent;
class cLibraryForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cListenHighlightWidget;
class cPageRotaryRelease;
class cPermissionBlockingWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTouchScreenServices;

class cGraphicEQForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr char cTypeDriverName[] = "GEQ Form Type Driver";

    // services are borrowed and outlive the form.
    cGraphicEQForm(const cTouchScreenServices& services, QWidget* parent);
    ~cGraphicEQForm() override;

    void CreateUI();
    void CreatePermissionsBlocks();
    void CreateStaticAssignments();
    // The overlay's permission from the current channel's kind: 19 for
    // auxes, mains and matrices, 12 for groups, none (disabled) otherwise.
    void UpdatePermissionsBlocks();
    // Lets go of the touch screen's rotary when it drives a control of this
    // form that the overlay covers.
    void UpdateTFTConnectedControls();
    // From the type driver, on the message-pump thread: the faders are
    // restyled for the type on the GUI thread (a type outside 0 to 3 gives
    // type 0's style).
    void NewGEQType(eGEQType type);

    cChannel* GetChannel() const { return mChannel; }
    cStyledPanel* GetMainPanel() const { return mMainPanel; }
    cStyledPanel* GetInOutComponentPanel() const { return mInOutComponentPanel; }
    cGraphicEQFreqResponseGraph* GetPlot() const { return mGEQPlot; }
    cGraphicEQWidget* GetBank() const { return mGEQWidget; }
    cStereoReadyMeterContainer* GetOutputMeter() const { return mGEQOutputMeter; }
    cStereoReadyMeterDriverWrapper* GetOutputMeterDriver() const { return mOutputMeterDriver; }
    cSwitchWidget* GetInSwitch() const { return mInSwitch; }
    cSwitchWidget* GetFaderFlipSwitch() const { return mFaderFlipSwitchWidget; }
    cListSelectionWidget* GetTypeList() const { return mTypeList; }
    cPermissionBlockingWidget* GetPermissionOverlay() const { return mPermissionOverlay; }
    cPageRotaryRelease* GetRotaryRelease() const { return mRotaryRelease; }
    cLibraryForm* GetLibraryForm() const { return mLibraryForm; }
    // The selector lite's name as the links use it; empty when the surface
    // prefix is refused.
    const std::string& GetSelectorName() const { return mSelectorName; }

public slots:
    void ChangeChannel(cChannel* channel);
    void FillCurvesSwitchStateChanged(UBYTE state);

private:
    class cTypeDriver;

    const cTouchScreenServices& mServices;

    void BuildLayout();
    void ApplyGEQType(eGEQType type);

    cStyledPanel* mMainPanel = nullptr;
    cStyledPanel* mInOutComponentPanel = nullptr;
    cGraphicEQFreqResponseGraph* mGEQPlot = nullptr;
    cGraphicEQWidget* mGEQWidget = nullptr;
    cStereoReadyMeterContainer* mGEQOutputMeter = nullptr;
    cLabeledComponent* mInOutLEDSwitch = nullptr;
    cLabeledComponent* mGEQTypeCombo = nullptr;
    cLabeledComponent* mFaderFlipSwitch = nullptr;
    cSwitchWidget* mInSwitch = nullptr;
    cSwitchWidget* mFaderFlipSwitchWidget = nullptr;
    cListSelectionWidget* mTypeList = nullptr;

    cChannel* mChannel = nullptr;
    cSwitchControlDriverWrapper* mInDriver = nullptr;
    cSwitchControlDriverWrapper* mFaderFlipDriver = nullptr;
    cListboxControlDriverWrapper* mTypeDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mOutputMeterDriver = nullptr;
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;
    cPageRotaryRelease* mRotaryRelease = nullptr;
    cCPRHighlightWidget* mHighlight = nullptr;
    cListenHighlightWidget* mListen = nullptr;
    cLibraryForm* mLibraryForm = nullptr;
    // Made and deleted under the dispatch lock.
    std::unique_ptr<cTypeDriver> mTypeNetObject;
    std::string mSelectorName;
};
