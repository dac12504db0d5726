/*
 * Turns each change of the followed soft-rotary page into widgets. PageUpdated emits NewPage,
 * whose queued connection runs ResetPage; that copies the page under the dispatch lock and hands
 * it to CreatePage, which either calls Rebuild at once or parks the page until the idle wait calls
 * back. Rebuild removes the old content and builds a scene list or two blocks with their
 * highlights. The active, visible and forced states are kept as flags, because they can change
 * between rebuilds and newly built blocks have to be brought into line with them.
 */
#include "TouchScreen/Forms/East/cEastComponentPage.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "Surface/Protocol/SoftRotariesProtocol.h"
#include "TouchScreen/Core/SoftRotaries/cTFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/EastWestSettingsSceneList/cEastWestSettingsSceneList.h"
#include "TouchScreen/Forms/East/EastZoneShell.h"
#include "TouchScreen/Forms/East/cEastComponentBlock.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
const char cPanelStyle[] = "EAST_MAIN";

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}
int Truncated(double value)
{
    return int(value * Scale());
}
// Rounds to the nearest pixel where Truncated cuts down: at a scale of 1.5 one unit is 2 pixels
// here and 1 pixel there.
int Rounded(double value)
{
    return int(std::lround(value * Scale()));
}
} // namespace

const QColor& cEastComponentPage::DividerColour()
{
    static const QColor colour(82, 87, 92);
    return colour;
}

cEastComponentPage::cEastComponentPage(const cTouchScreenServices& services, cFormBaseTouchScreenTypeAware* form,
                                       UBYTE pageIndex, QWidget* parent)
    : cSquishableWidget(parent, true, false)
    , mServices(services)
    , mForm(form)
    , mPageIndex(pageIndex)
{
    setObjectName(QStringLiteral("EastComponentPage%1").arg(pageIndex));
    mIdleWait = new cBuilderIdleWait(this);
    const int type = int(GetTouchScreenType());
    char name[64];
    std::snprintf(name, sizeof(name), "East Page %d %s", pageIndex + 1, mForm ? mForm->GetTouchScreenTypeString() : "");
    // PROCESSING and UNIFIED screens follow the first run of pages, SETTINGS and EXTERNAL screens
    // the run after it: page index 1 of a SETTINGS screen follows PARAMETER_BASE +
    // cNumberOfPagesPerScreen + 1. An unknown type is traced and treated like the first group, so
    // the parameter is set in every case.
    switch (type)
    {
    case TOUCH_SCREEN_TYPE_PROCESSING:
    case TOUCH_SCREEN_TYPE_UNIFIED:
        mManagerParameter = UWORD(PARAMETER_BASE + pageIndex);
        break;
    case TOUCH_SCREEN_TYPE_SETTINGS:
    case TOUCH_SCREEN_TYPE_EXTERNAL:
        mManagerParameter = UWORD(PARAMETER_BASE + SoftRotariesProtocol::cNumberOfPagesPerScreen + pageIndex);
        break;
    default:
        KV_ERR("Unkown app mode: %d", type);
        mManagerParameter = UWORD(PARAMETER_BASE + pageIndex);
        break;
    }
    // PageUpdated runs on the message pump, so the connection must be queued: ResetPage creates
    // and deletes widgets, which Qt allows on the GUI thread only.
    connect(this, &cEastComponentPage::NewPage, this, &cEastComponentPage::ResetPage, Qt::QueuedConnection);
    const std::string manager = EastZoneShell::SurfacePrefix(this) + SoftRotariesProtocol::cName;
    {
        cSyscallPollLocker lock;
        // The object is made even when the manager's name does not fit a link, because ResetPage
        // uses the pointer without a check. Only the assignment is left out then.
        mPageNetObject = new cSoftRotaryControlPageNetObject(this, name);
        if (EastNames::FitsLink(manager, "East page"))
            mPageNetObject->CreateAssignments(manager.c_str(), mManagerParameter, 0);
    }
    // Brings the widget into line with mVisible, which starts false; SetVisible ignores a call
    // that does not change the flag.
    hide();
}

cEastComponentPage::~cEastComponentPage()
{
    // A waiting request holds a callback that captures this page, so the waiter goes before
    // anything that callback would use.
    delete mIdleWait;
    mIdleWait = nullptr;
    // The pump can call PageUpdated through the page object, so it is deleted only while dispatch
    // is locked out.
    cSyscallPollLocker lock;
    delete mPageNetObject;
    mPageNetObject = nullptr;
}

