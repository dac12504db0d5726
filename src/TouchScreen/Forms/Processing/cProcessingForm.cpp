/*
 * Shows the row of tabs that fits the selected channel and builds each page when its tab is first
 * needed. ChangeChannel is the entry for a new selection: it moves the options menu to the
 * channel, enables or closes that menu, and picks a tab group. A tab change reported by the tab
 * widget leads to ShowActiveTab, which finds the tab's page through the table below, makes it if
 * its slot in mPages is empty, and hands it to the tab widget. ChangeProccessingTab turns a block
 * number into a tab request, provided the channel has that block.
 */
#include "TouchScreen/Forms/Processing/cProcessingForm.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/cProcessingChannelOptions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>

#include <vector>

#include <cmath>

namespace ProcessingFormDetail
{
using namespace ProcessingPages;

// The label is kept as untranslated text and comment, because the table is set up before a
// translator can be counted on; BuildTabs translates it. The inner struct matches the braced pair
// that QT_TRANSLATE_NOOP3 gives.
struct sTabRow
{
    struct
    {
        const char* mSource;
        const char* mComment;
    } mLabel;
    // Also the index into mPages, so tabs naming the same page share one object. Preamp and Ext In
    // do; the two Overview tabs, despite equal labels, do not.
    ePage mPage;
};

// In the order of cProcessingForm::eTab.
const sTabRow cTabRows[cProcessingForm::eTabCount] = {
    {QT_TRANSLATE_NOOP3("cUICommonTr", "Bank", "Tab label"), ePageBank},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "Overview", "Tab label"), ePageInputOverview},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "Overview", "Tab label"), ePageMixOverview},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "Preamp", "Tab label"), ePagePreamp},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "Ext In", "Tab label"), ePagePreamp},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "Filter", "Tab label"), ePageFilters},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "Gate", "Tab label"), ePageGate},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "Ins A", "Tab label"), ePageInsertA},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "PEQ", "Tab label"), ePagePEQ},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "GEQ", "Tab label"), ePageGEQ},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "Comp", "Tab label"), ePageComp},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "Ins B", "Tab label"), ePageInsertB},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "Delay", "Tab label"), ePageInputDelay},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "Delay", "Tab label"), ePageMixDelay},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "FX Unit", "Tab label"), ePageFXUnit},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "PEQ", "Tab label"), ePageFXUnitPEQ},
    {QT_TRANSLATE_NOOP3("cUICommonTr", "MIDI Strip", "Tab label"), ePageMIDIStrip},
};

// Cuts off the fraction, unlike the layout spacing in the constructor, which is rounded: at a
// factor of 1.4, 4 units give 5 here and 6 there.
int Scaled(int units)
{
    return int(units * cScreenScaling::GetScalingFactor());
}

// Each value is scaled by itself, so edges can differ by a pixel: at 1.5, x 5 and width 785 become
// 7 and 1177, ending at 1184, while 790 alone gives 1185.
QRect Scaled(int x, int y, int width, int height)
{
    return QRect(Scaled(x), Scaled(y), Scaled(width), Scaled(height));
}
} // namespace ProcessingFormDetail

