// Writes the program's manual: the text of the manual in Markdown, its
// pictures beside it, laid out on A4 pages as a PDF with its contents first.
//
//     ZEMEditorManualWriter MANUAL.md OUTPUT.pdf

#include "ZEMEditor/Manual/cManualLayout.h"
#include "ZEMEditor/Manual/ManualPage.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s MANUAL.md OUTPUT.pdf\n", argv[0]);
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        std::fprintf(stderr, "Cannot read %s\n", argv[1]);
        return 1;
    }
    const cManualLayout manual(QString::fromUtf8(source.readAll()), QFileInfo(source).absolutePath(),
                               ManualPage::TextArea(), ManualPage::cDotsPerInch);
    for (const QString& picture : manual.UnreadPictures())
        std::fprintf(stderr, "Picture %s of the manual cannot be read\n", qPrintable(picture));
    if (!manual.UnreadPictures().isEmpty())
        return 1;

    const QString output = QString::fromLocal8Bit(argv[2]);
    QPdfWriter writer(output);
    writer.setTitle(QStringLiteral("Qirvo Vantor"));
    writer.setCreator(QStringLiteral("Qirvo Vantor"));
    writer.setPageLayout(ManualPage::Layout());
    if (!manual.Write(writer) || !QFileInfo(output).exists() || QFileInfo(output).size() == 0)
    {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
