// The send rows against the engine's own mixers: the link addresses of every
// relation in the main mix modes LR, LR+M and 5.1, a send switched here
// reaching the engine parameter and back, the switches' slots, the back ends
// made with the row, the has-flags, and the filter that leaves hidden FX
// returns out.

#include "TouchScreen/Forms/RoutingSend/cRoutingGroups.h"
#include "TouchScreen/Forms/RoutingSend/cRoutingSendData.h"

#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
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
    std::unique_ptr<cRoutingSendData> Row(const char* tag, cChannel* channel, eRoutingType type, bool surround = false)
    {
        if (surround)
            return std::make_unique<cRoutingSendData5P1>(tag, channel, type, nullptr, Services());
        return std::make_unique<cRoutingSendData>(tag, channel, type, nullptr, Services());
    }
    // The switch drivers' own network objects.
    static std::string OnOf(const cRoutingSendData& row) { return OwnName(row.GetOnDriver()); }
    static std::string PrePostOf(const cRoutingSendData& row) { return OwnName(row.GetPrePostDriver()); }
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
    static std::string OwnName(const cQtSignalSlotSwitchDriver* driver)
    {
        return driver ? driver->netObjectName().toStdString() : std::string();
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
        EXPECT_EQ(method(OnOf(row)), on);
        EXPECT_EQ(method(OwnName(row.sendLevelBackend())), level);
        EXPECT_EQ(method(PrePostOf(row)), prePost);
        EXPECT_EQ(method(OwnName(row.panBackend())), pan);
        const sLink onLink = LinkOf(OnOf(row).c_str());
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
        EXPECT_EQ(LinksTo(OnOf(*row)).back().mRemove, cRoutingSendData::cRemoveLinks);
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
    EXPECT_EQ(LinkOf(OnOf(*row).c_str()).mMethod, 0x3100 + 5);

    cChannel* group = First(eChannelStripMonoGroup);
    auto source = Row("In", group, cRoutingSendData::Main);
    source->Link(mMain, cRoutingSendData::cMakeLinks);
    EXPECT_FALSE(source->hasLevel());
    EXPECT_EQ(LinkOf(OnOf(*source).c_str()).mMethod, 0x20C0 + group->GetMixOutputNumber());

    // An FX return's send to M: its own on switch, 0x1840 + r.
    cChannel* fxReturn = mChannels->GetAllFXReturnChannels().value(3);
    ASSERT_TRUE(fxReturn);
    auto fromReturn = Row("In", fxReturn, cRoutingSendData::Main);
    fromReturn->Link(mMain, cRoutingSendData::cMakeLinks);
    EXPECT_EQ(LinkOf(OnOf(*fromReturn).c_str()).mMethod, 0x1840 + fxReturn->GetChannelNumber());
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
        EXPECT_FALSE(LinkOf(OnOf(*row).c_str()).mFound);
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
// the same parameter hears it) and a change in the engine comes back as the
// row's value and signal; the same value again tells nothing.
TEST_F(RoutingSendDataTest, ASendSwitchedHereReachesTheEngineAndBack)
{
    cChannel* aux = First(eChannelStripMonoAux, 1);
    ASSERT_TRUE(aux);
    auto row = Row("Out", aux, cRoutingSendData::Input);
    row->Link(Input(5), cRoutingSendData::cMakeLinks);
    ASSERT_TRUE(PumpUntil([] { return !cBuilderIdleWait::SystemBuilderBusy(); }));
    const UWORD method = UWORD(0x5A00 + 320 + aux->GetBusNumber());
    cQtSignalSlotSwitchDriver probe("Routing Test Probe", 1, true);
    {
        cSyscallPollLocker lock;
        probe.Link(ParameterLink::AtMethod(InputMixerProtocol::cName, method), 0, 1);
    }
    ASSERT_TRUE(PumpUntil([] { return !cBuilderIdleWait::SystemBuilderBusy(); }));
    ASSERT_TRUE(PumpUntil([&] { return probe.GetValue() == row->sendOn(); }));

    const bool before = row->sendOn();
    QSignalSpy told(row.get(), &cRoutingSendData::sendOnChanged);
    row->setSendOn(!before);
    EXPECT_TRUE(PumpUntil([&] { return probe.GetValue() == !before; }));
    told.clear();
    row->setSendOn(!before);
    EXPECT_TRUE(told.isEmpty());

    probe.setValue(before);
    EXPECT_TRUE(PumpUntil([&] { return !told.isEmpty(); })) << "the engine's change, told";
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.at(0).at(0).toBool(), before);
    EXPECT_EQ(row->sendOn(), before);
}

