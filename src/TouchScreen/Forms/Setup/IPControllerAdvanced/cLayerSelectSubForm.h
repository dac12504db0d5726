#pragma once

// One labelled "Layer" list of the layers of the IP controller selected on
// one side ("1" up to its number of layers), for the soft-key functions that
// target a layer. The list follows the side's number of layers; every
// repopulation selects layer 1 again. FormControlsChanged follows the user's
// picks only, never the sub-form's own selections.
//
// GUI thread only; the manager's layer-count signal arrives queued.

#include "KVNet/Core/KVTypes.h"

#include <QWidget>

class cFormBase;
class cIPCtlrUIManager;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cTouchScreenServices;

class cLayerSelectSubForm : public QWidget
{
    Q_OBJECT

public:
    // services are borrowed for the links made here.
    cLayerSelectSubForm(const cTouchScreenServices& services, cFormBase* owner, bool dedodUri, QWidget* parent);
    ~cLayerSelectSubForm() override;

    // Takes the manager's number of layers again and repopulates.
    void Reset();
    void PopulateLayerCombo();
    // Layer 1 is 0.
    UBYTE GetSelectedLayerIndex() const;
    void SetSelectedLayerIndex(UBYTE layer);

    UBYTE GetNumberOfLayers() const { return mNumberOfLayers; }
    cListSelectionWidget* GetLayerSelect() const { return mLayerSelect; }

signals:
    void FormControlsChanged();

public slots:
    void NumberOfLayersChanged(UBYTE NumberOfLayers);
    void LayerNumberSelectionChanged(int Index);

private:
    void CreateUI(const cTouchScreenServices& services);
    UBYTE ManagerLayers() const;

    cFormBase* mOwnerForm;
    bool mDedodUri;
    cIPCtlrUIManager* mUIManager;
    cLabeledComponent* mLayerComponent = nullptr;
    cListSelectionWidget* mLayerSelect = nullptr;
    cListboxControlDriverWrapper* mLayerSelectDriver = nullptr;
    UBYTE mNumberOfLayers = 1;
    // The index last selected, by the sub-form or the user.
    int mOwnIndex = 0;
};
