// The send rows against the engine's own mixers: the link addresses of every
// relation in the main mix modes LR, LR+M and 5.1, a send switched here
// reaching the engine parameter and back, the has-flags, and the filter that
// leaves hidden FX returns out.

#include "TouchScreen/Forms/RoutingSend/cRoutingGroups.h"
#include "TouchScreen/Forms/RoutingSend/cRoutingSendData.h"

#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/cParamBinding.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "TestSupport/cTraceCapture.h"
#include "cRoutingEngineFixture.h"

#include <QColor>
#include <QSignalSpy>
#include <QVariant>
#include <QVector>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace
{
using eRoutingType = cRoutingSendData::eRoutingType;

class RoutingSendDataTest : public cRoutingEngineFixture
{
protected:
    sRoutingSendServices Services() { return {&mRouting, nullptr}; }
    // A row whose on and pre/post switches a view has asked for already.
    std::unique_ptr<cRoutingSendData> Row(const char* tag, cChannel* channel, eRoutingType type, bool surround = false)
    {
        std::unique_ptr<cRoutingSendData> row = Unseen(tag, channel, type, surround);
        row->sendOnBinding();
        row->prePostBinding();
        return row;
    }
    // A row no view has shown yet.
    std::unique_ptr<cRoutingSendData> Unseen(const char* tag, cChannel* channel, eRoutingType type,
                                             bool surround = false)
    {
        if (surround)
            return std::make_unique<cRoutingSendData5P1>(tag, channel, type, nullptr, Services());
        return std::make_unique<cRoutingSendData>(tag, channel, type, nullptr, Services());
    }
    static cParamBinding* OnOf(const cRoutingSendData& row)
    {
        return const_cast<cRoutingSendData&>(row).sendOnBinding();
    }
    static cParamBinding* PrePostOf(const cRoutingSendData& row)
    {
        return const_cast<cRoutingSendData&>(row).prePostBinding();
    }
    cChannel* Input(int i) const { return mChannels->GetAllInputChannels().value(i); }
    cChannel* First(eChannelStripType type, int skip = 0) const { return mChannels->GetChannels(type).value(skip); }
    // The method the engine object is linked on for a back end's object.
    struct sLink
    {
        std::string mObject;
        UWORD mMethod = 0;
        bool mFound = false;
    };
    sLink LinkOf(const char* ownObject) const
    {
        const auto links = LinksTo(ownObject);
        if (links.empty())
            return {};
        return {links.back().mSourcePath, links.back().mSourceMethod, true};
    }
    static std::string OwnName(QObject* backend)
    {
        auto* level = qobject_cast<cQMLContinuousControllerBackend*>(backend);
        return level && level->GetDriver() && level->GetDriver()->GetObjectName() ? level->GetDriver()->GetObjectName()
                                                                                  : std::string();
    }
    // The row's engine object and the method each control is linked on (0:
    // not linked).
    void ExpectLinks(const cRoutingSendData& row, const char* object, UWORD on, UWORD level, UWORD prePost,
                     UWORD pan) const
    {
        EXPECT_STREQ(row.GetDestinationName(), object);
        const auto method = [this](const std::string& own) {
            const sLink link = LinkOf(own.c_str());
            return link.mFound ? link.mMethod : UWORD(0);
        };
        EXPECT_EQ(method(OnOf(row)->GetLocalName()), on);
        EXPECT_EQ(method(OwnName(row.sendLevelBackend())), level);
        EXPECT_EQ(method(PrePostOf(row)->GetLocalName()), prePost);
        EXPECT_EQ(method(OwnName(row.panBackend())), pan);
        const sLink onLink = LinkOf(OnOf(row)->GetLocalName());
        EXPECT_EQ(onLink.mObject, onLink.mFound ? object : "");
    }
    static std::string OwnName(cQMLContinuousControllerBackend* backend)
    {
        return OwnName(static_cast<QObject*>(backend));
    }
};
} // namespace

