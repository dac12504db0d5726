/*
 * Adds an assignment switch at the top of a channel strip's body. The base constructor must have
 * finished before Init runs, since Init inserts the switch into the layout made there; the control
 * driver is attached later by a separate call.
 */
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWithAssignmentButton.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"

#include <QSpacerItem>
#include <QVBoxLayout>

// At scale 1 the 27 passed as minimum width gives way to the 4 + 54 + 4 = 62 that a horizontal
// name plate needs.
cChannelStripWithAssignmentSwitch::cChannelStripWithAssignmentSwitch(cChannel* channel, bool showTypePrefix,
                                                                     QWidget* parent)
    : cChannelStripWidget(channel, false, true, showTypePrefix, false, Qt::Horizontal,
                          int(27 * cScreenScaling::GetScalingFactor()), parent, false)
{
    Init();
}

cChannelStripWithAssignmentSwitch::cChannelStripWithAssignmentSwitch(sChannelStripKey key, cChannelManager* channels,
                                                                     bool showTypePrefix, QWidget* parent)
    : cChannelStripWidget(key, channels, false, true, showTypePrefix, false, Qt::Horizontal,
                          int(27 * cScreenScaling::GetScalingFactor()), parent, false)
{
    Init();
}

cChannelStripWithAssignmentSwitch::~cChannelStripWithAssignmentSwitch() = default;

// An empty key leaves the base without a body layout; the switch is then a direct child of the
// strip and is not laid out.
void cChannelStripWithAssignmentSwitch::Init()
{
    QVBoxLayout* body = PanelLayout();
    mSwitch = new cSwitchWidget(body ? body->parentWidget() : this);
    if (!body)
        return;
    body->setContentsMargins(4, 8, 4, 4);
    body->insertWidget(0, mSwitch, 1, Qt::AlignHCenter);
    body->insertItem(1, new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    mSwitchDriver = nullptr;
}

// Works once per strip: a second call is traced and keeps the first driver, whatever name it
// passes.
void cChannelStripWithAssignmentSwitch::CreateSwitchWidgetDriver(const char* name)
{
    if (mSwitchDriver)
    {
        KV_ERR("SwitchWidgetDriver already exists!");
        return;
    }
    mSwitchDriver = new cSwitchControlDriverWrapper(mSwitch, name);
}
