// A text display keeps its measured hints and its picture while nothing
// they are made from changes: the kept ones must be exactly what a new
// measurement or a new picture would give, and every change that shows must
// still reach the screen.

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "WidgetTestSupport.h"

#include <QEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{
using WidgetTest::Render;
using WidgetTest::Settle;

class TextDisplayReuse : public testing::Test
{
protected:
    void SetUp() override { WidgetTest::InitFonts(); }
    cFontManager& Fonts() { return *cFontManager::Instance(); }
};

class cBuildCountingDisplay : public cTextDisplay
{
public:
    using cTextDisplay::cTextDisplay;
    int mBuilds = 0;
    int mPaints = 0;
    bool Dirty() const { return mPixmapDirty; }

protected:
    QPixmap CreatePixmap() override
    {
        ++mBuilds;
        return cTextDisplay::CreatePixmap();
    }
    void paintEvent(QPaintEvent* event) override
    {
        ++mPaints;
        cTextDisplay::paintEvent(event);
    }
};

class cLayoutRequestCounter : public QObject
{
public:
    int mRequests = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++mRequests;
        return false;
    }
};
} // namespace

// The hints take one measurement for the three widths; they must equal the
// three measurements made one by one.
TEST_F(TextDisplayReuse, HintsEqualTheMeasurementAtEveryWidth)
{
    const QString texts[] = {QString(),
                             QStringLiteral("-12.5"),
                             QStringLiteral("Gain\nTrim"),
                             QStringLiteral("a\tb  "),
                             QStringLiteral("\u05e9\u05dc\u05d5\u05dd dB"),
                             QStringLiteral("Long variant") + QChar(0x9C) + QStringLiteral("Short")};
    const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignBottom,
                                        Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignJustify};
    for (const QString& text : texts)
        for (Qt::Alignment alignment : alignments)
            for (int indent : {-1, 7})
            {
                cTextDisplay display(text, Fonts().mBlack12, nullptr);
                display.SetAlignment(alignment);
                display.SetIndent(static_cast<short>(indent));
                display.SetMargin(2);
                display.setContentsMargins(1, 2, 3, 4);
                for (int minimumWidth : {0, 90})
                {
                    display.setMinimumWidth(minimumWidth);
                    display.UpdateLabel();
                    const QSize hint = display.sizeHint();
                    const QSize minimum = display.minimumSizeHint();
                    const auto where = [&]() {
                        return text + QStringLiteral(" align ") + QString::number(alignment) +
                               QStringLiteral(" indent ") + QString::number(indent) + QStringLiteral(" min ") +
                               QString::number(minimumWidth);
                    };
                    EXPECT_EQ(hint, display.SizeForWidth(-1)) << where().toStdString();
                    EXPECT_EQ(minimum, QSize(display.SizeForWidth(0).width(),
                                             std::min(display.SizeForWidth(16777215).height(), hint.height())))
                        << where().toStdString();
                }
            }
}

TEST_F(TextDisplayReuse, KeptHintsFollowEveryMeasuredInput)
{
    cTextDisplay display(QStringLiteral("12.0"), Fonts().mBlack10, nullptr);
    const QSize first = display.sizeHint();
    display.SetText(QStringLiteral("12.0"));
    EXPECT_EQ(display.sizeHint(), first);
    display.SetText(QStringLiteral("-112.0"));
    EXPECT_GT(display.sizeHint().width(), first.width());
    display.SetText(QStringLiteral("12.0"));
    EXPECT_EQ(display.sizeHint(), first);
    display.SetFontStyle(Fonts().mBlack16);
    EXPECT_GT(display.sizeHint().height(), first.height());
    display.SetFontStyle(Fonts().mBlack10);
    display.setContentsMargins(4, 0, 0, 0);
    display.UpdateLabel();
    EXPECT_EQ(display.sizeHint(), first + QSize(4, 0));
}

