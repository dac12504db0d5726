// The meter pieces: bordered backgrounds, lit bars (gradient or hard bands),
// scale lines with number badges, and the text scale. Stereo halves are cut
// from a picture one pixel (bars) or twice (scales) as wide, so that the two
// halves join without a seam.

#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "ZEMQtGUIComponents/Graphics/ProjectPainting.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/sFillStyle.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace ProjectPainting;

namespace ProjectMeterPainting
{
// The row from the top of a gain, given as the height from the bottom.
int HeightFromGain(int gain, int min, int max, int height)
{
    // The range must not be empty, or this divides by zero; the scale painters return early when
    // max equals min. With a range of -15360 to 5120 and a height of 200, gain 0 gives 15360 * 200
    // / 20480 = 150, which callers subtract from the height to get row 50. Nothing is clamped, so
    // a gain outside the range lands outside the picture.
    const float q = static_cast<float>(height) / static_cast<float>(max - min);
    return static_cast<int>(std::floor(static_cast<float>(gain - min) * q));
}

// Where a threshold lies, as a fraction of the height from the top; 0 for
// a range without extent.
double StopPosition(int threshold, int min, int max, int h)
{
    // The height is tested as well, because the result is divided by it.
    if (max == min || h <= 0)
        return 0.0;
    const float t = static_cast<float>(h) / static_cast<float>(max - min);
    // Clamping keeps the result within 0 to 1, the only positions a gradient accepts. For -15360
    // to 5120 and a height of 200, threshold 3840 lies at 12.5, is cut to row 12 and returns 0.06.
    const int p = std::clamp(static_cast<int>(static_cast<float>(max - threshold) * t), 0, h);
    return static_cast<double>(p) / h;
}

// The same conversion as StopPosition, but left as a pixel row for bars with hard edges.
int ClampedRow(int threshold, int min, int max, int h)
{
    if (max == min)
        return 0;
    const float t = static_cast<float>(h) / static_cast<float>(max - min);
    return std::clamp(static_cast<int>(static_cast<float>(max - threshold) * t), 0, h);
}
} // namespace ProjectMeterPainting

using namespace ProjectMeterPainting;

void cProjectGraphicsFactory::ReadGainRange(const QString& style, SWORD& min, SWORD& max)
{
    // The markers are counted, not the words between them: " Min:**-15360** Max:**5120** " splits
    // at each "**", and pieces 1 and 3 are the numbers. Another "**" earlier in the style would
    // shift both.
    const QString marker = QStringLiteral("**");
    min = static_cast<SWORD>(style.section(marker, 1, 1).toInt());
    max = static_cast<SWORD>(style.section(marker, 3, 3).toInt());
}

// Adds only the colours; the caller sets the line they run along. Gains are in 1/256 dB, so the
// thresholds stand at 15, 14, 1.5 and 0.5 dB, and the colour changes quickly within each pair.
void cProjectGraphicsFactory::FillThreeColourMeterGradient(QLinearGradient* gradient, QSize size, QString style)
{
    const int a = Has(style, "INACTIVE") ? 50 : 255;
    SWORD min = 0;
    SWORD max = 0;
    ReadGainRange(style, min, max);
    const int h = size.height();
    // The stops must be added from the loudest down, because a later colour replaces an earlier
    // one at the same position. With a maximum of 0 all four thresholds clamp to position 0, and
    // the last of them, the green for 0.5 dB, replaces the red, so the bar starts green at the
    // top. An empty range ends the same way.
    gradient->setColorAt(0.0, QColor(255, 0, 0, a));
    gradient->setColorAt(StopPosition(3840, min, max, h), QColor(255, 0, 40, a));
    gradient->setColorAt(StopPosition(3584, min, max, h), QColor(251, 127, 21, a));
    gradient->setColorAt(StopPosition(384, min, max, h), QColor(255, 175, 3, a));
    gradient->setColorAt(StopPosition(128, min, max, h), QColor(15, 210, 40, a));
    gradient->setColorAt(1.0, QColor(5, 130, 25, a));
}

