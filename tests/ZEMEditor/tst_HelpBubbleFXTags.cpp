// The FX rack's help: every help tag that an FX form or panel puts on the
// help path (each program's face as the rack builds it, the back panel and
// the library) has its bubbles in the help file the build writes, and every
// effect of the factory library shows a face that has some; the rack's
// signal panels put their tags on its path while they show, and each of
// their bubbles points at a control the rack shows then.

#include "TestSupport/BuildPaths.h"
#include "TouchScreen/Forms/FXForm/FXFormFixture.h"

#include "KVNet/Core/cSyscall.h"
#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/FXFactoryLibrary/FXFactoryPresets.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelWorld.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUniversalBackPanel.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMEditor/HelpBubbles/HelpBubbleTable.h"
#include "ZEMEditor/cInsertUnitForms.h"

#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace HelpBubbleFXTagsTest
{
// The tags of the help file's lines.
QSet<QString> FileTags()
{
    QSet<QString> tags;
    QFile file(BuildPath("src/Resources/Help/HelpBubbles.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        tags.insert(line.section(QLatin1Char('|'), 0, 0));
    return tags;
}

class HelpBubbleFXTags : public cFXPanelWorldFixture
{
protected:
    cTouchScreenServices mFormServices;
};

// The FX rack page itself, on the same world.
class HelpBubbleFXRackTags : public cFXFormFixture
{
};

TEST_F(HelpBubbleFXTags, EveryTagOfTheFacesTheBackPanelAndTheLibraryHasBubbles)
{
    // The tags as the forms and panels set them.
    QStringList tags;
    for (int program = 0; program < 40; ++program)
    {
        cSyscallPollLocker lock;
        Unit(0)->UpdateProgramType(eIFXDSPProgType(program));
        std::unique_ptr<cFXControlUnitBase> face(
            cFXControlUnitFactory::CreateFXControlUnit("FXForm", mForm.get(), Unit(0), Context()));
        if (!face->mHelpKey.isEmpty() && !tags.contains(face->mHelpKey))
            tags << face->mHelpKey;
    }
    {
        cSyscallPollLocker lock;
        cFXUniversalBackPanel back(mForm.get(), Unit(0), Context());
        tags << back.mHelpKey;
    }
    mFormServices.SetUIManagerHolder(mHolder);
    cInsertUnitForms forms(mFormServices);
    std::unique_ptr<cFormBase> library(forms.CreateLibraryForm(mFormServices, QStringLiteral("FXForm"), mForm.get()));
    ASSERT_TRUE(library);
    tags << library->mHelpKey;
    // Every face with a help name of its own: the twenty-four, the empty
    // rack's and the value-box pages' among them.
    EXPECT_EQ(tags.size(), 26) << tags.join(QLatin1Char(' ')).toStdString();

    const QSet<QString> inFile = FileTags();
    for (const QString& tag : tags)
        EXPECT_TRUE(inFile.contains(tag)) << "no bubble of " << tag.toStdString();
}

TEST_F(HelpBubbleFXTags, EveryFactoryPresetInALaterSlotShowsAFaceWithBubbles)
{
    // What a user recalls from the library, into the second slot: the face
    // built for it names a help tag, and that tag has bubbles.
    const QSet<QString> inFile = FileTags();
    for (const FXFactoryPresets::sPreset& preset : FXFactoryPresets::Presets())
    {
        SCOPED_TRACE(preset.mName);
        cSyscallPollLocker lock;
        Unit(1)->UpdateProgramType(preset.mProgram);
        std::unique_ptr<cFXControlUnitBase> face(
            cFXControlUnitFactory::CreateFXControlUnit("FXForm", mForm.get(), Unit(1), Context()));
        EXPECT_FALSE(face->mHelpKey.isEmpty()) << "a face with no help";
        EXPECT_TRUE(face->mHelpKey.isEmpty() || inFile.contains(face->mHelpKey))
            << "no bubble of " << face->mHelpKey.toStdString();
    }
}
TEST_F(HelpBubbleFXRackTags, TheSignalPanelsPutTheirTagsOnThePathWhileTheyShow)
{
    BuildPage();
    mPage->show();
    cFXUnit* unit = Unit(0);
    const QSet<QString> inFile = FileTags();
    const auto settle = [&] {
        for (int i = 0; i < 2; ++i)
        {
            Pump();
            Settle();
        }
    };
    const struct
    {
        const char* mCase;
        std::function<void()> mPatch;
        QStringList mTags;
        // The rack's own keys' tag: their fed bubbles' while the send panel
        // shows.
        const char* mKeysTag = "FX";
    } cases[] = {
        {"unfed", [&] { Unpatch(unit); }, {}},
        // What a new configuration's FX send feeds its unit with.
        {"fed by its FX send",
         [&] { PatchInputs(unit, Send(eAudioSourceFXSend, 0), nullptr); },
         {"FXUnitOutput", "FXUnitSignals"},
         "FXFed"},
        {"fed by an aux",
         [&] { PatchInputs(unit, Send(eAudioSourceMonoAuxOutput, 1), nullptr); },
         {"FXUnitOutput", "FXUnitSignals"},
         "FXFed"},
        // Expanded I/O: the output panel alone, fed or not.
        {"with expanded I/O",
         [&] {
             unit->UpdateProgramType(IFX_SPKR_MATRIX_PROG);
             settle();
         },
         {"FXUnitOutput"}},
        {"with expanded I/O, unfed", [&] { Unpatch(unit); }, {"FXUnitOutput"}},
        {"in an insert",
         [&] {
             unit->UpdateProgramType(IFX_STEREO_DELAY_PROG);
             settle();
             PatchInputs(unit, Send(eAudioSourceInsertSend1, 0), nullptr);
         },
         {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mCase);
        c.mPatch();
        const QStringList path = cTouchScreenHelp::BuildHelpPath(mPage);
        ASSERT_GE(path.size(), 2) << path.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(path.front().toStdString(), c.mKeysTag);
        EXPECT_TRUE(inFile.contains(path.front())) << "no bubble of " << path.front().toStdString();
        // After the page's own tags, before its unit's panel's.
        EXPECT_EQ(path.mid(2, c.mTags.size()).join(QLatin1Char(',')).toStdString(),
                  c.mTags.join(QLatin1Char(',')).toStdString())
            << path.join(QLatin1Char(',')).toStdString();
        for (const char* tag : {"FXUnitOutput", "FXUnitSignals"})
            EXPECT_EQ(path.contains(QLatin1String(tag)), c.mTags.contains(QLatin1String(tag))) << tag;
        // Each tag on the path has bubbles, and every one of them points at
        // a control the page shows now.
        for (const QString& tag : c.mTags)
        {
            EXPECT_TRUE(inFile.contains(tag)) << "no bubble of " << tag.toStdString();
            int rows = 0;
            for (std::size_t i = 0; i < HelpBubbleTable::RowCount(); ++i)
            {
                const HelpBubbleTable::sRow& row = HelpBubbleTable::Rows()[i];
                if (tag != QLatin1String(row.mTag))
                    continue;
                ++rows;
                const QWidget* control = mPage->findChild<QWidget*>(QLatin1String(row.mControl));
                EXPECT_TRUE(control && control->isVisibleTo(mPage)) << "no shown " << row.mControl;
            }
            EXPECT_GT(rows, 0) << tag.toStdString();
        }
    }
}
} // namespace HelpBubbleFXTagsTest
