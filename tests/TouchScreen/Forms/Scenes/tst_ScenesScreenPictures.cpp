// The scenes screen's pages and popups at the scalings 1 and 1.5: pictures
// for the gallery, and the places and sizes the screen is drawn to.

#include "cScenesScreenWorld.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafesFormSeams.h"
#include "TouchScreen/Forms/Scenes/cScenePlaylistForm.h"
#include "TouchScreen/Forms/Scenes/cSceneUpdateSelectRangeForm.h"
#include "TouchScreen/Forms/Scenes/cScenesForm.h"
#include "TouchScreen/Forms/Scenes/cScenesUpdateForm.h"
#include "TouchScreen/Forms/Scenes/cUpdatePlaylistForm.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMQtGUIComponents/Lists/cScenesListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace ScenesScreenPicturesTest
{
class cPictureScope : public cFormBase, public iUpdateScopePopup
{
public:
    explicit cPictureScope(QWidget* parent)
        : cFormBase(parent)
    {
    }
    // There is no filter behind this popup; the tests here read only its presence and geometry.
    const cDedodUriSceneSafesOrRecallFilter* GetDedodUriSceneSafesOrRecallFilter() const override { return nullptr; }
    const cSurfaceSceneSafesOrRecallFilter* GetSurfaceSceneSafesOrRecallFilter() const override { return nullptr; }
};
} // namespace ScenesScreenPicturesTest

using namespace ScenesScreenPicturesTest;

class ScenesScreenPictures : public cScenesScreenWorld, public ::testing::WithParamInterface<double>
{
protected:
    double Scale() const override { return GetParam(); }
    // Rounds to the nearest pixel, halves away from zero: 55 at 1.5 is 82.5 and becomes 83.
    int At(double design) const { return int(std::lround(design * Scale())); }
    QString Name(const char* form) const
    {
        // Any scale other than 1 gets the 1.5 suffix, so a third scale needs its own suffix or its
        // pictures share the names of the 1.5 ones.
        return QString::fromLatin1(form) + (Scale() == 1.0 ? QStringLiteral("_s1") : QStringLiteral("_s1.5"));
    }
    void Save(const char* form)
    {
        EXPECT_TRUE(Gallery::Save(mHolder->grab().toImage(), QStringLiteral("TouchScreenGallery"), Name(form)));
    }
    // A value box's text reads on it: the letters' ink in the middle of the
    // box stands out from the box's ground at 4.5 : 1 or better.
    void ExpectValueReads(QWidget* box, const char* picture)
    {
        const QImage shot = box->grab().toImage();
        // The ground is one pixel near the left edge at mid height, so that spot must stay free of
        // letters and border.
        const QColor ground = shot.pixelColor(At(8), shot.height() / 2);
        // 1 is the contrast of a colour with itself, the lowest a ratio can be. Only the middle
        // half of the box is scanned each way, which keeps the border out of the result.
        double strongest = 1;
        for (int y = shot.height() / 4; y < shot.height() * 3 / 4; ++y)
            for (int x = shot.width() / 4; x < shot.width() * 3 / 4; ++x)
                strongest = std::max(strongest, ColourProbe::Contrast(shot.pixelColor(x, y), ground));
        EXPECT_GE(strongest, 4.5) << picture << " on " << ColourProbe::Describe(ground);
        EXPECT_TRUE(Gallery::Save(shot, QStringLiteral("TouchScreenGallery"), Name(picture)));
    }
    // Where a popup of that size is centred in the 790 x 600 form area.
    QPoint Centred(QSize size) const
    {
        // Half the popup's size is a whole-number division, and the difference is then truncated.
        // At 1.5 a width of 517 gives 592.5 - 258 = 334.5, so x is 334.
        return QPoint(int(Scale() * 790 * 0.5 - size.width() / 2), int(Scale() * 600 * 0.5 - size.height() / 2));
    }
};

