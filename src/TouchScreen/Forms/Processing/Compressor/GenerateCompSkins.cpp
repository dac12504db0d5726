// Writes the compressor skins' pictures and their resource list into the
// folder given: each file of the skin list drawn as what its kind says around
// its own colour, and every frame of the needle meters as the meter's face
// with its needle at the frame's place on the scale.

#include "TouchScreen/Forms/Processing/Compressor/CompSkinFiles.h"
#include "ZEMQtGUIComponents/StandIns/SkinDrawings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace GenerateCompSkins
{
using CompSkinFiles::eKind;
using namespace SkinDrawings;

constexpr double cPi = 3.14159265358979;
const QColor cLitAmber(255, 176, 48);
const QColor cLegendWindow(22, 24, 28);

// A point at `degrees` clockwise from the top, `r` from the middle.
QPointF AtAngle(QPointF middle, double r, double degrees)
{
    const double a = degrees * cPi / 180.0;
    return middle + QPointF(r * std::sin(a), -r * std::cos(a));
}

// A slotted screw head.
void DrawScrew(QPainter& painter, QPointF at, qreal r, QColor face)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(cBezel);
    painter.drawEllipse(at, r, r);
    QLinearGradient metal(at - QPointF(r, r), at + QPointF(r, r));
    metal.setColorAt(0, face.lighter(150));
    metal.setColorAt(1, face.darker(170));
    painter.setBrush(metal);
    painter.drawEllipse(at, r - 0.8, r - 0.8);
    painter.setPen(QPen(cBezel, std::max<qreal>(1.0, r / 3)));
    painter.drawLine(at - QPointF(r * 0.6, -r * 0.6), at + QPointF(r * 0.6, -r * 0.6));
}

// A raised face with a screw in each corner.
void DrawPanel(QPainter& painter, QSize size, QColor colour, int bevel)
{
    DrawFace(painter, QRect(QPoint(0, 0), size), colour, false, bevel);
    const qreal r = std::clamp(std::min(size.width(), size.height()) * 0.012, 2.5, 4.5);
    const qreal in = r + 4;
    for (const QPointF& at : {QPointF(in, in), QPointF(size.width() - in, in), QPointF(in, size.height() - in),
                              QPointF(size.width() - in, size.height() - in)})
        DrawScrew(painter, at, r, colour);
}

// A model panel: raised, with its screws and the words printed on it.
void DrawModelPanel(QPainter& painter, QSize size, QColor colour, const char* path)
{
    DrawPanel(painter, size, colour, 25);
    const QLatin1String name(path);
    for (const CompSkinFiles::sPrintedLegend& legend : CompSkinFiles::cPrintedLegends)
        if (name.contains(QLatin1String(legend.mPanelPart)))
            CentredText(painter, QString::fromLatin1(legend.mText),
                        QRectF(legend.mX, legend.mY, legend.mWidth, legend.mHeight), legend.mHeight, TextOn(colour),
                        cLaptopReadableCapitals);
}

