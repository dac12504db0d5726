#pragma once

// What the engine root asks of the audio core: scene filters, the offline
// switch for scene preview and the option cards' network objects. The
// identification reaches it through its own interface.

#include "DedodUri/Core/Engine/iYKBoxPart.h"
#include "DedodUri/Core/Engine/iYKIdentificationAudioCore.h"

class cDedodUriSceneSafesOrRecallFilter;
class cNonVolatileStorageManager;

class iYKBoxAudioCore : public iYKBoxPart, public iYKIdentificationAudioCore
{
public:
    virtual void SetRecallFilters(cDedodUriSceneSafesOrRecallFilter& filter) = 0;
    virtual void SetUpdateFilters(cDedodUriSceneSafesOrRecallFilter& filter) = 0;
    virtual void SetHardwareOffline(bool offline) = 0;
    virtual void CreateNetObjects(cNonVolatileStorageManager& storage) = 0;
    // The status object of the option card in a slot (0..2), for the scenes;
    // null when the slot is empty or its card has none.
    virtual const char* GetOptionCardStatusObjectName(int slot) const { return nullptr; }
};
