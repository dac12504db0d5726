#pragma once

// The patching model on a router (or on the default audio core): a point
// manager whose points are worded by a small stand-in ("target 2.14", the
// invalid target "Unassigned", the muted source "Muted"), the default
// configurations, and the services every socket reaches.

#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <memory>

class cDefaultUIConfiguration : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = sMixerConfigurationSettings::Default();
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = sInputConfigurationSettings();
        return true;
    }
};

class cSocketsPointTexts : public iAudioPointTexts
{
public:
    sAudioPointTexts Texts(const cAudioSendPoint& point) const override
    {
        const sAudioSource source = point.GetSource();
        if (source.mSourceType == eAudioSourceNone)
            return {QStringLiteral("Muted"), {}, {}};
        return {QStringLiteral("source %1.%2").arg(int(source.mSourceType)).arg(source.mSourceNumber), {}, {}};
    }
    sAudioPointTexts Texts(const cAudioReceivePoint& point) const override
    {
        const sAudioTarget target = point.GetTarget();
        if (target.mTargetType == eAudioTargetInvalid)
            return {QStringLiteral("Unassigned"), {}, {}};
        return {QStringLiteral("target %1.%2").arg(int(target.mTargetType)).arg(target.mTargetNumber), {}, {}};
    }
};

template<typename tBase>
class tPatchModelFixture : public tBase
{
protected:
    void SetUp() override
    {
        tBase::SetUp();
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mPoints = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName, nullptr,
                                                                  &mTexts, sUnitAddress{});
        mServices.mPoints = mPoints.get();
    }
    // Owners of points go first.
    void TearDown() override
    {
        mPoints.reset();
        tBase::Pump();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        tBase::TearDown();
    }

    cDefaultUIConfiguration mConfiguration;
    cSocketsPointTexts mTexts;
    sSocketServices mServices;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
};

class cSocketsFixture : public tPatchModelFixture<cRouterFixture>
{
protected:
    void TearDown() override
    {
        mSockets.reset();
        tPatchModelFixture<cRouterFixture>::TearDown();
    }
    void Build(const sSocketCounts& counts = sSocketCounts())
    {
        mSockets = std::make_unique<cSocketManager>(&mServices, counts);
    }
    cSocket* Input(cSocket::eSocketLocation location, int index) const
    {
        return mSockets->GetInputSockets(location).value(index);
    }
    cSocket* Output(cSocket::eSocketLocation location, int index) const
    {
        return mSockets->GetOutputSockets(location).value(index);
    }

    std::unique_ptr<cSocketManager> mSockets;
};