// A knob in the middle of its picture with its scale around it: marks along
// the travel, lit with an arc while the knob holds the surface's rotary.
void DrawKnobWithScale(QPainter& painter, QSize size, QColor colour, const CompSkinFiles::sKind& kind, bool lit)
{
    const QPointF middle(size.width() / 2.0, size.height() / 2.0);
    const double outer = std::min(size.width(), size.height()) / 2.0 - 1;
    const double start = -kind.mSweep / 2.0;
    const QColor mark = lit               ? (kind.mDarkMarks ? QColor(20, 92, 150) : QColor(120, 205, 255))
                        : kind.mDarkMarks ? QColor(36, 38, 42)
                                          : QColor(196, 200, 206);
    if (lit)
    {
        QPen arc(kind.mDarkMarks ? QColor(20, 110, 190, 170) : QColor(90, 200, 250, 150), outer * 0.07, Qt::SolidLine,
                 Qt::FlatCap);
        painter.setPen(arc);
        painter.setBrush(Qt::NoBrush);
        const double r = outer * 0.85;
        // Qt's arcs run anticlockwise from three o'clock, in 1/16 degree.
        painter.drawArc(QRectF(middle.x() - r, middle.y() - r, 2 * r, 2 * r), int((90 - start) * 16),
                        int(-kind.mSweep * 16));
    }
    for (int i = 0; i < kind.mTicks; ++i)
    {
        const double degrees = start + kind.mSweep * i / double(kind.mTicks - 1);
        const bool major = i == 0 || i == kind.mTicks - 1 || i == kind.mTicks / 2;
        painter.setPen(QPen(mark, std::max(1.0, outer * (major ? 0.06 : 0.04)), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(AtAngle(middle, outer * (major ? 0.76 : 0.8), degrees),
                         AtAngle(middle, outer * 0.96, degrees));
    }
    const double body = outer * 0.74;
    DrawKnob(painter, QRectF(middle.x() - body, middle.y() - body, 2 * body, 2 * body), colour);
}

// A push button: out (raised) or in (sunk, with its lamp strip lit), its
// words engraved in the middle.
void DrawButton(QPainter& painter, QRect box, QColor colour, bool in, const QString& words)
{
    DrawFace(painter, box, in ? colour.darker(112) : colour, in, 40);
    const int strip = std::max(2, box.height() / 12);
    const QRect lamp(box.left() + box.width() / 4, box.top() + 4, box.width() / 2, strip);
    painter.fillRect(lamp, in ? cLitAmber : colour.darker(160));
    if (!words.isEmpty())
        CentredText(painter, words, QRectF(box).adjusted(6, 4 + strip + 2, -6, -5), box.height() * 0.3,
                    TextOn(in ? colour.darker(112) : colour), cLaptopReadableCapitals);
}

// A word on a dark window: lit in the picture's colour, or dim in it.
void DrawLegend(QPainter& painter, QSize size, QColor colour, const QString& word)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(cLegendWindow);
    const qreal radius = std::min(size.width(), size.height()) * 0.25;
    painter.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), radius, radius);
    CentredText(painter, word, QRectF(1, 1, size.width() - 2, size.height() - 2), size.height() - 2.5, colour,
                cLaptopReadableCapitals);
}

// Pale words on a see-through ground: "MANUAL" above the mode's name.
void DrawWatermark(QPainter& painter, QSize size, QColor colour, const QString& word)
{
    // Lighter than the panel it lies on, as a watermark is, and still
    // 3 : 1 against it: the words name the model a user has chosen.
    const QColor ink = colour.lighter(145);
    const qreal w = size.width();
    const qreal h = size.height();
    CentredText(painter, QStringLiteral("MANUAL"), QRectF(w * 0.1, h * 0.12, w * 0.8, h * 0.22), h * 0.2, ink);
    CentredText(painter, word, QRectF(w * 0.06, h * 0.42, w * 0.88, h * 0.44), h * 0.4, ink);
}

// File n, drawn by its kind around its colour; null for a file of no kind.
QImage DrawFile(int index)
{
    const CompSkinFiles::sFile& file = CompSkinFiles::cFiles[index];
    const CompSkinFiles::sKind* kind = CompSkinFiles::FindKind(index);
    if (kind == nullptr)
    {
        std::fprintf(stderr, "no kind of picture for %s\n", file.mPath);
        return QImage();
    }
    const QColor colour = CompSkinFiles::FileColour(index);
    const QSize size(file.mWidth, file.mHeight);
    const QString words = QString::fromLatin1(kind->mText);
    const bool lit = CompSkinFiles::IsLit(file.mPath);
    QImage pixels(size, QImage::Format_ARGB32);
    pixels.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, file.mWidth - 1.0, file.mHeight - 1.0);
    switch (kind->mKind)
    {
    case eKind::SURROUND:
        DrawPanel(painter, size, colour, 30);
        break;
    case eKind::PANEL:
        DrawModelPanel(painter, size, colour, file.mPath);
        break;
    case eKind::PANEL_LIT:
    case eKind::PANEL_DARK:
    {
        DrawModelPanel(painter, size, colour, file.mPath);
        // The pilot lamp in the top right corner, clear of the meters.
        const qreal side = 16;
        const bool on = kind->mKind == eKind::PANEL_LIT;
        DrawLamp(painter, QRectF(file.mWidth - side - 26, 18, side, side),
                 on ? QColor(255, 59, 48) : QColor(90, 20, 16), on);
        break;
    }
    case eKind::METER_WINDOW:
        DrawPanel(painter, size, colour, 35);
        break;
    case eKind::WATERMARK:
        DrawWatermark(painter, size, colour, words);
        break;
    case eKind::LOGO:
        DrawLogo(painter, size, colour, QString::fromLatin1(file.mPath));
        break;
    case eKind::KNOB:
        DrawKnobWithScale(painter, size, colour, *kind, lit);
        break;
    case eKind::KNOB_POINTER:
        DrawPointer(painter, size, colour);
        break;
    case eKind::LAMP_LIT:
    case eKind::LAMP_DARK:
        DrawLamp(painter, box, colour, kind->mKind == eKind::LAMP_LIT);
        break;
    case eKind::BUTTON_UP:
    case eKind::BUTTON_DOWN:
        DrawButton(painter, pixels.rect(), colour, kind->mKind == eKind::BUTTON_DOWN, words);
        break;
    case eKind::BUTTON_COLUMN:
    {
        const QStringList names = words.split(QLatin1Char(' '));
        const int rows = names.size();
        for (int row = 0; row < rows; ++row)
            DrawButton(painter,
                       QRect(0, file.mHeight * row / rows, file.mWidth,
                             file.mHeight * (row + 1) / rows - file.mHeight * row / rows),
                       colour, true, names[row]);
        break;
    }
    case eKind::TOGGLE_UP:
    case eKind::TOGGLE_MIDDLE:
    case eKind::TOGGLE_DOWN:
        DrawToggle(painter, size, colour,
                   kind->mKind == eKind::TOGGLE_UP     ? -1
                   : kind->mKind == eKind::TOGGLE_DOWN ? 1
                                                       : 0);
        break;
    case eKind::TOGGLE_LEFT:
    case eKind::TOGGLE_RIGHT:
        DrawSideToggle(painter, size, colour, kind->mKind == eKind::TOGGLE_LEFT);
        break;
    case eKind::LEGEND:
        DrawLegend(painter, size, colour, words);
        break;
    }
    return pixels;
}

