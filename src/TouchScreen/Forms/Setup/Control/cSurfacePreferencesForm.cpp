/*
 * Builds the surface preferences page and ties its switches to their values by two different
 * routes. The two display switches are driven by wrappers linked to parameters under the surface's
 * name, while the bank link switches pass through slots to the UI bank switcher manager and are
 * set back by its reports. Construction runs in a fixed order: widgets and drivers are made, the
 * children are scaled, the drivers are linked, and last the signals are connected and the bank
 * states read. Without a manager the page still works, but its bank switches change nothing.
 */
#include "TouchScreen/Forms/Setup/Control/cSurfacePreferencesForm.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "TouchScreen/Core/CustomRotaries/cCustomRotaryPopup.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "TouchScreen/Forms/Setup/Control/cCustomRotarySelectWidget.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace SurfacePreferencesFormDetail
{
namespace BSMP = BankSwitcherManagerProtocol;
constexpr char cLCDDriver[] = "Surface Prefs Display Parameter On LCD Switch";
constexpr char cNoSendsDriver[] = "Surface Prefs No Sends On Faders Switch";
constexpr int cTitleFontStyle = 2;

// For texts shared with other pages: they are looked up in the cUICommonTr context, whereas tr()
// uses this form's own. The disambiguation is part of the lookup, so changing it loses the
// translation and shows the source text.
QString Common(const char* text, const char* disambiguation)
{
    return QCoreApplication::translate("cUICommonTr", text, disambiguation);
}

// The panels' title height of 32 in screen pixels, truncated: a scale of 1.25 gives 40. The result
// has to fit in a byte, so the scale must stay below 8.
unsigned char TitleHeight()
{
    return static_cast<unsigned char>(cScreenScaling::GetScalingFactor() * 32);
}
} // namespace SurfacePreferencesFormDetail

eUnitType cSurfacePreferencesForm::CurrentSurfaceType(const iUIStyles& styles)
{
    // Held until the return, so the whole walk from discovery to unit to hardware happens under
    // one lock. A null at any step ends in eUnitTypeNone.
    cSyscallPollLocker lock;
    const cSurfaceDiscovery* discovery = styles.SurfaceDiscoveryIfMade();
    const cSurfaceDiscoveryObject* unit = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    const cSurfaceHardwareDiscoveryBase* hardware = unit ? unit->GetSurfaceHardwareDiscovery() : nullptr;
    return hardware ? hardware->GetUnitType() : eUnitTypeNone;
}

// The surface type is used once, to lay out the bank switches; a surface found later does not
// change a form already built.
cSurfacePreferencesForm::cSurfacePreferencesForm(cTouchScreenServices& services, QWidget* parent, eUnitType surfaceType,
                                                 cUIBankSwitcherManager* banks)
    : cFormBase(parent)
    , mServices(services)
{
    // Must precede CreateUI, which gets its fonts through StylesFor(this) and so needs the
    // services attached to this widget.
    cUIServices::Attach(this, &services);
    // An explicit manager wins. Otherwise the services' switcher is asked, and if there is none,
    // or it has no manager, mBanks stays null.
    if (!banks)
        if (const iUIBankSwitcher* switcher = services.GetBankSwitcher())
            banks = switcher->GetUIBankSwitcherManager();
    mBanks = banks;
    setObjectName(QStringLiteral("SurfacePreferencesForm"));
    mHelpKey = QStringLiteral("SurfacePreferences");
    CreateUI(surfaceType);
    // Comes after CreateUI because only children that already exist are scaled; the sizes given
    // there are in design units.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreateStaticAssignments(0);
    ConnectSignalSlots();
}

cSurfacePreferencesForm::~cSurfacePreferencesForm() = default;

// A custom rotary's open channel setup lies over the page: the page's
// bubbles would lie on it and point at what it hides. The setup's own show
// in any case.
bool cSurfacePreferencesForm::HelpKeysOnPath() const
{
    // A rotary without a popup counts as closed. One displayed popup is enough to return false.
    for (const cCustomRotarySelectWidget* rotary : mCustomRotaries)
        if (rotary && rotary->GetPopup() && rotary->GetPopup()->IsDisplayed())
            return false;
    return true;
}

