// The insert pages over the real client patching model and the engine: the
// layout and its names, the selectors and socket ranges, the two sides kept
// of one kind, the proposal applied and unassigned through the channel, the
// dirty test's buttons, and the page following model changes.

#include "cInsertFormFixture.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/PopupTexts.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Processing/Inserts/cInsertForm.h"
#include "TouchScreen/Forms/Processing/TableChecks.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "TouchScreen/Forms/SocketStatus/cSocketStatusWidget.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelPatching.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
class InsertForm : public cInsertFormFixture
{
};

// What the page does whatever the scale (its choices, patching, model
// reports, permissions and the dirty state): at the design scale only.
// Sizes, places and pictures are checked at each scale by InsertForm's own
// cases.
class InsertFormBehaviour : public InsertForm
{
};

// Texts that meet at the laptop's scale (0.66), where the smallest fonts are
// held readable and grow beside their boxes, and at the design scale.
class InsertFormTexts : public InsertForm
{
};

TEST_P(InsertForm, LaysOutItsPanelsWithNamesOfItsOwn)
{
    Select(eChannelStripInput, 0);
    cInsertForm* a = Make(cChannel::INSERT_POINT_A);
    cInsertForm* b = Make(cChannel::INSERT_POINT_B);
    EXPECT_TRUE(a->objectName().endsWith(QStringLiteral("InsertForm - A - NULL"))) << a->objectName().toStdString();
    EXPECT_EQ(a->size(), QSize(At(790), At(560)));
    // Each side scaled to a whole pixel.
    const auto near = [this](QRect actual, QRect design) {
        const QRect expected(At(design.x()), At(design.y()), At(design.width()), At(design.height()));
        return std::abs(actual.x() - expected.x()) <= 1 && std::abs(actual.y() - expected.y()) <= 1 &&
               std::abs(actual.width() - expected.width()) <= 1 && std::abs(actual.height() - expected.height()) <= 1;
    };
    EXPECT_TRUE(near(a->mControlPanel->geometry(), QRect(10, 10, 770, 94)));
    EXPECT_TRUE(near(a->mSendPanel->geometry(), QRect(10, 110, 770, 217)));
    EXPECT_TRUE(near(a->mReturnPanel->geometry(), QRect(10, 333, 770, 217)));
    EXPECT_EQ(a->mInsertLabel->GetText(), QStringLiteral("Insert A"));
    EXPECT_EQ(b->mInsertLabel->GetText(), QStringLiteral("Insert B"));
    for (const char* format :
         {"Insert %1 In Switch", "Insert %1 Level Mode", "Insert %1 Send Left Target Select Driver",
          "Insert %1 Send Right Target Select Driver", "Insert %1 Return Source Select Driver",
          "Insert %1 Send Left Socket Driver", "Insert %1 Send Right Socket Driver", "Insert %1 Return Socket Driver"})
        for (const char* letter : {"A", "B"})
        {
            const QByteArray name = QString::fromLatin1(format).arg(QLatin1String(letter)).toLatin1();
            EXPECT_NE(gRegistryRouter->LookupHandle(name.constData()), KVNet::cNoHandle) << name.constData();
        }
    // Nothing to apply or cancel on an unpatched insert.
    EXPECT_FALSE(a->mApplyButton->isEnabled());
    EXPECT_FALSE(a->mCancelButton->isEnabled());
    EXPECT_TRUE(a->mCancelCross->isHidden());
    EXPECT_EQ(a->mSendLeftTargetSelect->Count(), 13);
    EXPECT_EQ(a->mSendRightTargetSelect->Count(), 10);
    EXPECT_EQ(a->mReturnSourceSelect->Count(), 13);

    a->show();
    Settle();
    const QImage picture = Render(a);
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("InsertPage_Sockets") + Suffix()));
    EXPECT_FALSE(DelaysWorld::HasColour(picture, QColor(158, 165, 255)));
    // The list selectors are drawn in their own look, not the design grey.
    for (cListSelectionWidget* list : {a->mSendLeftTargetSelect, a->mReturnSourceSelect})
    {
        const QRect area(list->mapTo(a, QPoint(0, 0)), list->size());
        EXPECT_TRUE(Gallery::HasContent(picture.copy(area)));
        // Its body, left of the text: not the design grey.
        const QPoint body = area.topLeft() + QPoint(area.width() / 10, area.height() / 2);
        EXPECT_NE(QColor(picture.pixel(body)).rgb(), QColor(194, 194, 194).rgb());
    }
}

// Each "Current…:" label ends where its value's box begins: the value is
// drawn a space after the label's last letter, not run into it
// ("Current:Unassigned"), on a stereo input's send (left and right) and return.
TEST_P(InsertFormTexts, EachCurrentValueIsDrawnASpaceAfterItsLabel)
{
    Select(eChannelStripInput, 2);
    cInsertForm* form = Make(cChannel::INSERT_POINT_A);
    form->show();
    Settle();
    const QImage picture = Render(form);
    // The texts are light on the dark panel.
    const auto inkColumns = [&picture, form](const cTextDisplay* text) {
        const QRect area(text->mapTo(form, QPoint(0, 0)), text->size());
        std::vector<int> columns;
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (qGray(picture.pixel(x, y)) > 140)
                {
                    columns.push_back(x);
                    break;
                }
        return columns;
    };
    const std::pair<cTextDisplay*, cTextDisplay*> pairs[] = {
        {form->mCurrentSendLeftLabel, form->mCurrentSendLeftDescription},
        {form->mCurrentSendRightLabel, form->mCurrentSendRightDescription},
        {form->mCurrentReturnLabel, form->mCurrentReturnDescription},
    };
    for (const auto& [label, value] : pairs)
    {
        SCOPED_TRACE(label->objectName().toStdString() + " " + value->GetText().toStdString());
        ASSERT_FALSE(value->GetText().isEmpty());
        const std::vector<int> labelInk = inkColumns(label);
        const std::vector<int> valueInk = inkColumns(value);
        ASSERT_FALSE(labelInk.empty());
        ASSERT_FALSE(valueInk.empty());
        EXPECT_GE(valueInk.front() - labelInk.back() - 1, At(5));
    }
}

