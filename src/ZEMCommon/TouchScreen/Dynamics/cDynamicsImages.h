#pragma once

// Every picture the dynamics screens draw, one getter per picture or picture
// set, each loaded from the program's resources (":/DynamicsImages/") on its
// first call and kept. Pictures come back as implicitly shared copies; switch
// and value-box sets by pointer, owned here until the cache goes. A picture
// whose file is missing is tried again at its next call; a set is built
// once, whatever its files gave. GUI thread only; the UI manager holder owns
// the one cache and makes it anew whenever the touch screen is rebuilt.

#include "ZEMCommon/TouchScreen/Dynamics/DynamicsImageFiles.h"

#include <QImage>

class cSwitchImages;
struct sValueWidgetImages;

// P(getter, file)
// S(getter, disabled, states...): each state (up file, down file); disabled
// 0 makes every state's disabled pixmap from its up pixmap, 1 loads it from
// the up file.
// V(getter, normal, connected, disabled)
// clang-format off
#define DYNAMICS_IMAGE_PICTURES(P) \
    P(GetSkarnLogo, SkarnLogo) P(GetSkarnLogoSmall, SkarnLogoSmall) P(GetSkarnLogoTiny, SkarnLogoTiny) \
    P(GetOctiveBackground, Background) P(GetOctiveOverviewSidePanel, OverviewSidePanel) \
    P(GetOctiveMBC4LowerPanel, MBC4LowerPanel) P(GetOctiveMBC3LowerPanel, MBC3LowerPanel) \
    P(GetOctiveDynEQLowerPanel, DynEQLowerPanel) P(GetOctiveSideChain, SideChain) \
    P(GetOctiveSideChainActive, SideChainActive) P(GetSkarnMasterTrim, MasterTrim) \
    P(GetDynEQFreqTFTActive, FreqActive) P(GetDynEQFreqTFTInactive, FreqInactive) \
    P(GetDynEQGainTFTActive, GainActive) P(GetDynEQGainTFTInactive, GainInactive) \
    P(GetOctiveTFTHollowCentre16, HollowCentre16)

#define DYNAMICS_IMAGE_SWITCHES(S) \
    S(GetOctiveBypassSwitch, 0, {BypassOff, BypassOff}, {BypassOn, BypassOn}) \
    S(GetOctiveSelfExtSideChainSwitch, 1, {SelfOn, SelfOff}, {ExtOn, ExtOff}) \
    S(GetOctiveWideSplitSideChainSwitch, 0, {WideOn, WideOff}, {SplitOn, SplitOff}) \
    S(GetOctiveOverallModeSwitch, 0, {SkarnOff, SkarnOff}, {SkarnOn, SkarnOn}) \
    S(GetOctiveDynEQModeSwitch, 0, {DynEQOff, DynEQOff}, {DynEQOn, DynEQOn}) \
    S(GetOctiveMBC4ModeSwitch, 0, {MBC4Off, MBC4Off}, {MBC4On, MBC4On}) \
    S(GetOctiveMBC3ModeSwitch, 0, {MBC3Off, MBC3Off}, {MBC3On, MBC3On}) \
    S(GetOctiveLFSwitch, 0, {LFOff, LFOff}, {LFOn, LFOn}) \
    S(GetOctiveLMSwitch, 0, {LMOff, LMOff}, {LMOn, LMOn}) \
    S(GetOctiveMFSwitch, 0, {MFOff, MFOff}, {MFOn, MFOn}) \
    S(GetOctiveHMSwitch, 0, {HMOff, HMOff}, {HMOn, HMOn}) \
    S(GetOctiveHFSwitch, 0, {HFOff, HFOff}, {HFOn, HFOn}) \
    S(GetOctiveLinkSwitch, 0, {LinkInactive, LinkInactive}, {LinkActive, LinkActive}) \
    S(GetOctiveRelSwitch, 0, {Rel, Rel}, {RelActive, RelActive}) \
    S(GetOctiveSlopeSwitch, 0, {Slope6, Slope6}, {Slope18, Slope18}, {Slope24, Slope24}) \
    S(GetOctiveKneeSwitch, 0, {HardKneeUp, HardKneeDown}, {SoftKneeUp, SoftKneeDown}) \
    S(GetOctiveMBCTypeSwitch, 0, {BallisticsPeak, BallisticsPeak}, {BallisticsRMS, BallisticsRMS}, \
      {BallisticsAutoPunch, BallisticsAutoPunch}, {BallisticsAutoOpto, BallisticsAutoOpto}, \
      {BallisticsSlowAutoF, BallisticsSlowAutoF}, {BallisticsFastAutoF, BallisticsFastAutoF}) \
    S(GetOctiveAboveBelowSwitch, 0, {Above, Above}, {Below, Below}) \
    S(GetDynEQBalisticsSwitch, 0, {St9Up, St9Down}, {Fast9Up, Fast9Down})

