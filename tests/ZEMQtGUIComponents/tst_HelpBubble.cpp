#include "FormTestSupport.h"
#include "HelpTestSupport.h"

#include "Common/Qt/cFileLocations.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "ZEMQtGUIComponents/Popups/cHelpBubble.h"

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>
#include <memory>

namespace HelpBubbleTest
{
using namespace FormTest;
using namespace HelpTest;

class HelpBubble : public cFormTest
{
};

TEST_F(HelpBubble, TipSide_FirstMatchingRowWins)
{
    // Box 200 x 100 at (100, 100): centre (200, 150), diagonals of slope 1/2.
    struct sCase
    {
        int mX;
        int mY;
        int mSide;
    };
    const sCase cases[] = {
        {200, 150, -1}, {120, 110, -1},                // inside the box
        {150, 50, 0},   {200, 50, 0},                  // the centre column is side 0's
        {250, 50, 1},   {350, 75, 1},                  // on the diagonal: top before right
        {350, 120, 2},  {350, 150, 2},                 // the middle row is the upper half's
        {350, 180, 3},  {250, 250, 4},  {200, 250, 4}, // the centre column below is side 4's
        {150, 250, 5},  {50, 225, 5},                  // on the diagonal: bottom before left
        {50, 180, 6},   {50, 120, 7},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cHelpBubble::TipSide(100, 100, 200, 100, c.mX, c.mY), c.mSide) << c.mX << ", " << c.mY;
}

// The two base points either side of the tip in the outline.
std::pair<QPointF, QPointF> TipBase(const QPainterPath& path, QPointF tip)
{
    for (int i = 1; i + 1 < path.elementCount(); ++i)
        if (QPointF(path.elementAt(i)) == tip)
            return {path.elementAt(i - 1), path.elementAt(i + 1)};
    return {};
}

TEST_F(HelpBubble, Outline_PlacesTheTipBaseOnItsSide)
{
    // Box 200 x 100 at (10, 10): along the width o = 34, g = 50; along the
    // height o = 17, g = 25. Sides 4, 6 and 7 measure their second point from
    // the corner radius.
    struct sCase
    {
        int mSide;
        QPointF mTip;
        QPointF mFirst;
        QPointF mSecond;
    };
    const sCase cases[] = {
        {0, {60, 0}, {44, 10}, {94, 10}},        {1, {160, 0}, {126, 10}, {176, 10}},
        {2, {220, 40}, {210, 27}, {210, 52}},    {3, {220, 80}, {210, 68}, {210, 93}},
        {4, {160, 120}, {176, 110}, {150, 110}}, {5, {60, 120}, {94, 110}, {44, 110}},
        {6, {0, 80}, {10, 93}, {10, 75}},        {7, {0, 40}, {10, 45}, {10, 27}},
    };
    for (const sCase& c : cases)
    {
        const QPainterPath path = cHelpBubble::Outline(10, 10, QSize(200, 100), c.mTip, c.mSide);
        const auto base = TipBase(path, c.mTip);
        EXPECT_EQ(base.first, c.mFirst) << "side " << c.mSide;
        EXPECT_EQ(base.second, c.mSecond) << "side " << c.mSide;
    }
    // No tip: a plain rounded rectangle.
    const QPainterPath plain = cHelpBubble::Outline(10, 10, QSize(200, 100), QPointF(100, 50), -1);
    EXPECT_TRUE(TipBase(plain, QPointF(100, 50)).first.isNull());
    EXPECT_EQ(plain.boundingRect(), QRectF(10, 10, 200, 100));

    // A box 58 wide keeps the offset at the corner radius: sides 1 and 4 are
    // mirror images (base 24.5 to 10 from the right edge).
    const auto top = TipBase(cHelpBubble::Outline(0, 0, QSize(58, 40), QPointF(50, -20), 1), QPointF(50, -20));
    const auto bottom = TipBase(cHelpBubble::Outline(0, 0, QSize(58, 40), QPointF(50, 60), 4), QPointF(50, 60));
    EXPECT_EQ(top.first.x(), bottom.second.x());
    EXPECT_EQ(top.second.x(), bottom.first.x());
    EXPECT_DOUBLE_EQ(top.second.x() - top.first.x(), 14.5);
}

TEST_F(HelpBubble, Measuring_DropsHeadingsAndCountsSpacesAsAnL)
{
    bool heading = false;
    EXPECT_EQ(cHelpBubble::MeasuredText(QStringLiteral("<h2>Title</h2>a&nbsp;<b>b</b><br />c"), heading),
              QStringLiteral("alb\nc"));
    EXPECT_TRUE(heading);
    EXPECT_EQ(cHelpBubble::MeasuredText(QStringLiteral("<table><tr><td>x</td></tr><tr><td>y</td></tr></table>a&#124;b"),
                                        heading),
              QStringLiteral("x\ny\na|b"));
    EXPECT_FALSE(heading);

    auto sizeOf = [](const QString& text) {
        cHelpBubble bubble(QStringLiteral("T"), 100, 100, 50, 50, text, false, nullptr);
        bubble.SetShown(true);
        return bubble.mBubbleSize;
    };
    const QFontMetrics metrics(cHelpBubble::TextFontAt(1.0));
    const QSize plain = sizeOf(QStringLiteral("Gain"));
    // The box at scaling 1 is the room the text needs there, or the little
    // more its boxes at the smaller scalings need (most where the text is
    // raised to 8 pixels, a heading's gap with it).
    const auto needed = [&metrics](const QString& text, int heading) {
        return metrics.size(0, text) + QSize(18, 18 + heading);
    };
    const int headingHeight = static_cast<int>(2.5 * metrics.size(0, QStringLiteral("A")).height());
    EXPECT_EQ(plain, cHelpBubble::RoomFor(QStringLiteral("Gain")));
    EXPECT_EQ(plain.expandedTo(needed(QStringLiteral("Gain"), 0)), plain);
    EXPECT_LE(plain.width(), needed(QStringLiteral("Gain"), 0).width() + 3);
    const QSize headed = sizeOf(QStringLiteral("<h2>A long heading</h2>Gain"));
    EXPECT_EQ(headed.width(), plain.width());
    EXPECT_GE(headed.height(), needed(QStringLiteral("Gain"), headingHeight).height());
    EXPECT_LE(headed.height(), needed(QStringLiteral("Gain"), headingHeight).height() + 8);
    EXPECT_EQ(sizeOf(QStringLiteral("a&nbsp;b")), sizeOf(QStringLiteral("alb")));
}

// The room a help file lays out for a bubble is its box at scaling 1; at
// every other scaling its text follows the scaling in whole pixels, never
// under 8 pixels high, and from a laptop's 1366x768 screen's scaling (0.66)
// up, where that least size raises it too, the box drawn is no larger than
// that room scaled (the font manager's whole-point sizes drew it up to a
// quarter larger at some scalings below 1).
TEST_F(HelpBubble, AtEachScaling_TheTextIsReadableAndTheBoxFitsItsRoomScaled)
{
    const QString text = QStringLiteral("Copies the selected scene.<br />Paste: puts it in the scene selected");
    const auto shownAt = [&](double scaling) {
        cScreenScaling::SetScalingFactor(scaling);
        auto bubble = std::make_unique<cHelpBubble>(QStringLiteral("T"), 100, 100, 50, 50, text, false, nullptr);
        bubble->SetShown(true);
        return bubble;
    };
    const std::unique_ptr<cHelpBubble> atOne = shownAt(1.0);
    const int designPixels = QFontInfo(atOne->mTextEdit->font()).pixelSize();
    const QSize room = atOne->mBubbleSize;
    for (const double scaling : {0.5, 0.66, 0.72, 0.74, 0.8, 0.86, 0.94, 1.0, 1.04, 1.26, 2.54})
    {
        SCOPED_TRACE(scaling);
        const std::unique_ptr<cHelpBubble> bubble = shownAt(scaling);
        const int pixels = QFontInfo(bubble->mTextEdit->font()).pixelSize();
        EXPECT_GE(pixels, 8);
        EXPECT_LE(pixels, std::max(8, int(designPixels * scaling + 1e-6)));
        if (scaling < 0.66 - 1e-6)
            continue;
        EXPECT_LE(bubble->mBubbleSize.width(), int(room.width() * scaling + 1e-6));
        EXPECT_LE(bubble->mBubbleSize.height(), int(room.height() * scaling + 1e-6));
    }
    cScreenScaling::SetScalingFactor(1.0);
}

TEST_F(HelpBubble, Geometry_SpansBoxAndTip)
{
    cHelpBubble bubble(QStringLiteral("T"), 100, 100, 40, 60, QStringLiteral("Gain"), true, nullptr);
    bubble.SetShown(true);
    const int W = bubble.mBubbleSize.width();
    const int H = bubble.mBubbleSize.height();
    EXPECT_EQ(bubble.geometry(), QRect(QPoint(39, 59), QPoint(100 + W, 100 + H)));
    EXPECT_EQ(bubble.mBodyWidget->geometry(), QRect(100, 100, W, H));
    EXPECT_EQ(bubble.mTextEdit->geometry(), QRect(105, 105, W - 10, H - 10));
    EXPECT_EQ(bubble.mEditWidgets.at(0)->geometry(), QRect(85, 85, 30, 30));
    EXPECT_EQ(bubble.mEditWidgets.at(1)->geometry(), QRect(25, 45, 30, 30));
    EXPECT_EQ(bubble.mEditWidgets.at(2)->geometry(), QRect(100, 105 + H, W, 20));
    EXPECT_EQ(bubble.mEditWidgets.at(3)->geometry(), QRect(85 + W, 85, 30, 30));

    cHelpBubble viewing(QStringLiteral("T"), 100, 100, 40, 60, QStringLiteral("Gain"), false, nullptr);
    viewing.SetShown(true);
    EXPECT_EQ(viewing.mTextEdit->pos(), QPoint(66, 46));
    EXPECT_TRUE(viewing.mEditWidgets.isEmpty());
}

TEST_F(HelpBubble, ViewingMode_PressOnTheBoxDismissesOnce)
{
    QWidget window;
    window.resize(400, 300);
    auto* bubble = new cHelpBubble(QStringLiteral("T"), 100, 100, 40, 60, QStringLiteral("Gain"), false, &window);
    QSignalSpy shown(bubble, &cHelpBubble::ShownChanged);
    bubble->SetShown(true);
    // As the layered layout does it: the body beside the bubble.
    bubble->mBodyWidget->setParent(&window);
    bubble->mBodyWidget->setGeometry(100, 100, bubble->mBubbleSize.width(), bubble->mBubbleSize.height());
    bubble->mBodyWidget->show();
    bubble->show();
    window.show();
    Settle();
    EXPECT_TRUE(bubble->mTextLoaded);
    EXPECT_EQ(bubble->mTextEdit->toPlainText(), QStringLiteral("Gain"));

    ClickAt(&window, QPoint(110, 110));
    EXPECT_FALSE(bubble->mShown);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_FALSE(bubble->mBodyWidget->isVisible());
    ClickAt(&window, QPoint(110, 110));
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.at(0).at(0).toBool(), true);
    EXPECT_EQ(shown.at(1).at(0).toBool(), false);
}

