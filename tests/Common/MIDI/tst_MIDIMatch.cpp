/*
 * Feeds MIDI bytes to a pattern matcher and a running status fixer and compares what comes out
 * with tables of expected results. Pattern turns text into nibbles for the manager, Bytes turns
 * text into input and expected output, and the listener collects the reports in between. Patterns
 * are added before the bytes they should match, since matching runs on the tree of nibbles built
 * from them. Other tests look at that tree directly, and remove patterns while a match is half
 * done.
 */
#include "Common/MIDI/cMIDIMatchBranchNode.h"
#include "Common/MIDI/cMIDIMatchBranchNodeEndpoint.h"
#include "Common/MIDI/cMIDIMatchManager.h"
#include "Common/MIDI/cMIDIRunningStatusFixer.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using tReport = std::pair<int, std::vector<UBYTE>>;

// Keeps the reports in the order they came, so a test can check order as well as content. The
// manager is given its address, so tests declare the listener first and it is destroyed last.
class cRecordingMatchListener : public cMIDIMatchTriggerListener
{
public:
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) override
    {
        mReports.emplace_back(identifier, bytes);
    }
    std::vector<tReport> mReports;
};

// "B0 07 **": bytes in hex, "*" a wildcard nibble.
sMIDIMatchByteListIdentifier Pattern(int identifier, const std::string& text)
{
    // Each character other than a blank becomes one nibble: "B0 07 **" gives six, and "" gives
    // none. Blanks are for the reader only.
    sMIDIMatchByteListIdentifier pattern;
    pattern.mIdentifier = identifier;
    for (char c : text)
    {
        if (c == ' ')
            continue;
        sMIDIMatchNibble nibble;
        // A single hex digit yields 0 to 15. Any other character makes std::stoi throw, so a
        // typing error stops the test instead of building a wrong pattern.
        if (c == '*')
            nibble.mWildcard = true;
        else
            nibble.mValue = static_cast<UBYTE>(std::stoi(std::string(1, c), nullptr, 16));
        pattern.mNibbles.push_back(nibble);
    }
    return pattern;
}

// Splits at white space, unlike Pattern, so the blanks matter here: "B0 07" is two bytes, while
// "B007" would be one word cut down to 0x07. Wildcards are not accepted.
std::vector<UBYTE> Bytes(const std::string& text)
{
    std::vector<UBYTE> bytes;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        bytes.push_back(static_cast<UBYTE>(std::stoi(word, nullptr, 16)));
    return bytes;
}
}

TEST(MIDIMatchManager, PatternTable)
{
    struct sCase
    {
        const char* mWhat;
        std::vector<std::pair<int, std::string>> mPatterns;
        std::string mInput;
        // Compared as a list: identifier, bytes and order must all agree.
        std::vector<tReport> mExpected;
    };
    // One byte may complete several patterns: B0 07 40 reports 1 and then 2. An exact 0 and a
    // wildcard must stay apart whichever was added first, so B0 10 reports only pattern 1 in both
    // orders. In the overlap case B0 B0 7F, read from the second byte, would fit too, but the
    // match finished at the third byte leaves no such second report. After F0 7E 00 fails on its
    // last byte, the next F0 starts afresh.
    const std::vector<sCase> cases = {
        {"shared prefix, exact byte",
         {{1, "B0 07 **"}, {2, "B0 07 40"}},
         "B0 07 40",
         {{1, Bytes("B0 07 40")}, {2, Bytes("B0 07 40")}}},
        {"shared prefix, other byte", {{1, "B0 07 **"}, {2, "B0 07 40"}}, "B0 07 41", {{1, Bytes("B0 07 41")}}},
        {"repeated message", {{1, "90 3C **"}}, "90 3C 7F 90 3C 00", {{1, Bytes("90 3C 7F")}, {1, Bytes("90 3C 00")}}},
        {"exact 0 beside a wildcard",
         {{1, "B0 **"}, {2, "B0 00"}},
         "B0 10 B0 00",
         {{1, Bytes("B0 10")}, {1, Bytes("B0 00")}, {2, Bytes("B0 00")}}},
        {"exact 0 added first", {{2, "B0 00"}, {1, "B0 **"}}, "B0 10", {{1, Bytes("B0 10")}}},
        {"overlap reported once", {{1, "B0 B0 **"}}, "B0 B0 B0 7F", {{1, Bytes("B0 B0 B0")}}},
        {"wildcard nibble, any channel",
         {{1, "9* 3C"}},
         "95 3C 8F 3C 9A 3C",
         {{1, Bytes("95 3C")}, {1, Bytes("9A 3C")}}},
        {"matches begin at bytes only", {{1, "0B 0B"}}, "B0 B0 0B 0B", {{1, Bytes("0B 0B")}}},
        {"empty pattern", {{1, ""}}, "00 90 3C", {}},
        {"no match mid-pattern", {{1, "F0 7E 7F"}}, "F0 7E 00 F0 7E 7F", {{1, Bytes("F0 7E 7F")}}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // A new listener and manager for each case, so no half-finished match leaks into the next
        // one.
        cRecordingMatchListener listener;
        cMIDIMatchManager manager(&listener);
        for (const auto& pattern : c.mPatterns)
            manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(pattern.first, pattern.second));
        for (UBYTE byte : Bytes(c.mInput))
            manager.ProcessByte(byte);
        EXPECT_EQ(listener.mReports, c.mExpected);
    }
}

