#include "cApplicationTestSupport.h"

#include "Common/Qt/SettingsKeys.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Root/cSurface.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMEditor/MainWindowQml.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cApplicationLauncher.h"
#include "ZEMEditor/cProgramServices.h"
#include "ZEMEditor/cRemoteConnectionManagerInterface.h"
#include "ZEMEditor/iOnScreenSurfaceParts.h"
#include "ZEMEditor/OnScreenSurface/cQmlAssignmentsUtility.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QSettings>
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/QmlWarnings.h"
#include "TestSupport/WaitUntil.h"

#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Runs one stage of a test every 10 ms while the program's event loop runs;
// a stage returns true when it is done, and the next one runs from the next
// poll. After the last stage the main window is closed, which ends the
// program. The bound is the run limit for each of the program's runs
// (turns) the test makes.
class cMainWindowStages : public QObject
{
public:
    using tStage = std::function<bool(cApplication*)>;

    explicit cMainWindowStages(std::vector<tStage> stages, int runs = 1)
        : mStages(std::move(stages))
        , mBound(cProgramRunLimitMs * runs)
    {
        connect(&mTimer, &QTimer::timeout, this, [this]() { Poll(); });
        mTimer.start(cPeriodMs);
    }

    bool TimedOut() const { return mTimedOut; }
    size_t StagesDone() const { return mNext; }

private:
    static constexpr int cPeriodMs = 10;

    void Poll()
    {
        cApplication* application = cApplication::Instance();
        if (mBound.Passed())
        {
            mTimedOut = true;
            ADD_FAILURE() << "timed out in stage " << mNext;
            mTimer.stop();
            QCoreApplication::quit();
            return;
        }
        if (!application || mNext >= mStages.size())
            return;
        if (mStages[mNext](application) && ++mNext == mStages.size())
        {
            mTimer.stop();
            if (application->GetMainWindow())
                application->GetMainWindow()->close();
        }
    }

    std::vector<tStage> mStages;
    size_t mNext = 0;
    QTimer mTimer;
    const cTimeBound mBound;
    bool mTimedOut = false;
};

// Every QML warning and error of the run, from the shared engine and from
// what the pages print.
class cQmlWarningRecorder : public cQmlWarnings
{
public:
    cQmlWarningRecorder()
        : cQmlWarnings(*cQMLEngineManager::Instance()->GetEngine())
    {
    }
};

class MainWindowQml : public cProgramFixture
{
protected:
    void SetUp() override
    {
        cProgramFixture::SetUp();
        RegisterMainWindowQml();
        // The program makes the shared engine on first use; made here, its
        // warnings are heard from the start.
        cQMLEngineManager::InstallAsQmlEngineInitialiser();
        mRecorder = new cQmlWarningRecorder;
    }
    void TearDown() override
    {
        EXPECT_TRUE(mRecorder->mWarnings.isEmpty()) << mRecorder->mWarnings.join('\n').toStdString();
        delete mRecorder;
        cProgramFixture::TearDown();
    }

    static bool Connected(const cApplication* application)
    {
        return application->GetSurfaceApplicationState() == SAS_CONNECTED_OK &&
               application->GetTouchscreenApplicationState() == TSAS_CONNECTED_OK &&
               application->IsUserInterfaceBuilt();
    }

    // Connected, with the System tab shown (the window opens on "Main").
    static bool ConnectedOnTheSystemTab(const cApplication* application)
    {
        if (!Connected(application))
            return false;
        if (QQuickItem* root = Root(application))
            if (QObject* tabs = root->findChild<QObject*>(QStringLiteral("mainTabBar")))
                tabs->setProperty("currentIndex", 1);
        return true;
    }

    // The System page is made after home shows, in the background.
    static bool SystemPageMade(const cApplication* application)
    {
        QQuickItem* root = Root(application);
        const QObject* loader = root ? root->findChild<QObject*>(QStringLiteral("systemSetupLoader")) : nullptr;
        return loader && loader->property("status").toInt() == 1;
    }

