#pragma once

// A page of delay editors: every channel of some strip types in rows of
// eight on a flickable grid, framed by a panel. It passes its show and hide,
// configuration changes, the chosen display units and the air temperature
// on to the grid. GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QList>
#include <QRect>

class cChannelDelayWidgetContainer;
class cStyledPanel;
class cTouchScreenServices;

class cChannelDelayForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr UBYTE cEditorsPerRow = 8;

    // services are borrowed and outlive the form.
    cChannelDelayForm(const cTouchScreenServices& services, QRect Geometry, QList<eChannelStripType> Types,
                      QWidget* Parent);
    ~cChannelDelayForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    void DelayUnitsChanged(UBYTE Index);
    void SetTemperature(float Temperature);

    cStyledPanel* GetBackgroundPanel() const { return mBackgroundPanel; }
    cChannelDelayWidgetContainer* GetContainer() const { return mChannelDelayWidgetContainer; }

public slots:
    void ConfigurationChanged();

private:
    void CreateChannelDelayWidgetContainer(const QList<eChannelStripType>& Types);

    const cTouchScreenServices& mServices;
    cStyledPanel* mBackgroundPanel = nullptr;
    cChannelDelayWidgetContainer* mChannelDelayWidgetContainer = nullptr;
};
