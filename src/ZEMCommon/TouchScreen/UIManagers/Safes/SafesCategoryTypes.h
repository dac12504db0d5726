/*
 * Names, by fixed number, the columns and rows that address a scene-safe cell, and ties each
 * enumeration to the number of types its category reports. Each category has one column and one
 * row enumeration; a value is paired with an offset, and the four numbers together form the key of
 * a cell. The specialisations of cSafeTypes inherit their count from cCategorySafeTypes, picked by
 * category and by column or row. The static asserts at the end compare last values with those
 * counts, so adding a type at the end without changing its count stops the build.
 */
#pragma once

// The column and row header types of the scene-safes categories. A cell is
// found by its category's two types and the offsets within them; the values
// are those of the category models and of the filter map, so they never
// change.

#include "ZEMCommon/TouchScreen/UIManagers/Network/SafeTypeCounts.h"

namespace SafesTypes
{
// A type is a kind of setting; the offset beside it picks the target. Trim, Gate and other single
// settings use offset 0, while AuxSend uses the index of the mono aux and DCA the index of the
// DCA. Mono and stereo buses have separate types, each with offsets from 0, so the second stereo
// aux is StereoAuxSend with offset 1.
enum class eInputSafeColumnType : unsigned char
{
    MonoLeftPreamp = 0,
    RightPreamp = 1,
    Trim = 2,
    StereoImage = 3,
    PreampModel = 4,
    Filters = 5,
    InsertAttr = 6,
    PEQ = 7,
    Gate = 8,
    Comp = 9,
    Level = 10,
    Mute = 11,
    Pan = 12,
    Group = 13,
    StereoGroup = 14,
    AuxOn = 15,
    AuxSend = 16,
    StereoAuxOn = 17,
    StereoAuxSend = 18,
    StereoAuxPan = 19,
    FXOn = 20,
    FXSend = 21,
    StereoFXOn = 22,
    StereoFXSend = 23,
    StereoFXPan = 24,
    MainOn = 25,
    IEMWedge = 26,
    DCA = 27,
    MuteGroup = 28,
    Delay = 29,
    DirectOut = 30,
    NameColour = 31
};
// Input channel n is row type n / 12 (GetInputRowGrouping), offset n.
enum class eInputSafeRowType : unsigned char
{
    // The names count channels from 1, the index n from 0. Channel index 30 gives 30 / 12 = 2,
    // which is Inputs25To36, and its offset stays 30 and does not become 6.
    Inputs1To12 = 0,
    Inputs13To24 = 1,
    Inputs25To36 = 2,
    Inputs37To48 = 3,
    Inputs49To60 = 4,
    Inputs61To72 = 5,
    Inputs73To84 = 6,
    Inputs85To96 = 7,
    Inputs97To108 = 8,
    Inputs109To120 = 9,
    // Shorter than the other rows: indices 120 to 127 give 10, so it holds eight channels and not
    // twelve.
    Inputs121To128 = 10
};

// Mono FX sends and mono matrices have an On and a Send type but no Pan here, unlike mono auxes,
// which do have AuxPan.
enum class eMixSafeColumnType : unsigned char
{
    LeftMonoExtInPreamp = 0,
    RightExtInPreamp = 1,
    ExtInTrim = 2,
    InsertAttr = 3,
    PEQ = 4,
    Comp = 5,
    GEQ = 6,
    Level = 7,
    Mute = 8,
    Pan = 9,
    InputOn = 10,
    InputSend = 11,
    InputPan = 12,
    FXReturnOn = 13,
    FXReturnSend = 14,
    FXReturnPan = 15,
    GroupOn = 16,
    GroupSend = 17,
    GroupPan = 18,
    StereoGroupOn = 19,
    StereoGroupSend = 20,
    StereoGroupPan = 21,
    AuxOn = 22,
    AuxSend = 23,
    AuxPan = 24,
    StereoAuxOn = 25,
    StereoAuxSend = 26,
    StereoAuxPan = 27,
    FXOn = 28,
    FXSend = 29,
    StereoFXOn = 30,
    StereoFXSend = 31,
    StereoFXPan = 32,
    MatrixOn = 33,
    MatrixSend = 34,
    StereoMatrixOn = 35,
    StereoMatrixSend = 36,
    StereoMatrixPan = 37,
    MainOn = 38,
    IEMWedge = 39,
    DCA = 40,
    MuteGroup = 41,
    Delay = 42,
    NameColour = 43,
    SourcePoint = 44
};
enum class eMixSafeRowType : unsigned char
{
    NoMixes = 0,
    Group = 1,
    StereoGroup = 2,
    Aux = 3,
    StereoAux = 4,
    Matrix = 5,
    StereoMatrix = 6,
    Main = 7,
    // The filter walk skips a mix for which GetMixTypeAndOffset answers this. It has to stay after
    // Main, since the count of eight covers 0 to 7 only.
    NoRow = 8
};

enum class eFXUnitSafeColumnType : unsigned char
{
    Unit = 0,
    FXPEQ = 1
};
enum class eFXUnitSafeRowType : unsigned char
{
    FXUnit = 0
};

enum class eFXSendSafeColumnType : unsigned char
{
    Level = 0,
    Mute = 1,
    InputOn = 2,
    InputSend = 3,
    InputPan = 4,
    FXReturnOn = 5,
    FXReturnSend = 6,
    FXReturnPan = 7,
    GroupOn = 8,
    GroupSend = 9,
    GroupPan = 10,
    StereoGroupOn = 11,
    StereoGroupSend = 12,
    StereoGroupPan = 13,
    IEMWedge = 14,
    DCA = 15,
    MuteGroup = 16,
    NameColour = 17,
    SourcePoint = 18
};
// Offsets start again at 0 for each kind. With four mono FX sends, record 5 of the filter is
// StereoFXSend with offset 5 - 4 = 1.
enum class eFXSendSafeRowType : unsigned char
{
    NoFXSends = 0,
    FXSend = 1,
    StereoFXSend = 2
};

// Unlike the input columns, these have a pan for mono auxes and mono FX sends (AuxPan and FXPan).
enum class eFXReturnSafeColumnType : unsigned char
{
    Level = 0,
    Mute = 1,
    Pan = 2,
    Group = 3,
    StereoGroup = 4,
    AuxOn = 5,
    AuxSend = 6,
    AuxPan = 7,
    StereoAuxOn = 8,
    StereoAuxSend = 9,
    StereoAuxPan = 10,
    FXOn = 11,
    FXSend = 12,
    FXPan = 13,
    StereoFXOn = 14,
    StereoFXSend = 15,
    StereoFXPan = 16,
    MainOn = 17,
    IEMWedge = 18,
    DCA = 19,
    MuteGroup = 20,
    NameColour = 21
};
enum class eFXReturnSafeRowType : unsigned char
{
    FXReturn = 0
};

// The members of a DCA or a mute group, then (DCA) its own settings.
enum class eDCASafeColumnType : unsigned char
{
    Input = 0,
    FXReturn = 1,
    Group = 2,
    StereoGroup = 3,
    Aux = 4,
    StereoAux = 5,
    FXSend = 6,
    StereoFXSend = 7,
    Main = 8,
    Matrix = 9,
    StereoMatrix = 10,
    Level = 11,
    Mute = 12,
    NameColour = 13
};
enum class eDCASafeRowType : unsigned char
{
    DCA = 0
};
// Values 0 to 10 match those of eDCASafeColumnType, but 11 is Mute here and Level there, so a
// column number means nothing without its category.
enum class eMuteGroupSafeColumnType : unsigned char
{
    Input = 0,
    FXReturn = 1,
    Group = 2,
    StereoGroup = 3,
    Aux = 4,
    StereoAux = 5,
    FXSend = 6,
    StereoFXSend = 7,
    Main = 8,
    Matrix = 9,
    StereoMatrix = 10,
    Mute = 11
};
enum class eMuteGroupSafeRowType : unsigned char
{
    MuteGroup = 0
};

enum class eSoftKeySafeColumnType : unsigned char
{
    SoftKeys = 0
};
enum class eSoftKeySafeRowType : unsigned char
{
    SoftKey = 0
};

enum class eMIDISafeColumnType : unsigned char
{
    MIDI = 0,
    NameColour = 1
};
enum class eMIDISafeRowType : unsigned char
{
    MIDIStrip = 0
};

// The Tarvex pair is backed by the engine's filter and the Surface pair by the surface's, each
// with its own array of controller flags.
enum class eIPControllerSafeColumnType : unsigned char
{
    TarvexLumbra = 0,
    TarvexFennix = 1,
    SurfaceLumbra = 2,
    SurfaceFennix = 3
};
enum class eIPControllerSafeRowType : unsigned char
{
    Controller = 0
};

enum class eDynamicsSafeColumnType : unsigned char
{
    Dynamics = 0
};
enum class eDynamicsSafeRowType : unsigned char
{
    DynamicsUnit = 0
};

enum class eSocketSafeColumnType : unsigned char
{
    Preamp = 0
};
// Slots behind an expander port hold eight sockets each.
enum class eSocketSafeRowType : unsigned char
{
    TarvexAnalogue = 0,
    SurfaceAnalogue = 1,
    // The slots of a port pair must keep consecutive values, because the walk adds s / 8 to the
    // first slot. Socket 19 behind ports 1/2 gives 2 + 2 = 4, TarvexExo12Slot3, with offset 19 % 8
    // = 3.
    TarvexExo12Slot1 = 2,
    TarvexExo12Slot2 = 3,
    TarvexExo12Slot3 = 4,
    TarvexExo12Slot4 = 5,
    TarvexExo34Slot1 = 6,
    TarvexExo34Slot2 = 7,
    TarvexExo34Slot3 = 8,
    TarvexExo34Slot4 = 9,
    SurfaceExo56Slot1 = 10,
    SurfaceExo56Slot2 = 11,
    SurfaceExo56Slot3 = 12,
    SurfaceExo56Slot4 = 13,
    NoRow = 14
};

enum class eOtherSafeColumnType : unsigned char
{
    Column1 = 0
};
// Rows of both filters are mixed here: IOPort1 to IOPort3 are port flags 0 to 2 of the engine's
// filter, IOPort4 and IOPort5 are port flags 0 and 1 of the surface's.
enum class eOtherSafeRowType : unsigned char
{
    InputPatchbay = 0,
    InsertPatchbay = 1,
    OutputPatchbay = 2,
    VirtualSoundCheck = 3,
    IOPort1 = 4,
    IOPort2 = 5,
    IOPort3 = 6,
    IOPort4 = 7,
    IOPort5 = 8,
    StripAssignsLeft = 9,
    StripAssignsMiddle = 10,
    StripAssignsRight = 11,
    SurfaceIllumination = 12,
    TarvexOutputPolarity = 13,
    SurfaceOutputPolarity = 14,
    TalkbackHPF = 15,
    Ganging = 16,
    QOStereo = 17,
    GlobalDirectOutputSource = 18,
    FXGlobalTap = 19,
    TarvexExoOutputSampleRate = 20,
    SurfaceExoOutputSampleRate = 21,
    // The numbers 22 to 25 have no name, yet they count: the number of types is 28, the last value
    // plus one. The soft rotary pages of one side share a type, and the offset is the page.
    SoftRotariesLeftPage = 26,
    SoftRotariesRightPage = 27
};
} // namespace SafesTypes

