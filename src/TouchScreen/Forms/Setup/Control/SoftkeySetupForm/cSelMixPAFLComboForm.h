#pragma once

// The kind of a PAFL-combination soft key ("Sel Mix PAFL", "Mix PAFL" or
// "Sel PAFL") and, if any, a scene the key recalls as well. A plain widget
// the soft-key setup page places in a frame; its lists' popups open on the
// owner form. GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"

#include <QString>
#include <QWidget>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cTouchScreenServices;
class iUIStyles;

class cSelMixPAFLComboForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr UWORD cNoScene = 65535;

    // services are borrowed for the links made here.
    cSelMixPAFLComboForm(const cTouchScreenServices& services, cFormBase* owner, const QString& namePrefix,
                         QWidget* parent);
    ~cSelMixPAFLComboForm() override;

    void Reset();
    void SetSelectedComboType(ePAFLComboType type);
    ePAFLComboType GetSelectedComboType() const;
    // 1 to 500 selects that scene; any other number "No Scene".
    void SetSelectedScene(UWORD sceneNumber);
    // The scene number, or cNoScene.
    UWORD GetSelectedScene() const;

    cListSelectionWidget* GetTypeSelect() const { return mTypeSelect; }
    cListSelectionWidget* GetSceneSelect() const { return mSceneSelect; }

Q_SIGNALS:
    void FormControlsChanged();
    void PAFLComboTypeChanged(ePAFLComboType Type);

public Q_SLOTS:
    void SelectedTypeChanged(int Row);

private:
    void CreateUI(const iUIStyles& styles, cFormBase* owner);
    void CreateDrivers(const cTouchScreenServices& services, const QString& namePrefix);

    cLabeledComponent* mTypeSelectComponent = nullptr;
    cListSelectionWidget* mTypeSelect = nullptr;
    cLabeledComponent* mSceneSelectComponent = nullptr;
    cListSelectionWidget* mSceneSelect = nullptr;
    cListboxControlDriverWrapper* mTypeDriver = nullptr;
    cListboxControlDriverWrapper* mSceneDriver = nullptr;
};
