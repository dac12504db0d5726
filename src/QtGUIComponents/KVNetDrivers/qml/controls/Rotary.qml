import QtQuick 2.12
import KVQml 1.0

// A knob over a continuous back end ("driver": value 0..1, setValue, and
// for external control displayAsConnected and requestToggleExternalControl;
// zeroValue places the zero tick). The body and the pointer are the
// graphics factory's: the "*ON*" body with its orange rim and glow while
// the control is attached to the surface's rotary, "*DISABLED*" while
// disabled, "*OFF*" otherwise and without a driver. The pointer turns from
// -135 to +135 degrees. With drawTicks, a driver's zero point shows as a
// line from the knob's circle out to the edge; indicatorStyle adds an arc
// along the knob's rim from the start of the travel (1) or from twelve
// o'clock (2) to the pointer, in indicatorColour.
Item {
    id: rotary

    property QtObject driver: null
    property string style: "GREY"
    property real scaleFactor: 1.0
    property bool drawTicks: true
    property bool tftConnectable: false
    property bool enableMouseControl: false
    property int indicatorStyle: 0
    property color indicatorColour: Qt.rgba(70 / 255, 70 / 255, 70 / 255, 190 / 255)
    property color zeroPointColour: "white"
    property real radialInset: 1.5
    property string baseOffImageSource: "image://graphicsfactory/ROTARY_GLOW_" + style + "*OFF*"
    property string baseOnImageSource: "image://graphicsfactory/ROTARY_GLOW_" + style + "*ON*"
    property string disabledImageSource: "image://graphicsfactory/ROTARY_GLOW_" + style + "*DISABLED*"
    property string dialImageSource: "image://graphicsfactory/ROTARY_DIAL"
    property alias mouseAreaAlias: dragArea

    readonly property bool connected: driver !== null && driver.displayAsConnected === true
    readonly property real position: driver === null || isNaN(Number(driver.value)) ? 0
                                         : Math.max(0, Math.min(1, Number(driver.value)))
    readonly property real angle: -135 + 270 * position
    readonly property bool hasZero: driver !== null && typeof driver.zeroValue === "number"
    readonly property real zeroPosition: hasZero && !isNaN(driver.zeroValue)
                                         ? Math.max(0, Math.min(1, driver.zeroValue)) : 0
    // Every picture of the knob, loaded.
    readonly property bool ready: dial.ready

    // The knob is square, centred; the glow takes 10 units on every side.
    readonly property real side: Math.max(1, Math.min(width, height))
    readonly property real glowInset: 10 * scaleFactor
    readonly property real knobSide: Math.max(1, side - 2 * glowInset)

    implicitWidth: 60 * scaleFactor
    implicitHeight: 60 * scaleFactor

    // Zero tick, body, pointer and arc, drawn as one picture.
    RotaryDialItem {
        id: dial
        anchors.fill: parent
        bodySource: !rotary.enabled ? rotary.disabledImageSource
                                    : rotary.connected ? rotary.baseOnImageSource : rotary.baseOffImageSource
        dialSource: rotary.dialImageSource
        angle: rotary.angle
        glowInset: rotary.glowInset
        scaleFactor: rotary.scaleFactor
        zeroShown: rotary.drawTicks && rotary.hasZero
        zeroPosition: rotary.zeroPosition
        indicatorStyle: rotary.indicatorStyle
        indicatorColour: rotary.indicatorColour
        zeroPointColour: rotary.zeroPointColour
        radialInset: rotary.radialInset
    }

    ControlDragArea {
        id: dragArea
        anchors.fill: parent
        enabled: rotary.enabled
        driver: rotary.driver
        tftConnectable: rotary.tftConnectable
        enableMouseControl: rotary.enableMouseControl
    }
}