TEST_P(ScenesScreenPictures, SceneManager)
{
    PutScene(0, "Opening");
    PutScene(1, "Verse", true);
    Build();
    auto* form = new cScenesForm(mServices, TOUCH_SCREEN_TYPE_SETTINGS, mClient.get(), mParent.get(),
                                 sScenesScreenParts{mPreferences.get()});
    Show(form);
    form->GetSceneList()->SetSelectedIndex(0);
    Settle();
    Save("ScenesForm");
    // Named before the layout gave the field its width: shortened again for
    // the room it has now.
    EXPECT_EQ(form->GetNameEdit()->text(), QStringLiteral("Opening"));

    const QImage field = form->GetNameEdit()->grab().toImage();
    const QColor blue(185, 223, 249);
    // Compared as 8-bit rgb values, because QColor's own equality also looks at the colour model
    // and the finer 16-bit components.
    EXPECT_EQ(field.pixelColor(field.width() / 2, 0).rgb(), blue.rgb());
    // darker(300) divides the colour's HSV value by three, here from 249 to 83.
    EXPECT_EQ(field.pixelColor(field.width() / 4, field.height() - At(4)).rgb(), blue.darker(300).rgb());
    ASSERT_NE(form->GetSceneList()->GetInactiveFontStyle().mColour, nullptr);
    EXPECT_EQ(*form->GetSceneList()->GetInactiveFontStyle().mColour, QColor(255, 0, 0));

    // Go and Undo Go stand side by side in the recall row, neither over the
    // other nor past the panel, and the "Recall Active" room keeps its width.
    const cSwitchWidget* go = form->GetButton("mRecallButton");
    const cSwitchWidget* undo = form->GetButton("mUndoRecallButton");
    ASSERT_NE(go, nullptr);
    ASSERT_NE(undo, nullptr);
    // Geometry is relative to the parent, so the comparisons below mean something only when both
    // keys share one.
    ASSERT_EQ(go->parentWidget(), undo->parentWidget());
    // QRect's right() is the last pixel inside, left + width - 1. Keys that touch still pass: a
    // key from 0 to 99 beside one starting at 100.
    EXPECT_LE(go->geometry().right(), undo->geometry().left() - 1);
    EXPECT_TRUE(go->parentWidget()->rect().contains(undo->geometry()));
    for (const cSwitchWidget* key : {go, undo})
    {
        EXPECT_GE(key->width(), At(100));
        EXPECT_LE(key->width(), At(150));
        EXPECT_EQ(key->height(), At(30));
    }
    const QWidget* active = go->parentWidget()->findChild<QWidget*>(QStringLiteral("mRecallActive"));
    ASSERT_NE(active, nullptr);
    EXPECT_GE(active->width(), At(104));
    EXPECT_LE(undo->geometry().right(), active->geometry().left() - 1);

    ExpectValueReads(form->GetCrossFadeBox(), "ScenesFormCrossFade");

    cFormContextMenu* options = form->GetOptionsPanel();
    EXPECT_EQ(options->GetMenuPanel()->size(), QSize(At(340), At(450)));
    for (int option = 0; option < cScenesForm::OPTION_COUNT; ++option)
        EXPECT_EQ(form->GetOption(cScenesForm::eOption(option))->size(), QSize(At(55), At(30)));

    form->NameButtonPressed();
    Settle();
    ASSERT_TRUE(form->GetKeyboard()->isVisible());
    // The rectangle is given by two corners, both included, so the design size is 734 x 327.
    EXPECT_EQ(form->GetKeyboard()->geometry(),
              cZEMScreenScaling::GetScaledGeometry(QRect(QPoint(28, 155), QPoint(761, 481))));
    Save("ScenesFormKeyboard");
}

TEST_P(ScenesScreenPictures, SceneUpdateAndItsPopups)
{
    Build();
    cTouchScreenForms forms(mServices);
    // Registered before the page is constructed, so the maker is in place whenever the page asks
    // for its popup.
    forms.Add(
        QString::fromLatin1(SceneSafesForms::cUpdateScopePopup),
        [](const cTouchScreenForms::sRequest& request) -> cFormBase* { return new cPictureScope(request.mParent); });
    auto* form = new cScenesUpdateForm(mServices, TOUCH_SCREEN_TYPE_SETTINGS, mClient.get(), mParent.get(),
                                       sScenesScreenParts{mPreferences.get(), &forms});
    Show(form);
    Save("ScenesUpdateForm");
    ASSERT_NE(form->GetUpdateScopePopup(), nullptr);
    EXPECT_EQ(form->GetUpdateScopePopup()->geometry(), cZEMScreenScaling::GetScaledGeometry(-9, -9, 808, 578));
    cSceneUpdateSelectRangeForm* range = form->GetRangeForm();
    range->Display();
    Settle();
    EXPECT_EQ(range->GetDisplayRect().topLeft(), Centred(range->size()));
    if (Scale() == 1.0)
    {
        // A fixed place beside the computed one, so a change of the popup's size shows up too: x
        // 223 is 395 - 172, a width of 344 or 345.
        EXPECT_EQ(range->GetDisplayRect().topLeft(), QPoint(223, 209));
    }
    Save("SceneUpdateSelectRangeForm");
    ExpectValueReads(range->GetStartBox(), "SceneUpdateRangeFrom");
    ExpectValueReads(range->GetEndBox(), "SceneUpdateRangeTo");
    range->Close(false);
    // Released while the local forms registry, whose address the page was given, still exists; the
    // fixture's teardown runs only after the test's locals are gone.
    mHolder.reset();
}

TEST_P(ScenesScreenPictures, CueListEditorAndItsUpdatePopup)
{
    Build();
    auto* form = new cScenePlaylistForm(mServices, mClient.get(), mParent.get());
    Show(form);
    Save("ScenePlaylistForm");
    EXPECT_EQ(form->GetDropHint()->geometry(), cZEMScreenScaling::GetScaledGeometry(65, 160, 180, 181));
    cUpdatePlaylistForm* update = form->GetUpdateForm();
    update->Display();
    Settle();
    EXPECT_EQ(update->GetPopupRect().topLeft(), Centred(update->size()));
    if (Scale() == 1.0)
    {
        // Holds for a popup 380 or 381 wide and 346 or 347 high: 395 - 190 and 300 - 173.
        EXPECT_EQ(update->GetPopupRect().topLeft(), QPoint(205, 127));
    }
    Save("UpdatePlaylistForm");
}

INSTANTIATE_TEST_SUITE_P(Scales, ScenesScreenPictures, ::testing::Values(1.0, 1.5));
