// The menu handlers: each screen's holder name, form and size at two
// scales, when it is built, what each handler asks of its form, the home
// screen's errors and notifications, and screens whose form no area has
// registered yet.

#include "StandInShellForms.h"

#include "KVNet/Core/sTraceEvent.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TestSupport/UIWorldQml.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"
#include "TouchScreen/Core/Dialog/MenuHandlerKinds.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "TouchScreen/Core/MenuHandlers/cEastMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cFXMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cGangingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cHomeMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cLoginMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cMeteringMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cOutputsMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cProcessingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cRoutingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cScenesMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cSouthMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cSurfaceLockMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cSurfaceSetupMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cTarvexSetupMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cUtilitySetupMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cWestMenuHandler.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MenuHandlersTest
{
using tMake = std::function<cMenuHandlerBase*(cMenuHandlerParent*, eTouchScreenType, const cTouchScreenForms*)>;

// Wraps the three-argument constructor that most handlers share, so the table below can hold
// handlers of different classes under one callable type. The result is a raw new object that the
// caller owns; the table tests put it in a unique_ptr at once.
template<typename tHandler>
tMake MakerOf()
{
    return [](cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms) {
        return new tHandler(parent, type, forms);
    };
}

// The window as the handlers see it.
class cStandInWindow : public cMenuHandlerParent
{
public:
    // Keeps the holder's name rather than its pointer, so a record stays readable after the
    // handler and its holder are gone. A null holder is recorded as "none".
    void ShowForm(cFormHolder* holder, eFormPosition position) override
    {
        mShown.emplace_back(holder ? holder->objectName().toStdString() : "none", position);
    }
    std::vector<std::pair<std::string, eFormPosition>> mShown;
};

// A router: the home handler's event-log clients register with it.
class MenuHandlers : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        RegisterStandInShellForms(mForms, mLog);
    }
    // The scaling factor is set through a static call and outlives the fixture, and several tests
    // leave it at 1.5. Resetting it here also covers a test that an ASSERT ended early, so the
    // next test starts at 1.0.
    void TearDown() override
    {
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    // Counts exact "made <form>" entries since mLog was last cleared. Other entries for the same
    // form, such as "WestProcessingForm Init", do not match, so the result is the number of times
    // the form was constructed.
    int Made(const char* form) const { return int(std::count(mLog.begin(), mLog.end(), std::string("made ") + form)); }

    // Declared before mForms, which is constructed from it: members are built in declaration order
    // and destroyed in reverse. Handlers are locals of the tests, so they go before the forms and
    // the window they were given.
    cTouchScreenServices mServices;
    cTouchScreenForms mForms{mServices};
    std::vector<std::string> mLog;
    cStandInWindow mWindow;
};

// One row per handler: how to make it, and what its holder and form must look like for the unified
// touch screen type. A new handler added to the table is picked up by the tests that loop over
// Screens().
struct sScreen
{
    const char* mHandler;
    tMake mMake;
    const char* mHolder;
    const char* mForm;
    // True when the constructor alone already makes the form, false when the form waits for the
    // first GetCurrentForm or for a build-ahead step.
    bool mBuiltWithHandler;
    // The holder's expected sizes at factors 1.0 and 1.5. The second is written out rather than
    // computed, so the rounding is tested too: a height of 541 gives 811.5 and must come out as
    // 812.
    QSize mAtOne;
    QSize mAtOneAndAHalf;
};

