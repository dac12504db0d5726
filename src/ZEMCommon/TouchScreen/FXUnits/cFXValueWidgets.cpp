/*
 * Implements two value widgets on top of cValueWidgetBase. The first shows a value as four
 * separate characters in equal cells: text from the interpreter is split and sent on by signals,
 * one per cell, while layout and font fitting happen apart from text changes. The second can hand
 * left-button mouse events to other objects through signals instead of handling them, and takes
 * events back through its Redirected methods, which go straight to the base.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXValueWidgets.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"

#include <QColor>
#include <QEvent>
#include <QMouseEvent>
#include <QRect>

#include <vector>

namespace FXValueWidgets
{
constexpr int cFigures = 4;
constexpr int cRightAlignment = 2;
} // namespace FXValueWidgets

// Adds two displays to the value and units displays of the base, which serve as the third and
// fourth cell. Both are children of this widget, so Qt deletes them with it.
cFX4FigureValueWidget::cFX4FigureValueWidget(const sFontStyle& font, sValueWidgetImages* images, QWidget* parent)
    : cValueWidgetBase(font, font, images, parent)
    , mFigureStyle(font)
{
    mFirstFigureDisplay = new cTextDisplay(QString(), font, this);
    mSecondFigureDisplay = new cTextDisplay(QString(), font, this);
    // The cells are laid out by size and alignment only, not again at every
    // text change.
    disconnect(mValueTextDisplay, &cTextDisplay::UpdateVisuals, this, nullptr);
    disconnect(mUnitsTextDisplay, &cTextDisplay::UpdateVisuals, this, nullptr);
    // Comes last, when both extra displays exist and the base's layout connections are cut.
    UpdateSizes();
}

// Text travels from the interpreter to TextChanged, which splits it, and from there through four
// signals to the four displays.
void cFX4FigureValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, this, &cFX4FigureValueWidget::TextChanged);
    connect(this, &cFX4FigureValueWidget::FirstValueTextChanged, mFirstFigureDisplay, &cTextDisplay::TextChanged);
    connect(this, &cFX4FigureValueWidget::SecondValueTextChanged, mSecondFigureDisplay, &cTextDisplay::TextChanged);
    connect(this, &cFX4FigureValueWidget::ThirdValueTextChanged, mValueTextDisplay, &cTextDisplay::TextChanged);
    connect(this, &cFX4FigureValueWidget::FourthValueTextChanged, mUnitsTextDisplay, &cTextDisplay::TextChanged);
    // Sends the current value through the connections just made. Called any earlier, it wouldn't
    // reach the displays, and they would stay empty until the next change.
    interpreter->Broadcast();
}

// Needs at least four characters. Shorter text is logged and the cells keep what they showed; of
// longer text only the first four are used, so "12.50" appears as 1, 2, point and 5.
void cFX4FigureValueWidget::TextChanged(QString Text)
{
    if (Text.size() < FXValueWidgets::cFigures)
    {
        DebugErrTrace(__FILE__, __LINE__, "void cFX4FigureValueWidget::TextChanged(QString)", "TextChanged: %s",
                      Text.toUtf8().constData());
        return;
    }
    emit FirstValueTextChanged(Text.mid(0, 1));
    emit SecondValueTextChanged(Text.mid(1, 1));
    emit ThirdValueTextChanged(Text.mid(2, 1));
    emit FourthValueTextChanged(Text.mid(3, 1));
}

void cFX4FigureValueWidget::LayoutTextDisplays()
{
    const int a = mTextAlignment;
    const int s = mTextMargin;
    const int w = width();
    const int h = height();
    QFlags<Qt::AlignmentFlag> alignment;
    if (a == cUIUtility::eLeft)
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    else if (a == cUIUtility::eCentre)
        alignment = Qt::AlignCenter;
    else if (a == cUIUtility::eRight)
        alignment = Qt::AlignRight | Qt::AlignVCenter;
    const int offset = (a == FXValueWidgets::cRightAlignment && w % 2 != 0) ? 1 : 0;
    // Integer division leaves up to 3 pixels unused at the right. With a width of 101, a margin of
    // 2 and right alignment, offset is 1 and cell is 97 / 4 = 24, so the cells start at 3, 27, 51
    // and 75.
    const int cell = (w - 2 * s) / FXValueWidgets::cFigures;
    cTextDisplay* const cells[FXValueWidgets::cFigures] = {mFirstFigureDisplay, mSecondFigureDisplay, mValueTextDisplay,
                                                           mUnitsTextDisplay};
    for (int k = 0; k < FXValueWidgets::cFigures; ++k)
    {
        if (cells[k] == nullptr)
            continue;
        cells[k]->SetAlignment(alignment);
        cells[k]->setGeometry(QRect(s + offset + k * cell, 0, cell, h));
    }
    // Fits against all ten digits instead of the current text, so the size doesn't have to be
    // worked out again when the value changes.
    static const QStringList figures = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
    };
    std::vector<cTextDisplay*> shown;
    for (cTextDisplay* display : cells)
        if (display != nullptr)
            shown.push_back(display);
    // Follows the loop because the fit depends on the cell sizes set there, and precedes
    // StyleFigures, which reads the result.
    mFigureFit.Apply(mFigureStyle, shown, figures);
    StyleFigures();
}

void cFX4FigureValueWidget::StyleFigures()
{
    // Static because sFontStyle is given the address of the colour, which a local variable would
    // leave dangling after the return.
    static const QColor sTransparent(0, 0, 0, 0);
    const sFontStyle fitted = mFigureFit.InColour(mFigureStyle);
    // When disabled, the two added displays keep their text but draw it fully transparent.
    const sFontStyle shown = isEnabled() ? fitted : sFontStyle(fitted.mFont, &sTransparent);
    for (cTextDisplay* display : {mFirstFigureDisplay, mSecondFigureDisplay})
        if (display != nullptr)
            display->SetFontStyle(shown);
    // The base gives its value and units displays the size when enabled.
    SetValueTextFontStyle(fitted);
    SetUnitsTextFontStyle(fitted);
}

void cFX4FigureValueWidget::changeEvent(QEvent* event)
{
    // The base reacts first, so that the fitted styles set afterwards are the ones that remain.
    cValueWidgetBase::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        StyleFigures();
}

cFXMouseRedirectingValueWidget::cFXMouseRedirectingValueWidget(const sFontStyle& font,
                                                               cValueWidgetBase::eDisplayStyle displayStyle,
                                                               QWidget* parent)
    : cValueWidgetBase(font, QSize(80, 40), displayStyle, parent)
{
    UpdateSizes();
}

cFXMouseRedirectingValueWidget::cFXMouseRedirectingValueWidget(const sFontStyle& valueFont, const sFontStyle& unitsFont,
                                                               cValueWidgetBase::eDisplayStyle displayStyle,
                                                               QWidget* parent)
    : cValueWidgetBase(valueFont, unitsFont, displayStyle, parent)
{
    UpdateSizes();
}

cFXMouseRedirectingValueWidget::cFXMouseRedirectingValueWidget(const sFontStyle& valueFont, const sFontStyle& unitsFont,
                                                               sValueWidgetImages* images, QWidget* parent)
    : cValueWidgetBase(valueFont, unitsFont, images, parent)
{
    UpdateSizes();
}

// Buttons other than the left are ignored in both modes. While redirecting, the base doesn't see
// the press at all. Qt owns the event and it is valid only during this call, so receivers need a
// direct connection, not a queued one.
void cFXMouseRedirectingValueWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!mMouseRedirectingEnabled)
    {
        cValueWidgetBase::mousePressEvent(event);
        return;
    }
    emit RedirectingMousePressEvent(event);
    emit Pressed();
}

void cFXMouseRedirectingValueWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mMouseRedirectingEnabled)
        emit RedirectingMouseReleaseEvent(event);
    else
        cValueWidgetBase::mouseReleaseEvent(event);
}

void cFXMouseRedirectingValueWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Tests buttons() because for a move event Qt reports button() as NoButton; the held buttons
    // are found only in the mask.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (mMouseRedirectingEnabled)
        emit RedirectingMouseMoveEvent(event);
    else
        cValueWidgetBase::mouseMoveEvent(event);
}

// Entry for an event that another object passes on. It calls the base directly, past the redirect
// switch, since going through mousePressEvent could send the event straight out again as a signal.
void cFXMouseRedirectingValueWidget::RedirectedMousePressEvent(QMouseEvent* MouseEvent)
{
    cValueWidgetBase::mousePressEvent(MouseEvent);
}

void cFXMouseRedirectingValueWidget::RedirectedMouseReleaseEvent(QMouseEvent* MouseEvent)
{
    cValueWidgetBase::mouseReleaseEvent(MouseEvent);
}

void cFXMouseRedirectingValueWidget::RedirectedMouseMoveEvent(QMouseEvent* MouseEvent)
{
    cValueWidgetBase::mouseMoveEvent(MouseEvent);
}
