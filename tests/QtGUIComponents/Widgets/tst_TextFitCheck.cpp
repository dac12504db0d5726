#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "WidgetTestSupport.h"

#include <QFontMetrics>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <memory>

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
} // namespace