void MoveOn(QWidget* widget, QPoint windowPoint)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(windowPoint), QPointF(windowPoint), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// A viewing bubble holds no text box until it first shows (most of a help
// file's never do); made then, beneath the body that takes the presses, the
// box shows the text in the bubble already on screen, and stays.
TEST_F(HelpBubble, ViewingMode_TheTextBoxIsMadeWhenTheBubbleFirstShows)
{
    QWidget window;
    window.resize(400, 300);
    auto* bubble =
        new cHelpBubble(QStringLiteral("T"), 100, 100, 40, 60, QStringLiteral("<b>Gain</b>"), false, &window);
    window.show();
    // As the viewer shows one: the widget, then the bubble.
    bubble->show();
    Settle();
    EXPECT_EQ(bubble->mTextEdit, nullptr);
    EXPECT_EQ(bubble->findChild<QTextEdit*>(), nullptr);

    bubble->SetShown(true);
    Settle();
    ASSERT_NE(bubble->mTextEdit, nullptr);
    QTextEdit* box = bubble->mTextEdit;
    EXPECT_EQ(box->parent(), bubble);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->pos(), QPoint(66, 46));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Gain"));
    EXPECT_EQ(box->font().toString(), bubble->mTextFont.toString());
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
    EXPECT_LT(bubble->children().indexOf(box), bubble->children().indexOf(bubble->mBodyWidget));
    // Its text drawn in the box: dark strokes on the fill.
    QImage image(window.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRect text = box->geometry().translated(bubble->pos());
    int dark = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 96 && qAlpha(image.pixel(x, y)) == 255;
    EXPECT_GT(dark, 10);

    bubble->SetShown(false);
    bubble->SetShown(true);
    EXPECT_EQ(bubble->mTextEdit, box);
    EXPECT_EQ(bubble->findChildren<QTextEdit*>().size(), 1);
}

