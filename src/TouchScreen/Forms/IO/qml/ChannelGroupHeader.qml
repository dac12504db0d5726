import QtQuick 2.12

// The tab's title left of its row headers, turned on its side; it stays in view.
Rectangle {
    id: header
    property real cellSize: _ioCellSize
    property int heightInCells: 1
    property string titleText: ""
    readonly property real s: _screenScalingFactor
    readonly property real viewPortTop: -(parent ? parent.y : 0)
        - (zoomArea.offset.y + (1 - zoomFactor) * zoomArea.origin.y) / zoomFactor
    readonly property real viewPortBottom: viewPortTop + rowHeaderClip.height / zoomFactor
    readonly property real limit: Math.max(0, (height - title.implicitWidth) / 2 - 4 * s)
    x: 0
    width: cellSize
    height: heightInCells * cellSize
    color: parent && parent.alternateColour ? "#20ffffff" : "#20000000"
    Behavior on color { ColorAnimation { duration: 300 } }
    border.color: "black"
    border.width: 2 * s
    Text {
        id: title
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Math.max(-header.limit, Math.min(header.limit,
            (Math.min(header.viewPortBottom - header.height, 0) + Math.max(header.viewPortTop, 0)) / 2))
        rotation: -90
        text: header.titleText
        font.family: "Arial"
        // At least 8 pixels, the smallest text that reads.
        font.pixelSize: Math.max(8, 0.8 * header.cellSize)
        color: "#d7d7d7"
    }
}
