/*
 * Sorts the mix strip types onto four tabbed pages and keeps the shown tab in step with the
 * selected channel. A selection passes through ChangeChannel and PageOf to a tab request; the tab
 * widget's signal then leads to TabChanged, which updates the active child form and the popup's
 * permission. The pages, the tabs and the table in Row share the ePage index, so their orders must
 * agree. Units and temperature go to each page at once, whereas configuration changes are gathered
 * into a delayed rebuild.
 */
#include "TouchScreen/Forms/Processing/Delays/cMixDelayForm.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Delays/DelayOptionsPopup.h"
#include "TouchScreen/Forms/Processing/Delays/cChannelDelayForm.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <cmath>

namespace MixDelayFormDetail
{
int Scaled(double design)
{
    return int(design * cScreenScaling::GetScalingFactor());
}

// What sets one page apart: the strip types it lists, its object name and the type its tab label
// is taken from. A page with mono and stereo strips is labelled by its mono type.
struct sPageRow
{
    QList<eChannelStripType> mTypes;
    const char* mObjectName;
    eChannelStripType mLabelType; // eChannelStripMain: "Main Delays"
};

// The rows stand in ePage order and are built once, at the first call, so the returned reference
// stays valid. The index is not checked: page must be from 0 to PAGE_COUNT - 1.
const sPageRow& Row(int page)
{
    static const sPageRow rows[cMixDelayForm::PAGE_COUNT] = {
        {{eChannelStripMonoGroup, eChannelStripStereoGroup}, "GroupDelayForm", eChannelStripMonoGroup},
        {{eChannelStripMonoAux, eChannelStripStereoAux}, "AuxDelayForm", eChannelStripMonoAux},
        {{eChannelStripMain}, "MainsDelayForm", eChannelStripMain},
        {{eChannelStripMonoMatrix, eChannelStripStereoMatrix}, "MatrixDelayForm", eChannelStripMonoMatrix},
    };
    return rows[page];
}
} // namespace MixDelayFormDetail

cMixDelayForm::cMixDelayForm(const cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    using MixDelayFormDetail::Scaled;
    mHelpKey = QStringLiteral("Delay");
    setObjectName(QStringLiteral("MixDelayForm"));
    setFixedSize(Scaled(790), Scaled(560));
    mTabWidget = new cTabWidget(this);
    mTabWidget->setObjectName(QStringLiteral("TabWidget"));
    mTabWidget->setGeometry(Scaled(10), Scaled(10), width() - Scaled(20), height() - Scaled(20));
    CreateFormsAndTabs();
    // Shown before the connection below, so a tab change signalled here does not reach TabChanged,
    // which needs the options popup that is still to be made.
    mTabWidget->ShowTabGroup(mTabGroup);
    connect(mTabWidget, &cTabControllerAbstractQWidget::TabChanged, this, &cMixDelayForm::TabChanged);
    CreateSetupMenuPopup();
    mIdleWait = new cBuilderIdleWait(this);
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cMixDelayForm::MixerConfigurationChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cMixDelayForm::ChangeChannel);
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
    // Run once by hand, so that the first page is made the active child and the permission is set
    // even if no tab change was signalled.
    TabChanged();
}

// The pages are unregistered first, so the form's child list keeps no pointers to widgets that the
// delete of the tab widget frees.
cMixDelayForm::~cMixDelayForm()
{
    // The pages lie in the tab widget's stack and go with it.
    for (cChannelDelayForm* page : mPages)
        RemoveChildForm(page);
    delete mTabWidget;
    mTabWidget = nullptr;
    mPages.fill(nullptr);
}

// The table is read by position, so moving an entry sends a strip type to another page. PAGE_COUNT
// is one past the last index of mPages and mTabs, so a caller must test for it before using the
// result as an index.
cMixDelayForm::ePage cMixDelayForm::PageOf(int stripType)
{
    // Groups, auxes, mains and matrices have a page each.
    constexpr ePage cByKind[] = {PAGE_COUNT,  PAGE_GROUP, PAGE_AUX,   PAGE_COUNT, PAGE_MAIN,
                                 PAGE_MATRIX, PAGE_COUNT, PAGE_COUNT, PAGE_COUNT, PAGE_COUNT};
    return ChannelTypes::ByKind(eChannelStripType(stripType), cByKind, PAGE_COUNT);
}

