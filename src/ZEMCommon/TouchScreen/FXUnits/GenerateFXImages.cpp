// Writes the FX panels' stand-in pictures and their resource list into the
// folder given: each file of the list in its own flat colour; faces and
// rears framed in black, a face with its effect's title and its controls'
// labels, LED seats and meter windows (FXPanelFaces.h); a knob pointer as a
// round knob with a line from the centre up, on a transparent ground.

#include "ZEMCommon/TouchScreen/FXUnits/FXImageFiles.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"

#include <QGuiApplication>
#include <QLatin1String>

#include <algorithm>

namespace
{
const FXPanelFaces::sFace* FaceOf(const char* path)
{
    for (const FXPanelFaces::sFace& face : FXPanelFaces::cFaces)
        if (QLatin1String(face.mBackground) == QLatin1String(path))
            return &face;
    return nullptr;
}

void DrawFace(QImage& pixels, const FXPanelFaces::sFace& face, const QColor& ground)
{
    using namespace FXPanelFaces;
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor text = FXPanelFaces::TextColour(ground);
    painter.setFont(TitleFont());
    painter.setPen(text);
    painter.drawText(face.mTitleRect, Qt::AlignCenter, QString::fromLatin1(face.mTitle));
    painter.setFont(LabelFont(face));
    for (int i = 0; i < face.mControlCount; ++i)
    {
        const sControl& control = face.mControls[i];
        const QRect place = control.Rect();
        if (control.mKind == eMeter)
        {
            painter.fillRect(place, QColor(15, 15, 15));
            painter.setPen(text);
            painter.drawRect(place.adjusted(0, 0, -1, -1));
        }
        else if (control.mKind == eLED)
        {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(40, 40, 40));
            painter.drawEllipse(place.adjusted(-2, -2, 2, 2));
        }
        // A panel that places its controls at fixed pixels draws their
        // labels there itself.
        if (control.mLabel[0] != '\0' && !face.mLabelsAtPixels)
        {
            painter.setPen(text);
            DrawLabel(painter, control);
        }
    }
}

// A round knob in a darker shade of the pointer's colour, its rim lighter,
// and the pointer line on it: the rotary turns the whole picture.
QImage Knob(int width, int height, const QColor& colour)
{
    QImage pixels(width, height, QImage::Format_ARGB32);
    pixels.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(width, height);
    // Clear of the picture's edges, where a rotary's own look is probed.
    const double radius = side * 0.34;
    const QRectF body(width / 2.0 - radius, height / 2.0 - radius, 2 * radius, 2 * radius);
    painter.setPen(QPen(colour.lighter(150), 2));
    painter.setBrush(colour.darker(250));
    painter.drawEllipse(body);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int line = FXImageFiles::cPointerLineWidth;
    painter.fillRect(width / 2 - line / 2, 0, line, height / 2, colour);
    return pixels;
}
} // namespace

int main(int argc, char* argv[])
{
    // Text needs the fonts of a GUI application.
    QGuiApplication application(argc, argv);
    return StandInPictures::WriterMain(argc, argv, "FXImages.qrc", [](const QDir& out, QTextStream& qrc) {
        using namespace FXImageFiles;
        for (int i = 0; i < cFileCount; ++i)
        {
            const sFile& file = cFiles[i];
            QImage pixels = file.mKind == 1 ? Knob(file.mWidth, file.mHeight, FileColour(i))
                                            : StandInPictures::Picture(file.mWidth, file.mHeight, file.mKind,
                                                                       FileColour(i), cPointerLineWidth);
            if (const FXPanelFaces::sFace* face = file.mKind == 2 ? FaceOf(file.mPath) : nullptr)
                DrawFace(pixels, *face, FileColour(i));
            if (!StandInPictures::Write(out, QStringLiteral("fximage%1.png").arg(i), pixels,
                                        QString::fromLatin1(file.mPath), qrc))
                return false;
        }
        return true;
    });
}
