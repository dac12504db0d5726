// The message forms and the stored image of the engine filter.

#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

#include <type_traits>

namespace
{
// Packs an area from payload position 0 of a message of exactly its length.
template<class Pack>
void SafesOrRecallFilterAddArea(cKVNetMessage& message, UWORD length, Pack pack)
{
    // The payload gets its size before the writer is built on it. Nothing here checks that pack
    // fills exactly length bytes, so each area's length constant must match what its lambda
    // writes.
    message.SetLength(length);
    cKVNetWriter writer(message);
    pack(writer);
}

// Unpacks an area from offset when the payload holds it whole; otherwise the
// area is refused with a trace and nothing changes.
template<class Unpack>
bool SafesOrRecallFilterGetArea(const cKVNetMessage& message, int offset, int length, const char* area, Unpack unpack)
{
    cKVNetReader reader(message);
    // The order of the tests matters: the offset is known to lie inside the payload before Skip
    // uses it, and Require then judges what is left. With a payload of 100 bytes and offset 40, an
    // area of 60 bytes is taken and one of 61 is refused. unpack runs only after this, so no
    // record is half filled.
    if (offset < 0 || offset > reader.Length() || (reader.Skip(offset), !reader.Require(length)))
    {
        KV_ERR("Scene safes %s of %d bytes at offset %d beyond a payload of %d bytes - ignored", area, length, offset,
               message.mLength);
        return false;
    }
    unpack(reader);
    return true;
}

// In the messages this serves the FX units, FX sends and DCAs, while inputs, mixes and FX returns
// go through their own WriteMessage. The stored image uses it for those as well.
template<class Record, int N>
void SafesOrRecallFilterWriteRecords(cKVNetWriter& writer, const Record (&records)[N])
{
    for (const Record& record : records)
        SceneSafeFlags::WriteRecord(writer, record);
}

// The reading side of the function above. It does not check the remaining length, so callers must
// have secured it with Require first.
template<class Record, int N>
void SafesOrRecallFilterReadRecords(cKVNetReader& reader, Record (&records)[N])
{
    for (Record& record : records)
        SceneSafeFlags::ReadRecord(reader, record);
}

// The area of the engine settings that belong to no channel: the other
// record, the sockets, the IP controllers and the dynamics processors.
template<class Self, class Visit>
void SafesOrRecallFilterVisitOther(Self& self, Visit visit)
{
    // Self is const for packing and non-const for unpacking, so the message and the image, in both
    // directions, share this one order.
    visit(self.mOther);
    for (auto& socket : self.mSockets)
        visit(socket);
    visit(self.mIPControllers);
    visit(self.mDynamicsProcessors);
}

// The in-memory field order of the configuration, which the image keeps.
template<class Config, class Visit>
void SafesOrRecallFilterVisitConfiguration(Config& config, Visit visit)
{
    // Each field takes one byte in the image, eleven in total, and stereo matrices come before
    // mono ones. WriteImage and ReadImage both go through here. ReadImage also skips cWireLength
    // bytes over this part, so a field added here must be matched by that constant.
    visit(config.mNumberOfMonoGroups);
    visit(config.mNumberOfStereoGroups);
    visit(config.mNumberOfMonoFXSends);
    visit(config.mNumberOfStereoFXSends);
    visit(config.mNumberOfMonoAuxes);
    visit(config.mNumberOfStereoAuxes);
    visit(config.mMainMixMode);
    visit(config.mMainLRStereo);
    visit(config.mNumberOfStereoMatrices);
    visit(config.mNumberOfMonoMatrices);
    visit(config.mNumberOfPAFLs);
}
}

void cDedodUriSceneSafesOrRecallFilter::AddInputSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const
{
    // Uses the records' message order, which is coded separately from the WriteRecord form that
    // WriteImage uses for the same inputs. The two byte layouts must not be treated as
    // interchangeable.
    SafesOrRecallFilterAddArea(message, cInputMessageLength, [this](cKVNetWriter& writer) {
        for (const sInputSceneSafeRecallFilter& input : mInputs)
            input.WriteMessage(writer);
    });
}

void cDedodUriSceneSafesOrRecallFilter::AddMixSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const
{
    SafesOrRecallFilterAddArea(message, cMixMessageLength, [this](cKVNetWriter& writer) {
        for (const sMixSceneSafeRecallFilter& mix : mMixes)
            mix.WriteMessage(writer);
    });
}

