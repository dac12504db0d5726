// The manual's pages: the contents first, each heading with its page; no
// heading left at a page's foot apart from the text it heads; no picture cut
// by a page's foot.

#include "TestSupport/BuildPaths.h"
#include "ZEMEditor/Manual/ManualPage.h"
#include "ZEMEditor/Manual/cManualLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace ManualLayoutTest
{
// A paragraph of filler text, one line on the page.
QString Filler(int paragraphs)
{
    QString text;
    for (int i = 0; i < paragraphs; ++i)
        text += QStringLiteral("Paragraph %1 of the filler.\n\n").arg(i);
    return text;
}

std::unique_ptr<cManualLayout> LaidOut(const QString& markdown, const QString& folder = QString())
{
    return std::make_unique<cManualLayout>(markdown, folder.isEmpty() ? SourcePath("docs/manual") : folder,
                                           ManualPage::TextArea(), ManualPage::cDotsPerInch);
}

// Each heading stands on the page of the line after it; each picture on one
// page. Gives what breaks the rule.
std::string StrandedOn(const cManualLayout& manual)
{
    std::string stranded;
    const double pageHeight = ManualPage::TextArea().height();
    for (QTextBlock block = manual.Text().begin(); block.isValid(); block = block.next())
    {
        const QRectF place = manual.Text().documentLayout()->blockBoundingRect(block);
        bool picture = false;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            picture = picture || it.fragment().charFormat().isImageFormat();
        if (picture && int((place.bottom() - 1.0) / pageHeight) != int(place.top() / pageHeight))
            stranded += "picture crossing page " + std::to_string(int(place.top() / pageHeight)) + "; ";
        if (block.blockFormat().headingLevel() > 0 && block.next().isValid() &&
            manual.TextPageOfLine(block, 0) != manual.TextPageOfLine(block.next(), 0))
            stranded += "heading \"" + block.text().toStdString() + "\" at the foot of page " +
                        std::to_string(manual.TextPageOfLine(block, 0)) + "; ";
    }
    return stranded;
}

QString CellText(const QTextTable& table, int row, int column)
{
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

int PdfPages(const cManualLayout& manual)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(ManualPage::Layout());
        EXPECT_TRUE(manual.Write(writer));
    }
    return pdf.data().count("/Type /Page\n");
}

// A heading (or a run of headings) after every amount of text on a page and
// more: wherever the page's foot falls, it falls before the heading or after
// the line that follows it.
TEST(ManualLayout, AHeadingAtEveryPlaceOnAPage_StaysOnThePageOfTheTextAfterIt)
{
    const std::vector<std::pair<const char*, QString>> headings = {
        {"one heading", QStringLiteral("## Heading\n\nThe text after it.\n\n")},
        {"a heading over a heading", QStringLiteral("## Part\n\n### Section\n\nThe text after them.\n\n")},
        {"a heading over a list", QStringLiteral("## Heading\n\n- first item\n- second item\n\n")},
    };
    for (const auto& [name, heading] : headings)
        for (int filler = 30; filler < 110; ++filler)
        {
            const auto manual = LaidOut(Filler(filler) + heading + Filler(3));
            EXPECT_EQ(StrandedOn(*manual), "") << name << " after " << filler << " paragraphs";
        }
}

// A picture after every amount of text: drawn whole, on the next page when
// the page's foot would cut it, its heading with it.
TEST(ManualLayout, APictureAtEveryPlaceOnAPage_IsDrawnWholeOnOnePageWithItsHeading)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage picture(400, 250, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("Picture.png"))));
    for (int filler = 20; filler < 100; filler += 3)
    {
        const auto manual = LaidOut(
            Filler(filler) + QStringLiteral("## Heading\n\n![A picture](Picture.png)\n\n") + Filler(2), folder.path());
        EXPECT_TRUE(manual->UnreadPictures().isEmpty());
        EXPECT_EQ(StrandedOn(*manual), "") << "after " << filler << " paragraphs";
    }
}

// The contents: every heading in order with its level and the page of the
// whole manual it stands on, counted after the contents' own pages; the
// written file has every page.
TEST(ManualLayout, TheContents_ListEveryHeadingWithThePageItStandsOn)
{
    const auto manual = LaidOut(QStringLiteral("# Title\n\nOpening.\n\n## First\n\n") + Filler(120) +
                                QStringLiteral("## Second\n\nText.\n\n### Inner\n\nText.\n\n"));
    const std::vector<std::pair<int, QString>> expected = {{1, QStringLiteral("Title")},
                                                           {2, QStringLiteral("First")},
                                                           {2, QStringLiteral("Second")},
                                                           {3, QStringLiteral("Inner")}};
    ASSERT_EQ(manual->Headings().size(), expected.size());
    QTextTable* entries = nullptr;
    for (QTextFrame* frame : manual->Contents().rootFrame()->childFrames())
        entries = entries ? entries : qobject_cast<QTextTable*>(frame);
    std::size_t index = 0;
    for (QTextBlock block = manual->Text().begin(); block.isValid(); block = block.next())
    {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        const sManualHeading& heading = manual->Headings()[index];
        EXPECT_EQ(heading.mLevel, expected[index].first);
        EXPECT_EQ(heading.mText, expected[index].second);
        EXPECT_EQ(heading.mPage, manual->ContentsPages() + manual->TextPageOfLine(block, 0) + 1)
            << heading.mText.toStdString();
        // The contents' row of the heading: its text, and its page beside it.
        ASSERT_NE(entries, nullptr);
        EXPECT_EQ(CellText(*entries, int(index), 0), heading.mText);
        EXPECT_EQ(CellText(*entries, int(index), 1), QString::number(heading.mPage));
        ++index;
    }
    EXPECT_EQ(manual->Headings()[0].mPage, 2);
    EXPECT_GT(manual->Headings()[2].mPage, manual->Headings()[1].mPage);
    EXPECT_EQ(PdfPages(*manual), manual->Pages());
}

// The program's own manual: its pictures read, no heading stranded, no
// picture cut, every heading in its contents.
TEST(ManualLayout, TheProgramsManual_HasItsContentsAndNoStrandedHeadingOrCutPicture)
{
    QFile source(SourcePath("docs/manual/Manual.md"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly | QIODevice::Text));
    const auto manual = LaidOut(QString::fromUtf8(source.readAll()));
    EXPECT_TRUE(manual->UnreadPictures().isEmpty()) << manual->UnreadPictures().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(StrandedOn(*manual), "");
    EXPECT_GE(manual->Headings().size(), 20u);
    EXPECT_EQ(manual->ContentsPages(), 1);
    std::printf("The manual: %d pages, %zu headings\n", manual->Pages(), manual->Headings().size());
}
} // namespace ManualLayoutTest
