#include "cApplicationTestSupport.h"

#include "Common/Qt/SettingsKeys.h"
#include "Surface/Core/Root/cSurface.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMEditor/MainWindowQml.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cApplicationLauncher.h"
#include "ZEMEditor/cProgramServices.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QSettings>
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/QmlWarnings.h"
#include "TestSupport/WaitUntil.h"

#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

// Runs one stage of a test every 10 ms while the program's event loop runs;
// a stage returns true when it is done, and the next one runs from the next
// poll. After the last stage the main window is closed, which ends the
// program. Never more than 15 s.
class cMainWindowStages : public QObject
{
public:
    using tStage = std::function<bool(cApplication*)>;

    explicit cMainWindowStages(std::vector<tStage> stages)
        : mStages(std::move(stages))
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
    const cTimeBound mBound{cProgramRunLimitMs};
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
            EXPECT_EQ(services->GetUIManagerHolder(), cUIManagerHolder::Instance());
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
    cMainWindowStages stages({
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
            if (launcher->GetNumberOfTurns() < 2 || !Connected(application))
                return false;
            surfaceTypes[1] = application->GetSurface()->GetUnitType();
            QObject* surfaceModel = Find(application, "surfaceModel");
            shownSurfaceModel = surfaceModel ? surfaceModel->property("currentIndex").toInt() : -1;
            return true;
        },
    });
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