// Input index 5 (the sixth input) with a row per destination, by main mode:
// the object and method each control is linked on, as the engine's tables
// give them.
TEST_F(RoutingSendDataTest, AnInputsSendsLinkTheEngineParametersOfEveryDestination)
{
    struct sCase
    {
        eMainMixMode mMode;
        eChannelStripType mType;
        int mSkip;
        UWORD mOn, mLevel, mPrePost, mPan; // 0: no such link
        bool mHasPan;
    };
    cChannel* aux = First(eChannelStripMonoAux, 3);
    cChannel* group = First(eChannelStripMonoGroup, 2);
    ASSERT_TRUE(aux);
    ASSERT_TRUE(group);
    const int b = aux->GetBusNumber();
    const int m = group->GetMixOutputNumber();
    const int i = 5;
    const sCase cases[] = {
        {eMainMixLR, eChannelStripMonoAux, 3, UWORD(0x5A00 + 320 + b), UWORD(0x9A00 + 320 + b), UWORD(0x7A00 + 320 + b),
         UWORD(0xBA00 + 320 + b), false},
        {eMainMixLR, eChannelStripMonoGroup, 2, UWORD(0x3A00 + 320 + m), 0, 0, 0, false},
        {eMainMixLR, eChannelStripMain, 0, UWORD(0x3080 + i), UWORD(0x3000 + i), 0, UWORD(0x3200 + i), true},
        {eMainMix51Surround, eChannelStripMain, 0, UWORD(0x3080 + i), UWORD(0x3000 + i), 0, UWORD(0x3200 + i), false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mMode) << " type " << int(c.mType));
        UseMainMixMode(c.mMode);
        mLinks->Clear();
        cChannel* destination = First(c.mType, c.mSkip);
        ASSERT_TRUE(destination);
        auto row = Row("Out", destination, cRoutingSendData::Input, c.mMode == eMainMix51Surround);
        row->Link(Input(i), cRoutingSendData::cMakeLinks);
        ExpectLinks(*row, InputMixerProtocol::cName, c.mOn, c.mLevel, c.mPrePost, c.mPan);
        EXPECT_EQ(row->hasLevel(), c.mLevel != 0);
        EXPECT_EQ(row->hasPrePost(), c.mPrePost != 0);
        EXPECT_EQ(row->hasPan(), c.mHasPan);
        EXPECT_EQ(row->is5P1(), c.mMode == eMainMix51Surround);
        row->Link(Input(i), cRoutingSendData::cRemoveLinks);
        EXPECT_EQ(row->hasLevel(), c.mLevel != 0) << "taking the links down keeps the flags";
        EXPECT_EQ(LinksTo(OnOf(*row)->GetLocalName()).back().mRemove, cRoutingSendData::cRemoveLinks);
    }
}