cProcessingForm::cProcessingForm(cTouchScreenServices& services, eTouchScreenType type, QWidget* parent)
    : cFormBaseTouchScreenTypeAware(type, parent)
    , mServices(services)
{
    cUIServices::Attach(this, &services);
    using namespace ProcessingFormDetail;
    mHelpKey = QStringLiteral("Processing");
    setObjectName(QStringLiteral("ProcessingForm"));
    setFixedSize(Scaled(790), Scaled(600));

    mTabWidget = new cTabWidget(this);
    mTabWidget->setObjectName(QStringLiteral("TabWidget"));
    // The tab widget starts below the 40 units kept for the bar; 40 and 560 fill the form's height
    // of 600.
    mTabWidget->setGeometry(Scaled(0, 40, 790, 560));
    auto* layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(Scaled(5, 0, 785, 40));
    auto* layout = new QHBoxLayout(layoutWidget);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(int(std::lround(4 * cScreenScaling::GetScalingFactor())));
    layout->setContentsMargins(0, Scaled(1), 0, 0);
    mTabBar = new cTabBar(layoutWidget);
    mTabBar->setObjectName(QStringLiteral("TabBar"));
    // The maximum height, set last, lies below the minimum; the layout keeps
    // the minimum, so the bar is laid out 36 high.
    mTabBar->setMinimumSize(0, Scaled(36));
    mTabBar->setMaximumSize(16777215, Scaled(32));
    layout->addWidget(mTabBar, 1, Qt::AlignBottom);
    layout->addItem(new QSpacerItem(Scaled(140), Scaled(20), QSizePolicy::Expanding, QSizePolicy::Minimum));

    // Has to come before the groups are added and before the channel options are made, which keep
    // pointers to the input group and its PEQ and Comp tabs.
    BuildTabs();

    const sTabWidgetStyle* style = cTabWidgetStyles::GetTitleTabWidgetStyle();
    mTabBar->SetStyle(style);
    mTabWidget->Init(mTabBar, style);
    for (cTabGroup* group : mGroups)
        mTabWidget->AddTabGroup(group);

    mChannelOptions =
        new cProcessingChannelOptions(*this, {mTabWidget, mGroups[eGroupInput], mTabs[eTabPEQ], mTabs[eTabComp]});
    SetContextMenu(mChannelOptions->GetMenu());
    // Without channels the form still builds its tabs, but links no inputs and follows no
    // selection.
    iUIChannels* channels = services.GetChannels();
    if (channels != nullptr && channels->GetChannelManager() != nullptr)
        mChannelOptions->CreateGlobalAssignments(channels->GetChannelManager()->GetAllInputChannels());
    if (iUIUserPermissions* permissions = services.GetUserPermissions())
        connect(permissions->SignalSource(), &cUserPermissionSignals::PermissionChanged, this,
                &cProcessingForm::PermissionChanged);
    // Connected before the first ChangeChannel below, so a tab change caused by it already reaches
    // ShowActiveTab.
    connect(mTabWidget, &cTabControllerAbstractQWidget::TabChanged, this, &cProcessingForm::ShowActiveTab);
    if (channels != nullptr)
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cProcessingForm::ChangeChannel);
        // The signal tells of later changes only, so the channel selected now is taken over by
        // hand; it may be null.
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
}

// The bar's parent is the layout widget, so deleting that takes the bar and its layout along. Left
// to Qt, the children would go in the order they were made, the tab widget first.
cProcessingForm::~cProcessingForm()
{
    // The bar's styled tabs go before the tabs the tab widget's groups own.
    delete mTabBar->parentWidget();
    mTabBar = nullptr;
    delete mTabWidget;
    mTabWidget = nullptr;
    // Only forgets the pointers; no page is deleted through this array.
    mPages.fill(nullptr);
}

void cProcessingForm::BuildTabs()
{
    using namespace ProcessingFormDetail;
    // Each tab is made once and may stand in several groups: Bank is in all six, PEQ and Comp in
    // the input and the mix row. A page set on a shared tab therefore serves every group that
    // holds it.
    for (int tab = 0; tab < eTabCount; ++tab)
        mTabs[size_t(tab)] = new cTab(
            QCoreApplication::translate("cUICommonTr", cTabRows[tab].mLabel.mSource, cTabRows[tab].mLabel.mComment),
            nullptr);

    // Indexed by eGroup; the order within a row is the order on the bar. The input row starts with
    // PEQ before Comp, and the channel options swap the two in that group alone.
    const std::array<std::vector<eTab>, eGroupCount> rows = {{
        {eTabBank, eTabInputOverview, eTabPreamp, eTabFilter, eTabGate, eTabInsertA, eTabPEQ, eTabComp, eTabInsertB,
         eTabInputDelay},
        {eTabBank, eTabMixOverview, eTabExtIn, eTabInsertA, eTabPEQ, eTabGEQ, eTabComp, eTabMixDelay},
        {eTabBank},
        {eTabBank, eTabFXUnit},
        {eTabBank, eTabFXUnit, eTabFXUnitPEQ},
        {eTabBank, eTabMIDIStrip},
    }};
    // The tab each group opens on the first time, also by eGroup; it has to be one of the group's
    // own row.
    const eTab first[eGroupCount] = {eTabBank, eTabBank, eTabBank, eTabFXUnit, eTabFXUnit, eTabMIDIStrip};
    for (int group = 0; group < eGroupCount; ++group)
    {
        auto* tabGroup = new cTabGroup();
        for (eTab tab : rows[size_t(group)])
            tabGroup->AddTab(mTabs[size_t(tab)]);
        // The active tab belongs to the group, not to the bar, which is how a group comes back on
        // the tab last used with it.
        tabGroup->SetActiveTab(mTabs[size_t(first[group])]);
        mGroups[size_t(group)] = tabGroup;
    }
}

