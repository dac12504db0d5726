#pragma once

// Stands in for the UI manager holder's configuration signals.

#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

using cConfigurationNotifier = cMixerConfigurationSignals;
