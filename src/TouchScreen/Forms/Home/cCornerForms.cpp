/*
 * Builds and runs the two top corners, which show a channel toolbar, scene name panels, or both,
 * depending on the touch screen type. The scene client's queued signals update the stored scene
 * numbers and names. On the unified type the panels wait above the top edge and slide down over
 * the toolbar for a timed spell. The north-west corner owns the timers and decides when to slide
 * or turn red; the north-east one follows through its signals, once ConnectNorthEastCorner has
 * joined them. Each corner runs one slide at a time, tracked by mAnimation.
 */
#include "TouchScreen/Forms/Home/cCornerForms.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/NamePopups/cNameAndColourPopup.h"
#include "TouchScreen/Core/Toolbars/cChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/Toolbars/cMixChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Home/HomeForms.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QFontMetrics>
#include <QTimer>

namespace
{
// Yellow marks the selected scene, blue the last recalled one and green the next one; red replaces
// the yellow and green of the name lines while a go is shown.
const QColor cYellow(249, 237, 50);
const QColor cBlue(75, 75, 230);
const QColor cGreen(57, 181, 74);
const QColor cGoRed(255, 0, 0);

struct sCornerStyles
{
    sFontStyle mTitle;
    sFontStyle mLine;
};

// sFontStyle is given the address of the colour, so pass one that lives on, as the callers do with
// the constants above; a temporary's address would not outlast the call. The same holds for Line.
sFontStyle Title(const QColor& colour)
{
    return sFontStyle(&HomeForms::Fonts().mScaledFont10Bold, &colour);
}

sFontStyle Line(const QColor& colour)
{
    return sFontStyle(&HomeForms::Fonts().mScaledFont12Bold, &colour);
}

// Sizes and offsets share this truncation so that they match: at a scaling of 1.5 a panel of
// height S(55) is 82 high, and S(-55) is -82, which puts it exactly above the edge.
int S(int value)
{
    return HomeForms::Truncated(value);
}

QRect Scaled(int x, int y, int width, int height)
{
    return QRect(S(x), S(y), S(width), S(height));
}

// The panels' widths of 110: 112 less 2, each scaled.
int LineWidth()
{
    const double s = cScreenScaling::GetScalingFactor();
    // The difference is cut once, at the end. At a scaling of 1.25 this is 140 - 2.5 = 137.5, so
    // 137, where S(112) - S(2) would give 138.
    return int(112 * s - 2 * s);
}

cTextDisplay* CornerText(cStyledPanel* panel, const char* name, QRect geometry, const sFontStyle& style,
                         Qt::Alignment alignment)
{
    auto* text = new cTextDisplay(panel);
    text->setObjectName(QString::fromLatin1(name));
    text->setGeometry(geometry);
    text->SetFontStyle(style);
    text->SetAlignment(alignment);
    return text;
}

cStyledPanel* ScenePanel(QWidget* form, const char* name, const char* style)
{
    auto* panel = new cStyledPanel(form);
    panel->setObjectName(QString::fromLatin1(name));
    panel->SetStyle(QString::fromLatin1(style), false);
    panel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignHCenter);
    panel->setGeometry(Scaled(0, 0, 112, 55));
    return panel;
}

sSceneNameLines SceneLines(cStyledPanel* panel, const char* title, const char* line1, const char* line2,
                           const QString& titleText, const QColor& colour, int lineX)
{
    sSceneNameLines lines;
    lines.mTitle = CornerText(panel, title, Scaled(0, 4, 112, 20), Title(colour), Qt::AlignTop | Qt::AlignHCenter);
    lines.mTitle->SetText(titleText);
    lines.mLine1 = CornerText(panel, line1, QRect(S(lineX), S(20), LineWidth(), S(26)), Line(colour), Qt::AlignCenter);
    lines.mLine2 = CornerText(panel, line2, QRect(S(lineX), S(30), LineWidth(), S(26)), Line(colour), Qt::AlignCenter);
    lines.mLine2->SetTextWrapMode(Qt::TextWrapAnywhere);
    return lines;
}

