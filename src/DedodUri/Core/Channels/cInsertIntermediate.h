#pragma once

// Front end of one insert point ("Insert 1, Input Channel %02d -
// Intermediate", "Insert 2, ...", "Insert, Mix Channel %02d - Intermediate"):
// assigned, bypass and operating level cached as they travel and relayed
// between the control side and the insert. For a stereo channel it drives the
// right-hand member's bypass and level too, but not its assignment: each side
// keeps the one its own patch gives it.

#include "DedodUri/Core/Channels/cBlockIntermediate.h"

class cInsertIntermediate : public cBlockIntermediate
{
public:
    // insert: the insert's network object; partnerInsert: the right-hand
    // member's, or null for a mono channel.
    cInsertIntermediate(const char* name, const char* insert, const char* partnerInsert);
    ~cInsertIntermediate() override = default;
};
