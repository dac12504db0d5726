/*
 * Stores three parts of the engine's configuration as files of a show and reads them back. Each
 * section asks its iShowEngineConfiguration for the values, builds the whole file content in
 * memory and only then hands it to StoreSectionFile, so an engine out of reach leaves the show
 * folder untouched. On recall the file comes in through ReadSectionFile under a length limit and
 * is checked before its values go to the engine. The input and MIDI sections send them themselves,
 * while the mixer section returns them to its caller. Archive and Restore clear the last failure
 * first, so what is recorded afterwards belongs to the latest run.
 */
#include "cConfigurationArchiverRestorers.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QList>
#include <QTextStream>

namespace ConfigurationArchiverRestorers
{
// 65 short lines; anything longer is not a file the writer made.
constexpr qint64 cMaxInputConfigurationFileBytes = 2048;
// The longest text the writer makes is "2", "255" and two line feeds, 6 bytes, so the limit leaves
// ample room for other line ends.
constexpr qint64 cMaxMIDISettingsFileBytes = 64;

// The engine as the current discovery object holds it.
class cDiscoveryEngineConfiguration : public iShowEngineConfiguration
{
public:
    // Without an engine the caller's settings stay as they were, so the result must be tested
    // before they are used. The other getters keep the same rule.
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        const cDedodUriDiscoveryObject* engine = Engine();
        if (engine)
            settings = engine->GetMixerConfiguration();
        return engine != nullptr;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        const cDedodUriDiscoveryObject* engine = Engine();
        if (engine)
            settings = engine->GetInputConfiguration();
        return engine != nullptr;
    }
    bool SendInputConfiguration(const sInputConfigurationSettings& settings) override
    {
        cDedodUriDiscoveryObject* engine = Engine();
        // Sending asks for more than the getters do: the engine must also be identified. A
        // configuration can therefore be readable here and still not be sendable.
        if (!engine || !engine->IsIdentificationFound())
            return false;
        // True means the message was handed to the discovery object; no answer is awaited here.
        engine->SendInputConfigurationSetMessage(settings);
        return true;
    }
    bool GetMIDIChannelNumber(UBYTE& channel) const override
    {
        const cDedodUriDiscoveryObject* engine = Engine();
        if (engine)
            channel = engine->GetMIDIChannel();
        return engine != nullptr;
    }
    bool SetMIDIChannelNumber(UBYTE channel) override
    {
        cDedodUriDiscoveryObject* engine = Engine();
        if (engine)
            engine->SetMIDIChannelNumber(channel);
        return engine != nullptr;
    }

private:
    // Looked up for each call and never kept, so a replaced discovery object is picked up by the
    // next one. Null covers both a missing discovery and a discovery without an engine object; it
    // is traced here, which is why the sections can record eObjectUnfound without a trace of their
    // own.
    static cDedodUriDiscoveryObject* Engine()
    {
        cDiscovery* discovery = cDiscovery::InstanceIfCreated();
        cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
        if (!engine)
            KV_ERR("No engine discovery object: the engine's configuration is out of reach");
        return engine;
    }
};

// A whole decimal line of the file; false for anything else.
bool ReadNumberLine(const QByteArray& line, int& value)
{
    bool isNumber = false;
    // Trimming lets a line that ends in a carriage return pass. A line that is no number sets
    // value to 0, so only the result tells it from a real 0.
    value = line.trimmed().toInt(&isNumber);
    // toInt would take "+5", which the writer never makes. A minus sign does pass, so callers must
    // check the range.
    return isNumber && !line.trimmed().startsWith('+');
}
} // namespace ConfigurationArchiverRestorers

iShowEngineConfiguration& iShowEngineConfiguration::CurrentEngine()
{
    // Built on the first call and alive until the program ends, as the sections hold a reference
    // to it, not a copy.
    static ConfigurationArchiverRestorers::cDiscoveryEngineConfiguration engine;
    return engine;
}

// ---------------------------------------------------------------------------
// Mixer configuration

cMixConfigurationArchiverRestorer::cMixConfigurationArchiverRestorer(iShowEngineConfiguration& engine)
    : mEngine(engine)
{
}

