// Writes the FX panels' pictures and their resource list into the folder
// given: each file of the list drawn as what its kind says around its own
// colour (FXImageFiles.h); a face with its effect's title and its controls'
// labels, LED seats and meter windows (FXPanelFaces.h); knobs, their
// pointers and their marks round on a transparent ground, since a rotary
// turns the whole picture.

#include "ZEMCommon/TouchScreen/FXUnits/FXImageFiles.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMQtGUIComponents/StandIns/SkinDrawings.h"

#include <QGuiApplication>
#include <QLatin1String>
#include <QLinearGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
using FXImageFiles::eKind;
using namespace SkinDrawings;

const QColor cLitBlue(90, 200, 250);
const QColor cLitAmber(255, 176, 48);
const QColor cDimMarks(150, 156, 166);

const FXPanelFaces::sFace* FaceOf(const char* path)
{
    for (const FXPanelFaces::sFace& face : FXPanelFaces::cFaces)
        if (QLatin1String(face.mBackground) == QLatin1String(path))
            return &face;
    return nullptr;
}

// A panel's face or rear: a fine powder-coat grain in the colour, bevelled.
void DrawPanel(QImage& pixels, QColor colour)
{
    DrawTexture(pixels, colour, QString());
    QPainter painter(&pixels);
    DrawBevel(painter, pixels.rect(), colour, false, 30);
}

// The effect's title, its controls' labels, LED seats and meter windows.
void DrawFaceMarkings(QImage& pixels, const FXPanelFaces::sFace& face, const QColor& ground)
{
    using namespace FXPanelFaces;
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor text = FXPanelFaces::TextColour(ground);
    painter.setFont(TitleFont(face));
    painter.setPen(text);
    painter.drawText(face.mTitleRect, cTitleAlignment, QString::fromLatin1(face.mTitle));
    painter.setFont(LabelFont(face));
    for (int i = 0; i < face.mControlCount; ++i)
    {
        const sControl& control = face.mControls[i];
        // A page's controls and labels come and go with their page: the
        // panel draws those labels itself.
        if (control.mPage != cAllPages)
            continue;
        const QRect place = control.Rect();
        if (control.mKind == eMeter)
        {
            painter.fillRect(place, QColor(15, 15, 15));
            DrawBevel(painter, place, ground, true, 30);
        }
        else if (control.mKind == eLED)
        {
            painter.setPen(Qt::NoPen);
            painter.setBrush(cBezel);
            painter.drawEllipse(place.adjusted(-2, -2, 2, 2));
        }
        if (control.mLabel[0] != '\0')
        {
            painter.setPen(text);
            DrawLabel(painter, control);
        }
    }
}

