#pragma once

// Test stand-ins for the objects soft keys talk to: a probe that keeps the
// bytes of each parameter (answering a sync with them), relays what it is
// sent to its other subscribers and records it; an LED callback that keeps
// every colour it is given; and a fixture that builds soft controls through
// a factory with assignment helpers of a small mixer.

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/SoftControls/cSoftControl.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"
#include "ZEMCommon/SoftControls/cSoftControlFactory.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace SoftKeyTest
{
using tBytes = std::vector<UBYTE>;

inline tBytes BytesOf(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

inline tBytes Word(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

class cByteProbe : public cNetObject
{
public:
    cByteProbe(const char* name, UWORD numberOfParameters)
        : cNetObject(name, numberOfParameters, false, false)
    {
    }
    ~cByteProbe() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + GetNumberOfParameters())
        {
            mReceived.emplace_back(message.mMethod, BytesOf(message));
            mValues[message.mMethod] = BytesOf(message);
            InformOtherObjects(message);
            return;
        }
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
            return;
        cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        const auto value = mValues.find(sourceMethod);
        if (value == mValues.end())
            return;
        Fill(mOutMessage, value->second);
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = destinationMethod;
        SyscallSendMessage(mOutMessage);
    }

    // A change of the probe's own parameter: every subscriber hears it.
    void Publish(UWORD method, const tBytes& bytes)
    {
        mValues[method] = bytes;
        cKVNetMessage message;
        Fill(message, bytes);
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mMethod = method;
        InformOtherObjects(message);
    }
    // What the probe was sent on method, in order.
    std::vector<tBytes> ReceivedOn(UWORD method) const
    {
        std::vector<tBytes> result;
        for (const auto& entry : mReceived)
            if (entry.first == method)
                result.push_back(entry.second);
        return result;
    }
    size_t ReceivedCount() const { return mReceived.size(); }
    void ClearReceived() { mReceived.clear(); }

private:
    void Fill(cKVNetMessage& message, const tBytes& bytes) const
    {
        message.SetLength(UWORD(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(int(i), bytes[i]);
        message.mSource = GetHandle();
    }

    std::map<UWORD, tBytes> mValues;
    std::vector<std::pair<UWORD, tBytes>> mReceived;
};

class cLEDColours : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD index, eRGBLEDColours colour) override
    {
        mCalls.emplace_back(index, colour);
        mColours[index] = colour;
    }
    eRGBLEDColours Colour(UWORD index) const
    {
        const auto colour = mColours.find(index);
        return colour == mColours.end() ? eRGBLEDOff : colour->second;
    }
    // Every call, in order.
    std::vector<std::pair<UWORD, eRGBLEDColours>> mCalls;

private:
    std::map<UWORD, eRGBLEDColours> mColours;
};

// Four mono groups, six mono auxes (buses 4 to 9), two PAFL buses and the
// given main mix, stereo.
inline sMixerConfigurationSettings TestMixerConfiguration(eMainMixMode main = eMainMixLR)
{
    sMixerConfigurationSettings settings = sMixerConfigurationSettings::Default();
    settings.mNumberOfMonoGroups = 4;
    settings.mNumberOfMonoAuxes = 6;
    settings.mMainMixMode = main;
    settings.mNumberOfPAFLs = 2;
    return settings;
}

class cSoftControlFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mRecorder = std::make_unique<cLinkCommandRecorder>();
        UseMixer(TestMixerConfiguration());
    }
    void TearDown() override
    {
        mHelpers.reset();
        mRecorder.reset();
        cRouterFixture::TearDown();
    }

    // New helpers for the mixer, as the surface names them.
    void UseMixer(const sMixerConfigurationSettings& mixer)
    {
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
            "Surface Soft Control Assignement Helper", "", "Metering Repeater", "Surface MIDI Manager",
            "Surface Scene Manager", mixer, sInputConfigurationSettings());
    }
    // A control of the "Surface" keys, its links made.
    std::unique_ptr<cSoftControl> BuildWith(const cSoftControlFactoryBase& factory, const cSoftSetting& setting,
                                            UWORD index, bool ledPosition)
    {
        std::unique_ptr<cSoftControl> control(
            factory.FromSoftSetting(&setting, index, ledPosition, &mLEDs, "Surface", mHelpers.get()));
        Pump();
        return control;
    }
    // No control without a setting or without helpers, each traced.
    void ExpectMissingInputsRefused(const cSoftControlFactoryBase& factory)
    {
        cTraceCapture capture;
        const cSpillsSoftSetting spill(eRGBLEDRed);
        EXPECT_EQ(nullptr, factory.FromSoftSetting(nullptr, 0, false, &mLEDs, "Surface", mHelpers.get()));
        EXPECT_TRUE(capture.Contains("SoftSetting cannot be NULL"));
        EXPECT_EQ(nullptr, factory.FromSoftSetting(&spill, 0, false, &mLEDs, "Surface", nullptr));
        EXPECT_TRUE(capture.Contains("SoftControlAssignmentHelpers cannot be NULL"));
    }

    std::unique_ptr<cLinkCommandRecorder> mRecorder;
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    cLEDColours mLEDs;
};
} // namespace SoftKeyTest
