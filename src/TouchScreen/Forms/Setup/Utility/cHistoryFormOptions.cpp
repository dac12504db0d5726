/*
 * Holds which of the two event views is chosen and flips it when its button is released.
 * SwitchState updates the state and the button text before it emits, so a receiver that reads
 * GetFormType during ChangeFormState already gets the new view.
 */
#include "TouchScreen/Forms/Setup/Utility/cHistoryFormOptions.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

namespace HistoryFormOptionsDetail
{
QString Tr(const char* source)
{
    // A text without a translation comes back unchanged.
    return QCoreApplication::translate("cHistoryFormOptions", source);
}
} // namespace HistoryFormOptionsDetail

cHistoryFormOptions::cHistoryFormOptions(QWidget* parent)
    : cFormBase(parent)
{
    using namespace HistoryFormOptionsDetail;
    setObjectName(QStringLiteral("HistoryFormOptions"));
    mViewSwitch = new cSwitchWidget(this);
    mViewSwitch->setObjectName(QStringLiteral("ViewSwitch"));
    SetSwitchWidgetStyleAndFonts(mViewSwitch, QStringLiteral("MOMENTARY_DEFAULT"));
    mViewSwitch->SetLabelText(Tr("Show detailed event logs"));
    mViewSwitch->setGeometry(50, 45, 200, 30);
    // Must follow setGeometry, whose numbers are design units that this call scales.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    mFormType = EVENT_FORM_TYPE_HISTORY;
    connect(mViewSwitch, &cSwitchWidget::Released, this, &cHistoryFormOptions::SwitchState);
}

void cHistoryFormOptions::SwitchState()
{
    using namespace HistoryFormOptionsDetail;
    switch (mFormType)
    {
    case EVENT_FORM_TYPE_HISTORY:
        mFormType = EVENT_FORM_TYPE_DETAILED;
        mViewSwitch->SetLabelText(Tr("Show history"));
        break;
    case EVENT_FORM_TYPE_DETAILED:
        mFormType = EVENT_FORM_TYPE_HISTORY;
        mViewSwitch->SetLabelText(Tr("Show detailed event logs"));
        break;
    // Reached by a value outside the enum, as a cast can produce. The state stays as it is, and
    // both signals below still go out.
    default:
        DebugErrTrace("TouchScreen/Forms/Processing/HistoryFormOptions", __LINE__, __PRETTY_FUNCTION__,
                      "Uhandled FormType: %d", int(mFormType));
        break;
    }
    emit ChangeFormState(mFormType);
    emit RequestClose();
}
