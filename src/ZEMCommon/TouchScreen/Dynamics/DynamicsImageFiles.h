#pragma once

// Every picture file of the dynamics screens, in one list: the dynamics image
// cache loads them by these paths, and the build writes a stand-in for each
// in the touch screen's look: grounds and panels in its dark greys, keys dark
// when off and lit when on, each key framed and carrying its legend. Each
// picture's ground is a shade apart from every other's, so a probe on the
// ground tells every picture apart.

#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"

#include <QColor>

namespace DynamicsImageFiles
{
// What a picture is, which says how it is drawn.
enum class eKind
{
    GROUND,        // the screen's ground behind everything
    PANEL,         // a panel on the ground
    CAPTION,       // a word on a panel
    LOGO,          // the unit's name as a badge
    KEY,           // a key off, or showing one of its values
    KEY_PRESSED,   // a key held down
    KEY_LIT_BLUE,  // a key on: a view or a choice
    KEY_LIT_GREEN, // a band's in key on
    KEY_LIT_AMBER, // the bypass key on
    VALUE,         // a value box's window
    VALUE_LIT,     // the box of the value the rotary holds
    VALUE_DISABLED,
    RING // the hollow centre of a held drag point, on a see-through ground
};

// F(id, file below ":/DynamicsImages/", width, height, kind, legend)
// clang-format off
#define DYNAMICS_IMAGE_FILES(F) \
    F(SkarnLogo, "Skarn_logo.png", 200, 60, LOGO, "SKARN") \
    F(SkarnLogoSmall, "Skarn_logo_small.png", 120, 36, LOGO, "SKARN") \
    F(SkarnLogoTiny, "Skarn_logo_tiny.png", 60, 18, LOGO, "SKARN") \
    F(Background, "Background.png", 790, 560, GROUND, "") \
    F(OverviewSidePanel, "Screen1_side_panel.png", 116, 308, PANEL, "") \
    F(MBC4LowerPanel, "Screen3_btm_panel.png", 790, 212, PANEL, "") \
    F(MBC3LowerPanel, "Screen3_bottom_panel_MB3.png", 790, 212, PANEL, "") \
    F(DynEQLowerPanel, "Screen2_bottom_panel.png", 790, 212, PANEL, "") \
    F(SideChain, "External_key_source_button.png", 90, 50, KEY, "") \
    F(SideChainActive, "External_key_source_button_active.png", 90, 50, KEY_PRESSED, "") \
    F(MasterTrim, "Master_trim.png", 100, 42, CAPTION, "Trim") \
    F(FreqActive, "Freq_btn.png", 90, 63, KEY_LIT_BLUE, "Freq") \
    F(FreqInactive, "Freq_btn_off.png", 90, 63, KEY, "Freq") \
    F(GainActive, "Gain_btn.png", 90, 63, KEY_LIT_BLUE, "Gain") \
    F(GainInactive, "Gain_btn_off.png", 90, 63, KEY, "Gain") \
    F(HollowCentre16, "HollowCentre16.png", 16, 16, RING, "") \
    F(BypassOff, "Bypass_off.png", 84, 30, KEY, "Bypass") \
    F(BypassOn, "Bypass_on.png", 84, 30, KEY_LIT_AMBER, "Bypass") \
    F(SelfOn, "Self_btn_on.png", 60, 30, KEY_LIT_BLUE, "Self") \
    F(SelfOff, "Self_btn_off.png", 60, 30, KEY, "Self") \
    F(ExtOn, "Ext_btn_on.png", 60, 30, KEY_LIT_BLUE, "Ext") \
    F(ExtOff, "Ext_btn_off.png", 60, 30, KEY, "Ext") \
    F(WideOn, "Wide_btn_on.png", 60, 30, KEY_LIT_BLUE, "Wide") \
    F(WideOff, "Wide_btn_off.png", 60, 30, KEY, "Wide") \
    F(SplitOn, "Split_btn_on.png", 60, 30, KEY_LIT_BLUE, "Split") \
    F(SplitOff, "Split_btn_off.png", 60, 30, KEY, "Split") \
    F(SkarnOff, "SKARN_off.png", 116, 172, KEY, "SKARN") \
    F(SkarnOn, "SKARN_on.png", 116, 172, KEY_LIT_BLUE, "SKARN") \
    F(DynEQOff, "DYNEQ_off.png", 86, 55, KEY, "DYNEQ") \
    F(DynEQOn, "DYNEQ_on.png", 86, 55, KEY_LIT_BLUE, "DYNEQ") \
    F(MBC4Off, "Multi_BD4_off.png", 86, 55, KEY, "Multi BD4") \
    F(MBC4On, "MultiBD4_on.png", 86, 55, KEY_LIT_BLUE, "Multi BD4") \
    F(MBC3Off, "Multi_BD3_off.png", 86, 55, KEY, "Multi BD3") \
    F(MBC3On, "MultiBD3_on.png", 86, 55, KEY_LIT_BLUE, "Multi BD3") \
    F(LFOff, "LF_off.png", 98, 34, KEY, "LF") \
    F(LFOn, "LF_on.png", 98, 34, KEY_LIT_GREEN, "LF") \
    F(LMOff, "LM_off.png", 98, 34, KEY, "LM") \
    F(LMOn, "LM_on.png", 98, 34, KEY_LIT_GREEN, "LM") \
    F(MFOff, "MF_off.png", 98, 34, KEY, "MF") \
    F(MFOn, "MF_on.png", 98, 34, KEY_LIT_GREEN, "MF") \
    F(HMOff, "HM_off.png", 98, 34, KEY, "HM") \
    F(HMOn, "HM_on.png", 98, 34, KEY_LIT_GREEN, "HM") \
    F(HFOff, "HF_off.png", 98, 34, KEY, "HF") \
    F(HFOn, "HF_on.png", 98, 34, KEY_LIT_GREEN, "HF") \
    F(LinkInactive, "Link_inactive_btn.png", 60, 30, KEY, "Link") \
    F(LinkActive, "Link_active_btn.png", 60, 30, KEY_LIT_BLUE, "Link") \
    F(Rel, "Rel_btn.png", 60, 30, KEY, "Rel") \
    F(RelActive, "Rel_active_btn.png", 60, 30, KEY_LIT_BLUE, "Rel") \
    F(Slope6, "Slope6_btn.png", 80, 26, KEY, "6 dB") \
    F(Slope18, "Slope18_btn.png", 80, 26, KEY, "18 dB") \
    F(Slope24, "Slope24_btn.png", 80, 26, KEY, "24 dB") \
    F(HardKneeUp, "Hard_Knee_actve_btn_active.png", 70, 30, KEY, "Hard") \
    F(HardKneeDown, "Hard_Knee_actve_btn.png", 70, 30, KEY_PRESSED, "Hard") \
    F(SoftKneeUp, "Soft_Knee_btn_acive.png", 70, 30, KEY, "Soft") \
    F(SoftKneeDown, "Soft_Knee_btn.png", 70, 30, KEY_PRESSED, "Soft") \
    F(BallisticsPeak, "Ballistics_btn_Peak.png", 80, 30, KEY, "Peak") \
    F(BallisticsRMS, "Ballistics_btn_RMS.png", 80, 30, KEY, "RMS") \
    F(BallisticsAutoPunch, "Ballistics_btn_AutoPunch.png", 80, 30, KEY, "Auto Punch") \
    F(BallisticsAutoOpto, "Ballistics_btn_AutoOpto.png", 80, 30, KEY, "Auto Opto") \
    F(BallisticsSlowAutoF, "Ballistics_btn_SlowAutoF.png", 80, 30, KEY, "Slow Auto F") \
    F(BallisticsFastAutoF, "Ballistics_btn_FastAutoF.png", 80, 30, KEY, "Fast Auto F") \
    F(Above, "Above_btn.png", 60, 30, KEY, "Above") \
    F(Below, "Below_btn.png", 60, 30, KEY, "Below") \
    F(St9Up, "St9_button_active.png", 60, 30, KEY, "St 9") \
    F(St9Down, "St9_btn.png", 60, 30, KEY_PRESSED, "St 9") \
    F(Fast9Up, "Fast_9_button_active.png", 60, 30, KEY, "Fast 9") \
    F(Fast9Down, "Fast_9_button.png", 60, 30, KEY_PRESSED, "Fast 9") \
    F(MasterTrimOff, "Master_trim_amount_off.png", 80, 40, VALUE, "") \
    F(MasterTrimOn, "Master_trim_amount_on.png", 80, 40, VALUE_LIT, "") \
    F(ThresholdInactive, "Thresh_level_inactive.png", 80, 40, VALUE, "") \
    F(ThresholdActive, "Thresh_level_active.png", 80, 40, VALUE_LIT, "") \
    F(GainLevelInactive, "Gain_level_inactive.png", 80, 40, VALUE, "") \
    F(GainLevelActive, "Gain_level_active.png", 80, 40, VALUE_LIT, "") \
    F(RatioInactive, "Ratio_level_inactive_btn.png", 80, 40, VALUE, "") \
    F(RatioActive, "Ratio_level_active_btn.png", 80, 40, VALUE_LIT, "") \
    F(AttackInactive, "Attack_btn_inactive.png", 80, 40, VALUE, "") \
    F(AttackActive, "Attack_btn_active.png", 80, 40, VALUE_LIT, "") \
    F(AttackDisabled, "Attack_btn_dissabled.png", 80, 40, VALUE_DISABLED, "") \
    F(ReleaseInactive, "Release_btn_inactive.png", 80, 40, VALUE, "") \
    F(ReleaseActive, "Release_button_active.png", 80, 40, VALUE_LIT, "") \
    F(ReleaseDisabled, "Release_btn_dissabled.png", 80, 40, VALUE_DISABLED, "") \
    F(WidthControl, "Width_control_button.png", 80, 40, VALUE, "") \
    F(WidthControlActive, "Width_control_button_active.png", 80, 40, VALUE_LIT, "")
// clang-format on

enum eFile : int
{
#define DYNAMICS_IMAGE_FILE_ID(id, file, width, height, kind, legend) id,
    DYNAMICS_IMAGE_FILES(DYNAMICS_IMAGE_FILE_ID)
#undef DYNAMICS_IMAGE_FILE_ID
    cFileCount
};

struct sFile
{
    const char* mName;
    int mWidth;
    int mHeight;
    eKind mKind;
    // The words a key, caption or logo carries; empty for none.
    const char* mLegend;
};

constexpr char cResourceFolder[] = "DynamicsImages/";

inline constexpr sFile cFiles[] = {
#define DYNAMICS_IMAGE_FILE_ROW(id, file, width, height, kind, legend) {file, width, height, eKind::kind, legend},
    DYNAMICS_IMAGE_FILES(DYNAMICS_IMAGE_FILE_ROW)
#undef DYNAMICS_IMAGE_FILE_ROW
};
static_assert(sizeof(cFiles) / sizeof(cFiles[0]) == cFileCount, "one row per file");
static_assert(cFileCount <= 6 * 6 * 6, "a shade of its own for each file");

// The colour a kind of picture is drawn in: the screens' ground and the
// panel a shade up from it, the touch screen's key faces up, down and
// disabled, a meter's dark window, and the lit keys' blue and green and the
// lamp's amber.
inline QColor KindColour(eKind kind)
{
    switch (kind)
    {
    case eKind::GROUND:
    case eKind::LOGO:
    case eKind::RING:
        return QColor(QRgb(ProjectStandIns::cScreenGround));
    case eKind::PANEL:
    case eKind::CAPTION:
        return QColor(QRgb(ProjectStandIns::cNoChannelGround));
    case eKind::KEY:
        return QColor(0x4a, 0x50, 0x59);
    case eKind::KEY_PRESSED:
        return QColor(0x30, 0x35, 0x3c);
    case eKind::VALUE_DISABLED:
        return QColor(0x3b, 0x3e, 0x43);
    case eKind::VALUE:
    case eKind::VALUE_LIT:
        return QColor(15, 15, 15);
    case eKind::KEY_LIT_BLUE:
        return QColor(0x5a, 0xc8, 0xfa);
    case eKind::KEY_LIT_GREEN:
        return QColor(0x4c, 0xd9, 0x64);
    case eKind::KEY_LIT_AMBER:
        return QColor(255, 176, 48);
    }
    return QColor();
}

// The ground colour of file n: its kind's colour, a shade apart for each
// file (up to 5 steps in each of red, green and blue, towards the middle), so
// no two files alike.
inline QColor FileColour(int file)
{
    const QColor base = KindColour(cFiles[file].mKind);
    const auto shade = [](int channel, int steps) { return channel >= 128 ? channel - steps : channel + steps; };
    return QColor(shade(base.red(), file % 6), shade(base.green(), (file / 6) % 6), shade(base.blue(), file / 36));
}
} // namespace DynamicsImageFiles
