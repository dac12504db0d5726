import QtQuick 2.12

// A column header: a folded or unfolded box over its lines in the column
// band, its name and a plus or minus icon; a click folds or unfolds it
// unless the touch moved.
Item {
    id: header

    property int depth: 0
    property var backend: null
    property var zoomController: null
    // Set while the item is made for a header a fold brings up: it then
    // starts hidden and fades in as the others do.
    property bool rising: false

    readonly property int cell: _ioCellSize
    readonly property real zoom: zoomController ? zoomController.zoom : 1.0
    readonly property bool shown: backend ? backend.visible && !rising : false
    readonly property bool folded: backend ? backend.folded : true
    readonly property bool moving: zoomController ? zoomController.moving : false
    readonly property int lines: backend ? backend.rowCount : 1
    readonly property int lineOffset: backend ? backend.offset : 0

    x: lineOffset * cell * zoom
    y: depth * cell * zoom
    width: shown ? lines * cell * zoom : 0
    height: 4 * cell - y
    opacity: shown ? 1 : 0
    visible: opacity !== 0
    Behavior on opacity { NumberAnimation { duration: 200 } }
    Behavior on x { enabled: !header.moving; NumberAnimation { duration: 200 } }
    Behavior on width { enabled: !header.moving; NumberAnimation { duration: 200 } }

    BorderImage {
        objectName: "foldedImage"
        border { left: 1; right: 25; top: 25; bottom: 1 }
        width: header.lines * header.cell
        height: header.height / header.zoom
        transformOrigin: Item.TopLeft
        scale: header.zoom
        source: header.lineOffset % 2 === 1 ? "qrc:/Textures/ColumnHeaderFolded.png"
                                            : "qrc:/Textures/AltColumnHeaderFolded.png"
        opacity: header.folded ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Image {
            id: plus
            width: header.cell
            height: header.cell
            source: "qrc:/Textures/Expand plus.png"
            visible: header.backend ? header.backend.hasChildren : false
            rotation: header.folded ? 0 : -180
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
    }
    BorderImage {
        objectName: "unfoldedImage"
        border { left: 1; right: 25; top: 25; bottom: 1 }
        width: header.lines * header.cell
        height: (4 - header.depth) * header.cell / header.zoom
        transformOrigin: Item.TopLeft
        scale: header.zoom
        source: "qrc:/Textures/ColumnHeaderUnfolded" + header.depth + ".png"
        opacity: header.folded ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Image {
            width: header.cell
            height: header.cell
            source: "qrc:/Textures/Expand minus.png"
            visible: header.backend ? header.backend.hasChildren : false
            rotation: header.folded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
    }

    // Folded: the name upward along the left edge, above the indicator.
    Item {
        visible: header.folded
        x: 0
        y: plus.visible ? 0.7 * plus.height * header.zoom : 0
        width: header.cell * header.zoom
        height: header.height - header.cell * header.zoom - y
        Text {
            width: parent.height
            height: parent.width
            anchors.centerIn: parent
            rotation: -90
            text: header.backend ? header.backend.displayName : ""
            textFormat: Text.PlainText
            color: "white"
            font.family: "Arial"
            font.pixelSize: 0.3 * header.cell
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            rightPadding: 0.1 * header.cell * header.zoom
            elide: Text.ElideRight
            wrapMode: Text.WordWrap
        }
    }
    // Unfolded: the name in the top row, right of the icon.
    Text {
        visible: !header.folded
        x: header.cell * header.zoom
        width: Math.max(0, header.width - header.cell * header.zoom)
        height: header.cell * header.zoom
        text: header.backend ? header.backend.displayName : ""
        textFormat: Text.PlainText
        color: "white"
        font.family: "Arial"
        font.pixelSize: 0.3 * header.cell
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        wrapMode: Text.WordWrap
    }

    MouseArea {
        objectName: "foldArea"
        anchors.fill: parent
        property point pressPoint
        function top(point) {
            var root = header
            while (root.parent)
                root = root.parent
            return mapToItem(root, point.x, point.y)
        }
        onPressed: pressPoint = top(Qt.point(mouse.x, mouse.y))
        onClicked: {
            var at = top(Qt.point(mouse.x, mouse.y))
            if (Math.abs(at.x - pressPoint.x) + Math.abs(at.y - pressPoint.y) < 1.0 && header.backend)
                header.backend.toggleFolded()
        }
    }
}
