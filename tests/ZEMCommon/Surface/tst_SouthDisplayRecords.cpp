/*
 * Checks the display records in their two forms, a byte message and a comma-separated text, both
 * of which start with the view type. The helpers turn a record into either form and a message back
 * into a record, and ExpectSame compares two records by view type, bytes and text. A table of
 * known records goes through both forms and through Clone. The remaining tests cover defaults,
 * unknown types, input that is too short, and several records read in a row from one reader.
 */
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Surface/SouthConfig/cSouthConfigDataBase.h"

#include <QString>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SouthDisplayRecordsTests
{
using tBytes = std::vector<UBYTE>;

// The buffer is exactly as long as CalculateMessageLength says, so a length that is too small
// shows up as a failed writer and one that is too large as an offset short of the end.
tBytes MessageOf(const cSouthConfigDataBase& config)
{
    tBytes bytes(config.CalculateMessageLength());
    cKVNetWriter writer(bytes.data(), int(bytes.size()));
    config.FillMessage(writer);
    EXPECT_FALSE(writer.Failed());
    EXPECT_EQ(writer.Offset(), int(bytes.size()));
    return bytes;
}

QString TextOf(const cSouthConfigDataBase& config)
{
    QString text;
    QTextStream stream(&text);
    stream << config;
    stream.flush();
    return text;
}

// The offset, when asked for, is stored even if no record came back; it tells how far the reader
// got.
std::unique_ptr<cSouthConfigDataBase> FromMessage(const tBytes& bytes, int* offset = nullptr)
{
    cKVNetReader reader(bytes.data(), int(bytes.size()));
    auto config = cSouthConfigDataBase::GetBaseConfigFromMessage(reader);
    if (offset)
        *offset = reader.Offset();
    return config;
}

// Every field of two records, through their forms.
void ExpectSame(const cSouthConfigDataBase& a, const cSouthConfigDataBase& b)
{
    EXPECT_EQ(a.GetViewType(), b.GetViewType());
    EXPECT_EQ(MessageOf(a), MessageOf(b));
    EXPECT_EQ(TextOf(a), TextOf(b));
}

// Both points differ from the defaults 5 and 15, so a form that lost either of them would not give
// the expected 3, 5, 2, 14.
cSouthMeterConfigData UserMeters()
{
    cSouthMeterConfigData meters(eSouthMeterBankUser3);
    meters.SetInputMeterPoint(eMeterInputPostPreamp);
    meters.SetMixMeterPoint(eMeterMixPostCompressor);
    return meters;
}

// One record with both of its expected forms. The record is held through its base, so that records
// of different classes fit in one table, and is shared, so that a row can be copied.
struct sFormCase
{
    const char* mLabel;
    std::shared_ptr<cSouthConfigDataBase> mConfig;
    tBytes mMessage;
    const char* mText;
};

// The flag is off by default, so it is set here to give the table a record whose second byte is 1.
std::shared_ptr<cSouthConfigDataBase> SeparateShown()
{
    auto graphs = std::make_shared<cSeparateGraphsConfigData>();
    graphs->SetShowValuesOnChannelSelect(true);
    return graphs;
}

class SouthDisplayFormsTest : public ::testing::TestWithParam<sFormCase>
{
};

TEST_P(SouthDisplayFormsTest, MessageAndText_RoundTrip)
{
    const sFormCase& row = GetParam();
    const cSouthConfigDataBase& config = *row.mConfig;

    EXPECT_EQ(config.CalculateMessageLength(), row.mMessage.size());
    EXPECT_EQ(MessageOf(config), row.mMessage);
    EXPECT_EQ(TextOf(config), QString(row.mText));

    // The reader must stop exactly at the record's end, because a record that follows in the same
    // message is read from there.
    int offset = 0;
    const auto fromMessage = FromMessage(row.mMessage, &offset);
    ASSERT_NE(fromMessage, nullptr);
    EXPECT_EQ(offset, int(row.mMessage.size()));
    ExpectSame(*fromMessage, config);

    const auto fromText = cSouthConfigDataBase::DeserialiseConfig(row.mText);
    ASSERT_NE(fromText, nullptr);
    ExpectSame(*fromText, config);

    const auto clone = config.Clone();
    ExpectSame(*clone, config);
}

// In every row the first number is the view type and the rest are that type's own values: the user
// meters are type 3, bank 5, input point 2, mix point 14. The labels become test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Records, SouthDisplayFormsTest,
    ::testing::Values(
        sFormCase{"SeparateShown", SeparateShown(), {0, 1}, "0,1,"},
        sFormCase{"Unified", std::make_shared<cUnifiedGraphsConfigData>(), {1, 0}, "1,0,"},
        sFormCase{"ValuesOnly", std::make_shared<cValuesOnlyConfigData>(), {2}, "2,"},
        sFormCase{"DefaultMeters", std::make_shared<cSouthMeterConfigData>(), {3, 0, 5, 15}, "3,0,5,15,"},
        sFormCase{"UserMeters", std::make_shared<cSouthMeterConfigData>(UserMeters()), {3, 5, 2, 14}, "3,5,2,14,"}),
    [](const ::testing::TestParamInfo<sFormCase>& info) { return std::string(info.param.mLabel); });

