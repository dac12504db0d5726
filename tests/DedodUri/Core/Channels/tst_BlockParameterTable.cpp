#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Channels/cBlockParameterTable.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A stand-in block: plain members in place of battery-backed storage, and a
// record of its processor steps and informs.
class cTableTestBlock
{
public:
    // Shows up in the trace of a refused value, so the expected text for the index row begins with
    // this name.
    const char* GetName() const { return "Test Block"; }
    // Keeps the method but not the bytes: a test can tell that a message was relayed, not what it
    // carried. mOwn holds both.
    void InformOtherObjects(const cKVNetMessage& message) { mRelayed.push_back(message.mMethod); }
    void InformOwn(UWORD method, const UBYTE* payload, UWORD length)
    {
        // Copies the bytes, so the record does not depend on the caller's buffer after the call
        // returns.
        mOwn.push_back({method, std::vector<UBYTE>(payload, payload + length)});
    }
    void ApplyLevel() { ++mLevelWrites; }
    void HandleRecord(const cKVNetMessage& message, SLONG) { ++mRecords; }
    void WriteSummary(cKVNetWriter& writer) const { writer.Word(0xABCD); }
    void WriteTooMuch(cKVNetWriter& writer) const
    {
        for (int i = 0; i < 300; ++i)
            writer.Byte(1);
    }

    struct sOwnInform
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };

    // The rows name the pointer members (mLevel, mSwitch, mIndex), not the values, so each pointer
    // is aimed at its own block's value here. A copied block would still point into the one it was
    // copied from; the tests build each block in place.
    SWORD mLevelValue = 0;
    SWORD* mLevel = &mLevelValue;
    UBYTE mSwitchValue = 0;
    UBYTE* mSwitch = &mSwitchValue;
    UWORD mIndexValue = 0;
    UWORD* mIndex = &mIndexValue;
    SLONG mModelValue = 0;
    SLONG* mModel = &mModelValue;
    bool mChanged = false;

    int mLevelWrites = 0;
    int mRecords = 0;
    std::vector<UWORD> mRelayed;
    std::vector<sOwnInform> mOwn;
};

using tTableTestParameter = sBlockParameter<cTableTestBlock>;

constexpr UWORD P_TABLE_TEST_LEVEL = PARAMETER_BASE + 0;
constexpr UWORD P_TABLE_TEST_SWITCH = PARAMETER_BASE + 1;
constexpr UWORD P_TABLE_TEST_INDEX = PARAMETER_BASE + 2;
constexpr UWORD M_TABLE_TEST_RECORD_SET = PARAMETER_BASE + 3;
// Offset 5, just after this one, stays free: the tests send it as a method that no row handles.
constexpr UWORD P_TABLE_TEST_SUMMARY = PARAMETER_BASE + 4;
constexpr UWORD P_TABLE_TEST_OVERSIZED = PARAMETER_BASE + 40; // out of method order on purpose

// Model 0 keeps the level within +-100, model 1 forces it to 0.
constexpr sBlockRange cTableTestLevelByModel[2] = {{-100, 100}, {0, 0}};

// The level is forced into its model's range, while the index is refused outside 0 to 9. The
// switch acts under model 1 only, so a default block, whose model is 0, ignores it. Unchanged
// keeps an index message from setting mChanged.
constexpr tTableTestParameter cTableTestRows[] = {
    tTableTestParameter::Gain(P_TABLE_TEST_LEVEL, &cTableTestBlock::mLevel)
        .Forced(cTableTestLevelByModel, eBlockForce::Announce)
        .Apply(&cTableTestBlock::ApplyLevel),
    tTableTestParameter::Bool(P_TABLE_TEST_SWITCH, &cTableTestBlock::mSwitch).Models(BlockModel(1)),
    tTableTestParameter::Word(P_TABLE_TEST_INDEX, &cTableTestBlock::mIndex).Range(0, 9, "test index").Unchanged(),
    tTableTestParameter::Record(M_TABLE_TEST_RECORD_SET, 4, &cTableTestBlock::HandleRecord)
        .Unreadable("M_TABLE_TEST_RECORD_SET"),
    tTableTestParameter::ReadOnly(P_TABLE_TEST_SUMMARY, &cTableTestBlock::WriteSummary),
    tTableTestParameter::ReadOnly(P_TABLE_TEST_OVERSIZED, &cTableTestBlock::WriteTooMuch),
};

// The count of 2 makes 0 and 1 the known models. The name at the end is what the trace prints for
// a stored model outside them, as with 9 below.
const cBlockParameterTable<cTableTestBlock> cTableTest(cTableTestRows,
                                                       {&cTableTestBlock::mChanged, &cTableTestBlock::InformOwn,
                                                        &cTableTestBlock::mModel, 2, "mTestModel"});

// The same rows for a block without models: every row acts, forcing uses model 0.
const cBlockParameterTable<cTableTestBlock> cTableTestWithoutModels(cTableTestRows,
                                                                    {&cTableTestBlock::mChanged,
                                                                     &cTableTestBlock::InformOwn, nullptr, 1, nullptr});

