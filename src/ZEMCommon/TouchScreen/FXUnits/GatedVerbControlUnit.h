#pragma once

// The gated reverb's front panel: filters, pre-delay, attack, hold, release
// and diffusion pots, the reflection-pattern and width switches, and the
// live graph of the gate's envelope.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

class cFXPanelControls;
class cGatedVerbGraphWidget;

class cGatedVerbControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    cGatedVerbControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cGatedVerbControlUnit() override;

    void ResetControlUnit() override {}

    cFXPanelControls& GetControls() const { return *mControls; }
    cGatedVerbGraphWidget* GetGraph() const { return mGraph; }

private slots:
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();

    std::unique_ptr<cFXPanelControls> mControls;
    cGatedVerbGraphWidget* mGraph = nullptr;
};
