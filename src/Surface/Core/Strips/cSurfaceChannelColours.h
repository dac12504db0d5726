#pragma once

// "Surface Channel Colours": the surface's copy of the colour of every audio
// channel of the engine, taken from the engine's name/colour manager of each
// channel type. Strips that show a send colour their rotary with the colour
// of the channel that receives it. Once the last colour of the first sync
// has come, every change tells the owner (the bank switcher manager) to have
// the strips refresh their send colours.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Strips/iChannelStripParts.h"

class iSurfaceEngineView;

// Told when the strips must take their send colours again.
class iChannelColoursOwner
{
public:
    virtual ~iChannelColoursOwner() = default;
    virtual void UpdateChannelColours() = 0;
};

class cSurfaceChannelColours : public cNetObject
{
public:
    static constexpr char cObjectName[] = "Surface Channel Colours";
    static constexpr UWORD cNumberOfParameters = 470;
    static constexpr UWORD cLastColourMethod = PARAMETER_BASE + cNumberOfParameters - 1;

    // owner is told of changes and may be null; engine gives the prefix of
    // the engine's object names and may be null.
    cSurfaceChannelColours(iChannelColoursOwner* owner, const iSurfaceEngineView* engine);
    ~cSurfaceChannelColours() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // The colour of a channel; 0 (traced) for a type without colours here or
    // a number at or above the type's channel count.
    UBYTE GetChannelColour(eChannelStripType type, UBYTE number) const;
    bool GetAllReceived() const { return mAllReceived; }

    // The two steps of taking a colour; slot is the parameter number. True
    // when the colour changed.
    bool StoreChannelColour(UWORD slot, UBYTE colour);
    void LastColourRecieved();

private:
    void CreateAssignments(const char* prefix);

    iChannelColoursOwner* mOwner;
    UBYTE mColours[cNumberOfParameters] = {};
    bool mAllReceived = false;
};