// The number of types of each enumeration (the FX send rows use three
// values for a count of two: the count only seeds the keys of groups).
template<>
class cSafeTypes<SafesTypes::eInputSafeColumnType>
    : public cCategorySafeTypes<SafeTypeCounts::eInputs, SafeTypeCounts::eColumns>
{
};
// The template arguments alone pick the count. A wrong category or a swap of eColumns and eRows
// still compiles here, and the asserts below catch it only where the two counts differ.
template<>
class cSafeTypes<SafesTypes::eInputSafeRowType>
    : public cCategorySafeTypes<SafeTypeCounts::eInputs, SafeTypeCounts::eRows>
{
};
template<>
class cSafeTypes<SafesTypes::eMixSafeColumnType>
    : public cCategorySafeTypes<SafeTypeCounts::eMixes, SafeTypeCounts::eColumns>
{
};
template<>
class cSafeTypes<SafesTypes::eMixSafeRowType> : public cCategorySafeTypes<SafeTypeCounts::eMixes, SafeTypeCounts::eRows>
{
};
template<>
class cSafeTypes<SafesTypes::eFXUnitSafeColumnType>
    : public cCategorySafeTypes<SafeTypeCounts::eFXUnits, SafeTypeCounts::eColumns>
{
};
template<>
class cSafeTypes<SafesTypes::eFXUnitSafeRowType>
    : public cCategorySafeTypes<SafeTypeCounts::eFXUnits, SafeTypeCounts::eRows>
{
};
template<>
class cSafeTypes<SafesTypes::eFXSendSafeColumnType>
    : public cCategorySafeTypes<SafeTypeCounts::eFXSends, SafeTypeCounts::eColumns>
{
};
template<>
class cSafeTypes<SafesTypes::eFXSendSafeRowType>
    : public cCategorySafeTypes<SafeTypeCounts::eFXSends, SafeTypeCounts::eRows>
{
};
template<>
class cSafeTypes<SafesTypes::eFXReturnSafeColumnType>
    : public cCategorySafeTypes<SafeTypeCounts::eFXReturns, SafeTypeCounts::eColumns>
{
};
template<>
class cSafeTypes<SafesTypes::eFXReturnSafeRowType>
    : public cCategorySafeTypes<SafeTypeCounts::eFXReturns, SafeTypeCounts::eRows>
{
};
template<>
class cSafeTypes<SafesTypes::eDCASafeColumnType>
    : public cCategorySafeTypes<SafeTypeCounts::eDCAs, SafeTypeCounts::eColumns>
{
};
template<>
class cSafeTypes<SafesTypes::eDCASafeRowType> : public cCategorySafeTypes<SafeTypeCounts::eDCAs, SafeTypeCounts::eRows>
{
};
template<>
class cSafeTypes<SafesTypes::eMuteGroupSafeColumnType>
    : public cCategorySafeTypes<SafeTypeCounts::eMuteGroups, SafeTypeCounts::eColumns>
{
};
template<>
class cSafeTypes<SafesTypes::eMuteGroupSafeRowType>
    : public cCategorySafeTypes<SafeTypeCounts::eMuteGroups, SafeTypeCounts::eRows>
{
};
template<>
class cSafeTypes<SafesTypes::eSoftKeySafeColumnType>
    : public cCategorySafeTypes<SafeTypeCounts::eSoftKeys, SafeTypeCounts::eColumns>
{
};
template<>
class cSafeTypes<SafesTypes::eSoftKeySafeRowType>
    : public cCategorySafeTypes<SafeTypeCounts::eSoftKeys, SafeTypeCounts::eRows>
{
};
template<>
class cSafeTypes<SafesTypes::eMIDISafeColumnType>
    : public cCategorySafeTypes<SafeTypeCounts::eMIDI, SafeTypeCounts::eColumns>
{
};
template<>
class cSafeTypes<SafesTypes::eMIDISafeRowType> : public cCategorySafeTypes<SafeTypeCounts::eMIDI, SafeTypeCounts::eRows>
{
};
template<>
class cSafeTypes<SafesTypes::eIPControllerSafeColumnType>
    : public cCategorySafeTypes<SafeTypeCounts::eIPControllers, SafeTypeCounts::eColumns>
{
};
template<>
class cSafeTypes<SafesTypes::eIPControllerSafeRowType>
    : public cCategorySafeTypes<SafeTypeCounts::eIPControllers, SafeTypeCounts::eRows>
{
};
template<>
class cSafeTypes<SafesTypes::eDynamicsSafeColumnType>
    : public cCategorySafeTypes<SafeTypeCounts::eDynamics, SafeTypeCounts::eColumns>
{
};
template<>
class cSafeTypes<SafesTypes::eDynamicsSafeRowType>
    : public cCategorySafeTypes<SafeTypeCounts::eDynamics, SafeTypeCounts::eRows>
{
};
template<>
class cSafeTypes<SafesTypes::eSocketSafeColumnType>
    : public cCategorySafeTypes<SafeTypeCounts::eSockets, SafeTypeCounts::eColumns>
{
};
template<>
class cSafeTypes<SafesTypes::eSocketSafeRowType>
    : public cCategorySafeTypes<SafeTypeCounts::eSockets, SafeTypeCounts::eRows>
{
};
template<>
class cSafeTypes<SafesTypes::eOtherSafeColumnType>
    : public cCategorySafeTypes<SafeTypeCounts::eOther, SafeTypeCounts::eColumns>
{
};
template<>
class cSafeTypes<SafesTypes::eOtherSafeRowType>
    : public cCategorySafeTypes<SafeTypeCounts::eOther, SafeTypeCounts::eRows>
{
};

