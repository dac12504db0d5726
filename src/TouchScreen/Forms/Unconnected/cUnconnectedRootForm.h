#pragma once

// The screen the touch screen shows when its connection failed: a title
// naming the failure, the target, state and firmware of the surface and of
// the Tarvex, the program's version, and the buttons Choose Tarvex, Network
// Settings, Firmware, Diagnostics, Power Down and Restart (Choose Surface,
// Change User and Help exist, hidden). The first four open a full-screen
// sub-form, built once, around its form: the target choice, the units'
// network settings, the firmware versions and update, the event logs.
// The screen reflects the discovery objects as they were when it was built.
//
// GUI thread only. The connection counters are network objects: made and
// deleted under the message-pump lock.

#include "TouchScreen/Core/Dialog/TouchScreenConnectionFailure.h"
#include "TouchScreen/Core/Dialog/UnitBootStatus.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QString>

#include <memory>

class cEventLogForm;
class cNetworkConnectionCounter;
class cPopupMessage;
class QScrollArea;
class cPowerQuestions;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUIFirmwareVersions;
class cUINetworkSettingsManager;

// A sub-form of the connection-failed screen: the content centred under a
// title (scrolling when it is taller than the room above Back), and Back,
// which hides it. Hiding tells the content it is gone.
class cUnconnectedSubForm : public cFormBase
{
    Q_OBJECT

public:
    cUnconnectedSubForm(cFormBase* content, const QString& title, QWidget* parent);

    cFormBase* GetContent() const { return mContent; }
    // Where content taller than the room between the title and Back
    // scrolls; null for content that fits.
    QScrollArea* GetScrollArea() const { return mScrollArea; }
    cTextDisplay* GetTitle() const { return mTitle; }
    cSwitchWidget* GetBackButton() const { return mBackButton; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    cFormBase* mContent;
    QScrollArea* mScrollArea = nullptr;
    cTextDisplay* mTitle = nullptr;
    cSwitchWidget* mBackButton = nullptr;
};

class cUnconnectedRootForm : public cFormBase
{
    Q_OBJECT

public:
    enum eText
    {
        eTitle,
        eVersion,
        eSurfaceTargetLabel,
        eSurfaceStateLabel,
        eSurfaceFirmwareLabel,
        eSurfaceTarget,
        eSurfaceState,
        eSurfaceFirmware,
        eTarvexTargetLabel,
        eTarvexStateLabel,
        eTarvexFirmwareLabel,
        eTarvexTarget,
        eTarvexState,
        eTarvexFirmware,
        eNumberOfTexts
    };
    enum eButton
    {
        eChooseSurface,
        eChooseTarvex,
        eNetworkSettings,
        eFirmware,
        eChangeUser,
        eDiagnostics,
        eHelp,
        ePowerDown,
        eRestart,
        eNumberOfButtons
    };

    // The network objects of one unit, made by the screen while the unit
    // counts as connected; null otherwise.
    struct sUnitNetwork
    {
        cNetworkConnectionCounter* mCounter = nullptr;
        cUINetworkSettingsManager* mManager = nullptr;
        bool Exists() const { return mCounter && mManager; }
    };

    cUnconnectedRootForm(cTouchScreenServices& services, eTouchScreenConnectionFailedSubTypes subType, QWidget* parent);
    ~cUnconnectedRootForm() override;

    void CreateUI();
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // The text of a unit's boot status; "Unhandled boot failure" (traced)
    // for a value without one.
    static QString GetErrorString(int failure) { return UnitBootStatusText(failure); }

    eTouchScreenConnectionFailedSubTypes GetFailureSubType() const { return mFailureSubType; }
    cTextDisplay* GetText(eText text) const { return mTexts[text]; }
    cSwitchWidget* GetButton(eButton button) const { return mButtons[button]; }
    bool SurfaceCountsAsConnected() const { return mSurfaceConnected; }
    bool TarvexCountsAsConnected() const { return mTarvexConnected; }
    const sUnitNetwork& GetSurfaceNetwork() const { return mSurfaceNetwork; }
    const sUnitNetwork& GetTarvexNetwork() const { return mTarvexNetwork; }
    // The event log inside the Diagnostics sub-form; null until first shown.
    cEventLogForm* GetEventLogForm() const { return mEventLogForm; }
    cUnconnectedSubForm* GetSubForm(eButton button) const;
    cPopupMessage* GetShutDownPopup() const;
    cPopupMessage* GetRestartPopup() const;

public slots:
    void ChooseSurfacePressed();
    void ChooseTarvexPressed();
    void NetworkSettingsPressed();
    void FirmwareVersionsPressed();
    void ChangeUserPressed() {}
    void EventLogsPressed();
    void HelpPressed() {}
    void ShutDownPressed();
    void RestartPressed();

private:
    // Builds the sub-form on first use (null when there is nothing to
    // show), then shows it.
    void ShowSubForm(cUnconnectedSubForm*& subForm, cFormBase* (*make)(cUnconnectedRootForm&), const char* title);

    cTouchScreenServices& mServices;
    eTouchScreenConnectionFailedSubTypes mFailureSubType;
    std::unique_ptr<cUIFirmwareVersions> mFirmwareVersions;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mTexts[eNumberOfTexts] = {};
    cSwitchWidget* mButtons[eNumberOfButtons] = {};
    bool mSurfaceConnected = false;
    bool mTarvexConnected = false;
    cUnconnectedSubForm* mSelectSurfaceSubForm = nullptr;
    cUnconnectedSubForm* mSelectTarvexSubForm = nullptr;
    cUnconnectedSubForm* mNetworkSettingsSubForm = nullptr;
    cUnconnectedSubForm* mFirmwareSubForm = nullptr;
    cUnconnectedSubForm* mDiagnosticsSubForm = nullptr;
    cEventLogForm* mEventLogForm = nullptr;
    std::unique_ptr<cPowerQuestions> mQuestions;
    sUnitNetwork mSurfaceNetwork;
    sUnitNetwork mTarvexNetwork;
};
