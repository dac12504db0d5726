#pragma once

// What the South area's EQ views share: the four bands (titles, panel
// styles, single-band modes, frequency ranges), the selected channel's EQ
// parameters on the surface's selector lite, the names of a view's panels,
// which values a band type shows, and the copy/paste/reset and listen
// overlays every EQ view carries.
//
// GUI thread only.

#include "KVNet/Core/KVTypes.h"

#include <QString>

#include <string>

class cChannel;
class cEQTypeSwitchDriverWrapper;
class cQtSignalSlotSwitchDriver;
class cSwitchWidget;
class cTouchScreenServices;
class QWidget;

namespace SouthEQ
{
constexpr int cNumberOfBands = 4;

// The touch-screen font manager's entries the EQ views use.
namespace Fonts
{
constexpr int cValueFont = 1;
constexpr int cLabelFont = 14;
constexpr int cSmallTextFont = 14;
constexpr int cPanelTitleFont = 2;
constexpr int cPEQPanelTitleFont = 2;
}

struct sBand
{
    const char* mTitle;
    const char* mPanelStyle;
    int mMode;
    UWORD mLowestFrequency;
    UWORD mHighestFrequency;
};

// Band 0 to 3; a mode outside 9 to 12 gives band 0 with an empty style.
const sBand& Band(int band);
int BandOfMode(int mode);
QString PanelStyleOfMode(int mode);

// The selector's parameters of band b: width, frequency, gain, range, bypass.
enum eBandValue : int
{
    eWidth = 0,
    eFrequency = 1,
    eGain = 2,
    eRange = 3,
    eBypass = 4,
};
UWORD SelectorParameter(int band, eBandValue value);
// The LF (band 0) and HF (band 3) type parameters; 0 for the middle bands.
UWORD TypeParameter(int band);

// "South View %d %s" of the view number and the band title.
std::string PanelName(int view, const char* title);
// prefix and the selector lite's name.
std::string SelectorName(const std::string& surfacePrefix);

// Which values a band of this type shows.
bool TypeShowsWidth(int type);
bool TypeShowsGain(int type);

// A channel with a channel PEQ or an FX unit's PEQ.
bool ShowsEQ(const cChannel* channel);

// One link with sync; nothing when either name is empty.
void Link(const std::string& source, UWORD sourceParameter, const std::string& destination, UWORD destinationParameter,
          bool bothWays, UBYTE remove = 0);

// A band's type switch, shown and not pressed: the outer bands' follow the
// selector's type ("Small <panel> Band Type Switch Driver") and, when asked,
// a type driver ("Small <panel> Band Type Driver") reports the type to the
// panel; the middle bands' show a bell. The drivers are made under the
// dispatch lock; the caller owns them.
struct sBandTypeDrivers
{
    cEQTypeSwitchDriverWrapper* mSwitch = nullptr;
    cQtSignalSlotSwitchDriver* mType = nullptr;
};
sBandTypeDrivers CreateBandTypeDrivers(cSwitchWidget* typeSwitch, const std::string& panelName, int band,
                                       const char* selector, bool withTypeDriver);

// The channel PEQ and FX unit PEQ copy/paste/reset overlays and the PEQ
// listen overlay over view, registered with the holder's managers.
void CreateOverlays(const cTouchScreenServices& services, QWidget* view);
}