// Creates all widgets and the two drivers but links and connects nothing. Each widget gets an
// object name, and the sizes are unscaled apart from the title heights, which go through
// TitleHeight.
void cSurfacePreferencesForm::CreateUI(eUnitType surfaceType)
{
    using namespace SurfacePreferencesFormDetail;
    // The form itself is scaled here, right after its design size is set, and its children later
    // by the constructor.
    resize(788, 510);
    cZEMScreenScaling::ScaleWidget(this);
    const cTouchScreenFontManager* fonts = cTouchScreenServices::StylesFor(this).TouchScreenFonts();
    const QString titled = QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");

    // The fixed panels fit the design size. Across, 7 + 549 + 6 + 204 + 7 makes 773 of 788; down,
    // the side column's 243 + 6 + 243 with margins of 7 makes 506 of 510.
    auto* main = new QHBoxLayout(this);
    main->setObjectName(QStringLiteral("mMainLayout"));
    main->setSpacing(6);
    main->setContentsMargins(7, 7, 7, 7);
    mCustomRotaryPanel = new cStyledPanel(this);
    mCustomRotaryPanel->setObjectName(QStringLiteral("mCustomRotaryPanel"));
    mCustomRotaryPanel->setFixedSize(549, 490);
    mCustomRotaryPanel->SetStyle(titled, false);
    mCustomRotaryPanel->SetFont(fonts->Style(cTitleFontStyle), false);
    mCustomRotaryPanel->SetTitle(tr("Custom Rotary Functions"), TitleHeight(), Qt::Horizontal, Qt::AlignHCenter);
    main->addWidget(mCustomRotaryPanel, 1);
    // Starts 40 down so that the rotaries clear the panel's title bar, which is 32 high in the
    // same units.
    auto* holder = new QWidget(mCustomRotaryPanel);
    holder->setObjectName(QStringLiteral("layoutWidget"));
    holder->setGeometry(0, 40, 561, 451);
    auto* rotaries = new QVBoxLayout(holder);
    rotaries->setObjectName(QStringLiteral("mCustomRotaryLayout"));
    rotaries->setContentsMargins(6, 2, 6, 6);
    // The index serves as the rotary's id, its place in mCustomRotaries and its object name's
    // number, so GetCustomRotary(2) returns the widget made for id 2.
    for (int id = 0; id < 4; ++id)
    {
        mCustomRotaries[id] = new cCustomRotarySelectWidget(mServices, eCustomRotaryId(id), this, mCustomRotaryPanel);
        mCustomRotaries[id]->setObjectName(QStringLiteral("CustomRotarySelectWidget%1").arg(id));
        rotaries->addWidget(mCustomRotaries[id]);
    }

    auto* side = new QVBoxLayout;
    side->setObjectName(QStringLiteral("mAltViewLayout"));
    side->setSpacing(6);
    main->addLayout(side);
    mSettingsPanel = new cStyledPanel(this);
    mSettingsPanel->setObjectName(QStringLiteral("mSettingsPanel"));
    mSettingsPanel->setFixedSize(204, 243);
    mSettingsPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    side->addWidget(mSettingsPanel, 1);
    auto* form = new QFormLayout(mSettingsPanel);
    form->setObjectName(QStringLiteral("formLayout"));
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->setVerticalSpacing(18);
    form->setContentsMargins(9, 18, 9, 9);
    // Makes one row of label and OFF/ON switch. The label goes out through the reference parameter
    // and the switch is the return value, so one call fills both members.
    const auto row = [&](const char* labelName, const QString& text, const char* holderName, const char* switchName,
                         cTextDisplay*& label) {
        label = new cTextDisplay(mSettingsPanel);
        label->setObjectName(QLatin1String(labelName));
        label->setMinimumSize(140, 40);
        label->setMaximumWidth(140);
        label->SetFontStyle(ConfigFormParts::LabelFont(mServices.GetStyles()));
        label->SetText(text);
        label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->SetTextWrapMode(Qt::TextWordWrap);
        // The switch sits in a plain holder instead of directly in the form layout, which keeps
        // its own geometry: 5 above, 30 high and 5 below centre it in the 40 of the label beside
        // it.
        auto* field = new QWidget(mSettingsPanel);
        field->setObjectName(QLatin1String(holderName));
        field->setMinimumSize(40, 40);
        auto* made = new cSwitchWidget(field);
        made->setObjectName(QLatin1String(switchName));
        made->setGeometry(0, 5, 40, 30);
        made->setMinimumSize(40, 30);
        SetSwitchWidgetStyleAndFonts(made, QStringLiteral("LATCHING_GREY_GREEN"));
        made->SetLabelText(Common("OFF", "Button label"), Common("ON", "Button label"));
        form->addRow(label, field);
        return made;
    };
    mParameterOnLCDSwitch = row("mParameterOnLCDLabel", tr("Display Parameter Values On LCD"), "widget",
                                "mParameterOnLCDSwitch", mParameterOnLCDLabel);
    mNoSendsOnFadersSwitch = row("mNoSendsOnFadersLabel", tr("No Sends On Faders"), "widget_2",
                                 "mNoSendsOnFadersSwitch", mNoSendsOnFadersLabel);
    {
        // The block limits the lock to the making of the two drivers. They are only tied to their
        // switches here; what they control is set by CreateStaticAssignments.
        cSyscallPollLocker lock;
        mParameterOnLCDDriver = new cSwitchControlDriverWrapper(mParameterOnLCDSwitch, cLCDDriver);
        mNoSendsOnFadersDriver = new cSwitchControlDriverWrapper(mNoSendsOnFadersSwitch, cNoSendsDriver);
    }

    mLayerLinkPanel = new cStyledPanel(this);
    mLayerLinkPanel->setObjectName(QStringLiteral("mLayerLinkPanel"));
    mLayerLinkPanel->setFixedSize(204, 243);
    mLayerLinkPanel->SetStyle(titled, false);
    mLayerLinkPanel->SetFont(fonts->Style(cTitleFontStyle), false);
    mLayerLinkPanel->SetTitle(tr("Layer Link"), TitleHeight(), Qt::Horizontal, Qt::AlignHCenter);
    side->addWidget(mLayerLinkPanel, 1);
    auto* column = new QVBoxLayout(mLayerLinkPanel);
    column->setObjectName(QStringLiteral("verticalLayout_5"));
    column->setSpacing(9);
    // The top margin of 50 leaves room for the title bar, since the layout covers the whole panel.
    column->setContentsMargins(5, 50, 5, 0);
    auto* switches = new QHBoxLayout;
    switches->setObjectName(QStringLiteral("mBankSwitchLayout"));
    switches->setSpacing(5);
    column->addLayout(switches);
    column->addStretch();
    // The order matters: index 0 is left, 1 middle and 2 right, as in the slots, in
    // LayerLinkChanged and in the calls to the manager.
    const char* const names[3] = {"mLeftBankLinkSwitch", "mMiddleBankLinkSwitch", "mRightBankLinkSwitch"};
    for (int bank = 0; bank < 3; ++bank)
    {
        auto* made = new cSwitchWidget(mLayerLinkPanel);
        made->setObjectName(QLatin1String(names[bank]));
        made->setMinimumHeight(30);
        SetSwitchWidgetStyleAndFonts(made, QStringLiteral("LATCHING_GREY_GREEN"));
        switches->addWidget(made);
        mBankLinkSwitches[bank] = made;
    }
    const QString bankLabel = Common("Bank %1", "%1:Bank number");
    // All three switches exist on every surface, so code that indexes them needs no check of the
    // type. Only their labels and visibility differ.
    switch (surfaceType)
    {
    case eUnitTypeZEM120Surface:
    case eUnitTypeZandrelSurface:
    case eUnitTypeBrevixSurface:
        // With two banks the outer switches are used and the middle one is hidden. The right
        // switch therefore reads Bank 2 while its index stays 2, so the label must not be used to
        // work out the index.
        mBankLinkSwitches[0]->SetLabelText(bankLabel.arg(1));
        mBankLinkSwitches[1]->hide();
        mBankLinkSwitches[2]->SetLabelText(bankLabel.arg(2));
        break;
    case eUnitTypeZEM168Surface:
    case eUnitTypeZEM216Surface:
        for (int bank = 0; bank < 3; ++bank)
            mBankLinkSwitches[bank]->SetLabelText(bankLabel.arg(bank + 1));
        break;
    case eUnitTypeUlmixSurface:
        // Hides the whole panel; its switches are still connected and updated like the others.
        mLayerLinkPanel->hide();
        break;
    default:
        // Also reached with eUnitTypeNone, when no surface was found. The switches then stay
        // visible without labels.
        KV_ERR("Unhandled unit type");
        break;
    }
    // Made last, because Qt stacks a new child above its earlier siblings and this one has to lie
    // over the panels.
    new cPermissionBlockingWidget(this, eUserPermissionControlSetup);
}

