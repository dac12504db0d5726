#pragma once

// The inputs' "Delay" tab: one page of every input's delay editor and the
// "Input Delay Options" popup, whose units and temperature reach every
// editor. A new input configuration rebuilds the editors. GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cChannelDelayForm;
class cDelayUnitsForm;
class cFormContextMenu;
class cTouchScreenServices;

class cInputDelayForm : public cFormBase
{
    Q_OBJECT

public:
    // services are borrowed and outlive the form.
    cInputDelayForm(const cTouchScreenServices& services, QWidget* Parent);
    ~cInputDelayForm() override;

    cChannelDelayForm* GetChannelDelayForm() const { return mChannelDelayForm; }
    cFormContextMenu* GetOptionsPopup() const { return mOptionsPopup; }
    cDelayUnitsForm* GetUnitsForm() const { return mUnitsForm; }

public slots:
    void DelayUnitsChanged(UBYTE Index);
    void SetTemperature(float Temperature);

private:
    void CreateSetupMenuPopup(const cTouchScreenServices& services);

    cChannelDelayForm* mChannelDelayForm = nullptr;
    UWORD mOptionsPopupSize[2] = {0, 0};
    cFormContextMenu* mOptionsPopup = nullptr;
    cDelayUnitsForm* mUnitsForm = nullptr;
};
