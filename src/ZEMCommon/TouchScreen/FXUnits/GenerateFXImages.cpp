// Writes the FX panels' stand-in pictures and their resource list into the
// folder given: each file of the list in its own flat colour, a knob
// pointer as a vertical line from the centre up on a transparent ground.

#include "ZEMCommon/TouchScreen/FXUnits/FXImageFiles.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace FXImageFiles;
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;
    QFile list(out.filePath(QStringLiteral("FXImages.qrc")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream qrc(&list);
    qrc << "<RCC>\n  <qresource prefix=\"/\">\n";
    for (int i = 0; i < cFileCount; ++i)
    {
        const sFile& file = cFiles[i];
        const QImage pixels =
            StandInPictures::Picture(file.mWidth, file.mHeight, file.mKind, FileColour(i), cPointerLineWidth);
        if (!StandInPictures::Write(out, QStringLiteral("fximage%1.png").arg(i), pixels,
                                    QString::fromLatin1(file.mPath), qrc))
            return 1;
    }
    qrc << "  </qresource>\n</RCC>\n";
    return 0;
}
