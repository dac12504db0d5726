#pragma once

// The South area's unified-graph view: one graph of the selected channel's
// four PEQ bands with their value labels, and a row of band titles with the
// outer bands' type switches, linked once to the surface's selector lite.
// Display only.
//
// GUI thread only.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "TouchScreen/Forms/South/cSouthConfigBase.h"

#include <array>
#include <string>

class cChannel;
class cEQTypeSwitchDriverWrapper;
class cLabelledPEQWidget;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;

class cSouthUnifiedPEQView : public cSquishableWidget, public cSouthConfigurable
{
    Q_OBJECT
    Q_INTERFACES(cSouthConfigurable)

public:
    // services outlive the view.
    cSouthUnifiedPEQView(const cTouchScreenServices& services, int view, const cSouthConfigDataBase* config,
                         const std::string& surfacePrefix, QWidget* parent = nullptr);
    ~cSouthUnifiedPEQView() override;

    bool IsEQView() override { return true; }
    void Reconfigure() override;
    void CreateMultiBandAssignments(UBYTE band, const char* selector, const char* graph, UBYTE remove);

    cLabelledPEQWidget* Graph() const { return mFullRangePEQ; }
    cStyledPanel* BandPanel(int band) const { return mBandPanels[size_t(band)]; }
    cSwitchWidget* BandTypeSwitch(int band) const { return mBandTypeSwitches[size_t(band)]; }

public Q_SLOTS:
    void ChangeChannel(cChannel* Channel);

private:
    const cTouchScreenServices& mServices;

    void CreateUI(const std::string& surfacePrefix);

    int mView;
    cStyledPanel* mSouthPanel;
    cLabelledPEQWidget* mFullRangePEQ;
    std::array<cStyledPanel*, 4> mBandPanels{};
    std::array<cSwitchWidget*, 4> mBandTypeSwitches{};
    cEQTypeSwitchDriverWrapper* mLFTypeDriver = nullptr;
    cEQTypeSwitchDriverWrapper* mHFTypeDriver = nullptr;
};
