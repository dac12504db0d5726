// Every scene list of the scenes screen over the real scene client and the
// real scene managers: each row shows its scene's number and name and the
// marks its list draws (the scene manager page's lists, the cue-list
// editor's and the import tab's all-scenes lists, the update page's lists,
// and the cue-list editor's rows with their delete control), and follows a
// renamed scene.

#include "cScenesScreenWorld.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Forms/Scenes/cSceneImportForm.h"
#include "TouchScreen/Forms/Scenes/cScenePlaylistForm.h"
#include "TouchScreen/Forms/Scenes/cScenesForm.h"
#include "TouchScreen/Forms/Scenes/cScenesUpdateForm.h"
#include "TestSupport/WaitUntil.h"
#include "QtGUIComponents/Widgets/Lists/cDragAndDropListboxWidget.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Lists/cScenesListboxWidget.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <vector>

namespace SceneListRowsTest
{
using namespace ScenesScreenWorld;

// The marks a row may draw, by the graphics style of each.
const QString cTick = QStringLiteral("TICK_LIST");
const QString cLock = QStringLiteral("LOCK_LIST");
const QString cFilter = QStringLiteral("FILTER_LIST");
const QString cCrossFade = QStringLiteral("CROSSFADE");
const QString cEmbedded = QStringLiteral("EMBEDDED_RECALL_LIST");
const QString cLastRecalled = QStringLiteral("LAST_RECALLED");
const QString cUpdating = QStringLiteral("UPDATING");

// One scene as a row must show it: the row's text and the marks drawn.
struct sShown
{
    UWORD mScene;
    const char* mText;
    QStringList mMarks;
};

// A scene client that says of one scene exactly what a row should show.
class cExpectedScene : public iUISceneClient
{
public:
    bool GetPreviewModeStatus() const override { return false; }
    UBYTE GetRemoteSceneUpdateStatus() const override { return cNoRemoteSceneUpdate; }
    QString GetSceneName(UWORD scene) const override { return scene == mScene ? mName : QString(); }
    UWORD GetCrossFadeTime(UWORD scene) const override { return Has(scene, cCrossFade) ? 256 : 0; }
    bool GetSceneExistsWithData(eSide side, UWORD scene) const override
    {
        return side == SIDE_ENGINE && Has(scene, cTick);
    }
    bool GetSceneLocked(eSide side, UWORD scene) const override { return side == SIDE_ENGINE && Has(scene, cLock); }
    bool GetSceneHasFilters(eSide side, UWORD scene) const override
    {
        return side == SIDE_ENGINE && Has(scene, cFilter);
    }
    bool GetSceneHasEmbeddedRecalls(eSide side, UWORD scene) const override
    {
        return side == SIDE_ENGINE && Has(scene, cEmbedded);
    }
    UWORD GetLastSceneRecalled() const override { return mMarks.contains(cLastRecalled) ? mScene : 0xFFFF; }
    QSet<UWORD> GetScenesChosenForUpdate() const override
    {
        return mMarks.contains(cUpdating) ? QSet<UWORD>{mScene} : QSet<UWORD>{};
    }

    UWORD mScene = 0xFFFF;
    QString mName;
    QStringList mMarks;

private:
    bool Has(UWORD scene, const QString& mark) const { return scene == mScene && mMarks.contains(mark); }
};

QImage Painted(cAbstractListItem& row)
{
    QRect rect(0, 0, 600, 40);
    QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(209, 211, 212));
    row.CustomPaint(painter, rect);
    painter.end();
    return image;
}
} // namespace SceneListRowsTest

using namespace SceneListRowsTest;

class SceneListRows : public cScenesScreenWorld
{
protected:
    void SetUp() override
    {
        cScenesScreenWorld::SetUp();
        mExpectedServices.SetSceneClient(&mExpected);
        cUIServices::Attach(&mExpectedRoot, &mExpectedServices);
    }

