// The bank view's strip back ends on the holder's channel model, with every
// link they queue recorded from the system builder: the binding tables, the
// groups that wait for their last driver, right halves, sockets that lose
// their preamp, removals of exactly what was queued, the pan rules, the DCA
// members, the monitor's rows and the FX strip's unit.

#include "cBankFixture.h"

#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "QtGUIComponents/KVNetDrivers/cPEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelDCAStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelFXStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelMonitorStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelProcessingStripBackEnds.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitTypes.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/TouchScreen/UIManagers/DCA/cMultiChannelDCADriverHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace StripBackEndsTest
{
using tGroup = cMultiChannelProcessingStripBackEnd::eGroup;

// The drivers a strip's QML makes, owned by the test.
struct sDrivers
{
    cQtSignalSlotMeterDriver mPreampLeft, mPreampRight, mGateGR, mCompGR, mOutLeft, mOutRight;
    cQtSignalSlotContinuousControllerDriver mPreamp, mGateThreshold, mGateDepth, mPan;
    cQtSignalSlotSwitchDriver mPad, mPhantom, mPol, mSRC, mModel, mGateBypass, mGateType;
    cQtSignalSlotContinuousControllerDriver mThreshold, mGain, mRatio, mDepth, mA76In, mA76Out;
    cQtSignalSlotSwitchDriver mKnee, mBypass, mType, mA76Ratio, mA76AB;
    cQtSignalSlotSwitchDriver mMute, mDCAMute;
    cPEQQmlDriverWrapper mFilters{nullptr, 2};
    cPEQQmlDriverWrapper mEQ{nullptr, 4};

    void HandCommon(cMultiChannelProcessingStripBackEnd& b)
    {
        b.setPreampMeterLeftDriver(&mPreampLeft);
        b.setPreampMeterRightDriver(&mPreampRight);
        b.setPreampDriver(&mPreamp);
        b.setPadDriver(&mPad);
        b.setPhantomPowerDriver(&mPhantom);
        b.setPolDriver(&mPol);
        b.setSRCBypassDriver(&mSRC);
        b.setCompGRMeterDriver(&mCompGR);
        b.setPanDriver(&mPan);
        b.setChannelMeterLeftDriver(&mOutLeft);
        b.setChannelMeterRightDriver(&mOutRight);
        b.setPEQGraphDriverWrapper(&mEQ);
        HandComp(b, 11);
    }
    // The first count of the eleven compressor drivers, in the curve's order.
    void HandComp(cMultiChannelProcessingStripBackEnd& b, int count)
    {
        int n = 0;
        const auto next = [&]() { return n++ < count; };
        if (next())
            b.setCompGraphThresholdDriver(&mThreshold);
        if (next())
            b.setCompGraphGainDriver(&mGain);
        if (next())
            b.setCompGraphRatioDriver(&mRatio);
        if (next())
            b.setCompGraphKneeDriver(&mKnee);
        if (next())
            b.setCompGraphBypassDriver(&mBypass);
        if (next())
            b.setCompGraphTypeDriver(&mType);
        if (next())
            b.setCompGraphDepthDriver(&mDepth);
        if (next())
            b.setCompGraphA76InputDriver(&mA76In);
        if (next())
            b.setCompGraphA76OutputDriver(&mA76Out);
        if (next())
            b.setCompGraphA76RatioDriver(&mA76Ratio);
        if (next())
            b.setCompGraphA76ABDriver(&mA76AB);
    }
    void HandFX(cMultiChannelFXStripBackEnd& b)
    {
        b.setPEQGraphDriverWrapper(&mEQ);
        b.setPanDriver(&mPan);
        b.setChannelMeterLeftDriver(&mOutLeft);
        b.setChannelMeterRightDriver(&mOutRight);
    }
    void HandInput(cMultiChannelInputStripBackEnd& b)
    {
        HandCommon(b);
        b.setPrempModelTypeDriver(&mModel);
        b.setGateGRMeterDriver(&mGateGR);
        b.setGateGraphThresholdDriver(&mGateThreshold);
        b.setGateGraphDepthDriver(&mGateDepth);
        b.setGateGraphByPassDriver(&mGateBypass);
        b.setGateGraphTypeDriver(&mGateType);
        b.setFiltersGraphDriverWrapper(&mFilters);
        b.setMuteDriver(&mMute);
        b.setDCAMuteDriver(&mDCAMute);
    }
};

// The lines to the bank view's drivers (a channel's own links left out).
std::vector<std::string> StripLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> strip;
    for (const std::string& line : lines)
        if (line.find("-> MultiChannel ") != std::string::npos)
            strip.push_back(line);
    return strip;
}

// The lines as they read once marked for removal, sorted.
std::vector<std::string> AsRemovals(std::vector<std::string> lines)
{
    for (std::string& line : lines)
        line.replace(line.find("remove 0"), 8, "remove 1");
    std::sort(lines.begin(), lines.end());
    return lines;
}

int CountWith(const std::vector<std::string>& lines, const std::string& part)
{
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}
} // namespace StripBackEndsTest

using namespace StripBackEndsTest;

class StripBackEnds : public cBankFixture
{
protected:
    void SetUp() override
    {
        cBankFixture::SetUp();
        for (int layer = 0; layer < 6; ++layer)
            mSurface.mVisible[{0, layer}] = Inputs(12 * layer, 12);
        MakeWidget();
        mWidget->SyncBankAndLayer(0, 0, false);
        mRecorder->Clear();
    }
    // Patches a channel from Tarvex input socket n (from 0), left and right.
    void Patch(cChannel* channel, int n, int right = -1)
    {
        cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
        channel->SetInputSource(points->GetSendPoint(eAudioSourceDedodUriInput, UWORD(n)),
                                right < 0 ? nullptr : points->GetSendPoint(eAudioSourceDedodUriInput, UWORD(right)));
    }
    cSocket* SocketOfInput(int n)
    {
        cAudioSendPoint* point =
            mHolder->GetAudioSendReceivePointManager()->GetSendPoint(eAudioSourceDedodUriInput, UWORD(n));
        return point ? dynamic_cast<cSocket*>(point->GetParent()) : nullptr;
    }
    // A back end on the test's services and view, with its strip index.
    template<typename tBackEnd>
    void Serve(tBackEnd& backEnd, int stripIndex)
    {
        backEnd.SetServices(&mServices);
        backEnd.setMultiChannelWidget(mWidget);
        backEnd.setStripIndex(stripIndex);
    }
    // The strips' lines queued while the channel is deleted, sorted.
    std::vector<std::string> RemovalsOnDeletion(std::unique_ptr<cChannel>& channel)
    {
        mRecorder->Clear();
        channel.reset();
        std::vector<std::string> removed = StripLines(Lines());
        std::sort(removed.begin(), removed.end());
        return removed;
    }
    // The left half of the first stereo FX return.
    cChannel* StereoFXReturn() const
    {
        for (cChannel* channel : mHolder->GetChannelManager()->GetChannels(eChannelStripFXReturn))
            if (channel->IsValid() && channel->IsLeftHandSide() && channel->IsStereo())
                return channel;
        return nullptr;
    }
    sMultiChannelStripServices mServices;
};