// Each enumeration's last value and its count agree (the FX sends' rows
// count two of their three values).
namespace SafesTypes
{
// Looks at the last value only, so a gap before it goes unnoticed. GetNumberOfTypes has to stay
// constexpr for the asserts to compile.
template<class tEnum>
constexpr bool CountsUpTo(tEnum last)
{
    return int(last) + 1 == cSafeTypes<tEnum>::GetNumberOfTypes();
}
// NameColour is 31, so the input columns must count 32; Inputs121To128 is 10, so the rows must
// count 11. The asserts cover the enumerations with more than one value.
static_assert(CountsUpTo(eInputSafeColumnType::NameColour) && CountsUpTo(eInputSafeRowType::Inputs121To128), "");
// Main and not NoRow is the last mix row that counts: 7 + 1 = 8.
static_assert(CountsUpTo(eMixSafeColumnType::SourcePoint) && CountsUpTo(eMixSafeRowType::Main), "");
static_assert(CountsUpTo(eFXUnitSafeColumnType::FXPEQ) && CountsUpTo(eFXSendSafeColumnType::SourcePoint), "");
static_assert(CountsUpTo(eFXSendSafeRowType::FXSend) && CountsUpTo(eFXReturnSafeColumnType::NameColour), "");
static_assert(CountsUpTo(eDCASafeColumnType::NameColour) && CountsUpTo(eMuteGroupSafeColumnType::Mute), "");
static_assert(CountsUpTo(eIPControllerSafeColumnType::SurfaceFennix) && CountsUpTo(eMIDISafeColumnType::NameColour),
              "");
// 13 + 1 = 14 leaves out the sockets' NoRow, and 27 + 1 = 28 takes in the gap in the Other rows.
static_assert(CountsUpTo(eSocketSafeRowType::SurfaceExo56Slot4) && CountsUpTo(eOtherSafeRowType::SoftRotariesRightPage),
              "");
} // namespace SafesTypes
