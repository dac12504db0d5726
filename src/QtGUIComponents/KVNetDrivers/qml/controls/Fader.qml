import QtQuick 2.12

// A fader over a continuous back end: the graphics factory's background
// and knob of "style" ("FADER_STYLE_DEFAULT" unless set), the knob moved
// over the travel (the height less the knob) by the driver's value 0..1
// and following a vertical drag. The glow, the knob's highlighted picture,
// lies over the knob while the control is attached to the surface's rotary
// and, with glowOnTouch, while it is held.
Item {
    id: fader

    property QtObject driver: null
    property string style: "FADER_STYLE_DEFAULT"
    property real scaleFactor: 1.0
    property real knobHeight: 40 * scaleFactor
    property bool tftConnectable: false
    property bool enableMouseControl: true
    property bool glowOnTouch: false
    property alias faderKnob: knob
    property alias faderBackground: background
    property alias glow: glowImage
    property alias touchArea: dragArea

    readonly property bool connected: driver !== null && driver.displayAsConnected === true
    readonly property real position: driver === null || isNaN(Number(driver.value)) ? 0
                                         : Math.max(0, Math.min(1, Number(driver.value)))
    readonly property real travel: Math.max(0, height - knobHeight)
    readonly property bool ready: background.status === Image.Ready && knob.status === Image.Ready

    implicitWidth: 40 * scaleFactor
    implicitHeight: 200 * scaleFactor

    Image {
        id: background
        anchors.fill: parent
        source: "image://graphicsfactory/" + fader.style + " BACKGROUND"
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
    }

    Image {
        id: knob
        x: 0
        y: (1 - fader.position) * fader.travel
        width: fader.width
        height: fader.knobHeight
        source: "image://graphicsfactory/" + fader.style
                + (fader.enabled && fader.driver !== null ? " ACTIVE" : " INACTIVE") + " KNOB"
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
    }

    Image {
        id: glowImage
        anchors.fill: knob
        visible: fader.enabled && (fader.connected || (fader.glowOnTouch && dragArea.pressed))
        source: visible ? "image://graphicsfactory/" + fader.style + " HIGHLIGHTED KNOB" : ""
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
    }

    ControlDragArea {
        id: dragArea
        anchors.fill: parent
        enabled: fader.enabled
        driver: fader.driver
        tftConnectable: fader.tftConnectable
        enableMouseControl: fader.enableMouseControl
        verticalOnly: true
        pixelsPerTravel: fader.travel
    }
}
