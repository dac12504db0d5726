/*
 * Tests which processing controls of the surface are enabled, and what enabling them does. The
 * first tests drive cProcessingSurfaceVisibilityManager, which turns channel type, strip type, EQ
 * band types, user permissions and the preamp option into calls on an actuator; a recording fake
 * keeps those calls as text. One test covers cPreAmpOptionDiscovery, which supplies the preamp
 * option. The last tests drive cProcessingSurfaceVisibilityActuator with fake key and rotary
 * boards, and read the ring LEDs through a probe subscribed to its parameters. The two halves are
 * not joined: the first checks which calls are made, the second their effect.
 */
#include "BankTestSupport.h"

#include "Surface/Core/Processing/cPreAmpOptionDiscovery.h"
#include "Surface/Core/Processing/cProcessingSurfaceVisibilityActuator.h"
#include "Surface/Core/Processing/cProcessingSurfaceVisibilityManager.h"
#include "Surface/Core/Root/iSurfaceUserPermissions.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace VisibilityTest
{
// Records each decision as "<group> <0|1>".
class cRecordingActuator : public cProcessingSurfaceVisibilityActuatorInterface
{
public:
    void EnableSwitchLEDPEQControls(bool on) override { Log("PEQKeys", on); }
    void EnableRotaryPEQControls(bool on) override { Log("PEQRot", on); }
    void EnablePEQLFWidthControl(bool on) override { Log("LFWidth", on); }
    void EnablePEQLFGainControl(bool on) override { Log("LFGain", on); }
    void EnablePEQHFWidthControl(bool on) override { Log("HFWidth", on); }
    void EnablePEQHFGainControl(bool on) override { Log("HFGain", on); }
    void EnableSwitchLEDPreAmpControls(bool on) override { Log("PreKeys", on); }
    void EnableSwitchLEDPreAmpTrimControls(bool on) override { Log("TrimKeys", on); }
    void EnableRotaryPreAmpGainControl(bool on) override { Log("GainRot", on); }
    void EnableRotaryPreAmpTrimControl(bool on) override { Log("TrimRot", on); }
    void EnableSwitchLEDHPFControls(bool on) override { Log("HPFKeys", on); }
    void EnableRotaryHPFControls(bool on) override { Log("HPFRot", on); }
    void EnableSwitchLEDLPFControls(bool on) override { Log("LPFKeys", on); }
    void EnableRotaryLPFControls(bool on) override { Log("LPFRot", on); }

    // Never cleared, so the order of the decisions and any repeated ones count in a comparison.
    std::string mLog;

private:
    void Log(const char* what, bool on)
    {
        // The separator goes before each entry but the first, so two calls read "PEQKeys 1, PEQRot
        // 1".
        if (!mLog.empty())
            mLog += ", ";
        mLog += std::string(what) + (on ? " 1" : " 0");
    }
};

// Answers alike for each channel, whatever type and index are asked. The tests here leave both
// flags true, so a 0 expected for a preamp or trim group comes from the strip type, a permission
// or the preamp option.
class cFakeSources : public iProcessingChannelSources
{
public:
    bool HasChannelGotMicPre(eAudioChannelType, UBYTE) const override { return mMicPre; }
    bool HasChannelGotTrim(eAudioChannelType, UBYTE) const override { return mTrim; }
    bool mMicPre = true;
    bool mTrim = true;
};

const eAudioChannelType cInputType = static_cast<eAudioChannelType>(0);
const eAudioChannelType cFXReturnType = static_cast<eAudioChannelType>(1);
const eAudioChannelType cMixType = static_cast<eAudioChannelType>(2);

// One row of DecisionTable: the inputs for a single UpdateSurfaceControls call and the log it must
// give. mDenied lists the permissions taken away, so an empty set denies none.
struct sDecisionCase
{
    const char* mName;
    eAudioChannelType mType;
    eChannelStripType mStrip;
    eParametricEqType mLowest;
    eParametricEqType mHighest;
    std::set<int> mDenied;
    bool mTrimOnSurface;
    // Null stands for the log shared by the aux and FX return rows, which DecisionTable puts
    // together at run time.
    const char* mExpected;
};
} // namespace VisibilityTest

using VisibilityTest::cFakeSources;
using VisibilityTest::cRecordingActuator;
using VisibilityTest::sDecisionCase;

