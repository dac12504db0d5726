/*
 * Helpers that scale sizes, compose network object names and build widgets for metering forms,
 * together with a small class that postpones a rebuild and merges repeated requests for it. The
 * name helpers fall back to an empty prefix when a service is absent, and the FX helper hides its
 * widget when there is no rack.
 */
#include "TouchScreen/Forms/Metering/MeteringFormParts.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/FX/UIFXRack.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"

#include <QColor>
#include <QHBoxLayout>
#include <QMargins>
#include <QSize>
#include <QWidget>

#include <cmath>

namespace MeteringFormParts
{
namespace
{
constexpr int cListTextFont = 1;
} // namespace

int Scaled(int units)
{
    return cZEMScreenScaling::ScaleRounded(units);
}

// The cast cuts the fraction where Scaled() rounds: 5 units at a factor of 1.5 are 7.5 and give 7.
// Mixing the two for edges that should meet can leave them a pixel apart.
int Truncated(double units)
{
    return int(units * cScreenScaling::GetScalingFactor());
}

const sFontStyle& Font(int entry)
{
    return cTouchScreenServices::ProcessStyles().TouchScreenFonts()->Style(entry);
}

cExternalControllerManager* Controllers(const cTouchScreenServices& services)
{
    return services.GetControllers();
}

std::string EngineObjectName(const iUIStyles& styles, const char* name)
{
    // The discovery and its object may both be missing. A name made then has an empty prefix, and
    // as it is returned as a plain string it does not change when the engine appears later.
    const cDiscovery* discovery = styles.EngineDiscoveryIfMade();
    const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    return UnitObjectName::Join(engine ? engine->GetHostPrefix() : std::string(), name);
}

std::string SurfaceObjectName(const QObject* from, const char* name)
{
    const auto* services = cTouchScreenServices::Of(from);
    return UnitObjectName::Join(services != nullptr ? services->GetSurfacePrefix().toStdString() : std::string(), name);
}

cChannelStripWidget* MakeSpacer(int width)
{
    auto* spacer = new cChannelStripWidget(sChannelStripKey(), nullptr, false, false, false, false, Qt::Horizontal,
                                           Scaled(27), nullptr, false);
    // The width is converted to an unsigned type, so it must not be negative.
    spacer->SetIsFixedWidthSpacer(UWORD(Scaled(width)));
    return spacer;
}

void FollowFXUnitShort(const cTouchScreenServices& services, QWidget* widget, UBYTE unit, bool send)
{
    const iUIFXRackSource* source = services.GetFXRackSource();
    const iUIFXRack* rack = source != nullptr ? source->GetFXRack() : nullptr;
    if (rack == nullptr)
    {
        // Nothing is connected in this case, so the widget stays hidden even if a rack becomes
        // available later.
        widget->setVisible(false);
        return;
    }
    // The current state is applied first; the connection below then handles later changes.
    widget->setVisible(send ? rack->IsSendShort(unit) : rack->IsReturnShort(unit));
    const auto follow = [widget](bool shortNow) { widget->setVisible(shortNow); };
    if (send)
        rack->ConnectSendShort(unit, widget, follow);
    else
        rack->ConnectReturnShort(unit, widget, follow);
}

cStyledPanel* MakeFramedPanel(QWidget* form, const QMargins& panelMargins)
{
    // The layout is installed on the form, which must not have one already. Callers place their
    // content in the layout of the returned panel.
    auto* layout = new QHBoxLayout(form);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* panel = new cStyledPanel(form);
    panel->setObjectName(QStringLiteral("mPanel"));
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    layout->addWidget(panel);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(panelMargins);
    return panel;
}

cListSelectionWidget* MakeListSelection(cFormBase* form, QWidget* parent)
{
    auto* list = new cListSelectionWidget(parent);
    list->Init(form, form, Font(cListTextFont), Font(cTouchScreenFontManager::STYLE_LIST_SELECTED),
               Font(cTouchScreenFontManager::STYLE_LIST_NORMAL), Font(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
               Font(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    return list;
}

cFormContextMenu* MakeOptionsPanel(cFormBase* owner, const QSize& designSize, const QString& text, ePanelPlace place)
{
    // Scaled here, so callers pass design units and must not scale beforehand.
    const QSize size(Scaled(designSize.width()), Scaled(designSize.height()));
    // darker(200) halves the brightness of the blue and keeps its alpha of 190.
    return new cFormContextMenu(size, owner, text, Qt::Vertical, QColor(0, 0, 255, 190).darker(200),
                                place == ePanelPlace::OverTheWholeScreen);
}

cStripRebuild::cStripRebuild(QObject* owner, const char* what)
    : mWait(new cBuilderIdleWait(owner))
    , mWhat(what)
{
}

void cStripRebuild::Request(QWidget* stale, std::function<void()> rebuild)
{
    // Done before the pending test, so every stale widget disappears at once even when its request
    // joins one already waiting.
    if (stale != nullptr)
        stale->hide();
    // Only the first request's function is kept and later ones are dropped. A rebuild should
    // therefore read the current state when it runs, not values captured when it was requested.
    if (mPending)
        return;
    mPending = true;
    // The callback holds this, so the object must still exist when the wait ends. The bool is
    // ignored: the rebuild runs however the wait finished.
    mWait->Request(mWhat.c_str(), cBuilderIdleLimitMs, [this, rebuild = std::move(rebuild)](bool) {
        // Cleared before the rebuild, so that the rebuild itself can request another one.
        mPending = false;
        rebuild();
    });
}
} // namespace MeteringFormParts
