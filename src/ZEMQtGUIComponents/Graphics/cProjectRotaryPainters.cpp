// Rotary knobs: the body (a coloured face inside a rim), the pointer laid
// over it and turned by the widget, and the orange halo around a selected
// rotary or pan control.

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "ZEMQtGUIComponents/Graphics/ProjectPainting.h"
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"
#include "ZEMQtGUIComponents/Styles/sFillStyle.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace ProjectPainting;

namespace ProjectRotaryPainting
{
// Paints a rotary control as separate layers: GetRotary makes the still body, GetRotaryDial a
// pointer on a clear pixmap of its own, and CreateSelectionGlow the halo. GetRotary calls the halo
// painter itself for a style with both GLOW and "*ON*", and puts the knob on top of it. Sizes come
// from the shared Scale() and colours from words in the style string. A pixmap that cannot be
// created is returned null without painting.
const QColor cRotaryOrange(247, 173, 52);
const QColor cRotaryRimOff(29, 29, 29);
const QColor cRotaryDisabledFace(35, 31, 32);
constexpr const char* cPanGlowImage = "://Buttons/PanGlow.png";

// The table holds functions rather than fills, so just the chosen gradient is fetched. The first
// word found wins, and a style without a colour word gets the grey face.
const sFillStyle& FaceFill(const QString& style)
{
    using tFill = const sFillStyle& (*)();
    static const struct
    {
        const char* mWord;
        tFill mFill;
    } faces[] = {
        {"YELLOW", &cProjectGradients::FS_YellowRotary},   {"RED", &cProjectGradients::FS_RedRotary},
        {"BLUE", &cProjectGradients::FS_BlueRotary},       {"GREEN", &cProjectGradients::FS_GreenRotary},
        {"MAGENTA", &cProjectGradients::FS_MagentaRotary}, {"CYAN", &cProjectGradients::FS_CyanRotary},
        {"WHITE", &cProjectGradients::FS_WhiteRotary},
    };
    for (const auto& face : faces)
        if (Has(style, face.mWord))
            return face.mFill();
    return cProjectGradients::FS_GreyRotary();
}

QPainterPath Ellipse(const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}
} // namespace ProjectRotaryPainting

using namespace ProjectRotaryPainting;

QPixmap cProjectGraphicsFactory::GetRotary(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = Scale();
    // Disabled overrides the colour word but not the rim, which still follows "*ON*".
    const QBrush face =
        Has(style, "*DISABLED*") ? QBrush(cRotaryDisabledFace) : FaceFill(style).CreateBrush(QSizeF(size));
    const bool on = Has(style, "*ON*");
    const QBrush rim(on ? cRotaryOrange : cRotaryRimOff);

    QRectF knob = CentredSquare(size);
    // Space for the halo is reserved even when the control is off, so the knob keeps its size when
    // it is selected. In a 100-pixel square at a scale of 1.5 the knob is 70 wide and starts at
    // 15; with SURFACE the margin is not scaled, giving 80 and 10.
    const bool glow = Has(style, "GLOW");
    if (glow)
    {
        // Room for the halo all round.
        const bool surface = Has(style, "SURFACE");
        const double diameter = surface ? knob.width() - 20 : int(knob.width() - 20 * s);
        const double shift = surface ? 10 : 10 * s;
        knob = QRectF(knob.x() + shift, knob.y() + shift, diameter, diameter);
    }

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    // The halo goes down first because the knob must cover its middle. It is made 10 pixels larger
    // than the pixmap and squeezed into it by the target rectangle.
    if (glow && on)
        painter.drawPixmap(QRect(QPoint(0, 0), size),
                           CreateSelectionGlow(QSize(size.width() + 10, size.height() + 10), QStringLiteral("ROTARY")));
    painter.fillPath(Ellipse(knob), rim);
    painter.fillPath(Ellipse(cDrawingUtility::ShrunkRectF(knob, 2 * s)), face);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetRotaryDial(QSize size, QString)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = Scale();
    const QRectF square = CentredSquare(size);
    const int middle = int(square.width()) / 2;

    QPainterPath pointer;
    pointer.moveTo(square.x() + middle, square.y());
    pointer.lineTo(square.x() + middle, square.y() + 0.35 * size.height());

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    // The clip is the same shrunken circle as the face of a knob without GLOW. It keeps the
    // pointer off the rim, which the line would otherwise cross because it starts at the very top
    // of the square.
    painter.setClipPath(Ellipse(cDrawingUtility::ShrunkRectF(square, 2 * s)));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(Qt::black), 2 * s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(pointer);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateSelectionGlow(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = Scale();
    const int w = size.width();
    const int h = size.height();
    if (Has(style, "ROTARY"))
    {
        const QPointF centre(w / 2, h / 2);
        // The colour runs between two circles with one centre, 20 * s apart. For a width of 110 at
        // a scale of 1 it starts at radius 35 and has faded to nothing at 55.
        QRadialGradient gradient(centre, w / 2, centre, w / 2 - 20 * s);
        gradient.setColorAt(0, cDrawingUtility::TransformColour(cRotaryOrange, 0, 0, 0, -80));
        gradient.setColorAt(0.5, cDrawingUtility::TransformColour(cRotaryOrange, 0, 0, 0, -200));
        gradient.setColorAt(1, QColor(0, 0, 0, 0));
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.fillRect(QRect(0, 0, w, h), gradient);
    }
    else if (Has(style, "PAN"))
    {
        const QImage image(QString::fromLatin1(cPanGlowImage));
        if (image.isNull())
            return pixmap;
        const QImage scaled = image.scaled(int(image.width() * s), int(image.height() * s), Qt::IgnoreAspectRatio,
                                           Qt::FastTransformation);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        // Rounding down also holds for an image larger than the pixmap: a width of 10 and an image
        // of 13 give -2, where a plain cast would give -1.
        const int x = int(std::floor((w - scaled.width()) / 2.0));
        const int y = int(std::floor((h - scaled.height()) / 2.0));
        painter.drawImage(QRect(x, y, scaled.width(), scaled.height()), scaled);
    }
    else
    {
        // An unknown style is reported but not fatal: the caller still gets a clear pixmap of the
        // right size.
        DebugErrTrace(cFactorySource, __LINE__, __PRETTY_FUNCTION__, "Unkown style \"%s\"",
                      style.toLocal8Bit().constData());
    }
    return pixmap;
}
