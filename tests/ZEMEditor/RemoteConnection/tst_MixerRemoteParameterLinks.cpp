// The mixer link families' whole link lists, pinned: for each family, over
// four mixer configurations, both master sides and a configuration removal,
// the number of link commands and a digest of every command in queue order
// (both paths, both methods, sync, remove and direction).

#include "RemoteLinkTestSupport.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/cMixerRemoteParameterLinks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

using RemoteLinkTest::cStandInEnvironment;

namespace
{
// FNV-1a over the command lines, each ended by a newline.
struct sDigest
{
    std::uint64_t mValue = 0xcbf29ce484222325ull;
    int mCount = 0;

    void Add(const std::string& line)
    {
        for (char c : line + "\n")
        {
            mValue ^= static_cast<unsigned char>(c);
            mValue *= 0x100000001b3ull;
        }
        ++mCount;
    }
};

class MixerRemoteParameterLinks : public cRouterFixture
{
protected:
    // Every command the family queues: made under each configuration from
    // either side, then its configuration-dependent links taken back.
    sDigest LinksOf(const std::function<std::unique_ptr<cRemoteParameterLink>(cStandInEnvironment&)>& make)
    {
        sDigest digest;
        for (int configuration = 0; configuration < 4; ++configuration)
        {
            cStandInEnvironment environment;
            environment.mMixer = RemoteLinkTest::ConfigurationCase(configuration);
            for (int pair = 0; configuration == 1 && pair < 10; ++pair)
                environment.mInput.mPairIsStereo[3 * pair] = 1;
            const std::unique_ptr<cRemoteParameterLink> link = make(environment);
            cLinkCommandRecorder recorder;
            link->CreateAssignments("Tarvex/", "Desk/", configuration % 2 == 1);
            link->RemoveMixerConfigurationDependentAssignments();
            link->RemoveInputConfigurationDependentAssignments();
            for (const std::string& line : recorder.Lines())
                digest.Add(line);
        }
        return digest;
    }
};

template<typename tLink>
std::unique_ptr<cRemoteParameterLink> WithEnvironment(cStandInEnvironment& environment)
{
    return std::make_unique<tLink>(environment);
}
template<typename tLink>
std::unique_ptr<cRemoteParameterLink> Plain(cStandInEnvironment&)
{
    return std::make_unique<tLink>();
}
}

TEST_F(MixerRemoteParameterLinks, EveryFamily_QueuesTheLinksItAlwaysHas)
{
    struct sCase
    {
        const char* mFamily;
        std::function<std::unique_ptr<cRemoteParameterLink>(cStandInEnvironment&)> mMake;
        int mCount;
        std::uint64_t mDigest;
    };
    const sCase cases[] = {
        {"input mixer", WithEnvironment<cInputMixerRemoteParameterLink>, 115116, 0xdcb722ca7c60622bull},
        {"mix mixer", WithEnvironment<cMixMixerRemoteParameterLink>, 11740, 0x99713b50622f6619ull},
        {"FX return mixer", WithEnvironment<cFXReturnMixerRemoteParameterLink>, 7776, 0xa9b32c10ca4fbf29ull},
        {"PAFL settings", WithEnvironment<cPAFLSettingsRemoteParameterLink>, 472, 0x099b1d84f87a4151ull},
        {"FX send mixer", Plain<cFXSendMixerRemoteParameterLink>, 2944, 0x7f32d2bbd84f7b4dull},
        {"DCA levels and mutes", Plain<cDCALevelsAndMutesRemoteParameterLink>, 1784, 0x334a84ad656749b9ull},
        {"monitor mixer", Plain<cMonitorMixerRemoteParameterLink>, 28, 0x9875366d3c943695ull},
        {"monitor manager", Plain<cMonitorManagerRemoteParameterLink>, 8, 0x03bc16d46f6d5489ull},
    };
    for (const sCase& c : cases)
    {
        const sDigest digest = LinksOf(c.mMake);
        EXPECT_EQ(digest.mCount, c.mCount) << c.mFamily;
        EXPECT_EQ(digest.mValue, c.mDigest) << c.mFamily << std::hex << " 0x" << digest.mValue;
    }
}
