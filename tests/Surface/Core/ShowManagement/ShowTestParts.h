/*
 * Gives a show file manager an engine and a host that share one state. The host keeps a reference
 * to the engine and reads and writes its mMixer directly, so a mixer configuration sent through
 * the host is what both report next. Sends take effect at once, and counters and lists show the
 * test how often they happened.
 */
#pragma once

// The program around a show file manager in tests: the engine's
// configurations as plain values, and a host that answers from them with an
// ample disk and no USB drive unless told.

#include "Surface/Core/ShowManagement/cConfigurationArchiverRestorers.h"
#include "Surface/Core/ShowManagement/cShowFileManager.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QString>

#include <vector>

namespace ShowTestParts
{
// Each call reports success, so an engine that fails to answer cannot be played with this class.
class cShowTestEngine : public iShowEngineConfiguration
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInput;
        return true;
    }
    bool SendInputConfiguration(const sInputConfigurationSettings& settings) override
    {
        // Stored as well as counted, so the next GetInputConfiguration returns what was sent.
        mInput = settings;
        ++mInputSends;
        return true;
    }
    bool GetMIDIChannelNumber(UBYTE& channel) const override
    {
        channel = mMIDIChannel;
        return true;
    }
    bool SetMIDIChannelNumber(UBYTE channel) override
    {
        mMIDIChannel = channel;
        return true;
    }

    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
    UBYTE mMIDIChannel = 3;
    int mInputSends = 0;
};

// Holds the engine by reference, so the engine must outlive it.
class cShowTestHost : public iShowFileManagerHost
{
public:
    explicit cShowTestHost(cShowTestEngine& engine)
        : mEngine(engine)
    {
    }
    bool ShowRecalling() override
    {
        ++mRecallsAnnounced;
        return true;
    }
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mEngine.mMixer;
        return true;
    }
    bool SendMixerConfiguration(const sMixerConfigurationSettings& settings, bool showRecall) override
    {
        // mSent and mSentForRecall grow together: entry i of one belongs to entry i of the other.
        mSent.push_back(settings);
        mSentForRecall.push_back(showRecall);
        mEngine.mMixer = settings;
        return true;
    }
    QString GetUSBFolder() const override { return mUSBFolder; }
    qint64 FreeDiskSpace() const override { return mFreeSpace; }
    iShowSceneController* GetSceneController() override { return mScenes; }

    cShowTestEngine& mEngine;
    // Null leaves the scenes out of every show.
    iShowSceneController* mScenes = nullptr;
    int mRecallsAnnounced = 0;
    std::vector<sMixerConfigurationSettings> mSent;
    std::vector<bool> mSentForRecall;
    QString mUSBFolder;
    // 2 to the power of 40 bytes, or 1 TiB. The cast has to come before the shift, because 40 is
    // too far for a 32-bit int.
    qint64 mFreeSpace = qint64(1) << 40;
};
} // namespace ShowTestParts