void SetLineStyle(const sSceneNameLines& lines, const QColor& colour)
{
    lines.mLine1->SetFontStyle(Line(colour));
    lines.mLine2->SetFontStyle(Line(colour));
}

// Gives an empty name without a scene client and for numbers of 500 and above, so a caller can
// pass an out-of-range number to mean "no scene".
QString SceneName(const cTouchScreenServices& services, UWORD number)
{
    cSceneManagerIntermediateClient* scenes = HomeForms::SceneClient(services);
    return scenes && number < 500 ? scenes->DedodUriData().GetSceneName(number) : QString();
}

cPreferencesManagerClient* Preferences(const cTouchScreenServices& services)
{
    const iUIPreferences* preferences = services.GetPreferences();
    return preferences ? preferences->GetPreferencesManagerClient() : nullptr;
}

// Makes the slide but does not start it. It begins at the panel's present position, so a panel
// that is already at its target simply stays put. The end value doubles as the direction:
// HideSceneIndication takes (0, 0) to mean "going down". The owner must be the corner itself,
// since StopSlides searches only its direct children.
QPropertyAnimation* Slide(QWidget* panel, bool down, QObject* owner)
{
    auto* animation = new QPropertyAnimation(panel, "pos", owner);
    animation->setDuration(cNorthWestCornerForm::cSlideMilliseconds);
    animation->setStartValue(panel->pos());
    animation->setEndValue(down ? QPoint(0, 0) : QPoint(0, -panel->height()));
    animation->setEasingCurve(QEasingCurve::OutCubic);
    return animation;
}
}

void sSceneNameLines::Show(const QString& name) const
{
    const QFontMetrics metrics(HomeForms::Fonts().mScaledFont12Bold.mFont);
    const int width1 = mLine1->width();
    const int width2 = mLine2->width();
    if (metrics.horizontalAdvance(name) <= width1)
    {
        mTitle->move(0, S(9));
        mLine1->move(0, S(28));
        mLine1->SetText(name);
        mLine2->SetText(QString());
        return;
    }
    QString first = name;
    // Drops whole words from the end while there is a space, then single characters. If "Act One
    // Finale" is too wide but "Act One" fits, the cut falls at index 7 and the rest becomes
    // "Finale". The size test ends the loop at one character, even if that is still too wide.
    while (metrics.horizontalAdvance(first) > width1 && first.size() >= 2)
    {
        const int space = first.lastIndexOf(QLatin1Char(' '));
        first = space >= 0 ? first.left(space) : first.left(first.size() - 1);
    }
    // The space at the cut stays with the rest of the name, hence the trim.
    QString second = name.mid(first.size()).trimmed();
    if (metrics.horizontalAdvance(second) > width2)
        second += QStringLiteral("...");
    // Each pass removes the three dots and one character before them, then puts the dots back:
    // "Finale..." becomes "Final...". At four characters, one letter and the dots, it stops
    // whatever the width.
    while (metrics.horizontalAdvance(second) > width2 && second.size() >= 5)
        second = second.left(second.size() - 4) + QStringLiteral("...");
    mTitle->move(0, S(3));
    mLine1->move(0, S(18));
    mLine1->SetText(first);
    mLine2->SetText(second);
}

