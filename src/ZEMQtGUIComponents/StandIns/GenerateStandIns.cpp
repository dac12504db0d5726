// Writes the resource images and their resource list into the folder given:
// each image at its size drawn as what it is around its own colour, and the
// editor fader's knob drawing.

#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInIcons.h"
#include "ZEMQtGUIComponents/StandIns/SkinDrawings.h"
#include "ZEMQtGUIComponents/StandIns/StandInPictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace
{
using ProjectStandIns::ePictureKind;
using SkinDrawings::cBezel;
using SkinDrawings::DrawFace;

// A transport key: a dark face, raised, or pressed when on, dimmer when
// disabled, with its symbol in the picture's colour over the middle (play
// with pause bars, stop, record, skip and wind either way).
void DrawTransport(QPainter& painter, QSize size, QColor colour, const QString& path)
{
    // The state is read from the path: "_on" gives a pressed face, "_dis" a darker one with 15 in
    // place of 40 for DrawFace. The symbol keeps the colour passed in.
    const bool on = path.contains(QLatin1String("_on"));
    const bool disabled = path.contains(QLatin1String("_dis"));
    const QColor face = disabled ? QColor(44, 48, 54) : QColor(58, 63, 71);
    DrawFace(painter, QRect(QPoint(0, 0), size), face, on, disabled ? 15 : 40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QPointF middle(size.width() / 2.0, size.height() / 2.0);
    // Half the symbol's height, and the unit for its other measures: a key 50 high gives 11.
    const qreal h = size.height() * 0.22;
    // A triangle pointing right (or left) whose base stands at x.
    const auto triangle = [&](qreal x, bool right) {
        const qreal tip = x + (right ? 1.6 * h : -1.6 * h);
        painter.drawPolygon(
            QPolygonF({QPointF(x, middle.y() - h), QPointF(tip, middle.y()), QPointF(x, middle.y() + h)}));
    };
    // The file name up to its first dot and then its first underscore: a path ending in
    // /Play_on.png gives Play, so that one symbol serves each state of a key.
    const QString stem =
        path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0).section(QLatin1Char('_'), 0, 0);
    if (stem == QLatin1String("Stop"))
        painter.drawRect(QRectF(middle.x() - h, middle.y() - h, 2 * h, 2 * h));
    else if (stem == QLatin1String("REC"))
        painter.drawEllipse(middle, h, h);
    else if (stem == QLatin1String("FF") || stem == QLatin1String("REW"))
    {
        const bool right = stem == QLatin1String("FF");
        // Each triangle is 1.6 h long. The first has its tip at the middle and the second starts
        // one pixel before that, so the pair overlap slightly and show no gap.
        triangle(middle.x() + (right ? -1.6 * h : 1.6 * h), right);
        triangle(middle.x() + (right ? -1 : 1), right);
    }
    else
    {
        // Play (with pause bars), skip forward or back: a triangle over the
        // middle and bars beside its tip.
        const bool right = stem != QLatin1String("Rewind");
        // Measured from the middle with h = 10, Play's triangle runs from -8 to 8 and its bars
        // from 9 to 12.5 and 16 to 19.5; Rewind mirrors this with one bar from -12.5 to -9. A stem
        // not named in this function gets the right-pointing triangle with one bar.
        triangle(middle.x() + (right ? -0.8 * h : 0.8 * h), right);
        const qreal bar = 0.35 * h;
        const qreal first = right ? middle.x() + 0.9 * h : middle.x() - 0.9 * h - bar;
        painter.drawRect(QRectF(first, middle.y() - h, bar, 2 * h));
        if (stem == QLatin1String("Play"))
            painter.drawRect(QRectF(first + 2 * bar, middle.y() - h, bar, 2 * h));
    }
}

// Picture n, drawn by its kind around its colour; null for a picture of no
// kind.
QImage DrawPicture(int index)
{
    using namespace SkinDrawings;
    const ProjectStandIns::sStandInImage& image = ProjectStandIns::cImages[index];
    const ProjectStandIns::sPictureKind* found = ProjectStandIns::FindPictureKind(index);
    if (found == nullptr)
    {
        // The null image makes main's callback return false, so a picture without a kind ends the
        // writing instead of being left out of the list.
        std::fprintf(stderr, "no kind of picture for %s\n", image.mPath);
        return QImage();
    }
    const ePictureKind kind = found->mKind;
    const QColor colour = ProjectStandIns::StandInColour(index);
    const QString path = QString::fromLatin1(image.mPath);
    const QSize size(image.mWidth, image.mHeight);
    QImage pixels(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; clearing it lets the parts a drawing does not cover
    // stay transparent.
    pixels.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so that a one-pixel outline falls on whole pixels and is not cut at
    // the rim: a width of 20 gives 0.5 to 19.5.
    const QRectF box(0.5, 0.5, image.mWidth - 1.0, image.mHeight - 1.0);
    switch (kind)
    {
    case ePictureKind::GROUND:
        pixels.fill(colour);
        break;
    case ePictureKind::NO_CHANNEL:
        DrawNoChannel(painter, size, colour);
        break;
    case ePictureKind::PANEL:
        DrawFace(painter, pixels.rect(), colour, false, 20);
        break;
    case ePictureKind::BUTTON_UP:
    case ePictureKind::BUTTON_DOWN:
    case ePictureKind::BUTTON_DISABLED:
        // The three kinds share one face: BUTTON_DOWN alone is drawn pressed, and BUTTON_DISABLED
        // has 15 where the others have 45.
        DrawFace(painter, pixels.rect(), colour, kind == ePictureKind::BUTTON_DOWN,
                 kind == ePictureKind::BUTTON_DISABLED ? 15 : 45);
        break;
    case ePictureKind::LAMP_LIT:
    case ePictureKind::LAMP_DARK:
        DrawLamp(painter, box, colour, kind == ePictureKind::LAMP_LIT);
        break;
    case ePictureKind::KNOB:
        DrawKnob(painter, box, colour);
        break;
    case ePictureKind::KNOB_POINTER:
        DrawPointer(painter, size, colour);
        break;
    case ePictureKind::TOGGLE_UP:
    case ePictureKind::TOGGLE_MIDDLE:
    case ePictureKind::TOGGLE_DOWN:
        // The lever's position is passed as -1 for up, 0 for the middle and 1 for down.
        DrawToggle(painter, size, colour,
                   kind == ePictureKind::TOGGLE_UP     ? -1
                   : kind == ePictureKind::TOGGLE_DOWN ? 1
                                                       : 0);
        break;
    case ePictureKind::TRANSPORT:
        DrawTransport(painter, size, colour, path);
        break;
    case ePictureKind::FADER_CAP:
        DrawFaderCap(painter, size, colour);
        break;
    case ePictureKind::TEXTURE:
        // DrawTexture works on the image itself. A QImage takes one active painter at a time, so
        // this one ends first to leave it free; the LED segments and the glow do the same.
        painter.end();
        DrawTexture(pixels, colour, path);
        break;
    case ePictureKind::SOCKET:
        DrawSocket(painter, size, colour, path);
        break;
    case ePictureKind::LOGO:
        DrawLogo(painter, size, colour, path);
        break;
    case ePictureKind::LED_SEGMENT_LIT:
    case ePictureKind::LED_SEGMENT_DARK:
        painter.end();
        DrawLedSegment(pixels, colour, kind == ePictureKind::LED_SEGMENT_LIT);
        break;
    case ePictureKind::PULL_TAB:
    case ePictureKind::PULL_TAB_OPAQUE:
        DrawPullTab(painter, size, colour, kind == ePictureKind::PULL_TAB_OPAQUE);
        break;
    case ePictureKind::SMALL_FADER:
        DrawSmallFader(painter, size, colour);
        break;
    case ePictureKind::GLOW:
        painter.end();
        DrawGlow(pixels, colour);
        break;
    case ePictureKind::VALVE:
        DrawValve(painter, size, colour);
        break;
    case ePictureKind::SURROUND_PAD:
        DrawSurroundPad(painter, size, colour);
        break;
    case ePictureKind::VIEW_SKETCH:
        DrawViewSketch(painter, size, colour, path);
        break;
    case ePictureKind::EAST_TILE:
        DrawEastTile(painter, size, colour, path);
        break;
    case ePictureKind::SAFE_CELL:
        DrawSafeCell(painter, size, colour, path);
        break;
    case ePictureKind::SAFE_GRID:
        DrawSafeGrid(painter, size, colour);
        break;
    case ePictureKind::SAFE_HEADER:
        DrawSafeHeader(painter, size, colour);
        break;
    case ePictureKind::SAFE_EXPAND_PLUS:
    case ePictureKind::SAFE_EXPAND_MINUS:
        DrawSafeExpand(painter, size, colour, kind == ePictureKind::SAFE_EXPAND_PLUS);
        break;
    case ePictureKind::SAFE_CORNER:
        DrawSafeCorner(painter, size, colour);
        break;
    }
    return pixels;
}
} // namespace

// The icon drawings (each a line drawing of what it says) and the cell
// stripe images (one half opaque), listed into the resource list.
bool WriteIconStandIns(const QDir& out, QTextStream& qrc)
{
    using namespace ProjectStandIns;
    const int side = cIconDrawingSide;
    for (int i = 0; i < cIconDrawingCount; ++i)
    {
        const sIconDrawing& icon = cIconDrawings[i];
        // Files are numbered and the program's path is given as the alias, so no subfolders are
        // needed and file names cannot clash: Icons/Power.svg, drawing 0, is written as
        // standinicon0.svg.
        const QString file = QStringLiteral("standinicon%1.svg").arg(i);
        QFile drawing(out.filePath(file));
        if (!drawing.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // Declared after the file, so the stream is destroyed first and flushes its text while the
        // file is still open.
        QTextStream svg(&drawing);
        // The name has the form #rrggbb, which SVG reads: 0xd8dce0 becomes #d8dce0.
        const QString colour = IconColour(i).name();
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side << "\">";
        // The fill goes first, since SVG paints in document order and the strokes are to lie over
        // it. A shape left empty gets no element.
        if (*icon.mFill != 0)
            svg << "<path fill=\"" << colour << "\" d=\"" << icon.mFill << "\"/>";
        if (*icon.mLines != 0)
            svg << "<path fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"" << icon.mStrokeWidth
                << "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" d=\"" << icon.mLines << "\"/>";
        svg << "</svg>\n";
        qrc << "    <file alias=\"" << icon.mPath << "\">" << file << "</file>\n";
    }
    int n = 0;
    for (const sStripeImage& stripes : cStripeImages)
    {
        QImage pixels(cStripeImageSide, cStripeImageSide, QImage::Format_ARGB32);
        pixels.fill(QColor(0, 0, 0, 0));
        // With a side of 50 the half is 25: InvalidStripes covers columns 0 to 24, VSStripes rows
        // 0 to 24, and the rest stays transparent.
        const int half = cStripeImageSide / 2;
        QPainter painter(&pixels);
        painter.fillRect(stripes.mLeftHalf ? QRect(0, 0, half, cStripeImageSide) : QRect(0, 0, cStripeImageSide, half),
                         StripeColour(stripes));
        painter.end();
        const QString file = QStringLiteral("standinstripes%1.png").arg(n++);
        if (!pixels.save(out.filePath(file), "PNG"))
            return false;
        qrc << "    <file alias=\"" << stripes.mPath << "\">" << file << "</file>\n";
    }
    return true;
}

// Fills ProjectStandIns.qrc and writes its files in one callback: the numbered images, the shared
// fader knob, then the icons and stripes. The callback returns false at the first failure it
// meets, so nothing after that is written by it.
int main(int argc, char* argv[])
{
    return StandInPictures::WriterMain(argc, argv, "ProjectStandIns.qrc", [](const QDir& out, QTextStream& qrc) {
        for (int i = 0; i < ProjectStandIns::cImageCount; ++i)
        {
            const QImage picture = DrawPicture(i);
            // The null test comes first, so Write is never given a picture that could not be
            // drawn.
            if (picture.isNull() ||
                !StandInPictures::Write(out, QStringLiteral("standin%1.png").arg(i), picture,
                                        QString::fromLatin1(ProjectStandIns::cImages[i].mPath), qrc))
                return false;
        }
        QFile knob(out.filePath(QStringLiteral("editorknob.svg")));
        if (!knob.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QTextStream svg(&knob);
        // A rounded body with a white line two units high across its middle. The line starts at
        // half the height less 1, so for a height of 40 it covers 19 to 21.
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << ProjectStandIns::cEditorKnobWidth
            << "\" height=\"" << ProjectStandIns::cEditorKnobHeight << "\">"
            << "<rect x=\"0\" y=\"0\" width=\"" << ProjectStandIns::cEditorKnobWidth << "\" height=\""
            << ProjectStandIns::cEditorKnobHeight << "\" rx=\"4\" fill=\"#606470\"/>"
            << "<rect x=\"0\" y=\"" << ProjectStandIns::cEditorKnobHeight / 2 - 1 << "\" width=\""
            << ProjectStandIns::cEditorKnobWidth << "\" height=\"2\" fill=\"#ffffff\"/></svg>\n";
        qrc << "    <file alias=\"" << ProjectStandIns::cEditorKnobPath << "\">editorknob.svg</file>\n";
        // A second alias for the same file, so that both paths load one drawing.
        qrc << "    <file alias=\"" << ProjectStandIns::cSimFaderKnobPath << "\">editorknob.svg</file>\n";
        return WriteIconStandIns(out, qrc);
    });
}
