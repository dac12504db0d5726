import QtQuick 2.12
import "qrc:/qml/controls"

// One list of views with its title, into which views are dragged: a gap
// opens where a dragged view would land. A list holds at most five views.
Item {
    id: listRoot

    readonly property real s: _screenScalingFactor
    readonly property real itemHeight: 60 * s
    readonly property int maxRows: 5
    property var model: null
    property string titleText: ""
    property bool copyOnDrag: false
    property Item otherListView: null
    property bool selectable: false
    property int hoverIndex: -2
    property int tempHoverIndex: -2
    property Item currentItem: null
    readonly property int maxIndex: model !== null ? model.count : 0
    property bool droppingInProgress: false
    property bool draggingStarted: false

    // The list is its title and its panel of five rows.
    function outside(point) {
        return point.x < 0 || point.y < 0 || point.x > width || point.y > listPanel.y + listPanel.height
    }

    function hover(point, item, move) {
        if (outside(point) || (maxIndex >= maxRows && !move)) {
            hoverIndex = -2
            return
        }
        tempHoverIndex = Math.floor(point.y / itemHeight - 1.5)
        if (move && tempHoverIndex >= item.draggingIndex)
            tempHoverIndex += 1
        hoverIndex = Math.max(-1, Math.min(maxIndex - 1, tempHoverIndex))
        draggingStarted = true
    }

    function drop(point, item, move) {
        if (maxIndex >= maxRows && !move)
            return
        if (outside(point)) {
            if (move) {
                var gone = item.draggingIndex
                hoverIndex = -2
                droppingInProgress = false
                draggingStarted = false
                model.removeView(gone)
            }
            return
        }
        droppingInProgress = true
        var index = Math.floor(point.y / itemHeight - 0.5)
        if (move && index >= item.draggingIndex)
            index += 1
        index = Math.max(0, Math.min(maxIndex, index))
        var from = item.draggingIndex
        var type = item.config !== null ? item.config.Type : -1
        hoverIndex = -2
        droppingInProgress = false
        draggingStarted = false
        if (move)
            model.moveView(from, index)
        else
            model.insertView(index, type)
    }

    Text {
        id: title
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: listRoot.itemHeight
        font.family: "Arial"
        font.pointSize: 16 * _fontScalingFactor
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: listRoot.titleText
    }

    Panel {
        id: listPanel
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        height: 5 * listRoot.itemHeight + 8 * listRoot.s
        scaleFactor: listRoot.s
        style: listRoot.copyOnDrag ? "PS_TRANSPARENT" : "PS_LIST_POPUP_PANEL"

        Column {
            anchors.fill: parent
            anchors.margins: 4 * listRoot.s

            Loader {
                readonly property bool open: listRoot.hoverIndex === -1
                objectName: "leadingGap"
                width: parent.width
                sourceComponent: gapBar
            }

            Repeater {
                model: listRoot.model
                delegate: Column {
                    width: parent.width
                    SouthListItem {
                        config: model.qtObject
                        width: parent.width
                        dropList: listRoot
                        otherListView: listRoot.otherListView
                        copyOnDrag: listRoot.copyOnDrag
                        selectable: listRoot.selectable
                        draggingIndex: index
                    }
                    Loader {
                        readonly property bool open: listRoot.hoverIndex === index
                        width: parent.width
                        sourceComponent: gapBar
                    }
                }
            }
        }
    }

    // The gap that opens where a row would drop, in the Loader that places it
    // (whose "open" it follows). A plain component, not an inline one: a file
    // with an inline component is compiled afresh at every start, its disk
    // cache never matching.
    Component {
        id: gapBar
        Rectangle {
            objectName: "gapBar"
            height: parent && parent.open ? listRoot.itemHeight : 0
            radius: 4 * listRoot.s
            color: Qt.hsla(0.3, 1, 0.5, 0.6)
            Behavior on height {
                enabled: listRoot.draggingStarted && !listRoot.droppingInProgress
                NumberAnimation { duration: 100 }
            }
        }
    }
}