// The other relations in LR: FX returns, groups and auxes sending to the
// selected mix, and the DCA and monitor rows, each on the mixer that owns
// the send (r the FX return's index, m a mix channel's, k the DCA's).
TEST_F(RoutingSendDataTest, TheOtherRelationsLinkTheirOwnMixers)
{
    UseMainMixMode(eMainMixLR);
    cChannel* fxReturn = mChannels->GetAllFXReturnChannels().value(3);
    cChannel* aux = First(eChannelStripMonoAux, 1);
    cChannel* group = First(eChannelStripMonoGroup, 2);
    cChannel* main = First(eChannelStripMain);
    cChannel* fxSend = First(eChannelStripMonoFXSend, 0);
    cChannel* dca = mChannels->GetDCAChannels().value(2);
    cChannel* wedge = First(eChannelStripMonoWedge);
    ASSERT_TRUE(fxReturn && aux && group && main && fxSend && dca);
    const int r = fxReturn->GetChannelNumber();
    const int b = aux->GetBusNumber();
    const int ma = aux->GetMixOutputNumber();
    const int mg = group->GetMixOutputNumber();
    const int mm = main->GetMixOutputNumber();
    const int k = 2;
    struct sCase
    {
        const char* mWhat;
        cChannel* mRow;
        eRoutingType mType;
        cChannel* mSelected;
        const char* mObject;
        UWORD mOn, mLevel, mPrePost, mPan;
    };
    std::vector<sCase> cases = {
        {"FX return to aux", fxReturn, cRoutingSendData::Mix, aux, FXReturnMixerProtocol::cName,
         UWORD(0x2280 + 64 * r + b), UWORD(0x3280 + 64 * r + b), UWORD(0x2A80 + 64 * r + b),
         UWORD(0x3A80 + 64 * r + b)},
        {"FX return to main", fxReturn, cRoutingSendData::Main, main, FXReturnMixerProtocol::cName, UWORD(0x1820 + r),
         UWORD(0x1800 + r), 0, UWORD(0x1880 + r)},
        {"group to aux", group, cRoutingSendData::Mix, aux, MixMixerProtocol::cName, UWORD(0x2280 + 64 * mg + ma),
         UWORD(0x4280 + 64 * mg + ma), UWORD(0x3280 + 64 * mg + ma), UWORD(0x5280 + 64 * mg + ma)},
        {"group to main", group, cRoutingSendData::Main, main, MixMixerProtocol::cName, UWORD(0x2080 + mg),
         UWORD(0x2000 + mg), 0, UWORD(0x2100 + mg)},
        {"FX return to group", fxReturn, cRoutingSendData::Group, group, FXReturnMixerProtocol::cName,
         UWORD(0x1A80 + 64 * r + mg), 0, 0, 0},
        {"FX return to DCA", fxReturn, cRoutingSendData::DCA, dca, FXReturnMixerProtocol::cName,
         UWORD(0x4280 + 32 * r + k), 0, 0, 0},
        {"group to DCA", group, cRoutingSendData::DCA, dca, MixMixerProtocol::cName, UWORD(0xA500 + 64 * k + mg), 0, 0,
         0},
        {"main to DCA", main, cRoutingSendData::DCA, dca, MixMixerProtocol::cName, UWORD(0xA500 + 64 * k + mm), 0, 0,
         0},
        {"FX send to DCA", fxSend, cRoutingSendData::DCA, dca, FXSendMixerProtocol::cName, UWORD(0x10C0 + 16 * k + 0),
         0, 0, 0},
    };
    if (wedge)
    {
        cases.push_back({"FX return to wedge", fxReturn, cRoutingSendData::Monitor, wedge, FXReturnMixerProtocol::cName,
                         UWORD(0x46A0 + r), 0, 0, 0});
        cases.push_back({"group to wedge", group, cRoutingSendData::Monitor, wedge, MixMixerProtocol::cName,
                         UWORD(0xADB8 + mg), 0, 0, 0});
        cases.push_back({"FX send to wedge", fxSend, cRoutingSendData::Monitor, wedge, FXSendMixerProtocol::cName,
                         UWORD(0x12D0 + 0), 0, 0, 0});
    }
    if (cChannel* matrix = First(eChannelStripMonoMatrix))
    {
        const int mx = matrix->GetMixOutputNumber();
        cases.push_back({"aux to matrix", aux, cRoutingSendData::Matrix, matrix, MixMixerProtocol::cName,
                         UWORD(0x6280 + 64 * ma + mx), UWORD(0x8280 + 64 * ma + mx), UWORD(0x7280 + 64 * ma + mx),
                         UWORD(0x9280 + 64 * ma + mx)});
    }
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        mLinks->Clear();
        auto row = Row("In", c.mRow, c.mType);
        row->Link(c.mSelected, cRoutingSendData::cMakeLinks);
        ExpectLinks(*row, c.mObject, c.mOn, c.mLevel, c.mPrePost, c.mPan);
    }
}

