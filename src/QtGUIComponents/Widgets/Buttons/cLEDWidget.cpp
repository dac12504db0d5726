/*
 * Keeps two ready-made pixmaps, one lit and one dark, and paints whichever fits the current state.
 * A change of colour or images emits RequestPixmapUpdate, which runs CreateLED to draw both again;
 * a new value only flips mState and asks for a repaint. Values pass through the bit mask first and
 * the inversion second.
 */
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

cLEDWidgetBase::cLEDWidgetBase(QWidget* parent)
    : cSquishableWidget(parent, true, false)
{
}

cLEDWidgetBase::~cLEDWidgetBase()
{
    emit AboutToBeDeleted();
}

cLEDWidget::cLEDWidget(QWidget* parent)
    : cLEDWidgetBase(parent)
{
    // The connection has to stand before the emit, or the first pair of pixmaps would not be
    // drawn.
    connect(this, &cLEDWidget::RequestPixmapUpdate, this, &cLEDWidget::CreateLED);
    emit RequestPixmapUpdate();
}

cLEDWidget::~cLEDWidget()
{
    // Receivers hear of the end here while SetLED is still implemented; when the base destructor
    // emits again, it is pure virtual.
    emit AboutToBeDeleted();
}

void cLEDWidget::SetColour(QColor colour)
{
    mColour = colour;
    emit RequestPixmapUpdate();
}

void cLEDWidget::SetLEDImages(sLEDImages* images, bool fixSize)
{
    mImages = images;
    // The off image alone gives the size; the on image is stretched to the same widget size. Null
    // images leave the size alone and bring back the coloured lamp.
    if (fixSize && images)
    {
        setFixedSize(images->mOff.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    emit RequestPixmapUpdate();
}

void cLEDWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cLEDWidget::SetInverted(bool inverted)
{
    mInverted = inverted;
}

void cLEDWidget::SetBitMask(UBYTE mask)
{
    mBitMask = mask;
    cDrawingUtility::Update(this);
}

void cLEDWidget::SetLED(UBYTE NewState)
{
    const UBYTE mask = mBitMask;
    // With mask 0x06 the value 0x07 lights the lamp (0x07 & 0x06 is 0x06), while 0x02 does not.
    // The bool result selects the other overload, which applies the inversion.
    SetLED(mask != 0 ? (NewState & mask) == mask : UBYTEToBool(NewState));
}

void cLEDWidget::SetLED(bool NewState)
{
    const bool lit = NewState != mInverted.load();
    // A repeated value ends here, without a signal or a repaint.
    if (lit == GetState())
        return;
    // Receivers called directly still read the old State.
    emit StateChanged();
    mState = lit ? 1 : 0;
    cDrawingUtility::Update(this);
}

void cLEDWidget::CreateLED()
{
    if (mImages)
        CreateLEDFromImages();
    else
        CreateLEDFromColours();
    cDrawingUtility::Update(this);
}

void cLEDWidget::CreateLEDFromImages()
{
    const auto build = [this](QPixmap& pixmap, const QImage& image) {
        pixmap = QPixmap(size());
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawImage(pixmap.rect(), image);
    };
    build(mOffPixmap, mImages->mOff);
    build(mOnPixmap, mImages->mOn);
}

void cLEDWidget::CreateLEDFromColours()
{
    const int w = width();
    const int h = height();
    QColor dark = mColour.darker(200);
    dark.setAlpha(mColour.alpha() / 2);
    // In a 20 by 20 widget d is 18 and the circle starts at (1, 1), which leaves room for the
    // outline.
    const int d = std::min(w, h) - 2;
    const QRect circle(w / 2 - d / 2, h / 2 - d / 2, d, d);

    // The highlight is centred near the lower left corner, just below the widget, and fades over d
    // pixels; beyond that the white stays at alpha 50.
    QRadialGradient gloss(QPointF(3, h + 3), d);
    gloss.setColorAt(0, QColor(255, 255, 255, 200));
    gloss.setColorAt(1, QColor(255, 255, 255, 50));

    const auto build = [&](QPixmap& pixmap, const QColor& brush) {
        pixmap = QPixmap(size());
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(QColor(0, 0, 0));
        painter.setBrush(brush);
        painter.drawEllipse(circle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gloss);
        painter.drawEllipse(circle);
    };
    build(mOnPixmap, mColour);
    build(mOffPixmap, dark);
}

void cLEDWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(rect(), GetState() ? mOnPixmap : mOffPixmap);
}
