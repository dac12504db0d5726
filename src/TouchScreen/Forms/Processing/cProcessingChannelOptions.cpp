/*
 * Builds the options panel and keeps three things in step: the ordering object, the two channel
 * switches and the PEQ and Comp tabs of the input row. A press on a channel switch goes to the
 * ordering object and from there to the tabs; a report from the ordering object goes to the
 * switches and the tabs. A press on a global switch only stores the wanted order and asks, and
 * PopupResult sends it after a yes. ChangeChannel needs the channel that was selected before,
 * because that is how it finds the link to take away. The ordering object and the links are made
 * and removed under the dispatch lock.
 */
#include "TouchScreen/Forms/Processing/cProcessingChannelOptions.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/NetObjects/cProcessingOrderingNetObject.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace ProcessingChannelOptionsDetail
{
// The lookup context of the strings here is the form's, not this class's; under another context
// the existing entries would no longer match and the English source text would show.
constexpr char cContext[] = "cProcessingForm";
constexpr int cStandardTextStyle = 1;
constexpr int cCaptionStyle = 14;
// The order moves the input's compressor: the dynamics right guards it.
constexpr eUserPermissions cPermission = eUserPermissionInputDynamics;

// Rounds to the nearest pixel, halves away from zero: at a scaling factor of 1.5 a width of 55 is
// 82.5 and becomes 83.
int Rounded(double units)
{
    return int(std::lround(units * cScreenScaling::GetScalingFactor()));
}

QString Tr(const char* source, const char* comment = nullptr)
{
    return QCoreApplication::translate(cContext, source, comment);
}

cTextDisplay* Title(const QString& text, QWidget* parent)
{
    // Owned by the parent, as are the other widgets made here, so nobody deletes it by hand.
    auto* title = new cTextDisplay(
        text, cTouchScreenServices::ProcessStyles().TouchScreenFonts()->Style(cStandardTextStyle), parent);
    title->setMinimumSize(Rounded(120), Rounded(30));
    title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return title;
}

// A captioned switch of the menu's two rows.
cSwitchWidget* OrderSwitch(const char* caption, const char* style, const char* name, QWidget* parent, QHBoxLayout* row)
{
    auto* button = new cSwitchWidget(parent);
    SetSwitchWidgetStyleAndFonts(button, QString::fromLatin1(style));
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(Rounded(55), Rounded(30));
    auto* holder = new cLabeledComponent(parent);
    holder->Init(Tr(caption), cTouchScreenServices::ProcessStyles().TouchScreenFonts()->Style(cCaptionStyle), button, 2,
                 LABEL_ABOVE);
    row->addWidget(holder);
    return button;
}
} // namespace ProcessingChannelOptionsDetail

// The order of the steps matters: the menu comes first because this panel becomes a child of its
// menu panel, and BuildPanel comes before the connections because they need the switches it makes.
cProcessingChannelOptions::cProcessingChannelOptions(cFormBase& form, sOrderTabs tabs)
    : mForm(form)
    , mTabs(tabs)
{
    using namespace ProcessingChannelOptionsDetail;
    setObjectName(QStringLiteral("ProcessingChannelOptions"));
    mMenu = new cFormContextMenu(QSize(Rounded(300), Rounded(350)), &form, Tr("Channel Options"), Qt::Horizontal,
                                 QColor(0, 255, 0, 190).darker(200), false);
    mMenu->SetMenuPanelTitle(Tr("Channel Options"));
    mMenu->SetPermission(cPermission);
    setParent(mMenu->GetMenuPanel());
    // The rectangle is taken once, here; the layout made in BuildPanel then divides it.
    setGeometry(mMenu->GetMenuPanel()->rect());
    BuildPanel();

    // The ordering object is a child of the panel, so it goes with the menu.
    {
        // The inner block ends the lock as soon as the object exists, so the connections below are
        // made without it.
        cSyscallPollLocker lock;
        mOrdering = new cProcessingOrderingNetObject(this);
    }
    connect(mOrdering, &cProcessingOrderingNetObject::PEQCompOrderingChanged, this,
            &cProcessingChannelOptions::PEQCompOrderingChangedBackend);
    connect(mChannelOrderRadio, qOverload<cSwitchWidget*>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cProcessingChannelOptions::PEQCompOrderingChangedFrontEnd);
    connect(mGlobalPEQCompSwitch, &cSwitchWidget::Released, this,
            &cProcessingChannelOptions::PEQCompGlobalSwitchStateChanged);
    connect(mGlobalCompPEQSwitch, &cSwitchWidget::Released, this,
            &cProcessingChannelOptions::CompPEQGlobalSwitchStateChanged);
    // Queued, so the menu closes from the event loop once PopupResult has returned, not in the
    // middle of handling the popup's answer.
    connect(this, &cProcessingChannelOptions::CloseContextMenuSignal, this,
            &cProcessingChannelOptions::CloseContextMenuSlot, Qt::QueuedConnection);

    // One popup serves both global switches with the same text, which is why the order asked for
    // has to be kept aside in mPendingGlobalPEQComp.
    mGlobalOrderPopup =
        new cPopupMessage(&form, Tr("Channel Options"), Tr("All Ip Channels will be affected.\nContinue?"), PM_YES_NO,
                          QUESTION_ICON, true, true, this, false);
}

