#include "ZEMCommon/cAnalogueInputDriverBase.h"

#include "ZEMCommon/cAnalogueInput.h"
#include "KVNet/Core/cTrace.h"

// clang-format off
const sMicPreLookup cAnalogueInputDriverBase::MIC_PRE_LOOKUP[cNumberOfMicPreGains] = {
    { 72, -2048}, { 72, -1792}, { 72, -1536}, { 72, -1280}, { 72, -1024}, { 72, -768}, { 72, -512}, { 72, -256},
    { 72,     0}, { 64,     0}, { 64,     0}, { 68,     0}, { 40,     0}, { 32,    0}, { 36,    0}, {130,    0},
    {  2,     0}, { 66,     0}, {104,     0}, { 34,     0}, {100,     0}, {134,    0}, { 70,    0}, { 38,    0},
    {131,     0}, { 35,     0}, { 24,     0}, { 20,     0}, { 18,     0}, { 18,    0}, { 22,    0}, { 19,    0},
    {129,     0}, { 33,     0}, { 97,     0}, { 69,     0}, { 17,     0}, { 88,    0}, { 86,    0}, { 48,    0},
    { 54,     0}, { 81,     0}, { 49,     0}, { 53,     0}, { 53,     0}, {112,    0}, { 23,    0}, {113,    0},
    { 87,     0}, { 55,     0}, { 55,     0}, {119,     0}, {119,     0}, {119,  256}, {119,  512}, {119,  768},
    {119,  1024}, {119,  1280}, {119,  1536}, {119,  1792}, {119,  2048},
};
// clang-format on

int cAnalogueInputDriverBase::MicPreLookupIndex(GAIN gain)
{
    if (gain > 15360)
        return cNumberOfMicPreGains - 1;
    if (gain < 0)
        return 0;
    return gain / 256;
}

cAnalogueInputDriverBase::cAnalogueInputDriverBase(cUSBManager* manager)
    : cUSBDriverBase(manager)
{
}

cAnalogueInputDriverBase::~cAnalogueInputDriverBase() = default;

void cAnalogueInputDriverBase::MuteInput(UBYTE) {}

void cAnalogueInputDriverBase::UnMuteInput(UBYTE) {}

cAnalogueInput* cAnalogueInputDriverBase::Socket(UBYTE socket, const char* what) const
{
    cAnalogueInput* input = GetAnalogueInput(socket);
    if (!input)
        KV_ERR("%s: analogue input socket %d does not exist", what, socket);
    return input;
}

void cAnalogueInputDriverBase::SetRecallFilter(UBYTE socket, bool safe)
{
    if (cAnalogueInput* input = Socket(socket, "Recall filter"))
        input->SetRecallFilter(safe);
}

void cAnalogueInputDriverBase::MIDISetGain(UBYTE socket, GAIN gain)
{
    if (cAnalogueInput* input = Socket(socket, "MIDI gain"))
        input->SetGain(gain);
}

void cAnalogueInputDriverBase::MIDISetPad(UBYTE socket, bool pad)
{
    if (cAnalogueInput* input = Socket(socket, "MIDI pad"))
        input->SetPad(pad);
}

void cAnalogueInputDriverBase::MIDISetPhPwr(UBYTE socket, bool phantom)
{
    if (cAnalogueInput* input = Socket(socket, "MIDI phantom power"))
        input->SetPhPwr(phantom);
}

bool cAnalogueInputDriverBase::GetPad(UBYTE socket) const
{
    const cAnalogueInput* input = Socket(socket, "Pad query");
    return input && input->GetPad();
}

bool cAnalogueInputDriverBase::GetPhantomPower(UBYTE socket) const
{
    const cAnalogueInput* input = Socket(socket, "Phantom power query");
    return input && input->GetPhantomPower();
}