cNorthWestCornerForm::cNorthWestCornerForm(const cTouchScreenServices& services, eTouchScreenType Type, QWidget* Parent)
    : cFormBaseTouchScreenTypeAware(Type, Parent)
    , mServices(services)
    , mIndicationTimer(new QTimer(this))
    , mGoTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("NorthWestCornerForm"));
    mIndicationTimer->setInterval(cIndicationMilliseconds);
    mGoTimer->setInterval(cGoMilliseconds);
    // One go display per start. The indication timer is left repeating, so HideSceneIndication has
    // to stop it.
    mGoTimer->setSingleShot(true);
    switch (Type)
    {
    case TOUCH_SCREEN_TYPE_PROCESSING:
        CreateChannelIndicationToolbarWidget();
        break;
    case TOUCH_SCREEN_TYPE_SETTINGS:
    case TOUCH_SCREEN_TYPE_EXTERNAL:
        CreateCurrentSceneWidgets();
        CreateLastSceneWidgets();
        break;
    case TOUCH_SCREEN_TYPE_UNIFIED:
        // The toolbar comes first because Qt stacks later siblings on top: the scene panels must
        // cover it when they are down.
        CreateChannelIndicationToolbarWidget();
        CreateCurrentSceneWidgets();
        CreateLastSceneWidgets();
        break;
    default:
        KV_ERR("Unhandled TouchScreenAppType: %d", int(Type));
        break;
    }
    if (Type == TOUCH_SCREEN_TYPE_UNIFIED)
    {
        connect(mIndicationTimer, &QTimer::timeout, this, &cNorthWestCornerForm::HideSceneIndication,
                Qt::DirectConnection);
        // Has to come after CreateCurrentSceneWidgets, which connects the same signal to
        // SceneIndexesChanged. Queued calls to one receiver arrive in connection order, so
        // mSceneChanged is already set when ShowSceneIndication looks at it through
        // AnimateSceneIndication.
        if (cSceneManagerIntermediateClient* scenes = HomeForms::SceneClient(mServices))
            connect(scenes, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
                    &cNorthWestCornerForm::ShowSceneIndication, Qt::QueuedConnection);
        // Both panels start hidden and just above the top edge, ready for the first slide down.
        for (cStyledPanel* panel : {mCurrentWidget, mLastSceneWidget})
        {
            panel->hide();
            panel->move(0, S(-55));
        }
    }
    if (mCurrentWidget)
    {
        if (cPreferencesManagerClient* preferences = Preferences(mServices))
        {
            connect(preferences, &cPreferencesManagerClient::SceneDisplayLastRecalledChange, this,
                    &cNorthWestCornerForm::SceneDisplayLastRecalledChange, Qt::QueuedConnection);
            mDisplayLastRecalled =
                preferences->GetPreference(PreferencesManagerProtocol::sPreference::SceneDisplayLastRecalled);
        }
        // Other types have no toolbar under the panels, so the chosen one is simply shown in place
        // of the other.
        if (Type != TOUCH_SCREEN_TYPE_UNIFIED)
            ShowChosenPanel();
    }
    CreatePermissionBlockedPopup();
}

namespace
{
// The slides (running, or stopped and not yet deleted) go first: their end
// would otherwise reach a corner half destroyed.
void StopSlides(QObject* corner)
{
    // findChildren returns its own list, so deleting the children inside the loop does not disturb
    // the iteration.
    for (QPropertyAnimation* slide : corner->findChildren<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly))
    {
        // Deleting a slide emits destroyed, which is connected to AnimationDeleted; the
        // connections to the corner must be cut before the delete.
        QObject::disconnect(slide, nullptr, corner, nullptr);
        delete slide;
    }
}
}

cNorthWestCornerForm::~cNorthWestCornerForm()
{
    StopSlides(this);
    delete mToolbar;
}

void cNorthWestCornerForm::CreateChannelIndicationToolbarWidget()
{
    mToolbar = new cChannelIndicationToolbarWidget(mServices, this);
    mToolbar->setObjectName(QStringLiteral("NWChannelIndicationToolbarWidget"));
    mToolbar->setGeometry(Scaled(0, 0, 112, 55));
}

