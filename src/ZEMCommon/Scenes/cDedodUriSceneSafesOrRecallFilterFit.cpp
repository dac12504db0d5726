// Keeping the engine filter's bus-dependent flags meaningful across a change
// of mixer configuration.

#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include "ZEMCommon/Scenes/SceneSafeBuses.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace
{
// Real bus numbers are array indexes from 0 up, so -1 cannot be mistaken for one.
constexpr int cFitNoBus = -1;

// Old mix number to new bus number, cFitNoBus where the channel is gone or
// for the right member of a stereo bus.
struct sFitBusMap
{
    int mNewBus[SceneSafeBuses::cNumberOfBuses];
    // The type under the old configuration, filled in even where mNewBus is cFitNoBus.
    eChannelStripType mType[SceneSafeBuses::cNumberOfBuses];

    // Goes from old number to strip key to new number, so flags follow the channel and not the
    // position. If a strip has mix number 10 in the old configuration and 12 in the new one,
    // mNewBus[10] becomes 12.
    sFitBusMap(const sMixerConfigurationSettings& oldConfig, const sMixerConfigurationSettings& newConfig)
    {
        for (int mix = 0; mix < SceneSafeBuses::cNumberOfBuses; ++mix)
        {
            const sChannelStripKey key = oldConfig.GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(mix));
            mType[mix] = key.mType;
            mNewBus[mix] = cFitNoBus;
            int bus;
            if (!SceneSafeBuses::IsRightMember(oldConfig, mix) && SceneSafeBuses::FindBus(newConfig, key, bus))
                mNewBus[mix] = bus;
        }
    }
};

template<class Record, int N>
void FitChannelRecords(Record (&records)[N], const sFitBusMap& map)
{
    for (Record& record : records)
    {
        // The copy is needed because old and new numbers overlap. With 2 moving to 3 and 3 to 4,
        // working in place would hand bus 4 the flags just written for bus 3. New buses without an
        // old counterpart keep the reset value.
        const Record old = record;
        record.ResetMixDependentSafes();
        for (int mix = 0; mix < SceneSafeBuses::cNumberOfBuses; ++mix)
        {
            if (map.mNewBus[mix] != cFitNoBus)
                record.CopyBusFlags(old, mix, map.mNewBus[mix], map.mType[mix]);
        }
    }
}
}

// Returns true only if the configuration differed and the flags were moved. The FX units, DCAs and
// other settings are not touched.
bool cDedodUriSceneSafesOrRecallFilter::FitFilterToMixerConfig(const sMixerConfigurationSettings& newConfig)
{
    if (mMixerConfiguration == newConfig)
        return false;
    const sFitBusMap map(mMixerConfiguration, newConfig);

    FitChannelRecords(mInputs, map);
    FitChannelRecords(mFXReturns, map);

    // The mixes move as whole records, so they are rebuilt off the stack.
    const std::unique_ptr<sMixSceneSafeRecallFilter[]> mixes(new sMixSceneSafeRecallFilter[cNumberOfMixes]);
    for (int mix = 0; mix < cNumberOfMixes; ++mix)
    {
        const int bus = map.mNewBus[mix];
        if (bus == cFitNoBus)
            continue;
        sMixSceneSafeRecallFilter& record = mixes[bus];
        // The whole record moves to its new number, then its bus-dependent flags are cleared and
        // refilled, since the destinations are renumbered too. With mix 2 moving to 4 and 10 to
        // 12, a matrix send flag from 2 to 10 ends up from 4 to 12.
        record = mMixes[mix];
        record.ResetMixDependentSafes();
        for (int destination = 0; destination < cNumberOfMixes; ++destination)
        {
            const int newDestination = map.mNewBus[destination];
            if (newDestination == cFitNoBus)
                continue;
            if (SceneSafeBuses::IsGroup(map.mType[mix]) && SceneSafeBuses::IsSendBus(map.mType[destination]))
                record.CopySendFlags(mMixes[mix], destination, newDestination);
            record.CopyMatrixSendFlags(mMixes[mix], destination, newDestination);
        }
    }
    std::copy(mixes.get(), mixes.get() + cNumberOfMixes, mMixes);

    sFXSendSceneSafeRecallFilter fxSends[cNumberOfFXSends];
    // FX sends are numbered mono first, then stereo, so the stereo ones shift when the mono count
    // changes. Going from 2 mono and 3 stereo to 4 mono and 2 stereo keeps 0 and 1, moves 2 and 3
    // to 4 and 5, leaves 2 and 3 as new records and drops old 4.
    const int oldMono = mMixerConfiguration.mNumberOfMonoFXSends;
    const int newMono = newConfig.mNumberOfMonoFXSends;
    const int mono = std::min(oldMono, newMono);
    const int stereo = std::min<int>(mMixerConfiguration.mNumberOfStereoFXSends, newConfig.mNumberOfStereoFXSends);
    for (int fx = 0; fx < mono && fx < cNumberOfFXSends; ++fx)
        fxSends[fx] = mFXSends[fx];
    for (int k = 0; k < stereo && oldMono + k < cNumberOfFXSends && newMono + k < cNumberOfFXSends; ++k)
        fxSends[newMono + k] = mFXSends[oldMono + k];
    std::copy(std::begin(fxSends), std::end(fxSends), mFXSends);

    // Comes last because the map and the FX send counts above are taken from the old
    // configuration.
    mMixerConfiguration = newConfig;
    return true;
}
