/*
 * Compares the links a surface queues, written as lines of text, with tables of the expected ones.
 * The constructor queues the TFT links, and InitialEnquiryComplete queues the large second phase
 * in a fixed order. Helpers build the expected lines from names and parameter numbers, so that a
 * missing, moved or altered link breaks an unbroken run. Two more tests call the surface's mono
 * meter and PEQ band functions directly and compare the complete list they queue.
 */
#include "TestSupport/cLinkCommandRecorder.h"
#include "cRecordingSurfaceParts.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
// Builds a line in the recorder's format, so both have to change together. The methods are given
// in decimal and printed in hexadecimal: 4096 appears as 0x1000.
std::string SurfaceLinkLine(const std::string& source, int sourceMethod, const std::string& destination,
                            int destinationMethod, int sync, bool bidirectional, int remove = 0)
{
    char text[400];
    // snprintf cuts off whatever does not fit into the buffer, so a much longer name would make
    // the comparison fail rather than write past the end.
    std::snprintf(text, sizeof(text), "%s 0x%X -> %s 0x%X sync %d remove %d bidirectional %d", source.c_str(),
                  sourceMethod, destination.c_str(), destinationMethod, sync, remove, bidirectional ? 1 : 0);
    return text;
}

// Whether expected appears in lines as one unbroken run.
bool SurfaceLinksContainRun(const std::vector<std::string>& lines, const std::vector<std::string>& expected)
{
    // std::search demands the same order with nothing in between, but lets other links stand
    // before and after the run.
    return std::search(lines.begin(), lines.end(), expected.begin(), expected.end()) != lines.end();
}

const char cSelector[] = "Control Surface Channel Selector Lite";

// The four links of one PEQ band.
std::vector<std::string> SurfaceLinksOfBand(const char* name, int band)
{
    // Frequency and width share one dual rotary, whose two halves are addressed as children.
    const std::string dual = std::string("Control Surface PEQ ") + name + " Freq Width Rotary";
    const std::string gain = std::string("Control Surface PEQ ") + name + " Gain Rotary";
    // The bands lie five parameters apart: band 2 has n = 10, so its links start from 4147, 4150,
    // 4148 and 4149.
    const int n = 5 * band;
    // The second link is the odd one out: it ends at 4098 instead of 4096 and runs one way, while
    // the other three are bidirectional.
    return {SurfaceLinkLine(cSelector, 4137 + n, dual + " - Child 02", 4096, 1, true),
            SurfaceLinkLine(cSelector, 4140 + n, dual + " - Child 01", 4098, 1, false),
            SurfaceLinkLine(cSelector, 4138 + n, dual + " - Child 01", 4096, 1, true),
            SurfaceLinkLine(cSelector, 4139 + n, gain, 4096, 1, true)};
}
} // namespace

