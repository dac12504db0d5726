// Writes the FX panels' stand-in pictures and their resource list into the
// folder given: each file of the list in its own flat colour, framed in
// black on faces and rears, a knob pointer as a vertical line from the
// centre up on a transparent ground.

#include "ZEMCommon/TouchScreen/FXUnits/FXImageFiles.h"

int main(int argc, char* argv[])
{
    return StandInPictures::WriterMain(argc, argv, "FXImages.qrc", [](const QDir& out, QTextStream& qrc) {
        using namespace FXImageFiles;
        for (int i = 0; i < cFileCount; ++i)
        {
            const sFile& file = cFiles[i];
            const QImage pixels =
                StandInPictures::Picture(file.mWidth, file.mHeight, file.mKind, FileColour(i), cPointerLineWidth);
            if (!StandInPictures::Write(out, QStringLiteral("fximage%1.png").arg(i), pixels,
                                        QString::fromLatin1(file.mPath), qrc))
                return false;
        }
        return true;
    });
}
