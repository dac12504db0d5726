/*
 * Builds the overview pages for input and mix channels and turns a press on a block panel into a
 * jump to that block's tab. Each constructor sizes the form, creates its panels at design
 * coordinates, installs itself as their event filter, initialises those that take a prefix and
 * then scales the children. From then on the work is in eventFilter, which compares the watched
 * object with the stored panel pointers and calls the matching Show method of the processing form.
 * The helpers in the detail namespace are shared by both forms.
 */
#include "TouchScreen/Forms/Processing/Overview/cChannelOverviewForms.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Forms/Library/cLibraryForm.h"
#include "TouchScreen/Forms/Processing/Overview/cDelayOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/cInsertOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/cOverviewBlockPanels.h"
#include "TouchScreen/Forms/Processing/Overview/cPreampOverviewForm.h"
#include "TouchScreen/Forms/Processing/cProcessingForm.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QEvent>

#include <cmath>

namespace ChannelOverviewFormsDetail
{
// Design units, before scaling. The right column starts at 660 and a delay panel is 120 wide, so
// it ends at 780 and leaves the same margin of 10 as on the left.
constexpr int cWidth = 790;
constexpr int cHeight = 560;

// Looks the text up in the shared "cUICommonTr" context, not in a context of these forms. Qt
// returns the source text itself when no translation is found.
QString CommonTr(const char* source)
{
    return QCoreApplication::translate("cUICommonTr", source);
}

// The form's fixed size: each product rounded half away from zero.
void SizeForm(cFormBase* form, const char* name)
{
    form->mHelpKey = QStringLiteral("Overview");
    form->setObjectName(QString::fromLatin1(name));
    const double s = cScreenScaling::GetScalingFactor();
    // At a scaling factor of 1.25 the width is 987.5, which becomes 988, and the height is exactly
    // 700.
    form->setFixedSize(int(std::lround(cWidth * s)), int(std::lround(cHeight * s)));
}

// Returns the panel in its concrete type, so the result can be stored in a typed member without a
// cast. The coordinates are unscaled and must be set before the form's scaling pass.
template<typename tPanel>
tPanel* Place(tPanel* panel, const char* name, int x, int y)
{
    panel->setObjectName(QString::fromLatin1(name));
    panel->move(x, y);
    return panel;
}

// Qt delivers the second of two quick presses as a double-click event instead of a press, so both
// types count. Releases and moves do not navigate.
bool IsNavigation(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}
} // namespace ChannelOverviewFormsDetail

cInputOverviewForm::cInputOverviewForm(const cTouchScreenServices& services, cProcessingForm* processingForm,
                                       QWidget* parent)
    : cFormBase(parent)
    , mProcessingForm(processingForm)
{
    using namespace ChannelOverviewFormsDetail;
    // The form's own size is scaled here, while its children stay in design units until
    // ScaleWidgetUIChildren runs at the end of the constructor.
    SizeForm(this, "InputOverviewForm");
    mHelpSubKey = QStringLiteral("InputOverview");
    mPreampPanel = Place(new cPreampOverviewForm(services, true, this), "PreampOverview", 10, 10);
    mFiltersPanel = Place(new cFiltersOverviewForm(services, this), "FiltersOverview", 135, 10);
    mGatePanel = Place(new cGateOverviewForm(services, this), "GateOverview", 335, 10);
    mPEQPanel = Place(new cPEQOverviewForm(services, this), "PEQOverview", 10, 283);
    mCompressorPanel = Place(new cCompressorOverviewForm(services, this), "CompressorOverview", 335, 283);
    mInsertAPanel = Place(new cInsertOverviewForm(services, false, this), "InsertAOverview", 660, 10);
    mInsertBPanel = Place(new cInsertOverviewForm(services, true, this), "InsertBOverview", 660, 283);
    // The half-height variant: 419 plus 131 ends at 550, the same lower edge as a full-height
    // panel placed at 283.
    mDelayPanel = Place(new cDelayOverviewForm(services, true, this), "DelayOverview", 660, 419);

    // The filter sits on the panel itself, so a press reaches it only if the child widget under
    // the finger lets it through to the panel.
    mPreampPanel->installEventFilter(this);
    mPreampPanel->Init(QStringLiteral("Input"), CommonTr("Preamp"));
    mFiltersPanel->installEventFilter(this);
    mFiltersPanel->Init(QStringLiteral("Input"), CommonTr("Filter"));
    mGatePanel->installEventFilter(this);
    mInsertAPanel->installEventFilter(this);
    // The two insert panels are of one class, so they differ by prefix and by index, 0 here and 1
    // for B. The prefix goes into driver object names and has to stay distinct.
    mInsertAPanel->Init(QStringLiteral("Input A"), 0, CommonTr("Insert A"));
    mPEQPanel->installEventFilter(this);
    mPEQPanel->Init(QStringLiteral("Input"));
    mCompressorPanel->installEventFilter(this);
    mCompressorPanel->Init(QStringLiteral("Input"));
    mInsertBPanel->installEventFilter(this);
    mInsertBPanel->Init(QStringLiteral("Input B"), 1, CommonTr("Insert B"));
    mDelayPanel->installEventFilter(this);
    mDelayPanel->Init(QStringLiteral("Input"));

    // Runs once, after the panels have been placed and initialised, so that the widgets they
    // create in Init are scaled with them.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // Created after the scaling pass, which therefore does not touch it. No pointer is kept here.
    new cLibraryForm(this, services, eLibraryTypeInput);
}

