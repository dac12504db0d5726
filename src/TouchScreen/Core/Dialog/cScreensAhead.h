#pragma once

// Builds the touch screen's screens ahead of their first opening, in the
// quiet time after the interface is shown, so that no screen-select key
// waits while its screen is built. A screen takes a few steps: its handler's
// steps of building (the form, its holder's taking of it, then the holder),
// then the holder is parented, hidden, to the main widget, polished and laid
// out, and in later steps its QML views take their size and make what lies
// in their view. It is not drawn off screen: its QML views make their scene
// graph, textures and frame buffers when it first shows, so that screens
// nobody opens hold none. One step runs per pass of a timer, and only while
// everything is quiet: no input to the program (mouse, touch, key, wheel)
// and no screen change for cQuietMs, the system builder idle and no QML
// object incubating. While a hold is set (a connection to a unit being made)
// nothing is built, and the quiet time starts again once it is let go. A
// screen opened before its turn is built by its handler as always; a holder
// that sits in a slot is left as it is. Owned by the window; it asks for
// each holder afresh at each step, so it keeps no pointer that the window's
// rebuilds could leave dangling. GUI thread.

#include "TouchScreen/Core/TouchScreenStates.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

QT_BEGIN_NAMESPACE
class QEvent;
class QWidget;
QT_END_NAMESPACE

class cFormHolder;

class cScreensAhead : public QObject
{
public:
    // The gap between two steps, and how long the program must be left alone
    // before the next step.
    static constexpr int cStepGapMs = 40;
    static constexpr int cQuietMs = 1000;

    // One step of building a state's screen; false when nothing was left to
    // build. The holder of a state's screen, built if need be; null when the
    // state has none. Whether something else keeps the program busy.
    using tBuildStep = std::function<bool(eTFTSwitchStates state)>;
    using tHolderOf = std::function<cFormHolder*(eTFTSwitchStates state)>;
    using tBusy = std::function<bool()>;

    // states: in the order they are built. mainWidget: where the holders are
    // shown. busy: empty for the system builder and the QML incubation.
    cScreensAhead(QObject* parent, std::vector<eTFTSwitchStates> states, tBuildStep buildStep, tHolderOf holderOf,
                  QWidget* mainWidget, tBusy busy = {});
    ~cScreensAhead() override;

    void Start();
    // A screen change or other use: the next step waits for quiet again.
    void NoteActivity();
    // Every screen built, and nothing a form deferred left.
    bool IsDone() const { return mNext >= mStates.size() && !HasDeferred(); }

    // Work that a form built by a step defers, so that no step holds the
    // GUI thread long: BuildingAhead() says whether a step is building. A
    // deferred slice answers true while more is left; one slice runs at each
    // later step, before anything else is built, and what is left of the
    // forms inside a screen runs at once before that screen shows
    // (FinishInside). The slices of an owner that has gone are dropped.
    using tSlice = std::function<bool()>;
    static bool BuildingAhead();
    static void Defer(QObject* owner, tSlice slice);
    static void FinishInside(const QWidget* screen);
    static bool HasDeferred();
    // Work spread over the passes of the event loop, so that no pass holds
    // the GUI thread long: the slice joins the work so spread firstAfterMs
    // after the call, and one slice of all that work runs a pass, the
    // owners in turn, each slice again while it answers true. Dropped when
    // owner goes.
    static void SliceAPass(QObject* owner, tSlice slice, int firstAfterMs = 0);
    // Work a screen built ahead leaves for after it has shown (what lies
    // out of its view, say): spread so, begun cAfterShownMs after the
    // call, clear of the showing's first frame.
    static constexpr int cAfterShownMs = 300;
    static void AfterShown(QObject* owner, tSlice slice);
    // A form made in parts, in their order: all at once unless a step is
    // building; then the first part now and the others in later steps, a
    // slice of as many as fit in cPartsBudgetMs (one at least), each part's
    // new widgets polished with it, so that what a step holds the GUI thread
    // for counts them; what is left runs before the screen shows, as any
    // slice. The parts of an owner that has gone are dropped.
    using tPart = std::function<void()>;
    static constexpr int cPartsBudgetMs = 6;
    static void BuildInParts(QObject* owner, std::vector<tPart> parts);
    // The longest any one step held the GUI thread, in milliseconds.
    double GetLongestStepMs() const { return mLongestStepMs; }
    // For the tests: a shorter quiet time.
    void SetQuietMs(int quietMs) { mQuietTimeMs = quietMs; }
    // While hold answers true no step runs (see above).
    void SetHold(tBusy hold) { mHold = std::move(hold); }

    // Whether QML objects are still incubating on the program's engine.
    static bool QmlIncubating();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The slice joins the work spread a slice a pass, now.
    static void Spread(QObject* owner, tSlice slice);
    void Step();
    // One deferred slice; false when none was left.
    static bool RunDeferredSlice();
    bool Busy() const;
    static void LayOut(QWidget* holder);
    // The move and resize events the widget and those inside it hold while
    // hidden, sent now, top down; whether any was sent or any layout was
    // laid out.
    static bool SendHeldGeometryEvents(QWidget* widget);
    // The layouts of the widgets inside widget, then its own; whether any
    // was laid out.
    static bool ActivateLayoutsBottomUp(QWidget* widget);
    // One pass of laying out a hidden screen; whether more is left.
    static bool SettleGeometry(QWidget* holder);
    static void MakeAccessibleAhead(QWidget* holder);
    // The most passes of laying out one screen ahead.
    static constexpr int cSettlePasses = 4;

    std::vector<eTFTSwitchStates> mStates;
    tBuildStep mBuildStep;
    tHolderOf mHolderOf;
    QPointer<QWidget> mMainWidget;
    tBusy mBusy;
    tBusy mHold;
    // The screen being built ahead (its index in mStates).
    std::size_t mNext = 0;
    int mQuietTimeMs = cQuietMs;
    qint64 mQuietFrom = 0;
    double mLongestStepMs = 0.0;
    QTimer mTimer;
    bool mFiltering = false;
};