// Each switch's slot and property write: the value the switch has changes
// and tells nothing; another is set on its driver and told once, with the
// driver's value read back; the other switch is left alone.
TEST_F(RoutingSendDataTest, TheSwitchSlotsSetTheirDriverAndTellTheValueReadBack)
{
    using tSet = void (cRoutingSendData::*)(bool);
    using tTold = void (cRoutingSendData::*)(bool);
    using tDriver = cQtSignalSlotSwitchDriver* (cRoutingSendData::*)() const;
    const struct
    {
        const char* mProperty;
        tSet mSet;
        tTold mTold;
        tDriver mDriver;
        tTold mOtherTold;
        tDriver mOther;
    } switches[] = {
        {"sendOn", &cRoutingSendData::setSendOn, &cRoutingSendData::sendOnChanged, &cRoutingSendData::GetOnDriver,
         &cRoutingSendData::prePostChanged, &cRoutingSendData::GetPrePostDriver},
        {"prePost", &cRoutingSendData::setPrePost, &cRoutingSendData::prePostChanged,
         &cRoutingSendData::GetPrePostDriver, &cRoutingSendData::sendOnChanged, &cRoutingSendData::GetOnDriver},
    };
    for (const auto& c : switches)
    {
        SCOPED_TRACE(c.mProperty);
        auto row = Row("Out", First(eChannelStripMonoAux, 1), cRoutingSendData::Input);
        cQtSignalSlotSwitchDriver* driver = ((*row).*c.mDriver)();
        cQtSignalSlotSwitchDriver* other = ((*row).*c.mOther)();
        ASSERT_TRUE(driver && other);
        const bool at = driver->GetValue();
        const bool otherAt = other->GetValue();
        QSignalSpy told(row.get(), c.mTold);
        QSignalSpy otherTold(row.get(), c.mOtherTold);

        ((*row).*c.mSet)(at);
        EXPECT_TRUE(told.isEmpty()) << "the same value";
        EXPECT_EQ(driver->GetValue(), at);

        ((*row).*c.mSet)(!at);
        EXPECT_EQ(driver->GetValue(), !at);
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told.at(0).at(0).toBool(), !at);
        EXPECT_EQ(row->property(c.mProperty).toBool(), !at);

        EXPECT_TRUE(row->setProperty(c.mProperty, !at));
        EXPECT_EQ(told.size(), 1) << "the same value through the property";
        EXPECT_TRUE(row->setProperty(c.mProperty, at));
        EXPECT_EQ(driver->GetValue(), at);
        ASSERT_EQ(told.size(), 2);
        EXPECT_EQ(told.at(1).at(0).toBool(), at);

        EXPECT_TRUE(otherTold.isEmpty());
        EXPECT_EQ(other->GetValue(), otherAt);
    }
}

// A row reads post and on without its switch drivers: while a row goes,
// each driver it deletes is no longer read (pre/post first, then on), and
// the on switch is read from its driver until then.
TEST_F(RoutingSendDataTest, WithoutItsDriversARowReadsPostAndOn)
{
    auto row = Row("Out", First(eChannelStripMonoAux, 1), cRoutingSendData::Input);
    row->setPrePost(true);
    row->setSendOn(false);
    ASSERT_TRUE(row->prePost());
    ASSERT_FALSE(row->sendOn());
    const cRoutingSendData* going = row.get();
    std::vector<std::pair<bool, bool>> read; // pre/post, on
    const auto readRow = [&] { read.emplace_back(going->prePost(), going->sendOn()); };
    QObject::connect(row->GetPrePostDriver(), &QObject::destroyed, readRow);
    QObject::connect(row->GetOnDriver(), &QObject::destroyed, readRow);
    row.reset();
    const std::vector<std::pair<bool, bool>> expected{{false, false}, {false, true}};
    EXPECT_EQ(read, expected);
}

