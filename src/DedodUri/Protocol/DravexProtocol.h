#pragma once

// The expander link's wire contract as others address it: the link port's
// network object (the stereo links of the personal mixers' output pairs), the
// status manager that splits the expanders' status into one parameter per
// field (presence, board, update state, lock, supplies and link ports of each
// expander, the card in each of its slots), the card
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

// The expander net object's device status record of one position.
constexpr int cDeviceStatusLength = 26;

// Every family but the first is one byte per position, each field of the
// device status record split out; the first takes the record itself.
enum eFamily : int
{
    eDeviceStatus, // the device status record (input only); bus: position
    ePresent,      // bool; bus: position
    eBoardId,      // board id; bus: position
    eUpdateState,  // firmware update state; bus: position
    eLocked,       // bool, audio sync locked; bus: position
    ePSU1Good,     // bool; bus: position
    ePSU2Good,     // bool; bus: position
    eLinkA,        // bool, link port A up; bus: position
    eLinkB,        // bool, link port B up; bus: position
    eCard,         // card id; bus: 4 x position + slot
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eDeviceStatus, 0x1000, cNumberOfPositions, cDeviceStatusLength, cBus},
    {ePresent,      0x1002, cNumberOfPositions, 1, cBus},
    {eBoardId,      0x1004, cNumberOfPositions, 1, cBus},
    {eUpdateState,  0x1006, cNumberOfPositions, 1, cBus},
    {eLocked,       0x1008, cNumberOfPositions, 1, cBus},
    {ePSU1Good,     0x100A, cNumberOfPositions, 1, cBus},
    {ePSU2Good,     0x100C, cNumberOfPositions, 1, cBus},
    {eLinkA,        0x100E, cNumberOfPositions, 1, cBus},
    {eLinkB,        0x1010, cNumberOfPositions, 1, cBus},
    {eCard,         0x1012, cNumberOfPositions * cSlotsPerPosition, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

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