// In LR+M the M main's rows address the M parameters: an input's on switch
// 0x3100 + i, a group's send to M has no level, an FX return's on switch
// 0x1840 + r.
TEST_F(RoutingSendDataTest, TheMMainOfLRPlusMAddressesItsOwnParameters)
{
    UseMainMixMode(eMainMixLRM);
    cChannel* mMain = nullptr;
    for (cChannel* main : mChannels->GetChannels(eChannelStripMain))
        if (main->IsStereo() == !mConfiguration.mMixer.mMainLRStereo || main->GetChannelStripTypeNumber() == 2)
            mMain = main;
    ASSERT_TRUE(mMain);
    auto row = Row("Out", mMain, cRoutingSendData::Input);
    row->Link(Input(5), cRoutingSendData::cMakeLinks);
    EXPECT_EQ(LinkOf(OnOf(*row)->GetLocalName()).mMethod, 0x3100 + 5);

    cChannel* group = First(eChannelStripMonoGroup);
    auto source = Row("In", group, cRoutingSendData::Main);
    source->Link(mMain, cRoutingSendData::cMakeLinks);
    EXPECT_FALSE(source->hasLevel());
    EXPECT_EQ(LinkOf(OnOf(*source)->GetLocalName()).mMethod, 0x20C0 + group->GetMixOutputNumber());

    // An FX return's send to M: its own on switch, 0x1840 + r.
    cChannel* fxReturn = mChannels->GetAllFXReturnChannels().value(3);
    ASSERT_TRUE(fxReturn);
    auto fromReturn = Row("In", fxReturn, cRoutingSendData::Main);
    fromReturn->Link(mMain, cRoutingSendData::cMakeLinks);
    EXPECT_EQ(LinkOf(OnOf(*fromReturn)->GetLocalName()).mMethod, 0x1840 + fxReturn->GetChannelNumber());
}

// A pair the routing manager has no entry for links nothing; an FX return
// row is never stereo; a 5.1 row links its pan and the five surround
// controls to the source's own mixer.
TEST_F(RoutingSendDataTest, PairsWithoutRoutingAndTheSurroundControls)
{
    cChannel* matrix = First(eChannelStripMonoMatrix);
    if (!matrix)
        matrix = First(eChannelStripStereoMatrix);
    if (matrix)
    {
        auto row = Row("Out", matrix, cRoutingSendData::Input);
        row->Link(Input(0), cRoutingSendData::cMakeLinks);
        EXPECT_FALSE(row->hasLevel());
        EXPECT_FALSE(row->hasPrePost());
        EXPECT_FALSE(row->hasPan());
        EXPECT_FALSE(LinkOf(OnOf(*row)->GetLocalName()).mFound);
    }
    cChannel* fxReturn = mChannels->GetAllFXReturnChannels().value(0);
    ASSERT_TRUE(fxReturn);
    EXPECT_FALSE(Row("In", fxReturn, cRoutingSendData::Main)->stereo());

    UseMainMixMode(eMainMix51Surround);
    cChannel* main = First(eChannelStripMain);
    auto surround = Row("In", Input(7), cRoutingSendData::Main, true);
    auto* row5p1 = static_cast<cRoutingSendData5P1*>(surround.get());
    mLinks->Clear();
    surround->Link(main, cRoutingSendData::cMakeLinks);
    EXPECT_FALSE(surround->hasPan());
    EXPECT_TRUE(surround->is5P1());
    EXPECT_EQ(LinkOf(OwnName(surround->panBackend()).c_str()).mMethod, 0x3200 + 7);
    EXPECT_EQ(LinkOf(OwnName(row5p1->GetSurroundX()).c_str()).mMethod, 0x3200 + 7);
    EXPECT_EQ(LinkOf(OwnName(row5p1->GetSurroundY()).c_str()).mMethod, 0x3280 + 7);
    EXPECT_EQ(LinkOf(OwnName(row5p1->GetDivergence()).c_str()).mMethod, 0x3380 + 7);
    EXPECT_EQ(LinkOf(OwnName(row5p1->GetLFE()).c_str()).mMethod, 0x3400 + 7);
    EXPECT_EQ(LinkOf(OwnName(row5p1->GetNonLFE()).c_str()).mMethod, 0x3480 + 7);
    const sLink mode = LinkOf(row5p1->GetSurroundMode()->GetDriver()->GetObjectName());
    EXPECT_EQ(mode.mMethod, 0x3300 + 7);
    EXPECT_EQ(mode.mObject, InputMixerProtocol::cName);
}

