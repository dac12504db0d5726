/*
 * Turns a band number into what a view needs to present it: table lookups give its title, style,
 * mode and limits, and arithmetic gives its parameter numbers on the selector. Those helpers keep
 * no state and can be called in any order. The remaining functions act on objects passed in: they
 * link parameters, equip a type switch with drivers, or lay overlays over a view.
 */
#include "TouchScreen/Forms/South/Views/SouthEQGround.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/Audio/eCopyPasteReset.h"
#include "ZEMCommon/Audio/eMonitorSourcePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/EQViews/cEQTypeSwitchDriver.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"

#include <QCoreApplication>
#include <QWidget>

#include <cmath>

namespace SouthEQ
{
namespace
{
// The position in the table is the band number, so the rows must stay in this order. Neighbouring
// ranges overlap: LF reaches up to 26007 while LM starts at 14420. QT_TRANSLATE_NOOP only marks
// the titles; callers translate them with the same "cUICommonTr" context.
constexpr sBand cBands[cNumberOfBands] = {
    {QT_TRANSLATE_NOOP("cUICommonTr", "LF"), "PEQ_BAND_1", 9, 10699, 26007},
    {QT_TRANSLATE_NOOP("cUICommonTr", "LM"), "PEQ_BAND_2", 10, 14420, 36707},
    {QT_TRANSLATE_NOOP("cUICommonTr", "HM"), "PEQ_BAND_3", 11, 32098, 54709},
    {QT_TRANSLATE_NOOP("cUICommonTr", "HF"), "PEQ_BAND_4", 12, 41314, 56622},
};
}

// A band outside 0 to 3 falls back to the first row, so Band(4) returns LF and the reference is
// valid for any argument.
const sBand& Band(int band)
{
    return cBands[band >= 0 && band < cNumberOfBands ? band : 0];
}

// Mode 11 gives band 2. The fallback 0 is also the answer for mode 9, so the result alone does not
// reveal an unknown mode.
int BandOfMode(int mode)
{
    for (int band = 0; band < cNumberOfBands; ++band)
        if (cBands[band].mMode == mode)
            return band;
    return 0;
}

QString PanelStyleOfMode(int mode)
{
    for (const sBand& band : cBands)
        if (band.mMode == mode)
            return QString::fromLatin1(band.mPanelStyle);
    return QString();
}

// Each band owns a block of cValuesPerBand consecutive parameters. The gain of band 2 is P_BAND1_Q
// + 2 * cValuesPerBand + 2. The band is not range-checked here, unlike in Band.
UWORD SelectorParameter(int band, eBandValue value)
{
    return UWORD(ChannelSelectorProtocol::P_BAND1_Q + ChannelSelectorProtocol::cValuesPerBand * band + value);
}

// Callers treat 0 as "no type" and skip the link, so it must not become a real type parameter.
UWORD TypeParameter(int band)
{
    if (band == 0)
        return ChannelSelectorProtocol::P_BAND1_TYPE;
    if (band == cNumberOfBands - 1)
        return ChannelSelectorProtocol::P_BAND4_TYPE;
    return 0;
}

std::string PanelName(int view, const char* title)
{
    return QString::asprintf("South View %d %s", view, title).toLocal8Bit().toStdString();
}

std::string SelectorName(const std::string& surfacePrefix)
{
    return UnitObjectName::Join(surfacePrefix, ChannelSelectorProtocol::cLiteName);
}

// Types 1 to 4 hide the width; 0 and anything from 5 up show it.
bool TypeShowsWidth(int type)
{
    return type < 1 || type > 4;
}

// Only types 3 and 4 hide the gain, so types 1 and 2 show a gain but no width.
bool TypeShowsGain(int type)
{
    return type != 3 && type != 4;
}

// Accepts null, so callers can pass on the selected channel without testing it first.
bool ShowsEQ(const cChannel* channel)
{
    return channel && (channel->HasPEQ() || channel->HasFXUnitPEQ());
}

// Takes no lock itself; the PEQ views call it while holding a cSyscallPollLocker.
void Link(const std::string& source, UWORD sourceParameter, const std::string& destination, UWORD destinationParameter,
          bool bothWays, UBYTE remove)
{
    if (source.empty() || destination.empty())
        return;
    ParameterLink::Make({{ParameterLink::AtMethod(source, sourceParameter),
                          ParameterLink::AtMethod(destination, destinationParameter), bothWays, ParameterLink::cSync}},
                        remove);
}

sBandTypeDrivers CreateBandTypeDrivers(cSwitchWidget* typeSwitch, const std::string& panelName, int band,
                                       const char* selector, bool withTypeDriver)
{
    sBandTypeDrivers drivers;
    const UWORD typeParameter = TypeParameter(band);
    typeSwitch->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A middle band returns early with both driver pointers null. Its switch borrows the low
    // band's style and keeps the bell state, as no driver is there to change it.
    if (typeParameter == 0)
    {
        typeSwitch->SetStyle(QStringLiteral("LF_EQ_TYPE_SMALL_SWITCH"), false);
        typeSwitch->SetState(cEQTypeSwitchDriver::eStateBell);
        return drivers;
    }
    const bool low = band == 0;
    typeSwitch->SetStyle(QString::fromLatin1(low ? "LF_EQ_TYPE_SMALL_SWITCH" : "HF_EQ_TYPE_SMALL_SWITCH"), false);
    const std::string switchName = "Small " + panelName + " Band Type Switch Driver";
    // Held until the return, so both drivers are created and linked under one lock.
    cSyscallPollLocker lock;
    drivers.mSwitch = new cEQTypeSwitchDriverWrapper(typeSwitch, switchName.c_str(),
                                                     low ? cEQTypeSwitchDriver::eEQFrequencyLow
                                                         : cEQTypeSwitchDriver::eEQFrequencyHigh);
    drivers.mSwitch->Link(ParameterLink::AtMethod(selector, typeParameter), 0, 1);
    if (withTypeDriver)
    {
        const std::string typeName = "Small " + panelName + " Band Type Driver";
        drivers.mType = new cQtSignalSlotSwitchDriver(typeName.c_str(), 50, true);
        drivers.mType->Link(ParameterLink::AtMethod(selector, typeParameter), 0, 1);
    }
    return drivers;
}

void CreateOverlays(const cTouchScreenServices& services, QWidget* view)
{
    const double scale = cScreenScaling::GetScalingFactor();
    // The area reaches slightly below the view: at a scale of 1.5, int(4.5) adds 4 pixels. The
    // icon size is rounded instead, giving 360 by 60.
    const QRect area(view->pos(), QSize(view->width(), view->height() + int(3 * scale)));
    const QSize icon(int(std::lround(240 * scale)), int(std::lround(40 * scale)));
    iUICopyPasteResetManager* copyPaste = services.GetCopyPasteResetManager();
    iUIListenManager* listen = services.GetListenManager();
    // Channel PEQ and FX unit PEQ are separate copy targets, and ShowsEQ admits channels with
    // either, so the view carries a highlight for both.
    for (eCopyPasteResetTarget target : {CPR_TARGET_PEQ, CPR_TARGET_FX_PEQ})
    {
        auto* highlight = new cCPRHighlightWidget(view, target, QString(), QString(), QColor(0, 0, 0, 0));
        highlight->setObjectName(QStringLiteral("CPRHighlightWidget"));
        highlight->setGeometry(area);
        highlight->SetIndicatorIconSize(icon);
        if (copyPaste)
            copyPaste->ConnectCPRHighlightWidget(highlight);
    }
    auto* listenHighlight =
        new cListenHighlightWidget(view, MONITOR_PEQ, QCoreApplication::translate("cUICommonTr", "Listen"));
    listenHighlight->setGeometry(area);
    listenHighlight->SetIndicatorIconSize(icon);
    // Without a manager the highlight still exists as a child of the view but is not connected to
    // anything.
    if (listen)
        listen->ConnectListenHighlightWidget(listenHighlight);
}
}
