/*
 * Builds and runs a small popup in which two value boxes choose the first and last scene of a
 * range. Each box is driven by a representer that holds the chosen number; its change signal leads
 * to a slot that refreshes the scene's name and the Apply button. Display places the popup on the
 * parent's local layer, and both buttons and an outside touch end in Close, which reports through
 * DisplayingState whether to apply. The numbers stay in the representers, so a listener reads them
 * with GetStartScene and GetEndScene after the signal.
 */
#include "TouchScreen/Forms/Scenes/cSceneUpdateSelectRangeForm.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace SceneUpdateSelectRangeFormDetail
{
using namespace ScenesScreen;
constexpr char cContext[] = "cSceneUpdateSelectRangeForm";
constexpr int cTitleStyle = 2;
constexpr int cLabelStyle = 1;
// White on the value boxes' black ground.
constexpr int cValueStyle = 25;

// Looks texts up under the context in cContext. If the context or a source text changes without
// the translation files, translate returns the source text and no error is seen.
QString Tr(const char* source)
{
    return QCoreApplication::translate(cContext, source);
}
} // namespace SceneUpdateSelectRangeFormDetail

cSceneUpdateSelectRangeForm::cSceneUpdateSelectRangeForm(const cTouchScreenServices& services, cFormBase* parent,
                                                         cSceneManagerIntermediateClient* client)
    : QWidget(parent)
    , mParentForm(parent)
    , mClient(ScenesScreen::SceneClient(services, client))
{
    using namespace SceneUpdateSelectRangeFormDetail;
    setObjectName(QStringLiteral("SceneUpdateSelectRangeForm"));
    resize(344, 182);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mMainPanel->SetFont(Font(cTitleStyle), false);
    // The title bar's size is squeezed into one byte: 32 at scale 1, 48 at scale 1.5. It stays in
    // range while the scaling factor is below 8.
    mMainPanel->SetTitle(Tr("Scene Update Range"), UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                         Qt::AlignHCenter);
    outer->addWidget(mMainPanel);
    auto* rows = new QVBoxLayout(mMainPanel);
    rows->setContentsMargins(6, 36, 6, 6);

    cExternalControllerManager* controller = services.GetControllers();
    const sRepresentedData* scenes = cProjectUIUtility::GetSceneNumberRepresentedData();
    // Builds one labelled box and fills two members through the reference parameters, the box and
    // its representer, so From and To are set up alike and differ only in label, name and targets.
    const auto field = [&](const char* label, const char* name, cValueWidget*& box,
                           cUserControlDataRepresenter*& representer) {
        auto* component = new cLabeledComponent(mMainPanel);
        component->setMinimumWidth(100);
        box = new cValueWidget(Font(cValueStyle), QSize(80, 40), cValueWidgetBase::PLAIN_BOX, component);
        box->SetCurrentPos(0.0f);
        box->SetLinearRange(cLinearRange);
        {
            // The representer is created under the same lock that the destructor takes to delete
            // it. The braces end the lock before the layout work goes on.
            cSyscallPollLocker lock;
            representer =
                new cUserControlDataRepresenter(box, name, scenes, controller, cUserControl::DELTA, false, nullptr);
        }
        component->Init(Tr(label), Font(cLabelStyle), box, 2, LABEL_ABOVE);
        return component;
    };
    auto* boxes = new QHBoxLayout();
    boxes->addStretch(1);
    boxes->addWidget(field("From", cStartFieldName, mStartSceneValue, mStartSceneRepresenter));
    boxes->addWidget(field("To", cEndFieldName, mEndSceneValue, mEndSceneRepresenter));
    boxes->addStretch(1);
    rows->addLayout(boxes);

    auto* names = new QHBoxLayout();
    mStartSceneName = new cTextDisplay(QString(), Font(cLabelStyle), mMainPanel);
    mStartSceneName->setObjectName(QStringLiteral("mStartSceneName"));
    mStartSceneName->setFixedWidth(125);
    mEndSceneName = new cTextDisplay(QString(), Font(cLabelStyle), mMainPanel);
    mEndSceneName->setObjectName(QStringLiteral("mEndSceneName"));
    mEndSceneName->setFixedWidth(125);
    names->addStretch(1);
    names->addWidget(mStartSceneName);
    names->addWidget(mEndSceneName);
    names->addStretch(1);
    rows->addLayout(names);

    auto* buttons = new QHBoxLayout();
    mApplyButton = MakeSwitch(mMainPanel, "mApplyButton", "MOMENTARY_GREEN", Tr("Apply"));
    mCancelButton = MakeSwitch(mMainPanel, "mCancelButton", "MOMENTARY_RED", Tr("Close"));
    for (cSwitchWidget* button : {mApplyButton, mCancelButton})
    {
        button->setMinimumSize(100, 30);
        button->setMaximumSize(150, 30);
    }
    buttons->addStretch(1);
    buttons->addWidget(mApplyButton);
    buttons->addWidget(mCancelButton);
    buttons->addStretch(1);
    rows->addLayout(buttons);

    connect(mApplyButton, &cSwitchWidget::Released, this, &cSceneUpdateSelectRangeForm::ApplyButtonPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cSceneUpdateSelectRangeForm::CancelButtonPressed);
    connect(mStartSceneRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cSceneUpdateSelectRangeForm::StartSceneSelectedDataChanged);
    connect(mEndSceneRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cSceneUpdateSelectRangeForm::EndSceneSelectedDataChanged);
    // The connections report later changes only, so both slots are called by hand to show the
    // first names and set the Apply button. They use the name displays, mApplyButton and both
    // representers, which must all exist by now.
    StartSceneSelectedDataChanged(GetStartScene());
    EndSceneSelectedDataChanged(GetEndScene());
    hide();
}