// The 5.1 main's surround controls of each kind of source, on its own
// mixer from the bases of its column.
TEST_F(RoutingSendDataTest, EachSourcesSurroundControlsUseItsBases)
{
    UseMainMixMode(eMainMix51Surround);
    cChannel* main = First(eChannelStripMain);
    cChannel* fxReturn = mChannels->GetAllFXReturnChannels().value(3);
    cChannel* group = First(eChannelStripMonoGroup, 2);
    ASSERT_TRUE(main && fxReturn && group);
    const struct
    {
        const char* mWhat;
        cChannel* mRow;
        const char* mObject;
        int mIndex;
        UWORD mX, mY, mMode, mDivergence, mLFE, mNonLFE;
    } sources[] = {
        {"input", Input(7), InputMixerProtocol::cName, 7, 0x3200, 0x3280, 0x3300, 0x3380, 0x3400, 0x3480},
        {"FX return", fxReturn, FXReturnMixerProtocol::cName, fxReturn->GetChannelNumber(), 0x1880, 0x18A0, 0x18C0,
         0x18E0, 0x1900, 0x1920},
        {"group", group, MixMixerProtocol::cName, group->GetMixOutputNumber(), 0x2100, 0x2140, 0x2180, 0x21C0, 0x2200,
         0x2240},
    };
    for (const auto& source : sources)
    {
        SCOPED_TRACE(source.mWhat);
        mLinks->Clear();
        auto row = Row("In", source.mRow, cRoutingSendData::Main, true);
        auto* surround = static_cast<cRoutingSendData5P1*>(row.get());
        row->Link(main, cRoutingSendData::cMakeLinks);
        const struct
        {
            std::string mOwn;
            UWORD mBase;
        } controls[] = {
            {OwnName(surround->GetSurroundX()), source.mX},
            {OwnName(surround->GetSurroundY()), source.mY},
            {surround->GetSurroundMode()->GetDriver()->GetObjectName(), source.mMode},
            {OwnName(surround->GetDivergence()), source.mDivergence},
            {OwnName(surround->GetLFE()), source.mLFE},
            {OwnName(surround->GetNonLFE()), source.mNonLFE},
        };
        for (const auto& control : controls)
        {
            const sLink link = LinkOf(control.mOwn.c_str());
            ASSERT_TRUE(link.mFound) << control.mOwn;
            EXPECT_EQ(link.mMethod, UWORD(control.mBase + source.mIndex)) << control.mOwn;
            EXPECT_EQ(link.mObject, source.mObject) << control.mOwn;
        }
    }
}

// An aux send switched on here reaches the engine (a second driver linked to
// the same parameter hears it) and a change in the engine comes back; the
// same value again sends and emits nothing.
TEST_F(RoutingSendDataTest, ASendSwitchedHereReachesTheEngineAndBack)
{
    cChannel* aux = First(eChannelStripMonoAux, 1);
    ASSERT_TRUE(aux);
    // Linked before any view asks for its switches: the first to ask gets
    // them bound, and every view the same ones.
    auto row = Unseen("Out", aux, cRoutingSendData::Input);
    row->Link(Input(5), cRoutingSendData::cMakeLinks);
    EXPECT_EQ(row->findChild<cParamBinding*>(), nullptr);
    cParamBinding* on = row->sendOnBinding();
    EXPECT_TRUE(on->IsLinked());
    EXPECT_EQ(row->sendOnBinding(), on);
    EXPECT_NE(row->prePostBinding(), on);
    EXPECT_TRUE(row->prePostBinding()->IsLinked());
    ASSERT_TRUE(PumpUntil([] { return !cBuilderIdleWait::SystemBuilderBusy(); }));
    const UWORD method = UWORD(0x5A00 + 320 + aux->GetBusNumber());
    cQtSignalSlotSwitchDriver probe("Routing Test Probe", 1, true);
    {
        cSyscallPollLocker lock;
        probe.Link(ParameterLink::AtMethod(InputMixerProtocol::cName, method), 0, 1);
    }
    ASSERT_TRUE(PumpUntil([] { return !cBuilderIdleWait::SystemBuilderBusy(); }));

    const bool before = on->value() != 0;
    QSignalSpy emitted(on, &cParamBinding::valueChanged);
    on->setValue(before ? 0 : 1);
    EXPECT_TRUE(PumpUntil([&] { return probe.GetValue() == !before; }));
    emitted.clear();
    on->setValue(before ? 0 : 1);
    EXPECT_TRUE(emitted.isEmpty());

    probe.setValue(before);
    EXPECT_TRUE(PumpUntil([&] { return (on->value() != 0) == before; }));
}