void cMixConfigurationArchiverRestorer::Archive(const QDir& showFolder)
{
    BeginArchive();
    sMixerConfigurationSettings settings;
    if (!mEngine.GetMixerConfiguration(settings))
    {
        ArchiveFailed(eSectionFailure::eObjectUnfound);
        return;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    settings.WriteToDevice(buffer);
    // mOpenMessage is left out and stays null, so a file that cannot be opened is traced with the
    // write message.
    StoreSectionFile(showFolder, {cFolderName, cFileName, "Unable to create path", "Unable to write to file"},
                     buffer.data());
}

// Only clears the failure. A damaged mixer file never shows in GetRestoreFailure; the caller of
// ExtractMixerConfigurationSettings learns of it through sound.
void cMixConfigurationArchiverRestorer::Restore(const QDir& /*showFolder*/, UBYTE /*showVersion*/)
{
    BeginRestore();
}

sMixerConfigurationSettings cMixConfigurationArchiverRestorer::ExtractMixerConfigurationSettings(const QDir& showFolder,
                                                                                                 bool& sound)
{
    // Set first, so that every early return reports an unusable configuration.
    sound = false;
    QByteArray content;
    const eReadResult result =
        ReadSectionFile(showFolder, cFolderName, cFileName, sMixerConfigurationSettings::cFileLength,
                        "Could not open mixer configuration file", content);
    // ReadSectionFile traces a refused file but not a missing one, so the missing one is traced
    // here.
    if (result == eReadResult::eMissing)
        KV_ERR("Could not open mixer configuration file %s",
               qPrintable(showFolder.absolutePath() + QLatin1Char('/') + cFolderName + QLatin1Char('/') + cFileName));
    if (result != eReadResult::eRead)
        return sMixerConfigurationSettings();
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    sMixerConfigurationSettings settings;
    // A fresh object is returned, so values read before the failure do not reach the caller.
    if (!settings.ReadFromDevice(buffer))
        return sMixerConfigurationSettings();
    sound = true;
    return settings;
}

// ---------------------------------------------------------------------------
// Input configuration

cInputConfigurationArchiverRestorer::cInputConfigurationArchiverRestorer(iShowEngineConfiguration& engine)
    : mEngine(engine)
{
}

void cInputConfigurationArchiverRestorer::Archive(const QDir& showFolder)
{
    BeginArchive();
    sInputConfigurationSettings settings;
    if (!mEngine.GetInputConfiguration(settings))
    {
        ArchiveFailed(eSectionFailure::eObjectUnfound);
        return;
    }
    QByteArray content;
    {
        // The stream buffers its text and flushes it when destroyed. The block ends its life
        // before content is stored; without it the file could come out empty or cut.
        QTextStream stream(&content, QIODevice::WriteOnly);
        settings.WriteToText(stream);
    }
    StoreSectionFile(showFolder, {cFolderName, cFileName, "Unable to create path", "Could not write to file"}, content);
}

void cInputConfigurationArchiverRestorer::Restore(const QDir& showFolder, UBYTE /*showVersion*/)
{
    BeginRestore();
    QByteArray content;
    const eReadResult result = ReadSectionFile(showFolder, cFolderName, cFileName,
                                               ConfigurationArchiverRestorers::cMaxInputConfigurationFileBytes,
                                               "Could not open file", content);
    sInputConfigurationSettings settings;
    bool read = false;
    if (result == eReadResult::eRead)
    {
        QTextStream stream(&content, QIODevice::ReadOnly);
        read = settings.ReadFromText(stream);
        // Blank space may follow the configuration, any other text makes the whole file count as
        // unread.
        if (read && !stream.readAll().trimmed().isEmpty())
        {
            KV_ERR("%s holds more than an input configuration: not restored", cFileName);
            read = false;
        }
    }
    else if (result == eReadResult::eMissing)
    {
        KV_ERR("The show holds no %s", cFileName);
    }

    if (!read)
    {
        RestoreFailed(eSectionFailure::eNotRead);
        // Replaces whatever a failed read left in settings. With no engine there is nothing to
        // send, and eNotRead stays as the recorded failure.
        if (!mEngine.GetInputConfiguration(settings))
            return;
        KV_ERR("The engine's current input configuration is sent again in its place");
    }
    if (!mEngine.SendInputConfiguration(settings))
    {
        KV_ERR("Input configuration not sent: the engine is out of reach");
        // Replaces an eNotRead recorded above: a damaged file together with an unidentified engine
        // ends as eObjectUnfound.
        RestoreFailed(eSectionFailure::eObjectUnfound);
    }
}

// ---------------------------------------------------------------------------
// MIDI settings

cMIDISettingsArchiverRestorer::cMIDISettingsArchiverRestorer(iShowEngineConfiguration& engine)
    : mEngine(engine)
{
}

void cMIDISettingsArchiverRestorer::Archive(const QDir& showFolder)
{
    BeginArchive();
    UBYTE channel = 0;
    if (!mEngine.GetMIDIChannelNumber(channel))
    {
        ArchiveFailed(eSectionFailure::eObjectUnfound);
        return;
    }
    // The channel is written as decimal digits, not as a raw byte: channel 5 gives the lines "2"
    // and "5".
    const QByteArray content = QByteArray::number(cVersion) + '\n' + QByteArray::number(channel) + '\n';
    StoreSectionFile(showFolder, {cFolderName, cFileName, "Could not create path", "Could not write to file"}, content);
}

void cMIDISettingsArchiverRestorer::Restore(const QDir& showFolder, UBYTE /*showVersion*/)
{
    BeginRestore();
    QByteArray content;
    const eReadResult result =
        ReadSectionFile(showFolder, cFolderName, cFileName, ConfigurationArchiverRestorers::cMaxMIDISettingsFileBytes,
                        "Could not open file", content);
    if (result == eReadResult::eMissing)
        KV_ERR("Could not open file %s",
               qPrintable(showFolder.absolutePath() + QLatin1Char('/') + cFolderName + QLatin1Char('/') + cFileName));
    if (result != eReadResult::eRead)
    {
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }

    // The line feed at the end adds an empty last part, so a file with two lines splits into
    // three. An empty file gives no number in the first part and is refused as an invalid version.
    const QList<QByteArray> lines = content.split('\n');
    int version = 0;
    int channel = 0;
    if (!ConfigurationArchiverRestorers::ReadNumberLine(lines.value(0), version))
    {
        KV_ERR("%s: Invalid Version", cFileName);
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    // Both versions have the same two lines and differ only in the channels they may hold.
    if (version != 1 && version != cVersion)
    {
        KV_ERR("%s: unknown version %d, the MIDI channel number is left as it is", cFileName, version);
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    // The range is checked while channel is still an int; after the cast to UBYTE below, 256 would
    // pass as channel 0.
    if (lines.size() < 2 || !ConfigurationArchiverRestorers::ReadNumberLine(lines.value(1), channel) || channel < 0 ||
        channel > 255)
    {
        KV_ERR("%s holds no MIDI channel number: not restored", cFileName);
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    // In a version 1 file 11 is kept and 12 becomes 0; in a version 2 file 12 stays 12.
    if (version == 1 && channel > cVersion1LastChannel)
        channel = 0;
    if (!mEngine.SetMIDIChannelNumber(static_cast<UBYTE>(channel)))
        RestoreFailed(eSectionFailure::eObjectUnfound);
}
