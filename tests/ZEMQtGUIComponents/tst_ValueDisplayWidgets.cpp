#include "ProjectGraphicsTestSupport.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "TestSupport/cEventCounter.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/Services/cDateTimeInterface.h"
#include "ZEMQtGUIComponents/Controls/cClockWidget.h"
#include "ZEMQtGUIComponents/Controls/cCompactValueWidget.h"
#include "ZEMQtGUIComponents/Controls/cCustomValueWidget.h"
#include "ZEMQtGUIComponents/Styles/cApplicationUtility.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include <QApplication>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

namespace ValueDisplayWidgetsTest
{
using namespace ProjectGraphicsTest;

// Lets shows, layouts and repaints take effect before a test looks at the widget or starts
// counting events.
void Settle()
{
    // Handling one batch of events can post another, as a layout change posts a repaint, so the
    // queue is run several times.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The default flags leave out DrawWindowBackground, so the palette's background does not cover the
// clear image. Passing empty flags leaves out the children too, which shows only what the widget
// itself paints.
QImage RenderTransparent(QWidget* widget, QWidget::RenderFlags flags = QWidget::DrawChildren)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without this fill the alpha 0 checks would mean
    // nothing.
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), flags);
    return image;
}

// A move with the left button held, delivered as QTest delivers its own
// mouse events (spontaneous, so that the application takes its modifiers).
void DragTo(QWidget* widget, QPoint pos, Qt::KeyboardModifiers modifiers)
{
    // For a move, the button that caused the event is NoButton; the held left button belongs in
    // the buttons state, which is the next argument.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, modifiers);
    QSpontaneKeyEvent::setSpontaneous(&move);
    // notify() is called directly because QCoreApplication::sendEvent() would clear the
    // spontaneous flag set just above.
    qApp->notify(widget, &move);
}

QColor At(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The expansion ends without a semicolon so that a caller can stream more text onto it, as the EQ
// band case does with its style name. The arguments are evaluated again when a failure message is
// built, so they must have no side effects.
#define EXPECT_IMAGE_PIXEL(image, x, y, colour)                                                                        \
    EXPECT_TRUE(::ProjectGraphicsTest::Near(At(image, x, y), colour))                                                  \
        << "at (" << (x) << ", " << (y) << ") " << ::ProjectGraphicsTest::Describe(At(image, x, y)) << " expected "    \
        << ::ProjectGraphicsTest::Describe(colour)

// The system's clock as the date-time client reports it.
class cStandInDateTimeClient : public cDateTimeInterface
{
public:
    // The date is constant; a test moves time on by changing mTime between two calls of
    // UpdateTime().
    QDateTime GetDateTime() override { return QDateTime(QDate(2026, 3, 14), mTime); }
    void SetDateTime(unsigned int) override {}
    // A default QTime is invalid, so set this before a clock is made: the clock reads the time
    // while it is being constructed.
    QTime mTime;
};

// The arch backgrounds in flat colours, so that a probe tells the value
// mark from the scale under it; everything else is the project's own.
class cFlatArchPainter : public cProjectGraphicsFactory
{
public:
    QPixmap GetPanWidgetBase(QSize size, QString style) override
    {
        // Keeps every requested name in order of request, so that a test can check what a widget
        // asked for.
        mStyles.push_back(style);
        QPixmap pixmap(size);
        // Active is the fallback and is not searched for, because "ACTIVE" is also part of
        // "INACTIVE". "CUSTOM_VALUE_ACTIVEGREEN_NO_LR" matches neither test and gets the active
        // colour.
        pixmap.fill(style.contains(QLatin1String("INACTIVE"))   ? Inactive()
                    : style.contains(QLatin1String("DISABLED")) ? Disabled()
                                                                : Active());
        return pixmap;
    }
    static QColor Inactive() { return QColor(50, 50, 90); }
    static QColor Active() { return QColor(120, 60, 0); }
    static QColor Disabled() { return QColor(90, 90, 90); }
    std::vector<QString> mStyles;
};

// Fixture for all the cases below. It owns the font, the colour and the flat painter that the
// widgets under test refer to, so these outlive any widget local to a test body.
class ValueDisplayWidgets : public cProjectPainterTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the scaling factor and font chosen here are the ones the
        // test sees.
        cProjectPainterTest::SetUp();
        cScreenScaling::SetScalingFactor(1.0);
        // 30 pixels for "-12.5" and 12 for "dB", both 14 high on one ascent.
        mFont.mFont = QFont(QStringLiteral("DejaVu Sans Mono"));
        // A size in pixels, unlike one in points, does not depend on the screen's resolution.
        mFont.mFont.setPixelSize(11);
        // The face advances about 6.62 pixels a character at this size; taking off 0.62 leaves 6.
        // Five characters then make 30 and two make 12, the widths the compact cases expect.
        mFont.mFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.62);
        mStyle = sFontStyle(&mFont, &mColour);
    }
    void TearDown() override
    {
        cClockWidget::SetDateTimeClient(nullptr);
        cProjectPainterTest::TearDown();
    }
    // Call this before making a widget, so that its backgrounds are requested from mFlat and
    // recorded there.
    void UseFlatArches()
    {
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = &mFlat;
    }
    // Makes a parentless widget owned by the caller. The custom style is set before UpdateSizes(),
    // and the position comes last, so the mark is placed for the final size and style.
    std::unique_ptr<cCustomValueWidget> Custom(QSize size, bool fill, const char* customStyle, float position)
    {
        auto widget = std::make_unique<cCustomValueWidget>(mStyle, size, cValueWidgetBase::SLIDER_BOX, fill, nullptr);
        widget->SetCustomStyle(QString::fromLatin1(customStyle));
        widget->UpdateSizes();
        widget->UpdateToPos(position);
        return widget;
    }

    sFont mFont;
    // mStyle is built from the addresses of this colour and of mFont, so both must stay where they
    // are while a widget uses the style.
    QColor mColour{255, 255, 255};
    sFontStyle mStyle;
    cFlatArchPainter mFlat;
};

