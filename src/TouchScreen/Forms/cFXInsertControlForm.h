#pragma once

// The insert side of one FX unit as a strip of six panels: who feeds the unit
// and whether the insert is in (or, in the channel view, the unit's number
// and which side of a dual-mono insert the channel feeds), the send meters,
// the output panel with the FX return EQ's "PEQ" button, the dry and wet
// levels, and the return meters.
//
// The host builds it, gives it a 640 x 162 strip, calls CreateComponents once
// with a name of its own and then SetFXUnit; a later SetFXUnit with another
// unit removes the four links of the unit before and makes the new unit's,
// while SetFXUnit with the same unit only redoes the layout and the meters.
// Signals of the unit or of the configuration that arrive before the first
// unit is set are ignored. The "PEQ" button links to nothing: its state
// tells the host whether its EQ popup is open.
//
// GUI thread only; links are queued on the system builder.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QMetaObject>
#include <QPoint>

#include <string>

class iUIStyles;
class cCPRHighlightWidget;
class cChannel;
class cFXUnit;
class cLabeledComponent;
class cPermissionBlockingWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchableColouredPanel;
class cTextDisplay;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;

// Where the first in switch sits with two inputs, and with one.
extern const QPoint gDualMonoInSwitchPosition;
extern const QPoint gSingleInSwitchPosition;

class cFXInsertControlForm : public cFormBase
{
    Q_OBJECT

public:
    // showFXUnitPanel: the channel view (the unit's number) instead of the
    // insert panel (sources, in switches, bypass text).
    // services are borrowed and outlive the form.
    cFXInsertControlForm(const cTouchScreenServices& services, cFormBase* parent, bool showFXUnitPanel);

    void Init();
    void InitSizes();
    void CreateComponents(const char* name);
    void SetFXUnit(cFXUnit* unit, cChannel* channel);
    void Reset(cFXUnit* unit, cChannel* channel);
    // remove: 0 links, anything else removes.
    void CreateStaticAssignments(const char* fxManagerName, const char* peqIntermediateName, UBYTE remove);
    void ResetSendPointMeters(bool stereo);
    void ResetReceivePointMeters(bool stereo);
    void LinkSendPointMeters(cFXUnit* unit, bool stereo);
    void LinkReceivePointMeters(cFXUnit* unit, bool stereo);
    // The insert's bypass to the first (second) in switch; not queued.
    sParameterLinkingCommand CreateInsertLinkingCommand(const char* insertIntermediateName) const;
    sParameterLinkingCommand CreateInsertSecondLinkingCommand(const char* insertIntermediateName) const;
    UBYTE GetPEQSwitchState() const;
    void SetPEQSwitchState(UBYTE state);

    // What the form shows, for its host and the tests.
    cFXUnit* GetFXUnit() const { return mFXUnit; }
    cChannel* GetChannel() const { return mChannel; }
    cStyledPanel* GetInsertPanel() const { return mInsertPanel; }
    cStyledPanel* GetFXUnitPanel() const { return mFXUnitPanel; }
    cStyledPanel* GetSendPanel() const { return mSendPanel; }
    cStyledPanel* GetOutputPanel() const { return mOutputPanel; }
    cStyledPanel* GetWetDryPanel() const { return mWetDryPanel; }
    cStyledPanel* GetReturnPanel() const { return mReturnPanel; }
    cTextDisplay* GetFirstSourceName() const { return mFirstSourceName; }
    cTextDisplay* GetSecondSourceName() const { return mSecondSourceName; }
    cSwitchWidget* GetInSwitch() const { return mInSwitch; }
    cSwitchWidget* GetSecondInSwitch() const { return mSecondInSwitch; }
    cTextDisplay* GetInsertStatus() const { return mInsertStatus; }
    cTextDisplay* GetFXUnitTitle() const { return mFXUnitTitle; }
    cTextDisplay* GetDualMonoSide() const { return mDualMonoSide; }
    cTextDisplay* GetProgramName() const { return mProgramName; }
    cStereoReadyMeterContainer* GetSecondSendMeter() const { return mSecondSendMeter; }
    cStereoReadyMeterContainer* GetSecondReturnMeter() const { return mSecondReturnMeter; }
    cSwitchableColouredPanel* GetPEQPanel() const { return mPEQPanel; }
    cCPRHighlightWidget* GetPEQHighlight() const { return mPEQHighlight; }
    cPermissionBlockingWidget* GetWetDryBlocker() const { return mWetDryBlocker; }

signals:
    void FXUnitPEQPressed();

public slots:
    void InsertStateChanged(UBYTE State);
    void DualMonoInsertChanged();
    void InputConfigurationChanged();

private:
    // The unit's "FX Manager %02d" and its return's EQ intermediate behind
    // the engine's prefix.
    static std::string FXManagerName(const iUIStyles& styles, const cFXUnit* unit);
    static std::string PEQIntermediateName(const iUIStyles& styles, const cFXUnit* unit);
    void Relayout();