TEST_P(InsertFormBehaviour, MonoAndStereoSendsAndReturns)
{
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    EXPECT_EQ(form->mCurrentSendLeftLabel->GetText(), QStringLiteral("Current:"));
    EXPECT_TRUE(form->mCurrentSendRightLabel->isHidden());
    Choose(form->mSendLeftTargetSelect, eSourceTarvexSockets);
    EXPECT_EQ(form->mSendLeftSocketLabel->GetText(), QStringLiteral("Socket"));
    EXPECT_TRUE(form->mSendRightTargetSelect->isHidden());

    // Stereo: left socket 3 gives right socket 4 at the same location.
    Select(eChannelStripInput, 2);
    EXPECT_EQ(form->mCurrentSendLeftLabel->GetText(), QStringLiteral("Current Left:"));
    EXPECT_FALSE(form->mCurrentSendRightLabel->isHidden());
    Choose(form->mSendLeftTargetSelect, eSourceTarvexSockets);
    EXPECT_EQ(form->mSendLeftSocketLabel->GetText(), QStringLiteral("Left Socket"));
    EXPECT_EQ(form->mSendRightSocketLabel->GetText(), QStringLiteral("Right Socket"));
    BuildLinks();
    EXPECT_EQ(cInsertForm::SelectionOf(form->mSendRightTargetSelect), int(eSourceTarvexSockets));
    EXPECT_EQ(form->SendLeftSocketDriver()->GetSelectedData(), 0);
    EXPECT_EQ(form->SendRightSocketDriver()->GetSelectedData(), 1);

    // A stereo return offers pairs up to the last two sockets.
    Choose(form->mReturnSourceSelect, eSourceTarvexSockets);
    const int sockets = form->ReturnSockets().size();
    ASSERT_GE(sockets, 2);
    form->ReturnSocketDriver()->SetSelectedDataToMax();
    BuildLinks();
    EXPECT_EQ(form->ReturnSocketDriver()->GetSelectedData(), sockets - 2);
    EXPECT_EQ(form->ReturnSocketDriver()->GetText(), QStringLiteral("%1/%2").arg(sockets - 1).arg(sockets));
    const sChannelInsertTargetAndSourcePoints p = form->CreateChannelInsertTargetAndSourcePoints();
    EXPECT_EQ(p.mReturnSourceLeft, form->ReturnSockets()[sockets - 2]->GetSendPoint());
    EXPECT_EQ(p.mReturnSourceRight, form->ReturnSockets()[sockets - 1]->GetSendPoint());
    // The socket status column follows the chosen socket.
    EXPECT_EQ(form->mReturnSocketStatus->GetSocket(), form->ReturnSockets()[sockets - 2]);
}

TEST_P(InsertFormBehaviour, BothSidesKeepOneKind)
{
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    struct sStep
    {
        cListSelectionWidget* cInsertForm::*mSide;
        int mSelection;
        int mSend;
        int mReturn;
    };
    const sStep steps[] = {
        {&cInsertForm::mSendLeftTargetSelect, eSourceRackFX, eSourceRackFX, eSourceRackFX},
        {&cInsertForm::mSendLeftTargetSelect, eSourceUnassigned, eSourceUnassigned, eSourceUnassigned},
        {&cInsertForm::mReturnSourceSelect, eSourceSkarn, eSourceSkarn, eSourceSkarn},
        {&cInsertForm::mReturnSourceSelect, eSourceSurfaceSockets, eSourceUnassigned, eSourceSurfaceSockets},
        {&cInsertForm::mSendLeftTargetSelect, eSourceTarvexSockets, eSourceTarvexSockets, eSourceSurfaceSockets},
        {&cInsertForm::mReturnSourceSelect, eSourceRackFX, eSourceRackFX, eSourceRackFX},
        {&cInsertForm::mSendLeftTargetSelect, eSourceSurfaceSockets, eSourceSurfaceSockets, eSourceUnassigned},
    };
    for (const sStep& step : steps)
    {
        Choose(form->*step.mSide, step.mSelection);
        EXPECT_EQ(cInsertForm::SelectionOf(form->mSendLeftTargetSelect), step.mSend) << step.mSelection;
        EXPECT_EQ(cInsertForm::SelectionOf(form->mReturnSourceSelect), step.mReturn) << step.mSelection;
    }
    // Skarn on a free rack starts at unit 0.
    Choose(form->mSendLeftTargetSelect, eSourceSkarn);
    BuildLinks();
    EXPECT_EQ(form->SendLeftSocketDriver()->GetSelectedData(), 0);
    EXPECT_EQ(form->SendLeftSocketDriver()->GetText(), QStringLiteral("1"));
}

TEST_P(InsertFormBehaviour, ApplyPatchesTheChannelAndTheButtonsFollowTheModel)
{
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    cChannel* input = Channel(eChannelStripInput, 0);
    mUnits.mCalls.clear();
    Choose(form->mSendLeftTargetSelect, eSourceTarvexSockets);
    BuildLinks();
    form->SendLeftSocketDriver()->SetSelectedData(1);
    Choose(form->mReturnSourceSelect, eSourceTarvexSockets);
    BuildLinks();
    form->ReturnSocketDriver()->SetSelectedData(1);
    BuildLinks();
    EXPECT_TRUE(form->mCancelButton->isEnabled());
    // The mode follows the assignment, not the proposal.
    EXPECT_FALSE(form->mSendPanel->isHidden());
    form->mInSwitch->SetState(1);
    Apply(form);

    cAudioReceivePoint* target = input->GetInsertSendPoint(cChannel::INSERT_POINT_A)->GetFirstReceivePoint();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target, form->SendLeftSockets()[1]->GetReceivePoint());
    EXPECT_EQ(input->GetInsertReturnPoint(cChannel::INSERT_POINT_A)->GetSendPoint(),
              form->ReturnSockets()[1]->GetSendPoint());
    EXPECT_EQ(form->mInSwitch->GetStateProperty(), 0u);
    EXPECT_FALSE(form->mApplyButton->isEnabled());
    EXPECT_FALSE(form->mCancelButton->isEnabled());
    EXPECT_TRUE(form->mUnassignSwitch->isEnabled());
    EXPECT_FALSE(form->mInSwitch->isHidden());
    EXPECT_EQ(form->mCurrentSendLeftDescription->GetText(), target->GetDescription());
    // Sockets keep the socket mode: panels shown, the level with them.
    EXPECT_EQ(form->GetMode(), cInsertForm::MODE_SOCKETS);
    EXPECT_FALSE(form->mSendPanel->isHidden());
    EXPECT_FALSE(form->mOperatingLevelModeSelect->isHidden());
    EXPECT_EQ(form->mHelpKey, QStringLiteral("InsertSocketAssign"));

    // An edit, then a change made elsewhere: the edit is dropped.
    form->SendLeftSocketDriver()->SetSelectedData(3);
    BuildLinks();
    EXPECT_TRUE(form->mApplyButton->isEnabled());
    sChannelInsertTargetAndSourcePoints elsewhere = form->CreateChannelInsertTargetAndSourcePoints();
    elsewhere.mSendTargetLeft = form->SendLeftSockets()[2]->GetReceivePoint();
    input->SetInserts(elsewhere, cChannel::INSERT_POINT_A);
    BuildLinks();
    EXPECT_EQ(form->SendLeftSocketDriver()->GetSelectedData(), 2);
    EXPECT_FALSE(form->mApplyButton->isEnabled());

    // Confirmed unassign: both sides unpatched, the switch out.
    form->ActionPopupResult(form->mUnassignPopup, eMessageResult(0));
    BuildLinks();
    cAudioReceivePoint* none = input->GetInsertSendPoint(cChannel::INSERT_POINT_A)->GetFirstReceivePoint();
    EXPECT_TRUE(!none || none->GetTarget().mTargetType == eAudioTargetInvalid);
    EXPECT_EQ(form->mInSwitch->GetStateProperty(), 1u);
    EXPECT_EQ(form->mInsertBypassedLabel->GetText(), QStringLiteral("Insert Bypassed"));
    EXPECT_FALSE(form->mUnassignSwitch->isEnabled());
    EXPECT_TRUE(form->mOperatingLevelModeSelect->isHidden());
}

