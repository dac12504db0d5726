#include "TouchScreen/Core/Dialog/cScreensAhead.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QLayout>
#include <QList>
#include <QMoveEvent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickWidget>
#include <QResizeEvent>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>

namespace
{
struct sDeferred
{
    QPointer<QObject> mOwner;
    cScreensAhead::tSlice mSlice;
};
// GUI thread only, as the steps.
std::vector<sDeferred>& Deferred()
{
    static std::vector<sDeferred> deferred;
    return deferred;
}
bool gBuildingAhead = false;

void DropGoneOwners()
{
    std::vector<sDeferred>& deferred = Deferred();
    deferred.erase(
        std::remove_if(deferred.begin(), deferred.end(), [](const sDeferred& d) { return d.mOwner.isNull(); }),
        deferred.end());
}

// The work spread a slice a pass, in the order its owners take their turns
// (GUI thread only). Each slice holds the first turn of the pass timer it
// may run at: a slice that joins in a pass never runs in that pass, whose
// events (the one that asked for it among them) may have held it long.
struct sSpread
{
    sDeferred mWork;
    quint64 mFromTurn = 0;
};
std::deque<sSpread>& SpreadWork()
{
    static std::deque<sSpread> spread;
    return spread;
}
// The pass timer's turns so far.
quint64 gTurn = 0;

void RunSpreadSlice();

// Fires on every pass of the event loop while work is spread.
QTimer& PassTimer()
{
    static QPointer<QTimer> timer;
    if (!timer)
    {
        timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, timer, &RunSpreadSlice);
    }
    return *timer;
}

void RunSpreadSlice()
{
    ++gTurn;
    std::deque<sSpread>& spread = SpreadWork();
    while (!spread.empty() && spread.front().mWork.mOwner.isNull())
        spread.pop_front();
    if (spread.empty())
    {
        PassTimer().stop();
        return;
    }
    // In the order they may run: when the first may not, none may.
    if (spread.front().mFromTurn > gTurn)
        return;
    // Taken out: the slice may spread more.
    sSpread taken = std::move(spread.front());
    spread.pop_front();
    if (taken.mWork.mSlice() && taken.mWork.mOwner)
    {
        taken.mFromTurn = gTurn + 1;
        spread.push_back(std::move(taken));
    }
}
} // namespace

void cScreensAhead::Spread(QObject* owner, tSlice slice)
{
    if (!owner || !slice)
        return;
    // The next turn may come in this pass yet: the one after it.
    SpreadWork().push_back({{owner, std::move(slice)}, gTurn + 2});
    if (!PassTimer().isActive())
        PassTimer().start();
}

bool cScreensAhead::BuildingAhead()
{
    return gBuildingAhead;
}

void cScreensAhead::Defer(QObject* owner, tSlice slice)
{
    if (owner && slice)
        Deferred().push_back({owner, std::move(slice)});
}

bool cScreensAhead::HasDeferred()
{
    DropGoneOwners();
    return !Deferred().empty();
}

void cScreensAhead::SliceAPass(QObject* owner, tSlice slice, int firstAfterMs)
{
    if (!owner || !slice)
        return;
    if (firstAfterMs <= 0)
    {
        Spread(owner, std::move(slice));
        return;
    }
    // A child of the owner: it goes with it.
    auto* wait = new QTimer(owner);
    wait->setSingleShot(true);
    // A coarse timer may fire up to a twentieth early, inside the frames
    // the wait keeps clear of.
    wait->setTimerType(Qt::PreciseTimer);
    wait->setInterval(firstAfterMs);
    QObject::connect(wait, &QTimer::timeout, owner, [owner, wait, slice = std::move(slice)]() mutable {
        wait->deleteLater();
        Spread(owner, std::move(slice));
    });
    wait->start();
}

void cScreensAhead::AfterShown(QObject* owner, tSlice slice)
{
    SliceAPass(owner, std::move(slice), cAfterShownMs);
}

