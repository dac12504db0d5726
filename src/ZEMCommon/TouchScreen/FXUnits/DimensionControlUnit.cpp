/*
 * Builds the dimension panel around one hidden switch, which holds the mode and is the control
 * that gets bound. The visible mode buttons form a radio group that exchanges its selected index
 * with this switch through a pair of signal connections, so a press and a change of the switch
 * both end in the same state. The insert/send switch comes from the same control table, while the
 * meter is created and linked separately.
 */
#include "ZEMCommon/TouchScreen/FXUnits/DimensionControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"

#include <array>
#include <iterator>

namespace DimensionControlUnit
{
using P = cFXPanelControls;
using I = cFXImages;
using F = cFXGUIFontManager;

// Each control where its label is on the panel's face.
constexpr QRect Place(int control)
{
    return FXPanelFaces::cDimension[control].Rect();
}

// clang-format off
const P::sControl cControls[] = {
    {P::HIDDEN_SWITCH, 0, nullptr, nullptr, 6, Place(0), P::NO_OFFSETS},
    {P::SWITCH, 1, nullptr, &I::GetDimensionInsertSendSwitch, 0, Place(1), P::OFFSETS_8_CORNERS},
};
// clang-format on
const UWORD cBindOrder[] = {0, 1};
// The names in a lighter red than their style's, which stands out too
// little from the face's dark grey.
const QColor cNamesColour(255, 102, 110);
// The counts are taken from the tables, so a control added to cControls needs no change here, but
// it is bound only if cBindOrder lists it too.
const P::sDesign cDesign = {&F::mDimensionNameStyle,
                            {532, 192, 148, 20},
                            &F::mDimensionNameStyle,
                            {532, 217, 148, 18},
                            cControls,
                            int(std::size(cControls)),
                            cBindOrder,
                            int(std::size(cBindOrder)),
                            cFittedTextStyle::cSmallestPixels,
                            &cNamesColour};

using tButton = cSwitchImages* (cFXImages::*)();
// A std::array, not a plain one: gcc's bounds check at -O1 takes a plain
// array of member-function pointers, indexed in a loop, for out of bounds.
constexpr std::array<tButton, cDimensionControlUnit::cNumberOfModes> cModeImages = {
    &I::GetDimensionOffSwitch, &I::GetDimensionSwitch1, &I::GetDimensionSwitch2,
    &I::GetDimensionSwitch3,   &I::GetDimensionSwitch4, &I::GetDimensionSwitchE};
// The index is the mode, in the same order as cModeImages. The first five buttons touch (100 + 44
// = 144), while the last stands 14 pixels apart (276 + 44 = 320, then 334) and is 4 pixels
// shorter.
constexpr QRect cModeRects[cDimensionControlUnit::cNumberOfModes] = {
    {100, 49, 44, 64}, {144, 49, 44, 64}, {188, 49, 44, 64}, {232, 49, 44, 64}, {276, 49, 44, 64}, {334, 51, 44, 60}};
constexpr QRect cMeterRect(463, 40, 6, 191);
// Ten segments from -48 dB to -13 dB.
const GAIN cThresholds[10] = {-12288, -9728, -8857, -8012, -7168, -6220, -5452, -4608, -3968, -3328};
// In 1/256 dB: -13312 / 256 = -52 dB, which leaves the lowest threshold, -48 dB, inside the range
// up to 0 dB.
constexpr GAIN cMeterBottom = -13312;
constexpr GAIN cMeterTop = 0;
constexpr GAIN cScaleOffset = 4608;
// The attack step is larger than the whole range of 13312; the decay step is 384 / 256 = 1.5 dB,
// so about 35 of them cover it.
constexpr GAIN cAttack = 32767;
constexpr GAIN cDecay = -384;
} // namespace DimensionControlUnit

cDimensionControlUnit::cDimensionControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                             const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_DIMENSION, context)
    , mControls(std::make_unique<cFXPanelControls>(this, DimensionControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXDimension");
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetDimensionFXUnitBackground());
    // Widgets have to be added before the layout places them, and the table's switches have to
    // exist before they are bound.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// Defined here and not in the header, where cFXPanelControls is only declared: the unique_ptr
// needs the complete type to delete it.
cDimensionControlUnit::~cDimensionControlUnit() = default;

void cDimensionControlUnit::CreateComponents()
{
    // Has to come first, because the hidden switch fetched below with Switch(0) is one of the
    // controls it creates.
    mControls->CreateComponents();
    using namespace DimensionControlUnit;
    cFXImages* images = mContext.mImages;
    mModeGroup = new cRadioButtonContainer(this);
    for (int i = 0; i < cNumberOfModes; ++i)
    {
        mModeButtons[i] = new cSwitchWidget(this);
        mModeButtons[i]->setObjectName(QStringLiteral("ModeButton%1").arg(i));
        // Buttons join in index order, which makes the group's selected index equal to the mode: 0
        // is Off, 5 is E.
        mModeGroup->AddButton(mModeButtons[i]);
        // An empty design rectangle at the corner: no offset at scale 1.
        const QRect corner = cFXGUIIdentity::GetResizedRect(cModeRects[i].x(), cModeRects[i].y(), 0, 0);
        mModeButtons[i]->SetOffsets(corner.height(), corner.width(), corner.height(), corner.width());
        mControls->Add(mModeButtons[i], cModeRects[i]);
    }
    for (int i = 0; i < cNumberOfModes; ++i)
        mModeButtons[i]->SetSwitchImages(images != nullptr ? (images->*cModeImages[i])() : nullptr);
    cUserControlSwitch* mode = mControls->Switch(0);
    // The two connections form a loop: a press sets the switch, and the switch's change sets the
    // group. It relies on one of them staying silent when it is given the value it already has.
    connect(mModeGroup, SIGNAL(SelectedButtonChanged(UBYTE)), mode, SLOT(SetState(UBYTE)));
    connect(mode, SIGNAL(StateChangedSignal(UBYTE)), mModeGroup, SLOT(SetSelectedButtonIndex(UBYTE)));

    mMeter = new cMeterWidget(this);
    mMeter->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed, QSizePolicy::DefaultType));
    // The count is written by hand and has to match the size of cThresholds.
    mMeter->SetStepped(10, cThresholds, cBasicMeterWidget::eAlignment(0));
    mMeter->Init(cMeterBottom, cMeterTop, cMeterWidget::METER_STYLE_DEFAULT,
                 images != nullptr ? images->GetDimensionMeterImages() : nullptr, cScaleOffset);
    // Kept in a local because LinkMeter() gets only a pointer to its characters, which must stay
    // valid during the call.
    const std::string name = FXControlUnitParts::UnitName("%s %d Left Tap Meter", this);
    FXControlUnitParts::LinkMeter(this, mMeter, name.c_str(), eMeterType(31))->SetAttackAndDecayStep(cAttack, cDecay);
    mControls->Add(mMeter, cMeterRect);
}

void cDimensionControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

// Binds just the two switches of the control table; the mode buttons have no binding of their own
// and act through the hidden switch.
void cDimensionControlUnit::CreateControls()
{
    mControls->CreateControls();
}