// Where on the frames' scale a level lies: 0 at the first frame, frames - 1
// at the last, between two frames in proportion to the levels.
double FramePlace(const CompSkinFiles::sNeedles& needles, double level)
{
    const std::int16_t* levels = needles.mLevels;
    if (level <= levels[0])
        return 0;
    for (int i = 1; i < needles.mFrames; ++i)
        if (level <= levels[i])
            return i - 1 + (level - levels[i - 1]) / double(levels[i] - levels[i - 1]);
    return needles.mFrames - 1;
}

// The needle's angle from upright at a place on the frames' scale.
double NeedleAngle(const CompSkinFiles::sNeedles& needles, double place)
{
    return -CompSkinFiles::cNeedleSwing + 2 * CompSkinFiles::cNeedleSwing * place / (needles.mFrames - 1);
}

// The meter's face without its needle: the ground shaded from the top, the
// scale's arc red above 0 dB, its marks (the numbered ones longer, numbers
// that would touch their left neighbour left out), "VU" and the housing
// that hides the needle's pivot along the bottom.
QImage DrawMeterFace(const CompSkinFiles::sNeedles& needles, QPointF pivot, double radius)
{
    const QColor face(static_cast<QRgb>(needles.mFace));
    const QColor ink(static_cast<QRgb>(needles.mInk));
    const QColor red(static_cast<QRgb>(needles.mHot));
    const int w = needles.mWidth;
    const int h = needles.mHeight;
    QImage pixels(w, h, QImage::Format_ARGB32);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0, face.lighter(108));
    ground.setColorAt(1, face.darker(112));
    painter.fillRect(pixels.rect(), ground);

    const QRectF circle(pivot.x() - radius, pivot.y() - radius, 2 * radius, 2 * radius);
    const auto arc = [&](double fromPlace, double toPlace, QColor colour, double width) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        const double from = NeedleAngle(needles, fromPlace);
        const double to = NeedleAngle(needles, toPlace);
        painter.drawArc(circle, int((90 - from) * 16), int(-(to - from) * 16));
    };
    const double zero = FramePlace(needles, 0);
    const double lineWidth = std::max(1.2, h / 70.0);
    arc(0, zero, ink, lineWidth);
    arc(zero, needles.mFrames - 1, red, lineWidth * 3);

    // Every mark, and the numbers of those that keep clear of the number
    // before them and of the 0, which is always numbered.
    // As high as reads on a laptop's screen at the least, and a little more:
    // a needle is shown at its pictures' size scaled and cut down to whole
    // pixels, the 76's a little under 0.66 of it.
    constexpr qreal cRoundedDown = 0.2;
    const qreal digits = std::max(cLaptopReadableCapitals + cRoundedDown, h * 0.085);
    const auto numberAt = [&](int dB) {
        const double degrees = NeedleAngle(needles, FramePlace(needles, dB * 256.0));
        const QString number = dB > 0 ? QStringLiteral("+%1").arg(dB) : QString::number(dB);
        const qreal width = TextUnits(number) * digits / 6.0;
        const QPointF at = AtAngle(pivot, radius + h * 0.1 + digits / 2, degrees);
        return std::make_pair(number, QRectF(at.x() - width / 2, at.y() - digits / 2, width, digits));
    };
    const QRectF zeroBox = numberAt(0).second.adjusted(-digits * 0.4, 0, digits * 0.4, 0);
    qreal lastRight = -1e9;
    for (int m = 0; m < needles.mMarkCount; ++m)
    {
        const int dB = needles.mMarks[m];
        const double degrees = NeedleAngle(needles, FramePlace(needles, dB * 256.0));
        const QColor colour = dB > 0 ? red : ink;
        painter.setPen(QPen(colour, lineWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(AtAngle(pivot, radius - lineWidth, degrees), AtAngle(pivot, radius + h * 0.07, degrees));
        const auto [number, place] = numberAt(dB);
        if (dB != 0 && (place.left() < lastRight + digits * 0.4 || place.intersects(zeroBox)))
            continue;
        StrokeText(painter, number, place.topLeft(), digits, colour);
        lastRight = place.right();
    }
    CentredText(painter, QStringLiteral("VU"), QRectF(0, h * 0.5, w, h * 0.16),
                std::max(h * 0.14, cLaptopReadableCapitals), ink);

    // The housing along the bottom over the pivot, and the dark edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(face.darker(190));
    const qreal housing = h * 0.14;
    painter.drawRect(QRectF(0, h - housing, w, housing));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(cBezel, 1));
    painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return pixels;
}

