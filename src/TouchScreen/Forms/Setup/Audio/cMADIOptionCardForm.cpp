/*
 * Builds the setup page of a MADI card from plain widgets and links its redundancy, input routing
 * and aux BNC controls to the port's setup object. The routing buttons and a hidden switch mirror
 * each other: a button press packs the buttons into one byte for the switch, and a new byte from
 * the switch is spread over the buttons. The aux BNC mode goes through a driver of its own,
 * because list rows and card modes are numbered differently. Widgets come first in the
 * constructor, then the drivers under the poll lock, since the slots reach for widgets that must
 * exist by then.
 */
#include "TouchScreen/Forms/Setup/Audio/cMADIOptionCardForm.h"

#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Setup/Audio/AudioSetupParts.h"
#include "TouchScreen/Forms/Setup/Audio/cMADIOptionCardStatusNetObject.h"
#include "TouchScreen/Forms/Setup/Audio/cMADIOptionCardStatusWidget.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QCoreApplication>

// The aux BNC socket's modes by value; the list offers 0, 1 and 3.
const char* const gMADIAuxBNCModeNames[] = {
    QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "In 1 Thru"),
    QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "Out 1 Mirror"),
    QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "Word Clock In"),
    QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "Word Clock Out"),
};

namespace MADIOptionCardForm
{
// The number put into these names is port + 1, so port 0 gets "Port 1".
constexpr char cRedundancyDriverFormat[] = "MADI Redundancy Switch, Port %d";
constexpr char cRoutingDriverFormat[] = "MADI Input Routing Switch Driver, Port %d";
constexpr char cAuxBNCDriverFormat[] = "MADI Aux BNC Mode Driver, Port %d";
constexpr char cAuxBNCListFormat[] = "MADI Aux BNC Mode Combo, Port %d";
// The list's rows and the modes they stand for.
constexpr UBYTE cRowModes[] = {0, 1, 3};

// The list row of a mode; -1 for a mode the list does not offer.
int RowOfMode(UBYTE mode)
{
    // The bound must equal the number of entries in cRowModes. Mode 3 is found at row 2.
    for (int row = 0; row < 3; ++row)
        if (cRowModes[row] == mode)
            return row;
    // Mode 2 ends here, as does a value above 3; callers must test for -1 before using the result
    // as a row.
    return -1;
}
} // namespace MADIOptionCardForm

