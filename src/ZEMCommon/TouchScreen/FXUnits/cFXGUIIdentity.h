#pragma once

// What the touch screen asks about an effect's identity: the unit-type
// record of a program or unit type, the names of programs, parameter types
// and parameters, the multiband compressor's types and slope names, the
// value lists of the dynamic-EQ width and multiband ratio controls, and the
// size of an FX panel and where a rectangle of its 790 x 272 design lands on
// the scaled screen.
//
// Threads: everything but Init and CleanUp reads constant data and may run
// on any thread; Init and CleanUp run on the GUI thread while no list is in
// use (the UI manager holder calls them as it is built and destroyed).

#include "ZEMCommon/TouchScreen/FXUnits/FXUnitTypes.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <QRect>
#include <QSize>
#include <QString>

struct sRepresentedData;

enum eMBCompSlopeMode : int
{
    MBC_SLOPE_6 = 0,
    MBC_SLOPE_18 = 1,
    MBC_SLOPE_24 = 2,
};

// One multiband compressor type: the link, attack and release controls are
// active only when its time controls are.
struct sMBCType
{
    UBYTE mMBCType;
    UBYTE mTimeControlsActive;
    QString mMBCTypeName;
};

class cFXGUIIdentity
{
public:
    static constexpr int cDesignWidth = 790;
    static constexpr int cDesignHeight = 272;
    static constexpr int cNumMBCTypes = 6;
    static constexpr int cNumWidths = 33;
    static constexpr int cNumRatios = 53;
    static constexpr int cNumSubTypeNames = 93;

    // Builds the three value lists; a second Init replaces them.
    static void Init();
    static void CleanUp();
    // Shared, not owned; null before Init and after CleanUp.
    static const sRepresentedData* GetDynEQ4WidthRepresentedData();
    static const sRepresentedData* GetDynEQ4ShelfWidthRepresentedData();
    static const sRepresentedData* GetMBCRatioRepresentedData();

    // Index 0..5; any other index gives the first type.
    static sMBCType GetMBCType(UBYTE index);
    // "Unknown" and a trace for a mode other than 0..2.
    static QString GetMBCSlopeName(eMBCompSlopeMode mode);
    // At most 19 bytes of the program's name, decoded as local 8-bit text.
    static QString GetNameAsQString(eIFXDSPProgType prog);
    // At most 12 bytes of the type's name.
    static QString GetParameterTypeNameAsQString(eIFXDSPParamType type);

    // The panel size on the current screen, and a design rectangle there.
    static QSize GetFXSize();
    static QRect GetResizedRect(int x, int y, int width, int height);

    // Copies of the unit-type records; anything outside the tables gives the
    // "Empty Rack" record.
    static sFXUnitType GetSFXUnitType(eIFXDSPProgType prog);
    static sFXUnitType GetSFXUnitType(eFXUnitType type);

    // Parameter names. The raw text of a sub-type ("Unhandled SubParam"
    // above 92); owned by the table.
    static const char* GetParameterSubTypeName(eIFXDSPParamSubType subType);
    // The name on the generic parameter panels.
    static QString GetParameterNameAsQString(sIFXCCParameter parameter);
    // The name the soft-rotary pages show; "NYI" and a trace for a type the
    // side, channel or band sub-types do not expect.
    static QString GetUIParameterNameAsQString(eIFXDSPProgType prog, sIFXCCParameter parameter);
    // Whether the soft-rotary pages show the parameter's value.
    static bool IsUIParameterValueVisible(sIFXCCParameter parameter);
};
