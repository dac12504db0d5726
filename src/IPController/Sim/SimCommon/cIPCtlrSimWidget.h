#pragma once

// An on-screen copy of one IP remote controller, a Lumbra or a Fennix, with
// the named network objects a real controller has: a continuous controller
// per knob or fader, a soft switch and a soft LED per key, a screen per
// strip, the brightness object and the dimmer key (and on the Lumbra a push
// switch per knob). Every name is the widget's prefix (at most 15
// characters) followed by the object's own. The widget links nothing: its
// owner links the objects to the manager of the controller it stands for.
//
// GUI thread only; the drivers' objects are made and deleted under the
// message-pump lock.

#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"

#include <QSize>
#include <QString>

#include <memory>

class cExternalControllerManagerBase;
class cIPCtlrSimChannelStripBackend;
class cIPCtlrSimUtilityStripBackend;
class cQtSignalSlotIPCtlrBrightnessDriver;

enum eIPControllerType : int
{
    eIPCtlrSimLumbra = 1,
    eIPCtlrSimFennix = 2,
};

class cIPCtlrSimWidget : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(QObject* channelStrips READ channelStrips CONSTANT)
    Q_PROPERTY(QObject* utilityStrip READ utilityStrip CONSTANT)
    Q_PROPERTY(QObject* brightnessDriver READ brightnessDriver CONSTANT)

public:
    static constexpr int cMaximumPrefixLength = 15;
    static constexpr int cLayerKeys = 6;

    cIPCtlrSimWidget(eIPControllerType type, QSize size, float scalingFactor, QString namePrefix,
                     cExternalControllerManagerBase* externalControllerManager, QWidget* parent);
    ~cIPCtlrSimWidget() override;

    eIPControllerType GetType() const { return mType; }
    QSize GetDesignSize() const { return mSize; }
    float GetScalingFactor() const { return mScalingFactor; }
    const QString& GetNamePrefix() const { return mNamePrefix; }
    cExternalControllerManagerBase* GetExternalControllerManager() const { return mExternalControllerManager; }

    // The model's counts; 0 (traced "Unknown app type") for another model.
    int GetNumberOfChannelStrips() const;
    int GetViewKeyIndex() const;
    int GetLayerKeyStartIndex() const;
    // The strip width before scaling as a fraction of the design width.
    double GetStripWidthFactor() const;

    // The objects' names by zero-based index; empty (traced) out of range.
    QString GetCCNetObjectName(int index) const;
    QString GetSoftSwitchNetObjectName(int index) const;
    QString GetSoftLEDNetObjectName(int index) const;
    QString GetLCDScreenNetObjectName(int index) const;
    QString GetRotaryShiftSwitchNetObjectName(int index) const;
    QString GetBrightnessObjectName() const;
    QString GetDimmerSwitchNetObjectName() const;

    QObject* channelStrips() const;
    QObject* utilityStrip() const;
    QObject* brightnessDriver() const;
    QQmlObjectListModel<cIPCtlrSimChannelStripBackend>* GetChannelStrips() const { return mChannelStrips; }
    cIPCtlrSimUtilityStripBackend* GetUtilityStrip() const { return mUtilityStrip; }
    cQtSignalSlotIPCtlrBrightnessDriver* GetBrightnessDriver() const { return mBrightnessDriver.get(); }

private:
    // Builds the back ends and the brightness driver, sets the page's
    // context properties and loads the model's QML; once, by the
    // constructor: the objects' names are unique in the registry.
    void SetupQML();
    int Limit(int lumbra, int fennix) const;
    QString Name(const char* pattern, int index, int limit, const char* outOfRange) const;

    eIPControllerType mType;
    QSize mSize;
    float mScalingFactor;
    QString mNamePrefix;
    cExternalControllerManagerBase* mExternalControllerManager;
    QQmlObjectListModel<cIPCtlrSimChannelStripBackend>* mChannelStrips = nullptr;
    cIPCtlrSimUtilityStripBackend* mUtilityStrip = nullptr;
    std::unique_ptr<cQtSignalSlotIPCtlrBrightnessDriver> mBrightnessDriver;
};