eTouchScreenType cEastComponentPage::GetTouchScreenType() const
{
    // Without a form the page counts as a PROCESSING screen, which also decides the parameter it
    // follows.
    return mForm ? mForm->GetTouchScreenType() : TOUCH_SCREEN_TYPE_PROCESSING;
}

void cEastComponentPage::PageUpdated(UWORD)
{
    emit NewPage();
}

void cEastComponentPage::ResetPage()
{
    // The lock covers only the copy. The build works on that copy, so the pump is not held up by
    // it and can change the page meanwhile.
    sEastSoftPage page;
    {
        cSyscallPollLocker lock;
        page = mPageNetObject->GetCurrentSoftPage();
    }
    CreatePage(page);
}

int cEastComponentPage::WaitingRebuilds() const
{
    return mRebuildWaiting ? 1 : 0;
}

void cEastComponentPage::CreatePage(const sEastSoftPage& page)
{
    // With no blocks there are no block links to wait for: the first page, and a page that follows
    // a scene list, are built at once.
    if (!mTopBlock && !mBottomBlock)
    {
        Rebuild(page);
        return;
    }
    // The old blocks' network objects may still have link commands queued:
    // they go once the builder is idle. A newer page replaces a waiting one.
    mPendingPage = page;
    // The request already made reads mPendingPage only when it runs, so storing the page above is
    // enough.
    if (mRebuildWaiting)
        return;
    mRebuildWaiting = true;
    mIdleWait->Request("East page rebuild", cBuilderIdleLimitMs, [this](bool) {
        // The flag is cleared first, so that a page arriving after this rebuild makes a request of
        // its own. The callback's argument is ignored: the rebuild happens however the wait ended.
        mRebuildWaiting = false;
        Rebuild(mPendingPage);
    });
}

void cEastComponentPage::Rebuild(const sEastSoftPage& page)
{
    // Stored before anything is built, because the highlights read their channel lock from mPage
    // and not from the argument.
    mPage = page;
    delete mTopBlock;
    mTopBlock = nullptr;
    delete mBottomBlock;
    mBottomBlock = nullptr;
    DeleteHighlights();
    // The top block's type alone decides the kind of page. From one scene page to the next the
    // list is kept; it is deleted only when blocks take its place.
    const bool scenes = EastBlock::TypeOf(page.mTop) == eSoftRotaryBlockScene;
    if (mSceneList && !scenes)
    {
        delete mSceneList;
        mSceneList = nullptr;
    }
    if (scenes)
        BuildScenePage();
    else
        BuildBlockPage(page);
    update();
}

void cEastComponentPage::BuildScenePage()
{
    if (!mSceneList)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "East Page %d Scenes List", mPageIndex + 1);
        mSceneList =
            new cEastWestSettingsSceneList(mServices, true, true, cZEMScreenScaling::GetScaledGeometry(0, 0, 112, 541),
                                           QString::fromLatin1(cPanelStyle), name, this);
        if (mForm)
            mForm->AddChildForm(mSceneList);
        connect(mSceneList, &cEastWestSettingsSceneList::SwipeLeft, this, &cEastComponentPage::PageRight);
        connect(mSceneList, &cEastWestSettingsSceneList::SwipeRight, this, &cEastComponentPage::PageLeft);
    }
    Layout();
    if (mVisible)
    {
        mSceneList->show();
        TurnOffRotaryLEDs();
    }
    // The list covers the page from edge to edge, so neither the panel nor the divider is painted
    // behind it.
    mPaintBackground = false;
}

void cEastComponentPage::TurnOffRotaryLEDs()
{
    cTFTSoftRotaryManager* manager = EastZoneShell::SoftRotaryManagerFor(this, GetTouchScreenType());
    if (!manager)
        return;
    // A scene page has no blocks to drive the soft-rotary LEDs, so those of both rows are put out
    // here, or they would keep what the previous page left on them.
    for (UBYTE rotary = 0; rotary < EastBlock::cControls; ++rotary)
    {
        manager->SetRotaryLEDColour(true, rotary, eRGBLEDColours(0));
        manager->SetRotaryLEDColour(false, rotary, eRGBLEDColours(0));
    }
    for (bool upper : {true, false})
    {
        manager->TurnOffInSwitchLED(upper);
        manager->TurnOffPeakLED(upper);
    }
}

