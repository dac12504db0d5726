/*
 * Builds the delay options' widgets and ties them to the engine's delay settings in two passes.
 * CreateUI makes the temperature field, the unit lists and a driver for each; once the constructor
 * has scaled the widgets, CreateAssignments links those drivers to their parameters. A change in
 * the list of the owner's kind runs through DelayUnitsComboChanged, which switches the temperature
 * field on or off and emits DelayUnitsChanged. A new temperature word comes from the driver's
 * value interpreter through TemperatureFieldChanged, which emits it in degrees. A list's row index
 * is also the index into gDelayUnitsTable, so rows and table must keep one order.
 */
#include "TouchScreen/Forms/Delays/cDelayUnitsForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Delays/DelayUnitsTable.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

#include <string>

namespace DelayUnitsFormDetail
{
// For this form's captions only; the unit names in the lists are translated under
// DelayUnits::cContext.
constexpr char cContext[] = "cDelayUnitsForm";
// Touch-screen styles: the caption style (12 points, light grey) for the
// captions and the closed lists, the value-box style (12 points, white).
constexpr int cCaptionStyle = 14;
constexpr int cValueStyle = 25;

// Static because the temperature driver is given the format's address: one object, made on first
// use, outlives every form.
const cKVCCFormat& TemperatureFormat()
{
    static const cKVCCFormat format(cKVCCFormat::TEMP_C, cKVCCFormat::NO_DECIMAL_PLACES, false);
    return format;
}

QString Tr(const char* text)
{
    return QCoreApplication::translate(cContext, text);
}

const sFontStyle& Style(const iUIStyles& styles, int entry)
{
    return styles.TouchScreenFonts()->Style(entry);
}

// Puts the engine's host prefix before the settings object's name. Without a discovery, or without
// its discovery object, the prefix is empty and the bare name is used.
std::string SettingsName(const iUIStyles& styles)
{
    const cDiscovery* discovery = styles.EngineDiscoveryIfMade();
    const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    return (engine ? engine->GetHostPrefix() : std::string()) + DelayUnits::cSettingsObject;
}

} // namespace DelayUnitsFormDetail

// The order matters: CreateUI comes first, so that the scaling reaches the widgets it makes, and
// the links come last, when the fields, lists and signal connections that take their values exist.
// The services are kept by reference and read again in CreateAssignments.
cDelayUnitsForm::cDelayUnitsForm(const cTouchScreenServices& services, eDelayUnitsChannelType Kind, QWidget* Parent)
    : cFormBase(Parent)
    , mServices(services)
{
    setObjectName(QStringLiteral("DelayUnitsForm"));
    resize(300, 300);
    setWindowTitle(QString());
    mInputUnitsCombo = new cLabeledComponent(this);
    mInputUnitsCombo->setObjectName(QStringLiteral("mInputUnitsCombo"));
    mInputUnitsCombo->setGeometry(50, 60, 200, 60);
    mMixUnitsCombo = new cLabeledComponent(this);
    mMixUnitsCombo->setObjectName(QStringLiteral("mMixUnitsCombo"));
    mMixUnitsCombo->setGeometry(50, 130, 200, 60);
    mTemperatureTextField = new cLabeledComponent(this);
    mTemperatureTextField->setObjectName(QStringLiteral("mTemperatureTextField"));
    mTemperatureTextField->setGeometry(105, 210, 90, 65);

    CreateUI(Kind);
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreateAssignments(Kind);
}

cDelayUnitsForm::~cDelayUnitsForm() = default;

// These words begin the drivers' names, as in "Input Delay Mix Units Combo", so they are left
// untranslated, unlike the captions that go through Tr.
QString cDelayUnitsForm::KindName(eDelayUnitsChannelType Kind)
{
    switch (Kind)
    {
    case INPUT_DELAYS:
        return QStringLiteral("Input");
    case MIX_DELAYS:
        return QStringLiteral("Mix");
    case PAFL_DELAYS:
        return QStringLiteral("PAFL");
    }
    return QString();
}

