#pragma once

// The delay options' content: the display units of input and of mix (or
// PAFL) delays and the air temperature, all kept in the engine's "Delay
// Settings" and bound to it both ways, so every screen shows the same. The
// list of the owner's kind is editable, the other follows its parameter
// disabled; the temperature field is editable only while that list shows a
// distance. The form reports each units and temperature value it receives
// or sets; its owner passes them on to its delay editors. GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;

class cDelayUnitsForm : public cFormBase
{
    Q_OBJECT

public:
    enum eDelayUnitsChannelType : int
    {
        INPUT_DELAYS = 0,
        MIX_DELAYS = 1,
        PAFL_DELAYS = 2,
    };

    // services are borrowed for the links made here.
    cDelayUnitsForm(const cTouchScreenServices& services, eDelayUnitsChannelType Kind, QWidget* Parent);
    ~cDelayUnitsForm() override;

    cLabeledComponent* GetInputUnitsCombo() const { return mInputUnitsCombo; }
    cLabeledComponent* GetMixUnitsCombo() const { return mMixUnitsCombo; }
    cLabeledComponent* GetTemperatureTextField() const { return mTemperatureTextField; }
    cListSelectionWidget* GetInputUnitsList() const { return mInputUnitsList; }
    cListSelectionWidget* GetMixUnitsList() const { return mMixUnitsList; }
    cValueWidget* GetTemperatureField() const { return mTemperatureField; }
    cUserControlDriverWrapper* GetTemperatureDriver() const { return mTemperatureFieldDriver; }
    cListboxControlDriverWrapper* GetInputUnitsDriver() const { return mInputUnitsDriver; }
    cListboxControlDriverWrapper* GetMixUnitsDriver() const { return mMixUnitsDriver; }

    // "Input", "Mix", "PAFL"; empty for any other kind.
    static QString KindName(eDelayUnitsChannelType Kind);

signals:
    void DelayUnitsChanged(UBYTE Index);
    void TemperatureChanged(float Temperature);

public slots:
    void DelayUnitsComboChanged(int ComboIndex);
    void TemperatureFieldChanged();

private:
    void CreateUI(eDelayUnitsChannelType Kind);
    void CreateAssignments(eDelayUnitsChannelType Kind);
    cListSelectionWidget* CreateUnitsList(const QString& DriverName, cListboxControlDriverWrapper*& Driver);

    const cTouchScreenServices& mServices;
    cLabeledComponent* mInputUnitsCombo = nullptr;
    cLabeledComponent* mTemperatureTextField = nullptr;
    cLabeledComponent* mMixUnitsCombo = nullptr;
    cValueWidget* mTemperatureField = nullptr;
    cUserControlDriverWrapper* mTemperatureFieldDriver = nullptr;
    cListSelectionWidget* mInputUnitsList = nullptr;
    cListSelectionWidget* mMixUnitsList = nullptr;
    cListboxControlDriverWrapper* mInputUnitsDriver = nullptr;
    cListboxControlDriverWrapper* mMixUnitsDriver = nullptr;
};