class SurfaceControlLinks : public cSurfaceRootFixture
{
protected:
    // The links of the second phase for a full-size surface in main mode LR
    // with the engine behind prefix; compact surfaces leave the preamp out.
    std::vector<std::string> SecondPhaseLinks(const std::string& prefix, bool preamp) const
    {
        // The order of the entries counts, since the caller looks for them as one run. The
        // engine's objects take the prefix; the surface's own names stay bare.
        std::vector<std::string> lines = {
            // Channel selector to bank switcher.
            SurfaceLinkLine(cSelector, 4220, "Bank Switcher Manager", 4101, 1, true),
            SurfaceLinkLine(cSelector, 4221, "Bank Switcher Manager", 4107, 0, false),
            // Metering.
            SurfaceLinkLine("Bank Switcher Manager", 4117, "Metering Repeater", 7618, 1, false),
            SurfaceLinkLine("Metering Repeater", 7612, "Control Surface Main Meter Mono", 4097, 0, false),
            SurfaceLinkLine("Metering Repeater", 7613, "Control Surface PAFL Mono Peak LED", 4096, 0, false),
            SurfaceLinkLine("Metering Repeater", 7574, "Control Surface Preamp Peak LED", 4096, 0, false),
            SurfaceLinkLine("Metering Repeater", 7575, "Control Surface PEQ Peak LED", 4096, 0, false),
            SurfaceLinkLine("Metering Repeater", 7577, "Control Surface PAFL Left Peak LED", 4096, 0, false),
            SurfaceLinkLine("Metering Repeater", 7578, "Control Surface PAFL Right Peak LED", 4096, 0, false),
            SurfaceLinkLine("Bank Switcher Manager", 4101, "Metering Repeater", 7381, 1, false),
            // Talkback and PAFL clear.
            SurfaceLinkLine("Control Surface PAFL Clear Switch", 4096, cSelector, 4226, 0, false),
            SurfaceLinkLine(prefix + "Channel Mapper", 4323, "Control Surface Talk Switch", 4096, 1, true),
            SurfaceLinkLine(prefix + "Channel Mapper", 4325, "Control Surface Talk Active LED", 4096, 1, true),
        };
        // Without the preamp the PEQ links follow the talkback links directly, so a stray preamp
        // link between them would break the run.
        if (preamp)
        {
            // Listed in the order of queuing, which is not the order of the parameter numbers.
            const std::pair<int, const char*> controls[] = {
                {4106, "Control Surface 48V Switch"},         {4107, "Control Surface Pad Switch"},
                {4104, "Control Surface Preamp Gain Rotary"}, {4105, "Control Surface Preamp Trim Rotary"},
                {4099, "Control Surface HPF Rotary"},         {4102, "Control Surface LPF Rotary"},
                {4100, "Control Surface HPF In Switch"},      {4103, "Control Surface LPF In Switch"},
                {4108, "Control Surface Polarity Switch"},
            };
            for (const auto& control : controls)
                lines.push_back(SurfaceLinkLine(cSelector, control.first, control.second, 4096, 1, true));
        }
        // The number goes with the name: LF is 0, LM 1, HM 2 and HF 3, which sets the parameter
        // offset of the band.
        int band = 0;
        for (const char* name : {"LF", "LM", "HM", "HF"})
        {
            for (const std::string& line : SurfaceLinksOfBand(name, band))
                lines.push_back(line);
            ++band;
        }
        // The scene and MIDI links have sync 0, in contrast to the links of the selector's
        // controls above.
        const std::vector<std::string> rest = {
            SurfaceLinkLine(cSelector, 4157, "Control Surface PEQ In Switch", 4096, 1, true),
            SurfaceLinkLine("Surface Switch Manager", 4097, cSelector, 4109, 0, false),
            SurfaceLinkLine(prefix + "DedodUri Scene Manager", 4096, "Surface Scene Manager", 4096, 0, true),
            SurfaceLinkLine(prefix + "DedodUri Scene Manager", 4098, "Surface Scene Manager", 4098, 0, false),
            SurfaceLinkLine(prefix + "MIDI Manager", 4097, "Surface MIDI Manager", 4097, 0, true),
            SurfaceLinkLine(prefix + "MIDI Manager", 4098, "Surface MIDI Manager", 4098, 0, true),
        };
        lines.insert(lines.end(), rest.begin(), rest.end());
        return lines;
    }
};

TEST_F(SurfaceControlLinks, TheConstructorQueuesTheTFTLinks)
{
    // Has to exist before Build, because the links of interest are queued by the constructor.
    cLinkCommandRecorder links;
    // False leaves out the second phase, so what is recorded belongs to the constructor.
    Build(8, false);
    EXPECT_TRUE(
        SurfaceLinksContainRun(links.Lines(), {SurfaceLinkLine("Control Surface Processing TFT Rotary", 4101,
                                                               "Control Surface Processing TFT LED", 4096, 0, false),
                                               SurfaceLinkLine("Control Surface Settings TFT Rotary", 4101,
                                                               "Control Surface Settings TFT LED", 4096, 0, false)}));
    // Guards the split between the phases: a selector link that moved into the constructor would
    // be found here.
    for (const std::string& line : links.Lines())
        EXPECT_EQ(line.find("Channel Selector"), std::string::npos) << "only the second phase links the selector";
}

