#pragma once

// What a scene soft key does: recall one chosen scene, go (with or without
// Auto Increment), store, insert a new scene, update, next or previous; for
// the recall, which scene (numbers 1 to 500). A plain widget the soft-key
// setup pages place in a frame; its lists' popups open on the owner form.
//
// GUI thread only.

#include "KVNet/Core/KVTypes.h"

#include <QList>
#include <QString>
#include <QWidget>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class iUIStyles;

enum eSceneControlFormControlMode : int
{
    SCENE_CONTROL_SPECIFIC_SCENE_RECALL = 0,
    SCENE_CONTROL_GO = 1,
    SCENE_CONTROL_STORE = 2,
    SCENE_CONTROL_NEW = 3,
    SCENE_CONTROL_UPDATE = 4,
    SCENE_CONTROL_NEXT = 5,
    SCENE_CONTROL_PREVIOUS = 6,
};

class cSceneControlForm : public QWidget
{
    Q_OBJECT

public:
    static const QList<eSceneControlFormControlMode> SURFACE_SCENE_CONTROL_MODES;
    static const QList<eSceneControlFormControlMode> DEDODURI_SCENE_CONTROL_MODES;
    static const QList<eSceneControlFormControlMode> RECALL_ONLY_SCENE_CONTROL_MODES;
    static constexpr UWORD cNumberOfScenes = 500;

    // The allowed modes are distinct and hold mode 0.
    // services are borrowed for the links made here.
    cSceneControlForm(const cTouchScreenServices& services, cFormBase* owner, const QString& namePrefix,
                      QList<eSceneControlFormControlMode> allowedModes, QWidget* parent);
    ~cSceneControlForm() override;

    void Reset();
    // A mode not allowed is traced and changes nothing.
    void SetMode(eSceneControlFormControlMode mode);
    eSceneControlFormControlMode GetMode() const;
    void SetAndNext(bool andNext);
    bool GetAndNext() const;
    // 1 to 500; any other number is traced and changes nothing.
    void SetSelectedPatch(UWORD sceneNumber);

    // The selected scene number, 1 to 500, as the hosts read it.
    UWORD mSelectedPatch = 1;

    cListSelectionWidget* GetModeSelect() const { return mModeSelect; }
    cListSelectionWidget* GetPatchSelect() const { return mPatchSelect; }
    cTextDisplay* GetPatchLabel() const { return mPatchLabel; }
    cSwitchWidget* GetAndNextButton() const { return mAndNextButton; }

Q_SIGNALS:
    void FormControlsChanged();

public Q_SLOTS:
    void ModeChanged(int Row);

private Q_SLOTS:
    void SelectedPatchChanged();

private:
    void CreateUI(const iUIStyles& styles);
    void CreateDrivers(const cTouchScreenServices& services, const QString& namePrefix);
    void ConnectSignalSlots();
    void ApplyVisibility(eSceneControlFormControlMode mode);

    cFormBase* mOwner = nullptr;
    QList<eSceneControlFormControlMode> mAllowedModes;
    cLabeledComponent* mModeComponent = nullptr;
    cListSelectionWidget* mModeSelect = nullptr;
    cSwitchWidget* mAndNextButton = nullptr;
    cTextDisplay* mPatchLabel = nullptr;
    cListSelectionWidget* mPatchSelect = nullptr;
    cListboxControlDriverWrapper* mModeDriver = nullptr;
    cListboxControlDriverWrapper* mPatchDriver = nullptr;
};
