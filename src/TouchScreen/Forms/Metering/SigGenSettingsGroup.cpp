#include "TouchScreen/Forms/Metering/SigGenSettingsGroup.h"

#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QWidget>

namespace SigGenSettingsGroup
{
namespace
{
tMaker& Maker()
{
    static tMaker maker;
    return maker;
}
} // namespace

void SetMaker(tMaker maker)
{
    Maker() = std::move(maker);
}

QWidget* Make(QWidget* parent, const QString& prefix, cFormBase* owner)
{
    if (Maker())
        if (QWidget* group = Maker()(parent, prefix, owner))
            return group;
    auto* placeholder = new QWidget(parent);
    placeholder->setObjectName(prefix + QStringLiteral(" SigGen Placeholder"));
    placeholder->resize(cZEMScreenScaling::ScaleRounded(cWidth), cZEMScreenScaling::ScaleRounded(cHeight));
    return placeholder;
}
} // namespace SigGenSettingsGroup
