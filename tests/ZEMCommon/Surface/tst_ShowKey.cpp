// The show key: its three message layouts byte for byte and back, names and
// texts cut to their fields, damaged messages refused, and equality,
// validity and descriptions.

#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Surface/sShowKey.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ShowKeyTests
{
using tBytes = std::vector<UBYTE>;

// The length in use decides how much is copied, so a comparison also fails on a byte too many or
// too few.
tBytes Payload(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

// Builds a message from raw bytes without the key's own writer, so that it can hold what the
// writer would not produce. An empty list gives a message of 0 bytes.
cKVNetMessage MessageOf(const tBytes& bytes)
{
    cKVNetMessage message(static_cast<UWORD>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(static_cast<int>(i), bytes[i]);
    return message;
}

// A zero-filled field of size bytes holding text.
tBytes Field(const std::string& text, size_t size)
{
    // The text must not be longer than size, as the copy does not check. One byte shorter leaves
    // room for the closing zero: 16 characters in a field of 17.
    tBytes field(size, 0);
    std::copy(text.begin(), text.end(), field.begin());
    return field;
}

tBytes Concat(std::initializer_list<tBytes> parts)
{
    tBytes all;
    for (const tBytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The name has 16 characters, the most that its field of 17 holds with a closing zero. The two
// bytes of the size differ, so their order shows in the message.
const sShowKey cFestival(QStringLiteral("Festival Main St"), eShowLocationUSB, 0x1234,
                         QStringLiteral("2026-12-17 06:40:00"));

// Name 17, location 1, size 2 and date 21 make 41 bytes. The location is 2 for USB, and the size
// goes high byte first, 0x12 then 0x34.
const tBytes cFestivalKeyBytes =
    Concat({Field("Festival Main St", 17), {2, 0x12, 0x34}, Field("2026-12-17 06:40:00", 21)});

TEST(ShowKey, ThreeLayouts_AreWrittenByteForByte_AndReadBack)
{
    cKVNetMessage message;
    cFestival.PutShowKeyInMessage(message, 257);
    EXPECT_EQ(message.mMethod, 257);
    EXPECT_EQ(Payload(message), cFestivalKeyBytes);

    // The third argument picks the layout: none gives the key alone, a text adds a name field of
    // 17 bytes (58 in all), and a bool adds one byte (42 in all).
    cFestival.PutShowKeyInMessage(message, 260, QStringLiteral("Festival B"));
    EXPECT_EQ(message.mMethod, 260);
    EXPECT_EQ(Payload(message), Concat({cFestivalKeyBytes, Field("Festival B", 17)}));
    EXPECT_EQ(sShowKey::GetNewNameFromMessage(message), QStringLiteral("Festival B"));

    // The message is used again after the longer rename, so its length must shrink to 42; bytes
    // left over would fail the comparison.
    for (bool flag : {true, false})
    {
        cFestival.PutShowKeyInMessage(message, 258, flag);
        EXPECT_EQ(message.mMethod, 258);
        EXPECT_EQ(Payload(message), Concat({cFestivalKeyBytes, {UBYTE(flag ? 1 : 0)}}));
        EXPECT_EQ(sShowKey::GetLegacyBoolFromMessage(message), flag);

        // Every layout carries the whole key in its first 41 bytes.
        const sShowKey read = sShowKey::GetShowKeyFromMessage(message);
        // Compared field by field, because == looks at the name and location only and would miss a
        // wrong size or date.
        EXPECT_EQ(read.mName, cFestival.mName);
        EXPECT_EQ(read.mLocation, eShowLocationUSB);
        EXPECT_EQ(read.mSize, 0x1234);
        EXPECT_EQ(read.mLastModified, cFestival.mLastModified);
    }
}

TEST(ShowKey, LongTexts_AreCutToTheirFields_SoTheReceiversKeyDiffers)
{
    // Each text is too long for its field: the names have 20 characters where 16 fit, and the date
    // has 25 where 20 fit. The last byte of a field stays zero.
    const sShowKey sent(QStringLiteral("Twenty Characters!!!"), eShowLocationUser, 7,
                        QStringLiteral("Thursday 17 December 2026"));
    cKVNetMessage message;
    sent.PutShowKeyInMessage(message, 260, QStringLiteral("A new name of twenty"));
    // The full length stays 17 + 3 + 21 + 17 = 58 however long the texts are.
    EXPECT_EQ(message.mLength, sShowKey::cRenameLength);
    EXPECT_EQ(Payload(message), Concat({Field("Twenty Character", 17),
                                        {1, 0, 7},
                                        Field("Thursday 17 December", 21),
                                        Field("A new name of tw", 17)}));

    const sShowKey received = sShowKey::GetShowKeyFromMessage(message);
    EXPECT_EQ(received.mName, QStringLiteral("Twenty Character"));
    EXPECT_EQ(received.mLastModified, QStringLiteral("Thursday 17 December"));
    // It is the shortened name that makes the keys unequal, as the date takes no part in ==. A
    // receiver that looks up a show by this key would not match the longer name.
    EXPECT_FALSE(received == sent);
    EXPECT_EQ(sShowKey::GetNewNameFromMessage(message), QStringLiteral("A new name of tw"));
}

TEST(ShowKey, DamagedMessages_AreRefusedWithATrace_AndLeaveTheKey)
{
    tBytes unterminatedName = cFestivalKeyBytes;
    // All 17 bytes of the name are filled, so there is no zero before the location.
    std::fill(unterminatedName.begin(), unterminatedName.begin() + 17, 'x');
    tBytes unterminatedDate = cFestivalKeyBytes;
    // The date starts at byte 20, after 17 + 1 + 2, and is filled to the end of the message, so
    // nothing ends it.
    std::fill(unterminatedDate.begin() + 20, unterminatedDate.end(), 'y');
    const struct
    {
        const char* mWhat;
        tBytes mBytes;
        const char* mTrace;
    } cases[] = {
        {"empty", {}, "Show key message of 0 bytes"},
        {"40 bytes", tBytes(cFestivalKeyBytes.begin(), cFestivalKeyBytes.end() - 1), "Show key message of 40 bytes"},
        {"name runs into the location", unterminatedName, "not terminated within its field"},
        {"date runs to the end", unterminatedDate, "not terminated within its field"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        cTraceCapture capture;
        sShowKey key = cFestival;
        // The two readers report failure differently: this one returns false and leaves the
        // caller's key as it was, while GetShowKeyFromMessage returns an invalid key.
        EXPECT_FALSE(sShowKey::ReadShowKeyFromMessage(MessageOf(c.mBytes), key));
        EXPECT_EQ(key.mName, cFestival.mName);
        EXPECT_EQ(key.mSize, cFestival.mSize);
        EXPECT_FALSE(sShowKey::GetShowKeyFromMessage(MessageOf(c.mBytes)).IsValid());
        EXPECT_TRUE(capture.Contains(c.mTrace)) << capture.Printed();
    }

    // The extra field of a rename and of a recall.
    cTraceCapture capture;
    // A message of the key alone has no new name, and one with 17 bytes of 'z' has one without an
    // end. Both give an empty name and a trace each, hence the count of 2.
    EXPECT_EQ(sShowKey::GetNewNameFromMessage(MessageOf(cFestivalKeyBytes)), QString());
    const tBytes longNewName = Concat({cFestivalKeyBytes, tBytes(17, 'z')});
    EXPECT_EQ(sShowKey::GetNewNameFromMessage(MessageOf(longNewName)), QString());
    EXPECT_EQ(capture.CountPrinted("no new name terminated"), 2) << capture.Printed();
    // A missing flag byte reads as false, the same as a flag that is off; only the trace tells
    // them apart.
    EXPECT_FALSE(sShowKey::GetLegacyBoolFromMessage(MessageOf(cFestivalKeyBytes)));
    EXPECT_TRUE(capture.Contains("Show recall message of 41 bytes"));
}

TEST(ShowKey, Equality_IsNameAndLocation_ValidityAndDescriptions)
{
    // The size and date may differ between equal keys, so a show saved again is still the same
    // show. The case of the name counts.
    const sShowKey small(QStringLiteral("Gig"), eShowLocationUser, 10, QStringLiteral("Monday"));
    EXPECT_TRUE(small == sShowKey(QStringLiteral("Gig"), eShowLocationUser, 900, QStringLiteral("Friday")));
    EXPECT_FALSE(small == sShowKey(QStringLiteral("gig"), eShowLocationUser, 10, QStringLiteral("Monday")));
    EXPECT_FALSE(small == sShowKey(QStringLiteral("Gig"), eShowLocationUSB, 10, QStringLiteral("Monday")));

    const sShowKey invalid;
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_EQ(invalid.Description(),
              QStringLiteral("Invalid: Show:\"InvalidShow\",  Size: 0KB,  Last Modified: Invalid"));
    // Neither the default name nor the invalid location makes a key invalid by itself, and a size
    // of 0 or an empty date does not either.
    EXPECT_TRUE(sShowKey(QStringLiteral("InvalidShow"), eShowLocationUser, 0, QString()).IsValid());
    EXPECT_TRUE(sShowKey(QStringLiteral("Gig"), eShowLocationInvalid, 0, QString()).IsValid());

    EXPECT_EQ(small.Description(), QStringLiteral("User: Show:\"Gig\",  Size: 10KB,  Last Modified: Monday"));
    // The place in the list is the location's number. Both 3 and 5 are described as "Invalid".
    const QStringList texts = {"Factory", "User", "USB", "Invalid", "Internal", "Invalid"};
    for (int location = 0; location < texts.size(); ++location)
        EXPECT_EQ(sShowKey::LocationDescription(eShowLocation(location)), texts.at(location)) << location;

    // Works as a "comes before" for sorting: "Gig" comes before "HALL", and with the arguments the
    // other way round the answer is false.
    EXPECT_TRUE(
        sShowKey::CaseInsensitiveShowCompare(small, sShowKey(QStringLiteral("HALL"), eShowLocationUser, 0, {})));
    EXPECT_FALSE(
        sShowKey::CaseInsensitiveShowCompare(sShowKey(QStringLiteral("hall"), eShowLocationUser, 0, {}), small));
}
} // namespace ShowKeyTests
