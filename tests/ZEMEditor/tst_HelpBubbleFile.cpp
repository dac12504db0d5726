// The touch screen's help file as the build writes it beside the program,
// read back by the real help viewer at scale 1: one bubble for every row of
// the bubble table, with its tag and text; each box inside the screen, clear
// of the other bubbles shown with it (those of its screen or panel, and
// those shown beside every screen) and their tips, its own tip leaving it
// and crossing no other box nor the control another points at, big enough
// for its text; and the help version beside it.

#include "TestSupport/BuildPaths.h"
#include "TestSupport/ProgramFonts.h"

#include "Common/Qt/cFileLocations.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "ZEMEditor/HelpBubbles/HelpBubbleTable.h"
#include "ZEMQtGUIComponents/Popups/cHelpBubble.h"
#include "ZEMQtGUIComponents/Popups/cHelpViewer.h"
#include "ZEMQtGUIComponents/Styles/cApplicationUtility.h"

#include <QFile>
#include <QFontInfo>
#include <QPoint>
#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <QStringList>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace HelpBubbleFileTest
{
const QRect cScreen(0, 0, 1024, 768);

class HelpBubbleFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fonts as the program has them at scale 1: its own faces, at the
        // design's pixel sizes on this platform's dots per inch.
        // Made afresh: a case before this one (the program run in this
        // process) may have left them at another scale, which a second Init
        // keeps.
        ProgramFonts::Stop();
        cApplicationUtility::RegisterFonts();
        cFontManager::Init(static_cast<float>(1.0 / cScreenScaling::GetPlatformDpiFontScale()));
        cScreenScaling::SetScalingFactor(1.0);
        // The program is src/ZEMEditor/ZEMEditor; its factory data lie in
        // the "Resources" folder beside its folder.
        cFileLocations::SetFactoryDataFolder(BuildPath("src/Resources"));
        mViewer = std::make_unique<cHelpViewer>(nullptr, nullptr);
        mViewer->LoadHelpFileOnce();
    }
    void TearDown() override
    {
        mViewer.reset();
        cFileLocations::SetFactoryDataFolder(QString());
        // The fonts go with the faces they were made from: a later case
        // drawing with them would find their faces gone.
        ProgramFonts::Stop();
    }

    // The bubble of the row of that tag and control, or null.
    cHelpBubble* BubbleOf(const char* tag, const char* control) const
    {
        for (std::size_t i = 0; i < HelpBubbleTable::RowCount(); ++i)
        {
            const HelpBubbleTable::sRow& row = HelpBubbleTable::Rows()[i];
            if (std::string(row.mTag) != tag || std::string(row.mControl) != control)
                continue;
            for (cHelpBubble* bubble : mViewer->mHelpBubbles.values(QLatin1String(tag)))
                if (bubble->mText == QString::fromUtf8(row.mText))
                    return bubble;
        }
        return nullptr;
    }
    static std::size_t RowsOf(const char* tag)
    {
        std::size_t rows = 0;
        for (std::size_t i = 0; i < HelpBubbleTable::RowCount(); ++i)
            rows += std::string(HelpBubbleTable::Rows()[i].mTag) == tag;
        return rows;
    }

    // Each bubble's tag, box, target and control, as the writer wrote them
    // beside the help file.
    struct sWritten
    {
        QString mTag;
        QRect mBox;
        QPoint mTarget;
        QRect mControl;
    };
    static std::vector<sWritten> WrittenPlaces()
    {
        std::vector<sWritten> written;
        QFile file(BuildPath("src/Resources/Help/HelpBubblePlaces.txt"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        {
            const QStringList f = line.split(QLatin1Char('|'));
            EXPECT_EQ(f.size(), 11) << line.toStdString();
            if (f.size() == 11)
                written.push_back({f[0], QRect(f[1].toInt(), f[2].toInt(), f[5].toInt(), f[6].toInt()),
                                   QPoint(f[3].toInt(), f[4].toInt()),
                                   QRect(f[7].toInt(), f[8].toInt(), f[9].toInt(), f[10].toInt())});
        }
        return written;
    }

    // The place of the control the bubble points at, as the writer wrote it
    // beside the help file; empty when there is none.
    static QRect WrittenControlOf(const cHelpBubble* bubble)
    {
        for (const sWritten& place : WrittenPlaces())
            if (place.mTag == bubble->mTag && place.mBox.topLeft() == QPoint(bubble->mBubbleX, bubble->mBubbleY) &&
                place.mTarget == QPoint(bubble->mTargetX, bubble->mTargetY))
                return place.mControl;
        return QRect();
    }

    // Each control, named by its tag, has a bubble, written where the
    // writer found the control.
    void ExpectEachHasItsOwnBubble(const std::vector<std::pair<const char*, const char*>>& controls) const
    {
        for (const auto& control : controls)
        {
            const cHelpBubble* bubble = BubbleOf(control.first, control.second);
            ASSERT_NE(bubble, nullptr) << "no bubble for " << control.second << " of " << control.first;
            EXPECT_FALSE(WrittenControlOf(bubble).isEmpty()) << control.second << " of " << control.first;
        }
    }

    std::unique_ptr<cHelpViewer> mViewer;
};

TEST_F(HelpBubbleFile, HoldsEveryRowOfTheTable_EachBoxInsideTheScreenClearOfItsNeighboursAndFitsItsText)
{
    ASSERT_EQ(mViewer->mHelpBubbles.size(), int(HelpBubbleTable::RowCount()))
        << "every row of the table is one line of " << cHelpViewer::HelpFilePath().toStdString();

    // The bubbles of each screen, to find overlaps: with the place of the
    // control each points at, as the writer wrote it beside the help file
    // (of an area that fills much of the screen, the place its tip points
    // at).
    struct sPlaced
    {
        QRect mBox;
        QPainterPath mOutline;
        const char* mControl;
        QRect mPointedAt;
        QPoint mTarget;
    };
    QFile placesFile(BuildPath("src/Resources/Help/HelpBubblePlaces.txt"));
    ASSERT_TRUE(placesFile.open(QIODevice::ReadOnly | QIODevice::Text));
    std::map<QString, QRect> controlPlaces;
    std::map<QString, QRect> wholeControls;
    for (const QString& line : QString::fromUtf8(placesFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    {
        const QStringList f = line.split(QLatin1Char('|'));
        ASSERT_EQ(f.size(), 11) << line.toStdString();
        const QRect control(f[7].toInt(), f[8].toInt(), f[9].toInt(), f[10].toInt());
        wholeControls[QStringList(f.mid(0, 5)).join(QLatin1Char('|'))] = control;
        controlPlaces[QStringList(f.mid(0, 5)).join(QLatin1Char('|'))] =
            control.width() * control.height() < cScreen.width() * cScreen.height() / 8
                ? control
                : QRect(control.center() - QPoint(12, 12), QSize(24, 24));
    }
    std::map<int, std::vector<sPlaced>> placed;
    for (std::size_t i = 0; i < HelpBubbleTable::RowCount(); ++i)
    {
        const HelpBubbleTable::sRow& row = HelpBubbleTable::Rows()[i];
        const QString tag = QString::fromLatin1(row.mTag);
        const QString text = QString::fromUtf8(row.mText);
        SCOPED_TRACE(row.mControl);
        cHelpBubble* bubble = nullptr;
        for (cHelpBubble* candidate : mViewer->mHelpBubbles.values(tag))
            if (candidate->mText == text)
                bubble = candidate;
        ASSERT_NE(bubble, nullptr) << "no bubble of tag " << row.mTag << " with the row's text";
        bubble->CalculateBubbleSizes();
        const QRect box(QPoint(bubble->mBubbleX, bubble->mBubbleY), bubble->mBubbleSize);
        EXPECT_TRUE(cScreen.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        EXPECT_TRUE(cScreen.contains(QPoint(bubble->mTargetX, bubble->mTargetY)));
        // The tip leaves the box: the target is outside it.
        EXPECT_NE(bubble->mDirection, -1);

        // The text as the text box lays it out fits inside the box's border.
        QTextDocument document;
        document.setDefaultFont(bubble->mTextFont);
        document.setHtml(bubble->mText);
        const QSize room = bubble->mTextRect.size();
        EXPECT_LE(document.size().width(), room.width() + 0.5) << row.mText;
        EXPECT_LE(document.size().height(), room.height() + 0.5) << row.mText;

        // The outline as the bubble paints it: its box and its tip.
        const QPainterPath outline =
            cHelpBubble::Outline(bubble->mBubbleX, bubble->mBubbleY, bubble->mBubbleSize,
                                 QPointF(bubble->mTargetX, bubble->mTargetY), bubble->mDirection);
        const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                                .arg(tag)
                                .arg(bubble->mBubbleX)
                                .arg(bubble->mBubbleY)
                                .arg(bubble->mTargetX)
                                .arg(bubble->mTargetY);
        ASSERT_EQ(controlPlaces.count(key), 1u) << "no place beside the help file for " << key.toStdString();
        // Its tip ends on its control (where it lies at every scale users
        // see): at its middle or, where that would cross a neighbour, just
        // inside its edge; across a place two units thin, on it.
        const QRect& control = wholeControls[key];
        const int inX = control.width() > 2 ? 1 : 0;
        const int inY = control.height() > 2 ? 1 : 0;
        EXPECT_TRUE(control.adjusted(inX, inY, -inX, -inY).contains(QPoint(bubble->mTargetX, bubble->mTargetY)))
            << "the tip ends at " << bubble->mTargetX << "," << bubble->mTargetY << ", off its control at "
            << control.x() << "," << control.y() << " " << control.width() << "x" << control.height();
        // So is a tall list's, on a view whose bubbles may lie on its rows
        // but those it reads at.
        const QRect pointedAt =
            HelpBubbleTable::LiesOnTallListsRows(row.mScreen) && control.height() >= cScreen.height() * 3 / 8
                ? QRect(control.center() - QPoint(12, 12), QSize(24, 24))
                : controlPlaces[key];
        placed[row.mScreen].push_back(
            {box, outline, row.mControl, pointedAt, QPoint(bubble->mTargetX, bubble->mTargetY)});
    }

    // The bubbles shown together: those of one screen, with those shown
    // beside every screen but the panels and options panels, which show
    // only their own, and the patch turned full screen, which hides the
    // south area; the south area's meter view's, with the home screen's it
    // was laid out with.
    const auto panel = [](int screen) {
        const HelpBubbleTable::sPage* page = HelpBubbleTable::PageOf(screen);
        return screen == HelpBubbleTable::cEastSetupPanel || screen == HelpBubbleTable::cSouthSetupPanel ||
               (page && page->mMenu);
    };
    for (const auto& screen : placed)
    {
        if (screen.first == HelpBubbleTable::cEveryScreen)
            continue;
        std::vector<sPlaced> shown = screen.second;
        if (!panel(screen.first) && !HelpBubbleTable::ShowsThePatchFullScreen(screen.first))
            for (const sPlaced& every : placed[HelpBubbleTable::cEveryScreen])
                shown.push_back(every);
        if (screen.first == HelpBubbleTable::cSouthMetersView)
            for (const sPlaced& home : placed[HelpBubbleTable::cHomeScreen])
                shown.push_back(home);
        for (std::size_t a = 0; a < shown.size(); ++a)
            for (std::size_t b = 0; b < shown.size(); ++b)
            {
                if (a == b)
                    continue;
                SCOPED_TRACE(std::string(shown[a].mControl) + " of screen " + std::to_string(screen.first));
                EXPECT_FALSE(shown[a].mBox.intersects(shown[b].mBox)) << "covers the bubble of " << shown[b].mControl;
                EXPECT_FALSE(shown[a].mOutline.intersects(QRectF(shown[b].mBox)))
                    << "its tip crosses the bubble of " << shown[b].mControl;
                // Nor does its tip cross the control another points at, but
                // one its own control lies in, which it has to enter.
                QPainterPath box;
                box.addRect(QRectF(shown[a].mBox));
                const QRect& other = shown[b].mPointedAt;
                if (shown[a].mPointedAt == other || other.contains(shown[a].mTarget))
                    continue;
                EXPECT_FALSE(shown[a].mOutline.subtracted(box).intersects(QRectF(other)))
                    << "its tip, from " << shown[a].mBox.x() << "," << shown[a].mBox.y() << " " << shown[a].mBox.width()
                    << "x" << shown[a].mBox.height() << " to " << shown[a].mTarget.x() << "," << shown[a].mTarget.y()
                    << ", crosses the control the bubble of " << shown[b].mControl << " points at, " << other.x() << ","
                    << other.y() << " " << other.width() << "x" << other.height();
            }
    }
}

// Each bubble of the file as the program shows it at the smallest scaling
// it offers (0.5), at a laptop's 1366x768 screen's (0.66) and the next
// where the text is still raised to its readable size (0.72), at the least
// where it is not (0.74: 11 pixels at scaling 1 cut to whole pixels is 8
// there), at a full HD screen's (0.94) and a few about it, at its native
// one and at the largest (a screen 2160 pixels high):
// its text never under 8 pixels high, and from 0.66 on its box inside the
// room laid out for it, that room's design units scaled to the window's
// pixels as the viewer scales them.
TEST_F(HelpBubbleFile, AtTheOfferedScalings_EachTextIsReadable_AndEachBoxFitsItsRoomFromALaptopsScreenUp)
{
    const std::vector<sWritten> written = WrittenPlaces();
    ASSERT_EQ(written.size(), HelpBubbleTable::RowCount());
    const auto window = [](int design, double scaling) { return int(std::floor(design * scaling + 0.5)); };
    for (const double scaling : {0.5, 0.66, 0.72, 0.74, 0.8, 0.94, 1.0, 1.04, 2.54})
    {
        SCOPED_TRACE(scaling);
        cScreenScaling::SetScalingFactor(scaling);
        for (const sWritten& place : written)
        {
            const cHelpBubble* read = nullptr;
            for (const cHelpBubble* bubble : mViewer->mHelpBubbles.values(place.mTag))
                if (QPoint(bubble->mBubbleX, bubble->mBubbleY) == place.mBox.topLeft() &&
                    QPoint(bubble->mTargetX, bubble->mTargetY) == place.mTarget)
                    read = bubble;
            ASSERT_NE(read, nullptr) << place.mTag.toStdString();
            cHelpBubble bubble(read->mTag, window(place.mBox.x(), scaling), window(place.mBox.y(), scaling),
                               window(place.mTarget.x(), scaling), window(place.mTarget.y(), scaling), read->mText,
                               false, nullptr);
            bubble.SetShown(true);
            EXPECT_GE(QFontInfo(bubble.mTextEdit->font()).pixelSize(), 8) << read->mText.toStdString();
            if (scaling < 0.66 - 1e-6)
                continue;
            const QRect room(QPoint(window(place.mBox.left(), scaling), window(place.mBox.top(), scaling)),
                             QPoint(window(place.mBox.left() + place.mBox.width(), scaling) - 1,
                                    window(place.mBox.top() + place.mBox.height(), scaling) - 1));
            EXPECT_TRUE(room.contains(bubble.mBodyWidget->geometry()))
                << place.mTag.toStdString() << " at " << place.mBox.x() << "," << place.mBox.y() << ": drawn "
                << bubble.mBodyWidget->width() << "x" << bubble.mBodyWidget->height() << " in a room of "
                << room.width() << "x" << room.height();
        }
    }
    cScreenScaling::SetScalingFactor(1.0);
}

TEST_F(HelpBubbleFile, SavedAgainByTheViewer_GivesTheSameFile_AndTheVersionIsRead)
{
    QFile file(cHelpViewer::HelpFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QByteArray again;
    QList<QByteArray> lines;
    for (cHelpBubble* bubble : mViewer->mHelpBubbles.values())
        lines.append(mViewer->CreateFileLineFromHelpBubble(bubble).toUtf8());
    std::sort(lines.begin(), lines.end());
    for (const QByteArray& line : lines)
        again += line;
    // What the help editor would save is what the build wrote.
    EXPECT_EQ(again, written);
    EXPECT_FALSE(cHelpViewer::GetHelpVersion().isEmpty());
}
// A bubble shows wherever its tag is on the help path, whichever page it was
// laid out on: two rows of one tag for one control would show two bubbles
// on it, on every page of that tag.
TEST_F(HelpBubbleFile, NoTwoRowsOfATagPointAtOneControl)
{
    std::map<std::pair<std::string, std::string>, int> rows;
    for (std::size_t i = 0; i < HelpBubbleTable::RowCount(); ++i)
    {
        const HelpBubbleTable::sRow& row = HelpBubbleTable::Rows()[i];
        const int seen = ++rows[std::make_pair(std::string(row.mTag), std::string(row.mControl))];
        EXPECT_EQ(seen, 1) << row.mControl << " of " << row.mTag;
    }
}

// The network and user profile pages as a connected unit shows them: each
// control's bubble points at the control where the form has it (its tip
// ends on it, at its middle or just inside its edge), in the form's design
// units, from the same corner of the page as the bubble of the line those
// pages show offline (the writer found that line on the screen, the
// controls in the connected layout). A control's place is its panel's place
// in the form plus its own in the panel.
TEST_F(HelpBubbleFile, TheConnectedPagesBubbles_PointAtTheirControlsFromTheCornerOfTheOfflineLine)
{
    struct sControl
    {
        const char* mControl;
        QPoint mPanel;
        QRect mPlace;
    };
    const QPoint form(0, 0);
    const QPoint ipSettings(7, 7);
    const QPoint unitName(429, 7);
    const QPoint connections(429, 237);
    const QPoint offlinePanel(7, 7);
    const QPoint users(7, 7);
    const QPoint settings(357, 7);
    const struct
    {
        const char* mOfflineTag;
        sControl mOfflineLine;
        const char* mTag;
        std::vector<sControl> mControls;
    } pages[] = {
        {"NetworkUnavailable",
         {"UnavailableLabel", form, QRect(128, 180, 500, 128)},
         "NetworkSettings",
         {{"ResetButton", ipSettings, QRect(165, 60, 101, 31)},
          {"DHCPButton", ipSettings, QRect(220, 130, 45, 30)},
          {"IPAddressEdit", ipSettings, QRect(220, 190, 150, 30)},
          {"ApplyButton", ipSettings, QRect(101, 386, 100, 30)},
          {"CancelButton", ipSettings, QRect(217, 386, 100, 30)},
          {"UnitNameEdit", unitName, QRect(81, 105, 170, 30)},
          {"ConnectionCountText", connections, QRect(254, 120, 40, 30)}}},
        {"UserProfilesUnavailable",
         {"UnavailableLabel", offlinePanel, QRect(128, 180, 500, 128)},
         "UserProfileSettings",
         {{"User Profile User Select", users, QRect(10, 40, 324, 402)},
          {"ActiveButton", users, QRect(102, 450, 140, 30)},
          {"UserNameEdit", settings, QRect(120, 47, 250, 30)},
          {"PasswordEdit", settings, QRect(120, 87, 250, 30)},
          {"mCommentEdit", settings, QRect(120, 127, 250, 121)},
          {"SceneSelect", settings, QRect(120, 270, 250, 35)},
          {"SetPermissionsButton", settings, QRect(170, 340, 140, 30)}}},
    };
    // The writer measures the scaled layout back in design units, and the
    // panel's place and the control's are each rounded when scaled: two
    // units either way.
    const auto near = [](QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= 2 && std::abs(a.y() - b.y()) <= 2; };
    for (const auto& page : pages)
    {
        SCOPED_TRACE(page.mTag);
        cHelpBubble* line = BubbleOf(page.mOfflineTag, page.mOfflineLine.mControl);
        ASSERT_NE(line, nullptr);
        // Where the writer found the line (its tip stops at the line's
        // edge, off its words).
        const QPoint corner =
            WrittenControlOf(line).center() - page.mOfflineLine.mPlace.translated(page.mOfflineLine.mPanel).center();
        EXPECT_EQ(RowsOf(page.mTag), page.mControls.size()) << "a control of the page has no place here";
        for (const sControl& control : page.mControls)
        {
            SCOPED_TRACE(control.mControl);
            cHelpBubble* bubble = BubbleOf(page.mTag, control.mControl);
            ASSERT_NE(bubble, nullptr);
            const QPoint expected = corner + control.mPlace.translated(control.mPanel).center();
            const QRect pointedAt = WrittenControlOf(bubble);
            const QPoint target(bubble->mTargetX, bubble->mTargetY);
            EXPECT_TRUE(pointedAt.contains(target) && near(pointedAt.center(), expected))
                << "the tip ends at " << target.x() << "," << target.y() << " on the control whose middle is "
                << pointedAt.center().x() << "," << pointedAt.center().y() << ", where the form's is " << expected.x()
                << "," << expected.y();
        }
    }
}

// The user permissions panel, open over the user profile page, edited by
// the administrator or only viewed: it floats on the layer of the setup
// page's holder, which fills the main area, so each control's bubble points
// at the control where the panel has it from the main area's corner (its
// tip ends on it, at its middle or just inside its edge), and at
// the panel's own control where the page under it has one of the same name
// (its active switch). Viewed, the panel has no Apply and its two "All"
// buttons are greyed: they have no bubbles then.
TEST_F(HelpBubbleFile, ThePermissionsPanelsBubbles_PointAtItsControlsWhereItFloatsOverThePage)
{
    const QPoint mainArea(117, 0);
    const QPoint panel = mainArea + QPoint(15, 78);
    const QPoint tabPane = panel + QPoint(10, 50);
    struct sControl
    {
        const char* mControl;
        QPoint mIn;
        QRect mPlace;
    };
    const sControl tabBar{"TabBar", panel, QRect(10, 10, 751, 40)};
    const sControl list{"User Profile Permission Select", tabPane, QRect(10, 10, 360, 364)};
    const sControl details{"DetailsPanel", tabPane, QRect(380, 10, 361, 261)};
    const sControl active{"ActiveButton", tabPane, QRect(380, 280, 113, 40)};
    const sControl cancel{"CancelButton", tabPane, QRect(626, 339, 113, 40)};
    const struct
    {
        const char* mTag;
        std::vector<sControl> mControls;
    } modes[] = {
        {"SetPermissions",
         {tabBar,
          list,
          details,
          active,
          {"EnableAllButton", tabPane, QRect(503, 280, 113, 40)},
          {"ApplyButton", tabPane, QRect(503, 340, 113, 40)}}},
        {"ViewPermissions", {tabBar, list, details, active, cancel}},
    };
    // Each of the places nested here (the main area, the panel, its tab pane
    // and the control) is scaled on its own and rounded up to a pixel, and
    // the writer measures the result back in design units: at the writer's
    // scale of about a half, a few units from the middle, and inside the
    // control.
    const auto near = [](QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= 6 && std::abs(a.y() - b.y()) <= 6; };
    for (const auto& mode : modes)
    {
        SCOPED_TRACE(mode.mTag);
        EXPECT_EQ(RowsOf(mode.mTag), mode.mControls.size()) << "a control of the panel has no place here";
        for (const sControl& control : mode.mControls)
        {
            SCOPED_TRACE(control.mControl);
            cHelpBubble* bubble = BubbleOf(mode.mTag, control.mControl);
            ASSERT_NE(bubble, nullptr);
            const QRect place = control.mPlace.translated(control.mIn);
            const QRect pointedAt = WrittenControlOf(bubble);
            const QPoint target(bubble->mTargetX, bubble->mTargetY);
            EXPECT_TRUE(pointedAt.contains(target) && near(pointedAt.center(), place.center()))
                << "the tip ends at " << target.x() << "," << target.y() << " on the control whose middle is "
                << pointedAt.center().x() << "," << pointedAt.center().y() << ", where the panel's is "
                << place.center().x() << "," << place.center().y();
        }
    }
}

// Controls side by side whose neighbour's bubble speaks for them (the
// permissions' Disable All and Cancel, the talkback source's Cancel, its
// preamp's switches, its filter's key and frequency): the neighbour's
// bubble names each by its caption, no bubble of its own is written, and
// the other bubbles of the view keep off it.
TEST_F(HelpBubbleFile, AControlWhoseNeighboursBubbleSpeaksForIt_IsNamedThereAndKeptClear)
{
    const struct
    {
        const char* mTag;
        int mView;
        const char* mSpeaker;
        const char* mControl;
        const char* mCaption;
    } cases[] = {
        {"SetPermissions", HelpBubbleTable::cSetPermissionsPanel, "EnableAllButton", "DisableAllButton", "Disable All"},
        {"SetPermissions", HelpBubbleTable::cSetPermissionsPanel, "ApplyButton", "CancelButton", "Cancel"},
        {"TalkbackSourceSelect", HelpBubbleTable::cTalkbackSettingsPage, "ApplyButton", "CancelButton", "Cancel"},
        {"TalkbackPreamp", HelpBubbleTable::cTalkbackSettingsPage, "Talkback Source Gain Textfield",
         "Talkback Source Pad Switch", "PAD"},
        {"TalkbackPreamp", HelpBubbleTable::cTalkbackSettingsPage, "Talkback Source Gain Textfield",
         "Talkback Source Phantom Power Switch", "48V (hold it)"},
        {"TalkbackPreamp", HelpBubbleTable::cTalkbackSettingsPage, "Talkback Source Gain Textfield",
         "Talkback Source Scene Safe Switch", "Safe"},
        {"TalkbackSourceSelect", HelpBubbleTable::cTalkbackSettingsPage, "Talkback Source HPF Graph",
         "Talkback Source HPF InOut Switch", "IN"},
        {"TalkbackSourceSelect", HelpBubbleTable::cTalkbackSettingsPage, "Talkback Source HPF Graph",
         "Talkback Source HPF Freq Textfield", "Freq"},
        {"MuteGroups", HelpBubbleTable::cMuteGroupsPage, "muteGroupTabs", "SubTabBar", "mute groups 1 to 8"},
        {"GlobalSceneSafes", HelpBubbleTable::cGlobalSafesPage, "content", "rowBand", "+ shows the rows"},
        {"GlobalSceneSafes", HelpBubbleTable::cGlobalSafesPage, "allOffButton", "allOnButton", "Safe All"},
        {"SouthMeters", HelpBubbleTable::cSouthMetersView, "SouthMeterFlickable", "SouthStripName",
         "named at its foot"},
        {"SouthMeters", HelpBubbleTable::cSouthMetersView, "SouthMainMeters", "SouthMeterLeftScale",
         "in dB on the scale at the left"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.mTag) + " " + c.mControl);
        const cHelpBubble* speaker = BubbleOf(c.mTag, c.mSpeaker);
        ASSERT_NE(speaker, nullptr);
        EXPECT_TRUE(speaker->mText.contains(QLatin1String(c.mCaption)))
            << "the bubble of " << c.mSpeaker << " does not name " << c.mCaption;
        for (std::size_t i = 0; i < HelpBubbleTable::RowCount(); ++i)
        {
            const HelpBubbleTable::sRow& row = HelpBubbleTable::Rows()[i];
            EXPECT_FALSE(std::string(row.mTag) == c.mTag && std::string(row.mControl) == c.mControl)
                << "it has a bubble of its own";
        }
        const HelpBubbleTable::sKeptClear* kept = HelpBubbleTable::KeptClear();
        EXPECT_TRUE(std::any_of(kept, kept + HelpBubbleTable::KeptClearCount(),
                                [&c](const HelpBubbleTable::sKeptClear& k) {
                                    return k.mView == c.mView && std::string(k.mControl) == c.mControl;
                                }))
            << "the view's other bubbles may lie on it";
    }
}
} // namespace HelpBubbleFileTest

namespace HelpBubbleFileTest
{
// A control that carries its own label (a labelled list on the DCA spills
// page: its label above, its list below) is pointed at from the edge
// nearest the bubble: the tip enters it no deeper than its edge, so that
// it does not run over the label to the control's middle. The controls'
// places are those the writer wrote beside the help file.
// The same for the keys and captions that write their text across their
// middle: the custom rotary setup's Apply and Cancel keys, and the captions
// of the home screen's lines of the system's state.
TEST_F(HelpBubbleFile, ALabelledControlsTip_StopsAtTheControlsEdgeShortOfItsLabel)
{
    QFile places(BuildPath("src/Resources/Help/HelpBubblePlaces.txt"));
    ASSERT_TRUE(places.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(places.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const std::pair<const char*, const char*> controls[] = {
        {"Spills", "Order"},
        {"Spills", "Layout"},
        {"CustomRotaryPopup", "ApplyButton"},
        {"CustomRotaryPopup", "ResetButton"},
        {"HomeScreen", "FirmwareVersionLabel"},
        {"HomeScreen", "CurrentUserLabel"},
        {"HomeScreen", "LastShowLabel"},
        {"HomeScreen", "LastSceneLabel"},
    };
    for (const auto& [tag, control] : controls)
    {
        SCOPED_TRACE(std::string(tag) + " " + control);
        cHelpBubble* bubble = BubbleOf(tag, control);
        ASSERT_NE(bubble, nullptr);
        const QPoint target(bubble->mTargetX, bubble->mTargetY);
        QRect place;
        for (const QString& line : lines)
        {
            const QStringList fields = line.split(QLatin1Char('|'));
            if (fields.size() == 11 && fields[0] == QLatin1String(tag) && fields[3].toInt() == target.x() &&
                fields[4].toInt() == target.y())
                place = QRect(fields[7].toInt(), fields[8].toInt(), fields[9].toInt(), fields[10].toInt());
        }
        ASSERT_FALSE(place.isEmpty()) << "no place of the control the bubble points at";
        ASSERT_TRUE(place.contains(target));
        bubble->CalculateBubbleSizes();
        QPainterPath inside;
        inside.addRect(QRectF(place));
        const QRectF entered = cHelpBubble::Outline(bubble->mBubbleX, bubble->mBubbleY, bubble->mBubbleSize,
                                                    QPointF(target), bubble->mDirection)
                                   .intersected(inside)
                                   .boundingRect();
        EXPECT_LE(std::min(entered.width(), entered.height()), 4.0)
            << "the tip runs " << entered.width() << " x " << entered.height() << " into the control at " << place.x()
            << "," << place.y() << " " << place.width() << "x" << place.height();
    }
}
// The first custom rotary's channel setup, open over the surface
// preferences page: below the mix's number its readout of the mix chosen
// ("Mono Aux 1"), which no bubble describes. No bubble shown there lies on
// it, box or tip: the setup's own, the page's and the south area's. Its
// place: the popup's panel, whose type list (its widest control) lies 20
// right of the panel's edge and 72 below it, holds the readout 100 x 60
// centred in the column at 240, 140 of 131 across; the writer's measure of
// the scaled layout is a few units off, so the readout's middle is taken,
// 10 in from each side.
TEST_F(HelpBubbleFile, TheCustomRotarySetupsReadoutOfTheMixChosen_LiesUnderNoBubble)
{
    QFile places(BuildPath("src/Resources/Help/HelpBubblePlaces.txt"));
    ASSERT_TRUE(places.open(QIODevice::ReadOnly | QIODevice::Text));
    QPoint typeList;
    for (const QString& line : QString::fromUtf8(places.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() == 11 && f[0] == QLatin1String("CustomRotaryPopup") && f[9].toInt() > 150)
            typeList = QPoint(f[7].toInt(), f[8].toInt());
    }
    ASSERT_FALSE(typeList.isNull()) << "no place of the setup's type list";
    const QPoint panel = typeList - QPoint(20, 72);
    const QRect readout = QRect(panel + QPoint(240 + 15, 140), QSize(100, 60)).adjusted(10, 10, -10, -10);
    for (const char* tag : {"CustomRotaryPopup", "SurfacePreferences", "South"})
        for (cHelpBubble* bubble : mViewer->mHelpBubbles.values(QLatin1String(tag)))
        {
            bubble->CalculateBubbleSizes();
            const QPainterPath outline =
                cHelpBubble::Outline(bubble->mBubbleX, bubble->mBubbleY, bubble->mBubbleSize,
                                     QPointF(bubble->mTargetX, bubble->mTargetY), bubble->mDirection);
            EXPECT_FALSE(outline.intersects(QRectF(readout)))
                << "the bubble of " << tag << " at " << bubble->mBubbleX << "," << bubble->mBubbleY << " ("
                << bubble->mText.toStdString() << ") lies on the readout at " << readout.x() << "," << readout.y();
        }
}
// The processing and scene screens' tab bars, across the top of the main
// area: on each page (the help path the page's forms give, after the
// screen's own tag) one bubble points at the tab bar, its box on no other
// bubble of the page nor on the control another points at, and no other
// bubble lies on the tab bar. The boxes and controls are those the writer
// wrote beside the help file.
TEST_F(HelpBubbleFile, OnEachProcessingAndScenePage_OneBubbleTellsTheTabBar_ClearOfThePagesOtherBubbles)
{
    const std::vector<std::pair<const char*, QStringList>> pages = {
        {"bank",
         {"Processing", "InputChannelProcessing", "Bank", "BankWestGain", "BankWestTrim", "BankWestHPF", "BankWestLPF",
          "BankEastTop", "BankEastBottom", "South"}},
        {"input overview", {"Processing", "InputChannelProcessing", "Overview", "InputOverview", "South"}},
        {"mix overview", {"Processing", "MainChannelProcessing", "Overview", "MixOverview", "South"}},
        {"input preamp", {"Processing", "InputChannelProcessing", "Preamp", "South"}},
        {"input filters", {"Processing", "InputChannelProcessing", "Filters", "South"}},
        {"input gate", {"Processing", "InputChannelProcessing", "Gate", "South"}},
        {"input equaliser", {"Processing", "InputChannelProcessing", "PEQ", "PEQInput", "South"}},
        {"input compressor", {"Processing", "InputChannelProcessing", "Compressor", "CompressorInput", "South"}},
        {"input delay", {"Processing", "InputChannelProcessing", "Delay", "South"}},
        {"insert", {"Processing", "InputChannelProcessing", "InsertSocketAssign", "South"}},
        {"insert effect", {"Processing", "InputChannelProcessing", "InsertFX", "InsertFXFace", "South"}},
        {"mix external input", {"Processing", "MixChannelProcessing", "ExtIn", "South"}},
        {"mix equaliser", {"Processing", "MixChannelProcessing", "PEQ", "South"}},
        {"mix graphic equaliser", {"Processing", "MixChannelProcessing", "GEQ", "South"}},
        {"mix compressor", {"Processing", "MixChannelProcessing", "Compressor", "South"}},
        {"mix delay", {"Processing", "MixChannelProcessing", "Delay", "South"}},
        {"MIDI strip", {"Processing", "MIDIStripProcessing", "MIDIStrip"}},
        {"scene list", {"Scenes", "SceneManager", "SceneManagerOnly", "South"}},
        {"recall filter", {"Scenes", "SceneManager", "RecallFilter", "RecallSceneSafes"}},
        {"scene update", {"Scenes", "UpdateSceneSafes", "South"}},
        {"cue list editor", {"Scenes", "ScenePlaylistEditor", "South"}},
        {"scene import", {"Scenes", "SceneImportForm", "South"}},
        {"global safes", {"Scenes", "GlobalSceneSafes", "South"}},
    };
    using sPlaced = sWritten;
    const std::vector<sPlaced> placed = WrittenPlaces();
    // Of an area that fills much of the screen, the place its tip points at.
    const auto pointedAt = [](const sPlaced& bubble) {
        const QRect& control = bubble.mControl;
        return control.width() * control.height() < cScreen.width() * cScreen.height() / 8
                   ? control
                   : QRect(control.center() - QPoint(12, 12), QSize(24, 24));
    };
    // The tab bar lies above every page, between the corners.
    const QRect tabStrip(110, 0, 800, 44);
    for (const auto& page : pages)
    {
        SCOPED_TRACE(page.first);
        std::vector<const sPlaced*> shown;
        std::vector<const sPlaced*> tabBar;
        for (const sPlaced& bubble : placed)
            if (page.second.contains(bubble.mTag))
            {
                shown.push_back(&bubble);
                if (tabStrip.contains(bubble.mTarget))
                    tabBar.push_back(&bubble);
            }
        ASSERT_EQ(tabBar.size(), 1u);
        const sPlaced& tabs = *tabBar.front();
        for (const sPlaced* other : shown)
        {
            if (other == &tabs)
                continue;
            EXPECT_FALSE(tabs.mBox.intersects(other->mBox))
                << "the tab bar's bubble lies on the bubble of " << other->mTag.toStdString() << " at "
                << other->mBox.x() << "," << other->mBox.y();
            EXPECT_FALSE(tabs.mBox.intersects(pointedAt(*other)))
                << "the tab bar's bubble lies on the control the bubble of " << other->mTag.toStdString() << " at "
                << other->mBox.x() << "," << other->mBox.y() << " points at";
            EXPECT_FALSE(other->mBox.intersects(tabs.mControl))
                << "the bubble of " << other->mTag.toStdString() << " at " << other->mBox.x() << "," << other->mBox.y()
                << " lies on the tab bar";
        }
    }
}
} // namespace HelpBubbleFileTest

namespace HelpBubbleFileTest
{
// Where the page below the tab bar has no room for the bar's bubble (the
// overviews, whose blocks fill the page; the preamp, gate, compressor,
// delay, external input, graphic equaliser and insert pages, whose
// controls do), it lies beside the bar, off it and so off every tab's
// name, its tip in the bar; no other bubble of the page lies in the tab
// row. On
// the overviews each top block's bubble lies on its own block, over its
// caption at the block's top, clear of the other blocks. The places are the
// forms' own, in design units: the processing form, 790 wide, at the main
// area's left edge, 117, its bar from 5 in, 700 long, its pages from 40
// down; the overviews' top blocks
// 10 into the page, 267 high, the input's preamp 120 wide, its filters 195
// and its gate 320 beside them, the mix's external input and equaliser 320
// each. The writer measures the scaled forms back to a unit or two.
TEST_F(HelpBubbleFile, WhereThePageHasNoRoom_TheTabBarsBubbleLiesPastItsLastTab_AndEachTopBlocksOnItsOwnBlock)
{
    const QRect tabRow(117, 0, 790, 40);
    const QRect bar(117 + 5, 5, 700, 33);
    const QPoint page(117, 40);
    const struct
    {
        const char* mPage;
        QStringList mPath;
        std::vector<std::pair<const char*, QRect>> mBlocks;
    } pages[] = {
        {"input overview",
         {"Processing", "InputChannelProcessing", "Overview", "InputOverview", "South"},
         {{"preamp", QRect(10, 10, 120, 267)},
          {"filters", QRect(135, 10, 195, 267)},
          {"gate", QRect(335, 10, 320, 267)}}},
        {"mix overview",
         {"Processing", "MainChannelProcessing", "Overview", "MixOverview", "South"},
         {{"external input", QRect(10, 10, 320, 267)}, {"equaliser", QRect(335, 10, 320, 267)}}},
        {"input preamp", {"Processing", "InputChannelProcessing", "Preamp", "South"}, {}},
        {"input gate", {"Processing", "InputChannelProcessing", "Gate", "South"}, {}},
        {"input delay", {"Processing", "InputChannelProcessing", "Delay", "South"}, {}},
        {"mix external input", {"Processing", "MixChannelProcessing", "ExtIn", "South"}, {}},
        {"input compressor", {"Processing", "InputChannelProcessing", "Compressor", "CompressorInput", "South"}, {}},
        {"mix compressor", {"Processing", "MixChannelProcessing", "Compressor", "South"}, {}},
        {"mix graphic equaliser", {"Processing", "MixChannelProcessing", "GEQ", "South"}, {}},
        {"insert", {"Processing", "InputChannelProcessing", "InsertSocketAssign", "South"}, {}},
    };
    const std::vector<sWritten> written = WrittenPlaces();
    for (const auto& shown : pages)
    {
        SCOPED_TRACE(shown.mPage);
        std::vector<const sWritten*> onPage;
        for (const sWritten& bubble : written)
            if (shown.mPath.contains(bubble.mTag))
                onPage.push_back(&bubble);
        const auto at = [](const sWritten& b) {
            return std::to_string(b.mBox.x()) + "," + std::to_string(b.mBox.y()) + " " + b.mTag.toStdString();
        };
        std::vector<const sWritten*> ofTheBar;
        for (const sWritten* bubble : onPage)
            if (tabRow.contains(bubble->mTarget))
                ofTheBar.push_back(bubble);
            else
                EXPECT_FALSE(bubble->mBox.intersects(tabRow))
                    << "the bubble at " << at(*bubble) << " lies on the tab row";
        ASSERT_EQ(ofTheBar.size(), 1u);
        EXPECT_FALSE(ofTheBar.front()->mBox.intersects(bar)) << "the tab bar's bubble at " << at(*ofTheBar.front());
        EXPECT_TRUE(bar.contains(ofTheBar.front()->mTarget)) << "the tab bar's bubble at " << at(*ofTheBar.front());
        for (const auto& block : shown.mBlocks)
        {
            SCOPED_TRACE(block.first);
            const QRect place = block.second.translated(page);
            std::vector<const sWritten*> ofTheBlock;
            for (const sWritten* bubble : onPage)
                if (place.contains(bubble->mTarget))
                    ofTheBlock.push_back(bubble);
            ASSERT_EQ(ofTheBlock.size(), 1u);
            const QRect box = ofTheBlock.front()->mBox;
            EXPECT_TRUE(place.adjusted(-2, -2, 2, 2).contains(box))
                << "the block's bubble at " << at(*ofTheBlock.front());
            EXPECT_LE(std::abs(box.top() - place.top()), 4) << "the block's bubble at " << at(*ofTheBlock.front());
            for (const auto& other : shown.mBlocks)
                if (other.first != block.first)
                    EXPECT_FALSE(box.intersects(other.second.translated(page).adjusted(2, 2, -2, -2)))
                        << "the bubble at " << at(*ofTheBlock.front()) << " lies on the " << other.first << " block";
        }
    }
}

// The meter pages' and the scene pages' tab bars: each page has a bubble of
// its own that points into the bar and lies below it, off the row of tabs
// whose names are the only way to the other pages (the bar spans the main
// area's width, 40 high, at the top).
TEST_F(HelpBubbleFile, TheMeterAndScenePagesTabBarsBubbles_LieBelowTheBar_OffTheTabsNames)
{
    const QRect tabRow(117, 0, 790, 40);
    const char* const cPages[] = {"InputMeters",     "FXMeters",         "MixMeters",           "RTA",
                                  "CustomMeters",    "SceneManagerOnly", "ScenePlaylistEditor", "SceneImportForm",
                                  "GlobalSceneSafes"};
    const std::vector<sWritten> written = WrittenPlaces();
    for (const char* page : cPages)
    {
        SCOPED_TRACE(page);
        std::vector<const sWritten*> ofTheBar;
        for (const sWritten& bubble : written)
            if (bubble.mTag == QLatin1String(page) && tabRow.contains(bubble.mTarget))
                ofTheBar.push_back(&bubble);
        ASSERT_EQ(ofTheBar.size(), 1u);
        const QRect box = ofTheBar.front()->mBox;
        EXPECT_FALSE(box.intersects(tabRow)) << "the bar's bubble at " << box.x() << "," << box.y();
        EXPECT_GE(box.top(), tabRow.bottom()) << "the bar's bubble at " << box.x() << "," << box.y();
        // Its tip ends at the bar's foot, under the names, not across them
        // to the bar's middle.
        EXPECT_GE(ofTheBar.front()->mTarget.y(), 30) << "the bar's bubble's tip at " << ofTheBar.front()->mTarget.x();
    }
}
} // namespace HelpBubbleFileTest

namespace HelpBubbleFileTest
{
// The FX rack's Store New key: its bubble, shown on the rack and on every
// face and its back panel, lies under the key, above the south area, whose
// bands' headings every face shows along its top. While the library is
// open its lists reach down beside the keys; the rack's bubbles are not
// shown then. The places of the key and the south area are the controls'
// as the writer measured them.
TEST_F(HelpBubbleFile, TheStoreNewKeysBubble_LiesUnderTheKey_AboveTheSouthArea)
{
    const std::vector<sWritten> written = WrittenPlaces();
    // Where the writer put the bubble of that row, and its control.
    const auto placeOf = [&](const char* tag, const char* control) {
        const cHelpBubble* bubble = BubbleOf(tag, control);
        for (const sWritten& place : written)
            if (bubble && place.mTag == QLatin1String(tag) &&
                place.mBox.topLeft() == QPoint(bubble->mBubbleX, bubble->mBubbleY))
                return place;
        return sWritten{};
    };
    const sWritten storeNew = placeOf("FX", "StoreNewButton");
    const sWritten south = placeOf("South", "SouthViewStack");
    ASSERT_FALSE(storeNew.mControl.isEmpty());
    ASSERT_FALSE(south.mControl.isEmpty());
    EXPECT_GT(storeNew.mBox.top(), storeNew.mControl.bottom());
    EXPECT_LT(storeNew.mBox.bottom(), south.mControl.top())
        << "the bubble at " << storeNew.mBox.x() << "," << storeNew.mBox.y() << " reaches into the south area";
}
// The main controls of the show manager's USB side and its copy key, the
// scene list's two list keys and its embedded recalls key, the external
// screen page and the surface's PAFL page: each has its own bubble, written
// where the writer found its control.
TEST_F(HelpBubbleFile, TheMainControlsOfTheShowsScenesExternalScreenAndPAFLPages_EachHaveTheirOwnBubble)
{
    const std::vector<std::pair<const char*, const char*>> controls = {
        {"ShowManager", "USBRecallButton"},
        {"ShowManager", "USBUpdateButton"},
        {"ShowManager", "USBInfoButton"},
        {"ShowManager", "USBDeleteButton"},
        {"ShowManager", "USBRenameButton"},
        {"ShowManager", "CopyToSBCButton"},
        {"SceneManagerOnly", "AllScenesButton"},
        {"SceneManagerOnly", "EmbeddedPatchRecallButton"},
        {"ExternalScreen", "ViewTypeCombo"},
        {"ExternalScreen", "ApplyButton"},
        {"ExternalScreen", "CancelButton"},
        {"PAFL", "PAFL Mix Follows Mix PAFL Switch"},
        {"PAFL", "PAFL Mix Follows Input PAFL Switch"},
        {"PAFL", "PAFL Sel Follows PAFL Switch"},
        {"PAFL", "PAFL Trim TextField"},
        {"PAFL", "Mains Ch1 To Left PAFL Textfield"},
    };
    ExpectEachHasItsOwnBubble(controls);
}

// The main controls of the tie lines, the virtual soundcheck page, the IP
// controller's Advanced page, the cue list editor, the global safes and the
// MIDI page: each has its own bubble, written where the writer found it.
TEST_F(HelpBubbleFile, TheMainControlsOfThePatchCueListSafesAndControllerPages_EachHaveTheirOwnBubble)
{
    const std::vector<std::pair<const char*, const char*>> controls = {
        {"IO-TieLines", "socketLocationTabs"},
        {"IO-TieLines", "channelLocationTabs"},
        {"IO-TieLines", "zoomInButton"},
        {"IO-TieLines", "zoomOutButton"},
        {"IO-VirtualSoundcheck", "portList"},
        {"IO-VirtualSoundcheck", "portCross"},
        {"IO-VirtualSoundcheck", "startValue"},
        {"IO-VirtualSoundcheck", "endValue"},
        {"IO-VirtualSoundcheck", "inactiveButton"},
        {"IO-VirtualSoundcheck", "recordSendButton"},
        {"IO-VirtualSoundcheck", "soundCheckButton"},
        {"IO-VirtualSoundcheck", "zoomInButton"},
        {"IO-VirtualSoundcheck", "zoomOutButton"},
        {"IPCtrlrAdvanced", "header"},
        {"IPCtrlrAdvanced", "upperKey"},
        {"IPCtrlrAdvanced", "lowerKey"},
        {"IPCtrlrAdvanced", "shiftRotary"},
        {"IPCtrlrAdvanced", "mainRotary"},
        {"ScenePlaylistEditor", "DecrementIndexButton"},
        {"ScenePlaylistEditor", "IncrementIndexButton"},
        {"ScenePlaylistEditor", "UpdatePlaylistButton"},
        {"ScenePlaylistEditor", "ManagePlaylistButton"},
        {"GlobalSceneSafes", "content"},
        {"MIDI", "CancelButton"},
    };
    ExpectEachHasItsOwnBubble(controls);
}

// The global safes' categories and their ALL cell, the IP controller's view
// key and layer keys on the Advanced page's drawing, and the mute groups'
// tabs of the kinds of channel: each has its own bubble, written where the
// writer found it.
TEST_F(HelpBubbleFile, TheSafesCategoriesTheControllersUtilityKeysAndTheMuteGroupsTabs_EachHaveTheirOwnBubble)
{
    const std::vector<std::pair<const char*, const char*>> controls = {
        {"GlobalSceneSafes", "tabBar"},   {"GlobalSceneSafes", "allCorner"}, {"IPCtrlrAdvanced", "viewKey"},
        {"IPCtrlrAdvanced", "layerKey1"}, {"MuteGroups", "muteGroupTabs"},
    };
    ExpectEachHasItsOwnBubble(controls);
}

// The surface's I/O ports have bubbles of their own, which speak of the
// surface's ports; the rack unit's keep theirs.
TEST_F(HelpBubbleFile, TheSurfacesIOPortsBubbles_SpeakOfTheSurface_TheRackUnitsOfTheRackUnit)
{
    const cHelpBubble* surface = BubbleOf("SurfaceIOPort", "TabBar");
    const cHelpBubble* rack = BubbleOf("IOPort", "TabBar");
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(rack, nullptr);
    EXPECT_TRUE(surface->mText.startsWith(QLatin1String("The surface's I/O ports"))) << surface->mText.toStdString();
    EXPECT_TRUE(rack->mText.startsWith(QLatin1String("The rack unit's I/O ports"))) << rack->mText.toStdString();
    for (const cHelpBubble* bubble : mViewer->mHelpBubbles.values(QStringLiteral("SurfaceIOPort")))
        EXPECT_FALSE(bubble->mText.contains(QLatin1String("rack unit"))) << bubble->mText.toStdString();
}
} // namespace HelpBubbleFileTest
