/*
 * Queues the words of the input, output, clock and status objects that a local and a remote
 * program keep in step. Each CreateStaticAssignments() names an object, has the source and
 * destination of a command filled in for it, then queues that command once per word number;
 * LinkRange and LinkRuns take the name and the words in one call. The bool passed with a name
 * tells a DedodUri object (true) from a surface one (false). Outside the option card link, surface
 * objects are linked only when HasSurface() holds. A false as last argument of Queue, QueueList or
 * QueueRange makes the link one-way; without it the link is two-way.
 */
#include "cIORemoteParameterLinks.h"

#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/iRemoteParameterLinkEnvironment.h"

namespace RemoteIOLinks
{
// One table row: a name pattern, how many objects carry it and which side they are on. The pattern
// is filled with numbers from 0 to mCount - 1, so a count of 8 gives 0 to 7.
struct sNumberedObjects
{
    const char* mFormat;
    int mCount;
    bool mOnDedodUri;
};
}

// ---- Option cards ----

cOptionCardRemoteParameterLink::cOptionCardRemoteParameterLink(iRemoteOptionCardIds* manager)
{
    if (!manager)
    {
        KV_ERR("Null RemoteOptionCardManager");
        return;
    }
    // The ids are copied once, here; CreateStaticAssignments() works from the copies and does not
    // ask the manager again.
    for (int slot = 0; slot < cNumberOfSlots; ++slot)
        mOptionCardIds[slot] = manager->OptionCardId(static_cast<UBYTE>(slot));
}

void cOptionCardRemoteParameterLink::CreateStaticAssignments()
{
    namespace cards = OptionCardProtocol;
    // fromUnit below changes the member for a moment, so the link's real direction is kept here to
    // be put back.
    const bool localIsMaster = mLocalIsMaster;
    for (int slot = 0; slot < cNumberOfSlots; ++slot)
    {
        mLocalIsMaster = localIsMaster;
        const bool onDedodUri = slot < cNumberOfDedodUriSlots;
        const UBYTE id = mOptionCardIds[slot];
        sParameterLinkingCommand command;
        command.mSync = 1;
        // The card's own state word (0x1000) always comes from the unit.
        const auto fromUnit = [&](const std::string& name) {
            // CreateSourceAndDestForLinkParam takes no direction argument, so the member has to be
            // false before the call and restored after it. The shared command is overwritten too
            // and left with mSync at 0: anything queued from it later would go the wrong way,
            // which is why fromUnit comes last in its branches.
            mLocalIsMaster = false;
            CreateSourceAndDestForLinkParam(name.c_str(), command, onDedodUri);
            command.mSync = 0;
            Queue(command, 0x1000, false);
            mLocalIsMaster = localIsMaster;
        };
        // The card's id picks the object name and the words. A slot whose id matches no branch
        // queues nothing.
        if (id == cards::cIdVOQ)
        {
            namespace VOQ = OptionCardProtocol::VOQStatus;
            CreateSourceAndDestForLinkParam(VOQ::cNameFormat, command, static_cast<UBYTE>(slot), onDedodUri);
            QueueList(command, {VOQ::P_ENABLE_REDUNDANT, VOQ::P_INPUT_ROUTING_MODE});
        }
        else if (id == cards::cIdMADI)
        {
            const std::string name = NumberedName("MADI Set-up Option Card, %02d", slot);
            CreateSourceAndDestForLinkParam(name.c_str(), command, onDedodUri);
            // 0x1000 is left out of this list because fromUnit queues it in its own direction;
            // 0x1004 is not linked.
            QueueList(command, {0x1002, 0x1003, 0x1005, 0x1006});
            fromUnit(name);
        }
        else if (id == cards::cIdQuorl)
        {
            const std::string name = NumberedName("Port B MADI Mk2 Status - Port %d", slot);
            CreateSourceAndDestForLinkParam(name.c_str(), command, onDedodUri);
            QueueList(command, {0x1001, 0x1002});
            fromUnit(name);
        }
        else if (id >= cards::cIdAesXlr0In5Out && id <= cards::cIdAesXlr3In2Out)
        {
            CreateSourceAndDestForLinkParam("Port B Plus AES Option Card, %02d", command, static_cast<UBYTE>(slot),
                                            onDedodUri);
            // Both ends are included, so four words are queued. Here 0x1000 goes in the link's
            // normal direction with the others, not through fromUnit.
            QueueRange(command, 0x1000, 0x1003);
        }
    }
    mLocalIsMaster = localIsMaster;
}

// ---- gigaVOQ ----

cGigaVOQStatusRemoteParameterLink::cGigaVOQStatusRemoteParameterLink(iRemoteParameterLinkEnvironment& environment)
    : mEnvironment(environment)
{
}