// The check of shown texts reads a shown bubble's text as the bubble shows
// it, under the bubble's tag: whole and readable in the box the bubble gives
// it, black on yellow; cut where its box is too small for its lines (the
// check saw no bubble's text at all before).
TEST_F(HelpBubble, ViewingMode_TheTextCheckReadsTheBubblesText)
{
    QWidget window;
    window.resize(400, 300);
    auto* bubble =
        new cHelpBubble(QStringLiteral("Gate"), 100, 100, 40, 60,
                        QStringLiteral("How fast the gate opens.<br /><b>Hold</b> it open."), false, &window);
    window.show();
    bubble->show();
    bubble->SetShown(true);
    Settle();
    for (const sTextMisfit& misfit : cTextFitCheck::Check({&window}, {}, eTextCheck::FitAndLegibility))
        ADD_FAILURE() << misfit.Describe().toStdString();

    bubble->mTextEdit->resize(bubble->mTextEdit->width() / 2, bubble->mTextEdit->height());
    Settle();
    const QList<sTextMisfit> misfits = cTextFitCheck::Check({&window}, {}, eTextCheck::FitAndLegibility);
    ASSERT_EQ(misfits.size(), 1);
    EXPECT_EQ(misfits.first().mFault, eTextFault::Fit);
    EXPECT_EQ(misfits.first().mWhere, QStringLiteral("Help bubble of Gate"));
    EXPECT_EQ(misfits.first().mText, QStringLiteral("How fast the gate opens.\nHold it open."));
}