// With the program's fonts, as the home screen shows it: the digits in the
// seven-segment face shipped for the digital family. First of the clock's
// cases: a clock made before the faces were registered leaves the font
// cache with what it was drawn in then.
TEST_F(ValueDisplayWidgets, Clock_Gallery)
{
    // Registered, then the styles made, as the program starts (with the
    // font database's cache of the faces drawn so far emptied first).
    cApplicationUtility::UnRegisterFonts();
    cApplicationUtility::RegisterFonts();
    // A shared_ptr runs its deleter even for a null pointer, which a unique_ptr would not. The
    // fonts are therefore unregistered also when an ASSERT leaves the test early, and, as locals
    // are destroyed in reverse order, only after the clock is gone.
    const std::shared_ptr<void> unregister(nullptr, [](void*) { cApplicationUtility::UnRegisterFonts(); });
    cProjectFontManager::Init(1.0f);
    cStandInDateTimeClient client;
    client.mTime = QTime(9, 5, 3);
    cClockWidget::SetDateTimeClient(&client);
    cClockWidget clock(nullptr);
    clock.show();
    Settle();
    for (cTextDisplay* field : {clock.GetUi().mHoursField, clock.GetUi().mSeparator, clock.GetUi().mMinutesField,
                                clock.GetUi().mSecondsField})
    {
        // The digital family, drawn in its seven-segment face.
        const QFont& font = field->FontStyle().mFont->mFont;
        EXPECT_EQ(font.family().toStdString(), "Digital-7 Mono") << field->objectName().toStdString();
        // QFont::family() returns the name that was asked for; QFontInfo tells which face the
        // system really chose. Both are checked, since a missing face would be replaced silently.
        EXPECT_EQ(QFontInfo(font).family().toStdString(), "DSEG7 Classic Mini") << field->objectName().toStdString();
    }
    ASSERT_EQ(clock.size(), QSize(215, 63));
    const QImage image = RenderTransparent(&clock);
    EXPECT_TRUE(ProjectGraphicsTest::SaveToGallery(image, QStringLiteral("ClockPanels")));
    const Ui_cClockWidget& ui = clock.GetUi();
    // The corners of each digit field, clear of any glyph: opaque black.
    for (cTextDisplay* field : {ui.mHoursField, ui.mMinutesField, ui.mSecondsField})
    {
        // One pixel in from the corner, translated from the field's coordinates to those of the
        // clock's image.
        const QPoint corner = field->mapTo(&clock, QPoint(1, 1));
        EXPECT_IMAGE_PIXEL(image, corner.x(), corner.y(), QColor(0, 0, 0));
        const QPoint far = field->mapTo(&clock, QPoint(field->width() - 2, field->height() - 2));
        EXPECT_IMAGE_PIXEL(image, far.x(), far.y(), QColor(0, 0, 0));
    }
    // Both dark panels sit inside the silver frame, hours and minutes first.
    EXPECT_LT(ui.mHoursMinutesPanel->geometry().right(), ui.mSecondsPanel->geometry().left());
    EXPECT_EQ(ui.mHoursMinutesPanel->height(), 53);
    // x = 2 lies left of the seconds field, which starts at x = 9, so this probes the panel itself
    // and not the field on it.
    const QPoint seconds = ui.mSecondsPanel->mapTo(&clock, QPoint(2, 30));
    EXPECT_IMAGE_PIXEL(image, seconds.x(), seconds.y(), QColor(0, 0, 0));
    // The digits and the separator in the clock's digit colour, (0, 204, 255).
    for (cTextDisplay* field : {ui.mHoursField, ui.mSeparator, ui.mMinutesField, ui.mSecondsField})
    {
        const QRect area(field->mapTo(&clock, QPoint(0, 0)), field->size());
        int digitPixels = 0;
        // Only exact matches count, so the blended edges of a glyph are left out; a single solid
        // pixel is enough to pass.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                digitPixels += image.pixelColor(x, y) == QColor(0, 204, 255) ? 1 : 0;
        EXPECT_GT(digitPixels, 0) << field->objectName().toStdString();
    }
}