    static QQuickItem* Root(const cApplication* application)
    {
        return application->GetMainQmlView() ? application->GetMainQmlView()->rootObject() : nullptr;
    }

    static QObject* Find(const cApplication* application, const char* name)
    {
        QQuickItem* root = Root(application);
        QObject* found = root ? root->findChild<QObject*>(QLatin1String(name)) : nullptr;
        EXPECT_TRUE(found) << name;
        return found;
    }

    // A press and a release at the middle of an item, as a mouse gives them
    // to the main window's view.
    static void Click(const cApplication* application, QQuickItem* item)
    {
        QQuickWidget* view = application->GetMainQmlView();
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        ASSERT_TRUE(QRectF(QPointF(0, 0), QSizeF(view->size())).contains(middle)) << "not on screen";
        QMouseEvent press(QEvent::MouseButtonPress, middle, middle, view->mapToGlobal(middle.toPoint()), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, middle, middle, view->mapToGlobal(middle.toPoint()),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &release);
    }

    static QFileDialog* OpenFileDialog()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget))
                if (dialog->isVisible())
                    return dialog;
        return nullptr;
    }

    static QMessageBox* OpenMessageBox()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget))
                if (box->isVisible())
                    return box;
        return nullptr;
    }

    cQmlWarningRecorder* mRecorder = nullptr;
};

TEST_F(MainWindowQml, ConnectedProgram_LoadsMainQml_WithTheSystemTabAndItsUSBRow)
{
    bool checked = false;
    cMainWindowStages stages({[&](cApplication* application) {
        if (!ConnectedOnTheSystemTab(application))
            return false;
        QQuickItem* root = Root(application);
        EXPECT_TRUE(root);
        if (!root)
            return true;
        EXPECT_EQ(root->objectName().toStdString(), "mainApplicationWindow");
        EXPECT_EQ(root->property("connectedStateFlag"), QVariant(false));
        // The scene fills the view and tells the application its scale.
        const QQuickWidget* view = application->GetMainQmlView();
        EXPECT_EQ(root->width(), view->width());
        EXPECT_FLOAT_EQ(application->widthScalingFactor(), static_cast<float>(view->width() / 2732.0));
        EXPECT_FLOAT_EQ(application->heightScalingFactor(), static_cast<float>(view->height() / 2048.0));

        QObject* page = Find(application, "systemSetupPage");
        QObject* path = Find(application, "usbDrivePath");
        QObject* offline = Find(application, "offlineSetupPage");
        if (page && path && offline)
        {
            EXPECT_EQ(page->property("fontFamily").toString().toStdString(), "Arial");
            for (const char* name : {"buttonHeight", "buttonFontSize", "systemSetupPageWidthScalingFactor",
                                     "systemSetupPageHeightScalingFactor"})
                EXPECT_GT(page->property(name).toDouble(), 0.0) << name;
            // Nothing stored: no path, and the drive is unplugged.
            EXPECT_EQ(path->property("text").toString().toStdString(), " (Unplugged)");
            // The inner tabs open on "Online", the connection tab.
            EXPECT_FALSE(offline->property("visible").toBool());
            EXPECT_EQ(offline->property("connectedToRealSystem"), QVariant(false));
            QObject* online = Find(application, "connectionTab");
            EXPECT_TRUE(online && online->property("visible").toBool());
            EXPECT_EQ(online ? online->property("machineState").toString() : QString(), QStringLiteral("Disconnected"));
        }
        checked = true;
        return true;
    }});
    const int result = RunProgram(*qApp);

    EXPECT_FALSE(stages.TimedOut());
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(checked);
}