void cProcessingForm::ChangeChannel(cChannel* channel)
{
    // Has to run before mChannel is overwritten: the options need the old channel to remove its
    // link. mChannel in turn is set before a group is shown, because ShowMixChannelTabs reads it.
    mChannelOptions->ChangeChannel(mChannel, channel);
    mChannel = channel;
    const bool input = channel != nullptr && channel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT;
    // The channel options menu serves inputs only; elsewhere its "Setup"
    // area stays hidden, whatever the setup switch says.
    SetContextMenuEnabled(input);
    if (!input)
        mChannelOptions->GetMenu()->ColouredWidgetVisibility(false);
    mChannelOptions->GetMenu()->setEnabled(input);
    // A menu still open from an input would go on showing an order that the new selection does not
    // have.
    if (!input && GetContextMenu() != nullptr && !GetContextMenu()->IsClosed())
        GetContextMenu()->ForceClose();
    // With no channel the last group stays on screen, while ChangeProccessingTab ignores requests
    // because mChannel is null.
    if (channel == nullptr)
        return;
    switch (channel->GetChannelType())
    {
    case cChannel::CHANNEL_TYPE_INPUT:
        ShowInputChannelTabs();
        break;
    case cChannel::CHANNEL_TYPE_MIX:
        // FX sends are of the mix type too, so they are told apart here and get their own, shorter
        // row.
        if (channel->IsFXSend())
            ShowFXSendTabs();
        else
            ShowMixChannelTabs();
        break;
    case cChannel::CHANNEL_TYPE_FX_RETURN:
        ShowFXReturnTabs();
        break;
    case cChannel::CHANNEL_TYPE_DCA:
        ShowDCAChannelTabs();
        break;
    case cChannel::CHANNEL_TYPE_MONITOR:
        ShowMonitorChannelTabs();
        break;
    case cChannel::CHANNEL_TYPE_MIDI:
        ShowMIDIStripChannelTabs();
        break;
    default:
        // A mute group keeps the group shown.
        break;
    }
}

void cProcessingForm::ShowGroup(eGroup group, const char* helpSubTag)
{
    // Set before the group is shown, so that whatever runs on the tab change finds the help key of
    // the new group.
    mHelpSubKey = QString::fromLatin1(helpSubTag);
    mTabWidget->ShowTabGroup(mGroups[size_t(group)]);
}

void cProcessingForm::ShowInputChannelTabs()
{
    ShowGroup(eGroupInput, "InputChannelProcessing");
}

void cProcessingForm::ShowMixChannelTabs()
{
    // This method is public and may run with no channel selected; the mix tag is used then.
    ShowGroup(eGroupMix, mChannel != nullptr && mChannel->IsMain() ? "MainChannelProcessing" : "MixChannelProcessing");
}

void cProcessingForm::ShowDCAChannelTabs()
{
    ShowGroup(eGroupDCA, "DCAProcessing");
}

void cProcessingForm::ShowMonitorChannelTabs()
{
    // Same group as the DCAs, with another help tag, so both kinds of channel also share the tab
    // last used.
    ShowGroup(eGroupDCA, "MonitorProcessing");
}

void cProcessingForm::ShowFXSendTabs()
{
    ShowGroup(eGroupFXSend, "FXSendProcessing");
}

void cProcessingForm::ShowFXReturnTabs()
{
    ShowGroup(eGroupFXReturn, "FXReturnProcessing");
}

void cProcessingForm::ShowMIDIStripChannelTabs()
{
    ShowGroup(eGroupMIDIStrip, "MIDIStripProcessing");
}

// Compares pointers, not labels, as two tabs may carry the same text; eTabCount means the tab is
// not one of this form's.
cProcessingForm::eTab cProcessingForm::TabOf(const cTab* tab) const
{
    for (int index = 0; index < eTabCount; ++index)
        if (mTabs[size_t(index)] == tab)
            return eTab(index);
    return eTabCount;
}