const std::vector<sScreen>& Screens()
{
    using namespace ShellForms;
    static const std::vector<sScreen> screens = {
        {"east", MakerOf<cEastMenuHandler>(), "EastFormHolder", cEastComponentForm, false, {112, 541}, {168, 812}},
        {"FX", MakerOf<cFXMenuHandler>(), "FXFormHolder", cFXForm, false, {790, 598}, {1185, 897}},
        {"ganging", MakerOf<cGangingMenuHandler>(), "GangingFormHolder", cGangingForm, false, {790, 600}, {1185, 900}},
        {"home", MakerOf<cHomeMenuHandler>(), "HomeFormHolder", cHomeScreen, true, {790, 600}, {1185, 900}},
        {"login", MakerOf<cLoginMenuHandler>(), "LoginFormHolder", cLoginForm, true, {1024, 768}, {1536, 1152}},
        {"metering",
         MakerOf<cMeteringMenuHandler>(),
         "MeteringFormHolder",
         cParentMeteringForm,
         false,
         {790, 600},
         {1185, 900}},
        {"Tarvex setup",
         MakerOf<cTarvexSetupMenuHandler>(),
         "TarvexSetupFormHolder",
         cTarvexSetupForm,
         true,
         {790, 600},
         {1185, 900}},
        {"outputs", MakerOf<cOutputsMenuHandler>(), "OutputsFormHolder", cIOForm, false, {1024, 768}, {1536, 1152}},
        {"processing",
         MakerOf<cProcessingMenuHandler>(),
         "ProcessingFormHolder",
         cProcessingForm,
         true,
         {790, 600},
         {1185, 900}},
        {"routing", MakerOf<cRoutingMenuHandler>(), "RoutingFormHolder", cRoutingForm, false, {790, 600}, {1185, 900}},
        {"scenes", MakerOf<cScenesMenuHandler>(), "ScenesFormHolder", cScenesTabForm, false, {790, 600}, {1185, 900}},
        // 244.5 rounds away from zero.
        {"south", MakerOf<cSouthMenuHandler>(), "SouthFormHolder", cSouthForm, false, {1024, 163}, {1536, 245}},
        {"surface lock",
         MakerOf<cSurfaceLockMenuHandler>(),
         "SurfaceLockFormHolder",
         cSurfaceLockForm,
         true,
         {1024, 768},
         {1536, 1152}},
        {"surface setup",
         MakerOf<cSurfaceSetupMenuHandler>(),
         "SurfaceSetupFormHolder",
         cSurfaceSetupForm,
         false,
         {790, 600},
         {1185, 900}},
        {"utility setup",
         [](cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms) {
             // This constructor takes one more argument between the type and the forms, so MakerOf
             // cannot produce it. The tests here pass null for it.
             return new cUtilitySetupMenuHandler(parent, type, nullptr, forms);
         },
         "UtilitySetupFormHolder",
         cUtilitySetupForm,
         true,
         {790, 600},
         {1185, 900}},
        {"west", MakerOf<cWestMenuHandler>(), "WestFormHolder", cWestProcessingForm, false, {112, 541}, {168, 812}},
    };
    return screens;
}

TEST_F(MenuHandlers, EachScreensHolder_NameFormAndSizeAtBothScales_BuiltOnceWhenItsHandlerSays)
{
    // The factor is set before the handlers of that round are made, so both a form built in the
    // constructor and one built on demand are laid out at that scale.
    for (double scale : {1.0, 1.5})
    {
        cScreenScaling::SetScalingFactor(scale);
        for (const sScreen& screen : Screens())
        {
            SCOPED_TRACE(std::string(screen.mHandler) + " at " + std::to_string(scale));
            mLog.clear();
            std::unique_ptr<cMenuHandlerBase> handler(screen.mMake(&mWindow, TOUCH_SCREEN_TYPE_UNIFIED, &mForms));
            // Checked before GetCurrentForm is called, since that call would build the form and
            // hide the difference between the two kinds of handler.
            EXPECT_EQ(Made(screen.mForm), screen.mBuiltWithHandler ? 1 : 0);
            cFormHolder* holder = handler->GetCurrentForm();
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder->objectName().toStdString(), screen.mHolder);
            EXPECT_EQ(holder->size(), scale == 1.0 ? screen.mAtOne : screen.mAtOneAndAHalf);
            ASSERT_NE(holder->GetForm(), nullptr);
            EXPECT_EQ(holder->GetForm()->objectName().toStdString(), screen.mForm);
            // Made in its holder or moved there, the form fills it and shows with it.
            EXPECT_EQ(holder->GetForm()->parentWidget(), holder);
            EXPECT_EQ(holder->GetForm()->geometry(), holder->rect());
            EXPECT_TRUE(holder->GetForm()->isVisibleTo(holder));
            // A second demand must return the same holder, and the count after it must still be 1,
            // whether the form came from the constructor or from the first demand.
            EXPECT_EQ(handler->GetCurrentForm(), holder);
            EXPECT_EQ(Made(screen.mForm), 1);
        }
    }
}

