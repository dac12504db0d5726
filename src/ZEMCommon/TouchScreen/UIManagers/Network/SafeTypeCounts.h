#pragma once

// How many types the column and the row enumeration of each scene-safes
// category has, so that the generic safes model code can use a count without
// knowing the enumeration. The categories are in the order of the scenes
// screen's tabs (SafesCategories).
//
// cSafeTypes<tEnum> answers for one enumeration. Each category's enumeration
// header specialises it from the table, tying the enumeration to its count:
//
//     template<> class cSafeTypes<eMixSafeColumnType>
//         : public cCategorySafeTypes<SafeTypeCounts::eMixes, SafeTypeCounts::eColumns> {};
//     static_assert(int(eMixSafeColumnType::COUNT) == cSafeTypes<eMixSafeColumnType>::GetNumberOfTypes());

#include <array>

namespace SafeTypeCounts
{
enum eCategory
{
    eInputs,
    eMixes,
    eFXUnits,
    eFXSends,
    eFXReturns,
    eDCAs,
    eMuteGroups,
    eSoftKeys,
    eMIDI,
    eIPControllers,
    eDynamics,
    eSockets,
    eOther,
    eNumberOfCategories
};

enum eAxis
{
    eColumns,
    eRows
};

struct sCounts
{
    int mColumns;
    int mRows;
};

constexpr std::array<sCounts, eNumberOfCategories> cCounts = {{
    {32, 11}, // inputs
    {45, 8},  // mixes
    {2, 1},   // FX units
    {19, 2},  // FX sends
    {22, 1},  // FX returns
    {14, 1},  // DCAs
    {12, 1},  // mute groups
    {1, 1},   // soft keys
    {2, 1},   // MIDI
    {4, 1},   // IP controllers
    {1, 1},   // dynamics units
    {1, 14},  // sockets (preamps)
    {1, 28},  // other
}};

constexpr int Count(eCategory category, eAxis axis)
{
    return axis == eColumns ? cCounts[category].mColumns : cCounts[category].mRows;
}
}

// The count of one category's column or row types.
template<SafeTypeCounts::eCategory tCategory, SafeTypeCounts::eAxis tAxis>
class cCategorySafeTypes
{
public:
    static constexpr int GetNumberOfTypes() { return SafeTypeCounts::Count(tCategory, tAxis); }
};

// Specialised for each safes enumeration (see above); an enumeration without
// a specialisation has no count.
template<typename tEnum>
class cSafeTypes;
