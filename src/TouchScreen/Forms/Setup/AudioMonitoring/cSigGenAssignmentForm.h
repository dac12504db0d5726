#pragma once

// The form on which the engine's signal generator is routed to mixes
// ("Channel Mapper"'s generator assignments), a tab of the Tarvex setup page.

#include "TouchScreen/Forms/Setup/AudioMonitoring/cMixAssignmentFormBase.h"

class cSigGenAssignmentForm : public cMixAssignmentFormBase
{
    Q_OBJECT

public:
    // channels: the channels the grid shows (null: none).
    cSigGenAssignmentForm(iUIChannels* channels, QWidget* parent);
    ~cSigGenAssignmentForm() override;
};
