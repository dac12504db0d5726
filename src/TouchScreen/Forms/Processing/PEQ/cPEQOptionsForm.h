#pragma once

// The "PEQ Options" panel of the channel PEQ tab: the surface-wide "Fill
// Curves" preference (through the preferences client) and the two full-range
// ("20-20kHz") modes of all input-type and all mix-type PEQs, each a switch
// linked both ways with the engine's "Input Type PEQ Attributes" or "Mix Type
// PEQ Attributes". Turning a full range off is confirmed first: the engine
// then forces every band back into its normal range.
//
// GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QPointer>

class cChannel;
class cPermissionBlockingWidget;
class cStyledPanel;
class cTouchScreenServices;
class cSwitchControlDriverWrapper;
class cSwitchWidget;

class cPEQOptionsForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr char cInputAttributesName[] = "Input Type PEQ Attributes";
    static constexpr char cMixAttributesName[] = "Mix Type PEQ Attributes";
    static constexpr char cInputSwitchName[] = "Input Full Range Switch";
    static constexpr char cMixSwitchName[] = "Mix Full Range Switch";

    // services are borrowed and outlive the form.
    cPEQOptionsForm(const cTouchScreenServices& services, QWidget* parent);
    ~cPEQOptionsForm() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    bool GetFillCurves() const { return mFillCurves; }
    cSwitchWidget* GetFillCurvesSwitch() const { return mFillCurvesSwitch; }
    cSwitchWidget* GetInputFullRangeSwitch() const { return mInputFullRangeSwitch; }
    cSwitchWidget* GetMixFullRangeSwitch() const { return mMixFullRangeSwitch; }
    cStyledPanel* GetFullRangePanel() const { return mFullRangePanel; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cPopupMessage* GetConfirmationPopup() const { return mConfirmation.data(); }
    QObject* GetPendingSwitch() const { return mPendingSwitch; }

signals:
    void FillCurvesOptionChanged(bool fillCurves);

public slots:
    void SetFillCurves(bool fillCurves);
    void ChangeChannel(cChannel* channel);

private:
    void CreateUI();
    void CreateAssignments();

    const cTouchScreenServices& mServices;

    QObject* mPendingSwitch = nullptr;
    // The state the pending switch goes to on "Yes": what the press asked
    // for, whatever the network set meanwhile.
    UBYTE mPendingTarget = 0;
    QPointer<cPopupMessage> mConfirmation;
    bool mFillCurves = false;
    cSwitchWidget* mFillCurvesSwitch = nullptr;
    cSwitchWidget* mInputFullRangeSwitch = nullptr;
    cSwitchWidget* mMixFullRangeSwitch = nullptr;
    cStyledPanel* mFullRangePanel = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    cSwitchControlDriverWrapper* mInputFullRangeDriver = nullptr;
    cSwitchControlDriverWrapper* mMixFullRangeDriver = nullptr;
};
