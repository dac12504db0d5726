/*
 * Drives cSurfaceOutputPolarity through router messages: a probe posts parameter and status
 * messages, and the tests compare the resulting flags, the calls made on a recording map, and what
 * a listener subscribed to the items hears. A full status travels as a version byte followed by
 * one byte per item, outputs first and dravex flags after them. The object keeps its flags in a
 * storage file in a temporary directory, so building it a second time plays a restart. The
 * recorders pile up until they are read, so tests empty them before the step they measure.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "Surface/Core/Hardware/cSurfaceOutputPolarity.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The channel map's side: "output 3", "dravex 5" for each flag it is told of.
class cPolarityTestMap : public iSurfaceOutputPolarityMap
{
public:
    void NewSurfaceOutputPolarity(UBYTE socket) override { mCalls.push_back("output " + std::to_string(socket)); }
    void NewSurfaceDravexPolarity(UBYTE output) override { mCalls.push_back("dravex " + std::to_string(output)); }
    // swap() leaves the record empty, so a second Take() returns just the calls made since the
    // first. Tests also call it for that effect alone, to drop calls they do not measure.
    std::vector<std::string> Take()
    {
        std::vector<std::string> calls;
        calls.swap(mCalls);
        return calls;
    }

private:
    std::vector<std::string> mCalls;
};

using tPolarityCalls = std::vector<std::string>;
using tPolarityFlags = cSurfaceOutputPolarity::tFlags;
// Outputs fill the items below this one, so dravex n is item 14 + n: dravex 5 is heard as "19=1"
// and dravex 31 as "45=1".
constexpr int cPolarityDravexItem = cSurfaceOutputPolarity::cNumberOfOutputs; // item of expander output 0

// Starts from a cleared set and raises the listed items. The index is not checked here, so an item
// must be a valid index of tFlags.
tPolarityFlags PolarityFlagsWith(std::initializer_list<int> set)
{
    tPolarityFlags flags = {};
    for (int item : set)
        flags[item] = true;
    return flags;
}

// Builds the form in which a recall is sent and a status request is answered: the version, then 1
// or 0 per flag in item order. Item n therefore sits at byte n + 1, output 3 at byte 4.
std::vector<UBYTE> PolarityStatusOf(const tPolarityFlags& flags)
{
    std::vector<UBYTE> status{cSurfaceOutputPolarity::cStatusVersion};
    for (bool flag : flags)
        status.push_back(flag ? 1 : 0);
    return status;
}
} // namespace

// Holds one polarity object with its storage, map, probe and listener. The listener is separate
// from the probe because the probe is the sender of what Send() posts, and a sender is not told
// its own value.
class SurfaceOutputPolarity : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mProbe.reset(new cProbeObject("polarity probe", 2));
        mListener.reset(new cProbeObject("polarity listener", cSurfaceOutputPolarity::cNumberOfItems));
        Build();
    }
    void TearDown() override
    {
        // The polarity object was given a reference to the storage manager, so it has to go first.
        // The base fixture is set up first and taken down last.
        mPolarity.reset();
        mStorage.reset();
        mListener.reset();
        mProbe.reset();
        cRouterFixture::TearDown();
    }
    void Build()
    {
        // Replaces object and storage manager on the same file, which plays a restart. The old
        // object goes before the storage manager it refers to, and the listener is then subscribed
        // to the new one.
        mPolarity.reset();
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("Surface.sram"), 0x1000, false, true));
        mPolarity.reset(new cSurfaceOutputPolarity(cSurfaceOutputPolarity::cObjectName, *mStorage, &mMap));
        // The listener hears every item on the method of the same number.
        for (int item = 0; item < cSurfaceOutputPolarity::cNumberOfItems; ++item)
            Subscribe(*mPolarity, *mListener, UWORD(PARAMETER_BASE + item), UWORD(PARAMETER_BASE + item), false);
        mListener->ClearReceived();
        Pump();
    }
    // The probe's handle goes along as the sender, so replies come back to it. Pump() runs before
    // the return, so callers can check the effects at once.
    void Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        Post(mPolarity->GetHandle(), method, payload.data(), static_cast<int>(payload.size()), mProbe->GetHandle());
        Pump();
    }
    // What the listener heard, as "item=value".
    std::vector<std::string> Heard()
    {
        std::vector<std::string> heard;
        for (const cKVNetMessage& message : mListener->Received())
            heard.push_back(std::to_string(message.mMethod - PARAMETER_BASE) + "=" +
                            std::to_string(message.GetDataBufferUBYTE(0)));
        mListener->ClearReceived();
        return heard;
    }
    // The status in the probe's last reply; empty for a negative reply.
    std::vector<UBYTE> LastReply()
    {
        // back() needs a message to be there, so call this after a request that gets an answer. A
        // positive reply without data would look the same as a refusal: both give an empty vector.
        const cKVNetMessage& reply = mProbe->Received().back();
        std::vector<UBYTE> bytes;
        if (reply.mMethod == M_REPLY_OK)
            bytes.assign(reply.Data(), reply.Data() + reply.mLength);
        // reply refers into the list being cleared, so the bytes are copied before this.
        mProbe->ClearReceived();
        return bytes;
    }
    // Sets flags as the scenes do, then forgets what that told.
    void Load(const tPolarityFlags& flags)
    {
        // This recall ignores the recall filter, so the flags arrive whatever the filter is set
        // to.
        Send(M_ALL_SET_CURRENT_STORE, PolarityStatusOf(flags));
        mMap.Take();
        Heard();
    }

    QTemporaryDir mRoot;
    cPolarityTestMap mMap;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceOutputPolarity> mPolarity;
    std::unique_ptr<cProbeObject> mProbe;
    std::unique_ptr<cProbeObject> mListener;
};

TEST_F(SurfaceOutputPolarity, StoreStartsClearKeepsFlagsAndClearsOnBadGuards)
{
    EXPECT_EQ(mPolarity->GetFlags(), tPolarityFlags{});
    Send(PARAMETER_BASE + 3, {1});
    Send(cSurfaceOutputPolarity::cFirstDravexMethod + 31, {1});
    mMap.Take();
    // Items 3 and 14 + 31 = 45 must come back from the file, one from each group of flags.
    Build();
    EXPECT_EQ(mPolarity->GetFlags(), PolarityFlagsWith({3, cPolarityDravexItem + 31}));
    EXPECT_TRUE(mMap.Take().empty()) << "the map reads the flags itself at a start";

    mPolarity.reset();
    {
        // A second manager on the same file hands out its first two bytes, and zeroing them spoils
        // the guard that the next build checks. The flags then start clear although 3 and 45 were
        // stored. The block ends this manager before Build() opens the file again.
        cNonVolatileStorageManager storage(mRoot.filePath("Surface.sram"), 0x1000, false, true);
        *static_cast<UWORD*>(storage.AllocateBBSRAM(2)) = 0;
    }
    Build();
    EXPECT_EQ(mPolarity->GetFlags(), tPolarityFlags{});
}

TEST_F(SurfaceOutputPolarity, ParameterMessages_StoreMarkTellAndInformOthers)
{
    Subscribe(*mPolarity, *mProbe, PARAMETER_BASE + 3, PARAMETER_BASE + 3, false);
    Send(PARAMETER_BASE + 3, {1});
    Send(cSurfaceOutputPolarity::cFirstDravexMethod + 5, {1});
    EXPECT_TRUE(mPolarity->GetOutputPolarity(3));
    EXPECT_TRUE(mPolarity->GetDravexPolarity(5));
    EXPECT_TRUE(mPolarity->GetDirty());
    EXPECT_EQ(mMap.Take(), (tPolarityCalls{"output 3", "dravex 5"}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"3=1", "19=1"}));
    EXPECT_TRUE(mProbe->ReceivedWith(PARAMETER_BASE + 3).empty()) << "the sender is not told its own value";

    // Too short: refused, nothing changes.
    cTraceCapture trace;
    Send(PARAMETER_BASE + 3, {});
    EXPECT_TRUE(mPolarity->GetOutputPolarity(3));
    EXPECT_TRUE(mMap.Take().empty());
    EXPECT_TRUE(trace.Contains("Output polarity: payload of 0 bytes"));

    // A new subscriber hears the flag at once.
    mProbe->ClearReceived();
    // The probe asks for dravex 5 on its own method PARAMETER_BASE; the two method numbers need
    // not match. The last argument asks for the present value, which is 1 since the message above.
    Subscribe(*mPolarity, *mProbe, PARAMETER_BASE, cSurfaceOutputPolarity::cFirstDravexMethod + 5, true);
    const auto sync = mProbe->ReceivedWith(PARAMETER_BASE);
    ASSERT_EQ(sync.size(), 1u);
    EXPECT_EQ(sync[0].GetDataBufferUBYTE(0), 1);
}

TEST_F(SurfaceOutputPolarity, Recall_FilterStatusAndReset)
{
    // The first and last output and the first and last dravex flag, so a shift by one at either
    // end of a group would show.
    const tPolarityFlags scene = PolarityFlagsWith({0, 13, cPolarityDravexItem, cPolarityDravexItem + 31});
    Send(M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(LastReply(), PolarityStatusOf(tPolarityFlags{}));

    // The output polarity safe: a recall through the filter changes nothing.
    mPolarity->SetRecallFilter(true);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, PolarityStatusOf(scene));
    EXPECT_EQ(mPolarity->GetFlags(), tPolarityFlags{});
    EXPECT_TRUE(mMap.Take().empty());
    EXPECT_TRUE(Heard().empty());

    // Method 10 ignores the filter.
    Send(M_ALL_SET_CURRENT_STORE, PolarityStatusOf(scene));
    EXPECT_EQ(mPolarity->GetFlags(), scene);
    EXPECT_EQ(mMap.Take(), (tPolarityCalls{"output 0", "output 13", "dravex 0", "dravex 31"}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"0=1", "13=1", "14=1", "45=1"}));
    Send(M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(LastReply(), PolarityStatusOf(scene));

    mPolarity->SetRecallFilter(false);
    // Output 0 is on before and after, so the map hears of the other three only. Its calls name
    // the flag but not the value, which is why the flags are compared as well.
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, PolarityStatusOf(PolarityFlagsWith({0})));
    EXPECT_EQ(mPolarity->GetFlags(), PolarityFlagsWith({0}));
    EXPECT_EQ(mMap.Take(), (tPolarityCalls{"output 13", "dravex 0", "dravex 31"}));

    // Method 12: the set flags are cleared, told and informed.
    Heard();
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mPolarity->GetFlags(), tPolarityFlags{});
    EXPECT_EQ(mMap.Take(), (tPolarityCalls{"output 0"}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"0=0"}));
}

// Version 1 stands for "all clear" and goes the normal way: the map and the
// subscribers hear of each cleared flag, and the safe holds.
TEST_F(SurfaceOutputPolarity, VersionOneClearsThroughTheNormalPath)
{
    Load(PolarityFlagsWith({2, cPolarityDravexItem + 7}));
    mPolarity->SetRecallFilter(true);
    // One byte is a complete status in this version; no flags follow it. With the filter on, items
    // 2 and 14 + 7 = 21 stay set.
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {cSurfaceOutputPolarity::cClearedStatusVersion});
    EXPECT_EQ(mPolarity->GetFlags(), PolarityFlagsWith({2, cPolarityDravexItem + 7}));

    Send(M_ALL_SET_CURRENT_STORE, {cSurfaceOutputPolarity::cClearedStatusVersion});
    EXPECT_EQ(mPolarity->GetFlags(), tPolarityFlags{});
    EXPECT_EQ(mMap.Take(), (tPolarityCalls{"output 2", "dravex 7"}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"2=0", "21=0"}));
}

TEST_F(SurfaceOutputPolarity, BadStatusesChangeNothing)
{
    Load(PolarityFlagsWith({4}));
    std::vector<UBYTE> shortStatus = PolarityStatusOf(tPolarityFlags{});
    shortStatus.pop_back();
    std::vector<UBYTE> version3 = PolarityStatusOf(tPolarityFlags{});
    version3[0] = 3;
    cTraceCapture trace;
    // Three ways to be refused: one flag byte missing, a full length with an unknown version, and
    // no bytes at all, not even a version. The first and last account for the two payload traces
    // counted below.
    for (const std::vector<UBYTE>& status : {shortStatus, version3, std::vector<UBYTE>{}})
    {
        Send(M_ALL_SET_CURRENT_STORE, status);
        EXPECT_EQ(mPolarity->GetFlags(), PolarityFlagsWith({4}));
    }
    EXPECT_TRUE(mMap.Take().empty());
    EXPECT_TRUE(trace.Contains("Invalid status version: 3"));
    EXPECT_EQ(trace.CountPrinted("Output polarity status: payload"), 2);

    // Tracking needs its byte.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {});
    EXPECT_FALSE(mPolarity->IsTrackingChanges());
}

TEST_F(SurfaceOutputPolarity, Update_TrackingOffNothingChangedAndMerge)
{
    const tPolarityFlags current = PolarityFlagsWith({1, cPolarityDravexItem + 2});
    Load(current);
    const tPolarityFlags stored = PolarityFlagsWith({1, 6});

    // Not tracking: the current status.
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, PolarityStatusOf(stored));
    EXPECT_EQ(LastReply(), PolarityStatusOf(current));

    // Tracking, nothing changed: method 3.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_TRUE(mPolarity->IsTrackingChanges());
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, PolarityStatusOf(stored));
    ASSERT_EQ(mProbe->Received().size(), 1u);
    EXPECT_EQ(mProbe->Received().back().mMethod, M_REPLY_FAIL);
    EXPECT_EQ(mProbe->Received().back().mLength, 0);
    mProbe->ClearReceived();

    // Output 3 changed: it keeps its current value, the rest is as stored.
    Send(PARAMETER_BASE + 3, {1});
    // Item 3 comes from the current flags, the others from the stored ones. So 6 is on, and 14 + 2
    // = 16 is off although it is on in the current flags, because nobody changed it while
    // tracking.
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, PolarityStatusOf(stored));
    EXPECT_EQ(LastReply(), PolarityStatusOf(PolarityFlagsWith({1, 3, 6})));
    EXPECT_EQ(mPolarity->GetFlags(), PolarityFlagsWith({1, 3, cPolarityDravexItem + 2})) << "the merge works on a copy";

    // A bad status is answered with method 3.
    cTraceCapture trace;
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {2, 0});
    EXPECT_TRUE(LastReply().empty());

    // Tracking stopped: the current status again.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {0});
    EXPECT_FALSE(mPolarity->GetDirty());
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, PolarityStatusOf(stored));
    EXPECT_EQ(LastReply(), PolarityStatusOf(PolarityFlagsWith({1, 3, cPolarityDravexItem + 2})));
}

// One auto update merges the same changes into every scene: merging into
// the first scene must not mark the items in which it differs as changed,
// or the second scene would take the current values of items nobody touched.
TEST_F(SurfaceOutputPolarity, AutoUpdateOverTwoScenesMergesOnlyTheUsersChanges)
{
    Load(PolarityFlagsWith({5, 9}));
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Send(PARAMETER_BASE + 3, {1});

    const tPolarityFlags sceneA = PolarityFlagsWith({cPolarityDravexItem});        // 5 and 9 off
    const tPolarityFlags sceneB = PolarityFlagsWith({9, cPolarityDravexItem + 1}); // 5 off, 9 on
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, PolarityStatusOf(sceneA));
    EXPECT_EQ(LastReply(), PolarityStatusOf(PolarityFlagsWith({3, cPolarityDravexItem})));
    // Had the first merge marked item 5 as changed, the current value would win here and the
    // answer would hold 5 as well. Item 9 is on because scene B has it on.
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, PolarityStatusOf(sceneB));
    EXPECT_EQ(LastReply(), PolarityStatusOf(PolarityFlagsWith({3, 9, cPolarityDravexItem + 1})));

    EXPECT_EQ(mPolarity->GetFlags(), PolarityFlagsWith({3, 5, 9}));
    // The merge rule on plain flag sets, without an object: item 3 is marked in the third set and
    // comes from the first, item 5 is unmarked and comes from the second.
    EXPECT_EQ(
        cSurfaceOutputPolarity::MergeUpdate(PolarityFlagsWith({3, 5}), PolarityFlagsWith({5}), PolarityFlagsWith({3})),
        PolarityFlagsWith({3, 5}));
}
