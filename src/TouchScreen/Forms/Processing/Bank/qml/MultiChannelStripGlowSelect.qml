import QtQuick 2.12

// The touch-and-glow area over a block of a strip: pressed on the selected
// strip (and with no highlights shown) it glows; released inside it asks
// for the block's tab.
Item {
    id: glowSelect
    property bool selected: false
    property int stripIndex: -1
    signal clicked()

    readonly property bool lit: area.pressed && area.containsMouse && selected && !owner.highlightWidgetsVisible

    // The glow: stacked rounded rectangles, drawn by every Quick backend.
    Repeater {
        model: 4
        Rectangle {
            visible: glowSelect.lit
            anchors.fill: parent
            anchors.margins: -2.5 - index * 3
            radius: 5 + index * 3
            color: "transparent"
            border.width: 3
            border.color: Qt.rgba(1, 1, 1, 0.35 - index * 0.08)
        }
    }
    Rectangle {
        visible: glowSelect.lit
        anchors.fill: parent
        radius: 5
        color: "black"
        opacity: 0.7
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: rootRectangle.selectedStripIndex = glowSelect.stripIndex
        onReleased: {
            if (containsMouse && glowSelect.selected && !owner.highlightWidgetsVisible)
                glowSelect.clicked()
        }
    }
}