void cDedodUriSceneSafesOrRecallFilter::AddFXSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const
{
    SafesOrRecallFilterAddArea(message, cFXMessageLength,
                               [this](cKVNetWriter& writer) { SafesOrRecallFilterWriteRecords(writer, mFX); });
}

void cDedodUriSceneSafesOrRecallFilter::AddFXSendSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const
{
    // The FX sends have no WriteMessage call here; they are packed with the same helper that puts
    // them in the stored image.
    SafesOrRecallFilterAddArea(message, cFXSendMessageLength,
                               [this](cKVNetWriter& writer) { SafesOrRecallFilterWriteRecords(writer, mFXSends); });
}

void cDedodUriSceneSafesOrRecallFilter::AddFXReturnSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const
{
    SafesOrRecallFilterAddArea(message, cFXReturnMessageLength, [this](cKVNetWriter& writer) {
        for (const sFXReturnSceneSafeRecallFilter& fxReturn : mFXReturns)
            fxReturn.WriteMessage(writer);
    });
}

void cDedodUriSceneSafesOrRecallFilter::AddDCASceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const
{
    SafesOrRecallFilterAddArea(message, cDCAMessageLength,
                               [this](cKVNetWriter& writer) { SafesOrRecallFilterWriteRecords(writer, mDCAs); });
}

void cDedodUriSceneSafesOrRecallFilter::AddOtherSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const
{
    // Four kinds of record travel as one area, so cOtherMessageLength has to cover the sum of
    // them: the other record, the sockets, the IP controllers and the dynamics processors.
    SafesOrRecallFilterAddArea(message, cOtherMessageLength, [this](cKVNetWriter& writer) {
        SafesOrRecallFilterVisitOther(*this,
                                      [&writer](const auto& record) { SceneSafeFlags::WriteRecord(writer, record); });
    });
}

void cDedodUriSceneSafesOrRecallFilter::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage(
    cKVNetMessage& message) const
{
    // The configuration supplies its own length and packing, so this area bypasses
    // SafesOrRecallFilterAddArea. The length is set first, and packing starts at position 0 as in
    // the other areas.
    message.SetLength(mMixerConfiguration.GetKVNetMessageLength());
    mMixerConfiguration.PackKVNetMessage(message, 0);
}

bool cDedodUriSceneSafesOrRecallFilter::GetInputSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message,
                                                                                         int offset)
{
    // The length is checked once for the whole area, before the first input is changed. A false
    // return therefore means that all inputs are as they were, and the same holds for the other
    // getters built on SafesOrRecallFilterGetArea.
    return SafesOrRecallFilterGetArea(message, offset, cInputMessageLength, "inputs", [this](cKVNetReader& reader) {
        for (sInputSceneSafeRecallFilter& input : mInputs)
            input.ReadMessage(reader);
    });
}

bool cDedodUriSceneSafesOrRecallFilter::GetMixSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message,
                                                                                       int offset)
{
    return SafesOrRecallFilterGetArea(message, offset, cMixMessageLength, "mixes", [this](cKVNetReader& reader) {
        for (sMixSceneSafeRecallFilter& mix : mMixes)
            mix.ReadMessage(reader);
    });
}

bool cDedodUriSceneSafesOrRecallFilter::GetFXSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message,
                                                                                      int offset)
{
    return SafesOrRecallFilterGetArea(message, offset, cFXMessageLength, "FX units",
                                      [this](cKVNetReader& reader) { SafesOrRecallFilterReadRecords(reader, mFX); });
}

bool cDedodUriSceneSafesOrRecallFilter::GetFXSendSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message,
                                                                                          int offset)
{
    return SafesOrRecallFilterGetArea(message, offset, cFXSendMessageLength, "FX sends", [this](cKVNetReader& reader) {
        SafesOrRecallFilterReadRecords(reader, mFXSends);
    });
}