// Every group of a mono input: how many links, from which object and
// parameter, to which driver; the right half's groups differ (table).
TEST_F(StripBackEnds, AnInputsBindingTableByGroup)
{
    UseHolder(mServices);
    cChannel* mono = Channel(eChannelStripInput, 0);
    cChannel* left = Channel(eChannelStripInput, 4);
    cChannel* right = Channel(eChannelStripInput, 5);
    ASSERT_TRUE(left->IsStereo() && right->IsStereo() && !right->IsLeftHandSide());
    Patch(mono, 0);
    ASSERT_TRUE(SocketOfInput(0) && SocketOfInput(0)->HasPreamp());

    struct sRow
    {
        tGroup mGroup;
        int mMono;
        int mRightHalf;
        const char* mSource;
        UWORD mSourceParameter;
        const char* mDriver;
    };
    // clang-format off
    const sRow rows[] = {
        {tGroup::eGroupPreamp,            3, 0, "DedodUri Analogue Input, Number 01", 0x1001, "MultiChannel Ip Preamp 2"},
        {tGroup::eGroupPolarity,          1, 1, "Digital Attenuator Input Channel 01", 0x1001, "MultiChannel Ip Pol 2"},
        {tGroup::eGroupSRCBypass,         0, 0, nullptr, 0, nullptr},
        {tGroup::eGroupPreampModel,       1, 1, "Preamp Model Input Channel 01", 0x1000, "MultiChannel Ip Preamp Model Type 2"},
        {tGroup::eGroupPreampMeterLeft,   1, 1, "Metering Repeater", 0, "MultiChannel Ip Preamp Meter Left 2"},
        {tGroup::eGroupPreampMeterRight,  0, 1, "Metering Repeater", 0, "MultiChannel Ip Preamp Meter Right 2"},
        {tGroup::eGroupGate,              4, 0, "Gate, Input Channel 01 - Intermediate", 0x1000, "MultiChannel Ip Gate Type 2"},
        {tGroup::eGroupGateGRMeter,       1, 1, "Metering Repeater", 0, "MultiChannel Ip Gate GR Meter 2"},
        {tGroup::eGroupComp,             11, 0, "Compressor, Input Channel 01 - Intermediate", 0x1008, "MultiChannel Ip Comp Type 2"},
        {tGroup::eGroupCompGRMeter,       1, 1, "Metering Repeater", 0, "MultiChannel Ip Comp GR Meter 2"},
        {tGroup::eGroupChannelMeterLeft,  1, 1, "Metering Repeater", 0, "MultiChannel Ip Channel Meter Left 2"},
        {tGroup::eGroupChannelMeterRight, 0, 1, "Metering Repeater", 0, "MultiChannel Ip Channel Meter Right 2"},
        {tGroup::eGroupPan,               1, 1, "Channel Left Bank Switcher", 0x10A1 + 2, "MultiChannel Ip Pan 2"},
        {tGroup::eGroupMute,              2, 2, "Input Mixer", 0x3180, "MultiChannel Ip Mute 2"},
    };
    // clang-format on
    for (cChannel* channel : {mono, right})
    {
        SCOPED_TRACE(channel == mono ? "mono input 1" : "right half of inputs 5/6");
        mRecorder->Clear();
        sDrivers drivers;
        cMultiChannelInputStripBackEnd backEnd;
        backEnd.SetServices(&mServices);
        backEnd.setMultiChannelWidget(mWidget);
        backEnd.setStripIndex(2);
        drivers.HandInput(backEnd);
        backEnd.setInputChannel(channel);
        for (const sRow& row : rows)
        {
            SCOPED_TRACE(int(row.mGroup));
            const auto& queued = backEnd.Group(row.mGroup).Queued();
            ASSERT_EQ(int(queued.size()), channel == mono ? row.mMono : row.mRightHalf);
            if (queued.empty() || channel != mono)
                continue;
            EXPECT_STREQ(queued[0].mSourcePath, row.mSource);
            if (row.mSourceParameter)
                EXPECT_EQ(queued[0].mSourceMethod, row.mSourceParameter);
            else
                EXPECT_NE(queued[0].mSourceMethod, 0);
            EXPECT_STREQ(queued[0].mDestinationPath, row.mDriver);
            // Meters without sync, every other link with it; all one way.
            EXPECT_EQ(queued[0].mSync, std::string(row.mSource) == "Metering Repeater" ? 0 : 1);
            EXPECT_EQ(queued[0].mBidirectional, 0);
        }
        // The filter and EQ curves go through their graphs' objects: 5 and 25
        // links for the left half, none for the right.
        const std::vector<std::string> lines = Lines();
        EXPECT_EQ(CountWith(lines, "Filter Input Channel"), channel == mono ? 5 : 0);
        EXPECT_EQ(CountWith(lines, "Parametric EQ, Input Channel"), channel == mono ? 25 : 0);
        if (channel == mono)
            EXPECT_EQ(int(lines.size()), 57);
    }
}

// A mono input's every link in the group order, each from its source object
// and parameter to its driver one way (the curves' through their graphs'
// objects, by source object and parameter), and every driver's name.
TEST_F(StripBackEnds, AMonoInputsWholeBindingTableAndDriverNames)
{
    UseHolder(mServices);
    cChannel* mono = Channel(eChannelStripInput, 0);
    Patch(mono, 0);
    sDrivers drivers;
    cMultiChannelInputStripBackEnd backEnd;
    Serve(backEnd, 2);
    drivers.HandInput(backEnd);
    const std::pair<QString, const char*> names[] = {
        {drivers.mPreampLeft.netObjectName(), "MultiChannel Ip Preamp Meter Left 2"},
        {drivers.mPreampRight.netObjectName(), "MultiChannel Ip Preamp Meter Right 2"},
        {drivers.mPreamp.netObjectName(), "MultiChannel Ip Preamp 2"},
        {drivers.mPad.netObjectName(), "MultiChannel Ip Pad 2"},
        {drivers.mPhantom.netObjectName(), "MultiChannel Ip 48V 2"},
        {drivers.mPol.netObjectName(), "MultiChannel Ip Pol 2"},
        {drivers.mSRC.netObjectName(), "MultiChannel Ip SRC Bypass 2"},
        {drivers.mModel.netObjectName(), "MultiChannel Ip Preamp Model Type 2"},
        {drivers.mGateGR.netObjectName(), "MultiChannel Ip Gate GR Meter 2"},
        {drivers.mGateThreshold.netObjectName(), "MultiChannel Ip Gate Threshold 2"},
        {drivers.mGateDepth.netObjectName(), "MultiChannel Ip Gate Depth 2"},
        {drivers.mGateBypass.netObjectName(), "MultiChannel Ip Gate Bypass 2"},
        {drivers.mGateType.netObjectName(), "MultiChannel Ip Gate Type 2"},
        {drivers.mFilters.netObjectName(), "MultiChannel Ip HPF 2"},
        {drivers.mEQ.netObjectName(), "MultiChannel Ip PEQ 2"},
        {drivers.mCompGR.netObjectName(), "MultiChannel Ip Comp GR Meter 2"},
        {drivers.mThreshold.netObjectName(), "MultiChannel Ip Comp Threshold 2"},
        {drivers.mGain.netObjectName(), "MultiChannel Ip Comp Gain 2"},
        {drivers.mRatio.netObjectName(), "MultiChannel Ip Comp Ratio 2"},
        {drivers.mDepth.netObjectName(), "MultiChannel Ip Comp Depth 2"},
        {drivers.mA76In.netObjectName(), "MultiChannel Ip Comp A76 Input 2"},
        {drivers.mA76Out.netObjectName(), "MultiChannel Ip Comp A76 Output 2"},
        {drivers.mKnee.netObjectName(), "MultiChannel Ip Comp Knee 2"},
        {drivers.mBypass.netObjectName(), "MultiChannel Ip Comp Bypass 2"},
        {drivers.mType.netObjectName(), "MultiChannel Ip Comp Type 2"},
        {drivers.mA76Ratio.netObjectName(), "MultiChannel Ip Comp A76 Ratio 2"},
        {drivers.mA76AB.netObjectName(), "MultiChannel Ip Comp A76 AB 2"},
        {drivers.mPan.netObjectName(), "MultiChannel Ip Pan 2"},
        {drivers.mOutLeft.netObjectName(), "MultiChannel Ip Channel Meter Left 2"},
        {drivers.mOutRight.netObjectName(), "MultiChannel Ip Channel Meter Right 2"},
        {drivers.mMute.netObjectName(), "MultiChannel Ip Mute 2"},
        {drivers.mDCAMute.netObjectName(), "MultiChannel Ip DCA Mute 2"},
    };
    for (const auto& [name, expected] : names)
        EXPECT_EQ(name.toStdString(), expected);
    EXPECT_TRUE(Lines().empty()) << "no channel, no link";
    backEnd.setInputChannel(mono);
    const std::vector<std::string> lines = Lines();

    // Plain links: source, parameter, driver, parameter, sync; meters by
    // their driver and parameter alone (their method ids are the meter
    // points').
    struct sLink
    {
        const char* mSource; // null: the metering repeater
        UWORD mParameter;
        const char* mDriver;
        UWORD mMethod;
    };
    const char* const analogue = "DedodUri Analogue Input, Number 01";
    const char* const gate = "Gate, Input Channel 01 - Intermediate";
    const char* const comp = "Compressor, Input Channel 01 - Intermediate";
    const sLink before[] = {
        {analogue, 4097, "MultiChannel Ip Preamp 2", 4096},
        {analogue, 4099, "MultiChannel Ip Pad 2", 4096},
        {analogue, 4098, "MultiChannel Ip 48V 2", 4096},
        {"Digital Attenuator Input Channel 01", 4097, "MultiChannel Ip Pol 2", 4096},
        {"Preamp Model Input Channel 01", 4096, "MultiChannel Ip Preamp Model Type 2", 4096},
        {nullptr, 0, "MultiChannel Ip Preamp Meter Left 2", 4097},
    };
    const sLink after[] = {
        {gate, 4096, "MultiChannel Ip Gate Type 2", 4096},
        {gate, 4097, "MultiChannel Ip Gate Threshold 2", 4096},
        {gate, 4100, "MultiChannel Ip Gate Depth 2", 4096},
        {gate, 4102, "MultiChannel Ip Gate Bypass 2", 4096},
        {nullptr, 0, "MultiChannel Ip Gate GR Meter 2", 4096},
        {comp, 4104, "MultiChannel Ip Comp Type 2", 4096},
        {comp, 4096, "MultiChannel Ip Comp Threshold 2", 4096},
        {comp, 4102, "MultiChannel Ip Comp Gain 2", 4096},
        {comp, 4098, "MultiChannel Ip Comp Ratio 2", 4096},
        {comp, 4109, "MultiChannel Ip Comp Depth 2", 4096},
        {comp, 4097, "MultiChannel Ip Comp Knee 2", 4096},
        {comp, 4111, "MultiChannel Ip Comp A76 Ratio 2", 4096},
        {comp, 4114, "MultiChannel Ip Comp A76 AB 2", 4096},
        {comp, 4115, "MultiChannel Ip Comp A76 Input 2", 4096},
        {comp, 4116, "MultiChannel Ip Comp A76 Output 2", 4096},
        {comp, 4103, "MultiChannel Ip Comp Bypass 2", 4096},
        {nullptr, 0, "MultiChannel Ip Comp GR Meter 2", 4096},
        {nullptr, 0, "MultiChannel Ip Channel Meter Left 2", 4097},
        {"Channel Left Bank Switcher", 4257 + 2, "MultiChannel Ip Pan 2", 4096},
        {"Input Mixer", 0x3180, "MultiChannel Ip Mute 2", 4096},
        {"Input Mixer", 0xEA00, "MultiChannel Ip DCA Mute 2", 4096},
    };
    const auto expectLink = [](const std::string& line, const sLink& link) {
        char tail[96];
        std::snprintf(tail, sizeof tail, "-> %s 0x%04X sync %d remove 0 bidirectional 0", link.mDriver,
                      unsigned(link.mMethod), link.mSource ? 1 : 0);
        if (link.mSource)
        {
            char head[96];
            std::snprintf(head, sizeof head, "%s 0x%04X ", link.mSource, unsigned(link.mParameter));
            EXPECT_EQ(line, std::string(head) + tail);
        }
        else
        {
            EXPECT_EQ(line.rfind("Metering Repeater 0x", 0), 0u) << line;
            EXPECT_NE(line.find(tail), std::string::npos) << line;
        }
    };
    const size_t curves = 5 + 25;
    ASSERT_EQ(lines.size(), std::size(before) + curves + std::size(after)) << testing::PrintToString(lines);
    for (size_t i = 0; i < std::size(before); ++i)
        expectLink(lines[i], before[i]);
    for (size_t i = 0; i < std::size(after); ++i)
        expectLink(lines[std::size(before) + curves + i], after[i]);

    // The curves: the filters' two bands, then the EQ's bypass and four bands'
    // six parameters each (their graphs' objects choose each link's direction).
    const auto sources = [&](size_t from, size_t count, const std::string& driver) {
        std::vector<std::string> read;
        for (size_t i = from; i < from + count; ++i)
        {
            const std::string& line = lines[i];
            EXPECT_NE(line.find("-> " + driver + " "), std::string::npos) << line;
            EXPECT_NE(line.find(" remove 0 bidirectional "), std::string::npos) << line;
            read.push_back(line.substr(0, line.find(" -> ")));
        }
        return read;
    };
    const std::string hpf = "Highpass Filter Input Channel 01 - Intermediate";
    const std::string lpf = "Lowpass Filter Input Channel 01 - Intermediate";
    EXPECT_EQ(sources(std::size(before), 5, "MultiChannel Ip HPF 2"),
              (std::vector<std::string>{hpf + " 0x1001", hpf + " 0x1002", hpf + " 0x1003", lpf + " 0x1003",
                                        lpf + " 0x1007"}));
    std::vector<std::string> eq = sources(std::size(before) + 5, 25, "MultiChannel Ip PEQ 2");
    std::sort(eq.begin() + 1, eq.end());
    std::vector<std::string> expectedEQ;
    for (int parameter = 4102; parameter <= 4129; ++parameter)
        if (parameter < 4118 || parameter > 4121)
        {
            char line[80];
            std::snprintf(line, sizeof line, "Parametric EQ, Input Channel 01 - Intermediate 0x%04X",
                          unsigned(parameter));
            expectedEQ.push_back(line);
        }
    expectedEQ.insert(expectedEQ.begin(), "Parametric EQ, Input Channel 01 - Intermediate 0x1003");
    EXPECT_EQ(eq, expectedEQ);
    backEnd.setInputChannel(nullptr);
}

