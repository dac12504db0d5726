import QtQuick 2.12

// A knob over a continuous back end ("driver": value 0..1, setValue, and
// for external control displayAsConnected and requestToggleExternalControl;
// zeroValue places the zero tick). The body and the pointer are the
// graphics factory's: the "*ON*" body with its orange rim and glow while
// the control is attached to the surface's rotary, "*DISABLED*" while
// disabled, "*OFF*" otherwise and without a driver. The pointer turns from
// -135 to +135 degrees; the zero tick shows in the ring the glow leaves
// free around the knob.
Item {
    id: rotary

    property QtObject driver: null
    property string style: "GREY"
    property real scaleFactor: 1.0
    property bool drawTicks: true
    property bool tftConnectable: false
    property bool enableMouseControl: false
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
    // Every picture of the knob, loaded.
    readonly property bool ready: body.status === Image.Ready && dial.status === Image.Ready

    // The knob is square, centred; the glow takes 10 units on every side.
    readonly property real side: Math.max(1, Math.min(width, height))
    readonly property real glowInset: 10 * scaleFactor
    readonly property real knobSide: Math.max(1, side - 2 * glowInset)

    implicitWidth: 60 * scaleFactor
    implicitHeight: 60 * scaleFactor

    // The dial's picture at the size of the ring: its pointer is a tick
    // across the ring, turned about the knob's centre.
    Image {
        id: zeroTick
        visible: rotary.drawTicks && rotary.hasZero
        width: 2 * rotary.glowInset
        height: 2 * rotary.glowInset
        x: rotary.width / 2 - rotary.glowInset
        y: (rotary.height - rotary.side) / 2
        source: visible ? rotary.dialImageSource : ""
        sourceSize.width: Math.max(1, Math.round(width))
        sourceSize.height: Math.max(1, Math.round(height))
        transform: Rotation {
            origin.x: rotary.glowInset
            origin.y: rotary.side / 2
            angle: rotary.hasZero ? -135 + 270 * Math.max(0, Math.min(1, rotary.driver.zeroValue)) : 0
        }
    }

    Image {
        id: body
        x: (rotary.width - rotary.side) / 2
        y: (rotary.height - rotary.side) / 2
        width: rotary.side
        height: rotary.side
        source: !rotary.enabled ? rotary.disabledImageSource
                                : rotary.connected ? rotary.baseOnImageSource : rotary.baseOffImageSource
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
    }

    // Only the pointer's strip of the dial's picture is drawn and turned,
    // so a turn redraws little around it.
    Image {
        id: dial
        visible: rotary.enabled
        readonly property real stripWidth: Math.max(2, Math.round(4 * rotary.scaleFactor))
        x: rotary.width / 2 - stripWidth / 2
        y: (rotary.height - rotary.knobSide) / 2
        width: stripWidth
        height: Math.round(rotary.knobSide / 2)
        source: rotary.dialImageSource
        sourceSize.width: Math.round(rotary.knobSide)
        sourceSize.height: Math.round(rotary.knobSide)
        // Unscaled, centred and from the top: the picture's middle strip.
        fillMode: Image.Pad
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignTop
        transform: Rotation {
            origin.x: dial.stripWidth / 2
            origin.y: rotary.knobSide / 2
            angle: rotary.angle
        }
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
