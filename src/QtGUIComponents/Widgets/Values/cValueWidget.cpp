/*
 * Completes the shared value box into three ready-made ones. The base builds the text displays;
 * the constructors and Init methods here then call UpdateSizes, which lays out the texts and
 * fetches the backgrounds. The padded box puts itself between the interpreter and its value
 * display to reformat the text, and the width box replaces the drawing of the slider bar.
 */
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"

#include <QPainter>
#include <QPainterPath>

// ---- ordinary box

cValueWidget::cValueWidget(QWidget* parent)
    : cValueWidgetBase(parent)
{
}

cValueWidget::cValueWidget(const sFontStyle& style, QSize size, eDisplayStyle displayStyle, QWidget* parent)
    : cValueWidgetBase(style, size, displayStyle, parent)
{
    // Follows the base constructor because that one makes the displays without laying them out or
    // fetching backgrounds.
    UpdateSizes();
}

cValueWidget::cValueWidget(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, eDisplayStyle displayStyle,
                           QWidget* parent)
    : cValueWidgetBase(valueStyle, unitsStyle, displayStyle, parent)
{
    UpdateSizes();
}

cValueWidget::cValueWidget(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, sValueWidgetImages* images,
                           QWidget* parent)
    : cValueWidgetBase(valueStyle, unitsStyle, images, parent)
{
    UpdateSizes();
}

cValueWidget::~cValueWidget()
{
    // The base destructor makes this call again, so it runs more than once for one box.
    SignalDeletion();
}

void cValueWidget::Init(const sFontStyle& style, eDisplayStyle displayStyle)
{
    InitBase(style, style, displayStyle, nullptr);
    UpdateSizes();
}

void cValueWidget::Init(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, eDisplayStyle displayStyle,
                        sValueWidgetImages* images)
{
    InitBase(valueStyle, unitsStyle, displayStyle, images);
    UpdateSizes();
}

// ---- padded box

cPaddedValueWidget::cPaddedValueWidget(QWidget* parent)
    : cValueWidgetBase(parent)
{
    UpdateSizes();
}

cPaddedValueWidget::cPaddedValueWidget(const sFontStyle& style, QSize size, eDisplayStyle displayStyle, QWidget* parent)
    : cValueWidgetBase(style, size, displayStyle, parent)
{
    UpdateSizes();
}

cPaddedValueWidget::~cPaddedValueWidget()
{
    SignalDeletion();
}

void cPaddedValueWidget::SetPadding(int padding, bool truncate)
{
    // Rejects both arguments together: (-1, true) leaves the truncate flag as it was. An accepted
    // change applies from the next text told; the text on show is not padded again.
    if (padding < 0)
        return;
    mPadding = padding;
    mPaddingFlag = truncate;
}

void cPaddedValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    // The value text passes through this box to be padded, while the units go straight to their
    // display. Broadcast comes after the connections so that the box shows the present value at
    // once.
    connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, this, &cPaddedValueWidget::TextChanged);
    if (mUnitsTextDisplay != nullptr)
        connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, mUnitsTextDisplay,
                &cTextDisplay::TextChanged);
    interpreter->Broadcast();
}

void cPaddedValueWidget::TextChanged(QString Text)
{
    if (mValueTextDisplay != nullptr)
        mValueTextDisplay->TextChanged(cUIUtility::PadNumberString(Text, mPadding, mPaddingFlag));
}

// ---- width box

cWidthValueWidget::cWidthValueWidget(QWidget* parent)
    : cValueWidgetBase(parent)
{
    // Set before Init, whose UpdateSizes call fetches the backgrounds.
    SetCustomStyle(QStringLiteral("WIDTH"));
}

cWidthValueWidget::~cWidthValueWidget()
{
    SignalDeletion();
}

void cWidthValueWidget::Init(const sFontStyle& style, eDisplayStyle displayStyle)
{
    InitBase(style, style, displayStyle, nullptr);
    UpdateSizes();
}

void cWidthValueWidget::UpdateSliderPixmap()
{
    if (size().isEmpty())
        return;
    const int w = width();
    const int h = height();
    QPixmap slider(size());
    // A new pixmap's contents are undefined, so it is cleared before the bar is drawn.
    slider.fill(QColor(0, 0, 0, 0));
    // The fraction is cut off: a height of 50 gives 11.25 and so a bar 11 high, centred in the
    // strip that starts at y = 50 - 1 - 11 = 38. At position 0.5 and a track 80 wide the bar is 40
    // wide, with equal gaps on both sides.
    const UBYTE b = static_cast<UBYTE>(static_cast<int>(h * 0.225));
    mBarRect = QRectF(0, 0, mCurrentPos * mClipWidth, b);
    cDrawingUtility::CentreRectInRect(mBarRect, QRectF(0, h - 1 - b, w, b));
    // Without a track outline there is nothing to clip the bar to: no bar.
    if (mClipPathMade && mSliderClipPath)
    {
        QPainter painter(&slider);
        cDrawingUtility::SetHighQuality(painter);
        painter.setClipPath(*mSliderClipPath, Qt::ReplaceClip);
        painter.fillRect(mBarRect, mDisplayAsConnected ? QColor(247, 173, 52) : QColor(189, 189, 189));
    }
    // The painter has ended with its scope. This pixmap does not carry the key the base remembers
    // for its own picture, so PaintBox draws it whole.
    SetSliderPixmap(slider);
    cDrawingUtility::Update(this);
}
