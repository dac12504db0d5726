#include "FormTestSupport.h"
#include "HelpTestSupport.h"

#include "Common/Qt/cFileLocations.h"
#include "TestSupport/SmallFileSystem.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Popups/cHelpBubble.h"
#include "ZEMQtGUIComponents/Popups/cHelpViewer.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <memory>

namespace HelpViewerTest
{
using namespace FormTest;
using namespace HelpTest;

// Help and USB folders in temporary folders, a 1024 x 768 window with its
// layered layout; the viewer is made by each test once the files are set.
class HelpViewer : public cFormTest
{
protected:
    void SetUp() override
    {
        cFormTest::SetUp();
        ASSERT_TRUE(mFactory.isValid() && mUSB.isValid());
        cFileLocations::SetFactoryDataFolder(mFactory.path());
        QDir().mkpath(cFileLocations::HelpDirectory());
        const QString usbFolder = mUSB.path() + QLatin1Char('/');
        cHelpViewer::SetUSBFolderSource([usbFolder] { return usbFolder; });
        mWindow.resize(1024, 768);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &mWindow);
        mLayout->SetBaseWidget(new QWidget);
        mWindow.setLayout(mLayout);
    }
    void TearDown() override
    {
        mViewer.reset();
        cHelpViewer::SetUSBFolderSource(nullptr);
        cFileLocations::SetFactoryDataFolder(QString());
        cFormTest::TearDown();
    }

