#include "TouchScreen/Core/Dialog/cScreensAhead.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QLayout>
#include <QList>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QWidget>

#include <algorithm>
#include <utility>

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

void cScreensAhead::LayOut(QWidget* holder)
{
    // Polished and laid out, not drawn: a hidden screen's QML views make
    // their scene graph, textures and frame buffers when the screen first
    // shows, so that a screen nobody opens holds none of them.
    holder->ensurePolished();
    const QList<QWidget*> widgets = holder->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        if (QLayout* layout = widget->layout())
            layout->activate();
    if (QLayout* layout = holder->layout())
        layout->activate();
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
    // One step, then back to the event loop; a state without a screen, or
    // whose screen is shown, costs nothing and is passed at once.
    while (!IsDone())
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
    mLongestStepMs = std::max(mLongestStepMs, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    if (IsDone())
    {
        mTimer.stop();
        if (mFiltering)
            QCoreApplication::instance()->removeEventFilter(this);
        mFiltering = false;
    }
}