// The line that lights a window around while it holds the surface's rotary.
void DrawLitFrame(QPainter& painter, const QRect& box)
{
    painter.setPen(QPen(cLitBlue, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(2, 2, -3, -3));
}

// A dark window sunk in the face: lit around while active, dimmed while
// disabled; a frame alone leaves its inside see-through.
void DrawWindow(QPainter& painter, QSize size, QColor colour, eKind kind)
{
    const QRect box(QPoint(0, 0), size);
    if (kind != eKind::FRAME)
    {
        QLinearGradient glass(0, 0, 0, size.height());
        const QColor inside = kind == eKind::WINDOW_DISABLED ? colour.lighter(160) : colour;
        glass.setColorAt(0, inside.lighter(125));
        glass.setColorAt(1, inside);
        painter.fillRect(box, glass);
    }
    DrawBevel(painter, box, QColor(70, 76, 86), true, 40);
    if (kind == eKind::WINDOW_ACTIVE || kind == eKind::FRAME)
        DrawLitFrame(painter, box);
}

// A tap key: a pale display whose top quarter, where the panel's input name
// lies over the key, is a dark strip for that light name.
void DrawTapKey(QPainter& painter, QSize size, QColor colour, eKind kind)
{
    DrawWindow(painter, size, colour, eKind::WINDOW);
    painter.fillRect(QRect(2, 2, size.width() - 4, size.height() / 4), QColor(FXImageFiles::Colours::cWindow));
    if (kind == eKind::TAP_KEY_ACTIVE)
        DrawLitFrame(painter, QRect(QPoint(0, 0), size));
}

// A graph's screen: the window with a faint grid.
void DrawGraph(QPainter& painter, QSize size, QColor colour)
{
    DrawWindow(painter, size, colour, eKind::WINDOW);
    painter.setPen(QPen(QColor(60, 66, 76), 1));
    for (int i = 1; i < 4; ++i)
    {
        const qreal x = std::floor(size.width() * i / 4.0) + 0.5;
        const qreal y = std::floor(size.height() * i / 4.0) + 0.5;
        painter.drawLine(QPointF(x, 3), QPointF(x, size.height() - 3));
        painter.drawLine(QPointF(3, y), QPointF(size.width() - 3, y));
    }
}

// Words centred in the box, one line each side of a '|', as tall as reads
// on a laptop's screen where the line has room (narrowed to fit).
void DrawWords(QPainter& painter, const QString& words, QRectF box, QColor ink)
{
    const QStringList lines = words.split(QLatin1Char('|'));
    const qreal lineHeight = box.height() / lines.size();
    for (int i = 0; i < lines.size(); ++i)
        CentredText(painter, lines[i], QRectF(box.left(), box.top() + i * lineHeight, box.width(), lineHeight),
                    std::min(lineHeight * 0.7, 12.0), ink, cLaptopReadableCapitals);
}

// A tap note's fraction from its file name: "C-1-8t" reads "1/8T", "G-1-8dot"
// "1/8.", and a limit picture ("HM-1-4") the same.
QString NoteText(const char* path)
{
    QString name = QString::fromLatin1(path).section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    name = name.section(QLatin1Char('-'), 1);
    name.replace(QLatin1Char('-'), QLatin1Char('/'));
    name.replace(QLatin1String("dot"), QLatin1String("."));
    name.replace(QLatin1Char('t'), QLatin1Char('T'));
    return name;
}
bool IsLimitNote(const char* path)
{
    const QString name = QString::fromLatin1(path).section(QLatin1Char('/'), -1);
    return name.size() > 1 && name[1] == QLatin1Char('M');
}

// A note: its head low on the left, its stem up the head's right side and
// a flag down from the stem's top, filling the picture.
void DrawNoteSign(QPainter& painter, QSize size, QColor ink)
{
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal head = std::min(w * 0.75, h * 0.3);
    const QRectF oval(0.5, h - head * 0.8 - 0.5, head, head * 0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(oval);
    const qreal stem = oval.right() - 0.75;
    painter.setPen(QPen(ink, std::max(1.0, w / 8), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(stem, oval.center().y()), QPointF(stem, 1));
    painter.setPen(QPen(ink, std::max(1.0, w / 8), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(stem, 1.5), QPointF(w - 1, h * 0.35));
}

// A fraction: a bar across the middle between two squares, where the
// figures above and below it stand.
void DrawFractionSign(QPainter& painter, QSize size, QColor ink)
{
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal figure = std::min(w * 0.5, h * 0.3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRect(QRectF((w - figure) / 2, h * 0.06, figure, figure));
    painter.drawRect(QRectF((w - figure) / 2, h * 0.94 - figure, figure, figure));
    painter.drawRect(QRectF(0.5, h / 2 - std::max(1.0, h / 14), w - 1, 2 * std::max(1.0, h / 14)));
}

// A push button: out (raised), in (sunk, darker, its lamp lit) or dimmed,
// its legend engraved in the middle.
void DrawButton(QPainter& painter, QSize size, QColor colour, eKind kind, const QString& words)
{
    const bool in = kind == eKind::BUTTON_DOWN;
    const QColor face = in ? colour.darker(112) : kind == eKind::BUTTON_DISABLED ? colour.darker(140) : colour;
    DrawFace(painter, QRect(QPoint(0, 0), size), face, in, 40);
    const qreal lamp = std::max(5.0, size.width() * 0.16);
    DrawLamp(painter, QRectF(size.width() - lamp - 4, 4, lamp, lamp), in ? cLitAmber : QColor(90, 64, 20), in);
    if (words.isEmpty())
        return;
    // A low key's legend takes more of its height, so that it still reads.
    const qreal h = size.height();
    const qreal line = h < 28 ? h * 0.8 : h * 0.5;
    DrawWords(painter, words, QRectF(4, h * 0.55 - line / 2, size.width() - 8, line), TextOn(face));
}

// A knob in the middle of its picture with the marks of its travel around
// it, lit while it holds the surface's rotary.
void DrawKnobWithMarks(QPainter& painter, QSize size, QColor colour, eKind kind)
{
    const QPointF middle(size.width() / 2.0, size.height() / 2.0);
    const qreal outer = std::min(size.width(), size.height()) / 2.0 - 1;
    const bool lit = kind == eKind::KNOB_LIT;
    DrawTravelMarks(painter, middle, outer, 270, 11, lit ? cLitBlue : cDimMarks, lit);
    const qreal body = outer * 0.7;
    DrawKnob(painter, QRectF(middle.x() - body, middle.y() - body, 2 * body, 2 * body),
             kind == eKind::KNOB_DISABLED ? QColor(88, 90, 94) : colour);
}

// A fader across its panel: the slot with its scale, the cap in the middle,
// lit while the fader holds the surface's rotary.
void DrawFader(QPainter& painter, QSize size, QColor colour, bool selected)
{
    const int w = size.width();
    const int h = size.height();
    DrawFace(painter, QRect(0, 0, w, h), colour, false, 25);
    painter.fillRect(QRect(10, h / 2 - 3, w - 20, 6), cBezel);
    painter.setPen(QPen(cDimMarks, 1));
    for (int i = 0; i <= 10; ++i)
    {
        const qreal x = 10 + (w - 21) * i / 10.0 + 0.5;
        painter.drawLine(QPointF(x, h / 2 - 12), QPointF(x, h / 2 - (i % 5 == 0 ? 20 : 16)));
    }
    painter.save();
    painter.translate(w / 2 - 8, h / 4);
    DrawFaderCap(painter, QSize(16, h / 2), selected ? QColor(150, 212, 244) : QColor(190, 194, 200));
    painter.restore();
    if (selected)
    {
        painter.setPen(QPen(cLitBlue, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(3, 3, w - 6, h - 6));
    }
}

// A frame of the echo's needle meter: its light face with the scale, red
// above 0 VU, and the needle at the frame's share of its swing.
void DrawMeterFrame(QPainter& painter, QSize size, QColor colour, const char* path)
{
    const QString name = QString::fromLatin1(path).section(QLatin1Char('_'), -1).section(QLatin1Char('.'), 0, 0);
    constexpr int cFrames = 63;
    const qreal share = (std::clamp(name.toInt(), 1, cFrames) - 1) / qreal(cFrames - 1);
    const int w = size.width();
    const int h = size.height();
    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0, colour.lighter(108));
    ground.setColorAt(1, colour.darker(112));
    painter.fillRect(0, 0, w, h, ground);
    const QPointF pivot(w / 2.0, h * 1.05);
    const qreal radius = h * 0.8;
    const qreal swing = 48;
    const QColor ink(28, 28, 30);
    const QColor red(208, 44, 38);
    const QRectF circle(pivot.x() - radius, pivot.y() - radius, 2 * radius, 2 * radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(circle, int((90 + swing) * 16), int(-swing * 1.4 * 16));
    painter.setPen(QPen(red, 4, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(circle, int((90 - swing * 0.4) * 16), int(-swing * 0.6 * 16));
    DrawTravelMarks(painter, pivot, radius + h * 0.08, int(2 * swing), 11, ink, false);
    // The echo shows its meter at 0.4 of the frame's size: as high as reads
    // there on a laptop's screen.
    const qreal letters = std::max(h * 0.19, cLaptopReadableCapitals);
    CentredText(painter, QStringLiteral("VU"), QRectF(0, h * 0.59 - letters / 2, w, letters), letters, ink);
    const qreal a = (-swing + 2 * swing * share) * 3.14159265358979 / 180.0;
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(pivot + QPointF(radius * 0.3 * std::sin(a), -radius * 0.3 * std::cos(a)),
                     pivot + QPointF(radius * 1.06 * std::sin(a), -radius * 1.06 * std::cos(a)));
    painter.fillRect(QRectF(0, h * 0.86, w, h * 0.14), colour.darker(190));
    painter.setPen(QPen(cBezel, 1));
    painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

// File n, drawn by its kind around its colour; null for a file of no kind.
QImage DrawFile(int index)
{
    const FXImageFiles::sFile& file = FXImageFiles::cFiles[index];
    const FXImageFiles::sKind* kind = FXImageFiles::FindKind(index);
    if (kind == nullptr)
    {
        std::fprintf(stderr, "no kind of picture for %s\n", file.mPath);
        return QImage();
    }
    const QColor colour = FXImageFiles::FileColour(index);
    const QSize size(file.mWidth, file.mHeight);
    const QString words = QString::fromLatin1(kind->mText);
    if (kind->mKind == eKind::OVERLAY)
        return StandInPictures::Picture(file.mWidth, file.mHeight, 0, colour, 0);
    QImage pixels(size, QImage::Format_ARGB32);
    pixels.fill(QColor(0, 0, 0, 0));
    if (kind->mKind == eKind::FACE || kind->mKind == eKind::REAR)
    {
        DrawPanel(pixels, colour);
        if (const FXPanelFaces::sFace* face = kind->mKind == eKind::FACE ? FaceOf(file.mPath) : nullptr)
            DrawFaceMarkings(pixels, *face, colour);
        QPainter painter(&pixels);
        for (const FXImageFiles::sNamePlate& plate : FXImageFiles::cNamePlates)
            if (QLatin1String(plate.mFace) == QLatin1String(file.mPath))
            {
                const QColor paper(plate.mColour);
                painter.fillRect(plate.mPlace, paper);
                DrawBevel(painter, plate.mPlace, paper, true, 20);
            }
        return pixels;
    }
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, file.mWidth - 1.0, file.mHeight - 1.0);
    switch (kind->mKind)
    {
    case eKind::LOGO:
    {
        DrawFace(painter, pixels.rect(), colour, false, 30);
        QString name = QString::fromLatin1(file.mPath).section(QLatin1Char('/'), -1).section(QLatin1Char('_'), 0, 0);
        DrawWords(painter, words.isEmpty() ? name.toUpper() : words, QRectF(2, 2, file.mWidth - 4, file.mHeight - 4),
                  TextOn(colour));
        break;
    }
    case eKind::RACK_LABEL_ON:
    case eKind::RACK_LABEL_OFF:
    {
        const bool on = kind->mKind == eKind::RACK_LABEL_ON;
        DrawFace(painter, pixels.rect(), colour, false, 30);
        painter.fillRect(QRect(8, file.mHeight - 8, file.mWidth - 16, 3), on ? cLitAmber : colour.darker(160));
        break;
    }
    case eKind::WINDOW:
    case eKind::WINDOW_ACTIVE:
    case eKind::WINDOW_DISABLED:
    case eKind::FRAME:
        DrawWindow(painter, size, colour, kind->mKind);
        break;
    case eKind::TAP_KEY:
    case eKind::TAP_KEY_ACTIVE:
        DrawTapKey(painter, size, colour, kind->mKind);
        break;
    case eKind::GRAPH:
        DrawGraph(painter, size, colour);
        break;
    case eKind::LEGEND:
        DrawWindow(painter, size, QColor(FXImageFiles::Colours::cWindow), eKind::WINDOW);
        DrawWords(painter, words, QRectF(3, 3, file.mWidth - 6, file.mHeight - 6), colour);
        break;
    case eKind::NOTE_SIGN:
        DrawNoteSign(painter, size, colour);
        break;
    case eKind::FRACTION_SIGN:
        DrawFractionSign(painter, size, colour);
        break;
    case eKind::NOTE:
    {
        const bool limit = IsLimitNote(file.mPath);
        DrawWindow(painter, size, QColor(FXImageFiles::Colours::cWindow), limit ? eKind::WINDOW_ACTIVE : eKind::WINDOW);
        // As wide as the window's bezel leaves: the longest fraction reads at
        // a laptop's scale.
        DrawWords(painter, NoteText(file.mPath), QRectF(2, 2, file.mWidth - 4, file.mHeight - 4),
                  limit ? cLitAmber : colour);
        break;
    }
    case eKind::BUTTON_UP:
    case eKind::BUTTON_DOWN:
    case eKind::BUTTON_DISABLED:
        DrawButton(painter, size, colour, kind->mKind, words);
        break;
    case eKind::LED_LIT:
    case eKind::LED_UNLIT:
    {
        const bool lit = kind->mKind == eKind::LED_LIT;
        DrawLamp(painter, box, lit ? colour : colour.darker(320), lit);
        break;
    }
    case eKind::SEGMENT_LIT:
        painter.end();
        DrawLedSegment(pixels, colour, true);
        break;
    case eKind::SEGMENT_UNLIT:
        painter.end();
        DrawLedSegment(pixels, colour.darker(320), false);
        break;
    case eKind::KNOB:
    case eKind::KNOB_LIT:
    case eKind::KNOB_DISABLED:
        DrawKnobWithMarks(painter, size, colour, kind->mKind);
        break;
    case eKind::POINTER:
        DrawPointer(painter, size, colour);
        break;
    case eKind::TRAVEL_MARKS:
        // Half a turn over the knob that stands below the strip's middle.
        DrawTravelMarks(painter, QPointF(file.mWidth / 2.0, file.mHeight - 1.0),
                        std::min(file.mWidth / 2.0, double(file.mHeight)) - 3, 180, 9, cDimMarks, false);
        break;
    case eKind::BLANK:
        break;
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
    case eKind::FADER:
    case eKind::FADER_SELECTED:
        DrawFader(painter, size, colour, kind->mKind == eKind::FADER_SELECTED);
        break;
    case eKind::METER:
        DrawMeterFrame(painter, size, colour, file.mPath);
        break;
    case eKind::OVERLAY:
    case eKind::FACE:
    case eKind::REAR:
        break;
    }
    return pixels;
}
} // namespace

int main(int argc, char* argv[])
{
    // Text needs the fonts of a GUI application.
    QGuiApplication application(argc, argv);
    return StandInPictures::WriterMain(argc, argv, "FXImages.qrc", [](const QDir& out, QTextStream& qrc) {
        for (int i = 0; i < FXImageFiles::cFileCount; ++i)
        {
            const QImage picture = DrawFile(i);
            if (picture.isNull() || !StandInPictures::Write(out, QStringLiteral("fximage%1.png").arg(i), picture,
                                                            QString::fromLatin1(FXImageFiles::cFiles[i].mPath), qrc))
                return false;
        }
        return true;
    });
}