// Counts paint events per field to show that UpdateTime() writes a field only when its own part of
// the time has changed. The test calls UpdateTime() itself and does not wait for the timer.
TEST_F(ValueDisplayWidgets, Clock_ShowsTheClientsTime_AndTouchesOnlyChangedFields)
{
    cStandInDateTimeClient client;
    client.mTime = QTime(9, 5, 3);
    cClockWidget::SetDateTimeClient(&client);
    cClockWidget clock(nullptr);
    const Ui_cClockWidget& ui = clock.GetUi();
    EXPECT_EQ(clock.objectName(), "cClockWidget");
    EXPECT_EQ(ui.mHoursField->GetText(), "09");
    EXPECT_EQ(ui.mMinutesField->GetText(), "05");
    EXPECT_EQ(ui.mSecondsField->GetText(), "03");
    EXPECT_EQ(ui.mSeparator->GetText(), ":");
    EXPECT_TRUE(clock.GetUpdateTimer()->isActive());
    // Two readings a second keep the display at most about half a second behind the client.
    EXPECT_EQ(clock.GetUpdateTimer()->interval(), 500);
    EXPECT_EQ(ui.mFrame->GetBaseStyle(), "CLOCK_SILVER_BORDER");
    EXPECT_EQ(ui.mHoursField->geometry(), QRect(9, 2, 44, 49));
    EXPECT_EQ(ui.mMinutesField->geometry(), QRect(75, 2, 44, 49));

    clock.show();
    Settle();
    // The counters are attached after the first paints have settled, so they see only repaints
    // caused by the updates below.
    cEventCounter hours(ui.mHoursField, QEvent::Paint);
    cEventCounter minutes(ui.mMinutesField, QEvent::Paint);
    cEventCounter seconds(ui.mSecondsField, QEvent::Paint);
    // A second tick within the same second.
    clock.UpdateTime();
    Settle();
    EXPECT_EQ(hours.mCount + minutes.mCount + seconds.mCount, 0);
    // The next second repaints the seconds only.
    client.mTime = QTime(9, 5, 4);
    clock.UpdateTime();
    Settle();
    EXPECT_EQ(ui.mSecondsField->GetText(), "04");
    EXPECT_GT(seconds.mCount, 0);
    EXPECT_EQ(hours.mCount + minutes.mCount, 0);

    // Midnight at construction still writes every field.
    client.mTime = QTime(0, 0, 0);
    // If the clock compared against a last shown time that started at zero, it would find nothing
    // changed at 00:00:00 and leave the fields without text.
    cClockWidget midnight(nullptr);
    EXPECT_EQ(midnight.GetUi().mHoursField->GetText(), "00");
    EXPECT_EQ(midnight.GetUi().mMinutesField->GetText(), "00");
    EXPECT_EQ(midnight.GetUi().mSecondsField->GetText(), "00");
}