void cScreensAhead::BuildInParts(QObject* owner, std::vector<tPart> parts)
{
    if (!BuildingAhead() || !owner)
    {
        for (const tPart& part : parts)
            part();
        return;
    }
    if (parts.empty())
        return;
    parts.front()();
    if (parts.size() == 1)
        return;
    // Shared by the copies of the slice that run it.
    const auto left = std::make_shared<std::vector<tPart>>(std::move(parts));
    const auto next = std::make_shared<std::size_t>(1);
    Defer(owner, [left, next] {
        QElapsedTimer clock;
        clock.start();
        // A part is begun only while the slice's longest part so far would
        // still end within the budget: cheap parts share a slice, and a
        // costly part is not added to a slice the ones before it nearly
        // spent.
        qint64 longestNs = 0;
        do
        {
            const qint64 before = clock.nsecsElapsed();
            (*left)[(*next)++]();
            // Qt polishes a new widget at the next pass of the event loop:
            // here, the part's cost is its polish too.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
            longestNs = std::max(longestNs, clock.nsecsElapsed() - before);
        } while (*next < left->size() && clock.nsecsElapsed() + longestNs < qint64(cPartsBudgetMs) * 1000000);
        return *next < left->size();
    });
}

bool cScreensAhead::RunDeferredSlice()
{
    DropGoneOwners();
    if (Deferred().empty())
        return false;
    // Copied out: the slice may defer more.
    const tSlice slice = Deferred().front().mSlice;
    const QPointer<QObject> owner = Deferred().front().mOwner;
    if (!slice())
    {
        std::vector<sDeferred>& deferred = Deferred();
        for (auto it = deferred.begin(); it != deferred.end(); ++it)
            if (it->mOwner == owner)
            {
                deferred.erase(it);
                break;
            }
    }
    return true;
}

void cScreensAhead::FinishInside(const QWidget* screen)
{
    if (!screen)
        return;
    for (;;)
    {
        DropGoneOwners();
        std::vector<sDeferred>& deferred = Deferred();
        const auto inside = std::find_if(deferred.begin(), deferred.end(), [screen](const sDeferred& d) {
            const auto* widget = qobject_cast<const QWidget*>(d.mOwner.data());
            return widget && (widget == screen || screen->isAncestorOf(widget));
        });
        if (inside == deferred.end())
            return;
        const sDeferred taken = *inside;
        deferred.erase(inside);
        while (taken.mOwner && taken.mSlice())
        {
        }
    }
}

cScreensAhead::cScreensAhead(QObject* parent, std::vector<eTFTSwitchStates> states, tBuildStep buildStep,
                             tHolderOf holderOf, QWidget* mainWidget, tBusy busy)
    : QObject(parent)
    , mStates(std::move(states))
    , mBuildStep(std::move(buildStep))
    , mHolderOf(std::move(holderOf))
    , mMainWidget(mainWidget)
    , mBusy(std::move(busy))
{
    mTimer.setInterval(cStepGapMs);
    connect(&mTimer, &QTimer::timeout, this, [this]() { Step(); });
}

