#pragma once

// The engine's IP-controller managers, one per controller of each model,
// by number (1 on): the soft controls of a controller assigned to the
// engine link through it, and the scenes keep its settings. The surface's
// (SurfaceIPControllerProtocol) number their parameters the same way.
// Parameter p is method PARAMETER_BASE + p.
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

// The fixed parameters, the same for every model.
enum eParameter : UWORD
{
    P_LCD_VIEW = 0,
    P_BRIGHTNESS_SWITCH = 1,
    P_BRIGHTNESS = 2,
    P_HOST_NAME = 3,
    P_CONNECTION_STATE = 4,
    P_ERROR_STATE = 5,
    P_UNIT_NAME = 6,
    P_NETWORK_SETTINGS = 7,
    P_NUMBER_OF_LAYERS = 8,
    P_DEFAULT_MIX_CHANNEL = 9,
    P_CURRENT_LAYER = 10,
    cNumberOfFixedParameters = 11,
};

constexpr int cNumberOfLayers = 6;

// What a model of controller has.
struct sModel
{
    UWORD mSwitches; // as many LEDs, one on each switch
    UWORD mKnobs;
    UWORD mStrips;
    UWORD mMultiKnobSwitches;
    UWORD mLCDViewSwitch;
};
constexpr sModel cLumbra = {19, 12, 6, 6, 18};
constexpr sModel cFennix = {23, 8, 8, 0, 22};

// The ranges of parameters that follow the fixed ones, in this order; the
// settings hold one entry per control and layer, layer after layer.
enum eRange : int
{
    eSwitchStates,
    eLEDStates,
    eSwitchSettings,
    eLEDSettings,
    eMultiKnobSwitches,
    eKnobValues,
    eKnobRanges,
    eKnobSettings,
    cNumberOfRanges
};

constexpr UWORD Count(const sModel& model, eRange range)
{
    switch (range)
    {
    case eSwitchStates:
    case eLEDStates:
        return model.mSwitches;
    case eSwitchSettings:
    case eLEDSettings:
        return UWORD(model.mSwitches * cNumberOfLayers);
    case eMultiKnobSwitches:
        return model.mMultiKnobSwitches;
    case eKnobValues:
    case eKnobRanges:
        return model.mKnobs;
    case eKnobSettings:
        return UWORD(model.mKnobs * cNumberOfLayers);
    case cNumberOfRanges:
        break;
    }
    return 0;
}

// The first parameter of a range; of cNumberOfRanges, the number of parameters.
constexpr UWORD First(const sModel& model, eRange range)
{
    int first = cNumberOfFixedParameters;
    for (int r = 0; r < range; ++r)
        first += Count(model, eRange(r));
    return UWORD(first);
}

constexpr UWORD NumberOfParameters(const sModel& model)
{
    return First(model, cNumberOfRanges);
}

constexpr UWORD Method(eParameter parameter)
{
    return UWORD(PARAMETER_BASE + parameter);
}

// The method of entry index of a range.
constexpr UWORD Method(const sModel& model, eRange range, int index)
{
    return UWORD(PARAMETER_BASE + First(model, range) + index);
}

// The touch screen's set-up pages link to the number of layers (one byte),
// the controller's mix channel (type byte, number byte) and the six layers
// of switch, LED and knob settings. A model's keys and knobs per layer:
// strip n has upper key n, lower key n + mLowerKeyOffset, main knob n and
// (Lumbra) shift knob n + mStrips.
struct sModelLayout
{
    UWORD mSwitches;
    UWORD mLEDs;
    UWORD mKnobs;
    UWORD mStrips;
    UWORD mLowerKeyOffset;
    UWORD mFirstLayerKey;
    bool mShiftKnobs;
    // The manager's first method of each settings range.
    UWORD mSwitchSettings;
    UWORD mLEDSettings;
    UWORD mKnobSettings;
};
constexpr sModelLayout Layout(const sModel& model, UWORD lowerKeyOffset, UWORD firstLayerKey, bool shiftKnobs)
{
    return {model.mSwitches,
            model.mSwitches,
            model.mKnobs,
            model.mStrips,
            lowerKeyOffset,
            firstLayerKey,
            shiftKnobs,
            Method(model, eSwitchSettings, 0),
            Method(model, eLEDSettings, 0),
            Method(model, eKnobSettings, 0)};
}
constexpr sModelLayout cLumbraLayout = Layout(cLumbra, 6, 12, true);
constexpr sModelLayout cFennixLayout = Layout(cFennix, 8, 16, false);
}
