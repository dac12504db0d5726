#pragma once

// The show sections of the engine's configuration as the engine discovery
// object holds it: the mixer configuration, the input configuration and the
// MIDI channel number. Plain sections: they finish inside Archive and Restore.

#include "Surface/Core/ShowManagement/cArchiverRestorerBase.h"

struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

// What the configuration sections need of the engine; each call is false
// (and does nothing) when there is no engine to ask.
class iShowEngineConfiguration
{
public:
    virtual ~iShowEngineConfiguration() = default;

    virtual bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const = 0;
    virtual bool GetInputConfiguration(sInputConfigurationSettings& settings) const = 0;
    virtual bool SendInputConfiguration(const sInputConfigurationSettings& settings) = 0;
    virtual bool GetMIDIChannelNumber(UBYTE& channel) const = 0;
    virtual bool SetMIDIChannelNumber(UBYTE channel) = 0;

    // The program's current engine discovery object, asked afresh on every call.
    static iShowEngineConfiguration& CurrentEngine();
};

class cMixConfigurationArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* cFolderName = "MixConfig";
    static constexpr const char* cFileName = "MixConfig.dat";

    explicit cMixConfigurationArchiverRestorer(
        iShowEngineConfiguration& engine = iShowEngineConfiguration::CurrentEngine());

    void Archive(const QDir& showFolder) override;
    // The mixer configuration is recalled through ExtractMixerConfigurationSettings.
    void Restore(const QDir& showFolder, UBYTE showVersion) override;

    // The configuration stored in the show folder. sound is true only for a
    // whole file of the known version and a usable configuration; otherwise
    // (traced) all eleven bytes are zero, which still passes IsValid, so the
    // caller must keep the engine's configuration instead.
    static sMixerConfigurationSettings ExtractMixerConfigurationSettings(const QDir& showFolder, bool& sound);

private:
    iShowEngineConfiguration& mEngine;
};

class cInputConfigurationArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* cFolderName = "InputConfig";
    static constexpr const char* cFileName = "InputConfig.dat";

    explicit cInputConfigurationArchiverRestorer(
        iShowEngineConfiguration& engine = iShowEngineConfiguration::CurrentEngine());

    void Archive(const QDir& showFolder) override;
    // Sends the stored configuration to the engine. A missing or damaged file
    // sends the engine's current one instead: the engine confirms it even
    // unchanged, so the recall that waits for that confirmation goes on.
    void Restore(const QDir& showFolder, UBYTE showVersion) override;

private:
    iShowEngineConfiguration& mEngine;
};

class cMIDISettingsArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* cFolderName = "MIDI";
    static constexpr const char* cFileName = "MIDISettings.dat";
    static constexpr int cVersion = 2;
    // Version 1 files knew channel numbers 0 to 11 only.
    static constexpr int cVersion1LastChannel = 11;

    explicit cMIDISettingsArchiverRestorer(
        iShowEngineConfiguration& engine = iShowEngineConfiguration::CurrentEngine());

    void Archive(const QDir& showFolder) override;
    void Restore(const QDir& showFolder, UBYTE showVersion) override;

private:
    iShowEngineConfiguration& mEngine;
};
