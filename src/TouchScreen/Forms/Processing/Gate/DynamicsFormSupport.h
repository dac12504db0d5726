#pragma once

// What the gate and compressor tabs share in building themselves: the
// selector lite's full name, their labelled value boxes and switches, the
// holder they serve and the histogram manager the program hands them.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Protocol/ParameterLink.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <string>
#include <vector>

class cExternalControllerManager;
class cFormBase;
class cHistogramManager;
class cLabeledComponent;
class cSwitchWidget;
class cTextDisplay;
class cValueWidget;
class QObject;
class QWidget;
struct sFontStyle;

namespace DynamicsFormSupport
{
// The surface's channel selector lite (ChannelSelectorLiteProtocol) behind the surface
// discovery's name prefix; without a discovery object yet, a trace and the
// name without prefix.
std::string SelectorLiteName();

// The histogram manager the program made (none until it says so): the tabs
// move their histograms with it.
void SetHistogramManager(cHistogramManager* manager);
cHistogramManager* HistogramManager();

// The touch-screen label and value fonts of the processing tabs.
const sFontStyle& LabelFont();
const sFontStyle& ValueFont();

// A value box of display style 1 in the value font, fixed at the design size.
cValueWidget* ValueBox(QWidget* parent, QSize designSize = QSize(80, 40));
// A switch with its style and fonts, fixed at the design size, texts off/on.
cSwitchWidget* Switch(QWidget* parent, const QString& style, QSize designSize, const QString& off = QString(),
                      const QString& on = QString());
// A labelled component over control at its design geometry; the caption
// comes back through label when asked.
cLabeledComponent* Labelled(QWidget* parent, const QString& text, QWidget* control, QRect designGeometry,
                            int spacing = 2, cTextDisplay** label = nullptr);

// A widget of the kind made in parent, named and placed at its design geometry.
template<typename tWidget>
tWidget* Placed(QWidget* parent, const char* name, QRect designGeometry)
{
    auto* widget = new tWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(designGeometry);
    return widget;
}

// A design position or rectangle by the screen-scaling factor, truncated.
QPoint Scaled(int x, int y);

// A dynamics selector's in switch and side-chain parameters, as the gate's
// and the compressor's selectors each number them.
struct sSideChainSelector
{
    UWORD mIn;
    UWORD mBypass;
    UWORD mHighPass;
    UWORD mLowPass;
};
// The side-chain filter graph's links to the selector (its bypass one way,
// the two filter frequencies both ways) and the gain-reduction meter's
// display state, which follows the dynamics' in switch one way.
std::vector<ParameterLink::sRow> SideChainLinks(const std::string& selector, const sSideChainSelector& parameters,
                                                const char* graph, const char* meter);
} // namespace DynamicsFormSupport
