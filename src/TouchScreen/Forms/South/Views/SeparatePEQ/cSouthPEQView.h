#pragma once

// The South area's separate-graphs view: one small graph per PEQ band of the
// selected channel, each with its band-type switch and width value, linked
// once to the surface's selector lite. The graphs show their band's own
// frequency range, or the full range while the engine's full-range option
// of the selected channel's kind (inputs and FX returns, or mixes) is on.
//
// GUI thread only; the drivers are made and deleted under the dispatch lock.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Forms/South/cSouthConfigBase.h"

#include <array>
#include <string>

class cChannel;
class cCompactValueWidget;
class cEQTypeSwitchDriverWrapper;
class cQtSignalSlotSwitchDriver;
class cSinglePEQWidget;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUserControlDataRepresenter;

class cSouthPEQPanel : public cStyledPanel
{
    Q_OBJECT

public:
    cSouthPEQPanel(const cTouchScreenServices& services, QWidget* parent);
    ~cSouthPEQPanel() override;

    void Init(const cTouchScreenServices& services, int view, int mode, const QString& title,
              const std::string& selector);
    void CreateBandAssignments(UBYTE band, const char* selector, const char* graph);
    void SwitchToFullRange(bool fullRange);
    void SetShowValuesWhenChangingChannel(bool show);

    cSinglePEQWidget* Graph() const { return mPEQGraph; }
    cTextDisplay* WidthLabel() const { return mWidthLabel; }
    cCompactValueWidget* WidthValue() const { return mWidthValue; }
    cSwitchWidget* BandTypeSwitch() const { return mBandTypeSwitch; }
    bool IsFullRange() const { return mFullRange; }

public Q_SLOTS:
    void UpdateEQType(int Type);

private:
    int mBand = 0;
    int mMode = 0;
    std::string mPanelName;
    QString mPanelStyle;
    cSwitchWidget* mBandTypeSwitch;
    cTextDisplay* mWidthLabel;
    cCompactValueWidget* mWidthValue;
    cSinglePEQWidget* mPEQGraph;
    cEQTypeSwitchDriverWrapper* mBandTypeSwitchDriver = nullptr;
    cQtSignalSlotSwitchDriver* mBandTypeDriver = nullptr;
    cUserControlDataRepresenter* mWidthDriver = nullptr;
    int mBandType = 0;
    bool mFullRange = false;
};

class cSouthPEQView : public cSquishableWidget, public cSouthConfigurable
{
    Q_OBJECT
    Q_INTERFACES(cSouthConfigurable)

public:
    // The surface's and the engine's name prefixes ("" in this process).
    // services outlive the view.
    cSouthPEQView(const cTouchScreenServices& services, int view, const cSouthConfigDataBase* config,
                  const std::string& surfacePrefix, const std::string& enginePrefix, QWidget* parent = nullptr);
    ~cSouthPEQView() override;

    bool IsEQView() override { return true; }
    void Reconfigure() override;
    void SwitchToFullRange(bool fullRange);

    cSouthPEQPanel* Panel(int band) const { return mPanels[size_t(band)]; }

public Q_SLOTS:
    void ChangeChannel(cChannel* Channel);
    void SetInputFullRange(bool FullRange);
    void SetMixFullRange(bool FullRange);

private:
    const cTouchScreenServices& mServices;

    void CreateUI(const std::string& surfacePrefix, const std::string& enginePrefix);

    int mView;
    cStyledPanel* mSouthPanel;
    std::array<cSouthPEQPanel*, 4> mPanels{};
    cQtSignalSlotSwitchDriver* mInputFullRangeDriver = nullptr;
    cQtSignalSlotSwitchDriver* mMixFullRangeDriver = nullptr;
};
