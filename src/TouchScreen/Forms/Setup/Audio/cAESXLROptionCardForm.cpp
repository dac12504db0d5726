/*
 * Lays out a sample-rate list and three bypass switches whatever the card, then centres and hides
 * the switches by card type. CreateAssignments makes one driver for the rate and one for each
 * input the card has, connects them both ways to the widgets and links them to the card's object.
 * A change in a widget goes into its driver, and a change in the driver sets the widget. A refused
 * type or port leaves the form without drivers, which is why the slots that write to one test it
 * for null.
 */
#include "TouchScreen/Forms/Setup/Audio/cAESXLROptionCardForm.h"

#include "KVNet/Core/cSyscall.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Setup/Audio/AudioSetupParts.h"
#include "ZEMCommon/TouchScreen/OptionCards/cOptionCard.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

namespace AESXLROptionCardForm
{
using namespace OptionCardProtocol;
// The rate driver's name takes the port; the bypass driver's name takes the port and then the
// input counted from 1.
constexpr char cRateDriverFormat[] = "AES XLR Port %d Sample Rate Switch";
constexpr char cBypassDriverFormat[] = "AES XLR Port %d In %d Src Bypass Switch";
// List rows from the highest rate down and the card's values for them.
constexpr UBYTE cRowRates[] = {3, 2, 1, 0};
const char* const cRowTexts[] = {"96kHz", "88.2kHz", "48kHz", "44.1kHz"};
// The switches' designed places.
constexpr int cSwitchX[] = {150, 317, 485};
constexpr int cSwitchY = 270;
constexpr int cSwitchWidth = 100;
constexpr int cSwitchHeight = 80;

bool IsAESXLR(eOptionCardType type)
{
    // The range test needs the card types from eAesXlr0In5Out to eAesXlr3In2Out to be consecutive,
    // in order of their inputs.
    return type >= eAesXlr0In5Out && type <= eAesXlr3In2Out;
}
int InputsOf(eOptionCardType type)
{
    // The distance from the type without inputs is the number of inputs, so eAesXlr2In3Out gives
    // 2; a type outside the range gives 0.
    return IsAESXLR(type) ? type - eAesXlr0In5Out : 0;
}
} // namespace AESXLROptionCardForm

cAESXLROptionCardForm::cAESXLROptionCardForm(int portIndex, cOptionCard* card, cFormBase* parentForm,
                                             const cTouchScreenServices* services, QWidget* parent)
    : QWidget(parent)
    , mServices(services)
    , mParentForm(parentForm)
{
    using namespace AESXLROptionCardForm;
    using namespace AudioSetupParts;
    setObjectName(QStringLiteral("cAESXLROptionCardForm"));
    resize(Sized(cDesignWidth, cDesignHeight));
    // A missing card is treated as eNoOptionCard, so no call below needs the card pointer.
    const eOptionCardType type = card ? card->GetType() : eNoOptionCard;

    mSampleRateComponent = new cLabeledComponent(this);
    mSampleRateComponent->setObjectName(QStringLiteral("mSampleRateComponent"));
    mSampleRateComponent->setGeometry(Place(267, 70, 200, 80));
    mSampleRateList = new cListSelectionWidget(this);
    mSampleRateList->setObjectName(QStringLiteral("mSampleRateList"));
    InitList(mSampleRateList, mParentForm);
    mSampleRateList->setFixedSize(Sized(200, 35));
    for (const char* text : cRowTexts)
        mSampleRateList->AddItem(QString::fromLatin1(text), false);
    // Row 0 is also the value CreateAssignments puts into the rate driver before it links it.
    mSampleRateList->SetCurrentIndex(0);
    mSampleRateComponent->Init(tr("Output Sample Rate"), Font(cLabelStyle), mSampleRateList, 2, LABEL_ABOVE);
    mSrcBypassText = new cTextDisplay(tr("Input SRC Bypass"), Font(cLabelStyle), this);
    mSrcBypassText->setObjectName(QStringLiteral("mSrcBypassLabel"));
    mSrcBypassText->setGeometry(Place(267, 230, 200, 35));
    mSrcBypassText->SetAlignment(Qt::AlignCenter);

    // The designed places, centred on the form for one and for two inputs.
    std::array<int, cInputs> x{};
    for (int input = 0; input < cInputs; ++input)
        x[size_t(input)] = cSwitchX[input];
    // A single switch goes to (734 - 100) / 2 = 317, the middle one of the three designed places.
    if (type == eAesXlr1In4Out)
        x[0] = (cDesignWidth - cSwitchWidth) / 2;
    else if (type == eAesXlr2In3Out)
    {
        // The two switches span 150 to 417, a block 267 wide. Centred it starts at (734 - 267) / 2
        // = 233, so the shift is 83 and the switches land at 233 and 400, with their spacing kept.
        const int shift = (cDesignWidth - (cSwitchX[1] + cSwitchWidth - cSwitchX[0])) / 2 - cSwitchX[0];
        x[0] += shift;
        x[1] += shift;
    }
    for (int input = 0; input < cInputs; ++input)
    {
        auto* ignore = new cSwitchWidget(this);
        ignore->setObjectName(QStringLiteral("mSrcBypass%1").arg(input + 1));
        ignore->setFixedSize(Sized(55, 30));
        SetSwitchWidgetStyleAndFonts(ignore, QStringLiteral("LATCHING_GREY_GREEN"));
        auto* holder = new cLabeledComponent(QString::number(input + 1), Font(cLabelStyle), ignore, this);
        holder->setGeometry(Place(x[size_t(input)], cSwitchY, cSwitchWidth, cSwitchHeight));
        mSwitches[size_t(input)] = ignore;
        mHolders[size_t(input)] = holder;
    }
    if (!IsAESXLR(type))
        KV_ERR("Invalid option card type %d", int(type));
    else
    {
        const int inputs = InputsOf(type);
        // The caption goes as well when the card has no input, since it would stand over an empty
        // row.
        mSrcBypassText->setVisible(inputs > 0);
        for (int input = 0; input < cInputs; ++input)
            mHolders[size_t(input)]->setVisible(input < inputs);
    }
    CreateAssignments(portIndex, type);
}

