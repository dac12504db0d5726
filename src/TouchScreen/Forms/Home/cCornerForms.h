#pragma once

// The north-west and north-east corners of every touch screen. The
// north-west one shows the selected channel (Processing, Unified) and/or the
// current or last recalled scene (Settings, Unified, External), the
// north-east one the mix channel and/or the next scene. On a Unified screen
// the scene panels wait above the corner and slide down over the toolbars
// for a while when the scene changes or a Go is performed; a Go turns the
// scene names red for a moment. GUI thread only; the scene and preference
// clients report through queued connections.

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QPointer>
#include <QPropertyAnimation>

class QTimer;
class cChannelIndicationToolbarWidget;
class cMixChannelIndicationToolbarWidget;
class cStyledPanel;
class cTextDisplay;
class cTouchScreenServices;

// A scene panel's title and two name lines, and how a name is laid out on
// them: one line when it fits, else cut at a space (or a character) with
// the rest on line 2, shortened with "..." when still too wide.
struct sSceneNameLines
{
    cTextDisplay* mTitle = nullptr;
    cTextDisplay* mLine1 = nullptr;
    cTextDisplay* mLine2 = nullptr;
    void Show(const QString& name) const;
};

class cNorthWestCornerForm : public cFormBaseTouchScreenTypeAware, public iSceneIndicationCorner
{
    Q_OBJECT
public:
    static constexpr int cSlideMilliseconds = 400;
    static constexpr int cIndicationMilliseconds = 2500;
    static constexpr int cGoMilliseconds = 500;

    // services outlive the form.
    cNorthWestCornerForm(const cTouchScreenServices& services, eTouchScreenType Type, QWidget* Parent);
    ~cNorthWestCornerForm() override;

    void SetSceneAnimationSuppressed(bool suppressed) override { mScenesFormShown = suppressed; }
    void ConnectNorthEastCorner(QObject* northEast) override;
    void SetCurrentSceneName(const QString& name);
    void AnimateSceneIndication(bool AnimateDown);

    // For the tests.
    cStyledPanel* GetCurrentWidget() const { return mCurrentWidget; }
    cStyledPanel* GetLastSceneWidget() const { return mLastSceneWidget; }
    const sSceneNameLines& GetCurrentLines() const { return mCurrentLines; }
    const sSceneNameLines& GetLastLines() const { return mLastLines; }
    cChannelIndicationToolbarWidget* GetToolbar() const { return mToolbar; }
    QPropertyAnimation* GetAnimation() const { return mAnimation; }
    QTimer* GetIndicationTimer() const { return mIndicationTimer; }
    QTimer* GetGoTimer() const { return mGoTimer; }
    cPopupMessage* GetPermissionPopup() const { return mPermissionPopup; }
    bool IsGoPending() const { return mGoPending; }
    bool IsSceneChanged() const { return mSceneChanged; }

    bool mScenesFormShown = false;

signals:
    void StartAnimateSceneIndication(bool AnimateDown);
    void GoTimerStarted();
    void GoTimerComplete();

public slots:
    void SceneIndexesChanged(UWORD, UWORD CurrentSceneNumber, UWORD, UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void GoTimeout();
    void SceneGoButtonPressed();
    void HideSceneIndication();
    void ShowSceneIndication();
    void FinishedAnimating();
    void AnimationDeleted();
    void PermissionBlocked() override;
    void SceneDisplayLastRecalledChange(bool State);
    void SetLastSceneName();

private:
    const cTouchScreenServices& mServices;

    void CreateChannelIndicationToolbarWidget();
    void CreateCurrentSceneWidgets();
    void CreateLastSceneWidgets();
    void CreatePermissionBlockedPopup();
    void ShowChosenPanel();
    void ShowGo();

    UWORD mCurrentSceneNumber = 0;
    UWORD mGoSceneNumber = 0;
    bool mSceneChanged = false;
    bool mDisplayLastRecalled = false;
    bool mGoPending = false;
    bool mHidePending = false;
    QTimer* mIndicationTimer;
    QTimer* mGoTimer;
    cStyledPanel* mIndicatedPanel = nullptr;
    QPointer<QPropertyAnimation> mAnimation;
    cPopupMessage* mPermissionPopup = nullptr;
    cChannelIndicationToolbarWidget* mToolbar = nullptr;
    cStyledPanel* mCurrentWidget = nullptr;
    sSceneNameLines mCurrentLines;
    cStyledPanel* mLastSceneWidget = nullptr;
    sSceneNameLines mLastLines;
};

class cNorthEastCornerForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    // services outlive the form.
    cNorthEastCornerForm(const cTouchScreenServices& services, eTouchScreenType Type, QWidget* Parent);
    ~cNorthEastCornerForm() override;

    void SetSceneName(const QString& name);
    cStyledPanel* GetNextWidget() const { return mNextWidget; }
    const sSceneNameLines& GetNextLines() const { return mNextLines; }
    cMixChannelIndicationToolbarWidget* GetToolbar() const { return mToolbar; }
    QPropertyAnimation* GetAnimation() const { return mAnimation; }

public slots:
    void GoTimerStarted();
    void GoTimerComplete();
    void AnimateSceneIndication(bool AnimateDown);
    void SceneIndexesChanged(UWORD, UWORD, UWORD, UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void FinishedAnimating();
    void AnimationDeleted();

private:
    const cTouchScreenServices& mServices;

    void CreateMixChannelIndicationToolbarWidget();
    void CreateCurrentSceneWidgets();

    UWORD mGoSceneNumber = 0;
    QPointer<QPropertyAnimation> mAnimation;
    cMixChannelIndicationToolbarWidget* mToolbar = nullptr;
    cStyledPanel* mNextWidget = nullptr;
    sSceneNameLines mNextLines;
};
