/*
 * Draws a fixed text at a place and letter size derived from the panel's present scale. Place sets
 * geometry and font together and has to be called again when the panel's size changes. The Shown
 * methods report from the same font, rectangle and alignment that paintEvent uses, so the report
 * matches the drawing.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXPageLabel.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

cFXPageLabel::cFXPageLabel(const FXPanelFaces::sControl& control, int designPixels, QColor colour, QWidget* parent)
    : QWidget(parent)
    , mControl(control)
    , mDesignPixels(designPixels)
    , mText(QString::fromLatin1(control.mLabel))
    , mColour(colour)
    , mFont(FXPanelFaces::PageLabelFont(designPixels))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("FXPageLabel:%1").arg(mText));
}

void cFXPageLabel::Place(int dx)
{
    const QRect place = FXPanelFaces::LabelRect(mControl);
    setGeometry(cFXGUIIdentity::GetResizedRect(place.x() + dx, place.y(), place.width(), place.height()));
    // The letters scale with the panel's height, as the face's do.
    const double scale = cFXGUIIdentity::GetFXSize().height() / double(cFXGUIIdentity::cDesignHeight);
    // Letters of 10 design pixels at a scale of 0.75 give 7.5, rounded to 8. The floor of 1 is
    // there because Qt accepts no pixel size of 0.
    mFont.setPixelSize(std::max(1, int(std::lround(mDesignPixels * scale))));
    update();
}

// The needed rectangle can be larger than the area, which shows that the text does not fit.
bool cFXPageLabel::ShownText(QString* text, QRect* area, QRect* needed) const
{
    *text = mText;
    *area = rect();
    *needed = QFontMetrics(mFont).boundingRect(rect(), FXPanelFaces::LabelAlignment(mControl), mText);
    return true;
}

int cFXPageLabel::ShownLineHeight() const
{
    return QFontMetrics(mFont).height();
}

QFont cFXPageLabel::ShownFont() const
{
    return mFont;
}

QColor cFXPageLabel::ShownColour() const
{
    return mColour;
}

void cFXPageLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(mFont);
    painter.setPen(mColour);
    painter.drawText(rect(), FXPanelFaces::LabelAlignment(mControl), mText);
}
