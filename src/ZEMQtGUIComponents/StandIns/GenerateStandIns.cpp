// Writes the stand-in resource images and their resource list into the
// folder given: each image at its size in its own flat colour with a black
// one-pixel frame, and the editor fader's knob drawing.

#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInIcons.h"
#include "ZEMQtGUIComponents/StandIns/StandInPictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>

// The icon drawings (a square frame around a transparent hole) and the
// cell stripe images (one half opaque), listed into the resource list.
bool WriteIconStandIns(const QDir& out, QTextStream& qrc)
{
    using namespace ProjectStandIns;
    const int side = cIconDrawingSide;
    const int frame = cIconDrawingFrame;
    for (int i = 0; i < cIconDrawingCount; ++i)
    {
        const QString file = QStringLiteral("standinicon%1.svg").arg(i);
        QFile drawing(out.filePath(file));
        if (!drawing.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QTextStream svg(&drawing);
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side << "\">"
            << "<path fill-rule=\"evenodd\" fill=\"" << IconColour(i).name() << "\" d=\"M0 0H" << side << "V" << side
            << "H0Z M" << frame << " " << frame << "H" << side - frame << "V" << side - frame << "H" << frame
            << "Z\"/></svg>\n";
        qrc << "    <file alias=\"" << cIconDrawings[i] << "\">" << file << "</file>\n";
    }
    int n = 0;
    for (const sStripeImage& stripes : cStripeImages)
    {
        QImage pixels(cStripeImageSide, cStripeImageSide, QImage::Format_ARGB32);
        pixels.fill(QColor(0, 0, 0, 0));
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

int main(int argc, char* argv[])
{
    return StandInPictures::WriterMain(argc, argv, "ProjectStandIns.qrc", [](const QDir& out, QTextStream& qrc) {
        for (int i = 0; i < ProjectStandIns::cImageCount; ++i)
        {
            const ProjectStandIns::sStandInImage& image = ProjectStandIns::cImages[i];
            QImage pixels(image.mWidth, image.mHeight, QImage::Format_ARGB32);
            pixels.fill(QColor(0, 0, 0));
            if (image.mWidth > 2 && image.mHeight > 2)
            {
                QPainter painter(&pixels);
                painter.fillRect(1, 1, image.mWidth - 2, image.mHeight - 2, ProjectStandIns::StandInColour(i));
            }
            else
                pixels.fill(ProjectStandIns::StandInColour(i));
            if (!StandInPictures::Write(out, QStringLiteral("standin%1.png").arg(i), pixels,
                                        QString::fromLatin1(image.mPath), qrc))
                return false;
        }
        QFile knob(out.filePath(QStringLiteral("editorknob.svg")));
        if (!knob.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QTextStream svg(&knob);
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << ProjectStandIns::cEditorKnobWidth
            << "\" height=\"" << ProjectStandIns::cEditorKnobHeight << "\">"
            << "<rect x=\"0\" y=\"0\" width=\"" << ProjectStandIns::cEditorKnobWidth << "\" height=\""
            << ProjectStandIns::cEditorKnobHeight << "\" rx=\"4\" fill=\"#606470\"/>"
            << "<rect x=\"0\" y=\"" << ProjectStandIns::cEditorKnobHeight / 2 - 1 << "\" width=\""
            << ProjectStandIns::cEditorKnobWidth << "\" height=\"2\" fill=\"#ffffff\"/></svg>\n";
        qrc << "    <file alias=\"" << ProjectStandIns::cEditorKnobPath << "\">editorknob.svg</file>\n";
        qrc << "    <file alias=\"" << ProjectStandIns::cSimFaderKnobPath << "\">editorknob.svg</file>\n";
        return WriteIconStandIns(out, qrc);
    });
}
