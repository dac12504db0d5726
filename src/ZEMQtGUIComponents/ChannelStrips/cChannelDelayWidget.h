#pragma once

// The editor tile of one channel's delay: the channel's type and number,
// its name, the delay in the display unit the user chose, and an In/Out
// switch, both bound both ways to the engine's delay front end of the
// channel ("Delay, Input Channel %02d - Intermediate" or "Delay, Mix Channel
// %02d - Intermediate"). Also the four display units of the delay tabs.
// GUI thread only; the drivers are made and deleted under the dispatch lock
// by their wrappers.

#include "KVNet/Core/KVTypes.h"

#include <QSize>
#include <QString>
#include <QWidget>

class cChannel;
class cExternalControllerManagerBase;
class cKVCCFormat;
class cLabeledComponent;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

// A display unit of the delays: its name and the format of the delay word.
struct sDelayUnitFormat
{
    QString mName;
    const cKVCCFormat* mFormat;
};

// Milliseconds, metres, feet, samples; the row is the unit passed to the
// editors and lists.
constexpr int cDelayUnitCount = 4;
extern const sDelayUnitFormat gDelayUnitFormats[cDelayUnitCount];

class cChannelDelayWidget : public QWidget
{
    Q_OBJECT

public:
    // Delay words: samples at 96 kHz, inputs up to 32767, mixes up to 65535.
    static constexpr UWORD cInputDelayMaximum = 32767;
    static constexpr UWORD cMixDelayMaximum = 65535;

    // Controllers: what the value is lent to on the surface (null: never lent).
    cChannelDelayWidget(UBYTE DelayUnits, float Temperature, QSize Size, cChannel* Channel,
                        cExternalControllerManagerBase* Controllers, QWidget* Parent);
    ~cChannelDelayWidget() override;

    // The speed of sound in metres a second at an air temperature in degrees
    // Celsius, in single precision: 331.3 + 0.606 T.
    static double SpeedOfSound(float Temperature);

    void CreateUI(UBYTE DelayUnits, float Temperature, cExternalControllerManagerBase* Controllers);
    // remove is the link command's remove flag (0 makes the links).
    void CreateAssignments(UBYTE Remove);
    void SetTemperature(float Temperature);
    // A unit outside the table is refused with a trace.
    void DelayUnitsChanged(UBYTE Index);

    cChannel* GetChannel() const { return mChannel; }
    cValueWidget* GetValueWidget() const { return mValueWidget; }
    cSwitchWidget* GetBypassSwitch() const { return mBypassSwitch; }
    cTextDisplay* GetNameDisplay() const { return mNameDisplay; }
    cTextDisplay* GetTypeLabel() const { return mTypeLabel; }
    cLabeledComponent* GetLabeledComponent() const { return mLabeledComponent; }
    cUserControlDriverWrapper* GetValueDriverWrapper() const { return mValueDriverWrapper; }
    // The front end this tile links to, empty when it links nothing.
    std::string FrontEndName() const;

public slots:
    void ChannelNameChanged(QString NewName);

private:
    bool IsInput() const;
    bool IsMix() const;
    QString TypeLabelText() const;

    cChannel* mChannel;
    cTextDisplay* mNameDisplay = nullptr;
    cValueWidget* mValueWidget = nullptr;
    cLabeledComponent* mLabeledComponent = nullptr;
    cUserControlDriverWrapper* mValueDriverWrapper = nullptr;
    cSwitchWidget* mBypassSwitch = nullptr;
    cSwitchControlDriverWrapper* mBypassDriverWrapper = nullptr;
    cStyledPanel* mBackground = nullptr;
    cTextDisplay* mTypeLabel = nullptr;
};