// The panels are child widgets of the form, so Qt's parent ownership deletes them.
cInputOverviewForm::~cInputOverviewForm() = default;

bool cInputOverviewForm::eventFilter(QObject* watched, QEvent* event)
{
    using namespace ChannelOverviewFormsDetail;
    // Without a processing form there is nowhere to navigate, so the press goes on to the panel as
    // usual.
    if (!IsNavigation(event) || mProcessingForm == nullptr)
        return QObject::eventFilter(watched, event);
    if (watched == mPreampPanel)
        mProcessingForm->ShowPreampTab();
    else if (watched == mFiltersPanel)
        mProcessingForm->ShowFiltersTab();
    else if (watched == mGatePanel)
        mProcessingForm->ShowGateTab();
    else if (watched == mInsertAPanel)
        mProcessingForm->ShowInsertATab();
    else if (watched == mPEQPanel)
        mProcessingForm->ShowPEQTab();
    else if (watched == mCompressorPanel)
        mProcessingForm->ShowCompTab();
    else if (watched == mInsertBPanel)
        mProcessingForm->ShowInsertBTab();
    else if (watched == mDelayPanel)
        mProcessingForm->ShowDelayTab();
    else
        return QObject::eventFilter(watched, event);
    // Consumes the press, so the panel does not handle it as well.
    return true;
}

cMixOverviewForm::cMixOverviewForm(const cTouchScreenServices& services, cProcessingForm* processingForm,
                                   QWidget* parent)
    : cFormBase(parent)
    , mProcessingForm(processingForm)
{
    using namespace ChannelOverviewFormsDetail;
    SizeForm(this, "MixOverviewForm");
    mHelpSubKey = QStringLiteral("MixOverview");
    // The false flag selects the external input variant of the preamp panel, which the input form
    // creates with true.
    mExtInPanel = Place(new cPreampOverviewForm(services, false, this), "ExtInOverview", 10, 10);
    mPEQPanel = Place(new cPEQOverviewForm(services, this), "PEQOverview", 335, 10);
    mGEQPanel = Place(new cGEQOverviewForm(services, this), "GEQOverview", 10, 283);
    mCompressorPanel = Place(new cCompressorOverviewForm(services, this), "CompressorOverview", 335, 283);
    mInsertPanel = Place(new cInsertOverviewForm(services, false, this), "InsertOverview", 660, 10);
    // A mix has one insert, so its delay panel takes the full height below it: 283 plus 267 is
    // 550.
    mDelayPanel = Place(new cDelayOverviewForm(services, false, this), "DelayOverview", 660, 283);

    // The "Mix" prefix keeps the driver names of these panels apart from those of the input form,
    // which uses "Input".
    mExtInPanel->installEventFilter(this);
    mExtInPanel->Init(QStringLiteral("Mix"), CommonTr("Ext In"));
    mInsertPanel->installEventFilter(this);
    mInsertPanel->Init(QStringLiteral("Mix"), 0, CommonTr("Insert"));
    mPEQPanel->installEventFilter(this);
    mPEQPanel->Init(QStringLiteral("Mix"));
    mGEQPanel->installEventFilter(this);
    mCompressorPanel->installEventFilter(this);
    mCompressorPanel->Init(QStringLiteral("Mix"));
    mDelayPanel->installEventFilter(this);
    mDelayPanel->Init(QStringLiteral("Mix"));

    // As in the input form, scaling has to follow the last Init and must not be repeated on the
    // same children.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    new cLibraryForm(this, services, eLibraryTypeMix);
}

cMixOverviewForm::~cMixOverviewForm() = default;

bool cMixOverviewForm::eventFilter(QObject* watched, QEvent* event)
{
    using namespace ChannelOverviewFormsDetail;
    if (!IsNavigation(event) || mProcessingForm == nullptr)
        return QObject::eventFilter(watched, event);
    if (watched == mExtInPanel)
        mProcessingForm->ShowExtInTab();
    else if (watched == mInsertPanel)
        mProcessingForm->ShowInsertATab();
    else if (watched == mPEQPanel)
        mProcessingForm->ShowPEQTab();
    else if (watched == mGEQPanel)
        mProcessingForm->ShowGEQTab();
    else if (watched == mCompressorPanel)
        mProcessingForm->ShowCompTab();
    else if (watched == mDelayPanel)
        mProcessingForm->ShowDelayTab();
    else
        return QObject::eventFilter(watched, event);
    return true;
}