cProcessingChannelOptions::~cProcessingChannelOptions()
{
    {
        // A network object: it leaves the registry under the dispatch lock.
        cSyscallPollLocker lock;
        // Deleted by hand although it is a child: left to QWidget's destructor, it would go after
        // this block, without the lock.
        delete mOrdering;
        mOrdering = nullptr;
    }
    // The QPointer turns null when the form has already deleted the popup, and then there is
    // nothing left to close or delete.
    if (mGlobalOrderPopup.isNull())
        return;
    if (mGlobalOrderPopup->IsDisplaying())
        mGlobalOrderPopup->Close();
    delete mGlobalOrderPopup.data();
}

void cProcessingChannelOptions::BuildPanel()
{
    using namespace ProcessingChannelOptionsDetail;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(Rounded(40));
    mChannelOrderTitle = Title(Tr("Channel Processing Ordering"), this);
    column->addWidget(mChannelOrderTitle, 0, Qt::AlignHCenter);
    column->addSpacing(Rounded(10));
    // Each call appends its row to the column at once, so it has to come after the widgets that
    // stand above that row.
    auto row = [&] {
        auto* made = new QHBoxLayout();
        made->setContentsMargins(0, 0, 0, 0);
        column->addLayout(made);
        return made;
    };
    QHBoxLayout* channelRow = row();
    // The equal stretches at both ends keep the pair of switches centred.
    channelRow->addStretch();
    mChannelPEQCompSwitch = OrderSwitch("PEQ/Comp", "LATCHING_GREY_GREEN", "ChannelPEQ/Comp", this, channelRow);
    channelRow->addSpacing(Rounded(10));
    mChannelCompPEQSwitch = OrderSwitch("Comp/PEQ", "LATCHING_GREY_GREEN", "ChannelComp/PEQ", this, channelRow);
    channelRow->addStretch();
    column->addSpacing(Rounded(60));
    column->addWidget(Title(Tr("Global Ip Processing Ordering"), this), 0, Qt::AlignHCenter);
    column->addSpacing(Rounded(10));
    QHBoxLayout* globalRow = row();
    globalRow->addStretch();
    // The global pair shows no state: these switches act when released and stay out of the radio
    // container, since the inputs may have different orders.
    mGlobalPEQCompSwitch = OrderSwitch("PEQ/Comp", "MOMENTARY_GREEN", "GlobalPEQ/Comp", this, globalRow);
    globalRow->addSpacing(Rounded(10));
    mGlobalCompPEQSwitch = OrderSwitch("Comp/PEQ", "MOMENTARY_GREEN", "GlobalComp/PEQ", this, globalRow);
    globalRow->addStretch();
    column->addStretch();

    mChannelOrderRadio = new cRadioButtonContainer(this);
    mChannelOrderRadio->AddButton(mChannelPEQCompSwitch);
    mChannelOrderRadio->AddButton(mChannelCompPEQSwitch);
    // Comp/PEQ is the choice until a report comes. It is set before the constructor connects the
    // container's signal, so this default does not reach the ordering object.
    mChannelOrderRadio->SetSelectedButton(mChannelCompPEQSwitch);
}

