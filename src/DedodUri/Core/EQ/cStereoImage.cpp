/*
 * Holds one input channel's width and mode in battery-backed storage and turns each accepted
 * change into a driver call and a notice to subscribers. Parameter messages pass through a table
 * that ties each value to its stored field and to the step that applies it. Scene records and
 * defaults write the fields directly, then call the driver and inform through the same table. The
 * driver reads nothing back from here: it is handed both values at each call, so the fields have
 * to be set first.
 */
#include "DedodUri/Core/EQ/cStereoImage.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Channels/cBlockParameterTable.h"
#include "DedodUri/Core/EQ/cStereoImageDriver.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"

// Width and mode both decide the two words.
struct sStereoImageParameters
{
    using tRow = sBlockParameter<cStereoImage>;
    static constexpr tRow cRows[cStereoImage::cNumberOfParameters] = {
        tRow::Word(cStereoImage::P_WIDTH, &cStereoImage::mWidth).Apply(&cStereoImage::SendWords),
        tRow::Byte(cStereoImage::P_MODE, &cStereoImage::mMode).Apply(&cStereoImage::SendWords),
    };
    static const cBlockParameterTable<cStereoImage> cTable;
};
const cBlockParameterTable<cStereoImage> sStereoImageParameters::cTable(sStereoImageParameters::cRows,
                                                                        {&cStereoImage::mChanged,
                                                                         &cStereoImage::InformOwn, nullptr, 0,
                                                                         "Stereo image mode"});

cStereoImage::cStereoImage(const char* name, UBYTE input, cStereoImageDriver* driver,
                           cNonVolatileStorageManager& storage, const iMixerConfigurationSource* configuration)
    : cBlockAudioObject(name, cNumberOfParameters)
    , mDriver(driver)
    , mInput(input)
    , mConfiguration(configuration)
{
    // Read before the stored values are used, so that a later configuration notice compares with
    // the real pairing. If this stayed false on a stereo channel, the next notice would look like
    // a change and replace the stored values with defaults.
    mInStereoPair = ReadStereoPair();
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mWidth = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mMode = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    const bool stored = storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName());
    // Takes both ways to start: send what is stored, or load the defaults. Each writes through
    // mDriver, which is still in its own constructor at this point; that works because
    // SetStereoImage uses only its side, processor and addresses, all set before this object is
    // built.
    StartFromStorage(
        stored, mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, [this] { SendWords(); },
        [this] { LoadDefaults(); });
}

cStereoImage::~cStereoImage()
{
    Unregister();
}

bool cStereoImage::ReadStereoPair() const
{
    return mConfiguration && mConfiguration->GetInputStereoConfiguration().IsInputStereo(mInput);
}

void cStereoImage::SendWords()
{
    mDriver->SetStereoImage(*mWidth, *mMode);
}

void cStereoImage::LoadDefaults()
{
    mChanged = true;
    *mWidth = cDefaultWidth;
    *mMode = eStereoImageLR;
    // Comes after both assignments because SendWords takes the values from storage; called earlier
    // it would write the words of the old pair.
    SendWords();
    sStereoImageParameters::cTable.Inform(*this, {P_WIDTH, P_MODE});
}

void cStereoImage::LoadDefaultsOfCurrentType()
{
    LoadDefaults();
}

void cStereoImage::Reset()
{
    mSafe = false;
    LoadDefaults();
}

void cStereoImage::NewInputStereoConfiguration()
{
    const bool stereo = ReadStereoPair();
    // A notice that leaves this channel's pairing as it was must not cost the user the stored
    // settings. Mono to stereo loads width 100 and L / R; a second stereo notice does nothing.
    if (stereo == mInStereoPair)
        return;
    mInStereoPair = stereo;
    LoadDefaults();
}

bool cStereoImage::HandleParameter(const cKVNetMessage& message)
{
    return sStereoImageParameters::cTable.Handle(*this, message);
}

void cStereoImage::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    AnswerNewObjectFromTable(sStereoImageParameters::cTable, connectionId, handle, destinationMethod, sourceMethod);
}

void cStereoImage::WriteStatus(cKVNetWriter& writer) const
{
    // The order has to match SetStatus, and the sizes add up to cStatusLength: 1 for the version,
    // 2 for the width and 1 for the mode make 4.
    writer.Byte(cStatusVersion);
    writer.Word(*mWidth);
    writer.Byte(*mMode);
}

void cStereoImage::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    // Checked before the rest is read, so the bytes of another version are not taken for a width
    // and a mode.
    if (version != cStatusVersion)
    {
        KV_ERR("Invalid version %d", version);
        return;
    }
    // Both values wait in locals until the second check, so a record that fails it leaves the
    // stored pair untouched.
    const UWORD width = reader.Word();
    const UBYTE mode = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    if (width != *mWidth || mode != *mMode)
    {
        *mWidth = width;
        *mMode = mode;
        SendWords();
        sStereoImageParameters::cTable.Inform(*this, {P_WIDTH, P_MODE});
    }
    // Set even when the record equals the stored pair, in which case nothing is sent or informed.
    mChanged = true;
}