// The stereo left half, its source on a socket that offers SRC bypass: every
// one of the 59 links, and a mix: 47.
TEST_F(StripBackEnds, FullTablesOfAStereoInputAndAStereoMix)
{
    UseHolder(mServices);
    cChannel* left = Channel(eChannelStripInput, 4);
    Patch(left, 4, 5);
    cSocket* socket = SocketOfInput(4);
    ASSERT_NE(socket, nullptr);
    {
        sDrivers drivers;
        cMultiChannelInputStripBackEnd backEnd;
        backEnd.SetServices(&mServices);
        backEnd.setMultiChannelWidget(mWidget);
        backEnd.setStripIndex(4);
        drivers.HandInput(backEnd);
        backEnd.setInputChannel(left);
        EXPECT_EQ(Lines().size(), 59u);
        EXPECT_TRUE(backEnd.hasPreamp());
        EXPECT_FALSE(backEnd.hasSRCBypass());
        // The socket becomes an AES input: its preamp's three links go, by the
        // links-made memory although the socket has no preamp now.
        mRecorder->Clear();
        socket->SetSocketType(cSocket::SOCKET_AES);
        ASSERT_FALSE(socket->HasPreamp());
        std::vector<std::string> lines;
        for (const std::string& line : Lines())
            if (line.find("MultiChannel Ip") != std::string::npos)
                lines.push_back(line);
        EXPECT_EQ(lines, (std::vector<std::string>{
                             "DedodUri Analogue Input, Number 05 0x1001 -> MultiChannel Ip Preamp 4 0x1000 sync 1 "
                             "remove 1 bidirectional 0",
                             "DedodUri Analogue Input, Number 05 0x1003 -> MultiChannel Ip Pad 4 0x1000 sync 1 remove "
                             "1 bidirectional 0",
                             "DedodUri Analogue Input, Number 05 0x1002 -> MultiChannel Ip 48V 4 0x1000 sync 1 remove "
                             "1 bidirectional 0"}));
        EXPECT_FALSE(backEnd.hasPreamp());
        EXPECT_EQ(backEnd.Group(tGroup::eGroupPreamp).Queued().size(), 0u);
    }

    mRecorder->Clear();
    cChannel* mix = nullptr;
    for (int n = 0; n < 16 && !mix; ++n)
        if (cChannel* group = Channel(eChannelStripStereoGroup, UBYTE(n)))
            mix = group->IsValid() ? group : nullptr;
    ASSERT_NE(mix, nullptr);
    sDrivers drivers;
    cMultiChannelMixOutputStripBackEnd backEnd;
    backEnd.SetServices(&mServices);
    backEnd.setMultiChannelWidget(mWidget);
    backEnd.setStripIndex(7);
    drivers.HandCommon(backEnd);
    backEnd.setMixOutputChannel(mix);
    const std::vector<std::string> lines = Lines();
    // No preamp and no SRC without a socket source: 47 less 4.
    EXPECT_EQ(int(lines.size()), 43) << testing::PrintToString(lines);
    EXPECT_EQ(CountWith(lines, "Parametric EQ, Mix Channel"), 25);
    EXPECT_EQ(CountWith(lines, "Compressor, Mix Channel"), 11);
    EXPECT_EQ(CountWith(lines, "MultiChannel Mo "), 43);
}