TEST_F(HelpBubble, EditMode_DraggingTheTipSwitchesSidesAndMarksDirty)
{
    cHelpBubble bubble(QStringLiteral("T"), 100, 100, 40, 60, QStringLiteral("Gain"), true, nullptr);
    QSignalSpy dirty(&bubble, &cHelpBubble::DirtyChanged);
    bubble.SetShown(true);
    // Loading the text into the editable box already cleans and dirties it.
    EXPECT_TRUE(bubble.mDirty);
    EXPECT_EQ(bubble.mText, QStringLiteral("Gain"));
    EXPECT_EQ(dirty.count(), 1);

    const int W = bubble.mBubbleSize.width();
    const int H = bubble.mBubbleSize.height();
    const QPoint centre(100 + W / 2, 100 + H / 2);
    QWidget* target = bubble.mEditWidgets.at(1);
    struct sStep
    {
        QPoint mTo;
        int mSide;
    };
    const sStep steps[] = {{centre + QPoint(-W / 4, -H), 0}, {centre + QPoint(W / 4, -H), 1},
                           {centre + QPoint(W, -H / 4), 2},  {centre + QPoint(W, H / 4), 3},
                           {centre + QPoint(W / 4, H), 4},   {centre, -1}};
    for (const sStep& step : steps)
    {
        MoveOn(target, step.mTo);
        EXPECT_EQ(QPoint(bubble.mTargetX, bubble.mTargetY), step.mTo);
        EXPECT_EQ(bubble.mDirection, step.mSide);
    }
    MoveOn(bubble.mEditWidgets.at(0), QPoint(20, 30));
    EXPECT_EQ(QPoint(bubble.mBubbleX, bubble.mBubbleY), QPoint(20, 30));
    EXPECT_EQ(bubble.mBodyWidget->pos(), QPoint(20, 30));
    EXPECT_EQ(dirty.count(), 1);
}

TEST_F(HelpBubble, EditMode_TakesTheEditedTextCleaned)
{
    cHelpBubble bubble(QStringLiteral("T"), 100, 100, 40, 60, QStringLiteral("One <b>two</b><br />three"), true,
                       nullptr);
    bubble.SetShown(true);
    EXPECT_EQ(bubble.mText, QStringLiteral("One <b>two</b><br />three"));
    bubble.mTextEdit->setHtml(QStringLiteral("a &lt;&amp;&gt; \"q\"|<b>x</b>"));
    EXPECT_EQ(bubble.mText, QStringLiteral("a <&> \"q\"|<b>x</b>"));
    EXPECT_EQ(cHelpBubble::CleanedEditorHtml(QStringLiteral("<style type=\"text/css\">\np { }\n</style><p>x</p>")),
              QStringLiteral("x"));
}