    void WriteHelp(const QByteArray& content)
    {
        QFile file(cHelpViewer::HelpFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray ReadHelp() const
    {
        QFile file(cHelpViewer::HelpFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void EnableEditing()
    {
        const QString marker = mUSB.path() + QLatin1Char('/') + cFileLocations::HelpEnableEditFileUSBPath();
        QDir().mkpath(QFileInfo(marker).path());
        QFile file(marker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The viewer, its file not read yet, as the window makes it.
    cHelpViewer* MakeUnreadViewer()
    {
        mViewer = std::make_unique<cHelpViewer>(mLayout, &mWindow);
        return mViewer.get();
    }
    // The viewer with its file read, as at the first press of Help.
    cHelpViewer* MakeViewer()
    {
        MakeUnreadViewer()->LoadHelpFileOnce();
        return mViewer.get();
    }
    int ShownBubbles() const
    {
        int shown = 0;
        for (cHelpBubble* bubble : mViewer->mHelpBubbles)
            shown += bubble->mShown ? 1 : 0;
        return shown;
    }
    bool OnLayer(QWidget* widget) const { return widget->parentWidget() == &mWindow && widget->isVisibleTo(&mWindow); }

    QTemporaryDir mFactory;
    QTemporaryDir mUSB;
    QWidget mWindow;
    cLayeredWidgetLayout* mLayout = nullptr;
    std::unique_ptr<cHelpViewer> mViewer;
};

const QByteArray cThreeBubbles = "Mixer|100|50|120|20|Fader <b>level</b>\n"
                                 "\n"
                                 "Mixer|100|50|120|20|Fader <b>level</b>\n"
                                 "Routing|10|10|0|0|Line one\\nline two\n"
                                 "|5|5|0|0|No tag\n";

TEST_F(HelpViewer, Path_ShowsMatchingTags_AndTurnsHelpOffWhenNothingShows)
{
    WriteHelp(cThreeBubbles);
    cHelpViewer* viewer = MakeViewer();
    EXPECT_FALSE(viewer->mEditMode);
    ASSERT_EQ(viewer->mHelpBubbles.size(), 4);
    // Duplicates are two bubbles under one tag.
    EXPECT_EQ(viewer->mHelpBubbles.count(QStringLiteral("Mixer")), 2);
    EXPECT_EQ(viewer->mHelpBubbles.value(QStringLiteral("Routing"))->mText, QStringLiteral("Line one\nline two"));

    QSignalSpy off(viewer, &cHelpViewer::AllHelpTurnedOff);
    viewer->SetHelpPath({QStringLiteral("ProcessingScreen"), QString(), QStringLiteral("Mixer")});
    EXPECT_EQ(viewer->mHelpPath, QStringList({QStringLiteral("ProcessingScreen"), QStringLiteral("Mixer")}));
    EXPECT_EQ(ShownBubbles(), 2);
    EXPECT_EQ(viewer->mHelpBubblesShownCount, 2);
    EXPECT_EQ(off.count(), 0);
    viewer->Show();
    for (cHelpBubble* bubble : viewer->mHelpBubbles.values(QStringLiteral("Mixer")))
    {
        EXPECT_TRUE(OnLayer(bubble));
        EXPECT_TRUE(OnLayer(bubble->mBodyWidget));
    }

    // An empty tag never shows; a path that matches nothing turns help off.
    viewer->Hide();
    EXPECT_EQ(viewer->mHelpBubblesShownCount, 0);
    EXPECT_EQ(off.count(), 1);
    viewer->SetHelpPath({QString(), QStringLiteral("Nothing")});
    EXPECT_EQ(ShownBubbles(), 0);
    EXPECT_EQ(off.count(), 2);

    // The top override tag replaces whatever path is given.
    viewer->PushOverrideHelpTag(QStringLiteral("Mixer"));
    viewer->PushOverrideHelpTag(QStringLiteral("Routing"));
    viewer->SetHelpPath({QStringLiteral("Mixer")});
    EXPECT_EQ(viewer->mHelpPath, QStringList({QStringLiteral("Routing")}));
    EXPECT_EQ(ShownBubbles(), 1);
    viewer->PopOverrideHelpTag();
    viewer->SetHelpPath({QStringLiteral("Routing")});
    EXPECT_EQ(viewer->mHelpPath, QStringList({QStringLiteral("Mixer")}));
    EXPECT_EQ(ShownBubbles(), 2);
    viewer->PopOverrideHelpTag();
    viewer->PopOverrideHelpTag();
    viewer->SetHelpPath({QStringLiteral("Routing")});
    EXPECT_EQ(ShownBubbles(), 1);
}

// A session that never presses Help holds no bubble: the file is read when
// help is first asked for, and that first path shows its bubbles without
// turning help off; the file is not read again for the next.
TEST_F(HelpViewer, TheFileIsReadWhenHelpIsFirstAskedFor_NotWhenTheViewerIsMade)
{
    WriteHelp(cThreeBubbles);
    cHelpViewer* viewer = MakeUnreadViewer();
    EXPECT_TRUE(viewer->mHelpBubbles.isEmpty());
    EXPECT_TRUE(viewer->findChildren<cHelpBubble*>().isEmpty());

    QSignalSpy off(viewer, &cHelpViewer::AllHelpTurnedOff);
    viewer->SetHelpPath({QStringLiteral("ProcessingScreen"), QStringLiteral("Mixer")});
    EXPECT_EQ(viewer->mHelpBubbles.size(), 4);
    EXPECT_FALSE(viewer->LacksItsFile());
    EXPECT_EQ(ShownBubbles(), 2);
    EXPECT_EQ(off.count(), 0);
    viewer->Show();
    for (cHelpBubble* bubble : viewer->mHelpBubbles.values(QStringLiteral("Mixer")))
        EXPECT_TRUE(OnLayer(bubble));

    viewer->Hide();
    WriteHelp("Routing|10|10|0|0|Another file\n");
    viewer->SetHelpPath({QStringLiteral("Mixer")});
    EXPECT_EQ(viewer->mHelpBubbles.size(), 4);
    EXPECT_EQ(ShownBubbles(), 2);
}

// Without its file, a viewer asked for help tells it lacks it.
TEST_F(HelpViewer, AskedForHelpWithoutItsFile_TheViewerTellsItLacksIt)
{
    cTraceCapture traces;
    cHelpViewer* viewer = MakeUnreadViewer();
    EXPECT_FALSE(traces.Contains("Could not open help file"));
    EXPECT_TRUE(viewer->LacksItsFile());
    EXPECT_TRUE(traces.Contains("Could not open help file"));
    EXPECT_FALSE(traces.Contains("ERROR"));
}

TEST_F(HelpViewer, EmptyOrMissingFile_GivesNoBubbles)
{
    cTraceCapture traces;
    cHelpViewer* viewer = MakeViewer();
    EXPECT_TRUE(viewer->mHelpBubbles.isEmpty());
    EXPECT_TRUE(traces.Contains("Could not open help file"));
    // A build without help is not a fault: the program starts without errors.
    EXPECT_FALSE(traces.Contains("ERROR"));
    WriteHelp("");
    viewer->LoadHelpFile();
    QSignalSpy off(viewer, &cHelpViewer::AllHelpTurnedOff);
    viewer->SetHelpPath({QStringLiteral("Mixer")});
    EXPECT_EQ(off.count(), 1);
}

TEST_F(HelpViewer, FieldCount_StopsLoadingAtTheBadLine)
{
    WriteHelp("Mixer|1|2|3|4|First\n"
              "\n"
              "Mixer|1|2|3|Five fields\n"
              "Routing|1|2|3|4|Never read\n");
    cTraceCapture traces;
    cHelpViewer* viewer = MakeViewer();
    EXPECT_EQ(viewer->mHelpBubbles.size(), 1);
    EXPECT_TRUE(traces.Contains("Wrong number of fields in line 'Mixer|1|2|3|Five fields'"));
    EXPECT_TRUE(traces.Contains("Unable to parse line 2 of help file"));
    EXPECT_EQ(viewer->mUnreadLines,
              QStringList({QStringLiteral("Mixer|1|2|3|Five fields"), QStringLiteral("Routing|1|2|3|4|Never read")}));
    // Seven fields are no better.
    EXPECT_EQ(viewer->CreateHelpBubbleFromFileLine(QStringLiteral("a|1|2|3|4|5|6")), nullptr);
}

TEST_F(HelpViewer, Lines_ScaleAndEscapeBothWays)
{
    cScreenScaling::SetScalingFactor(1.5);
    cHelpViewer* viewer = MakeViewer();
    std::unique_ptr<cHelpBubble> bubble(
        viewer->CreateHelpBubbleFromFileLine(QStringLiteral("Mixer|100|51|0|7|a&#124;b\\nc")));
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->mBubbleX, 150);
    EXPECT_EQ(bubble->mBubbleY, 77); // 76.5 rounds up
    EXPECT_EQ(bubble->mTargetY, 11); // 10.5 rounds up
    EXPECT_EQ(bubble->mText, QStringLiteral("a&#124;b\nc"));
    EXPECT_EQ(viewer->CreateFileLineFromHelpBubble(bubble.get()), QStringLiteral("Mixer|100|51|0|7|a&#124;b\\nc\n"));
    // The text box shows the bar itself; one typed in is kept out of the
    // field separators.
    bubble->SetShown(true);
    EXPECT_EQ(bubble->mTextEdit->toPlainText(), QStringLiteral("a|b c"));
    bubble->mText = QStringLiteral("x|y");
    EXPECT_EQ(viewer->CreateFileLineFromHelpBubble(bubble.get()), QStringLiteral("Mixer|100|51|0|7|x&#124;y\n"));
}

TEST_F(HelpViewer, DismissingTheLastBubble_TurnsHelpOff_OutsideEditMode)
{
    WriteHelp("Mixer|100|100|50|50|Fader\nMixer|300|100|250|50|Pan\n");
    cHelpViewer* viewer = MakeViewer();
    mWindow.show();
    viewer->SetHelpPath({QStringLiteral("Mixer")});
    viewer->Show();
    Settle();
    QSignalSpy off(viewer, &cHelpViewer::AllHelpTurnedOff);
    ClickAt(&mWindow, QPoint(105, 105));
    EXPECT_EQ(viewer->mHelpBubblesShownCount, 1);
    EXPECT_EQ(off.count(), 0);
    ClickAt(&mWindow, QPoint(305, 105));
    EXPECT_EQ(viewer->mHelpBubblesShownCount, 0);
    EXPECT_EQ(off.count(), 1);

    // The dismissed bubbles are still on their layer: showing them again and
    // rebuilding them leaves no stale entry behind.
    viewer->SetHelpPath({QStringLiteral("Mixer")});
    viewer->Show();
    viewer->Hide();
    viewer->SetHelpPath({QStringLiteral("Mixer")});
    ClickAt(&mWindow, QPoint(105, 105));
    viewer->LoadHelpFile();
    mLayout->ValidateStack();
    mLayout->setGeometry(QRect(0, 0, 1024, 768));
    EXPECT_EQ(viewer->mHelpBubbles.size(), 2);
}

// The touch screen as it paints itself: white, over a window whose style
// sheet is the windowed touch screen's black background.
class cWhiteScreen : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

TEST_F(HelpViewer, UnderAWindowsBlackStyleSheet_TheBoxCornersShowTheScreenNotBlack)
{
    WriteHelp("Mixer|100|100|400|400|Fader level\n");
    cHelpViewer* viewer = MakeViewer();
    mWindow.setStyleSheet(QStringLiteral("background-color:black;"));
    mLayout->SetBaseWidget(new cWhiteScreen);
    mWindow.show();
    viewer->SetHelpPath({QStringLiteral("Mixer")});
    viewer->Show();
    Settle();
    cHelpBubble* bubble = viewer->mHelpBubbles.first();
    const QImage picture = mWindow.grab().toImage();
    const QRect box(QPoint(bubble->mBubbleX, bubble->mBubbleY), bubble->mBubbleSize);
    // Just inside each corner of the square box, outside the rounded outline.
    for (const QPoint corner : {box.topLeft() + QPoint(1, 1), box.topRight() + QPoint(-1, 1),
                                box.bottomLeft() + QPoint(1, -1), box.bottomRight() + QPoint(-1, -1)})
        EXPECT_EQ(picture.pixelColor(corner).name(), QStringLiteral("#ffffff")) << corner.x() << ", " << corner.y();
    // Inside the box, left of its text, the bubble's yellow.
    const QColor middle = picture.pixelColor(QPoint(box.left() + 3, box.center().y()));
    EXPECT_GT(middle.red(), 240);
    EXPECT_GT(middle.green(), 240);
    EXPECT_LT(middle.blue(), 60);
}

// A key at the screen's right edge, its bubble laid out for scale 1 with the
// box's right edge 4 design units in from the screen's. The text's font is
// sized in whole points, so it shrinks in steps, not with the screen (the
// program's keeps its size at 0.94, as this test's does): at 0.94 the box is
// wider in design units than it was laid out, and it is moved left onto the
// screen, its tip still on the key; at scale 1 it stays where it was put.
TEST_F(HelpViewer, ABubbleAtTheScreensRightEdge_StaysWhollyOnTheScreenAtEachScale)
{
    const QString text = QStringLiteral("The layers, a key each: press one to set up that layer.<br />"
                                        "Touch a strip's header to expand it, or a control to change its setting.");
    for (const double scale : {1.0, 0.94})
    {
        SCOPED_TRACE(scale);
        cScreenScaling::SetScalingFactor(scale);
        cHelpBubble measured(QStringLiteral("Keys"), 0, 0, 0, 0, text, false, nullptr);
        measured.SetShown(true);
        const int left = 1020 - measured.mBubbleSize.width();
        WriteHelp(QStringLiteral("Keys|%1|200|1005|330|%2\n").arg(left).arg(text).toUtf8());
        cHelpViewer* viewer = MakeViewer();
        mLayout->SetBaseWidget(new cWhiteScreen);
        mWindow.show();
        viewer->SetHelpPath({QStringLiteral("Keys")});
        viewer->Show();
        Settle();
        ASSERT_EQ(viewer->mHelpBubbles.size(), 1);
        cHelpBubble* bubble = viewer->mHelpBubbles.first();
        const QRect screen = cZEMScreenScaling::GetScaledGeometry(0, 0, 1024, 768);
        EXPECT_TRUE(screen.contains(bubble->geometry())) << bubble->geometry().right() << " past " << screen.right();
        EXPECT_TRUE(screen.contains(bubble->mBodyWidget->geometry()));
        EXPECT_EQ(bubble->mDirection, 4);
        EXPECT_EQ(bubble->mTargetX, int(std::floor(1005 * scale + 0.5)));
        if (scale == 1.0)
            EXPECT_EQ(bubble->mBodyWidget->x(), left);

        // Painted: nothing of it beyond the screen's right edge, its outline
        // inside it.
        const QImage picture = mWindow.grab().toImage();
        EXPECT_TRUE(SaveToGallery(picture.copy(screen), scale == 1.0
                                                            ? QStringLiteral("HelpBubbleAtTheRightEdge_1")
                                                            : QStringLiteral("HelpBubbleAtTheRightEdge_0_94")));
        const QRect body = bubble->mBodyWidget->geometry();
        const int row = body.center().y();
        int beyond = 0;
        for (int x = screen.right() + 1; x < picture.width(); ++x)
            beyond += QColor(picture.pixel(x, row)) == QColor(Qt::white) ? 0 : 1;
        EXPECT_EQ(beyond, 0) << "pixels of the bubble past the screen's right edge";
        int outline = -1;
        for (int x = screen.right(); x > body.center().x() && outline < 0; --x)
            if (QColor(picture.pixel(x, row)).lightness() < 100)
                outline = x;
        EXPECT_GE(outline, body.right()) << "no outline at the box's right edge";
        mViewer.reset();
        mWindow.hide();
    }
}

// Bubbles laid out past each edge of the touch screen, shown at both scales.
// The touch screen is its design size times the scaling, each side truncated
// to whole pixels (at 0.94 that is 962 x 721,
// a pixel less each way than the form slots' rounded edges give). Each box
// is moved onto the screen as little as it needs: its outline, two pixels
// wide, has its outer pixel on the screen's last row or column and both its
// pixels painted there.
TEST_F(HelpViewer, ABubblePastAnyEdge_IsMovedJustOntoTheScreen_AtEachScale)
{
    struct sEdge
    {
        const char* mName;
        int mBoxX, mBoxY, mTargetX, mTargetY;
    };
    // In design units: each box starts 40 past its edge, its tip inside.
    const sEdge edges[] = {
        {"left", -40, 300, 300, 330},
        {"right", 1000, 300, 700, 330},
        {"top", 400, -40, 450, 300},
        {"bottom", 400, 760, 450, 400},
    };
    const QString text = QStringLiteral("The layers, a key each: press one to set up that layer.<br />"
                                        "Touch a strip's header to expand it.");
    for (const double scale : {1.0, 0.94})
    {
        cScreenScaling::SetScalingFactor(scale);
        const QRect screen(0, 0, int(scale * 1024), int(scale * 768));
        for (const sEdge& edge : edges)
        {
            SCOPED_TRACE(testing::Message() << edge.mName << " at " << scale);
            WriteHelp(QStringLiteral("Keys|%1|%2|%3|%4|%5\n")
                          .arg(edge.mBoxX)
                          .arg(edge.mBoxY)
                          .arg(edge.mTargetX)
                          .arg(edge.mTargetY)
                          .arg(text)
                          .toUtf8());
            cHelpViewer* viewer = MakeViewer();
            mLayout->SetBaseWidget(new cWhiteScreen);
            mWindow.show();
            viewer->SetHelpPath({QStringLiteral("Keys")});
            viewer->Show();
            Settle();
            ASSERT_EQ(viewer->mHelpBubbles.size(), 1);
            cHelpBubble* bubble = viewer->mHelpBubbles.first();
            const QRect body = bubble->mBodyWidget->geometry();
            EXPECT_TRUE(screen.contains(bubble->geometry()));
            EXPECT_TRUE(screen.contains(body.adjusted(-1, -1, 1, 1)));

            // The outline's two pixels across the kept edge: the outer one
            // on the screen's edge, the inner one just inside it.
            QPoint outer;
            QPoint inner;
            const std::string name = edge.mName;
            if (name == "left")
            {
                EXPECT_EQ(body.left(), 1);
                outer = QPoint(0, body.center().y());
                inner = outer + QPoint(1, 0);
            }
            else if (name == "right")
            {
                EXPECT_EQ(body.right(), screen.right() - 1);
                outer = QPoint(screen.right(), body.center().y());
                inner = outer - QPoint(1, 0);
            }
            else if (name == "top")
            {
                EXPECT_EQ(body.top(), 1);
                outer = QPoint(body.center().x(), 0);
                inner = outer + QPoint(0, 1);
            }
            else
            {
                EXPECT_EQ(body.bottom(), screen.bottom() - 1);
                outer = QPoint(body.center().x(), screen.bottom());
                inner = outer - QPoint(0, 1);
            }
            const QImage picture = mWindow.grab().toImage();
            EXPECT_LT(picture.pixelColor(outer).lightness(), 100) << "outline's outer pixel";
            EXPECT_LT(picture.pixelColor(inner).lightness(), 100) << "outline's inner pixel";
            mViewer.reset();
            mWindow.hide();
        }
    }
}

TEST_F(HelpViewer, EditMode_NewSaveReloadDeleteRetag)
{
    WriteHelp("Mixer|100|100|50|50|Fader\n");
    EnableEditing();
    cHelpViewer* viewer = MakeViewer();
    ASSERT_TRUE(viewer->mEditMode);
    ASSERT_NE(viewer->mNewButton, nullptr);
    EXPECT_EQ(viewer->mSaveButton->geometry(), QRect(497, 20, 30, 30));
    EXPECT_FALSE(viewer->mSaveButton->isEnabled());
    QSignalSpy off(viewer, &cHelpViewer::AllHelpTurnedOff);

    // No path, no new bubble.
    viewer->mNewButton->click();
    EXPECT_EQ(viewer->mHelpBubbles.size(), 1);

    viewer->SetHelpPath({QStringLiteral("ProcessingScreen"), QStringLiteral("Mixer")});
    viewer->Show();
    EXPECT_TRUE(OnLayer(viewer->mNewButton));
    cHelpBubble* fader = viewer->mHelpBubbles.value(QStringLiteral("Mixer"));
    EXPECT_EQ(fader->mTagCombo->count(), 2);
    for (QWidget* widget : fader->mEditWidgets)
        EXPECT_TRUE(OnLayer(widget));
    // Showing an editable bubble cleans its text and dirties it.
    EXPECT_TRUE(viewer->mSaveButton->isEnabled());

    viewer->mNewButton->click();
    ASSERT_EQ(viewer->mHelpBubbles.count(QStringLiteral("Mixer")), 2);
    cHelpBubble* added = viewer->mHelpBubbles.values(QStringLiteral("Mixer")).first();
    EXPECT_EQ(added->mText, QStringLiteral("Enter text"));
    EXPECT_EQ(QPoint(added->mBubbleX, added->mBubbleY), QPoint(462, 70));
    EXPECT_TRUE(OnLayer(added));

    viewer->mSaveButton->click();
    EXPECT_EQ(ReadHelp(), QByteArray("Mixer|100|100|50|50|Fader\nMixer|462|70|562|90|Enter text\n"));
    EXPECT_FALSE(viewer->mSaveButton->isEnabled());
    EXPECT_FALSE(viewer->mReloadButton->isEnabled());
    EXPECT_EQ(viewer->mHelpBubbles.size(), 2);

    // Retag the first, delete the second.
    QList<cHelpBubble*> mixer = viewer->mHelpBubbles.values(QStringLiteral("Mixer"));
    mixer.at(0)->mTagCombo->setCurrentText(QStringLiteral("ProcessingScreen"));
    EXPECT_EQ(viewer->mHelpBubbles.count(QStringLiteral("ProcessingScreen")), 1);
    emit mixer.at(1)->DeletePressed();
    EXPECT_EQ(viewer->mHelpBubbles.size(), 1);
    EXPECT_FALSE(OnLayer(mixer.at(1)));
    viewer->mSaveButton->click();
    const QString kept = viewer->CreateFileLineFromHelpBubble(viewer->mHelpBubbles.first());
    EXPECT_TRUE(kept.startsWith(QStringLiteral("ProcessingScreen|")));
    EXPECT_EQ(ReadHelp(), kept.toUtf8());

    // Reload drops unsaved changes.
    viewer->mNewButton->click();
    EXPECT_EQ(viewer->mHelpBubbles.size(), 2);
    viewer->mReloadButton->click();
    EXPECT_EQ(viewer->mHelpBubbles.size(), 1);
    EXPECT_EQ(off.count(), 0);
}

TEST_F(HelpViewer, EditMode_NeverTurnsHelpOff)
{
    WriteHelp("Mixer|100|100|50|50|Fader\n");
    EnableEditing();
    cHelpViewer* viewer = MakeViewer();
    QSignalSpy off(viewer, &cHelpViewer::AllHelpTurnedOff);
    viewer->SetHelpPath({QStringLiteral("Nothing")});
    viewer->SetHelpBubblesShownCount(0);
    EXPECT_EQ(off.count(), 0);
}

TEST_F(HelpViewer, Save_KeepsUnreadLines_AndRefusesBarredTags)
{
    WriteHelp("Mixer|100|100|50|50|Fader\n"
              "Broken|1|2\n"
              "Routing|1|2|3|4|After the break\n");
    EnableEditing();
    cTraceCapture traces;
    cHelpViewer* viewer = MakeViewer();
    viewer->SetHelpPath({QStringLiteral("Mixer|Inputs")});
    viewer->mNewButton->click();
    EXPECT_EQ(viewer->mHelpBubbles.size(), 1);
    EXPECT_TRUE(traces.Contains("contains '|'"));

    viewer->SetHelpPath({QStringLiteral("Mixer")});
    viewer->mSaveButton->click();
    EXPECT_EQ(ReadHelp(), QByteArray("Mixer|100|100|50|50|Fader\n"
                                     "Broken|1|2\n"
                                     "Routing|1|2|3|4|After the break\n"));
}

TEST_F(HelpViewer, FailedSave_KeepsFileAndEdits)
{
    const QByteArray original = "Mixer|100|100|50|50|Fader\n";
    WriteHelp(original);
    EnableEditing();
    cHelpViewer* viewer = MakeViewer();
    viewer->SetHelpPath({QStringLiteral("Mixer")});
    viewer->Show();
    viewer->mNewButton->click();
    viewer->mHelpBubbles.first()->mText = QString(4000, QLatin1Char('x'));

    // A full disk, as far as this process can tell: files may not grow past
    // 1 KiB (room enough for the trace).
    cTraceCapture traces;
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    viewer->mSaveButton->click();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(traces.Contains("Could not write help file"));
    EXPECT_EQ(ReadHelp(), original);
    EXPECT_EQ(viewer->mHelpBubbles.size(), 2);
    EXPECT_EQ(viewer->mHelpBubbles.first()->mText, QString(4000, QLatin1Char('x')));
    EXPECT_TRUE(viewer->mSaveButton->isEnabled());
    EXPECT_EQ(QDir(cFileLocations::HelpDirectory()).entryList(QDir::Files), QStringList({"HelpBubbles.txt"}));

    // Nowhere to write at all.
    ASSERT_TRUE(QFile::remove(cHelpViewer::HelpFilePath()));
    ASSERT_TRUE(QDir().mkpath(cHelpViewer::HelpFilePath()));
    viewer->mSaveButton->click();
    EXPECT_EQ(viewer->mHelpBubbles.size(), 2);
    EXPECT_TRUE(viewer->mSaveButton->isEnabled());
}

// A full disk, then a read-only help folder, on a small file system of the
// test's own, under a save of a few bytes: the file stays as it was and the
// edits stay to be saved.
TEST_F(HelpViewer, OnASmallDisk_Child)
{
    if (SmallFileSystem::Folder().isEmpty())
        GTEST_SKIP() << "run by HelpViewer.FullDiskOrReadOnlyFolder_KeepsTheFileAndTheEdits";
    const QByteArray original = "Mixer|100|100|50|50|Fader\n";
    WriteHelp(original);
    EnableEditing();
    cHelpViewer* viewer = MakeViewer();
    viewer->SetHelpPath({QStringLiteral("Mixer")});
    viewer->Show();
    viewer->mNewButton->click();
    for (const SmallFileSystem::sNoRoom& c : SmallFileSystem::NoRoomCases(cFileLocations::HelpDirectory()))
    {
        SCOPED_TRACE(c.mWhy);
        ASSERT_TRUE(c.mMake());
        cTraceCapture traces;
        viewer->mSaveButton->click();
        EXPECT_TRUE(traces.Contains("Could not write help file"));
        EXPECT_EQ(ReadHelp(), original);
        EXPECT_EQ(viewer->mHelpBubbles.size(), 2);
        EXPECT_TRUE(viewer->mSaveButton->isEnabled());
    }
}

TEST_F(HelpViewer, FullDiskOrReadOnlyFolder_KeepsTheFileAndTheEdits)
{
    const std::string notRun = SmallFileSystem::RunChild("HelpViewer.OnASmallDisk_Child", 4 * 1024);
    if (!notRun.empty())
        GTEST_SKIP() << notRun;
}

TEST_F(HelpViewer, Version_IsTheTrimmedFirstLine)
{
    cTraceCapture traces;
    EXPECT_EQ(cHelpViewer::GetHelpVersion(), QString());
    EXPECT_TRUE(traces.Contains("Could not open help version file"));
    QFile file(cFileLocations::HelpDirectory() + QStringLiteral("Version.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("  2.1.0 r\xC3\xA9v\0junk\nsecond line\n", 30));
    file.close();
    EXPECT_EQ(cHelpViewer::GetHelpVersion(), QString::fromUtf8("2.1.0 r\xC3\xA9v"));
}
} // namespace HelpViewerTest