// A stereo group's strip: its twenty-three driver names, and its links in
// the group order, the compressor's eleven by parameter.
TEST_F(StripBackEnds, AStereoGroupsDriverNamesAndBindingOrder)
{
    UseHolder(mServices);
    cChannel* mix = nullptr;
    for (int n = 0; n < 16 && !mix; ++n)
        if (cChannel* group = Channel(eChannelStripStereoGroup, UBYTE(n)))
            mix = group->IsValid() && group->IsLeftHandSide() ? group : nullptr;
    ASSERT_NE(mix, nullptr);
    sDrivers drivers;
    cMultiChannelMixOutputStripBackEnd backEnd;
    Serve(backEnd, 3);
    drivers.HandCommon(backEnd);
    const std::pair<QString, const char*> names[] = {
        {drivers.mPreampLeft.netObjectName(), "MultiChannel Mo Preamp Meter Left 3"},
        {drivers.mPreampRight.netObjectName(), "MultiChannel Mo Preamp Meter Right 3"},
        {drivers.mPreamp.netObjectName(), "MultiChannel Mo Preamp 3"},
        {drivers.mPad.netObjectName(), "MultiChannel Mo Pad 3"},
        {drivers.mPhantom.netObjectName(), "MultiChannel Mo 48V 3"},
        {drivers.mPol.netObjectName(), "MultiChannel Mo Pol 3"},
        {drivers.mSRC.netObjectName(), "MultiChannel Mo SRC Bypass 3"},
        {drivers.mEQ.netObjectName(), "MultiChannel Mo PEQ 3"},
        {drivers.mCompGR.netObjectName(), "MultiChannel Mo Comp GR Meter 3"},
        {drivers.mThreshold.netObjectName(), "MultiChannel Mo Comp Threshold 3"},
        {drivers.mGain.netObjectName(), "MultiChannel Mo Comp Gain 3"},
        {drivers.mRatio.netObjectName(), "MultiChannel Mo Comp Ratio 3"},
        {drivers.mDepth.netObjectName(), "MultiChannel Mo Comp Depth 3"},
        {drivers.mA76In.netObjectName(), "MultiChannel Mo Comp A76 Input 3"},
        {drivers.mA76Out.netObjectName(), "MultiChannel Mo Comp A76 Output 3"},
        {drivers.mKnee.netObjectName(), "MultiChannel Mo Comp Knee 3"},
        {drivers.mBypass.netObjectName(), "MultiChannel Mo Comp Bypass 3"},
        {drivers.mType.netObjectName(), "MultiChannel Mo Comp Type 3"},
        {drivers.mA76Ratio.netObjectName(), "MultiChannel Mo Comp A76 Ratio 3"},
        {drivers.mA76AB.netObjectName(), "MultiChannel Mo Comp A76 AB 3"},
        {drivers.mPan.netObjectName(), "MultiChannel Mo Pan 3"},
        {drivers.mOutLeft.netObjectName(), "MultiChannel Mo Channel Meter Left 3"},
        {drivers.mOutRight.netObjectName(), "MultiChannel Mo Channel Meter Right 3"},
    };
    for (const auto& [name, expected] : names)
        EXPECT_EQ(name.toStdString(), expected);
    EXPECT_EQ(drivers.mPan.GetLower(), 0);
    EXPECT_EQ(drivers.mPan.GetUpper(), 74);
    backEnd.setMixOutputChannel(mix);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 43u) << testing::PrintToString(lines);
    // Each line's driver, in order: polarity, the preamp meters, the EQ's 25,
    // the compressor's 11, its meter, the output meters and the pan.
    const auto to = [&](size_t i, const std::string& driver) {
        EXPECT_NE(lines[i].find("-> " + driver + " 0x"), std::string::npos) << i << ": " << lines[i];
    };
    to(0, "MultiChannel Mo Pol 3");
    EXPECT_EQ(lines[0].rfind("Digital Attenuator, Stereo Group Channel ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(" 0x1001 -> "), std::string::npos) << lines[0];
    to(1, "MultiChannel Mo Preamp Meter Left 3");
    to(2, "MultiChannel Mo Preamp Meter Right 3");
    for (size_t i = 3; i < 28; ++i)
        to(i, "MultiChannel Mo PEQ 3");
    const std::pair<UWORD, const char*> comp[] = {
        {4104, "Type"},      {4096, "Threshold"},  {4102, "Gain"},      {4098, "Ratio"},
        {4109, "Depth"},     {4097, "Knee"},       {4111, "A76 Ratio"}, {4114, "A76 AB"},
        {4115, "A76 Input"}, {4116, "A76 Output"}, {4103, "Bypass"},
    };
    for (size_t i = 0; i < std::size(comp); ++i)
    {
        const std::string& line = lines[28 + i];
        char tail[96];
        std::snprintf(tail, sizeof tail,
                      " - Intermediate 0x%04X -> MultiChannel Mo Comp %s 3 0x1000 sync 1 remove 0 "
                      "bidirectional 0",
                      unsigned(comp[i].first), comp[i].second);
        EXPECT_EQ(line.rfind("Compressor, Mix Channel ", 0), 0u) << line;
        EXPECT_NE(line.find(tail), std::string::npos) << line;
    }
    to(39, "MultiChannel Mo Comp GR Meter 3");
    to(40, "MultiChannel Mo Channel Meter Left 3");
    to(41, "MultiChannel Mo Channel Meter Right 3");
    EXPECT_EQ(lines[42], "Channel Left Bank Switcher 0x10A4 -> MultiChannel Mo Pan 3 0x1000 sync 1 remove 0 "
                         "bidirectional 0");
    backEnd.setMixOutputChannel(nullptr);
}

TEST_F(StripBackEnds, AGroupLinksWhenItsLastDriverArrivesAndNamesWaitForTheIndex)
{
    UseHolder(mServices);
    sDrivers drivers;
    cMultiChannelInputStripBackEnd backEnd;
    backEnd.SetServices(&mServices);
    backEnd.setMultiChannelWidget(mWidget);
    backEnd.setInputChannel(Channel(eChannelStripInput, 1));
    // Drivers before the index: nothing is named or linked yet (a name
    // ending in -1 would be the same in every strip).
    drivers.HandComp(backEnd, 10);
    backEnd.setPolDriver(&drivers.mPol);
    EXPECT_TRUE(drivers.mPol.netObjectName().isEmpty());
    EXPECT_TRUE(Lines().empty());
    backEnd.setStripIndex(9);
    EXPECT_EQ(drivers.mPol.netObjectName(), QStringLiteral("MultiChannel Ip Pol 9"));
    EXPECT_EQ(drivers.mThreshold.netObjectName(), QStringLiteral("MultiChannel Ip Comp Threshold 9"));
    EXPECT_EQ(Lines().size(), 1u);
    // Ten of the eleven compressor drivers: no compressor link; the eleventh links all.
    EXPECT_FALSE(backEnd.IsGroupLinked(tGroup::eGroupComp));
    backEnd.setCompGraphA76ABDriver(&drivers.mA76AB);
    EXPECT_EQ(backEnd.Group(tGroup::eGroupComp).Queued().size(), 11u);
    EXPECT_EQ(Lines().size(), 12u);
}

// A channel change removes exactly what was queued, even when the channel is
// gone or would now give other names, and makes the new channel's links.
TEST_F(StripBackEnds, RemovalsAreTheQueuedRecordsMarkedForRemoval)
{
    UseHolder(mServices);
    sDrivers drivers;
    cMultiChannelInputStripBackEnd backEnd;
    backEnd.SetServices(&mServices);
    backEnd.setMultiChannelWidget(mWidget);
    backEnd.setStripIndex(0);
    drivers.HandInput(backEnd);
    backEnd.setInputChannel(Channel(eChannelStripInput, 2));
    const std::vector<std::string> made = Lines();
    mRecorder->Clear();
    backEnd.setInputChannel(nullptr);
    std::vector<std::string> removed = Lines();
    ASSERT_EQ(removed.size(), made.size());
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, AsRemovals(made));
    // Nothing more to remove.
    mRecorder->Clear();
    backEnd.CreateRemoveAllAssignments(true);
    EXPECT_TRUE(Lines().empty());
}

namespace StripBackEndsTest
{
// The lines queued with one builder.
struct sBuilderLines : iLinkCommandObserver
{
    void LinkCommandQueued(const sParameterLinkingCommand& command) override
    {
        mLines.push_back(cLinkCommandRecorder::Line(command));
    }
    std::vector<std::string> mLines;
};
} // namespace StripBackEndsTest

// A strip queues its links on the builder its services name, not the
// process's, and their removals on the builder the links went to, though
// the services have named another since: its own and the EQ and filter
// graphs' bands alike.
TEST_F(StripBackEnds, LinksAndTheirRemovalsGoToTheBuilderTheStripWasGiven)
{
    UseHolder(mServices);
    std::unique_ptr<cSystemBuilder> own;
    {
        cSyscallPollLocker lock;
        own.reset(new cSystemBuilder("Bank Test Builder", 0, false, 0,
                                     cConnectionTerminatedBehaviourDelegate::eKeepWorking, nullptr));
    }
    sBuilderLines ownLines;
    own->SetLinkCommandObserver(&ownLines);
    mServices.mBuilder = own.get();
    sDrivers drivers;
    cMultiChannelInputStripBackEnd backEnd;
    Serve(backEnd, 0);
    drivers.HandInput(backEnd);
    backEnd.setInputChannel(Channel(eChannelStripInput, 2));
    const std::vector<std::string> made = StripLines(ownLines.mLines);
    EXPECT_FALSE(made.empty());
    // The whole-EQ in/out and four bands of six; the high-pass band's three and the low-pass band's two.
    EXPECT_EQ(CountWith(made, "-> MultiChannel Ip PEQ "), 1 + 4 * 6);
    EXPECT_EQ(CountWith(made, "-> MultiChannel Ip HPF "), 3 + 2);
    EXPECT_TRUE(StripLines(Lines()).empty());

    mServices.mBuilder = gSystemBuilder;
    ownLines.mLines.clear();
    backEnd.setInputChannel(nullptr);
    std::vector<std::string> removed = StripLines(ownLines.mLines);
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, AsRemovals(made));
    EXPECT_TRUE(StripLines(Lines()).empty());

    // Without a builder nothing is queued.
    mServices.mBuilder = nullptr;
    mRecorder->Clear();
    ownLines.mLines.clear();
    backEnd.setInputChannel(Channel(eChannelStripInput, 3));
    EXPECT_TRUE(StripLines(ownLines.mLines).empty());
    EXPECT_TRUE(StripLines(Lines()).empty());
    {
        cSyscallPollLocker lock;
        own->SetLinkCommandObserver(nullptr);
        own.reset();
    }
}

