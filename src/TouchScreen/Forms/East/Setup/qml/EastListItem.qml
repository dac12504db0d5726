import QtQuick 2.12
import EastConfig 1.0

// One tile: the picture of a page kind with its name over a dark veil, and
// the drag indicator on its top-left corner.
Item {
    id: tile

    property int type: EastSetupQuickForm.None
    property bool draggable: false
    readonly property bool mousePressed: touch.pressed
    property bool hasAssociatedPage: false
    property int pageIndex: -1
    property string dragIndicatorIconType: "None"
    property string dragKey: ""
    // Set once the finger has moved past the threshold with the tile held.
    property bool dragging: false
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0

    signal pressed()
    signal released()
    signal clicked()
    signal positionChanged()

    readonly property var pictures: ["None.png", "CompressorAndGate.png", "Compressor.png", "Gate.png",
                                     "SendLevels.png", "FX.png", "Scenes.png"]
    readonly property var texts: ["", qsTr("Gate\nand\nComp"), qsTr("Comp"), qsTr("Gate"), qsTr("Send\nLevels"),
                                  qsTr("FX"), qsTr("Scenes")]
    readonly property bool known: type >= 0 && type < pictures.length

    width: 56 * s
    height: 268 * s

    Image {
        id: picture
        anchors.fill: parent
        source: "qrc:/Images/East/" + (tile.known ? tile.pictures[tile.type] : tile.pictures[0])
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.5
    }
    Text {
        anchors.centerIn: parent
        text: tile.known ? tile.texts[tile.type] : ""
        color: "white"
        style: Text.Outline
        styleColor: "black"
        font.family: "Arial"
        font.pixelSize: Math.max(1, 0.3 * tile.width)
        horizontalAlignment: Text.AlignHCenter
    }
    Image {
        objectName: "dragIndicator"
        width: 37 * tile.s
        height: 37 * tile.s
        x: -width / 2
        y: -height / 2
        visible: tile.dragIndicatorIconType !== "None"
        sourceSize.width: Math.max(1, Math.round(width))
        sourceSize.height: Math.max(1, Math.round(height))
        source: tile.dragIndicatorIconType === "Tick" ? "image://graphicsfactory/ICON_TICK_LIST"
              : tile.dragIndicatorIconType === "Delete" ? "image://graphicsfactory/ICON_DELETE_LIST"
              : tile.dragIndicatorIconType === "Swap" ? "image://graphicsfactory/ICON_SWAP" : ""
    }

    Drag.active: tile.dragging
    Drag.keys: [tile.dragKey]

    // The tile follows the finger itself, so that it may change parents
    // while held: the hot spot stays where the finger took it.
    MouseArea {
        id: touch
        anchors.fill: parent
        enabled: tile.draggable || tile.hasAssociatedPage
        property point grab
        onPressed: {
            tile.dragging = false
            tile.Drag.hotSpot.x = mouse.x
            tile.Drag.hotSpot.y = mouse.y
            grab = mapToItem(null, mouse.x, mouse.y)
            tile.pressed()
        }
        onPositionChanged: {
            if (!tile.draggable)
                return
            var at = mapToItem(null, mouse.x, mouse.y)
            if (!tile.dragging && Math.abs(at.x - grab.x) + Math.abs(at.y - grab.y) > 4 * tile.s)
                tile.dragging = true
            if (!tile.dragging)
                return
            var inParent = mapToItem(tile.parent, mouse.x, mouse.y)
            tile.x = inParent.x - tile.Drag.hotSpot.x
            tile.y = inParent.y - tile.Drag.hotSpot.y
            tile.positionChanged()
        }
        onReleased: {
            tile.released()
            tile.dragging = false
        }
        onClicked: tile.clicked()
    }
}