    // The scenes of every test, through the engine's scene manager: one
    // flag each, scene 5 the last recalled and scene 6 chosen for an update.
    void MakeScenes()
    {
        PutScene(0, "Intro");
        PutScene(1, "Locked", true, false);
        cDedodUriScene filtered = EngineScene("Filtered");
        filtered.mHeader.mHasRecallFilters = true;
        SaveEngineScene(2, filtered);
        cDedodUriScene faded = EngineScene("Faded");
        faded.mHeader.mCrossFadeTime = 512;
        SaveEngineScene(3, faded);
        cDedodUriScene embedded = EngineScene("Embedded");
        embedded.mHeader.mHasEmbeddedRecalls = true;
        SaveEngineScene(4, embedded);
        PutScene(5, "Recalled");
        cDedodUriScene chosen = EngineScene("Chosen");
        chosen.mHeader.mHasRecallFilters = true;
        SaveEngineScene(6, chosen);
        Build();
        // The surface's scene controller reports the scene it recalled.
        Post(mSurfaceManager->GetHandle(), cSceneManager::CURRENT_SCENE_PARAMETER, Word(5).data(), 2);
        Settle();
        mClient->ScenesToUpdate().append(6);
        ASSERT_EQ(mClient->GetLastSceneRecalled(), 5);
        ASSERT_EQ(mClient->DedodUriData().GetSceneName(6), QStringLiteral("Chosen"));
    }

    // The row shows text and paints as a row that draws exactly marks.
    ::testing::AssertionResult Shows(cAbstractListItem* row, const sShown& shown)
    {
        if (!row)
            return ::testing::AssertionFailure() << "no row for " << shown.mText;
        const QString text = row->GetDescription();
        if (text != QLatin1String(shown.mText))
            return ::testing::AssertionFailure()
                   << "row reads \"" << text.toStdString() << "\", not \"" << shown.mText << "\"";
        mExpected.mScene = shown.mScene;
        mExpected.mName = QString::fromLatin1(shown.mText).section(QStringLiteral(")  "), 1);
        mExpected.mMarks = shown.mMarks;
        const bool withDelete = dynamic_cast<cSceneListWidgetPainterWithDelete*>(row) != nullptr;
        std::unique_ptr<cAbstractListItem> expected;
        if (withDelete)
            expected = std::make_unique<cSceneListWidgetPainterWithDelete>(shown.mScene, 0, &mExpectedRoot);
        else
            expected = std::make_unique<cSceneListWidgetPainter>(shown.mScene, &mExpectedRoot, false, true, true, true,
                                                                 true, true, true, true);
        if (Painted(*row) != Painted(*expected))
            return ::testing::AssertionFailure()
                   << "\"" << shown.mText << "\" does not draw just the marks " << shown.mMarks.join(' ').toStdString();
        return ::testing::AssertionSuccess();
    }
    void ExpectRows(const QList<cAbstractListItem*>& rows, const std::vector<sShown>& table, const char* list)
    {
        ASSERT_GE(rows.size(), int(table.size())) << list;
        for (size_t row = 0; row < table.size(); ++row)
            EXPECT_TRUE(Shows(rows.at(int(row)), table[row])) << list << " row " << row;
    }
    // The form's all-scenes list as table says, then its cue list of scenes
    // 6 and 1 as the same rows of table.
    template<typename tForm>
    void ExpectAllThenCueRows(tForm* form, const std::vector<sShown>& table)
    {
        ExpectRows(form->GetSceneList()->GetItems(), table, "all scenes");
        SendCueList({5, 0});
        Click(form->GetButton("mCurrentPlaylistButton"));
        Settle();
        ExpectRows(form->GetSceneList()->GetItems(), {table[5], table[0]}, "cue list");
    }
    cScenesForm* MakeManagerPage()
    {
        sScenesScreenParts parts;
        parts.mPreferences = mPreferences.get();
        return new cScenesForm(mServices, TOUCH_SCREEN_TYPE_SETTINGS, mClient.get(), mParent.get(), parts);
    }

    cExpectedScene mExpected;
    cUIServices mExpectedServices;
    QObject mExpectedRoot;
};

// The scene manager page's lists, and the all-scenes lists of the cue-list
// editor and the import tab: every mark but the update mark.
const std::vector<sShown> cAllMarks = {
    {0, "1)  Intro", {cTick}},
    {1, "2)  Locked", {cLock}},
    {2, "3)  Filtered", {cTick, cFilter}},
    {3, "4)  Faded", {cTick, cCrossFade}},
    {4, "5)  Embedded", {cTick, cEmbedded}},
    {5, "6)  Recalled", {cTick, cLastRecalled}},
    {6, "7)  Chosen", {cTick, cFilter}},
    {7, "8)  ", {}},
};

// The update page: the tick, the lock, the last recalled mark and the
// update mark in the filter's place.
const std::vector<sShown> cUpdateMarks = {
    {0, "1)  Intro", {cTick}},
    {1, "2)  Locked", {cLock}},
    {2, "3)  Filtered", {cTick}},
    {3, "4)  Faded", {cTick}},
    {4, "5)  Embedded", {cTick}},
    {5, "6)  Recalled", {cTick, cLastRecalled}},
    {6, "7)  Chosen", {cTick, cUpdating}},
    {7, "8)  ", {}},
};

