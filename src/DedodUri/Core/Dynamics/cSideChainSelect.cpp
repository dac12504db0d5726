/*
 * Decides which strip keys a gate or compressor, and passes the result to the channel mapper and
 * the driver. Identify works out the channel's own strip and must run before RefreshSource, which
 * compares the stored source with it, has PatchSource set up the key if the source is usable, and
 * then sets the self-keyed flag. A new source from a parameter message, a differing status record
 * or the defaults is stored first and then goes through RefreshSource.
 */
#include "DedodUri/Core/Dynamics/cSideChainSelect.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Dynamics/cSideChainSelectDriver.h"
#include "DedodUri/Core/Dynamics/iSideChainMapper.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

namespace
{
// Strip type 9 is the old number of the mains; a stored 9 becomes 8 when it is next patched.
constexpr int cSideChainOldMainStripType = 9;

bool SideChainIsFXStrip(int type)
{
    return type == eChannelStripMonoFXSend || type == eChannelStripStereoFXSend || type == eChannelStripFXReturn;
}

// Relies on the group, aux and main types being numbered without foreign types between
// eChannelStripMonoGroup and eChannelStripMain. The matrix types are tested one by one.
bool SideChainIsMixStrip(int type)
{
    return (type >= eChannelStripMonoGroup && type <= eChannelStripMain) || type == eChannelStripMonoMatrix ||
           type == eChannelStripStereoMatrix;
}
}

cSideChainSelect::cSideChainSelect(const char* name, cSideChainSelectDriver* driver, iSideChainMapper* mapper,
                                   const iMixerConfigurationSource* configuration, eAudioChannelType ownType,
                                   UBYTE ownNumber, bool keysCompressor, cNonVolatileStorageManager& storage,
                                   bool forceDefaults)
    : cBlockAudioObject(name, cNumberOfParameters)
    , mDriver(driver)
    , mMapper(mapper)
    , mConfiguration(configuration)
    , mOwnType(ownType)
    , mOwnNumber(ownNumber)
    , mKeysCompressor(keysCompressor)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSourceType = static_cast<SLONG*>(storage.AllocateBBSRAM(sizeof(SLONG)));
    mSourceNumber = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // Both sentinels are checked (and a bad region cleared) even when defaults are forced.
    const bool stored = storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName());
    // Has to precede StartFromStorage: RefreshSource compares with mOwnKey and LoadDefaults copies
    // it.
    Identify();
    StartFromStorage(
        stored && !forceDefaults, mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, [this] { RefreshSource(); },
        [this] { LoadDefaults(); });
}

cSideChainSelect::~cSideChainSelect()
{
    Unregister();
}

sChannelStripKey cSideChainSelect::GetSource() const
{
    return sChannelStripKey(static_cast<eChannelStripType>(*mSourceType), *mSourceNumber);
}

// Only stores the pair. The caller must run RefreshSource afterwards for it to take effect.
void cSideChainSelect::StoreSource(UBYTE type, UBYTE number)
{
    *mSourceType = type;
    *mSourceNumber = number;
}

// ---------------------------------------------------------------------------
// Identification and refresh

void cSideChainSelect::Identify()
{
    switch (mOwnType)
    {
    case eAudioChannelMix:
    {
        // A mix channel is known here by its mix number, while sources are stored as strip type
        // and number, so the number is translated to make the two comparable.
        const sMixerConfigurationSettings configuration = MixerConfiguration();
        mOwnKey = configuration.GetChannelStripKeyFromMixNumber(mOwnNumber);
        mStereo = configuration.IsMixChannelStereo(mOwnNumber);
        break;
    }
    case eAudioChannelInput:
        mOwnKey = sChannelStripKey(eChannelStripInput, mOwnNumber);
        mStereo = InputConfiguration().IsInputStereo(mOwnNumber);
        break;
    default:
        KV_ERR("Unhandled eAudioChannelType: %d", static_cast<int>(mOwnType));
        mOwnKey = sChannelStripKey();
        mStereo = false;
        break;
    }
    // Numbers count from 0, so the even member of a pair is the left one: 4 is left and 5 is
    // right. A mono channel always gives true.
    mLeftOrMono = !mStereo || (mOwnNumber % 2) == 0;
}

sMixerConfigurationSettings cSideChainSelect::MixerConfiguration() const
{
    return mConfiguration ? mConfiguration->GetMixerConfiguration() : sMixerConfigurationSettings::Default();
}

sInputConfigurationSettings cSideChainSelect::InputConfiguration() const
{
    return mConfiguration ? mConfiguration->GetInputStereoConfiguration() : sInputConfigurationSettings();
}

bool cSideChainSelect::MixExists(int type, UBYTE number) const
{
    return MixerConfiguration().DoesMixChannelExist(static_cast<eChannelStripType>(type), number);
}

// The configurations are read anew on each call, but mOwnKey and mStereo date from the last
// Identify. After a change of configuration, Identify has to run first.
void cSideChainSelect::RefreshSource()
{
    const int ownType = mOwnKey.mType;
    const UBYTE own = mOwnKey.mNumber;
    const int type = *mSourceType;
    const UBYTE number = *mSourceNumber;

    // Self-keyed from the start when the source is the channel itself or when either side is no
    // strip at all.
    bool selfKeyed = (type == ownType && number == own) || ownType == eChannelStripNone || type == eChannelStripNone;

    // For input 5 of the stereo pair 4 and 5, source input 4 matches as 4 + 1 == 5.
    if (ownType == eChannelStripInput)
    {
        // The right-hand member of a pair keyed by its own left-hand partner
        // takes the pair's stereo key: self-keyed.
        if (mStereo && !selfKeyed && !mLeftOrMono)
            selfKeyed = type == eChannelStripInput && number + 1 == own;
    }
    else if (SideChainIsFXStrip(ownType) || (SideChainIsMixStrip(ownType) && !MixExists(ownType, own)))
    {
        // PatchSource is then skipped, since it runs only while selfKeyed is false.
        selfKeyed = true;
    }

    // An FX send or return, or a mix not configured, cannot key; nor can a source that fails to patch.
    if (SideChainIsFXStrip(type) || (SideChainIsMixStrip(type) && !MixExists(type, number)))
        selfKeyed = true;
    else if (!selfKeyed && !PatchSource())
        selfKeyed = true;
    mSelfKeyed = selfKeyed;
    // Comes after the patch attempt, because a failed patch also makes the channel self-keyed.
    // When patching was skipped the mapper gets no call, and this flag alone carries the decision.
    // The stored source number is left as chosen.
    mDriver->SetSource(mStereo, selfKeyed);
}