#define DYNAMICS_IMAGE_VALUE_BOXES(V) \
    V(GetMasterTrimTFTControlImages, MasterTrimOff, MasterTrimOn, MasterTrimOff) \
    V(GetMBCThresholdTFTControlImages, ThresholdInactive, ThresholdActive, ThresholdInactive) \
    V(GetMBCGainTFTControlImages, GainLevelInactive, GainLevelActive, GainLevelInactive) \
    V(GetMBCRatioTFTControlImages, RatioInactive, RatioActive, RatioInactive) \
    V(GetMBCAttackTFTControlImages, AttackInactive, AttackActive, AttackDisabled) \
    V(GetMBCReleaseTFTControlImages, ReleaseInactive, ReleaseActive, ReleaseDisabled) \
    V(GetDynEQWidthTFTControlImages, WidthControl, WidthControlActive, WidthControl)
// clang-format on

class cDynamicsImages
{
public:
    cDynamicsImages();
    ~cDynamicsImages();
    cDynamicsImages(const cDynamicsImages&) = delete;
    cDynamicsImages& operator=(const cDynamicsImages&) = delete;

#define DYNAMICS_IMAGE_DECLARE_PICTURE(getter, file) QImage getter();
#define DYNAMICS_IMAGE_DECLARE_SWITCH(getter, disabled, ...) cSwitchImages* getter();
#define DYNAMICS_IMAGE_DECLARE_VALUE_BOX(getter, normal, connected, disabled) sValueWidgetImages* getter();
    DYNAMICS_IMAGE_PICTURES(DYNAMICS_IMAGE_DECLARE_PICTURE)
    DYNAMICS_IMAGE_SWITCHES(DYNAMICS_IMAGE_DECLARE_SWITCH)
    DYNAMICS_IMAGE_VALUE_BOXES(DYNAMICS_IMAGE_DECLARE_VALUE_BOX)
#undef DYNAMICS_IMAGE_DECLARE_PICTURE
#undef DYNAMICS_IMAGE_DECLARE_SWITCH
#undef DYNAMICS_IMAGE_DECLARE_VALUE_BOX

    // ":/DynamicsImages/" and the file's name.
    static QString ResourcePath(DynamicsImageFiles::eFile file);

private:
#define DYNAMICS_IMAGE_SLOT_PICTURE(getter, file) QImage m##getter;
#define DYNAMICS_IMAGE_SLOT_SWITCH(getter, disabled, ...) cSwitchImages* m##getter = nullptr;
#define DYNAMICS_IMAGE_SLOT_VALUE_BOX(getter, normal, connected, disabled) sValueWidgetImages* m##getter = nullptr;
    DYNAMICS_IMAGE_PICTURES(DYNAMICS_IMAGE_SLOT_PICTURE)
    DYNAMICS_IMAGE_SWITCHES(DYNAMICS_IMAGE_SLOT_SWITCH)
    DYNAMICS_IMAGE_VALUE_BOXES(DYNAMICS_IMAGE_SLOT_VALUE_BOX)
#undef DYNAMICS_IMAGE_SLOT_PICTURE
#undef DYNAMICS_IMAGE_SLOT_SWITCH
#undef DYNAMICS_IMAGE_SLOT_VALUE_BOX
};