TEST_F(MenuHandlers, AScreenWhoseFormNoAreaRegistered_KeepsAnEmptyHolderOfItsSize_WithoutAnError)
{
    // A registry with no forms added. Each screen is tried with it and with a null registry, and
    // both must give the same result: a holder with the right name and size whose GetForm is null.
    cTouchScreenForms none(mServices);
    cTraceCapture traces;
    for (const sScreen& screen : Screens())
    {
        SCOPED_TRACE(screen.mHandler);
        for (const cTouchScreenForms* forms : std::vector<const cTouchScreenForms*>{&none, nullptr})
        {
            std::unique_ptr<cMenuHandlerBase> handler(screen.mMake(&mWindow, TOUCH_SCREEN_TYPE_UNIFIED, forms));
            cFormHolder* holder = handler->GetCurrentForm();
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder->GetForm(), nullptr);
            EXPECT_EQ(holder->size(), screen.mAtOne);
            EXPECT_EQ(holder->objectName().toStdString(), screen.mHolder);
        }
    }
    // The capture was opened before the loop, so this one check covers all the screens in both
    // rounds. On failure the captured text is printed, as the screen's trace scope has ended by
    // then.
    EXPECT_FALSE(traces.Logged("", EventLogger::eError)) << traces.Printed();
}

TEST_F(MenuHandlers, TheFormsTakeTheTypeAndTheirArguments_ByTouchScreenType)
{
    using namespace ShellForms;
    const auto argument = [](cFormHolder* holder, const char* name) {
        return static_cast<cStandInShellForm*>(holder->GetForm())->mArguments.value(QString::fromLatin1(name));
    };
    cEastMenuHandler east(&mWindow, TOUCH_SCREEN_TYPE_SETTINGS, &mForms);
    EXPECT_EQ(argument(east.GetCurrentForm(), cTypeArgument).toInt(), TOUCH_SCREEN_TYPE_SETTINGS);

    cLoginMenuHandler login(&mWindow, TOUCH_SCREEN_TYPE_SETTINGS, &mForms);
    EXPECT_EQ(argument(login.GetCurrentForm(), cFirstFlagArgument).toBool(), true);
    EXPECT_EQ(argument(login.GetCurrentForm(), cSecondFlagArgument).toBool(), false);
    EXPECT_EQ(argument(login.GetCurrentForm(), cNameArgument).toString(), QStringLiteral("Main Login Form"));
    // These two types get an image form in a holder with its own name, yet of the same 1024 by 768
    // size as the real login holder.
    for (eTouchScreenType type : {TOUCH_SCREEN_TYPE_PROCESSING, TOUCH_SCREEN_TYPE_EXTERNAL})
    {
        cLoginMenuHandler blank(&mWindow, type, &mForms);
        EXPECT_EQ(blank.GetCurrentForm()->objectName(), QStringLiteral("BlankLoginFormHolder"));
        EXPECT_EQ(blank.GetCurrentForm()->GetForm()->objectName(), QString::fromLatin1(cImageForm));
        EXPECT_EQ(blank.GetCurrentForm()->size(), QSize(1024, 768));
    }
    cTraceCapture traces;
    // 4 stands for a type the handler has no case for. The login handler then gives a null holder
    // and prints nothing, unlike the west handler at the end of this test, which reports it.
    cLoginMenuHandler unknown(&mWindow, eTouchScreenType(4), &mForms);
    EXPECT_EQ(unknown.GetCurrentForm(), nullptr);
    EXPECT_EQ(traces.Printed(), "");

    // For the processing type the home handler changes only the form: holder name and size stay
    // those of the usual home screen.
    cHomeMenuHandler splash(&mWindow, TOUCH_SCREEN_TYPE_PROCESSING, &mForms);
    EXPECT_EQ(splash.GetCurrentForm()->GetForm()->objectName(), QString::fromLatin1(cNoSelectionSplash));
    EXPECT_EQ(splash.GetCurrentForm()->objectName(), QStringLiteral("HomeFormHolder"));
    EXPECT_EQ(splash.GetCurrentForm()->size(), QSize(790, 600));

    // Cleared so the comparison below sees the west handler's entries alone. It fixes the order as
    // well: the form is made first and its Init follows, once.
    mLog.clear();
    cWestMenuHandler westProcessing(&mWindow, TOUCH_SCREEN_TYPE_PROCESSING, &mForms);
    EXPECT_EQ(westProcessing.GetCurrentForm()->GetForm()->objectName(), QString::fromLatin1(cWestProcessingForm));
    EXPECT_EQ(mLog, (std::vector<std::string>{"made WestProcessingForm", "WestProcessingForm Init"}));
    // Set before the next handler is made, so the geometry it hands to the scene list is the
    // scaled one. The check goes through GetScaledGeometry, so the argument must agree with that
    // function's own rounding.
    cScreenScaling::SetScalingFactor(1.5);
    cWestMenuHandler westSettings(&mWindow, TOUCH_SCREEN_TYPE_EXTERNAL, &mForms);
    cFormHolder* sceneList = westSettings.GetCurrentForm();
    EXPECT_EQ(sceneList->GetForm()->objectName(), QString::fromLatin1(cEastWestSettingsSceneList));
    EXPECT_EQ(argument(sceneList, cGeometryArgument).toRect(), cZEMScreenScaling::GetScaledGeometry(0, 0, 112, 541));
    EXPECT_EQ(argument(sceneList, cStyleArgument).toString(), QStringLiteral("WEST_MAIN"));
    EXPECT_EQ(argument(sceneList, cObjectNameArgument).toString(), QStringLiteral("West Settings Form Scenes List"));
    EXPECT_FALSE(argument(sceneList, cFirstFlagArgument).toBool());
    EXPECT_FALSE(argument(sceneList, cSecondFlagArgument).toBool());

    cWestMenuHandler westUnknown(&mWindow, eTouchScreenType(4), &mForms);
    EXPECT_EQ(westUnknown.GetCurrentForm(), nullptr);
    EXPECT_EQ(westUnknown.GetCurrentForm(), nullptr);
    // Two demands, two messages: a null result is not kept as if it were a finished holder. The
    // same capture was still empty after the login case, so both messages come from the west
    // handlers.
    EXPECT_EQ(traces.CountPrinted("Unhandled Screen Mode"), 2);
}

