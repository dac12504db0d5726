// Writes the dynamics screens' stand-in pictures and their resource list into
// the folder given: each file of the list at its size in its own flat colour
// with a black one-pixel frame.

#include "ZEMCommon/TouchScreen/Dynamics/DynamicsImageFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace DynamicsImageFiles;
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;
    QFile list(out.filePath(QStringLiteral("DynamicsImages.qrc")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream qrc(&list);
    qrc << "<RCC>\n  <qresource prefix=\"/\">\n";
    for (int i = 0; i < cFileCount; ++i)
    {
        const sFile& file = cFiles[i];
        QImage pixels(file.mWidth, file.mHeight, QImage::Format_ARGB32);
        pixels.fill(QColor(0, 0, 0));
        QPainter painter(&pixels);
        painter.fillRect(1, 1, file.mWidth - 2, file.mHeight - 2, FileColour(i));
        painter.end();
        const QString name = QStringLiteral("dynamicsimage%1.png").arg(i);
        if (!pixels.save(out.filePath(name), "PNG"))
            return 1;
        qrc << "    <file alias=\"" << cResourceFolder << file.mName << "\">" << name << "</file>\n";
    }
    qrc << "  </qresource>\n</RCC>\n";
    return 0;
}
