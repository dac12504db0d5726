import QtQuick 2.12

// An on/off assignment tile: 46 x 46, "#464646", the row's colour as its
// border and, while on, as its fill at alpha 0.4; the row's names below.
Item {
    id: tile
    property QtObject backend: null
    property Item grid: null
    property bool havePermission: true
    property Item popupParent: null
    property real scaleFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    readonly property bool on: backend ? backend.sendOn : false
    width: 46 * scaleFactor
    height: 46 * scaleFactor

    Rectangle {
        objectName: "tileBase"
        anchors.fill: parent
        radius: 3 * tile.scaleFactor
        color: "#464646"
    }
    Rectangle {
        objectName: "tileFill"
        anchors.fill: parent
        radius: 3 * tile.scaleFactor
        color: tile.backend ? Qt.rgba(tile.backend.colour.r, tile.backend.colour.g, tile.backend.colour.b, 0.4)
                            : "transparent"
        visible: tile.on
        border.width: 2 * tile.scaleFactor
        border.color: tile.backend ? tile.backend.colour : "transparent"
    }
    Rectangle {
        anchors.fill: parent
        radius: 3 * tile.scaleFactor
        color: "transparent"
        visible: !tile.on
        border.width: 2 * tile.scaleFactor
        border.color: tile.backend ? tile.backend.colour : "transparent"
    }
    Rectangle {
        objectName: "tileLed"
        width: 8 * tile.scaleFactor
        height: 8 * tile.scaleFactor
        radius: width / 2
        x: parent.width - width - 5 * tile.scaleFactor
        y: 5 * tile.scaleFactor
        color: tile.on ? "#40ff40" : "#202020"
    }
    Text {
        y: parent.height * 0.3
        anchors.horizontalCenter: parent.horizontalCenter
        text: tile.backend ? tile.backend.reallyShortName : ""
        color: "#d1d3d4"
        font.family: "Arial"
        font.pixelSize: tile.height / 4.2
    }
    Text {
        y: parent.height * 0.58
        width: parent.width - 4 * tile.scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        text: tile.backend ? tile.backend.name : ""
        color: "white"
        elide: Text.ElideRight
        font.family: "Arial"
        font.pixelSize: tile.height / 3.5
    }
    MouseArea {
        objectName: "tileTouch"
        // The touch fills the tile's cell of the grid.
        anchors.fill: parent
        anchors.margins: tile.grid ? -tile.grid.spacing / 2 : 0
        enabled: tile.havePermission
        onClicked: if (tile.backend) tile.backend.setSendOn(!tile.on)
    }
}