void cNorthWestCornerForm::CreateCurrentSceneWidgets()
{
    mCurrentWidget = ScenePanel(this, "CurrentWidget", "NORTH_WEST_MAIN");
    mCurrentLines = SceneLines(mCurrentWidget, "CurrentSceneTitle", "CurrentSceneLabel", "CurrentSceneLabelLine2",
                               tr("Selected"), cYellow, 0);
    cSceneManagerIntermediateClient* scenes = HomeForms::SceneClient(mServices);
    // The stored pair starts at (0, 0): a first call for scene 0 would be
    // taken as no change and leave the lines empty, so they are laid out
    // here once.
    const UWORD current = scenes ? scenes->SceneIndexToNumber(scenes->GetCurrentSceneIndex()) : 0;
    // Only the second and fourth arguments are used. A current scene other than 0 also sets
    // mSceneChanged here, as a later change would.
    SceneIndexesChanged(0, current, 0, 0);
    SetCurrentSceneName(SceneName(mServices, mCurrentSceneNumber));
    if (!scenes)
        return;
    connect(scenes, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
            &cNorthWestCornerForm::SceneIndexesChanged, Qt::QueuedConnection);
    connect(scenes, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
            &cNorthWestCornerForm::SceneHeaderChanged, Qt::QueuedConnection);
    // The two connections differ in timing: GoTimerComplete is passed on within the timeout
    // itself, while this corner's own return to yellow waits for the event loop.
    connect(mGoTimer, &QTimer::timeout, this, &cNorthWestCornerForm::GoTimeout, Qt::QueuedConnection);
    connect(mGoTimer, &QTimer::timeout, this, &cNorthWestCornerForm::GoTimerComplete, Qt::DirectConnection);
    connect(scenes, &cSceneManagerIntermediateClient::GoPerformedSignal, this,
            &cNorthWestCornerForm::SceneGoButtonPressed, Qt::QueuedConnection);
}

void cNorthWestCornerForm::CreateLastSceneWidgets()
{
    mLastSceneWidget = ScenePanel(this, "LastSceneWidget", "NORTH_WEST_MAIN");
    mLastLines = SceneLines(mLastSceneWidget, "LastSceneTitle", "LastSceneLabel", "LastSceneLabelLine2",
                            tr("Last Recalled"), cBlue, 0);
    SetLastSceneName();
    if (cSceneManagerIntermediateClient* scenes = HomeForms::SceneClient(mServices))
        connect(scenes, &cSceneManagerIntermediateClient::SceneRecalledSignal, this,
                &cNorthWestCornerForm::SetLastSceneName, Qt::QueuedConnection);
}

void cNorthWestCornerForm::CreatePermissionBlockedPopup()
{
    if (mPermissionPopup)
        return;
    mPermissionPopup = new cPopupMessage(this, tr("User Permissions"),
                                         tr("Current user does not have permission to modify these settings"),
                                         BUTTONS_OK, WARNING_ICON, false, true, nullptr, false);
}

// Shows exactly one of the two panels, by preference. It does nothing unless both exist, as on the
// processing type, which has only the toolbar.
void cNorthWestCornerForm::ShowChosenPanel()
{
    if (!mCurrentWidget || !mLastSceneWidget)
        return;
    mLastSceneWidget->setVisible(mDisplayLastRecalled);
    mCurrentWidget->setVisible(!mDisplayLastRecalled);
}

void cNorthWestCornerForm::SetCurrentSceneName(const QString& name)
{
    if (mCurrentWidget)
        mCurrentLines.Show(name);
}

// Repeated signals with the same pair are dropped, so they cause no new slide. A change of the go
// number alone still counts, because the north-east corner shows that scene and slides together
// with this one.
void cNorthWestCornerForm::SceneIndexesChanged(UWORD, UWORD CurrentSceneNumber, UWORD, UWORD GoSceneNumber)
{
    if (CurrentSceneNumber == mCurrentSceneNumber && GoSceneNumber == mGoSceneNumber)
        return;
    mSceneChanged = true;
    mCurrentSceneNumber = CurrentSceneNumber;
    mGoSceneNumber = GoSceneNumber;
    SetCurrentSceneName(SceneName(mServices, mCurrentSceneNumber));
}

// The scene's data changed but not its number, so the name is read again; other scenes are ignored
// because their names are not on this panel.
void cNorthWestCornerForm::SceneHeaderChanged(UWORD SceneNumber)
{
    if (SceneNumber == mCurrentSceneNumber)
        SetCurrentSceneName(SceneName(mServices, mCurrentSceneNumber));
}

