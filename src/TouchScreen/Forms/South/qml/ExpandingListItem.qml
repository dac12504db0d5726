import QtQuick 2.12

// One draggable row of a view list: a tap selects it (in a selectable
// list); a drag of more than 10 units carries a copy of its face to the
// list it is hovered over, which opens a gap and takes the drop.
Item {
    // Not "item": inside the face the loaders make, that name is the
    // loader's own loaded item, which has none of these properties.
    id: entry

    readonly property real s: _screenScalingFactor
    property QtObject config: null
    property color color: "#303030"
    property string imagePath: ""
    property string titleText: ""
    property real itemHeight: 60 * s
    property Item dropList: null
    property Item otherListView: null
    property bool copyOnDrag: false
    property bool selectable: false
    readonly property bool selected: dropList !== null && dropList.currentItem === entry
    property int draggingIndex: -1
    property bool dragging: false
    readonly property real faceRadius: 4 * s
    readonly property real glowRadius: 10 * s

    signal select()

    width: 100
    height: itemHeight
    z: selected ? 2 : 1
    state: "Normal"
    states: [
        State { name: "Normal"; PropertyChanges { target: entry; height: entry.itemHeight } PropertyChanges { target: face; visible: true } },
        State { name: "Dragged"; PropertyChanges { target: entry; height: 0 } PropertyChanges { target: face; visible: false } }
    ]

    // The selection glow, in plain stacked rounded rectangles.
    Item {
        id: glow
        objectName: "selectionGlow"
        anchors.fill: face
        visible: entry.selected && face.visible
        Repeater {
            model: 5
            Rectangle {
                readonly property real grow: entry.glowRadius * (5 - index) / 5
                x: -grow
                y: -grow
                width: glow.width + 2 * grow
                height: glow.height + 2 * grow
                radius: entry.faceRadius + grow
                color: "yellow"
                opacity: 0.2 + 0.16 * index
            }
        }
    }

    // The face, and its copy carried while dragging, made only while it is.
    Loader {
        id: face
        anchors.fill: parent
        sourceComponent: faceComponent
    }

    Loader {
        id: dragRect
        objectName: "dragRect"
        width: entry.width
        height: entry.itemHeight
        visible: false
        active: visible
        z: 100
        sourceComponent: faceComponent
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        property point start
        property Item target: null
        onPressed: {
            start = Qt.point(mouse.x, mouse.y)
            entry.z = 3
            if (entry.dropList !== null)
                entry.dropList.z = 2
        }
        onPositionChanged: {
            if (!entry.dragging) {
                if (Math.abs(mouse.x - start.x) <= 10 * entry.s && Math.abs(mouse.y - start.y) <= 10 * entry.s)
                    return
                entry.dragging = true
                if (!entry.copyOnDrag)
                    entry.state = "Dragged"
                if (entry.dropList !== null)
                    entry.dropList.currentItem = null
                dragRect.visible = true
                if (entry.otherListView !== null)
                    entry.otherListView.draggingStarted = true
                target = entry.copyOnDrag ? entry.otherListView : entry.dropList
            }
            dragRect.x = mouse.x - start.x
            dragRect.y = mouse.y - start.y
            if (target !== null)
                target.hover(dragRect.mapToItem(target, dragRect.width / 2, dragRect.height / 2), entry,
                             !entry.copyOnDrag)
        }
        onReleased: {
            if (!entry.dragging) {
                if (entry.selectable && entry.dropList !== null) {
                    entry.dropList.currentItem = entry
                    entry.z = 3
                    entry.dropList.z = 1
                }
                return
            }
            var list = target
            var point = list !== null ? dragRect.mapToItem(list, dragRect.width / 2, dragRect.height / 2)
                                      : Qt.point(0, 0)
            var move = !entry.copyOnDrag
            dragRect.x = 0
            dragRect.y = 0
            dragRect.visible = false
            entry.dragging = false
            entry.state = "Normal"
            entry.z = 2
            if (entry.dropList !== null)
                entry.dropList.z = 0
            target = null
            // Last: a drop may take this row away.
            if (list !== null)
                list.drop(point, entry, move)
        }
    }

    // A plain component, not an inline one: a file with an inline component
    // is compiled afresh at every start, its disk cache never matching.
    Component {
        id: faceComponent
        Rectangle {
            radius: entry.faceRadius
            color: entry.color
            Image {
                anchors.fill: parent
                anchors.margins: 4 * entry.s
                fillMode: Image.PreserveAspectFit
                horizontalAlignment: Image.AlignRight
                source: entry.imagePath
            }
            Text {
                x: 4 * entry.s
                y: 4 * entry.s
                font.family: "Arial"
                font.pixelSize: 0.3 * entry.itemHeight
                color: "white"
                style: Text.Outline
                styleColor: "black"
                textFormat: Text.PlainText
                text: entry.titleText
            }
        }
    }
}
