#pragma once

// What the metering screen's forms build alike: sizes at the screen's scale,
// the touch screen's font styles, the names of the engine's and the
// surface's objects behind their prefixes, the empty spacer strip, the
// options panels, and the rebuild that waits for the system builder on the
// event loop before strips with queued links go.
// GUI thread only.

#include "KVNet/Core/KVTypes.h"

#include <QString>

#include <functional>
#include <string>

class cBuilderIdleWait;
class cChannelStripWidget;
class cExternalControllerManager;
class cFormBase;
class cFormContextMenu;
class cListSelectionWidget;
class cStyledPanel;
class cTouchScreenServices;
class QMargins;
class QObject;
class QSize;
class QWidget;
class iUIStyles;
struct sFontStyle;

namespace MeteringFormParts
{
// The roles of the touch screen's font styles on these forms.
constexpr int cLabelFont = 14;
constexpr int cValueFont = 1;
constexpr int cHintFont = 4;
constexpr int cTitleFont = 1;
constexpr int cButtonFont = 4;
// The small texts of 16-unit lines (the meter source point above the strips).
constexpr int cSmallTextFont = 29;

// How long a rebuild waits for the system builder before it deletes strips.
constexpr int cBuilderIdleLimitMs = 5000;

// Design units in pixels at the screen's scale, rounded; truncated.
int Scaled(int units);
int Truncated(double units);
const sFontStyle& Font(int entry);
// The touch screen's rotary lender, the holder's; null before it exists.
cExternalControllerManager* Controllers(const cTouchScreenServices& services);

// The engine's object of that name behind the current engine discovery's
// prefix; the surface's behind the form's services' prefix (none: this
// program's own surface). Empty, after the name builder's trace, when a
// prefix is refused.
std::string EngineObjectName(const iUIStyles& styles, const char* name);
std::string SurfaceObjectName(const QObject* from, const char* name);

// The empty strip the metering forms put between strips, width wide at
// the screen's scale.
cChannelStripWidget* MakeSpacer(int width);

// The widget is shown while FX unit unit uses its send (or its return) in
// the short way, and follows the unit's reports; hidden without a rack.
void FollowFXUnitShort(const cTouchScreenServices& services, QWidget* widget, UBYTE unit, bool send);

// The framed panel that fills a metering form inside margins of 10, with
// its own horizontal layout of the margins given; none of it scaled.
cStyledPanel* MakeFramedPanel(QWidget* form, const QMargins& panelMargins);

// A list selection on the form, in the touch screen's list fonts.
cListSelectionWidget* MakeListSelection(cFormBase* form, QWidget* parent);

// An options panel of the form's kind: blue, darkened, vertical; size in
// design units; its tab shows while the surface's setup switch is on, as
// every form's options tab does, and a touch on it opens the panel.
// A panel larger than the main area, which would cut it, is centred on the
// whole touch screen instead.
enum class ePanelPlace
{
    OverTheForm,
    OverTheWholeScreen
};
cFormContextMenu* MakeOptionsPanel(cFormBase* owner, const QSize& designSize, const QString& text,
                                   ePanelPlace place = ePanelPlace::OverTheForm);

// A form's strips rebuilt on a configuration change. The strips replaced may
// still be named by queued links, so they go, and the new ones are built,
// once the system builder is idle (or has made no link for
// cBuilderIdleLimitMs), on a later turn of the event loop: the request
// returns at once. Until then the old strips are hidden, as they show a
// configuration that is gone; changes arriving meanwhile make one rebuild,
// of the configuration standing when it runs. Dies with its owner, its
// rebuild unrun.
class cStripRebuild
{
public:
    cStripRebuild(QObject* owner, const char* what);

    // stale (none: nothing to hide) is hidden now; rebuild runs once the
    // builder is idle, unless one is already waiting.
    void Request(QWidget* stale, std::function<void()> rebuild);
    bool Pending() const { return mPending; }

private:
    cBuilderIdleWait* mWait;
    std::string mWhat;
    bool mPending = false;
};
} // namespace MeteringFormParts
