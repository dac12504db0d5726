// The touch handle of one EQ band: a tap selects the band, a second tap
// deselects it, and a drag moves it without ever deselecting it.
import QtQuick 2.3
import QtQuick.Window 2.2

Item {
    id: handle

    signal draggedSignal(int outgoingDragXParam, int outgoingDragYParam)
    signal selectedSignal(bool bandSelectedParam)

    property point dragPoint
    property real dragPointTouchWidth: 10
    property real dragPointTouchHeight: 10
    property bool selected: false
    readonly property bool pressed: touchPoint.pressed

    x: dragPoint.x - width / 2
    y: dragPoint.y - height / 2
    width: dragPointTouchWidth
    height: dragPointTouchHeight

    MultiPointTouchArea {
        id: touchArea
        anchors.fill: parent
        touchPoints: [ TouchPoint { id: touchPoint } ]

        property int pressCount: 0
        property point startScene
        property point startPoint
        property bool wasSelected: false

        function scenePosition() {
            return touchArea.mapToItem(null, touchPoint.x, touchPoint.y)
        }
        function emitDrag() {
            var scene = scenePosition()
            handle.draggedSignal(Math.round(scene.x - startScene.x + startPoint.x),
                                 Math.round(scene.y - startScene.y + startPoint.y))
            return scene
        }

        onPressed: {
            pressCount += 1
            if (pressCount !== 1)
                return
            startScene = scenePosition()
            startPoint = handle.dragPoint
            wasSelected = handle.selected
            if (!handle.selected) {
                handle.selected = true
                handle.selectedSignal(true)
            }
        }
        onUpdated: {
            if (touchPoint.pressed)
                emitDrag()
        }
        onReleased: {
            pressCount = Math.max(0, pressCount - 1)
            var scene = emitDrag()
            if (wasSelected && Math.abs(scene.x - startScene.x) < 2 * Screen.pixelDensity) {
                handle.selected = false
                handle.selectedSignal(false)
            }
        }
    }
}