void cGigaVOQStatusRemoteParameterLink::CreateStaticAssignments()
{
    // Each call starts from a fresh command, so no source or destination carries over from the
    // object before.
    const auto link = [this](const std::string& name, bool onDedodUri) {
        sParameterLinkingCommand command;
        command.mSync = 1;
        MakeSlaveLinkCreateSourceAndDestForLinkParam(name.c_str(), command, onDedodUri);
        Queue(command, 0x1000, false);
    };
    link("Tarvex GigaVOQ Status", true);
    if (HasSurface())
        link("Surface GigaVOQ Status", false);
    for (int slot = 0; slot < cOptionCardRemoteParameterLink::cNumberOfSlots; ++slot)
    {
        const bool onDedodUri = slot < cOptionCardRemoteParameterLink::cNumberOfDedodUriSlots;
        // Slots from cNumberOfDedodUriSlots upwards belong to the surface; without one they are
        // passed over before their card type is asked for.
        if (!onDedodUri && !HasSurface())
            continue;
        // The type is read while the links are made, unlike the ids the option card link keeps
        // from its constructor.
        const UBYTE type = mEnvironment.GetTouchScreenOptionCardType(static_cast<UBYTE>(slot));
        if (type == OptionCardProtocol::eGigaVOQ || type == OptionCardProtocol::eFibreVOQ)
            link(NumberedName("Port B Giga VOQ Status - Port %d", slot), onDedodUri);
    }
}

// ---- One row each ----

void cPreampRemoteParameterLink::CreateStaticAssignments()
{
    constexpr RemoteIOLinks::sNumberedObjects cPreamps[] = {
        {SurfaceInputsProtocol::cAnalogueInputNamePattern, 8, false},
        {SurfaceInputsProtocol::cDravexAnalogueInputNamePattern, 32, false},
        {AnalogueInputProtocol::cLocalNamePattern, AnalogueInputProtocol::cNumberOfLocalInputs, true},
        {AnalogueInputProtocol::cDravexNamePattern, AnalogueInputProtocol::cNumberOfDravexInputs, true},
    };
    // Without a surface the first two rows are skipped whole. Each object left gets the words from
    // the gain's base to the pad's, with any that lie between.
    for (const auto& objects : cPreamps)
        if (objects.mOnDedodUri || HasSurface())
            for (int n = 0; n < objects.mCount; ++n)
                LinkRange(NumberedName(objects.mFormat, n).c_str(), objects.mOnDedodUri,
                          ParameterFamily::Base(AnalogueInputProtocol::eGain),
                          ParameterFamily::Base(AnalogueInputProtocol::ePad));
}

void cDigitalInputsRemoteParameterLink::CreateStaticAssignments()
{
    constexpr RemoteIOLinks::sNumberedObjects cInputs[] = {
        {SurfaceInputsProtocol::cDigitalInputNamePattern, 2, false},
        {SurfaceInputsProtocol::cDravexDigitalInputNamePattern, 16, false},
        {"DedodUri Dravex Digital Input, Number %02d", 32, true},
    };
    // First and last word are the same, so each object links one word: 50 objects with a surface
    // (2 + 16 + 32), 32 without.
    for (const auto& objects : cInputs)
        if (objects.mOnDedodUri || HasSurface())
            for (int n = 0; n < objects.mCount; ++n)
                LinkRange(NumberedName(objects.mFormat, n).c_str(), objects.mOnDedodUri, 0x1000, 0x1000);
}

void cDigitalOutputsRemoteParameterLink::CreateStaticAssignments()
{
    constexpr RemoteIOLinks::sNumberedObjects cOutputs[] = {
        {SurfaceInputsProtocol::cDravexDigitalOutputNamePattern, 16, false},
        {"DedodUri Dravex Digital Output, Number %02d", 32, true},
    };
    for (const auto& objects : cOutputs)
        if (objects.mOnDedodUri || HasSurface())
            for (int n = 0; n < objects.mCount; ++n)
                LinkRange(NumberedName(objects.mFormat, n).c_str(), objects.mOnDedodUri, 0x1000, 0x1000);
}

void cDravexNetObjectRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Dedoduri Dravex NetObject", true, 0x1000, 0x1013);
    if (HasSurface())
        LinkRange("Surface Dravex NetObject", false, 0x1000, 0x1013);
    // LinkRange above stops at 0x1013. The two words queued here go one way only, and 0x1014 is
    // not linked.
    sParameterLinkingCommand command;
    command.mSync = 1;
    MakeSlaveLinkCreateSourceAndDestForLinkParam("Dedoduri Dravex NetObject", command, true);
    QueueList(command, {0x1015, 0x1016}, false);
    if (!HasSurface())
        return;
    // Replaces the source and destination in the same command, so the DedodUri words must be
    // queued before this call.
    MakeSlaveLinkCreateSourceAndDestForLinkParam("Surface Dravex NetObject", command, false);
    QueueList(command, {0x1015, 0x1016}, false);
}

