// The whole engine as the root builds it with its default parts: every hook
// either builds its real object or is one of the seams that stay, every object
// of the default configuration is registered under its name, the links settle,
// the battery-backed blocks fit the storage file and last a restart, and the
// engine goes down and comes up again cleanly.

#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Dynamics/cCompressor.h"
#include "DedodUri/Core/Engine/cYKBox.h"
#include "DedodUri/Core/Engine/cYKBoxPartFactory.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>

// Holds one engine at a time on the base fixture's router. The temporary data root lives as long
// as the fixture object, so what one engine stores is there for the next one built in the same
// test, while another test starts with its own.
class WholeEngine : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // A fatal failure here makes the test framework skip the test body but still run TearDown,
        // which copes with an engine that was never built.
        ASSERT_TRUE(mTemp.IsValid());
        // Taken after the base set-up, so the objects of the test bench itself belong to the
        // baseline.
        mObjectsBefore = gRegistryRouter->GetNumberOfObjects();
    }
    void TearDown() override
    {
        // The engine has to go while the router still exists. The pump then delivers what its
        // teardown posted, before the base fixture takes the router down. A test that has already
        // deleted its engine passes through here unharmed, since resetting an empty pointer does
        // nothing.
        mBox.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    void Build()
    {
        // The new engine is constructed before reset deletes an old one. A test that builds again
        // must therefore call TearDownBox first, or two engines would be registered under the same
        // names for a while.
        mBox.reset(new cYKBox(nullptr, nullptr));
        // Delivers the messages posted during construction, so a test starts with an empty queue.
        Pump();
    }
    // Lets the builder work through its queue.
    void Settle()
    {
        // The limit of 50 rounds keeps a builder that never finishes from hanging the test. The
        // loop then ends quietly, so a test that depends on an idle builder has to check IsBusy
        // itself. An idle builder costs no round at all.
        for (int tick = 0; tick < 50 && gSystemBuilder->IsBusy(); ++tick)
        {
            // The tick comes first and the pump delivers what it posted, so the next look at
            // IsBusy sees the result of the whole round.
            Tick();
            Pump();
        }
    }
    // Unlike TearDown, this leaves the router running, so a test can count what is still
    // registered or build the next engine.
    void TearDownBox()
    {
        mBox.reset();
        Pump();
    }
    // Needs a built engine whose audio core is the real class. For another implementation the cast
    // would give null, and the dereference would be undefined.
    cAudioCoreQZ& Core() const { return *dynamic_cast<cAudioCoreQZ*>(mBox->GetAudioCore()); }
    // The whole name has to match, including the trailing space that some names carry, as in
    // "Compressor, Mono Group Channel 10 ".
    static bool IsRegistered(const std::string& name)
    {
        return gRegistryRouter->LookupHandle(name.c_str()) != KVNet::cNoHandle;
    }
    // Counts whatever has registered since SetUp, so a probe object that a test keeps alive is
    // included.
    int EngineObjects() const { return gRegistryRouter->GetNumberOfObjects() - mObjectsBefore; }
    // Reads the file itself and not the storage manager, so it also works between two engines.
    QByteArray StorageBytes() const
    {
        QFile file(cFileLocations::AudioCoreSRAMFilePath());
        // A check that returns from the function cannot be used in one that returns a value. If
        // the file does not open, the failure is recorded and the result is empty.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Every registered name with its digits folded to '#', and how many fold to it.
    static std::map<std::string, int> NamePatterns()
    {
        // "Compressor, Input Channel 07" and "Compressor, Input Channel 99" count under one
        // pattern, while channel 100 has a digit more and goes under another.
        std::map<std::string, int> patterns;
        // Walks the handle numbers from 0 up to 0xFFFE and asks the router for each, so no list of
        // the engine's objects is needed.
        for (int handle = 0; handle < 0xFFFF; ++handle)
        {
            const char* name = gRegistryRouter->GetObjectName(static_cast<UWORD>(handle));
            // Null and an empty string both count as no name here.
            if (name == nullptr || *name == '\0')
                continue;
            std::string pattern(name);
            for (char& c : pattern)
                if (std::isdigit(static_cast<unsigned char>(c)))
                    c = '#';
            // A pattern seen for the first time starts from zero.
            ++patterns[pattern];
        }
        return patterns;
    }

    // Built with the fixture, before the engine, so it also sees the traces of construction. It
    // covers all engines of one test together.
    cTraceCapture mTrace;
    cTemporaryDataRoot mTemp;
    int mObjectsBefore = 0;
    // Empty until Build and again after TearDownBox; anything obtained through it is lost with it.
    std::unique_ptr<cYKBox> mBox;
};

namespace WholeEngineTest
{
// A hook of the root or the audio core and an object its real part registers.
struct sBuiltHook
{
    // Used in the failure message alone, to say which hook to look at.
    const char* mHook;
    // The exact registered name that is looked up.
    const char* mObject;
};
// One object stands for each hook. Where a hook makes a numbered series, the entry is often a late
// member, such as "FX Manager 16" or "Compressor, Input Channel 128", so a series that stops early
// is noticed too.
const sBuiltHook cBuiltHooks[] = {
    {"root: PSU status monitor", "Tarvex PSU Status"},
    {"root: built-in high-capacity link port", "Tarvex GigaVOQ Status"},
    {"root: embedded recall", "Embedded Scene Recall"},
    {"root: scene storage and scene manager", "DedodUri Scene Manager"},
    {"root: user profiles", "User Profile Manager"},
    {"root: last show", "Last Show Recalled Manager"},
    {"root: expander status manager", "Dedoduri Dravex Status Manager"},
    {"root: MIDI manager", "MIDI Manager"},
    {"root: MMC mediator", "MIDI MMC Mediator"},
    {"root: word clock out selector", "Word Clock Out"},
    {"root: word clock BNC controller", "DedodUri Word Clock BNC controller"},
    {"core: zero dB input", "Zero dB Mic-Pre"},
    {"core: name and colour managers", "Input Channel Name Colour Manager"},
    {"core: main PAFL gains", "Main PAFL Gains"},
    {"core: DCAs", "DCA Levels and Mutes"},
    {"core: ganging", "Channel Ganging"},
    {"core: input mixer", "Input Mixer"},
    {"core: FX return mixer", "FX Return Mixer"},
    {"core: FX send mixer", "FX Send Mixer"},
    {"core: mix mixer", "Mix Mixer"},
    {"core: monitor mixer", "Monitor Mixer"},
    {"core: monitor manager", "Monitor Manager"},
    {"core: digital attenuators", "Talkback Digital Attenuator"},
    {"core: signal generator", "Signal Generator Manager"},
    {"core: FX global tap tempo", "FX Global Tap Tempo"},
    {"core: FX managers", "FX Manager 16"},
    {"core: parametric EQ drivers", "Talkback Highpass Filter"},
    {"core: dynamics manager", "Dynamics Manager"},
    {"core: delay settings", "Delay Settings"},
    {"core: PFL delays", "PFL 01 Delay Left"},
    {"core: PEQ attributes", "Input Type PEQ Attributes"},
    {"core: input channels", "Compressor, Input Channel 128"},
    {"core: mix channels", "Compressor, Mono Group Channel 10 "},
    {"core: send source selects", "Send Source Select, Main 01 Left"},
    {"core: direct output global", "Global Direct Outputs"},
    {"core: preamp option manager", "PreAmp Option Manager"},
    {"core: metering sources global", "Global Metering Sources"},
    {"core: metering repeater", "DedodUri Metering Repeater"},
    {"core: IP controller holder", "DedodUri IP Ctlr Manager Holder"},
    {"core: IP controller managers", "DedodUri Fennix Manager 16"},
    {"core: channel mapper", "Channel Mapper"},
    {"core: channel selector manager", "Channel Selector Manager"},
    {"core: scene safe manager", "Scene safe manager"},
    {"core: mic-pre driver", "DedodUri Analogue Input, Number 64"},
    {"core: expander analogue input driver", "DedodUri Dravex Analogue Input, Number 64"},
    {"core: expander digital input driver", "DedodUri Dravex Digital Input, Number 32"},
    {"core: expander digital output driver", "DedodUri Dravex Digital Output, Number 32"},
    {"core: option card manager", "Dedoduri Option Card Discovery"},
    {"core: expander link driver", "Dedoduri Dravex NetObject"},
};

// Every object name of the default configuration, digits folded to '#', and
// how many objects carry it (the system builder of the test bench excluded).
const std::map<std::string, int> cDefaultNames = {
    {"Audio Clock Source", 1},
    {"Channel Ganging", 1},
    {"Channel Mapper", 1},
    {"Channel Selector Manager", 1},
    {"Compressor side chain source, Input Channel ##", 99},
    {"Compressor side chain source, Input Channel ###", 29},
    {"Compressor side chain source, Main Channel ## Left", 1},
    {"Compressor side chain source, Main Channel ## Right", 1},
    {"Compressor side chain source, Mono Aux Channel ## ", 10},
    {"Compressor side chain source, Mono Group Channel ## ", 10},
    {"Compressor side chain source, PAFL Channel ## Left", 1},
    {"Compressor side chain source, PAFL Channel ## Right", 1},
    {"Compressor side chain source, Unused Channel ## ", 40},
    {"Compressor, Input Channel ##", 99},
    {"Compressor, Input Channel ## - Intermediate", 99},
    {"Compressor, Input Channel ###", 29},
    {"Compressor, Input Channel ### - Intermediate", 29},
    {"Compressor, Main Channel ## Left", 1},
    {"Compressor, Main Channel ## Right", 1},
    {"Compressor, Mix Channel ## - Intermediate", 22},
    {"Compressor, Mono Aux Channel ## ", 10},
    {"Compressor, Mono Group Channel ## ", 10},
    {"Compressor, PAFL Channel ## Left", 1},
    {"Compressor, PAFL Channel ## Right", 1},
    {"Compressor, Unused Channel ## ", 40},
    {"Control Surface Channel Selector ##", 1},
    {"DCA Channel Name Colour Manager", 1},
    {"DCA Levels and Mutes", 1},
    {"DSP Diagnostic Manager", 1},
    {"Date Time Manager", 1},
    {"DedodUri Analogue Input, Number ##", 64},
    {"DedodUri Dravex Analogue Input, Number ##", 64},
    {"DedodUri Dravex Digital Input, Number ##", 32},
    {"DedodUri Dravex Digital Output, Number ##", 32},
    {"DedodUri Fennix Manager ##", 16},
    {"DedodUri IP Controler # # Soft Assignement Helper", 20},
    {"DedodUri IP Controler # ## Soft Assignement Helper", 12},
    {"DedodUri IP Ctlr Manager Holder", 1},
    {"DedodUri Lumbra Manager ##", 16},
    {"DedodUri Metering Repeater", 1},
    {"DedodUri Scene Manager", 1},
    {"DedodUri Word Clock BNC controller", 1},
    {"Dedoduri Dravex NetObject", 1},
    {"Dedoduri Dravex Status Manager", 1},
    {"Dedoduri Option Card Discovery", 1},
    {"Dedoduri Fennix - # LCD Screen Manager ##", 72},
    {"Dedoduri Fennix - # Soft LED Control # : Function ID #", 90},
    {"Dedoduri Fennix - # Soft LED Control ## : Function ID #", 108},
    {"Dedoduri Fennix - # Soft LED Control ## : Function ID ##", 9},
    {"Dedoduri Fennix - # Soft Switch Control # : Function ID #", 90},
    {"Dedoduri Fennix - # Soft Switch Control ## : Function ID #", 108},
    {"Dedoduri Fennix - # Soft Switch Control ## : Function ID ##", 9},
    {"Dedoduri Fennix - ## LCD Screen Manager ##", 56},
    {"Dedoduri Fennix - ## Soft LED Control # : Function ID #", 70},
    {"Dedoduri Fennix - ## Soft LED Control ## : Function ID #", 84},
    {"Dedoduri Fennix - ## Soft LED Control ## : Function ID ##", 7},
    {"Dedoduri Fennix - ## Soft Switch Control # : Function ID #", 70},
    {"Dedoduri Fennix - ## Soft Switch Control ## : Function ID #", 84},
    {"Dedoduri Fennix - ## Soft Switch Control ## : Function ID ##", 7},
    {"Dedoduri Lumbra - # LCD Screen Manager ##", 54},
    {"Dedoduri Lumbra - # Soft LED Control # : Function ID #", 90},
    {"Dedoduri Lumbra - # Soft LED Control ## : Function ID #", 72},
    {"Dedoduri Lumbra - # Soft LED Control ## : Function ID ##", 9},
    {"Dedoduri Lumbra - # Soft Switch Control # : Function ID #", 90},
    {"Dedoduri Lumbra - # Soft Switch Control ## : Function ID #", 72},
    {"Dedoduri Lumbra - # Soft Switch Control ## : Function ID ##", 9},
    {"Dedoduri Lumbra - ## LCD Screen Manager ##", 42},
    {"Dedoduri Lumbra - ## Soft LED Control # : Function ID #", 70},
    {"Dedoduri Lumbra - ## Soft LED Control ## : Function ID #", 56},
    {"Dedoduri Lumbra - ## Soft LED Control ## : Function ID ##", 7},
    {"Dedoduri Lumbra - ## Soft Switch Control # : Function ID #", 70},
    {"Dedoduri Lumbra - ## Soft Switch Control ## : Function ID #", 56},
    {"Dedoduri Lumbra - ## Soft Switch Control ## : Function ID ##", 7},
    {"Delay Settings", 1},
    {"Delay, Input Channel ##", 99},
    {"Delay, Input Channel ## - Intermediate", 99},
    {"Delay, Input Channel ###", 29},
    {"Delay, Input Channel ### - Intermediate", 29},
    {"Delay, Mix Channel ## - Intermediate", 22},
    {"Digital Attenuator Input Channel ##", 99},
    {"Digital Attenuator Input Channel ###", 29},
    {"Digital Attenuator, Main Channel ## Left", 1},
    {"Digital Attenuator, Main Channel ## Right", 1},
    {"Digital Attenuator, Mono Aux Channel ## ", 10},
    {"Digital Attenuator, Mono Group Channel ## ", 10},
    {"Digital Attenuator, PAFL Channel ## Left", 1},
    {"Digital Attenuator, PAFL Channel ## Right", 1},
    {"Digital Attenuator, Unused Channel ## ", 40},
    {"Direct Output, Input Channel ##", 99},
    {"Direct Output, Input Channel ###", 29},
    {"Dynamics Manager", 1},
    {"Dynamics Unit ##", 64},
    {"Embedded Scene Recall", 1},
    {"External Talk To PAFL Digital Attenuator ##", 2},
    {"FX Global Tap Tempo", 1},
    {"FX Manager ##", 16},
    {"FX Return Channel Name Colour Manager", 1},
    {"FX Return Mixer", 1},
    {"FX Send Mixer", 1},
    {"Gate side chain source, Input Channel ##", 99},
    {"Gate side chain source, Input Channel ###", 29},
    {"Gate, Input Channel ##", 99},
    {"Gate, Input Channel ## - Intermediate", 99},
    {"Gate, Input Channel ###", 29},
    {"Gate, Input Channel ### - Intermediate", 29},
    {"Global Direct Outputs", 1},
    {"Global Metering Sources", 1},
    {"Graphic EQ, Main Channel ## Left", 1},
    {"Graphic EQ, Main Channel ## Right", 1},
    {"Graphic EQ, Mix Channel ## - Intermediate", 22},
    {"Graphic EQ, Mono Aux Channel ## ", 10},
    {"Graphic EQ, Mono Group Channel ## ", 10},
    {"Graphic EQ, PAFL Channel ## Left", 1},
    {"Graphic EQ, PAFL Channel ## Right", 1},
    {"Graphic EQ, Unused Channel ## ", 40},
    {"Highpass Filter Input Channel ##", 99},
    {"Highpass Filter Input Channel ## - Intermediate", 99},
    {"Highpass Filter Input Channel ###", 29},
    {"Highpass Filter Input Channel ### - Intermediate", 29},
    {"Input Channel Name Colour Manager", 1},
    {"Input Mixer", 1},
    {"Input Type PEQ Attributes", 1},
    {"Insert #, Input Channel ##", 198},
    {"Insert #, Input Channel ## - Intermediate", 198},
    {"Insert #, Input Channel ###", 58},
    {"Insert #, Input Channel ### - Intermediate", 58},
    {"Insert, Main Channel ## Left", 1},
    {"Insert, Main Channel ## Right", 1},
    {"Insert, Mix Channel ## - Intermediate", 22},
    {"Insert, Mono Aux Channel ## ", 10},
    {"Insert, Mono Group Channel ## ", 10},
    {"Insert, PAFL Channel ## Left", 1},
    {"Insert, PAFL Channel ## Right", 1},
    {"Insert, Unused Channel ## ", 40},
    {"Last Show Recalled Manager", 1},
    {"Lowpass Filter Input Channel ##", 99},
    {"Lowpass Filter Input Channel ## - Intermediate", 99},
    {"Lowpass Filter Input Channel ###", 29},
    {"Lowpass Filter Input Channel ### - Intermediate", 29},
    {"MIDI MMC Mediator", 1},
    {"MIDI Manager", 1},
    {"Main Channel Name Colour Manager", 1},
    {"Main PAFL Gains", 1},
    {"Metering Sources", 1},
    {"Mix Delay, Main Channel ## Left", 1},
    {"Mix Delay, Main Channel ## Right", 1},
    {"Mix Delay, Mono Aux Channel ## ", 10},
    {"Mix Delay, Mono Group Channel ## ", 10},
    {"Mix Delay, PAFL Channel ## Left", 1},
    {"Mix Delay, PAFL Channel ## Right", 1},
    {"Mix Delay, Unused Channel ## ", 40},
    {"Mix Mixer", 1},
    {"Mix Type PEQ Attributes", 1},
    {"Monitor Channel Name Colour Manager", 1},
    {"Monitor Manager", 1},
    {"Monitor Mixer", 1},
    {"Mono Aux Channel Name Colour Manager", 1},
    {"Mono FX Send Channel Name Colour Manager", 1},
    {"Mono Group Channel Name Colour Manager", 1},
    {"Mono Matrix Channel Name Colour Manager", 1},
    {"Output Socket Polarity", 1},
    {"PFL ## Delay Left", 2},
    {"PFL ## Delay Right", 2},
    {"PLL Locked Source", 1},
    {"Parametric EQ, FX Return ## - Intermediate", 16},
    {"Parametric EQ, FX Return Left ##", 16},
    {"Parametric EQ, FX Return Right ##", 16},
    {"Parametric EQ, Input Channel ##", 99},
    {"Parametric EQ, Input Channel ## - Intermediate", 99},
    {"Parametric EQ, Input Channel ###", 29},
    {"Parametric EQ, Input Channel ### - Intermediate", 29},
    {"Parametric EQ, Main Channel ## Left", 1},
    {"Parametric EQ, Main Channel ## Right", 1},
    {"Parametric EQ, Mix Channel ## - Intermediate", 22},
    {"Parametric EQ, Mono Aux Channel ## ", 10},
    {"Parametric EQ, Mono Group Channel ## ", 10},
    {"Parametric EQ, PAFL Channel ## Left", 1},
    {"Parametric EQ, PAFL Channel ## Right", 1},
    {"Parametric EQ, Unused Channel ## ", 40},
    {"PreAmp Option Manager", 1},
    {"Preamp Model Input Channel ##", 99},
    {"Preamp Model Input Channel ## - Intermediate", 99},
    {"Preamp Model Input Channel ###", 29},
    {"Preamp Model Input Channel ### - Intermediate", 29},
    {"Processing Ordering Select, Input Channel ##", 99},
    {"Processing Ordering Select, Input Channel ###", 29},
    {"SC Select Compressor, Input Channel ## - Intermediate", 99},
    {"SC Select Compressor, Input Channel ### - Intermediate", 29},
    {"SC Select Compressor, Mix Channel ## - Intermediate", 22},
    {"SC Select Gate, Input Channel ## - Intermediate", 99},
    {"SC Select Gate, Input Channel ### - Intermediate", 29},
    {"SCF Gate, Input Channel ##", 99},
    {"SCF Gate, Input Channel ## - Intermediate", 99},
    {"SCF Gate, Input Channel ###", 29},
    {"SCF Gate, Input Channel ### - Intermediate", 29},
    {"Scene safe manager", 1},
    {"Send Source Select, Main ## Left", 1},
    {"Send Source Select, Main ## Right", 1},
    {"Send Source Select, Mono Aux ## ", 10},
    {"Send Source Select, Mono Group ## ", 10},
    {"Send Source Select, PAFL ## Left", 1},
    {"Send Source Select, PAFL ## Right", 1},
    {"Send Source Select, Unused ## ", 40},
    {"Signal Generator Manager", 1},
    {"Stereo Aux Channel Name Colour Manager", 1},
    {"Stereo FX Send Channel Name Colour Manager", 1},
    {"Stereo Group Channel Name Colour Manager", 1},
    {"Stereo Image Input Channel ##", 99},
    {"Stereo Image Input Channel ###", 29},
    {"Stereo Matrix Channel Name Colour Manager", 1},
    {"Talkback Digital Attenuator", 1},
    {"Talkback Highpass Filter", 1},
    {"Talkback Highpass Filter - Intermediate", 1},
    {"Tarvex GigaVOQ Status", 1},
    {"Tarvex PSU Status", 1},
    {"User Profile Manager", 1},
    {"Virtual Sound Check Input Channel ## - Intermediate", 99},
    {"Virtual Sound Check Input Channel ### - Intermediate", 29},
    {"Word Clock Out", 1},
    {"YK Box Identification", 1},
    {"Zero dB Mic-Pre", 1},
};

// Objects of the default configuration in the order the root and the audio
// core create them (stored state is found again only in this order).
const char* const cCreationOrder[] = {
    "YK Box Identification",
    "Date Time Manager",
    "Tarvex PSU Status",
    "Tarvex GigaVOQ Status",
    "DSP Diagnostic Manager",
    "Embedded Scene Recall",
    "DedodUri Scene Manager",
    "Dedoduri Dravex Status Manager",
    // The audio core.
    "Zero dB Mic-Pre",
    "Input Channel Name Colour Manager",
    "Mono Group Channel Name Colour Manager",
    "Stereo Group Channel Name Colour Manager",
    "Mono Aux Channel Name Colour Manager",
    "Stereo Aux Channel Name Colour Manager",
    "Mono FX Send Channel Name Colour Manager",
    "Stereo FX Send Channel Name Colour Manager",
    "Main Channel Name Colour Manager",
    "Mono Matrix Channel Name Colour Manager",
    "Stereo Matrix Channel Name Colour Manager",
    "FX Return Channel Name Colour Manager",
    "DCA Channel Name Colour Manager",
    "Monitor Channel Name Colour Manager",
    "Main PAFL Gains",
    "DCA Levels and Mutes",
    "Channel Ganging",
    "Input Mixer",
    "FX Return Mixer",
    "FX Send Mixer",
    "Mix Mixer",
    "Monitor Mixer",
    "External Talk To PAFL Digital Attenuator 01",
    "External Talk To PAFL Digital Attenuator 02",
    "Signal Generator Manager",
    "FX Global Tap Tempo",
    "Monitor Manager",
    "Talkback Highpass Filter",
    "Talkback Highpass Filter - Intermediate",
    "FX Manager 01",
    "FX Manager 16",
    "Channel Mapper",
    "Dynamics Manager",
    "DedodUri Analogue Input, Number 01",
    "DedodUri Dravex Analogue Input, Number 01",
    "DedodUri Dravex Digital Input, Number 01",
    "DedodUri Dravex Digital Output, Number 01",
    "Metering Sources",
    "Delay Settings",
    "PFL 01 Delay Left",
    "PFL 01 Delay Right",
    "PFL 02 Delay Left",
    "PFL 02 Delay Right",
    "Input Type PEQ Attributes",
    "Mix Type PEQ Attributes",
    "Compressor, Input Channel 01",
    "Compressor, Input Channel 128",
    // A mono input's front ends, in their order.
    "Virtual Sound Check Input Channel 01 - Intermediate",
    "Preamp Model Input Channel 01 - Intermediate",
    "Highpass Filter Input Channel 01 - Intermediate",
    "Lowpass Filter Input Channel 01 - Intermediate",
    "SCF Gate, Input Channel 01 - Intermediate",
    "Parametric EQ, Input Channel 01 - Intermediate",
    "Gate, Input Channel 01 - Intermediate",
    "SC Select Gate, Input Channel 01 - Intermediate",
    "Compressor, Input Channel 01 - Intermediate",
    "SC Select Compressor, Input Channel 01 - Intermediate",
    "Insert 1, Input Channel 01 - Intermediate",
    "Insert 2, Input Channel 01 - Intermediate",
    "Delay, Input Channel 01 - Intermediate",
    "Delay, Input Channel 128 - Intermediate",
    "Parametric EQ, FX Return Left 01",
    "Parametric EQ, FX Return Right 01",
    "Parametric EQ, FX Return 01 - Intermediate",
    "Parametric EQ, FX Return 16 - Intermediate",
    // Mix numbers and send slots in one pass, by mix type.
    "Compressor, Mono Group Channel 01 ",
    "Send Source Select, Mono Group 01 ",
    "Compressor, Mono Group Channel 10 ",
    "Compressor, Mono Aux Channel 01 ",
    "Send Source Select, Mono Aux 10 ",
    "Compressor, Main Channel 01 Left",
    "Send Source Select, Main 01 Left",
    "Compressor, Main Channel 01 Right",
    "Send Source Select, Main 01 Right",
    "Compressor, PAFL Channel 01 Left",
    "Send Source Select, PAFL 01 Right",
    "Compressor, Unused Channel 25 ",
    "Compressor, Unused Channel 64 ",
    "Send Source Select, Unused 25 ",
    "Send Source Select, Unused 64 ",
    // A mix's front ends, in their order.
    "Parametric EQ, Mix Channel 01 - Intermediate",
    "Graphic EQ, Mix Channel 01 - Intermediate",
    "Compressor, Mix Channel 01 - Intermediate",
    "SC Select Compressor, Mix Channel 01 - Intermediate",
    "Insert, Mix Channel 01 - Intermediate",
    "Delay, Mix Channel 01 - Intermediate",
    "Delay, Mix Channel 23 - Intermediate",
    "Global Direct Outputs",
    "Global Metering Sources",
    "PreAmp Option Manager",
    "Scene safe manager",
    "Talkback Digital Attenuator",
    "DedodUri Metering Repeater",
    // The IP-controller holder, then its 16 Lumbra and 16 Fennix managers.
    "DedodUri IP Ctlr Manager Holder",
    "DedodUri Lumbra Manager 01",
    "DedodUri Lumbra Manager 16",
    "DedodUri Fennix Manager 01",
    "DedodUri Fennix Manager 16",
    "Channel Selector Manager",
    // The root again.
    "MIDI Manager",
    "MIDI MMC Mediator",
    "Audio Clock Source",
    "Word Clock Out",
    "DedodUri Word Clock BNC controller",
};
} // namespace WholeEngineTest

// Looks up one object per hook in the registry and asks the engine directly for parts that cannot
// be found by name.
TEST_F(WholeEngine, EveryHook_BuildsItsRealObject)
{
    Build();
    // Stops here if the engine did not start properly, since a long list of missing objects would
    // then hide the cause.
    ASSERT_EQ(mBox->GetBootStatusCode(), 0u);
    for (const WholeEngineTest::sBuiltHook& hook : WholeEngineTest::cBuiltHooks)
        EXPECT_TRUE(IsRegistered(hook.mObject)) << hook.mHook << ": " << hook.mObject;
    // Built parts with no name on the network of their own.
    EXPECT_NE(mBox->GetTCPMidiServerThread(), nullptr);
    // The table already shows that the analogue input objects exist; these checks show that the
    // core also hands out the drivers behind them.
    EXPECT_NE(Core().GetMicPreDriver(), nullptr);
    EXPECT_NE(Core().GetExpanderAnalogueInput(), nullptr);
}

// Compares the table and the registry in both directions. The counts follow from the digits: input
// channels 01 to 99 give 99 names with two digits and 100 to 128 give 29 with three, 128 in all.
// The unused mixes 25 to 64 give 40. With two inserts per input channel, the two-digit pattern
// comes to 198.
TEST_F(WholeEngine, DefaultConfiguration_RegistersEveryObjectName)
{
    Build();
    std::map<std::string, int> registered = NamePatterns();
    // The builder belongs to the test bench and not to the engine, and the table leaves it out.
    registered.erase("KVNet System Builder");
    // Looking up a missing pattern adds it with a count of 0, so it fails here with its name. The
    // added entry is in the table and is not reported a second time by the next loop.
    for (const auto& expected : WholeEngineTest::cDefaultNames)
        EXPECT_EQ(registered[expected.first], expected.second) << expected.first;
    // Finds the opposite case: a registered name that the table does not know, for instance after
    // a new object was added to the engine.
    for (const auto& found : registered)
        EXPECT_EQ(WholeEngineTest::cDefaultNames.count(found.first), 1u) << "unexpected: " << found.first;
}

// A fresh router hands out handles in turn, so their order is the order in
// which the objects registered.
TEST_F(WholeEngine, DefaultConfiguration_CreatesItsObjectsInTheFixedOrder)
{
    // Has to be the first engine on this router, because the comparison rests on handles that rise
    // with each registration.
    Build();
    // The first object in the list therefore needs a handle above 0.
    UWORD previous = 0;
    const char* previousName = "(none)";
    // The list is a selection, and just the relative order of its entries is tested. "FX Manager
    // 16" must come after "FX Manager 01", but the fourteen between them are not looked at.
    for (const char* name : WholeEngineTest::cCreationOrder)
    {
        const UWORD handle = gRegistryRouter->LookupHandle(name);
        // A missing object ends the test, because its handle would make the comparison with the
        // next entry meaningless.
        ASSERT_NE(handle, KVNet::cNoHandle) << name;
        // The message names both neighbours, so a failure shows which pair is out of order.
        EXPECT_GT(handle, previous) << name << " after " << previousName;
        previous = handle;
        previousName = name;
    }
}

TEST_F(WholeEngine, IdleBuilder_LeavesNoLinkUnresolved)
{
    // Must exist before the engine, since linking commands are already issued while it is being
    // built.
    cLinkCommandRecorder recorder;
    Build();
    Settle();
    // If this fails, the 50 rounds of Settle were not enough and the checks below look at an
    // unfinished state.
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    // Guards the loop below, which would pass without testing anything if the recorder had caught
    // no commands.
    EXPECT_GT(recorder.Commands().size(), 10000u);

    // Both ends of a link are looked up as object names. A misspelt source or destination shows
    // here with the full command, even if the builder itself went quiet.
    for (const sParameterLinkingCommand& command : recorder.Commands())
        for (const char* end : {command.mSourcePath, command.mDestinationPath})
            EXPECT_TRUE(IsRegistered(end)) << cLinkCommandRecorder::Line(command);
    // No command may be left parked once the builder is idle.
    EXPECT_EQ(gSystemBuilder->GetParkedCount(), 0);
}

// Uses three engines on one storage file. The first changes two values, the second must find them
// again, and the third must leave the file's bytes exactly as they were.
TEST_F(WholeEngine, BatteryBackedBlocks_FitTheStorageFileAndLastARestart)
{
    Build();
    // Refers to an object of the first engine, so it must not be used after TearDownBox. The
    // second half of the test asks the new engine for its storage again.
    const cNonVolatileStorageManager& storage = *mBox->GetStorage();
    EXPECT_TRUE(storage.HasStorage());
    // 0x100000 is 1048576 bytes, or one mebibyte.
    EXPECT_EQ(storage.GetSizeOfSRAM(), 0x100000u);
    // The cursor may equal the size, which means that the file is exactly full.
    EXPECT_LE(storage.GetAllocationCursor(), std::size_t(0x100000));
    EXPECT_FALSE(mTrace.Contains("out of range"));
    // Copied, because the comparison after the restart needs the value when the first engine has
    // gone.
    const std::size_t cursor = storage.GetAllocationCursor();

    // One value of the channel side and one of the engine root.
    auto* compressor = dynamic_cast<cCompressor*>(
        gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("Compressor, Input Channel 07")));
    // Null if the object registered under this name is of another type.
    ASSERT_NE(compressor, nullptr);
    const SWORD threshold = -1234;
    // The message carries the value shifted by 32768, so that it is not negative: -1234 becomes
    // 31534, which is 0x7B2E.
    const UWORD word = UWORD(threshold + 32768);
    // High byte first, so the payload is 7B 2E.
    const UBYTE payload[] = {UBYTE(word >> 8), UBYTE(word)};
    Post(compressor->GetHandle(), CompressorProtocol::P_THRESHOLD, payload, 2);
    Pump();
    // Makes sure the value really arrived. Otherwise the check after the restart could fail for a
    // reason that has nothing to do with storage.
    ASSERT_EQ(compressor->GetThreshold(), threshold);
    sMixerConfigurationSettings changed = sMixerConfigurationSettings::Default();
    // Changes one field and leaves the rest at the defaults, so the later comparison of the whole
    // structure also shows a field that was damaged on the way.
    changed.mNumberOfStereoAuxes = 2;
    // The setter must accept the configuration, or there would be nothing to find after the
    // restart.
    ASSERT_TRUE(mBox->GetIdentification()->SetMixerConfiguration(changed));
    Pump();
    // From here on the compressor pointer is dangling; it is looked up again in the second engine.
    TearDownBox();

    Build();
    // The capture still covers the first engine, so this speaks for both.
    EXPECT_FALSE(mTrace.Contains("out of range"));
    // Read straight after the build, with no message sent to set it, so the value can come from
    // storage alone.
    EXPECT_EQ(mBox->GetIdentification()->GetMixerConfiguration(), changed);
    compressor = dynamic_cast<cCompressor*>(
        gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("Compressor, Input Channel 07")));
    ASSERT_NE(compressor, nullptr);
    EXPECT_EQ(compressor->GetThreshold(), threshold);
    // The second engine starts with the changed configuration and may need more room than the
    // first, but not less.
    EXPECT_GE(mBox->GetStorage()->GetAllocationCursor(), cursor);
    EXPECT_LE(mBox->GetStorage()->GetAllocationCursor(), std::size_t(0x100000));

    // A restart with nothing changed lays nothing out anew: every block is
    // where it was, with what it held.
    TearDownBox();
    // Taken while no engine is running, after the second one has finished with the file.
    const QByteArray stored = StorageBytes();
    Build();
    // The third engine is running now, so this also shows that building it wrote nothing different
    // into the blocks.
    EXPECT_TRUE(StorageBytes() == stored);
}

