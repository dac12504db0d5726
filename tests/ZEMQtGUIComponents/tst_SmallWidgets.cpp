#include "FormTestSupport.h"

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "TestSupport/cEventCounter.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Controls/cSwitchableColouredPanel.h"
#include "ZEMQtGUIComponents/Forms/cToolbarWidget.h"
#include "ZEMCommon/TouchScreen/cXcbHelper.h"
#include "ZEMQtGUIComponents/Controls/cZEMSlider.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

namespace SmallWidgetsTest
{
using namespace FormTest;

// What a switch driver does with its control: writes remote values into it
// and lets go of it on the first notice of its end.
class cStandInSwitchDriver
{
public:
    explicit cStandInSwitchDriver(cSwitchControlWidget* control)
        : mControl(control)
    {
        // mListening is the connection's context, so destroying the driver ends the connection
        // even if the control lives on. The class name is read at the moment of the notice: once a
        // derived destructor has finished, metaObject() answers for the base class, so the name
        // tells how much of the control still existed.
        QObject::connect(control, &cSwitchControlWidget::AboutToBeDeleted, &mListening, [this, control] {
            mNotices.push_back(control->metaObject()->className());
            mControl = nullptr;
        });
    }
    void WriteSwitch(UBYTE value)
    {
        // After the notice the pointer is null and writes are dropped; without this test they
        // would go to a deleted control.
        if (mControl != nullptr)
            mControl->SetState(value);
    }
    cSwitchControl* mControl;
    std::vector<std::string> mNotices;
    QObject mListening; // goes first, with the connection to the control
};

QImage RenderTransparent(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out DrawWindowBackground, so the window colour is not filled in
    // behind the widget. That is what lets a test see rounded corners as alpha 0.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class SmallWidgets : public cFormTest
{
};

TEST_F(SmallWidgets, ColouredPanel_FollowsItsDriver_AndRepaintsOnlyOnChange)
{
    auto* panel = new cSwitchableColouredPanel(nullptr, QColor(255, 0, 0), QColor(0, 255, 0));
    cStandInSwitchDriver driver(panel);
    panel->resize(80, 40);
    panel->show();
    Settle();
    // Installed after the first show has settled, so the initial paint is not counted.
    cEventCounter counter(panel, QEvent::Paint);

    struct sCase
    {
        UBYTE mState;
        QColor mColour;
        int mPaints;
    };
    // The repaint depends on the value, not on the colour: going from 1 to 7 keeps the second
    // colour yet paints once, while writing 1 twice paints nothing the second time. The first row
    // writes the state the panel already has.
    const sCase cases[] = {{0, QColor(255, 0, 0), 0},
                           {1, QColor(0, 255, 0), 1},
                           {1, QColor(0, 255, 0), 0},
                           {7, QColor(0, 255, 0), 1},
                           {0, QColor(255, 0, 0), 1}};
    for (const sCase& c : cases)
    {
        // Also discards the paint that RenderTransparent caused at the end of the previous round.
        counter.mCount = 0;
        driver.WriteSwitch(c.mState);
        Settle();
        SCOPED_TRACE(static_cast<int>(c.mState));
        EXPECT_EQ(counter.mCount, c.mPaints);
        const QImage image = RenderTransparent(panel);
        EXPECT_EQ(image.pixelColor(40, 20), c.mColour);
        // The corners are rounded off with a 6-pixel radius.
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        // With a radius of 6 the top edge is straight from x = 6 on, so this pixel is fully
        // covered while the corner at 0 is empty.
        EXPECT_EQ(image.pixelColor(6, 0).alpha(), 255);
    }
    panel->removeEventFilter(&counter);

    // The panel has no parent, so the test owns it, and it is deleted while the driver is still
    // listening.
    delete panel;
    // The panel announces its end while it is still whole, and the driver's
    // later values reach nothing.
    ASSERT_FALSE(driver.mNotices.empty());
    // Only the first notice is compared. It carries the panel's own class name, so it was sent
    // before the panel's destructor had finished.
    EXPECT_EQ(driver.mNotices.front(), "cSwitchableColouredPanel");
    driver.WriteSwitch(1);
    EXPECT_EQ(driver.mControl, nullptr);
}

TEST_F(SmallWidgets, ColouredPanel_Gallery)
{
    QWidget window;
    window.resize(200, 60);
    window.setAutoFillBackground(true);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, QColor(20, 20, 20));
    window.setPalette(colours);
    auto* off = new cSwitchableColouredPanel(&window, QColor(60, 60, 60), QColor(255, 120, 0));
    auto* on = new cSwitchableColouredPanel(&window, QColor(60, 60, 60), QColor(255, 120, 0));
    off->setGeometry(10, 10, 80, 40);
    on->setGeometry(110, 10, 80, 40);
    on->SetState(1);
    const QImage image = Render(&window);
    EXPECT_TRUE(FormTest::SaveToGallery(image, QStringLiteral("ColouredPanels")));
    // The panels cover x 10 to 89 and 110 to 189. The samples are the centre of each, then a
    // rounded corner where the window shows through, and last the gap between them.
    EXPECT_EQ(image.pixelColor(50, 30), QColor(60, 60, 60));
    EXPECT_EQ(image.pixelColor(150, 30), QColor(255, 120, 0));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(20, 20, 20));
    EXPECT_EQ(image.pixelColor(100, 30), QColor(20, 20, 20));
}