void cEastComponentPage::BuildBlockPage(const sEastSoftPage& page)
{
    const eTouchScreenType type = GetTouchScreenType();
    mTopBlock = new cEastComponentBlock(mServices, mPageIndex, true, page.mTop, type, this);
    mBottomBlock = new cEastComponentBlock(mServices, mPageIndex, false, page.mBottom, type, this);
    for (cEastComponentBlock* block : {mTopBlock, mBottomBlock})
    {
        connect(block, &cEastComponentBlock::PageLeft, this, &cEastComponentPage::PageLeft);
        connect(block, &cEastComponentBlock::PageRight, this, &cEastComponentPage::PageRight);
    }
    Layout();
    // SetActive does nothing when the flag is unchanged, so blocks built while the page is already
    // active have to be linked here.
    if (mActive)
    {
        mTopBlock->Link();
        mBottomBlock->Link();
    }
    for (cEastComponentBlock* block : {mTopBlock, mBottomBlock})
    {
        // Qt leaves a child hidden when it is added to a parent already on screen, so it needs its
        // own show. On a hidden page the blocks appear together with the page.
        if (mVisible)
            block->show();
        block->ForceControls(mForceControls);
    }
    if (mBackground.isNull())
        FetchBackground();
    mPaintBackground = true;
    SetupHighlightWidgets();
}

void cEastComponentPage::FetchBackground()
{
    mBackground = mServices.GetStyles().Graphics()->GetPanel(size(), QString::fromLatin1(cPanelStyle));
}

void cEastComponentPage::DeleteHighlights()
{
    delete mTopCPRHighlight;
    mTopCPRHighlight = nullptr;
    delete mBottomCPRHighlight;
    mBottomCPRHighlight = nullptr;
    delete mTopListenHighlight;
    mTopListenHighlight = nullptr;
    delete mBottomListenHighlight;
    mBottomListenHighlight = nullptr;
}

void cEastComponentPage::Layout()
{
    // The rows share the height left between a margin at the top and one at the bottom. At scale 1
    // and a height of 541, avail is 539, which is odd, so the gap is 1 and each block 269 high:
    // top at 1, divider at 270, bottom at 271, ending at 540. An even avail takes a gap of 2, so
    // that the halves still come out equal.
    const int m = int(Scale());
    const int W = width();
    const int H = height();
    const int avail = H - 2 * m;
    const int gap = avail % 2 == 0 ? Truncated(2) : Truncated(1);
    const int blockH = (avail - gap) / 2;
    if (mTopBlock)
        mTopBlock->setGeometry(m, m, W - m, blockH);
    if (mBottomBlock)
        mBottomBlock->setGeometry(m, m + blockH + gap, W - m, blockH);
    mDividerRect = QRect(m, m + blockH, W - m, gap);
    if (mSceneList)
        mSceneList->setGeometry(0, 0, W, H);
}

void cEastComponentPage::SetupHighlightWidgets()
{
    const eSoftRotaryBlockType top = EastBlock::TypeOf(mPage.mTop);
    const eSoftRotaryBlockType bottom = EastBlock::TypeOf(mPage.mBottom);
    mTopCPRHighlight = GetCPRHighlightWidgetForBlockType(top, true);
    if (mTopCPRHighlight)
        mTopCPRHighlight->setObjectName(QStringLiteral("TopCPRHighlight"));
    mTopListenHighlight = GetListenHighlightWidgetForBlockType(top, true);
    const bool wholePage = (top == eSoftRotaryBlockGate1 && bottom == eSoftRotaryBlockGate2) ||
                           (top == eSoftRotaryBlockComp1 && bottom == eSoftRotaryBlockComp2);
    // The two rows belong to one gate or compressor, so the top highlights are stretched over both
    // and the bottom ones stay null. Corner flags 5 are the 1 and the 4 that TieToBlock gives to a
    // top and a bottom row.
    if (wholePage)
    {
        const QRect whole(0, 0, width() + Truncated(3), height());
        for (cHighlightWidget* highlight :
             {static_cast<cHighlightWidget*>(mTopCPRHighlight), static_cast<cHighlightWidget*>(mTopListenHighlight)})
            if (highlight)
            {
                highlight->setGeometry(whole);
                highlight->SetRoundedCornerFlags(5);
            }
        return;
    }
    mBottomCPRHighlight = GetCPRHighlightWidgetForBlockType(bottom, false);
    if (mBottomCPRHighlight)
        mBottomCPRHighlight->setObjectName(QStringLiteral("BottomCPRHighlight"));
    mBottomListenHighlight = GetListenHighlightWidgetForBlockType(bottom, false);
    // Reaches one unit above and below the block and three past its width: at scale 1 a block at y
    // 1 with height 269 gets a highlight at y 0 with height 271.
    const auto over = [](const QWidget* block) {
        const QRect g = block->geometry();
        return QRect(g.x(), g.y() - Truncated(1), g.width() + Truncated(3), g.height() + Truncated(2));
    };
    if (mTopCPRHighlight && mBottomCPRHighlight)
    {
        mTopCPRHighlight->setGeometry(over(mTopBlock));
        mBottomCPRHighlight->setGeometry(over(mBottomBlock));
    }
    if (mTopListenHighlight && mBottomListenHighlight)
    {
        mTopListenHighlight->setGeometry(over(mTopBlock));
        mBottomListenHighlight->setGeometry(over(mBottomBlock));
    }
}

