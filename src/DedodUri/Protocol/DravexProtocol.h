#pragma once

// The expander link's wire contract as others address it: the link port's
// network object (the stereo links of the personal mixers' output pairs), the
// status manager that splits the expanders' status into one parameter per
// field (presence of each expander, the card in each of its slots), the card
// ids the slots report, and the expanders' digital input and output objects.
// The engine's and the surface's port speak the same contract under their
// own names.

#include "KVNet/Protocol/ParameterFamily.h"

namespace DravexNetObjectProtocol
{
constexpr char cTarvexName[] = "Dedoduri Dravex NetObject";
constexpr char cSurfaceName[] = "Surface Dravex NetObject";

constexpr int cNumberOfStereoLinks = 20;

enum eFamily : int
{
    eStereoLink, // bool; bus: output pair
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eStereoLink, 0x1000, cNumberOfStereoLinks, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}

namespace DravexStatusProtocol
{
constexpr char cTarvexName[] = "Dedoduri Dravex Status Manager";
constexpr char cSurfaceName[] = "Surface Dravex Status Manager";

constexpr int cNumberOfPositions = 2;
constexpr int cSlotsPerPosition = 4;
// The sockets one slot's card carries.
constexpr int cSocketsPerSlot = 8;

enum eFamily : int
{
    ePresent, // bool; bus: position
    eCard,    // card id; bus: 4 x position + slot
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {ePresent, 0x1002, cNumberOfPositions, 1, cBus},
    {eCard,    0x1012, cNumberOfPositions * cSlotsPerPosition, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}

// The card ids of a slot.
enum eCardId : int
{
    eCardNotFitted = 0,
    eCardMicIn = 1,
    eCardLineOut = 2,
    eCardDigitalIn = 3,
    eCardDigitalOut = 4,
    eCardMicInVyx = 5,
    eCardLineOutVyx = 6,
    eCardKolbixIO = 9,
};
// A Kolbix card's outputs: the first of its sockets only.
constexpr int cKolbixOutputs = 8;
}

namespace DravexAudioProtocol
{
// The engine's expander digital inputs and outputs, one object per AES pair
// (n from 1; the second link's from 17 on).
constexpr char cDigitalInputNamePattern[] = "DedodUri Dravex Digital Input, Number %02d";
constexpr char cDigitalOutputNamePattern[] = "DedodUri Dravex Digital Output, Number %02d";
}
