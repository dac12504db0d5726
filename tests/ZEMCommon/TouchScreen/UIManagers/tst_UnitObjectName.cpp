/*
 * Checks how a unit's prefix and an object name are joined into one name, and which inputs give an
 * empty string and an error trace instead. Join takes a finished name, while Make formats a
 * pattern and puts it behind the prefix. The last test follows a refused prefix into a client,
 * which must then stay without links.
 */
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct sObjectNameCase
{
    const char* mWhat;
    std::string mPrefix;
    std::string mName;
    std::string mExpected; // empty: refused with a trace
};

std::string Repeat(char c, int count)
{
    return std::string(std::size_t(count), c);
}
} // namespace

TEST(UnitObjectName, JoinsAPrefixAsDataAndRefusesWhatDoesNotFit)
{
    const std::string host16 = Repeat('h', 16);
    const std::string name110 = Repeat('n', 110);
    // A prefix is either empty or up to 16 characters and one closing slash, and the joined name
    // may have 127 bytes: 16 + 1 + 110 fits, one more "n" does not. Percent signs in a prefix are
    // plain data and come out unchanged.
    const sObjectNameCase cases[] = {
        {"empty prefix", "", "Show File Manager", "Show File Manager"},
        {"16 characters", host16 + "/", "Mixer", host16 + "/Mixer"},
        {"17 characters", Repeat('h', 17) + "/", "Mixer", ""},
        {"slash inside", "desk/a/", "Mixer", ""},
        {"no slash", "desk", "Mixer", ""},
        {"only a slash", "/", "Mixer", ""},
        {"control character", "de\tsk/", "Mixer", ""},
        {"format in the host name", "h%s%n/", "Mixer", "h%s%n/Mixer"},
        {"127 bytes", host16 + "/", name110, host16 + "/" + name110},
        {"128 bytes", host16 + "/", name110 + "n", ""},
        {"128 bytes without a prefix", "", Repeat('n', 128), ""},
    };
    for (const sObjectNameCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        cTraceCapture trace;
        EXPECT_EQ(UnitObjectName::Join(c.mPrefix, c.mName.c_str()), c.mExpected);
        // Works both ways: a refusal must leave an error trace, and an accepted name must not.
        EXPECT_EQ(trace.Contains("ERROR"), c.mExpected.empty());
    }
}

TEST(UnitObjectName, FormatsThePatternAfterThePrefix)
{
    cTraceCapture trace;
    EXPECT_EQ(UnitObjectName::Make("h%s/", "Gate, Input Channel %02d", 7), "h%s/Gate, Input Channel 07");
    EXPECT_EQ(UnitObjectName::Make("", "%s %02d", "Name", 3), "Name 03");
    const std::string host16 = Repeat('h', 16) + "/";
    // The prefix takes 17 bytes, the name 107 and the number 3, which makes 127. With 108 the
    // result would have 128 and is refused whole, not cut.
    EXPECT_EQ(UnitObjectName::Make(host16.c_str(), "%s%03d", Repeat('n', 107).c_str(), 1).size(), 127u);
    EXPECT_EQ(UnitObjectName::Make(host16.c_str(), "%s%03d", Repeat('n', 108).c_str(), 1), "");
    EXPECT_EQ(UnitObjectName::Make("", "%s%03d", Repeat('n', 200).c_str(), 1), "");
    EXPECT_EQ(trace.CountPrinted("ERROR"), 2);
}

class UnitObjectNameLinkTest : public cRouterFixture
{
};

// A client behind a refused prefix links and seeks nothing.
TEST_F(UnitObjectNameLinkTest, AClientBehindARefusedPrefixLinksNothing)
{
    cLinkCommandRecorder links;
    {
        cShowManagerClient client("far/away/");
        EXPECT_TRUE(links.Commands().empty());
        Tick();
        EXPECT_FALSE(client.IsSeekPending());
    }
    cShowManagerClient client("desk/");
    // A valid prefix does produce links in the same recorder, so the empty list above was due to
    // the refusal.
    EXPECT_FALSE(links.Commands().empty());
}