void cMixDelayForm::CreateFormsAndTabs()
{
    using namespace MixDelayFormDetail;
    // In design units the page is 770 x 500: the tab widget's margins take 20 from each side
    // length, and the 40 given to Init below takes the rest of the height.
    const QRect area(0, 0, width() - Scaled(20), height() - Scaled(60));
    mTabGroup = new cTabGroup();
    for (int page = 0; page < PAGE_COUNT; ++page)
    {
        const sPageRow& row = Row(page);
        auto* form = new cChannelDelayForm(mServices, area, row.mTypes, this);
        form->setObjectName(QString::fromLatin1(row.mObjectName));
        const QString label = row.mLabelType == eChannelStripMain
                                  ? tr("Main Delays")
                                  : tr("%1 Delays", "%1:Channel type")
                                        .arg(cProjectUIUtility::GetChannelTypeFullName(row.mLabelType, false));
        mTabs[size_t(page)] = new cTab(label, form);
        mPages[size_t(page)] = form;
        AddChildForm(form);
    }
    for (cTab* tab : mTabs)
        mTabGroup->AddTab(tab);
    // Groups are the starting page, until a selected mix asks for another.
    mTabGroup->SetActiveTab(mTabs[PAGE_GROUP]);
    mTabWidget->Init(UWORD(Scaled(40)), 0, cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle());
    mTabWidget->AddTabGroup(mTabGroup);
}

void cMixDelayForm::CreateSetupMenuPopup()
{
    // Each side to the nearest pixel (the form's own sizes are cut).
    const int side = int(std::lround(300 * cScreenScaling::GetScalingFactor()));
    // The input permission given here suits the group page that opens first;
    // UpdateOptionsPermission replaces it when the tab changes.
    const DelayOptionsPopup::sPopup popup = DelayOptionsPopup::Make(
        mServices, this, QSize(side, side), tr("Mix Delay Options"), QStringLiteral("MixDelayOptions"),
        cDelayUnitsForm::MIX_DELAYS, eUserPermissionInputDelay);
    mOptionsPopup = popup.mMenu;
    mUnitsForm = popup.mUnits;
    SetContextMenu(mOptionsPopup);
    // There is one units form for the four pages, and it is registered with each of them.
    for (cChannelDelayForm* page : mPages)
        if (page)
            page->AddChildForm(mUnitsForm);
    connect(mUnitsForm, &cDelayUnitsForm::DelayUnitsChanged, this, &cMixDelayForm::DelayUnitsChanged);
    connect(mUnitsForm, &cDelayUnitsForm::TemperatureChanged, this, &cMixDelayForm::SetTemperature);
}

void cMixDelayForm::ChangeChannel(cChannel* Channel)
{
    // Any other selection, such as an input, leaves both the remembered mix and the shown page as
    // they were.
    if (!Channel || Channel->GetChannelType() != cChannel::CHANNEL_TYPE_MIX || !Channel->HasDelays())
        return;
    mCurrentChannel = Channel;
    ShowMixOutputTypeTab();
}

void cMixDelayForm::ShowMixOutputTypeTab()
{
    if (!mCurrentChannel)
        return;
    const ePage page = PageOf(mCurrentChannel->GetChannelStripType());
    // A mix that has delays but no page is traced, and the tab stays where it was.
    if (page == PAGE_COUNT)
    {
        KV_ERR("Unhandled channel: %d, %d", int(mCurrentChannel->GetChannelStripType()),
               int(mCurrentChannel->GetChannelStripTypeNumber()));
        return;
    }
    // This only asks for the tab; the active child and the permission follow in TabChanged, once
    // the widget signals the change.
    mTabWidget->RequestTabChange(mTabs[size_t(page)]);
}

void cMixDelayForm::TabChanged()
{
    cTab* active = mTabWidget->GetActiveTab();
    for (int page = 0; page < PAGE_COUNT; ++page)
        if (mTabs[size_t(page)] == active && mPages[size_t(page)])
        {
            UpdateActiveChildAndInform(mPages[size_t(page)]);
            break;
        }
    // Outside the loop, so the permission is refreshed even when no page matches the active tab.
    UpdateOptionsPermission();
}

void cMixDelayForm::UpdateOptionsPermission()
{
    cTab* active = mTabWidget->GetActiveTab();
    // Groups' delays belong with the inputs' permission; the other mixes' with the mixes'.
    mOptionsPopup->SetPermission(active == mTabs[PAGE_GROUP] ? eUserPermissionInputDelay : eUserPermissionMixDelay);
}

// With five changes in a burst, the first queues the rebuild and the other four return, since the
// rebuild reads the configuration only when it runs.
void cMixDelayForm::MixerConfigurationChanged()
{
    // One rebuild serves every change that comes while it waits.
    if (mIdleWait->Waiting() > 0)
        return;
    // The callback ignores its argument and rebuilds however the wait ended. It holds this form's
    // pointer, and the waiter is the form's child.
    mIdleWait->Request("mix delay pages", cBuilderIdleLimitMs, [this](bool) { RebuildPages(); });
}

void cMixDelayForm::RebuildPages()
{
    for (cChannelDelayForm* page : mPages)
        if (page)
            page->ConfigurationChanged();
}

// Hidden pages are told as well, so switching tabs never shows a page in the old units.
void cMixDelayForm::DelayUnitsChanged(UBYTE Index)
{
    for (cChannelDelayForm* page : mPages)
        if (page)
            page->DelayUnitsChanged(Index);
}

void cMixDelayForm::SetTemperature(float Temperature)
{
    for (cChannelDelayForm* page : mPages)
        if (page)
            page->SetTemperature(Temperature);
}
