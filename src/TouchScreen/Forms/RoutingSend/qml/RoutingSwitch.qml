import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// An on/off assignment tile: 46 x 46, "#464646", the row's colour as its
// border and, while on, as its fill at alpha 0.4; the assign LED key and the
// row's names below it. A touch anywhere in the tile's grid cell works the key.
// The tile itself is the "#464646" base under the rest.
Rectangle {
    id: tile
    objectName: "routingSwitch"
    property QtObject backend: null
    property Item grid: null
    property bool havePermission: true
    property Item popupParent: null
    property real scaleFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    readonly property bool on: backend ? backend.sendOn : false
    width: 46 * scaleFactor
    height: 46 * scaleFactor
    radius: 3 * scaleFactor
    color: "#464646"

    function toggle() {
        if (tile.backend)
            tile.backend.setSendOn(!tile.on)
    }

    Rectangle {
        objectName: "tileFill"
        anchors.fill: parent
        radius: 3 * tile.scaleFactor
        color: tile.on && tile.backend ? Qt.rgba(tile.backend.colour.r, tile.backend.colour.g, tile.backend.colour.b, 0.4)
                                       : "transparent"
        border.width: 2 * tile.scaleFactor
        border.color: tile.backend ? tile.backend.colour : "transparent"
    }
    // The rest of the cell: the same as a touch on the key.
    MouseArea {
        objectName: "tileTouch"
        anchors.fill: parent
        anchors.margins: tile.grid ? -tile.grid.spacing / 2 : 0
        onClicked: {
            if (tile.havePermission)
                led.clicked()
            else
                led.permissionBlocked()
        }
    }
    Controls.FactoryButton {
        id: led
        objectName: "tileLed"
        x: (parent.width - width) / 2
        y: 4 * tile.scaleFactor
        width: 22 * tile.scaleFactor
        height: 8 * tile.scaleFactor
        scaleFactor: tile.scaleFactor
        style: "LATCHING_ASSIGN_LED"
        text: ""
        on: tile.on
        havePermission: tile.havePermission
        popupParent: tile.popupParent
        onClicked: tile.toggle()
    }
    Text {
        y: parent.height * 0.3
        anchors.horizontalCenter: parent.horizontalCenter
        text: tile.backend ? tile.backend.reallyShortName : ""
        color: "#d1d3d4"
        font.family: "Arial"
        // At least 8 pixels, the smallest text that reads.
        font.pixelSize: Math.max(8, tile.height / 4.2)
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
        // At least 8 pixels, the smallest text that reads.
        font.pixelSize: Math.max(8, tile.height / 3.5)
    }
}