// An input that becomes the right half of a pair: the strip removes what it
// made for the mono input (its gate, filters, EQ and compressor among them),
// though the right half would name none of them now, and makes the right
// half's links.
TEST_F(StripBackEnds, AnInputBecomeARightHalfRemovesWhatItHadMade)
{
    UseHolder(mServices);
    cChannel* input = Channel(eChannelStripInput, 3);
    ASSERT_FALSE(input->IsStereo());
    sDrivers drivers;
    cMultiChannelInputStripBackEnd backEnd;
    Serve(backEnd, 3);
    drivers.HandInput(backEnd);
    backEnd.setInputChannel(input);
    const std::vector<std::string> made = StripLines(Lines());
    ASSERT_EQ(CountWith(made, "Compressor, Input Channel 04"), 11);
    mRecorder->Clear();
    mConfiguration.mInput.mPairIsStereo[1] = 1;
    mHolder->NewInputConfiguration();
    QCoreApplication::processEvents();
    ASSERT_TRUE(input->IsStereo() && !input->IsLeftHandSide());
    std::vector<std::string> removed;
    std::vector<std::string> remade;
    for (const std::string& line : StripLines(Lines()))
        (line.find("remove 1") != std::string::npos ? removed : remade).push_back(line);
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, AsRemovals(made));
    EXPECT_FALSE(remade.empty());
    // (Its meters, the gate's and compressor's gain reduction among them, stay.)
    for (const char* part : {"Gate, ", "Filter ", "Parametric EQ, ", "Compressor, "})
        EXPECT_EQ(CountWith(remade, part), 0) << part;
}

// A channel deleted while a strip shows it: the strip removes what it
// queued for it (meters by their remembered ids) and holds no channel; the
// next channel makes only its own links.
TEST_F(StripBackEnds, ADeletedChannelsLinksAreRemovedAsTheyWereQueued)
{
    UseHolder(mServices);
    cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
    {
        auto channel = std::make_unique<cChannel>(cChannel::CHANNEL_TYPE_INPUT, UBYTE(7), points, mConfiguration.mMixer,
                                                  mConfiguration.mInput);
        sDrivers drivers;
        cMultiChannelInputStripBackEnd backEnd;
        Serve(backEnd, 3);
        drivers.HandInput(backEnd);
        backEnd.setInputChannel(channel.get());
        const std::vector<std::string> made = StripLines(Lines());
        ASSERT_GE(CountWith(made, "Metering Repeater"), 4);
        EXPECT_EQ(RemovalsOnDeletion(channel), AsRemovals(made));
        EXPECT_EQ(backEnd.inputChannel(), nullptr);
        mRecorder->Clear();
        backEnd.setInputChannel(Channel(eChannelStripInput, 1));
        EXPECT_EQ(CountWith(StripLines(Lines()), "remove 1"), 0);
        EXPECT_GT(StripLines(Lines()).size(), 0u);
    }
    mRecorder->Clear();
    auto ret = std::make_unique<cChannel>(cChannel::CHANNEL_TYPE_FX_RETURN, UBYTE(3), points, mConfiguration.mMixer,
                                          mConfiguration.mInput);
    ASSERT_TRUE(ret->isFX());
    sDrivers drivers;
    cMultiChannelFXStripBackEnd fx;
    Serve(fx, 2);
    drivers.HandFX(fx);
    fx.setFXChannel(ret.get());
    const std::vector<std::string> made = StripLines(Lines());
    ASSERT_GE(CountWith(made, "Metering Repeater"), 1);
    EXPECT_EQ(RemovalsOnDeletion(ret), AsRemovals(made));
    EXPECT_EQ(fx.fxChannel(), nullptr);
}

// A link whose name would not fit a link record is refused with a trace,
// never cut to another object's name; a refused unit prefix names nothing.
TEST_F(StripBackEnds, NamesThatDoNotFitAreRefusedNeverCut)
{
    {
        cTraceCapture trace;
        cStripLinkGroup group;
        const std::string remote = "Bench-Rack-0001/" + std::string(120, 'x');
        using ParameterLink::AtMethod;
        group.Link(gSystemBuilder, {ToDriver(AtMethod(remote, 0x1000), "MultiChannel Ip Pol 0", 0x1000),
                                    ToDriver(AtMethod("Channel Mapper", 0x1086), std::string(130, 'd'), 0x1000),
                                    ToDriver(AtMethod("Digital Attenuator Input Channel 01", 0x1001),
                                             "MultiChannel Ip Pol 0", 0x1000)});
        EXPECT_EQ(Lines(), std::vector<std::string>{"Digital Attenuator Input Channel 01 0x1001 -> MultiChannel Ip "
                                                    "Pol 0 0x1000 sync 1 remove 0 bidirectional 0"});
        EXPECT_EQ(trace.CountPrinted("Link name does not fit"), 2);
        ASSERT_EQ(group.Queued().size(), 1u);
    }
    // The surface's prefix as the meters name it: a unit's host name and "/"
    // is taken, anything else refused.
    struct sRow
    {
        const char* mPrefix;
        const char* mRepeater; // null: no meter link
    };
    const sRow rows[] = {{"", "Metering Repeater 0x"},
                         {"Surface-7/", "Surface-7/Metering Repeater 0x"},
                         {"no slash at the end", nullptr},
                         {"a-host-name-far-too-long/", nullptr}};
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mPrefix);
        mRecorder->Clear();
        cTraceCapture trace;
        sMultiChannelStripServices services;
        UseHolder(services);
        services.mSurfacePrefix = row.mPrefix;
        cQtSignalSlotMeterDriver meter;
        cMultiChannelInputStripBackEnd backEnd;
        backEnd.SetServices(&services);
        backEnd.setStripIndex(0);
        backEnd.setChannelMeterLeftDriver(&meter);
        backEnd.setInputChannel(Channel(eChannelStripInput, 0));
        const std::vector<std::string> lines = Lines();
        if (row.mRepeater)
        {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].rfind(row.mRepeater, 0), 0u) << lines[0];
        }
        else
        {
            EXPECT_TRUE(lines.empty()) << testing::PrintToString(lines);
            EXPECT_TRUE(trace.Contains("Unit name prefix refused"));
        }
        backEnd.setInputChannel(nullptr);
    }
}

// A channel change queues the old channel's removals and the new one's
// links and returns: nothing waits for the builder, which works them off
// later on the message pump, in their order.
TEST_F(StripBackEnds, AChannelChangeNeverWaitsForTheBuilder)
{
    UseHolder(mServices);
    sDrivers drivers;
    cMultiChannelInputStripBackEnd backEnd;
    backEnd.SetServices(&mServices);
    backEnd.setStripIndex(1);
    backEnd.setPolDriver(&drivers.mPol);
    const ULONG made = gSystemBuilder->GetMadeCount();
    backEnd.setInputChannel(Channel(eChannelStripInput, 0));
    backEnd.setInputChannel(Channel(eChannelStripInput, 1));
    // Returned with its links still queued: none made yet.
    EXPECT_EQ(gSystemBuilder->GetMadeCount(), made);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("Channel 01 0x1001 -> MultiChannel Ip Pol 1 0x1000 sync 1 remove 1"), std::string::npos);
    EXPECT_NE(lines[2].find("Channel 02 0x1001 -> MultiChannel Ip Pol 1 0x1000 sync 1 remove 0"), std::string::npos);
}

