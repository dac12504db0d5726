/*
 * Shows a narrow zone of three pages, one current at a time, and slides between them. The page
 * signals only ask the soft-rotary manager for a change; SetCurrentPage, connected to that
 * manager's page signal, does the move by starting a slide, and AnimationFinished puts the pages
 * into their resting state. mCurrentPage and mPreviousPage tie these steps together, so a running
 * slide must be settled before either of them changes. Configuration and user changes mark the
 * pages for reset: the current one is reset at once, the rest in slices or when they are about to
 * be shown. A setup overlay covers the zone while the setup switch is active, and pressing it
 * opens the setup form.
 */
#include "TouchScreen/Forms/East/cEastComponentForm.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Scrolling/cPageControl.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/SoftRotaries/cTFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/EastZoneShell.h"
#include "TouchScreen/Forms/East/Setup/cEastSetupForm.h"
#include "TouchScreen/Forms/East/cEastComponentBlock.h"
#include "TouchScreen/Forms/East/cEastComponentPage.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QPropertyAnimation>

#include <algorithm>
#include <cmath>

namespace EastComponentFormDetail
{
// A title-sized style of the touch screen.
constexpr int cTitleStyle = 1;

// Scales a design measure and drops the fraction. At a factor of 1.5, 11 becomes 16.5 and gives 16
// here, but 17 from ZoneRound.
int ZoneCut(double value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}
// Scales to the nearest pixel, with halves going away from zero. Mixing it with ZoneCut for edges
// that must meet can leave them a pixel apart.
int ZoneRound(double value)
{
    return int(std::lround(value * cScreenScaling::GetScalingFactor()));
}
} // namespace EastComponentFormDetail

using namespace EastComponentFormDetail;

// The build order matters: the pages take the panel, the animations take pages 1 and 2, and the
// start page is chosen once all of these exist.
cEastComponentForm::cEastComponentForm(cTouchScreenServices& services, eTouchScreenType type, QWidget* parent)
    : cFormBaseTouchScreenTypeAware(type, parent)
    , mServices(services)
    , mFormRect(0, 0, ZoneCut(112), ZoneCut(541))
{
    // The window's soft-rotary manager is found through the services: the
    // form is built in a holder that the window takes in only afterwards.
    cUIServices::Attach(this, &services);
    setObjectName(QStringLiteral("EastComponentForm"));
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("EastPanel"));
    mPanel->SetStyle(QStringLiteral("EAST_MAIN"), false);
    mPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignCenter);
    mPanel->setGeometry(mFormRect);

    mPageControl = new cPageControl(this);
    mPageControl->setObjectName(QStringLiteral("EastPageControl"));
    mPageControl->Init(cPages, 0, false);
    mPageControl->SetPipSize(QSize(ZoneRound(11), ZoneRound(11)));
    mPageControl->SetPipSpace(UBYTE(ZoneCut(5)));
    // The page pips lie over the panel, so they let touches through to what is beneath them.
    mPageControl->setAttribute(Qt::WA_TransparentForMouseEvents);
    mPageControl->setGeometry(ZoneCut(64), ZoneCut(10), ZoneCut(48), ZoneCut(12));

    CreateOverlay();
    mSetupForm = new cEastSetupForm(mServices, this);
    mSetupForm->hide();

    for (int i = 0; i < cPages; ++i)
    {
        mPages[size_t(i)] = new cEastComponentPage(mServices, this, UBYTE(i), mPanel);
        mPages[size_t(i)]->setGeometry(mFormRect);
        connect(mPages[size_t(i)], &cEastComponentPage::PageLeft, this, &cEastComponentForm::PageLeft);
        connect(mPages[size_t(i)], &cEastComponentPage::PageRight, this, &cEastComponentForm::PageRight);
    }
    mCurrentPage = mPreviousPage = 0;
    // Page 0 has no animation: it lies still while page 1 or 2 slides over it or off it. Each
    // animation is bound to its page for good, so replacing a page object would need a new
    // animation too.
    mMiddlePageAnimation = new QPropertyAnimation(mPages[1], "pos", this);
    mRightPageAnimation = new QPropertyAnimation(mPages[2], "pos", this);
    for (QPropertyAnimation* animation : {mMiddlePageAnimation, mRightPageAnimation})
    {
        animation->setDuration(cSlideMs);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        connect(animation, &QPropertyAnimation::finished, this, &cEastComponentForm::AnimationFinished);
    }

    mSoftRotaryManager = EastZoneShell::SoftRotaryManagerFor(this, type);
    // Without a manager the form stays on page 0, and PageLeft and PageRight do nothing. The
    // queued connection makes SetCurrentPage run from the event loop, not inside the manager's
    // emit.
    if (mSoftRotaryManager)
        connect(mSoftRotaryManager, &cTFTSoftRotaryManager::SoftRotaryPage, this, &cEastComponentForm::SetCurrentPage,
                Qt::QueuedConnection);
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cEastComponentForm::MixerConfigurationChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cEastComponentForm::InputConfigurationChanged);
    }
    iUIUserProfiles* profiles = mServices.GetUserProfiles();
    if (cUIUserProfileManager* users = profiles ? profiles->GetUIUserProfileManager() : nullptr)
        connect(users, &cUIUserProfileManager::CurrentUserChanged, this, &cEastComponentForm::CurrentUserChanged);
    iUISurfaceControls* controls = mServices.GetSurfaceControls();
    if (cUISetupSwitchManager* setup = controls ? controls->GetUISetupSwitchManager() : nullptr)
        connect(setup, &cUISetupSwitchManager::SetupSwitchState, this, &cEastComponentForm::SetupSwitchState,
                Qt::QueuedConnection);
    // The signal reports only later changes, so the page already selected is read here and shown
    // without a slide. A value such as 3 is logged and page 0 stays current.
    const UBYTE start = mSoftRotaryManager ? mSoftRotaryManager->GetCurrentPage() : 0;
    if (start < cPages)
        mCurrentPage = mPreviousPage = start;
    else
        KV_ERR("East page %d ignored: the zone has three pages", int(start));
    mPages[mCurrentPage]->SetActive(true);
    mPages[mCurrentPage]->SetVisible(true);
    mPageControl->SetActivePage(mCurrentPage);
}

