#pragma once

// The Tarvex setup page's talkback settings: the socket that feeds talkback
// (chosen, then applied) with its preamp, the talkback trim and high-pass
// filter with their graph and meter, and two options kept elsewhere: the
// surface's latching talk key and the dimming of PAFL while talking. GUI
// thread only.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cSocketSourceChooser;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;

class cTalkbackSourceSelectForm : public cFormBase
{
    Q_OBJECT

public:
    // services outlive the form.
    cTalkbackSourceSelectForm(const cTouchScreenServices& services, QWidget* parent);
    ~cTalkbackSourceSelectForm() override;

    cSocketSourceChooser* GetChooser() const { return mChooser; }
    cSwitchWidget* GetHPFInSwitch() const { return mHPFInSwitch; }
    cValueWidget* GetHPFValue() const { return mHPFValue; }
    cValueWidget* GetTrimValue() const { return mTrimValue; }
    cUserControlDriverWrapper* GetHPFFreqDriver() const { return mHPFFreqDriver; }
    cUserControlDriverWrapper* GetTrimDriver() const { return mTrimDriver; }
    cMeterWidget* GetTrimMeter() const { return mTrimMeter; }

private:
    const cTouchScreenServices& mServices;

    void CreateUI();
    void CreateStaticAssignments();

    cStyledPanel* mSettingsPanel = nullptr;
    cStyledPanel* mSourceSelectPanel = nullptr;
    cStyledPanel* mPreampPanel = nullptr;
    cStyledPanel* mHPFPanel = nullptr;
    cSocketSourceChooser* mChooser = nullptr;
    cSwitchControlDriverWrapper* mLatchingSwitchDriver = nullptr;
    cSwitchControlDriverWrapper* mDimPAFLSwitchDriver = nullptr;
    cSwitchWidget* mHPFInSwitch = nullptr;
    cSwitchControlDriverWrapper* mHPFInSwitchDriver = nullptr;
    cValueWidget* mHPFValue = nullptr;
    cUserControlDriverWrapper* mHPFFreqDriver = nullptr;
    cValueWidget* mTrimValue = nullptr;
    cUserControlDriverWrapper* mTrimDriver = nullptr;
    cParametricWidget* mHPFGraph = nullptr;
    cMeterWidget* mTrimMeter = nullptr;
    cMeterWidgetDriverWrapper* mTrimMeterDriver = nullptr;
};
