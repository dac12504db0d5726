/*
 * Gives an FX unit's back panel its rear pictures and text styles by looking up the unit's effect
 * type in a constant table. Each row ties a type to picture getters and font members, which are
 * applied to the image and font objects of the panel's context when needed. Construction runs the
 * whole styling once, and SetFxUnitBackPaneStyle can be called again after a type change, since no
 * lookup result is kept. Types without a row get the null background and a plain white style.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXUniversalBackPanel.h"

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

namespace FXUniversalBackPanel
{
using tGetter = QImage (cFXImages::*)();

// Holds pointers to members instead of pictures or styles, so the table can be constant and exist
// before any cFXImages or cFXGUIFontManager does. The objects are supplied at the time of use.
struct sLook
{
    int mType;
    tGetter mSystem;
    tGetter mInsert;
    sFontStyle cFXGUIFontManager::*mName;
    sFontStyle cFXGUIFontManager::*mLabel;
};

// Pastes word into two getter names: TQR1 becomes GetTQR1BackpanelSystemFXBackground and
// GetTQR1BackpanelInsertFXBackground. A new row needs both getters in cFXImages, or it won't
// compile.
#define FX_BACK_PANEL_LOOK(type, word, name, label)                                                                    \
    {                                                                                                                  \
        type, &cFXImages::Get##word##BackpanelSystemFXBackground, &cFXImages::Get##word##BackpanelInsertFXBackground,  \
            &cFXGUIFontManager::name, &cFXGUIFontManager::label                                                        \
    }

// One row per unit type with rear pictures of its own.
const sLook cLooks[] = {
    FX_BACK_PANEL_LOOK(FX_UNIT_TQR, TQR1, mTQRNameStyle, mTQRLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_FLANGER, ModulatorFlanger, mFlangerBackNameStyle, mFlangerLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_CHORUS, ModulatorChorus, mChorusNameStyle, mChorusLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_DOUBLER, ModulatorDoubler, mDoublerNameStyle, mDoublerLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_TWO_TAP_DIGITAL_DELAY, DigitalDelaySubTs, mDelayNameStyle, mDelayLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_SYMPHONIC, ModulatorSymph, mSymphonicBackNameStyle, mSymphonicLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_SUB_HARMONIC_SYNTH, SubHarmonic, mSubHarmonicBackNameStyle, mSubHarmonicNameStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_GATED_VERB, GatedVerb, mGatedVerbNameStyle, mGatedVerbLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_PHASER, ModulatorPhaser, mPhaserNameStyle, mPhaserLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_VOCAL_SHIFT, VocalShift, mVocalShiftNameStyle, mVocalShiftLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_PITCH_DOUBLER, PitchDoubler, mPitchDoublerNameStyle, mPitchDoublerLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_DE_ESSER, DeEsser, mDeEsserNameStyle, mDeEsserLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_STEREO_DELAY, DigitalDelaySubTs, mDelayNameStyle, mDelayLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_ROTATOR, RotarySpeaker, mRotatorNameStyle, mRotatorLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_TRANSIENT, Transient, mTransientNameStyle, mTransientLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_DYNAMIC_EQ4, DynamicEQ, mDynamicEQNameStyle, mDynamicEQLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_MULTI_BAND_COMP_FOUR, MultiBCompFour, mMultiBandCompNameStyle, mMultiBandCompLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_MULTI_BAND_COMP_THREE, MultiBCompThree, mMultiBandCompNameStyle,
                       mMultiBandCompLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_DISTORTION, Distortion, mDistortionNameStyle, mDistortionLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_TAPE_DELAY, TapeDelay, mDelayNameStyle, mDelayLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_BUCKET_BRIGADE, BucketBrigade, mBucketBrigadeNameStyle, mBucketBrigadeLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_STEREO_TAP_DELAY, BeatDelay, mStereoTapDelayNameStyle, mStereoTapDelayLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_ECHO, Echo, mDelayNameStyle, mDelayLabelStyle),
    FX_BACK_PANEL_LOOK(FX_UNIT_DIMENSION, Dimension, mDelayLabelStyle, mDelayLabelStyle),
};
#undef FX_BACK_PANEL_LOOK

// Returns the first row of that type, so a second row for the same type would have no effect. Null
// means no row, and each caller supplies its own fallback.
const sLook* LookOf(int type)
{
    for (const sLook& look : cLooks)
        if (look.mType == type)
            return &look;
    return nullptr;
}

const sFontStyle& DefaultStyle(const cFontManager* fonts)
{
    return fonts->mWhite12;
}
} // namespace FXUniversalBackPanel

cFXUniversalBackPanel::cFXUniversalBackPanel(cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context)
    : cFXControlUnitBackPanelBase(parent, fxUnit, context)
{
    // Runs after the base is built, because it styles displays the base owns. A virtual call in a
    // constructor resolves to this class's version, so an override in a derived class wouldn't be
    // reached from here.
    SetFxUnitBackPaneStyle();
}

cFXUniversalBackPanel::~cFXUniversalBackPanel() = default;

void cFXUniversalBackPanel::SetFxUnitBackPaneStyle()
{
    AssignFxUnitBackPanelImages();
    mReceivePointName->SetFontStyle(GetBackPaneReceivePointNameStyle());
    const sFontStyle& label = GetBackPanelTextLabelStyle();
    for (cTextDisplay* display :
         {mInsertFXChannelNumberLabel, mInsertFXInputLeftDescription, mInsertFXInputRightDescription, mPatchFromLabel,
          mSystemFXChannelNumberLabel, mSystemFXInputDescription})
        display->SetFontStyle(label);
    // Has to follow the loop, which gives the same two captions the label style at full size and
    // would otherwise overwrite the fitted one.
    mCaptionStyle.Apply(label, {mInsertFXChannelNumberLabel, mSystemFXChannelNumberLabel});
}

void cFXUniversalBackPanel::AssignFxUnitBackPanelImages()
{
    cFXImages* images = mContext.mImages;
    // Without an image store the backgrounds stay as they were; the text styles are still set by
    // the caller.
    if (images == nullptr)
        return;
    if (const FXUniversalBackPanel::sLook* look = FXUniversalBackPanel::LookOf(mFXUnit->GetSFXUnitType().mUnitType))
    {
        // The parentheses are needed since a call binds tighter than ->*, while look->mSystem is
        // read first without any.
        mSystemFXBackground = (images->*look->mSystem)();
        mInsertFXBackground = (images->*look->mInsert)();
        // The table has no picture for expanded IO, so that view shares the system one.
        mExpandedIOBackground = mSystemFXBackground;
        return;
    }
    mSystemFXBackground = mInsertFXBackground = mExpandedIOBackground = images->GetNullFXUnitBackground();
}

// The reference points into the font objects of the context and is valid only as long as they are.
const sFontStyle& cFXUniversalBackPanel::GetBackPaneReceivePointNameStyle() const
{
    const FXUniversalBackPanel::sLook* look = FXUniversalBackPanel::LookOf(mFXUnit->GetSFXUnitType().mUnitType);
    return look != nullptr ? mContext.Styles().FXFonts()->*look->mName
                           : FXUniversalBackPanel::DefaultStyle(mContext.Styles().Fonts());
}

// Same lookup with the label member. Several types may name the same member: FX_UNIT_ECHO and
// FX_UNIT_TAPE_DELAY both use mDelayLabelStyle.
const sFontStyle& cFXUniversalBackPanel::GetBackPanelTextLabelStyle() const
{
    const FXUniversalBackPanel::sLook* look = FXUniversalBackPanel::LookOf(mFXUnit->GetSFXUnitType().mUnitType);
    return look != nullptr ? mContext.Styles().FXFonts()->*look->mLabel
                           : FXUniversalBackPanel::DefaultStyle(mContext.Styles().Fonts());
}
