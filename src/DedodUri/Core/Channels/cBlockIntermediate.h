#pragma once

// Base of the front ends of the channel processing blocks ("... -
// Intermediate"): the object the control side talks to. It keeps the last
// value of each parameter it carries, relays every value between the control
// side and the block's audio object, and drives the right-hand member's audio
// object of a stereo channel as well. It writes no processor, keeps no
// storage and has no status record; system methods are the framework's.
//
// Its links, queued with the system builder when it is built: for each
// carried parameter in order, audio object -> front end (sync now,
// bidirectional); then, for a stereo channel, front end -> partner (one way,
// no sync). Informing skips the sender, so a value sent to the front end
// reaches each audio object once and never comes back.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "DedodUri/Core/Channels/cBlockParameter.h"
#include "KVNet/Core/cNetObject.h"

#include <vector>

// One parameter a front end carries and the form in which it is cached.
struct sBlockIntermediateParameter
{
    UWORD mMethod;
    eBlockWire mWire; // Byte, Bool (cached as 0 or 1), Word (gains too, as received) or Record
    UWORD mRecordSize;
};

class cBlockIntermediate : public cNetObject, public iAudioCorePart
{
public:
    // parameters: the carried parameters in link order; audioObject: the
    // block's audio object (null: none); partner: the right-hand member's
    // audio object of a stereo channel (null for a mono channel).
    template<int tCount>
    cBlockIntermediate(const char* name, UWORD numberOfParameters,
                       const sBlockIntermediateParameter (&parameters)[tCount], const char* audioObject,
                       const char* partner)
        : cBlockIntermediate(name, numberOfParameters, parameters, tCount, audioObject, partner)
    {
    }
    ~cBlockIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The cached value in its travelling form; empty for a method not carried.
    const std::vector<UBYTE>& GetCached(UWORD method) const;
    // A cached byte, bool or word as a number (0 for a method not carried).
    SLONG GetCachedValue(UWORD method) const;

protected:
    // Caches a byte, bool or word (a gain as its word) the owner set, without
    // relaying it; a method not carried as such a value is refused (traced).
    void SetCachedValue(UWORD method, SLONG value);

private:
    cBlockIntermediate(const char* name, UWORD numberOfParameters, const sBlockIntermediateParameter* parameters,
                       int count, const char* audioObject, const char* partner);
    const sBlockIntermediateParameter* Find(UWORD method) const;
    static int CachedSize(const sBlockIntermediateParameter& parameter);

    const sBlockIntermediateParameter* mParameters;
    int mCount;
    // By parameter number; a method not carried has an empty entry.
    std::vector<std::vector<UBYTE>> mCache;
};
