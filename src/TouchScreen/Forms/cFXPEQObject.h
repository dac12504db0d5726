#pragma once

// The popup panel that edits the four-band parametric EQ on the return of one
// FX unit: the bands as value boxes (frequency, width, gain; a type switch on
// the lowest and the highest band) or the EQ graph, chosen by a switch on the
// panel, with the in/out switch and the return's meters before and after the
// EQ. Every control is linked through its driver to the engine's
// "Parametric EQ, FX Return %02d - Intermediate" of the unit's return.
//
// Unbound (no unit) it links nothing; SetFXUnit removes the links of the
// unit before and makes those of the new one. The graph/parameter mode is
// the panel's own and lasts over Hide and Show. A unit beyond the rack is
// refused with a trace; without the unit's FX return channel the controls
// are still linked but the meters and the highlights are left alone.
//
// GUI thread only; the drivers run on the message pump.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"

#include <string>

class cCPRHighlightWidget;
class cChannel;
class cEQTypeSwitchDriverWrapper;
class cEQUserControlVisibilityManager;
class cExternalControllerManagerBase;
class cTouchScreenServices;
class cFormBase;
class cParametricWidget;
class cPermissionBlockingWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cUserControlVisibilityDriver;
class cValueWidget;

class cFXPEQObject : public cColouredWidget
{
    Q_OBJECT

public:
    static constexpr int cNumberOfBands = 4;
    static constexpr UBYTE cNoFXUnit = 255;
    enum eBandValue : int
    {
        eFrequency = 0,
        eWidth = 1,
        eGain = 2,
    };
    // The highlights: the graph, the mode switch, then one per band's gain.
    static constexpr int cNumberOfHighlights = 2 + cNumberOfBands;

    // name: the owner's name, giving the prefix "<name> FX" of the drivers.
    // services are borrowed and outlive the panel.
    cFXPEQObject(const cTouchScreenServices& services, cFormBase* form, const char* name);
    // Bound to fxUnit (0-based) at once; the prefix is "FX <fxUnit + 1>".
    cFXPEQObject(const cTouchScreenServices& services, cFormBase* form, UBYTE fxUnit);
    ~cFXPEQObject() override;

    void SetFXUnit(UBYTE fxUnit);
    void Show();
    void Hide();

    UBYTE GetFXUnit() const { return mFXUnit; }
    cChannel* GetChannel() const { return mChannel; }
    const std::string& GetNamePrefix() const { return mNamePrefix; }
    // The engine object the panel is linked to; empty while unbound.
    std::string GetIntermediateName() const;
    cStyledPanel* GetBackground() const { return mBackground; }
    cParametricWidget* GetGraph() const { return mGraph; }
    cSwitchWidget* GetGraphModeSwitch() const { return mGraphModeSwitch; }
    cSwitchWidget* GetInOutSwitch() const { return mInOutSwitch; }
    cStereoReadyMeterContainer* GetInMeter() const { return mInMeter; }
    cStereoReadyMeterContainer* GetOutMeter() const { return mOutMeter; }
    cStereoReadyMeterDriverWrapper* GetInMeterDriver() const { return mInMeterDriver; }
    cStereoReadyMeterDriverWrapper* GetOutMeterDriver() const { return mOutMeterDriver; }
    cStyledPanel* GetBandPanel(int band) const;
    cValueWidget* GetBox(int band, eBandValue value) const;
    // side 0: the lowest band's, 1: the highest band's.
    cStyledPanel* GetTypePanel(int side) const;
    cSwitchWidget* GetTypeSwitch(int side) const;
    cCPRHighlightWidget* GetHighlight(int index) const;
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }

public slots:
    void GraphModeSwitchChanged();

private:
    cFXPEQObject(const cTouchScreenServices& services, cFormBase* form);
    void CreateUI();
    void CreateHighlights();
    void CreateDrivers();
    // remove: 0 makes every link, 255 removes them.
    void CreateAssignments(UBYTE remove);
    void DisconnectWidgets();
    std::string DriverName(const char* pattern, const char* band = nullptr) const;

    const cTouchScreenServices& mServices;
    cFormBase* mForm;
    UBYTE mFXUnit = cNoFXUnit;
    std::string mNamePrefix;
    cChannel* mChannel = nullptr;
    cExternalControllerManagerBase* mControllerManager = nullptr;

    cStyledPanel* mBackground = nullptr;
    cSwitchWidget* mGraphModeSwitch = nullptr;
    cSwitchWidget* mInOutSwitch = nullptr;
    cParametricWidget* mGraph = nullptr;
    cStereoReadyMeterContainer* mInMeter = nullptr;
    cStereoReadyMeterContainer* mOutMeter = nullptr;
    cStereoReadyMeterDriverWrapper* mInMeterDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mOutMeterDriver = nullptr;
    cStyledPanel* mBandPanels[cNumberOfBands] = {};
    cValueWidget* mBoxes[cNumberOfBands][3] = {};
    cUserControlDriverWrapper* mFrequencyDrivers[cNumberOfBands] = {};
    cUserControlDriverWrapper* mGainDrivers[cNumberOfBands] = {};
    cUserControlDataRepresenter* mWidthDrivers[cNumberOfBands] = {};
    cStyledPanel* mTypePanels[2] = {};
    cSwitchWidget* mTypeSwitches[2] = {};
    cEQTypeSwitchDriverWrapper* mTypeDrivers[2] = {};
    cEQUserControlVisibilityManager* mVisibility[2] = {};
    cUserControlVisibilityDriver* mVisibilityDrivers[2] = {};
    cSwitchControlDriverWrapper* mInOutDriver = nullptr;
    cCPRHighlightWidget* mHighlights[cNumberOfHighlights] = {};
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
};