TEST_P(InsertFormBehaviour, AHalfMadeAssignmentShowsTheCrossAndCannotBeCancelled)
{
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    cChannel* input = Channel(eChannelStripInput, 0);
    Choose(form->mSendLeftTargetSelect, eSourceTarvexSockets);
    Choose(form->mReturnSourceSelect, eSourceUnassigned);
    BuildLinks();
    sChannelInsertTargetAndSourcePoints half = form->CreateChannelInsertTargetAndSourcePoints();
    ASSERT_NE(half.mSendTargetLeft, Points()->GetInvalidTargetPoint());
    input->SetInserts(half, cChannel::INSERT_POINT_A);
    BuildLinks();
    EXPECT_FALSE(form->mCancelCross->isHidden());
    EXPECT_FALSE(form->mCancelButton->isEnabled());
    EXPECT_EQ(form->GetMode(), cInsertForm::MODE_SOCKETS);
    EXPECT_TRUE(form->mUnassignSwitch->isEnabled());
    // Send unassigned while nothing returns: nothing valid to apply but the clearing.
    Choose(form->mSendLeftTargetSelect, eSourceUnassigned);
    BuildLinks();
    EXPECT_TRUE(form->mApplyButton->isEnabled());
    Apply(form);
    EXPECT_TRUE(form->mCancelCross->isHidden());
}

TEST_P(InsertFormBehaviour, InsertBIgnoresMixesAndTheStereoPairRefreshes)
{
    Select(eChannelStripInput, 2);
    cInsertForm* b = Make(cChannel::INSERT_POINT_B);
    const QString before = b->mCurrentSendRightDescription->GetText();
    Select(eChannelStripMonoAux, 0);
    EXPECT_EQ(b->mCurrentSendLeftLabel->GetText(), QStringLiteral("Current Left:")) << "still the stereo input's";

    // Back on the stereo input: a report of the right-hand channel's send
    // alone refreshes the page (a pending edit is dropped).
    Select(eChannelStripInput, 2);
    cChannel* right = Channel(eChannelStripInput, 3);
    ASSERT_NE(right, nullptr);
    Choose(b->mSendLeftTargetSelect, eSourceRackFX);
    BuildLinks();
    ASSERT_EQ(cInsertForm::SelectionOf(b->mSendLeftTargetSelect), int(eSourceRackFX));
    emit right->InsertSendPointUpdated(right);
    Settle();
    EXPECT_EQ(cInsertForm::SelectionOf(b->mSendLeftTargetSelect), int(eSourceUnassigned));
    EXPECT_EQ(cInsertForm::SelectionOf(b->mReturnSourceSelect), int(eSourceUnassigned));
    // Another channel's report changes nothing.
    Choose(b->mSendLeftTargetSelect, eSourceRackFX);
    cChannel* other = Channel(eChannelStripInput, 0);
    emit other->InsertSendPointUpdated(other);
    Settle();
    EXPECT_EQ(cInsertForm::SelectionOf(b->mSendLeftTargetSelect), int(eSourceRackFX));
}

// A complete Skarn insert gives the whole page to the dynamics form; a
// proposal alone keeps the patch panels. (The patching model has no Skarn
// units yet: the page is told of the return's unit and mode as its refresh
// and model reports tell it.)
TEST_P(InsertForm, ASkarnInsertGivesThePageToTheDynamicsForm)
{
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    // The library popup is built with the page, then put away in socket mode.
    cFormBase* library = form->GetFXLibraryForm();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->objectName(), QStringLiteral("library Insert A"));
    EXPECT_EQ(ChildCount(form, library), 0);

    // Proposed, not applied: still the sockets' mode.
    Choose(form->mSendLeftTargetSelect, eSourceSkarn);
    BuildLinks();
    EXPECT_EQ(form->GetMode(), cInsertForm::MODE_SOCKETS);
    EXPECT_EQ(form->GetDynamicsInsertForm(), nullptr);

    // A half-made Skarn return: the unit is carried, its form not shown.
    QMetaObject::invokeMethod(form, "DynamicsUnitChanged", Q_ARG(int, 6));
    form->SwitchMode(false, true, AUDIO_POINT_PARENT_DYNAMICS_UNIT);
    EXPECT_EQ(form->GetMode(), cInsertForm::MODE_SOCKETS);
    EXPECT_EQ(form->GetDynamicsInsertForm(), nullptr);
    EXPECT_EQ(form->mHelpKey, QStringLiteral("InsertDynamics"));

    // Complete, then reported again and again: one child entry.
    for (int i = 0; i < 3; ++i)
        form->SwitchMode(true, true, AUDIO_POINT_PARENT_DYNAMICS_UNIT);
    EXPECT_EQ(form->GetMode(), cInsertForm::MODE_SKARN);
    cFormBase* dynamics = form->GetDynamicsInsertForm();
    ASSERT_NE(dynamics, nullptr);
    EXPECT_EQ(dynamics->objectName(), QStringLiteral("dynamics Insert A 6"));
    EXPECT_FALSE(dynamics->isHidden());
    EXPECT_EQ(dynamics->geometry(), QRect(0, 0, int(std::lround(790 * Scale())), int(std::lround(560 * Scale()))));
    EXPECT_TRUE(form->mControlPanel->isHidden());
    EXPECT_TRUE(form->mSendPanel->isHidden());
    EXPECT_EQ(ChildCount(form, dynamics), 1);
    EXPECT_TRUE(mUnits.Called("dynamics library must hide")) << "the page is not shown";
    // The in switch reaches the dynamics form.
    mUnits.mCalls.clear();
    form->mInSwitch->SetState(1);
    Settle();
    EXPECT_TRUE(mUnits.Called("insert in 1"));

    // Unassigned: the panels come back, the form is put away.
    QMetaObject::invokeMethod(form, "DynamicsUnitChanged", Q_ARG(int, -1));
    form->SwitchMode(false, false, AUDIO_POINT_PARENT_NONE);
    EXPECT_EQ(form->GetMode(), cInsertForm::MODE_SOCKETS);
    EXPECT_TRUE(dynamics->isHidden());
    EXPECT_EQ(ChildCount(form, dynamics), 0);
    EXPECT_FALSE(form->mControlPanel->isHidden());
    EXPECT_FALSE(form->mSendPanel->isHidden());
    EXPECT_EQ(form->mHelpKey, QStringLiteral("InsertSocketAssign"));
}