cMADIOptionCardForm::cMADIOptionCardForm(UBYTE port, cFormBase* form, const cTouchScreenServices* services,
                                         QWidget* parent)
    : QWidget(parent)
    , mForm(form)
    , mPort(port)
{
    using namespace MADIOptionCardForm;
    using namespace AudioSetupParts;
    setObjectName(QStringLiteral("cMADIOptionCardForm"));
    resize(Sized(cDesignWidth, cDesignHeight));
    // One-based number for the local driver names; PortObjectName and the status pages take the
    // zero-based port.
    const int number = port + 1;
    // The layout, in the order the controls stack: the mode list, the
    // redundancy switch, the routing panel; the status caption and tabs.
    mRedundantLinkLabeledComponent = new cLabeledComponent(this);
    mRedundantLinkLabeledComponent->setObjectName(QStringLiteral("mRedundantLinkLabeledComponent"));
    mRedundantLinkLabeledComponent->setGeometry(Place(113, 120, 131, 52));
    mRedundantLinkSwitch = new cSwitchWidget(mRedundantLinkLabeledComponent);
    mRedundantLinkSwitch->setObjectName(QStringLiteral("mRedundantLinkSwitch"));
    mRedundantLinkSwitch->setFixedSize(Sized(110, 30));
    mInputRoutingLabeledComponent = new cLabeledComponent(this);
    mInputRoutingLabeledComponent->setObjectName(QStringLiteral("mInputRoutingLabeledComponent"));
    mInputRoutingLabeledComponent->setGeometry(Place(83, 190, 195, 135));
    mInputRoutingContainer = new QWidget(mInputRoutingLabeledComponent);
    mInputRoutingContainer->setObjectName(QStringLiteral("mInputRoutingContainer"));
    mAuxBNCModeLabeledComponent = new cLabeledComponent(this);
    mAuxBNCModeLabeledComponent->setObjectName(QStringLiteral("mAuxBNCModeLabeledComponent"));
    mAuxBNCModeLabeledComponent->setGeometry(Place(68, 40, 221, 61));
    mAuxBNCModeCombo = new cListSelectionWidget(mAuxBNCModeLabeledComponent);
    mAuxBNCModeCombo->setObjectName(QStringLiteral("mAuxBNCModeCombo"));
    mStatusTabbedWidget = new cTabWidget(this);
    mStatusTabbedWidget->setObjectName(QStringLiteral("mStatusTabbedWidget"));
    mStatusTabbedWidget->setGeometry(Place(357, 30, 351, 346));
    mStatusTabbedWidget->setAutoFillBackground(false);
    mStatusLabel = new cTextDisplay(this);
    mStatusLabel->setObjectName(QStringLiteral("mStatusLabel"));
    mStatusLabel->setGeometry(Place(370, 0, 341, 31));

    // An empty name means there is no card object to link to: the controls are still built, but
    // the Link calls below are skipped. The setup pointer refers to the member's buffer, so the
    // member must not be changed while the pointer is in use.
    mSetupObjectName = PortObjectName(services, port, MADIProtocol::cNameFormat);
    const char* setup = mSetupObjectName.c_str();
    const bool linked = !mSetupObjectName.empty();
    const auto local = [number](const char* pattern) { return LocalName(pattern, number); };

    // Held to the end of the constructor, so the network objects below are made and linked under
    // one lock.
    cSyscallPollLocker lock;
    SetSwitchWidgetStyleAndFonts(mRedundantLinkSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mRedundantLinkSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "OFF", "Button label"),
                                       QCoreApplication::translate("cUICommonTr", "ON", "Button label"));
    mRedundantLinkLabeledComponent->Init(tr("Redundant Link"), Font(cLabelStyle), mRedundantLinkSwitch, 2, LABEL_ABOVE);
    // Connected before the driver is linked, so a state that arrives with the link already reaches
    // the slot. The slot uses mInputRoutingLabeledComponent, which is why that widget is made
    // further up.
    connect(mRedundantLinkSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cMADIOptionCardForm::RedundantLinkSwitchStateChanged);
    mRedundantLinkDriver =
        new cSwitchControlDriverWrapper(mRedundantLinkSwitch, local(cRedundancyDriverFormat).c_str());
    if (linked)
        mRedundantLinkDriver->Link(ParameterLink::AtMethod(setup, MADIProtocol::P_ENABLE_REDUNDANT), 0, 1);

    for (int block = 0; block < cBlocks; ++block)
    {
        auto* button = new cSwitchWidget(this);
        button->setObjectName(QStringLiteral("mInputRoutingButton%1").arg(block));
        button->setFixedSize(Sized(40, 30));
        SetSwitchWidgetStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
        // The off label is 1 and the on label 2, so a set bit in the routing byte shows as link 2
        // for that block.
        button->SetLabelText(QStringLiteral("1"), QStringLiteral("2"));
        auto* holder = new cLabeledComponent(mInputRoutingContainer);
        // Captions count inputs from 1 in groups of eight: block 3 gives 8 * 3 + 1 = 25 and 8 * 3
        // + 8 = 32, so "25-32".
        holder->Init(QStringLiteral("%1-%2").arg(8 * block + 1).arg(8 * block + 8), Font(cLabelStyle), button, 2,
                     LABEL_ABOVE);
        holder->setFixedSize(Sized(40, 50));
        // Four blocks to a row: block 5 goes to x = 50 * (5 % 4) = 50 in the second row at y = 60.
        holder->move(Place(50 * (block % 4), block < 4 ? 0 : 60, 0, 0).topLeft());
        mInputRoutingButtons.append(button);
        // The slot writes to mInputRoutingDummySwitch, which is made after this loop, so no button
        // may change state before then.
        connect(button, &cSwitchWidget::StateChangedSignal, this, &cMADIOptionCardForm::InputRoutingButtonsChanged);
    }
    mInputRoutingContainer->setFixedSize(Sized(195, 110));
    mInputRoutingLabeledComponent->Init(tr("Input Routing"), Font(cCaptionStyle), mInputRoutingContainer, 2,
                                        LABEL_ABOVE);

    // One hidden switch of 256 states carries the whole routing byte.
    mInputRoutingDummySwitch = new cSwitchWidget(this);
    mInputRoutingDummySwitch->setObjectName(QStringLiteral("mInputRoutingDummySwitch"));
    mInputRoutingDummySwitch->SetNumberOfStates(256);
    mInputRoutingDummySwitch->hide();
    connect(mInputRoutingDummySwitch, &cSwitchWidget::StateChangedSignal, this,
            &cMADIOptionCardForm::InputRoutingDummySwitchStateChanged);
    mInputRoutingDriver =
        new cSwitchControlDriverWrapper(mInputRoutingDummySwitch, local(cRoutingDriverFormat).c_str());
    if (linked)
        mInputRoutingDriver->Link(ParameterLink::AtMethod(setup, MADIProtocol::P_INPUT_ROUTING), 0, 1);

    // The rows are added in the order of cRowModes, and both directions of the translation rely on
    // that. Names are looked up by mode, not by row: row 2 shows entry 3, "Word Clock Out". The
    // translation context must match the one in the name table.
    InitList(mAuxBNCModeCombo, mForm);
    mAuxBNCModeCombo->setFixedSize(Sized(220, 35));
    for (UBYTE mode : cRowModes)
        mAuxBNCModeCombo->AddItemLater(QCoreApplication::translate("MADI AUX BNC Modes", gMADIAuxBNCModeNames[mode]),
                                       false);
    mAuxBNCModeCombo->UpdateList();
    // Done before CurrentIndexChanged is connected, so this first selection does not write a mode
    // to the card.
    mAuxBNCModeCombo->SetCurrentIndex(0);

    // The card's mode is linked to this driver and not to the list, because the list counts rows
    // 0, 1, 2 while the modes are 0, 1, 3. AuxBNCModeChanged and AuxBNCModeComboChanged translate
    // between the two.
    mAuxBNCModeDriver = new cSwitchWidgetDriver(local(cAuxBNCDriverFormat).c_str(), nullptr, this);
    if (linked)
        mAuxBNCModeDriver->Link(ParameterLink::AtMethod(setup, MADIProtocol::P_AUX_BNC_MODE), 0, 1);
    connect(mAuxBNCModeDriver, &cSwitchWidgetDriver::Pressed, this, &cMADIOptionCardForm::AuxBNCModeChanged);
    mAuxBNCModeListDriver =
        new cListboxControlDriverWrapper(mAuxBNCModeCombo->GetUserControl(), local(cAuxBNCListFormat).c_str(),
                                         Controllers(services), cListboxControlDriverWrapper::INDEX_DRIVER);
    connect(mAuxBNCModeCombo, &cListSelectionWidget::CurrentIndexChanged, this,
            &cMADIOptionCardForm::AuxBNCModeComboChanged);
    mAuxBNCModeLabeledComponent->Init(tr("Aux BNC Mode"), Font(cLabelStyle), mAuxBNCModeCombo, 2, LABEL_ABOVE);
    // Pressed was connected after the link was made, so the value the driver holds by now is read
    // once by hand.
    ShowMode(mAuxBNCModeDriver->ReadSwitch());

    mStatusLabel->SetFontStyle(Font(cStatusCaptionStyle));
    mStatusLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mStatusLabel->SetText(QStringLiteral("Receiver Status"));

    const std::string statusName = local(cMADIOptionCardStatusNetObject::cNameFormat);
    mStatus = new cMADIOptionCardStatusNetObject(statusName.c_str(), setup);
    mStatusTabs = new cTabGroup();
    // The page area is the tab widget less a tab bar of 32 design units: 346 - 32 = 314 high. The
    // same 32 is passed to Init below and must change with it.
    const QRect pane(0, 0, mStatusTabbedWidget->width(), mStatusTabbedWidget->height() - Place(0, 0, 0, 32).height());
    for (int link = 0; link < 2; ++link)
    {
        auto* page = new cMADIOptionCardStatusWidget(port, eMADILink(link), this);
        page->resize(pane.size());
        mStatusPages[size_t(link)] = page;
        mStatusTabs->AddTab(new cTab(tr("Link %1").arg(link + 1), page));
    }
    mStatusTabs->SetActiveTab(mStatusTabs->GetTabs().value(0));
    mStatusTabbedWidget->Init(UWORD(Place(0, 0, 0, 32).height()), 0, cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle());
    mStatusTabbedWidget->AddTabGroup(mStatusTabs);
    mStatusTabbedWidget->ShowTabGroup(mStatusTabs);
}

