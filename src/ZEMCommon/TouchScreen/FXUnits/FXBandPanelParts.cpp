#include "ZEMCommon/TouchScreen/FXUnits/FXBandPanelParts.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/Audio/eMonitorSourcePoint.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXListenSwitchWidgetDriver.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"

#include <QSizePolicy>
#include <QWidget>

#include <cstdio>

namespace FXBandPanelParts
{
namespace
{
constexpr GAIN cTapMeterMin = -12288;
constexpr GAIN cTapMeterMax = 0;
constexpr GAIN cScaleOffset = 4608;
constexpr int cTapLeftType = 31;
constexpr int cTapRightType = 32;
constexpr int cTapFrameWidth = 10;
constexpr int cTapFrameHeight = 59;

cMeterWidget* MakeTapMeter(cFXControlUnitBase* panel, cColouredWidget* frame, const char* format, int type)
{
    auto* meter = new cMeterWidget(frame);
    meter->Init(cTapMeterMin, cTapMeterMax, cMeterWidget::METER_STYLE_THREE_COLOUR, nullptr, cScaleOffset);
    LinkMeter(panel, meter, format, 0, type);
    return meter;
}
} // namespace

void SetGeometry(QWidget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(Resized(x, y, width, height));
}

void LinkMeter(cFXControlUnitBase* panel, cMeterWidgetBase* meter, const char* format, int number, int type)
{
    char name[cNameSize];
    if (UnitName(name, format, panel, number))
        FXControlUnitParts::LinkMeter(panel, meter, name, eMeterType(type));
}

sTapMeters MakeTapMeters(cFXControlUnitBase* panel)
{
    const QColor black(0, 0, 0, 255);
    sTapMeters meters;
    meters.mLeftFrame = new cColouredWidget(panel, black);
    meters.mRightFrame = new cColouredWidget(panel, black);
    meters.mLeft = MakeTapMeter(panel, meters.mLeftFrame, "%s %d Left Tap Meter", cTapLeftType);
    meters.mRight = MakeTapMeter(panel, meters.mRightFrame, "%s %d Right Tap Meter", cTapRightType);
    return meters;
}

void LayoutTapMeters(const sTapMeters& meters, int x, int y)
{
    SetGeometry(meters.mLeftFrame, x, y, cTapFrameWidth, cTapFrameHeight);
    SetGeometry(meters.mRightFrame, x + cTapFrameWidth, y, cTapFrameWidth, cTapFrameHeight);
    meters.mLeft->setGeometry(LeftTapMeterRect(meters.mLeftFrame->width(), meters.mLeftFrame->height()));
    meters.mRight->setGeometry(RightTapMeterRect(meters.mRightFrame->width(), meters.mRightFrame->height()));
}

bool UnitName(char (&name)[cNameSize], const char* format, const cFXControlUnitBase* panel, int number)
{
    const int unit = int(panel->GetFXUnit()->GetFXUnitNumber()) + 1;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int length = std::snprintf(name, sizeof name, format, panel->GetControlUnitName(), unit, number);
#pragma GCC diagnostic pop
    if (length >= 0 && length < cNameSize)
        return true;
    KV_ERR("Name too long for its buffer: %s (%d)", format, unit);
    name[0] = '\0';
    return false;
}

bool ParamNameFits(const cFXControlUnitBase* panel, UWORD cc)
{
    char name[cNameSize];
    return UnitName(name, "%s %d ParamControl %d", panel, int(cc) + 1);
}

void Post(cUserControlDriverWrapper* driver, UWORD value)
{
    if (driver != nullptr)
        driver->PostContinuousControllerValue(value);
}

cKVCCValueInterpreterQObject* Interpreter(const cUserControlDriverWrapper* driver)
{
    return driver != nullptr ? driver->GetValueInterpreter() : nullptr;
}

int Step(UWORD word)
{
    return SWORD((int(word) - cStepZero) / cWordsPerStep);
}

UWORD Value(const cUserControlDriverWrapper* driver)
{
    const cKVCCValueInterpreterQObject* interpreter = Interpreter(driver);
    return interpreter != nullptr ? interpreter->GetValue() : 0;
}

QRect Resized(int x, int y, int width, int height)
{
    return cFXGUIIdentity::GetResizedRect(x, y, width, height);
}

void SetFixedSizePolicy(QWidget* widget)
{
    QSizePolicy policy;
    policy.setControlType(QSizePolicy::DefaultType);
    widget->setSizePolicy(policy);
}

void LinkGraphMeter(const cFXControlUnitBase* panel, const char* graphName, eMeterType type, UWORD method)
{
    if (graphName == nullptr || graphName[0] == '\0')
        return;
    ParameterLink::Make(
        {{ParameterLink::AtMethod(MeteringRepeaterProtocol::cName,
                                  cMeteringUtility::GetParamPoint(type, panel->GetFXUnit()->GetFXUnitNumber())),
          ParameterLink::AtMethod(graphName, method), false, ParameterLink::cNoSync}},
        ParameterLink::cLink);
}

cFXListenSwitchWidgetDriver* MakeListenDriver(const cFXControlUnitBase* panel, cSwitchWidget* control, int point)
{
    char name[cNameSize];
    if (!UnitName(name, cFXListenSwitchWidgetDriver::cNamePattern, panel, point))
        return nullptr;
    return new cFXListenSwitchWidgetDriver(name, control, eMonitorSourcePoint(point),
                                           panel->GetFXUnit()->GetFXUnitNumber(), panel->Context().Styles());
}

QRect LeftTapMeterRect(int frameWidth, int frameHeight)
{
    return QRect(2, 2, frameWidth - 3, frameHeight - 4);
}

QRect RightTapMeterRect(int frameWidth, int frameHeight)
{
    return QRect(1, 2, frameWidth - 3, frameHeight - 4);
}
} // namespace FXBandPanelParts
