/*
 * Lays a value text and a units text over a rotary knob and keeps them in place. Init makes both
 * displays as children of the knob; until it has run they are null, and connecting, layout and
 * painting do nothing. Texts then flow from the interpreter's signals into the displays, whose
 * UpdateVisuals signal brings the layout up to date, and PaintOver draws them with the knob's own
 * painter. Position changes pass through the base class and are reported by PositionUpdated.
 */
#include "QtGUIComponents/Widgets/Faders/cRotaryValueWidget.h"

#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"

cRotaryValueWidget::cRotaryValueWidget(QWidget* parent)
    : cRotaryWidget(parent)
{
}

cRotaryValueWidget::cRotaryValueWidget(const sFontStyle& style, QWidget* parent)
    : cRotaryWidget(parent)
{
    Init(style, style);
}

cRotaryValueWidget::cRotaryValueWidget(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, QWidget* parent)
    : cRotaryWidget(parent)
{
    Init(valueStyle, unitsStyle);
}

cRotaryValueWidget::~cRotaryValueWidget()
{
    // Runs before the base destructor makes the same call, while this class's members still exist.
    SignalDeletion();
}

void cRotaryValueWidget::Init(const sFontStyle& style)
{
    Init(style, style);
}

void cRotaryValueWidget::Init(const sFontStyle& valueStyle, const sFontStyle& unitsStyle)
{
    mValueStyle = valueStyle;
    mValueTextDisplay = new cTextDisplay(QString(), mValueStyle, this);
    mUnitsStyle = unitsStyle;
    mUnitsTextDisplay = new cTextDisplay(QStringLiteral(""), mUnitsStyle, this);
    connect(mValueTextDisplay, &cTextDisplay::UpdateVisuals, this, &cRotaryValueWidget::LayoutTextDisplays);
    connect(mUnitsTextDisplay, &cTextDisplay::UpdateVisuals, this, &cRotaryValueWidget::LayoutTextDisplays);
    UpdateSizes();
}

void cRotaryValueWidget::PrimaryInit()
{
    mTextAlignment = cUIUtility::eCentre;
    mHorizontalMargin = 0;
    mValueTextDisplay = nullptr;
    mUnitsTextDisplay = nullptr;
}

void cRotaryValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    if (mValueTextDisplay == nullptr)
        return;
    connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, mValueTextDisplay, &cTextDisplay::TextChanged);
    connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, mUnitsTextDisplay, &cTextDisplay::TextChanged);
    // Asked for after both connections are made, so that texts it sends reach the displays.
    interpreter->Broadcast();
}

void cRotaryValueWidget::ConnectTextDisplayToExternalControlState()
{
    if (mValueTextDisplay == nullptr)
        return;
    // A repeated call adds no second connection, because of UniqueConnection.
    connect(this, &cUserControl::DisplayAsConnected, mValueTextDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
    connect(this, &cUserControl::DisplayAsConnected, mUnitsTextDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
}

void cRotaryValueWidget::SetTwinTextAlignment(cUIUtility::eAlignment alignment, unsigned char margin)
{
    mTextAlignment = alignment;
    mHorizontalMargin = margin;
    LayoutTextDisplays();
}

void cRotaryValueWidget::LayoutTextDisplays()
{
    if (mValueTextDisplay == nullptr)
        return;
    if (!mTextPlacement)
        mTextPlacement = std::make_unique<sTwinTextPlacement>();
    // The margin comes off both sides: a width of 60 with a margin of 5 leaves 50 pixels starting
    // at x = 5, at full height.
    mTextPlacement->Place(QRect(mHorizontalMargin, 0, width() - 2 * mHorizontalMargin, height()), mValueTextDisplay,
                          mUnitsTextDisplay, mTextAlignment);
}

void cRotaryValueWidget::UpdateSizes()
{
    updateGeometry();
    LayoutTextDisplays();
}

void cRotaryValueWidget::UpdateToPos(float position)
{
    const float old = mCurrentPos;
    cRotaryWidget::UpdateToPos(position);
    // The base class clamps to 0..1, so the stored positions are compared, not the argument: 1.2
    // sent to a knob already at 1.0 emits nothing.
    if (old != mCurrentPos)
        emit PositionUpdated(mCurrentPos);
}

void cRotaryValueWidget::UpdateToPosSlot(float FloatValue)
{
    UpdateToPos(FloatValue);
}

void cRotaryValueWidget::ExternalControlSlaved(bool ConnectionState)
{
    if (ConnectionState)
        ConnectedToExternalControl();
    else
        DisconnectedFromExternalControl();
}

void cRotaryValueWidget::PaintOver(QPainter& painter, const QRect& exposed)
{
    // Init sets both displays together, so testing one covers both.
    if (mValueTextDisplay != nullptr)
        cTextDisplay::PaintOnControl(painter, exposed, this, {mValueTextDisplay, mUnitsTextDisplay});
}

void cRotaryValueWidget::resizeEvent(QResizeEvent* event)
{
    updateGeometry();
    LayoutTextDisplays();
    cRotaryWidget::resizeEvent(event);
}
