/*
 * Turns calls on two interfaces into text lines in one shared list, which tests read back through
 * Calls(), CallsOf() and Has(). The overrides do nothing but hand their name and arguments to
 * Record(), so the list keeps the order of calls across both interfaces. Clear() drops what the
 * setup caused before the step under test.
 */
#pragma once

// A recording stand-in for what the channel mapper calls on the audio core
// and on the channel selector manager: each call is kept, in order, as one
// line ("MuteExternalInput 3 -16384"), so tests compare whole sequences.

#include "DedodUri/Core/Patching/iChannelMapperAudioCore.h"

#include <algorithm>
#include <string>
#include <vector>

class cRecordingMapperAudioCore : public iChannelMapperAudioCore, public iChannelMapperSelectorLinks
{
public:
    using tCalls = std::vector<std::string>;

    void AssignInputInsert1(UBYTE input, bool assigned, bool isFX) override
    {
        Record("AssignInputInsert1", {input, assigned, isFX});
    }
    void AssignInputInsert2(UBYTE input, bool assigned, bool isFX) override
    {
        Record("AssignInputInsert2", {input, assigned, isFX});
    }
    void AssignMixInsert(UBYTE mix, bool assigned, bool isFX) override
    {
        Record("AssignMixInsert", {mix, assigned, isFX});
    }
    void MuteExternalInput(UBYTE mix, SWORD level) override { Record("MuteExternalInput", {mix, level}); }
    void UnMuteExternalInput(UBYTE mix) override { Record("UnMuteExternalInput", {mix}); }
    void FXHasShortReturn(UBYTE unit, bool on) override { Record("FXHasShortReturn", {unit, on}); }
    void FXHasShortSend(UBYTE unit, bool on) override { Record("FXHasShortSend", {unit, on}); }
    void FXIsInserted(UBYTE unit, bool inserted) override { Record("FXIsInserted", {unit, inserted}); }

    void LinkInputMicPre(UBYTE input, UBYTE remove) override { Record("LinkInputMicPre", {input, remove}); }
    void LinkExternalInput(UBYTE mix, UBYTE remove) override { Record("LinkExternalInput", {mix, remove}); }

    const tCalls& Calls() const { return mCalls; }
    // The calls whose line starts with the name.
    tCalls CallsOf(const std::string& name) const
    {
        tCalls found;
        // The space after the name is part of the match, so a name that merely begins another one
        // is not taken for it: "FXHasShort" does not find "FXHasShortSend 2 1".
        std::copy_if(mCalls.begin(), mCalls.end(), std::back_inserter(found),
                     [&name](const std::string& call) { return call.compare(0, name.size() + 1, name + " ") == 0; });
        return found;
    }
    bool Has(const std::string& call) const { return std::find(mCalls.begin(), mCalls.end(), call) != mCalls.end(); }
    void Clear() { mCalls.clear(); }

private:
    // Arguments arrive as int, so a UBYTE prints as a number and not as a character, and a bool as
    // 0 or 1: input 3, true, false ends the line with " 3 1 0".
    void Record(const char* name, std::initializer_list<int> arguments)
    {
        std::string line = name;
        for (int argument : arguments)
            line += " " + std::to_string(argument);
        mCalls.push_back(line);
    }

    tCalls mCalls;
};
