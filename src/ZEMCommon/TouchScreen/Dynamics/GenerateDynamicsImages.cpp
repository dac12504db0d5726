// Writes the dynamics screens' stand-in pictures and their resource list into
// the folder given: each file of the list at its size, drawn by its kind on
// its own ground colour (DynamicsImageFiles.h). Grounds and panels are flat;
// keys and value boxes have a black one-pixel frame, and a key its legend
// centred in the program's bold face, light on a dark key and dark on a lit
// one.

#include "ZEMCommon/TouchScreen/Dynamics/DynamicsImageFiles.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>

namespace
{
using namespace DynamicsImageFiles;

const QColor cLightLegend(239, 239, 239);
const QColor cDarkLegend(20, 20, 20);
// The smallest and largest a legend is drawn, in pixels: at the smallest it
// is 8 pixels high where a laptop's scale (0.66) shows the picture at its
// place.
constexpr int cLeastLegendPixels = 15;
constexpr int cMostLegendPixels = 18;
// The face's two page keys lie over the middle of its overview key, from this
// far down: the overview key's legend is written above them.
constexpr int cOverviewKeyLegendHeight = 52;
// The master trim's caption is shown stretched into the side panel's place
// of this size: its word is laid out for that place (the file has the
// place's shape, at twice its size so that it stays sharp when scaled up).
constexpr int cCaptionShownWidth = 50;
constexpr int cCaptionShownHeight = 21;

bool IsLit(eKind kind)
{
    return kind == eKind::KEY_LIT_BLUE || kind == eKind::KEY_LIT_GREEN || kind == eKind::KEY_LIT_AMBER;
}

// The legend centred in the box, in the program's bold face as large as fits
// its width, about half the box high; at the smallest size narrowed to fit
// where it is still too wide (to no less than 70 % of its width).
void DrawLegend(QPainter& painter, const QRectF& box, const QString& words, const QColor& ink)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    int pixels = std::clamp(int(box.height() * 0.45), cLeastLegendPixels, cMostLegendPixels);
    for (; pixels > cLeastLegendPixels; --pixels)
    {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(words) <= box.width() - 8)
            break;
    }
    font.setPixelSize(pixels);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(words);
    if (advance > box.width() - 8)
        font.setStretch(std::max(70, int(100 * (box.width() - 8) / advance)));
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter, words);
    const QFontMetricsF metrics(font);
    StandInPictures::NoteWords(painter, words, metrics.boundingRect(box, Qt::AlignCenter, words), metrics.capHeight(),
                               ink);
}

QImage DrawFile(int index)
{
    const sFile& file = cFiles[index];
    const QColor ground = FileColour(index);
    QImage pixels(file.mWidth, file.mHeight, QImage::Format_ARGB32);
    pixels.fill(file.mKind == eKind::RING ? QColor(0, 0, 0, 0) : ground);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF whole(0, 0, file.mWidth, file.mHeight);
    const QString legend = QString::fromLatin1(file.mLegend);
    switch (file.mKind)
    {
    case eKind::GROUND:
    case eKind::PANEL:
        break;
    case eKind::CAPTION:
        painter.scale(qreal(file.mWidth) / cCaptionShownWidth, qreal(file.mHeight) / cCaptionShownHeight);
        DrawLegend(painter, QRectF(0, 0, cCaptionShownWidth, cCaptionShownHeight), legend, cLightLegend);
        break;
    case eKind::LOGO:
        DrawLegend(painter, whole, legend, KindColour(eKind::KEY_LIT_BLUE));
        break;
    case eKind::RING:
        painter.setPen(QPen(cLightLegend, 2));
        painter.drawEllipse(whole.center(), file.mWidth / 2.0 - 2, file.mHeight / 2.0 - 2);
        break;
    case eKind::VALUE_LIT:
        // A lit rim inside the frame.
        painter.setPen(QPen(KindColour(eKind::KEY_LIT_BLUE), 2));
        painter.drawRect(whole.adjusted(2, 2, -2, -2));
        break;
    case eKind::KEY:
    case eKind::KEY_PRESSED:
    case eKind::KEY_LIT_BLUE:
    case eKind::KEY_LIT_GREEN:
    case eKind::KEY_LIT_AMBER:
        DrawLegend(painter,
                   index == SkarnOff || index == SkarnOn ? QRectF(0, 0, file.mWidth, cOverviewKeyLegendHeight) : whole,
                   legend, IsLit(file.mKind) ? cDarkLegend : cLightLegend);
        break;
    case eKind::VALUE:
    case eKind::VALUE_DISABLED:
        break;
    }
    const bool framed = file.mKind != eKind::GROUND && file.mKind != eKind::PANEL && file.mKind != eKind::CAPTION &&
                        file.mKind != eKind::LOGO && file.mKind != eKind::RING;
    if (framed)
    {
        painter.resetTransform();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, file.mWidth - 1, file.mHeight - 1);
    }
    return pixels;
}
} // namespace

int main(int argc, char* argv[])
{
    // Text needs the fonts of a GUI application.
    QGuiApplication application(argc, argv);
    return StandInPictures::WriterMain(argc, argv, "DynamicsImages.qrc", [](const QDir& out, QTextStream& qrc) {
        for (int i = 0; i < cFileCount; ++i)
            if (!StandInPictures::Write(out, QStringLiteral("dynamicsimage%1.png").arg(i), DrawFile(i),
                                        QString::fromLatin1(cResourceFolder) + QString::fromLatin1(cFiles[i].mName),
                                        qrc))
                return false;
        return true;
    });
}
