/*
 * Keeps a slot per rack unit for a front panel and shows the one for the selected FX channel.
 * ChangeChannel picks the unit, ShowCurrentPanel builds its panel if the slot is empty, and the
 * library popup is then pointed at the same unit. When a unit's effect type changes, a panel that
 * is not visible is deleted at once and its empty slot leads to a new one later, while a visible
 * panel waits for the builder. mFrontPanels and mPanelTypes share the unit index and are changed
 * together.
 */
#include "TouchScreen/Forms/Processing/FXUnit/cFXUnitForm.h"

#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <cmath>

namespace FXUnitFormDetail
{
// Rounds to the nearest pixel: at a factor of 1.25, 162 becomes 202.5 and then 203.
int Rounded(double design)
{
    return int(std::lround(design * cScreenScaling::GetScalingFactor()));
}
} // namespace FXUnitFormDetail

cFXUnitForm::cFXUnitForm(const cTouchScreenServices& services, cTabWidget* tabWidget, iFXUnitPages* pages)
    : cFormBase(nullptr)
    , mPages(pages)
{
    using FXUnitFormDetail::Rounded;
    setObjectName(QStringLiteral("FXUnitForm"));
    setFixedSize(Rounded(790), Rounded(560));
    mIdleWait = new cBuilderIdleWait(this);
    // -1 marks a unit for which no panel has been built.
    mPanelTypes.fill(-1);
    if (mPages)
    {
        mFXLibraryForm = mPages->CreateLibraryForm(services, QStringLiteral("FXUnitForm"), this);
        if (mFXLibraryForm)
        {
            mFXLibraryForm->setGeometry(Rounded(10), Rounded(388), Rounded(130), Rounded(162));
            AddChildForm(mFXLibraryForm);
        }
        CreateFXFrontPanel(0);
    }
    if (iUIChannels* channels = services.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cFXUnitForm::ChangeChannel);
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
    if (mPages)
    {
        connect(mPages, &iFXUnitPages::IFXDSPProgTypeChanged, this, &cFXUnitForm::IFXDSPProgTypeChanged);
        connect(mPages, &iFXUnitPages::LibraryPopupAreaResized, this, &cFXUnitForm::UpdateFXRack);
        // ChangeChannel returns early when the selection is not an FX channel, so the library is
        // given its unit here in any case.
        if (mFXLibraryForm)
            mPages->SetLibraryUnit(mFXLibraryForm, mCurrentFXUnit);
    }
    if (tabWidget)
        connect(tabWidget, &cTabControllerAbstractQWidget::TabChanged, this, &cFXUnitForm::TabChanged);
}

cFXUnitForm::~cFXUnitForm() = default;

void cFXUnitForm::CreateFXFrontPanel(int unit)
{
    if (!mPages || unit < 0 || unit >= cFXUnits)
        return;
    cFormBase* panel = mPages->CreateFXControlUnit(QStringLiteral("FXUnitForm"), this, unit);
    mFrontPanels[size_t(unit)] = panel;
    if (!panel)
        return;
    // Remembers the type the panel was built for, which ReplaceShownPanel later compares with the
    // unit's type at that time.
    mPanelTypes[size_t(unit)] = mPages->UnitType(unit);
    panel->hide();
    panel->move(FXUnitFormDetail::Rounded(0), FXUnitFormDetail::Rounded(110));
    AddChildForm(panel);
    if (unit == mCurrentFXUnit && isVisible())
        panel->AboutToShowForm();
}

void cFXUnitForm::ShowCurrentPanel()
{
    if (!mFrontPanels[size_t(mCurrentFXUnit)])
        CreateFXFrontPanel(mCurrentFXUnit);
    cFormBase* panel = mFrontPanels[size_t(mCurrentFXUnit)];
    if (!panel)
        return;
    panel->show();
    UpdateActiveChildAndInform(panel);
}

void cFXUnitForm::ChangeChannel(cChannel* Channel)
{
    if (!Channel || !(Channel->IsFXSend() || Channel->GetChannelType() == cChannel::CHANNEL_TYPE_FX_RETURN))
        return;
    // The old panel is found through mCurrentFXUnit, so it has to be hidden before that index
    // moves on.
    if (cFormBase* shown = mFrontPanels[size_t(mCurrentFXUnit)])
        shown->hide();
    mChannel = Channel;
    const int unit = Channel->GetFXUnitNumber();
    mCurrentFXUnit = unit < cFXUnits ? unit : 0;
    ShowCurrentPanel();
    if (mPages && mFXLibraryForm)
        mPages->SetLibraryUnit(mFXLibraryForm, mCurrentFXUnit);
}

// The slot is emptied before the delete, so GetFrontPanel gives null rather than a panel that is
// being destroyed. The lock is held to the end of the function.
void cFXUnitForm::DropPanel(int unit)
{
    cFormBase* panel = mFrontPanels[size_t(unit)];
    if (!panel)
        return;
    RemoveChildForm(panel);
    mFrontPanels[size_t(unit)] = nullptr;
    mPanelTypes[size_t(unit)] = -1;
    // Its controls' network objects leave under the dispatch lock.
    cSyscallPollLocker lock;
    delete panel;
}

void cFXUnitForm::IFXDSPProgTypeChanged(int Unit)
{
    if (Unit < 0 || Unit >= cFXUnits || !mFrontPanels[size_t(Unit)])
        return;
    // A panel also counts as not visible when the whole page is hidden, so the current unit's
    // panel can be dropped here too.
    if (!mFrontPanels[size_t(Unit)]->isVisible())
    {
        DropPanel(Unit);
        return;
    }
    // The panel on screen is replaced once the links queued before are made.
    mIdleWait->Request("FX unit panel", cBuilderIdleLimitMs, [this, Unit](bool) { ReplaceShownPanel(Unit); });
}

void cFXUnitForm::ReplaceShownPanel(int unit)
{
    cFormBase* panel = mFrontPanels[size_t(unit)];
    // The panel may have been dropped during the wait, so the slot is looked up again.
    if (!panel || !mPages)
        return;
    // Compared after the wait: if the type went from 3 to 5 and back to 3 meanwhile, the panel
    // still fits and is only reset.
    if (mPanelTypes[size_t(unit)] == mPages->UnitType(unit))
    {
        cSyscallPollLocker lock;
        mPages->ResetControlUnit(panel);
        return;
    }
    DropPanel(unit);
    {
        // The inner block ends the lock before the new panel is shown; DropPanel has already
        // released its own.
        cSyscallPollLocker lock;
        CreateFXFrontPanel(unit);
    }
    // If another unit was selected during the wait, the new panel stays hidden until its unit is
    // chosen.
    if (unit == mCurrentFXUnit)
        ShowCurrentPanel();
}

// Any tab change closes the library popup.
void cFXUnitForm::TabChanged()
{
    if (mPages && mFXLibraryForm)
        mPages->SetLibraryPopupState(mFXLibraryForm, false);
}

void cFXUnitForm::UpdateFXRack()
{
    if (cFormBase* panel = mFrontPanels[size_t(mCurrentFXUnit)])
        panel->update();
}

void cFXUnitForm::AboutToShowForm()
{
    // Refills the slot if the current panel was dropped while the page was hidden.
    if (!mFrontPanels[size_t(mCurrentFXUnit)])
        ShowCurrentPanel();
    cFormBase::AboutToShowForm();
    // The active child is the front panel, so the library is told separately of each show and
    // hide.
    if (mFXLibraryForm)
        mFXLibraryForm->AboutToShowForm();
}

void cFXUnitForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mFXLibraryForm)
        mFXLibraryForm->AboutToHideForm();
}
