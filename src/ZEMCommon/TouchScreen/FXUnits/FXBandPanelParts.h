#pragma once

// What the band panels (the dynamic EQ and the multiband compressors) build
// alike: names per band that are checked against their buffers, the graph's
// meter links from the metering repeater, the listen drivers, a value
// widget's fixed size, the tap meters inside their frames, and the word
// arithmetic of the band slots.
//
// GUI thread.

#include "KVNet/Core/KVTypes.h"

#include <QRect>

enum eMeterType : SLONG;

class cColouredWidget;
class cFXControlUnitBase;
class cMeterWidget;
class cMeterWidgetBase;
class cFXListenSwitchWidgetDriver;
class cKVCCValueInterpreterQObject;
class cSwitchWidget;
class cUserControlDriverWrapper;
class QWidget;

namespace FXBandPanelParts
{
constexpr int cNameSize = 64;
// The parameter word of step 0; each step adds 16.
constexpr int cStepZero = 0x8000;
constexpr int cWordsPerStep = 16;

// format takes the panel's name, the unit's number + 1 and then number (when
// the format has a third conversion). A name that does not fit is traced
// and false returned; the caller then links nothing under it.
bool UnitName(char (&name)[cNameSize], const char* format, const cFXControlUnitBase* panel, int number = 0);

// Whether "%s %d ParamControl %d" of cc fits its buffer; traced when not,
// and the caller then binds no control to cc.
bool ParamNameFits(const cFXControlUnitBase* panel, UWORD cc);
// A value posted to a driver as if its control moved; nothing without one.
void Post(cUserControlDriverWrapper* driver, UWORD value);
// The driver's value interpreter, or null.
cKVCCValueInterpreterQObject* Interpreter(const cUserControlDriverWrapper* driver);

// The step of a parameter word: (word - 0x8000) / 16, toward zero.
int Step(UWORD word);
// The word a driver's value interpreter holds (0 without one).
UWORD Value(const cUserControlDriverWrapper* driver);

// A rectangle of the FX panel's design space in pixels.
QRect Resized(int x, int y, int width, int height);

// The fixed size policy of the panels' value widgets.
void SetFixedSizePolicy(QWidget* widget);

// One way from the metering repeater's point (type, the unit's number) to
// method of the graph's meter object named graphName.
void LinkGraphMeter(const cFXControlUnitBase* panel, const char* graphName, eMeterType type, UWORD method);

// The listen driver "%s %d Listen Switch %d" of the switch for the monitor
// point (12 to 15) of the panel's unit; null when its name does not fit.
// The caller holds the dispatch lock and deletes the driver under it.
cFXListenSwitchWidgetDriver* MakeListenDriver(const cFXControlUnitBase* panel, cSwitchWidget* control, int point);

// widget at the design rectangle.
void SetGeometry(QWidget* widget, int x, int y, int width, int height);

// The meter's driver, named by format with number, linked to the metering
// repeater's point (type, the unit's number); nothing when the name does
// not fit. The meter must be set up.
void LinkMeter(cFXControlUnitBase* panel, cMeterWidgetBase* meter, const char* format, int number, int type);

// The unit's left and right tap meters (points 31 and 32), each in a black
// frame on the panel, set up and linked.
struct sTapMeters
{
    cColouredWidget* mLeftFrame = nullptr;
    cColouredWidget* mRightFrame = nullptr;
    cMeterWidget* mLeft = nullptr;
    cMeterWidget* mRight = nullptr;
};
sTapMeters MakeTapMeters(cFXControlUnitBase* panel);
// The frames side by side from the design point (x, y), the meters in them.
void LayoutTapMeters(const sTapMeters& meters, int x, int y);

// The two tap meters side by side in their frames of W x H pixels: 2 pixels
// on the outer side, top and bottom, 1 towards the neighbour.
QRect LeftTapMeterRect(int frameWidth, int frameHeight);
QRect RightTapMeterRect(int frameWidth, int frameHeight);
} // namespace FXBandPanelParts
