/*
 * Holds a gain, a polarity and a mute in battery-backed storage and hands them to the driver as
 * one level with a polarity. A static table ties each parameter to its item and to the step that
 * follows its receipt; it serves incoming messages, new subscribers and informing. Changes reach
 * the driver through Refresh, which puts off in place of the gain while muted. The driver must be
 * ready to write before this object is built, because the constructor already sets the level.
 */
#include "DedodUri/Core/Channels/cDigitalAttenuator.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/cBlockParameterTable.h"
#include "DedodUri/Core/Channels/cDigitalAttenuatorDriver.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

struct sDigitalAttenuatorParameters
{
    using tParameter = sBlockParameter<cDigitalAttenuator>;
    // Gain and polarity are only stored while muted. Mute calls Refresh in both directions, since
    // releasing it must write whatever gain and polarity were stored meanwhile.
    static constexpr tParameter cRows[cDigitalAttenuator::cNumberOfParameters] = {
        tParameter::Gain(cDigitalAttenuator::P_GAIN, &cDigitalAttenuator::mGain)
            .Apply(&cDigitalAttenuator::RefreshUnlessMuted),
        tParameter::Byte(cDigitalAttenuator::P_POLARITY, &cDigitalAttenuator::mPolarity)
            .Receive(&cDigitalAttenuator::ReceivePolarity),
        tParameter::Bool(cDigitalAttenuator::P_MUTE, &cDigitalAttenuator::mMute).Apply(&cDigitalAttenuator::Refresh),
    };
    static const cBlockParameterTable<cDigitalAttenuator>& Table()
    {
        // Built on first use and shared by all attenuators: it holds member pointers, and the
        // object is passed with each call.
        static const cBlockParameterTable<cDigitalAttenuator> table(
            cRows, {&cDigitalAttenuator::mChanged, &cDigitalAttenuator::InformOwn, nullptr, 0, "Attenuator"});
        return table;
    }
};

cDigitalAttenuator::cDigitalAttenuator(const char* name, cDigitalAttenuatorDriver* driver,
                                       cNonVolatileStorageManager& storage, bool forceDefaults)
    : cBlockAudioObject(name, cNumberOfParameters)
    , mDriver(driver)
{
    // Must come first: the sentinel check, Refresh and LoadDefaults all work through these
    // pointers.
    AllocateStorage(storage);
    const bool stored = storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName());
    StartFromStorage(
        stored && !forceDefaults, mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, [this] { Refresh(); },
        [this] { LoadDefaults(); });
}

cDigitalAttenuator::~cDigitalAttenuator()
{
    Unregister();
}

void cDigitalAttenuator::AllocateStorage(cNonVolatileStorageManager& storage)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mGain = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    mPolarity = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mMute = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

void cDigitalAttenuator::LoadDefaults()
{
    mChanged = true;
    *mGain = 0;
    *mPolarity = 0;
    *mMute = 0;
    // The three items have just been set, so this is the level Refresh would write.
    mDriver->ChangeDatt(0, false);
    InformAll();
}

void cDigitalAttenuator::Reset()
{
    // LoadDefaults alone leaves the safe flag as it is.
    mSafe = false;
    LoadDefaults();
}

void cDigitalAttenuator::Refresh()
{
    // The stored gain is untouched by a mute: with -2560 (-10 dB) stored the driver gets GAIN_OFF,
    // and -2560 again after the mute is released.
    mDriver->ChangeDatt(GetMute() ? GAIN_OFF : *mGain, GetPolarity());
}

void cDigitalAttenuator::RefreshUnlessMuted()
{
    if (!GetMute())
        Refresh();
}

void cDigitalAttenuator::ReceivePolarity(const cKVNetMessage& message, SLONG value)
{
    *mPolarity = value != 0 ? 1 : 0;
    RefreshUnlessMuted();
    InformOtherObjects(message);
}

void cDigitalAttenuator::InformAll()
{
    const cBlockParameterTable<cDigitalAttenuator>& table = sDigitalAttenuatorParameters::Table();
    table.Inform(*this, P_GAIN);
    table.Inform(*this, P_POLARITY);
    table.Inform(*this, P_MUTE);
}

bool cDigitalAttenuator::HandleParameter(const cKVNetMessage& message)
{
    return sDigitalAttenuatorParameters::Table().Handle(*this, message);
}

void cDigitalAttenuator::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    AnswerNewObjectFromTable(sDigitalAttenuatorParameters::Table(), connectionId, handle, destinationMethod,
                             sourceMethod);
}

void cDigitalAttenuator::WriteStatus(cKVNetWriter& writer) const
{
    // 1 + 2 + 1 + 1 bytes make cStatusLength; SetStatus reads the same order.
    writer.Byte(cStatusVersion);
    writer.SignedWord(*mGain);
    writer.Byte(*mPolarity);
    writer.Byte(*mMute);
}

void cDigitalAttenuator::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    if (version != cStatusVersion)
    {
        KV_ERR("%s - Mismatched version numbers: %d", GetName(), version);
        return;
    }
    // Read into locals first, so that an incomplete record leaves the stored state alone.
    const SWORD gain = reader.SignedWord();
    const UBYTE polarity = reader.Byte() != 0 ? 1 : 0;
    const UBYTE mute = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    const UBYTE muted = BoolToUBYTE(UBYTEToBool(mute));
    // A record equal to the present state causes no processor write and no messages. Both flags
    // are already 0 or 1 here, so a polarity byte of 5 equals a stored 1.
    if (gain != *mGain || polarity != *mPolarity || muted != *mMute)
    {
        *mGain = gain;
        *mPolarity = polarity;
        *mMute = muted;
        Refresh();
        InformAll();
    }
    // Set even when the record matched the present state; a refused record has returned before
    // this.
    mChanged = true;
}