// Paints a fully lit bar. Styles starting with "SQUARE_" that are handled here have hard edges and
// plain colours; the others get a gradient with rounded corners. An unknown style gives a null
// pixmap, which StereoHalf and Overlaid both test for.
QPixmap cProjectGraphicsFactory::GetMeterGradient(QSize size, QString style)
{
    if (Starts(style, "SQUARE_THRESHOLD_FOCUSED_METER") || Starts(style, "SQUARE_THREE_COLOUR_METER"))
        return GetThreeColourMeter(size, style);
    const bool inactive = Has(style, "INACTIVE");
    if (Starts(style, "SQUARE_GREEN_METER") || Starts(style, "SQUARE_RED_METER"))
    {
        QPixmap pixmap = Transparent(size);
        if (pixmap.isNull())
            return pixmap;
        const int level = inactive ? 112 : 255;
        pixmap.fill(Starts(style, "SQUARE_GREEN_METER") ? QColor(0, level, 0) : QColor(level, 0, 0));
        return pixmap;
    }
    const int a = inactive ? 50 : 255;
    // The line runs from corner to corner, so on a tall, narrow bar the colours change almost
    // entirely from top to bottom. A branch that sets a single stop gets one even colour over the
    // whole bar.
    QLinearGradient gradient(0, 0, size.width(), size.height());
    auto startsAny = [&style](std::initializer_list<const char*> prefixes) {
        return std::any_of(prefixes.begin(), prefixes.end(), [&style](const char* p) { return Starts(style, p); });
    };
    if (startsAny(
            {"METER_STYLE_DEFAULT", "METER_STEREO_STYLE_DEFAULT", "DEFAULT_TINY_METER", "DEFAULT_TINY_STEREO_METER"}))
        FillThreeColourMeterGradient(&gradient, size, style);
    else if (startsAny({"HISTOGRAM", "GR_METER", "TINY_GR_METER"}))
        gradient.setColorAt(0.0, QColor(235, 32, 39, a));
    else if (startsAny({"GREY_METER", "GREY_GR_METER", "TINY_GREY_GR_METER", "GREY_HISTOGRAM"}))
    {
        gradient.setColorAt(0.0, QColor(90, 90, 90, a));
        gradient.setColorAt(1.0, QColor(120, 120, 120, a));
    }
    else if (startsAny({"PEAK_HOLD_METER"}))
    {
        gradient.setColorAt(0.0, QColor(255, 190, 150, a));
        gradient.setColorAt(1.0, QColor(255, 255, 20, a));
    }
    else if (startsAny({"PEAK_HOLD_PEAK_BAND_METER"}))
    {
        gradient.setColorAt(0.0, QColor(255, 80, 80, a));
        gradient.setColorAt(1.0, QColor(255, 100, 80, a));
    }
    else if (startsAny({"METER_STYLE_EDITOR_FADER_STRIP"}))
        FillThreeColourMeterGradient(&gradient, size, style);
    else if (startsAny({"EDITOR_FADER_GR_METER"}))
        gradient.setColorAt(0.0, QColor(221, 123, 50, a));
    else
    {
        DebugErrTrace(cFactorySource, __LINE__, __PRETTY_FUNCTION__,
                      "cProjectGraphicsFactory: trying to get a meter gradient for a non meter-type widget! %s",
                      style.toLocal8Bit().constData());
        return QPixmap();
    }

    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    // This colour remains visible only in the corners outside the rounded path. The grey is the
    // one GetMeterBorderedBackground uses, so the corners blend into the border around the bar.
    pixmap.fill(Starts(style, "METER_STYLE_EDITOR_FADER_STRIP") ? QColor(0, 0, 0) : QColor(167, 169, 172));
    const double s = Scale();
    // The background's corner radius of 2s less a whole number of pixels: scale 1 gives 1, scale
    // 1.5 gives 3 - 2 = 1, and scale 2 gives 2.
    const double radius = 2.0 * s - std::ceil(s);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, size.width(), size.height()), radius, radius);
    // Black goes underneath because inactive colours have an alpha of only 50; without it the grey
    // ground would shine through and the bar would look pale instead of dark.
    painter.fillPath(path, QColor(0, 0, 0));
    painter.fillPath(path, QBrush(gradient));
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetMeterBorderedBackground(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = Scale();
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 2.0 * s, 2.0 * s);
    if (Has(style, "HISTOGRAM"))
        painter.fillPath(path, cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(size)));
    else
        painter.fillPath(path, QColor(167, 169, 172));
    return pixmap;
}

