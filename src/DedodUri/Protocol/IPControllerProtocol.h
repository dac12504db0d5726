#pragma once

// The IP-controller managers, one per controller of each model, by number
// (1 on): the soft controls of a controller assigned to the engine link
// through the engine's, and the scenes keep its settings. The surface's
// (SurfaceIPControllerProtocol) number their parameters the same way.
// Parameter p is method PARAMETER_BASE + p.

#include "KVNet/Core/cKVNetMessage.h"

namespace IPControllerProtocol
{
constexpr char cLumbraManagerNamePattern[] = "DedodUri Lumbra Manager %02d";
constexpr char cFennixManagerNamePattern[] = "DedodUri Fennix Manager %02d";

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
}
