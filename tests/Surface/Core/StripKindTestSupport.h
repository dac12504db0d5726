#pragma once

// What the tests of the strip kinds share: building a message with a given
// payload, reading back the words and bytes a probe received, and a strip
// config.

#include "ChannelStripFakes.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "Surface/Core/Strips/iChannelStripParts.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cDravexStatusManager.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <memory>
#include <utility>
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
    return ChannelStripFakes::Payload(method, payload);
}

inline void Deliver(cNetObject& object, UWORD method, const std::vector<UBYTE>& payload)
{
    cKVNetMessage message = Message(method, payload);
    object.EntrypointMessage(message);
}

// A switch parameter of a strip and the name its trace gives it.
struct sSwitchParameter
{
    UWORD mMethod;
    const char* mWhat;
};

// Each switch sent a byte beyond 1 is traced as a bad conversion naming the
// strip and the parameter.
template<std::size_t N>
void ExpectBadSwitchBytesNamed(cNetObject& strip, const char* stripName, const sSwitchParameter (&parameters)[N])
{
    for (const sSwitchParameter& parameter : parameters)
    {
        cTraceCapture trace;
        Deliver(strip, parameter.mMethod, {0x03});
        EXPECT_TRUE(trace.Contains(std::string("ERROR: Bad conversion to boolean for UBYTE with value 0x3 (\"") +
                                   stripName + "\" " + parameter.mWhat + ")"))
            << parameter.mWhat << "\n"
            << trace.Printed();
    }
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

// The same with the channel mapper and the expander managers the mix and
// input kinds take. The test sets the engine's mixer first, then calls
// MakeMapper().
template<typename tStrip>
class cMappedStripKindFixture : public cStripKindFixture<tStrip>
{
protected:
    void MakeMapper()
    {
        mSurfaceExpanders = std::make_unique<cDravexStatusManager>(nullptr, "Test Surface Expanders");
        mRackExpanders = std::make_unique<cDravexStatusManager>(nullptr, "Test Rack Expanders");
        mMapper = std::make_unique<cMorvashChannelMapperDiscovery>(
            "Test Mapper", &this->mEngine, mSurfaceExpanders.get(), mRackExpanders.get(), nullptr);
    }
    void TearDown() override
    {
        this->mA.reset();
        this->mB.reset();
        this->mStrip.reset();
        mMapper.reset();
        mSurfaceExpanders.reset();
        mRackExpanders.reset();
        cStripKindFixture<tStrip>::TearDown();
    }
    // A new strip of the kind from its leading arguments (the parts around it
    // follow), with two new listeners.
    template<typename... tArgs>
    tStrip& MakeStrip(tArgs&&... args)
    {
        this->mA.reset();
        this->mB.reset();
        this->mStrip.reset();
        this->mStrip = std::make_unique<tStrip>(std::forward<tArgs>(args)..., &this->mManager, &this->mEngine,
                                                mMapper.get(), mSurfaceExpanders.get(), mRackExpanders.get());
        this->mA = this->NewListener(0);
        this->mB = this->NewListener(1);
        return *this->mStrip;
    }
    void Patch(UWORD method, int entries, int index, sAudioSource source)
    {
        cKVNetMessage message = ChannelStripFakes::PatchTable(method, entries, {{index, source}});
        mMapper->EntrypointMessage(message);
    }

    std::unique_ptr<cDravexStatusManager> mSurfaceExpanders;
    std::unique_ptr<cDravexStatusManager> mRackExpanders;
    std::unique_ptr<cMorvashChannelMapperDiscovery> mMapper;
};

// One recorded link line, as the link recorder writes it.
inline std::string Link(const std::string& source, unsigned sourceMethod, const std::string& destination,
                        unsigned destinationMethod, int sync, int remove, int both)
{
    char head[32];
    std::snprintf(head, sizeof(head), " 0x%X -> ", sourceMethod);
    char tail[96];
    std::snprintf(tail, sizeof(tail), " 0x%X sync %d remove %d bidirectional %d", destinationMethod, sync, remove,
                  both);
    return source + head + destination + tail;
}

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