namespace
{
void TieToBlock(cHighlightWidget* highlight, const sSoftControlBlock& block, bool top)
{
    // Only a block locked to a channel passes on a key; any other leaves the highlight's channel
    // setting as it was constructed.
    if (EastBlock::BehaviourOf(block) == eSoftRotaryChannelLocked)
        highlight->SetChannelLocked(EastBlock::LockedKeyOf(block));
    highlight->SetRoundedCornerFlags(top ? 1 : 4);
    highlight->SetIndicatorIconSize(QSize(Rounded(240), Rounded(40)));
}
} // namespace

// Only the first block of a gate or compressor gets a highlight; every other type returns null,
// which callers must check. Without a manager the highlight still exists but is connected to
// nothing.
cCPRHighlightWidget* cEastComponentPage::GetCPRHighlightWidgetForBlockType(eSoftRotaryBlockType type, bool top)
{
    eCopyPasteResetTarget target;
    if (type == eSoftRotaryBlockGate1)
        target = CPR_TARGET_GATE;
    else if (type == eSoftRotaryBlockComp1)
        target = CPR_TARGET_COMPRESSOR;
    else
        return nullptr;
    auto* highlight = new cCPRHighlightWidget(this, target, QString(), QString(), QColor(0, 0, 0, 0));
    TieToBlock(highlight, top ? mPage.mTop : mPage.mBottom, top);
    if (iUICopyPasteResetManager* manager = mServices.GetCopyPasteResetManager())
        manager->ConnectCPRHighlightWidget(highlight);
    return highlight;
}

cListenHighlightWidget* cEastComponentPage::GetListenHighlightWidgetForBlockType(eSoftRotaryBlockType type, bool top)
{
    eMonitorSourcePoint point;
    if (type == eSoftRotaryBlockGate1)
        point = MONITOR_GATE;
    else if (type == eSoftRotaryBlockComp1)
        point = MONITOR_COMP;
    else
        return nullptr;
    auto* highlight =
        new cListenHighlightWidget(this, point, QCoreApplication::translate("cEastComponentPage", "Listen"));
    TieToBlock(highlight, top ? mPage.mTop : mPage.mBottom, top);
    if (iUIListenManager* manager = mServices.GetListenManager())
        manager->ConnectListenHighlightWidget(highlight);
    return highlight;
}

void cEastComponentPage::SetActive(bool active)
{
    if (active == mActive)
        return;
    mActive = active;
    if (active)
        Link();
    else
        Unlink();
}

void cEastComponentPage::Link()
{
    if (mTopBlock)
        mTopBlock->Link();
    if (mBottomBlock)
        mBottomBlock->Link();
}

void cEastComponentPage::Unlink()
{
    if (mTopBlock)
        mTopBlock->Unlink();
    if (mBottomBlock)
        mBottomBlock->Unlink();
    if (mSceneList)
        mSceneList->RequestDisconnection();
}

void cEastComponentPage::SetVisible(bool visible)
{
    if (visible == mVisible)
        return;
    mVisible = visible;
    setVisible(visible);
}

void cEastComponentPage::ForceControls(bool force)
{
    if (force == mForceControls)
        return;
    // Remembered as well as passed on, because BuildBlockPage applies it to blocks built later.
    mForceControls = force;
    if (mTopBlock)
        mTopBlock->ForceControls(force);
    if (mBottomBlock)
        mBottomBlock->ForceControls(force);
}

void cEastComponentPage::paintEvent(QPaintEvent*)
{
    if (!mPaintBackground)
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), mBackground);
    painter.fillRect(mDividerRect, DividerColour());
}

void cEastComponentPage::resizeEvent(QResizeEvent* event)
{
    cSquishableWidget::resizeEvent(event);
    Layout();
    // The panel picture is made for one size, so a resize fetches it again. Before the first block
    // page there is none, and BuildBlockPage will fetch it.
    if (!mBackground.isNull())
        FetchBackground();
}