TEST(MIDIMatchManager, SharedNodesAndRemoval)
{
    cRecordingMatchListener listener;
    cMIDIMatchManager manager(&listener);
    manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(1, "B0 07 **"));
    manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(2, "B0 07 40"));
    // Fetched once and used again after the removals, so the root has to stay in place even when
    // its last pattern goes.
    const cMIDIMatchBranchNode* root = manager.GetRootBranchNode();
    ASSERT_EQ(root->GetChildBranchNodes().size(), 1u);
    // B, 0, 0, 7 are shared; below 7 the wildcard stands before the exact 4.
    const cMIDIMatchBranchNode* seven = root->GetChildBranchNodes()[0];
    // Starts on the node for B and steps down through 0 and 0 to 7. The size is asserted first
    // because indexing an empty list would be undefined.
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_EQ(seven->GetChildBranchNodes().size(), 1u);
        seven = seven->GetChildBranchNodes()[0];
    }
    ASSERT_EQ(seven->GetChildBranchNodes().size(), 2u);
    EXPECT_TRUE(seven->GetChildBranchNodes()[0]->GetMIDIMatchByte().mWildcard);
    // Endpoints are gathered from the whole tree below the root, one for each of the two patterns.
    // The first belongs to the wildcard branch, and its string has no blanks.
    EXPECT_EQ(root->GetAllChildrensBranchNodeEndpoints().size(), 2u);
    EXPECT_EQ(root->GetAllChildrensBranchNodeEndpoints()[0]->GetStringToMatch(), "B007**");

    // A partial match in flight ends with the pattern it was following.
    manager.RemoveMIDIMatchIdentifierFromTree(2);
    manager.ProcessByte(0xB0);
    manager.ProcessByte(0x07);
    // B0 07 fills four of the six nibbles of pattern 1, so at least one state is waiting for the
    // last byte.
    EXPECT_GT(manager.GetNumberOfProcessStates(), 0u);
    manager.RemoveMIDIMatchIdentifierFromTree(1);
    // An identifier that was never added is accepted and changes nothing, here on a tree that is
    // already empty.
    manager.RemoveMIDIMatchIdentifierFromTree(99);
    EXPECT_FALSE(manager.EndpointIdentifierExists(1));
    EXPECT_FALSE(root->HasChildBranchNodes());
    EXPECT_TRUE(root->GetAllChildrensBranchNodeEndpoints().empty());
    EXPECT_EQ(manager.GetNumberOfProcessStates(), 0u);
    // This byte would have completed B0 07 40 had the state survived its pattern.
    manager.ProcessByte(0x40);
    EXPECT_TRUE(listener.mReports.empty());
}

