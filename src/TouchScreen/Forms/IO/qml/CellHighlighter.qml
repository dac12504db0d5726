import QtQuick 2.12

// A pending crosspoint: green when the gesture assigns, red when it unassigns.
Rectangle {
    property real cellSize: _ioCellSize
    property int column: 0
    property int row: 0
    property bool stereo: false
    property bool assign: true
    x: column * cellSize
    y: row * cellSize
    width: (stereo ? 2 : 1) * cellSize
    height: cellSize
    radius: 4
    color: assign ? "#6000ff00" : "#60ff0000"
}
