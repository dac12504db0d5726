/*
 * Builds the drivers behind one channel strip or the utility strip and lends them to QML as plain
 * QObject pointers. The constructors ask the widget for each network object name, so the widget's
 * type and prefix must be set before a back end is made. Two small factories turn a name into a
 * switch driver or a continuous controller; LEDs use the switch driver too. After construction the
 * set of drivers stays fixed until the back end is destroyed.
 */
#include "IPController/Sim/SimCommon/cIPCtlrSimStripBackends.h"

#include "IPController/Sim/SimCommon/cIPCtlrSimWidget.h"
#include "IPController/Sim/SimCommon/cQtSignalSlotLCDScreenDriver.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"

#include <QByteArray>
#include <QString>

namespace IPCtlrSimStrips
{
// Every key and LED: scanned on each tick, its read signal every 50th read.
constexpr UBYTE cReadDivider = 50;

// The local 8-bit copy of the name is a temporary that lives until make_unique returns, so the
// pointer is valid throughout the driver's constructor.
std::unique_ptr<cQtSignalSlotSwitchDriver> Switch(const QString& name)
{
    return std::make_unique<cQtSignalSlotSwitchDriver>(name.toLocal8Bit().constData(), cReadDivider, true);
}

// The full 16-bit range, not a level control.
std::unique_ptr<cQMLContinuousControllerBackend> Controller(const QString& name, const cIPCtlrSimWidget& widget)
{
    return std::make_unique<cQMLContinuousControllerBackend>(name.toLocal8Bit().constData(), 0, 65535, false,
                                                             widget.GetExternalControllerManager());
}
} // namespace IPCtlrSimStrips

using namespace IPCtlrSimStrips;

cIPCtlrSimChannelStripBackend::cIPCtlrSimChannelStripBackend(int stripIndex, cIPCtlrSimWidget* widget, QObject* parent)
    : QObject(parent)
    , mStripIndex(stripIndex)
{
    // Upper keys take the first block of indices and lower keys the next, one strip count further
    // on. Strip 2 has keys 2 and 8 on a Lumbra with 6 strips, but 2 and 10 on a Fennix with 8.
    const int strips = widget->GetNumberOfChannelStrips();
    mUpperSwitch = Switch(widget->GetSoftSwitchNetObjectName(stripIndex));
    mLowerSwitch = Switch(widget->GetSoftSwitchNetObjectName(stripIndex + strips));
    mUpperLED = Switch(widget->GetSoftLEDNetObjectName(stripIndex));
    mLowerLED = Switch(widget->GetSoftLEDNetObjectName(stripIndex + strips));
    mMainController = Controller(widget->GetCCNetObjectName(stripIndex), *widget);
    // The Lumbra has a second bank of controllers, offset by the strip count: strip 2 uses
    // controllers 2 and 8. On the Fennix both pointers stay null.
    if (widget->GetType() == eIPCtlrSimLumbra)
    {
        mShiftController = Controller(widget->GetCCNetObjectName(stripIndex + strips), *widget);
        mRotarySwitch = Switch(widget->GetRotaryShiftSwitchNetObjectName(stripIndex));
    }
    mLCDScreen =
        std::make_unique<cQtSignalSlotLCDScreenDriver>(widget->GetLCDScreenNetObjectName(stripIndex).toLocal8Bit());
}

// Defaulted here because deleting through the unique_ptrs needs the complete driver types, which
// the header only declares.
cIPCtlrSimChannelStripBackend::~cIPCtlrSimChannelStripBackend() = default;

QObject* cIPCtlrSimChannelStripBackend::upperSwitchDriver() const
{
    return mUpperSwitch.get();
}

QObject* cIPCtlrSimChannelStripBackend::lowerSwitchDriver() const
{
    return mLowerSwitch.get();
}

QObject* cIPCtlrSimChannelStripBackend::upperLEDDriver() const
{
    return mUpperLED.get();
}

QObject* cIPCtlrSimChannelStripBackend::lowerLEDDriver() const
{
    return mLowerLED.get();
}

QObject* cIPCtlrSimChannelStripBackend::mainContinuousControllerBackend() const
{
    return mMainController.get();
}

// Null unless the widget is a Lumbra, so QML has to allow for that.
QObject* cIPCtlrSimChannelStripBackend::shiftContinuousControllerBackend() const
{
    return mShiftController.get();
}

QObject* cIPCtlrSimChannelStripBackend::lcdScreenDriver() const
{
    return mLCDScreen.get();
}

cIPCtlrSimUtilityStripBackend::cIPCtlrSimUtilityStripBackend(cIPCtlrSimWidget* widget, QObject* parent)
    : QObject(parent)
{
    mDimmerSwitch = Switch(widget->GetDimmerSwitchNetObjectName());
    mViewSwitch = Switch(widget->GetSoftSwitchNetObjectName(widget->GetViewKeyIndex()));
    mViewLED = Switch(widget->GetSoftLEDNetObjectName(widget->GetViewKeyIndex()));
    // Layer keys follow the strip keys: indices 12 to 17 on the Lumbra and 16 to 21 on the Fennix.
    // The view key comes right after them.
    const int first = widget->GetLayerKeyStartIndex();
    for (int layer = 0; layer < cIPCtlrSimWidget::cLayerKeys; ++layer)
    {
        mLayerSwitches.push_back(Switch(widget->GetSoftSwitchNetObjectName(first + layer)));
        mLayerLEDs.push_back(Switch(widget->GetSoftLEDNetObjectName(first + layer)));
    }
}

cIPCtlrSimUtilityStripBackend::~cIPCtlrSimUtilityStripBackend() = default;

QObject* cIPCtlrSimUtilityStripBackend::dimmerSwitchDriver() const
{
    return mDimmerSwitch.get();
}

QObject* cIPCtlrSimUtilityStripBackend::viewSwitchDriver() const
{
    return mViewSwitch.get();
}

QObject* cIPCtlrSimUtilityStripBackend::viewLEDDriver() const
{
    return mViewLED.get();
}

// Makes a fresh list on each call, in layer order, so entry n here and entry n of layerLEDDrivers
// belong to the same key. The pointers remain owned by this object.
QList<QObject*> cIPCtlrSimUtilityStripBackend::layerSwitchDrivers() const
{
    QList<QObject*> drivers;
    for (const auto& driver : mLayerSwitches)
        drivers.append(driver.get());
    return drivers;
}

QList<QObject*> cIPCtlrSimUtilityStripBackend::layerLEDDrivers() const
{
    QList<QObject*> drivers;
    for (const auto& driver : mLayerLEDs)
        drivers.append(driver.get());
    return drivers;
}