void cSurfacePreferencesForm::CreateStaticAssignments(UBYTE remove)
{
    using namespace SurfacePreferencesFormDetail;
    // The manager's name is the surface prefix joined with the protocol name. It is kept in a
    // local because the c_str() pointers passed to both links below must stay valid during those
    // calls.
    const std::string manager = UnitObjectName::Join(mServices.GetSurfacePrefix().toStdString(), BSMP::cName);
    // Without a usable name neither switch is linked or unlinked; the form stays up and only the
    // log tells of it.
    if (manager.empty())
    {
        KV_ERR("Surface preferences not linked: the surface's name is refused");
        return;
    }
    mParameterOnLCDDriver->Link(ParameterLink::AtMethod(manager.c_str(), BSMP::Method(BSMP::P_DISPLAY_VALUES)), remove,
                                1);
    mNoSendsOnFadersDriver->Link(ParameterLink::AtMethod(manager.c_str(), BSMP::Method(BSMP::P_NO_SENDS)), remove, 1);
}

void cSurfacePreferencesForm::ConnectSignalSlots()
{
    // The signal carries the new state but not which switch sent it, so each bank has its own
    // slot.
    connect(mBankLinkSwitches[0], &cSwitchWidget::StateChangedSignal, this,
            &cSurfacePreferencesForm::LeftBankLinkSwitchStateChanged);
    connect(mBankLinkSwitches[1], &cSwitchWidget::StateChangedSignal, this,
            &cSurfacePreferencesForm::MiddleBankLinkSwitchStateChanged);
    connect(mBankLinkSwitches[2], &cSwitchWidget::StateChangedSignal, this,
            &cSurfacePreferencesForm::RightBankLinkSwitchStateChanged);
    // The connections above are harmless without a manager, as BankLinkSwitchStateChanged tests
    // for it again.
    if (!mBanks)
        return;
    // Reports from the message pump arrive queued.
    connect(mBanks, &cUIBankSwitcherManager::LayerLinkChanged, this, &cSurfacePreferencesForm::LayerLinkChanged);
    // The states are read after connecting to the reports, so a change in between is not missed.
    // If setting a switch raises its signal, the slot finds the manager already holding that value
    // and stops.
    for (int bank = 0; bank < 3; ++bank)
        mBankLinkSwitches[bank]->SetState(BoolToUBYTE(mBanks->GetBankLayerLinked(UBYTE(bank))));
}

