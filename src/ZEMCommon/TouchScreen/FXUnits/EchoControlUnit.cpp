/*
 * Builds the echo panel in three ordered steps: the constructor makes the widgets, places them,
 * then binds the pots to the unit's parameters. One index, cc, ties a pot's place on the face, its
 * widget, its parameter and its wrapper together. The two meters are linked while they are created
 * and read the same tap, differing in range setup and in attack and decay steps. Pictures are
 * optional throughout, but the font manager is used without a check and must exist.
 */
#include "ZEMCommon/TouchScreen/FXUnits/EchoControlUnit.h"

#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cVUMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QRect>

namespace EchoControlUnit
{
// The large pot is the mode selector.
constexpr int cModePot = 2;
// The pots (CC order), the LED and the VU meter where their labels are on
// the panel's face.
static_assert(FXPanelFaces::cEchoPots == cEchoControlUnit::cNumberOfPots, "one face place per pot");
// Indexes the face table directly with the pot number, so the table must begin with the pots in CC
// order. The assertion above checks only their count; a reordered table would still compile and
// put pots under the wrong labels. Valid cc is 0 to 6.
constexpr QRect PotRect(int cc)
{
    return FXPanelFaces::cEcho[cc].Rect();
}
// These rectangles are in unscaled panel coordinates and reach a widget only through Resized.
constexpr QRect cReceivePointRect(586, 58, 122, 23);
constexpr QRect cLibraryRect(586, 83, 122, 23);
constexpr QRect cLEDRect = FXPanelFaces::cEcho[FXPanelFaces::cEchoLED].Rect();
constexpr QRect cVUBackgroundRect = FXPanelFaces::cEcho[FXPanelFaces::cEchoVU].Rect();
constexpr QRect cVUMeterRect(115, 77, 106, 47);

// The LED lights from -15 dB; the meters show -48 to 0 dB, shifted by +18 dB.
constexpr GAIN cLEDThreshold = -3840;
// Levels are in 1/256 dB: -48 * 256 = -12288, -15 * 256 = -3840 and 18 * 256 = 4608.
constexpr GAIN cMeterBottom = -12288;
constexpr GAIN cMeterTop = 0;
constexpr GAIN cScaleOffset = 4608;
// The LED follows every value at once; the VU rises and falls slowly.
constexpr GAIN cLEDAttack = 32767;
constexpr GAIN cLEDDecay = -32767;
// In the same units a rise is 384 / 256 = 1.5 dB per step and a fall 32 / 256 = 0.125 dB, so the
// needle falls twelve times slower than it rises.
constexpr GAIN cVUAttack = 384;
constexpr GAIN cVUDecay = -32;
constexpr eMeterType cTapMeter = eMeterType(31);

QRect Resized(const QRect& r)
{
    return cFXGUIIdentity::GetResizedRect(r.x(), r.y(), r.width(), r.height());
}
} // namespace EchoControlUnit

cEchoControlUnit::cEchoControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_ECHO, context)
{
    mHelpKey = QStringLiteral("FXEcho");
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetEchoFXUnitBackground());
    // The order matters: layout dereferences every widget without a null check, and binding needs
    // the pots to exist.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cEchoControlUnit::~cEchoControlUnit() = default;

void cEchoControlUnit::CreateComponents()
{
    using namespace EchoControlUnit;
    cFXGUIFontManager* fonts = mContext.Styles().FXFonts();
    cFXImages* images = mContext.mImages;
    mReceivePointDisplay = FXControlUnitParts::MakeReceivePointDisplay(this, fonts->mDelayNameStyle);
    mLibraryScroller = FXControlUnitParts::MakeLibraryScroller(this, fonts->mDelayLabelStyle, &mLibraryDriver);
    FXControlUnitParts::KeepNamesWhole(mReceivePointDisplay, fonts->mDelayNameStyle, mLibraryScroller,
                                       fonts->mDelayLabelStyle);
    for (int cc = 0; cc < cNumberOfPots; ++cc)
    {
        mPots[cc] = new cRotaryWidget(this);
        if (images != nullptr)
            mPots[cc]->SetAffinePotImages(cc == cModePot ? images->GetEchoLargeAffinePot() : images->GetEchoAffinePot(),
                                          false);
    }

    std::string name;
    mLevelLED = new cMeterWidget(this);
    mLevelLED->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    // Passes the address of a namespace-scope constant, which stays valid for the whole run, as a
    // table of one step.
    mLevelLED->SetStepped(1, &cLEDThreshold, cBasicMeterWidget::eAlignment(0));
    mLevelLED->Init(cMeterBottom, cMeterTop, cMeterWidget::METER_STYLE_DEFAULT,
                    images != nullptr ? images->GetEchoLEDMeterImages() : nullptr, cScaleOffset);
    name = FXControlUnitParts::UnitName("%s %d Left Tap Meter", this);
    FXControlUnitParts::LinkMeter(this, mLevelLED, name.c_str(), cTapMeter)
        ->SetAttackAndDecayStep(cLEDAttack, cLEDDecay);

    // Created before the VU meter, because Qt stacks later siblings on top; swapped, the
    // background would cover the needle.
    mVUBackground = new cImageWidget(this);
    if (images != nullptr)
        mVUBackground->SetImage(images->GetEchoVUCompoundBackground(), cImageWidget::SCALE_MODE_STRETCH);

    mVUMeter = new cVUMeterWidget(this);
    mVUMeter->Init(images != nullptr ? images->GetEchoVUImages() : nullptr, false, cScaleOffset);
    name = FXControlUnitParts::UnitName("%s %d Right Tap Meter", this);
    // The VU shows the same point as the LED, with its own ballistics.
    FXControlUnitParts::LinkMeter(this, mVUMeter, name.c_str(), cTapMeter)->SetAttackAndDecayStep(cVUAttack, cVUDecay);
    mVUMeter->SetType(cVUMeterWidget::VU_TYPE_OFFSET);
}

// Can run again at any time after creation: each call starts from the unscaled rectangles, so
// rounding doesn't build up.
void cEchoControlUnit::LayoutComponents()
{
    using namespace EchoControlUnit;
    mReceivePointDisplay->setGeometry(Resized(cReceivePointRect));
    mLibraryScroller->setGeometry(Resized(cLibraryRect));
    for (int cc = 0; cc < cNumberOfPots; ++cc)
        mPots[cc]->setGeometry(Resized(PotRect(cc)));
    mLevelLED->setGeometry(Resized(cLEDRect));
    mVUBackground->setGeometry(Resized(cVUBackgroundRect));
    mVUMeter->setGeometry(Resized(cVUMeterRect));
}

void cEchoControlUnit::CreateControls()
{
    // The loop index doubles as the controller index, so pot 2, the large one, drives parameter 2
    // and its wrapper lands in mPotWrappers[2].
    for (int cc = 0; cc < cNumberOfPots; ++cc)
        mPotWrappers[cc] = FXControlUnitParts::BindRotary(this, UWORD(cc), mPots[cc]);
}
