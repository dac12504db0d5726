#pragma once

// What the input mixer asks of channel ganging: whether an input is in an
// input gang, which one, and what the gang holds. Ganging keeps a pointer to
// the input mixer, which the mixer sets when it is built, so that linking a
// gang can copy the first member's settings through the mixer's Sync
// operations.

#include "KVNet/Core/KVTypes.h"

class cInputMixer;

// One gang of channel strips.
struct sChannelGang
{
    static constexpr int cNumberOfMembers = 16;
    static constexpr int cNumberOfLinks = 13;
    static constexpr UBYTE cEmptyMember = 255;
    // For inputs the low 7 bits of a member byte are the input number.
    static constexpr UBYTE cInputMask = 0x7F;
    static constexpr ULONG cInputGang = 1;

    // The link flags the mixers read (the 10th to the 13th).
    enum eLink : int
    {
        eLinkFader = 9,
        eLinkMute = 10,
        eLinkPanAndImage = 11,
        eLinkRouting = 12,
    };

    ULONG mStripType = 0;
    UBYTE mMembers[cNumberOfMembers];
    bool mLinks[cNumberOfLinks] = {};

    sChannelGang()
    {
        for (UBYTE& member : mMembers)
            member = cEmptyMember;
    }

    bool IsInputGang() const { return mStripType == cInputGang; }
    bool IsLinked(eLink link) const { return mLinks[link]; }
};

class iInputGanging
{
public:
    virtual ~iInputGanging() = default;

    // The input is a member of an input gang (never while gang linking is prevented).
    virtual bool IsInputInGang(UBYTE input) const = 0;
    virtual UBYTE GetInputGangNumber(UBYTE input) const = 0;
    // Gangs 0..15; null for another number.
    virtual const sChannelGang* GetGang(UBYTE gang) const = 0;
    virtual void SetInputMixer(cInputMixer* mixer) = 0;
};