// The window opens on "Main"; a connection attempt shows "System" and its
// end "Main" again, until the user chooses a tab, which ends that for good.
// The bar shows the logo; the desktop's size is traced once the scene is up.
TEST_F(MainWindowQml, TheTabsFollowAConnectionAttemptUntilOneIsChosen_TheBarShowsTheLogo_TheDesktopIsTraced)
{
    cTraceCapture capture;
    std::vector<int> indexes;
    bool checked = false;
    cMainWindowStages stages({[&](cApplication* application) {
        if (!Connected(application) || !SystemPageMade(application))
            return false;
        QObject* tabs = Find(application, "mainTabBar");
        auto* remote = qobject_cast<cRemoteConnectionManagerInterface*>(Find(application, "remoteConnection"));
        auto* mainTab = qobject_cast<QQuickItem*>(Find(application, "mainTabButton"));
        auto* logo = qobject_cast<QQuickItem*>(Find(application, "mainTabBarLogo"));
        if (!tabs || !remote || !mainTab || !logo)
            return true;
        const auto index = [tabs]() { return tabs->property("currentIndex").toInt(); };
        indexes.push_back(index());
        remote->setConnectionState(cRemoteConnectionManagerInterface::Connecting);
        indexes.push_back(index());
        remote->setConnectionState(cRemoteConnectionManagerInterface::Disconnected);
        indexes.push_back(index());
        // Chosen, even the tab shown: the attempt no longer moves the tabs.
        Click(application, mainTab);
        remote->setConnectionState(cRemoteConnectionManagerInterface::Connecting);
        indexes.push_back(index());
        remote->setConnectionState(cRemoteConnectionManagerInterface::Disconnected);
        // The System page asks for itself, then for the surface's tab.
        if (QObject* page = Find(application, "systemSetupPage"))
            for (const int asked : {-1, -2})
            {
                QMetaObject::invokeMethod(page, "showMainTab", Q_ARG(int, asked));
                indexes.push_back(index());
            }

        // Centred in the bar, 65/90 of its height, 435:65.
        const auto* bar = qobject_cast<QQuickItem*>(tabs);
        EXPECT_EQ(logo->property("status").toInt(), 1) << "the logo is not loaded";
        EXPECT_NEAR(logo->height(), bar->height() * 65 / 90, 0.01);
        EXPECT_NEAR(logo->width(), logo->height() * 435 / 65, 0.01);
        const QRectF box = logo->mapRectToItem(bar, QRectF(0, 0, logo->width(), logo->height()));
        EXPECT_NEAR(box.center().x(), bar->width() / 2, 0.5);
        EXPECT_NEAR(box.center().y(), bar->height() / 2, 0.5);
        // The name drawn in lines: its V at its lowest point in the accent
        // colour, the letters after it in white.
        const QImage picture = application->GetMainQmlView()->grabFramebuffer().copy(
            QRect(0, 0, application->GetMainQmlView()->width(), int(bar->height())));
        const QPointF v = box.topLeft() + QPointF(box.width() * 82.5 / 435, box.height() * 52 / 65);
        const QColor atV = picture.pixelColor(v.toPoint());
        EXPECT_TRUE(ColourProbe::Near(atV, QColor(40, 170, 225), 40)) << ColourProbe::Describe(atV);
        bool whiteLetters = false;
        for (int x = int(box.left() + box.width() * 110 / 435); x < box.left() + box.width() * 375 / 435; ++x)
            for (int y = int(box.top()); y < box.bottom(); ++y)
                whiteLetters = whiteLetters || ColourProbe::Near(picture.pixelColor(x, y), Qt::white, 40);
        EXPECT_TRUE(whiteLetters);
        EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("MainWindowGallery"), QStringLiteral("MainTabBar")));
        checked = true;
        return true;
    }});
    const int result = RunProgram(*qApp);

    EXPECT_FALSE(stages.TimedOut());
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(checked);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 0, 0, 1, 0}));
    const QSize desktop = QGuiApplication::primaryScreen()->availableVirtualSize();
    const std::string line = "Desktop " + std::to_string(desktop.width()) + "x" + std::to_string(desktop.height());
    EXPECT_EQ(capture.CountPrinted(line), 1) << line;
    EXPECT_FALSE(capture.Contains("ERROR: Desktop"));
}