namespace ProjectMeterPainting
{
// One half of a stereo pair cut from the mono picture one pixel wider.
QPixmap StereoHalf(const QPixmap& mono, QSize size, const QString& style, const QColor& ground)
{
    // Passes on the null pixmap of an unrecognised style, so that stereo callers see the same
    // result as mono ones.
    if (mono.isNull())
        return QPixmap();
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    pixmap.fill(ground);
    // The spaces are part of the token, so "RIGHT" at the very start or end of the style does not
    // count. For a half 10 pixels wide the mono picture has 11 columns: the left half shows 0 to
    // 9, and the right half, shifted by one, shows 1 to 10. Each half thus keeps its outer rounded
    // edge.
    const int x0 = Has(style, " RIGHT ") ? -1 : 0;
    QPainter painter(&pixmap);
    painter.drawPixmap(QRect(x0, 0, size.width() + 1, size.height()), mono);
    return pixmap;
}
} // namespace ProjectMeterPainting

QPixmap cProjectGraphicsFactory::GetStereoMeterBorderedBackground(QSize size, QString style)
{
    return StereoHalf(GetMeterBorderedBackground(QSize(size.width() + 1, size.height()), style), size, style,
                      QColor(0, 0, 0, 0));
}

QPixmap cProjectGraphicsFactory::GetStereoMeterGradient(QSize size, QString style)
{
    const QColor ground = Has(style, "INACTIVE") ? QColor(80, 80, 80) : QColor(0, 0, 0, 0);
    return StereoHalf(GetMeterGradient(QSize(size.width() + 1, size.height()), style), size, style, ground);
}

namespace ProjectMeterPainting
{
// Either layer may be null and is then left out, so a bar whose scale is refused still appears
// without one. The scale must come second, or the opaque bar would hide it.
QPixmap Overlaid(QSize size, const QPixmap& under, const QPixmap& over)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    if (!under.isNull())
        painter.drawPixmap(0, 0, under);
    if (!over.isNull())
        painter.drawPixmap(0, 0, over);
    return pixmap;
}
} // namespace ProjectMeterPainting

QPixmap cProjectGraphicsFactory::GetScaledMeter(QSize size, QString style)
{
    return Overlaid(size, GetMeterGradient(size, style), GetMeterScale(size, style));
}

QPixmap cProjectGraphicsFactory::GetScaledStereoMeter(QSize size, QString style)
{
    return Overlaid(size, GetStereoMeterGradient(size, style), GetStereoMeterScale(size, style));
}

