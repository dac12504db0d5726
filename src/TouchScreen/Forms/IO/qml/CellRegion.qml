import QtQuick 2.12

// The empty crosspoints of one block, tiled.
Image {
    property real cellSize: _ioCellSize
    anchors.fill: parent
    source: "qrc:/IOScreen/IO/EmptyCell.svg"
    sourceSize: Qt.size(cellSize, cellSize)
    fillMode: Image.Tile
    horizontalAlignment: Image.AlignLeft
    verticalAlignment: Image.AlignTop
}
