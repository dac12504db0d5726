import QtQuick 2.12
import KVDrivers 1.0
import KVQml 1.0

// The gate's curve with its threshold and depth handles over the graph's
// four drivers, which the strip's back end names: threshold and depth
// (gain words), the gate's "in" and its type (0 gate, 1 ducker). Until the
// threshold and depth drivers are named the graph shows its bare scale and
// takes no touches.
Item {
    id: gateGraph

    property alias thresholdDriverAlias: thresholdDriver
    property alias depthDriverAlias: depthDriver
    property alias bypassDriverAlias: bypassDriver
    property alias typeDriverAlias: typeDriver
    property alias graphAlias: graph
    property alias drawScale: graph.drawScale
    property alias style: graph.style
    property real scaleFactor: 1.0

    implicitWidth: 460 * scaleFactor
    implicitHeight: 230 * scaleFactor

    QtSignalSlotContinuousControllerDriver {
        id: thresholdDriver
    }
    QtSignalSlotContinuousControllerDriver {
        id: depthDriver
    }
    QtSignalSlotSwitchDriver {
        id: bypassDriver
    }
    QtSignalSlotSwitchDriver {
        id: typeDriver
    }

    GateGraphBackEnd {
        id: graph
        anchors.fill: parent
        enabled: gateGraph.enabled
        scaleFactor: gateGraph.scaleFactor
        thresholdDriver: thresholdDriver
        depthDriver: depthDriver
        bypassDriver: bypassDriver
        typeDriver: typeDriver
    }
}
