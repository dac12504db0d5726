#pragma once

// "Global Metering Sources": the system-wide choice of metering source point
// for input meters and for mix meters (eMeterType values), kept in
// battery-backed storage and in scenes (status record version 2).

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "DedodUri/Protocol/MeteringSourcesProtocol.h"
#include "KVNet/Core/cNetObject.h"

class cNonVolatileStorageManager;

class cMeteringSourcesGlobal : public cNetObject, public iAudioCorePart
{
public:
    using eParameter = MeteringSourcesProtocol::Global::eParameter;
    static constexpr eParameter P_INPUT_SOURCE = MeteringSourcesProtocol::Global::P_INPUT_SOURCE;
    static constexpr eParameter P_MIX_SOURCE = MeteringSourcesProtocol::Global::P_MIX_SOURCE;
    static constexpr UWORD cNumberOfParameters = MeteringSourcesProtocol::Global::cNumberOfParameters;
    static constexpr UWORD cFirstSentinel = 0xA55A;
    static constexpr UWORD cSecondSentinel = 0x12AB;
    static constexpr UBYTE cStatusVersion = 2;
    static constexpr UWORD cStatusLength = 3;
    // "Post Digital Attenuation" is no longer offered for inputs: it reads as "Post Preamp".
    static constexpr SLONG cRetiredInputSource = 1;
    static constexpr SLONG cReplacementInputSource = 2;
    static constexpr SLONG cDefaultInputSource = 5;
    static constexpr SLONG cDefaultMixSource = 15;

    explicit cMeteringSourcesGlobal(cNonVolatileStorageManager& storage);
    ~cMeteringSourcesGlobal() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void GetStatus(const cKVNetMessage& request);
    void SetStatus(const cKVNetMessage& message);

    SLONG GetInputSource() const { return *mInputSource; }
    SLONG GetMixSource() const { return *mMixSource; }

private:
    UWORD* mSentinel1 = nullptr;
    SLONG* mInputSource = nullptr;
    SLONG* mMixSource = nullptr;
    UWORD* mSentinel2 = nullptr;
};
