#include "ZEMEditor/Manual/cManualLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace
{
// The manual's type: its text, and the page numbers at the pages' feet.
const QString cFontFamily = QStringLiteral("Liberation Sans");
constexpr int cTextPointSize = 11;
constexpr int cPageNumberPointSize = 9;
// How far below the text the page number's line begins.
constexpr double cPageNumberGapMillimetres = 8.0;
// A picture takes at most this share of the text's width.
constexpr double cPictureShareOfWidth = 0.8;
// Each level of the contents is set in by this much.
constexpr double cContentsIndentMillimetres = 6.0;

std::unique_ptr<QTextDocument> MadeDocument(const QSizeF& textArea)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(QFont(cFontFamily, cTextPointSize));
    document->setDocumentMargin(0);
    document->setPageSize(textArea);
    return document;
}

bool HoldsPicture(const QTextBlock& block)
{
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            return true;
    return false;
}

int PagesOf(const QTextDocument& document, double pageHeight)
{
    const double height = document.documentLayout()->documentSize().height();
    return std::max(1, int(std::ceil(height / pageHeight - 1e-6)));
}

// One page of a document paginated at pageHeight, in the painter's text area.
void DrawPage(QPainter& painter, const QTextDocument& document, int page, const QSizeF& textArea)
{
    painter.save();
    const QRectF shown(0, page * textArea.height(), textArea.width(), textArea.height());
    painter.translate(0, -shown.top());
    painter.setClipRect(shown);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = shown;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}
} // namespace

cManualLayout::cManualLayout(const QString& markdown, const QString& pictureFolder, const QSizeF& textArea,
                             double dotsPerInch)
    : mTextArea(textArea)
    , mDotsPerInch(dotsPerInch)
    , mText(MadeDocument(textArea))
    , mContents(MadeDocument(textArea))
{
    mText->setMetaInformation(
        QTextDocument::DocumentUrl,
        QUrl::fromLocalFile(QFileInfo(pictureFolder).absoluteFilePath() + QLatin1Char('/')).toString());
    mText->setMarkdown(markdown);
    FitPictures();
    KeepHeadingsWithTheirText();
    MakeContents();
}

cManualLayout::~cManualLayout() = default;

int cManualLayout::ContentsPages() const
{
    return PagesOf(*mContents, mTextArea.height());
}

int cManualLayout::TextPages() const
{
    return PagesOf(*mText, mTextArea.height());
}

int cManualLayout::TextPageOfLine(const QTextBlock& block, int line) const
{
    const QRectF place = mText->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    const double top = layout && line < layout->lineCount() ? layout->lineAt(line).y() : 0.0;
    return int(std::floor((place.top() + top) / mTextArea.height() + 1e-9));
}

// The page on which a block's first line ends: a picture's line is not
// moved past a page's foot as a line of text is.
int cManualLayout::LastPageOfFirstLine(const QTextBlock& block) const
{
    const QRectF place = mText->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return TextPageOfLine(block, 0);
    const QTextLine line = layout->lineAt(0);
    return int(std::floor((place.top() + line.y() + line.height() - 1.0) / mTextArea.height() + 1e-9));
}

