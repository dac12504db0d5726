// A compressor curve bound to eleven drivers: give each driver the name of
// its network object (or hand them to a strip's back end once complete) and
// the graph follows one compressor.
import QtQuick 2.3
import KVQml 1.0
import KVDrivers 1.0
import "UtilMethods.js" as UtilMethods

ZEMCompGraph {
    id: kvnetZEMCompGraph

    property alias thresholdDriverAlias: thresholdDriver
    property alias gainDriverAlias: makeupGainDriver
    property alias bypassDriverAlias: bypassDriver
    property alias ratioDriverAlias: ratioDriver
    property alias depthDriverAlias: depthDriver
    property alias amplifier76InputDriverAlias: amplifier76InputDriver
    property alias amplifier76OutputDriverAlias: amplifier76OutputDriver
    property alias kneeDriverAlias: kneeDriver
    property alias typeDriverAlias: typeDriver
    property alias amplifier76RatioDriverAlias: amplifier76RatioDriver
    property alias amplifier76ABDriverAlias: amplifier76ABDriver

    threshold: UtilMethods.uwordToGain(thresholdDriver.network_value) / 256
    gain: UtilMethods.uwordToGain(makeupGainDriver.network_value) / 256
    bypass: !bypassDriver.value
    ratio: ratioDriver.network_value
    depth: UtilMethods.uwordToGain(depthDriver.network_value) / 256
    amplifier76InGain: UtilMethods.uwordToGain(amplifier76InputDriver.network_value) / 256
    amplifier76OutGain: UtilMethods.uwordToGain(amplifier76OutputDriver.network_value) / 256
    knee: kneeDriver.value
    type: typeDriver.integerValue
    amplifier76Ratio: amplifier76RatioDriver.integerValue
    amplifier76ABState: amplifier76ABDriver.value

    QtSignalSlotContinuousControllerDriver {
        id: thresholdDriver
        objectName: "thresholdDriver"
        Component.onCompleted: setRange(zemCompQMLBackEndAlias.minThresholdOffsetDB,
                                        zemCompQMLBackEndAlias.maxThresholdOffsetDB, false)
    }
    QtSignalSlotContinuousControllerDriver {
        id: makeupGainDriver
        objectName: "makeupGainDriver"
        Component.onCompleted: setRange(zemCompQMLBackEndAlias.minMakeupGainOffsetDB,
                                        zemCompQMLBackEndAlias.maxMakeupGainOffsetDB, false)
    }
    QtSignalSlotSwitchDriver {
        id: bypassDriver
        objectName: "bypassDriver"
    }
    QtSignalSlotContinuousControllerDriver {
        id: ratioDriver
        objectName: "ratioDriver"
        Component.onCompleted: setRange(0, zemCompQMLBackEndAlias.numberOfRatios, false)
    }
    QtSignalSlotContinuousControllerDriver {
        id: depthDriver
        objectName: "depthDriver"
        Component.onCompleted: setRange(zemCompQMLBackEndAlias.minDepthOffsetDB,
                                        zemCompQMLBackEndAlias.maxDepthOffsetDB, false)
    }
    QtSignalSlotContinuousControllerDriver {
        id: amplifier76InputDriver
        objectName: "amplifier76InputDriver"
        Component.onCompleted: setRange(zemCompQMLBackEndAlias.minA76InputOffsetDB,
                                        zemCompQMLBackEndAlias.maxA76InputOffsetDB, false)
    }
    QtSignalSlotContinuousControllerDriver {
        id: amplifier76OutputDriver
        objectName: "amplifier76OutputDriver"
        Component.onCompleted: setRange(zemCompQMLBackEndAlias.minA76OutputOffsetDB,
                                        zemCompQMLBackEndAlias.maxA76OutputOffsetDB, false)
    }
    QtSignalSlotSwitchDriver {
        id: kneeDriver
        objectName: "kneeDriver"
    }
    QtSignalSlotSwitchDriver {
        id: typeDriver
        objectName: "typeDriver"
    }
    QtSignalSlotSwitchDriver {
        id: amplifier76RatioDriver
        objectName: "amplifier76RatioDriver"
    }
    QtSignalSlotSwitchDriver {
        id: amplifier76ABDriver
        objectName: "amplifier76ABDriver"
    }
}