// Draws a line at each round decibel value inside the range and, for numerical styles, number
// badges beside the lines. The ground stays transparent so that the scale can be laid over a bar.
QPixmap cProjectGraphicsFactory::GetMeterScale(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    SWORD min = 0;
    SWORD max = 0;
    ReadGainRange(style, min, max);
    const bool histogram = Starts(style, "HISTOGRAM") || Starts(style, "GREY_HISTOGRAM");
    const bool numerical = Has(style, "NUMERICAL_SCALE");
    const bool levelMeter = Starts(style, "METER_STYLE_DEFAULT") || Starts(style, "METER_STEREO_STYLE_DEFAULT") ||
                            Starts(style, "GREY_METER") || Starts(style, "GREY_GR_METER") || Starts(style, "GR_METER");
    // Only numbers need a known family, because the family decides where they go; plain lines are
    // drawn for any style. This stands before the range test, so an unknown numerical style gives
    // null even when its range is empty.
    if (numerical && !histogram && !levelMeter)
    {
        DebugErrTrace(
            cFactorySource, __LINE__, __PRETTY_FUNCTION__,
            "cProjectGraphicsFactory: trying to get a meter scale for an unrecognised/non meter-type widget! %s",
            style.toLocal8Bit().constData());
        return QPixmap();
    }
    // A range without extent has no rows for its marks: nothing is drawn.
    if (max == min)
        return pixmap;

    const double s = Scale();
    const int w = size.width();
    const int h = size.height();
    // Histograms keep a margin at both sides, where their numbers are drawn.
    const double off = histogram ? 20.0 * s : 0.0;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(QPen(QBrush(QColor(0, 0, 0, 100)), s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const double minDb = min / 256.0;
    const double maxDb = max / 256.0;
    // The badge table below refers to these marks by index, so both must be changed together.
    const int marks[] = {0, 10, -10, -20, -40, -60};
    bool drawn[6] = {};
    for (int i = 0; i < 6; ++i)
    {
        const int mark = marks[i];
        // Strict on both sides, so a mark exactly on the top or bottom edge is left out: a range
        // from -60 to 20 dB gets no line at -60. If min is above max, no mark passes.
        if (!(minDb < mark && mark < maxDb))
            continue;
        // Half a line width is added so that the top edge of the line, not its middle, lies on the
        // row.
        const double y = h - HeightFromGain(mark * 256, min, max, h) + 0.5 * s;
        // The -60 line starts at the left edge even in a histogram, where the other lines start
        // after the margin.
        const double x1 = mark == -60 ? 0.0 : off;
        painter.drawLine(QPointF(x1, y), QPointF(w - off, y));
        drawn[i] = true;
    }
    if (!numerical)
        return pixmap;

    const int n = qRound(16.0 * s);
    if (levelMeter)
    {
        // Below this width the lines are drawn without numbers. For a stereo meter w is already
        // the doubled width passed by GetStereoMeterScale, so a half needs at least 3 pixels.
        const int minWidth = Starts(style, "METER_STEREO_STYLE_DEFAULT") ? 5 : 7;
        if (w < minWidth)
            return pixmap;
        // Gain reduction meters carry the number above its line, the others below it.
        const bool above = Starts(style, "GR_METER") || Starts(style, "GREY_GR_METER");
        const double x = w * 0.5 - n * 0.5;
        // The index points into marks. Index 0, the 0 dB line, has no badge, and +10 and -10 share
        // the label "10" without a sign.
        const struct
        {
            int index;
            const char* label;
        } badges[] = {{1, "10"}, {2, "10"}, {3, "20"}, {4, "40"}, {5, "60"}};
        for (const auto& badge : badges)
        {
            // A badge without its line would label nothing, so marks outside the range are passed
            // over here too.
            if (!drawn[badge.index])
                continue;
            const int d = h - HeightFromGain(marks[badge.index] * 256, min, max, h);
            // Leaves a gap of s between badge and line. With scale 1, a badge of 16 and a line at
            // row 50, the badge starts at 50 - 17 = 33 when above and at 51 when below.
            const double y = above ? d - (n + s) : d + s;
            painter.drawPixmap(QRectF(x, y, n, n), GetMeterScaleNumber(QSize(n, n), QLatin1String(badge.label)),
                               QRectF(0, 0, n, n));
        }
        return pixmap;
    }
    const struct
    {
        int gain;
        const char* label;
    } badges[] = {{-10 * 256, "10"}, {-20 * 256, "20"}};
    for (const auto& badge : badges)
    {
        const QPixmap number = GetMeterScaleNumber(QSize(n, n), QLatin1String(badge.label));
        // Centres the badge on its row. With a range of -60 to 20 dB, a height of 200 and a badge
        // of 16, -10 dB has a height of 125, so the badge starts at 200 - (8 + 125) = 67 and its
        // middle is at row 75.
        const int y = static_cast<int>(h - (n * 0.5 + HeightFromGain(badge.gain, min, max, h)));
        painter.drawPixmap(static_cast<int>(2.0 * s), y, number);
        painter.drawPixmap(static_cast<int>(w - (n + 2.0 * s)), y, number);
    }
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetStereoMeterScale(QSize size, QString style)
{
    // The scale is painted at double width so that a badge centred on the pair is cut through the
    // middle, each half of the meter showing its part. Widening by one pixel, as for the bars,
    // would centre a badge on each half instead.
    const QPixmap wide = GetMeterScale(QSize(2 * size.width(), size.height()), style);
    if (wide.isNull())
        return QPixmap();
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    // For halves 10 pixels wide, the left takes columns 0 to 9 and the right takes 10 to 19.
    const int x = Has(style, " RIGHT ") ? size.width() : 0;
    QPainter painter(&pixmap);
    painter.drawPixmap(QPoint(0, 0), wide, QRect(x, 0, size.width(), size.height()));
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetSeparateMeterScale(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    SWORD min = 0;
    SWORD max = 0;
    ReadGainRange(style, min, max);
    if (max == min)
        return pixmap;
    const double s = Scale();
    const int w = size.width();
    const int h = size.height();
    const int o = static_cast<int>(10.0 * s);
    // Lifts the text box by half its height, so that the text is centred on its row: at scale 1
    // the box is 10 high, and a gain at row 50 gets a box from 45 to 55.
    const int r = -(o / 2);
    // The text is pushed towards the opposite side, so a "LEFT" scale ends flush at its right
    // edge.
    const Qt::Alignment alignment = Has(style, "LEFT") ? Qt::AlignRight : Qt::AlignLeft;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    const sFontStyle& fontStyle = cProjectFontManager::Instance()->mStyles[15];
    painter.setFont(fontStyle.mFont->mFont);
    painter.setPen(QColor(255, 255, 255));
    const struct
    {
        const char* text;
        int gain;
    } texts[] = {{"+10", 2560}, {"0", 0}, {"-10", -2560}, {"-20", -5120}};
    for (const auto& text : texts)
        PaintedTexts::Draw(painter, QRect(0, r + h - HeightFromGain(text.gain, min, max, h), w, o), alignment,
                           QLatin1String(text.text));
    return pixmap;
}

// Turns two thresholds into three bands that always add up to the full height. For -15360 to 5120
// and a height of 200, 3584 lies at row 15 and 768 at row 42, giving 15 rows of red, 27 of yellow
// and 158 of green. An empty range puts both at row 0, leaving the whole bar green.
QPixmap cProjectGraphicsFactory::GetThreeColourMeter(QSize size, QString style)
{
    SWORD min = 0;
    SWORD max = 0;
    ReadGainRange(style, min, max);
    const int h = size.height();
    // Yellow starts at 0 dB for the threshold style and at 3 dB otherwise. Either value must stay
    // below 3584, or the yellow band would get a negative height.
    const int t2 = Starts(style, "SQUARE_THRESHOLD_FOCUSED_METER") ? 0 : 768;
    const int top = ClampedRow(3584, min, max, h);
    const int mid = ClampedRow(t2, min, max, h);
    const bool inactive = Has(style, "INACTIVE");
    const QColor green = inactive ? QColor(0, 112, 0) : QColor(0, 255, 0);
    const QColor yellow = inactive ? QColor(111, 112, 0) : QColor(255, 255, 0);
    const QColor red = inactive ? QColor(112, 0, 0) : QColor(255, 0, 0);
    return GetThreeColourPixmap(size, green, yellow, red, top, mid, mid - top, h - mid);
}

QPixmap cProjectGraphicsFactory::GetThreeColourPixmap(QSize size, QColor c1, QColor c2, QColor c3, int a, int b, int c,
                                                      int d)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    // Filled first so that any row the three bands leave uncovered takes the lowest band's colour.
    // From the top, a is the height of c3, c the height of c2 directly below it, and b and d the
    // start and height of c1.
    pixmap.fill(c1);
    const int w = size.width();
    QPainter painter(&pixmap);
    painter.fillRect(QRect(0, 0, w, a), c3);
    painter.fillRect(QRect(0, a, w, c), c2);
    painter.fillRect(QRect(0, b, w, d), c1);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetMeterScaleNumber(QSize size, QString text)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 100));
    // The half pixel on each side keeps the smoothed edge of the disc inside the pixmap; without
    // it the outline would be cut flat at the four sides.
    painter.drawEllipse(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0));
    painter.setFont(cFontManager::Instance()->mScaledFont6Bold.mFont);
    painter.setPen(QColor(255, 255, 255, 120));
    PaintedTexts::Draw(painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return pixmap;
}

void cProjectGraphicsFactory::PaintMeterScaleNumberFromImage(QSize size, UWORD row, QString path, QPainter& painter)
{
    const QImage image(path);
    if (image.isNull())
        return;
    // The row counts from the bottom, and the image is centred on it at its own size: with a
    // height of 100, row 30 and an image 9 high, y is 70 and the image starts at 66.
    const UWORD y = static_cast<UWORD>(size.height() - row);
    painter.drawImage(QRect(0, y - image.height() / 2, image.width(), image.height()), image);
}