bool cSideChainSelect::PatchSource()
{
    // Changes the stored value itself, so later answers and status records give the new number. It
    // must happen before type is read for the switch below.
    if (*mSourceType == cSideChainOldMainStripType)
        *mSourceType = eChannelStripMain;
    const int type = *mSourceType;
    const UBYTE number = *mSourceNumber;
    // Without a mapper nothing can be patched, and the false result makes RefreshSource choose
    // self-keyed.
    if (!mMapper)
        return false;
    switch (type)
    {
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMain:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
    {
        const sMixerConfigurationSettings configuration = MixerConfiguration();
        // The mapper wants a mix number, not the strip's own type and number. cNoMix means that
        // the current configuration has no such mix.
        const UBYTE mix = configuration.GetNumberOfMixChannel(static_cast<eChannelStripType>(type), number);
        if (mix == sMixerConfigurationSettings::cNoMix)
            return false;
        mMapper->SetSideChainSelect(mKeysCompressor, mOwnType, mOwnNumber, configuration.IsMixChannelStereo(mix),
                                    eAudioChannelMix, mix);
        return true;
    }
    case eChannelStripInput:
    {
        // The number may come straight from a message and can be up to 255, so it is checked
        // before the stereo configuration is asked about it.
        if (number >= 2 * cNumberOfInputPairs)
        {
            KV_ERR("%s - side-chain source input %d out of range", GetName(), number);
            return false;
        }
        // In a stereo pair, source 7 becomes 7 & ~1 = 6; a mono source 7 stays 7.
        const bool stereo = InputConfiguration().IsInputStereo(number);
        // A stereo pair keys from its left-hand member.
        mMapper->SetSideChainSelect(mKeysCompressor, mOwnType, mOwnNumber, stereo, eAudioChannelInput,
                                    stereo ? UBYTE(number & ~1u) : number);
        return true;
    }
    default:
        // FX strips and the none type do not get this far, as RefreshSource sorts them out before
        // it calls PatchSource.
        KV_ERR("Unhandled eChannelStripType: %d", type);
        return false;
    }
}

// ---------------------------------------------------------------------------
// Defaults and messages

void cSideChainSelect::LoadDefaults()
{
    // Storing the channel's own key makes the first comparison in RefreshSource true, which is how
    // the default becomes self-keyed.
    StoreSource(static_cast<UBYTE>(mOwnKey.mType), mOwnKey.mNumber);
    RefreshSource();
    InformSource();
}

void cSideChainSelect::LoadDefaultsOfCurrentType()
{
    LoadDefaults();
}

void cSideChainSelect::Reset()
{
    mSafe = false;
    // The defaults are copied from mOwnKey, so it is brought up to date before they are loaded.
    Identify();
    LoadDefaults();
}

void cSideChainSelect::InformSource()
{
    const UBYTE payload[2] = {static_cast<UBYTE>(*mSourceType), *mSourceNumber};
    InformOwn(P_SOURCE, payload, 2);
}

bool cSideChainSelect::HandleParameter(const cKVNetMessage& message)
{
    if (message.mMethod != P_SOURCE)
        return false;
    cKVNetReader reader(message);
    const UBYTE type = reader.Byte();
    const UBYTE number = reader.Byte();
    // A message that is too short still counts as handled, but the stored source stays as it was.
    if (!reader.Complete(GetName()))
        return true;
    mChanged = true;
    StoreSource(type, number);
    RefreshSource();
    // The request is passed on as received, even if the source cannot be used and the channel
    // ended up self-keyed.
    InformOtherObjects(message);
    return true;
}

void cSideChainSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != P_SOURCE)
    {
        cBlockAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UBYTE payload[2] = {static_cast<UBYTE>(*mSourceType), *mSourceNumber};
    AnswerNewObject(connectionId, handle, destinationMethod, payload, 2);
}

void cSideChainSelect::WriteStatus(cKVNetWriter& writer) const
{
    // Three single bytes, matching cStatusLength and the order in which SetStatus reads them.
    writer.Byte(cStatusVersion);
    writer.Byte(static_cast<UBYTE>(*mSourceType));
    writer.Byte(*mSourceNumber);
}

void cSideChainSelect::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    if (version != cStatusVersion)
    {
        KV_ERR("Side chain select version mismatch: %d", version);
        return;
    }
    const UBYTE type = reader.Byte();
    const UBYTE number = reader.Byte();
    // Both bytes must have been read before either is stored, so a short record cannot leave a new
    // type with an old number.
    if (!reader.Complete(GetName()))
        return;
    // The stored type is wider than the record's byte and is narrowed for the comparison. An
    // unchanged source is neither patched nor told again.
    if (type != static_cast<UBYTE>(*mSourceType) || number != *mSourceNumber)
    {
        StoreSource(type, number);
        RefreshSource();
        InformSource();
    }
    // Set even when the record held the current source.
    mChanged = true;
}