// The clock's designed layout, entry by entry.
TEST_F(ValueDisplayWidgets, Clock_DesignedLayout)
{
    cClockWidget clock(nullptr);
    const Ui_cClockWidget& ui = clock.GetUi();
    // The size follows from the parts. Width: panels of 128 and 62, three gaps of 5 between the
    // four items of the row, and two frame margins of 5 make 215. Height: 53 and two margins of 5
    // make 63.
    EXPECT_EQ(clock.size(), QSize(215, 63));
    EXPECT_TRUE(clock.windowTitle().isEmpty());
    // Both layouts: spacing 5, margins 0 on the widget and 5 on the frame.
    struct sLayout
    {
        const char* mName;
        QLayout* mLayout;
        QWidget* mOn;
        int mMargin;
    };
    const sLayout layouts[] = {{"horizontalLayout", ui.horizontalLayout, &clock, 0},
                               {"horizontalLayout_4", ui.horizontalLayout_4, ui.mFrame, 5}};
    for (const sLayout& l : layouts)
    {
        ASSERT_NE(l.mLayout, nullptr) << l.mName;
        EXPECT_EQ(l.mLayout->objectName(), QLatin1String(l.mName));
        EXPECT_EQ(l.mLayout->parentWidget(), l.mOn) << l.mName;
        EXPECT_EQ(l.mLayout->spacing(), 5) << l.mName;
        EXPECT_EQ(l.mLayout->contentsMargins(), QMargins(l.mMargin, l.mMargin, l.mMargin, l.mMargin)) << l.mName;
    }
    EXPECT_EQ(ui.horizontalLayout_4->sizeConstraint(), QLayout::SetDefaultConstraint);
    // The frame's row: spacer, the two dark panels, spacer.
    ASSERT_EQ(ui.horizontalLayout->count(), 1);
    EXPECT_EQ(ui.horizontalLayout->itemAt(0)->widget(), ui.mFrame);
    ASSERT_EQ(ui.horizontalLayout_4->count(), 4);
    // Both outer spacers expand from a hint of zero, so they take up equal shares of any spare
    // width and keep the panels centred.
    for (int i : {0, 3})
    {
        QSpacerItem* spacer = ui.horizontalLayout_4->itemAt(i)->spacerItem();
        // spacerItem() returns null for an item that holds a widget, so this must stop the test
        // before the pointer is used.
        ASSERT_NE(spacer, nullptr) << i;
        EXPECT_EQ(spacer->sizeHint(), QSize(0, 0)) << i;
        EXPECT_EQ(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding) << i;
        EXPECT_EQ(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum) << i;
    }
    EXPECT_EQ(ui.horizontalLayout_4->itemAt(1)->widget(), ui.mHoursMinutesPanel);
    EXPECT_EQ(ui.horizontalLayout_4->itemAt(2)->widget(), ui.mSecondsPanel);

    struct sPanel
    {
        const char* mName;
        cStyledPanel* mPanel;
        QSize mMinimum;
        const char* mStyle;
    };
    // A minimum of (0, 0) marks a panel whose size and policy are not checked; here that is the
    // frame.
    const sPanel panels[] = {{"mFrame", ui.mFrame, QSize(0, 0), "CLOCK_SILVER_BORDER"},
                             {"mHoursMinutesPanel", ui.mHoursMinutesPanel, QSize(128, 53), "DEFAULT"},
                             {"mSecondsPanel", ui.mSecondsPanel, QSize(62, 53), "DEFAULT"}};
    for (const sPanel& p : panels)
    {
        // Squishable widgets drop the member prefix of their names.
        EXPECT_EQ(p.mPanel->objectName(), QLatin1String(p.mName + 1));
        EXPECT_EQ(p.mPanel->GetBaseStyle(), QLatin1String(p.mStyle)) << p.mName;
        // QSize::isEmpty() is true when either side is zero or less, so this skips the frame after
        // its name and style have been checked.
        if (p.mMinimum.isEmpty())
            continue;
        EXPECT_EQ(p.mPanel->minimumSize(), p.mMinimum) << p.mName;
        EXPECT_EQ(p.mPanel->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred) << p.mName;
        EXPECT_EQ(p.mPanel->sizePolicy().verticalPolicy(), QSizePolicy::Fixed) << p.mName;
    }

    struct sField
    {
        const char* mName;
        cTextDisplay* mField;
        QWidget* mPanel;
        QRect mGeometry;
    };
    // The fields fill their panels symmetrically. In the first, 9 + 44 = 53, 53 + 22 = 75 and 75 +
    // 44 = 119, which leaves 9 of 128 on the right; in the second, 9 + 44 leaves 9 of 62.
    // Vertically, 2 + 49 leaves 2 of 53.
    const sField fields[] = {{"mHoursField", ui.mHoursField, ui.mHoursMinutesPanel, QRect(9, 2, 44, 49)},
                             {"mSeparator", ui.mSeparator, ui.mHoursMinutesPanel, QRect(53, 2, 22, 49)},
                             {"mMinutesField", ui.mMinutesField, ui.mHoursMinutesPanel, QRect(75, 2, 44, 49)},
                             {"mSecondsField", ui.mSecondsField, ui.mSecondsPanel, QRect(9, 2, 44, 49)}};
    for (const sField& f : fields)
    {
        EXPECT_EQ(f.mField->objectName(), QLatin1String(f.mName + 1));
        EXPECT_EQ(f.mField->parentWidget(), f.mPanel) << f.mName;
        EXPECT_EQ(f.mField->geometry(), f.mGeometry) << f.mName;
        EXPECT_EQ(f.mField->minimumSize(), f.mGeometry.size()) << f.mName;
        EXPECT_EQ(f.mField->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed) << f.mName;
        EXPECT_EQ(f.mField->sizePolicy().verticalPolicy(), QSizePolicy::Fixed) << f.mName;
    }
}