// Makes one list with a row for each table entry and hands its driver back through Driver. The
// driver works by index, so row 2 stands for unit 2; sorting or skipping rows would select the
// wrong unit.
cListSelectionWidget* cDelayUnitsForm::CreateUnitsList(const QString& DriverName, cListboxControlDriverWrapper*& Driver)
{
    using namespace DelayUnitsFormDetail;
    auto* list = new cListSelectionWidget(this);
    list->Init(this, this, Style(mServices.GetStyles(), cCaptionStyle),
               Style(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_SELECTED),
               Style(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_NORMAL),
               Style(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_TOUCHED),
               Style(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    AddListSelectionWidget(list);
    for (int index = 0; index < cDelayUnitCount; ++index)
        list->AddItem(DelayUnits::Text(index), false);
    list->setFixedSize(200, 35);
    const QByteArray name = DriverName.toLatin1();
    cSyscallPollLocker lock;
    Driver = new cListboxControlDriverWrapper(list->GetUserControl(), name.constData(), mServices.GetControllers(),
                                              cListboxControlDriverWrapper::INDEX_DRIVER);
    return list;
}

void cDelayUnitsForm::CreateUI(eDelayUnitsChannelType Kind)
{
    using namespace DelayUnitsFormDetail;
    const QString kindName = KindName(Kind);

    // The temperature field is made before the lists, because DelayUnitsComboChanged uses it
    // without a null check and is connected to a list further down.
    mTemperatureField = new cValueWidget(this);
    mTemperatureField->setObjectName(QStringLiteral("TemperatureField"));
    mTemperatureField->Init(Style(mServices.GetStyles(), cValueStyle), cValueWidgetBase::eDisplayStyle(0));
    mTemperatureField->setFixedSize(80, 40);
    mTemperatureField->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    {
        const QByteArray name = QStringLiteral("%1 Delay Temperature TextField").arg(kindName).toLatin1();
        cSyscallPollLocker lock;
        mTemperatureFieldDriver = new cUserControlDriverWrapper(
            &TemperatureFormat(), mTemperatureField, name.constData(), DelayUnits::cLowestTemperatureWord,
            DelayUnits::cHighestTemperatureWord, false, mServices.GetControllers(), cUserControl::ABSOLUTE);
    }
    // Without an interpreter nothing is connected here, and TemperatureFieldChanged makes the same
    // check before reading a value.
    if (cKVCCValueInterpreterQObject* interpreter = mTemperatureFieldDriver->GetValueInterpreter())
    {
        mTemperatureField->ConnectToValueInterpreter(interpreter);
        connect(interpreter, &cKVCCValueInterpreterQObject::ValueChanged, this,
                &cDelayUnitsForm::TemperatureFieldChanged);
    }
    // Starts disabled, which agrees with the lists' first row: unit 0 needs no temperature.
    mTemperatureField->setEnabled(false);
    mTemperatureTextField->Init(Tr("Temperature"), Style(mServices.GetStyles(), cCaptionStyle), mTemperatureField, 2,
                                LABEL_ABOVE);

    // For PAFL the input list and its driver stay null, so users of their getters must allow for
    // that.
    if (Kind == PAFL_DELAYS)
        mInputUnitsCombo->hide();
    else
    {
        mInputUnitsList =
            CreateUnitsList(QStringLiteral("%1 Delay Input Units Combo").arg(kindName), mInputUnitsDriver);
        mInputUnitsList->setObjectName(QStringLiteral("InputUnitsList"));
        // Just one list per form is connected to the slot. The other is disabled and not
        // connected, so its changes neither touch the temperature field nor emit
        // DelayUnitsChanged.
        if (Kind == INPUT_DELAYS)
            connect(mInputUnitsList, &cListSelectionWidget::CurrentIndexChanged, this,
                    &cDelayUnitsForm::DelayUnitsComboChanged);
        else
            mInputUnitsList->setEnabled(false);
        mInputUnitsList->SetCurrentIndex(0);
        mInputUnitsCombo->Init(Tr("Input Delay Units"), Style(mServices.GetStyles(), cCaptionStyle), mInputUnitsList, 2,
                               LABEL_ABOVE);
    }

    mMixUnitsList = CreateUnitsList(QStringLiteral("%1 Delay Mix Units Combo").arg(kindName), mMixUnitsDriver);
    mMixUnitsList->setObjectName(QStringLiteral("MixUnitsList"));
    if (Kind != INPUT_DELAYS)
        connect(mMixUnitsList, &cListSelectionWidget::CurrentIndexChanged, this,
                &cDelayUnitsForm::DelayUnitsComboChanged);
    else
        mMixUnitsList->setEnabled(false);
    mMixUnitsList->SetCurrentIndex(0);
    if (Kind == PAFL_DELAYS)
    {
        // Centres the only list left, in design units as scaling comes later: with the form 300
        // wide, x is (300 - 200) / 2 = 50.
        mMixUnitsCombo->setGeometry((width() - 200) / 2, 55, 200, 70);
        mMixUnitsCombo->Init(Tr("PAFL Delay Units"), Style(mServices.GetStyles(), cCaptionStyle), mMixUnitsList, 2,
                             LABEL_ABOVE);
    }
    else
        mMixUnitsCombo->Init(Tr("Mix Delay Units"), Style(mServices.GetStyles(), cCaptionStyle), mMixUnitsList, 2,
                             LABEL_ABOVE);
}

void cDelayUnitsForm::CreateAssignments(eDelayUnitsChannelType Kind)
{
    // A value outside the three kinds leaves the drivers unlinked.
    if (Kind != INPUT_DELAYS && Kind != MIX_DELAYS && Kind != PAFL_DELAYS)
        return;
    const std::string settings = DelayUnitsFormDetail::SettingsName(mServices.GetStyles());
    cSyscallPollLocker lock;
    mTemperatureFieldDriver->Link(ParameterLink::AtMethod(settings.c_str(), DelayUnits::cTemperatureParameter), 0,
                                  true);
    // Null for PAFL, where CreateUI makes no input list.
    if (mInputUnitsDriver)
        mInputUnitsDriver->Link(ParameterLink::AtMethod(settings.c_str(), DelayUnits::cInputUnitsParameter), 0);
    // The PAFL list binds the mix units' parameter too.
    if (mMixUnitsDriver)
        mMixUnitsDriver->Link(ParameterLink::AtMethod(settings.c_str(), DelayUnits::cMixUnitsParameter), 0);
}

void cDelayUnitsForm::DelayUnitsComboChanged(int ComboIndex)
{
    // Checked before the cast to UBYTE below, which would turn an index of -1 into 255.
    if (ComboIndex < 0 || ComboIndex >= cDelayUnitCount)
    {
        KV_ERR("Delay units %d outside the table, ignored", ComboIndex);
        return;
    }
    // Done before the signal, so receivers find the field already in its new state. Index 1,
    // metres, enables it; index 3, samples, disables it.
    mTemperatureField->setEnabled(DelayUnits::NeedsTemperature(ComboIndex));
    emit DelayUnitsChanged(UBYTE(ComboIndex));
}

void cDelayUnitsForm::TemperatureFieldChanged()
{
    cKVCCValueInterpreterQObject* interpreter = mTemperatureFieldDriver->GetValueInterpreter();
    if (!interpreter)
        return;
    // The word is converted before it is emitted: 37888 gives (37888 - 32768) * 0.00390625 = 20
    // degrees C.
    emit TemperatureChanged(DelayUnits::TemperatureOfWord(interpreter->GetValue()));
}