// The whole second-phase table in its order, engine names behind the
// engine's prefix; a compact surface has no preamp section but keeps its PEQ.
TEST_F(SurfaceControlLinks, TheSecondPhaseQueuesItsGroupsInOrder)
{
    mEngine.mPrefix = "FOH Rack/";
    // LR gives the mono meter the parameters 7612 and 7613 that the expected table contains.
    mEngine.mMixerConfiguration.mMainMixMode = eMainMixLR;
    for (int unitType : {8, 10, 11, 12, 13})
    {
        SCOPED_TRACE(unitType);
        // Types 8 and 10 are full size; 11, 12 and 13 are compact.
        const bool compact = unitType >= 11;
        Build(unitType, false);
        // Created after Build, so the links of the constructor stay out of the list.
        cLinkCommandRecorder links;
        mSurface->InitialEnquiryComplete();
        EXPECT_TRUE(SurfaceLinksContainRun(links.Lines(), SecondPhaseLinks("FOH Rack/", !compact)));
        const std::vector<std::string> lines = links.Lines();
        // The run says nothing about links before or after it, so the whole list is searched for a
        // preamp control.
        const bool anyPreamp = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("Control Surface 48V Switch") != std::string::npos;
        });
        EXPECT_EQ(anyPreamp, !compact);
        // The engine's expander link reaches the surface's second status manager.
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            SurfaceLinkLine("FOH Rack/Dedoduri Dravex NetObject", 0x1015,
                                            "Surface Dedoduri Dravex Status Manager", 0x1000, 255, false)),
                  lines.end());
        // Expected for the compact types too, although they have no preamp links.
        EXPECT_NE(std::find(Log().begin(), Log().end(), "+preamp option FOH Rack/"), Log().end());
    }
}

TEST_F(SurfaceControlLinks, TheMonoMeterFollowsTheMainMixMode)
{
    sMixerConfigurationSettings lrm;
    lrm.mMainMixMode = eMainMixLRM;
    lrm.mNumberOfMonoGroups = 8;
    lrm.mNumberOfMonoAuxes = 10;
    // A precondition: the mono parameters in the table below belong to this configuration, so the
    // test stops if the mix channel is not 20.
    ASSERT_EQ(lrm.GetNumberOfMixChannel(eChannelStripMain, 2), 20);

    struct sCase
    {
        eMainMixMode mMode;
        int mMeter;
        int mPeak;
    };
    // None and LR share one pair of parameters; LRM alone has a pair of its own.
    const sCase cases[] = {{eMainMixNone, 7612, 7613}, {eMainMixLR, 7612, 7613}, {eMainMixLRM, 5594, 7530}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mMode);
        // The full configuration is copied in each round and then one field is changed, so the
        // mode is the sole difference between the rounds.
        mEngine.mMixerConfiguration = lrm;
        mEngine.mMixerConfiguration.mMainMixMode = c.mMode;
        Build(8);
        // Starts after Build, which keeps the links of the build out of the exact comparison.
        cLinkCommandRecorder links;
        // The argument ends up in the remove field: 0 makes the two links, and 255 in the next
        // call names the same two for removal.
        mSurface->LinkMonoMeter(0);
        mSurface->LinkMonoMeter(255);
        const std::vector<std::string> expected = {
            SurfaceLinkLine("Metering Repeater", c.mMeter, "Control Surface Main Meter Mono", 4097, 0, false),
            SurfaceLinkLine("Metering Repeater", c.mPeak, "Control Surface PAFL Mono Peak LED", 4096, 0, false),
            SurfaceLinkLine("Metering Repeater", c.mMeter, "Control Surface Main Meter Mono", 4097, 0, false, 255),
            SurfaceLinkLine("Metering Repeater", c.mPeak, "Control Surface PAFL Mono Peak LED", 4096, 0, false, 255),
        };
        // The entire list is compared, so a further link from either call would fail.
        EXPECT_EQ(links.Lines(), expected);
        const bool mono = c.mMode == eMainMixLRM;
        // Outside LRM the getters give 0, even though the links in those modes use 7612 and 7613.
        EXPECT_EQ(mSurface->GetMonoMeterParamPoint(), mono ? 5594 : 0);
        EXPECT_EQ(mSurface->GetMonoMeterPeakParamPoint(), mono ? 7530 : 0);
    }
}

TEST_F(SurfaceControlLinks, TheHMBandLinksItsFourControls)
{
    Build(8);
    cLinkCommandRecorder links;
    // Band index 2 shifts the numbers by 5 * 2 = 10, so the first link starts at 4137 + 10 = 4147.
    mSurface->CreateParametricEQBandAssignemnts("child one", "child two", "gain", 2);
    // Written out in numbers instead of calling SurfaceLinksOfBand, so a wrong offset in that
    // helper cannot hide here.
    const std::vector<std::string> expected = {
        SurfaceLinkLine(cSelector, 4147, "child two", 4096, 1, true),
        SurfaceLinkLine(cSelector, 4150, "child one", 4098, 1, false),
        SurfaceLinkLine(cSelector, 4148, "child one", 4096, 1, true),
        SurfaceLinkLine(cSelector, 4149, "gain", 4096, 1, true),
    };
    EXPECT_EQ(links.Lines(), expected);
}
