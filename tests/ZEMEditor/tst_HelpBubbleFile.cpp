// The touch screen's help file as the build writes it beside the program,
// read back by the real help viewer at scale 1: one bubble for every row of
// the bubble table, with its tag and text; each box inside the screen, clear
// of the other bubbles shown with it (those of its screen or panel, and
// those shown beside every screen) and their tips, its own tip leaving it
// and crossing no other box, big enough for its text; and the help version
// beside it.

#include "TestSupport/BuildPaths.h"

#include "Common/Qt/cFileLocations.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "ZEMEditor/HelpBubbles/HelpBubbleTable.h"
#include "ZEMQtGUIComponents/Popups/cHelpBubble.h"
#include "ZEMQtGUIComponents/Popups/cHelpViewer.h"
#include "ZEMQtGUIComponents/Styles/cApplicationUtility.h"

#include <QFile>
#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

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
        cApplicationUtility::RegisterFonts();
        cFontManager::Init(static_cast<float>(1.0 / cScreenScaling::GetPlatformDpiFontScale()));
        cScreenScaling::SetScalingFactor(1.0);
        // The program is src/ZEMEditor/ZEMEditor; its factory data lie in
        // the "Resources" folder beside its folder.
        cFileLocations::SetFactoryDataFolder(BuildPath("src/Resources"));
        mViewer = std::make_unique<cHelpViewer>(nullptr, nullptr);
    }
    void TearDown() override
    {
        mViewer.reset();
        cFileLocations::SetFactoryDataFolder(QString());
        cApplicationUtility::UnRegisterFonts();
    }

    std::unique_ptr<cHelpViewer> mViewer;
};

TEST_F(HelpBubbleFile, HoldsEveryRowOfTheTable_EachBoxInsideTheScreenClearOfItsNeighboursAndFitsItsText)
{
    ASSERT_EQ(mViewer->mHelpBubbles.size(), int(HelpBubbleTable::RowCount()))
        << "every row of the table is one line of " << cHelpViewer::HelpFilePath().toStdString();

    // The bubbles of each screen, to find overlaps.
    struct sPlaced
    {
        QRect mBox;
        QPainterPath mOutline;
        const char* mControl;
    };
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
        document.setDefaultFont(bubble->mTextEdit->font());
        document.setHtml(bubble->mText);
        const QSize room = bubble->mTextEdit->size();
        EXPECT_LE(document.size().width(), room.width() + 0.5) << row.mText;
        EXPECT_LE(document.size().height(), room.height() + 0.5) << row.mText;

        // The outline as the bubble paints it: its box and its tip.
        const QPainterPath outline =
            cHelpBubble::Outline(bubble->mBubbleX, bubble->mBubbleY, bubble->mBubbleSize,
                                 QPointF(bubble->mTargetX, bubble->mTargetY), bubble->mDirection);
        placed[row.mScreen].push_back({box, outline, row.mControl});
    }

    // The bubbles shown together: those of one screen, with those shown
    // beside every screen but the panels and options panels, which show
    // only their own; the south area's meter view's, with the home screen's
    // it was laid out with.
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
        if (!panel(screen.first))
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
            }
    }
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
} // namespace HelpBubbleFileTest