// Every picture at most a share of the text's width, its proportions kept.
void cManualLayout::FitPictures()
{
    for (QTextBlock block = mText->begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QImage picture = mText->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            if (picture.isNull() || picture.width() <= 0)
            {
                mUnreadPictures << image.name();
                continue;
            }
            const double width = std::min(mTextArea.width() * cPictureShareOfWidth, double(picture.width()));
            image.setWidth(width);
            image.setHeight(width * picture.height() / picture.width());
            QTextCursor cursor(mText.get());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
}

// A heading whose next line would begin the next page begins that page
// itself, with the headings just above it; a picture that would cross a
// page's foot begins the next page whole. Each move only pushes what
// follows it, so one pass in order settles every page.
void cManualLayout::KeepHeadingsWithTheirText()
{
    const double pageHeight = mTextArea.height();
    const auto pageAt = [pageHeight](double y) { return int(std::floor(y / pageHeight + 1e-9)); };
    for (QTextBlock block = mText->begin(); block.isValid(); block = block.next())
    {
        mText->documentLayout()->documentSize();
        QTextBlock first = block;
        if (HoldsPicture(block))
        {
            const QRectF place = mText->documentLayout()->blockBoundingRect(block);
            if (pageAt(place.bottom() - 1.0) == pageAt(place.top()))
                continue;
        }
        else
        {
            const QTextBlock next = block.next();
            const int page = TextPageOfLine(block, 0);
            if (block.blockFormat().headingLevel() == 0 || !next.isValid() || LastPageOfFirstLine(next) == page)
                continue;
            while (first.previous().isValid() && first.previous().blockFormat().headingLevel() > 0 &&
                   TextPageOfLine(first.previous(), 0) == page)
                first = first.previous();
        }
        // What already begins its page gains nothing by moving: what follows
        // it is taller than a page.
        const double top = mText->documentLayout()->blockBoundingRect(first).top();
        if (first.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore ||
            top - pageAt(top) * pageHeight < 1.0)
            continue;
        QTextBlockFormat format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(first).mergeBlockFormat(format);
    }
    mText->documentLayout()->documentSize();
}

// The contents: each heading, set in by its level, its page at the right.
// Its pages come first, so the headings' pages are counted after them; the
// numbers take no more room than the placeholders they replace.
void cManualLayout::MakeContents()
{
    mHeadings.clear();
    for (QTextBlock block = mText->begin(); block.isValid(); block = block.next())
        if (const int level = block.blockFormat().headingLevel(); level > 0)
            mHeadings.push_back({level, block.text().trimmed(), TextPageOfLine(block, 0)});

    const double millimetre = mDotsPerInch / 25.4;
    auto write = [&](int firstTextPage) {
        mContents->clear();
        QTextCursor cursor(mContents.get());
        QTextBlockFormat title;
        title.setHeadingLevel(1);
        title.setBottomMargin(4 * millimetre);
        QTextCharFormat titleFont;
        titleFont.setFontPointSize(cTextPointSize * 2);
        titleFont.setFontWeight(QFont::Bold);
        cursor.setBlockFormat(title);
        cursor.insertText(QObject::tr("Contents"), titleFont);
        QTextTableFormat table;
        table.setBorder(0);
        table.setCellPadding(1);
        table.setCellSpacing(0);
        table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table.setColumnWidthConstraints(
            {QTextLength(QTextLength::PercentageLength, 90), QTextLength(QTextLength::PercentageLength, 10)});
        QTextTable* entries = cursor.insertTable(int(mHeadings.size()), 2, table);
        for (int row = 0; row < int(mHeadings.size()); ++row)
        {
            const sManualHeading& heading = mHeadings[std::size_t(row)];
            QTextCharFormat font;
            font.setFontPointSize(cTextPointSize);
            font.setFontWeight(heading.mLevel <= 2 ? QFont::Bold : QFont::Normal);
            QTextBlockFormat entry;
            entry.setLeftMargin((heading.mLevel - 1) * cContentsIndentMillimetres * millimetre);
            entry.setTopMargin(heading.mLevel <= 2 ? 1.5 * millimetre : 0);
            QTextCursor text = entries->cellAt(row, 0).firstCursorPosition();
            text.setBlockFormat(entry);
            text.insertText(heading.mText, font);
            QTextBlockFormat number = entry;
            number.setLeftMargin(0);
            number.setAlignment(Qt::AlignRight);
            QTextCursor page = entries->cellAt(row, 1).firstCursorPosition();
            page.setBlockFormat(number);
            page.insertText(firstTextPage > 0 ? QString::number(firstTextPage + heading.mPage) : QStringLiteral("000"),
                            font);
        }
        mContents->documentLayout()->documentSize();
    };
    write(0);
    const int firstTextPage = ContentsPages() + 1;
    write(firstTextPage);
    for (sManualHeading& heading : mHeadings)
        heading.mPage += firstTextPage;
}

bool cManualLayout::Write(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scale = device.logicalDpiX() / mDotsPerInch;
    painter.scale(scale, scale);
    const double millimetre = mDotsPerInch / 25.4;
    QFont numberFont(cFontFamily);
    numberFont.setPointSizeF(cPageNumberPointSize);
    const int pages = Pages();
    for (int page = 0; page < pages; ++page)
    {
        if (page > 0 && !device.newPage())
            return false;
        const bool contents = page < ContentsPages();
        DrawPage(painter, contents ? *mContents : *mText, contents ? page : page - ContentsPages(), mTextArea);
        // The font's size in points at the layout's pixels, whatever the
        // device's resolution.
        painter.save();
        QFont font = numberFont;
        font.setPixelSize(int(std::lround(cPageNumberPointSize * mDotsPerInch / 72.0)));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(0, mTextArea.height() + cPageNumberGapMillimetres * millimetre, mTextArea.width(), 6 * millimetre),
            Qt::AlignHCenter | Qt::AlignTop, QString::number(page + 1));
        painter.restore();
    }
    return painter.end();
}
