// A compressor's transfer curve drawn from its back end's pixel list: the
// curve (filled unless the fill is transparent), the make-up gain line,
// an optional scale and an optional threshold drag handle.
import QtQuick 2.3
import QtQuick.Window 2.2
import KVQml 1.0

Rectangle {
    id: zemCompGraph

    width: 50
    height: 50
    color: "transparent"
    border.color: "white"
    border.width: borderWidth

    property int borderWidth: 1
    property real threshold: 0
    property int ratio: 0
    property bool bypass: false
    property bool knee: false
    property real gain: 0
    property int type: 0
    property real depth: 0
    property int amplifier76Ratio: 1
    property bool amplifier76ABState: false
    property real amplifier76InGain: 0
    property real amplifier76OutGain: 0

    property color bypassedFill: Qt.rgba(0.5, 0.5, 0.5, 0.5)
    property color bypassedLine: Qt.rgba(0.5, 0.5, 0.5, 1)
    property color activeFill: Qt.rgba(0.42, 0.776, 1, 0.5)
    property color activeLine: Qt.rgba(0.42, 0.776, 1, 1)
    property color minorScaleLine: "gray"
    property color majorScaleLine: "white"
    property color currentFill: bypass ? bypassedFill : activeFill
    property color currentLine: bypass ? bypassedLine : activeLine
    property int lineWidth: 1

    property bool drawScale: false
    property bool enableDragHandle: false
    property bool drawDragHandle: false
    property string scaleFontFamily: ""
    property int scaleFontPixelSize: 10

    property alias zemCompQMLBackEndAlias: backEnd
    property alias compDragHandleCircle: dragHandle.circle

    signal thresholdUpdated(real thresholdParam)

    // The scale: a level's place across and up the graph.
    readonly property real scaleMargin: 1.5 * scaleFontPixelSize
    readonly property real levelRange: backEnd.maxDB - backEnd.minDB
    function levelX(v) { return (v - backEnd.minDB) / levelRange * width }
    function levelY(v) { return (1 - (v - backEnd.minDB) / levelRange) * height }

    ZEMCompQmlBackEnd {
        id: backEnd
        widthInPixels: zemCompGraph.width
        heightInPixels: zemCompGraph.height
        threshold: zemCompGraph.threshold
        ratio: zemCompGraph.ratio
        bypassed: zemCompGraph.bypass
        softKnee: zemCompGraph.knee
        makeUpGain: zemCompGraph.gain
        type: zemCompGraph.type
        depth: zemCompGraph.depth
        amplifier76Ratio: zemCompGraph.amplifier76Ratio
        amplifier76ABState: zemCompGraph.amplifier76ABState
        amplifier76InGain: zemCompGraph.amplifier76InGain
        amplifier76OutGain: zemCompGraph.amplifier76OutGain

        onMakeUpGainChanged: updateLineCalculation()
        onRatioChanged: updateLineCalculation()
        onThresholdChanged: updateLineCalculation()
        onSoftKneeChanged: updateLineCalculation()
        onTypeChanged: updateLineCalculation()
        onDepthChanged: updateLineCalculation()
        onAmplifier76RatioChanged: updateLineCalculation()
        onAmplifier76ABStateChanged: updateLineCalculation()
        onAmplifier76InGainChanged: updateLineCalculation()
        onAmplifier76OutGainChanged: updateLineCalculation()
        onBypassedChanged: curveCanvas.requestPaint()
        onYPixelCoordsChanged: curveCanvas.requestPaint()
        onYPixelMakeupGainChanged: curveCanvas.requestPaint()
    }

    Canvas {
        id: curveCanvas
        objectName: "curveCanvas"
        anchors.fill: parent
        anchors.margins: zemCompGraph.borderWidth

        // A request before the canvas has a window or a size is lost.
        onAvailableChanged: requestPaint()
        // The scene graph made again for a view shown again (after another
        // screen) starts without the curve painted before.
        Connections {
            target: curveCanvas.Window.window
            function onSceneGraphInitialized() { curveCanvas.requestPaint() }
        }
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.clearRect(0, 0, width, height)
            var points = backEnd.yPixelCoords
            if (points.length === 0)
                return
            ctx.lineWidth = zemCompGraph.lineWidth
            ctx.strokeStyle = zemCompGraph.bypassedLine
            ctx.beginPath()
            ctx.moveTo(0, points[0])
            for (var i = 0; i < points.length; ++i)
                ctx.lineTo(i, points[i])
            if (zemCompGraph.currentFill.a === 0) {
                ctx.stroke()
            } else {
                ctx.lineTo(width, height)
                ctx.stroke()
                ctx.lineTo(0, height)
                ctx.closePath()
                ctx.fillStyle = zemCompGraph.currentFill
                ctx.fill()
            }
            var offset = backEnd.yPixelMakeupGain
            ctx.strokeStyle = zemCompGraph.currentLine
            ctx.beginPath()
            ctx.moveTo(0, points[0] + offset)
            for (var j = 0; j < points.length; ++j)
                ctx.lineTo(j, points[j] + offset)
            ctx.stroke()
        }
    }

    Repeater {
        model: zemCompGraph.drawScale ? [-60, -40, -20, 0] : []
        Item {
            Text {
                text: modelData
                color: "white"
                font.family: zemCompGraph.scaleFontFamily
                font.pixelSize: zemCompGraph.scaleFontPixelSize
                x: zemCompGraph.levelX(modelData) - width / 2
                y: zemCompGraph.height - (zemCompGraph.scaleMargin + height) / 2
            }
            Text {
                text: modelData
                color: "white"
                font.family: zemCompGraph.scaleFontFamily
                font.pixelSize: zemCompGraph.scaleFontPixelSize
                x: (zemCompGraph.scaleMargin - width) / 2
                y: zemCompGraph.levelY(modelData) - height / 2
            }
        }
    }

    Canvas {
        id: scaleCanvas
        anchors.fill: parent
        visible: zemCompGraph.drawScale
        onWidthChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.clearRect(0, 0, width, height)
            var levels = [-60, -40, -20, 0]
            for (var i = 0; i < levels.length; ++i) {
                var v = levels[i]
                ctx.strokeStyle = v === 0 ? zemCompGraph.majorScaleLine : zemCompGraph.minorScaleLine
                ctx.beginPath()
                ctx.moveTo(zemCompGraph.scaleMargin, zemCompGraph.levelY(v))
                ctx.lineTo(width, zemCompGraph.levelY(v))
                ctx.moveTo(zemCompGraph.levelX(v), 0)
                ctx.lineTo(zemCompGraph.levelX(v), height - zemCompGraph.scaleMargin)
                ctx.stroke()
            }
        }
    }

    ZEMCompDragHandle {
        id: dragHandle
        dragPoint: backEnd.thresholdDragPoint
        enabled: zemCompGraph.enableDragHandle
        visible: zemCompGraph.drawDragHandle
        onDraggedSignal: zemCompGraph.thresholdUpdated(outgoingDragXParam / zemCompGraph.width
                                                       * zemCompGraph.levelRange + backEnd.minDB)
        onSelectedSignal: {
            if (selectedParam)
                selected = false
        }
    }
}
