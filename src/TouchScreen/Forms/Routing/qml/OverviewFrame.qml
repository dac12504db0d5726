import QtQuick 2.12

// The translucent frame over a strip of overview bars that marks the panels
// a horizontal detail shows, one bar slot per panel. Pressing inside the
// frame grabs it where it was touched, pressing outside centres it there;
// dragging moves the detail by the frame, both ends clamp. The frame follows
// the detail's own scrolling.
Item {
    id: area
    property Flickable detail: null
    property int slots: 1
    property real panelWidth: 110
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    readonly property real slotWidth: width / Math.max(1, slots)
    readonly property real shownPanels: detail ? detail.width / Math.max(1, panelWidth) : 0
    property real grab: 0

    function clampedContentX(x) {
        return !detail ? 0 : Math.max(0, Math.min(x, Math.max(0, detail.contentWidth - detail.width)))
    }
    // The detail's position that puts the frame's left edge at x.
    function moveTo(x) {
        if (detail)
            detail.contentX = clampedContentX(x / Math.max(1, slotWidth) * panelWidth)
    }

    Rectangle {
        id: frame
        objectName: "overviewFrame"
        x: area.detail ? area.detail.contentX / Math.max(1, area.panelWidth) * area.slotWidth : 0
        width: Math.min(area.slots, area.shownPanels) * area.slotWidth
        height: area.height
        visible: area.slots > 0
        color: "transparent"
        border.color: "#80ffffff"
        border.width: 3 * area.s
    }
    MouseArea {
        anchors.fill: parent
        onPressed: {
            area.grab = mouse.x >= frame.x && mouse.x <= frame.x + frame.width ? mouse.x - frame.x : frame.width / 2
            area.moveTo(mouse.x - area.grab)
        }
        onPositionChanged: area.moveTo(mouse.x - area.grab)
    }
}