// The on-screen surface's links as the program hands them to its system
// builder: from the batch of the main window's scene on, until Stop. Kept
// apart from the builder, which the program deletes at its end.
class cOnScreenSurfaceLinkRecorder : public iOnScreenSurfaceParts, public iLinkCommandObserver
{
public:
    void ProcessDelayedQmlAssignments() override
    {
        Start();
        iOnScreenSurfaceParts::ProcessDelayedQmlAssignments();
    }
    void LinkCommandQueued(const sParameterLinkingCommand& command) override
    {
        {
            QMutexLocker lock(&mMutex);
            mCommands.push_back(command);
        }
        if (mPrevious)
            mPrevious->LinkCommandQueued(command);
    }
    void Start()
    {
        cSyscallPollLocker lock;
        if (gSystemBuilder && gSystemBuilder->GetLinkCommandObserver() != this)
        {
            mPrevious = gSystemBuilder->GetLinkCommandObserver();
            gSystemBuilder->SetLinkCommandObserver(this);
        }
    }
    void Stop()
    {
        cSyscallPollLocker lock;
        if (gSystemBuilder && gSystemBuilder->GetLinkCommandObserver() == this)
            gSystemBuilder->SetLinkCommandObserver(mPrevious);
    }
    // What was recorded since the last call.
    std::vector<sParameterLinkingCommand> TakeCommands()
    {
        QMutexLocker lock(&mMutex);
        return std::move(mCommands);
    }

private:
    iLinkCommandObserver* mPrevious = nullptr;
    QMutex mMutex;
    std::vector<sParameterLinkingCommand> mCommands;
};

// Every control of the assignments utility linked once, with the first
// number of each argument (strip index 0), under the dispatch lock.
void LinkEveryControlOnce()
{
    QObject* utility = cQmlAssignmentsUtility::GetInstance();
    const QMetaObject* meta = utility->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
    {
        const QMetaMethod method = meta->method(i);
        if (!method.name().startsWith("create") || !method.name().endsWith("Link"))
            continue;
        int numbers[2] = {};
        const QString postFix;
        QGenericArgument arguments[2];
        for (int p = 0; p < method.parameterCount() && p < 2; ++p)
        {
            if (method.parameterType(p) == QMetaType::QString)
                arguments[p] = Q_ARG(QString, postFix);
            else
            {
                numbers[p] = method.parameterNames().at(p) == "StripIndexInBank" ? 0 : 1;
                arguments[p] = Q_ARG(int, numbers[p]);
            }
        }
        EXPECT_TRUE(method.invoke(utility, Qt::DirectConnection, arguments[0], arguments[1]))
            << method.methodSignature().toStdString();
    }
}

class MainWindowQmlSurfaceModels : public MainWindowQml, public ::testing::WithParamInterface<int>
{
};

