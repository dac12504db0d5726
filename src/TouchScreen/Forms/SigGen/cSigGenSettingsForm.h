#pragma once

// The signal generator's controls as a group other forms place in their
// panels: the signal type list, the level and frequency boxes, the mute
// switch and the output meter. Every group names its own network objects
// under the prefix its host gives and links them to the engine's one
// "Signal Generator Manager" and to the "Metering Repeater", so that all
// groups show and change the one generator. The group keeps no value.
// GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QString>

class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;

class cSigGenSettingsForm : public cFormBase
{
    Q_OBJECT

public:
    // The longest network object name, in the 8-bit encoding.
    static constexpr int cLongestNetObjectName = 63;
    // The generator's words: frequency 4 x 2^(word / 4608) Hz, level
    // (word - 0x8000) / 256 dB.
    static constexpr UWORD cLowestLevelWord = 0x3800;
    static constexpr UWORD cHighestLevelWord = 0x9200;
    static constexpr UWORD cLowestFrequencyWord = 10699;
    static constexpr UWORD cHighestFrequencyWord = 56622;
    static constexpr int cNumberOfSignalTypes = 4;

    // services are borrowed and outlive the group.
    cSigGenSettingsForm(const cTouchScreenServices& services, QWidget* parent);
    ~cSigGenSettingsForm() override;

    // Builds the controls and their links once: namePrefix names the
    // objects, hostForm shows the list's popup. A name past the limit is
    // traced and that control gets no driver.
    void Init(QString namePrefix, cFormBase* hostForm);

    // "Sine", "White Noise", "Pink Noise", "Band Pass Noise".
    static const char* SignalTypeName(int index);

    cListSelectionWidget* GetSignalTypeList() const { return mSignalType; }
    cValueWidget* GetLevelBox() const { return mLevel; }
    cValueWidget* GetFrequencyBox() const { return mFrequency; }
    cSwitchWidget* GetMuteSwitch() const { return mMute; }
    cMeterWidget* GetMeter() const { return mOutputMeter; }
    cLabeledComponent* GetFrequencyField() const { return mFrequencyTextField; }
    cUserControlDriverWrapper* GetLevelDriver() const { return mLevelDriver; }
    cUserControlDriverWrapper* GetFrequencyDriver() const { return mFrequencyDriver; }

private slots:
    void SignalTypeComboChanged(int NewIndex);

private:
    void CreateAssignments();

    const cTouchScreenServices& mServices;
    // The object name of the pattern with the prefix, or empty after a trace.
    QByteArray NetName(const char* pattern) const;

    QByteArray mPrefix;
    cListboxControlDriverWrapper* mSignalTypeDriver = nullptr;
    cUserControlDriverWrapper* mLevelDriver = nullptr;
    cUserControlDriverWrapper* mFrequencyDriver = nullptr;
    cSwitchControlDriverWrapper* mMuteDriver = nullptr;
    cMeterWidgetDriverWrapper* mMeterDriver = nullptr;
    cLabeledComponent* mMuteButton = nullptr;
    cMeterWidget* mOutputMeter = nullptr;
    cLabeledComponent* mLevelTextField = nullptr;
    cLabeledComponent* mFrequencyTextField = nullptr;
    cLabeledComponent* mSignalTypeCombo = nullptr;
    cListSelectionWidget* mSignalType = nullptr;
    cValueWidget* mLevel = nullptr;
    cValueWidget* mFrequency = nullptr;
    cSwitchWidget* mMute = nullptr;
};
