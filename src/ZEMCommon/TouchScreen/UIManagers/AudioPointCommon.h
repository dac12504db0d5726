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

// The point's texts: its own, or as words words them.
template<typename tPoint>
sAudioPointTexts TextsOf(const iAudioPointTexts* words, const tPoint& point)
{
    if (words)
        return words->Texts(point);
    return {point.CreateDescription(), point.CreateShortDescription(), point.CreateParentBasedName()};
}
template<typename tPoint>
QString DescriptionOf(const iAudioPointTexts* words, const tPoint& point)
{
    return words ? words->Texts(point).mDescription : point.CreateDescription();
}
template<typename tPoint>
QString ParentBasedNameOf(const iAudioPointTexts* words, const tPoint& point)
{
    return words ? words->Texts(point).mParentBasedName : point.CreateParentBasedName();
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