// Every link the main window's surface asks for, and every control of the
// table linked once, on the real offline surface of the 3 x 12 and of the
// compact model: the surface's object exists under the name the table
// gives it, and for the scene's links the QML side's too.
TEST_P(MainWindowQmlSurfaceModels, EveryOnScreenControlIsLinkedToAnObjectTheSurfaceRegisters)
{
    QSettings().setValue(QLatin1String(gSettingsKeyConsoleID), GetParam());
    cOnScreenSurfaceLinkRecorder recorder;
    mParts.Provide<iOnScreenSurfaceParts>(&recorder);
    const auto isOnScreen = [](const char* path) {
        return std::strncmp(path, "Editor Qml ", 11) == 0 || std::strncmp(path, "Editor QML ", 11) == 0;
    };
    int surfaceType = 0;
    int sceneLinks = 0;
    int tableLinks = 0;
    std::vector<std::string> unresolved;
    // Both sides of the scene's links; the surface side of the table's.
    const auto check = [&](const std::vector<sParameterLinkingCommand>& commands, bool bothSides) {
        int links = 0;
        for (const sParameterLinkingCommand& command : commands)
        {
            const bool fromSurface = isOnScreen(command.mDestinationPath);
            if (!fromSurface && !isOnScreen(command.mSourcePath))
                continue;
            ++links;
            for (const char* path : {command.mSourcePath, command.mDestinationPath})
                if ((bothSides || !isOnScreen(path)) && gRegistryRouter->LookupHandle(path) == KVNet::cNoHandle)
                    unresolved.push_back(cLinkCommandRecorder::Line(command) + "  [" + path + "]");
        }
        return links;
    };
    cMainWindowStages stages({[&](cApplication* application) {
        if (!Connected(application) || !gSystemBuilder || gSystemBuilder->IsBusy())
            return false;
        surfaceType = application->GetSurface()->GetUnitType();
        cSyscallPollLocker lock;
        sceneLinks = check(recorder.TakeCommands(), true);
        LinkEveryControlOnce();
        tableLinks = check(recorder.TakeCommands(), false);
        recorder.Stop();
        return true;
    }});
    const int result = RunProgram(*qApp);
    recorder.Stop();
    mParts.Provide<iOnScreenSurfaceParts>(nullptr);
    QSettings().remove(QLatin1String(gSettingsKeyConsoleID));

    EXPECT_FALSE(stages.TimedOut());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(surfaceType, GetParam());
    // Strips, banks, panels and soft keys: about a thousand; the table's
    // controls: at least one link each.
    EXPECT_GT(sceneLinks, 900);
    EXPECT_GE(tableLinks, 151);
    std::sort(unresolved.begin(), unresolved.end());
    unresolved.erase(std::unique(unresolved.begin(), unresolved.end()), unresolved.end());
    std::string list;
    for (const std::string& line : unresolved)
        list += line + "\n";
    EXPECT_TRUE(unresolved.empty()) << unresolved.size() << " links name no object:\n" << list;
}

// The 3 x 12 surface and the compact one.
INSTANTIATE_TEST_SUITE_P(ThreeByTwelveAndCompact, MainWindowQmlSurfaceModels, ::testing::Values(10, 13));

TEST_F(MainWindowQml, TheServicesHoldEveryAreasForms_AndTheAboutKeyReachesTheProgramThroughThem)
{
    bool checked = false;
    QString aboutTitle;
    cMainWindowStages stages({
        [&](cApplication* application) {
            if (!ConnectedOnTheSystemTab(application))
                return false;
            cProgramServices* services = application->GetServices();
            const cTouchScreenForms* forms = application->GetTouchScreenForms();
            EXPECT_TRUE(services && forms);
            auto* about = qobject_cast<QQuickItem*>(Find(application, "aboutButton"));
            if (!services || !forms || !about)
                return true;
            EXPECT_TRUE(forms->Names().contains(QStringLiteral("LostCommsForm")))
                << forms->Names().join(' ').toStdString();
            EXPECT_EQ(&forms->Services(), services);
            EXPECT_EQ(application->GetUIManagerHolder(), cUIManagerHolder::Instance());
            EXPECT_TRUE(services->GetShell());
            EXPECT_TRUE(services->GetProgramWindow());
            // The main window's scene finds them through its view.
            EXPECT_EQ(cUIServices::Of(Root(application)), services);
            // The key's back end finds the program through the view's
            // services. The about box waits in a loop of its own: clicked
            // from outside this poll, so that the next stage runs meanwhile.
            QTimer::singleShot(0, about, [application, about]() { Click(application, about); });
            checked = true;
            return true;
        },
        [&](cApplication*) {
            QMessageBox* box = OpenMessageBox();
            if (!box)
                return false;
            aboutTitle = box->windowTitle();
            box->accept();
            return true;
        },
        [&](cApplication*) { return !OpenMessageBox(); },
    });
    const int result = RunProgram(*qApp);

    EXPECT_FALSE(stages.TimedOut());
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(checked);
    EXPECT_EQ(aboutTitle.toStdString(), "About Qirvo Vantor");
}

