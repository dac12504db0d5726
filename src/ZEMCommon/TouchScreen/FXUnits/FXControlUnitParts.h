#pragma once

// What every effect's front panel builds the same way: the binding of a
// control to the unit's controller parameter of one CC index (range one way,
// value both ways, both synchronised at once), the receive-point name
// display, the library scroller with its library driver, and meters on the
// metering repeater's points of the unit. Names are made from the panel's
// control-unit name and the unit's number + 1, bounded by their buffers.
//
// GUI thread; the wrappers take the dispatch lock themselves.

#include "KVNet/Core/ObjectName.h"
#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <string>
#include <vector>

class cValueWidgetBase;

enum eMeterType : SLONG;

class QWidget;

class cExternalControllerManagerBase;
class cFXControlUnitBase;
class cFXLibraryScroller;
class cKVCCFormat;
class cMeterWidgetBase;
class cMeterWidgetDriverWrapper;
class cRotaryValueWidget;
class cTextDisplay;
class cUserControl;
class cUserControlDriverWrapper;
class cUserControlSwitch;
struct sFontStyle;

namespace FXControlUnitParts
{
constexpr int cNameSize = 64;

// The external-controller manager the panel was built with; null: its
// controls are not offered to the external controller.
cExternalControllerManagerBase* ControllerManager(const cFXControlUnitBase* panel);

// "%s %d ParamControl %d": the panel's name, the unit's number + 1, cc + 1.
std::string ParamControlName(const cFXControlUnitBase* panel, UWORD cc);
// format takes the panel's name and the unit's number + 1, in that order.
std::string UnitName(const char* format, const cFXControlUnitBase* panel);

// How one control is bound when it is not the plain rotary: the last number
// of its name (0: cc + 1) and what follows it, its value format (NULL: the
// parameter's own), the driver's kind and whether a suspended parameter
// suspends the control.
struct sBinding
{
    UWORD mNumber = 0;
    const char* mSuffix = "";
    eIFXDSPParamFormat mFormat = IFX_FORMAT_NULL;
    cUserControl::eContinuousControllerType mKind = cUserControl::ABSOLUTE;
    bool mSuspend = true;
};
cUserControlDriverWrapper* Bind(cFXControlUnitBase* panel, UWORD cc, cUserControl* control, const sBinding& binding);
// The switch binding with a name and kind of its own.
cUserControlDriverWrapper* BindSwitch(cFXControlUnitBase* panel, UWORD cc, cUserControlSwitch* control,
                                      const sBinding& binding);

// The parameter's range in the unit's current program.
sIFXDSPParameterType ParameterType(const cFXControlUnitBase* panel, UWORD cc);

// The absolute driver of the control for the program's parameter at cc,
// linked to the unit; a suspended parameter keeps the external controller off
// the control (unless suspend is false).
cUserControlDriverWrapper* BindRotary(cFXControlUnitBase* panel, UWORD cc, cUserControl* control, bool suspend = true);
// A value box bound as a rotary that shows its parameter's value and units,
// both written smaller where the widest texts of the parameter's range would
// not stand whole in the box at the styles given.
cUserControlDriverWrapper* BindReadout(cFXControlUnitBase* panel, UWORD cc, cValueWidgetBase* box,
                                       const sFontStyle& value, const sFontStyle& units, bool suspend = true);
// Writes the box's value and units smaller where the widest texts of the
// format over the range would not stand whole in the box at the styles
// given; for a box of the size it will have.
void FitReadout(cValueWidgetBase* box, const sFontStyle& value, const sFontStyle& units, const cKVCCFormat* format,
                UWORD lower, UWORD upper);
// The same without the suspension, and the switch's states placed at the
// parameter's linear-offset words.
cUserControlDriverWrapper* BindSwitch(cFXControlUnitBase* panel, UWORD cc, cUserControlSwitch* control);
// The range and value links of an existing driver to the unit at cc.
void LinkToUnit(cFXControlUnitBase* panel, UWORD cc, cUserControlDriverWrapper* wrapper);

// The unit's first receive-point name, centred, following the unit.
cTextDisplay* MakeReceivePointDisplay(cFXControlUnitBase* panel, const sFontStyle& font);
// The scroller of the panel's unit type and its delta library driver
// "%s Library Driver %d", which no parameter link holds.
cFXLibraryScroller* MakeLibraryScroller(cFXControlUnitBase* panel, const sFontStyle& font,
                                        cUserControlDriverWrapper** driver);
// Keeps the receive-point name and the program name whole and apart on the
// panel, however long the names grow and whatever the panel's scale: each
// on one line, written smaller where it is wider than its box, and the
// program name in the part of the scroller's box that the name's box leaves
// free where the two boxes overlap. The fonts are those the two were made
// with; the keeper is a Qt child of the panel. The program name keeps clear
// of the neighbours' boxes as well (widgets on the panel or on a plain
// container of it) where they reach into the scroller's box from above or
// below. Neither name is written smaller than smallestPixels, and the
// program name no smaller than the touch screen's smallest text: wider
// still, it is cut short at its end with an ellipsis.
void KeepNamesWhole(cTextDisplay* nameDisplay, const sFontStyle& nameFont, cFXLibraryScroller* scroller,
                    const sFontStyle& libraryFont, std::vector<QWidget*> neighbours = {},
                    int smallestPixels = cFittedTextStyle::cSmallestPixels);
// Lets a widget lay out its parts in its new size at once, where it would
// do so only as it is shown (a hidden widget's resize waits till then), so
// that the texts of its parts are measured in their real boxes.
void ResizeNow(QWidget* widget);
// The meter's driver (a Qt child of the meter) linked to the metering
// repeater's point (type, the unit's number); the meter must be set up.
cMeterWidgetDriverWrapper* LinkMeter(cFXControlUnitBase* panel, cMeterWidgetBase* meter, const char* name,
                                     eMeterType type);

// A pot that stands in for another: each follows the other's position (the
// pair settles, as a pot reports only real moves), the mirror shows the
// source's external-control state, and its attach requests act on the
// source.
void Mirror(cRotaryValueWidget* source, cRotaryValueWidget* mirror);
} // namespace FXControlUnitParts