// Every object that answers a request for its current store answers the
// object that asked, once and from its own handle; its subscribers are told
// nothing.
TEST_F(WholeEngine, CurrentStoreAnswers_GoToTheAskerOnly)
{
    // The engine is settled first, so messages from linking cannot be mistaken for answers.
    Build();
    Settle();
    // Both probes register after the engine. The asker's handle is the sender of the requests, and
    // the bystander subscribes like an ordinary client.
    cProbeObject asker("Current store asker", 1);
    cProbeObject bystander("Current store bystander", 1);
    std::vector<UWORD> engine;
    for (int handle = 0; handle < 0xFFFF; ++handle)
    {
        // Not every number has an object. The two probes are left out by address and the bench's
        // builder by name, because none of them belongs to the engine.
        const cNetObject* object = gRegistryRouter->GetObject(static_cast<UWORD>(handle));
        if (object == nullptr || object == &asker || object == &bystander ||
            std::string(object->GetName()) == "KVNet System Builder")
            continue;
        engine.push_back(object->GetHandle());
        // An object without parameters has nothing to subscribe to, but it is still asked below.
        if (object->GetNumberOfParameters() > 0)
            Subscribe(*object, bystander, PARAMETER_BASE, PARAMETER_BASE);
    }
    // Makes sure the walk found the engine, since an empty list would let the loops below pass.
    ASSERT_GT(engine.size(), 4500u);
    // Forgets what the subscriptions themselves caused, so whatever arrives later comes from the
    // requests.
    bystander.ClearReceived();

    // Gets an entry at the first reply, so an object that never answers is absent and is not
    // judged by the count check.
    std::map<UWORD, int> answers;
    for (UWORD handle : engine)
    {
        // The request has no payload; the last argument names the asker as its source, which is
        // where the answer has to go.
        Post(handle, M_ALL_GET_CURRENT_STORE, nullptr, 0, asker.GetHandle());
        // Delivers one request and its replies before the next is sent, so an answer with the
        // wrong source can be traced to the object just asked.
        Pump();
        for (const cKVNetMessage& message : asker.Received())
            if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
            {
                // Success and failure replies both count as answers, and both must carry the
                // handle of the object that was asked.
                EXPECT_EQ(message.mSource, handle) << gRegistryRouter->GetObjectName(handle);
                ++answers[handle];
            }
        // Without this the replies of earlier objects would be counted again for the next one.
        asker.ClearReceived();
    }
    // The scene-safe manager answers with its status in nine parts.
    for (const auto& answer : answers)
        EXPECT_EQ(answer.second,
                  std::string(gRegistryRouter->GetObjectName(answer.first)) == "Scene safe manager" ? 9 : 1)
            << gRegistryRouter->GetObjectName(answer.first);
    // The engine's objects that keep a status: the channels' blocks, mixers and more.
    EXPECT_GT(answers.size(), 1000u);
    // Asking changes nothing, so no subscriber hears of it either.
    for (const cKVNetMessage& message : bystander.Received())
        ADD_FAILURE() << "method " << message.mMethod << " of " << gRegistryRouter->GetObjectName(message.mSource)
                      << " reached a subscriber";
}

// Run under the sanitizers, this shows that teardown uses nothing it has deleted.
TEST_F(WholeEngine, BuiltAndDeletedTwice_LeavesNothingBehind)
{
    // The second turn starts on a router and a storage file that the first has already used, so
    // leftovers of the first engine can show up in it.
    for (int turn = 0; turn < 2; ++turn)
    {
        // Adds the turn number to failure messages, which tells a first build from a rebuild.
        SCOPED_TRACE(turn);
        Build();
        Settle();
        // Shows that there was an engine to delete; without it the zero below would prove little.
        EXPECT_GT(EngineObjects(), 4500);
        TearDownBox();
        // Back to exactly the number counted in SetUp, so a single object that failed to
        // unregister is enough to fail.
        EXPECT_EQ(EngineObjects(), 0);
        // The builder outlives the engine, so it must not go on holding commands for objects that
        // no longer exist.
        EXPECT_EQ(gSystemBuilder->GetParkedCount(), 0);
    }
}