// The same text again keeps the picture and asks for no repaint, yet still
// tells its listeners and its parent's layout as before.
TEST_F(TextDisplayReuse, SameTextKeepsThePictureButStillSignals)
{
    QWidget parent;
    parent.resize(100, 40);
    auto* display = new cBuildCountingDisplay(QStringLiteral("-3.5"), Fonts().mBlack12, &parent);
    display->setGeometry(10, 10, 60, 20);
    parent.show();
    Settle();
    const QImage before = Render(display);
    display->mBuilds = 0;
    display->mPaints = 0;
    QSignalSpy visuals(display, &cTextDisplay::UpdateVisuals);
    cLayoutRequestCounter layout;
    parent.installEventFilter(&layout);

    display->SetText(QStringLiteral("-3.5"));
    Settle();
    EXPECT_EQ(visuals.count(), 1);
    EXPECT_EQ(layout.mRequests, 1);
    EXPECT_FALSE(display->Dirty());
    EXPECT_EQ(display->mPaints, 0);
    EXPECT_EQ(display->mBuilds, 0);
    EXPECT_EQ(Render(display), before);
}

TEST_F(TextDisplayReuse, EveryChangeThatShowsRebuilds)
{
    const std::function<void(cTextDisplay&)> changes[] = {
        [](cTextDisplay& d) { d.SetText(QStringLiteral("-4.0")); },
        [](cTextDisplay& d) { d.SetActive(true); },
        [](cTextDisplay& d) { d.SetBackground(QColor(1, 2, 3)); },
        [](cTextDisplay& d) { d.SetBorderColour(QColor(200, 0, 0)); },
        [](cTextDisplay& d) { d.SetAlignment(Qt::AlignLeft); },
        [](cTextDisplay& d) { d.SetMargin(3); },
        [](cTextDisplay& d) { d.SetTextOrientation(Qt::Vertical); },
        [](cTextDisplay& d) { d.OccupyMinimumHeight(true); },
        [](cTextDisplay& d) { d.SetFontStyle(cFontManager::Instance()->mWhite12); },
        [](cTextDisplay& d) { d.resize(61, 20); },
        // The wrap mode shows at the next rebuild, which a repeated text is.
        [](cTextDisplay& d) {
            d.SetTextWrapMode(Qt::TextWrapAnywhere);
            d.SetText(d.GetText());
        },
        // The explicit rebuild, for pictures drawn from more than these.
        [](cTextDisplay& d) { d.UpdateLabel(); },
    };
    int index = 0;
    for (const auto& change : changes)
    {
        cBuildCountingDisplay display(QStringLiteral("-3.5"), Fonts().mBlack12, nullptr);
        display.resize(60, 20);
        Render(&display);
        display.mBuilds = 0;
        change(display);
        Render(&display);
        EXPECT_EQ(display.mBuilds, 1) << "change " << index;
        ++index;
    }
}

// A display over its parent is repainted through the parent's region: the
// new text reaches the screen, and a display whose updates are off or that is
// hidden still asks for nothing.
TEST_F(TextDisplayReuse, NewTextOfAChildDisplayIsPainted)
{
    QWidget parent;
    parent.resize(100, 40);
    auto* display = new cBuildCountingDisplay(QStringLiteral("1.0"), Fonts().mBlack12, &parent);
    display->setGeometry(10, 10, 60, 20);
    parent.show();
    Settle();

    display->mPaints = 0;
    display->SetText(QStringLiteral("2.0"));
    Settle();
    EXPECT_GT(display->mPaints, 0);
    EXPECT_FALSE(display->Dirty());

    display->mPaints = 0;
    cDrawingUtility::mAllowUpdates = false;
    display->SetText(QStringLiteral("3.0"));
    Settle();
    cDrawingUtility::mAllowUpdates = true;
    EXPECT_EQ(display->mPaints, 0);

    display->hide();
    display->SetText(QStringLiteral("4.0"));
    Settle();
    EXPECT_EQ(display->mPaints, 0);
    display->show();
    Settle();
    EXPECT_GT(display->mPaints, 0);
    EXPECT_FALSE(display->Dirty());
}
