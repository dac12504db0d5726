/*
 * Works out from a source's type and zero-based socket number whether the gain rotary gets a
 * preamp, and which scene-safe entry belongs to it. Describe starts from a default result, which
 * means the channel's trim, and fills in more only where a preamp or an expander card is found.
 * For expander sockets it first asks the status manager what kind of card is fitted. It keeps no
 * state between calls.
 */
#include "Surface/Core/Strips/cStripPreAmpSource.h"

#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/NameFormat.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <cstdio>

namespace StripPreAmpSourceDetail
{
// The 32 inputs of an expander thus fall on cards 0 to 3; element 19 is on card 19 / 8 = 2.
constexpr int cInputsPerCard = 8;

std::string Numbered(const std::string& prefix, const char* pattern, int number)
{
    return prefix + KVNetName::Format(pattern, number);
}

enum eCard
{
    // Also stands for a missing status manager, a disconnected device and a card that is neither
    // kind of input card.
    eNoCard,
    eAnalogueCard,
    // Has a scene-safe link but no preamp, so the gain rotary stays on the trim.
    eDigitalCard,
};

eCard CardOf(const cDravexStatusManager* status, UBYTE device, int element)
{
    if (!status || !status->IsDeviceConnected(device))
        return eNoCard;
    const UBYTE card = UBYTE(element / cInputsPerCard);
    if (status->IsAnalogueInputCard(device, card))
        return eAnalogueCard;
    return status->IsDigitalInputCard(device, card) ? eDigitalCard : eNoCard;
}

bool IsTrimOnlyType(eAudioSourceType type)
{
    // Both range tests rely on the order of the audio source enum; a type added inside a range
    // becomes trim-only too.
    return (type >= eAudioSourceIOModule1Input && type <= eAudioSourceIOModule3Input) ||
           (type >= eAudioSourceMonoGroupOutput && type <= eAudioSourcePAFLOutput) ||
           type == eAudioSourceFXUnitOutput || type == eAudioSourceMonitorDSPSend;
}
} // namespace StripPreAmpSourceDetail

sStripPreAmpSource sStripPreAmpSource::Describe(const sAudioSource& source, const std::string& enginePrefix,
                                                bool stereo, bool free, const cDravexStatusManager* surfaceExpanders,
                                                const cDravexStatusManager* rackExpanders)
{
    using namespace StripPreAmpSourceDetail;
    sStripPreAmpSource result;
    const int s = source.mSourceNumber;
    // A preamp (name pattern, number, last socket with a partner) or a digital card.
    const auto preamp = [&](const std::string& prefix, const char* pattern, int number, int lastWithPartner) {
        // The partner is the next number up and is named only for a stereo strip. lastWithPartner
        // is compared with the zero-based socket, so the last socket of a block does not pair with
        // one beyond it.
        result.mHasPreAmp = true;
        result.mSafeLinked = true;
        result.mPreAmp = Numbered(prefix, pattern, number);
        if (stereo && s <= lastWithPartner)
            result.mPartner = Numbered(prefix, pattern, number + 1);
    };
    const auto safe = [&](const std::string& prefix, const char* manager, UWORD base, int preampNumber) {
        result.mSafePrefix = prefix;
        result.mSafeManager = manager;
        result.mSafeBase = base;
        result.mSafePreAmp = UBYTE(preampNumber);
    };
    switch (source.mSourceType)
    {
    case eAudioSourceNone:
        result.mAbsent = true;
        return result;
    case eAudioSourceDedodUriInput:
        // Names count from 1 but scene safes from 0: socket 10 gives preamp 11, partner 12 and
        // safe 10. When the preamp is not free, the default result leaves the strip on its trim.
        if (free && s <= 63)
        {
            preamp(enginePrefix, AnalogueInputProtocol::cLocalNamePattern, s + 1, 62);
            safe(enginePrefix, SceneManagerProtocol::cSafesManagerName, SceneManagerProtocol::Safes::P_PREAMP_SAFE, s);
        }
        return result;
    case eAudioSourceGVOQInput:
        if (!free)
            return result;
        // Sockets 0 to 7 are the surface's own preamps and 12 to 43 its expander's inputs. Other
        // numbers keep the trim.
        if (s <= 7)
        {
            preamp("", SurfaceInputsProtocol::cAnalogueInputNamePattern, s + 1, 6);
            safe("", "Surface Scene Safe Manager", 0x1020, s);
        }
        else if (s >= 12 && s <= 43)
        {
            // Socket 20 is expander element 8, on card 1; its preamp is number 9 and its safe is
            // 8.
            const eCard card = CardOf(surfaceExpanders, 0, s - 12);
            if (card == eAnalogueCard)
                preamp("", SurfaceInputsProtocol::cDravexAnalogueInputNamePattern, s - 11, 42);
            else if (card == eDigitalCard)
                result.mSafeLinked = true;
            if (card != eNoCard)
                safe("", "Surface Scene Safe Manager", 0x1028, s - 12);
        }
        return result;
    case eAudioSourceDravex1Input:
    case eAudioSourceDravex2Input:
    {
        const bool port1 = source.mSourceType == eAudioSourceDravex1Input;
        if (!free || s > 31)
            return result;
        const eCard card = CardOf(rackExpanders, port1 ? 0 : 1, s);
        // The second port's preamps follow the first port's 32, so socket 4 there is number 37.
        // The limit of 30 stops socket 31 of port 1 from pairing with number 33, which belongs to
        // port 2.
        if (card == eAnalogueCard)
            preamp(enginePrefix, AnalogueInputProtocol::cDravexNamePattern, port1 ? s + 1 : s + 33, 30);
        else if (card == eDigitalCard)
            result.mSafeLinked = true;
        // The safes split the same way: port 2 starts half the preamp count further on, while the
        // safe number stays the socket number.
        if (card != eNoCard)
            safe(enginePrefix, SceneManagerProtocol::cSafesManagerName,
                 UWORD(SceneManagerProtocol::Safes::P_DRAVEX_PREAMP_SAFE +
                       (port1 ? 0 : SceneManagerProtocol::Safes::cNumberOfPreamps / 2)),
                 s);
        return result;
    }
    default:
        // These types are valid and keep the default result, the trim. Anything else is logged and
        // marked both invalid and absent, so nothing is linked for it.
        if (IsTrimOnlyType(source.mSourceType))
            return result;
        KV_ERR("Invalid source type AudioSource.mSourceType = %d", static_cast<int>(source.mSourceType));
        result.mInvalid = true;
        result.mAbsent = true;
        return result;
    }
}
