#pragma once

// The scene chooser on its own: the labelled list of the 500 scenes, by
// number 1 to 500. A plain widget; its list's popup opens on the owner form.
// GUI thread only.

#include "KVNet/Core/KVTypes.h"

#include <QString>
#include <QWidget>

class cFormBase;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cTextDisplay;
class cTouchScreenServices;
class iUIStyles;

class cPatchSelectForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr UWORD cNumberOfScenes = 500;

    // services are borrowed for the links made here.
    cPatchSelectForm(const cTouchScreenServices& services, QString namePrefix, cFormBase* owner, QWidget* parent);
    ~cPatchSelectForm() override;

    void Reset();
    // 1 to 500; any other number is traced and changes nothing.
    void SetSelectedPatch(UWORD sceneNumber);

    UWORD mSelectedPatch = 1;

    cListSelectionWidget* GetPatchSelect() const { return mPatchSelect; }

Q_SIGNALS:
    void FormControlsChanged();

private Q_SLOTS:
    void SelectedPatchChanged();

private:
    void CreateUI(const iUIStyles& styles);
    void CreateDrivers(const cTouchScreenServices& services, const QString& namePrefix);
    void ConnectSignalSlots();

    cFormBase* mOwner = nullptr;
    cTextDisplay* mPatchLabel = nullptr;
    cListSelectionWidget* mPatchSelect = nullptr;
    cListboxControlDriverWrapper* mPatchDriver = nullptr;
};
