// The FX rack's help: every help tag that an FX form or panel puts on the
// help path (each program's face as the rack builds it, the back panel and
// the library) has its bubbles in the help file the build writes, and every
// effect of the factory library shows a face that has some.

#include "TestSupport/BuildPaths.h"

#include "KVNet/Core/cSyscall.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/FXFactoryLibrary/FXFactoryPresets.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelWorld.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUniversalBackPanel.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMEditor/cInsertUnitForms.h"

#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

#include <gtest/gtest.h>

namespace HelpBubbleFXTagsTest
{
class HelpBubbleFXTags : public cFXPanelWorldFixture
{
protected:
    // The tags of the help file's lines.
    static QSet<QString> FileTags()
    {
        QSet<QString> tags;
        QFile file(BuildPath("src/Resources/Help/HelpBubbles.txt"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            tags.insert(line.section(QLatin1Char('|'), 0, 0));
        return tags;
    }

    cTouchScreenServices mFormServices;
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
} // namespace HelpBubbleFXTagsTest
