#pragma once

// The South area's meter bank: a horizontally scrolled QML row of channel
// meter strips for the configured bank (inputs, FX sends and returns, mixes,
// or one of the four custom meter layouts), each strip a back end with its
// meter and dynamics drivers. The bank rebuilds on a new configuration, on
// an input or mixer configuration change that concerns it, and when the
// custom layout it shows changes; a rebuild waits, without blocking, until
// the system builder has worked off the links that may still name the old
// strips' objects.
//
// GUI thread only.

#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/South/cSouthConfigBase.h"
#include "TouchScreen/Forms/South/Views/Meters/cSouthMeterBackend.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QList>

#include <string>

class cBuilderIdleWait;
class cChannel;
class cTouchScreenServices;

class cSouthMeterDisplay : public cQQuickWidgetWithOwnContext, public cSouthConfigurable
{
    Q_OBJECT
    Q_INTERFACES(cSouthConfigurable)
    Q_PROPERTY(cSouthFXProxy* Channels READ Channels CONSTANT)
    Q_PROPERTY(int ViewIndex READ ViewIndex CONSTANT)
    Q_PROPERTY(eMeterType InputMeterPoint READ InputMeterPoint WRITE setInputMeterPoint NOTIFY InputMeterPointChanged)
    Q_PROPERTY(eMeterType MixMeterPoint READ MixMeterPoint WRITE setMixMeterPoint NOTIFY MixMeterPointChanged)
    Q_PROPERTY(bool quickWidgetVisible READ isVisible NOTIFY quickWidgetVisibleChanged)

public:
    using tLayout = QList<QList<sChannelStripKey>>;
    // A custom layout builds at most this many strips; the editor makes 48.
    static constexpr int cMaxLayoutStrips = 255;
    static constexpr qint64 cBuilderWaitLimitMs = 10000;

    // surfacePrefix: the surface's name prefix ("" in this process).
    // services outlive the view.
    cSouthMeterDisplay(const cTouchScreenServices& services, int view, const cSouthMeterConfigData* config,
                       const std::string& surfacePrefix, QWidget* parent = nullptr);
    ~cSouthMeterDisplay() override;

    cSouthFXProxy* Channels() const { return mProxy; }
    int ViewIndex() const { return mViewIndex; }
    eMeterType InputMeterPoint() const { return mInputMeterPoint; }
    eMeterType MixMeterPoint() const { return mMixMeterPoint; }
    QQmlObjectListModel<cSouthMeterBackend>* Strips() const { return mStrips; }
    const std::string& GetRepeaterName() const { return mRepeater; }
    bool IsBuilding() const { return mBuilding; }

    bool IsEQView() override { return false; }
    void Reconfigure() override;

    Q_INVOKABLE void BuildChannelObjectList(int Bank, int InputMeterPoint, int MixMeterPoint);
    void CreateChannelList(const QList<cChannel*>& channels, eMeterType inputPoint, eMeterType mixPoint);
    void CreateChannelList(const tLayout& layout, eMeterType inputPoint, eMeterType mixPoint);
    void ClearChannelList();
    // Builds again unless a build is running or waiting.
    void RebuildChannelObjectList(eSouthMeterBank bank, eMeterType inputPoint, eMeterType mixPoint);
    void SetChannels(int view, const tLayout& layout);
    void RebuildChannelObjectList(const tLayout& layout);

    // The channels a bank of the fixed kinds shows, in order.
    static QList<cChannel*> ChannelsOfBank(const cTouchScreenServices& services, eSouthMeterBank bank);

public Q_SLOTS:
    void InputConfigChanged();
    void MixerConfigChanged();
    void CustomMeterBankChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);
    void setInputMeterPoint(eMeterType MeterType);
    void setMixMeterPoint(eMeterType MeterType);

Q_SIGNALS:
    void InputMeterPointChanged(eMeterType MeterType);
    void MixMeterPointChanged(eMeterType MeterType);
    void quickWidgetVisibleChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const cTouchScreenServices& mServices;

    void EnsureLists();
    const cSouthMeterConfigData* MeterConfig() const;

    int mViewIndex;
    std::string mRepeater;
    bool mBuilding = true;
    QQmlObjectListModel<cSouthMeterBackend>* mStrips = nullptr;
    cSouthFXProxy* mProxy = nullptr;
    eMeterType mInputMeterPoint = eMeterNone;
    eMeterType mMixMeterPoint = eMeterNone;
    cBuilderIdleWait* mIdleWait;
};
