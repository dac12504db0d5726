#pragma once

// The face of the panels that show an effect as a plain list: all 48
// controller parameters of the unit's program as labelled value boxes, 24 to
// a page on two pages picked by the "Params 1 to 24" and "Params 25 to 48"
// switches, with the unit's tap and output meters, the program and unit-type
// names and the library scroller. Each box has a driver of its own (delta for
// precision parameters, absolute otherwise), made and deleted under the
// dispatch lock and owned here, not by the box. The default words of
// suspended parameters are sent once the links are made. The geometry is
// the design's, stretched with the panel to the screen's scale; every name,
// number and label stands whole on one line in its box, written smaller
// where it is wider. A slot the program leaves empty keeps its box, driver
// and link but shows nothing, and the unit type's name shows only where the
// program loaded is not one of the panel's own unit type.
//
// GUI thread. Reset runs under the dispatch lock its caller holds.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <utility>
#include <vector>

class QWidget;
class cBuilderIdleWait;
class cContinuousControllerDriver;
class cFXControlUnitBase;
class cFXLibraryScroller;
class cKVCCValueInterpreterQObject;
class cMeterWidget;
class cRadioButtonContainer;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cFXParameterPages
{
public:
    static constexpr int cNumberOfControls = 48;
    static constexpr int cControlsPerPage = 24;
    static constexpr int cNumberOfPages = 2;
    static constexpr int cNumberOfOutputs = 8;

    // How a parameter's value reads in its box, from its type.
    using FormatRule = eIFXDSPParamFormat (*)(const sIFXDSPParameterType& type);

    // tapLEDs: the two stepped LEDs of the tap levels as well. The panel's
    // slot SetParamPageVisible(UBYTE) follows the page switches. format:
    // the type's own format when null.
    cFXParameterPages(cFXControlUnitBase* panel, bool tapLEDs, FormatRule format = nullptr);
    // Deletes the drivers, all under one hold of the dispatch lock.
    ~cFXParameterPages();

    void CreateComponents();
    void LayoutComponents();
    void CreateControls();
    // Labels, formats and suspension from the unit's current program; the
    // drivers keep their kind and range, and no value is sent.
    void Reset();
    // Page 0 or 1; any other page is refused with a trace.
    void SetPageVisible(UBYTE page);
    // The page group's choice, as after construction.
    void ShowSelectedPage();

    QWidget* GetPage(int page) const { return mPages[page]; }
    cValueWidget* GetValueBox(int cc) const { return mValueBoxes[cc]; }
    cTextDisplay* GetNameLabel(int cc) const { return mNameLabels[cc]; }
    cTextDisplay* GetNumberLabel(int cc) const { return mNumbers[cc]; }
    cSwitchWidget* GetPageSwitch(int page) const { return mPageSwitches[page]; }
    cContinuousControllerDriver* GetDriver(int cc) const { return mDrivers[cc]; }
    cKVCCValueInterpreterQObject* GetInterpreter(int cc) const { return mInterpreters[cc]; }
    bool IsDeltaDriver(int cc) const { return mDelta[cc]; }
    cMeterWidget* GetTapMeter(int side) const { return mTapMeters[side]; }
    cMeterWidget* GetTapLEDMeter(int side) const { return mTapLEDMeters[side]; }
    cMeterWidget* GetOutputMeter(int output) const { return mOutputMeters[output]; }
    cTextDisplay* GetProgramNameDisplay() const { return mProgramName; }
    cTextDisplay* GetUnitTypeNameDisplay() const { return mUnitTypeName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }
    cRadioButtonContainer* GetPageGroup() const { return mPageGroup; }

private:
    cMeterWidget* MakeMeter(const char* nameFormat, int meterType, bool led, int output);
    // The default words of suspended parameters (CC index, word), sent once
    // the builder has made the links.
    void PostDefaults(std::vector<std::pair<int, UWORD>> defaults);
    // The parameter's name in its label, on one line; a slot the program
    // leaves empty (its type reads "Null") shows neither number, box nor name.
    void ShowParameter(int cc, const sIFXCCParameter& parameter, const sIFXDSPParameterType& type);
    // The unit type's name under the program's, unless the program is one
    // of the panel's unit type: then both name the same effect.
    void ShowUnitTypeName();
    eIFXDSPParamFormat FormatOf(const sIFXDSPParameterType& type) const;

    cFXControlUnitBase* const mPanel;
    const bool mTapLEDs;
    const FormatRule mFormat;
    QWidget* mPages[cNumberOfPages] = {};
    cValueWidget* mValueBoxes[cNumberOfControls] = {};
    cTextDisplay* mNameLabels[cNumberOfControls] = {};
    cFittedTextStyle mNameFits[cNumberOfControls];
    // The numbers "1)" to "48)", all in one size.
    cTextDisplay* mNumbers[cNumberOfControls] = {};
    cFittedTextStyle mNumberFit;
    cFittedTextStyle mUnitTypeFit;
    cFittedTextStyle mPageLabelFit;
    cSwitchWidget* mPageSwitches[cNumberOfPages] = {};
    cMeterWidget* mTapMeters[2] = {};
    cMeterWidget* mTapLEDMeters[2] = {};
    cMeterWidget* mOutputMeters[cNumberOfOutputs] = {};
    cTextDisplay* mProgramName = nullptr;
    cTextDisplay* mUnitTypeName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    cRadioButtonContainer* mPageGroup = nullptr;
    cContinuousControllerDriver* mDrivers[cNumberOfControls] = {};
    cKVCCValueInterpreterQObject* mInterpreters[cNumberOfControls] = {};
    bool mDelta[cNumberOfControls] = {};
    cBuilderIdleWait* mDefaultsWait = nullptr;
};
