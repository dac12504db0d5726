#pragma once

// How every meter of the system moves: attack (the time to rise 10 dB),
// release (the time to fall 10 dB) and peak hold, kept by "Metering
// Repeater" in meter frames of 20 ms; the peak hold reset, the library of
// ballistics settings and the copy/paste/reset highlight. The attack and
// the hold are converted here between the repeater's words and the boxes;
// the release box is bound to the repeater directly.
//
// Threads: the repeater's words arrive on the message pump and are handed
// to the GUI thread queued; everything else runs on the GUI thread.

#include "KVNet/Core/cNetObject.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <optional>

class cCPRHighlightWidget;
class cLabeledComponent;
class cLibraryForm;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;

class cMeteringBallisticsForm : public cFormBase, public cNetObject
{
    Q_OBJECT

public:
    // The attack box's time words: 5 ms to 300 ms per 10 dB.
    static constexpr UWORD cAttackLowest = 22038;
    static constexpr UWORD cAttackHighest = 32633;
    // The release box's gain words: -4.0 to -0.098 dB per frame.
    static constexpr UWORD cReleaseLowest = 0x7C00;
    static constexpr UWORD cReleaseHighest = 0x7FE7;
    // Peak hold box positions: p stands for p + 1 frames, the last for "until reset".
    static constexpr UWORD cHoldInfinite = 500;

    // services outlive the form.
    cMeteringBallisticsForm(const cTouchScreenServices& services, QWidget* parent);
    ~cMeteringBallisticsForm() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    static double DBPerFRameToSecPer10DB(double dBPerFrame);
    static double SecPer10DBToDBPerFrame(double secPer10dB);

    cValueWidget* GetAttackBox() const { return mAttackBox; }
    cValueWidget* GetReleaseBox() const { return mReleaseBox; }
    cValueWidget* GetPeakHoldBox() const { return mPeakHoldBox; }
    cUserControlDriverWrapper* GetAttackDriver() const { return mAttackDriver; }
    cUserControlDriverWrapper* GetReleaseDriver() const { return mReleaseDriver; }
    cUserControlDriverWrapper* GetPeakHoldDriver() const { return mPeakHoldDriver; }
    cSwitchWidget* GetResetButton() const { return mResetButton; }
    cSwitchWidget* GetLibraryButton() const { return mLibraryButton; }
    cLibraryForm* GetLibraryPopup() const { return mLibraryPopup; }
    cCPRHighlightWidget* GetResetHighlight() const { return mResetHighlight; }
    cPermissionBlockingWidget* GetPermissionOverlay() const { return mPermissionOverlay; }

signals:
    void IncomingAttackValueChangedSignal(UWORD Value);
    void IncomingPeakHoldFramesValueChangedSignal(UWORD Value);

public slots:
    void IncomingAttackValueChanged(UWORD Value);
    void IncomingPeakHoldFramesValueChanged(UWORD Value);
    void AttackWidgetValueChanged();
    void PeakHoldFramesWidgetValueChanged();

private:
    const cTouchScreenServices& mServices;
    void CreateDrivers();
    void CreateAssignments();
    void CreateLibraryPopup();
    void Send(UWORD method, UWORD value);

    cStyledPanel* mMainPanel = nullptr;
    cLabeledComponent* mAttackTextField = nullptr;
    cLabeledComponent* mReleaseTextField = nullptr;
    cLabeledComponent* mPeakHoldFramesTextField = nullptr;
    cLabeledComponent* mPeakHoldResetButton = nullptr;
    cLabeledComponent* mLibraryButtonHolder = nullptr;
    cValueWidget* mAttackBox = nullptr;
    cValueWidget* mReleaseBox = nullptr;
    cValueWidget* mPeakHoldBox = nullptr;
    cUserControlDriverWrapper* mAttackDriver = nullptr;
    cUserControlDriverWrapper* mReleaseDriver = nullptr;
    cUserControlDriverWrapper* mPeakHoldDriver = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cSwitchControlDriverWrapper* mResetDriver = nullptr;
    cSwitchWidget* mLibraryButton = nullptr;
    cLibraryForm* mLibraryPopup = nullptr;
    cCPRHighlightWidget* mResetHighlight = nullptr;
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;
    UWORD mLastAttackWord = 43008;
    UWORD mLastPeakHoldFrames = 25;
    bool mAttackReceived = false;
    bool mPeakHoldReceived = false;
    // What was just posted to a box: its echo is no change of the user's.
    std::optional<UWORD> mPostedAttack;
    std::optional<UWORD> mPostedPeakHold;
};
