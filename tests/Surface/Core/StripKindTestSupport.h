#pragma once

// What the tests of the strip kinds share: building a message with a given
// payload, reading back the words and bytes a probe received, and a strip
// config.

#include "ChannelStripFakes.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/cChannelListener.h"
#include "Surface/Core/cOfflineStripDrivers.h"
#include "Surface/Core/iChannelStripParts.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <string>

#include <cstdio>
#include <memory>
#include <vector>

namespace StripKindTestSupport
{
inline sStripConfig Config(eChannelStripType type, UBYTE number)
{
    sStripConfig config;
    config.mStripType = type;
    config.mStripNumber = number;
    return config;
}

inline cKVNetMessage Message(UWORD method, const std::vector<UBYTE>& payload)
{
    cKVNetMessage message(static_cast<UWORD>(payload.size()));
    message.mMethod = method;
    for (size_t i = 0; i < payload.size(); ++i)
        message.SetDataBufferUBYTE(static_cast<int>(i), payload[i]);
    return message;
}

inline void Deliver(cNetObject& object, UWORD method, const std::vector<UBYTE>& payload)
{
    cKVNetMessage message = Message(method, payload);
    object.EntrypointMessage(message);
}

inline std::vector<UBYTE> Word(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

inline std::vector<UBYTE> Bytes(const cKVNetMessage& message)
{
    std::vector<UBYTE> bytes;
    for (int i = 0; i < message.mLength; ++i)
        bytes.push_back(message.GetDataBufferUBYTE(i));
    return bytes;
}

// The payloads the probe received with method, each as its bytes.
inline std::vector<std::vector<UBYTE>> Payloads(const cProbeObject& probe, UWORD method)
{
    std::vector<std::vector<UBYTE>> payloads;
    for (const cKVNetMessage& message : probe.ReceivedWith(method))
        payloads.push_back(Bytes(message));
    return payloads;
}

// One-byte or one-word values the probe received with method.
inline std::vector<UWORD> Values(const cProbeObject& probe, UWORD method)
{
    std::vector<UWORD> values;
    for (const cKVNetMessage& message : probe.ReceivedWith(method))
        values.push_back(message.mLength >= 2 ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0));
    return values;
}
// A mixer configuration by its counts, in the order of the bus blocks.
inline sMixerConfigurationSettings Mixer(int monoGroups, int stereoGroups, int monoFX, int stereoFX, int monoAux,
                                         int stereoAux, eMainMixMode main, bool mainStereo = false, int pafls = 0,
                                         int monoMatrices = 0, int stereoMatrices = 0)
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = UBYTE(monoGroups);
    mixer.mNumberOfStereoGroups = UBYTE(stereoGroups);
    mixer.mNumberOfMonoFXSends = UBYTE(monoFX);
    mixer.mNumberOfStereoFXSends = UBYTE(stereoFX);
    mixer.mNumberOfMonoAuxes = UBYTE(monoAux);
    mixer.mNumberOfStereoAuxes = UBYTE(stereoAux);
    mixer.mMainMixMode = main;
    mixer.mMainLRStereo = mainStereo;
    mixer.mNumberOfPAFLs = UBYTE(pafls);
    mixer.mNumberOfMonoMatrices = UBYTE(monoMatrices);
    mixer.mNumberOfStereoMatrices = UBYTE(stereoMatrices);
    return mixer;
}

// The parameter methods the probe received, in order; the probe forgets them.
inline std::vector<UWORD> TakeParameterMethods(cProbeObject& probe)
{
    std::vector<UWORD> methods;
    for (const cKVNetMessage& message : probe.Received())
        if (message.mMethod >= PARAMETER_BASE)
            methods.push_back(message.mMethod);
    probe.ClearReceived();
    return methods;
}

// The parts around a strip kind under test: its settings, a recording bank
// with two physical strip views, the board drivers, the strip's recorded
// links and a probe standing for the engine.
template<typename tStrip>
class cStripKindFixture : public cRouterFixture
{
protected:
    void TearDown() override
    {
        mA.reset();
        mB.reset();
        mStrip.reset();
        mProbe.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    std::unique_ptr<cChannelListener> NewListener(UBYTE index)
    {
        return std::make_unique<cChannelListener>(&mBank, index, index, &mDisplay, index, &mLEDs);
    }

    ChannelStripFakes::cFakeStripManager mManager;
    ChannelStripFakes::cFakeEngineView mEngine;
    ChannelStripFakes::cRecordingBank mBank;
    cOfflineStripDisplayDriver mDisplay;
    cOfflineStripLEDDriver mLEDs{12, false};
    std::vector<std::string> mLinks;
    std::unique_ptr<tStrip> mStrip;
    std::unique_ptr<cChannelListener> mA;
    std::unique_ptr<cChannelListener> mB;
    std::unique_ptr<cProbeObject> mProbe;
};

// The recorded link lines whose destination is destination's method own.
inline std::vector<std::string> LinksTo(const std::vector<std::string>& lines, const std::string& destination, int own)
{
    char method[24];
    std::snprintf(method, sizeof(method), " 0x%X sync", own);
    const std::string tail = " -> " + destination + method;
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.find(tail) != std::string::npos)
            found.push_back(line);
    return found;
}
} // namespace StripKindTestSupport
