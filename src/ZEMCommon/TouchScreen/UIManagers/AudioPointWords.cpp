/*
 * Small look-ups that turn strip keys, input numbers and sides into the words of the patch point
 * texts. Most hand over to cProjectUIUtility; the pair builders add the strip's current name and
 * handle a missing strip.
 */
#include "ZEMCommon/TouchScreen/UIManagers/AudioPointWords.h"

#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Styles/UITranslationContexts.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>

namespace AudioPointWords
{
QString Name(const cUINameColourManager* names, sChannelStripKey key)
{
    return names ? names->GetName(key) : QString();
}

bool IsInputPairStereo(unsigned input)
{
    sInputConfigurationSettings configuration;
    // The low byte of input selects the pair: 5 gives pair 2, and so does 261, whose low byte is
    // 5. The remainder keeps the index inside the array. If no configuration is available, the
    // flags are not read.
    return cProjectUIUtility::GetConfigurationSource().GetInputConfiguration(configuration) &&
           configuration.mPairIsStereo[(input & 0xFF) / 2 % cNumberOfInputPairs] != 0;
}

QString InputSide(unsigned input, bool left)
{
    return cProjectUIUtility::GetStereoSideSuffix(IsInputPairStereo(input), left);
}

QString Side(bool left)
{
    // The fixed true asks for the stereo word without looking at the input configuration, unlike
    // InputSide.
    return cProjectUIUtility::GetStereoSideSuffix(true, left);
}

QString ShortSide(bool left)
{
    return cProjectUIUtility::GetStereoSideShortSuffix(true, left);
}

QString Number(unsigned number)
{
    return QString::number(number);
}

QString Full(eChannelStripType type)
{
    return cProjectUIUtility::GetChannelTypeFullName(type, false);
}

QString Short(eChannelStripType type)
{
    return cProjectUIUtility::GetChannelTypeShortName(type, false);
}

QString St()
{
    return cProjectUIUtility::GetChannelTypeShortStereoPrefix();
}

QString MainAudio(unsigned main)
{
    return cProjectUIUtility::GetMainChannelAudioDescription(UBYTE(main));
}

QString Unassigned()
{
    return QCoreApplication::translate(UITr::cCommon, "Unassigned", "Audio source/destination");
}

QString KeyShort(sChannelStripKey key)
{
    return cProjectUIUtility::GetChannelTypeShortName(key.mType, true);
}

QString StripPair(const char* context, const QString& pair, const cUINameColourManager* names, sChannelStripKey key)
{
    if (key.mType == eChannelStripNone)
        return QCoreApplication::translate(context, "Bus Unavailable");
    // Both markers are filled in one call, so a strip name that itself contains "%1" or "%2" is
    // not filled a second time. Two chained calls would lose that.
    return pair.arg(Name(names, key), KeyShort(key));
}

QString MainPair(const char* context, const cUINameColourManager* names, sChannelStripKey key)
{
    if (key.mType == eChannelStripNone)
        return QCoreApplication::translate(context, "Bus Unavailable");
    return QStringLiteral("%1 - %2").arg(Name(names, key),
                                         cProjectUIUtility::GetMainChannelTypeDescription(key.mNumber));
}

QString Unhandled(const char* format, int type, unsigned number)
{
    return QString::fromLatin1(format).arg(QString::number(type), Number(number));
}
} // namespace AudioPointWords
