#include "cSouthWorldFixture.h"

#include "TestSupport/PopupTexts.h"
#include "TestSupport/QuickFrames.h"
#include "TestSupport/QuickLoaders.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"

#include "TouchScreen/Forms/South/cSouthConfigBase.h"
#include "TouchScreen/Forms/South/cSouthConfigModel.h"
#include "TouchScreen/Forms/South/cSouthSetupForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace SouthTest
{
class SouthSetup : public cSouthWorld
{
protected:
    void SetUp() override
    {
        cSouthWorld::SetUp();
        mForm = MakeSouthForm(TOUCH_SCREEN_TYPE_PROCESSING);
        mHolder = mForm->GetSetupHolder();
        mSetup = mHolder->GetSetupForm();
        mHolder->Display();
        Settle();
        ASSERT_TRUE(mHolder->IsOpen());
        ASSERT_TRUE(WaitUntil([&] { return mSetup->rootObject() && List("chosenViews"); }));
        // Made and opened at once, unlike the program's, which is made at
        // start: its pictures are still on their way.
        ASSERT_TRUE(WaitForQuickImages(mSetup->rootObject()));
    }
    QQuickItem* List(const char* name) const
    {
        return mSetup->rootObject() ? mSetup->rootObject()->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
    }
    cSouthConfigModel* Chosen() const { return mSetup->GetConfigModel(); }
    // The centre of row of a list, in the setup screen's pixels; a row past
    // the end is where it would stand.
    QPoint RowCentre(const char* list, int row) const
    {
        QQuickItem* item = List(list);
        const double unit = 60 * Scale();
        const QPointF local(item->width() / 2, unit + 4 * Scale() + row * unit + unit / 2);
        return item->mapToScene(local).toPoint();
    }
    QPoint ListPoint(const char* list, double x, double y) const { return List(list)->mapToScene({x, y}).toPoint(); }
    // The screen laid out and drawn as it stands.
    void Frame() { mSetup->grabFramebuffer(); }
    // The window as a user sees it once its pictures have come: the panels'
    // come from the image provider on Qt Quick's reader thread, and the
    // window shows the frame its screen drew last, which may be older than
    // a picture that has just come.
    QImage Shown()
    {
        EXPECT_TRUE(WaitForQuickImages(mSetup->rootObject()))
            << QuickImages(mSetup->rootObject()).mLoading.join(QLatin1Char(' ')).toStdString();
        Frame();
        return mHolder->grab().toImage();
    }
    void Drag(QPoint from, QPoint to)
    {
        Frame();
        QTest::mousePress(mSetup, Qt::LeftButton, {}, from);
        const int steps = 6;
        for (int i = 1; i <= steps; ++i)
        {
            const QPoint at = from + (to - from) * i / steps;
            QMouseEvent move(QEvent::MouseMove, at, mSetup->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(mSetup, &move);
        }
        QTest::mouseRelease(mSetup, Qt::LeftButton, {}, to);
        Settle();
        Frame();
    }
    void Tap(QPoint at)
    {
        Frame();
        QTest::mouseClick(mSetup, Qt::LeftButton, {}, at);
        Settle();
    }
    QList<int> Types() const
    {
        QList<int> types;
        for (cSouthConfigBase* view : Chosen()->toList())
            types << int(view->type());
        return types;
    }
    // The items of the screen by name, loaded panels included, nearest the
    // root first.
    QList<QQuickItem*> Items(const char* name) const
    {
        QList<QQuickItem*> named;
        QList<QQuickItem*> items{mSetup->rootObject()};
        while (!items.isEmpty())
        {
            QQuickItem* item = items.takeFirst();
            if (item->objectName() == QLatin1String(name))
                named.append(item);
            items += item->childItems();
        }
        return named;
    }
    QQuickItem* Item(const char* name) const
    {
        const QList<QQuickItem*> named = Items(name);
        return named.isEmpty() ? nullptr : named.first();
    }
    QString PanelTitle() const
    {
        QQuickItem* panel = mSetup->rootObject()->findChild<QQuickItem*>(QStringLiteral("configPanel"));
        return panel ? panel->property("title").toString() : QString();
    }

    cSouthForm* mForm = nullptr;
    cSouthSetupFormHolder* mHolder = nullptr;
    cSouthSetupForm* mSetup = nullptr;
};

// The cases of SouthSetup whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class SouthSetupBehaviour : public SouthSetup
{
};

TEST_P(SouthSetup, CopiesDropWhereTheGapOpens_AndTheAvailableListNeverChanges)
{
    ASSERT_EQ(Types(), (QList<int>{0, 1, 2}));
    Drag(RowCentre("availableViews", 3), RowCentre("chosenViews", 2));
    EXPECT_EQ(Types(), (QList<int>{0, 1, 2, 3})) << "below the last row appends";
    Drag(RowCentre("availableViews", 2), ListPoint("chosenViews", 20, 30 * Scale()));
    EXPECT_EQ(Types(), (QList<int>{2, 0, 1, 2, 3})) << "above the first row inserts at 0";
    EXPECT_EQ(cSouthConfigChange::DescribeResult(Chosen()->GetChanges()), QStringLiteral("Add @ 3, Add @ 0"));

    // Full at five: no gap, nothing inserted; a move inside still works.
    Drag(RowCentre("availableViews", 0), RowCentre("chosenViews", 1));
    EXPECT_EQ(Chosen()->count(), 5);
    EXPECT_EQ(List("chosenViews")->property("hoverIndex").toInt(), -2);
    Drag(RowCentre("chosenViews", 0), RowCentre("chosenViews", 4));
    EXPECT_EQ(Types(), (QList<int>{0, 1, 2, 3, 2}));
    EXPECT_EQ(mSetup->GetAvailableViews()->count(), 4);
    EXPECT_TRUE(
        Gallery::Save(Shown(), QStringLiteral("TouchScreenGallery"), QStringLiteral("SouthSetupFull") + Suffix()));
}

TEST_P(SouthSetup, AChosenViewReleasedOutsideItsListIsRemoved_AnAvailableOneChangesNothing)
{
    Drag(RowCentre("chosenViews", 1), RowCentre("availableViews", 1));
    EXPECT_EQ(Types(), (QList<int>{0, 2}));
    Drag(RowCentre("availableViews", 1), ListPoint("availableViews", 10, 10));
    EXPECT_EQ(Types(), (QList<int>{0, 2}));
    EXPECT_EQ(cSouthConfigChange::DescribeResult(Chosen()->GetChanges()), QStringLiteral("Remove 1"));
}

TEST_P(SouthSetup, TheSelectedViewTitlesThePanel_ADragClearsTheSelection)
{
    Drag(RowCentre("availableViews", 3), RowCentre("chosenViews", 1));
    ASSERT_EQ(Types(), (QList<int>{0, 1, 3, 2}));
    EXPECT_EQ(PanelTitle(), QStringLiteral("Configure Selected View"));
    Tap(RowCentre("chosenViews", 2));
    EXPECT_LE(mSetup->rootObject()->width(), At(800)) << "the screen fits its window once scaled";
    EXPECT_EQ(PanelTitle(), QStringLiteral("Configure Selected View - Meters: Inputs (View 3)"));
    ASSERT_TRUE(WaitUntil([&] {
        QQuickItem* input = Item("inputPointSelector");
        return input && input->isVisible();
    })) << "an input bank offers its input meter point";
    QQuickItem* mix = Item("mixPointSelector");
    ASSERT_NE(mix, nullptr);
    EXPECT_FALSE(mix->isVisible());
    EXPECT_TRUE(
        Gallery::Save(Shown(), QStringLiteral("TouchScreenGallery"), QStringLiteral("SouthSetupMeters") + Suffix()));
    Drag(RowCentre("chosenViews", 0), RowCentre("chosenViews", 0) + QPoint(0, At(20)));
    EXPECT_EQ(PanelTitle(), QStringLiteral("Configure Selected View"));
}

TEST_P(SouthSetup, CloseWithoutEditsClosesAtOnce)
{
    QSignalSpy aboutToClose(mSetup, &cSouthSetupForm::formAboutToClose);
    QSignalSpy closed(mSetup, &cSouthSetupForm::formClosed);
    mHolder->ExternalCloseRequest(mHolder->GetLocation().center());
    EXPECT_TRUE(mHolder->IsOpen()) << "a press inside the window";
    mHolder->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_FALSE(mHolder->IsOpen());
    EXPECT_EQ(aboutToClose.count(), 1);
    EXPECT_EQ(closed.count(), 1);
}

TEST_P(SouthSetup, PendingEditsAsk_CancelKeepsThem_DiscardRestoresAndForgetsThem)
{
    Chosen()->removeView(0);
    mHolder->Close();
    cPopupMessage* popup = mHolder->GetUnsavedChangesPopup();
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_TRUE(mHolder->IsOpen());
    EXPECT_TRUE(
        Gallery::Save(Shown(), QStringLiteral("TouchScreenGallery"), QStringLiteral("SouthSetupUnsaved") + Suffix()));
    mHolder->PopupResult(popup, MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(mHolder->IsOpen());
    EXPECT_EQ(Chosen()->count(), 2);

    mHolder->PopupResult(popup, MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_FALSE(mHolder->IsOpen());
    EXPECT_EQ(Types(), (QList<int>{0, 1, 2}));
    EXPECT_TRUE(Chosen()->GetChanges().isEmpty());
    // Nothing is left to apply: the next close does not ask.
    mHolder->Display();
    mHolder->Close();
    EXPECT_FALSE(mHolder->IsOpen());
}

// The unsaved-changes popup: its title, its line, its three buttons in order,
// each 80 wide and answering its own result.
TEST_P(SouthSetup, TheUnsavedChangesPopupAsksWithItsOwnTextsAndButtons)
{
    cPopupMessage* popup = mHolder->GetUnsavedChangesPopup();
    EXPECT_EQ(PopupTexts::Title(popup), QStringLiteral("South Area Setup: Unsaved Changes"));
    EXPECT_EQ(PopupTexts::Lines(popup), QStringList{"Apply/Discard alterations or press Cancel to return."});
    ASSERT_EQ(PopupTexts::ButtonLabels(popup), (QStringList{"Apply", "Discard", "Cancel"}));
    const eMessageResult results[] = {MESSAGE_RESULT_POSITIVE_ACTION, MESSAGE_RESULT_NEGATIVE_ACTION,
                                      MESSAGE_RESULT_NO_ACTION};
    for (int i = 0; i < 3; ++i)
    {
        cSwitchWidget* button = PopupTexts::Buttons(popup)[i];
        SCOPED_TRACE(button->GetLabelText().toStdString());
        EXPECT_EQ(button->size(), popup->GetButtonSize(80));
        if (!mHolder->IsOpen())
        {
            mHolder->Display();
            Settle();
        }
        if (Chosen()->GetChanges().isEmpty())
            Chosen()->removeView(0);
        mHolder->Close();
        ASSERT_TRUE(popup->IsDisplaying());
        EXPECT_EQ(PopupTexts::Press(popup, button), std::vector<eMessageResult>{results[i]});
        Settle();
        EXPECT_FALSE(popup->IsDisplaying());
    }
}

TEST_P(SouthSetupBehaviour, ApplyAnnouncesTheEdits_AndTheSouthFormTakesThem)
{
    QSignalSpy announced(mHolder, &cSouthSetupFormHolder::ConfigChanged);
    Chosen()->removeView(2);
    mHolder->Close();
    mHolder->PopupResult(mHolder->GetUnsavedChangesPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_TRUE(announced.at(0).at(0).toBool());
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return mForm->GetViewStack()->count() == 2;
    }));
    EXPECT_FALSE(mHolder->IsOpen());
    EXPECT_FALSE(mHolder->HasUnsavedChanges());
    EXPECT_EQ(mProcessingManager->GetViews().size(), 2u);
}

// The popup's own Apply and Discard keys, as the user presses them: the
// window acts once, gives its setup access back once and writes no error.
TEST_P(SouthSetupBehaviour, ApplyOrDiscardPressedOnThePopupActsOnceAndLeavesNoError)
{
    cUISetupSwitchManager* access = cUIManagerHolder::Instance()->GetUISetupSwitchManager();
    cPopupMessage* popup = mHolder->GetUnsavedChangesPopup();
    const struct
    {
        int mButton;
        int mRemoved;
        int mAnnounced;
        QList<int> mTypes;
    } cases[] = {{0, 2, 1, {0, 1}}, {1, 0, 0, {0, 1}}};
    for (const auto& pressed : cases)
    {
        cSwitchWidget* button = PopupTexts::Buttons(popup)[pressed.mButton];
        SCOPED_TRACE(button->GetLabelText().toStdString());
        if (!mHolder->IsOpen())
        {
            mHolder->Display();
            Settle();
        }
        QSignalSpy announced(mHolder, &cSouthSetupFormHolder::ConfigChanged);
        QSignalSpy closed(mSetup, &cSouthSetupForm::formClosed);
        cTraceCapture trace;
        Chosen()->removeView(pressed.mRemoved);
        mHolder->Close();
        ASSERT_TRUE(popup->IsDisplaying());
        PopupTexts::Press(popup, button);
        Settle();
        EXPECT_FALSE(mHolder->IsOpen());
        EXPECT_EQ(announced.count(), pressed.mAnnounced);
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(Types(), pressed.mTypes);
        EXPECT_EQ(access->GetSetupMode(), cUISetupSwitchManager::NO_SETUP_MODE);
        EXPECT_FALSE(trace.Contains("ERROR")) << trace.Printed();
    }
}

TEST_P(SouthSetupBehaviour, ASecondDisplayChangesNothing_AShowRecallClosesWithoutAsking)
{
    cUISetupSwitchManager* access = cUIManagerHolder::Instance()->GetUISetupSwitchManager();
    EXPECT_EQ(access->GetSetupMode(), cUISetupSwitchManager::SOUTH_SETUP_MODE);
    mHolder->Display();
    EXPECT_TRUE(mHolder->IsOpen());
    Chosen()->removeView(0);
    access->ExitAnySetupState();
    Settle();
    EXPECT_FALSE(mHolder->IsOpen());
    EXPECT_EQ(Chosen()->count(), 2) << "the edits stay";
    EXPECT_TRUE(mHolder->HasUnsavedChanges());
    EXPECT_EQ(access->GetSetupMode(), cUISetupSwitchManager::NO_SETUP_MODE);
}

TEST_P(SouthSetupBehaviour, TheWindowNeedsControlSetup)
{
    mHolder->ActionClose();
    mPermissions.Set(eUserPermissionControlSetup, false);
    cTraceCapture trace;
    mHolder->Display();
    EXPECT_FALSE(mHolder->IsOpen());
    EXPECT_TRUE(trace.Contains("no control setup permission"));
    mPermissions.Set(eUserPermissionControlSetup, true);
    mHolder->Display();
    EXPECT_TRUE(mHolder->IsOpen());

    // Taken away while open: the screen is covered.
    auto* block = mHolder->findChild<cPermissionBlockingWidget*>(QStringLiteral("SouthSetupPermissionBlock"));
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->GetBlockingEnabled());
    mPermissions.Set(eUserPermissionControlSetup, false);
    Settle();
    EXPECT_TRUE(block->GetBlockingEnabled());
}

TEST_P(SouthSetup, AWidgetAddedTwiceToTheWindowsLayerIsMovedNotDoubled)
{
    QWidget popup;
    mHolder->AddToLocalLayer(&popup, QRect(0, 0, 10, 10), UI_LAYER_6, false);
    {
        // A plain widget, blocking, offers no way to be closed from outside:
        // the layer says so.
        cTraceCapture capture;
        mHolder->AddToGlobalLayer(&popup, QRect(5, 5, 20, 20), UI_LAYER_6, true);
        EXPECT_EQ(capture.CountPrinted("ERROR:  offers no ExternalCloseRequest(QPoint)"), 1) << capture.Printed();
    }
    ASSERT_EQ(mHolder->GetLocalLayerEntries().size(), 1u);
    EXPECT_EQ(mHolder->GetLocalLayerEntries().front()->mGeometry, QRect(5, 5, 20, 20));
    mHolder->RemoveFromLocalLayer(&popup);
    EXPECT_TRUE(mHolder->GetLocalLayerEntries().empty());
    popup.setParent(nullptr);
}

TEST_P(SouthSetup, EveryRowShowsItsTitleOnItsDarkFace)
{
    // Each row's face: dark grey, with the row's title written on it, in the
    // frame drawn as well as in the items; and each kind its own picture.
    const QImage frame = mSetup->grabFramebuffer();
    const QStringList available{QStringLiteral("Individual PEQ Bands"), QStringLiteral("Multiband PEQ Graph"),
                                QStringLiteral("PEQ Values Only"), QStringLiteral("Meters")};
    const QStringList pictures{QStringLiteral("qrc:/Images/Individual.png"), QStringLiteral("qrc:/Images/Unified.png"),
                               QStringLiteral("qrc:/Images/ValueOnly.png"), QStringLiteral("qrc:/Images/Meters.png")};
    QStringList titles;
    QStringList images;
    for (const char* list : {"availableViews", "chosenViews"})
    {
        QList<QQuickItem*> items{List(list)};
        while (!items.isEmpty())
        {
            QQuickItem* row = items.takeFirst();
            items += row->childItems();
            if (row->objectName() != QLatin1String("southListItem"))
                continue;
            const QString title = row->property("titleText").toString();
            titles << title;
            images << row->property("imagePath").toString();
            QQuickItem* face = nullptr;
            for (QQuickItem* child : row->childItems())
                if (child->inherits("QQuickLoader") && child->objectName().isEmpty())
                    face = child->property("item").value<QQuickItem*>();
            ASSERT_NE(face, nullptr) << qPrintable(title);
            EXPECT_EQ(face->property("color").value<QColor>(), QColor(0x30, 0x30, 0x30)) << qPrintable(title);
            QStringList written;
            for (QQuickItem* child : face->childItems())
                if (child->inherits("QQuickText"))
                    written << child->property("text").toString();
            EXPECT_EQ(written, QStringList{title});
            const QPoint inside = face->mapToScene(QPointF(2 * Scale(), face->height() / 2)).toPoint();
            EXPECT_EQ(frame.pixelColor(inside), QColor(0x30, 0x30, 0x30)) << qPrintable(title);
        }
    }
    EXPECT_EQ(titles.mid(0, 4), available);
    EXPECT_EQ(images.mid(0, 4), pictures);
    EXPECT_EQ(titles.size(), 7) << "four views on offer, three chosen";
}

// A view chosen gets its panel compiled as it is chosen; only the panel's
// objects are made in the background. The meters view is not among the
// views chosen at the start: its panel's file is new to the engine.
TEST_P(SouthSetupBehaviour, AChosenViewsPanelIsCompiledAsTheViewIsChosen)
{
    Chosen()->insertView(3, int(cSouthConfigBase::SouthMeters));
    ASSERT_EQ(Types(), (QList<int>{0, 1, 2, 3}));
    const QStringList compiling = QuickLoaders::StillCompiling(mSetup->rootObject());
    EXPECT_TRUE(compiling.isEmpty()) << compiling.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Items("configLoader").size(), 4);
    EXPECT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            for (QQuickItem* loader : Items("configLoader"))
                if (!qvariant_cast<QObject*>(loader->property("item")))
                    return false;
            return true;
        },
        cWaitBoundMs))
        << "every chosen view's panel made";
}

