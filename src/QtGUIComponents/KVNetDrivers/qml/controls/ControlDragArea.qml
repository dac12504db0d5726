import QtQuick 2.12

// The touch and mouse handling of the value controls. A drag moves the
// driver's position by the distance moved, not by where the finger is:
// (dx - dy) / pixelsPerTravel, an eighth of that with Control held, kept
// within 0..1; a fader takes only the vertical part. A tap that moved
// nothing attaches the control to the surface's rotary or lets it go.
// Without a driver the area takes no input at all.
MouseArea {
    id: area

    property QtObject driver: null
    property bool tftConnectable: false
    property bool enableMouseControl: false
    property bool verticalOnly: false
    property real pixelsPerTravel: 270
    readonly property bool moved: priv.moved

    QtObject {
        id: priv
        property real lastX: 0
        property real lastY: 0
        property bool moved: false
    }

    acceptedButtons: Qt.LeftButton
    preventStealing: true

    onPressed: {
        if (area.driver === null) {
            mouse.accepted = false
            return
        }
        priv.lastX = mouse.x
        priv.lastY = mouse.y
        priv.moved = false
    }
    onPositionChanged: {
        if (area.driver === null || !area.enableMouseControl || area.pixelsPerTravel <= 0)
            return
        var distance = area.verticalOnly ? priv.lastY - mouse.y : (mouse.x - priv.lastX) - (mouse.y - priv.lastY)
        priv.lastX = mouse.x
        priv.lastY = mouse.y
        if (distance === 0)
            return
        priv.moved = true
        var change = distance / area.pixelsPerTravel
        if (mouse.modifiers & Qt.ControlModifier)
            change *= 0.125
        var from = Number(area.driver.value)
        if (isNaN(from))
            from = 0
        var to = Math.max(0, Math.min(1, from + change))
        if (to !== from)
            area.driver.setValue(to)
    }
    onReleased: {
        if (area.driver !== null && !priv.moved && area.containsMouse && area.tftConnectable
                && typeof area.driver.requestToggleExternalControl === "function")
            area.driver.requestToggleExternalControl()
        priv.moved = false
    }
    onCanceled: priv.moved = false
}
