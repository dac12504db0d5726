// The compressor curve's round threshold handle: a drag reports the drag
// point moved by the touch's travel; a press selects the handle, and a
// release that hardly moved deselects a handle that was already selected.
import QtQuick 2.3
import QtQuick.Window 2.2

Item {
    id: handle

    anchors.fill: parent

    property bool selected: false
    property point dragPoint
    property alias circle: circle

    signal draggedSignal(int outgoingDragXParam, int outgoingDragYParam)
    signal selectedSignal(bool selectedParam)

    property point pressScenePoint
    property point pressDragPoint
    property bool selectedBeforePress: false

    function emitDrag() {
        handle.draggedSignal(pressDragPoint.x + touch.sceneX - pressScenePoint.x,
                             pressDragPoint.y + touch.sceneY - pressScenePoint.y)
    }

    MultiPointTouchArea {
        anchors.fill: parent
        minimumTouchPoints: 1
        maximumTouchPoints: 1
        touchPoints: [
            TouchPoint { id: touch }
        ]
        onPressed: {
            handle.pressScenePoint = Qt.point(touch.sceneX, touch.sceneY)
            handle.pressDragPoint = handle.dragPoint
            handle.selectedBeforePress = handle.selected
            if (!handle.selected) {
                handle.selected = true
                handle.selectedSignal(true)
            }
        }
        onUpdated: handle.emitDrag()
        onReleased: {
            handle.emitDrag()
            if (handle.selectedBeforePress
                    && Math.abs(touch.sceneX - handle.pressScenePoint.x) < 2 * Screen.pixelDensity) {
                handle.selected = false
                handle.selectedSignal(false)
            }
        }
    }

    Rectangle {
        id: circle
        width: 10
        height: 10
        radius: 5
        x: handle.dragPoint.x - width / 2
        y: handle.dragPoint.y - height / 2
        border.width: 2
        border.color: "blue"
        color: handle.selected ? "#700000FF" : "transparent"
    }
}