TEST_F(SmallWidgets, Slider_JumpsToThePressedPosition)
{
    struct sCase
    {
        int mMinimum;
        int mX;
        int mValue;
    };
    // The minimum plays no part in the position: 10 of 200 pixels asks for
    // 5, which a slider from 10 bounds to 10.
    const sCase cases[] = {{0, 50, 25}, {0, 199, 99}, {0, 0, 0}, {10, 10, 10}, {10, 100, 50}};
    for (const sCase& c : cases)
    {
        cZEMSlider slider(nullptr);
        slider.setOrientation(Qt::Horizontal);
        slider.setRange(c.mMinimum, 100);
        slider.resize(200, 30);
        slider.show();
        Settle();
        // Starts at a value that no row expects, so each press changes it and valueChanged is
        // emitted. The spy is created afterwards and does not see this call.
        slider.setValue(100);
        // What the press asks for, before the slider's own press handling
        // (which may step on towards the press) runs.
        QSignalSpy values(&slider, &QSlider::valueChanged);
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(c.mX, 15));
        ASSERT_FALSE(values.isEmpty());
        EXPECT_EQ(values.first().first().toInt(), c.mValue) << "press at " << c.mX;
        QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(c.mX, 15));
    }
}

// The desk slider's own look: one style sheet, set on construction.
TEST_F(SmallWidgets, Slider_StyleSheet)
{
    const QString designed = QStringLiteral(
        "QSlider::groove:horizontal {background-color: rgb(110, 110, 110);height: 18px;border-radius: 9px; }"
        "QSlider::groove:horizontal:disabled {background-color: rgba(50, 50, 50, 150);height: 18px;border-radius: "
        "9px; }"
        "QSlider::handle:horizontal {background-color: rgb(236, 236, 236);width: 18px;border-width: 5px;border-color: "
        "rgb(30, 30, 30);border-radius: 9px; }"
        "QSlider::handle:horizontal:disabled {background-color: rgba(236, 236, 236, 100);width: 18px;border-radius: "
        "9px; }"
        "QSlider::sub-page {background-color: rgb(57, 101, 150);border-radius: 9px; }"
        "QSlider::sub-page:disabled {background-color: rgba(0, 0, 0, 0);border-radius: 9px; }");
    cZEMSlider slider(nullptr);
    // Compared character by character, so even a changed space in the widget's style sheet has to
    // be repeated here.
    EXPECT_EQ(slider.styleSheet(), designed);
}

// A title bar with a flat background, counting the pixmaps it is asked for.
class cStandInToolbar : public cToolbarWidget
{
public:
    explicit cStandInToolbar(QWidget* parent)
        : cToolbarWidget(parent)
    {
    }
    int mCreated = 0;

protected:
    void CreatePixmaps() override
    {
        // Counts calls so that tests can tell when the background is remade and when it is reused.
        ++mCreated;
        // Takes the size at the time of the call, so the pixmap no longer fits after a resize
        // until this runs again.
        mBackground = QPixmap(size());
        mBackground.fill(QColor(30, 30, 60));
    }
    QPixmap GetBackgroundPixmap() const override { return mBackground; }

private:
    QPixmap mBackground;
};

// Tells whether a pixel in the area differs from the background. The area must lie inside the
// image, because pixelColor() returns an invalid colour outside it and that would count as ink. An
// empty area gives false.
bool HasInk(const QImage& image, QRect area, QColor background)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != background)
                return true;
    return false;
}