void cProcessingChannelOptions::CreateGlobalAssignments(const QList<cChannel*>& inputs)
{
    // The count doubles as the "done" mark. A call that linked nothing, say with an empty list,
    // leaves it at 0 and a later call may try again.
    if (mGlobalLinks != 0)
        return;
    // Queuing a link may wake the idle system builder, which tells its
    // listeners: links are made under the dispatch lock.
    cSyscallPollLocker lock;
    for (cChannel* input : inputs)
    {
        // A null input or one without a select name is skipped and not counted: of three inputs
        // with one null, mGlobalLinks becomes 2.
        const char* select = input != nullptr ? input->GetProcessingOrderingSelectNetObjectName() : nullptr;
        if (select == nullptr)
            continue;
        ParameterLink::Make({{ParameterLink::AtMethod(cProcessingOrderingNetObject::cObjectName,
                                                      cProcessingOrderingNetObject::P_GLOBAL_ORDER),
                              ParameterLink::AtMethod(select, PARAMETER_BASE), false, ParameterLink::cNoSync}},
                            ParameterLink::cLink);
        // Counts links asked for, not links made; PopupResult compares it with what has really
        // been linked.
        ++mGlobalLinks;
    }
}

void cProcessingChannelOptions::CreateChannelAssignments(UBYTE remove, cChannel* channel)
{
    // The same tests guard making and removing, so a channel that got no link is not asked to give
    // one up.
    if (channel == nullptr || channel->GetChannelType() != cChannel::CHANNEL_TYPE_INPUT)
        return;
    const char* select = channel->GetProcessingOrderingSelectNetObjectName();
    if (select == nullptr)
        return;
    cSyscallPollLocker lock;
    // The input's select is the first end and a sync is asked for, so on selection the input's
    // order comes to the menu. The ends have to stay the same for adding and removing, or the
    // removal would name a different link.
    ParameterLink::Make({{ParameterLink::AtMethod(select, PARAMETER_BASE),
                          ParameterLink::AtMethod(cProcessingOrderingNetObject::cObjectName,
                                                  cProcessingOrderingNetObject::P_CHANNEL_ORDER),
                          true, ParameterLink::cSync}},
                        remove);
}

void cProcessingChannelOptions::ChangeChannel(cChannel* previous, cChannel* channel)
{
    // The old link goes before the new one is made; with both in place, the two inputs would share
    // the one channel parameter and a change could pass from one to the other.
    CreateChannelAssignments(1, previous);
    CreateChannelAssignments(0, channel);
    const auto isInput = [](const cChannel* c) {
        return c != nullptr && c->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT;
    };
    // Set before the tabs are updated below, which reads it to decide whether to underline.
    mInputSelected = isInput(channel);
    // Input to mix clears the marks, mix to input draws them from the switches, and input to input
    // does neither: the tabs keep the old order until the new input's report.
    if (isInput(previous) && !isInput(channel))
    {
        mTabs.mPEQ->SetUnderline(false);
        mTabs.mComp->SetUnderline(false);
    }
    else if (isInput(channel) && !isInput(previous))
    {
        // Until the new channel's own order arrives over its link.
        UpdateTabOrderingForPEQCompChange(mChannelOrderRadio->GetSelectedButton() == mChannelPEQCompSwitch);
    }
    if (channel != nullptr)
        UpdateTitle(channel);
}

void cProcessingChannelOptions::UpdateTitle(cChannel* channel)
{
    using namespace ProcessingChannelOptionsDetail;
    const QString ordering = Tr("Processing Ordering");
    // A main channel is named by its description alone, others by short type name and number. The
    // texts go into one arg() call, so a percent sign inside a name is not taken for a place
    // marker.
    if (channel->IsMain())
        mChannelOrderTitle->SetText(
            Tr("%1 %2", "%1:Channel type")
                .arg(cProjectUIUtility::GetMainChannelTypeDescription(channel->GetChannelStripKey().mNumber),
                     ordering));
    else
        mChannelOrderTitle->SetText(
            Tr("%1 %2 %3", "%1:Channel type, %2:Channel number")
                .arg(cProjectUIUtility::GetChannelTypeShortName(channel->GetChannelStripType(), true),
                     channel->GetChannelNumberString(), ordering));
}

