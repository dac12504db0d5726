#pragma once

// The South area's EQ values view: for each of the selected channel's four
// PEQ bands a panel with its band-type switch and its width, frequency and
// gain values, linked once to the surface's selector lite. Display only:
// touches reach the South form. A channel without a PEQ hides the panels.
//
// GUI thread only; the drivers are made and deleted under the dispatch lock.

#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Forms/South/cSouthConfigBase.h"

#include <QWidget>

#include <array>
#include <string>

class cChannel;
class cCustomValueWidget;
class cEQTypeSwitchDriverWrapper;
class cLabeledComponent;
class cQtSignalSlotSwitchDriver;
class cSwitchWidget;
class cTouchScreenServices;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;

// One band's width, frequency and gain.
// The parameters one band's values show: the frequency's range, the width,
// the frequency and the gain.
struct sSouthBandAddresses
{
    ParameterLink::sAddress mRange;
    ParameterLink::sAddress mWidth;
    ParameterLink::sAddress mFrequency;
    ParameterLink::sAddress mGain;
};

class cSouthValueDisplay : public QWidget
{
    Q_OBJECT

public:
    explicit cSouthValueDisplay(QWidget* parent);
    ~cSouthValueDisplay() override;

    void Init(const cTouchScreenServices& services, const char* name);
    void Link(const sSouthBandAddresses& band);
    void UpdateEQType(int type);

    cLabeledComponent* WidthLabel() const { return mWidthLabel; }
    cLabeledComponent* FreqLabel() const { return mFreqLabel; }
    cLabeledComponent* GainLabel() const { return mGainLabel; }
    cUserControlDriverWrapper* FrequencyDriver() const { return mFrequencyDriver; }
    cCustomValueWidget* FrequencyWidget() const { return mFrequencyWidget; }

private:
    cStyledPanel* mBasePanel;
    cLabeledComponent* mWidthLabel;
    cLabeledComponent* mFreqLabel;
    cLabeledComponent* mGainLabel;
    cCustomValueWidget* mWidthWidget = nullptr;
    cCustomValueWidget* mFrequencyWidget = nullptr;
    cCustomValueWidget* mGainWidget = nullptr;
    cUserControlDataRepresenter* mWidthDriver = nullptr;
    cUserControlDriverWrapper* mFrequencyDriver = nullptr;
    cUserControlDriverWrapper* mGainDriver = nullptr;
};

// One band of the values view.
class cSouthValuePanel : public cStyledPanel
{
    Q_OBJECT

public:
    explicit cSouthValuePanel(QWidget* parent);
    ~cSouthValuePanel() override;

    void Init(const cTouchScreenServices& services, int view, int mode, const QString& title,
              const std::string& selector);
    void CreateBandAssignments(UBYTE band, const char* selector);

    cSouthValueDisplay* ValueDisplay() const { return mValueDisplay; }
    cSwitchWidget* BandTypeSwitch() const { return mBandTypeSwitch; }
    int GetBandType() const { return mBandType; }
    const std::string& GetPanelName() const { return mPanelName; }

public Q_SLOTS:
    void UpdateEQType(int Type);

private:
    int mBand = 0;
    int mMode = 0;
    std::string mPanelName;
    QString mPanelStyle;
    cSwitchWidget* mBandTypeSwitch;
    cSouthValueDisplay* mValueDisplay;
    cEQTypeSwitchDriverWrapper* mBandTypeSwitchDriver = nullptr;
    cQtSignalSlotSwitchDriver* mBandTypeDriver = nullptr;
    int mBandType = 0;
};

class cSouthValueView : public cSquishableWidget, public cSouthConfigurable
{
    Q_OBJECT
    Q_INTERFACES(cSouthConfigurable)

public:
    // surfacePrefix: the surface's name prefix ("" in this process).
    // services outlive the view.
    cSouthValueView(const cTouchScreenServices& services, int view, const cSouthConfigDataBase* config,
                    const std::string& surfacePrefix, QWidget* parent = nullptr);
    ~cSouthValueView() override;

    bool IsEQView() override { return true; }
    void Reconfigure() override {}

    cSouthValuePanel* Panel(int band) const { return mPanels[size_t(band)]; }

public Q_SLOTS:
    void ChangeChannel(cChannel* Channel);

private:
    const cTouchScreenServices& mServices;

    void CreateUI(const std::string& surfacePrefix);

    int mView;
    cStyledPanel* mSouthPanel;
    std::array<cSouthValuePanel*, 4> mPanels{};
};