// The FX mode on stand-in FX forms: the control unit over the send area,
// the library and the inserted FX's control form at the bottom; a type
// change rebuilds the control unit in place; the PEQ panel closes when the
// FX mode ends; going to a Skarn insert hides the FX forms first.
TEST_P(InsertForm, FXUnitControlsFollowTheUnitAndItsType)
{
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    cFormHolder holder(TOUCH_SCREEN_TYPE_UNIFIED, form, QSize(At(790), At(600)));
    holder.show();
    holder.AboutToShowForm();
    Settle();
    // The FX mode without a carried unit makes no FX forms.
    form->SwitchMode(true, true, AUDIO_POINT_PARENT_FX_UNIT);
    EXPECT_EQ(form->GetMode(), cInsertForm::MODE_FX);
    EXPECT_EQ(form->GetFXInsertControlForm(), nullptr) << "no FX unit carried";

    // Carry rack unit 3 as a complete FX insert does.
    QMetaObject::invokeMethod(form, "FXUnitChanged", Q_ARG(int, 3));
    cFormBase* unit = form->GetFXControlUnit(3);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->objectName(), QStringLiteral("FX control unit Insert A FX 3 3"));
    EXPECT_FALSE(unit->isHidden());
    EXPECT_EQ(unit->pos(), QPoint(0, form->mSendPanel->y()));
    // Its bubbles are this page's, not the FX screen's, where it sits
    // elsewhere.
    EXPECT_EQ(unit->mHelpKey, QStringLiteral("InsertFXFace"));
    cFormBase* control = form->GetFXInsertControlForm();
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->isHidden());
    const auto rounded = [this](QRect r) {
        return QRect(int(std::lround(r.x() * Scale())), int(std::lround(r.y() * Scale())),
                     int(std::lround(r.width() * Scale())), int(std::lround(r.height() * Scale())));
    };
    EXPECT_EQ(control->geometry(), rounded(QRect(145, 388, 640, 162)));
    EXPECT_EQ(form->GetFXLibraryForm()->geometry(), rounded(QRect(10, 388, 130, 162)));
    EXPECT_FALSE(form->GetFXLibraryForm()->isHidden());
    EXPECT_EQ(ChildCount(form, form->GetFXLibraryForm()), 1);
    EXPECT_TRUE(mUnits.Called("library unit 3"));
    EXPECT_EQ(form->mHelpKey, QStringLiteral("InsertFX"));
    EXPECT_TRUE(form->mSendPanel->isHidden());
    EXPECT_FALSE(form->mControlPanel->isHidden());
    QImage picture = Render(form);
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("InsertPage_FX") + Suffix()));

    // A type change of the shown unit: a new control unit in place.
    mUnits.mTypes[3] = 4;
    emit mUnits.EFXUnitTypeChanged(3);
    Settle();
    cFormBase* rebuilt = form->GetFXControlUnit(3);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->mHelpKey, QStringLiteral("InsertFXFace"));
    EXPECT_FALSE(rebuilt->isHidden());
    EXPECT_EQ(rebuilt->pos(), QPoint(0, form->mSendPanel->y()));
    EXPECT_EQ(ChildCount(form, rebuilt), 1);
    // Another unit's type change (never built) makes nothing.
    emit mUnits.EFXUnitTypeChanged(7);
    EXPECT_EQ(form->GetFXControlUnit(7), nullptr);

    // The PEQ switch opens the PEQ panel on local layer 2.
    mUnits.mPEQSwitch = true;
    emit mUnits.FXUnitPEQPressed(control);
    Settle();
    cFormBase* peq = form->GetFXPEQObject();
    ASSERT_NE(peq, nullptr);
    EXPECT_FALSE(peq->isHidden());
    bool onLayer = false;
    for (const sLayeredWidgetDetail& detail : form->GetLocalLayerWidgets())
        if (detail.mWidget == peq)
            onLayer = detail.mLayer == UI_LAYER_2 && detail.mGeometry == rounded(QRect(45, 160, 700, 256));
    EXPECT_TRUE(onLayer);
    // Another form's press is not this page's.
    mUnits.mPEQSwitch = false;
    emit mUnits.FXUnitPEQPressed(nullptr);
    EXPECT_FALSE(peq->isHidden());
    mUnits.mPEQSwitch = true;

    // FX to Skarn (as a channel change does): the FX forms go first, the PEQ
    // panel closed and its switch off.
    mUnits.mCalls.clear();
    QMetaObject::invokeMethod(form, "FXUnitChanged", Q_ARG(int, -1));
    QMetaObject::invokeMethod(form, "DynamicsUnitChanged", Q_ARG(int, 2));
    form->SwitchMode(true, true, AUDIO_POINT_PARENT_DYNAMICS_UNIT);
    EXPECT_TRUE(peq->isHidden());
    EXPECT_FALSE(mUnits.mPEQSwitch);
    EXPECT_TRUE(rebuilt->isHidden());
    EXPECT_TRUE(control->isHidden());
    EXPECT_TRUE(form->GetFXLibraryForm()->isHidden());
    EXPECT_EQ(ChildCount(form, control), 0);
    const int closed = mUnits.IndexOf("library popup closed");
    const int dynamics = mUnits.IndexOf("dynamics Insert A 2");
    ASSERT_GE(closed, 0);
    ASSERT_GE(dynamics, 0);
    EXPECT_LT(closed, dynamics);
    ASSERT_NE(form->GetDynamicsInsertForm(), nullptr);
    EXPECT_FALSE(form->GetDynamicsInsertForm()->isHidden());
    EXPECT_TRUE(mUnits.Called("dynamics library can show"));
    // Leaving the page takes the dynamics library away with it.
    mUnits.mCalls.clear();
    form->AboutToHideForm();
    EXPECT_TRUE(mUnits.Called("dynamics library must hide"));
    form->AboutToShowForm();
    // The dynamics form covers the whole page, the control panel too.
    picture = Render(form);
    const QRgb cover = picture.pixel(picture.width() / 2, picture.height() / 2);
    EXPECT_NE(QColor(cover), QColor(Qt::black));
    for (const QPoint at :
         {QPoint(1, 1), QPoint(picture.width() - 2, picture.height() - 2), form->mInSwitch->mapTo(form, QPoint(2, 2))})
        EXPECT_EQ(picture.pixel(at), cover) << at.x() << "," << at.y();

    // Back to unit 3: the FX forms are child forms again, once each.
    QMetaObject::invokeMethod(form, "DynamicsUnitChanged", Q_ARG(int, -1));
    QMetaObject::invokeMethod(form, "FXUnitChanged", Q_ARG(int, 3));
    form->SwitchMode(true, true, AUDIO_POINT_PARENT_FX_UNIT);
    EXPECT_EQ(ChildCount(form, rebuilt), 1);
    EXPECT_EQ(ChildCount(form, control), 1);
    EXPECT_FALSE(rebuilt->isHidden());
    EXPECT_TRUE(form->GetDynamicsInsertForm()->isHidden());
    EXPECT_FALSE(form->mControlPanel->isHidden());
    // The page goes before its holder.
    holder.hide();
    mForms.clear();
}

