#pragma once

// The strip of the metering screens: above the number, the channel's level
// meter (one bar, two for a pair) and, for channels with dynamics, a
// compressor gain-reduction meter and, for inputs, a small gate indicator,
// fed by the metering repeater through meter drivers named after the strip.
// Input and mix strips show the meter point chosen for them on the
// metering screen and follow that choice.
//
// GUI thread; the meter drivers receive their values on the message pump.

#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cMeteringSourcesSlaveQObject.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

class cChannel;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class QSpacerItem;

class cChannelStripWithMeters : public cChannelStripWidget
{
    Q_OBJECT

public:
    // The longest network object name.
    static constexpr int cLongestDriverName = 63;

    // name: the prefix of the meter drivers' names; sources may be null.
    cChannelStripWithMeters(cChannel* channel, QString name, bool showTypePrefix, cMeteringSourcesSlaveQObject* sources,
                            int minimumWidth, int meterWidth, QWidget* parent);
    // The channel of key is looked up in channels (null: none).
    cChannelStripWithMeters(sChannelStripKey key, cChannelManager* channels, QString name, bool showTypePrefix,
                            cMeteringSourcesSlaveQObject* sources, int minimumWidth, int meterWidth, QWidget* parent);

    void LinkMainMeter(sMeterPoint point);
    void UnlinkMainMeter();
    void LinkGRMeters();
    void SetDynamicName(QString name, UBYTE index) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The driver names, empty where there is no driver.
    static QString DriverName(const QString& prefix, const QString& keyText, const char* meter);
    cStereoReadyMeterContainer* GetMainMeter() const { return mMeters; }
    cStereoReadyMeterDriverWrapper* GetMainMeterDriver() const { return mMainMeterDriver; }
    cMeterWidget* GetCompGRMeter() const { return mCompGRMeter; }
    cMeterWidgetDriverWrapper* GetCompGRMeterDriver() const { return mCompGRMeterDriver; }
    cMeterWidget* GetGateGRMeter() const { return mGateGRMeter; }
    cMeterWidgetDriverWrapper* GetGateGRMeterDriver() const { return mGateGRMeterDriver; }
    QSpacerItem* GetGRSpacer() const { return mGRSpacer; }

public slots:
    void ChangeMeteringSourceType(eMeterType NewSourcePoint,
                                  cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Init(const QString& name, cMeteringSourcesSlaveQObject* sources);
    cMeterWidget* NewGRMeter(const QString& name, const char* meter, cMeterWidgetDriverWrapper*& driver);

    cChannel* mChannel = nullptr;
    cStereoReadyMeterContainer* mMeters = nullptr;
    cStereoReadyMeterDriverWrapper* mMainMeterDriver = nullptr;
    cMeterWidget* mCompGRMeter = nullptr;
    cMeterWidgetDriverWrapper* mCompGRMeterDriver = nullptr;
    cMeterWidget* mGateGRMeter = nullptr;
    cMeterWidgetDriverWrapper* mGateGRMeterDriver = nullptr;
    QSpacerItem* mGRSpacer = nullptr;
    int mMeterWidth = 0;
};
