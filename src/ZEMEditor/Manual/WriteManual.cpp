// Writes the program's manual: the text of the manual in Markdown, its
// pictures beside it, laid out on A4 pages as a PDF.
//
//     ZEMEditorManualWriter MANUAL.md OUTPUT.pdf

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace
{
// The width of the text on an A4 page with 20 mm margins.
constexpr double cTextWidthMillimetres = 170.0;

// Every picture at most four fifths of the text's width, its proportions
// kept.
void FitPictures(QTextDocument& document, double textWidth)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(image.name()));
            const QImage picture = resource.value<QImage>();
            if (picture.isNull() || picture.width() <= 0)
            {
                std::fprintf(stderr, "Picture %s of the manual cannot be read\n", qPrintable(image.name()));
                continue;
            }
            const double width = std::min(textWidth * 0.8, double(picture.width()));
            image.setWidth(width);
            image.setHeight(width * picture.height() / picture.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
}
} // namespace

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
    const QString output = QString::fromLocal8Bit(argv[2]);
    QPdfWriter writer(output);
    writer.setTitle(QStringLiteral("Qirvo Vantor"));
    writer.setCreator(QStringLiteral("Qirvo Vantor"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));

    QTextDocument document;
    // Pictures named relative to the manual's own folder.
    document.setMetaInformation(QTextDocument::DocumentUrl,
                                QUrl::fromLocalFile(QFileInfo(source).absolutePath() + QLatin1Char('/')).toString());
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 11));
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    // The document is laid out in the screen's pixels and scaled to the page.
    const double dpi = application.primaryScreen() ? application.primaryScreen()->logicalDotsPerInch() : 96.0;
    FitPictures(document, cTextWidthMillimetres / 25.4 * dpi);
    document.print(&writer);
    if (!QFileInfo(output).exists() || QFileInfo(output).size() == 0)
    {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
