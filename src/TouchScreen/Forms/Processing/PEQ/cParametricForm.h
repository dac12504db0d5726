#pragma once

// The "PEQ" tab of the processing screen: the four-band parametric EQ of the
// selected channel, or (FX-unit variant) of the FX unit on the selected FX
// return. Every control is linked once, by parameter number, to the surface's
// channel selector lite, which relays it to whatever channel is selected; a
// change of channel only moves the meter, the filter curves, the help tag and
// the permission block. The channel variant also owns the "PEQ Options" setup
// panel.
//
// GUI thread only; the drivers run on the message pump.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QSize>

#include <string>

class cCPRHighlightWidget;
class cChannel;
class cEQTypeSwitchDriverWrapper;
class cEQUserControlVisibilityManager;
class cFormContextMenu;
class cListenHighlightWidget;
class cPEQOptionsForm;
class cParametricWidget;
class cPageRotaryRelease;
class cPermissionBlockingWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTouchScreenServices;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cUserControlVisibilityDriver;
class cValueWidget;

class cParametricForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cNumberOfBands = 4;
    enum eBandValue : int
    {
        eFrequency = 0,
        eWidth = 1,
        eGain = 2,
    };

    // services: the user interface's services, reachable from the form's
    // first line (the permission block and the highlights look for them
    // while the form is built); null when the parent carries them.
    // The services are borrowed, outlive the form and are attached to it.
    cParametricForm(cTouchScreenServices& services, bool fxUnit, QWidget* parent);
    ~cParametricForm() override;

    bool IsFXUnit() const { return mFXUnit; }
    cChannel* GetChannel() const { return mChannel; }
    cParametricWidget* GetGraph() const { return mGraph; }
    cStereoReadyMeterContainer* GetMeter() const { return mMeter; }
    cStyledPanel* GetBandPanel() const { return mBandPanel; }
    cValueWidget* GetBox(int band, eBandValue value) const;
    cUserControlDriverWrapper* GetFrequencyDriver(int band) const;
    cUserControlDriverWrapper* GetGainDriver(int band) const;
    cUserControlDataRepresenter* GetWidthDriver(int band) const;
    cSwitchWidget* GetBypassSwitch(int band) const;
    cSwitchWidget* GetInOutSwitch() const { return mInOutSwitch; }
    cSwitchWidget* GetLowTypeSwitch() const { return mTypeSwitch[0]; }
    cSwitchWidget* GetHighTypeSwitch() const { return mTypeSwitch[1]; }
    cCPRHighlightWidget* GetBandHighlight(int band) const;
    cCPRHighlightWidget* GetGraphHighlight() const { return mGraphHighlight; }
    cListenHighlightWidget* GetListenHighlight() const { return mListenHighlight; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }
    cPEQOptionsForm* GetOptionsForm() const { return mOptions; }
    cStereoReadyMeterDriverWrapper* GetMeterDriver() const { return mMeterDriver; }

    // The network names: "Channel" or "FX Unit" in the first "%s".
    std::string DriverName(const char* pattern, const char* band = nullptr) const;

signals:
    void RequestPEQGraphBandSelection(UBYTE band);
    void RequestHPFGraphBandSelection();

public slots:
    void ChangeChannel(cChannel* channel);
    void GraphRepresentedTextFieldSelected(bool connected);
    void UpdatePermissionsBlocks();
    void UpdateTFTConnectedControls();

private:
    void CreateDesignerLayout();
    void CreateUI();
    void CreateSetupMenuPopup();
    void CreateStaticAssignments();
    void CreatePermissionsBlocks();

    bool mFXUnit;
    cChannel* mChannel = nullptr;
    cTouchScreenServices& mServices;
    QSize mSetupPanelSize;
    cFormContextMenu* mSetupMenu = nullptr;
    cPEQOptionsForm* mOptions = nullptr;

    cParametricWidget* mGraph = nullptr;
    cStereoReadyMeterContainer* mMeter = nullptr;
    cStyledPanel* mBandPanel = nullptr;
    cSwitchWidget* mTypeSwitch[2] = {};
    cValueWidget* mBoxes[cNumberOfBands][3] = {};
    cSwitchWidget* mBypass[cNumberOfBands] = {};

    cSwitchWidget* mInOutSwitch = nullptr;
    cSwitchControlDriverWrapper* mInOutDriver = nullptr;
    cEQTypeSwitchDriverWrapper* mTypeDrivers[2] = {};
    cEQUserControlVisibilityManager* mVisibility[2] = {};
    cUserControlVisibilityDriver* mVisibilityDrivers[2] = {};
    cUserControlDriverWrapper* mFrequencyDrivers[cNumberOfBands] = {};
    cUserControlDriverWrapper* mGainDrivers[cNumberOfBands] = {};
    cUserControlDataRepresenter* mWidthDrivers[cNumberOfBands] = {};
    cSwitchControlDriverWrapper* mBypassDrivers[cNumberOfBands] = {};
    cStereoReadyMeterDriverWrapper* mMeterDriver = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    cPageRotaryRelease* mRotaryRelease = nullptr;
    cCPRHighlightWidget* mGraphHighlight = nullptr;
    cCPRHighlightWidget* mBandHighlights[cNumberOfBands] = {};
    cListenHighlightWidget* mListenHighlight = nullptr;
};
