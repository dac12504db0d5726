import QtQuick 2.12

// One draggable row of a view list: a tap selects it (in a selectable
// list); a drag of more than 10 units carries a copy of its face to the
// list it is hovered over, which opens a gap and takes the drop.
Item {
    id: item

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
    readonly property bool selected: dropList !== null && dropList.currentItem === item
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
        State { name: "Normal"; PropertyChanges { target: item; height: item.itemHeight } PropertyChanges { target: face; visible: true } },
        State { name: "Dragged"; PropertyChanges { target: item; height: 0 } PropertyChanges { target: face; visible: false } }
    ]

    // The selection glow, in plain stacked rounded rectangles.
    Item {
        id: glow
        objectName: "selectionGlow"
        anchors.fill: face
        visible: item.selected && face.visible
        Repeater {
            model: 5
            Rectangle {
                readonly property real grow: item.glowRadius * (5 - index) / 5
                x: -grow
                y: -grow
                width: glow.width + 2 * grow
                height: glow.height + 2 * grow
                radius: item.faceRadius + grow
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
        width: item.width
        height: item.itemHeight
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
            item.z = 3
            if (item.dropList !== null)
                item.dropList.z = 2
        }
        onPositionChanged: {
            if (!item.dragging) {
                if (Math.abs(mouse.x - start.x) <= 10 * item.s && Math.abs(mouse.y - start.y) <= 10 * item.s)
                    return
                item.dragging = true
                if (!item.copyOnDrag)
                    item.state = "Dragged"
                if (item.dropList !== null)
                    item.dropList.currentItem = null
                dragRect.visible = true
                if (item.otherListView !== null)
                    item.otherListView.draggingStarted = true
                target = item.copyOnDrag ? item.otherListView : item.dropList
            }
            dragRect.x = mouse.x - start.x
            dragRect.y = mouse.y - start.y
            if (target !== null)
                target.hover(dragRect.mapToItem(target, dragRect.width / 2, dragRect.height / 2), item,
                             !item.copyOnDrag)
        }
        onReleased: {
            if (!item.dragging) {
                if (item.selectable && item.dropList !== null) {
                    item.dropList.currentItem = item
                    item.z = 3
                    item.dropList.z = 1
                }
                return
            }
            var list = target
            var point = list !== null ? dragRect.mapToItem(list, dragRect.width / 2, dragRect.height / 2)
                                      : Qt.point(0, 0)
            var move = !item.copyOnDrag
            dragRect.x = 0
            dragRect.y = 0
            dragRect.visible = false
            item.dragging = false
            item.state = "Normal"
            item.z = 2
            if (item.dropList !== null)
                item.dropList.z = 0
            target = null
            // Last: a drop may take this row away.
            if (list !== null)
                list.drop(point, item, move)
        }
    }

    // A plain component, not an inline one: a file with an inline component
    // is compiled afresh at every start, its disk cache never matching.
    Component {
        id: faceComponent
        Rectangle {
            radius: item.faceRadius
            color: item.color
            Image {
                anchors.fill: parent
                anchors.margins: 4 * item.s
                fillMode: Image.PreserveAspectFit
                horizontalAlignment: Image.AlignRight
                source: item.imagePath
            }
            Text {
                x: 4 * item.s
                y: 4 * item.s
                font.family: "Arial"
                font.pixelSize: 0.3 * item.itemHeight
                color: "white"
                style: Text.Outline
                styleColor: "black"
                textFormat: Text.PlainText
                text: item.titleText
            }
        }
    }
}