TEST_F(SmallWidgets, Toolbar_DrawsTheSubtitleAfterTheTitleWidth)
{
    // The y values equal half of height plus ascent: (40 + 20) / 2 = 30 and (41 + 15) / 2 = 28.
    // With no title width the subtitle still starts 11 pixels in.
    EXPECT_EQ(cToolbarWidget::SubTitleOrigin(100, 20, 40), QPoint(146, 30));
    EXPECT_EQ(cToolbarWidget::SubTitleOrigin(0, 15, 41), QPoint(11, 28));

    cStandInToolbar bar(nullptr);
    bar.resize(600, 40);
    bar.SetTitle(QStringLiteral("Mixer"));
    bar.SetForegroundColour(Qt::white);
    const QColor background(30, 30, 60);
    QImage image = RenderTransparent(&bar);
    EXPECT_EQ(bar.mCreated, 1);
    const QFontMetrics title(cFontManager::Instance()->mScaledFont20.mFont);
    // The title is centred in the 600-pixel bar, so it starts half its width left of 300.
    const int titleLeft = 300 - title.horizontalAdvance(QStringLiteral("Mixer")) / 2;
    const QPoint origin =
        cToolbarWidget::SubTitleOrigin(title.horizontalAdvance(QStringLiteral("Mixer")), title.ascent(), 40);
    // Makes sure there is real room between the subtitle's start and the title. With a very wide
    // title font the area below would be empty, and HasInk would report nothing whatever was
    // drawn.
    ASSERT_LT(origin.x() + 20, titleLeft - 4);
    // Ends 4 pixels before the title to keep the title's own ink out of the subtitle checks.
    const QRect subtitleArea(origin.x(), 0, titleLeft - 4 - origin.x(), 40);
    EXPECT_TRUE(HasInk(image, QRect(titleLeft, 0, 20, 40), background));
    // The area must be blank before SetSubTitle, otherwise ink found in it afterwards would prove
    // nothing.
    EXPECT_FALSE(HasInk(image, subtitleArea, background));

    bar.SetSubTitle(QStringLiteral("Inputs"));
    image = RenderTransparent(&bar);
    EXPECT_TRUE(HasInk(image, subtitleArea, background));
    // The subtitle's baseline: nothing of it lies below the descent.
    EXPECT_FALSE(
        HasInk(image, QRect(origin.x(), origin.y() + 6, subtitleArea.width(), 40 - origin.y() - 6), background));
    EXPECT_TRUE(FormTest::SaveToGallery(image, QStringLiteral("ToolbarSubtitle")));
    // Text changes keep the background; size and colour remake it.
    EXPECT_EQ(bar.mCreated, 1);
    bar.resize(500, 40);
    RenderTransparent(&bar);
    EXPECT_EQ(bar.mCreated, 2);
}

// The subtitle reads "» " and the subtitle, in the 12-point font, drawn in
// black unless told otherwise.
TEST_F(SmallWidgets, Toolbar_SubtitleTextAndDefaultColour)
{
    cStandInToolbar bar(nullptr);
    EXPECT_EQ(bar.GetForegroundColour(), QColor(0, 0, 0, 255));
    bar.resize(400, 40);
    // No title is set, so the title width is 0 when the expected origin is worked out below.
    bar.SetSubTitle(QStringLiteral("Inputs"));
    const QImage drawn = RenderTransparent(&bar);

    QImage expected(bar.size(), QImage::Format_ARGB32);
    expected.fill(QColor(30, 30, 60));
    {
        // Draws with the same quality settings and font as the toolbar, because the images are
        // compared pixel for pixel and antialiasing counts. The inner block ends the painter
        // before the image is read.
        QPainter painter(&expected);
        cDrawingUtility::SetHighQuality(painter);
        painter.setFont(cFontManager::Instance()->mScaledFont12.mFont);
        painter.setPen(QColor(0, 0, 0));
        // The baseline comes from the 20-point title font even though the subtitle is drawn in the
        // 12-point one.
        const QFontMetrics title(cFontManager::Instance()->mScaledFont20.mFont);
        painter.drawText(cToolbarWidget::SubTitleOrigin(0, title.ascent(), 40), QString::fromUtf8("\u00BB Inputs"));
    }
    EXPECT_EQ(drawn, expected);
}

TEST_F(SmallWidgets, ActivateWindow_WithoutWidget_OnlyReports)
{
    cTraceCapture traces;
    cXcbHelper::ActivateWindow(nullptr);
    // Has no expectation of its own beyond returning; the trace checked next is the one for the
    // null widget.
    cXcbHelper::SetPrimaryXcbOutput();
    EXPECT_TRUE(traces.Contains("Null widget"));
}
} // namespace SmallWidgetsTest