cMADIOptionCardForm::~cMADIOptionCardForm()
{
    // mStatus has no Qt parent and is deleted here by hand, under the lock. The child widgets go
    // later, in the QWidget destructor, when this lock is already released.
    cSyscallPollLocker lock;
    delete mStatus;
    mStatus = nullptr;
}

void cMADIOptionCardForm::RedundantLinkSwitchStateChanged(UBYTE State)
{
    // Changes visibility and nothing else: the routing byte and the button states are kept, and
    // the hidden buttons still follow the card.
    mInputRoutingLabeledComponent->setVisible(State == 0);
}

// Packs the state of all buttons anew, whichever one was pressed, with block n in bit n. Blocks 0
// and 2 on give 1 | 4 = 5, so inputs 1-8 and 17-24 show link 2.
void cMADIOptionCardForm::InputRoutingButtonsChanged()
{
    int routing = 0;
    for (int block = 0; block < mInputRoutingButtons.size(); ++block)
        if (mInputRoutingButtons[block]->GetStateProperty() != 0)
            routing |= 1 << block;
    // The cast keeps eight bits, so the byte has room for blocks 0 to 7.
    mInputRoutingDummySwitch->SetState(UBYTE(routing));
}

// Spreads a routing byte over the buttons, the reverse of InputRoutingButtonsChanged. State 5
// turns on blocks 0 and 2 and turns the others off.
void cMADIOptionCardForm::InputRoutingDummySwitchStateChanged(UBYTE State)
{
    for (int block = 0; block < mInputRoutingButtons.size(); ++block)
    {
        cSwitchWidget* button = mInputRoutingButtons[block];
        // Without the disconnect a half-finished set would be packed. Going from 0 to 6, turning
        // on block 1 would send 2 to the hidden switch before block 2 is set, replacing the 6 that
        // just arrived.
        disconnect(button, &cSwitchWidget::StateChangedSignal, this, &cMADIOptionCardForm::InputRoutingButtonsChanged);
        button->SetState(UBYTE((State >> block) & 1));
        // Exactly one connection is restored per button; leaving this out would make later presses
        // of the button go unnoticed.
        connect(button, &cSwitchWidget::StateChangedSignal, this, &cMADIOptionCardForm::InputRoutingButtonsChanged);
    }
}

