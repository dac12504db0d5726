#pragma once

// A strip with a switch at its top; the owning form links the switch's
// driver by name to the parameter that assigns the channel.
//
// GUI thread only.

#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

class cSwitchControlDriverWrapper;
class cSwitchWidget;

class cChannelStripWithAssignmentSwitch : public cChannelStripWidget
{
    Q_OBJECT

public:
    cChannelStripWithAssignmentSwitch(cChannel* channel, bool showTypePrefix, QWidget* parent);
    cChannelStripWithAssignmentSwitch(sChannelStripKey key, cChannelManager* channels, bool showTypePrefix,
                                      QWidget* parent);
    ~cChannelStripWithAssignmentSwitch() override;

    // Once; a second call is traced and keeps the first driver.
    void CreateSwitchWidgetDriver(const char* name);

    cSwitchWidget* GetSwitch() const { return mSwitch; }
    cSwitchControlDriverWrapper* GetSwitchDriver() const { return mSwitchDriver; }

private:
    void Init();

    cSwitchWidget* mSwitch = nullptr;
    cSwitchControlDriverWrapper* mSwitchDriver = nullptr;
};
