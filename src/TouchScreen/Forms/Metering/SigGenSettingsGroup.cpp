/*
 * Asks the services' maker for the signal generator's group and returns what it makes; with no
 * maker, or when the maker returns null, a named empty widget of the group's scaled size is
 * returned instead.
 */
#include "TouchScreen/Forms/Metering/SigGenSettingsGroup.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QWidget>

namespace SigGenSettingsGroup
{
QWidget* Make(const cTouchScreenServices& services, QWidget* parent, const QString& prefix, cFormBase* owner)
{
    if (const cTouchScreenServices::tSigGenGroupMaker& maker = services.GetSigGenGroupMaker())
        if (QWidget* group = maker(parent, prefix, owner))
            return group;
    auto* placeholder = new QWidget(parent);
    placeholder->setObjectName(prefix + QStringLiteral(" SigGen Placeholder"));
    placeholder->resize(cZEMScreenScaling::ScaleRounded(cWidth), cZEMScreenScaling::ScaleRounded(cHeight));
    return placeholder;
}
} // namespace SigGenSettingsGroup
