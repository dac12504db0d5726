import QtQuick 2.12

// One row's header: its name in its colour's frame, "St" for a pair, a tick
// when something feeds it (the part text on the output grid).
Rectangle {
    id: cell
    property real cellSize: _ioCellSize
    property var backend: null
    property int row: 0
    property bool output: false
    readonly property real s: _screenScalingFactor
    // The zoom of the matrix the cell is shown in.
    readonly property real shownZoom: typeof zoomFactor !== "undefined" ? Math.max(zoomFactor, 0.01) : 1
    readonly property bool virtualShown: backend !== null && backend.virtualInputActive
        && _config.soundCheckBackend.modeDriver !== null
        && _config.soundCheckBackend.modeDriver.integerValue === 2
    visible: backend !== null && (backend.LeftHandSide || output)
    y: row * cellSize
    width: 4 * cellSize
    height: cellSize
    border.color: backend !== null ? backend.Colour : "black"
    border.width: 4 * s
    color: "#333333"
    radius: 6 * s
    Rectangle {
        anchors.fill: parent
        anchors.margins: 4 * cell.s
        visible: cell.virtualShown
        color: typeof _virtualSoundCheckColour !== "undefined" ? _virtualSoundCheckColour : "green"
        opacity: 0.3
    }
    Text {
        id: stereoText
        x: 5 * cell.s
        y: 2 * cell.s
        visible: cell.backend !== null && cell.backend.Stereo
        text: qsTr("St", "Abbreviation of Stereo")
        font.family: "Arial"
        // At least 8 pixels on the screen, the smallest text that reads, at
        // the zoom shown (within the cell: a matrix zoomed out is an
        // overview).
        font.pixelSize: Math.min(0.75 * cell.cellSize, Math.max(8 / cell.shownZoom, 0.5 * cell.cellSize))
        color: "#d7d7d7"
    }
    Text {
        id: partText
        visible: cell.output
        anchors.right: parent.right
        anchors.rightMargin: 8 * cell.s
        anchors.verticalCenter: parent.verticalCenter
        width: 30 * cell.s
        horizontalAlignment: Text.AlignRight
        text: cell.backend !== null ? cell.backend.part : ""
        font.family: "Arial"
        font.pixelSize: 0.8 * cell.cellSize
        color: "#d7d7d7"
    }
    Text {
        anchors.left: parent.left
        anchors.leftMargin: stereoText.implicitWidth + 8
        anchors.right: cell.output ? partText.left : parent.right
        anchors.rightMargin: cell.output ? 0 : cell.cellSize
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: cell.backend !== null ? cell.backend.name : ""
        font.family: "Arial"
        // At least 8 pixels on the screen, the smallest text that reads, at
        // the zoom shown (within the cell: a matrix zoomed out is an
        // overview).
        font.pixelSize: Math.min(0.75 * cell.cellSize, Math.max(8 / cell.shownZoom, 0.65 * cell.cellSize))
        color: cell.virtualShown && typeof _virtualSoundCheckColour !== "undefined" ? _virtualSoundCheckColour
                                                                                   : "#d7d7d7"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (zoomFactor < 0.4) {
                zoomArea.zoomToAt(0.8, Qt.point(0, cell.row * cell.cellSize * zoomFactor))
                return
            }
            if (cell.backend !== null && _config)
                _config.showNameAndColourPopup(cell.backend.raw)
        }
    }
    // The tick is made only while it shows.
    Loader {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 4 * cell.s
        width: height
        active: !cell.output && cell.backend !== null && cell.backend.Assigned
        sourceComponent: Image {
            objectName: "tick"
            source: "image://graphicsfactory/ICON_TICK"
            sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
            MouseArea {
                anchors.fill: parent
                onClicked: confirmPopup.showMessage(cell.backend.ShortName + " Information",
                    "Channel \"" + cell.backend.name + "\" (" + cell.backend.ShortName + ") is assigned to:\n"
                    + matrix.lookupAssignmentString(cell.backend.raw), "INFORMATION", false, null, null, "", "", true)
            }
        }
    }
}
