#pragma once

#include <QSizeF>
#include <QString>
#include <QTextDocument>

#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QPagedPaintDevice;
class QTextBlock;
QT_END_NAMESPACE

// One heading of the manual as its contents list it: its level (1 for the
// title), its text and the page of the whole manual it stands on, from 1.
struct sManualHeading
{
    int mLevel = 0;
    QString mText;
    int mPage = 0;
};

// The manual laid out on pages: its contents (the headings with their pages)
// on the first pages, then its text, every heading kept on the page of the
// line that follows it, every page numbered at its foot.
class cManualLayout
{
public:
    // The manual's text in Markdown, its pictures named relative to
    // pictureFolder; the pages' text area in the layout's pixels, which are
    // dotsPerInch to the inch.
    cManualLayout(const QString& markdown, const QString& pictureFolder, const QSizeF& textArea, double dotsPerInch);
    ~cManualLayout();

    const std::vector<sManualHeading>& Headings() const { return mHeadings; }
    int ContentsPages() const;
    int TextPages() const;
    int Pages() const { return ContentsPages() + TextPages(); }

    // The page of the text (from 0) on which a line of a block of the text
    // stands.
    int TextPageOfLine(const QTextBlock& block, int line) const;
    const QTextDocument& Text() const { return *mText; }
    const QTextDocument& Contents() const { return *mContents; }

    // Every page on the device, whose page layout's text area the pages fill.
    bool Write(QPagedPaintDevice& device) const;

    // The pictures the text names that could not be read.
    const QStringList& UnreadPictures() const { return mUnreadPictures; }

private:
    int LastPageOfFirstLine(const QTextBlock& block) const;
    void FitPictures();
    void KeepHeadingsWithTheirText();
    void MakeContents();

    QSizeF mTextArea;
    double mDotsPerInch;
    std::unique_ptr<QTextDocument> mText;
    std::unique_ptr<QTextDocument> mContents;
    std::vector<sManualHeading> mHeadings;
    QStringList mUnreadPictures;
};
