// The touch screen's help: every help tag a form or panel of the program
// gives itself (as its help key or its second one, or through the base that takes the tag
// from it) has its bubbles in the help file the build writes. The tags are
// read from the sources, so that a form added later is held to it too; the
// FX faces, whose tags come from their layouts, are checked on the real
// faces by their own test.

#include "TestSupport/BuildPaths.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <map>

#include <gtest/gtest.h>

namespace HelpBubbleTagsTest
{
// Forms whose class the program never makes: their tags can reach no help
// path. Each is checked to be made nowhere, so that one made later loses
// its place here.
const char* const cFormsNeverMade[] = {"cDateTimeForm", "cCalibrateForm", "cLanguageSetupForm", "cSonogramForm"};

// Tags that have no bubbles yet, each to leave this list when its bubbles
// are written (the test fails on a tag here that has them): the setup
// screens', the scene screen's, the meter screen's, the processing screen's and the routing
// screen's own tags (the routing's bubbles show under the tag of the kind of
// channel selected, its controls hidden while none is), the
// scene list's (under its list's and its embedded recalls' tags) and those
// of the network and user profile pages, shown on every page under them,
// whose bubbles would crowd each page's own (the tab bars' bubbles are the
// pages' own); a face the help writer does not open (the firmware
// update of an unconnected surface); two whose forms
// never reach a help path (the login panels, on the local layer of a form no
// path leads to, and the name and colour panel, on the global layer); and
// three that show only under another's tag (the signal generator's group within its pages,
// the custom meter editor within its setup panel, and the IP controller
// simulator within the tag of the model it shows, whose strips lie
// elsewhere for each model).
const char* const cTagsWithoutBubblesYet[] = {"TarvexSetup",
                                              "SurfaceSetup",
                                              "UtilitySetup",
                                              "Scenes",
                                              "Meters",
                                              "SceneManager",
                                              "Processing",
                                              "Routing",
                                              "Network",
                                              "SurfaceNetwork",
                                              "UserProfiles",
                                              "Login",
                                              "NameAndColourPopup",
                                              "FirmwareUpdate",
                                              "SigGenSettingsForm",
                                              "CustomMetersSetup",
                                              "IPCtrlrSimulation"};

QString ReadFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Every source file of the program, by its path inside the checkout.
std::map<QString, QString> Sources()
{
    std::map<QString, QString> sources;
    const QString root = SourcePath("src");
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        // The help writer names the tags it looks for, not tags it sets.
        if (!relative.startsWith(QLatin1String("ZEMEditor/HelpBubbles/")))
            sources.emplace(relative, ReadFile(path));
    }
    return sources;
}

// The tags a source gives its forms and panels: every tag a help key or a
// second help key is set to in so many words (each of a choice between
// several, too), and the tag a
// setup page, a mix assignment page or a delay options panel is made with.
QStringList TagsSetIn(const QString& source)
{
    static const QRegularExpression cKeySet(QStringLiteral(R"re(\bmHelp(?:Sub)?Key\s*=(?!=)([^;]*);)re"));
    static const QRegularExpression cLiteral(QStringLiteral(R"re(QStringLiteral\("([^"]+)"\))re"));
    static const QRegularExpression cPageBuilt(QStringLiteral(R"re(\bBuild\(\s*"([^"]+)")re"));
    static const QRegularExpression cAssignmentMade(
        QStringLiteral(R"re(cMixAssignmentFormBase\([^;{]*,\s*"([^"]+)"\))re"));
    static const QRegularExpression cDelayOptionsMade(
        QStringLiteral(R"re(DelayOptionsPopup::Make\([^;]*?QStringLiteral\("([^"]+)"\))re"));
    QStringList tags;
    for (auto set = cKeySet.globalMatch(source); set.hasNext();)
        for (auto literal = cLiteral.globalMatch(set.next().captured(1)); literal.hasNext();)
            tags << literal.next().captured(1);
    for (const QRegularExpression* pattern : {&cPageBuilt, &cAssignmentMade, &cDelayOptionsMade})
        for (auto match = pattern->globalMatch(source); match.hasNext();)
            tags << match.next().captured(1);
    return tags;
}

QSet<QString> FileTags()
{
    QSet<QString> tags;
    for (const QString& line :
         ReadFile(BuildPath("src/Resources/Help/HelpBubbles.txt")).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        tags.insert(line.section(QLatin1Char('|'), 0, 0));
    return tags;
}

TEST(HelpBubbleTags, EveryTagAFormOrPanelSetsHasBubbles)
{
    const std::map<QString, QString> sources = Sources();
    ASSERT_FALSE(sources.empty());

    // The files of the forms never made, and that none of them is made.
    QSet<QString> neverMadeFiles;
    for (const char* form : cFormsNeverMade)
    {
        const QString name = QString::fromLatin1(form);
        const QRegularExpression made(QStringLiteral(R"re((new\s+%1\b|<%1>|\b%1\s*\())re").arg(name));
        bool declared = false;
        for (const auto& source : sources)
        {
            const QString file = source.first.section(QLatin1Char('/'), -1);
            if (file == name + QLatin1String(".cpp") || file == name + QLatin1String(".h"))
            {
                neverMadeFiles.insert(source.first);
                declared = true;
                continue;
            }
            EXPECT_FALSE(made.match(source.second).hasMatch())
                << form << " is made in " << source.first.toStdString() << ": its tags need bubbles";
        }
        EXPECT_TRUE(declared) << form << " is gone: take it off the list";
    }

    const QSet<QString> inFile = FileTags();
    QSet<QString> seen;
    for (const auto& source : sources)
    {
        if (neverMadeFiles.contains(source.first))
            continue;
        for (const QString& tag : TagsSetIn(source.second))
        {
            seen.insert(tag);
            const bool pending = std::any_of(std::begin(cTagsWithoutBubblesYet), std::end(cTagsWithoutBubblesYet),
                                             [&tag](const char* without) { return tag == QLatin1String(without); });
            if (pending)
                EXPECT_FALSE(inFile.contains(tag))
                    << "\"" << tag.toStdString() << "\" has bubbles now: take it off the list";
            else
                EXPECT_TRUE(inFile.contains(tag))
                    << "no bubble of \"" << tag.toStdString() << "\", set in " << source.first.toStdString();
        }
    }
    // The scan finds the tags the way the forms set them: a few known ones,
    // one of each way (the insert page's three, one of which it sets as the
    // unit it shows is a dynamics unit, an effect or none, and the tag it
    // gives an effect's face; the FX rack's signal panels', as they show).
    for (const char* known :
         {"HomeScreen", "TarvexSetup", "SigGen", "MixDelayOptions", "RTAOptions", "InsertSocketAssign", "InsertFX",
          "InsertDynamics", "InsertFXFace", "Skarn-MBCMode", "Skarn-DynEQMode", "FXUnitOutput", "FXUnitSignals"})
        EXPECT_TRUE(seen.contains(QLatin1String(known))) << known;
}
} // namespace HelpBubbleTagsTest
