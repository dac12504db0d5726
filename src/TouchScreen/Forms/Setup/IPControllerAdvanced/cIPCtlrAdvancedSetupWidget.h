#pragma once

// The drawing of one IP controller model, Lumbra or Fennix, in QML: every
// channel strip with its keys, LCD screen and knobs or fader, and the
// utility strip with the layer keys and the view key. Each control is
// filled and labelled by its function on the side manager's UI layer; a
// touch reports the control's index. Only the drawing of the selected
// model listens to the manager; it writes nothing to any unit.
//
// GUI thread only; the manager's signals from the message pump arrive
// queued.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "ZEMCommon/IPControllers/cIPCtlrManager.h"

#include <QMetaObject>
#include <QString>

#include <vector>

template<typename T>
class QQmlObjectListModel;
class cChannel;
class cColourAndTextObject;
class cIPCtlrContinuousControllerSetting;
class cIPCtlrStripBackend;
class cIPCtlrUIManager;
class cSoftSetting;
class cTouchScreenServices;

class cIPCtlrAdvancedSetupWidget : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(QObject* channelStrips READ GetChannelStripsObject CONSTANT)
    Q_PROPERTY(cIPCtlrStripBackend* utilityStrip READ GetUtilityStrip CONSTANT)

public:
    enum eChannelStripControlType
    {
        UPPER_KEY = 0,
        LOWER_KEY = 1,
        CONTINUOUS_CONTROLLER_MAIN = 2,
        CONTINUOUS_CONTROLLER_SHIFT = 3,
        TOTAL_NUM_CHANNEL_STRIP_CONTROL_TYPES = 4
    };
    Q_ENUM(eChannelStripControlType)

    // services outlive the widget.
    cIPCtlrAdvancedSetupWidget(const cTouchScreenServices& services, cIPCtlrUIManager* manager,
                               eIPControllerManagerType type, QWidget* parent);
    ~cIPCtlrAdvancedSetupWidget() override;

    void ListenToSignals(bool listen);
    bool IsListening() const { return !mConnections.empty(); }
    void RefreshControls();

    QQmlObjectListModel<cIPCtlrStripBackend>* GetChannelStrips() const { return mChannelStrips; }
    QObject* GetChannelStripsObject() const;
    cIPCtlrStripBackend* GetUtilityStrip() const { return mUtilityStrip; }
    eIPControllerManagerType GetManagerType() const { return mManagerType; }
    // The object a key or a knob or fader is drawn with; null where none.
    cColourAndTextObject* KeyObject(UWORD index) const;
    cColourAndTextObject* ControllerObject(UWORD index) const;

    static QString BuildSwitchDescriptionText1(const cSoftSetting& setting);
    static QString BuildSwitchDescriptionText2(const cSoftSetting& setting);
    static QString BuildCCDescriptionText1(const cIPCtlrContinuousControllerSetting& setting);
    static QString BuildCCDescriptionText2(const cIPCtlrContinuousControllerSetting& setting);

    Q_INVOKABLE int getNumberOfChannelStrips() const { return mNumberOfChannelStrips; }
    Q_INVOKABLE int getLayerKeyStartIndex() const { return mLayerKeyStartIndex; }
    Q_INVOKABLE int getViewKeyIndex() const { return mViewKeyIndex; }
    Q_INVOKABLE void continuousControllerWidgetPressed(int index);
    Q_INVOKABLE void switchWidgetPressed(int index);

signals:
    void SwitchWidgetPressed(int Index);
    void ContinuousControllerWidgetPressed(int Index);

public slots:
    void SwitchSettingChangedSlot(UBYTE LayerIndex, UWORD SwitchIndex);
    void CCSettingChangedSlot(UBYTE LayerIndex, UWORD CCIndex);
    void UILayerChangedSlot(UBYTE LayerIndex);
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

private:
    const cTouchScreenServices& mServices;

    void SetupStripsBackend();
    void InitialiseMembers();
    void SetupQML();
    bool Shows(UBYTE layer) const;
    static void Write(cColourAndTextObject& object, const QString& text1, const QString& text2);
    static void FollowChannelColour(cColourAndTextObject& object, cChannel* channel);

    cIPCtlrUIManager* mUIManager;
    eIPControllerManagerType mManagerType;
    QQmlObjectListModel<cIPCtlrStripBackend>* mChannelStrips = nullptr;
    cIPCtlrStripBackend* mUtilityStrip = nullptr;
    UWORD mNumberOfSoftKeys = 0;
    UWORD mNumberOfContinuousControllers = 0;
    UBYTE mNumberOfChannelStrips = 0;
    UBYTE mLayerKeyStartIndex = 0;
    UBYTE mViewKeyIndex = 0;
    std::vector<QMetaObject::Connection> mConnections;
};