TEST_F(MainWindowQml, SelectUSBDrive_OpensAFolderChooserAtTheDrive_AndTheChosenFolderShowsInTheRow)
{
    ASSERT_TRUE(QDir(mRoot.path()).mkpath("usb-a"));
    ASSERT_TRUE(QDir(mRoot.path()).mkpath("usb-b"));
    const QString first = QDir(mRoot.filePath("usb-a")).absolutePath();
    const QString chosen = QDir(mRoot.filePath("usb-b")).absolutePath();
    QSettings().setValue(QLatin1String(gSettingsKeyUSBDrive), QUrl::fromLocalFile(first));

    QString pathBefore;
    QString pathAfter;
    cTraceCapture capture;
    auto* launcher = new cApplicationLauncher(nullptr);
    cMainWindowStages stages({
        [&](cApplication* application) {
            if (!ConnectedOnTheSystemTab(application))
                return false;
            QObject* path = Find(application, "usbDrivePath");
            auto* button = qobject_cast<QQuickItem*>(Find(application, "selectUSBDriveButton"));
            if (!path || !button)
                return true;
            pathBefore = path->property("text").toString();
            Click(application, button);
            return true;
        },
        [&](cApplication*) {
            QFileDialog* dialog = OpenFileDialog();
            if (!dialog)
                return false;
            EXPECT_EQ(dialog->windowTitle().toStdString(), "Select your USB drive or directory");
            EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
            EXPECT_EQ(QDir(dialog->directory()).absolutePath().toStdString(), first.toStdString());
            // The user opens the folder and chooses it.
            dialog->setDirectory(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
            return true;
        },
        [&](cApplication* application) {
            QObject* path = Find(application, "usbDrivePath");
            pathAfter = path ? path->property("text").toString() : QString();
            return pathAfter == chosen;
        },
    });
    const int result = launcher->exec(*qApp);
    delete launcher;

    EXPECT_FALSE(stages.TimedOut());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(pathBefore.toStdString(), first.toStdString());
    EXPECT_EQ(pathAfter.toStdString(), chosen.toStdString());
    EXPECT_EQ(QSettings().value(QLatin1String(gSettingsKeyUSBDrive)).toUrl(), QUrl::fromLocalFile(chosen));
    // The running hot-plug watcher took the new folder at once.
    EXPECT_FALSE(capture.Contains("No USB hot-plug file manager runs"));
}

TEST_F(MainWindowQml, ApplyOnTheOfflineTab_RestartsTheSystemThroughTheLauncher_AndTheNewSystemRuns)
{
    QSettings().setValue(QLatin1String(gSettingsKeyConsoleID), 8);
    auto* launcher = new cApplicationLauncher(nullptr);
    int surfaceTypes[2] = {};
    int shownSurfaceModel = -1;
    const std::vector<cMainWindowStages::tStage> steps = {
        [&](cApplication* application) {
            if (!ConnectedOnTheSystemTab(application))
                return false;
            surfaceTypes[0] = application->GetSurface()->GetUnitType();
            QObject* surfaceModel = Find(application, "surfaceModel");
            auto* apply = qobject_cast<QQuickItem*>(Find(application, "applyButton"));
            auto* offlineTab = Find(application, "offlineTab");
            QObject* innerTabs = Find(application, "systemSetupTabBar");
            if (!surfaceModel || !apply || !offlineTab || !innerTabs)
                return true;
            // The inner tabs open on "Online": the user chooses "Offline".
            innerTabs->setProperty("currentIndex", 1);
            EXPECT_FALSE(apply->isEnabled());
            // "Ulmix": one option-card port.
            surfaceModel->setProperty("currentIndex", 3);
            EXPECT_TRUE(apply->isEnabled());
            // The key sits at the page's bottom right: scroll there first.
            offlineTab->setProperty("contentX", offlineTab->property("contentWidth").toReal() -
                                                    offlineTab->property("width").toReal());
            offlineTab->setProperty("contentY", offlineTab->property("contentHeight").toReal() -
                                                    offlineTab->property("height").toReal());
            Click(application, apply);
            return true;
        },
        [&](cApplication* application) {
            // The second turn's application may take the first one's
            // address: the launcher's count tells the turns apart.
            if (launcher->GetNumberOfTurns() < 2 || !Connected(application) || !SystemPageMade(application))
                return false;
            surfaceTypes[1] = application->GetSurface()->GetUnitType();
            QObject* surfaceModel = Find(application, "surfaceModel");
            shownSurfaceModel = surfaceModel ? surfaceModel->property("currentIndex").toInt() : -1;
            return true;
        },
    };
    // Two turns: the first start and the one the key restarts.
    cMainWindowStages stages(steps, 2);
    const int result = launcher->exec(*qApp);

    EXPECT_FALSE(stages.TimedOut());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(launcher->GetNumberOfTurns(), 2);
    EXPECT_EQ(surfaceTypes[0], 8);
    EXPECT_EQ(surfaceTypes[1], 11);
    EXPECT_EQ(shownSurfaceModel, 3);
    delete launcher;
}

class FactoryButton2Qml : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterMainWindowQml();
        cQMLEngineManager::InstallAsQmlEngineInitialiser();
        mRecorder = new cQmlWarningRecorder;
    }
    void TearDown() override
    {
        EXPECT_TRUE(mRecorder->mWarnings.isEmpty()) << mRecorder->mWarnings.join('\n').toStdString();
        delete mRecorder;
        cQMLEngineManager::DeleteInstance();
    }

    cQmlWarningRecorder* mRecorder = nullptr;
};

