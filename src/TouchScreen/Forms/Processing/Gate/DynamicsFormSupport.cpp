/*
 * Builds the widgets, names and link rows that the processing tabs have in common. The widget
 * helpers work in unscaled design units, so a form can build everything first and scale its
 * children in one pass; Scaled serves positions set after that pass. The selector name is put
 * together on each call from the surface discovery's current prefix, while the histogram manager
 * is shared through one guarded pointer that the program sets. The side-chain rows are only
 * returned, and the caller makes the links.
 */
#include "TouchScreen/Forms/Processing/Gate/DynamicsFormSupport.h"

#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cHistogramManager.h"

#include <QPointer>

namespace DynamicsFormSupport
{
namespace
{
constexpr int cLabelStyle = 14;
constexpr int cValueStyle = 1;
// Cleared by itself when the program deletes the manager.
QPointer<cHistogramManager> gHistogramManager;
} // namespace

std::string SelectorLiteName()
{
    std::string prefix;
    {
        // The lock covers finding the discovery object and copying its prefix. The prefix is a
        // local string, so the joining and error report below run after the lock is released.
        cSyscallPollLocker lock;
        cSurfaceDiscovery* discovery = cTouchScreenServices::ProcessStyles().SurfaceDiscoveryIfMade();
        const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
        if (surface)
            prefix = surface->GetHostPrefix();
        else
            KV_TRACE("No surface discovery object: \"%s\" named without a prefix", ChannelSelectorProtocol::cLiteName);
    }
    std::string name = UnitObjectName::Join(prefix, ChannelSelectorProtocol::cLiteName);
    if (name.empty())
    {
        // An empty join means the prefix was not accepted. The bare name is used instead, so
        // callers get a usable object name in every case.
        KV_ERR("Surface prefix \"%s\" refused: \"%s\" named without it", prefix.c_str(),
               ChannelSelectorProtocol::cLiteName);
        name = ChannelSelectorProtocol::cLiteName;
    }
    return name;
}

void SetHistogramManager(cHistogramManager* manager)
{
    gHistogramManager = manager;
}

// Gives null before a manager is set and again once it has been deleted, so callers must test the
// result on each use and not keep it.
cHistogramManager* HistogramManager()
{
    return gHistogramManager.data();
}

const sFontStyle& LabelFont()
{
    return cTouchScreenServices::ProcessStyles().TouchScreenFonts()->Style(cLabelStyle);
}

const sFontStyle& ValueFont()
{
    return cTouchScreenServices::ProcessStyles().TouchScreenFonts()->Style(cValueStyle);
}

// For positions set after a form's children have been scaled. The cast drops the fraction: at a
// factor of 1.5, (380, 207) becomes (570, 310), not 310.5.
QPoint Scaled(int x, int y)
{
    const double s = cScreenScaling::GetScalingFactor();
    return QPoint(int(x * s), int(y * s));
}

cValueWidget* ValueBox(QWidget* parent, QSize designSize)
{
    auto* box = new cValueWidget(parent);
    box->Init(ValueFont(), cValueWidgetBase::SLIDER_BOX);
    box->setFixedSize(designSize);
    return box;
}

// With only one text given as off, the switch shows it in both states; with both empty,
// SetLabelText is not called and the label is left as the style set it up.
cSwitchWidget* Switch(QWidget* parent, const QString& style, QSize designSize, const QString& off, const QString& on)
{
    auto* button = new cSwitchWidget(parent);
    SetSwitchWidgetStyleAndFonts(button, style);
    if (!off.isEmpty() || !on.isEmpty())
        button->SetLabelText(off, on.isEmpty() ? off : on);
    button->setFixedSize(designSize);
    return button;
}

cLabeledComponent* Labelled(QWidget* parent, const QString& text, QWidget* control, QRect designGeometry, int spacing,
                            cTextDisplay** label)
{
    auto* component = new cLabeledComponent(parent);
    cTextDisplay* caption = component->Init(text, LabelFont(), control, spacing, LABEL_ABOVE);
    component->setGeometry(designGeometry);
    if (label)
        *label = caption;
    return component;
}

// Returns four rows whatever the arguments: a null meter still gives its row, with an empty object
// name. The false in the first and last rows makes them one way, so neither the graph nor the
// meter writes back to the selector.
std::vector<ParameterLink::sRow> SideChainLinks(const std::string& selector, const sSideChainSelector& parameters,
                                                const char* graph, const char* meter)
{
    namespace SCG = EqualiserProtocol::PEQGraphDriver;
    using ParameterLink::AtMethod;
    return {
        {AtMethod(selector, parameters.mBypass), AtMethod(graph, SCG::cBypass), false},
        {AtMethod(selector, parameters.mHighPass), AtMethod(graph, SCG::cSideChainHighPassFrequency)},
        {AtMethod(selector, parameters.mLowPass), AtMethod(graph, SCG::cSideChainLowPassFrequency)},
        {AtMethod(selector, parameters.mIn), AtMethod(meter != nullptr ? meter : "", M_METER_DISPLAY_STATE_TOGGLE),
         false},
    };
}
} // namespace DynamicsFormSupport
