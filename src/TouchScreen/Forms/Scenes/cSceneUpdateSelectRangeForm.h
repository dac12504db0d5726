#pragma once

// The scene update's "Scene Update Range" popup: a first and a last scene,
// "From" and "To" ("1" to "500", driven by the surface's rotary when
// touched), their names, and "Apply" (only while To is not below From) or
// "Close". It keeps the two choices between displays and reports opening and
// closing through DisplayingState. GUI thread.

#include "KVNet/Core/KVTypes.h"

#include <QRect>
#include <QWidget>

class cFormBase;
class cSceneManagerIntermediateClient;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUserControlDataRepresenter;
class cValueWidget;

class cSceneUpdateSelectRangeForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr char cStartFieldName[] = "Scene Form Update Scenes Start Field";
    static constexpr char cEndFieldName[] = "Scene Form Update Scenes End Field";
    static constexpr int cLinearRange = 2000;
    static constexpr int cLocalLayer = 2;

    // parent is borrowed and shows the popup on its local layer; client names
    // the scenes (the holder's when null).
    // services outlive the form.
    cSceneUpdateSelectRangeForm(const cTouchScreenServices& services, cFormBase* parent,
                                cSceneManagerIntermediateClient* client = nullptr);
    ~cSceneUpdateSelectRangeForm() override;

    void Display();
    // The chosen scene numbers (0 to 499).
    UWORD GetStartScene() const;
    UWORD GetEndScene() const;
    QRect GetDisplayRect() const { return mDisplayRect; }
    cValueWidget* GetStartBox() const { return mStartSceneValue; }
    cValueWidget* GetEndBox() const { return mEndSceneValue; }
    cUserControlDataRepresenter* GetStartRepresenter() const { return mStartSceneRepresenter; }
    cUserControlDataRepresenter* GetEndRepresenter() const { return mEndSceneRepresenter; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cTextDisplay* GetStartName() const { return mStartSceneName; }
    cTextDisplay* GetEndName() const { return mEndSceneName; }

signals:
    void DisplayingState(bool Showing, bool ApplyChanges);

public slots:
    void Close(bool ApplyChanges);
    void ApplyButtonPressed() { Close(true); }
    void CancelButtonPressed() { Close(false); }
    void ExternalCloseRequest(QPoint Point);
    void StartSceneSelectedDataChanged(UWORD SceneNumber);
    void EndSceneSelectedDataChanged(UWORD SceneNumber);

private:
    void UpdateApply();
    QString SceneName(UWORD scene) const;

    cFormBase* mParentForm;
    cSceneManagerIntermediateClient* mClient;
    cStyledPanel* mMainPanel = nullptr;
    cValueWidget* mStartSceneValue = nullptr;
    cValueWidget* mEndSceneValue = nullptr;
    cUserControlDataRepresenter* mStartSceneRepresenter = nullptr;
    cUserControlDataRepresenter* mEndSceneRepresenter = nullptr;
    cTextDisplay* mStartSceneName = nullptr;
    cTextDisplay* mEndSceneName = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    QRect mDisplayRect;
};