TEST_F(FactoryButton2Qml, OnFollowsPressAndRelease_AndAKeySlidOffIsCancelled)
{
    struct sCase
    {
        bool mLatching;
        bool mOnBefore;
        bool mReleaseOnKey;
        bool mOnWhileHeld;
        bool mOnAfter;
        bool mCancelled;
    };
    const sCase cases[] = {
        // A plain key is on while held and goes off at release; its user acts then.
        {false, false, true, true, false, false},
        // Slid off before release: off again, but cancelled, so nobody acts.
        {false, false, false, true, false, true},
        // A latching key changes at release only.
        {true, false, true, false, true, false},
        {true, true, true, true, false, false},
        // Slid off: it keeps its state.
        {true, true, false, true, true, true},
    };
    for (const sCase& c : cases)
    {
        cQQuickWidgetWithOwnContext view(nullptr);
        view.setResizeMode(QQuickWidget::SizeRootObjectToView);
        view.resize(200, 80);
        view.setSource(QUrl(QStringLiteral("qrc:/qml/controls/FactoryButton2.qml")));
        QQuickItem* key = view.rootObject();
        ASSERT_TRUE(key);
        view.show();
        key->setProperty("latching", c.mLatching);
        key->setProperty("on", c.mOnBefore);
        key->setProperty("text", QStringLiteral("Key"));

        const QPointF middle(100, 40);
        const QPointF away(400, 300);
        QMouseEvent press(QEvent::MouseButtonPress, middle, middle, view.mapToGlobal(middle.toPoint()), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
        EXPECT_EQ(key->property("on").toBool(), c.mOnWhileHeld) << c.mLatching << c.mOnBefore << c.mReleaseOnKey;
        const QPointF at = c.mReleaseOnKey ? middle : away;
        if (!c.mReleaseOnKey)
        {
            QMouseEvent move(QEvent::MouseMove, at, at, view.mapToGlobal(at.toPoint()), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(&view, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, view.mapToGlobal(at.toPoint()), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &release);
        EXPECT_EQ(key->property("on").toBool(), c.mOnAfter) << c.mLatching << c.mOnBefore << c.mReleaseOnKey;
        EXPECT_EQ(key->property("cancelled").toBool(), c.mCancelled) << c.mLatching << c.mOnBefore << c.mReleaseOnKey;
    }
}

// The program registers the widget library's QML types through its role's
// defaults when nobody provides the role.
TEST(ProgramQmlTypes, KVCCFormatIsCreatableAfterTheProgramsRegistration)
{
    RegisterMetaTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import KVDrivers 1.0\nKVCCFormat {}\n", QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
}