class ProcessingSurfaceVisibility : public cBankFixture
{
protected:
    // The rack's option manager is not built here: the links wait.
    cTraceCapture mCapture;
};

// The log is compared as a whole, so order matters as well as state. A bell at either end keeps
// width and gain, a shelf on its proper end keeps only gain, and a pass type keeps neither.
// Without the EQ right the width and gain calls are not made at all, so PreKeys comes straight
// after PEQRot.
TEST_F(ProcessingSurfaceVisibility, DecisionTable)
{
    // The eight front-end groups switched off, as expected for an aux without the external-input
    // right and for an FX return.
    const char* const frontEndOff =
        "PreKeys 0, GainRot 0, TrimKeys 0, TrimRot 0, HPFKeys 0, HPFRot 0, LPFKeys 0, LPFRot 0";
    // Trim on the surface takes PreKeys and GainRot from the input but leaves its trim; the group,
    // with the same option set, keeps all four. The DCA row has an order of its own and ends with
    // PEQRot a second time.
    const std::vector<sDecisionCase> cases = {
        {"input, trim on the surface",
         VisibilityTest::cInputType,
         eChannelStripInput,
         ePEQTypeBell,
         ePEQTypeBell,
         {},
         true,
         "PEQKeys 1, PEQRot 1, LFWidth 1, LFGain 1, HFWidth 1, HFGain 1, "
         "PreKeys 0, GainRot 0, TrimKeys 1, TrimRot 1, HPFKeys 1, HPFRot 1, LPFKeys 1, LPFRot 1"},
        {"input, preamp on the rack",
         VisibilityTest::cInputType,
         eChannelStripInput,
         ePEQTypeLowShelf,
         ePEQTypeHighShelf,
         {},
         false,
         "PEQKeys 1, PEQRot 1, LFWidth 0, LFGain 1, HFWidth 0, HFGain 1, "
         "PreKeys 1, GainRot 1, TrimKeys 1, TrimRot 1, HPFKeys 1, HPFRot 1, LPFKeys 1, LPFRot 1"},
        {"input without preamp, EQ or filter rights",
         VisibilityTest::cInputType,
         eChannelStripInput,
         ePEQTypeHighPass,
         ePEQTypeLowPass,
         {eUserPermissionPreamp, eUserPermissionInputEQ},
         false,
         "PEQKeys 0, PEQRot 0, PreKeys 0, GainRot 0, TrimKeys 0, TrimRot 0, HPFKeys 0, HPFRot 0, LPFKeys 0, "
         "LPFRot 0"},
        {"group never has filters",
         VisibilityTest::cMixType,
         eChannelStripMonoGroup,
         ePEQTypeHighPass,
         ePEQTypeLowPass,
         {},
         true,
         "PEQKeys 1, PEQRot 1, LFWidth 0, LFGain 0, HFWidth 0, HFGain 0, "
         "PreKeys 1, GainRot 1, TrimKeys 1, TrimRot 1, HPFKeys 0, HPFRot 0, LPFKeys 0, LPFRot 0"},
        {"aux without external-input right",
         VisibilityTest::cMixType,
         eChannelStripMonoAux,
         ePEQTypeBell,
         ePEQTypeBell,
         {eUserPermissionMixExtIp},
         false,
         nullptr},
        {"FX return: EQ only",
         VisibilityTest::cFXReturnType,
         eChannelStripFXReturn,
         ePEQTypeBell,
         ePEQTypeBell,
         {},
         false,
         nullptr},
        {"DCA: nothing, PEQ rotaries off twice",
         VisibilityTest::cMixType,
         eChannelStripDCA,
         ePEQTypeBell,
         ePEQTypeBell,
         {},
         false,
         "PEQKeys 0, PEQRot 0, PreKeys 0, TrimKeys 0, HPFKeys 0, LPFKeys 0, GainRot 0, TrimRot 0, HPFRot 0, "
         "LPFRot 0, PEQRot 0"},
    };
    // Both rows that use this have bells at both ends, so all six PEQ entries are 1 ahead of the
    // front end.
    const std::string aux =
        std::string("PEQKeys 1, PEQRot 1, LFWidth 1, LFGain 1, HFWidth 1, HFGain 1, ") + frontEndOff;
    for (const sDecisionCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Built anew for each row, so no log, denied permission or option carries over.
        cRecordingActuator actuator;
        cFakeSources sources;
        cFakeSurfacePermissions permissions;
        permissions.mDenied = c.mDenied;
        cPreAmpOptionDiscovery options("", nullptr);
        // The option of input n is parameter PARAMETER_BASE + n. The 3 here must match the channel
        // passed to UpdateSurfaceControls; otherwise the row would see the option's start value,
        // which is true, and not mTrimOnSurface.
        Send(options, PARAMETER_BASE + 3, {UBYTE(c.mTrimOnSurface ? 1 : 0)});
        cProcessingSurfaceVisibilityManager manager(&actuator, &sources, &options, &permissions);
        manager.UpdateSurfaceControls(c.mType, c.mStrip, 3, c.mLowest, c.mHighest);
        EXPECT_EQ(actuator.mLog, c.mExpected ? std::string(c.mExpected) : aux);
    }
}