// Every socket location: the send's value range never passes its output
// sockets, a stereo return offers pairs up to the last two inputs (1/2 to
// 7/8 of 8); a location with too few sockets would disable its value box and
// leave that side unpatched (the model holds every socket of the largest
// system, so none has too few here).
TEST_P(InsertFormBehaviour, SocketRangesFitEveryLocation)
{
    Select(eChannelStripInput, 2);
    cInsertForm* form = Make();
    bool sawEight = false;
    for (int selection = eSourceSurfaceSockets; selection <= eSourceTarvexIOPort3; ++selection)
    {
        Choose(form->mSendLeftTargetSelect, selection);
        Choose(form->mReturnSourceSelect, selection);
        BuildLinks();
        const int outputs = form->SendLeftSockets().size();
        const int inputs = form->ReturnSockets().size();
        const sChannelInsertTargetAndSourcePoints p = form->CreateChannelInsertTargetAndSourcePoints();
        EXPECT_EQ(form->mSendLeftSocketValue->isEnabled(), outputs > 0) << selection;
        if (outputs > 0)
        {
            form->SendLeftSocketDriver()->SetSelectedDataToMax();
            BuildLinks();
            EXPECT_EQ(form->SendLeftSocketDriver()->GetSelectedData(), outputs - 1) << selection;
        }
        else
            EXPECT_EQ(p.mSendTargetLeft, Points()->GetInvalidTargetPoint()) << selection;
        EXPECT_EQ(form->mReturnSocketValue->isEnabled(), inputs >= 2) << selection;
        if (inputs >= 2)
        {
            form->ReturnSocketDriver()->SetSelectedDataToMax();
            BuildLinks();
            EXPECT_EQ(form->ReturnSocketDriver()->GetSelectedData(), inputs - 2) << selection;
            EXPECT_EQ(form->ReturnSocketDriver()->GetText(), QStringLiteral("%1/%2").arg(inputs - 1).arg(inputs));
            form->ReturnSocketDriver()->SetSelectedDataToMin();
            BuildLinks();
            EXPECT_EQ(form->ReturnSocketDriver()->GetText(), QStringLiteral("1/2"));
            sawEight = sawEight || inputs == 8;
        }
        else
        {
            EXPECT_EQ(p.mReturnSourceLeft, Points()->GetMutedSourcePoint()) << selection;
            EXPECT_EQ(p.mReturnSourceRight, Points()->GetMutedSourcePoint()) << selection;
        }
    }
    if (sawEight)
    {
        // 8 inputs: the last pair is 7/8.
        for (int selection = eSourceSurfaceSockets; selection <= eSourceTarvexIOPort3; ++selection)
        {
            Choose(form->mReturnSourceSelect, selection);
            if (form->ReturnSockets().size() != 8)
                continue;
            form->ReturnSocketDriver()->SetSelectedDataToMax();
            BuildLinks();
            EXPECT_EQ(form->ReturnSocketDriver()->GetText(), QStringLiteral("7/8"));
            break;
        }
    }
    // A choice the selectors do not hold is traced and changes nothing.
    cTraceCapture traces;
    EXPECT_EQ(cInsertForm::SocketLocationFromSelection(eSourceRackFX), 13);
    EXPECT_TRUE(traces.Contains("Selection is not a socket type"));
    EXPECT_EQ(cInsertForm::SelectionFromSocketLocation(7), int(eSourceUnassigned));
    EXPECT_TRUE(traces.Contains("Invalid socket for insert"));
}

// The three selectors' choices in list order with their values, the socket
// location of each socket choice, and the value sets of "Rack FX" and
// "Skarn" on a mono and a stereo channel.
TEST_P(InsertFormBehaviour, TheSelectorsHoldTheTabledChoicesLocationsAndValueSets)
{
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    const int bothSides[13] = {0, 12, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (cListSelectionWidget* list : {form->mSendLeftTargetSelect, form->mReturnSourceSelect})
    {
        SCOPED_TRACE(list->objectName().toStdString());
        ExpectListEntries(list, {"Unassigned", "Skarn", "Rack FX", "Surface Sockets", "Surface Exo 5/6",
                                 "Surface I/O Port 4", "Surface I/O Port 5", "Tarvex Sockets", "Tarvex Exo 1/2",
                                 "Tarvex Exo 3/4", "Tarvex I/O Port 1", "Tarvex I/O Port 2", "Tarvex I/O Port 3"});
        for (int index = 0; index < 13; ++index)
        {
            list->SetCurrentIndex(index);
            EXPECT_EQ(cInsertForm::SelectionOf(list), bothSides[index]) << index;
        }
        list->SetCurrentIndex(0);
        BuildLinks();
    }
    ExpectListEntries(form->mSendRightTargetSelect,
                      {"Surface Sockets", "Surface Exo 5/6", "Surface I/O Port 4", "Surface I/O Port 5",
                       "Tarvex Sockets", "Tarvex Exo 1/2", "Tarvex Exo 3/4", "Tarvex I/O Port 1", "Tarvex I/O Port 2",
                       "Tarvex I/O Port 3"});
    for (int index = 0; index < 10; ++index)
    {
        form->mSendRightTargetSelect->SetCurrentIndex(index);
        EXPECT_EQ(cInsertForm::SelectionOf(form->mSendRightTargetSelect), index + 1) << index;
    }
    form->mSendRightTargetSelect->SetCurrentIndex(0);

    const int locations[10] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10}; // of the choices 1 to 10
    for (int selection = 1; selection <= 10; ++selection)
    {
        EXPECT_EQ(cInsertForm::SocketLocationFromSelection(selection), locations[selection - 1]) << selection;
        EXPECT_EQ(cInsertForm::SelectionFromSocketLocation(locations[selection - 1]), selection) << selection;
    }
    for (int location : {7, 11, 12})
    {
        cTraceCapture traces;
        EXPECT_EQ(cInsertForm::SelectionFromSocketLocation(location), 0) << location;
        EXPECT_TRUE(traces.Contains("Invalid socket for insert")) << location;
    }

    struct sValueSet
    {
        UBYTE mInput; // input 0 is mono, input 2 stereo
        int mSelection;
        const char* mFirst;
        const char* mLast;
    };
    const sValueSet sets[] = {
        {0, eSourceRackFX, "1", "16"},
        {0, eSourceSkarn, "1", "64"},
        {2, eSourceRackFX, "1", "16"},
        {2, eSourceSkarn, "1/2", "63/64"},
    };
    for (const sValueSet& set : sets)
    {
        SCOPED_TRACE(testing::Message() << "input " << int(set.mInput) << " choice " << set.mSelection);
        Select(eChannelStripInput, set.mInput);
        Choose(form->mSendLeftTargetSelect, set.mSelection);
        EXPECT_EQ(cInsertForm::SelectionOf(form->mReturnSourceSelect), set.mSelection);
        for (cUserControlDataRepresenter* side : {form->SendLeftSocketDriver(), form->ReturnSocketDriver()})
        {
            side->SetSelectedDataToMin();
            BuildLinks();
            EXPECT_EQ(side->GetText(), QString::fromLatin1(set.mFirst));
            side->SetSelectedDataToMax();
            BuildLinks();
            EXPECT_EQ(side->GetText(), QString::fromLatin1(set.mLast));
        }
        Choose(form->mSendLeftTargetSelect, eSourceUnassigned);
    }
}

