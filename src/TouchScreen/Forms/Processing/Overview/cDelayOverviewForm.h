#pragma once

// The delay block of the channel overview: the selected channel's delay in
// the display units chosen for inputs or mixes, and a "Bypassed" notice.
// Its controls link straight to the engine's delay intermediate of the
// channel and move with the selection; its own object brings the units and
// the air temperature from the engine's "Delay Settings", so distances use
// the speed of sound at that temperature.
//
// GUI thread; the driver object receives on the message pump.

#include "KVNet/Core/cNetObject.h"
#include "TouchScreen/Forms/Processing/Overview/cOverviewBlockPanels.h"

#include <string>

class cChannel;
class cDelayOverviewForm;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cDelayOverviewFormDriver : public cNetObject
{
public:
    static constexpr UWORD P_TEMPERATURE = PARAMETER_BASE;
    static constexpr UWORD P_UNITS = PARAMETER_BASE + 1;

    cDelayOverviewFormDriver(const char* name, cDelayOverviewForm* panel);
    ~cDelayOverviewFormDriver() override;

    // A short payload is refused with a trace; units above the table are ignored.
    void EntrypointMessage(cKVNetMessage& message) override;

private:
    cDelayOverviewForm* mPanel;
};

class cDelayOverviewForm : public cOverviewBlockPanel
{
    Q_OBJECT

public:
    // The input panel is half height (120 x 131), the mix panel full (120 x 267).
    cDelayOverviewForm(const cTouchScreenServices& services, bool isInput, QWidget* parent);
    ~cDelayOverviewForm() override;

    void Init(QString prefix);
    void CreateAssignments();
    // Degrees C: the distance units' speed of sound.
    void SetTemperature(float degrees);
    // An entry of the delay units table; any other is ignored.
    void SetUnits(UBYTE units);
    void CreateDynamicAssignments(UBYTE remove);

    cChannel* GetChannel() const { return mChannel; }
    cValueWidget* GetDelayValue() const { return mDelayValue; }
    cTextDisplay* GetBypassedText() const { return mBypassedText; }
    cSwitchWidget* GetBypassSwitch() const { return mBypassSwitch; }
    cDelayOverviewFormDriver* GetDriver() const { return mDriver; }
    cUserControlDriverWrapper* GetDelayWrapper() const { return mDelayWrapper; }
    // The delay intermediate of a channel, behind the engine prefix; empty
    // for a channel without one.
    std::string DelayObjectName(const cChannel* channel) const;

public slots:
    void ChangeChannel(cChannel* channel);
    void BypassChanged();
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

private:
    void CreateUI(const QString& prefix);
    void ForgetChannel(int channelType);

    bool mIsInput;
    cValueWidget* mDelayValue = nullptr;
    cTextDisplay* mBypassedText = nullptr;
    cChannel* mChannel = nullptr;
    cDelayOverviewFormDriver* mDriver = nullptr;
    cUserControlDriverWrapper* mDelayWrapper = nullptr;
    cSwitchControlDriverWrapper* mBypassWrapper = nullptr;
    cSwitchWidget* mBypassSwitch = nullptr;
};