// The message is sized to the payload exactly, so a short or empty payload reaches the table with
// its true length and can trip the length check.
cKVNetMessage TableTestMessage(UWORD method, const std::vector<UBYTE>& payload)
{
    cKVNetMessage message(static_cast<UWORD>(payload.size()));
    for (size_t i = 0; i < payload.size(); ++i)
        message.SetDataBufferUBYTE(static_cast<int>(i), payload[i]);
    message.mMethod = method;
    return message;
}

std::vector<UBYTE> TableTestGainBytes(GAIN gain)
{
    // High byte first, the order in which the table reads and reports words: {0, 9} is index 9,
    // and 0x0102 is reported as {1, 2}.
    const UWORD word = GainToUWORD(gain);
    return {UBYTE(word >> 8), UBYTE(word)};
}
}

TEST(BlockParameterTable, AValueIsStoredAppliedRelayedAndMarksChanged)
{
    cTableTestBlock block;
    // Model 0 allows -100 to 100, so -40 is stored as received and the message is relayed rather
    // than announced.
    EXPECT_TRUE(cTableTest.Handle(block, TableTestMessage(P_TABLE_TEST_LEVEL, TableTestGainBytes(-40))));
    EXPECT_EQ(block.mLevelValue, -40);
    EXPECT_EQ(block.mLevelWrites, 1);
    EXPECT_EQ(block.mRelayed, std::vector<UWORD>{P_TABLE_TEST_LEVEL});
    EXPECT_TRUE(block.mOwn.empty());
    EXPECT_TRUE(block.mChanged);

    // A row that leaves the changed flag alone still stores and relays.
    cTableTestBlock quiet;
    // 9 is the top of the index range and still accepted; the next test sends 10 and is refused.
    cTableTest.Handle(quiet, TableTestMessage(P_TABLE_TEST_INDEX, {0, 9}));
    EXPECT_EQ(quiet.mIndexValue, 9);
    EXPECT_EQ(quiet.mRelayed, std::vector<UWORD>{P_TABLE_TEST_INDEX});
    EXPECT_FALSE(quiet.mChanged);

    // Not a parameter of the table: left to the block's base.
    EXPECT_FALSE(cTableTest.Handle(block, TableTestMessage(PARAMETER_BASE + 5, {1})));
    EXPECT_FALSE(cTableTest.Handle(block, TableTestMessage(M_ALL_GET_CURRENT_STORE, {})));
}

TEST(BlockParameterTable, RefusedAndIgnoredValues_LeaveStorageAndSubscribersAlone)
{
    struct sCase
    {
        const char* name;
        UWORD method;
        std::vector<UBYTE> payload;
        bool marksChanged;
        const char* trace;
    };
    const sCase cases[] = {
        {"short gain word", P_TABLE_TEST_LEVEL, {0x80}, false, "payload of 1 bytes is shorter than 2"},
        {"empty switch", P_TABLE_TEST_SWITCH, {}, false, "payload of 0 bytes is shorter than 1"},
        {"index above its range",
         P_TABLE_TEST_INDEX,
         {0, 10},
         false,
         "Test Block - test index out of range = 10, refused"},
        {"short record", M_TABLE_TEST_RECORD_SET, {1, 2, 3}, false, "payload of 3 bytes is shorter than 4"},
        // Acts under model 1 only: ignored, yet a change of the scene.
        {"switch under model 0", P_TABLE_TEST_SWITCH, {1}, true, nullptr},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        cTableTestBlock block;
        cTraceCapture trace;
        // True even for a refused or ignored value: the method belongs to the table, so the
        // block's base must not be offered it. False is kept for methods without a row.
        EXPECT_TRUE(cTableTest.Handle(block, TableTestMessage(c.method, c.payload)));
        EXPECT_EQ(block.mLevelValue, 0);
        EXPECT_EQ(block.mSwitchValue, 0);
        EXPECT_EQ(block.mIndexValue, 0);
        EXPECT_EQ(block.mRecords, 0);
        EXPECT_EQ(block.mLevelWrites, 0);
        EXPECT_TRUE(block.mRelayed.empty());
        EXPECT_EQ(block.mChanged, c.marksChanged);
        // A null text means that the case makes no demand on the trace.
        if (c.trace)
        {
            EXPECT_TRUE(trace.Contains(c.trace));
        }
    }

    // A stored model the table does not know: traced, and the model-bound row does nothing.
    cTableTestBlock block;
    block.mModelValue = 9;
    cTraceCapture trace;
    cTableTest.Handle(block, TableTestMessage(P_TABLE_TEST_SWITCH, {1}));
    EXPECT_EQ(block.mSwitchValue, 0);
    EXPECT_TRUE(trace.Contains("mTestModel out of range = 9"));
}