TEST_F(MenuHandlers, SubScreensReachTheirForms_ProcessingShowsItsTabEachTime_IOSetsUpAsItsFormIsMade)
{
    cTarvexSetupMenuHandler tarvex(&mWindow, TOUCH_SCREEN_TYPE_UNIFIED, &mForms);
    cScenesMenuHandler scenes(&mWindow, TOUCH_SCREEN_TYPE_UNIFIED, &mForms);
    cSurfaceSetupMenuHandler surface(&mWindow, TOUCH_SCREEN_TYPE_UNIFIED, &mForms);
    cUtilitySetupMenuHandler utility(&mWindow, TOUCH_SCREEN_TYPE_UNIFIED, nullptr, &mForms);
    cProcessingMenuHandler processing(&mWindow, TOUCH_SCREEN_TYPE_UNIFIED, &mForms);
    cOutputsMenuHandler outputs(&mWindow, TOUCH_SCREEN_TYPE_UNIFIED, &mForms);
    // Lets queued work run before the check below, so a full-screen setup posted by the I/O
    // handler's constructor would show up. That setup belongs to the making of the form, which
    // nobody has asked for yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(std::count(mLog.begin(), mLog.end(), "IOForm InitFullScreen"), 0);

    // Drops the entries of the forms built by the constructors. That is why the Tarvex, utility
    // and processing forms appear below with their calls but without a "made" entry.
    mLog.clear();
    // The surface setup, scenes and I/O handlers build their forms first.
    tarvex.SetScreenState(SCREEN_STATE_TARVEX_AUDIO_SYNC);
    scenes.SetScreenState(SCREEN_STATE_SCENES_MANAGER);
    surface.SetScreenState(SCREEN_STATE_SURFACE_DIMMER);
    // The surface form was made by the call before this one, so this call must reach the same
    // form: "made SurfaceSetupForm" appears once in the expected log.
    surface.ConnectTFTBrightnessControl();
    utility.SetScreenState(SCREEN_STATE_EVENT_LOG_SOURCE_1_ERROR);
    outputs.SetScreenState(SCREEN_STATE_IO_VIRTUAL_SOUNDCHECK);
    // Both calls return an existing holder, but each must also show the active tab again, hence
    // the two equal entries at the end of the log.
    processing.GetCurrentForm();
    processing.GetCurrentForm();
    // The whole sequence is compared, so order counts. For I/O the form is made, set up full
    // screen and only then given its state; a state sent before the setup would fail here. The
    // numbers are the screen states as the forms received them.
    EXPECT_EQ(mLog, (std::vector<std::string>{
                        "TarvexSetupForm SetScreenState 12", "made ScenesTabForm", "ScenesTabForm SetScreenState 16",
                        "made SurfaceSetupForm", "SurfaceSetupForm SetScreenState 1",
                        "SurfaceSetupForm ConnectTFTBrightnessControl", "UtilitySetupForm SetScreenState 4",
                        "made IOForm", "IOForm InitFullScreen", "IOForm SetScreenState 15",
                        "ProcessingForm ShowActiveTab", "ProcessingForm ShowActiveTab"}));

    // The base shows the current holder in the main area.
    processing.SetCurrentForm(0);
    // Stops the test before back() is called on an empty vector, which would be undefined
    // behaviour.
    ASSERT_FALSE(mWindow.mShown.empty());
    EXPECT_EQ(mWindow.mShown.back(), std::make_pair(std::string("ProcessingFormHolder"), FORM_POSITION_MAIN));
}