// A row makes its level and pan back ends and its on and pre/post switch
// drivers, each with its network object, as it is made, and links none of
// them until it is linked; DestroyDrivers takes their network objects and
// leaves the objects themselves to the row.
TEST_F(RoutingSendDataTest, TheFourBackEndsAreMadeWithTheRow_UnlinkedUntilLinked)
{
    UseMainMixMode(eMainMixLR);
    cChannel* aux = First(eChannelStripMonoAux, 3);
    ASSERT_TRUE(aux);
    mLinks->Clear();
    auto row = Row("Made", aux, cRoutingSendData::Input);
    auto* level = qobject_cast<cQMLContinuousControllerBackend*>(row->sendLevelBackend());
    auto* pan = qobject_cast<cQMLContinuousControllerBackend*>(row->panBackend());
    ASSERT_TRUE(level && pan && row->GetOnDriver() && row->GetPrePostDriver());
    const std::vector<std::string> own{OwnName(level), OnOf(*row), PrePostOf(*row), OwnName(pan)};
    for (const std::string& name : own)
        EXPECT_FALSE(name.empty()) << "a network object made with the row";
    EXPECT_TRUE(row->GetOnDriver()->GetAudioObject() && row->GetPrePostDriver()->GetAudioObject());
    EXPECT_TRUE(mLinks->Commands().empty()) << "nothing linked yet";

    row->Link(Input(7), cRoutingSendData::cMakeLinks);
    for (const std::string& name : own)
    {
        const std::vector<sParameterLinkingCommand> links = LinksTo(name);
        ASSERT_EQ(links.size(), 1u) << name;
        EXPECT_EQ(links[0].mRemove, cRoutingSendData::cMakeLinks) << name;
        EXPECT_STREQ(links[0].mSourcePath, InputMixerProtocol::cName) << name;
    }

    row->Link(Input(7), cRoutingSendData::cRemoveLinks);
    row->DestroyDrivers();
    EXPECT_EQ(level->GetDriver(), nullptr);
    EXPECT_EQ(pan->GetDriver(), nullptr);
    EXPECT_EQ(row->GetOnDriver()->GetAudioObject(), nullptr);
    EXPECT_EQ(row->GetPrePostDriver()->GetAudioObject(), nullptr);
    EXPECT_EQ(row->sendLevelBackend(), level) << "the back ends stay with the row";
    EXPECT_EQ(row->panBackend(), pan);
}

// The proxy shows the rows whose FX return is not hidden and follows the
// hidden state; the group over it counts the visible rows.
TEST_F(RoutingSendDataTest, TheProxyLeavesHiddenRowsOut)
{
    RoutingModel model;
    cRoutingModelProxy proxy(nullptr);
    proxy.setSourceModel(&model);
    cRoutingGroup group(QStringLiteral("FX Ret"), &proxy, nullptr);
    // The left halves of two returns: a return's row is its left half's, as
    // on the screen (a row for each half would share one set of names).
    const QList<cChannel*> returns = mChannels->GetAllFXReturnChannels();
    ASSERT_GE(returns.size(), 4);
    for (int r = 0; r < 2; ++r)
    {
        returns[2 * r]->IsShortFXReturnChangedSlot(true);
        model.append(new cRoutingSendData("In", returns[2 * r], cRoutingSendData::Main, &model, Services()));
    }
    EXPECT_EQ(proxy.count(), 2);
    QSignalSpy numbers(&group, &cRoutingGroup::numberChanged);
    returns[2]->IsShortFXReturnChangedSlot(false);
    EXPECT_EQ(proxy.count(), 1);
    EXPECT_EQ(group.number(), 1);
    EXPECT_FALSE(numbers.isEmpty());
    returns[2]->IsShortFXReturnChangedSlot(true);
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