// A row's level and pan are made when first asked for: links made and taken
// down before then make no network object, and the back ends made later
// are linked exactly as those of a row asked for from the start; a row
// whose drivers were destroyed first makes its back ends without drivers.
TEST_F(RoutingSendDataTest, ALevelAndPanFirstAskedForLater_AreLinkedAsTheRowsLinksStand)
{
    UseMainMixMode(eMainMixLR);
    cChannel* aux = First(eChannelStripMonoAux, 3);
    ASSERT_TRUE(aux);
    mLinks->Clear();
    auto seen = Row("Seen", aux, cRoutingSendData::Input);
    seen->sendLevelBackend();
    seen->panBackend();
    seen->Link(Input(7), cRoutingSendData::cMakeLinks);
    const sLink seenLevel = LinkOf(OwnName(seen->sendLevelBackend()).c_str());
    const sLink seenPan = LinkOf(OwnName(seen->panBackend()).c_str());
    ASSERT_TRUE(seenLevel.mFound);
    ASSERT_TRUE(seenPan.mFound);

    struct sCase
    {
        const char* mName;
        std::vector<std::pair<int, UBYTE>> mLinks; // input index, make or remove
        bool mDestroyed;
        bool mLinked; // to input 7, as the seen row
    };
    const UBYTE make = cRoutingSendData::cMakeLinks;
    const UBYTE remove = cRoutingSendData::cRemoveLinks;
    const sCase cases[] = {
        {"linked", {{7, make}}, false, true},
        {"moved", {{5, make}, {5, remove}, {7, make}}, false, true},
        {"taken down", {{7, make}, {7, remove}}, false, false},
        {"another taken down", {{7, make}, {5, remove}}, false, true},
        {"destroyed", {{7, make}}, true, false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        mLinks->Clear();
        auto row = Unseen(c.mName, aux, cRoutingSendData::Input);
        for (const auto& [input, how] : c.mLinks)
            row->Link(Input(input), how);
        if (c.mDestroyed)
            row->DestroyDrivers();
        EXPECT_FALSE(row->AreBackendsMade());
        const std::size_t before = mLinks->Commands().size();
        for (QObject* backend : {row->sendLevelBackend(), row->panBackend()})
        {
            auto* control = qobject_cast<cQMLContinuousControllerBackend*>(backend);
            ASSERT_TRUE(control);
            EXPECT_EQ(control->GetDriver() == nullptr, c.mDestroyed);
        }
        EXPECT_TRUE(row->AreBackendsMade());
        EXPECT_EQ(mLinks->Commands().size() - before, c.mLinked ? 2u : 0u);
        if (!c.mLinked)
            continue;
        const std::vector<sParameterLinkingCommand> level = LinksTo(OwnName(row->sendLevelBackend()));
        const std::vector<sParameterLinkingCommand> pan = LinksTo(OwnName(row->panBackend()));
        ASSERT_EQ(level.size(), 1u);
        ASSERT_EQ(pan.size(), 1u);
        EXPECT_EQ(level[0].mRemove, make);
        EXPECT_EQ(level[0].mSourcePath, seenLevel.mObject);
        EXPECT_EQ(level[0].mSourceMethod, seenLevel.mMethod);
        EXPECT_EQ(pan[0].mSourceMethod, seenPan.mMethod);
        // Later links reach the back ends made.
        row->Link(Input(7), remove);
        EXPECT_EQ(LinksTo(OwnName(row->sendLevelBackend())).back().mRemove, remove);
    }
}

// The proxy shows the rows whose FX return is not hidden and follows the
// hidden state; the group over it counts the visible rows.
TEST_F(RoutingSendDataTest, TheProxyLeavesHiddenRowsOut)
{
    RoutingModel model;
    cRoutingModelProxy proxy(nullptr);
    proxy.setSourceModel(&model);
    cRoutingGroup group(QStringLiteral("FX Ret"), &proxy, nullptr);
    const QList<cChannel*> returns = mChannels->GetAllFXReturnChannels();
    ASSERT_GE(returns.size(), 2);
    for (int r = 0; r < 2; ++r)
    {
        returns[r]->IsShortFXReturnChangedSlot(true);
        model.append(new cRoutingSendData("In", returns[r], cRoutingSendData::Main, &model, Services()));
    }
    EXPECT_EQ(proxy.count(), 2);
    QSignalSpy numbers(&group, &cRoutingGroup::numberChanged);
    returns[1]->IsShortFXReturnChangedSlot(false);
    EXPECT_EQ(proxy.count(), 1);
    EXPECT_EQ(group.number(), 1);
    EXPECT_FALSE(numbers.isEmpty());
    returns[1]->IsShortFXReturnChangedSlot(true);
    EXPECT_EQ(group.number(), 2);
}

// What the row's channel says of itself reaches the views: each change comes
// out of the row with its value and is reported as the one role of that row
// that shows it.
TEST_F(RoutingSendDataTest, TheChannelsChangesReachTheRowsRoles)
{
    RoutingModel model;
    cChannel* channel = Input(3);
    ASSERT_NE(channel, nullptr);
    model.append(new cRoutingSendData("In", Input(0), cRoutingSendData::Mix, &model, Services()));
    model.append(new cRoutingSendData("In", channel, cRoutingSendData::Mix, &model, Services()));
    cRoutingSendData* row = model.at(1);
    struct sCase
    {
        std::function<void()> mChange;
        const char* mRowSignal;
        QByteArray mRole;
        QVariant mValue;
    };
    const std::vector<sCase> cases{
        {[channel] { emit channel->ColourChanged(QColor(1, 2, 3)); }, SIGNAL(colourChanged(QColor)), "colour",
         QColor(1, 2, 3)},
        {[channel] { emit channel->NameChanged(QStringLiteral("Kick")); }, SIGNAL(nameChanged(QString)), "name",
         QStringLiteral("Kick")},
        {[channel] { emit channel->ShortNameChanged(QStringLiteral("Kck")); }, SIGNAL(shortNameChanged(QString)),
         "shortName", QStringLiteral("Kck")},
        {[channel] { emit channel->reallyShortNameChanged(QStringLiteral("K")); },
         SIGNAL(reallyShortNameChanged(QString)), "reallyShortName", QStringLiteral("K")},
        {[channel] { emit channel->isHiddenFXChanged(true); }, SIGNAL(hiddenChanged(bool)), "hidden", true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mRole.constData());
        QSignalSpy fromRow(row, c.mRowSignal);
        QSignalSpy reported(&model, &QAbstractItemModel::dataChanged);
        c.mChange();
        ASSERT_EQ(fromRow.size(), 1);
        EXPECT_EQ(fromRow.at(0).at(0), c.mValue);
        ASSERT_EQ(reported.size(), 1);
        EXPECT_EQ(reported.at(0).at(0).toModelIndex().row(), 1);
        EXPECT_EQ(reported.at(0).at(2).value<QVector<int>>(), QVector<int>{model.roleForName(c.mRole)});
    }
}
