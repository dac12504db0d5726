#pragma once

// Owns one link family for every area of the system and drives them as a
// group: all links in one pass when the connection reaches its linking step,
// the metering stream once everything else is linked, the configuration-
// dependent links remade on a configuration change, and the local links
// suppressed while connected switched back on after the connection has gone.
// The remote connection creates it, calls it and deletes it; it neither
// counts nor waits (the system builder counts the links made).

#include <memory>
#include <string>
#include <vector>

class cChannelGangingRemoteParameterLink;
class cIPCtlrManagerRemoteParameterLink;
class cMeteringRemoteParameterLink;
class cRemoteParameterLink;
class iRemoteOptionCardIds;
class iRemoteParameterLinkEnvironment;

class cRemoteParameterLinkManager
{
public:
    static constexpr int cNumberOfListedLinks = 46;

    // The option-card family reads the five card ids from optionCards at once.
    cRemoteParameterLinkManager(iRemoteOptionCardIds* optionCards, iRemoteParameterLinkEnvironment& environment);
    ~cRemoteParameterLinkManager();
    cRemoteParameterLinkManager(const cRemoteParameterLinkManager&) = delete;
    cRemoteParameterLinkManager& operator=(const cRemoteParameterLinkManager&) = delete;

    // Under the dispatch lock: every family but metering, channel ganging and
    // IP controllers first. surfacePrefix is "/" without a surface.
    void CreateAssignments(const std::string& dedodUriPrefix, const std::string& surfacePrefix, bool localIsMaster);
    // Under the dispatch lock: the metering stream alone.
    void CreateMeteringAssignments(const std::string& dedodUriPrefix, const std::string& surfacePrefix,
                                   bool localIsMaster);

    // A configuration change: remove (under the old configuration), then create.
    void RemoveMixerConfigDependentAssignments();
    void CreateMixerConfigDependentAssignments();
    void RemoveInputConfigDependentAssignments();
    void CreateInputConfigDependentAssignments();

    // After the connection has gone: local gangs and IP-controller device links back.
    void ReEnableSurpressedLocalLinks();

private:
    std::vector<std::unique_ptr<cRemoteParameterLink>> mLinks;
    std::unique_ptr<cChannelGangingRemoteParameterLink> mChannelGangingLink;
    std::unique_ptr<cIPCtlrManagerRemoteParameterLink> mIPCtlrManagerLink;
    std::unique_ptr<cMeteringRemoteParameterLink> mMeteringLink;
};