TEST_F(SceneListRows, TheSceneManagerPagesListsShowEachScenesNameAndMarks)
{
    MakeScenes();
    cScenesForm* form = MakeManagerPage();
    Show(form);
    ExpectAllThenCueRows(form, cAllMarks);
}

TEST_F(SceneListRows, OnlyTheSceneManagerPagesRowsShowAFadeInProgress)
{
    MakeScenes();
    cScenesForm* manager = MakeManagerPage();
    auto* editor = new cScenePlaylistForm(mServices, mClient.get(), manager);
    Show(manager);
    // A point of the bar behind the row, left of and below the text.
    const auto barShown = [](cAbstractListItem* row) { return Painted(*row).pixelColor(7, 32).alpha() > 0; };
    cAbstractListItem* managerRow = manager->GetSceneList()->GetItems().value(3);
    cAbstractListItem* editorRow = editor->GetAllScenesList()->GetItems().value(3);
    ASSERT_TRUE(managerRow && editorRow);
    EXPECT_FALSE(barShown(managerRow));

    // Scene 4's fade of 2 s, a tenth of it done.
    mClient->StartSceneCrossFade(3);
    for (int tick = 0; tick < 10; ++tick)
        Tick();
    ASSERT_GT(mClient->GetCrossFadeCountdown(3), 0);
    EXPECT_TRUE(barShown(managerRow));
    EXPECT_FALSE(barShown(editorRow));
}

TEST_F(SceneListRows, TheUpdatePagesListsShowTheUpdateMarkAndNoFilter)
{
    MakeScenes();
    sScenesScreenParts parts;
    parts.mPreferences = mPreferences.get();
    parts.mPopup = &mPopups;
    cTouchScreenForms forms(mServices);
    ScenesScreenWorld::AddScopeStandIn(forms);
    parts.mForms = &forms;
    auto* form = new cScenesUpdateForm(mServices, TOUCH_SCREEN_TYPE_SETTINGS, mClient.get(), mParent.get(), parts);
    Show(form);
    ExpectAllThenCueRows(form, cUpdateMarks);
}

TEST_F(SceneListRows, TheCueListEditorsListsShowNamesAndTheAllScenesMarks)
{
    MakeScenes();
    SendCueList({5, 0});
    auto* form = new cScenePlaylistForm(mServices, mClient.get(), mParent.get());
    Show(form);
    ExpectRows(form->GetAllScenesList()->GetItems(), cAllMarks, "all scenes");
    // The cue rows draw their delete control and no mark.
    ExpectRows(form->GetCueList()->GetItems(), {{5, "6)  Recalled", {}}, {0, "1)  Intro", {}}}, "cue list");
}

TEST_F(SceneListRows, TheImportTabsCurrentShowListShowsTheAllScenesMarks)
{
    MakeScenes();
    auto* form = new cSceneImportForm(mServices, nullptr, mParent.get(), nullptr);
    Show(form);
    ExpectRows(form->GetLocalList()->GetItems(), cAllMarks, "current show");
}

TEST_F(SceneListRows, ASceneRenamedOrGivenACrossFadeIsShownSoAtOnce)
{
    MakeScenes();
    cScenesForm* form = MakeManagerPage();
    Show(form);
    const QList<cAbstractListItem*>& rows = form->GetSceneList()->GetItems();
    ASSERT_TRUE(Shows(rows.value(0), {0, "1)  Intro", {cTick}}));

    mClient->DedodUriData().SetSceneName(0, QStringLiteral("Opening"));
    // Half a second, as the surface's scene controller asks for it.
    const tBytes fade = {0, 0, 0, 128};
    Post(mEngineManager->GetHandle(), cSceneManager::SET_CROSS_FADE_TIME_COMMAND, fade.data(), int(fade.size()),
         mController->GetHandle());
    const sShown renamed = {0, "1)  Opening", {cTick, cCrossFade}};
    EXPECT_TRUE(WaitUntil(
        [&] {
            Settle();
            return bool(Shows(rows.value(0), renamed));
        },
        30000))
        << Shows(rows.value(0), renamed).message();
    EXPECT_STREQ(Stored(0).mHeader.mName, "Opening");
    EXPECT_EQ(Stored(0).mHeader.mCrossFadeTime, 128);
}