cSceneUpdateSelectRangeForm::~cSceneUpdateSelectRangeForm()
{
    // The representers leave the network under the dispatch lock.
    cSyscallPollLocker lock;
    // Deleted by hand while the value boxes still exist: the boxes are child widgets and go later,
    // in the QWidget destructor. The pointers are then cleared, so the getters answer 0 from here
    // on.
    delete mStartSceneRepresenter;
    delete mEndSceneRepresenter;
    mStartSceneRepresenter = nullptr;
    mEndSceneRepresenter = nullptr;
}

UWORD cSceneUpdateSelectRangeForm::GetStartScene() const
{
    return mStartSceneRepresenter ? mStartSceneRepresenter->GetSelectedData() : 0;
}

UWORD cSceneUpdateSelectRangeForm::GetEndScene() const
{
    return mEndSceneRepresenter ? mEndSceneRepresenter->GetSelectedData() : 0;
}

void cSceneUpdateSelectRangeForm::Display()
{
    cFormServices::ReleaseExternalController(this);
    const double scale = cScreenScaling::GetScalingFactor();
    // Centres the popup in an area of 790 by 600 unscaled units. At scale 1 and a size of 344 by
    // 182, x is 395 - 172 = 223 and y is 300 - 91 = 209.
    const int x = int(scale * 790 * 0.5 - width() / 2);
    const int y = int(scale * 600 * 0.5 - height() / 2);
    // Kept for ExternalCloseRequest, which tests touches against it. The popup must be displayed
    // again if it is to move, or the test would use the old place.
    mDisplayRect = QRect(x, y, width(), height());
    if (mParentForm)
        mParentForm->AddToLocalLayer(this, mDisplayRect, eUILayer(cLocalLayer), true);
    emit DisplayingState(true, false);
    // The popup does not listen for name changes, so names edited while it was hidden are fetched
    // again at each display.
    StartSceneSelectedDataChanged(GetStartScene());
    EndSceneSelectedDataChanged(GetEndScene());
}

void cSceneUpdateSelectRangeForm::Close(bool ApplyChanges)
{
    // The rotary is let go before the popup leaves the layer, and the signal comes last, so a
    // listener finds the popup already removed. The range is not tested here: the enabled state of
    // the Apply button does that.
    cFormServices::ReleaseExternalController(this);
    if (mParentForm)
        mParentForm->RemoveFromLocalLayer(this);
    emit DisplayingState(false, ApplyChanges);
}

void cSceneUpdateSelectRangeForm::ExternalCloseRequest(QPoint Point)
{
    // Point must be in the same coordinates as mDisplayRect. With the rectangle at 223, 209 and
    // 344 by 182 in size, x from 223 to 566 counts as inside; a touch at x 567 closes the popup
    // without applying.
    if (!mDisplayRect.contains(Point))
        Close(false);
}

QString cSceneUpdateSelectRangeForm::SceneName(UWORD scene) const
{
    return mClient ? mClient->DedodUriData().GetSceneName(scene) : QString();
}

void cSceneUpdateSelectRangeForm::UpdateApply()
{
    // Reads both values back from the representers instead of taking the slot's argument, as a
    // change to either end can make or break the range. Start 9 and end 9 is a valid range of one
    // scene; start 9 and end 8 disables Apply.
    mApplyButton->setEnabled(GetEndScene() >= GetStartScene());
}

void cSceneUpdateSelectRangeForm::StartSceneSelectedDataChanged(UWORD SceneNumber)
{
    UpdateApply();
    mStartSceneName->SetText(SceneName(SceneNumber));
}

void cSceneUpdateSelectRangeForm::EndSceneSelectedDataChanged(UWORD SceneNumber)
{
    UpdateApply();
    mEndSceneName->SetText(SceneName(SceneNumber));
}
