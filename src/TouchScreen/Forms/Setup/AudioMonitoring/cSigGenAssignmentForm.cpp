/*
 * Sets up the shared mix assignment form for the signal generator: it binds the grid to the
 * generator's assign parameters and prepares a confirmation question for routing to Mains.
 */
#include "TouchScreen/Forms/Setup/AudioMonitoring/cSigGenAssignmentForm.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"

cSigGenAssignmentForm::cSigGenAssignmentForm(iUIChannels* channels, QWidget* parent)
    : cMixAssignmentFormBase(channels, parent, "SigGenAssignmentForm", "SigGen")
{
    CreateUI(QStringLiteral("SigGen Assign Switch"),
             ParameterFamily::Base(ChannelMapperProtocol::eSignalGeneratorAssign), true);
    CreatePopupWarning(tr("This will route SigGen to the Mains channel.\nContinue?"), true);
}

cSigGenAssignmentForm::~cSigGenAssignmentForm() = default;
