#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/PictureWords.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TestSupport/WaitUntil.h"
#include "WidgetTestSupport.h"

#include <QAbstractAnimation>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScrollArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <thread>

namespace
{
using WidgetTest::Settle;

class TextFitCheck : public testing::Test
{
protected:
    void SetUp() override
    {
        WidgetTest::InitFonts();
        mPage.resize(300, 200);
    }

    cFontManager& Fonts() { return *cFontManager::Instance(); }

    QString Found() const
    {
        QStringList lines;
        for (const sTextMisfit& misfit : cTextFitCheck::Check({const_cast<QWidget*>(&mPage)}, {}))
            lines << misfit.Describe();
        return lines.join(QLatin1Char('\n'));
    }

    QWidget mPage;
};

// A caption and the control it labels, as a popup lays them out: the caption
// is as wide as its text, the holder as wide as the place it is given.
struct sCaptionCase
{
    const char* mText;
    sFontStyle cFontManager::*mStyle;
    int mHolderWidth;
    bool mCut;
};

TEST_F(TextFitCheck, ACaptionWiderThanTheControlItLabelsIsCut)
{
    const sCaptionCase cases[] = {
        // The 14-point title style: "Temperature" loses its last letters to
        // a 90-wide field's holder.
        {"Temperature", &cFontManager::mWhite14, 90, true},
        {"Temperature", &cFontManager::mWhite14, 160, false},
        {"Units", &cFontManager::mWhite14, 90, false},
    };
    for (const sCaptionCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.mText) + " in " + std::to_string(c.mHolderWidth));
        const sFontStyle& style = Fonts().*c.mStyle;
        const int textWidth = QFontMetrics(style.mFont->mFont).horizontalAdvance(QLatin1String(c.mText));
        ASSERT_EQ(textWidth > c.mHolderWidth + 2, c.mCut) << "the text is " << textWidth << " wide";

        auto* field = new QWidget;
        field->setFixedSize(80, 40);
        auto* holder = new cLabeledComponent(&mPage);
        holder->Init(QLatin1String(c.mText), style, field, 2, LABEL_ABOVE);
        holder->setGeometry(100, 60, c.mHolderWidth, 65);
        mPage.show();
        Settle();

        const QString found = Found();
        const QString cut = QStringLiteral("\"%1\": cut by %2").arg(QLatin1String(c.mText), holder->objectName());
        if (c.mCut)
            EXPECT_TRUE(found.contains(cut)) << found.toStdString();
        else
            EXPECT_TRUE(found.isEmpty()) << found.toStdString();
        delete holder;
    }
}

// A word-wrapped label whose text takes more lines than its box holds has
// its last line cut, though the box is taller than one line: the room above
// and below the letters is a share of one line, not of all of them. The
// box is a line and a half high, as an options tab's 30 pixels are for its
// caption on a scaled screen.
struct sWrappedCase
{
    const char* mWhy;
    double mWidthShare; // of the text's one-line width
    double mLines;      // the box's height, in lines of the font
    bool mCut;
};

TEST_F(TextFitCheck, AWrappedTextTallerThanItsBoxIsCut)
{
    const sWrappedCase cases[] = {
        {"wrapped in two, a line and a half high", 0.75, 1.5, true},
        {"wrapped in two, two lines high", 0.75, 2.1, false},
        {"on one line, a line and a half high", 1.1, 1.5, false},
    };
    const QString caption = QStringLiteral("Strip Assignment Options");
    const sFontStyle& style = Fonts().mWhite14;
    const QFontMetrics metrics(style.mFont->mFont);
    for (const sWrappedCase& c : cases)
    {
        SCOPED_TRACE(c.mWhy);
        auto* label = new cTextDisplay(caption, style, &mPage);
        label->setObjectName(QStringLiteral("Caption"));
        label->setGeometry(10, 10, int(c.mWidthShare * metrics.horizontalAdvance(caption)),
                           int(c.mLines * metrics.height()));
        mPage.show();
        Settle();
        QString shown;
        QRect area, needed;
        label->ShownText(&shown, &area, &needed);
        ASSERT_EQ(qRound(double(needed.height()) / metrics.height()), c.mWidthShare < 1 ? 2 : 1)
            << "two lines when narrower";

        const QString found = Found();
        if (c.mCut)
            EXPECT_TRUE(found.contains(QStringLiteral("Caption \"%1\": cut: needs").arg(caption)))
                << found.toStdString();
        else
            EXPECT_TRUE(found.isEmpty()) << found.toStdString();
        delete label;
    }
}

// What a page places past a box's edge on purpose is not cut there: a panel
// slid half out, a label scrolled out of sight, a tall text in a scroll
// area's view.
TEST_F(TextFitCheck, TextsPlacedAsideOfTheirBoxAreNotCut)
{
    auto* slid = new QWidget(&mPage);
    slid->setGeometry(220, 0, 160, 40);
    auto* slidText = new cTextDisplay(QStringLiteral("Slid half out"), Fonts().mWhite12, slid);
    slidText->setGeometry(0, 0, 160, 40);

    auto* gone = new cTextDisplay(QStringLiteral("Scrolled away"), Fonts().mWhite12, &mPage);
    gone->setGeometry(0, 400, 160, 40);

    auto* area = new QScrollArea(&mPage);
    area->setGeometry(0, 60, 200, 60);
    auto* tall = new cTextDisplay(QStringLiteral("One\nTwo\nThree\nFour\nFive\nSix"), Fonts().mWhite12, nullptr);
    tall->setFixedSize(180, 200);
    area->setWidget(tall);

    mPage.show();
    Settle();
    EXPECT_TRUE(Found().isEmpty()) << Found().toStdString();
}