INSTANTIATE_TEST_SUITE_P(Scales, SouthSetup, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, SouthSetupBehaviour, ::testing::Values(1.0));

// Every widget other than the test's window shown as a window of its own.
class cWindowShows : public QObject
{
public:
    explicit cWindowShows(const QWidget* window)
        : mWindow(window)
    {
    }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType() && object != mWindow &&
            static_cast<QWidget*>(object)->isWindow())
            mShown << QString::fromLatin1(object->metaObject()->className());
        return false;
    }
    const QWidget* mWindow;
    QStringList mShown;
};

using SouthSetupUnopened = cSouthWorld;

// Making a South form shows no window of its own: its setup window's panel
// was laid on a layout not yet installed, so shown as a window, its screen
// drawn, at every start, and it then lay 2 pixels off its place in the
// window. It lies at the window's corner, the window's size, and opened the
// screen fills the panel below its title row.
TEST_P(SouthSetupUnopened, MakingTheFormShowsNoWindow_AndTheSetupPanelLiesAtItsPlace)
{
    cWindowShows shows(&mWindowLayer.mWindow);
    QCoreApplication::instance()->installEventFilter(&shows);
    cSouthForm* form = MakeSouthForm(TOUCH_SCREEN_TYPE_PROCESSING);
    QCoreApplication::instance()->removeEventFilter(&shows);
    EXPECT_TRUE(shows.mShown.isEmpty()) << shows.mShown.join(QLatin1Char(' ')).toStdString();

    cSouthSetupFormHolder* holder = form->GetSetupHolder();
    const auto* panel = holder->findChild<cStyledPanel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(0, 0, At(800), At(600)));
    holder->Display();
    Settle();
    ASSERT_TRUE(holder->IsOpen());
    EXPECT_EQ(panel->geometry(), QRect(0, 0, At(800), At(600)));
    cSouthSetupForm* setup = holder->GetSetupForm();
    EXPECT_EQ(setup->mapTo(holder, QPoint(0, 0)), QPoint(4, 42) * Scale());
    holder->ActionClose();
}

INSTANTIATE_TEST_SUITE_P(Scales, SouthSetupUnopened, ::testing::Values(1.0, 1.5));
}
