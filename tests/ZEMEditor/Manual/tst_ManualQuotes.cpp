// Every key and text the manual quotes (in bold, or in double quotes) is a
// text of the program: a literal of its sources, the touch screen's texts
// and its help bubbles among them. A key the manual names that the program
// does not have fails here.

#include "TestSupport/BuildPaths.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace ManualQuotesTest
{
// What the manual quotes: bold spans and double-quoted texts, outside code
// spans (file paths). Either may run over a line break of its paragraph,
// never past the paragraph's end.
QStringList Quotes(QString markdown)
{
    markdown.remove(QRegularExpression(QStringLiteral("`[^`]*`")));
    QStringList quotes;
    const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"), QRegularExpression::DotMatchesEverythingOption);
    for (auto it = bold.globalMatch(markdown); it.hasNext();)
        quotes << it.next().captured(1).simplified();
    const QRegularExpression quoted(QStringLiteral("\"((?:[^\"\\n]|\\n(?![ \\t]*\\n))+)\""));
    for (auto it = quoted.globalMatch(markdown); it.hasNext();)
        quotes << it.next().captured(1).simplified();
    return quotes;
}

// Every string literal of the program's sources, its escapes read, its
// adjacent pieces joined.
QSet<QString> ProgramTexts()
{
    QSet<QString> texts;
    const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QDirIterator files(
        SourcePath("src"),
        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (files.hasNext())
    {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (auto it = literal.globalMatch(source); it.hasNext();)
        {
            QString text = it.next().captured(1);
            text.replace(QStringLiteral("\\n"), QStringLiteral(" "))
                .replace(QStringLiteral("\\\""), QStringLiteral("\""))
                .replace(QStringLiteral("\\u2026"), QStringLiteral("\u2026"));
            text.remove(QStringLiteral("<br />"));
            text = text.simplified();
            texts.insert(text);
            // A label's colon and an ellipsis are not part of its name.
            texts.insert(text.chopped(text.endsWith(QLatin1Char(':')) ? 1 : 0).trimmed());
        }
    }
    return texts;
}

TEST(ManualQuotes, QuotesAreTakenFromBoldAndQuotedTextOutsideCode)
{
    const QStringList quotes = Quotes(QStringLiteral(
        "Press **Store**, then **Copy To USB >>**; the \"Empty Rack\" preset. Under `~/.config/\"x\"` and\n"
        "**a bold text\nover two lines**; it says \"a quoted text\n  over two lines\".\n"
        "A stray \" at a paragraph's end\n\npairs with \"nothing\" in the next."));
    EXPECT_EQ(quotes, (QStringList{QStringLiteral("Store"), QStringLiteral("Copy To USB >>"),
                                   QStringLiteral("a bold text over two lines"), QStringLiteral("Empty Rack"),
                                   QStringLiteral("a quoted text over two lines"), QStringLiteral("nothing")}));
}

TEST(ManualQuotes, EveryKeyAndTextTheManualQuotes_IsOneTheProgramShows)
{
    QFile manual(SourcePath("docs/manual/Manual.md"));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList quotes = Quotes(QString::fromUtf8(manual.readAll()));
    ASSERT_GE(quotes.size(), 50);
    const QSet<QString> texts = ProgramTexts();
    QStringList unknown;
    for (const QString& quote : quotes)
        if (!texts.contains(quote))
            unknown << quote;
    EXPECT_TRUE(unknown.isEmpty()) << "quoted in the manual, shown nowhere by the program: "
                                   << unknown.join(QStringLiteral(" | ")).toStdString();
}
} // namespace ManualQuotesTest