void cDravexStatusManagerRemoteParameterLink::CreateStaticAssignments()
{
    const auto link = [this](const char* name, bool onDedodUri) {
        sParameterLinkingCommand command;
        command.mSync = 1;
        MakeSlaveLinkCreateSourceAndDestForLinkParam(name, command, onDedodUri);
        // Two expander positions, each with its own words.
        for (UWORD j = 0; j < 2; ++j)
        {
            // The two positions alternate: j = 0 takes the even words 0x1002 to 0x1010, j = 1 the
            // odd ones 0x1003 to 0x1011.
            for (UWORD word = 0x1002; word <= 0x1010; word += 2)
                Queue(command, static_cast<UWORD>(word + j), false);
            // Four words in a row for each position: 0x1012 to 0x1015, then 0x1016 to 0x1019. With
            // the loop above, every word from 0x1002 to 0x1019 is queued exactly once.
            const UWORD first = static_cast<UWORD>(0x1012 + 4 * j);
            QueueRange(command, first, static_cast<UWORD>(first + 3), false);
        }
    };
    link("Dedoduri Dravex Status Manager", true);
    if (HasSurface())
        link("Surface Dravex Status Manager", false);
}

void cPSUStatusMonitorRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    command.mSync = 1;
    MakeSlaveLinkCreateSourceAndDestForLinkParam("Tarvex PSU Status", command, true);
    QueueList(command, {0x1000, 0x1001}, false);
    if (!HasSurface())
        return;
    MakeSlaveLinkCreateSourceAndDestForLinkParam("Surface PSU Status", command, false);
    QueueList(command, {0x1000, 0x1001}, false);
}

void cAudioClockSourceRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Audio Clock Source", true, 0x1000, 0x1000);
    // Lock state is the hardware's, but the link stays two-way.
    sParameterLinkingCommand command;
    command.mSync = 1;
    MakeSlaveLinkCreateSourceAndDestForLinkParam("PLL Locked Source", command, true);
    Queue(command, 0x1000);
    if (!HasSurface())
        return;
    MakeSlaveLinkCreateSourceAndDestForLinkParam("Surface PLL Locked", command, false);
    Queue(command, 0x1000);
}

void cWordClockRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Word Clock Out", true, 0x1000, 0x1000);
    LinkRange("DedodUri Word Clock BNC controller", true, 0x1000, 0x1000);
    if (HasSurface())
        LinkRange("Surface Word Clock BNC controller", false, 0x1000, 0x1000);
}

void cSurfaceAESSampleRateRemoteParameterLink::CreateStaticAssignments()
{
    // Without a surface this link queues nothing.
    if (HasSurface())
        LinkRange("Surface AES Sample Rate", false, 0x1000, 0x1000);
}

// Each pair is a first and a last word, both included. The gaps are 0x10E2, 0x10E5 to 0x10E6,
// 0x1127 to 0x1146 and 0x1148; a word is linked only if a run covers it.
void cChannelMapperRemoteParameterLink::CreateStaticAssignments()
{
    // Not linked: the table and talkback resets (commands that act once),
    // each surface's own headphone PAFL number, and numbers the mapper does
    // not handle.
    LinkRuns(ChannelMapperProtocol::cName, true,
             {{0x1000, 0x10E1}, {0x10E3, 0x10E4}, {0x10E7, 0x1126}, {0x1147, 0x1147}, {0x1149, 0x1149}});
}

void cOutputPolarityRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    command.mSync = 1;
    CreateSourceAndDestForLinkParam("Output Socket Polarity", command, true);
    QueueRange(command, 0x1000, 0x101F);
    // Queued in pairs, 0x1020 with 0x1040 up to 0x103F with 0x105F, so both words of one index
    // follow each other. With the range above, that covers 0x1000 to 0x105F.
    for (UWORD i = 0; i < 32; ++i)
        QueueList(command, {static_cast<UWORD>(0x1020 + i), static_cast<UWORD>(0x1040 + i)});
    if (HasSurface())
    {
        using namespace SurfaceInputsProtocol::OutputPolarity;
        // The ends of a run are included, hence the count less one as the last index.
        LinkRuns(cName, false,
                 {{OutputMethod(0), OutputMethod(cNumberOfOutputs - 1)},
                  {DravexOutputMethod(0), DravexOutputMethod(cNumberOfDravexOutputs - 1)}});
    }
}