TEST_F(HelpBubble, Tags_RefillWithoutChange_AndRefuseTheFieldSeparator)
{
    cHelpBubble viewing(QStringLiteral("B"), 100, 100, 40, 60, QStringLiteral("Gain"), false, nullptr);
    viewing.SetHelpTags({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(viewing.mTagCombo, nullptr);

    cHelpBubble bubble(QStringLiteral("B"), 100, 100, 40, 60, QStringLiteral("Gain"), true, nullptr);
    QSignalSpy changed(&bubble, &cHelpBubble::TagChanged);
    bubble.SetHelpTags({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C|D")});
    EXPECT_EQ(bubble.mTagCombo->currentText(), QStringLiteral("B"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(bubble.mDirty);

    bubble.mTagCombo->setCurrentIndex(0);
    EXPECT_EQ(bubble.mTag, QStringLiteral("A"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(bubble.mDirty);

    cTraceCapture traces;
    bubble.mTagCombo->setCurrentIndex(2);
    EXPECT_EQ(bubble.mTag, QStringLiteral("A"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(traces.Contains("contains '|'"));
}

TEST_F(HelpBubble, Images_OnlyFromResourcesOrTheHelpFolder)
{
    QTemporaryDir factory;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(factory.isValid() && elsewhere.isValid());
    cFileLocations::SetFactoryDataFolder(factory.path());
    QDir().mkpath(cFileLocations::HelpDirectory());
    QImage picture(10, 6, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    const QString inside = cFileLocations::HelpDirectory() + QStringLiteral("Fader.png");
    const QString outside = elsewhere.filePath(QStringLiteral("Secret.png"));
    ASSERT_TRUE(picture.save(inside) && picture.save(outside));

    cScreenScaling::SetScalingFactor(1.5);
    cTraceCapture traces;
    const QString text = QStringLiteral("<img src=\":FADER:ICON\" /> <img src=\"../%1\" /> <img src=\"../%2\" />"
                                        " <img src=\"../%3/../Fader.png\" />")
                             .arg(inside, outside, elsewhere.path());
    cHelpBubble bubble(QStringLiteral("T"), 0, 0, 0, 0, text, false, nullptr);
    // The pictures are read when the bubble first shows, not when it is made.
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(inside));
    bubble.SetShown(true);
    QTextDocument* document = bubble.mTextEdit->document();
    const QImage icon =
        document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral(":FADERICON"))).value<QImage>();
    EXPECT_EQ(icon.size(), QSize(21, 21));
    const QImage scaled =
        document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("../") + inside)).value<QImage>();
    EXPECT_EQ(scaled.size(), QSize(15, 9));
    EXPECT_EQ(scaled.pixelColor(7, 4), QColor(Qt::green));
    EXPECT_TRUE(document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("../") + outside)).isNull());
    EXPECT_EQ(traces.CountPrinted("neither a resource nor in the help folder"), 2);
    cFileLocations::SetFactoryDataFolder(QString());
}

// The bubble's fixed sizes and colours, and the looks of its parts.
TEST_F(HelpBubble, ConstantsAndColours)
{
    EXPECT_EQ(cHelpBubble::mBorderWidth, 5);
    EXPECT_EQ(cHelpBubble::mCornerRadius, 10.0);
    EXPECT_EQ(cHelpBubble::mGapFraction, 0.25);
    EXPECT_EQ(cHelpBubble::mCornerOffsetFraction, 0.17);
    EXPECT_EQ(cHelpBubble::mOutlineWidth, 2.0);
    EXPECT_EQ(cHelpBubble::mEditWidgetSize, 30);
    EXPECT_EQ(cHelpBubble::mFillColor, QColor(255, 255, 0, 230));

    // Edit mode: white handles and a red delete button, all at alpha 150.
    cHelpBubble editing(QStringLiteral("T"), 100, 100, 40, 60, QStringLiteral("Gain"), true, nullptr);
    EXPECT_EQ(editing.mTextEdit->styleSheet(), QStringLiteral("background-color: #00000000; border: #00000000"));
    EXPECT_EQ(editing.mBubbleHandle->GetColour(), QColor(255, 255, 255, 150));
    EXPECT_EQ(editing.mTargetHandle->GetColour(), QColor(255, 255, 255, 150));
    EXPECT_EQ(editing.mDeleteButton->GetColour(), QColor(255, 0, 0, 150));
    ASSERT_EQ(editing.mEditWidgets.size(), 5);
    const QList<QWidget*> order{editing.mBubbleHandle, editing.mTargetHandle, editing.mTagCombo, editing.mDeleteButton,
                                editing.mTextEdit};
    EXPECT_EQ(editing.mEditWidgets, order);

    // Painted: the box's fill in the fill colour, the outline opaque black.
    QWidget window;
    window.resize(300, 200);
    auto* bubble = new cHelpBubble(QStringLiteral("T"), 60, 60, 20, 20, QStringLiteral("Gain"), false, &window);
    bubble->SetShown(true);
    bubble->show();
    QImage image(window.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const int right = 60 + bubble->mBubbleSize.width();
    const int bottom = 60 + bubble->mBubbleSize.height();
    const QColor fill = image.pixelColor((60 + right) / 2, bottom - 3);
    EXPECT_EQ(fill, QColor(255, 255, 0, 230)) << fill.name(QColor::HexArgb).toStdString();
    EXPECT_EQ(image.pixelColor((60 + right) / 2, bottom), QColor(0, 0, 0, 255));
}

// Bubbles pointing out from every side, rendered into the gallery and probed
// for their fill inside the box and along the tip.
TEST_F(HelpBubble, Gallery_BubblesOnEachTipSide)
{
    QWidget window;
    window.resize(900, 420);
    struct sBubble
    {
        QPoint mBox;
        QPoint mTarget;
        int mSide;
    };
    const sBubble bubbles[] = {
        {{40, 80}, {30, 20}, 0},     {{250, 80}, {380, 20}, 1},   {{460, 60}, {640, 50}, 2},
        {{700, 60}, {880, 110}, 3},  {{40, 250}, {190, 400}, 4},  {{250, 250}, {240, 400}, 5},
        {{560, 250}, {470, 300}, 6}, {{760, 270}, {700, 255}, 7},
    };
    std::vector<cHelpBubble*> made;
    for (const sBubble& b : bubbles)
    {
        auto* bubble = new cHelpBubble(QStringLiteral("T"), b.mBox.x(), b.mBox.y(), b.mTarget.x(), b.mTarget.y(),
                                       QStringLiteral("<b>Side %1</b><br />points here").arg(b.mSide), false, &window);
        bubble->SetShown(true);
        bubble->show();
        made.push_back(bubble);
    }
    QImage image(window.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_TRUE(FormTest::SaveToGallery(image, QStringLiteral("HelpBubbles")));

    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 &&
               std::abs(a.blue() - b.blue()) <= 1 && std::abs(a.alpha() - b.alpha()) <= 1;
    };
    for (size_t i = 0; i < made.size(); ++i)
    {
        const cHelpBubble* bubble = made[i];
        SCOPED_TRACE(bubble->mDirection);
        EXPECT_EQ(bubble->mDirection, bubbles[i].mSide);
        const QRect box(bubble->mBubbleX, bubble->mBubbleY, bubble->mBubbleSize.width(), bubble->mBubbleSize.height());
        // Below the text, inside the outline.
        const QPoint fill(box.center().x(), box.bottom() - 4);
        EXPECT_TRUE(near(image.pixelColor(fill), cHelpBubble::mFillColor))
            << image.pixelColor(fill).name(QColor::HexArgb).toStdString();
        // Along the middle of the tip, a third of the way out from its base.
        const QPointF target(bubble->mTargetX, bubble->mTargetY);
        const auto base =
            TipBase(cHelpBubble::Outline(box.x(), box.y(), bubble->mBubbleSize, target, bubble->mDirection), target);
        const QPointF middle = (base.first + base.second) / 2;
        const QPointF probe = middle + (target - middle) / 3;
        EXPECT_TRUE(near(image.pixelColor(probe.toPoint()), cHelpBubble::mFillColor)) << probe.x() << ", " << probe.y();
        // The outline is opaque black.
        EXPECT_EQ(image.pixelColor(box.center().x(), box.bottom()).alpha(), 255);
    }
    EXPECT_EQ(image.pixelColor(5, 5).alpha(), 0);
}
} // namespace HelpBubbleTest
