/*
 * Turns a strip into its audio source and searches the mapper's output tables for the first entry
 * patched with it. The label of the table and the entry's position in it make up the text.
 */
#include "Surface/Core/Strips/cStripSocketText.h"

#include "Surface/Core/Processing/cChannelMapperDiscovery.h"

#include <cstdio>

namespace StripSocketText
{
namespace
{
struct sOutputTable
{
    // Points into the mapper's table, which it does not own; null makes the search find nothing.
    const sAudioSource* mEntries;
    int mFirst;
    int mCount;
    const char* mLabel;
};

// The 1-based position of source in entries [first, first + count), or 0.
int FindIn(const sOutputTable& table, const sAudioSource& source)
{
    if (!table.mEntries)
        return 0;
    for (int i = 0; i < table.mCount; ++i)
        if (table.mEntries[table.mFirst + i] == source)
            return i + 1;
    // Positions start at 1, which leaves 0 free to mean not found.
    return 0;
}
} // namespace

std::string Find(const cChannelMapperDiscovery* mapper, eChannelStripType type, UBYTE number, bool stereo)
{
    const std::string none = "      ";
    if (!mapper)
        return none;
    // Only the left leg of a stereo strip is looked up: stereo number 2 searches for source number
    // 4.
    const sAudioSource source(cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(type),
                              UWORD(stereo ? 2 * number : number));
    // The order of the rows is the search order. Positions count from mFirst, so entry 18 of the
    // GVOQ table reads "Ku5-3".
    const sOutputTable tables[] = {
        {mapper->GetLocalOutputSources(), 0, cChannelMapperDiscovery::cNumberOfLocalOutputs, "R-"},
        {mapper->GetDravex1OutputSources(), 0, cChannelMapperDiscovery::cNumberOfDravexOutputs, "Ku1-"},
        {mapper->GetDravex2OutputSources(), 0, cChannelMapperDiscovery::cNumberOfDravexOutputs, "Ku3-"},
        {mapper->GetGVOQOutputSources(), 0, 14, "S-"},
        {mapper->GetGVOQOutputSources(), 16, 32, "Ku5-"},
        {mapper->GetQOOutputSources(), 0, cChannelMapperDiscovery::cNumberOfQOOutputs, "M-"},
    };
    for (const sOutputTable& table : tables)
    {
        const int position = FindIn(table, source);
        if (position == 0)
            continue;
        // The longest label has 4 characters and an int at most 11, which with the terminator
        // fills 16.
        char text[16];
        std::snprintf(text, sizeof(text), "%s%d", table.mLabel, position);
        std::string socket = text;
        if (stereo)
            socket += "/";
        return socket;
    }
    return none;
}
} // namespace StripSocketText
