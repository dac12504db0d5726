// The notification icon of the touch-screen window: which icon the two
// pending flags show, where it lies and on which layer, what a press on it
// asks of the window, a change reported from another thread, and that it
// leaves the window's layer when it goes.

#include "TestSupport/WindowWorldParts.h"
#include "TouchScreen/Core/cRecordingScreenSelectKeys.h"

#include "TestSupport/GalleryImages.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TouchScreen/Core/Notifications/cNotificationWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationWidgetState.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <memory>
#include <thread>
#include <vector>

namespace NotificationWidgetTest
{
QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// A touch-screen window at a scale, with the project's pictures, and the
// icon on its global layer showing flags of the test's own.
class NotificationWidget : public cRouterFixture, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        // An external window reads its application from the surface's file.
        ASSERT_TRUE(WindowWorldParts::WriteDefaultExternalAppType());
        cScreenScaling::SetScalingFactor(GetParam());
        UIWorld::UseGraphics();
        MakeWindow(TOUCH_SCREEN_TYPE_UNIFIED);
    }
    void TearDown() override
    {
        mDialog.reset();
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    int At(double design) const { return int(design * GetParam()); }
    QString Suffix() const { return GetParam() == 1.0 ? QStringLiteral("_s1") : QStringLiteral("_s1.5"); }
    void MakeWindow(eTouchScreenType type)
    {
        mDialog.reset();
        mKeys = cRecordingScreenSelectKeys();
        mDialog = std::make_unique<cUserInterfaceDialog>(type, nullptr);
        mDialog->SetScreenSelectKeys(&mKeys);
        mDialog->show();
        mWidget = new cNotificationWidget(mDialog->GetGlobalLayer(), mDialog.get(), &mState);
    }
    // The flags as given, each change reported as the state reports it.
    void SetFlags(bool notification, bool error)
    {
        mState.NotificationsChecked();
        if (notification)
            mState.NotificationReported();
        if (error)
            mState.ErrorReported();
    }
    QRect Expected() const { return QRect(At(870), At(6), At(30), At(30)); }
    // What a touch at the icon's centre reaches in the window.
    QWidget* Touched() const
    {
        QCoreApplication::processEvents();
        return mDialog->childAt(Expected().center());
    }

    cTemporaryDataRoot mRoot;
    cNotificationWidgetState mState;
    cRecordingScreenSelectKeys mKeys;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    QPointer<cNotificationWidget> mWidget;
};

// The cases of NotificationWidget whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class NotificationWidgetBehaviour : public NotificationWidget
{
};

TEST_P(NotificationWidget, TheFlagsChooseTheIcon_AnErrorHidesTheNotification_NothingTakesNoPresses)
{
    cColouredWidget* base = mWidget->GetBaseWidget();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->objectName(), "NotificationBaseWidget");
    EXPECT_EQ(base->GetColour(), QColor(0, 0, 0, 0));
    EXPECT_EQ(base->parentWidget(), mDialog.get());
    EXPECT_EQ(base->geometry(), Expected());
    for (cImageWidget* icon : {mWidget->GetNotificationImage(), mWidget->GetWarningImage()})
    {
        EXPECT_EQ(icon->parentWidget(), base);
        EXPECT_EQ(icon->geometry(), QRect(QPoint(0, 0), QSize(At(30), At(30)))) << icon->objectName().toStdString();
    }

    const struct
    {
        bool mNotification;
        bool mError;
        bool mBase;
        bool mInformation;
        bool mWarning;
    } rows[] = {
        {false, false, false, false, false},
        {true, false, true, true, false},
        {false, true, true, false, true},
        {true, true, true, false, true},
    };
    QImage shown[2];
    for (const auto& row : rows)
    {
        SCOPED_TRACE(::testing::Message() << "notification " << row.mNotification << ", error " << row.mError);
        SetFlags(row.mNotification, row.mError);
        EXPECT_EQ(base->isVisibleTo(mDialog.get()), row.mBase);
        EXPECT_EQ(mWidget->GetNotificationImage()->isVisibleTo(base), row.mInformation);
        EXPECT_EQ(mWidget->GetWarningImage()->isVisibleTo(base), row.mWarning);
        // Hidden, the area takes no touch; shown, a touch on an icon is the
        // icon's.
        QWidget* touched = Touched();
        const bool reachesIcon = touched && (touched == base || touched->parentWidget() == base);
        EXPECT_EQ(reachesIcon, row.mBase);
        if (row.mBase)
        {
            const QImage picture = Render(base);
            EXPECT_TRUE(Gallery::HasContent(picture));
            if (!row.mNotification || row.mError)
                shown[1] = picture;
            else
                shown[0] = picture;
        }
    }
    // The two icons are two pictures.
    EXPECT_NE(shown[0], shown[1]);
    SetFlags(true, false);
    EXPECT_TRUE(Gallery::Save(Render(mDialog.get()).copy(QRect(At(780), 0, At(244), At(60))),
                              QStringLiteral("TouchScreenGallery"), QStringLiteral("NotificationIcon") + Suffix()));
    SetFlags(false, true);
    EXPECT_TRUE(Gallery::Save(Render(mDialog.get()).copy(QRect(At(780), 0, At(244), At(60))),
                              QStringLiteral("TouchScreenGallery"), QStringLiteral("WarningIcon") + Suffix()));
}