void cSurfacePreferencesForm::LeftBankLinkSwitchStateChanged(UBYTE State)
{
    BankLinkSwitchStateChanged(eBankLeft, UBYTEToBool(State));
}

void cSurfacePreferencesForm::MiddleBankLinkSwitchStateChanged(UBYTE State)
{
    BankLinkSwitchStateChanged(eBankMiddle, UBYTEToBool(State));
}

void cSurfacePreferencesForm::RightBankLinkSwitchStateChanged(UBYTE State)
{
    BankLinkSwitchStateChanged(eBankRight, UBYTEToBool(State));
}

// Writes only when the manager holds another value, which breaks the circle of switch, manager,
// report and switch. Linking bank 0 sets the manager once; when the report sets the switch again,
// both sides are true and nothing more is sent. mBanks is a QPointer, so it reads as null once the
// manager is destroyed, and a press then has no effect.
void cSurfacePreferencesForm::BankLinkSwitchStateChanged(int bank, bool linked)
{
    if (mBanks && mBanks->GetBankLayerLinked(UBYTE(bank)) != linked)
        mBanks->SetBankLayerLinked(UBYTE(bank), linked);
}

void cSurfacePreferencesForm::LayerLinkChanged(UBYTE BankIndex, bool Linked)
{
    // Guards the array of three. The index is unsigned, so one comparison covers every bad value.
    if (BankIndex > 2)
    {
        KV_ERR("Unknown bank %d", int(BankIndex));
        return;
    }
    // Only the display follows here; the manager is the source of the value. A hidden middle
    // switch is kept up to date too.
    mBankLinkSwitches[BankIndex]->SetState(BoolToUBYTE(Linked));
}