bool cDedodUriSceneSafesOrRecallFilter::GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage(
    const cKVNetMessage& message, int offset)
{
    return SafesOrRecallFilterGetArea(message, offset, cFXReturnMessageLength, "FX returns",
                                      [this](cKVNetReader& reader) {
                                          for (int fxReturn = 0; fxReturn < cNumberOfFXReturns; ++fxReturn)
                                          {
                                              sFXReturnSceneSafeRecallFilter& record = mFXReturns[fxReturn];
                                              record.ReadMessage(reader);
                                              // Returns are paired as 0 and 1, 2 and 3, and so on.
                                              // Only the odd one is compared, because its partner
                                              // has then already been read: return 5 is checked
                                              // against 4.
                                              if (fxReturn % 2 == 0)
                                                  continue;
                                              // A stereo return's members should agree on their memberships.
                                              const sFXReturnSceneSafeRecallFilter& partner = mFXReturns[fxReturn - 1];
                                              for (int dca = 0; dca < cSceneSafeNumberOfDCAsAndMuteGroups; ++dca)
                                              {
                                                  // A mismatch is only traced, once for each differing
                                                  // membership. Both records keep what the message
                                                  // held and the method still returns true.
                                                  if (record.GetDCAOrMuteGroup(dca) != partner.GetDCAOrMuteGroup(dca))
                                                      KV_TRACE("L/R Off");
                                              }
                                          }
                                      });
}

bool cDedodUriSceneSafesOrRecallFilter::GetDCASceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message,
                                                                                       int offset)
{
    return SafesOrRecallFilterGetArea(message, offset, cDCAMessageLength, "DCAs",
                                      [this](cKVNetReader& reader) { SafesOrRecallFilterReadRecords(reader, mDCAs); });
}

bool cDedodUriSceneSafesOrRecallFilter::GetOtherSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message,
                                                                                         int offset)
{
    return SafesOrRecallFilterGetArea(
        message, offset, cOtherMessageLength, "other settings", [this](cKVNetReader& reader) {
            // Reads through the same visitor that packed the area, with non-const records, so a
            // record added to the visitor is picked up on both sides.
            SafesOrRecallFilterVisitOther(*this,
                                          [&reader](auto& record) { SceneSafeFlags::ReadRecord(reader, record); });
        });
}

bool cDedodUriSceneSafesOrRecallFilter::GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromKVNetMessage(
    const cKVNetMessage& message, int offset)
{
    // The range is tested before the cast to UWORD, which would turn a negative offset into a
    // large positive one. An offset equal to the length passes this test, and the outcome then
    // depends on what the unpacking reports.
    if (offset < 0 || offset > message.mLength)
    {
        KV_ERR("Scene safes mixer configuration at offset %d beyond a payload of %d bytes - ignored", offset,
               message.mLength);
        return false;
    }
    // Starts as false, so the result is a failure unless UnpackKVNetMessage reports success.
    bool ok = false;
    mMixerConfiguration.UnpackKVNetMessage(message, static_cast<UWORD>(offset), &ok);
    return ok;
}

// The configuration sits between the inputs and the mixes. ReadImage relies on this by jumping to
// cImageConfigurationOffset, so the input records must add up to exactly that offset. The caller
// provides a writer with room for cImageLength bytes.
void cDedodUriSceneSafesOrRecallFilter::WriteImage(cKVNetWriter& writer) const
{
    SafesOrRecallFilterWriteRecords(writer, mInputs);
    // Counts, the mode and the stereo switch are all narrowed to a single byte each, whatever
    // their type in memory.
    SafesOrRecallFilterVisitConfiguration(mMixerConfiguration,
                                          [&writer](auto value) { writer.Byte(static_cast<UBYTE>(value)); });
    SafesOrRecallFilterWriteRecords(writer, mMixes);
    SafesOrRecallFilterWriteRecords(writer, mFX);
    SafesOrRecallFilterWriteRecords(writer, mFXSends);
    SafesOrRecallFilterWriteRecords(writer, mFXReturns);
    SafesOrRecallFilterWriteRecords(writer, mDCAs);
    SafesOrRecallFilterVisitOther(*this,
                                  [&writer](const auto& record) { SceneSafeFlags::WriteRecord(writer, record); });
}