cAESXLROptionCardForm::~cAESXLROptionCardForm()
{
    // The drivers go under the lock, while the widgets their slots set still exist: the child
    // widgets are deleted later, by the base class. Pointers left null by a refused card or an
    // absent input are harmless to delete.
    cSyscallPollLocker lock;
    delete mSampleRateDriver;
    for (cQtSignalSlotSwitchDriver* driver : mBypassDrivers)
        delete driver;
}

// To be called once for a form, as the constructor does: it stores new drivers and adds
// connections without removing earlier ones.
void cAESXLROptionCardForm::CreateAssignments(int portIndex, OptionCardProtocol::eOptionCardType type)
{
    using namespace AESXLROptionCardForm;
    using namespace AudioSetupParts;
    if (!IsAESXLR(type))
    {
        KV_ERR("Invalid option card type %d", int(type));
        return;
    }
    // The range is checked before the conversion to UBYTE, which would turn 256 into the valid
    // port 0.
    if (portIndex < 0 || portIndex > cLastPort)
    {
        KV_ERR("Unexpected port number %d", portIndex);
        return;
    }
    mCardObjectName = PortObjectName(mServices, UBYTE(portIndex), cAESXLRNameFormat);
    using tNetSlot = void (cAESXLROptionCardForm::*)(bool);
    using tUISlot = void (cAESXLROptionCardForm::*)(UBYTE);
    // The signals carry no input number, so each input gets a slot of its own, picked from these
    // tables by index.
    const tNetSlot netSlots[cInputs] = {&cAESXLROptionCardForm::Src1BypassChangedFromNet,
                                        &cAESXLROptionCardForm::Src2BypassChangedFromNet,
                                        &cAESXLROptionCardForm::Src3BypassChangedFromNet};
    const tUISlot uiSlots[cInputs] = {&cAESXLROptionCardForm::Src1BypassChangedFromUI,
                                      &cAESXLROptionCardForm::Src2BypassChangedFromUI,
                                      &cAESXLROptionCardForm::Src3BypassChangedFromUI};
    cSyscallPollLocker lock;
    for (int input = InputsOf(type) - 1; input >= 0; --input)
    {
        const std::string name = LocalName(cBypassDriverFormat, portIndex, input + 1);
        auto* driver = new cQtSignalSlotSwitchDriver(name.c_str(), 50, true);
        mBypassDrivers[size_t(input)] = driver;
        connect(driver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this, netSlots[input]);
        connect(mSwitches[size_t(input)], &cSwitchWidget::StateChangedSignal, this, uiSlots[input]);
        // An empty object name leaves the driver unlinked but still made and connected, so the
        // switch keeps working locally.
        if (!mCardObjectName.empty())
            driver->Link(ParameterLink::At(mCardObjectName, AESXLRCardProtocol::eSRCBypass, UBYTE(input)),
                         ParameterLink::cLink, ParameterLink::cSync);
    }
    const std::string rateName = LocalName(cRateDriverFormat, portIndex);
    mSampleRateDriver = new cQtSignalSlotSwitchDriver(rateName.c_str(), 50, true);
    const int row = mSampleRateList->CurrentIndex();
    // Set before the connection below, so this starting value cannot come back through
    // SampleRateChangedFromNet. A list without a valid row starts at value 3, the 96kHz row.
    mSampleRateDriver->SetValue(row >= 0 && row < 4 ? cRowRates[row] : cRowRates[0]);
    connect(mSampleRateDriver, qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cAESXLROptionCardForm::SampleRateChangedFromNet);
    connect(mSampleRateList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cAESXLROptionCardForm::SampleRateChangedFromUI);
    // Linking comes after the connections, so that a value arriving with the sync finds its slot
    // in place.
    if (!mCardObjectName.empty())
        mSampleRateDriver->Link(ParameterLink::At(mCardObjectName, AESXLRCardProtocol::eOutputSampleRate),
                                ParameterLink::cLink, ParameterLink::cSync);
}

void cAESXLROptionCardForm::SampleRateChangedFromUI(int Index)
{
    // A row outside the table sends nothing, and the driver is null when CreateAssignments refused
    // the type or port.
    if (Index >= 0 && Index < 4 && mSampleRateDriver)
        mSampleRateDriver->SetValue(AESXLROptionCardForm::cRowRates[Index]);
}

void cAESXLROptionCardForm::SampleRateChangedFromNet(int Value)
{
    // An unknown value is traced and the list keeps its row, since it has none to show for it.
    if (Value < 0 || Value > 3)
    {
        KV_ERR("Unknown sample rate received %d", Value);
        return;
    }
    // Reverses cRowRates: value 1, 48kHz, selects row 2.
    mSampleRateList->SetCurrentIndex(3 - Value);
}

// The input is used as an array index without a check; the three slots in the header pass 0 to 2.
void cAESXLROptionCardForm::BypassChangedFromNet(int input, bool bypass)
{
    mSwitches[size_t(input)]->SetState(bypass ? 1 : 0);
}

void cAESXLROptionCardForm::BypassChangedFromUI(int input, UBYTE state)
{
    // Null for an input the card lacks: a card with two inputs leaves the third entry empty, so a
    // change there goes nowhere.
    if (cQtSignalSlotSwitchDriver* driver = mBypassDrivers[size_t(input)])
        driver->SetValue(state);
}
