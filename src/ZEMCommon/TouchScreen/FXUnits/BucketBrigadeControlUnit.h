#pragma once

// The bucket-brigade delay's front panel: left and right delay times tapped
// or set in milliseconds, or a tapped tempo with a note value per side, each
// side linkable and lockable to the global tap tempo, beside its filter,
// damping, width, regeneration, distortion and EQ controls and tap LEDs.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

class cFXTapDelayControls;

class cBucketBrigadeControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    cBucketBrigadeControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cBucketBrigadeControlUnit() override;

    void ResetControlUnit() override {}

    cFXTapDelayControls& GetTapControls() const { return *mControls; }

private slots:
    void LayoutComponents();
    void ControlsState();
    void LeftTapPressed(long TimeStamp);
    void LeftLinkedTapPressed(long TimeStamp);
    void RightTapPressed(long TimeStamp);
    void BPMTapPressed(long TimeStamp);
    void GlobalLeftTapPressed(long TimeStamp);
    void GlobalRightTapPressed(long TimeStamp);
    void GlobalBPMTapPressed(long TimeStamp);
    void LeftTapConnectionChanged(bool ConnectedToExternalControl);
    void LeftLinkedTapConnectionChanged(bool ConnectedToExternalControl);
    void RightTapConnectionChanged(bool ConnectedToExternalControl);
    void BPMTapConnectionChanged(bool ConnectedToExternalControl);
    void GlobalLeftTapConnectionChanged(bool ConnectedToExternalControl);
    void GlobalRightTapConnectionChanged(bool ConnectedToExternalControl);
    void GlobalBPMTapConnectionChanged(bool ConnectedToExternalControl);
    void BPMChanged();

private:
    std::unique_ptr<cFXTapDelayControls> mControls;
};