TEST(BlockParameterTable, ForcedValues_AreAnnouncedToEveryoneInsteadOfRelayed)
{
    struct sCase
    {
        SLONG model;
        GAIN received;
        GAIN stored;
    };
    // Under model 0, 300 is cut to 100 and GAIN_OFF is raised to -100, while 60 passes untouched.
    // Under model 1 the range is 0 to 0, so the same 60 becomes 0.
    const sCase cases[] = {{0, 60, 60}, {0, 300, 100}, {0, GAIN_OFF, -100}, {1, 60, 0}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.model << " " << c.received);
        cTableTestBlock block;
        block.mModelValue = c.model;
        cTableTest.Handle(block, TableTestMessage(P_TABLE_TEST_LEVEL, TableTestGainBytes(c.received)));
        EXPECT_EQ(block.mLevelValue, c.stored);
        // The processor step runs once whether or not the value was forced.
        EXPECT_EQ(block.mLevelWrites, 1);
        if (c.stored == c.received)
        {
            EXPECT_EQ(block.mRelayed.size(), 1u);
            EXPECT_TRUE(block.mOwn.empty());
        }
        else
        {
            // Relaying the message as received would tell subscribers 300 while the block holds
            // 100. The block's own inform carries the stored value instead.
            EXPECT_TRUE(block.mRelayed.empty());
            ASSERT_EQ(block.mOwn.size(), 1u);
            EXPECT_EQ(block.mOwn[0].mMethod, P_TABLE_TEST_LEVEL);
            EXPECT_EQ(block.mOwn[0].mPayload, TableTestGainBytes(c.stored));
        }
    }
    EXPECT_EQ(cTableTest.Force(P_TABLE_TEST_LEVEL, 1, 55), 0);
    EXPECT_EQ(cTableTest.Force(P_TABLE_TEST_LEVEL, 7, 555), 555); // a model without a row forces nothing
    // The index row has a range but no forcing, so Force hands 555 back although Handle would
    // refuse it.
    EXPECT_EQ(cTableTest.Force(P_TABLE_TEST_INDEX, 0, 555), 555);
}

TEST(BlockParameterTable, WithoutModels_EveryRowActsAndForcingUsesTheFirstRange)
{
    cTableTestBlock block;
    block.mModelValue = 9; // not the table's business
    cTraceCapture trace;
    cTableTestWithoutModels.Handle(block, TableTestMessage(P_TABLE_TEST_SWITCH, {1}));
    // The stored model 9 plays no part here: 500 is cut to 100 by the first range, and no
    // complaint about the model may appear in the trace.
    cTableTestWithoutModels.Handle(block, TableTestMessage(P_TABLE_TEST_LEVEL, TableTestGainBytes(500)));
    EXPECT_EQ(block.mSwitchValue, 1);
    EXPECT_EQ(block.mLevelValue, 100);
    EXPECT_FALSE(trace.Contains("out of range"));
}

TEST(BlockParameterTable, Reports_EncodeAsTheValueTravels)
{
    cTableTestBlock block;
    block.mLevelValue = -256;
    block.mSwitchValue = 7; // any non-zero byte reports as true
    block.mIndexValue = 0x0102;
    struct sCase
    {
        UWORD method;
        std::vector<UBYTE> expected;
    };
    const sCase cases[] = {
        {P_TABLE_TEST_LEVEL, TableTestGainBytes(-256)},
        {P_TABLE_TEST_SWITCH, {1}},
        {P_TABLE_TEST_INDEX, {1, 2}},
        {P_TABLE_TEST_SUMMARY, {0xAB, 0xCD}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.method);
        // Writer and buffer are new for each case, so Offset() is the length of that one report
        // and the comparison covers its exact bytes.
        UBYTE payload[8] = {};
        cKVNetWriter writer(payload, sizeof payload);
        ASSERT_TRUE(cTableTest.Report(block, c.method, writer));
        EXPECT_EQ(std::vector<UBYTE>(payload, payload + writer.Offset()), c.expected);
    }

    cTraceCapture trace;
    UBYTE payload[8];
    cKVNetWriter writer(payload, sizeof payload);
    // A row marked Unreadable fails with a trace that gives its name; the 3 in brackets matches
    // its offset from PARAMETER_BASE.
    EXPECT_FALSE(cTableTest.Report(block, M_TABLE_TEST_RECORD_SET, writer));
    EXPECT_TRUE(trace.Contains("M_TABLE_TEST_RECORD_SET - Cannot by read (3)"));
    EXPECT_FALSE(cTableTest.Report(block, PARAMETER_BASE + 5, writer));
    // Neither failed report may have written anything, or a caller would send stray bytes.
    EXPECT_EQ(writer.Offset(), 0);

    // Informs of the block's own, in the order asked; one too long for any message is dropped.
    static constexpr UWORD cOrder[] = {P_TABLE_TEST_SUMMARY, P_TABLE_TEST_OVERSIZED, P_TABLE_TEST_INDEX};
    // Three methods are asked for and two informs come out: the oversized one in the middle is
    // dropped without stopping the index after it.
    cTableTest.Inform(block, cOrder);
    ASSERT_EQ(block.mOwn.size(), 2u);
    EXPECT_EQ(block.mOwn[0].mMethod, P_TABLE_TEST_SUMMARY);
    EXPECT_EQ(block.mOwn[1].mMethod, P_TABLE_TEST_INDEX);
    // The trace gives the full method number, 4136, which is PARAMETER_BASE (4096) plus 40.
    EXPECT_TRUE(trace.Contains("report of method 4136 does not fit"));
}