void cNorthWestCornerForm::SetLastSceneName()
{
    if (!mLastSceneWidget)
        return;
    cSceneManagerIntermediateClient* scenes = HomeForms::SceneClient(mServices);
    // Without a client, 0xFFFF is past SceneName's limit of 500 and clears the lines.
    mLastLines.Show(SceneName(mServices, scenes ? scenes->GetLastSceneRecalled() : 0xFFFF));
    // The name is updated in any case; only the slide is held back while mScenesFormShown is set
    // or the current scene is the one displayed.
    if (mDisplayLastRecalled && !mScenesFormShown)
    {
        AnimateSceneIndication(true);
        mIndicationTimer->start(cIndicationMilliseconds);
    }
}

// Anything other than a north-east corner, null included, is ignored. The unique connections make
// repeated calls harmless: a second call adds no duplicates, which would run each slot twice.
void cNorthWestCornerForm::ConnectNorthEastCorner(QObject* northEast)
{
    auto* corner = qobject_cast<cNorthEastCornerForm*>(northEast);
    if (!corner)
        return;
    connect(this, &cNorthWestCornerForm::GoTimerStarted, corner, &cNorthEastCornerForm::GoTimerStarted,
            Qt::UniqueConnection);
    connect(this, &cNorthWestCornerForm::GoTimerComplete, corner, &cNorthEastCornerForm::GoTimerComplete,
            Qt::UniqueConnection);
    connect(this, &cNorthWestCornerForm::StartAnimateSceneIndication, corner,
            &cNorthEastCornerForm::AnimateSceneIndication, Qt::UniqueConnection);
}

void cNorthWestCornerForm::AnimateSceneIndication(bool AnimateDown)
{
    if (!mCurrentWidget)
        return;
    // When the current scene is displayed, a slide down needs a change since the last one, and
    // using it clears the flag. Slides up, and those of the last recalled panel, skip this test.
    // The return comes before the signal, so the north-east corner stays still as well.
    if (AnimateDown && !mDisplayLastRecalled)
    {
        if (!mSceneChanged)
            return;
        mSceneChanged = false;
    }
    // Sent even when this corner's own slide is still running; the north-east corner has its own
    // mAnimation to decide whether it can start.
    emit StartAnimateSceneIndication(AnimateDown);
    if (!mAnimation)
    {
        // The panel is chosen only when a new slide is made, so a change of preference does not
        // switch panels halfway through one.
        mIndicatedPanel = mDisplayLastRecalled ? mLastSceneWidget : mCurrentWidget;
        mAnimation = Slide(mIndicatedPanel, AnimateDown, this);
        connect(mAnimation, &QAbstractAnimation::finished, this, &cNorthWestCornerForm::FinishedAnimating);
        connect(mAnimation, &QObject::destroyed, this, &cNorthWestCornerForm::AnimationDeleted);
        mAnimation->start(QAbstractAnimation::DeleteWhenStopped);
    }
    if (mIndicatedPanel)
        mIndicatedPanel->show();
}

void cNorthWestCornerForm::ShowSceneIndication()
{
    if (mScenesFormShown)
        return;
    AnimateSceneIndication(true);
    // start() restarts a running timer, so with several changes in a row the interval counts from
    // the latest.
    mIndicationTimer->start(cIndicationMilliseconds);
}

void cNorthWestCornerForm::HideSceneIndication()
{
    // A slide still going down runs on; without this the panel would stay
    // down over the toolbar with no timer left to raise it.
    if (mAnimation && mAnimation->endValue().toPoint() == QPoint(0, 0))
        mHidePending = true;
    AnimateSceneIndication(false);
    mIndicationTimer->stop();
}