// Which user permission opens each strip type's EQ: inputs and groups 12,
// auxes, mains and matrices 18, FX returns 26; no other strip has one.
TEST_F(ProcessingSurfaceVisibility, EachStripTypesEQAsksItsOwnPermission)
{
    // Maps the strip type's number to the permission's number. A strip that is not listed, such as
    // 0 or 9, must be refused whatever is denied.
    const std::map<int, int> permissionOfStrip = {{1, 12}, {2, 12},  {3, 12},  {4, 18}, {5, 18},
                                                  {8, 18}, {10, 18}, {11, 18}, {12, 26}};
    cRecordingActuator actuator;
    cFakeSources sources;
    cFakeSurfacePermissions permissions;
    // The preamp options are null because the EQ permission is worked out without them.
    cProcessingSurfaceVisibilityManager manager(&actuator, &sources, nullptr, &permissions);
    for (int strip = 0; strip <= 16; ++strip)
    {
        SCOPED_TRACE(strip);
        const auto it = permissionOfStrip.find(strip);
        // One permission is denied at a time. No strip in the map uses 0, so that round allows
        // each listed strip. With 18 denied, strip 4 is refused and strip 1 still allowed, so a
        // strip that asked for the wrong permission would fail in some round.
        for (int denied : {0, 12, 18, 26})
        {
            permissions.mDenied = {denied};
            const bool expected = it != permissionOfStrip.end() && it->second != denied;
            EXPECT_EQ(manager.CurrentChannelHasEQPermission(eChannelStripType(strip)), expected) << denied;
        }
    }
}

TEST_F(ProcessingSurfaceVisibility, UnsupportedBandTypesAreTracedAndLeft)
{
    cRecordingActuator actuator;
    cFakeSources sources;
    cFakeSurfacePermissions permissions;
    cProcessingSurfaceVisibilityManager manager(&actuator, &sources, nullptr, &permissions);
    // The shelves sit at the opposite ends: a high shelf on the lowest band and a low shelf on the
    // highest. Neither is supported there, and each gives one trace, hence the count of two.
    manager.UpdateSurfaceControls(VisibilityTest::cFXReturnType, eChannelStripFXReturn,
                                  static_cast<eParametricEqType>(7), ePEQTypeHighShelf, ePEQTypeLowShelf);
    EXPECT_EQ(mCapture.CountPrinted("Unsupported EQ type"), 2);
    // Searching backwards from position 0 matches only at the start of the text. PreKeys follows
    // PEQRot directly, so no width or gain call was made for either band and those controls keep
    // their state.
    EXPECT_EQ(actuator.mLog.rfind("PEQKeys 1, PEQRot 1, PreKeys 0", 0), 0u);

    // The FX return's EQ needs the FX parameters right.
    permissions.mDenied = {eUserPermissionFXParameters};
    // The same manager is used again: it asks the permissions at each call, so a change of mDenied
    // takes effect at once. The MIDI strip has no EQ permission and is refused as well.
    EXPECT_FALSE(manager.CurrentChannelHasEQPermission(eChannelStripFXReturn));
    EXPECT_FALSE(manager.CurrentChannelHasEQPermission(eChannelStripMIDI));

    cProcessingSurfaceVisibilityManager empty(nullptr, nullptr, nullptr, &permissions);
    EXPECT_EQ(mCapture.CountPrinted("NULL pointer in ProcessingSurface Visibility Manager"), 1);
    // Nothing is checked after this call; it passes by returning although the actuator, sources
    // and options are null.
    empty.UpdateSurfaceControls(VisibilityTest::cInputType, eChannelStripInput, 0, ePEQTypeBell, ePEQTypeBell);
}

