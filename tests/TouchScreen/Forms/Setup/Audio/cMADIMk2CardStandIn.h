#pragma once

// A MADI Mk2 card's object as the touch screen meets it, under the card's
// name: it records what it is sent, answers a sync of its configuration with
// its 56 bytes and passes on the link status it is handed, as the card does.

#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "TestSupport/cProbeObject.h"

#include <array>
#include <vector>

class cMADIMk2CardStandIn : public cProbeObject
{
public:
    using tConfig = std::array<UBYTE, QuorlProtocol::cConfigLength>;

    explicit cMADIMk2CardStandIn(const char* name)
        : cProbeObject(name, QuorlProtocol::cNumberOfParameters)
    {
    }
    // The card's power-on configuration: every pair redundant, all else 0.
    static tConfig InitialConfig()
    {
        tConfig config{};
        for (int pair = 0; pair < QuorlProtocol::cLinkPairs; ++pair)
            config[size_t(pair)] = 1;
        return config;
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (sourceMethod != QuorlProtocol::P_CONFIGURATION)
            return cProbeObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        SendBytes(connectionId, handle, destinationMethod, std::vector<UBYTE>(mConfig.begin(), mConfig.end()));
    }
    // What the card sends its subscribers of a parameter.
    void Publish(UWORD method, const std::vector<UBYTE>& bytes) { InformSubscribersBytes(method, bytes); }
    void PublishConfig(const tConfig& config)
    {
        mConfig = config;
        Publish(QuorlProtocol::P_CONFIGURATION, std::vector<UBYTE>(config.begin(), config.end()));
    }
    // The configurations it has been sent, oldest first.
    std::vector<tConfig> SentConfigs() const
    {
        std::vector<tConfig> configs;
        for (const cKVNetMessage& message : ReceivedWith(QuorlProtocol::P_CONFIGURATION))
        {
            tConfig config{};
            for (int i = 0; i < QuorlProtocol::cConfigLength && i < int(message.mLength); ++i)
                config[size_t(i)] = message.GetDataBufferUBYTE(i);
            configs.push_back(config);
        }
        return configs;
    }

    tConfig mConfig = InitialConfig();
};
