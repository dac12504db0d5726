// The two corners per touch-screen type on the holder's scene and
// preference clients: what each type shows, the name layout, the slides of
// the Unified screen driven to their ends, the hide asked for during a
// downward slide, the Go's red names, the preference and the permission
// popup; their pictures.

#include "cHomeWorld.h"

#include "TestSupport/WaitUntil.h"
#include "TestSupport/cEventCounter.h"

#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/NamePopups/cNameAndColourPopup.h"
#include "TouchScreen/Core/Toolbars/cChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/Toolbars/cMixChannelIndicationToolbarWidget.h"
#include "TouchScreen/Forms/Home/cCornerForms.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <map>
#include <tuple>
#include <utility>

namespace
{
class CornerForms : public cHomeWorld
{
protected:
    void TearDown() override
    {
        delete mWest.data();
        delete mEast.data();
        cHomeWorld::TearDown();
    }
    void Make(eTouchScreenType type)
    {
        mWest = new cNorthWestCornerForm(mServices, type, mForm);
        mEast = new cNorthEastCornerForm(mServices, type, mForm);
        mWest->resize(At(112), At(55));
        mEast->setGeometry(At(912), 0, At(112), At(55));
        // As the shell joins them.
        mWest->ConnectNorthEastCorner(mEast.data());
        mWest->show();
        mEast->show();
        Settle();
    }
    // Runs both corners' slides to their ends, as the clock would.
    void EndSlides()
    {
        for (int round = 0; round < 3; ++round)
        {
            for (QPropertyAnimation* slide : {mWest->GetAnimation(), mEast->GetAnimation()})
                if (slide)
                    slide->setCurrentTime(slide->duration());
            Settle();
        }
    }
    int Red(QWidget* widget) const
    {
        const QImage picture = KeyboardWorld::Render(widget);
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
            {
                const QColor c = picture.pixelColor(x, y);
                count += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        return count;
    }

    QPointer<cNorthWestCornerForm> mWest;
    QPointer<cNorthEastCornerForm> mEast;
};

// The cases of CornerForms whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class CornerFormsBehaviour : public CornerForms
{
};

TEST_P(CornerForms, EachTypeShowsItsToolbarsAndScenePanels)
{
    struct sCase
    {
        eTouchScreenType mType;
        bool mToolbars;
        bool mScenes;
        int mSceneY;
    };
    const sCase cases[] = {{TOUCH_SCREEN_TYPE_PROCESSING, true, false, 0},
                           {TOUCH_SCREEN_TYPE_SETTINGS, false, true, 0},
                           {TOUCH_SCREEN_TYPE_UNIFIED, true, true, At(-55)},
                           {TOUCH_SCREEN_TYPE_EXTERNAL, false, true, 0}};
    for (const sCase& c : cases)
    {
        Make(c.mType);
        EXPECT_EQ(mWest->GetToolbar() != nullptr, c.mToolbars) << c.mType;
        EXPECT_EQ(mEast->GetToolbar() != nullptr, c.mToolbars) << c.mType;
        ASSERT_EQ(mWest->GetCurrentWidget() != nullptr, c.mScenes) << c.mType;
        ASSERT_EQ(mEast->GetNextWidget() != nullptr, c.mScenes) << c.mType;
        if (c.mScenes)
        {
            EXPECT_EQ(mWest->GetCurrentWidget()->y(), c.mSceneY) << c.mType;
            EXPECT_EQ(mEast->GetNextWidget()->y(), c.mSceneY) << c.mType;
            EXPECT_EQ(mEast->GetNextWidget()->isHidden(), c.mType == TOUCH_SCREEN_TYPE_UNIFIED) << c.mType;
            EXPECT_EQ(mWest->GetCurrentWidget()->size(), QSize(At(112), At(55)));
        }
        delete mWest.data();
        delete mEast.data();
    }
    cNorthWestCornerForm unknown(mServices, eTouchScreenType(7), nullptr);
    EXPECT_EQ(unknown.GetCurrentWidget(), nullptr);
    EXPECT_NE(unknown.GetPermissionPopup(), nullptr);
}

TEST_P(CornerForms, NamesAreLaidOutOnOneOrTwoLines)
{
    Make(TOUCH_SCREEN_TYPE_SETTINGS);
    const sSceneNameLines& lines = mWest->GetCurrentLines();
    mWest->SetCurrentSceneName(QStringLiteral("Intro"));
    EXPECT_EQ(lines.mLine1->GetText(), QStringLiteral("Intro"));
    EXPECT_TRUE(lines.mLine2->GetText().isEmpty());
    EXPECT_EQ(lines.mTitle->y(), At(9));
    EXPECT_EQ(lines.mLine1->y(), At(28));

    mWest->SetCurrentSceneName(QStringLiteral("Second Song Chorus"));
    EXPECT_EQ(lines.mTitle->y(), At(3));
    EXPECT_EQ(lines.mLine1->y(), At(18));
    EXPECT_FALSE(lines.mLine1->GetText().isEmpty());
    EXPECT_TRUE(QStringLiteral("Second Song Chorus").startsWith(lines.mLine1->GetText() + QLatin1Char(' ')));
    EXPECT_FALSE(lines.mLine2->GetText().isEmpty());

    mWest->SetCurrentSceneName(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ"));
    EXPECT_TRUE(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ").startsWith(lines.mLine1->GetText()));
    EXPECT_TRUE(lines.mLine2->GetText().endsWith(QStringLiteral("...")));

    mWest->SetCurrentSceneName(QStringLiteral(" OnlyALeadingSpaceInThisLongName"));
    EXPECT_TRUE(lines.mLine1->GetText().isEmpty());
    EXPECT_TRUE(lines.mLine2->GetText().startsWith(QStringLiteral("OnlyA")));
}

// The three scene panels' titles and names, each drawn in its own colour:
// "Selected" and its name yellow, "Last Recalled" and its name blue, "Next"
// and its name green; the colour most written in each text is that colour.
TEST_P(CornerForms, EachScenePanelWritesItsTitleAndNameInItsOwnColour)
{
    Make(TOUCH_SCREEN_TYPE_SETTINGS);
    mWest->SetCurrentSceneName(QStringLiteral("Intro"));
    mEast->SetSceneName(QStringLiteral("Verse"));
    Settle();
    // The colour of most of the pixels the text display draws over black.
    const auto ink = [](cTextDisplay* text) {
        QImage picture(text->size(), QImage::Format_ARGB32);
        picture.fill(Qt::black);
        text->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        std::map<QRgb, int> counts;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (const QRgb pixel = picture.pixel(x, y); pixel != qRgb(0, 0, 0))
                    ++counts[pixel];
        QRgb most = qRgb(0, 0, 0);
        int count = 0;
        for (const auto& [pixel, seen] : counts)
            if (seen > count)
                std::tie(most, count) = std::make_pair(pixel, seen);
        return QColor(most);
    };
    struct sPanel
    {
        const sSceneNameLines* mLines;
        const char* mTitle;
        QColor mColour;
    };
    const sPanel panels[] = {{&mWest->GetCurrentLines(), "Selected", QColor(249, 237, 50)},
                             {&mWest->GetLastLines(), "Last Recalled", QColor(75, 75, 230)},
                             {&mEast->GetNextLines(), "Next", QColor(57, 181, 74)}};
    for (const sPanel& expected : panels)
    {
        SCOPED_TRACE(expected.mTitle);
        EXPECT_EQ(expected.mLines->mTitle->GetText(), QString::fromLatin1(expected.mTitle));
        EXPECT_EQ(ink(expected.mLines->mTitle), expected.mColour);
        expected.mLines->Show(QStringLiteral("Chorus"));
        EXPECT_EQ(ink(expected.mLines->mLine1), expected.mColour);
    }
}

TEST_P(CornerForms, AChangedSceneSlidesBothPanelsDownForAWhile)
{
    Make(TOUCH_SCREEN_TYPE_UNIFIED);
    mWest->SceneIndexesChanged(4, 5, 5, 6);
    mWest->ShowSceneIndication();
    ASSERT_NE(mWest->GetAnimation(), nullptr);
    ASSERT_NE(mEast->GetAnimation(), nullptr);
    EXPECT_EQ(mWest->GetAnimation()->duration(), 400);
    EXPECT_TRUE(mWest->GetIndicationTimer()->isActive());
    EXPECT_EQ(mWest->GetIndicationTimer()->interval(), 2500);
    // A second change finds the slide running and leaves it.
    QPropertyAnimation* first = mWest->GetAnimation();
    mWest->SceneIndexesChanged(5, 6, 6, 7);
    mWest->ShowSceneIndication();
    EXPECT_EQ(mWest->GetAnimation(), first);
    EndSlides();
    EXPECT_EQ(mWest->GetCurrentWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(mEast->GetNextWidget()->pos(), QPoint(0, 0));

    mWest->HideSceneIndication();
    EXPECT_FALSE(mWest->GetIndicationTimer()->isActive());
    EndSlides();
    EXPECT_EQ(mWest->GetCurrentWidget()->y(), -mWest->GetCurrentWidget()->height());
    EXPECT_EQ(mEast->GetNextWidget()->y(), -mEast->GetNextWidget()->height());
}

// The hide found the slide going down, left it and stopped the timer: the
// panel stayed down over the toolbar.
TEST_P(CornerForms, AHideDuringADownwardSlideRaisesThePanelAtItsEnd)
{
    Make(TOUCH_SCREEN_TYPE_UNIFIED);
    mWest->SceneIndexesChanged(4, 5, 5, 6);
    mWest->ShowSceneIndication();
    mWest->HideSceneIndication();
    EndSlides();
    EXPECT_EQ(mWest->GetCurrentWidget()->y(), -mWest->GetCurrentWidget()->height());
}

TEST_P(CornerForms, AGoTurnsTheNamesRedForAMoment)
{
    Make(TOUCH_SCREEN_TYPE_SETTINGS);
    mWest->SetCurrentSceneName(QStringLiteral("Intro"));
    mEast->SetSceneName(QStringLiteral("Verse"));
    Settle();
    EXPECT_EQ(Red(mWest), 0);
    QSignalSpy started(mWest.data(), &cNorthWestCornerForm::GoTimerStarted);
    mWest->SceneGoButtonPressed();
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(mWest->GetGoTimer()->isActive());
    EXPECT_EQ(mWest->GetGoTimer()->interval(), 500);
    EXPECT_GT(Red(mWest), 0);
    EXPECT_GT(Red(mEast), 0);
    mWest->GoTimeout();
    emit mWest->GoTimerComplete();
    EXPECT_EQ(Red(mWest), 0);
    EXPECT_EQ(Red(mEast), 0);
}

TEST_P(CornerFormsBehaviour, OnTheUnifiedScreenAGoWaitsForThePanelToComeDown)
{
    Make(TOUCH_SCREEN_TYPE_UNIFIED);
    mWest->SceneIndexesChanged(4, 5, 5, 6);
    mWest->ShowSceneIndication();
    mWest->SceneGoButtonPressed();
    EXPECT_TRUE(mWest->IsGoPending());
    EXPECT_FALSE(mWest->GetGoTimer()->isActive());
    EndSlides();
    EXPECT_FALSE(mWest->IsGoPending());
    EXPECT_TRUE(mWest->GetGoTimer()->isActive());

    // While the scenes form is shown a Go only waits.
    mWest->HideSceneIndication();
    EndSlides();
    mWest->GoTimeout();
    mWest->SetSceneAnimationSuppressed(true);
    mWest->SceneGoButtonPressed();
    EXPECT_TRUE(mWest->IsGoPending());
    EXPECT_EQ(mWest->GetAnimation(), nullptr);
}

// While the scenes form is shown on the unified screen no indication comes
// down: not for a changed scene, not for a recall in last-recalled mode, not
// at the end of a slide up with a Go waiting.
TEST_P(CornerFormsBehaviour, WhileTheScenesFormIsShownNoIndicationComesDown)
{
    Make(TOUCH_SCREEN_TYPE_UNIFIED);
    const auto staysUp = [this] {
        EXPECT_EQ(mWest->GetAnimation(), nullptr);
        EXPECT_FALSE(mWest->GetIndicationTimer()->isActive());
        EXPECT_EQ(mWest->GetCurrentWidget()->y(), -mWest->GetCurrentWidget()->height());
    };
    // The panel goes down and up once, so that it rests above the form.
    mWest->SceneIndexesChanged(4, 5, 5, 6);
    mWest->ShowSceneIndication();
    EndSlides();
    mWest->HideSceneIndication();
    // A Go pressed while it slides up waits; the scenes form is shown before the slide ends.
    mWest->SceneGoButtonPressed();
    EXPECT_TRUE(mWest->IsGoPending());
    mWest->SetSceneAnimationSuppressed(true);
    EndSlides();
    staysUp();
    EXPECT_TRUE(mWest->IsGoPending());

    mWest->SceneIndexesChanged(5, 6, 6, 7);
    mWest->ShowSceneIndication();
    EndSlides();
    staysUp();

    mWest->SceneDisplayLastRecalledChange(true);
    mWest->SetLastSceneName();
    EndSlides();
    EXPECT_EQ(mWest->GetAnimation(), nullptr);
    EXPECT_FALSE(mWest->GetIndicationTimer()->isActive());
    EXPECT_LT(mWest->GetLastSceneWidget()->y(), 0);
}

TEST_P(CornerFormsBehaviour, ThePreferenceChoosesTheLastRecalledPanelAndPermissionIsRefusedByPopup)
{
    Make(TOUCH_SCREEN_TYPE_SETTINGS);
    mWest->SceneDisplayLastRecalledChange(true);
    EXPECT_FALSE(mWest->GetLastSceneWidget()->isHidden());
    EXPECT_TRUE(mWest->GetCurrentWidget()->isHidden());
    mWest->SceneDisplayLastRecalledChange(false);
    EXPECT_TRUE(mWest->GetLastSceneWidget()->isHidden());

    mWest->PermissionBlocked();
    EXPECT_TRUE(Shown(mWest->GetPermissionPopup()));
    mWest->GetPermissionPopup()->Close();
    EXPECT_FALSE(Shown(mWest->GetPermissionPopup()));
}

TEST_P(CornerForms, ACornerAtRestIsNotPaintedAgain)
{
    for (const eTouchScreenType type : {TOUCH_SCREEN_TYPE_UNIFIED, TOUCH_SCREEN_TYPE_SETTINGS})
    {
        SCOPED_TRACE(int(type));
        Make(type);
        mWest->SetCurrentSceneName(QStringLiteral("Verse"));
        EndSlides();
        // What the corner drew for the name is left to finish first.
        cEventCounter paints(mWest, QEvent::Paint);
        QElapsedTimer sinceLastPaint;
        sinceLastPaint.start();
        int seen = 0;
        WaitUntil(
            [&] {
                if (paints.mCount != seen)
                {
                    seen = paints.mCount;
                    sinceLastPaint.restart();
                }
                return sinceLastPaint.elapsed() > 500;
            },
            20000);
        paints.mCount = 0;
        QTest::qWait(2000);
        EXPECT_EQ(paints.mCount, 0);
        delete mWest.data();
        delete mEast.data();
    }
}

TEST_P(CornerForms, Renders)
{
    Make(TOUCH_SCREEN_TYPE_SETTINGS);
    mWest->SetCurrentSceneName(QStringLiteral("Second Song Chorus"));
    mEast->SetSceneName(QStringLiteral("Verse"));
    Settle();
    EXPECT_TRUE(
        Gallery::Save(KeyboardWorld::Render(mWest), QStringLiteral("Home"), QStringLiteral("NorthWest") + Suffix()));
    EXPECT_TRUE(
        Gallery::Save(KeyboardWorld::Render(mEast), QStringLiteral("Home"), QStringLiteral("NorthEast") + Suffix()));
}

INSTANTIATE_TEST_SUITE_P(Scales, CornerForms, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, CornerFormsBehaviour, ::testing::Values(1.0));
}