// Each kind of choice names its value box on both sides, and a Skarn unit
// already in use warns on both sides that it will be reset.
TEST_P(InsertFormBehaviour, EachChoiceNamesItsValueAndABusySkarnUnitWarns)
{
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    struct sChoice
    {
        int mSelection;
        const char* mSend;
        const char* mReturn;
    };
    const sChoice choices[] = {
        {eSourceRackFX, "FX Unit", "FX Unit"},
        {eSourceSkarn, "Skarn", "Skarn"},
        {eSourceTarvexSockets, "Socket", nullptr}, // the return falls back to "Unassigned"
    };
    for (const sChoice& choice : choices)
    {
        SCOPED_TRACE(choice.mSelection);
        Choose(form->mSendLeftTargetSelect, choice.mSelection);
        EXPECT_EQ(form->mSendLeftSocketLabel->GetText(), QString::fromLatin1(choice.mSend));
        if (choice.mReturn)
            EXPECT_EQ(form->mReturnSocketLabel->GetText(), QString::fromLatin1(choice.mReturn));
        Choose(form->mSendLeftTargetSelect, eSourceUnassigned);
    }
    Choose(form->mReturnSourceSelect, eSourceTarvexSockets);
    EXPECT_EQ(form->mReturnSocketLabel->GetText(), QStringLiteral("Socket"));
    Choose(form->mReturnSourceSelect, eSourceUnassigned);

    // Skarn unit 0 inserted on another input: choosing it here warns.
    Patch(Channel(eChannelStripInput, 5), SkarnIn(0), SkarnOut(0));
    Choose(form->mSendLeftTargetSelect, eSourceSkarn);
    form->SendLeftSocketDriver()->SetSelectedDataToMax();
    form->ReturnSocketDriver()->SetSelectedDataToMax();
    BuildLinks();
    EXPECT_EQ(form->mSendSkarnResetWarning->GetText(), QString()) << "unit 63 is free";
    EXPECT_EQ(form->mReturnSkarnResetWarning->GetText(), QString());
    form->SendLeftSocketDriver()->SetSelectedDataToMin();
    form->ReturnSocketDriver()->SetSelectedDataToMin();
    BuildLinks();
    EXPECT_EQ(form->mSendSkarnResetWarning->GetText(), QStringLiteral("Skarn will be reset on Apply"));
    EXPECT_EQ(form->mReturnSkarnResetWarning->GetText(), QStringLiteral("Skarn will be reset on Apply"));
}

// Rule F: while the user drags one side's FX or Skarn value (or turns it with
// the touch-screen rotary), the other side follows; values the page sets
// itself move nothing.
TEST_P(InsertForm, TheOtherSideFollowsOnlyTheUsersHand)
{
    // The external controller manager among the holder's parts.
    mHolder->Init();
    const bool suspended = gExternalControlSuspendMouseControl;
    gExternalControlSuspendMouseControl = false;
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    form->show();
    Choose(form->mSendLeftTargetSelect, eSourceRackFX);
    BuildLinks();
    ASSERT_EQ(cInsertForm::SelectionOf(form->mReturnSourceSelect), int(eSourceRackFX));
    ASSERT_EQ(form->ReturnSocketDriver()->GetSelectedData(), 0);

    // Set by the page (as a refresh does): the return stays.
    form->SendLeftSocketDriver()->SetSelectedData(4);
    BuildLinks();
    ASSERT_EQ(form->SendLeftSocketDriver()->GetSelectedData(), 4);
    EXPECT_EQ(form->ReturnSocketDriver()->GetSelectedData(), 0);

    // Dragged by hand: up and to the right raises the unit.
    cValueWidget* value = form->mSendLeftSocketValue;
    const QPoint centre = value->rect().center();
    const auto mouse = [value](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, value->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(value, &event);
    };
    mouse(QEvent::MouseButtonPress, centre, Qt::LeftButton);
    for (int step = 1; step <= 20; ++step)
        mouse(QEvent::MouseMove, centre + QPoint(step * 4, -step * 4), Qt::LeftButton);
    BuildLinks();
    const UWORD dragged = form->SendLeftSocketDriver()->GetSelectedData();
    EXPECT_GT(dragged, 4);
    EXPECT_EQ(form->ReturnSocketDriver()->GetSelectedData(), dragged);
    mouse(QEvent::MouseButtonRelease, centre + QPoint(80, -80), Qt::NoButton);

    // Under the touch-screen rotary (controls built to take it on touch): the
    // side the rotary holds leads.
    gExternalControlSuspendMouseControl = true;
    cInsertForm* b = Make(cChannel::INSERT_POINT_B);
    Choose(b->mReturnSourceSelect, eSourceRackFX);
    BuildLinks();
    cExternalControllerManager* controller = mHolder->GetExternalControllerManager();
    ASSERT_NE(controller, nullptr);
    b->mReturnSocketValue->PublicRequestConnection();
    BuildLinks();
    EXPECT_EQ(controller->GetAttachedWidget(), b->mReturnSocketValue);
    b->ReturnSocketDriver()->SetSelectedData(9);
    BuildLinks();
    EXPECT_EQ(b->SendLeftSocketDriver()->GetSelectedData(), 9);
    // The send side is not the rotary's: set there, the return stays.
    b->SendLeftSocketDriver()->SetSelectedData(2);
    BuildLinks();
    EXPECT_EQ(b->ReturnSocketDriver()->GetSelectedData(), 9);
    gExternalControlSuspendMouseControl = suspended;
}

