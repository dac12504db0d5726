/*
 * Answers identity questions from constant tables, indexed by program number, compressor type or
 * control value, and turns the C strings it finds into QStrings. The value lists are the one part
 * with a lifetime: Init fills static arrays and creates records that point into them, CleanUp
 * deletes only the records, and the getters hand out whatever pointer is current. Panel geometry
 * is worked out afresh on each call from the current scaling factor, each axis on its own.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"

#include <cmath>
#include <cstring>

namespace FXGUIIdentityTables
{
struct sMBCTypeRow
{
    UBYTE mType;
    UBYTE mTimeControlsActive;
    const char* mName;
};

// The row number equals the row's mType, which lets GetMBCType index the table directly; keep the
// two in step when adding a type.
constexpr sMBCTypeRow cMBCTypes[cFXGUIIdentity::cNumMBCTypes] = {
    {0, 1, "Peak"},      {1, 1, "RMS"},        {2, 0, "Auto Punch"},
    {3, 0, "Auto Opto"}, {4, 0, "Slow AutoF"}, {5, 0, "Fast AutoF"},
};

// The position of a text is the control value it stands for: 0 shows "2.25 oct" and 32 shows "1/9
// oct". Too many texts do not compile, but too few would leave null entries at the end that show
// as empty.
constexpr const char* cWidthTexts[cFXGUIIdentity::cNumWidths] = {
    "2.25 oct", "2.1 oct",  "1.9 oct", "1.7 oct", "1.5 oct", "1.4 oct", "1.27 oct", "1.2 oct", "1.12 oct",
    "1.1 oct",  "1.05 oct", "1 oct",   ".97 oct", ".94 oct", ".9 oct",  ".88 oct",  ".86 oct", ".8 oct",
    ".78 oct",  "3/4 oct",  ".7 oct",  "2/3 oct", ".62 oct", ".55 oct", ".45 oct",  ".38 oct", "1/3 oct",
    ".28 oct",  "1/4 oct",  ".2 oct",  "1/6 oct", ".15 oct", "1/9 oct",
};

// Takes the place of the widest text, at value 0, in the shelf list.
constexpr const char* cShelfText = "Shelf";

constexpr const char* cRatioTexts[cFXGUIIdentity::cNumRatios] = {
    "1 :1",    "1.02 :1", "1.05 :1", "1.07 :1", "1.1 :1",  "1.12 :1", "1.15 :1", "1.17 :1", "1.2 :1",
    "1.25 :1", "1.3 :1",  "1.35 :1", "1.4 :1",  "1.45 :1", "1.5 :1",  "1.55 :1", "1.6 :1",  "1.65 :1",
    "1.7 :1",  "1.75 :1", "1.8 :1",  "1.9 :1",  "2.0 :1",  "2.1 :1",  "2.2 :1",  "2.3 :1",  "2.4 :1",
    "2.5 :1",  "2.6 :1",  "2.8 :1",  "3.0 :1",  "3.2 :1",  "3.4 :1",  "3.6 :1",  "3.8 :1",  "4.0 :1",
    "4.2 :1",  "4.4 :1",  "4.6 :1",  "4.8 :1",  "5.0 :1",  "5.2 :1",  "5.5 :1",  "6 :1",    "6.5 :1",
    "7 :1",    "7.5 :1",  "8 :1",    "9 :1",    "10 :1",   "12 :1",   "16 :1",   "20 :1",
};

// The unit type of every program type 0..40.
constexpr eFXUnitType cUnitTypeOfProgram[IFX_MUTE_PROG + 1] = {
    FX_UNIT_EMPTY_RACK,
    FX_UNIT_EMPTY_RACK,
    FX_UNIT_TQR,
    FX_UNIT_TQR,
    FX_UNIT_TQR,
    FX_UNIT_TQR,
    FX_UNIT_DIGITAL_DELAY,
    FX_UNIT_FLANGER,
    FX_UNIT_CHORUS,
    FX_UNIT_DOUBLER,
    FX_UNIT_TWO_TAP_DIGITAL_DELAY,
    FX_UNIT_TREMELO,
    FX_UNIT_SYMPHONIC,
    FX_UNIT_SUB_HARMONIC_SYNTH,
    FX_UNIT_GATED_VERB,
    FX_UNIT_GATED_RESONATOR,
    FX_UNIT_PHASER,
    FX_UNIT_SPEAKER_MATRIX,
    FX_UNIT_FX_V3_TEST,
    FX_UNIT_SDRAM_TEST,
    FX_UNIT_STEREO_DELAY,
    FX_UNIT_DE_ESSER,
    FX_UNIT_SDRAM_TEST_V2,
    FX_UNIT_SDRAM_TEST_V3,
    FX_UNIT_SDRAM_TEST_V4,
    FX_UNIT_VOCAL_SHIFT,
    FX_UNIT_PITCH_DOUBLER,
    FX_UNIT_ROTATOR,
    FX_UNIT_DYNAMIC_EQ4,
    FX_UNIT_MULTI_BAND_COMP_FOUR,
    FX_UNIT_MULTI_BAND_COMP_THREE,
    FX_UNIT_TRANSIENT,
    FX_UNIT_OVERDRIVE,
    FX_UNIT_DISTORTION,
    FX_UNIT_BUCKET_BRIGADE,
    FX_UNIT_STEREO_TAP_DELAY,
    FX_UNIT_ECHO,
    FX_UNIT_CHANNEL_MODEL,
    FX_UNIT_TAPE_DELAY,
    FX_UNIT_DIMENSION,
    FX_UNIT_EMPTY_RACK,
};

// The lists' values and texts live until the program ends; the records that
// point at them exist between Init and CleanUp.
struct sValueLists
{
    // Used by both the width and the shelf record, whose lists differ only in their texts.
    UWORD mWidthValues[cFXGUIIdentity::cNumWidths] = {};
    QString mWidthTexts[cFXGUIIdentity::cNumWidths];
    QString mShelfTexts[cFXGUIIdentity::cNumWidths];
    UWORD mRatioValues[cFXGUIIdentity::cNumRatios] = {};
    QString mRatioTexts[cFXGUIIdentity::cNumRatios];
    sRepresentedData* mWidth = nullptr;
    sRepresentedData* mShelf = nullptr;
    sRepresentedData* mRatio = nullptr;
};

sValueLists& ValueLists()
{
    // Constructed on first use, so the strings in it do not depend on the order in which globals
    // are initialised.
    static sValueLists lists;
    return lists;
}

// One axis of a design rectangle on a screen of size actual where the
// design is design long.
void ScaleAxis(int& position, int& length, int design, int actual)
{
    if (actual == design)
        return;
    const double p = position;
    const double farEdge = double(position) + double(length);
    const bool larger = actual > design;
    // The number of design pixels over which an edge shifts by one pixel; a larger r means a
    // smaller change.
    const double r = double(design) / double((larger ? actual - design : design - actual) + 1);
    const double sign = larger ? 1.0 : -1.0;
    // The near edge would shift by less than a pixel, so it stays and the length takes the whole
    // shift of the far edge. In the 1185 example, position 1 and length 50 keep position 1 and get
    // length trunc(50 + 51 / 1.995) = 75. A position of 0 always ends here.
    if (r > p)
    {
        length = int(std::trunc(double(length) + sign * farEdge / r));
        return;
    }
    const int newPosition = int(std::trunc(p + sign * p / r));
    const int newFarEdge = int(std::trunc(farEdge + sign * farEdge / r));
    position = newPosition;
    length = newFarEdge - newPosition;
}
} // namespace FXGUIIdentityTables

void cFXGUIIdentity::Init()
{
    using namespace FXGUIIdentityTables;
    sValueLists& lists = ValueLists();
    // Deletes the records of an earlier Init, which would otherwise leak; pointers fetched before
    // this call are no longer valid.
    CleanUp();
    for (int i = 0; i < cNumWidths; ++i)
    {
        // Value and index are the same number, so the text for value i is simply entry i.
        lists.mWidthValues[i] = UWORD(i);
        lists.mWidthTexts[i] = QString::fromLatin1(cWidthTexts[i]);
        lists.mShelfTexts[i] = QString::fromLatin1(i == 0 ? cShelfText : cWidthTexts[i]);
    }
    lists.mWidth = new sRepresentedData{lists.mWidthValues, lists.mWidthTexts, UWORD(cNumWidths)};
    lists.mShelf = new sRepresentedData{lists.mWidthValues, lists.mShelfTexts, UWORD(cNumWidths)};
    for (int i = 0; i < cNumRatios; ++i)
    {
        lists.mRatioValues[i] = UWORD(i);
        lists.mRatioTexts[i] = QString::fromLatin1(cRatioTexts[i]);
    }
    lists.mRatio = new sRepresentedData{lists.mRatioValues, lists.mRatioTexts, UWORD(cNumRatios)};
}

void cFXGUIIdentity::CleanUp()
{
    FXGUIIdentityTables::sValueLists& lists = FXGUIIdentityTables::ValueLists();
    delete lists.mWidth;
    delete lists.mShelf;
    delete lists.mRatio;
    // Cleared so that the getters return null and a second CleanUp deletes nothing.
    lists.mWidth = nullptr;
    lists.mShelf = nullptr;
    lists.mRatio = nullptr;
}

const sRepresentedData* cFXGUIIdentity::GetDynEQ4WidthRepresentedData()
{
    return FXGUIIdentityTables::ValueLists().mWidth;
}

const sRepresentedData* cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData()
{
    return FXGUIIdentityTables::ValueLists().mShelf;
}

const sRepresentedData* cFXGUIIdentity::GetMBCRatioRepresentedData()
{
    return FXGUIIdentityTables::ValueLists().mRatio;
}

sMBCType cFXGUIIdentity::GetMBCType(UBYTE index)
{
    const FXGUIIdentityTables::sMBCTypeRow& row = FXGUIIdentityTables::cMBCTypes[index < cNumMBCTypes ? index : 0];
    return sMBCType{row.mType, row.mTimeControlsActive, QString::fromLatin1(row.mName)};
}

QString cFXGUIIdentity::GetMBCSlopeName(eMBCompSlopeMode mode)
{
    switch (mode)
    {
    case MBC_SLOPE_6:
        return QStringLiteral("Slope 6");
    case MBC_SLOPE_18:
        return QStringLiteral("Slope 18");
    case MBC_SLOPE_24:
        return QStringLiteral("Slope 24");
    }
    KV_ERR("Unhandled Mode: %d", int(mode));
    return QStringLiteral("Unknown");
}

QString cFXGUIIdentity::GetNameAsQString(eIFXDSPProgType prog)
{
    const sIFXDSPProgramType row = cFXProgramDefine::GetFXProgramType(prog);
    constexpr int cMaxBytes = sIFXDSPProgramType::cNameSize - 1;
    // The length is bounded because the name may fill its field without a terminator; the last
    // byte of the field is never read. The QString holds its own copy, so the local row may go.
    return QString::fromLocal8Bit(row.mName, int(strnlen(row.mName, cMaxBytes)));
}

QString cFXGUIIdentity::GetParameterTypeNameAsQString(eIFXDSPParamType type)
{
    const sIFXDSPParameterType row = cFXProgramDefine::GetParameterType(type);
    // Unlike the program name, this one may use every byte of its field.
    return QString::fromLocal8Bit(row.mName, int(strnlen(row.mName, sIFXDSPParameterType::cNameSize)));
}

QSize cFXGUIIdentity::GetFXSize()
{
    // A factor of 1.5 gives a panel of 1185 x 408.
    const double s = cScreenScaling::GetScalingFactor();
    return QSize(RoundHalfAwayFromZero(cDesignWidth * s), RoundHalfAwayFromZero(cDesignHeight * s));
}

QRect cFXGUIIdentity::GetResizedRect(int x, int y, int width, int height)
{
    const QSize size = GetFXSize();
    // The arguments are copies and are changed in place; at the design size both calls leave them
    // as they are.
    FXGUIIdentityTables::ScaleAxis(x, width, cDesignWidth, size.width());
    FXGUIIdentityTables::ScaleAxis(y, height, cDesignHeight, size.height());
    return QRect(x, y, width, height);
}

sFXUnitType cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType prog)
{
    // Compared as a plain int, so that a negative value is caught as well as one past the table.
    const int index = static_cast<int>(prog);
    if (index < 0 || index > IFX_MUTE_PROG)
        return FXUnitTypes::Record(FX_UNIT_EMPTY_RACK);
    // Several programs can share a unit: 2 to 5 all give the TQR record, while 0, 1 and 40 give
    // the empty rack.
    return FXUnitTypes::Record(FXGUIIdentityTables::cUnitTypeOfProgram[index]);
}

sFXUnitType cFXGUIIdentity::GetSFXUnitType(eFXUnitType type)
{
    return FXUnitTypes::Record(type);
}