TEST_F(StripBackEnds, APanKeptAcrossABankChangeFollowsTheNewBank)
{
    UseHolder(mServices);
    mSurface.mVisible[{1, 0}] = Inputs(0, 8);
    sDrivers drivers;
    cMultiChannelInputStripBackEnd backEnd;
    backEnd.SetServices(&mServices);
    backEnd.setMultiChannelWidget(mWidget);
    backEnd.setStripIndex(3);
    backEnd.setPanDriver(&drivers.mPan);
    backEnd.setInputChannel(Channel(eChannelStripInput, 3));
    ASSERT_EQ(Lines(),
              std::vector<std::string>{"Channel Left Bank Switcher 0x10A4 -> MultiChannel Ip Pan 3 0x1000 sync 1 "
                                       "remove 0 bidirectional 0"});
    mRecorder->Clear();
    mWidget->ReleaseUpdateThrottle();
    mWidget->SyncBankAndLayer(1, 0, false);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Channel Left Bank Switcher 0x10A4 -> MultiChannel Ip Pan 3 0x1000 sync 1 remove 1 "
                           "bidirectional 0",
                           "Channel Middle Bank Switcher 0x10A4 -> MultiChannel Ip Pan 3 0x1000 sync 1 remove 0 "
                           "bidirectional 0"}));
}

// The three pan rules over (S, T): this strip's type and the current mix's.
TEST_F(StripBackEnds, PanRulesAsTables)
{
    using eMix = cMultiChannelMixOutputStripBackEnd::ePanType;
    using eFX = cMultiChannelFXStripBackEnd::ePanType;
    cChannelManager* channels = mHolder->GetChannelManager();
    const auto first = [&](eChannelStripType type) -> cChannel* {
        for (cChannel* channel : channels->GetChannels(type))
            if (channel->IsValid() && channel->IsLeftHandSide())
                return channel;
        return nullptr;
    };
    // The current mixes by type; a type this configuration lacks is skipped.
    const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
    struct sMixRow
    {
        eChannelStripType mStrip;
        std::map<int, int> mPans; // T -> pan type; absent: no pan
    };
    const sMixRow mixRows[] = {
        {eChannelStripStereoGroup,
         {{1, eMix::MainPan},
          {2, eMix::MainPan},
          {3, eMix::MainPan},
          {8, eMix::MainPan},
          {12, eMix::MainPan},
          {5, eMix::AuxPan},
          {7, eMix::AuxPan},
          {11, eMix::StereoMatrixPan}}},
        {eChannelStripStereoAux,
         {{1, eMix::InputPan},
          {2, eMix::GroupPan},
          {3, eMix::GroupPan},
          {11, eMix::StereoMatrixPan},
          {12, eMix::FXReturnPan}}},
        {eChannelStripMonoAux, {{11, eMix::StereoMatrixPan}}},
        {eChannelStripStereoMatrix, {}},
    };
    for (const sMixRow& row : mixRows)
    {
        const cChannel* strip = first(row.mStrip);
        if (!strip)
            continue;
        for (int t : types)
        {
            const cChannel* mix = first(eChannelStripType(t));
            if (!mix)
                continue;
            const auto pan = cMultiChannelMixOutputStripBackEnd::PanFor(strip, mix);
            const auto it = row.mPans.find(t);
            EXPECT_EQ(pan.first, it != row.mPans.end()) << "S " << row.mStrip << " T " << t;
            EXPECT_EQ(int(pan.second), it != row.mPans.end() ? it->second : 0) << "S " << row.mStrip << " T " << t;
        }
        EXPECT_FALSE(cMultiChannelMixOutputStripBackEnd::PanFor(strip, nullptr).first);
    }
    // The main: a stereo main pans for every mix but a mono matrix (none) and a stereo matrix (Mtx).
    if (const cChannel* main = first(eChannelStripMain); main && main->IsStereo())
        for (int t : types)
            if (const cChannel* mix = first(eChannelStripType(t)))
            {
                const auto pan = cMultiChannelMixOutputStripBackEnd::PanFor(main, mix);
                EXPECT_EQ(pan.first, t != 10) << t;
                EXPECT_EQ(pan.second, t == 11 ? eMix::StereoMatrixPan : eMix::MainPan) << t;
            }

    // FX strips: a stereo send pans for groups, FX returns and inputs; a return as its table says.
    const std::map<int, int> sendPans = {
        {1, eFX::InputPan}, {2, eFX::GroupPan}, {3, eFX::GroupPan}, {12, eFX::FXReturnPan}};
    const std::map<int, int> returnPans = {{1, eFX::MainPan},  {3, eFX::MainPan}, {8, eFX::MainPan},
                                           {12, eFX::MainPan}, {5, eFX::AuxPan},  {7, eFX::AuxPan}};
    const cChannel* send = first(eChannelStripStereoFXSend);
    const cChannel* ret = first(eChannelStripFXReturn);
    for (int t : types)
        if (const cChannel* mix = first(eChannelStripType(t)))
        {
            if (send)
            {
                const auto pan = cMultiChannelFXStripBackEnd::PanFor(send, mix);
                EXPECT_EQ(pan.first, sendPans.count(t) == 1) << "send, T " << t;
                EXPECT_EQ(int(pan.second), sendPans.count(t) ? sendPans.at(t) : 0) << "send, T " << t;
            }
            if (ret)
            {
                const auto pan = cMultiChannelFXStripBackEnd::PanFor(ret, mix);
                EXPECT_EQ(pan.first, returnPans.count(t) == 1) << "return, T " << t;
                EXPECT_EQ(int(pan.second), returnPans.count(t) ? returnPans.at(t) : 0) << "return, T " << t;
            }
        }

    // The input strip follows the holder's current mix.
    UseHolder(mServices);
    cMultiChannelInputStripBackEnd input;
    input.SetServices(&mServices);
    input.setInputChannel(Channel(eChannelStripInput, 0));
    struct sInputRow
    {
        eChannelStripType mMix;
        bool mHasPan;
        bool mAux;
    };
    const sInputRow inputRows[] = {{eChannelStripStereoAux, true, true},     {eChannelStripMain, true, false},
                                   {eChannelStripMonoAux, false, false},     {eChannelStripStereoFXSend, true, true},
                                   {eChannelStripStereoMatrix, false, true}, {eChannelStripStereoGroup, true, false}};
    for (const sInputRow& row : inputRows)
    {
        cChannel* mix = first(row.mMix);
        if (!mix)
            continue;
        mHolder->SetCurrentMixChannel(mix);
        QCoreApplication::processEvents();
        EXPECT_EQ(input.hasPan(), row.mHasPan) << row.mMix;
        EXPECT_EQ(input.panIsAux(), row.mAux) << row.mMix;
    }
}

TEST_F(StripBackEnds, DCAMembersInRelevantChannelOrderAndTheFaderToZeroLink)
{
    UseHolder(mServices);
    ASSERT_NE(mHolder->GetMultiChannelDCADriverHolder(), nullptr);
    cChannel* dca = Channel(eChannelStripDCA, 3);
    ASSERT_NE(dca, nullptr);
    cQtSignalSlotSwitchDriver driver;
    cMultiChannelDCAStripBackEnd backEnd;
    backEnd.SetServices(&mServices);
    backEnd.setDcaFaderToZeroDriver(&driver);
    backEnd.setDCAChannel(dca);
    // Only the fader-to-zero link is the strip's (the holder links its members' drivers).
    const auto faderLines = [this]() {
        std::vector<std::string> lines;
        for (const std::string& line : Lines())
            if (line.find("Fader To Zero") != std::string::npos)
                lines.push_back(line);
        return lines;
    };
    EXPECT_TRUE(faderLines().empty());
    backEnd.setStripIndex(5);
    EXPECT_EQ(driver.netObjectName(), QStringLiteral("MultiChannel DCA Fader To Zero 5"));
    EXPECT_EQ(faderLines(),
              std::vector<std::string>{"DCA Levels and Mutes 0x11B5 -> MultiChannel DCA Fader To Zero 5 0x1000 "
                                       "sync 1 remove 0 bidirectional 1"});
    EXPECT_EQ(0x11B5, 4530 + 3);
    EXPECT_EQ(backEnd.onChannelList()->count(), 0);

    // Members join in any order and are listed in relevant-channel order.
    QList<cChannel*> relevant;
    for (eChannelStripType type : mHolder->GetRoutingManager()->GetRelevantChannelTypesDCA(sRoutingParams::ROUTING_DCA))
        relevant << mHolder->GetChannelManager()->GetChannels(type);
    ASSERT_GT(relevant.size(), 10);
    // A channel another object parents keeps that parent in the list.
    QObject keeper;
    relevant[7]->setParent(&keeper);
    for (int index : {7, 2, 9, 2})
        backEnd.DriverValueChanged(3, relevant[index], index, true);
    backEnd.DriverValueChanged(4, relevant[5], 5, true);
    ASSERT_EQ(backEnd.onChannelList()->count(), 3);
    EXPECT_EQ(backEnd.onChannelList()->at(0), relevant[2]);
    EXPECT_EQ(backEnd.onChannelList()->at(1), relevant[7]);
    EXPECT_EQ(backEnd.onChannelList()->at(2), relevant[9]);
    EXPECT_EQ(backEnd.MemberIndices(), (QList<int>{2, 7, 9}));
    EXPECT_EQ(relevant[7]->parent(), &keeper);
    EXPECT_EQ(relevant[2]->parent(), nullptr);
    backEnd.DriverValueChanged(3, relevant[7], 7, false);
    backEnd.DriverValueChanged(3, relevant[8], 8, false);
    EXPECT_EQ(backEnd.MemberIndices(), (QList<int>{2, 9}));

    // Another DCA: the old link removed before the new one is made; the list rebuilt.
    mRecorder->Clear();
    backEnd.setDCAChannel(Channel(eChannelStripDCA, 0));
    EXPECT_EQ(faderLines(),
              (std::vector<std::string>{
                  "DCA Levels and Mutes 0x11B5 -> MultiChannel DCA Fader To Zero 5 0x1000 sync 1 remove 1 "
                  "bidirectional 1",
                  "DCA Levels and Mutes 0x11B2 -> MultiChannel DCA Fader To Zero 5 0x1000 sync 1 remove 0 "
                  "bidirectional 1"}));
    EXPECT_EQ(backEnd.onChannelList()->count(), 0);
    // Not a DCA: none, the link removed.
    backEnd.setDCAChannel(Channel(eChannelStripInput, 0));
    EXPECT_EQ(backEnd.dcaChannel(), nullptr);
    EXPECT_FALSE(backEnd.IsLinked());
    relevant[7]->setParent(nullptr);
}