// Every frame of a needle set: its face, the needle from the pivot below
// the face out past the scale, and the housing over the needle's foot.
bool WriteNeedles(const QDir& out, QTextStream& qrc, int set)
{
    const CompSkinFiles::sNeedles& needles = CompSkinFiles::cNeedleSets[set];
    const int w = needles.mWidth;
    const int h = needles.mHeight;
    const QPointF pivot(w / 2.0, h * 1.08);
    const double radius = h * 0.8;
    const QImage face = DrawMeterFace(needles, pivot, radius);
    const QColor ink(static_cast<QRgb>(needles.mInk));
    const qreal housing = h * 0.14;
    for (int frame = 0; frame < needles.mFrames; ++frame)
    {
        QImage pixels = face.copy();
        QPainter painter(&pixels);
        painter.setRenderHint(QPainter::Antialiasing);
        const double degrees = NeedleAngle(needles, frame);
        painter.setPen(QPen(ink, std::max(1.5, h / 60.0), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(AtAngle(pivot, radius * 0.3, degrees), AtAngle(pivot, radius * 1.08, degrees));
        painter.drawImage(QRectF(0, h - housing, w, housing), face,
                          QRectF(0, h - housing, w, housing)); // the housing again over the needle's foot
        painter.end();
        const QString alias = QStringLiteral("%1_%2.png").arg(QString::fromLatin1(needles.mPrefix)).arg(frame + 1);
        if (!StandInPictures::Write(out, QStringLiteral("compneedle%1_%2.png").arg(set).arg(frame), pixels, alias, qrc))
            return false;
    }
    return true;
}
} // namespace GenerateCompSkins

int main(int argc, char* argv[])
{
    return StandInPictures::WriterMain(argc, argv, "CompSkins.qrc", [](const QDir& out, QTextStream& qrc) {
        using namespace CompSkinFiles;
        for (int i = 0; i < cFileCount; ++i)
        {
            const QImage picture = GenerateCompSkins::DrawFile(i);
            if (picture.isNull() || !StandInPictures::Write(out, QStringLiteral("compskin%1.png").arg(i), picture,
                                                            QString::fromLatin1(cFiles[i].mPath), qrc))
                return false;
        }
        for (int set = 0; set < cNeedleSetCount; ++set)
            if (!GenerateCompSkins::WriteNeedles(out, qrc, set))
                return false;
        return true;
    });
}
