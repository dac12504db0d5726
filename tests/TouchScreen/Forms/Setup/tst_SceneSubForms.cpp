// The soft-key setup pages' scene sub-forms in the holder's world (its scene
// client behind the scene items): what each list setter selects and
// announces, what is refused, and which controls each mode shows.

#include "../cFormsWorldFixture.h"
#include "DesignedLayout.h"

#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cPatchSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cSceneControlForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cSelMixPAFLComboForm.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace SceneSubFormsTest
{
// Builds setup sub-forms on the fixture's mServices and mForm, drives them through their setters
// and reads the result back through getters and public fields. Signal spies count what a form
// announces, and a trace capture holds the text of what it refuses. The spy counts are running
// totals within a case, so the order of the calls matters and an added setter shifts the counts
// after it. Scene numbers start at 1 while list rows start at 0, so the two differ by one where
// the list holds scenes alone. Behaviour runs at one scale, layout and pictures at two.
class SceneSubForms : public cFormsWorldFixture
{
protected:
    bool KeepsHolder() const override { return true; }
    // Wide enough for the three forms that Pictures sets side by side: the last starts at x 530
    // and is 250 wide, so it ends at 780.
    QSize FormDesignSize() const override { return QSize(800, 300); }
};

// The cases of SceneSubForms whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class SceneSubFormsBehaviour : public SceneSubForms
{
};

// The announcements add up through the case: seven modes give 7, the repeated mode 8, scene 500
// gives 9 and the switch 10. The refused scene numbers in between add nothing.
TEST_P(SceneSubFormsBehaviour, SceneControl_ModesShowTheirControls_AndEveryAcceptedSetterAnnouncesOnce)
{
    cSceneControlForm form(mServices, mForm, QStringLiteral("Test NextGoPrev"),
                           cSceneControlForm::SURFACE_SCENE_CONTROL_MODES, mForm);
    // A Qt widget counts as visible only when its parents are shown too, so the form has to be
    // shown before the visibility checks can mean anything.
    form.show();
    Settle();
    EXPECT_EQ(SCENE_CONTROL_SPECIFIC_SCENE_RECALL, form.GetMode());
    EXPECT_FALSE(form.GetAndNext());
    EXPECT_EQ(1, form.mSelectedPatch);
    EXPECT_TRUE(form.GetPatchSelect()->isVisible());
    EXPECT_FALSE(form.GetAndNextButton()->isVisible());
    EXPECT_EQ(500, form.GetPatchSelect()->Count());
    EXPECT_EQ(7, form.GetModeSelect()->Count());

    // Attached after the form is built and shown, so that nothing announced on the way enters the
    // counts.
    QSignalSpy changes(&form, &cSceneControlForm::FormControlsChanged);
    // The table ends on the mode the form started in. Its first row is therefore a real change,
    // and the repeat after the loop selects a row that is already current.
    const struct
    {
        eSceneControlFormControlMode mMode;
        // True for Go alone, the one mode that offers the Auto Increment switch.
        bool mSwitch;
        // Covers the scene list and its label together. No row has both flags set: the switch and
        // the scene controls take up the same area of the form, so showing both would lay one over
        // the other.
        bool mScenes;
    } modes[] = {{SCENE_CONTROL_GO, true, false},
                 {SCENE_CONTROL_STORE, false, false},
                 {SCENE_CONTROL_NEW, false, false},
                 {SCENE_CONTROL_UPDATE, false, false},
                 {SCENE_CONTROL_NEXT, false, false},
                 {SCENE_CONTROL_PREVIOUS, false, false},
                 {SCENE_CONTROL_SPECIFIC_SCENE_RECALL, false, true}};
    for (const auto& row : modes)
    {
        form.SetMode(row.mMode);
        EXPECT_EQ(row.mMode, form.GetMode());
        EXPECT_EQ(row.mSwitch, form.GetAndNextButton()->isVisible()) << row.mMode;
        EXPECT_EQ(row.mScenes, form.GetPatchSelect()->isVisible()) << row.mMode;
        EXPECT_EQ(row.mScenes, form.GetPatchLabel()->isVisible()) << row.mMode;
    }
    // One announcement per call, also where no control appears or goes: Store to New leaves both
    // the switch and the scene list hidden.
    EXPECT_EQ(7, changes.count());
    // The row already selected is selected again, and announced.
    form.SetMode(SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
    EXPECT_EQ(8, changes.count());

    // The upper end of the range is accepted, and scene 500 is found at row 499.
    form.SetSelectedPatch(500);
    EXPECT_EQ(500, form.mSelectedPatch);
    EXPECT_EQ(499, form.GetPatchSelect()->CurrentIndex());
    EXPECT_EQ(9, changes.count());
    // Opened before the refused calls, since a line traced earlier than the capture would be
    // missed.
    cTraceCapture trace(false);
    // The nearest values outside the range on either side.
    for (UWORD refused : {UWORD(0), UWORD(501)})
        form.SetSelectedPatch(refused);
    EXPECT_TRUE(trace.Contains("Patch Number 0 not in range 1 to 500"));
    EXPECT_TRUE(trace.Contains("Patch Number 501 not in range 1 to 500"));
    // A refused number keeps the scene chosen before, 500, and does not fall back to scene 1.
    EXPECT_EQ(500, form.mSelectedPatch);
    EXPECT_EQ(9, changes.count());

    form.SetAndNext(true);
    // The same value again is silent here, unlike a repeated SetMode: two calls take the count
    // from 9 to 10.
    form.SetAndNext(true);
    EXPECT_TRUE(form.GetAndNext());
    EXPECT_EQ(10, changes.count());

    // Before this call the switch is on and the scene is 500, so both have something to put back;
    // the mode is already the default one.
    form.Reset();
    EXPECT_EQ(SCENE_CONTROL_SPECIFIC_SCENE_RECALL, form.GetMode());
    EXPECT_FALSE(form.GetAndNext());
    EXPECT_EQ(1, form.mSelectedPatch);
}

// Go is a valid mode in itself, but not in the set this form was given. The form must therefore
// check a mode against its own list.
TEST_P(SceneSubFormsBehaviour, SceneControl_AModeNotAllowedIsTracedAndChangesNothing)
{
    cSceneControlForm form(mServices, mForm, QStringLiteral("Test Recall Only"),
                           cSceneControlForm::RECALL_ONLY_SCENE_CONTROL_MODES, mForm);
    EXPECT_EQ(1, form.GetModeSelect()->Count());
    QSignalSpy changes(&form, &cSceneControlForm::FormControlsChanged);
    cTraceCapture trace(false);
    form.SetMode(SCENE_CONTROL_GO);
    // The trace gives the mode by its enum value, which is 1 for Go.
    EXPECT_TRUE(trace.Contains("Mode 1 not available for this device"));
    EXPECT_EQ(SCENE_CONTROL_SPECIFIC_SCENE_RECALL, form.GetMode());
    EXPECT_EQ(0, changes.count());
}

TEST_P(SceneSubFormsBehaviour, PAFLCombo_TypeAndScene_NoSceneOutsideTheScenes)
{
    // The form is never shown in this case: selections and signals do not depend on visibility.
    cSelMixPAFLComboForm form(mServices, mForm, QStringLiteral("Test SelMixPAFL"), mForm);
    EXPECT_EQ(ePAFLComboSelMixPAFL, form.GetSelectedComboType());
    EXPECT_EQ(cSelMixPAFLComboForm::cNoScene, form.GetSelectedScene());
    // The 500 scenes and one row for no scene, which makes this list one longer than that of the
    // scene control form.
    EXPECT_EQ(501, form.GetSceneSelect()->Count());
    QSignalSpy changes(&form, &cSelMixPAFLComboForm::FormControlsChanged);
    // A type change raises this signal as well as the general one, so the type is counted by both
    // spies.
    QSignalSpy types(&form, &cSelMixPAFLComboForm::PAFLComboTypeChanged);

    form.SetSelectedComboType(ePAFLComboSelPAFL);
    EXPECT_EQ(ePAFLComboSelPAFL, form.GetSelectedComboType());
    ASSERT_EQ(1, types.count());
    EXPECT_EQ(1, changes.count());
    form.SetSelectedScene(500);
    EXPECT_EQ(500, form.GetSelectedScene());
    form.SetSelectedScene(1);
    EXPECT_EQ(1, form.GetSelectedScene());
    // Just below the scenes, just above them, and the largest UWORD. Where the other two forms
    // refuse such a number and keep the old scene, this one takes it as no scene at all.
    for (UWORD none : {UWORD(0), UWORD(501), UWORD(65535)})
    {
        form.SetSelectedScene(none);
        EXPECT_EQ(cSelMixPAFLComboForm::cNoScene, form.GetSelectedScene()) << none;
    }
    // One for the type, two for scenes 500 and 1, three for the numbers without a scene. The last
    // two are announced although the selection was already cNoScene.
    EXPECT_EQ(6, changes.count());
    // Only the type has something to put back here, as the loop has left the scene at cNoScene.
    form.Reset();
    EXPECT_EQ(ePAFLComboSelMixPAFL, form.GetSelectedComboType());
    EXPECT_EQ(cSelMixPAFLComboForm::cNoScene, form.GetSelectedScene());
}

TEST_P(SceneSubFormsBehaviour, PatchSelect_OnItsOwn)
{
    // The name comes before the forms in this constructor, while the other two take it after the
    // first form.
    cPatchSelectForm form(mServices, QStringLiteral("Test Patch"), mForm, mForm);
    EXPECT_EQ(1, form.mSelectedPatch);
    QSignalSpy changes(&form, &cPatchSelectForm::FormControlsChanged);
    form.SetSelectedPatch(42);
    EXPECT_EQ(42, form.mSelectedPatch);
    // Scene 42 sits at row 41, the same shift by one as in the scene control form.
    EXPECT_EQ(41, form.GetPatchSelect()->CurrentIndex());
    cTraceCapture trace(false);
    form.SetSelectedPatch(0);
    EXPECT_TRUE(trace.Contains("Patch Number 0 not in range 1 to 500"));
    // The one announcement is that of scene 42; the refused 0 adds none, and its trace text is the
    // same as in the scene control form.
    EXPECT_EQ(1, changes.count());
    form.Reset();
    EXPECT_EQ(1, form.mSelectedPatch);
}

// The sub-forms as designed (their hosts scale them, so design units
// here): the mode, type and scene lists' rows, the hosts' mode sets, the
// labels and lists in their places (a labelled component lays out its own
// label and list), and the lists' driver names.
TEST_P(SceneSubForms, TheListsAndLayoutsAreAsDesigned)
{
    using tModes = QList<eSceneControlFormControlMode>;
    // Written as numbers and not by name, so that a renumbered enum fails here. QList compares
    // element by element, so the order counts as well as the content.
    const tModes all = {eSceneControlFormControlMode(0), eSceneControlFormControlMode(1),
                        eSceneControlFormControlMode(2), eSceneControlFormControlMode(3),
                        eSceneControlFormControlMode(4), eSceneControlFormControlMode(5),
                        eSceneControlFormControlMode(6)};
    EXPECT_EQ(all, cSceneControlForm::SURFACE_SCENE_CONTROL_MODES);
    EXPECT_EQ(all, cSceneControlForm::DEDODURI_SCENE_CONTROL_MODES);
    EXPECT_EQ(tModes{eSceneControlFormControlMode(0)}, cSceneControlForm::RECALL_ONLY_SCENE_CONTROL_MODES);

    cSceneControlForm scene(mServices, mForm, QStringLiteral("Test NextGoPrev"),
                            cSceneControlForm::SURFACE_SCENE_CONTROL_MODES, mForm);
    scene.show();
    Settle();
    EXPECT_EQ(QStringLiteral("cSceneControlForm"), scene.objectName());
    EXPECT_EQ(QSize(251, 125), scene.size());
    // The texts follow the enum order checked above: row 1 reads Go, and mode 1 is Go.
    EXPECT_EQ(QStringList({QStringLiteral("Specific Scene Recall"), QStringLiteral("Go"), QStringLiteral("Store"),
                           QStringLiteral("New"), QStringLiteral("Update"), QStringLiteral("Next"),
                           QStringLiteral("Previous")}),
              ItemTexts(scene.GetModeSelect()));
    // The parent of the mode list is the labelled component, so the place compared is that of the
    // component and not of the list inside it. The scale passed is 1.0 and not Scale(), because
    // nothing has scaled this form.
    ExpectPlacedAsDesigned(
        {
            {scene.GetModeSelect()->parentWidget(), {"mModeComponent", 15, 0, 220, 57, nullptr, "Scene Function"}},
            {scene.GetAndNextButton(), {"mAndNextButton", 50, 76, 150, 30, "LATCHING_GREY_GREEN", "Auto Increment"}},
            {scene.GetPatchLabel(), {"mPatchLabel", 0, 68, 250, 22, nullptr, "Scene"}},
            {scene.GetPatchSelect(), {"mPatchSelect", 0, 90, 250, 35, nullptr, nullptr}},
        },
        1.0);
    // The driver name starts with the name given to the constructor, so two forms built with
    // different names have drivers that can be told apart.
    EXPECT_EQ(QStringLiteral("Test NextGoPrev Scene Button Type Driver"),
              scene.GetModeSelect()->GetUserControl()->objectName());
    EXPECT_EQ(QStringLiteral("Test NextGoPrev Scene Select Driver"),
              scene.GetPatchSelect()->GetUserControl()->objectName());

    cSelMixPAFLComboForm combo(mServices, mForm, QStringLiteral("Test SelMixPAFL"), mForm);
    combo.show();
    Settle();
    EXPECT_EQ(QStringLiteral("cSelMixPAFLComboForm"), combo.objectName());
    EXPECT_EQ(QSize(250, 135), combo.size());
    EXPECT_EQ(QStringList({QStringLiteral("Sel Mix PAFL"), QStringLiteral("Mix PAFL"), QStringLiteral("Sel PAFL")}),
              ItemTexts(combo.GetTypeSelect()));
    // value(0) gives an empty string when the list has no rows, so an empty list fails the
    // comparison instead of reading past its end.
    EXPECT_EQ(QStringLiteral("No Scene"), ItemTexts(combo.GetSceneSelect()).value(0));
    ExpectPlacedAsDesigned(
        {
            {combo.GetTypeSelect()->parentWidget(), {"mTypeSelectComponent", 30, 0, 190, 57, nullptr, "Type"}},
            {combo.GetSceneSelect()->parentWidget(), {"mSceneSelectComponent", 0, 74, 250, 57, nullptr, "Scene"}},
        },
        1.0);
    EXPECT_EQ(QStringLiteral("Test SelMixPAFL Type Select Driver"),
              combo.GetTypeSelect()->GetUserControl()->objectName());
    EXPECT_EQ(QStringLiteral("Test SelMixPAFL Scene Select Driver"),
              combo.GetSceneSelect()->GetUserControl()->objectName());

    cPatchSelectForm patch(mServices, QStringLiteral("Test Patch"), mForm, mForm);
    patch.show();
    Settle();
    EXPECT_EQ(QStringLiteral("cPatchSelectForm"), patch.objectName());
    EXPECT_EQ(QSize(251, 58), patch.size());
    EXPECT_TRUE(WidgetMatchesDesign(patch.GetPatchSelect(), {"mPatchSelect", 0, 22, 250, 35, nullptr, nullptr}, 1.0));
    EXPECT_TRUE(MatchesDesign(&patch, {"mPatchLabel", 0, 0, 250, 22, nullptr, "Scene"}, 1.0));
    EXPECT_EQ(QStringLiteral("Test Patch Scene Select Driver"), patch.GetPatchSelect()->GetUserControl()->objectName());
}

TEST_P(SceneSubForms, Pictures)
{
    // Allocated and handed to mForm, since the grab at the end takes mForm together with its
    // children. As their Qt parent, mForm also deletes them.
    auto* scenes = new cSceneControlForm(mServices, mForm, QStringLiteral("Picture NextGoPrev"),
                                         cSceneControlForm::SURFACE_SCENE_CONTROL_MODES, mForm);
    auto* go = new cSceneControlForm(mServices, mForm, QStringLiteral("Picture Go"),
                                     cSceneControlForm::SURFACE_SCENE_CONTROL_MODES, mForm);
    // Go with its switch on puts into the picture the control that the first form, left in its
    // default mode, hides.
    go->SetMode(SCENE_CONTROL_GO);
    go->SetAndNext(true);
    auto* combo = new cSelMixPAFLComboForm(mServices, mForm, QStringLiteral("Picture SelMixPAFL"), mForm);
    combo->SetSelectedScene(3);
    // Left edges in design units. They are 260 apart for forms about 250 wide, which leaves a gap
    // of roughly 10 between neighbours.
    const int x[] = {10, 270, 530};
    int i = 0;
    // The element type is spelled out because the pointers are of different classes and a bare
    // list could not settle on one.
    for (QWidget* form : std::initializer_list<QWidget*>{scenes, go, combo})
    {
        // No host scales the forms here, so the case does it itself: first the form, then its
        // children.
        cZEMScreenScaling::ScaleWidget(form);
        cZEMScreenScaling::ScaleWidgetUIChildren(form);
        // The index moves on once per form, so x needs an entry for each form in the list.
        form->move(At(x[i++]), At(10));
        form->show();
    }
    Settle();
    EXPECT_TRUE(Gallery::Save(mForm->grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("SceneSubForms%1").arg(Suffix())));
}

INSTANTIATE_TEST_SUITE_P(Scales, SceneSubForms, ::testing::Values(1.0, 1.5));
// Instantiating the base class does not cover a derived one, so without this line the behaviour
// cases would not run.
INSTANTIATE_TEST_SUITE_P(DesignScale, SceneSubFormsBehaviour, ::testing::Values(1.0));
} // namespace SceneSubFormsTest
