/*
 * Builds small widget trees, runs the object map builder over them and compares the files it
 * writes with the exact lines expected. A test first makes its form, then constructs the builder
 * with a name and that form, and calls CreateObjectMap(), after which the counters, the form's own
 * map and list files and the combined files can be read. Messages are checked through a trace
 * capture, which has to exist before CreateObjectMap() runs. The fixture keeps a temporary data
 * root for the length of a test.
 */
#include "Common/Qt/cFileLocations.h"
#include "QtGUIComponents/Widgets/Bases/cSquishObjectMapBuilder.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace
{
// Gives an empty list both for a file that cannot be opened and for an empty one, so size checks
// cannot tell the two apart.
QStringList Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Text that ends in a newline splits with an empty last entry: "a\nb\n" gives "a", "b" and "",
    // of which two lines are kept.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Q_OBJECT gives this class its own name in Qt's meta-object, and the expected lines rely on it
// with type='cPanel'.
class cPanel : public cSquishableWidget
{
    Q_OBJECT

public:
    cPanel(QWidget* parent, const QString& name, bool nominal = true)
        : cSquishableWidget(parent, true, nominal)
    {
        setObjectName(name);
    }
};

class SquishObjectMapBuilderTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running without a usable data root.
    void SetUp() override { ASSERT_TRUE(mRoot.IsValid()); }
    cTemporaryDataRoot mRoot;
};

TEST_F(SquishObjectMapBuilderTest, NamesLinesAndCombinedFiles)
{
    QWidget form;
    form.setWindowTitle(QStringLiteral("Processing"));
    auto* input = new cPanel(&form, QStringLiteral("Input 1"));
    auto* gain = new cRotaryWidget(input);
    gain->setObjectName(QStringLiteral("Gain"));
    new cPanel(input, QStringLiteral("Pre & Post"), false);
    // Spaces are dropped and "&" becomes "And", so both names reduce to PreAndPost and the second
    // counts as the duplicate.
    new cPanel(input, QStringLiteral("Pre&Post"), false); // the same symbolic name
    new cPanel(input, QString(), false);                  // unnamed
    new QWidget(input);                                   // not squishable

    cSquishObjectMapBuilder builder(QStringLiteral("Processing"), &form, nullptr);
    EXPECT_EQ(builder.MapFilePath(), cFileLocations::SquishDirectory() + "Processing.objects.map");
    cTraceCapture trace;
    builder.CreateObjectMap();
    EXPECT_TRUE(trace.Contains("Object map won't be fully populated without the full UI initialised"));
    EXPECT_TRUE(trace.Contains("Input1_PreAndPost is a duplicate"));
    EXPECT_EQ(builder.DuplicateCount(), 1);
    EXPECT_EQ(builder.UnnamedCount(), 1);
    EXPECT_EQ(builder.SquishableCount(), 5);
    // Five squishable widgets (Input 1, Gain, the two Pre/Post panels and the unnamed one) plus
    // the plain QWidget make six at the least.
    EXPECT_GE(builder.TotalCount(), 6);

    const QString inputReal = QStringLiteral("{name='Input 1' type='cPanel' windowTitle=''}");
    const QStringList map = Lines(builder.MapFilePath());
    // Five squishable widgets less one duplicate and one unnamed leave three lines. In the map a
    // child names its container by symbolic name.
    EXPECT_EQ(map, (QStringList{":Input1\t" + inputReal,
                                ":Input1_Gain\t{name='Gain' type='cRotaryWidget' container=':Input1'}",
                                ":Input1_PreAndPost\t{name='Pre & Post' type='cPanel' container=':Input1'}"}));
    const QStringList list = Lines(builder.ListFilePath());
    ASSERT_EQ(list.size(), 3);
    // In the list the container is written out as the parent's whole real name instead of its
    // symbol.
    EXPECT_EQ(list[1], "const Input1_Gain = \"{name='Gain' type='cRotaryWidget' container='" + inputReal + "'}\"");
    EXPECT_EQ(Lines(cFileLocations::SquishObjectMapFilePath()), map);

    // Run twice: one copy everywhere. Another form's pair joins in name order.
    builder.CreateObjectMap();
    EXPECT_EQ(Lines(builder.MapFilePath()), map);
    QWidget other;
    new cPanel(&other, QStringLiteral("Aux"));
    cSquishObjectMapBuilder first(QStringLiteral("aux"), &other, nullptr);
    first.CreateObjectMap();
    const QStringList combined = Lines(cFileLocations::SquishObjectMapFilePath());
    ASSERT_EQ(combined.size(), 4);
    EXPECT_TRUE(combined[0].startsWith(":Aux\t"));
    // Aux sorts ahead of Input1, so the first form's three lines follow it unchanged.
    EXPECT_EQ(combined.mid(1), map);
    EXPECT_EQ(Lines(cFileLocations::SquishObjectListFilePath()).size(), 4);
}

