/*
 * Supplies the building blocks the audio monitoring forms share: font styles, pixel sizes,
 * prefixed object names and ready-styled widgets. The widget makers give each widget its parent,
 * its object name and a geometry taken as passed, so scaling is left to the caller. The name
 * helpers fetch a prefix, from the engine's discovery or from a form's services, and join it to
 * the name; where no source for the prefix exists they join an empty one.
 */
#include "TouchScreen/Forms/Setup/AudioMonitoring/AudioMonitoringParts.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

namespace AudioMonitoringParts
{
const sFontStyle& Font(int entry)
{
    return cTouchScreenServices::ProcessStyles().TouchScreenFonts()->Style(entry);
}

int Scaled(double units)
{
    // At a scale of 1.25, 350 units are 437.5 pixels: this gives 438, Truncated gives 437.
    return qRound(units * cScreenScaling::GetScalingFactor());
}

int Truncated(double units)
{
    return int(units * cScreenScaling::GetScalingFactor());
}

std::string EnginePrefix()
{
    // Either the discovery or its engine object may not exist yet; both cases end in an empty
    // prefix.
    const cDiscovery* discovery = cTouchScreenServices::ProcessStyles().EngineDiscoveryIfMade();
    const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    return engine ? engine->GetHostPrefix() : std::string();
}

std::string EngineObjectName(const char* name)
{
    return UnitObjectName::Join(EnginePrefix(), name);
}

std::string SurfaceObjectName(const QObject* from, const char* name)
{
    // The prefix depends on the object that asks, through the services found for it, unlike the
    // engine's, which comes from the process-wide styles.
    const auto* services = cTouchScreenServices::Of(from);
    return UnitObjectName::Join(services != nullptr ? services->GetSurfacePrefix().toStdString() : std::string(), name);
}

QString Common(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

void StylePanel(cStyledPanel* panel, const char* style, const QString& title)
{
    panel->SetStyle(QString::fromLatin1(style), true);
    panel->SetFont(Font(cTitleFont), true);
    // The height passes through UBYTE, so the scaled 32 has to stay below 256.
    panel->SetTitle(title, UBYTE(Truncated(32)), Qt::Horizontal, Qt::AlignHCenter);
}

cStyledPanel* MakePanel(QWidget* parent, const char* name, QRect geometry, const char* style, const QString& title)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(geometry);
    StylePanel(panel, style, title);
    return panel;
}

cTextDisplay* MakeLabel(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* label = new cTextDisplay(text, Font(cLabelFont), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

cSwitchWidget* MakeOnOffSwitch(QWidget* parent, const char* name, QRect geometry)
{
    auto* widget = new cSwitchWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    SetSwitchWidgetStyleAndFonts(widget, QStringLiteral("LATCHING_GREY_GREEN"));
    widget->SetLabelText(Common("OFF", "Button label"), Common("ON", "Button label"));
    return widget;
}

cSwitchWidget* MakeButton(QWidget* parent, const char* name, QRect geometry, const char* style, const QString& text)
{
    auto* widget = new cSwitchWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    widget->SetMomentary(true);
    SetSwitchWidgetStyleAndFonts(widget, QString::fromLatin1(style));
    // Both states get the same text, so the caption stays put while the key is held.
    widget->SetLabelText(text, text);
    return widget;
}

cLabeledComponent* Label(QWidget* parent, QRect place, QWidget* control, QSize size, const QString& label)
{
    auto* holder = new cLabeledComponent(parent);
    control->setFixedSize(size);
    holder->Init(label, Font(cLabelFont), control, 2, LABEL_ABOVE);
    // The place is a minimum: the holder grows to the control's width and to 30 more than its
    // height, which leaves room for the label above. An 80 by 40 control in an 80 by 60 place gets
    // a holder 70 high.
    holder->setGeometry(
        QRect(place.topLeft(), QSize(qMax(place.width(), size.width()), qMax(place.height(), size.height() + 30))));
    return holder;
}
} // namespace AudioMonitoringParts