TEST(SouthDisplayRecordsTest, Defaults_ByTypeAndByBank)
{
    const auto meters = cSouthConfigDataBase::FactoryCreateConfigData(eSouthViewMeters);
    ASSERT_NE(meters, nullptr);
    // A cast to a reference throws when the factory made another class, so a wrong type fails the
    // test here.
    const auto& record = dynamic_cast<const cSouthMeterConfigData&>(*meters);
    EXPECT_EQ(record.GetBank(), eSouthMeterBankInputs);
    EXPECT_EQ(record.GetInputMeterPoint(), eMeterInputPostDelay);
    EXPECT_EQ(record.GetMixMeterPoint(), eMeterMixPostFader);

    // Choosing a bank leaves both meter points at the same defaults as the plain record.
    const cSouthMeterConfigData mixes(eSouthMeterBankMixes);
    EXPECT_EQ(mixes.GetInputMeterPoint(), eMeterInputPostDelay);
    EXPECT_EQ(mixes.GetMixMeterPoint(), eMeterMixPostFader);

    for (auto type : {eSouthViewSeparateGraphs, eSouthViewUnifiedGraphs})
    {
        const auto graphs = cSouthConfigDataBase::FactoryCreateConfigData(type);
        ASSERT_NE(graphs, nullptr);
        EXPECT_EQ(graphs->GetViewType(), type);
        EXPECT_FALSE(dynamic_cast<const cGraphsConfigData&>(*graphs).GetShowValuesOnChannelSelect());
    }
    EXPECT_EQ(cSouthConfigDataBase::FactoryCreateConfigData(eSouthViewValuesOnly)->GetViewType(), eSouthViewValuesOnly);
}

TEST(SouthDisplayRecordsTest, ContainsInputs_FalseOnlyForFXAndMixes)
{
    for (int bank = 0; bank <= 6; ++bank)
        EXPECT_EQ(cSouthMeterConfigData(eSouthMeterBank(bank)).ContainsInputs(), bank != 1 && bank != 2) << bank;
}

TEST(SouthDisplayRecordsTest, TextFlag_AnyNonZeroIsTrue_WrittenBackAsOne)
{
    const auto seven = cSouthConfigDataBase::DeserialiseConfig("1,7,");
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->GetViewType(), eSouthViewUnifiedGraphs);
    EXPECT_TRUE(dynamic_cast<const cGraphsConfigData&>(*seven).GetShowValuesOnChannelSelect());
    EXPECT_EQ(TextOf(*seven), "1,1,");

    const auto zero = cSouthConfigDataBase::DeserialiseConfig("1,0,");
    ASSERT_NE(zero, nullptr);
    EXPECT_FALSE(dynamic_cast<const cGraphsConfigData&>(*zero).GetShowValuesOnChannelSelect());

    // Empty parts are dropped; a part that is not a number counts as 0.
    const auto meters = cSouthConfigDataBase::DeserialiseConfig(",3,,4,x,12");
    ASSERT_NE(meters, nullptr);
    // After the empty parts go, 3, 4, x and 12 are left: type 3, bank 4, input point 0 from the x,
    // mix point 12.
    EXPECT_EQ(TextOf(*meters), "3,4,0,12,");
}

