import QtQuick 2.12

// A rotary on a continuous back end: its value as an arc from 225 degrees;
// dragging up or down moves it.
Item {
    id: knob
    property QtObject backend: null
    property string label: ""
    property bool centreZero: false
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    readonly property real value: backend ? backend.value : 0
    width: 40 * s
    height: 40 * s

    Canvas {
        id: arc
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var r = Math.min(width, height) / 2 - 3 * knob.s
            ctx.lineWidth = 3 * knob.s
            ctx.strokeStyle = "#3c3c3c"
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, 0.75 * Math.PI, 2.25 * Math.PI)
            ctx.stroke()
            ctx.strokeStyle = "#f0a020"
            ctx.beginPath()
            var start = knob.centreZero ? 1.5 * Math.PI : 0.75 * Math.PI
            var end = 0.75 * Math.PI + knob.value * 1.5 * Math.PI
            ctx.arc(width / 2, height / 2, r, Math.min(start, end), Math.max(start, end))
            ctx.stroke()
        }
        Connections {
            target: knob
            function onValueChanged() { arc.requestPaint() }
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.6
        height: width
        radius: width / 2
        color: "#505050"
    }
    Text {
        visible: knob.label !== ""
        anchors.top: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: knob.label
        color: "#d1d3d4"
        font.family: "Arial"
        font.pointSize: 12 * knob.fs
    }
    MouseArea {
        anchors.fill: parent
        property real lastY: 0
        onPressed: lastY = mouse.y
        onPositionChanged: {
            if (!knob.backend)
                return
            var next = Math.max(0, Math.min(1, knob.backend.value + (lastY - mouse.y) / (150 * knob.s)))
            knob.backend.setValue(next)
            lastY = mouse.y
        }
    }
}
