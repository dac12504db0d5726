#include "TouchScreen/Forms/Pickers/SideChainSources.h"

#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QStringList>

namespace SideChainSources
{
int TypeListIndex(eChannelStripType type)
{
    if (type == eChannelStripNone)
        return 0;
    for (int i = 0; i + 1 < cNumberOfTypeEntries; ++i)
        if (cListedTypes[i] == type)
            return i + 1;
    return -1;
}

QString SelfKeyedText()
{
    return QCoreApplication::translate("cSideChainSelectPopup", "Self Keyed");
}

QStringList TypeListEntries()
{
    QStringList entries{SelfKeyedText()};
    for (eChannelStripType type : cListedTypes)
        entries << cProjectUIUtility::GetChannelTypeFullName(type, true);
    return entries;
}

bool MixChannelExists(sChannelStripKey key)
{
    sMixerConfigurationSettings mixer;
    if (!cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer))
        return false;
    return mixer.DoesMixChannelExist(key);
}

bool MixSourceMissing(sChannelStripKey key)
{
    return ChannelTypes::IsMixBus(key.mType) && !MixChannelExists(key);
}

QString Describe(const cChannel* channel, eChannelStripType type, UBYTE number, bool& handled)
{
    handled = true;
    if (type == eChannelStripMain)
        return QStringLiteral("%1 - %2").arg(channel->GetName(),
                                             cProjectUIUtility::GetMainChannelTypeDescription(number));
    if (type != eChannelStripInput && !ChannelTypes::IsMixBus(type))
    {
        handled = false;
        return QStringLiteral("Unhandled: %1, %2").arg(int(type)).arg(int(number));
    }
    // A stereo input says so; the buses' types say it of themselves.
    const QString shortName = cProjectUIUtility::GetChannelTypeShortName(type, true);
    if (type == eChannelStripInput && channel->IsStereo())
        return QStringLiteral("%1 - %2 %3")
            .arg(channel->GetName(), cProjectUIUtility::GetChannelTypeShortStereoPrefix(), shortName);
    return QStringLiteral("%1 - %2").arg(channel->GetName(), shortName);
}

cChannelManager* Channels(const iUIChannels* channels)
{
    return channels ? channels->GetChannelManager() : nullptr;
}

sChannelStripKey LeftOfPair(cChannelManager* channels, sChannelStripKey key)
{
    if (key.mType != eChannelStripInput)
        return key;
    if (cChannelManager* manager = channels)
        if (cChannel* channel = manager->GetChannel(key))
            if (!channel->IsLeftHandSide() && channel->GetPairedChannel())
                return channel->GetPairedChannel()->GetChannelStripKey();
    return key;
}
} // namespace SideChainSources