TEST_F(ProcessingSurfaceVisibility, PreAmpOptionsStartSetAndFollowTheRack)
{
    cPreAmpOptionDiscovery options("Rack/", nullptr);
    cProbeObject probe("probe", 8);
    // Ties the probe's own method 4096 to the option of input 5, so the change arrives under 4096
    // and not under PARAMETER_BASE + 5.
    Subscribe(options, probe, 4096, PARAMETER_BASE + 5);
    // Inputs 0 and 127, the first and the last, start as true. Index 200 lies past the last input
    // and gives false instead of the start value.
    EXPECT_TRUE(options.GetInputPreAmpTrimOnSurface(0));
    EXPECT_TRUE(options.GetInputPreAmpTrimOnSurface(127));
    EXPECT_FALSE(options.GetInputPreAmpTrimOnSurface(200));
    Send(options, PARAMETER_BASE + 5, {0});
    EXPECT_FALSE(options.GetInputPreAmpTrimOnSurface(5));
    EXPECT_EQ(Bytes(probe), (tBankMessages{{4096, 0}}));
    // The last input follows the rack too; there is no input past it.
    Send(options, PARAMETER_BASE + 127, {0});
    // The two results have different reasons: 127 is false because the rack has just sent 0, 128
    // because it is out of range.
    EXPECT_FALSE(options.GetInputPreAmpTrimOnSurface(127));
    EXPECT_FALSE(options.GetInputPreAmpTrimOnSurface(128));
}

namespace VisibilityTest
{
// Logs the enable calls in order and lets a test pick the kind of surface: GetIsTenvi returns
// mReduced, and with true the actuator drives the rings as on a reduced surface.
class cFakeKeyBoard : public iProcessingSwitchLEDBoard
{
public:
    void EnablePreAmpControls(bool on) override { Log("pre", on); }
    void EnablePreAmpTrimControls(bool on) override { Log("trim", on); }
    void EnableHPFControls(bool on) override { Log("hpf", on); }
    void EnableLPFControls(bool on) override { Log("lpf", on); }
    void EnablePEQControls(bool on) override { Log("peq", on); }
    bool GetIsTenvi() const override { return mReduced; }

    std::vector<std::string> mCalls;
    bool mReduced = false;

protected:
    void Log(const char* what, bool on) { mCalls.push_back(std::string(what) + (on ? " 1" : " 0")); }
};

// Keeps a list of its own, since both boards log the same text for some calls, such as "trim 0",
// and each must be checked separately.
class cFakeRotaryBoard : public iProcessingRotaryBoard
{
public:
    void EnablePreAmpGainControl(bool on) override { Log("gain", on); }
    void EnablePreAmpTrimControl(bool on) override { Log("trim", on); }
    void EnableHPFControls(bool on) override { Log("hpf", on); }
    void EnableLPFControls(bool on) override { Log("lpf", on); }
    void EnablePEQControls(bool on) override { Log("peq", on); }
    void EnablePEQLFWidthControl(bool on) override { Log("lf width", on); }
    void EnablePEQLFGainControl(bool on) override { Log("lf gain", on); }
    void EnablePEQHFWidthControl(bool on) override { Log("hf width", on); }
    void EnablePEQHFGainControl(bool on) override { Log("hf gain", on); }

    std::vector<std::string> mCalls;

private:
    void Log(const char* what, bool on) { mCalls.push_back(std::string(what) + (on ? " 1" : " 0")); }
};
} // namespace VisibilityTest