cEastComponentForm::~cEastComponentForm()
{
    mSetupForm->ForceCloseAndDestroy();
    // The slides are stopped before the pages they move are deleted. Deleting a page also takes it
    // off its Qt parent, so it is not deleted a second time with the remaining children.
    mMiddlePageAnimation->stop();
    mRightPageAnimation->stop();
    for (cEastComponentPage*& page : mPages)
    {
        delete page;
        page = nullptr;
    }
}

void cEastComponentForm::CreateOverlay()
{
    // darker(200) halves the brightness and keeps the alpha, giving about (127, 25, 25) at 190, so
    // the pages still show through.
    mSetupOverlay = new cColouredWidget(this, QColor(255, 50, 50, 190).darker(200));
    mSetupOverlay->setObjectName(QStringLiteral("EastSetupOverlay"));
    mSetupOverlay->SetRoundedCornerFlags(5);
    mSetupOverlay->SetCornerRadius(ZoneCut(10) - 1, 0);
    mSetupOverlay->setGeometry(mFormRect);
    mSetupOverlay->SetMouseReportingEnabled(true);
    const cTouchScreenFontManager* fonts = mServices.GetStyles().TouchScreenFonts();
    auto* label = new cTextDisplay(tr("Setup"), fonts->Style(cTitleStyle), mSetupOverlay);
    label->setObjectName(QStringLiteral("SetupLabel"));
    label->setFixedSize(ZoneCut(200), ZoneCut(30));
    label->SetAlignment(Qt::AlignCenter);
    // The label ends at the overlay's middle and the icon starts just below it. At factor 1 the
    // label's top is 270 - 30 = 240 and the icon's is 240 + 30 + 5 = 275. The label is wider than
    // the zone, so its x is (112 - 200) / 2 = -44 and its centred text still falls in the middle.
    label->move((mSetupOverlay->width() - label->width()) / 2, mSetupOverlay->height() / 2 - label->height());
    auto* icon = new cImageWidget(mSetupOverlay);
    icon->setObjectName(QStringLiteral("SetupIcon"));
    icon->resize(ZoneRound(240), ZoneRound(40));
    icon->SetIcon(QStringLiteral("OPTIONS_INDICATOR_ICON"), cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    // The width is read after SetIcon, so a size change made by the scale mode is taken into
    // account.
    icon->move((mSetupOverlay->width() - icon->width()) / 2, label->y() + label->height() + ZoneCut(5));
    connect(mSetupOverlay, &cColouredWidget::Pressed, this, &cEastComponentForm::SetupRequested);
    mSetupOverlay->hide();
}

void cEastComponentForm::AboutToHideForm()
{
    // Finishes a slide at once, so that the form is not hidden with two pages half way and their
    // controls still forced.
    SettleSlides();
    cFormBaseTouchScreenTypeAware::AboutToHideForm();
}

void cEastComponentForm::AppendHelpKeys(QStringList& path) const
{
    const cEastComponentPage* page = mCurrentPage < cPages ? mPages[mCurrentPage] : nullptr;
    if (!page)
        return;
    // A row shows a block while the block's title does (an effect's always).
    const auto shows = [](const cEastComponentBlock* block) {
        // isVisibleTo asks about visibility relative to the block, so the answer does not depend
        // on whether the form itself is on screen.
        return block && block->GetTitleDisplay() && block->GetTitleDisplay()->isVisibleTo(block);
    };
    if (shows(page->GetTopBlock()))
        path.append(QLatin1String(cTopRowHelpKey));
    if (shows(page->GetBottomBlock()))
        path.append(QLatin1String(cBottomRowHelpKey));
}

// Jumps a running slide to its end. Stopping an animation early does not emit finished(), so
// AnimationFinished is called by hand. It reads mPreviousPage and mCurrentPage, which must still
// describe the slide being stopped.
void cEastComponentForm::SettleSlides()
{
    for (QPropertyAnimation* animation : {mMiddlePageAnimation, mRightPageAnimation})
        if (animation->state() == QAbstractAnimation::Running)
        {
            animation->stop();
            AnimationFinished();
        }
}

void cEastComponentForm::SetCurrentPage(UBYTE CurrentPage)
{
    if (CurrentPage >= cPages)
    {
        KV_ERR("East page %d ignored: the zone has three pages", int(CurrentPage));
        return;
    }
    if (CurrentPage == mCurrentPage)
        return;
    // A page still waiting for its reset gets it now, before it comes into view.
    ResetPageIfWaiting(CurrentPage);
    SettleSlides();
    // The old page becomes inactive at once, while the new one is made active only when the slide
    // ends.
    mPages[mCurrentPage]->SetActive(false);
    mPreviousPage = mCurrentPage;
    mCurrentPage = CurrentPage;
    mPageControl->SetActivePage(CurrentPage);
    // Both pages are seen during the slide, so both are shown with forced controls until
    // AnimationFinished undoes it.
    for (UBYTE page : {mPreviousPage, mCurrentPage})
    {
        mPages[page]->SetVisible(true);
        mPages[page]->ForceControls(true);
    }
    // The higher page of the two is the one that moves: 0 to 1 brings page 1 in, 0 or 1 to 2
    // brings page 2 in, 1 to 0 takes page 1 out, and 2 to 0 or 1 takes page 2 out. Equal pages
    // were turned away above.
    if (mPreviousPage == 0 && mCurrentPage == 1)
        AnimateFromLeftToMiddle();
    else if (mCurrentPage == 2)
        AnimateFromLeftOrMiddleToRight();
    else if (mPreviousPage == 1 && mCurrentPage == 0)
        AnimateFromMiddleToLeft();
    else
        AnimateFromRightToLeftOrMiddle();
}

void cEastComponentForm::Slide(QPropertyAnimation* animation, QPoint from, QPoint to)
{
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->start();
}

void cEastComponentForm::AnimateFromLeftToMiddle()
{
    const int P = ZoneCut(112);
    mPages[mPreviousPage]->move(0, 0);
    // P is the zone's full width, so the incoming page starts just outside the right edge.
    mPages[1]->move(P, 0);
    Slide(mMiddlePageAnimation, QPoint(P, 0), QPoint(0, 0));
}

void cEastComponentForm::AnimateFromLeftOrMiddleToRight()
{
    const int P = ZoneCut(112);
    mPages[mPreviousPage]->move(0, 0);
    mPages[2]->move(P, 0);
    Slide(mRightPageAnimation, QPoint(P, 0), QPoint(0, 0));
}

void cEastComponentForm::AnimateFromMiddleToLeft()
{
    const int P = ZoneCut(112);
    mPages[1]->move(0, 0);
    // The target page was parked at P, so it is put in place first and page 1 uncovers it while
    // leaving.
    mPages[0]->move(0, 0);
    Slide(mMiddlePageAnimation, QPoint(0, 0), QPoint(P, 0));
}

void cEastComponentForm::AnimateFromRightToLeftOrMiddle()
{
    const int P = ZoneCut(112);
    mPages[2]->move(0, 0);
    mPages[mCurrentPage]->move(0, 0);
    Slide(mRightPageAnimation, QPoint(0, 0), QPoint(P, 0));
}

// Parks the pages other than the current one at P; after 0 to 1, page 1 is at 0 and pages 0 and 2
// are at P. The previous and current page must differ, or the current page would be hidden here.
void cEastComponentForm::AnimationFinished()
{
    const int P = ZoneCut(112);
    for (int page = 0; page < cPages; ++page)
        mPages[size_t(page)]->move(page == mCurrentPage ? 0 : P, 0);
    mPages[mPreviousPage]->SetVisible(false);
    mPages[mPreviousPage]->ForceControls(false);
    mPages[mCurrentPage]->SetActive(true);
    mPages[mCurrentPage]->ForceControls(false);
}

void cEastComponentForm::PageLeft()
{
    // The form's own state is left alone until the manager's signal arrives. The check also keeps
    // page 0 from wrapping to 255 in the UBYTE cast.
    if (mCurrentPage > 0 && mSoftRotaryManager)
        mSoftRotaryManager->SetCurrentPage(UBYTE(mCurrentPage - 1));
}

void cEastComponentForm::PageRight()
{
    if (mCurrentPage < cPages - 1 && mSoftRotaryManager)
        mSoftRotaryManager->SetCurrentPage(UBYTE(mCurrentPage + 1));
}

void cEastComponentForm::ResetPages()
{
    mResetWaiting.fill(true);
    ResetPageIfWaiting(mCurrentPage);
    // A pass already under way finds the marks just set, so a second one is not started.
    if (mResetsBeingMade)
        return;
    // Set before the pass is handed over, so that the value the callback stores is not
    // overwritten.
    mResetsBeingMade = true;
    cScreensAhead::SliceAPass(this, [this] {
        mResetsBeingMade = ResetNextWaitingPage();
        return mResetsBeingMade;
    });
}

void cEastComponentForm::ResetPageIfWaiting(UBYTE page)
{
    if (!mResetWaiting[page])
        return;
    // The mark is cleared first, so a reset requested during ResetPage is kept. The index is not
    // checked here; callers pass a valid page.
    mResetWaiting[page] = false;
    mPages[page]->ResetPage();
}

// Resets the lowest waiting page and tells whether more remain. With page 1 current, the first
// call resets page 0 and returns true, the second resets page 2 and returns false. If
// SetCurrentPage has already taken the last mark, it returns false without work.
bool cEastComponentForm::ResetNextWaitingPage()
{
    const auto waiting = std::find(mResetWaiting.begin(), mResetWaiting.end(), true);
    if (waiting == mResetWaiting.end())
        return false;
    ResetPageIfWaiting(UBYTE(waiting - mResetWaiting.begin()));
    return std::find(mResetWaiting.begin(), mResetWaiting.end(), true) != mResetWaiting.end();
}

void cEastComponentForm::MixerConfigurationChanged(bool ShowRestore)
{
    if (ShowRestore)
        return;
    // The setup form is closed before the pages are reset. Its pointer is kept, because
    // SetupRequested displays the same object again.
    mSetupForm->ForceCloseAndDestroy();
    ResetPages();
}

void cEastComponentForm::InputConfigurationChanged()
{
    mSetupForm->ForceCloseAndDestroy();
    ResetPages();
}

void cEastComponentForm::CurrentUserChanged(UWORD)
{
    // Unlike the configuration changes, a change of user leaves an open setup form alone.
    ResetPages();
}

void cEastComponentForm::SetupSwitchState(bool Active)
{
    mSetupOverlay->setVisible(Active);
    // Sibling widgets created after the overlay stack above it, so it is raised each time it is
    // shown.
    if (Active)
        mSetupOverlay->raise();
}

void cEastComponentForm::SetupRequested()
{
    mSetupForm->Display();
}
