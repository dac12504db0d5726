#pragma once

// The engine's IP-controller managers, one per controller of each model,
// by number (1 on): the soft controls of a controller assigned to the
// engine link through it, and the scenes keep its settings.
//
// Their holder, "DedodUri IP Ctlr Manager Holder", speaks as the surface's
// holder does (SurfaceIPControllerProtocol.h names it): a status parameter
// per slot and the slot requests below, each carrying the model at byte 0
// and the slot at byte 1.

#include "KVNet/Core/cKVNetMessage.h"

namespace IPControllerProtocol
{
constexpr char cLumbraManagerNamePattern[] = "DedodUri Lumbra Manager %02d";
constexpr char cFennixManagerNamePattern[] = "DedodUri Fennix Manager %02d";

constexpr char cHolderName[] = "DedodUri IP Ctlr Manager Holder";

// Slots per model; the holder's parameters are the Lumbra slots' statuses,
// then the Fennix slots'.
constexpr UBYTE cSlotsPerModel = 16;
constexpr UWORD cHolderParameters = 2 * cSlotsPerModel;
constexpr UWORD P_LUMBRA_STATUS = PARAMETER_BASE;
constexpr UWORD P_FENNIX_STATUS = PARAMETER_BASE + cSlotsPerModel;

// A status: the connection state byte, the error byte, the target host name
// and the unit name, each NUL-terminated.
constexpr int cStatusFixedLength = 2;

// Requests to the holder. A get is answered to the asker with M_REPLY_OK and
// the data, or M_REPLY_FAIL when the slot holds no manager.
// Set target host name: model, slot, the NUL-terminated name.
constexpr UWORD M_SET_TARGET_HOST_NAME = 256;
constexpr UWORD M_GET_TARGET_HOST_NAME = 257;
// Set: model, slot, then the network settings record.
constexpr UWORD M_SET_NETWORK_SETTINGS = 258;
constexpr UWORD M_GET_NETWORK_SETTINGS = 259;
// Set: model, slot, the NUL-terminated unit name.
constexpr UWORD M_SET_UNIT_NAME = 260;
constexpr UWORD M_GET_UNIT_NAME = 261;
constexpr UWORD M_RESET_MANAGER = 262;

// Model and slot, in front of every request.
constexpr int cSlotAddressLength = 2;
// The network settings record: the DHCP byte, then the address, mask and
// gateway as four bytes each.
constexpr int cNetworkSettingsLength = 13;
// Characters of a controller's unit name, without its NUL.
constexpr int cUnitNameLength = 16;

// A controller manager's parameters that the touch screen's set-up pages
// link to: the number of layers (one byte), the controller's mix channel
// (type byte, number byte), then six layers of switch, LED and knob
// settings, layer-major, each range starting at its model's parameter.
constexpr int cLayers = 6;
constexpr UWORD P_NUMBER_OF_LAYERS = PARAMETER_BASE + 8;
constexpr UWORD P_DEFAULT_MIX_CHANNEL = PARAMETER_BASE + 9;

// A model's keys and knobs per layer. Strip n has upper key n, lower key
// n + cLowerKeyOffset, main knob n and (Lumbra) shift knob n + cStrips.
struct sModelLayout
{
    UWORD mSwitches;
    UWORD mLEDs;
    UWORD mKnobs;
    UWORD mStrips;
    UWORD mLowerKeyOffset;
    UWORD mFirstLayerKey;
    bool mShiftKnobs;
    // The manager's first parameter of each settings range.
    UWORD mSwitchSettings;
    UWORD mLEDSettings;
    UWORD mKnobSettings;
};
constexpr sModelLayout cLumbraLayout{19, 19, 12, 6, 6, 12, true, 4145, 4259, 4403};
constexpr sModelLayout cFennixLayout{23, 23, 8, 8, 8, 16, false, 4153, 4291, 4445};
}
