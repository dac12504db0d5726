#pragma once

// Front end of one mix channel's graphic EQ ("Graphic EQ, Mix Channel %02d -
// Intermediate"): caches the unit's faders, type, bypass and band words (the
// words the response graph draws), tells clients what changed and, for a
// stereo mix, carries the left unit's results to the right unit, which so
// never computes.
//
// Its parameters: 4096 bypass, 4097 settings record, 4098 type, 4099
// band-coefficient record, 4100 graph invalidate (one byte 0), 4101 + band
// band records (relayed to the partner), 4129 + band faders.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "DedodUri/Core/EQ/GraphicEQConsts.h"
#include "KVNet/Core/cNetObject.h"

class cGraphicEqIntermediate : public cNetObject, public iAudioCorePart
{
public:
    enum eParameter : UWORD
    {
        P_BYPASS = PARAMETER_BASE + 0,
        P_SETTINGS = PARAMETER_BASE + 1,
        P_TYPE = PARAMETER_BASE + 2,
        P_BAND_COEFFICIENTS = PARAMETER_BASE + 3,
        P_GRAPH_INVALIDATE = PARAMETER_BASE + 4,
        P_FIRST_BAND_RECORD = PARAMETER_BASE + 5,
        P_FIRST_FADER = PARAMETER_BASE + 33,
    };
    static constexpr UWORD cNumberOfParameters = 61;

    // unit: the mix's (left) unit; partner: the right unit of a stereo mix, or null.
    cGraphicEqIntermediate(const char* name, const char* unit, const char* partner);
    ~cGraphicEqIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UWORD GetFader(int band) const { return mFaders[band]; }
    const ULONG* GetWords(int band) const { return mWords[band]; }
    UBYTE GetBypass() const { return mBypass; }
    UBYTE GetType() const { return mType; }

private:
    // The unit's whole state: tells what changed, then relays it.
    void GraphicSet(const cKVNetMessage& message);
    void BandCoefficients(const cKVNetMessage& message);
    // Tells a value to every subscriber but the sender of the message being handled.
    void InformFrom(const cKVNetMessage& cause, UWORD method, const UBYTE* payload, int length);
    void InformBandCoefficients(const cKVNetMessage& cause, int band);
    void InformGraphInvalidate(const cKVNetMessage& cause);
    // The band-coefficient record of a band.
    void WriteBandCoefficients(int band, UBYTE* record) const;
    bool Refuse(const cKVNetMessage& message, int length) const;

    UWORD mFaders[GraphicEQ::cNumberOfBands];
    ULONG mWords[GraphicEQ::cNumberOfBands][GraphicEQ::cWordsPerBand];
    UBYTE mBypass = 0;
    UBYTE mType = 0;
};