void cProcessingChannelOptions::UpdateTabOrderingForPEQCompChange(bool PEQComp)
{
    cTabGroup* group = mTabs.mInputGroup;
    // indexOf gives -1 for a tab missing from the group, and then nothing is swapped. BuildTabs
    // puts PEQ at 6 and Comp at 7: false swaps them to Comp 6 and PEQ 7, a second false changes
    // nothing, and true swaps them back.
    const int comp = group->GetTabs().indexOf(mTabs.mComp);
    const int peq = group->GetTabs().indexOf(mTabs.mPEQ);
    // The PEQ and Comp tabs are the mix row's too: a report arriving after
    // the selection left the inputs orders the input row and marks nothing,
    // and the bar is redrawn only while it shows the input row.
    cTabBar* bar = mTabs.mTabWidget->GetShownTabGroup() == group ? mTabs.mTabWidget->GetTabBar() : nullptr;
    // Remembered before the group is shown again, so the same tab can be made active afterwards
    // wherever it now stands.
    const cTab* active = bar != nullptr ? bar->GetActiveTab() : nullptr;
    if (comp >= 0 && peq >= 0 && ((PEQComp && peq > comp) || (!PEQComp && comp > peq)))
    {
        group->SwapTabIndexes(mTabs.mComp, mTabs.mPEQ);
        if (bar != nullptr)
            bar->ShowTabGroup(group);
    }
    if (mInputSelected)
    {
        mTabs.mPEQ->SetUnderline(!PEQComp);
        mTabs.mComp->SetUnderline(!PEQComp);
    }
    if (bar != nullptr)
    {
        if (active != nullptr)
            bar->SetActiveTab(active);
        // Needed without a swap too, since the underlines may have changed.
        bar->update();
    }
}

void cProcessingChannelOptions::PEQCompOrderingChangedFrontEnd(cSwitchWidget* button)
{
    // Any button other than PEQ/Comp, null included, counts as compressor first.
    mOrdering->SetChannelPEQComp(button == mChannelPEQCompSwitch);
    // The tabs follow the value read back from the ordering object, not the button pressed.
    UpdateTabOrderingForPEQCompChange(mOrdering->IsPEQBeforeCompressor());
}

void cProcessingChannelOptions::PEQCompOrderingChangedBackend(bool PEQComp)
{
    mChannelOrderRadio->SetSelectedButton(PEQComp ? mChannelPEQCompSwitch : mChannelCompPEQSwitch);
    UpdateTabOrderingForPEQCompChange(PEQComp);
}

void cProcessingChannelOptions::AskGlobal(bool PEQComp)
{
    // Stored before the popup shows, since the answer carries no order. After a no it stays unused
    // until the next press overwrites it.
    mPendingGlobalPEQComp = PEQComp;
    mGlobalOrderPopup->Display();
}

void cProcessingChannelOptions::PEQCompGlobalSwitchStateChanged()
{
    AskGlobal(true);
}

void cProcessingChannelOptions::CompPEQGlobalSwitchStateChanged()
{
    AskGlobal(false);
}

void cProcessingChannelOptions::PopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Any answer but yes sends nothing and leaves the menu open.
    if (popup != mGlobalOrderPopup || result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    UWORD linked = 0;
    {
        // The lock covers only the reading of the list; it is released before the order is sent.
        cSyscallPollLocker lock;
        linked = mOrdering->GetNumberOfInformListItems(cProcessingOrderingNetObject::P_GLOBAL_ORDER);
    }
    // Sent all the same: the inputs already linked take it.
    if (linked < mGlobalLinks)
        KV_ERR("Global processing order reaches %d of %d inputs: not every link is made yet", int(linked),
               mGlobalLinks);
    mOrdering->SetGlobalPEQComp(mPendingGlobalPEQComp);
    emit CloseContextMenuSignal();
}

void cProcessingChannelOptions::CloseContextMenuSlot()
{
    mMenu->ForceClose();
}