TEST_F(ValueDisplayWidgets, Clock_WithoutClient_ReadsTheDesktopClock)
{
    // The time is read on both sides of the construction, so the test still passes if the hour
    // changes in between.
    const QTime before = QTime::currentTime();
    cClockWidget clock(nullptr);
    const QTime after = QTime::currentTime();
    const int hour = clock.GetUi().mHoursField->GetText().toInt();
    EXPECT_TRUE(hour == before.hour() || hour == after.hour());
    // Only the length is compared, since the minute may change during the test; two characters
    // show that minutes below 10 get a leading zero.
    EXPECT_EQ(clock.GetUi().mMinutesField->GetText().size(), 2);
}

TEST_F(ValueDisplayWidgets, Compact_FitsItsTexts_OnOneBaseline)
{
    cCompactValueWidget widget(nullptr, 2);
    widget.Init(mStyle, cValueWidgetBase::NO_BACKGROUND_BOX);
    // Connected after Init(), so the spy records only changes that come from the texts and fonts
    // set below.
    QSignalSpy changed(&widget, &cCompactValueWidget::ContentChanged);
    widget.GetTextDisplay()->SetText(QStringLiteral("-12.5"));
    widget.GetUnitsTextDisplay()->SetText(QStringLiteral("dB"));
    ASSERT_EQ(widget.GetTextDisplay()->contentSize(), QSize(30, 14));
    ASSERT_EQ(widget.GetUnitsTextDisplay()->contentSize(), QSize(12, 14));
    // Margins of 2 around the two texts side by side: 2 + 30 + 12 + 2 = 46 wide and 2 + 14 + 2 =
    // 18 high. The units start where the value ends, at 2 + 30 = 32.
    EXPECT_EQ(widget.size(), QSize(46, 18));
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(widget.GetTextDisplay()->geometry(), QRect(2, 2, 30, 14));
    EXPECT_EQ(widget.GetUnitsTextDisplay()->geometry(), QRect(32, 2, 12, 14));
    EXPECT_EQ(widget.GetTextDisplay()->Alignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(widget.GetUnitsTextDisplay()->Alignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // Set up once: a second set-up keeps the texts there are.
    cTextDisplay* first = widget.GetTextDisplay();
    {
        cTraceCapture trace;
        widget.Init(mStyle, cValueWidgetBase::NO_BACKGROUND_BOX);
        EXPECT_TRUE(trace.Contains("Widget has already been initialised"));
    }
    // The same pointer and still two children: the second Init() neither replaced the displays nor
    // added more.
    EXPECT_EQ(widget.GetTextDisplay(), first);
    EXPECT_EQ(widget.findChildren<cTextDisplay*>().size(), 2);

    // The same texts again: no change to report.
    changed.clear();
    // The spy was cleared just before, so even one signal from these repeated texts would show up
    // in the count.
    widget.GetTextDisplay()->SetText(QStringLiteral("-12.5"));
    widget.GetUnitsTextDisplay()->SetText(QStringLiteral("dB"));
    EXPECT_EQ(changed.count(), 0);

    // A taller units text sets the common baseline; the value moves down.
    sFont big;
    big.mFont = QFont(QStringLiteral("DejaVu Sans Mono"));
    big.mFont.setPixelSize(16);
    widget.SetUnitsTextFontStyle(sFontStyle(&big, &mColour));
    const int valueAscent = widget.GetTextDisplay()->GetAscent();
    const int unitsAscent = widget.GetUnitsTextDisplay()->GetAscent();
    ASSERT_GT(unitsAscent, valueAscent);
    // The top of a display plus its ascent is its baseline, so equal sums mean that both texts
    // stand on one line although their heights differ.
    EXPECT_EQ(widget.GetTextDisplay()->y() + valueAscent, widget.GetUnitsTextDisplay()->y() + unitsAscent);
    // The taller text stays at the margin of 2; the value is lowered by the difference of the two
    // ascents.
    EXPECT_EQ(widget.GetUnitsTextDisplay()->y(), 2);
    // The count was zero before the font changed, so this signal comes from the new font alone.
    EXPECT_GE(changed.count(), 1);
}

TEST_F(ValueDisplayWidgets, Compact_Background_OnlyWithAMargin)
{
    cCompactValueWidget widget(nullptr, 2);
    widget.Init(mStyle, cValueWidgetBase::NO_BACKGROUND_BOX);
    widget.GetTextDisplay()->SetText(QStringLiteral("-12.5"));
    widget.GetUnitsTextDisplay()->SetText(QStringLiteral("dB"));
    ASSERT_EQ(widget.size(), QSize(46, 18));
    const QImage whole = RenderTransparent(&widget);
    EXPECT_TRUE(ProjectGraphicsTest::SaveToGallery(whole, QStringLiteral("CompactValueWidget")));
    // The background alone: the rounded rectangle at (0, 0, 0, 110), its
    // corners (radius 4) left clear.
    const QImage background = RenderTransparent(&widget, QWidget::RenderFlags());
    EXPECT_IMAGE_PIXEL(background, 1, 9, QColor(0, 0, 0, 110));
    EXPECT_IMAGE_PIXEL(background, 23, 1, QColor(0, 0, 0, 110));
    // x = 45 is the last column of the 46 wide widget: the background reaches the edge at mid
    // height, while the corner pixel (45, 17) stays clear.
    EXPECT_IMAGE_PIXEL(background, 45, 9, QColor(0, 0, 0, 110));
    EXPECT_EQ(background.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(background.pixelColor(45, 17).alpha(), 0);

    cCompactValueWidget bare(nullptr, 0);
    bare.Init(mStyle, cValueWidgetBase::NO_BACKGROUND_BOX);
    bare.GetTextDisplay()->SetText(QStringLiteral("-12.5"));
    bare.GetUnitsTextDisplay()->SetText(QStringLiteral("dB"));
    // With a margin of 0 the size is that of the texts alone: 30 + 12 = 42 by 14.
    EXPECT_EQ(bare.size(), QSize(42, 14));
    const QImage none = RenderTransparent(&bare, QWidget::RenderFlags());
    for (int y = 0; y < none.height(); ++y)
        for (int x = 0; x < none.width(); ++x)
            ASSERT_EQ(none.pixelColor(x, y).alpha(), 0) << x << ", " << y;
}

// Checks where the value mark is drawn, in which colour and on which background, for the needle
// and the filled form. Flat backgrounds make any pixel that differs from them part of the mark.
TEST_F(ValueDisplayWidgets, Custom_NeedleAndSegment)
{
    UseFlatArches();
    // Arch: centre (40, 68), radius 64; the band is 6 wide about it.
    const auto onBand = [](int dx) { return QPoint(40 + dx, qRound(68 - std::sqrt(64.0 * 64 - dx * dx))); };

    const auto needle = Custom(QSize(80, 40), false, "GREEN_NO_LR", 0.5f);
    EXPECT_EQ(needle->GetSliderColour(), QColor(0, 255, 0));
    // The three backgrounds, each named by its state and the custom style.
    ASSERT_GE(mFlat.mStyles.size(), 3u);
    // Only the last three requests matter here, however many came before. The size check above
    // must be an ASSERT, as end() - 3 is undefined for a shorter vector.
    const std::vector<QString> lastThree(mFlat.mStyles.end() - 3, mFlat.mStyles.end());
    EXPECT_EQ(lastThree, (std::vector<QString>{"CUSTOM_VALUE_INACTIVEGREEN_NO_LR", "CUSTOM_VALUE_ACTIVEGREEN_NO_LR",
                                               "CUSTOM_VALUE_DISABLEDGREEN_NO_LR"}));
    // Straight up: from the top of the circle of radius 68 to its centre.
    const QPainterPath* path = needle->GetSliderPath();
    ASSERT_NE(path, nullptr);
    // Two elements are one move and one line. This stops the test before elementAt() could read
    // past the end of the path.
    ASSERT_EQ(path->elementCount(), 2);
    EXPECT_NEAR(path->elementAt(0).x, 40, 1e-9);
    // Position 0.5 stands for 120 - 60 x 0.5 = 90 degrees, so the outer end is straight above the
    // centre, at 68 - 68 = 0.
    EXPECT_NEAR(path->elementAt(0).y, 0, 1e-9);
    EXPECT_NEAR(path->elementAt(1).x, 40, 1e-9);
    EXPECT_NEAR(path->elementAt(1).y, 68, 1e-6);
    const QImage up = RenderTransparent(needle.get());
    EXPECT_TRUE(ProjectGraphicsTest::SaveToGallery(up, QStringLiteral("CustomValueNeedle")));
    EXPECT_IMAGE_PIXEL(up, 40, 4, QColor(0, 255, 0));
    EXPECT_IMAGE_PIXEL(up, onBand(-20).x(), onBand(-20).y(), cFlatArchPainter::Inactive());
    EXPECT_IMAGE_PIXEL(up, onBand(20).x(), onBand(20).y(), cFlatArchPainter::Inactive());
    // The path runs down to the centre, but the mark shows only on the band, at radii 61 to 67.
    // This pixel is 68 - 20 = 48 from the centre and keeps the background.
    EXPECT_IMAGE_PIXEL(up, 40, 20, cFlatArchPainter::Inactive());

    // A segment from the arch's left end: full at 0, pen-wide at 1.
    const auto segment = Custom(QSize(80, 40), true, "YELLOW_NO_LR", 0.5f);
    const QImage half = RenderTransparent(segment.get());
    EXPECT_TRUE(ProjectGraphicsTest::SaveToGallery(half, QStringLiteral("CustomValueSegment")));
    EXPECT_IMAGE_PIXEL(half, 40, 4, QColor(255, 255, 0));
    // An offset of 10 on the circle of 64 is about 9 degrees from the top and one of 27 about 25
    // degrees. At 0.5 the segment must therefore cover 9 degrees to both sides but end before 25
    // on the left.
    EXPECT_IMAGE_PIXEL(half, onBand(-10).x(), onBand(-10).y(), QColor(255, 255, 0));
    EXPECT_IMAGE_PIXEL(half, onBand(10).x(), onBand(10).y(), QColor(255, 255, 0));
    EXPECT_IMAGE_PIXEL(half, onBand(-27).x(), onBand(-27).y(), cFlatArchPainter::Inactive());
    EXPECT_IMAGE_PIXEL(half, 40, 20, cFlatArchPainter::Inactive());
    // The same widget is moved to both ends of its range: at 1 only the top keeps the colour and
    // the offset of 10 is bare, at 0 even the offsets of 27 are covered.
    segment->UpdateToPos(1.0f);
    const QImage narrow = RenderTransparent(segment.get());
    EXPECT_IMAGE_PIXEL(narrow, 40, 4, QColor(255, 255, 0));
    EXPECT_IMAGE_PIXEL(narrow, onBand(-10).x(), onBand(-10).y(), cFlatArchPainter::Inactive());
    segment->UpdateToPos(0.0f);
    const QImage full = RenderTransparent(segment.get());
    EXPECT_IMAGE_PIXEL(full, onBand(-27).x(), onBand(-27).y(), QColor(255, 255, 0));
    EXPECT_IMAGE_PIXEL(full, onBand(27).x(), onBand(27).y(), QColor(255, 255, 0));

    // Neither yellow nor green: red. Attached to external control: orange.
    const auto other = Custom(QSize(80, 40), false, "BLUE_NO_LR", 0.5f);
    // "BLUE" is no colour name the widget looks for, so it shows the fallback.
    EXPECT_EQ(other->GetSliderColour(), QColor(255, 0, 0));
    // (The glow of an attached control is the base's, and not looked at here.)
    other->EnableExternalControlEffect(false);
    other->SetDisplayAsConnectedToExternalControl(true);
    const QImage attached = RenderTransparent(other.get());
    EXPECT_IMAGE_PIXEL(attached, 40, 4, QColor(247, 173, 52));
    // Being attached changes the background as well as the mark: the active arch is drawn although
    // nobody is dragging.
    EXPECT_IMAGE_PIXEL(attached, 40, 20, cFlatArchPainter::Active());

    // Disabled: the disabled background alone, without the mark.
    needle->setEnabled(false);
    const QImage disabled = RenderTransparent(needle.get());
    // At this pixel the same needle was green while enabled, so finding the background here shows
    // that the mark is left out.
    EXPECT_IMAGE_PIXEL(disabled, 40, 4, cFlatArchPainter::Disabled());
    EXPECT_IMAGE_PIXEL(disabled, 40, 20, cFlatArchPainter::Disabled());
}

TEST_F(ValueDisplayWidgets, Custom_EQBandGallery)
{
    // One band of the south-screen EQ on the project's own arches: width,
    // frequency and gain, with their texts.
    const struct
    {
        QSize mSize;
        bool mFill;
        const char* mStyle;
        float mPosition;
        const char* mValue;
        const char* mUnits;
    } boxes[] = {{QSize(60, 30), true, "YELLOW_NO_LR", 0.4f, "1.0", "oct"},
                 {QSize(80, 40), false, "GREEN_NO_LR", 0.7f, "2.5k", "Hz"},
                 {QSize(80, 40), false, "RED_NO_LR", 0.25f, "-6.0", "dB"}};
    // Wide enough for the three boxes and the two gaps between them: 60 + 80 + 80 + 2 x 5 = 230.
    QImage band(QSize(230, 40), QImage::Format_ARGB32);
    band.fill(QColor(40, 40, 40));
    QPainter painter(&band);
    int x = 0;
    for (const auto& box : boxes)
    {
        const auto widget = Custom(box.mSize, box.mFill, box.mStyle, box.mPosition);
        widget->GetTextDisplay()->SetText(QString::fromLatin1(box.mValue));
        widget->GetUnitsTextDisplay()->SetText(QString::fromLatin1(box.mUnits));
        const QImage image = RenderTransparent(widget.get());
        // The mark stands where the position puts it, on the arch's band.
        if (!box.mFill)
        {
            // For the 80 wide boxes hw is 40, the radius (40 - 8) / 0.5 = 64 and the centre's y 4
            // + 64 = 68. The probe sits at radius 63, still well within the band after rounding.
            // Position 0.7 gives 120 - 42 = 78 degrees and the pixel (53, 6); 0.25 gives 105
            // degrees and (24, 7).
            const double hw = box.mSize.width() / 2;
            const double radius = (hw - 8) / 0.5;
            const double angle = (120 - 60 * box.mPosition) * cDrawingUtility::PI / 180;
            const QPoint mark(qRound(hw + (radius - 1) * std::cos(angle)),
                              qRound(4 + radius - (radius - 1) * std::sin(angle)));
            EXPECT_IMAGE_PIXEL(image, mark.x(), mark.y(), widget->GetSliderColour()) << box.mStyle;
        }
        painter.drawImage(x, 0, image);
        x += box.mSize.width() + 5;
    }
    // The painter has to finish before the image it draws on is passed on to be saved.
    painter.end();
    EXPECT_TRUE(ProjectGraphicsTest::SaveToGallery(band, QStringLiteral("CustomValueEQBand")));
}

TEST_F(ValueDisplayWidgets, Custom_DragMovesTheNeedle_FinerWithControl)
{
    UseFlatArches();
    const auto needle = Custom(QSize(80, 40), false, "GREEN_NO_LR", 0.5f);
    needle->show();
    Settle();
    // Made after the starting position was set, so that only the drag is counted.
    QSignalSpy moved(needle.get(), &cUserControl::PositionChanged);
    // 27 pixels right is a tenth of the 270-pixel range.
    QTest::mousePress(needle.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // 0.5 + 27 / 270 = 0.6.
    DragTo(needle.get(), QPoint(47, 20), Qt::NoModifier);
    EXPECT_NEAR(needle->GetPosition(), 0.6, 1e-6);
    // With Control held, an eighth as far.
    DragTo(needle.get(), QPoint(74, 20), Qt::ControlModifier);
    // Each step counts from the previous mouse position, not from the press: 74 - 47 = 27 pixels,
    // and 27 / 270 / 8 = 0.0125 is added to 0.6.
    EXPECT_NEAR(needle->GetPosition(), 0.6125, 1e-6);
    QTest::mouseRelease(needle.get(), Qt::LeftButton, Qt::NoModifier, QPoint(74, 20));
    // One signal for each of the two moves; press and release add none.
    EXPECT_EQ(moved.count(), 2);
    // The needle follows: 120 - 60 x 0.6125 degrees on the circle of 68 (to
    // within the curve Qt puts through the arc).
    const double angle = (120 - 60 * 0.6125) * cDrawingUtility::PI / 180;
    const QPainterPath* path = needle->GetSliderPath();
    // The angle is 120 - 36.75 = 83.25 degrees, which puts the outer end near (47.99, 0.47), a
    // little right of the top.
    EXPECT_NEAR(path->elementAt(0).x, 40 + 68 * std::cos(angle), 0.05);
    EXPECT_NEAR(path->elementAt(0).y, 68 - 68 * std::sin(angle), 0.05);
}
} // namespace ValueDisplayWidgetsTest
