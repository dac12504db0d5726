/*
 * Turns the way an FX unit is patched into the parameter links its panel controls need. SendLinks,
 * ReturnLinks and CurrentMixLinks choose a mixer object by the type of the source or target,
 * combine a parameter family with channel, mix or bus numbers, and return the commands in a list;
 * InsertIntermediate picks an object name in the same manner. No state is kept and nothing is
 * queued here, so the result depends on the arguments alone. A type without a branch gives an
 * empty list or name, which callers must take as nothing to link.
 */
#include "TouchScreen/Forms/FXForm/FXRackLinks.h"

#include "DedodUri/Protocol/DirectOutputProtocol.h"
#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/InsertProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QtGlobal>

namespace FXRackLinks
{
namespace
{
// A panel control's own value parameter.
constexpr UWORD cControlMethod = PARAMETER_BASE;

// Puts the engine prefix before a numbered object name. The patterns used here count from 1, so
// callers add 1 to their zero-based number: channel 4 is passed as 5.
std::string Named(const std::string& prefix, const char* pattern, int number)
{
    return UnitObjectName::Make(prefix.c_str(), pattern, number);
}

// Links an engine parameter with a panel control's value, engine side first. The tables add their
// links through here, except the partner link of a direct output, which names the control first.
void Add(QList<sParameterLinkingCommand>& links, const std::string& engine, UWORD method, const std::string& control)
{
    links.append(CreateLinkingCommand(engine.c_str(), method, control.c_str(), cControlMethod, true, 0, 1));
}

// Fader, PAFL and mute of one mixer channel, in that order.
void AddStrip(QList<sParameterLinkingCommand>& links, const std::string& engine, UWORD fader, UWORD pafl, UWORD mute,
              const sPanelObjects& objects)
{
    Add(links, engine, fader, objects.mFader);
    Add(links, engine, pafl, objects.mPAFL);
    Add(links, engine, mute, objects.mMute);
}

// A mix's fader, PAFL and mute, when the configuration has the mix.
void AddMixStrip(QList<sParameterLinkingCommand>& links, const sSettings& settings, sChannelStripKey key,
                 const sPanelObjects& objects)
{
    // Stays ahead of the number lookup, which is meant for a mix that exists. A missing mix gets
    // no links at all, not part of a strip.
    if (!settings.mMixer.DoesMixChannelExist(key))
        return;
    namespace P = MixMixerProtocol;
    const UBYTE m = settings.mMixer.GetNumberOfMixChannel(key);
    // PAFL is addressed by mix and by the surface's PAFL number, fader and mute by the mix alone.
    AddStrip(links, UnitObjectName::Join(settings.mEnginePrefix, P::cName), ParameterFamily::Method(P::eFader, m),
             ParameterFamily::Method(P::ePAFL, m, settings.mPAFLNumber), ParameterFamily::Method(P::eMute, m), objects);
}

// Neighbouring channels share a pair: 4 and 5 both give pair 2. A pair past the end of the table
// counts as not stereo, so the table is not read beyond its size.
bool PairIsStereo(const sSettings& settings, int channel)
{
    const int pair = channel / 2;
    return pair >= 0 && pair < cNumberOfInputPairs && settings.mInput.mPairIsStereo[pair] != 0;
}

// The main strip has a validity test of its own, by strip number; other strip types are looked up
// by the whole key.
bool MixExists(const sSettings& settings, sChannelStripKey key)
{
    if (key.mType == eChannelStripMain)
        return settings.mMixer.IsMainChannelStripNumberValid(key.mNumber);
    return settings.mMixer.DoesMixChannelExist(key);
}

// Tests a range of enum values, so it relies on the mix outputs standing together in the enum,
// mono group first and stereo matrix last.
bool IsMixOutput(eAudioSourceType type)
{
    return type >= eAudioSourceMonoGroupOutput && type <= eAudioSourceStereoMatrixOutput;
}

} // namespace

// The right-hand inputs of stereo mixes fall to the default and give false, so a stereo mix is
// recognised by its left input.
bool IsMixExternalInput(eAudioTargetType type)
{
    switch (type)
    {
    case eAudioTargetMonoGroupExternalInput:
    case eAudioTargetStereoGroupExternalInputL:
    case eAudioTargetMonoAuxExternalInput:
    case eAudioTargetStereoAuxExternalInputL:
    case eAudioTargetMainExternalInput:
    case eAudioTargetMonoMatrixExternalInput:
    case eAudioTargetStereoMatrixExternalInputL:
        return true;
    default:
        return false;
    }
}

// Accepts the same types that have a branch in ReturnLinks. Keep the two in step, or controls
// would be offered without links, or links made for controls not offered.
bool HasReturnControls(eAudioTargetType type)
{
    return IsMixExternalInput(type) || type == eAudioTargetInputChannelSource || type == eAudioTargetFXReturnSource;
}

// The two input-channel inserts are named singly, the mix inserts as an enum range.
// InsertIntermediate tests the same range, so a change to one belongs in both.
bool IsInsertSend(eAudioSourceType type)
{
    return type == eAudioSourceInsertSend1 || type == eAudioSourceInsertSend2 ||
           (type >= eAudioSourceMonoGroupInsertSend && type <= eAudioSourceStereoMatrixInsertSend);
}

// A mix is found by its strip key, an FX send by the source number and a direct output by the
// key's channel number. Insert sends match no branch and return an empty list.
QList<sParameterLinkingCommand> SendLinks(const sSettings& settings, const sSourcePoint& source,
                                          const sPanelObjects& objects)
{
    QList<sParameterLinkingCommand> links;
    const eAudioSourceType type = source.mSource.mSourceType;
    const UBYTE pafl = settings.mPAFLNumber;
    if (IsMixOutput(type))
        AddMixStrip(links, settings, source.mKey, objects);
    else if (type == eAudioSourceFXSend)
    {
        // The FX send that feeds the unit, as its meter reads it.
        namespace P = FXSendMixerProtocol;
        const auto send = UBYTE(source.mSource.mSourceNumber);
        AddStrip(links, UnitObjectName::Join(settings.mEnginePrefix, P::cName), ParameterFamily::Method(P::eGain, send),
                 ParameterFamily::Method(P::ePAFL, send, pafl), ParameterFamily::Method(P::eMute, send), objects);
    }
    else if (type == eAudioSourceDirectOutput)
    {
        namespace P = DirectOutputProtocol;
        const int channel = source.mKey.mNumber;
        // Direct outputs have one object per channel: the channel goes into the object's name and
        // the index inside the object is 0.
        const UWORD trim = ParameterFamily::Method(P::eTrim, 0);
        Add(links, Named(settings.mEnginePrefix, P::cInputChannelNamePattern, channel + 1), trim, objects.mFader);
        if (PairIsStereo(settings, channel))
        {
            // The pair's other channel follows the fader, one way.
            const int partner = channel ^ 1;
            // Flipping the lowest bit finds the partner, 4 to 5 and 5 to 4. For channel 4 in a
            // stereo pair, the fader is linked with object number 5 and then drives the trim of
            // number 6.
            const std::string name = Named(settings.mEnginePrefix, P::cInputChannelNamePattern, partner + 1);
            links.append(CreateLinkingCommand(objects.mFader.c_str(), cControlMethod, name.c_str(), trim, false, 0, 0));
        }
    }
    return links;
}

QList<sParameterLinkingCommand> ReturnLinks(const sSettings& settings, const sTargetPoint& target,
                                            const sPanelObjects& objects)
{
    // Mirrors SendLinks for the unit's output: mixes go by strip key, input channels and FX
    // returns by the target number. Other targets leave the list empty.
    QList<sParameterLinkingCommand> links;
    const eAudioTargetType type = target.mTarget.mTargetType;
    const UBYTE pafl = settings.mPAFLNumber;
    if (IsMixExternalInput(type))
        AddMixStrip(links, settings, target.mKey, objects);
    else if (type == eAudioTargetInputChannelSource)
    {
        namespace P = InputMixerProtocol;
        const auto c = UBYTE(target.mTarget.mTargetNumber);
        AddStrip(links, UnitObjectName::Join(settings.mEnginePrefix, P::cName),
                 ParameterFamily::Method(P::eMainGain, c), ParameterFamily::Method(P::ePAFLOn, c, pafl),
                 ParameterFamily::Method(P::eMute, c), objects);
    }
    else if (type == eAudioTargetFXReturnSource)
    {
        // The return channel the unit feeds, as its meter reads it.
        namespace P = FXReturnMixerProtocol;
        const auto r = UBYTE(target.mTarget.mTargetNumber);
        AddStrip(links, UnitObjectName::Join(settings.mEnginePrefix, P::cName),
                 ParameterFamily::Method(P::eMainGain, r), ParameterFamily::Method(P::ePAFLOn, r, pafl),
                 ParameterFamily::Method(P::eMute, r), objects);
    }
    return links;
}

// The type is tested first, so a group, matrix or main chosen on the surface is refused before the
// configuration is asked.
bool IsCurrentMixRelevant(const sSettings& settings, sChannelStripKey mix)
{
    return ChannelTypes::IsAuxOrFXSend(mix.mType) && settings.mMixer.DoesMixChannelExist(mix);
}

QList<sParameterLinkingCommand> CurrentMixLinks(const sSettings& settings, const sTargetPoint& target,
                                                sChannelStripKey mix, const std::string& sendLevelObject)
{
    QList<sParameterLinkingCommand> links;
    if (!IsCurrentMixRelevant(settings, mix))
        return links;
    const eAudioTargetType type = target.mTarget.mTargetType;
    // Inputs and FX returns address the send level by bus number, groups by the mix's channel
    // number. The two are separate lookups and must not be swapped.
    const UBYTE bus = settings.mMixer.GetBusNumberForMix(mix);
    if (type == eAudioTargetMonoGroupExternalInput || type == eAudioTargetStereoGroupExternalInputL)
    {
        if (!settings.mMixer.DoesMixChannelExist(target.mKey))
            return links;
        namespace P = MixMixerProtocol;
        // Both indices are mix channel numbers: the group that sends, then the mix it sends to.
        // Both mixes have been found to exist by this point.
        const UBYTE g = settings.mMixer.GetNumberOfMixChannel(target.mKey);
        const UBYTE k = settings.mMixer.GetNumberOfMixChannel(mix);
        Add(links, UnitObjectName::Join(settings.mEnginePrefix, P::cName), ParameterFamily::Method(P::eAuxGain, g, k),
            sendLevelObject);
    }
    else if (type == eAudioTargetInputChannelSource)
    {
        namespace P = InputMixerProtocol;
        Add(links, UnitObjectName::Join(settings.mEnginePrefix, P::cName),
            ParameterFamily::Method(P::eSendLevel, UBYTE(target.mTarget.mTargetNumber), bus), sendLevelObject);
    }
    else if (type == eAudioTargetFXReturnSource)
    {
        namespace P = FXReturnMixerProtocol;
        Add(links, UnitObjectName::Join(settings.mEnginePrefix, P::cName),
            ParameterFamily::Method(P::eSendLevel, UBYTE(target.mTarget.mTargetNumber), bus), sendLevelObject);
    }
    return links;
}

// An empty name means no link: the source is no insert send, its mix is missing, or it is the
// right-hand channel of a stereo pair asked for the first input.
std::string InsertIntermediate(const sSettings& settings, const sSourcePoint& source, bool secondInput)
{
    const eAudioSourceType type = source.mSource.mSourceType;
    if (type >= eAudioSourceMonoGroupInsertSend && type <= eAudioSourceStereoMatrixInsertSend)
    {
        if (!MixExists(settings, source.mKey))
            return {};
        return Named(settings.mEnginePrefix, InsertProtocol::cMixChannelIntermediatePattern,
                     settings.mMixer.GetNumberOfMixChannel(source.mKey) + 1);
    }
    if (type != eAudioSourceInsertSend1 && type != eAudioSourceInsertSend2)
        return {};
    // With channels 4 and 5 a stereo pair, channel 4 gives the name numbered 5 and channel 5 gives
    // nothing for the first input. Asked for the second input, channel 5 gives the name numbered
    // 6.
    const int channel = source.mKey.mNumber;
    // A stereo pair's right-hand channel has no insert of its own.
    if (!secondInput && channel % 2 != 0 && PairIsStereo(settings, channel))
        return {};
    return Named(settings.mEnginePrefix,
                 type == eAudioSourceInsertSend1 ? InsertProtocol::cInput1IntermediatePattern
                                                 : InsertProtocol::cInput2IntermediatePattern,
                 channel + 1);
}
} // namespace FXRackLinks

namespace FXRackLinks
{
const char* DirectOutputSourceName(int point)
{
    // The position in the table is the point number, so the order must not change. The macro only
    // marks the texts for translation; the caller translates them.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Audio Source Points", "Post Preamp"),
        QT_TRANSLATE_NOOP("Audio Source Points", "Post LPF"),
        QT_TRANSLATE_NOOP("Audio Source Points", "Post Gate"),
        QT_TRANSLATE_NOOP("Audio Source Points", "Post Ins A Ret"),
        QT_TRANSLATE_NOOP("Audio Source Points", "Post PEQ"),
        QT_TRANSLATE_NOOP("Audio Source Points", "Post Comp"),
        QT_TRANSLATE_NOOP("Audio Source Points", "Post Ins B Ret"),
        QT_TRANSLATE_NOOP("Audio Source Points", "Post Delay"),
    };
    return point >= 0 && point < int(sizeof names / sizeof names[0]) ? names[point] : "";
}
} // namespace FXRackLinks
