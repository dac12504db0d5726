// Writes the compressor skins' stand-in pictures and their resource list into
// the folder given: each file of the skin list in its own flat colour (a knob
// pointer as a vertical line from the centre up on a transparent ground),
// and every frame of the needle sequences in a colour of its own.

#include "TouchScreen/Forms/Processing/Compressor/CompSkinFiles.h"

namespace GenerateCompSkins
{
QImage Picture(const CompSkinFiles::sFile& file, QColor colour)
{
    return StandInPictures::Picture(file.mWidth, file.mHeight, file.mKind, colour, CompSkinFiles::cPointerLineWidth);
}
} // namespace GenerateCompSkins

int main(int argc, char* argv[])
{
    return StandInPictures::WriterMain(argc, argv, "CompSkins.qrc", [](const QDir& out, QTextStream& qrc) {
        using namespace CompSkinFiles;
        for (int i = 0; i < cFileCount; ++i)
            if (!StandInPictures::Write(out, QStringLiteral("compskin%1.png").arg(i),
                                        GenerateCompSkins::Picture(cFiles[i], FileColour(i)),
                                        QString::fromLatin1(cFiles[i].mPath), qrc))
                return false;
        for (int set = 0; set < cNeedleSetCount; ++set)
        {
            const sNeedles& needles = cNeedleSets[set];
            for (int frame = 0; frame < needles.mFrames; ++frame)
            {
                QImage pixels(needles.mWidth, needles.mHeight, QImage::Format_ARGB32);
                pixels.fill(FrameColour(set, frame));
                const QString alias =
                    QStringLiteral("%1_%2.png").arg(QString::fromLatin1(needles.mPrefix)).arg(frame + 1);
                if (!StandInPictures::Write(out, QStringLiteral("compneedle%1_%2.png").arg(set).arg(frame), pixels,
                                            alias, qrc))
                    return false;
            }
        }
        return true;
    });
}
