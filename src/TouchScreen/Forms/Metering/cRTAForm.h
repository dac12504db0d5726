#pragma once

// The "RTA" tab of the metering screen: the 31-band analyser above, the
// signal generator's settings below, and the "RTA Options" panel with the
// "Show\nPeak Band" switch, bound to the surface-wide flag of "Bank
// Switcher Manager" that every analyser follows. GUI thread only.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cFormContextMenu;
class cLabeledComponent;
class cRTAWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTouchScreenServices;

class cRTAForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cBands = 31;

    // services outlive the form.
    cRTAForm(const cTouchScreenServices& services, QWidget* parent);
    ~cRTAForm() override;

    // The peak band switch's link again (the constructor makes it).
    void CreateStaticAssignments();

    // While Setup is lit the page lies under its setup tab, and its
    // controls cannot be touched: help then speaks for the tab alone.
    static constexpr char cSetupTabHelpKey[] = "RTASetupTab";
    void AppendHelpKeys(QStringList& path) const override;

    cRTAWidget* GetRTAWidget() const { return mRTAWidget; }
    cStyledPanel* GetSigGenSettingsPanel() const { return mSigGenSettingsPanel; }
    QWidget* GetSigGenSettings() const { return mSigGenSettings; }
    cFormContextMenu* GetOptionsPanel() const { return mOptionsPanel; }
    cSwitchWidget* GetPeakBandSwitch() const { return mPeakBandSwitch; }

private:
    void CreateSetupMenuPopup();

    cStyledPanel* mMainPanel = nullptr;
    cRTAWidget* mRTAWidget = nullptr;
    cStyledPanel* mSigGenSettingsPanel = nullptr;
    QWidget* mSigGenSettings = nullptr;
    cFormContextMenu* mOptionsPanel = nullptr;
    cSwitchWidget* mPeakBandSwitch = nullptr;
    cLabeledComponent* mPeakBandLabel = nullptr;
    cSwitchControlDriverWrapper* mPeakBandDriver = nullptr;
};