void cProcessingForm::ShowActiveTab()
{
    cTabGroup* group = mTabWidget->GetShownTabGroup();
    cTab* tab = group != nullptr ? group->GetActiveTab() : nullptr;
    if (tab == nullptr)
        return;
    // From the second showing on, the tab has its page and it is enough to tell the page that it
    // is active.
    if (auto* page = dynamic_cast<cFormBase*>(tab->GetPage()))
    {
        UpdateActiveChildAndInform(page);
        return;
    }
    const eTab which = TabOf(tab);
    if (which == eTabCount)
        return;
    const ProcessingPages::ePage kind = ProcessingFormDetail::cTabRows[which].mPage;
    // A reference to the slot, so the page made below is stored in mPages by the same assignment.
    cFormBase*& page = mPages[size_t(kind)];
    // The slot can be filled although this tab has no page yet: after Preamp was shown, Ext In
    // finds the shared page here and does not make a second one.
    if (page == nullptr)
    {
        // The two insert pages are given this form as the last argument, the others null.
        const bool insert = kind == ProcessingPages::ePageInsertA || kind == ProcessingPages::ePageInsertB;
        page = ProcessingPages::Make({kind, *this, *mTabWidget, insert ? this : nullptr});
        AddChildForm(page);
    }
    // The tab needs its page before either call below. A page with no parent, or still a child of
    // the form, has yet to enter the stack.
    tab->SetPage(page);
    // The shared preamp page already lies in the tab widget's stack.
    if (page->parentWidget() == nullptr || page->parentWidget() == this)
        mTabWidget->LazyLoadTab(tab);
    else
        mTabWidget->DisplayTabContents(tab);
    UpdateActiveChildAndInform(page);
}

// The tab should stand in the group shown for the selected channel; the conditions in
// ChangeProccessingTab see to that.
void cProcessingForm::RequestTab(eTab tab)
{
    mTabWidget->RequestTabChange(mTabs[size_t(tab)]);
}

void cProcessingForm::ChangeProccessingTab(int processingState)
{
    if (mChannel == nullptr)
        return;
    const cChannel::eChannelType kind = mChannel->GetChannelType();
    const bool input = kind == cChannel::CHANNEL_TYPE_INPUT;
    const bool mix = kind == cChannel::CHANNEL_TYPE_MIX;
    // Numbers without a case, such as 8, do nothing.
    switch (processingState)
    {
    case 0:
        if (input)
            RequestTab(eTabPreamp);
        else if (mix && mChannel->HasChannelTypeGotPreamp())
            RequestTab(eTabExtIn);
        break;
    case 1:
        if (mChannel->HasInserts())
            RequestTab(eTabInsertA);
        break;
    case 2:
        if (mChannel->HasGate())
            RequestTab(eTabGate);
        break;
    case 3:
        // The FX unit's PEQ is a tab of its own in the FX return row, so one block number leads to
        // either tab; a channel's own PEQ is tried first.
        if (mChannel->HasPEQ())
            RequestTab(eTabPEQ);
        else if (mChannel->HasFXUnitPEQ())
            RequestTab(eTabFXUnitPEQ);
        break;
    case 4:
        if (mChannel->HasGEQ())
            RequestTab(eTabGEQ);
        break;
    case 5:
        if (mChannel->HasComp())
            RequestTab(eTabComp);
        break;
    case 6:
        // Insert B stands in the input row alone, so having inserts is not enough here, unlike for
        // insert A.
        if (input)
            RequestTab(eTabInsertB);
        break;
    case 7:
        if (input)
            RequestTab(eTabInputDelay);
        else if (mix && mChannel->HasDelays())
            RequestTab(eTabMixDelay);
        break;
    case 9:
        if ((mix && mChannel->IsFXSend()) || kind == cChannel::CHANNEL_TYPE_FX_RETURN)
            RequestTab(eTabFXUnit);
        break;
    case 10:
        if (input)
            RequestTab(eTabFilter);
        break;
    default:
        break;
    }
}

void cProcessingForm::TryToTFTConnectFilter(bool lowPass)
{
    if (mChannel == nullptr || mChannel->GetChannelType() != cChannel::CHANNEL_TYPE_INPUT)
        return;
    // The cast gives null for an empty slot, so a request made before the Filter tab was first
    // shown does nothing and builds no page.
    if (auto* filters = dynamic_cast<iFilterRotaryPage*>(mPages[ProcessingPages::ePageFilters]))
        filters->TryToTFTConnectFilter(lowPass);
}

void cProcessingForm::SetScreenState(eScreenState state)
{
    KV_ERR("Unknown screen state %d", int(state));
}

QRect cProcessingForm::GetContextMenuSetupGeometry()
{
    // The same 40 units that the constructor leaves free above the tab widget, over the form's
    // full width.
    return ProcessingFormDetail::Scaled(0, 0, 790, 40);
}
