/*
 * Wraps a single latching switch that is itself the only store of the invert state: the setter and
 * Reset write its state, the getter reads it back, and its change signal is forwarded as
 * FormControlsChanged.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cInvertLEDForm.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"

cInvertLEDForm::cInvertLEDForm(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cInvertLEDForm"));
    resize(101, 31);
    setWindowTitle(QString());
    mInvertLEDSwitch = SoftkeySubFormParts::MakeLatchingSwitch(this, "mInvertLEDSwitch", tr("Invert LED"),
                                                               tr("Invert LED"), QPoint(0, 0));
    connect(mInvertLEDSwitch, &cSwitchWidget::StateChangedSignal, this, &cInvertLEDForm::FormControlsChanged);
}

cInvertLEDForm::~cInvertLEDForm() = default;

void cInvertLEDForm::Reset()
{
    mInvertLEDSwitch->SetState(0);
}

void cInvertLEDForm::SetLEDInvertState(bool invert)
{
    mInvertLEDSwitch->SetState(invert ? 1 : 0);
}

// Any state other than 0 counts as inverted, matching the 0 and 1 written by the setter.
bool cInvertLEDForm::GetLEDInvertState() const
{
    return mInvertLEDSwitch->mCurrentState != 0;
}
