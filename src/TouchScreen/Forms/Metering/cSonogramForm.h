#pragma once

// The dual sonogram with its controls: three sensitivity presets or a
// custom gain range (two boxes showing the range 18 dB higher, Apply and
// Cancel), "Reset history", and the frequency of the engine's signal
// generator. The form decides the gain range the display maps onto its
// colours. GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cDualSonogramWidget;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;

class cSonogramForm : public cFormBase
{
    Q_OBJECT

public:
    enum eSensitivity : UBYTE
    {
        eCustom = 0,
        eLow = 1,
        eMed = 2,
        eHigh = 3,
    };
    // The boxes show the range this much higher (1/256 dB).
    static constexpr SWORD cDisplayOffset = 4608;
    static constexpr UWORD cBoxLowest = 0x3800;
    static constexpr UWORD cBoxHighest = 0x9200;
    static constexpr UWORD cHighestMinimum = 0x8800;
    static constexpr UWORD cLowestMaximum = 0x4200;
    static constexpr UWORD cMinimumGap = 0xA00;

    // services outlive the form.
    cSonogramForm(const cTouchScreenServices& services, QWidget* parent);
    ~cSonogramForm() override;

    void SetSensitivityButtonsToState();
    void ResetTextFields();
    void ResetSonogram(SWORD minimum, SWORD maximum, bool clear);

    UBYTE GetSensitivityState() const { return mSensitivityState; }
    void SetSensitivityState(UBYTE state) { mSensitivityState = state; }
    SWORD GetAppliedMinimum() const { return mAppliedMinimum; }
    SWORD GetAppliedMaximum() const { return mAppliedMaximum; }
    cDualSonogramWidget* GetSonogram() const { return mSonogram; }
    cSwitchWidget* GetCustomButton() const { return mCustomButton; }
    cSwitchWidget* GetLowButton() const { return mLowButton; }
    cSwitchWidget* GetMedButton() const { return mMedButton; }
    cSwitchWidget* GetHighButton() const { return mHighButton; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cSwitchWidget* GetResetButton() const { return mResetButton; }
    cLabeledComponent* GetMinGainComponent() const { return mMinGainComponent; }
    cLabeledComponent* GetMaxGainComponent() const { return mMaxGainComponent; }
    cLabeledComponent* GetFrequencyComponent() const { return mFrequencyComponent; }
    cValueWidget* GetMinGainBox() const { return mMinGainBox; }
    cValueWidget* GetMaxGainBox() const { return mMaxGainBox; }
    cUserControlDriverWrapper* GetMinGainDriver() const { return mMinGainDriver; }
    cUserControlDriverWrapper* GetMaxGainDriver() const { return mMaxGainDriver; }
    cListSelectionWidget* GetSignalTypeList() const { return mSignalTypeList; }

public slots:
    void CustomPressed();
    void LowPressed();
    void MedPressed();
    void HighPressed();
    void ApplyPressed();
    void CancelPressed();
    void ResetPressed();
    void MinGainChanged();
    void MaxGainChanged();
    void SignalTypeComboChanged(int NewIndex);

private:
    const cTouchScreenServices& mServices;
    cSwitchWidget* MakeButton(const char* label, QRect geometry, const char* style);
    bool UserIsEditing(cValueWidget* box) const;
    // The custom range of the boxes, smaller word first, at least the gap apart.
    void ApplyBoxes();

    UBYTE mSensitivityState = eMed;
    SWORD mAppliedMinimum = 0;
    SWORD mAppliedMaximum = 0;
    cDualSonogramWidget* mSonogram = nullptr;
    cTextDisplay* mSensitivityLabel = nullptr;
    cSwitchWidget* mCustomButton = nullptr;
    cSwitchWidget* mLowButton = nullptr;
    cSwitchWidget* mMedButton = nullptr;
    cSwitchWidget* mHighButton = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cLabeledComponent* mMinGainComponent = nullptr;
    cLabeledComponent* mMaxGainComponent = nullptr;
    cLabeledComponent* mFrequencyComponent = nullptr;
    cValueWidget* mMinGainBox = nullptr;
    cValueWidget* mMaxGainBox = nullptr;
    cValueWidget* mFrequencyBox = nullptr;
    cUserControlDriverWrapper* mMinGainDriver = nullptr;
    cUserControlDriverWrapper* mMaxGainDriver = nullptr;
    cUserControlDriverWrapper* mFrequencyDriver = nullptr;
    cListSelectionWidget* mSignalTypeList = nullptr;
    cListboxControlDriverWrapper* mSignalTypeDriver = nullptr;
};