class VisibilityActuator : public cBankFixture
{
protected:
    // The last state sent on each ring-LED parameter (-1: never sent).
    static std::vector<int> LEDs(const cProbeObject& probe)
    {
        Pump();
        std::vector<int> leds(16, -1);
        // Later messages overwrite earlier ones. The probe is not cleared between calls, so a
        // result holds the state built up since Watch, and a ring that was not sent again keeps
        // its last value.
        for (const auto& message : Bytes(probe))
            leds[message.first - PARAMETER_BASE] = message.second;
        return leds;
    }
    void SetUp() override
    {
        // The base fixture comes up before the probe and, in TearDown, goes down after it.
        cBankFixture::SetUp();
        mProbe = std::make_unique<cProbeObject>("probe", 20);
    }
    void TearDown() override
    {
        mProbe.reset();
        cBankFixture::TearDown();
    }
    // The tests call this once the actuator is built, so the switching off done in its constructor
    // is not recorded and a ring stays at -1 until a later call sends it.
    void Watch(const cNetObject& actuator)
    {
        for (UWORD led = 0; led < 16; ++led)
            Subscribe(actuator, *mProbe, UWORD(PARAMETER_BASE + led), UWORD(PARAMETER_BASE + led));
    }
    // The ring-LED objects are not built here: their links wait.
    cTraceCapture mCapture;
    std::unique_ptr<cProbeObject> mProbe;
};

TEST_F(VisibilityActuator, StartsDisabled_AndLightsTheRingsOfEnabledRotaries)
{
    VisibilityTest::cFakeKeyBoard keys;
    VisibilityTest::cFakeRotaryBoard rotaries;
    cProcessingSurfaceVisibilityActuator actuator(&keys, &rotaries);
    // The constructor alone makes these calls, four on each board, with no separate one for the
    // LPF.
    EXPECT_EQ(keys.mCalls, (std::vector<std::string>{"pre 0", "trim 0", "hpf 0", "peq 0"}));
    EXPECT_EQ(rotaries.mCalls, (std::vector<std::string>{"gain 0", "trim 0", "hpf 0", "peq 0"}));
    Watch(actuator);
    actuator.EnableRotaryPreAmpTrimControl(true);
    actuator.EnableRotaryPEQControls(true);
    // Ring 6, the LF width, ends at 0, while the other eleven PEQ rings, 4 to 15, stay lit.
    actuator.EnablePEQLFWidthControl(false);
    // Gain, trim, HPF, LPF; then LF, LM, HM, HF as gain, frequency, width.
    EXPECT_EQ(LEDs(*mProbe), (std::vector<int>{-1, 1, -1, -1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    actuator.EnableRotaryPEQControls(false);
    // Switching the PEQ off darkens rings 4 to 15 together. The trim ring keeps its 1, and gain,
    // HPF and LPF keep their -1.
    EXPECT_EQ(LEDs(*mProbe), (std::vector<int>{-1, 1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(VisibilityActuator, ReducedSurfaceRingsFollowTheWidthShiftKey)
{
    VisibilityTest::cFakeKeyBoard keys;
    VisibilityTest::cFakeRotaryBoard rotaries;
    keys.mReduced = true;
    cProcessingSurfaceVisibilityActuator actuator(&keys, &rotaries);
    Watch(actuator);
    actuator.EnableRotaryPEQControls(true);
    // Without shift each band reads 1, 1, 0: gain and frequency lit, width dark. On the full
    // surface, in the test before, the width rings light up with the others.
    EXPECT_EQ(LEDs(*mProbe), (std::vector<int>{-1, -1, -1, -1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0}));

    // Shift on with the LF width off and the HF width on.
    actuator.EnablePEQLFWidthControl(false);
    actuator.EnablePEQHFWidthControl(true);
    Send(actuator, cProcessingSurfaceVisibilityActuator::cWidthShiftMethod, {1});
    // With shift the width ring is lit in place of the frequency ring, giving 1, 0, 1 for LM, HM
    // and HF. LF reads 1, 0, 0, because its width is disabled and shift does not override that.
    EXPECT_EQ(LEDs(*mProbe), (std::vector<int>{-1, -1, -1, -1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1}));
    actuator.EnablePEQLFWidthControl(true);
    // While shift is on, enabling the width lights its ring at once, without another shift
    // message.
    EXPECT_EQ(LEDs(*mProbe)[6], 1);

    Send(actuator, cProcessingSurfaceVisibilityActuator::cWidthShiftMethod, {0});
    // Shift off brings 1, 1, 0 back to each band. The LF width is still enabled, yet its ring is
    // dark like the other width rings.
    EXPECT_EQ(LEDs(*mProbe), (std::vector<int>{-1, -1, -1, -1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0}));
}
