/*
 * Holds the drivers of a strip in smart pointers and offers them to QML through read-only
 * properties. Both classes fill those pointers in their constructors and never replace them, which
 * is what allows the properties to be CONSTANT without a change signal. The getters lend plain
 * pointers, so whatever reads them must be gone before the back end is. C++ callers have typed
 * getters for the rotary switch and the screen.
 */
#pragma once

// The simulated controller's strips as QML sees them: each channel strip's
// keys, LEDs, knobs or fader and screen, and the utility strip's dimmer,
// view and layer keys. Each back end makes its drivers under the names the
// widget gives and deletes them (and so their objects) when it goes.
//
// GUI thread only.

#include <QList>
#include <QObject>

#include <memory>
#include <vector>

// Forward declarations suffice for pointers and keep the driver headers out of this one. They also
// force the constructors, the destructors and the getters that convert to QObject* into the source
// file, where the types are complete.
class cIPCtlrSimWidget;
class cQMLContinuousControllerBackend;
class cQtSignalSlotLCDScreenDriver;
class cQtSignalSlotSwitchDriver;
class QString;

class cIPCtlrSimChannelStripBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* upperSwitchDriver READ upperSwitchDriver CONSTANT)
    Q_PROPERTY(QObject* lowerSwitchDriver READ lowerSwitchDriver CONSTANT)
    Q_PROPERTY(QObject* upperLEDDriver READ upperLEDDriver CONSTANT)
    Q_PROPERTY(QObject* lowerLEDDriver READ lowerLEDDriver CONSTANT)
    Q_PROPERTY(QObject* mainContinuousControllerBackend READ mainContinuousControllerBackend CONSTANT)
    Q_PROPERTY(QObject* shiftContinuousControllerBackend READ shiftContinuousControllerBackend CONSTANT)
    Q_PROPERTY(QObject* lcdScreenDriver READ lcdScreenDriver CONSTANT)

public:
    // stripIndex is zero-based.
    cIPCtlrSimChannelStripBackend(int stripIndex, cIPCtlrSimWidget* widget, QObject* parent);
    // Must stay out of line: an inline default would have to delete incomplete driver types.
    ~cIPCtlrSimChannelStripBackend() override;

    QObject* upperSwitchDriver() const;
    QObject* lowerSwitchDriver() const;
    QObject* upperLEDDriver() const;
    QObject* lowerLEDDriver() const;
    QObject* mainContinuousControllerBackend() const;
    // Null on the Fennix.
    QObject* shiftContinuousControllerBackend() const;
    QObject* lcdScreenDriver() const;

    int GetStripIndex() const { return mStripIndex; }
    // Null on the Fennix. This switch has no Qt property, so C++ is its route out of the class.
    cQtSignalSlotSwitchDriver* GetRotaryShiftSwitchDriver() const { return mRotarySwitch.get(); }
    cQtSignalSlotLCDScreenDriver* GetLCDScreenDriver() const { return mLCDScreen.get(); }

private:
    // Fixes which indices the strip's names are built from; set once by the constructor.
    int mStripIndex;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mUpperSwitch;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mLowerSwitch;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mUpperLED;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mLowerLED;
    std::unique_ptr<cQMLContinuousControllerBackend> mMainController;
    // Set together with mRotarySwitch, on the Lumbra alone; otherwise both are null.
    std::unique_ptr<cQMLContinuousControllerBackend> mShiftController;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mRotarySwitch;
    std::unique_ptr<cQtSignalSlotLCDScreenDriver> mLCDScreen;
};

// Unlike a channel strip, this has no index: the widget supplies the positions of the view key and
// the first layer key for its model.
class cIPCtlrSimUtilityStripBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* dimmerSwitchDriver READ dimmerSwitchDriver CONSTANT)
    Q_PROPERTY(QObject* viewSwitchDriver READ viewSwitchDriver CONSTANT)
    Q_PROPERTY(QObject* viewLEDDriver READ viewLEDDriver CONSTANT)
    Q_PROPERTY(QList<QObject*> layerSwitchDrivers READ layerSwitchDrivers CONSTANT)
    Q_PROPERTY(QList<QObject*> layerLEDDrivers READ layerLEDDrivers CONSTANT)

public:
    cIPCtlrSimUtilityStripBackend(cIPCtlrSimWidget* widget, QObject* parent);
    ~cIPCtlrSimUtilityStripBackend() override;

    QObject* dimmerSwitchDriver() const;
    QObject* viewSwitchDriver() const;
    QObject* viewLEDDriver() const;
    QList<QObject*> layerSwitchDrivers() const;
    QList<QObject*> layerLEDDrivers() const;

private:
    std::unique_ptr<cQtSignalSlotSwitchDriver> mDimmerSwitch;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mViewSwitch;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mViewLED;
    // Filled in step with mLayerLEDs, one pair per layer, so equal positions in the two vectors
    // mean the same key.
    std::vector<std::unique_ptr<cQtSignalSlotSwitchDriver>> mLayerSwitches;
    std::vector<std::unique_ptr<cQtSignalSlotSwitchDriver>> mLayerLEDs;
};