void cMADIOptionCardForm::AuxBNCModeChanged(UBYTE)
{
    // The signal's argument is ignored and the mode read from the driver, the same way as at the
    // end of the constructor.
    ShowMode(mAuxBNCModeDriver->ReadSwitch());
}

// A mode the list does not offer shows the first row without choosing it:
// nothing is written back to the card.
void cMADIOptionCardForm::ShowMode(UBYTE mode)
{
    const int row = MADIOptionCardForm::RowOfMode(mode);
    if (row >= 0)
    {
        // Signals stay on here, so the list may report the row back. That is harmless to the
        // value: mode 3 gives row 2, and row 2 translates to mode 3 again.
        mAuxBNCModeCombo->SetCurrentIndex(row);
        return;
    }
    KV_ERR("Unknown aux BNC mode %d shown as the first row", int(mode));
    // With signals on, row 0 would reach AuxBNCModeComboChanged and overwrite an unlisted mode
    // such as 2 with mode 0. The previous blocking state is kept and put back, so a block set by a
    // caller survives.
    const bool blocked = mAuxBNCModeCombo->blockSignals(true);
    mAuxBNCModeCombo->SetCurrentIndex(0);
    mAuxBNCModeCombo->blockSignals(blocked);
}

void cMADIOptionCardForm::AuxBNCModeComboChanged(int Index)
{
    // Drops -1, Qt's usual index for no selection, and keeps the array access in range; the 2 is
    // the last row of cRowModes and must follow its size.
    if (Index < 0 || Index > 2)
        return;
    mAuxBNCModeDriver->SetSwitchValue(MADIOptionCardForm::cRowModes[Index]);
}