TEST_F(SquishObjectMapBuilderTest, RepeatedWidgetsMakeOneSet)
{
    QWidget form;
    auto* bank = new cPanel(&form, QStringLiteral("Bank"));
    for (int i = 1; i <= 16; ++i)
        (new cPanel(bank, QString(), false))->SetDynamicName(QStringLiteral("Fader"), static_cast<unsigned char>(i));
    auto* orphan = new cPanel(bank, QString(), false);
    orphan->setProperty("DynamicWidget", true);
    orphan->setObjectName(QStringLiteral("Orphan"));

    cTraceCapture trace;
    cSquishObjectMapBuilder builder(QStringLiteral("Bank"), &form, nullptr);
    builder.CreateObjectMap();
    EXPECT_TRUE(trace.Contains("Dynamic widget \"Bank_Orphan\" has no dynamic base name"));
    const QStringList map = Lines(builder.MapFilePath());
    ASSERT_EQ(map.size(), 2);
    // The sixteen faders share one line, and its real name is that of the first, Fader1. Orphan
    // has no base name and gets none, which leaves two lines with Bank.
    EXPECT_EQ(map[1], ":Bank_Fader[n]\t{name='Fader1' type='cPanel' container=':Bank'}");
    const QStringList list = Lines(builder.ListFilePath());
    ASSERT_EQ(list.size(), 2);
    // The set becomes a script function that puts the index into the name: Bank_Fader(3) returns a
    // name of 'Fader3'.
    EXPECT_EQ(list[1], "function Bank_Fader(Index) { return \"{name='Fader\" + Index.toString() + \"' type='cPanel' "
                       "container=':Bank'}\"}");
    EXPECT_EQ(builder.DuplicateCount(), 0);
}

TEST_F(SquishObjectMapBuilderTest, NamesCannotBreakTheFiles)
{
    QWidget form;
    auto* panel = new cPanel(&form, QStringLiteral("Panel"));
    auto* apostrophe = new cPanel(panel, QString(), false);
    // The qualified call picks QObject's own setter, whatever the widget class declares under the
    // same name.
    apostrophe->QObject::setObjectName(QStringLiteral("Mike's"));
    auto* quote = new cPanel(panel, QString(), false);
    quote->QObject::setObjectName(QStringLiteral("x\"; evil(); \""));
    auto* quotedSet = new cPanel(panel, QString(), false);
    quotedSet->SetDynamicName(QStringLiteral("F\" + evil() + \""), 1);

    cTraceCapture trace;
    cSquishObjectMapBuilder builder(QStringLiteral("Unsafe"), &form, nullptr);
    builder.CreateObjectMap();
    // The apostrophe's symbolic name is recorded, but neither writes a line.
    EXPECT_EQ(trace.CountPrinted("Object name has illegal characters"), 5);
    // Quotes, brackets, semicolons and spaces fall out of a symbolic name, and the parent's name
    // goes in front with an underscore.
    EXPECT_EQ(cSquishObjectMapBuilder::GetSymbolicName(apostrophe), QStringLiteral("Panel_Mikes"));
    EXPECT_EQ(cSquishObjectMapBuilder::GetSymbolicName(quote), QStringLiteral("Panel_xevil"));
    EXPECT_EQ(Lines(builder.MapFilePath()).size(), 1);
    const QStringList list = Lines(builder.ListFilePath());
    ASSERT_EQ(list.size(), 1);
    EXPECT_FALSE(list[0].contains(QStringLiteral("evil")));

    // A window title cannot end the script's string either.
    QWidget top;
    top.setWindowTitle(QStringLiteral("Show \"A\""));
    auto* root = new cPanel(&top, QStringLiteral("Root"));
    // Without a parent the panel is a window of its own, so its own title matters. It also loses
    // its owner, hence the delete at the end.
    root->setParent(nullptr);
    root->setWindowTitle(QStringLiteral("Show \"A\""));
    EXPECT_TRUE(cSquishObjectMapBuilder::GetRealName(false, root).isEmpty());
    delete root;
}
} // namespace

#include "tst_SquishObjectMapBuilder.moc"
