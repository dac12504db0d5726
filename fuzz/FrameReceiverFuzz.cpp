// libFuzzer target for the KVNet frame receiver: arbitrary bytes, split at
// places the input chooses, must never read or write outside the codec's
// buffers, and every delivered message must hold the length it announces.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cConnectionBase.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
class cFuzzCodec : public cConnectionBase
{
public:
    void SendMessage(const cKVNetMessage&) override {}
    void SendMessage(const UBYTE*, UWORD) override {}
    void KVNetMessageReceived(cKVNetMessage& message) override
    {
        // Touch every byte the message claims to hold.
        unsigned sum = 0;
        for (int i = 0; i < message.mLength; ++i)
            sum += message.Data()[i];
        mSink += sum;
        // Round trip: what was received packs to a frame of the announced size.
        if (PackageMessage(message) != message.mLength + 12)
            std::abort();
    }
    void UtilMessageReceived(UBYTE* data, UWORD length) override
    {
        for (UWORD i = 0; i < length; ++i)
            mSink += data[i];
    }
    void CheckDisconnectMessage(UBYTE* data, UWORD length) override { UtilMessageReceived(data, length); }
    unsigned mSink = 0;
};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static std::FILE* sQuiet = std::fopen("/dev/null", "w");
    SetTracePrintStream(sQuiet);
    cFuzzCodec codec;
    // The first byte chooses the chunk size, so splits across calls are explored too.
    std::size_t chunk = size > 0 ? (data[0] % 64) + 1 : 1;
    for (std::size_t offset = 0; offset < size; offset += chunk)
    {
        const std::size_t length = (size - offset) < chunk ? (size - offset) : chunk;
        codec.MessageReceived(data + offset, static_cast<ULONG>(length));
    }
    return 0;
}
