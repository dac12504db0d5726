#pragma once

// What the east zone's blocks ask of the touch-screen shell: the soft-rotary
// manager of their touch screen (whose row parameters the blocks link their
// controls, LEDs, in switch and peak LED to), the processing screen's tab
// that a tap on a gate or compressor block opens, the histogram manager the
// program made, and the engine's and surface's name prefixes.
//
// By default the shell is the touch-screen dialog whose global layer the
// block is shown in, and the prefixes are those of the touch screen's
// services; a program or test may install a shell of its own instead.
//
// GUI thread only.

#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <string>

class cChannel;
class cHistogramManager;
class cTFTSoftRotaryManager;
class iOverrideHelpTags;
class QObject;

class iEastZoneShell
{
public:
    virtual ~iEastZoneShell() = default;
    virtual cTFTSoftRotaryManager* SoftRotaryManager(eTouchScreenType type) = 0;
    virtual void ChangeProcessingTab(int processingState) = 0;
};

namespace EastZoneShell
{
// The processing screen's gate and compressor tabs.
constexpr int cGateTab = 2;
constexpr int cCompressorTab = 5;

// Borrowed; null goes back to the dialog.
void Install(iEastZoneShell* shell);

// Null when there is neither an installed shell nor a dialog with a manager.
cTFTSoftRotaryManager* SoftRotaryManagerFor(const QObject* object, eTouchScreenType type);
void ChangeProcessingTab(const QObject* object, int processingState);
// The touch-screen window's help that panels push their tags on; null
// without a window.
iOverrideHelpTags* HelpFor(const QObject* object);

// The program's histogram manager (none until it says so).
void SetHistogramManager(cHistogramManager* manager);
cHistogramManager* HistogramManager();

// The prefixes of the object's touch-screen services; empty without them.
std::string EnginePrefix(const QObject* object);
std::string SurfacePrefix(const QObject* object);

// The channel's compressor front end (an input's, or a mix's with a
// compressor) or gate front end (an input's) behind the engine prefix of
// the object's services; empty for a channel without one.
std::string CompressorFrontEnd(const QObject* object, const cChannel* channel);
std::string GateFrontEnd(const QObject* object, const cChannel* channel);
}