// Apply sends the in switch's "In" (0) to the selector lite's insert A
// parameter; a confirmed Unassign sends "Out" (1).
TEST_P(InsertFormBehaviour, ApplyAndUnassignSetTheInSwitchAtTheSelector)
{
    const UWORD inA = UWORD(ChannelSelectorProtocol::P_FIRST_INSERT + 1);
    DelaysWorld::cByteProbe selector(ChannelSelectorProtocol::cLiteName,
                                     UWORD(ChannelSelectorProtocol::cLastSelectedMethod - PARAMETER_BASE + 1),
                                     {inA, UWORD(inA + 1), UWORD(inA + 3), UWORD(inA + 4)});
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    form->mInSwitch->SetState(1);
    BuildLinks();
    selector.ClearReceived();
    Choose(form->mSendLeftTargetSelect, eSourceTarvexSockets);
    Choose(form->mReturnSourceSelect, eSourceTarvexSockets);
    BuildLinks();
    Apply(form);
    std::vector<cKVNetMessage> sent = selector.ReceivedWith(inA);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().GetDataBufferUBYTE(0), 0);
    selector.ClearReceived();
    form->ActionPopupResult(form->mUnassignPopup, eMessageResult(0));
    BuildLinks();
    sent = selector.ReceivedWith(inA);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().GetDataBufferUBYTE(0), 1);
    // "No" changes nothing.
    selector.ClearReceived();
    form->ActionPopupResult(form->mUnassignPopup, eMessageResult(1));
    BuildLinks();
    EXPECT_TRUE(selector.ReceivedWith(inA).empty());
    mForms.clear();
}

// A handler that sets off others (a send kind that turns the return, whose
// value then changes) runs the dirty test once, at its outermost level.
TEST_P(InsertFormBehaviour, OneDirtyTestPerOuterHandler)
{
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    struct sCase
    {
        cListSelectionWidget* cInsertForm::*mSide;
        int mSelection;
    };
    const sCase cases[] = {
        {&cInsertForm::mSendLeftTargetSelect, eSourceRackFX},
        {&cInsertForm::mReturnSourceSelect, eSourceSkarn},
        {&cInsertForm::mSendLeftTargetSelect, eSourceTarvexSockets},
        {&cInsertForm::mReturnSourceSelect, eSourceUnassigned},
    };
    for (const sCase& c : cases)
    {
        // The handler and all it sets off at once; the values' echoes come
        // later, each its own outer handler.
        const int before = form->DirtyTestRuns();
        cInsertForm::SetSelection(form->*c.mSide, c.mSelection);
        EXPECT_EQ(form->DirtyTestRuns() - before, 1) << c.mSelection;
        BuildLinks();
    }
    const int before = form->DirtyTestRuns();
    emit form->mCancelButton->Released();
    EXPECT_EQ(form->DirtyTestRuns() - before, 1);
}

// The page is covered while the user lacks the output and FX patchbay right.
TEST_P(InsertFormBehaviour, ThePatchbayPermissionCoversThePage)
{
    DelaysWorld::cPermissions permissions;
    cUIServices services;
    services.SetUserPermissions(&permissions);
    auto host = std::make_unique<QWidget>();
    cUIServices::Attach(host.get(), &services);
    permissions.Set(eUserPermissions(31), false);
    auto* form = new cInsertForm(mServices, host.get(), cChannel::INSERT_POINT_A, &mUnits);
    EXPECT_TRUE(form->mPermissionOverlay->GetBlockingEnabled());
    permissions.Set(eUserPermissions(31), true);
    EXPECT_FALSE(form->mPermissionOverlay->GetBlockingEnabled());
    permissions.Set(eUserPermissions(14), false);
    EXPECT_FALSE(form->mPermissionOverlay->GetBlockingEnabled()) << "another right";
    host.reset();
}

// On the program's own FX rack: a complete FX insert made on the patching
// model puts the page in the FX mode with the unit's controls, with nothing
// to apply or cancel; unassigned, the patch panels come back.
TEST_P(InsertFormBehaviour, AnFXInsertOnTheRackShowsTheUnitsControls)
{
    InstallFXRack();
    if (HasFatalFailure())
        return;

    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    cChannel* input = Channel(eChannelStripInput, 0);
    cAudioReceivePoint* in0 = Points()->GetReceivePoint(eAudioTargetFXUnitInput, 6);
    cAudioReceivePoint* in1 = Points()->GetReceivePoint(eAudioTargetFXUnitInput, 7);
    cAudioSendPoint* out0 = Points()->GetSendPoint(eAudioSourceFXUnitOutput, 6);
    cAudioSendPoint* out1 = Points()->GetSendPoint(eAudioSourceFXUnitOutput, 7);
    ASSERT_EQ(in0->GetParentType(), AUDIO_POINT_PARENT_FX_UNIT);
    ASSERT_EQ(out0->GetParentType(), AUDIO_POINT_PARENT_FX_UNIT);

    // Proposed: the patch panels stay.
    Choose(form->mSendLeftTargetSelect, eSourceRackFX);
    form->SendLeftSocketDriver()->SetSelectedData(3);
    BuildLinks();
    // Send into unit 4, return from unit 1: not one unit, nothing to apply.
    EXPECT_FALSE(form->mApplyButton->isEnabled());
    form->ReturnSocketDriver()->SetSelectedData(3);
    BuildLinks();
    EXPECT_EQ(form->GetMode(), cInsertForm::MODE_SOCKETS);
    EXPECT_TRUE(form->mApplyButton->isEnabled());
    Apply(form);
    EXPECT_EQ(form->GetMode(), cInsertForm::MODE_FX);
    EXPECT_EQ(form->GetShownFXUnit(), 3);
    ASSERT_NE(form->GetFXControlUnit(3), nullptr);
    EXPECT_FALSE(form->GetFXControlUnit(3)->isHidden());
    EXPECT_TRUE(form->mSendPanel->isHidden());
    EXPECT_FALSE(form->mApplyButton->isEnabled());
    EXPECT_FALSE(form->mCancelButton->isEnabled());
    EXPECT_TRUE(form->mCancelCross->isHidden());
    EXPECT_EQ(input->GetInsertSendPoint(cChannel::INSERT_POINT_A)->GetFirstReceivePoint(), in0);
    EXPECT_EQ(input->GetInsertReturnPoint(cChannel::INSERT_POINT_A)->GetSendPoint(), out0);

    EXPECT_EQ(input->GetInsertSendPoint(cChannel::INSERT_POINT_A)->GetReceivePoints().size(), 2);
    EXPECT_TRUE(input->GetInsertSendPoint(cChannel::INSERT_POINT_A)->GetReceivePoints().contains(in1));

    // Unassigned: the patch panels again, the unit's controls put away.
    form->ActionPopupResult(form->mUnassignPopup, eMessageResult(0));
    BuildLinks();
    EXPECT_EQ(form->GetMode(), cInsertForm::MODE_SOCKETS);
    EXPECT_EQ(form->GetShownFXUnit(), -1);
    EXPECT_TRUE(form->GetFXControlUnit(3)->isHidden());
    EXPECT_FALSE(form->mSendPanel->isHidden());
    EXPECT_EQ(out1->GetParentType(), AUDIO_POINT_PARENT_FX_UNIT);
}

