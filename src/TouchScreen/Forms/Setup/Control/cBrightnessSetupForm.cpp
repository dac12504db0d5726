/*
 * Builds a grid of six rotaries from one table and links each to a brightness parameter of the
 * surface. The constructor makes empty cells and scales them, CreateUI puts a rotary in each cell
 * and wraps it in a driver, and CreateAssignments links the drivers, so the three steps must stay
 * in that order. One control index runs through the table, the cells, the rotaries, the wrappers
 * and the surface's parameter numbers. Moving a table row therefore changes which parameter its
 * rotary drives.
 */
#include "TouchScreen/Forms/Setup/Control/cBrightnessSetupForm.h"

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "Surface/Protocol/LEDBrightnessProtocol.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>

#include <cstdio>

namespace BrightnessSetupFormDetail
{
// The fixed data of one rotary. The label is shown translated, while the word goes into the
// driver's name untranslated, so that name is the same in every language.
struct sControl
{
    const char* mLabel;
    const char* mWord;
    // The limits handed to the driver wrapper; they differ per control, for example 4 to 200 for
    // the switch backlights and 0 to 2048 for the balance.
    UWORD mLower;
    UWORD mUpper;
    // The grid cell, which is independent of the parameter order: control 3, the touch screen,
    // sits at row 0, column 0, and control 0 at row 1, column 0.
    int mRow;
    int mColumn;
};
// In parameter order, from PARAMETER_BASE on.
const sControl cControlTable[cBrightnessSetupForm::cControls] = {
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "LEDs"), "LED", 4, 1020, 1, 0},
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "Switch Backlights"), "Switch Backlight", 4, 200, 1, 1},
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "Strip LCDs"), "Strip LCD", 4, 1020, 1, 2},
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "Touchscreen"), "TFT", 0, 1020, 0, 0},
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "LED Strip"), "LED Strip", 0, 1024, 0, 1},
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "LED Strip Balance"), "LED Strip Balance", 0, 2048, 0, 2},
};
// The order the rotaries are built in.
constexpr int cBuildOrder[cBrightnessSetupForm::cControls] = {0, 2, 1, 3, 4, 5};
// The index of the "Touchscreen" row in cControlTable; it has to follow that row if the table
// changes.
constexpr int cTouchScreen = 3;
constexpr char cNamePattern[] = "%s LED Brightness Rotary";
} // namespace BrightnessSetupFormDetail

using namespace BrightnessSetupFormDetail;

cBrightnessSetupForm::cBrightnessSetupForm(cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    cUIServices::Attach(this, &services);
    setObjectName(QStringLiteral("BrightnessSetupForm"));
    mHelpKey = QStringLiteral("Brightness");
    resize(758, 508);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(7, 7, 7, 7);
    mBackgroundPanel = new cStyledPanel(this);
    mBackgroundPanel->setObjectName(QStringLiteral("mBackgroundPanel"));
    layout->addWidget(mBackgroundPanel);
    auto* panelLayout = new QVBoxLayout(mBackgroundPanel);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("mGridLayout"));
    grid->setVerticalSpacing(100);
    panelLayout->addLayout(grid);
    for (int control = 0; control < cControls; ++control)
    {
        auto* cell = new cLabeledComponent(mBackgroundPanel);
        cell->setFixedSize(160, 120);
        grid->addWidget(cell, cControlTable[control].mRow, cControlTable[control].mColumn);
        mCells[size_t(control)] = cell;
    }
    // Scaling runs while the cells are still empty. The rotaries are created afterwards in
    // CreateUI, so this pass does not reach them.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreateUI();
    // Needs the wrappers that CreateUI has just made. The 0 is passed on as the remove argument of
    // each link.
    CreateAssignments(0);
    // No permission guards the brightness: any user may dim the surface.
}

cBrightnessSetupForm::~cBrightnessSetupForm() = default;

void cBrightnessSetupForm::CreateUI()
{
    mBackgroundPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    const iUIImages* pictures = mServices.GetImages();
    cRotaryImages* images = pictures ? pictures->GetRotaryImages() : nullptr;
    // The build order is a permutation of all indices and each result is stored under its control
    // index, so no slot stays null. An index left out here would give the wrapper loop below a
    // null rotary.
    for (int control : cBuildOrder)
    {
        auto* rotary = new cRotaryWidget(this);
        // Without an image manager the rotary is still built and linked, only without these pot
        // images.
        if (images)
            rotary->SetAffinePotImages(images->GetGreyRotary(cRotaryWidget::eStandardRotarySizes(0)), true);
        rotary->EnableExternalControlEffect(true);
        mCells[size_t(control)]->Init(
            QCoreApplication::translate("cBrightnessSetupForm", cControlTable[control].mLabel),
            ConfigFormParts::LabelFont(mServices.GetStyles()), rotary, 2, LABEL_ABOVE);
        mRotaries[size_t(control)] = rotary;
    }
    cExternalControllerManager* controllers = mServices.GetControllers();
    // Held to the end of the method, so it spans the construction of all the wrappers.
    cSyscallPollLocker lock;
    for (int control = 0; control < cControls; ++control)
    {
        // The longest word, "LED Strip Balance", gives a name of 39 characters, which fits with
        // its terminator.
        char name[64];
        std::snprintf(name, sizeof name, cNamePattern, cControlTable[control].mWord);
        mWrappers[size_t(control)] = new cUserControlDriverWrapper(
            &gFormatNoUnits, mRotaries[size_t(control)], name, cControlTable[control].mLower,
            cControlTable[control].mUpper, false, controllers, cUserControl::ABSOLUTE);
    }
}

// Joins parameter P_LEDS + control of the surface's object to PARAMETER_BASE of that control's own
// driver. Control 3, for example, pairs P_LEDS + 3 with the driver named "TFT LED Brightness
// Rotary".
void cBrightnessSetupForm::CreateAssignments(UBYTE remove)
{
    const std::string source =
        UnitObjectName::Join(mServices.GetSurfacePrefix().toStdString(), LEDBrightnessProtocol::cObjectName);
    // An empty name means the join was refused. The form then stays usable as a window, but none
    // of its rotaries is linked.
    if (source.empty())
    {
        KV_ERR("Brightness controls not linked: the surface's name is refused");
        return;
    }
    for (int control = 0; control < cControls; ++control)
    {
        const cNetObject* driver = mWrappers[size_t(control)]->GetAudioObject();
        // A wrapper without an audio object is skipped alone; the remaining controls are still
        // linked.
        if (!driver)
            continue;
        ParameterLink::Make({{ParameterLink::AtMethod(source, UWORD(LEDBrightnessProtocol::P_LEDS + control)),
                              ParameterLink::AtMethod(driver->GetName(), PARAMETER_BASE), true, ParameterLink::cSync}},
                            remove);
    }
}

void cBrightnessSetupForm::ConnectTFTBrightnessControl()
{
    cUserControlDriverWrapper* touchScreen = mWrappers[cTouchScreen];
    {
        // The inner block releases the lock once the value is posted, before the connection is
        // requested below.
        cSyscallPollLocker lock;
        touchScreen->PostContinuousControllerValue(touchScreen->GetControllerRangeUpper());
    }
    // The touch screen's controller manager attaches the rotary, unless it is.
    if (cKVCCValueInterpreterQObject* interpreter = touchScreen->GetValueInterpreter())
        interpreter->ConnectionRequested();
}