// Patterns come and go between bytes: a match in flight goes on unless its
// own nodes were pruned.
TEST(MIDIMatchManager, APartialMatchOutlivesTheRemovalOfOtherPatterns)
{
    cRecordingMatchListener listener;
    cMIDIMatchManager manager(&listener);
    manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(1, "B0 07 **"));
    manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(2, "B0 07 40"));
    manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(3, "90 3C **"));
    manager.ProcessByte(0xB0);
    manager.ProcessByte(0x07);
    // One pattern elsewhere, one below the node the match stands on.
    manager.RemoveMIDIMatchIdentifierFromTree(3);
    // Pruning has to stop at 7, which pattern 1 still needs: just the exact 4 and 0 below it go.
    // The next byte then completes pattern 1 alone.
    manager.RemoveMIDIMatchIdentifierFromTree(2);
    manager.ProcessByte(0x40);
    EXPECT_EQ(listener.mReports, (std::vector<tReport>{{1, Bytes("B0 07 40")}}));
}

TEST(MIDIMatchManager, DuplicateIdentifier_IsTracedAndNamesTheNewPattern)
{
    cRecordingMatchListener listener;
    cMIDIMatchManager manager(&listener);
    manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(5, "90 3C"));
    // Starts after the first addition, so the message can come only from the second.
    cTraceCapture capture;
    manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(5, "80 3C"));
    EXPECT_TRUE(capture.Contains("Identifier 5 is alread in use"));
    // Both patterns are in the tree under 5, and the identifier now leads to the newer one.
    // Removing it takes out 80 3C, while 90 3C goes on reporting as 5.
    manager.RemoveMIDIMatchIdentifierFromTree(5);
    for (UBYTE byte : Bytes("90 3C 80 3C"))
        manager.ProcessByte(byte);
    EXPECT_EQ(listener.mReports, (std::vector<tReport>{{5, Bytes("90 3C")}}));
}

TEST(MIDIRunningStatusFixer, ExpandsRunningStatus)
{
    struct sCase
    {
        const char* mIn;
        const char* mOut;
    };
    // In the first row 3E arrives after a complete message, so 90 is put before it. F8 between 3C
    // and 7F is passed on without counting as data, so the message still ends at 7F. After F0 to
    // F7 the remembered status is gone, and 04 05 come out as they went in.
    const sCase cases[] = {
        {"90 3C 7F 3E 7F", "90 3C 7F 90 3E 7F"},
        {"C0 05 06", "C0 05 C0 06"},
        {"90 3C F8 7F 3E 7F", "90 3C F8 7F 90 3E 7F"},
        {"90 3C 7F F0 01 02 03 F7 04 05", "90 3C 7F F0 01 02 03 F7 04 05"},
        {"B0 07 7F F1 01 02", "B0 07 7F F1 01 02"},
        // Each end of the status ranges: one data byte from 0xC0 to 0xDF,
        // two for the other channel messages up to 0xEF, no running status
        // after 0xF1 to 0xF7, and every byte from 0xF8 up passing through.
        {"80 3C 00 3D 00", "80 3C 00 80 3D 00"},
        {"BF 07 7F 0A 40", "BF 07 7F BF 0A 40"},
        {"CF 05 06", "CF 05 CF 06"},
        {"D0 10 20", "D0 10 D0 20"},
        {"DF 10 20", "DF 10 DF 20"},
        {"EF 00 40 01 40", "EF 00 40 EF 01 40"},
        {"90 3C 7F F7 3E 7F", "90 3C 7F F7 3E 7F"},
        {"90 3C FF 7F 3E 7F", "90 3C FF 7F 90 3E 7F"},
        {"90 3C 7F FE 3E 7F", "90 3C 7F FE 90 3E 7F"},
    };
    for (const sCase& c : cases)
    {
        // The fixer remembers the last status, so each row needs its own.
        cMIDIRunningStatusFixer fixer;
        std::vector<UBYTE> out;
        fixer.FixRunningStatus(Bytes(c.mIn), out);
        EXPECT_EQ(out, Bytes(c.mOut)) << c.mIn;
    }
    // The state carries over between calls.
    cMIDIRunningStatusFixer fixer;
    std::vector<UBYTE> out;
    fixer.FixRunningStatus(Bytes("E0 00 40"), out);
    fixer.FixRunningStatus(Bytes("01 40"), out);
    // The second input has no status byte: E0 comes from the first call. The first message is no
    // longer in the list, so a call replaces the output and does not append to it.
    EXPECT_EQ(out, Bytes("E0 01 40"));
}
