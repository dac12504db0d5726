// libFuzzer target for the expander link's reply handling: arbitrary reads,
// interleaved with exchange steps and timer ticks, must never read outside
// what was received nor index outside the device and type tables.

#include "DravexReturnBytesRunner.h"
#include "KVNet/Core/cTrace.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::FILE* sQuiet = std::fopen("/dev/null", "w");
    SetTracePrintStream(sQuiet);
    DravexReturnBytesFuzz::Run(data, size);
    return 0;
}