// The page's designed widgets in their panels, their styles and texts, the
// operating levels and the unassign confirmation, on a stereo input's insert A.
TEST_P(InsertForm, EveryWidgetOfThePageAsDesigned)
{
    Select(eChannelStripInput, 2);
    cInsertForm* f = Make(cChannel::INSERT_POINT_A);
    ExpectPlacedAsDesigned(
        {
            {f->mInsertLabel, {"mInsertLabel", 10, 10, 121, 22, nullptr, "Insert A"}},
            {f->mInsertBypassedLabel, {"mInsertBypassedLabel", 210, 10, 160, 22, nullptr, nullptr}},
            {f->mInSwitch, {"mInSwitch", 40, 40, 55, 30, "LATCHING_GREY_GREEN", nullptr}},
            {f->mUnassignSwitch, {"mUnassignSwitch", 240, 40, 110, 30, "MOMENTARY_DEFAULT", "Unassign"}},
            {f->mOperatingLevelLabel, {"mOperatingLevelLabel", 435, 10, 160, 22, nullptr, "Operating Level"}},
            {f->mOperatingLevelModeSelect, {"mOperatingLevelModeSelect", 435, 40, 160, 40, nullptr, nullptr}},
            {f->mCancelCross, {"mCancelCross", 622, 56, 20, 20, nullptr, nullptr}},
            {f->mApplyButton, {"mApplyButton", 650, 10, 100, 30, "MOMENTARY_GREEN", "Apply"}},
            {f->mCancelButton, {"mCancelButton", 650, 50, 100, 30, "MOMENTARY_RED", "Cancel"}},
            {f->mSendLabel, {"mSendLabel", 10, 10, 60, 22, nullptr, "Send"}},
            {f->mCurrentSendLeftLabel, {"mCurrentSendLeftLabel", 20, 40, 100, 22, nullptr, "Current Left:"}},
            {f->mCurrentSendLeftDescription, {"mCurrentSendLeftDescription", 120, 40, 240, 22, nullptr, nullptr}},
            {f->mCurrentSendRightLabel, {"mCurrentSendRightLabel", 370, 40, 100, 22, nullptr, "Current Right:"}},
            {f->mCurrentSendRightDescription, {"mCurrentSendRightDescription", 470, 40, 240, 22, nullptr, nullptr}},
            {f->mSendLeftSocketLabel, {"mSendLeftSocketLabel", 210, 70, 121, 22, nullptr, nullptr}},
            {f->mSendLeftTargetSelect, {"mSendLeftTargetSelect", 15, 90, 200, 40, nullptr, nullptr}},
            {f->mSendLeftSocketValue, {"mSendLeftSocketValue", 230, 90, 80, 40, nullptr, nullptr}},
            {f->mSendLeftSocketStatus, {"mSendLeftSocketStatus", 313, 90, 40, 40, nullptr, nullptr}},
            {f->mSendRightSocketLabel, {"mSendRightSocketLabel", 560, 70, 121, 22, nullptr, nullptr}},
            {f->mSendRightTargetSelect, {"mSendRightTargetSelect", 370, 90, 200, 40, nullptr, nullptr}},
            {f->mSendRightSocketValue, {"mSendRightSocketValue", 580, 90, 80, 40, nullptr, nullptr}},
            {f->mSendRightSocketStatus, {"mSendRightSocketStatus", 663, 90, 40, 40, nullptr, nullptr}},
            {f->mSendLeftSameAsRightLabel, {"mSendLeftSameAsRightLabel", 700, 90, 71, 40, nullptr, "Same as Left"}},
            {f->mSendLeftDescription, {"mSendLeftDescription", 10, 150, 351, 22, nullptr, nullptr}},
            {f->mSendRightDescription, {"mSendRightDescription", 390, 150, 240, 22, nullptr, nullptr}},
            {f->mSendLeftSecondDescription, {"mSendLeftSecondDescription", 10, 170, 351, 22, nullptr, nullptr}},
            {f->mSendSkarnResetWarning, {"mSendSkarnResetWarning", 10, 192, 351, 22, nullptr, nullptr}},
            {f->mReturnLabel, {"mReturnLabel", 10, 10, 60, 22, nullptr, "Return"}},
            {f->mCurrentReturnLabel, {"mCurrentReturnLabel", 20, 40, 100, 22, nullptr, nullptr}},
            {f->mCurrentReturnDescription, {"mCurrentReturnDescription", 120, 40, 240, 22, nullptr, nullptr}},
            {f->mReturnSocketLabel, {"mReturnSocketLabel", 210, 70, 121, 22, nullptr, nullptr}},
            {f->mReturnSourceSelect, {"mReturnSourceSelect", 15, 90, 200, 40, nullptr, nullptr}},
            {f->mReturnSocketValue, {"mReturnSocketValue", 230, 90, 80, 40, nullptr, nullptr}},
            {f->mReturnSocketStatus, {"mReturnSocketStatus", 313, 90, 40, 40, nullptr, nullptr}},
            {f->mReturnDescription, {"mReturnDescription", 10, 150, 351, 22, nullptr, nullptr}},
            {f->mReturnSecondDescription, {"mReturnSecondDescription", 10, 170, 351, 22, nullptr, nullptr}},
            {f->mReturnSkarnResetWarning, {"mReturnSkarnResetWarning", 10, 192, 351, 22, nullptr, nullptr}},
        },
        Scale());
    for (const QWidget* child :
         {static_cast<const QWidget*>(f->mInsertLabel), static_cast<const QWidget*>(f->mApplyButton)})
        EXPECT_EQ(child->parentWidget(), f->mControlPanel);
    EXPECT_EQ(f->mSendLeftTargetSelect->parentWidget(), f->mSendPanel);
    EXPECT_EQ(f->mReturnSourceSelect->parentWidget(), f->mReturnPanel);
    ExpectListEntries(f->mOperatingLevelModeSelect, {"Digital", "Analogue", "-10 dBV"});

    EXPECT_EQ(PopupTexts::Title(f->mUnassignPopup), QStringLiteral("Unassign?"));
    EXPECT_EQ(PopupTexts::Lines(f->mUnassignPopup),
              QStringList({QStringLiteral("Unassign insert."), QStringLiteral("Continue?")}));
    EXPECT_EQ(PopupTexts::ButtonLabels(f->mUnassignPopup), QStringList({QStringLiteral("Yes"), QStringLiteral("No")}));
}

INSTANTIATE_TEST_SUITE_P(Scales, InsertForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, InsertFormBehaviour, ::testing::Values(1.0));
INSTANTIATE_TEST_SUITE_P(LaptopAndDesignScales, InsertFormTexts, ::testing::Values(0.66, 1.0));
} // namespace
