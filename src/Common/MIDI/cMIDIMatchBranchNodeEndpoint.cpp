#include "cMIDIMatchBranchNodeEndpoint.h"

#include <cstdio>

cMIDIMatchBranchNodeEndpoint::cMIDIMatchBranchNodeEndpoint(cMIDIMatchTriggerListener* listener, int identifier,
                                                           const std::vector<sMIDIMatchNibble>& pattern)
    : mListener(listener)
    , mIdentifier(identifier)
    , mPattern(pattern)
{
}

void cMIDIMatchBranchNodeEndpoint::TriggerAction(const std::vector<UBYTE>& nibbles) const
{
    std::vector<UBYTE> bytes;
    bytes.reserve(nibbles.size() / 2);
    for (std::size_t i = 0; i + 1 < nibbles.size(); i += 2)
        bytes.push_back(static_cast<UBYTE>(nibbles[i] * 16 + (nibbles[i + 1] & 0x0F)));
    if (mListener)
        mListener->MIDIMatchTriggered(mIdentifier, bytes);
}

std::string cMIDIMatchBranchNodeEndpoint::GetStringToMatch() const
{
    std::string text;
    text.reserve(mPattern.size());
    for (const sMIDIMatchNibble& nibble : mPattern)
    {
        if (nibble.mWildcard)
        {
            text += '*';
            continue;
        }
        char digit[4];
        std::snprintf(digit, sizeof digit, "%01X", static_cast<unsigned>(nibble.mValue & 0x0F));
        text += digit;
    }
    return text;
}