// Two labels side by side on one line, each whole in its own box, as an
// analyser's band labels stand: with less than two pixels between their
// letters they read as one word ("1k251k6"), unless the second is a
// value's units, read on from the value ("27" " dB").
struct sNeighbourCase
{
    const char* mWhy;
    int mGap; // between the first's letters and the second's
    bool mUnits;
    bool mRunInto;
};

TEST_F(TextFitCheck, LabelsSideBySideLessThanTwoPixelsApartRunIntoEachOther)
{
    const sNeighbourCase cases[] = {
        {"a pixel over each other", -1, false, true},
        {"touching", 0, false, true},
        {"a pixel apart", 1, false, true},
        {"two pixels apart", 2, false, false},
        {"a value's units touching it", 0, true, false},
    };
    for (const sNeighbourCase& c : cases)
    {
        SCOPED_TRACE(c.mWhy);
        auto* first = new cTextDisplay(QStringLiteral("1k25"), Fonts().mWhite12, &mPage);
        auto* second = new cTextDisplay(QStringLiteral("1k6"), Fonts().mWhite12, &mPage);
        if (c.mUnits)
            second->SetReadOnFromTheTextBefore(true);
        for (cTextDisplay* label : {first, second})
            label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        first->setGeometry(20, 20, first->contentSize().width() + 4, 30);
        second->setGeometry(0, 20, second->contentSize().width() + 4, 30);
        QString text;
        QRect area, firstLetters, secondLetters;
        first->ShownText(&text, &area, &firstLetters);
        second->ShownText(&text, &area, &secondLetters);
        second->move(first->x() + firstLetters.right() + 1 + c.mGap - secondLetters.left(), 20);
        first->show();
        second->show();
        mPage.show();
        Settle();

        const QString found = Found();
        if (c.mRunInto)
            EXPECT_TRUE(found.contains(QStringLiteral("\"1k25\": runs into \"1k6\""))) << found.toStdString();
        else
            EXPECT_TRUE(found.isEmpty()) << found.toStdString();
        delete first;
        delete second;
    }
}

// Qt Quick texts: a line wider than a box that clips it is cut wherever the
// box places it, one that fits is not cut by being slid half out; a line
// wider than its own box, or lines wrapped taller than it, run over it where
// nothing clips them.
TEST_F(TextFitCheck, AQuickTextWiderThanItsClippingBoxIsCut_OrThanItsOwnRunsOverIt)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick 2.0
        Item {
            width: 300; height: 200
            Rectangle {
                objectName: "narrow"; x: 10; y: 10; width: 60; height: 40; clip: true
                Text { objectName: "wide"; text: "Temperature"; font.pixelSize: 20 }
            }
            Rectangle {
                objectName: "sliding"; x: 10; y: 100; width: 200; height: 40; clip: true
                Text { objectName: "slid"; x: 150; text: "Units"; font.pixelSize: 20 }
            }
            Text { objectName: "running"; x: 10; y: 150; width: 60; text: "Reset for Undo"; font.pixelSize: 20 }
            Text {
                objectName: "wrapped"; x: 220; y: 150; width: 70; height: 34
                wrapMode: Text.WordWrap; text: "Reset Undo"; font.pixelSize: 20
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto* root = qobject_cast<QQuickItem*>(made.get());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    auto* wide = root->findChild<QQuickItem*>(QStringLiteral("wide"));
    ASSERT_NE(wide, nullptr);
    ASSERT_GT(wide->width(), 60 + 2);

    const QList<sTextMisfit> misfits = cTextFitCheck::CheckItem(root, QRectF(0, 0, 300, 200), QStringLiteral("page"));
    ASSERT_EQ(misfits.size(), 3);
    EXPECT_EQ(misfits[0].mText, QStringLiteral("Temperature"));
    EXPECT_TRUE(misfits[0].mHow.startsWith(QLatin1String("cut by narrow"))) << misfits[0].mHow.toStdString();
    EXPECT_EQ(misfits[1].mText, QStringLiteral("Reset for Undo"));
    EXPECT_TRUE(misfits[1].mHow.startsWith(QLatin1String("passes its box: needs"))) << misfits[1].mHow.toStdString();
    // Wrapped into two lines in a box about a line and a half high.
    EXPECT_EQ(misfits[2].mText, QStringLiteral("Reset Undo"));
    EXPECT_TRUE(misfits[2].mHow.startsWith(QLatin1String("passes its box: needs"))) << misfits[2].mHow.toStdString();
}

// A row of tabs that runs under a key painted after it, as a page lays out
// a bar of tabs and the keys at its right: the tab under the key is
// covered; a text under a see-through frame, one over a key painted before
// it, one whose neighbour's face is scrolled out of its clipping box, and
// one under a panel laid over it whole (not read then) are not.
TEST_F(TextFitCheck, AQuickTextPartlyUnderAControlPaintedAfterItIsCovered)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick 2.0
        Item {
            width: 300; height: 200
            Row {
                x: 10; y: 10; spacing: 4
                Text { objectName: "first"; text: "Port 1"; font.pixelSize: 12 }
                Text { objectName: "last"; text: "Port 3"; font.pixelSize: 12 }
            }
            Item {
                x: 72; y: 5
                Rectangle { objectName: "plusKey"; width: 30; height: 30; radius: 15; color: "white" }
            }
            Text { objectName: "framed"; x: 10; y: 60; text: "Framed"; font.pixelSize: 12 }
            Rectangle { x: 5; y: 55; width: 60; height: 25; color: "transparent"; border.width: 1 }
            Rectangle { x: 100; y: 55; width: 60; height: 25; color: "grey" }
            Text { objectName: "onKey"; x: 105; y: 60; text: "On key"; font.pixelSize: 12 }
            Text { objectName: "scrolled"; x: 10; y: 110; text: "Scrolled"; font.pixelSize: 12 }
            Item {
                x: 0; y: 140; width: 200; height: 40; clip: true
                Rectangle { objectName: "rowAway"; y: -30; width: 100; height: 25; color: "grey" }
            }
            Text { objectName: "shaded"; x: 200; y: 110; text: "Shaded"; font.pixelSize: 12 }
            Rectangle { x: 190; y: 100; width: 100; height: 40; color: "#20242a" }
        })",
                      QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto* root = qobject_cast<QQuickItem*>(made.get());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    auto* last = root->findChild<QQuickItem*>(QStringLiteral("last"));
    ASSERT_NE(last, nullptr);
    // Laid out: the second tab's last letters run under the key at 72
    // (one over a text's middle is a panel laid over it, not read then).
    ASSERT_GT(last->mapToScene(QPointF(last->width(), 0)).x(), 72 + 4);
    ASSERT_LT(last->mapToScene(QPointF(last->width() / 2, 0)).x(), 72);

    const QList<sTextMisfit> misfits = cTextFitCheck::CheckItem(root, QRectF(0, 0, 300, 200), QStringLiteral("page"));
    QStringList found;
    for (const sTextMisfit& misfit : misfits)
        found << misfit.Describe();
    ASSERT_EQ(misfits.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(misfits[0].mText, QStringLiteral("Port 3"));
    EXPECT_EQ(misfits[0].mHow, QStringLiteral("covered by plusKey")) << misfits[0].mHow.toStdString();
}

