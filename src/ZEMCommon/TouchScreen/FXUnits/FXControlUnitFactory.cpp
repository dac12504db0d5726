#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"

#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/FXUnits/BucketBrigadeControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/DeEsserControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/DigitalDelaySubTsControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/DimensionControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/ModulatorChorusControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/ModulatorDoublerControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/ModulatorFlangerControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/ModulatorPhaserControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/ModulatorSymphonicControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompressorControlUnits.h"
#include "ZEMCommon/TouchScreen/FXUnits/NullFXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/PitchDoublerControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/RotarySpeakerControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/SDRAMTestFXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/SDRAMTestV2FXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/SDRAMTestV3FXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/SDRAMTestV4FXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/StereoBeatDelayControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/StereoDelayControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/SubHarmonicFXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/TQR1FXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/TestFXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/TransientDesignerControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/VocalShifterControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"

namespace FXControlUnitFactory
{
// The one maker of every panel.
using tMaker = cFXControlUnitBase* (*)(const char*, cFormBase*, cFXUnit*, const sFXUnitContext&);

template<typename tPanel>
cFXControlUnitBase* Make(const char* name, cFormBase* parent, cFXUnit* unit, const sFXUnitContext& context)
{
    return new tPanel(name, parent, unit, context);
}

struct sPanelRow
{
    eFXUnitType mType;
    tMaker mMaker;
};

// The unit types with a panel of their own; every other type gets the
// generic one.
const sPanelRow cPanels[] = {
    {FX_UNIT_EMPTY_RACK, &Make<cNullFXControlUnit>},
    {FX_UNIT_TQR, &Make<cTQR1FXControlUnit>},
    {FX_UNIT_TAPE_DELAY, &Make<cTapeDelayControlUnit>},
    {FX_UNIT_ECHO, &Make<cEchoControlUnit>},
    {FX_UNIT_DYNAMIC_EQ4, &Make<cDynamicEQ4ControlUnit>},
    {FX_UNIT_MULTI_BAND_COMP_FOUR, &Make<cMultiBCompressorFourControlUnit>},
    {FX_UNIT_MULTI_BAND_COMP_THREE, &Make<cMultiBCompressorThreeControlUnit>},
    {FX_UNIT_BUCKET_BRIGADE, &Make<cBucketBrigadeControlUnit>},
    {FX_UNIT_STEREO_TAP_DELAY, &Make<cStereoBeatDelayControlUnit>},
    {FX_UNIT_TWO_TAP_DIGITAL_DELAY, &Make<cDigitalDelaySubTsControlUnit>},
    {FX_UNIT_STEREO_DELAY, &Make<cStereoDelayControlUnit>},
    {FX_UNIT_FLANGER, &Make<cModulatorFlangerControlUnit>},
    {FX_UNIT_CHORUS, &Make<cModulatorChorusControlUnit>},
    {FX_UNIT_DOUBLER, &Make<cModulatorDoublerControlUnit>},
    {FX_UNIT_SYMPHONIC, &Make<cModulatorSymphonicControlUnit>},
    {FX_UNIT_PHASER, &Make<cModulatorPhaserControlUnit>},
    {FX_UNIT_GATED_VERB, &Make<cGatedVerbControlUnit>},
    {FX_UNIT_PITCH_DOUBLER, &Make<cPitchDoublerControlUnit>},
    {FX_UNIT_VOCAL_SHIFT, &Make<cVocalShifterControlUnit>},
    {FX_UNIT_TRANSIENT, &Make<cTransientDesignerControlUnit>},
    {FX_UNIT_DE_ESSER, &Make<cDeEsserControlUnit>},
    {FX_UNIT_DIMENSION, &Make<cDimensionControlUnit>},
    {FX_UNIT_ROTATOR, &Make<cRotarySpeakerControlUnit>},
    {FX_UNIT_SUB_HARMONIC_SYNTH, &Make<cSubHarmonicFXControlUnit>},
    {FX_UNIT_SDRAM_TEST, &Make<cSDRAMTestFXControlUnit>},
    {FX_UNIT_SDRAM_TEST_V2, &Make<cSDRAMTestV2FXControlUnit>},
    {FX_UNIT_SDRAM_TEST_V3, &Make<cSDRAMTestV3FXControlUnit>},
    {FX_UNIT_SDRAM_TEST_V4, &Make<cSDRAMTestV4FXControlUnit>},
};

tMaker MakerFor(eFXUnitType type)
{
    for (const sPanelRow& row : cPanels)
        if (row.mType == type)
            return row.mMaker;
    return &Make<cTestFXControlUnit>;
}

// Over the whole panel, with the release beside it.
void AddPermissionOverlay(cFXControlUnitBase* panel)
{
    auto* overlay = new cPermissionBlockingWidget(panel, eUserPermissionFXParameters);
    new cFXPermissionRelease(panel, overlay);
}
} // namespace FXControlUnitFactory

cFXControlUnitBase* cFXControlUnitFactory::CreateFXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                               const sFXUnitContext& context)
{
    cFXControlUnitBase* panel =
        FXControlUnitFactory::MakerFor(fxUnit->GetSFXUnitType().mUnitType)(name, parent, fxUnit, context);
    if (fxUnit->GetSFXUnitType().mUnitType != FX_UNIT_EMPTY_RACK)
        FXControlUnitFactory::AddPermissionOverlay(panel);
    return panel;
}

cFXPermissionRelease::cFXPermissionRelease(cFXControlUnitBase* panel, cPermissionBlockingWidget* overlay)
    : QObject(overlay)
    , mPanel(panel)
    , mOverlay(overlay)
{
    if (iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(panel))
    {
        cUserPermissionSignals* source = permissions->SignalSource();
        connect(source, &cUserPermissionSignals::PermissionChanged, this, &cFXPermissionRelease::PermissionChanged);
        connect(source, &cUserPermissionSignals::CurrentUserChanged, this, &cFXPermissionRelease::PermissionChanged);
    }
}

void cFXPermissionRelease::PermissionChanged()
{
    if (!mOverlay->GetPermissionState())
        cFormServices::ReleaseExternalControllerWithin(mPanel);
}