// Takes an image written by WriteImage, starting at the reader's current position. Both checks
// come before the first assignment, so a refused image leaves the flags and the configuration
// unchanged.
bool cDedodUriSceneSafesOrRecallFilter::ReadImage(cKVNetReader& reader)
{
    const int start = reader.Offset();
    if (!reader.Require(cImageLength))
    {
        KV_ERR("Scene safes image of %d bytes at offset %d beyond %d bytes - ignored", cImageLength, start,
               reader.Length());
        return false;
    }
    // The configuration is checked before any flag is taken.
    cKVNetReader configurationReader = reader;
    configurationReader.Skip(cImageConfigurationOffset);
    sMixerConfigurationSettings configuration;
    SafesOrRecallFilterVisitConfiguration(configuration, [&configurationReader](auto& value) {
        // The visitor passes each field by reference, so the reference is stripped to get the type
        // to convert to. A field of type bool becomes true for any non-zero byte.
        value = static_cast<std::remove_reference_t<decltype(value)>>(configurationReader.Byte());
    });
    // The bytes go into a local configuration first, so an unusable one never replaces the
    // filter's own.
    if (!configuration.IsUsable())
    {
        KV_ERR("Scene safes image holds no usable mixer configuration - ignored");
        return false;
    }
    SafesOrRecallFilterReadRecords(reader, mInputs);
    // These bytes were already read through the copy. They are skipped so that the mixes start at
    // the right place.
    reader.Skip(sMixerConfigurationSettings::cWireLength);
    mMixerConfiguration = configuration;
    SafesOrRecallFilterReadRecords(reader, mMixes);
    SafesOrRecallFilterReadRecords(reader, mFX);
    SafesOrRecallFilterReadRecords(reader, mFXSends);
    SafesOrRecallFilterReadRecords(reader, mFXReturns);
    SafesOrRecallFilterReadRecords(reader, mDCAs);
    SafesOrRecallFilterVisitOther(*this, [&reader](auto& record) { SceneSafeFlags::ReadRecord(reader, record); });
    return true;
}

namespace DedodUriSceneFilterAreas
{
using tFilter = cDedodUriSceneSafesOrRecallFilter;
// Keeps the two directions of one area side by side, so that an area number cannot pack one part
// and unpack another.
struct sArea
{
    void (tFilter::*mPack)(cKVNetMessage&) const;
    bool (tFilter::*mUnpack)(const cKVNetMessage&, int);
};
// In the order of the eight area messages.
constexpr sArea cAreas[tFilter::cNumberOfAreaMessages] = {
    {&tFilter::AddInputSceneSafesOrRecallFilterToKVNetMessage,
     &tFilter::GetInputSceneSafesOrRecallFilterFromKVNetMessage},
    {&tFilter::AddMixSceneSafesOrRecallFilterToKVNetMessage, &tFilter::GetMixSceneSafesOrRecallFilterFromKVNetMessage},
    {&tFilter::AddFXSceneSafesOrRecallFilterToKVNetMessage, &tFilter::GetFXSceneSafesOrRecallFilterFromKVNetMessage},
    {&tFilter::AddFXSendSceneSafesOrRecallFilterToKVNetMessage,
     &tFilter::GetFXSendSceneSafesOrRecallFilterFromKVNetMessage},
    {&tFilter::AddFXReturnSceneSafesOrRecallFilterToKVNetMessage,
     &tFilter::GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage},
    {&tFilter::AddDCASceneSafesOrRecallFilterToKVNetMessage, &tFilter::GetDCASceneSafesOrRecallFilterFromKVNetMessage},
    {&tFilter::AddOtherSceneSafesOrRecallFilterToKVNetMessage,
     &tFilter::GetOtherSceneSafesOrRecallFilterFromKVNetMessage},
    {&tFilter::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage,
     &tFilter::GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromKVNetMessage},
};
}

// An area number outside the table leaves the message untouched and is not reported, so the caller
// must not take the message as filled in that case.
void cDedodUriSceneSafesOrRecallFilter::AddAreaToKVNetMessage(int area, cKVNetMessage& message) const
{
    if (area >= 0 && area < cNumberOfAreaMessages)
        (this->*DedodUriSceneFilterAreas::cAreas[area].mPack)(message);
}

// Expects a message that carries one area from position 0, as AddAreaToKVNetMessage builds it. A
// false return covers both an unknown area number and a payload the area's own getter refused.
bool cDedodUriSceneSafesOrRecallFilter::GetAreaFromKVNetMessage(int area, const cKVNetMessage& message)
{
    if (area < 0 || area >= cNumberOfAreaMessages)
        return false;
    return (this->*DedodUriSceneFilterAreas::cAreas[area].mUnpack)(message, 0);
}