// A scene made from its text and laid, at the size given, in the view;
// null where it could not be made.
QQuickItem* ShowScene(QQuickWidget& view, const char* qml, const QSizeF& size, std::unique_ptr<QObject>& made)
{
    QQmlComponent component(view.engine());
    component.setData(qml, QUrl());
    made.reset(component.create(view.rootContext()));
    auto* root = qobject_cast<QQuickItem*>(made.get());
    if (root == nullptr)
    {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    root->setParentItem(view.quickWindow()->contentItem());
    root->setSize(size);
    return root;
}

// What a check made now would measure on its way: a slide a behaviour
// makes, a block fading in; until each has come to rest. Not a spinner
// that turns for ever, nor what a hidden item animates.
TEST_F(TextFitCheck, WhatIsShownMovesUntilItsAnimationsEnd)
{
    QQuickWidget view(&mPage);
    view.setGeometry(0, 0, 300, 200);
    std::unique_ptr<QObject> made;
    QQuickItem* root = ShowScene(view, R"(
        import QtQuick 2.0
        Rectangle {
            color: "black"
            Rectangle { objectName: "sliding"; width: 40; height: 20; Behavior on x { NumberAnimation { duration: 300 } } }
            Rectangle { objectName: "block"; y: 40; width: 40; height: 20 }
            Item { objectName: "hidden"; visible: false }
            Rectangle {
                y: 80; width: 20; height: 20
                NumberAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
            }
        })",
                                 QSizeF(300, 200), made);
    ASSERT_NE(root, nullptr);
    mPage.show();
    Settle();
    auto* sliding = root->findChild<QQuickItem*>(QStringLiteral("sliding"));
    auto* block = root->findChild<QQuickItem*>(QStringLiteral("block"));
    auto* hidden = root->findChild<QQuickItem*>(QStringLiteral("hidden"));
    ASSERT_TRUE(sliding && block && hidden);
    const auto moving = [this]() { return cTextFitCheck::Moving({&mPage}, {}); };
    EXPECT_FALSE(moving()) << "the spinner alone turns";

    const auto fade = [](QQuickItem* item, const char* property, double to) {
        auto* animation = new QPropertyAnimation(item, property, item);
        animation->setEndValue(to);
        animation->setDuration(300);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        return animation;
    };
    const struct
    {
        const char* mName;
        std::function<void()> mStart;
        std::function<bool()> mAtItsEnd;
    } cases[] = {
        {"a slide", [&]() { QQmlProperty::write(sliding, QStringLiteral("x"), 200); },
         [&]() { return sliding->x() == 200; }},
        {"a fade",
         [&]() {
             block->setOpacity(0.0);
             fade(block, "opacity", 1.0);
         },
         [&]() { return block->opacity() == 1.0; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        c.mStart();
        EXPECT_TRUE(moving());
        EXPECT_FALSE(c.mAtItsEnd());
        ASSERT_TRUE(WaitUntil([&]() { return !moving(); }, 20000));
        EXPECT_TRUE(c.mAtItsEnd());
    }

    const QPropertyAnimation* unseen = fade(hidden, "x", 100);
    EXPECT_FALSE(moving());
    EXPECT_EQ(unseen->state(), QAbstractAnimation::Running);
}

// The contrast of colour pairs whose ratios the web's accessibility
// guidelines publish, either way round.
struct sContrastCase
{
    QColor mText;
    QColor mGround;
    double mRatio;
};

TEST(TextLegibility, TheContrastOfTwoColoursIsTheRatioOfTheirLuminances)
{
    const sContrastCase cases[] = {
        {QColor(0, 0, 0), QColor(255, 255, 255), 21.0},
        {QColor(0x76, 0x76, 0x76), QColor(255, 255, 255), 4.54},
        {QColor(0x94, 0x94, 0x94), QColor(255, 255, 255), 3.03},
        {QColor(0x95, 0x95, 0x95), QColor(255, 255, 255), 2.99},
        {QColor(255, 0, 0), QColor(255, 255, 255), 4.00},
        {QColor(255, 255, 255), QColor(255, 255, 255), 1.0},
    };
    for (const sContrastCase& c : cases)
    {
        SCOPED_TRACE(c.mText.name().toStdString() + " on " + c.mGround.name().toStdString());
        EXPECT_NEAR(TextLegibility::ContrastRatio(c.mText, c.mGround), c.mRatio, 0.006);
        EXPECT_NEAR(TextLegibility::ContrastRatio(c.mGround, c.mText), c.mRatio, 0.006);
        EXPECT_EQ(TextLegibility::ContrastFault(c.mText, c.mGround).isEmpty(), c.mRatio >= 3.0);
    }
}

// A text colour made readable over its ground: as it is where it reads at
// 3 : 1, otherwise the least hundredths of the way to white (on a dark
// ground) or to black (on a light one) that read; a colour not shown stays.
TEST(TextLegibility, AColourIsMixedWithWhiteOrBlackTheLeastThatReadsOverItsGround)
{
    const QColor slate(82, 87, 92);
    const struct
    {
        QColor mText;
        QColor mGround;
        QColor mReadable;
    } cases[] = {
        {QColor(140, 197, 64), slate, QColor(140, 197, 64)},
        {QColor(237, 28, 36), slate, QColor(245, 135, 139)},
        {QColor(0, 0, 0), slate, QColor(168, 168, 168)},
        {QColor(249, 237, 50), QColor(255, 255, 255), QColor(159, 152, 32)},
        {QColor(0, 0, 0, 0), slate, QColor(0, 0, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextLegibility::ReadableOn(c.mText, c.mGround), c.mReadable) << c.mText.name().toStdString();
}

// What lies under a text, read from a key's face with a darker rim round
// it and the text's letters painted over it: the face, however near its
// colour the text is.
TEST(TextLegibility, TheGroundOfATextIsItsFace_EvenWhereTheTextIsFaint)
{
    const QColor rim(30, 30, 30);
    const struct
    {
        QColor mFace;
        QColor mText;
    } cases[] = {
        {QColor(32, 36, 42), QColor(255, 255, 255)},  {QColor(99, 99, 99), QColor(128, 128, 128)},
        {QColor(88, 89, 91), QColor(128, 128, 128)},  {QColor(150, 150, 150), QColor(110, 110, 110)},
        {QColor(0, 173, 238), QColor(128, 128, 128)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mText.name().toStdString() + " on " + c.mFace.name().toStdString());
        QImage key(100, 24, QImage::Format_ARGB32);
        key.fill(rim);
        QPainter painter(&key);
        painter.fillRect(QRect(2, 3, 96, 18), c.mFace);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(14);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(c.mText);
        painter.drawText(key.rect(), Qt::AlignCenter, QStringLiteral("Apply"));
        painter.end();
        EXPECT_EQ(TextLegibility::GroundOf(key, key.rect(), c.mText), c.mFace);
    }
}

// A style already at the readable floor, too wide for its box: its letters
// are made narrower at the floor's height, not a pixel smaller.
TEST(FittedTextStyle, AStyleAtTheReadableFloorIsNarrowedNotMadeSmaller)
{
    sFont font;
    font.mFont = QFont(QStringLiteral("Arial"));
    font.mFont.setPixelSize(cFittedTextStyle::cSmallestPixels);
    const QColor white(255, 255, 255);
    const sFontStyle style(&font, &white);
    QWidget parent;
    cTextDisplay display(QStringLiteral("Bus Unavailable"), style, &parent);
    const int wide = QFontMetrics(font.mFont).horizontalAdvance(display.GetText());
    display.resize(wide * 3 / 4, 14);
    cFittedTextStyle fitted;
    fitted.Apply(style, {&display});
    EXPECT_EQ(QFontInfo(display.ShownFont()).pixelSize(), 8);
    EXPECT_LT(display.ShownFont().stretch(), 100);
    EXPECT_TRUE(cFittedTextStyle::Fits(&display));
}

// A text display's text, on the page's ground: it is too small under 8
// pixels, too faint under 3 : 1 against the ground as the page shows it
// (its own background where it draws one), switched off or on.
struct sLegibilityCase
{
    const char* mWhy;
    int mPixels;
    QColor mText;
    QColor mBackground; // the display's own; invalid for none
    bool mSmall;
    bool mFaint;
    // A switched-off control's text is read as well.
    bool mDisabled = false;
};

class TextLegibilityCheck : public TextFitCheck
{
protected:
    void SetUp() override
    {
        TextFitCheck::SetUp();
        QPalette palette = mPage.palette();
        palette.setColor(QPalette::Window, cPageGround);
        mPage.setPalette(palette);
        mPage.setAutoFillBackground(true);
    }

    // The page's texts of the fault, or the pictures' (which the check
    // keeps from their painting on, for the whole program).
    QStringList Faults(eTextFault fault, bool inPictures = false) const
    {
        QStringList lines;
        for (const sTextMisfit& misfit :
             cTextFitCheck::Check({const_cast<QWidget*>(&mPage)}, {}, eTextCheck::FitAndLegibility))
            if (misfit.mFault == fault && misfit.mWhere.startsWith(QLatin1String(cInPictures)) == inPictures)
                lines << misfit.Describe();
        return lines;
    }
    static constexpr char cInPictures[] = "a picture";
    // A scene of the items given over the screens' ground, shown 300 by 200
    // in a view on the page.
    QQuickItem* ShowOnPage(const char* items)
    {
        mView = std::make_unique<QQuickWidget>(&mPage);
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->setGeometry(0, 0, 300, 200);
        mView->setSource(QUrl());
        const QByteArray qml = QByteArrayLiteral("import QtQuick 2.0\nRectangle {\n    color: \"#20242a\"\n") + items +
                               QByteArrayLiteral("\n}\n");
        return ShowScene(*mView, qml.constData(), QSizeF(300, 200), mMade);
    }
    std::unique_ptr<QQuickWidget> mView;
    std::unique_ptr<QObject> mMade;

    // The screens' dark blue-grey.
    const QColor cPageGround{32, 36, 42};
};

TEST_F(TextLegibilityCheck, ADisplaysTextUnder8PixelsOrUnder3To1IsReported)
{
    const sLegibilityCase cases[] = {
        {"white, 7 px", 7, QColor(255, 255, 255), QColor(), true, false},
        {"white, 8 px", 8, QColor(255, 255, 255), QColor(), false, false},
        {"dark grey on the ground", 12, QColor(70, 70, 70), QColor(), false, true},
        {"mid grey on the ground", 12, QColor(150, 150, 150), QColor(), false, false},
        {"dark grey on its own grey", 12, QColor(64, 64, 64), QColor(128, 128, 128), false, true},
        {"black on its own grey", 12, QColor(0, 0, 0), QColor(128, 128, 128), false, false},
        {"dark grey on the ground, disabled", 12, QColor(68, 68, 68), QColor(), false, true, true},
        {"mid grey on the ground, disabled", 12, QColor(150, 150, 150), QColor(), false, false, true},
        {"its own ground's colour, disabled: hidden", 12, QColor(32, 36, 42), QColor(), false, false, true},
        {"white, 7 px, disabled", 7, QColor(255, 255, 255), QColor(), true, false, true},
    };
    for (const sLegibilityCase& c : cases)
    {
        SCOPED_TRACE(c.mWhy);
        sFont font;
        font.mFont = QFont(QStringLiteral("DejaVu Sans"));
        font.mFont.setPixelSize(c.mPixels);
        const QColor colour = c.mText;
        auto* label = new cTextDisplay(QStringLiteral("Mute"), sFontStyle(&font, &colour), &mPage);
        label->setObjectName(QStringLiteral("Legend"));
        if (c.mBackground.isValid())
            label->SetBackground(c.mBackground);
        label->setGeometry(10, 10, 120, 40);
        label->setEnabled(!c.mDisabled);
        label->show();
        mPage.show();
        Settle();

        const QStringList small = Faults(eTextFault::Size);
        const QStringList faint = Faults(eTextFault::Contrast);
        EXPECT_EQ(small.size(), c.mSmall ? 1 : 0) << small.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(faint.size(), c.mFaint ? 1 : 0) << faint.join(QLatin1Char('\n')).toStdString();
        if (c.mSmall && !small.isEmpty())
            EXPECT_TRUE(small.first().startsWith(QLatin1String("Legend \"Mute\": drawn 7.0 px high")))
                << small.first().toStdString();
        delete label;
    }
}

// Texts a widget paints itself, and texts painted into a picture: the
// widget's as the page shows them, the picture's against its own pixels.
class cPaintingWidget : public QWidget
{
public:
    cPaintingWidget(QWidget* parent, QColor text, int pixels)
        : QWidget(parent)
        , mText(text)
        , mPixels(pixels)
    {
        setObjectName(QStringLiteral("Graph"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(mPixels);
        painter.setFont(font);
        painter.setPen(mText);
        PaintedTexts::Draw(painter, rect(), Qt::AlignCenter, QStringLiteral("20k"));
    }

private:
    QColor mText;
    int mPixels;
};

bool WaitUntilPainted(const QWidget* widget)
{
    return WaitUntil([widget]() { return !PaintedTexts::Of(widget).isEmpty(); });
}

TEST_F(TextLegibilityCheck, TextsPaintedIntoAWidgetOrAPictureAreCheckedToo)
{
    PaintedTexts::SwitchOn();
    {
        SCOPED_TRACE("dark grey, 6 px, on the widget's grey");
        auto* graph = new cPaintingWidget(&mPage, QColor(90, 90, 90), 6);
        graph->setGeometry(20, 20, 100, 40);
        graph->show();
        mPage.show();
        Settle();
        ASSERT_TRUE(WaitUntilPainted(graph));
        EXPECT_EQ(Faults(eTextFault::Size),
                  QStringList{QStringLiteral("Graph \"20k\": drawn 6.0 px high, under 8 px")});
        const QStringList faint = Faults(eTextFault::Contrast);
        ASSERT_EQ(faint.size(), 1);
        EXPECT_TRUE(faint.first().startsWith(QLatin1String("Graph \"20k\": contrast 1.")))
            << faint.first().toStdString();
        delete graph;
    }
    {
        SCOPED_TRACE("black, 10 px, on the widget's grey");
        auto* graph = new cPaintingWidget(&mPage, QColor(0, 0, 0), 10);
        graph->setGeometry(20, 20, 100, 40);
        graph->show();
        mPage.show();
        Settle();
        ASSERT_TRUE(WaitUntilPainted(graph));
        EXPECT_TRUE(Faults(eTextFault::Size).isEmpty());
        EXPECT_TRUE(Faults(eTextFault::Contrast).isEmpty())
            << Faults(eTextFault::Contrast).join(QLatin1Char('\n')).toStdString();
        delete graph;
    }
    {
        SCOPED_TRACE("a picture: grey on a lighter grey, then white on black");
        QImage picture(80, 30, QImage::Format_ARGB32);
        picture.fill(QColor(150, 150, 150));
        QPainter painter(&picture);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(QColor(110, 110, 110));
        PaintedTexts::Draw(painter, picture.rect(), Qt::AlignCenter, QStringLiteral("Echo"));
        painter.fillRect(picture.rect(), Qt::black);
        painter.setPen(Qt::white);
        PaintedTexts::Draw(painter, picture.rect(), Qt::AlignCenter, QStringLiteral("Chorus"));
        painter.end();
        const QStringList faint = Faults(eTextFault::Contrast, true);
        ASSERT_EQ(faint.size(), 1) << faint.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faint.first().startsWith(QLatin1String("a picture \"Echo\": contrast 1.")))
            << faint.first().toStdString();
    }
}

// Texts painted side by side into one picture keep the gap two words keep
// apart, as shown texts do; a text painted over another, or beside one in
// another picture, does not run into it.
TEST_F(TextLegibilityCheck, TextsPaintedIntoAPictureLessThanTwoPixelsApartRunIntoEachOther)
{
    PaintedTexts::SwitchOn();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    const QFontMetricsF metrics(font);
    const QString first = QStringLiteral("1k25");
    const QString second = QStringLiteral("1k6");
    // The two labels, the second so far right of the first's end; the
    // picture filled again before the second where asked.
    const auto paint = [&](double gap, bool fillBetween) {
        QImage picture(120, 20, QImage::Format_ARGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(Qt::white);
        const QRectF one(10, 2, metrics.horizontalAdvance(first), 14);
        PaintedTexts::Draw(painter, one, Qt::AlignLeft | Qt::AlignVCenter, first);
        if (fillBetween)
            painter.fillRect(picture.rect(), Qt::black);
        PaintedTexts::Draw(painter, QRectF(one.right() + gap, 2, metrics.horizontalAdvance(second), 14),
                           Qt::AlignLeft | Qt::AlignVCenter, second);
    };
    const auto runsInto = [&]() {
        QStringList lines;
        for (const QString& line : Faults(eTextFault::Fit, true))
            if (line.contains(QLatin1String("runs into \"1k25\"")))
                lines << line;
        return lines;
    };
    paint(4, false);
    paint(-metrics.horizontalAdvance(second), true);
    EXPECT_TRUE(runsInto().isEmpty()) << runsInto().join(QLatin1Char('\n')).toStdString();
    // Two pictures, one label each, side by side as they are shown.
    for (const QString& text : {first, second})
    {
        QImage picture(120, 20, QImage::Format_ARGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(Qt::white);
        const double left = text == first ? 10 : 10 + metrics.horizontalAdvance(first) + 0.5;
        PaintedTexts::Draw(painter, QRectF(left, 2, 40, 14), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    EXPECT_TRUE(runsInto().isEmpty()) << runsInto().join(QLatin1Char('\n')).toStdString();
    paint(0.5, false);
    const QStringList touching = runsInto();
    ASSERT_EQ(touching.size(), 1);
    EXPECT_TRUE(touching.first().startsWith(QLatin1String("a picture \"1k6\": runs into \"1k25\" (a picture): 0.")))
        << touching.first().toStdString();
}

// Pictures are painted on other threads too (Qt Quick's image reader asks
// the image providers there): texts painted into pictures on two threads at
// once are each noted, none lost, and the notes of one picture are not
// those of another's painted meanwhile.
TEST_F(TextLegibilityCheck, TextsPaintedIntoPicturesOnTwoThreadsAtOnceAreEachNoted)
{
    PaintedTexts::SwitchOn();
    constexpr int cPictures = 300;
    const auto paint = [](int thread) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(5);
        for (int i = 0; i < cPictures; ++i)
        {
            QImage picture(60, 20, QImage::Format_ARGB32);
            picture.fill(Qt::black);
            QPainter painter(&picture);
            painter.setFont(font);
            painter.setPen(Qt::white);
            PaintedTexts::Draw(painter, QRectF(2, 2, 50, 14), Qt::AlignLeft | Qt::AlignVCenter,
                               QStringLiteral("t%1p%2").arg(thread).arg(i));
        }
    };
    std::thread other(paint, 1);
    paint(0);
    other.join();
    int noted = 0;
    for (const sPaintedText& text : PaintedTexts::UnreadableInPictures())
        if (text.mText.startsWith(QLatin1Char('t')) && text.mText.contains(QLatin1Char('p')))
        {
            ++noted;
            EXPECT_TRUE(text.mRunsInto.isEmpty())
                << text.mText.toStdString() << " runs into " << text.mRunsInto.toStdString();
        }
    EXPECT_EQ(noted, 2 * cPictures);
}

// Qt Quick texts as their view shows them: a size scaled below 8 pixels by
// its parent, and a grey on a grey; not one a panel hides.
TEST_F(TextLegibilityCheck, AQuickTextIsCheckedAtItsScaledSizeAgainstWhatIsUnderIt)
{
    QQuickItem* root = ShowOnPage(R"(
            Item {
                scale: 0.5; transformOrigin: Item.TopLeft
                Text { objectName: "halved"; x: 10; y: 10; text: "Sel"; color: "white"; font.pixelSize: 14 }
            }
            Text { objectName: "whole"; x: 10; y: 60; text: "Mix"; color: "white"; font.pixelSize: 14 }
            Rectangle {
                x: 10; y: 100; width: 120; height: 40; color: "#808080"
                Text { objectName: "grey"; anchors.centerIn: parent; text: "Group"; color: "#505050"; font.pixelSize: 14 }
            }
            Rectangle {
                x: 150; y: 100; width: 120; height: 40; color: "#808080"
                Text { objectName: "covered"; anchors.centerIn: parent; text: "Under"; color: "#505050"; font.pixelSize: 6 }
            }
            // A shade laid over the last while something is shown over the
            // page: its text is not to be read then.
            Rectangle { x: 140; y: 90; width: 150; height: 60; color: "#e620242a" }
        )");
    ASSERT_NE(root, nullptr);
    mPage.show();
    Settle();

    const QStringList small = Faults(eTextFault::Size);
    ASSERT_EQ(small.size(), 1) << small.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(small.first().contains(QLatin1String("halved \"Sel\": drawn 7.0 px high")))
        << small.first().toStdString();
    const QStringList faint = Faults(eTextFault::Contrast);
    ASSERT_EQ(faint.size(), 1) << faint.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(faint.first().contains(QLatin1String("grey \"Group\": contrast"))) << faint.first().toStdString();
}

// Qt Quick draws a size in points to the nearest half point, in whole pixels:
// a text whose points would make 16 pixels but whose half points make 15,
// halved by its parent, is drawn 7.5 pixels high, under 8.
TEST_F(TextLegibilityCheck, AQuickTextSizedInPointsIsMeasuredAtTheHalfPointItIsDrawnIn)
{
    const auto pixels = [](double points) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        return QFontInfo(font).pixelSize();
    };
    double points = 0;
    for (int hundredths = 1000; hundredths < 1400 && points == 0; ++hundredths)
        if (pixels(hundredths / 100.0) == 16 && pixels(std::round(hundredths / 50.0) / 2) == 15)
            points = hundredths / 100.0;
    ASSERT_GT(points, 0) << "no size in points whose half point draws a pixel less at these dots per inch";

    QQuickItem* root = ShowOnPage(R"(
            Text {
                objectName: "halved"; x: 10; y: 10; scale: 0.5; transformOrigin: Item.TopLeft
                text: "Shift"; color: "white"; font.pointSize: 12
            }
        )");
    ASSERT_NE(root, nullptr);
    auto* text = root->findChild<QQuickItem*>(QStringLiteral("halved"));
    ASSERT_NE(text, nullptr);
    QFont font = text->property("font").value<QFont>();
    font.setPointSizeF(points);
    text->setProperty("font", font);
    mPage.show();
    Settle();

    const QStringList small = Faults(eTextFault::Size);
    ASSERT_EQ(small.size(), 1) << points << " points: " << small.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(small.first().contains(QLatin1String("halved \"Shift\": drawn 7.5 px high")))
        << small.first().toStdString();
}
// A picture that carries the words drawn into it: "ECHO" in white capitals
// 10 pixels high on black, "FX" in a grey on a grey, 60 by 20.
QImage PictureWithWords()
{
    QImage picture(60, 20, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.fillRect(QRect(40, 0, 20, 20), QColor(128, 128, 128));
    painter.end();
    picture.setText(QLatin1String(PictureWords::cKey),
                    PictureWords::Line({QStringLiteral("ECHO"), QRectF(4, 5, 30, 10), 10, Qt::white}) +
                        QLatin1Char('\n') +
                        PictureWords::Line({QStringLiteral("FX"), QRectF(44, 5, 12, 10), 10, QColor(100, 100, 100)}));
    return picture;
}

class cPictureProvider : public QQuickImageProvider
{
public:
    cPictureProvider()
        : QQuickImageProvider(QQmlImageProviderBase::Image)
    {
    }
    QImage requestImage(const QString&, QSize* size, const QSize&) override
    {
        const QImage picture = PictureWithWords();
        if (size != nullptr)
            *size = picture.size();
        return picture;
    }
};

// The words a picture carries are read where it is shown, as large as it
// shows them: in a picture widget at its own size (capitals 10 px, as a
// 14 px font) and stretched to 8 px high (as a 5.6 px font), and in a Qt
// Quick image halved; the grey on grey too faint wherever it stands.
TEST_F(TextLegibilityCheck, TheWordsAPictureCarriesAreReadAsLargeAsItIsShown)
{
    PaintedTexts::SwitchOn();
    const QImage picture = PictureWithWords();
    ASSERT_EQ(PictureWords::Of(picture).size(), 2);
    const struct
    {
        const char* mWhy;
        cImageWidget::eScaleMode mMode;
        QSize mShown;
        const char* mSmall;
    } cases[] = {
        {"at its own size", cImageWidget::SCALE_MODE_NONE, {60, 20}, nullptr},
        {"stretched to 8 px high", cImageWidget::SCALE_MODE_STRETCH, {60, 8}, "drawn 5.6 px high"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.mWhy);
        auto* logo = new cImageWidget(&mPage);
        logo->setObjectName(QStringLiteral("Logo"));
        logo->SetImage(picture, row.mMode);
        logo->setGeometry(QRect(QPoint(20, 20), row.mShown));
        logo->show();
        mPage.show();
        Settle();
        ASSERT_TRUE(WaitUntilPainted(logo));
        const QStringList small = Faults(eTextFault::Size);
        if (row.mSmall == nullptr)
            EXPECT_TRUE(small.isEmpty()) << small.join(QLatin1Char('\n')).toStdString();
        else
        {
            ASSERT_EQ(small.size(), 2) << small.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(small.first().contains(QLatin1String("\"ECHO\": ") + QLatin1String(row.mSmall)))
                << small.first().toStdString();
        }
        const QStringList faint = Faults(eTextFault::Contrast);
        ASSERT_EQ(faint.size(), 1) << faint.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faint.first().contains(QLatin1String("\"FX\": contrast 1."))) << faint.first().toStdString();
        delete logo;
    }
    {
        SCOPED_TRACE("a Qt Quick image halved");
        mView = std::make_unique<QQuickWidget>(&mPage);
        mView->engine()->addImageProvider(QStringLiteral("words"), new cPictureProvider);
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->setGeometry(0, 0, 300, 200);
        QQuickItem* root = ShowScene(*mView, R"(
                import QtQuick 2.0
                Rectangle {
                    color: "#20242a"
                    Image { objectName: "logo"; x: 10; y: 10; width: 30; height: 10; cache: false; source: "image://words/logo" }
                }
            )",
                                     QSizeF(300, 200), mMade);
        ASSERT_NE(root, nullptr);
        mView->show();
        Settle();
        const QStringList small = Faults(eTextFault::Size);
        ASSERT_EQ(small.size(), 2) << small.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(small.first().contains(QLatin1String("logo \"ECHO\": drawn 7.0 px high")))
            << small.first().toStdString();
        EXPECT_EQ(Faults(eTextFault::Contrast).size(), 1);
        mMade.reset();
        mView.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
// A key's pictures read from files carry their words to where the key
// shows them, in each of its looks: up, pressed and disabled, at the key's
// own size (capitals 10 px, as a 14 px font) and squeezed to 8 px high (as
// a 5.6 px font); a pixmap handed over carries none.
TEST_F(TextLegibilityCheck, TheWordsAKeysPicturesCarryAreReadInEachOfItsLooks)
{
    PaintedTexts::SwitchOn();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("key.png"));
    ASSERT_TRUE(PictureWithWords().save(file, "PNG"));
    const QByteArray path = file.toLocal8Bit();
    cSwitchImages faces(1);
    for (cSwitchImages::eDisplayState look :
         {cSwitchImages::DISPLAY_STATE_UP, cSwitchImages::DISPLAY_STATE_DOWN, cSwitchImages::DISPLAY_STATE_DISABLED})
        faces.SetPixmapFromFile(0, look, path.constData());
    EXPECT_EQ(faces.GetWords(0, cSwitchImages::DISPLAY_STATE_DISABLED).size(), 2);
    const struct
    {
        const char* mWhy;
        int mHeight;
        bool mEnabled;
        const char* mSmall;
    } cases[] = {
        {"up, at its own size", 20, true, nullptr},
        {"up, squeezed", 8, true, "drawn 5.6 px high"},
        {"disabled, squeezed", 8, false, "drawn 5.6 px high"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.mWhy);
        auto* key = new cSwitchWidget(&mPage);
        key->setObjectName(QStringLiteral("EchoKey"));
        key->setGeometry(20, 20, 60, row.mHeight);
        key->SetSwitchImages(&faces);
        key->setEnabled(row.mEnabled);
        key->show();
        mPage.show();
        Settle();
        ASSERT_TRUE(WaitUntilPainted(key));
        const QStringList small = Faults(eTextFault::Size);
        if (row.mSmall == nullptr)
            EXPECT_TRUE(small.isEmpty()) << small.join(QLatin1Char('\n')).toStdString();
        else
        {
            ASSERT_EQ(small.size(), 2) << small.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(small.first().contains(QLatin1String("EchoKey \"ECHO\": ") + QLatin1String(row.mSmall)))
                << small.first().toStdString();
        }
        EXPECT_EQ(Faults(eTextFault::Contrast).size(), 1);
        delete key;
    }
    // A look handed over as a pixmap carries none.
    cSwitchImages handed(1);
    handed.SetPixmapFromFile(0, cSwitchImages::DISPLAY_STATE_UP, path.constData());
    handed.SetPixmap(0, cSwitchImages::DISPLAY_STATE_DOWN, QPixmap(file));
    EXPECT_EQ(handed.GetWords(0, cSwitchImages::DISPLAY_STATE_UP).size(), 2);
    EXPECT_TRUE(handed.GetWords(0, cSwitchImages::DISPLAY_STATE_DOWN).isEmpty());
}

// A key of two states, its face a dark grey switched off and a blue
// on: switched off, a legend that stands out of its face more than the on
// legend does on its own is reported, one dimmed below it is not; a key
// switched on is not asked; disabled, its legend stands out no more than
// it does enabled.
TEST_F(TextLegibilityCheck, ASwitchedOffKeysLegendStandsOutNoMoreThanItDoesOn)
{
    QPixmap dark(40, 20);
    dark.fill(QColor(60, 60, 60));
    QPixmap light(40, 20);
    light.fill(QColor(90, 150, 200));
    cSwitchImages faces(2);
    for (UBYTE state : {UBYTE(0), UBYTE(1)})
        for (cSwitchImages::eDisplayState look : {cSwitchImages::DISPLAY_STATE_UP, cSwitchImages::DISPLAY_STATE_DOWN,
                                                  cSwitchImages::DISPLAY_STATE_DISABLED})
            faces.SetPixmap(state, look, state == 0 ? dark : light);
    sFont font;
    font.mFont = QFont(QStringLiteral("DejaVu Sans"));
    font.mFont.setPixelSize(12);
    const QColor black(0, 0, 0);
    const QColor grey(170, 170, 170);
    const struct
    {
        const char* mWhy;
        QColor mOff;
        bool mOn;
        bool mReported;
        // Disabled, its legend in this colour.
        QColor mDisabled = QColor();
    } cases[] = {
        {"off in white: 11 : 1 against the on legend's 6.6 : 1", QColor(255, 255, 255), false, true},
        {"off in a grey, dimmer than on and still 3 : 1", grey, false, false},
        {"the same key switched on", QColor(255, 255, 255), true, false},
        {"disabled in white: 11 : 1 against its enabled grey's 4.8 : 1", grey, false, true, QColor(255, 255, 255)},
        {"disabled in a dimmer grey", grey, false, false, QColor(150, 150, 150)},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.mWhy);
        auto* key = new cSwitchWidget(&mPage);
        key->setObjectName(QStringLiteral("PageKey"));
        key->setGeometry(20, 20, 80, 40);
        key->SetSwitchImages(&faces);
        const sFontStyle off(&font, &row.mOff);
        const sFontStyle on(&font, &black);
        const sFontStyle disabled(&font, row.mDisabled.isValid() ? &row.mDisabled : &row.mOff);
        key->SetFonts(off, on, disabled);
        key->setEnabled(!row.mDisabled.isValid());
        key->SetLabelText(QStringLiteral("Page"));
        key->GetLabel()->setGeometry(key->rect());
        key->SetState(row.mOn ? 1 : 0);
        key->show();
        mPage.show();
        Settle();
        QStringList stands;
        for (const QString& line : Faults(eTextFault::Contrast))
            if (line.contains(QLatin1String("switched off")))
                stands << line;
        if (row.mReported)
        {
            ASSERT_EQ(stands.size(), 1);
            EXPECT_TRUE(stands.first().contains(QLatin1String("\"Page\": switched off it stands out more than on")))
                << stands.first().toStdString();
        }
        else
            EXPECT_TRUE(stands.isEmpty()) << stands.join(QLatin1Char('\n')).toStdString();
        delete key;
    }
}
} // namespace
