import QtQuick 2.12

// One FX unit's header: its effect's name and a box per output.
Rectangle {
    id: cell
    property real cellSize: _ioCellSize
    property var backend: null
    property int row: 0
    property bool output: false
    readonly property real s: _screenScalingFactor
    readonly property int outs: backend !== null ? backend.numberOfFXOuts : 2
    visible: backend !== null && (backend.LeftHandSide || output)
    x: 0
    y: row * outs * cellSize
    width: 5 * cellSize
    height: outs * cellSize
    border.color: backend !== null ? backend.Colour : "black"
    border.width: 4 * s
    color: "#333333"
    radius: 6 * s
    Text {
        x: 0
        width: 3.5 * cell.cellSize
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        text: cell.backend !== null ? cell.backend.UnitName : ""
        font.family: "Arial"
        // At least 8 pixels, the smallest text that reads.
        font.pixelSize: Math.max(8, 0.55 * cell.cellSize)
        color: "#d1d3d4"
    }
    Column {
        anchors.right: parent.right
        Repeater {
            model: cell.outs
            Rectangle {
                width: 1.5 * cell.cellSize
                height: cell.cellSize
                border.color: cell.border.color
                border.width: cell.border.width
                color: "#333333"
                radius: 6 * cell.s
                Text {
                    anchors.centerIn: parent
                    text: "OP" + (index + 1)
                    font.family: "Arial"
                    // At least 8 pixels, the smallest text that reads.
                    font.pixelSize: Math.max(8, 0.6 * cell.cellSize)
                    color: "#d1d3d4"
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (zoomFactor < 0.4) {
                zoomArea.zoomToAt(0.8, Qt.point(0, cell.row * cell.cellSize * zoomFactor))
                return
            }
            // An FX unit has no name-and-colour popup: the screen ignores it.
            if (cell.backend !== null && _config)
                _config.showNameAndColourPopup(cell.backend)
        }
    }
}