TEST(SouthDisplayRecordsTest, UnknownType_GivesNone)
{
    // One capture serves the whole test, so the counts add up: 1 after the factory, 2 after the
    // message, still 2 after the texts.
    cTraceCapture trace;
    EXPECT_EQ(cSouthConfigDataBase::FactoryCreateConfigData(eSouthViewType(4)), nullptr);
    EXPECT_EQ(trace.CountPrinted("Unhandled type"), 1);

    // Three bytes follow the unknown type, as many as the longest record here has, so the refusal
    // comes from the type and not from a short message.
    const tBytes message{4, 1, 2, 3};
    EXPECT_EQ(FromMessage(message), nullptr);
    EXPECT_EQ(trace.CountPrinted("Unhandled type"), 2);

    // The text form refuses it without a report.
    EXPECT_EQ(cSouthConfigDataBase::DeserialiseConfig("4,1,"), nullptr);
    EXPECT_EQ(cSouthConfigDataBase::DeserialiseConfig("-1,"), nullptr);
    EXPECT_EQ(trace.CountPrinted("Unhandled type"), 2);
}

// A record or text shorter than its type needs is dropped with a trace and
// nothing past its end is read.
TEST(SouthDisplayRecordsTest, ShortRecordsAndTexts_AreDroppedWithATrace)
{
    // The full lengths are 2 bytes for types 0 and 1 and 4 bytes for type 3; the empty message
    // lacks even the type.
    const tBytes cases[] = {{}, {0}, {1}, {3}, {3, 0}, {3, 0, 5}};
    for (const tBytes& message : cases)
    {
        // A new capture for each case, so that a trace from an earlier one cannot satisfy the
        // check.
        cTraceCapture trace;
        tBytes exact(message); // the reader sees these bytes only (sanitisers catch a read past them)
        EXPECT_EQ(FromMessage(exact), nullptr) << message.size();
        EXPECT_FALSE(trace.Printed().empty()) << message.size();
    }
    const char* texts[] = {"", ",,", "0,", "1", "3,0,5,"};
    for (const char* text : texts)
    {
        cTraceCapture trace;
        EXPECT_EQ(cSouthConfigDataBase::DeserialiseConfig(text), nullptr) << text;
        EXPECT_FALSE(trace.Printed().empty()) << text;
    }
    // Values only needs nothing after its type.
    EXPECT_NE(FromMessage(tBytes{2}), nullptr);
    EXPECT_NE(cSouthConfigDataBase::DeserialiseConfig("2"), nullptr);
}

TEST(SouthDisplayRecordsTest, ListOfRecords_ReadsOneAfterAnother)
{
    const cSouthMeterConfigData meters = UserMeters();
    const cValuesOnlyConfigData values;
    const auto graphs = SeparateShown();
    // 4 + 1 + 2 = 7 bytes, with nothing between the records: 3, 5, 2, 14, then 2, then 0, 1.
    tBytes list(meters.CalculateMessageLength() + values.CalculateMessageLength() + graphs->CalculateMessageLength());
    cKVNetWriter writer(list.data(), int(list.size()));
    meters.FillMessage(writer);
    values.FillMessage(writer);
    graphs->FillMessage(writer);
    ASSERT_FALSE(writer.Failed());

    cKVNetReader reader(list.data(), int(list.size()));
    // The three reads must stay in this order, since each starts where the one before left the
    // shared reader.
    const auto first = cSouthConfigDataBase::GetBaseConfigFromMessage(reader);
    const auto second = cSouthConfigDataBase::GetBaseConfigFromMessage(reader);
    const auto third = cSouthConfigDataBase::GetBaseConfigFromMessage(reader);
    ASSERT_TRUE(first && second && third);
    ExpectSame(*first, meters);
    ExpectSame(*second, values);
    ExpectSame(*third, *graphs);
    EXPECT_EQ(reader.Remaining(), 0);
}
}