TEST_F(StripBackEnds, MonitorRowsFollowTheirDriversAndLinksGoBeforeTheDrivers)
{
    UseHolder(mServices);
    cChannel* monitor = nullptr;
    for (eChannelStripType type : {eChannelStripMonoWedge, eChannelStripStereoIEM})
        for (cChannel* channel : mHolder->GetChannelManager()->GetChannels(type))
            if (!monitor && channel->IsValid())
                monitor = channel;
    ASSERT_NE(monitor, nullptr);
    cMultiChannelMonitorStripBackEnd backEnd;
    backEnd.SetServices(&mServices);
    ASSERT_GT(backEnd.RelevantChannels().size(), 0);
    ASSERT_EQ(backEnd.RelevantChannels().size(), backEnd.Drivers().size());
    backEnd.setMonitorChannel(monitor);
    EXPECT_TRUE(Lines().empty());
    backEnd.setStripIndex(6);
    EXPECT_EQ(backEnd.Drivers()[1]->netObjectName(), QStringLiteral("MultiChannel Monitor Member 6 1"));
    const std::vector<std::string> made = Lines();
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(CountWith(made, "bidirectional 1"), int(made.size()));
    EXPECT_EQ(CountWith(made, "MultiChannel Monitor Member 6 "), int(made.size()));

    // A driver's value is its row's visibility.
    backEnd.Drivers()[1]->setValue(true);
    EXPECT_TRUE(backEnd.Drivers()[1]->GetValue());

    // A rebuild removes the links first, naming the drivers they were made to.
    mRecorder->Clear();
    const QString firstDriver = backEnd.Drivers()[0]->netObjectName();
    backEnd.Reconstruct();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2 * made.size());
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_NE(lines[i].find("remove 1"), std::string::npos) << lines[i];
    EXPECT_EQ(backEnd.Drivers()[0]->netObjectName(), firstDriver);
}

TEST_F(StripBackEnds, TheFXStripShowsItsUnitsTypeOrNone)
{
    UseHolder(mServices);
    cChannel* ret = nullptr;
    for (cChannel* channel : mHolder->GetChannelManager()->GetChannels(eChannelStripFXReturn))
        if (!ret && channel->IsValid() && channel->IsLeftHandSide())
            ret = channel;
    ASSERT_NE(ret, nullptr);
    sDrivers drivers;
    cMultiChannelFXStripBackEnd backEnd;
    backEnd.SetServices(&mServices);
    backEnd.setMultiChannelWidget(mWidget);
    backEnd.setStripIndex(1);
    drivers.HandFX(backEnd);
    QSignalSpy types(&backEnd, &cMultiChannelFXStripBackEnd::fxUnitTypeChanged);
    backEnd.setFXChannel(ret);
    // No FX rack in this world: no unit, type 0 ("No FX\nAssigned").
    EXPECT_EQ(backEnd.fxUnitType(), 0);
    EXPECT_EQ(types.count(), 1);

    // With a unit: its type is the logo's, and a new program shows at once.
    {
        cFXUnit unit(UBYTE(ret->GetFXUnitNumber()), "Bank Test FX Unit", nullptr);
        unit.UpdateProgramType(IFX_ECHO_PROG);
        const int echo = int(unit.GetSFXUnitType().mUnitType);
        ASSERT_NE(echo, 0);
        sMultiChannelStripServices withUnit = mServices;
        withUnit.mFXUnitOf = [&unit](cChannel*) { return &unit; };
        cMultiChannelFXStripBackEnd logo;
        logo.SetServices(&withUnit);
        logo.setStripIndex(4);
        logo.setFXChannel(ret);
        EXPECT_EQ(logo.fxUnitType(), echo);
        unit.UpdateProgramType(IFX_SPKR_MATRIX_PROG);
        EXPECT_NE(logo.fxUnitType(), echo);
        EXPECT_EQ(logo.fxUnitType(), int(unit.GetSFXUnitType().mUnitType));
        logo.setFXChannel(nullptr);
        EXPECT_EQ(logo.fxUnitType(), 0);
    }
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(CountWith(lines, "Parametric EQ, FX Return"), 25);
    EXPECT_EQ(CountWith(lines, "MultiChannel FX Channel Pan 1"), 1);
    EXPECT_EQ(CountWith(lines, "MultiChannel FX Channel Meter Left 1"), 1);
    EXPECT_EQ(CountWith(lines, "MultiChannel FX Channel Meter Right 1"), ret->IsStereo() ? 1 : 0);
    // Not an FX channel: none, the links removed.
    mRecorder->Clear();
    backEnd.setFXChannel(Channel(eChannelStripInput, 0));
    EXPECT_EQ(backEnd.fxChannel(), nullptr);
    EXPECT_EQ(CountWith(Lines(), "remove 1"), int(lines.size()));
}

// The FX return strip's links in full: the return PEQ's bypass and its four
// bands' six parameters each, in order and direction, the pan from the
// shown bank's switcher at 4257 + the strip index, and the two meters one
// way without sync.
TEST_F(StripBackEnds, TheFXReturnStripsLinkTable)
{
    UseHolder(mServices);
    cChannel* ret = StereoFXReturn();
    ASSERT_NE(ret, nullptr);
    sDrivers drivers;
    cMultiChannelFXStripBackEnd backEnd;
    Serve(backEnd, 7);
    drivers.HandFX(backEnd);
    backEnd.setFXChannel(ret);
    EXPECT_EQ(drivers.mPan.netObjectName(), QStringLiteral("MultiChannel FX Channel Pan 7"));
    EXPECT_EQ(drivers.mOutLeft.netObjectName(), QStringLiteral("MultiChannel FX Channel Meter Left 7"));
    EXPECT_EQ(drivers.mOutRight.netObjectName(), QStringLiteral("MultiChannel FX Channel Meter Right 7"));

    // The PEQ's links: source parameter and direction, in order.
    const std::string peq = std::string(ret->GetFXUnitPEQIntermediateName()) + " ";
    std::vector<std::pair<int, bool>> made;
    std::vector<std::string> pan, meters;
    for (const std::string& line : Lines())
    {
        if (line.find("-> MultiChannel FX Return PEQ 7 ") != std::string::npos)
        {
            ASSERT_EQ(line.rfind(peq, 0), 0u) << line;
            EXPECT_NE(line.find(" sync 255 remove 0 "), std::string::npos) << line;
            made.emplace_back(std::stoi(line.substr(peq.size(), 6), nullptr, 16),
                              line.find("bidirectional 1") != std::string::npos);
        }
        else if (line.find("-> MultiChannel FX Channel Pan 7 ") != std::string::npos)
            pan.push_back(line);
        else if (line.find("-> MultiChannel FX Channel Meter") != std::string::npos)
            meters.push_back(line);
    }
    std::vector<std::pair<int, bool>> expected = {{4099, true}};
    for (int band = 0; band < 4; ++band)
        for (const std::pair<int, bool>& parameter : std::vector<std::pair<int, bool>>{{4122 + band, true},
                                                                                       {4126 + band, false},
                                                                                       {4106 + band, true},
                                                                                       {4110 + band, true},
                                                                                       {4102 + band, true},
                                                                                       {4114 + band, false}})
            expected.push_back(parameter);
    EXPECT_EQ(made, expected);
    EXPECT_EQ(pan, std::vector<std::string>{"Channel Left Bank Switcher 0x10A8 -> MultiChannel FX Channel Pan 7 0x1000 "
                                            "sync 1 remove 0 bidirectional 0"});
    // A stereo return: the right meter from the paired channel's point.
    ASSERT_EQ(meters.size(), 2u);
    for (const std::string& line : meters)
        EXPECT_EQ(line.rfind("Metering Repeater 0x", 0), 0u) << line;
    EXPECT_NE(meters[0].find("-> MultiChannel FX Channel Meter Left 7 0x1001 sync 0 remove 0 bidirectional 0"),
              std::string::npos)
        << meters[0];
    EXPECT_NE(meters[1].find("-> MultiChannel FX Channel Meter Right 7 0x1001 sync 0 remove 0 bidirectional 0"),
              std::string::npos)
        << meters[1];
    EXPECT_NE(meters[0].substr(0, 24), meters[1].substr(0, 24));
    EXPECT_EQ(drivers.mPan.GetLower(), 0);
    EXPECT_EQ(drivers.mPan.GetUpper(), 74);
    backEnd.setFXChannel(nullptr);
}