void cNorthWestCornerForm::FinishedAnimating()
{
    // Must be cleared before anything below, because AnimateSceneIndication makes a new slide only
    // while mAnimation is null.
    mAnimation = nullptr;
    if (mHidePending)
    {
        mHidePending = false;
        if (!mGoPending || mDisplayLastRecalled)
        {
            AnimateSceneIndication(false);
            return;
        }
    }
    if (!mGoPending || mDisplayLastRecalled)
        return;
    // A waiting go turns red only once the current scene panel is down, where it can be seen. If
    // the slide ended above the edge, another one down is requested instead, and mGoPending stays
    // set for the next finish.
    if (mCurrentWidget->y() >= 0)
    {
        ShowGo();
        mGoPending = false;
    }
    else if (!mScenesFormShown)
    {
        AnimateSceneIndication(true);
        mIndicationTimer->start(cIndicationMilliseconds);
    }
}

void cNorthWestCornerForm::AnimationDeleted()
{
    mAnimation = nullptr;
}

void cNorthWestCornerForm::ShowGo()
{
    SetLineStyle(mCurrentLines, cGoRed);
    mGoTimer->start(cGoMilliseconds);
    emit GoTimerStarted();
    // Counts the indication time afresh from the go, so that a panel about to rise does not take
    // the red lines away early.
    if (mIndicationTimer->isActive())
        mIndicationTimer->start(cIndicationMilliseconds);
}

// The go is shown at once only when nothing is sliding and the indicated panel is not above the
// edge. Otherwise mGoPending holds it for FinishedAnimating; with the panel up and no scenes form
// shown, a slide down is requested as well.
void cNorthWestCornerForm::SceneGoButtonPressed()
{
    if (mAnimation)
    {
        mGoPending = true;
        return;
    }
    // Position rather than visibility is tested, because a panel that has slid up is still shown,
    // only with a negative y.
    if (mIndicatedPanel && mIndicatedPanel->y() < 0)
    {
        mGoPending = true;
        if (!mScenesFormShown)
        {
            AnimateSceneIndication(true);
            mIndicationTimer->start(cIndicationMilliseconds);
        }
        return;
    }
    if (mCurrentWidget)
        ShowGo();
}

void cNorthWestCornerForm::GoTimeout()
{
    if (mCurrentWidget)
        SetLineStyle(mCurrentLines, cYellow);
}

void cNorthWestCornerForm::SceneDisplayLastRecalledChange(bool State)
{
    mDisplayLastRecalled = State;
    // On the unified type the new choice takes effect when the next slide picks its panel;
    // elsewhere the panels are swapped right away.
    if (GetTouchScreenType() != TOUCH_SCREEN_TYPE_UNIFIED)
        ShowChosenPanel();
}

// The popup exists for every screen type, as the constructor creates it after the switch, even
// when the type was not handled.
void cNorthWestCornerForm::PermissionBlocked()
{
    mPermissionPopup->Display();
}

cNorthEastCornerForm::cNorthEastCornerForm(const cTouchScreenServices& services, eTouchScreenType Type, QWidget* Parent)
    : cFormBaseTouchScreenTypeAware(Type, Parent)
    , mServices(services)
{
    setObjectName(QStringLiteral("NorthEastCornerForm"));
    switch (Type)
    {
    case TOUCH_SCREEN_TYPE_PROCESSING:
        CreateMixChannelIndicationToolbarWidget();
        break;
    case TOUCH_SCREEN_TYPE_SETTINGS:
    case TOUCH_SCREEN_TYPE_EXTERNAL:
        CreateCurrentSceneWidgets();
        break;
    case TOUCH_SCREEN_TYPE_UNIFIED:
        CreateMixChannelIndicationToolbarWidget();
        CreateCurrentSceneWidgets();
        // This corner has no timer of its own: once parked here, the panel moves only when the
        // north-west corner's StartAnimateSceneIndication reaches it.
        mNextWidget->hide();
        mNextWidget->move(0, S(-55));
        break;
    default:
        KV_ERR("Unhandled TouchScreenAppType: %d", int(Type));
        break;
    }
}

cNorthEastCornerForm::~cNorthEastCornerForm()
{
    StopSlides(this);
}

