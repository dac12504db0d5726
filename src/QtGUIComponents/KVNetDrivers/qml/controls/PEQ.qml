// A parametric-EQ graph: the graph item with its scale, one drag handle per
// band and a two-finger pinch that changes the width of selected bands.
import QtQuick 2.3
import QtQuick.Window 2.2
import KVQml 1.0
import KVDrivers 1.0

Rectangle {
    id: peqRoot
    color: "black"
    width: 800
    height: 400

    property real dragPointRadius: 5 * Screen.pixelDensity
    property color grayFill: Qt.rgba(0.5, 0.5, 0.5, 0.5)
    property color grayLine: Qt.rgba(0.5, 0.5, 0.5, 1)
    property color combinedColor: Qt.rgba(1, 1, 0, 1)
    property color combinedFillColor: Qt.rgba(1, 1, 0, 0.5)
    property real thickLineWidth: 1.0 * Screen.pixelDensity
    property bool fillCurves: true
    property bool drawScale: !overviewMode
    property bool overviewMode: false
    property bool fillFromMin: false
    property bool showDragHandles: !overviewMode
    property bool drawCombinedCurve: true
    property bool singleSelection: false
    property bool pinchWidthEnabled: true
    property bool allowSizeChanges: true
    property bool dragging: false

    property alias gainRangeMin: peqBackEnd.gainRangeMin
    property alias gainRangeMax: peqBackEnd.gainRangeMax
    property alias bandList: peqBackEnd.bandList
    property alias driver: peqBackEnd.driver
    property alias scaleText: scaleTextItem

    function isBandPressed(index) {
        if (index < 0 || index >= handles.count)
            return false
        return handles.itemAt(index).pressed
    }

    function enableBandDrag(index, enable) {
        if (index >= 0 && index < handles.count)
            handles.itemAt(index).enabled = enable
    }

    Text {
        id: scaleTextItem
        visible: false
        color: "transparent"
        text: "12"
        font.pointSize: 12 * (typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0)
    }

    Loader {
        anchors.fill: parent
        active: peqRoot.drawScale
        sourceComponent: Canvas {
            property string majorPath: peqBackEnd.svgPathDataScaleMajor
            property string minorPath: peqBackEnd.svgPathDataScaleMinor
            onMajorPathChanged: requestPaint()
            onMinorPathChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.clearRect(0, 0, width, height)
                ctx.lineWidth = 1
                ctx.strokeStyle = peqRoot.overviewMode ? Qt.darker(peqRoot.grayLine) : peqRoot.grayLine
                ctx.path = minorPath
                ctx.stroke()
                ctx.strokeStyle = Qt.lighter(peqRoot.grayLine, 2.0)
                ctx.path = majorPath
                ctx.stroke()
            }
        }
    }

    MultiPointTouchArea {
        id: pinchArea
        anchors.fill: parent
        enabled: peqRoot.showDragHandles && peqRoot.pinchWidthEnabled
        minimumTouchPoints: 2
        maximumTouchPoints: 2
        touchPoints: [ TouchPoint { id: firstFinger }, TouchPoint { id: secondFinger } ]
        property real lastDistance: -1

        function distance() {
            var dx = firstFinger.x - secondFinger.x
            var dy = firstFinger.y - secondFinger.y
            return Math.sqrt(dx * dx + dy * dy)
        }
        onPressed: lastDistance = (firstFinger.pressed && secondFinger.pressed) ? distance() : -1
        onUpdated: {
            if (!firstFinger.pressed || !secondFinger.pressed)
                return
            var now = distance()
            if (lastDistance >= 0)
                peqBackEnd.setPinchDelta((now - lastDistance) / Screen.pixelDensity)
            lastDistance = now
        }
        onReleased: lastDistance = -1
    }

    Repeater {
        id: handles
        model: peqBackEnd.bandList
        delegate: PEQBandDragHandle {
            visible: peqRoot.showDragHandles
            enabled: peqRoot.showDragHandles
            dragPoint: Qt.point(modelData.graphDragPoint.x + peqRoot.border.width,
                                modelData.graphDragPoint.y + peqRoot.border.width)
            dragPointTouchWidth: 4 * peqRoot.dragPointRadius
            dragPointTouchHeight: 4 * peqRoot.dragPointRadius
            onPressedChanged: peqRoot.dragging = pressed
            onDraggedSignal: modelData.setDragPos(outgoingDragXParam - peqRoot.border.width,
                                                  outgoingDragYParam - peqRoot.border.width)
            onSelectedSignal: {
                modelData.bandSelected = bandSelectedParam
                if (!bandSelectedParam || !peqRoot.singleSelection)
                    return
                for (var i = 0; i < handles.count; ++i) {
                    if (i === index)
                        continue
                    peqBackEnd.bandList[i].bandSelected = false
                    handles.itemAt(i).selected = false
                }
            }
        }
    }

    PEQQmlBackEnd {
        id: peqBackEnd
        objectName: "peqBackEnd"
        anchors.fill: parent
        anchors.margins: peqRoot.border.width
        combinedColor: peqRoot.combinedColor
        combinedFillColor: peqRoot.combinedFillColor
        fillFromMin: peqRoot.fillFromMin
        fillCurves: peqRoot.fillCurves
        overviewMode: peqRoot.overviewMode
        thickLineWidth: peqRoot.thickLineWidth
        dragPointRadius: peqRoot.dragPointRadius
        grayFillColor: peqRoot.grayFill
        grayLineColor: peqRoot.grayLine
        allowSizeChanges: peqRoot.allowSizeChanges
        showDragHandles: peqRoot.showDragHandles
        drawCombinedCurve: peqRoot.drawCombinedCurve
        xScaleMargin: scaleTextItem.height * 1.2
        yScaleMargin: scaleTextItem.width * 1.2
    }

    Loader {
        active: peqRoot.drawScale
        x: peqBackEnd.x
        y: peqBackEnd.y
        width: 0
        height: 0
        sourceComponent: Item {
            Repeater {
                model: peqBackEnd.scaleTextList
                delegate: Text {
                    color: "white"
                    text: modelData.scaleText
                    font.pixelSize: scaleTextItem.font.pixelSize
                    font.family: scaleTextItem.font.family
                    x: modelData.position.x - width / 2
                    y: modelData.position.y - height / 2
                }
            }
        }
    }

    Component.onCompleted: peqBackEnd.setQMLPEQObjectAndStart(peqRoot)
}