TEST_F(MenuHandlers, TheFXFormComesWithItsHolder_WhichResizesOnlyOnceBuilt)
{
    cFXMenuHandler fx(&mWindow, TOUCH_SCREEN_TYPE_UNIFIED, &mForms);
    // With no holder yet there is nothing to resize, and the call must not build one as a side
    // effect: the count stays 0.
    fx.Resize();
    EXPECT_EQ(Made(ShellForms::cFXForm), 0);
    // Asking for the form builds it along with its holder. The holder fetched next must contain
    // this same form, and the count of 1 shows that the two ways in share one build.
    cFormBase* form = fx.GetFXForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(fx.GetCurrentForm()->GetForm(), form);
    EXPECT_EQ(Made(ShellForms::cFXForm), 1);
    // The holder was built at 1.0. After the change CalculateFormSize gives 790 x 1.5 = 1185 by
    // 598 x 1.5 = 897, and Resize must bring the existing holder to that size.
    cScreenScaling::SetScalingFactor(1.5);
    EXPECT_EQ(cFXMenuHandler::CalculateFormSize(), QSize(1185, 897));
    fx.Resize();
    EXPECT_EQ(fx.GetCurrentForm()->size(), QSize(1185, 897));
}

// A screen built ahead whose area names the QML pages its form loads: the
// form, once made, finds them compiled (an asynchronous load of one is
// ready at once), where made at the first step it found them not.
// A page that does not compile holds nothing back: the form is made and its
// own loading reports the page. Every step waits on this thread's events
// for the compiler only; none runs it here.
TEST_F(MenuHandlers, BuiltAhead_TheFormsPagesAreCompiledBeforeTheFormIsMade_APageThatFailsHoldsNothingBack)
{
    UIWorld::UseQmlEngine();
    // The probe below loads its page through this engine. Compiled QML is cached per engine, so
    // the probe tells something about the build-ahead only if both use the same one.
    QQmlEngine* engine = cQQuickWidgetWithOwnContext::GetQmlEngine();
    ASSERT_NE(engine, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct sCase
    {
        const char* mName;
        QByteArray mText;
        bool mCompiles;
    };
    const std::vector<sCase> cases = {
        {"Compiles.qml", "import QtQuick 2.12\nItem { width: 10; Rectangle { color: \"red\" } }\n", true},
        {"Broken.qml", "import QtQuick 2.12\nItem { width: \n", false},
    };
    for (const sCase& page : cases)
    {
        SCOPED_TRACE(page.mName);
        QFile file(folder.filePath(QLatin1String(page.mName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(page.mText);
        // Closing flushes the text to disk before the URL is handed out; otherwise the QML loader
        // could read an empty or partial file.
        file.close();
        const QUrl url = QUrl::fromLocalFile(file.fileName());
        const QString form = QString::fromLatin1(ShellForms::cRoutingForm);
        mForms.Remove(form);
        // What the page's loading is when the form is made: -1 not made.
        int readyWhenMade = -1;
        mForms.Add(form, [&](const cTouchScreenForms::sRequest& request) -> cFormBase* {
            // An asynchronous component is ready straight away only if its page is already
            // compiled in the engine. While loading or after an error isReady is false, so the
            // broken page gives 0, which still differs from the -1 of a form never made.
            QQmlComponent probe(engine, url, QQmlComponent::Asynchronous);
            readyWhenMade = probe.isReady() ? 1 : 0;
            auto* made = new cFormBase(request.mParent);
            made->setObjectName(form);
            return made;
        });
        mForms.SetPagesOf(form, {url});

        cRoutingMenuHandler routing(&mWindow, TOUCH_SCREEN_TYPE_UNIFIED, &mForms);
        // The steps go on, this thread's events between them, until one
        // makes the form.
        const QDeadlineTimer bound(30000);
        // The step that makes the form ends the loop; until then each step must return true,
        // meaning there is still work. The event processing in between lets the compiler's results
        // arrive, and the 30-second bound keeps a stuck compile from hanging the run.
        while (readyWhenMade < 0 && !bound.hasExpired())
        {
            ASSERT_TRUE(routing.BuildAheadStep());
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ASSERT_NE(readyWhenMade, -1) << "the form was never made";
        EXPECT_EQ(readyWhenMade, page.mCompiles ? 1 : 0);
        // Runs the remaining steps until one reports nothing left, so the holder fetched next
        // comes from a completed build-ahead.
        while (routing.BuildAheadStep())
        {
        }
        cFormHolder* holder = routing.GetCurrentForm();
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(holder->GetForm(), nullptr);
        EXPECT_EQ(holder->GetForm()->objectName(), form);
    }
    UIWorld::LeaveQml();
}

// Counts the style changes a widget is sent.
struct cStyleChangeCounter : QObject
{
    explicit cStyleChangeCounter(QWidget* widget)
        : mWidget(widget)
    {
        // The filter sees the widget's events before the widget does. Qt drops it when the counter
        // is destroyed, and the counter does not own the widget.
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++mCount;
        // False lets the event go on to the widget, so counting does not change how it is styled.
        return false;
    }
    QWidget* mWidget;
    int mCount = 0;
};

// A screen built ahead: its form at one step (made in its holder), its
// holder's taking of it at the next, the rest at the third; the holder is
// the one the first demand then gets, around the same form. A demand after
// the first step only gets the holder around its form too. A handler that
// goes between the steps takes its form with it.
TEST_F(MenuHandlers,
       BuildingAhead_TheFormItsAdoptionThenItsHolder_NothingBuiltTwice_AFormWithoutHolderGoesWithItsHandler)
{
    for (const sScreen& screen : Screens())
    {
        SCOPED_TRACE(screen.mHandler);
        mLog.clear();
        std::unique_ptr<cMenuHandlerBase> handler(screen.mMake(&mWindow, TOUCH_SCREEN_TYPE_UNIFIED, &mForms));
        // Not every handler implements the build-ahead interface, so a null here is a valid
        // outcome and the screen is skipped further down.
        auto* ahead = dynamic_cast<iDialogMenuHandler*>(handler.get());
        if (screen.mBuiltWithHandler)
        {
            // Nothing left to build.
            if (ahead)
                EXPECT_FALSE(ahead->BuildAheadStep());
            continue;
        }
        // A handler the window asks nothing of builds on demand only.
        if (!ahead)
            continue;
        ASSERT_TRUE(ahead->BuildAheadStep());
        EXPECT_EQ(Made(screen.mForm), 1);
        // Styled between the steps, as the program's event loop does; the
        // next step restyles nothing of it (a form with a style sheet of its
        // own, as some have, moved into its holder would have every widget
        // restyled, some 3 KB each).
        cFormBase* built = nullptr;
        // The form is looked up by name because GetCurrentForm would finish the build and spoil
        // the steps under test. Handlers of earlier rounds are gone with their forms, so the name
        // finds this round's form.
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->objectName() == QLatin1String(screen.mForm))
                built = dynamic_cast<cFormBase*>(widget);
        ASSERT_NE(built, nullptr);
        built->setStyleSheet(QStringLiteral("color: white"));
        // The watched widget is a child of the form, since a restyle of the form would spread to
        // its children. The form owns it; the counter is a local declared after the handler and
        // goes first.
        cStyleChangeCounter restyled(new QWidget(built));
        // Delivers the pending polish requests now, so that styling caused by the setup is
        // finished before the count starts. The attribute check confirms that the style sheet
        // really reached the child, without which a count of 0 would prove nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
        ASSERT_TRUE(restyled.mWidget->testAttribute(Qt::WA_StyleSheet));
        // Setting the style sheet may itself have sent style changes; only those from the next two
        // steps are to be counted.
        restyled.mCount = 0;
        ASSERT_TRUE(ahead->BuildAheadStep());
        ASSERT_TRUE(built->parentWidget());
        auto* adopting = dynamic_cast<cFormHolder*>(built->parentWidget());
        ASSERT_NE(adopting, nullptr);
        EXPECT_EQ(adopting->GetForm(), built) << "adopted at the second step";
        ASSERT_TRUE(ahead->BuildAheadStep());
        EXPECT_EQ(restyled.mCount, 0);
        // The three working steps return true, and the first call with nothing left returns false.
        EXPECT_FALSE(ahead->BuildAheadStep());
        cFormHolder* holder = handler->GetCurrentForm();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->objectName().toStdString(), screen.mHolder);
        EXPECT_EQ(holder->size(), screen.mAtOne);
        ASSERT_NE(holder->GetForm(), nullptr);
        EXPECT_EQ(holder->GetForm()->objectName().toStdString(), screen.mForm);
        EXPECT_EQ(Made(screen.mForm), 1);

        // A second handler of the same kind, made while the first still lives. Two forms now share
        // the name, so the search below leaves out the one in the first holder.
        std::unique_ptr<cMenuHandlerBase> halfBuilt(screen.mMake(&mWindow, TOUCH_SCREEN_TYPE_UNIFIED, &mForms));
        ASSERT_TRUE(dynamic_cast<iDialogMenuHandler*>(halfBuilt.get())->BuildAheadStep());
        // A QPointer turns null when its widget is destroyed, so after the reset it shows whether
        // the form went with its handler. A plain pointer would just dangle.
        QPointer<QWidget> form;
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->objectName() == QLatin1String(screen.mForm) && widget != holder->GetForm())
                form = widget;
        ASSERT_FALSE(form.isNull());
        halfBuilt.reset();
        EXPECT_TRUE(form.isNull());

        // One step, then a demand: the remaining work must be done inside GetCurrentForm, which
        // returns a holder that already has the form as its child.
        std::unique_ptr<cMenuHandlerBase> demanded(screen.mMake(&mWindow, TOUCH_SCREEN_TYPE_UNIFIED, &mForms));
        ASSERT_TRUE(dynamic_cast<iDialogMenuHandler*>(demanded.get())->BuildAheadStep());
        cFormHolder* demandedHolder = demanded->GetCurrentForm();
        ASSERT_NE(demandedHolder, nullptr);
        ASSERT_NE(demandedHolder->GetForm(), nullptr) << "the holder takes its form at the demand";
        EXPECT_EQ(demandedHolder->GetForm()->parentWidget(), demandedHolder);
        EXPECT_EQ(demandedHolder->size(), screen.mAtOne);
    }
}

// A form made in parts while its screen is built ahead is whole once its
// handler gives its holder: a screen opened while parts still wait for
// their steps has them made first, by the FX handler and by a screen's.
TEST_F(MenuHandlers, AFormBuiltAheadInParts_IsWholeWhenItsScreenOpensBeforeTheStepsMadeIt)
{
    for (const sScreen& screen : Screens())
    {
        if (std::string(screen.mHandler) != "FX" && std::string(screen.mHandler) != "surface setup")
            continue;
        SCOPED_TRACE(screen.mHandler);
        const QString name = QString::fromLatin1(screen.mForm);
        int parts = 0;
        ASSERT_TRUE(mForms.Remove(name));
        ASSERT_TRUE(mForms.Add(name, [&parts, name](const cTouchScreenForms::sRequest& request) -> cFormBase* {
            auto* form = new cFormBase(request.mParent);
            form->setObjectName(name);
            cScreensAhead::BuildInParts(form, std::vector<cScreensAhead::tPart>(4, [&parts] { ++parts; }));
            return form;
        }));
        std::unique_ptr<cMenuHandlerBase> handler(screen.mMake(&mWindow, TOUCH_SCREEN_TYPE_UNIFIED, &mForms));
        auto* ahead = dynamic_cast<iDialogMenuHandler*>(handler.get());
        ASSERT_NE(ahead, nullptr);
        bool made = false;
        // Runs the handler's step through the real scheduler, so BuildInParts is called from
        // within a build-ahead step. It is declared after the handler and so destroyed first, as
        // its callback uses the handler.
        cScreensAhead steps(
            nullptr, {TFT_STATE_FX},
            [&](eTFTSwitchStates) {
                if (!made)
                    made = ahead->BuildAheadStep();
                return made;
            },
            [](eTFTSwitchStates) { return nullptr; }, nullptr, []() { return false; });
        // No step after the one that made the form.
        steps.SetHold([&made] { return made; });
        steps.SetQuietMs(0);
        steps.Start();
        ASSERT_TRUE(WaitUntil([&made] { return made; }));
        // One part has run and three are waiting. The demand below must run those three before it
        // returns, taking the count from 1 to 4.
        EXPECT_EQ(parts, 1);
        cFormHolder* holder = handler->GetCurrentForm();
        EXPECT_EQ(parts, 4);
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(holder->GetForm(), nullptr);
        EXPECT_EQ(holder->GetForm()->objectName(), name);
        // HasDeferred is asked of the class, not of one object, so a part left over here would
        // carry into the next screen's round.
        EXPECT_FALSE(cScreensAhead::HasDeferred());
    }
}

TEST_F(MenuHandlers, TheHomeScreenHearsErrorsAndNotifications_AValueNamingNoScreenOpensTheEventLog)
{
    cHomeMenuHandler home(&mWindow, TOUCH_SCREEN_TYPE_UNIFIED, &mForms);
    const auto event = [](int level, int value, const char* text) {
        sTraceEvent e;
        e.mLevel = level;
        e.mValue = value;
        e.SetText(text);
        return e;
    };
    struct sCase
    {
        int mLevel;
        int mValue;
        std::vector<std::string> mHeard;
    };
    // The first number in each expected entry is the source, 4 for Tarvex. Errors pass on only
    // that, whatever their value. Notifications add text and value: 7 and 16 go through unchanged,
    // while 17 and -1 are replaced by 2. The history and event levels report nothing.
    const std::vector<sCase> cases = {
        {EventLogger::eError, 0, {"HomeScreen ErrorReported 4"}},
        {EventLogger::eExplicitError, 9, {"HomeScreen ErrorReported 4"}},
        {EventLogger::eNotification, 7, {"HomeScreen NotificationReported 4 Card in 7"}},
        {EventLogger::eNotification, 16, {"HomeScreen NotificationReported 4 Card in 16"}},
        {EventLogger::eNotification, 17, {"HomeScreen NotificationReported 4 Card in 2"}},
        {EventLogger::eNotification, -1, {"HomeScreen NotificationReported 4 Card in 2"}},
        {EventLogger::eHistory, 7, {}},
        {EventLogger::eEvent, 7, {}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mLevel) + " " + std::to_string(c.mValue));
        mLog.clear();
        home.EventOccurred(event(c.mLevel, c.mValue, "Card in"), EVENT_LOG_SOURCE_TARVEX);
        EXPECT_EQ(mLog, c.mHeard);
    }

    mLog.clear();
    home.RecentEventsOccurred({}, false, EVENT_LOG_SOURCE_SURFACE);
    EXPECT_TRUE(mLog.empty());
    // The batch is reported in list order with the same rules as single events: the notification
    // and the error come through with source 5, and the plain event between them is dropped.
    home.RecentEventsOccurred({event(EventLogger::eNotification, 3, "first"), event(EventLogger::eEvent, 0, "x"),
                               event(EventLogger::eError, 0, "third")},
                              true, EVENT_LOG_SOURCE_SURFACE);
    EXPECT_EQ(mLog,
              (std::vector<std::string>{"HomeScreen NotificationReported 5 first 3", "HomeScreen ErrorReported 5"}));

    // Queued from another thread's signal, as the event logs deliver them.
    mLog.clear();
    // The call goes by method name, so EventOccurred must be known to Qt's meta-object system and
    // both argument types must be registered under exactly these names. Qt copies the arguments,
    // and nothing is delivered until processEvents runs.
    QMetaObject::invokeMethod(&home, "EventOccurred", Qt::QueuedConnection,
                              Q_ARG(sTraceEvent, event(EventLogger::eError, 0, "late")),
                              Q_ARG(eEventLogSources, EVENT_LOG_SOURCE_PROGRAM));
    QCoreApplication::processEvents();
    EXPECT_EQ(mLog, std::vector<std::string>{"HomeScreen ErrorReported 3"});
}
} // namespace MenuHandlersTest
