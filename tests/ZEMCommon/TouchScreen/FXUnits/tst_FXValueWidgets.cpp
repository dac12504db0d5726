// The FX value boxes: the four-figure readout splits its value text over
// four cells and lays them out by alignment and spacing; the redirecting
// box hands its left-button gestures on and can be driven by handed ones.

#include "FXWidgetTestSupport.h"

#include "TestSupport/cTraceCapture.h"

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXValueWidgets.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>

#include <memory>

namespace FXValueWidgetsTest
{
// An interpreter that sends the text it is given.
class cTextInterpreter : public cValueInterpreterQObject
{
public:
    // There is no parent, so the tests own the interpreter as a local variable.
    cTextInterpreter()
        : cValueInterpreterQObject(nullptr)
    {
    }
    // Sends the value text before the units. The units are sent every time, so a widget that wrote
    // them into its last cell would show up in any test that reads the cells.
    void Broadcast() override
    {
        emit ValueTextChanged(mText);
        emit UnitsTextChanged(QStringLiteral("ms"));
    }
    // Stores the text before broadcasting, so a later broadcast repeats the newest text.
    void Send(const QString& text)
    {
        mText = text;
        Broadcast();
    }
    // Four characters long, so that connecting an untouched interpreter already gives the readout
    // a text it accepts.
    QString mText = QStringLiteral("0000");
};

// Sends one mouse event synchronously: the widget's handlers have run by the time this returns.
// The argument button is the one that changed and held is the state afterwards, so a drag passes
// NoButton with LeftButton held, and a left release passes LeftButton with nothing held.
void Mouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace FXValueWidgetsTest

using namespace FXValueWidgetsTest;

class FXValueWidgets : public ::testing::Test
{
protected:
    // The font manager has to exist before Font() is called, and the reference it returns belongs
    // to that instance. Widgets made in a test body are gone before TearDown cleans it up.
    void SetUp() override { cFontManager::Init(1.0f); }
    void TearDown() override { cFontManager::Cleanup(); }
    const sFontStyle& Font() const { return cFontManager::Instance()->mWhite12; }

