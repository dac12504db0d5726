#pragma once

// What send and receive points do alike: follow the name of their channel
// strip and keep their texts.

#include "ZEMCommon/TouchScreen/UIManagers/AudioPointTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"

namespace AudioPointCommon
{
inline void StopListening(cNameChangeListener* point, cUINameColourManager* names, sChannelStripKey key)
{
    if (names && key.mType != eChannelStripNone)
        names->StopListeningToNameChanges(point, key);
}

// Moves the point's listening from the stored key to key; false when nothing
// changes (the same key; a main's key, which the mixer configuration
// reorders, always moves).
inline bool MoveStripKey(cNameChangeListener* point, cUINameColourManager* names, sChannelStripKey& stored,
                         sChannelStripKey key)
{
    if (key == stored && key.mType != eChannelStripMain)
        return false;
    StopListening(point, names, stored);
    stored = key;
    if (names && key.mType != eChannelStripNone)
        names->ListenToNameChanges(point, key);
    return true;
}

// The point's texts as words words them; empty without words.
template<typename tPoint>
sAudioPointTexts TextsOf(const iAudioPointTexts* words, const tPoint& point)
{
    return words ? words->Texts(point) : sAudioPointTexts();
}

// Stores text; true when it differs from what was stored.
inline bool Replace(QString& stored, const QString& text)
{
    if (text == stored)
        return false;
    stored = text;
    return true;
}
}