// Mains L, R and M: a stereo main pair and a mono main beside every kind of
// mix, to read the mix-output strip's pan rule over all of them.
class StripBackEndsWithThreeMains : public StripBackEnds
{
protected:
    void SetUp() override
    {
        mConfiguration.mMixer.mMainMixMode = eMainMixLRM;
        StripBackEnds::SetUp();
    }
};

// The mix-output strip's pan rule, every (S, T) of its table: S this
// strip's type, T the current mix's; absent from a row means no pan.
TEST_F(StripBackEndsWithThreeMains, TheMixOutputPanRuleAsItsTable)
{
    using eMix = cMultiChannelMixOutputStripBackEnd::ePanType;
    cChannelManager* channels = mHolder->GetChannelManager();
    const auto served = [&](eChannelStripType type, bool stereo) -> cChannel* {
        for (cChannel* channel : channels->GetChannels(type))
            if (channel->IsValid() && channel->IsLeftHandSide() && channel->IsStereo() == stereo)
                return channel;
        return nullptr;
    };
    const std::map<int, int> groups = {{1, eMix::MainPan}, {2, eMix::MainPan},         {3, eMix::MainPan},
                                       {8, eMix::MainPan}, {12, eMix::MainPan},        {5, eMix::AuxPan},
                                       {7, eMix::AuxPan},  {11, eMix::StereoMatrixPan}};
    const std::map<int, int> stereoAux = {{1, eMix::InputPan},
                                          {2, eMix::GroupPan},
                                          {3, eMix::GroupPan},
                                          {11, eMix::StereoMatrixPan},
                                          {12, eMix::FXReturnPan}};
    const std::map<int, int> matrixOnly = {{11, eMix::StereoMatrixPan}};
    const std::map<int, int> stereoMain = {
        {1, eMix::MainPan}, {2, eMix::MainPan}, {3, eMix::MainPan}, {4, eMix::MainPan},          {5, eMix::MainPan},
        {6, eMix::MainPan}, {7, eMix::MainPan}, {8, eMix::MainPan}, {11, eMix::StereoMatrixPan}, {12, eMix::MainPan}};
    struct sRow
    {
        const char* mName;
        cChannel* mStrip;
        std::map<int, int> mPans; // T -> pan type
    };
    const sRow rows[] = {
        {"mono group", served(eChannelStripMonoGroup, false), groups},
        {"stereo group", served(eChannelStripStereoGroup, true), groups},
        {"mono aux", served(eChannelStripMonoAux, false), matrixOnly},
        {"stereo aux", served(eChannelStripStereoAux, true), stereoAux},
        {"stereo main", served(eChannelStripMain, true), stereoMain},
        {"mono main", served(eChannelStripMain, false), matrixOnly},
        {"mono FX send", served(eChannelStripMonoFXSend, false), {}},
        {"stereo FX send", served(eChannelStripStereoFXSend, true), {}},
        {"mono matrix", served(eChannelStripMonoMatrix, false), {}},
        {"stereo matrix", served(eChannelStripStereoMatrix, true), {}},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mName);
        ASSERT_NE(row.mStrip, nullptr);
        for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12})
        {
            const cChannel* mix = channels->GetChannel(eChannelStripType(t), 0);
            ASSERT_NE(mix, nullptr) << "T " << t;
            const auto pan = cMultiChannelMixOutputStripBackEnd::PanFor(row.mStrip, mix);
            const auto it = row.mPans.find(t);
            EXPECT_EQ(pan.first, it != row.mPans.end()) << "T " << t;
            EXPECT_EQ(int(pan.second), it != row.mPans.end() ? it->second : int(eMix::MainPan)) << "T " << t;
        }
        EXPECT_FALSE(cMultiChannelMixOutputStripBackEnd::PanFor(row.mStrip, nullptr).first);
    }
    // The right half of a stereo main serves nothing.
    const cChannel* right = served(eChannelStripMain, true)->GetPairedChannel();
    ASSERT_NE(right, nullptr);
    EXPECT_FALSE(
        cMultiChannelMixOutputStripBackEnd::PanFor(right, channels->GetChannel(eChannelStripStereoMatrix, 0)).first);
}

// The input strip's pan over every kind of current mix: shown as a main pan
// for none, inputs, stereo groups, mains and FX returns, as a send pan for
// stereo auxes and stereo FX sends, and not at all for the others.
TEST_F(StripBackEndsWithThreeMains, TheInputPanRuleOverEveryMix)
{
    UseHolder(mServices);
    cMultiChannelInputStripBackEnd input;
    input.SetServices(&mServices);
    input.setInputChannel(Channel(eChannelStripInput, 0));
    struct sRow
    {
        eChannelStripType mMix;
        bool mHasPan;
        bool mAux; // when shown
    };
    const sRow rows[] = {
        {eChannelStripInput, true, false},       {eChannelStripMonoGroup, false, false},
        {eChannelStripStereoGroup, true, false}, {eChannelStripMonoAux, false, false},
        {eChannelStripStereoAux, true, true},    {eChannelStripMonoFXSend, false, false},
        {eChannelStripStereoFXSend, true, true}, {eChannelStripMain, true, false},
        {eChannelStripMonoMatrix, false, false}, {eChannelStripStereoMatrix, false, false},
        {eChannelStripFXReturn, true, false},
    };
    for (const sRow& row : rows)
    {
        cChannel* mix = Channel(row.mMix, 0);
        ASSERT_NE(mix, nullptr) << row.mMix;
        mHolder->SetCurrentMixChannel(mix);
        QCoreApplication::processEvents();
        EXPECT_EQ(input.hasPan(), row.mHasPan) << row.mMix;
        if (row.mHasPan)
            EXPECT_EQ(input.panIsAux(), row.mAux) << row.mMix;
    }
}

// Strips taken down (as their view goes) remove what they linked: none of
// their links is left waiting for an engine object, naming drivers that are
// gone, whether the builder had not yet come to the links or had parked them
// already; and their removals raise no error once the drivers have gone.
TEST_F(StripBackEnds, StripsTakenDownLeaveNoLinkWaitingForTheirObjects)
{
    UseHolder(mServices);
    cChannel* ret = StereoFXReturn();
    ASSERT_NE(ret, nullptr);
    const auto settle = [] { UIWorld::Settle([] { Tick(); }); };
    settle();
    const int parked = gSystemBuilder->GetParkedCount();
    for (const bool builderFirst : {false, true})
    {
        SCOPED_TRACE(builderFirst ? "the links parked first" : "the links still queued");
        cTraceCapture trace;
        {
            sDrivers inputDrivers;
            cMultiChannelInputStripBackEnd input;
            Serve(input, 2);
            inputDrivers.HandInput(input);
            input.setInputChannel(Channel(eChannelStripInput, 2));
            sDrivers fxDrivers;
            cMultiChannelFXStripBackEnd fx;
            Serve(fx, 7);
            fxDrivers.HandFX(fx);
            fx.setFXChannel(ret);
            EXPECT_FALSE(StripLines(Lines()).empty());
            if (builderFirst)
            {
                settle();
                EXPECT_GT(gSystemBuilder->GetParkedCount(), parked);
            }
        }
        settle();
        EXPECT_EQ(gSystemBuilder->GetParkedCount(), parked);
        EXPECT_EQ(trace.LoggedAt(EventLogger::eError), std::vector<std::string>{});
    }
}