    // A member, so it is built before SetUp and outlives each widget that a test body makes.
    FXWidgetTest::cFlatGraphicsFactory mGraphics;
};

TEST_F(FXValueWidgets, TheFourFigureReadoutShowsTheFirstFourCharacters_AShorterTextIsRefused)
{
    cFX4FigureValueWidget widget(Font(), nullptr, nullptr);
    cTextInterpreter interpreter;
    interpreter.mText = QStringLiteral("9876");
    widget.ConnectToValueInterpreter(&interpreter);
    // The third and fourth figures live in the displays that otherwise hold a value box's text and
    // its units. That is why the "ms" sent by the interpreter must not reach the fourth cell.
    cTextDisplay* const cells[] = {widget.GetFirstFigureDisplay(), widget.GetSecondFigureDisplay(),
                                   widget.GetTextDisplay(), widget.GetUnitsTextDisplay()};
    // Joins the cells with a bar after each, so an empty cell or one holding two characters is
    // visible in the comparison.
    const auto shown = [&cells] {
        QString text;
        for (cTextDisplay* cell : cells)
            text += cell->GetText() + QLatin1Char('|');
        return text;
    };
    // Connected, the current text is shown at once; the units are not.
    EXPECT_EQ(QStringLiteral("9|8|7|6|"), shown());
    struct sCase
    {
        const char* mText;
        const char* mShown;
        bool mTraced;
    };
    // The order matters: the refused "123" has to leave the cells of the case before it, " 5.0",
    // untouched. A leading blank counts as a character and takes the first cell.
    const sCase cases[] = {
        {"1234", "1|2|3|4|", false},
        {"12345", "1|2|3|4|", false},
        {" 5.0", " |5|.|0|", false},
        {"123", " |5|.|0|", true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mText);
        // A fresh capture for each case, so the line traced for a refused text cannot count for
        // another one.
        cTraceCapture trace;
        interpreter.Send(QString::fromLatin1(c.mText));
        EXPECT_EQ(QString::fromLatin1(c.mShown), shown());
        EXPECT_EQ(c.mTraced, trace.Contains(std::string("TextChanged: ") + c.mText));
    }
}

TEST_F(FXValueWidgets, TheFourCellsAreLaidOutByAlignmentAndSpacing_NotByTheirTexts)
{
    cFX4FigureValueWidget widget(Font(), nullptr, nullptr);
    widget.setFixedSize(101, 40);
    // The width of 101 less 6 on both sides leaves 89, which gives four cells of 22 and one pixel
    // over. Right alignment puts that pixel in front: the first cell starts at 6 + 1 = 7, and the
    // last ends at 95, 6 short of the edge.
    widget.SetTwinTextAlignment(cUIUtility::eRight, 6);
    cTextDisplay* const cells[] = {widget.GetFirstFigureDisplay(), widget.GetSecondFigureDisplay(),
                                   widget.GetTextDisplay(), widget.GetUnitsTextDisplay()};
    const int lefts[] = {7, 29, 51, 73};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(QRect(lefts[k], 0, 22, 40), cells[k]->geometry()) << "cell " << k + 1;
    // Left-aligned and an even width: no offset.
    widget.setFixedSize(100, 40);
    widget.SetTwinTextAlignment(cUIUtility::eLeft, 6);
    EXPECT_EQ(QRect(6, 0, 22, 40), cells[0]->geometry());
    // A new text leaves the cells where they are.
    cTextInterpreter interpreter;
    widget.ConnectToValueInterpreter(&interpreter);
    interpreter.Send(QStringLiteral("WWWWWWWW"));
    // Lets posted events run first, so a layout that was merely deferred by the wide text would be
    // seen too.
    QCoreApplication::processEvents();
    // The third cell still starts at 6 + 2 * 22 = 50.
    EXPECT_EQ(QRect(50, 0, 22, 40), cells[2]->geometry());
}

// Disabled, the readout draws none of its four figures; enabled again, all.
TEST_F(FXValueWidgets, ADisabledFourFigureReadoutDrawsNoFigure)
{
    QWidget window;
    window.resize(120, 60);
    // The window owns the readout and deletes it; the interpreter, declared later, goes first.
    auto* widget = new cFX4FigureValueWidget(Font(), nullptr, &window);
    widget->setGeometry(10, 10, 100, 40);
    cTextInterpreter interpreter;
    interpreter.mText = QStringLiteral("8888");
    widget->ConnectToValueInterpreter(&interpreter);
    window.show();
    // Runs pending events, then draws the widget into an image of its own. The image is filled
    // beforehand because a new QImage holds undefined pixels, which would make equal pictures
    // compare as different.
    const auto picture = [widget] {
        QCoreApplication::processEvents();
        QImage image(widget->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        widget->render(&image);
        return image;
    };
    const QImage shown = picture();
    // Four blanks rather than an empty text, since a text shorter than four characters is refused
    // and would leave the eights standing.
    interpreter.Send(QStringLiteral("    "));
    const QImage blank = picture();
    interpreter.Send(QStringLiteral("8888"));
    // Shows that figures do change the picture; without this, the comparison on the disabled
    // readout would prove nothing.
    ASSERT_NE(blank, shown);
    widget->setEnabled(false);
    const QImage disabled = picture();
    // While disabled, eights and blanks must give the same picture, which can only hold if neither
    // text is drawn.
    interpreter.Send(QStringLiteral("    "));
    EXPECT_EQ(picture(), disabled) << "a figure drawn on the disabled readout";
    // Sent while still disabled: the text must be taken in all the same, so that enabling shows it
    // again.
    interpreter.Send(QStringLiteral("8888"));
    widget->setEnabled(true);
    EXPECT_EQ(shown, picture());
}

TEST_F(FXValueWidgets, ARedirectingBoxHandsItsLeftButtonGesturesOn_AndAHandedGestureDrivesTheOther)
{
    QWidget parent;
    auto* band = new cFXMouseRedirectingValueWidget(Font(), cValueWidgetBase::PLAIN_BOX, &parent);
    auto* shared = new cFXMouseRedirectingValueWidget(Font(), cValueWidgetBase::PLAIN_BOX, &parent);
    EXPECT_EQ(QSize(80, 40), band->size());
    EXPECT_FALSE(band->IsMouseRedirectingEnabled());
    // The connections run one way, from band to shared, so a gesture handed to shared cannot come
    // back to band.
    QObject::connect(band, &cFXMouseRedirectingValueWidget::RedirectingMousePressEvent, shared,
                     &cFXMouseRedirectingValueWidget::RedirectedMousePressEvent);
    QObject::connect(band, &cFXMouseRedirectingValueWidget::RedirectingMouseMoveEvent, shared,
                     &cFXMouseRedirectingValueWidget::RedirectedMouseMoveEvent);
    QObject::connect(band, &cFXMouseRedirectingValueWidget::RedirectingMouseReleaseEvent, shared,
                     &cFXMouseRedirectingValueWidget::RedirectedMouseReleaseEvent);
    band->SetMouseRedirectingEnabled(true);
    // The shared box redirects too: handed gestures drive it all the same.
    shared->SetMouseRedirectingEnabled(true);
    QSignalSpy pressed(band, &cValueWidgetBase::Pressed);
    QSignalSpy redirected(band, &cFXMouseRedirectingValueWidget::RedirectingMousePressEvent);
    QSignalSpy moved(band, &cFXMouseRedirectingValueWidget::RedirectingMouseMoveEvent);

    // A right press and a move without the left button do nothing.
    Mouse(band, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPoint(40, 20));
    Mouse(band, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(10, 20));
    EXPECT_EQ(0, pressed.count());
    EXPECT_EQ(0, redirected.count());
    EXPECT_EQ(0, moved.count());

    // The result is checked relative to this, so the test does not depend on the starting
    // position.
    const float before = shared->GetPosition();
    Mouse(band, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(40, 20));
    EXPECT_EQ(1, redirected.count());
    // A redirected press is still announced by the band's own Pressed signal, although it starts
    // no drag there.
    EXPECT_EQ(1, pressed.count());
    EXPECT_FALSE(band->IsDragging());
    EXPECT_TRUE(shared->IsDragging());
    Mouse(band, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(13, 20));
    EXPECT_EQ(1, moved.count());
    // The move from x 40 to x 13 is 27 pixels to the left, which lowers the position by 0.1; y
    // stays at 20 and contributes nothing.
    EXPECT_FLOAT_EQ(before - 0.1f, shared->GetPosition());
    EXPECT_FLOAT_EQ(before, band->GetPosition());
    Mouse(band, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(13, 20));
    EXPECT_FALSE(shared->IsDragging());

    // Without redirecting the box drags itself and hands nothing on.
    band->SetMouseRedirectingEnabled(false);
    Mouse(band, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(40, 20));
    EXPECT_TRUE(band->IsDragging());
    // Still the one press from the redirected gesture above.
    EXPECT_EQ(1, redirected.count());
    Mouse(band, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(40, 20));
}