void cNorthEastCornerForm::CreateMixChannelIndicationToolbarWidget()
{
    cSurfaceDiscovery* discovery = mServices.GetStyles().SurfaceDiscoveryIfMade();
    cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    // Without a surface object the toolbar is given an empty host prefix.
    mToolbar = new cMixChannelIndicationToolbarWidget(
        mServices, this, surface ? QString::fromLatin1(surface->GetHostPrefix()) : QString());
    mToolbar->setObjectName(QStringLiteral("MixChannelIndicationToolbarWidget"));
    mToolbar->setGeometry(Scaled(0, 0, 112, 55));
    mToolbar->show();
    if (iUIChannels* channels = mServices.GetChannels())
        mToolbar->SetUIFromChannel(channels->GetCurrentMixChannel());
}

void cNorthEastCornerForm::CreateCurrentSceneWidgets()
{
    mGoSceneNumber = 0;
    mNextWidget = ScenePanel(this, "NextWidget", "NORTH_EAST_MAIN");
    mNextLines =
        SceneLines(mNextWidget, "NextSceneTitle", "NextSceneLabel", "CurrentSceneLabelLine2", tr("Next"), cGreen, 2);
    cSceneManagerIntermediateClient* scenes = HomeForms::SceneClient(mServices);
    // Fills the lines once before any signal arrives. Without a client the number is 0 and
    // SceneName returns an empty name.
    SceneIndexesChanged(0, 0, 0, scenes ? scenes->SceneIndexToNumber(scenes->GetGoSceneIndex()) : 0);
    if (!scenes)
        return;
    connect(scenes, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
            &cNorthEastCornerForm::SceneIndexesChanged, Qt::QueuedConnection);
    connect(scenes, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
            &cNorthEastCornerForm::SceneHeaderChanged, Qt::QueuedConnection);
}

void cNorthEastCornerForm::SetSceneName(const QString& name)
{
    if (mNextWidget)
        mNextLines.Show(name);
}

// Unlike the north-west slot there is no test for an unchanged number, so even a first call for
// scene 0 lays out the lines.
void cNorthEastCornerForm::SceneIndexesChanged(UWORD, UWORD, UWORD, UWORD GoSceneNumber)
{
    mGoSceneNumber = GoSceneNumber;
    SetSceneName(SceneName(mServices, mGoSceneNumber));
}

void cNorthEastCornerForm::SceneHeaderChanged(UWORD SceneNumber)
{
    if (SceneNumber == mGoSceneNumber)
        SetSceneName(SceneName(mServices, mGoSceneNumber));
}

// The next scene's lines turn red and green again with the north-west go timer. The null tests
// here and below matter on the processing type, which has a toolbar but no scene panel.
void cNorthEastCornerForm::GoTimerStarted()
{
    if (mNextWidget)
        SetLineStyle(mNextLines, cGoRed);
}

void cNorthEastCornerForm::GoTimerComplete()
{
    if (mNextWidget)
        SetLineStyle(mNextLines, cGreen);
}

void cNorthEastCornerForm::AnimateSceneIndication(bool AnimateDown)
{
    if (!mNextWidget)
        return;
    // A request that comes during a slide starts no second one, so two animations never drive the
    // panel's position at once.
    if (!mAnimation)
    {
        mAnimation = Slide(mNextWidget, AnimateDown, this);
        connect(mAnimation, &QAbstractAnimation::finished, this, &cNorthEastCornerForm::FinishedAnimating);
        connect(mAnimation, &QObject::destroyed, this, &cNorthEastCornerForm::AnimationDeleted);
        mAnimation->start(QAbstractAnimation::DeleteWhenStopped);
    }
    mNextWidget->show();
}

void cNorthEastCornerForm::FinishedAnimating()
{
    // Lets the next request start a slide; the finished one deletes itself, as it was started with
    // DeleteWhenStopped.
    mAnimation = nullptr;
}

void cNorthEastCornerForm::AnimationDeleted()
{
    mAnimation = nullptr;
}
