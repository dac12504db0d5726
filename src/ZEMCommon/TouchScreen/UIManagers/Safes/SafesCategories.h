#pragma once

// The thirteen categories of scene safes; the safes-model manager makes
// them in the order of the scenes screen's tabs: Inputs, Mixes, FX Units,
// FX Sends, FX Returns, DCAs, Mute Groups, SoftKeys, MIDI, the IP
// controllers, the dynamics units, Preamps (never shown) and Other.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/DCASafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/FXSafesModels.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/InputSafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/MixSafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/OtherSafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SmallSafesModels.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SocketSafesModel.h"

namespace SafesCategories
{
constexpr int cNumberOfCategories = 13;
} // namespace SafesCategories
