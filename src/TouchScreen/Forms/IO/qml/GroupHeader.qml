import QtQuick 2.12

// The location's title above its socket headers; the title stays in view.
Rectangle {
    id: header
    property real cellSize: _ioCellSize
    property int widthInCells: 1
    property string titleText: ""
    readonly property real s: _screenScalingFactor
    readonly property real viewPortLeft: -(parent ? parent.x : 0)
        - (zoomArea.offset.x + (1 - zoomFactor) * zoomArea.origin.x) / zoomFactor
    readonly property real viewPortRight: viewPortLeft + columnHeaderClip.width / zoomFactor
    readonly property real limit: Math.max(0, (width - title.implicitWidth) / 2 - 4 * s)
    y: 0
    width: widthInCells * cellSize
    height: cellSize
    color: parent && parent.alternateColour ? "#20ffffff" : "#20000000"
    Behavior on color { ColorAnimation { duration: 300 } }
    border.color: "black"
    border.width: 2 * s
    Text {
        id: title
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: Math.max(-header.limit, Math.min(header.limit,
            (Math.min(header.viewPortRight - header.width, 0) + Math.max(header.viewPortLeft, 0)) / 2))
        text: header.titleText
        font.family: "Arial"
        // At least 8 pixels, the smallest text that reads.
        font.pixelSize: Math.max(8, 0.8 * header.cellSize)
        color: "#d7d7d7"
    }
}
