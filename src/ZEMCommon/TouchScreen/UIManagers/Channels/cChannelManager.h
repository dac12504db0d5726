#pragma once

// Owns every channel of the user interface for its whole life, one per
// possible channel whether the configuration uses it or not, pairs them for
// life, passes configuration changes on to them and answers the lookups of
// forms, strips and pickers: by strip key, by strip type, by visibility and
// by neighbour.
//
// Threads: the GUI thread. A configuration change runs as one configuration
// change of the point manager (its task mutex held, no dispatch lock taken).

#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelServices.h"

#include <QList>

#include <array>

class cAudioSendReceivePointManager;
class cChannel;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class cChannelManager
{
public:
    static constexpr int cNumberOfInputs = 128;
    static constexpr int cNumberOfMixes = 64;
    static constexpr int cNumberOfFXReturns = 32;
    static constexpr int cNumberOfDCAs = 24;
    static constexpr int cNumberOfMuteGroups = 8;
    static constexpr int cNumberOfMonitors = 3;
    static constexpr int cNumberOfMIDIStrips = 32;
    // Where each kind starts in the channel array.
    static constexpr int cFirstInput = 0;
    static constexpr int cFirstMix = cFirstInput + cNumberOfInputs;
    static constexpr int cFirstFXReturn = cFirstMix + cNumberOfMixes;
    static constexpr int cFirstDCA = cFirstFXReturn + cNumberOfFXReturns;
    static constexpr int cFirstMuteGroup = cFirstDCA + cNumberOfDCAs;
    static constexpr int cNumberOfArrayChannels = cFirstMuteGroup + cNumberOfMuteGroups;

    cChannelManager(cAudioSendReceivePointManager* manager, const sMixerConfigurationSettings& mixer,
                    const sInputConfigurationSettings& input, const sChannelServices& services = sChannelServices());
    virtual ~cChannelManager();
    cChannelManager(const cChannelManager&) = delete;
    cChannelManager& operator=(const cChannelManager&) = delete;

    // Pairs (0, 1), (2, 3), ... below count, both ways.
    static void PairChannels(cChannel** channels, UBYTE count);

    // Re-syncs the 64 mix channels: all released, then all synced, then each
    // validated.
    void NewMixerConfiguration(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input,
                               bool showRestore);
    // Re-syncs the 128 inputs with the engine's configurations.
    void NewInputConfiguration();

    QList<cChannel*> GetVisibleInputChannels() const;
    QList<cChannel*> GetVisibleMixOutputChannels() const;
    // Mono FX sends first, then stereo ones, each by mix number.
    QList<cChannel*> GetVisibleFXSendChannels() const;
    QList<cChannel*> GetVisibleFXReturnChannels() const;
    static QList<cChannel*> GetVisibleChannels(cChannel* const* channels, UBYTE count);
    static QList<cChannel*> GetVisibleChannels(cChannel* const* channels, UBYTE count, eChannelStripType type);
    QList<cChannel*> GetAllInputChannels() const;
    QList<cChannel*> GetAllMixOutputChannels() const;
    static QList<cChannel*> GetAllChannels(cChannel* const* channels, UBYTE count);
    QList<cChannel*> GetAllFXSendChannels() const;
    QList<cChannel*> GetAllFXReturnChannels() const;
    QList<cChannel*> GetDCAChannels() const;
    QList<cChannel*> GetMuteGroupChannels() const;
    // The wedge and the left IEM half.
    QList<cChannel*> GetVisibleMonitorChannels() const;
    QList<cChannel*> GetMonitorChannels() const;
    QList<cChannel*> GetMIDIStripChannels() const;
    // The channels of a strip type under the engine's configuration (a null
    // entry where it refuses a number).
    QList<cChannel*> GetChannels(eChannelStripType type) const;
    void FilterChannelsByType(QList<cChannel*>& list, eChannelStripType type) const;

    // Null for type 0, a key the configuration does not hold, or a number
    // beyond the channels of its type (traced, as an unknown type is).
    cChannel* GetChannel(eChannelStripType type, UBYTE number) const;
    cChannel* GetChannel(eChannelStripType type, UBYTE number, const sMixerConfigurationSettings& mixer) const;
    cChannel* GetChannel(sChannelStripKey key) const { return GetChannel(key.mType, key.mNumber); }
    cChannel* GetChannel(sChannelStripKey key, const sMixerConfigurationSettings& mixer) const
    {
        return GetChannel(key.mType, key.mNumber, mixer);
    }
    QList<cChannel*> GetChannels(const QList<sChannelStripKey>& keys) const;

    // Neighbours in GetChannels order, without wrapping; the wedge and the
    // IEM halves step as one sequence.
    cChannel* GetPreviousChannel(cChannel* channel) const;
    cChannel* GetNextChannel(cChannel* channel) const;

    // The mix channels pair (2i, 2i + 1): a configuration with a stereo bus
    // starting on an odd mix number breaks that (traced; false).
    static bool PairsMatch(const sMixerConfigurationSettings& mixer);

private:
    std::array<cChannel*, cNumberOfArrayChannels> mChannels{};
    std::array<cChannel*, cNumberOfMonitors> mMonitors{};
    std::array<cChannel*, cNumberOfMIDIStrips> mMIDIStrips{};
    cAudioSendReceivePointManager* mManager;
};