    const cTouchScreenServices& mServices;
    bool mShowFXUnitPanel;
    // The name CreateComponents was given.
    std::string mName;
    // The names the unit's four links were made with: they are removed by
    // them, whatever the engine's prefix has become since.
    std::string mLinkedFXManagerName;
    std::string mLinkedPEQIntermediateName;
    cFXUnit* mFXUnit = nullptr;
    cChannel* mChannel = nullptr;
    QMetaObject::Connection mUnitConnections[4];
    cStyledPanel* mInsertPanel = nullptr;
    cStyledPanel* mFXUnitPanel = nullptr;
    cStyledPanel* mSendPanel = nullptr;
    cStyledPanel* mOutputPanel = nullptr;
    cStyledPanel* mWetDryPanel = nullptr;
    cStyledPanel* mReturnPanel = nullptr;
    cTextDisplay* mInsertTitle = nullptr;
    cTextDisplay* mFirstSourceName = nullptr;
    cTextDisplay* mSecondSourceName = nullptr;
    cSwitchWidget* mInSwitch = nullptr;
    cSwitchWidget* mSecondInSwitch = nullptr;
    cTextDisplay* mInsertStatus = nullptr;
    cSwitchControlDriverWrapper* mInSwitchDriver = nullptr;
    cSwitchControlDriverWrapper* mSecondInSwitchDriver = nullptr;
    cTextDisplay* mFXUnitTitle = nullptr;
    cTextDisplay* mDualMonoSide = nullptr;
    cTextDisplay* mProgramName = nullptr;
    cTextDisplay* mSendInsertLabel = nullptr;
    cTextDisplay* mSendLabel = nullptr;
    cStereoReadyMeterContainer* mSendMeter = nullptr;
    cStereoReadyMeterContainer* mSecondSendMeter = nullptr;
    cStereoReadyMeterDriverWrapper* mSendMeterDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mSecondSendMeterDriver = nullptr;
    cSwitchWidget* mPEQSwitch = nullptr;
    cSwitchableColouredPanel* mPEQPanel = nullptr;
    cSwitchControlDriverWrapper* mPEQPanelDriver = nullptr;
    cCPRHighlightWidget* mPEQHighlight = nullptr;
    cLabeledComponent* mWetDryComponent = nullptr;
    cUserControlDriverWrapper* mWetDryDriver = nullptr;
    cValueWidget* mDryValue = nullptr;
    cValueWidget* mWetValue = nullptr;
    cLabeledComponent* mDryComponent = nullptr;
    cLabeledComponent* mWetComponent = nullptr;
    cUserControlDriverWrapper* mDryDriver = nullptr;
    cUserControlDriverWrapper* mWetDriver = nullptr;
    cPermissionBlockingWidget* mWetDryBlocker = nullptr;
    cTextDisplay* mReturnInsertLabel = nullptr;
    cTextDisplay* mReturnLabel = nullptr;
    cStereoReadyMeterContainer* mReturnMeter = nullptr;
    cStereoReadyMeterContainer* mSecondReturnMeter = nullptr;
    cStereoReadyMeterDriverWrapper* mReturnMeterDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mSecondReturnMeterDriver = nullptr;
};
