import QtQuick 2.12

// A strip's on/off indicator: a rounded frame in its colour, dim (opacity
// 0.2) while off, round its legend in the strip's text colour; optionally
// struck through. The legend dims while off too, but only so far that it
// still reads over the strip (3 : 1 at least): an indicator that is off
// still says what it is. A filled indicator is a lit key while on: the
// whole frame takes its colour and the legend turns white, so that it is
// seen at a glance across a bank.
Item {
    id: indicator
    property color colour: "white"
    property color textColour: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
    property string label: ""
    property bool on: false
    property bool struck: false
    property bool filled: false
    readonly property bool lit: filled && on
    readonly property real s: owner.screenScalingFactor
    height: text.contentHeight + 9 * s

    Rectangle {
        id: frame
        objectName: indicator.objectName + "Frame"
        anchors.fill: parent
        color: indicator.lit ? indicator.colour : "transparent"
        radius: 5 * indicator.s
        border.width: 2 * indicator.s
        border.color: indicator.colour
        opacity: indicator.on ? 1 : 0.2
    }
    Canvas {
        visible: indicator.struck
        anchors.fill: parent
        opacity: frame.opacity
        property bool value: indicator.on
        onValueChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = indicator.colour
            ctx.lineWidth = 3
            ctx.beginPath()
            ctx.moveTo(2, height - 2)
            ctx.lineTo(width - 2, 2)
            ctx.stroke()
        }
    }
    ReadableText {
        id: text
        objectName: "Legend"
        anchors.centerIn: parent
        // The frame's width: its letters may touch the frame's sides, as
        // they do at full size.
        room: indicator.width + 2
        fillsRoom: false
        font.family: rootRectangle.fontFamily
        // At least 8 pixels, the smallest text that reads.
        font.pixelSize: Math.max(8, 8 * indicator.s)
        color: indicator.lit ? "white" : indicator.textColour
        opacity: indicator.on ? 1 : 0.8
        text: indicator.label
    }
}