cScreensAhead::~cScreensAhead()
{
    if (mFiltering && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void cScreensAhead::Start()
{
    if (IsDone() || mTimer.isActive())
        return;
    if (!mFiltering && QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
        mFiltering = true;
    }
    NoteActivity();
    mTimer.start();
}

void cScreensAhead::NoteActivity()
{
    mQuietFrom = QDateTime::currentMSecsSinceEpoch() + mQuietTimeMs;
}

bool cScreensAhead::QmlIncubating()
{
    QQmlEngine* engine = cQQuickWidgetWithOwnContext::GetQmlEngine();
    QQmlIncubationController* incubation = engine ? engine->incubationController() : nullptr;
    return incubation && incubation->incubatingObjectCount() > 0;
}

bool cScreensAhead::Busy() const
{
    if (mBusy)
        return mBusy();
    return cBuilderIdleWait::SystemBuilderBusy() || QmlIncubating();
}

bool cScreensAhead::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        NoteActivity();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool cScreensAhead::SendHeldGeometryEvents(QWidget* widget)
{
    // A QML view draws when it takes its size: it takes it when it shows.
    if (qobject_cast<QQuickWidget*>(widget))
        return false;
    bool sent = false;
    if (widget->testAttribute(Qt::WA_PendingMoveEvent))
    {
        QMoveEvent moved(widget->pos(), widget->pos());
        QCoreApplication::sendEvent(widget, &moved);
        widget->setAttribute(Qt::WA_PendingMoveEvent, false);
        sent = true;
    }
    if (widget->testAttribute(Qt::WA_PendingResizeEvent))
    {
        QResizeEvent resized(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &resized);
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
        sent = true;
    }
    if (QLayout* layout = widget->layout())
        sent = layout->activate() || sent;
    // A copy: a resize may add or remove children.
    const QObjectList children = widget->children();
    for (QObject* child : children)
        if (auto* inside = qobject_cast<QWidget*>(child); inside && !inside->isWindow())
            sent = SendHeldGeometryEvents(inside) || sent;
    return sent;
}

bool cScreensAhead::ActivateLayoutsBottomUp(QWidget* widget)
{
    if (qobject_cast<QQuickWidget*>(widget))
        return false;
    bool laidOut = false;
    const QObjectList children = widget->children();
    for (QObject* child : children)
        if (auto* inside = qobject_cast<QWidget*>(child); inside && !inside->isWindow())
            laidOut = ActivateLayoutsBottomUp(inside) || laidOut;
    if (QLayout* layout = widget->layout())
        laidOut = layout->activate() || laidOut;
    return laidOut;
}

bool cScreensAhead::SettleGeometry(QWidget* holder)
{
    // A layout laid out tells its widget's parent that its size hints may
    // have changed, which leaves the parent's layout to do again; a hidden
    // widget's layout waits for the widget to show before it does so. So
    // the layouts are laid out from the inside out, and then the move and
    // resize events their widgets hold are sent from the outside in, until
    // a pass finds nothing left: the first opening then only shows it.
    const bool laidOut = ActivateLayoutsBottomUp(holder);
    return SendHeldGeometryEvents(holder) || laidOut;
}

void cScreensAhead::MakeAccessibleAhead(QWidget* holder)
{
    // Qt makes a widget's accessibility interface when it first shows,
    // whether or not anything reads it: made now, hidden, the opening finds
    // each in its cache.
    QAccessible::queryAccessibleInterface(holder);
    const QList<QWidget*> inside = holder->findChildren<QWidget*>();
    for (QWidget* widget : inside)
        QAccessible::queryAccessibleInterface(widget);
}

void cScreensAhead::LayOut(QWidget* holder)
{
    // Polished and laid out, not drawn: a hidden screen's QML views make
    // their scene graph, textures and frame buffers when the screen first
    // shows, so that a screen nobody opens holds none of them.
    // Each widget's layout at its final size: the holder's now, and in the
    // next steps the rest, from the inside out, with the move and resize
    // events a hidden widget holds until it shows; then the accessibility
    // interfaces its first show would make.
    holder->ensurePolished();
    if (QLayout* layout = holder->layout())
        layout->activate();
    // The count outlives the copies of the slice that run it.
    const auto passes = std::make_shared<int>(0);
    Defer(holder, [holder, passes] { return SettleGeometry(holder) && ++*passes < cSettlePasses; });
    Defer(holder, [holder] {
        MakeAccessibleAhead(holder);
        return false;
    });
    // Its QML views are laid out at their size in later steps, one a step:
    // what lies in their view is made then, not when the screen first shows.
    const QList<cQQuickWidgetWithOwnContext*> pages = holder->findChildren<cQQuickWidgetWithOwnContext*>();
    for (cQQuickWidgetWithOwnContext* page : pages)
        Defer(page, [page] {
            page->PolishAhead();
            return false;
        });
}

void cScreensAhead::Step()
{
    if (mHold && mHold())
    {
        // Held: the quiet time counts from when the hold is let go.
        NoteActivity();
        return;
    }
    if (QDateTime::currentMSecsSinceEpoch() < mQuietFrom || Busy())
        return;
    QElapsedTimer clock;
    clock.start();
    gBuildingAhead = true;
    // One step, then back to the event loop: a slice a form deferred, else
    // the next screen's; a state without a screen, or whose screen is
    // shown, costs nothing and is passed at once.
    while (!RunDeferredSlice() && mNext < mStates.size())
    {
        const eTFTSwitchStates state = mStates[mNext];
        if (mBuildStep && mBuildStep(state))
            break;
        ++mNext;
        cFormHolder* holder = mHolderOf ? mHolderOf(state) : nullptr;
        // A holder in a slot is shown (or shows with the window) as it is.
        if (!holder || (holder->parentWidget() && !holder->isHidden()))
            continue;
        if (!holder->parentWidget() && mMainWidget)
        {
            holder->setParent(mMainWidget);
            // Hidden for good: it shows when the window shows it in a slot,
            // not when its parent next shows.
            holder->hide();
        }
        LayOut(holder);
        break;
    }
    gBuildingAhead = false;
    mLongestStepMs = std::max(mLongestStepMs, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    if (IsDone())
    {
        mTimer.stop();
        if (mFiltering)
            QCoreApplication::instance()->removeEventFilter(this);
        mFiltering = false;
        // What the steps freed on their way (a QML page's compilation, a
        // form's passing work) lies in free pages all over the heap, which
        // the allocator keeps: they go back to the system, once, at the end
        // (a fraction of a millisecond, at rest).
        cHiddenGiveBack::TrimHeapNow();
    }
}
