/*
 * Turns a band's state number into show, hide and enable requests for widgets it borrows. Init
 * stores the widgets and then opens the gate that SetState checks, so states may arrive earlier
 * without harm.
 */
#include "ZEMQtGUIComponents/Graphs/EQUserControlVisibilityManager.h"

#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMQtGUIComponents/Graphs/PEQCurveModel.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"

cEQUserControlVisibilityManager::cEQUserControlVisibilityManager(cExternalControllerManagerInterface* manager,
                                                                 QObject* parent)
    : cUserControlVisibilityManagerInterface(manager, parent)
{
}

cEQUserControlVisibilityManager::~cEQUserControlVisibilityManager() = default;

void cEQUserControlVisibilityManager::Init(cValueWidget* frequency, cValueWidget* width, cValueWidget* gain,
                                           cCPRHighlightWidget* highlight)
{
    mFrequency = frequency;
    mWidth = width;
    mGain = gain;
    mHighlight = highlight;
    // Set last: a SetState on another thread that sees the flag also sees the pointers stored
    // before it.
    mEnabled = true;
}

void cEQUserControlVisibilityManager::SetState(unsigned char state)
{
    if (!mEnabled || state > cLastState)
        return;
    // State 5 is no EQ type: everything shows, as for a bell.
    const bool width = state == ePEQBell || state == cLastState;
    // Shelves therefore keep the gain but lose the width.
    const bool gain = state != ePEQLowPass && state != ePEQHighPass;
    // A box passed to Init as null is skipped.
    const auto show = [this](cUserControl* control, bool visible) {
        if (control)
            SetControlVisibilty(control, visible);
    };
    show(mFrequency, true);
    show(mWidth, width);
    show(mGain, gain);
    if (mHighlight)
        QMetaObject::invokeMethod(mHighlight, "setEnabled", Qt::QueuedConnection, Q_ARG(bool, gain));
}
