#pragma once

// Front end of one input's high-pass filter ("Highpass Filter Input Channel
// %02d - Intermediate"): keeps frequency, slope type and bypass for the
// clients, computes both biquads on every change and sends them with the
// settings as one HPF-set record to the filter (and to the right-hand
// member's of a stereo pair).

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "KVNet/Core/cNetObject.h"

class cHighPassFilterIntermediate : public cNetObject, public iAudioCorePart
{
public:
    static constexpr UWORD M_HPF_SET = ParameterFamily::Base(EqualiserProtocol::HPFIntermediate::eSet);
    static constexpr UWORD P_BYPASS = ParameterFamily::Base(EqualiserProtocol::HPFIntermediate::eBypass);
    static constexpr UWORD P_FREQUENCY = ParameterFamily::Base(EqualiserProtocol::HPFIntermediate::eFrequency);
    static constexpr UWORD P_TYPE = ParameterFamily::Base(EqualiserProtocol::HPFIntermediate::eType);
    static constexpr UWORD cNumberOfParameters = EqualiserProtocol::HPFIntermediate::cNumberOfParameters;

    // filter: the filter's audio object (the left one of a pair); partner: the right-hand one or null.
    cHighPassFilterIntermediate(const char* name, const char* filter, const char* partner, double scale = 1.0);
    ~cHighPassFilterIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UWORD GetFrequency() const { return mFrequency; }
    UBYTE GetType() const { return mType; }
    bool GetBypass() const { return mBypass; }

private:
    void Recompute();
    void HandleRecord(const cKVNetMessage& message);

    UWORD mFrequency = 0;
    UBYTE mType = 0;
    bool mBypass = true;
    double mScale;
};