TEST_P(NotificationWidget, TheIconLiesOnLayerFour_AboveLayerThreeAndBelowLayerFive)
{
    SetFlags(false, true);
    cLayeredWidgetLayout* layer = mDialog->GetGlobalLayer();
    QWidget below(nullptr);
    QWidget above(nullptr);
    layer->AddToLayer({&below, Expected(), UI_LAYER_3, false});
    layer->AddToLayer({&above, Expected(), UI_LAYER_5, false});
    EXPECT_EQ(Touched(), &above);
    layer->RemoveFromLayer(&above);
    above.setParent(nullptr);
    QWidget* touched = Touched();
    ASSERT_NE(touched, nullptr);
    EXPECT_TRUE(touched == mWidget->GetBaseWidget() || touched->parentWidget() == mWidget->GetBaseWidget());
    layer->RemoveFromLayer(&below);
    below.setParent(nullptr);
}

TEST_P(NotificationWidget, APressTakesTheWindowHome_AsItsTypeDoes_AndClearsNoFlag)
{
    const struct
    {
        eTouchScreenType mType;
        std::vector<eTFTSwitchStates> mRequests;
        int mDeselections;
    } rows[] = {
        {TOUCH_SCREEN_TYPE_SETTINGS, {TFT_STATE_NONE}, 0},
        {TOUCH_SCREEN_TYPE_UNIFIED, {TFT_STATE_PROCESSING}, 1},
        {TOUCH_SCREEN_TYPE_PROCESSING, {}, 0},
        {TOUCH_SCREEN_TYPE_EXTERNAL, {}, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(::testing::Message() << "type " << int(row.mType));
        MakeWindow(row.mType);
        SetFlags(true, false);
        mKeys.mRequests.clear();
        QWidget* touched = Touched();
        ASSERT_NE(touched, nullptr);
        QTest::mouseClick(touched, Qt::LeftButton, Qt::NoModifier,
                          touched->mapFrom(mDialog.get(), Expected().center()));
        EXPECT_EQ(mKeys.mRequests, row.mRequests);
        EXPECT_EQ(mKeys.mDeselections, row.mDeselections);
        EXPECT_TRUE(mState.IsNotificationPending());
    }
}

TEST_P(NotificationWidgetBehaviour, AChangeReportedFromAnotherThreadIsShownOnTheGUIThread)
{
    // The flags change quietly; the report alone comes from elsewhere.
    mState.blockSignals(true);
    mState.ErrorReported();
    mState.blockSignals(false);
    cColouredWidget* base = mWidget->GetBaseWidget();
    ASSERT_FALSE(base->isVisibleTo(mDialog.get()));
    std::thread([this]() { emit mState.NotificationsUpdated(); }).join();
    // Not shown from the other thread: it waits for the GUI thread.
    EXPECT_FALSE(base->isVisibleTo(mDialog.get()));
    EXPECT_TRUE(WaitUntil([&]() {
        QCoreApplication::processEvents();
        return base->isVisibleTo(mDialog.get());
    }));
    EXPECT_TRUE(mWidget->GetWarningImage()->isVisibleTo(base));
}

TEST_P(NotificationWidgetBehaviour, GoingTakesTheIconOffTheWindowsLayer_AndTheWindowMayGoFirst)
{
    SetFlags(true, true);
    cLayeredWidgetLayout* layer = mDialog->GetGlobalLayer();
    const int withIcon = layer->count();
    QPointer<cColouredWidget> base = mWidget->GetBaseWidget();
    delete mWidget.data();
    EXPECT_TRUE(base.isNull());
    EXPECT_EQ(layer->count(), withIcon - 1);
    EXPECT_EQ(mDialog->findChild<QWidget*>(QStringLiteral("NotificationBaseWidget")), nullptr);

    // The window takes its layer and its children down with it, the icon's
    // owner among them.
    mWidget = new cNotificationWidget(layer, mDialog.get(), &mState);
    base = mWidget->GetBaseWidget();
    mDialog.reset();
    EXPECT_TRUE(mWidget.isNull());
    EXPECT_TRUE(base.isNull());
    // Nothing left listening to the flags.
    SetFlags(true, false);
}

INSTANTIATE_TEST_SUITE_P(Scales, NotificationWidget, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, NotificationWidgetBehaviour, ::testing::Values(1.0));
} // namespace NotificationWidgetTest
