import QtQuick 2.12
import KVDrivers 1.0

// One socket's header: its number, what it is patched to, and its switches.
Rectangle {
    id: cell
    property real cellSize: _ioCellSize
    property var backend: null
    property bool virtual: false
    property int column: 1
    property int row: 1
    readonly property real s: _screenScalingFactor
    // The zoom of the matrix the cell is shown in.
    readonly property real shownZoom: typeof zoomFactor !== "undefined" ? Math.max(zoomFactor, 0.01) : 1
    readonly property bool assignedValid: backend !== null && backend.Assigned && !backend.AssignedInvalid
    readonly property bool exists: backend !== null && backend.Exists
    readonly property bool invalidShown: backend !== null && (backend.AssignedInvalid || !backend.Exists)
    readonly property bool recordShown: backend !== null && backend.virtualRecordSendActive
    readonly property bool qoShown: backend !== null && backend.IsQOOutputSocket && qoStereoLinkBinding.value !== 0
    readonly property bool polarityShown: backend !== null && backend.HasPolarity && polarityBinding.value !== 0
    readonly property bool phantomShown: backend !== null && backend.HasPreamp && phantomBinding.value !== 0
    property var popup: null
    x: column * cellSize
    y: row * cellSize
    width: cellSize
    height: cellSize
    radius: 6 * s
    border.width: 2 * s
    border.color: assignedValid ? "#101010" : "black"
    color: !exists ? "black" : (assignedValid ? Qt.hsla(0, 0, 0.1, 0.5) : "transparent")

    // The socket's switches, each bound while the socket has it.
    ParamBinding {
        id: qoStereoLinkBinding
        objectName: "qoStereoLinkBinding"
        object: cell.backend ? cell.backend.QOStereoLinkName : ""
        family: DravexNetObject.StereoLink
        bus: cell.backend ? cell.backend.QOStereoLinkBus : 0
    }
    ParamBinding {
        id: polarityBinding
        objectName: "polarityBinding"
        object: cell.backend ? cell.backend.PolarityName : ""
        family: cell.backend ? cell.backend.PolarityFamily : -1
        bus: cell.backend ? cell.backend.PolarityBus : 0
    }
    ParamBinding {
        id: phantomBinding
        objectName: "phantomBinding"
        object: cell.backend ? cell.backend.PhantomPowerName : ""
        family: AnalogueInput.Phantom
    }

    // The overlays seldom show: they are made only while one does.
    Loader {
        anchors.fill: parent
        anchors.margins: 2 * cell.s
        active: cell.qoShown || cell.polarityShown || cell.phantomShown
        sourceComponent: Item {
            HeaderCellOverlay {
                objectName: "qoOverlay"
                s: cell.s
                visible: cell.qoShown
                color: "#100000ff"
                border.color: "#600000ff"
            }
            HeaderCellOverlay {
                objectName: "polarityOverlay"
                s: cell.s
                visible: cell.polarityShown
                color: "#10ffff00"
                border.color: "#60ffff00"
            }
            HeaderCellOverlay {
                objectName: "phantomOverlay"
                s: cell.s
                visible: cell.phantomShown
                color: "#10ff0000"
                border.color: "#60ff0000"
            }
        }
    }
    // The stripes' pictures are asked for only while they show.
    Image {
        anchors.fill: parent
        anchors.margins: 6 * cell.s
        opacity: 0.2
        visible: cell.invalidShown
        source: cell.invalidShown ? "qrc:/IOScreen/IO/InvalidStripes.png" : ""
    }
    Text {
        objectName: "socketNumber"
        anchors.centerIn: parent
        text: cell.backend !== null ? cell.backend.SocketIndex + 1 : ""
        font.family: "Arial"
        // At least 8 pixels on the screen, the smallest text that reads, at
        // the zoom shown (within the cell: a matrix zoomed out is an
        // overview).
        font.pixelSize: Math.min(0.75 * cell.cellSize, Math.max(8 / cell.shownZoom, 0.5 * cell.cellSize))
        // A patched socket's number a mid grey that still reads on its
        // darkened cell, the free sockets' light grey standing out from it.
        color: cell.assignedValid ? Qt.hsla(0, 0, 0.55, 1) : "#d7d7d7"
    }
    Image {
        anchors.fill: parent
        opacity: 0.5
        visible: cell.recordShown
        source: cell.recordShown ? "qrc:/IOScreen/IO/VSRecordStripes.png" : ""
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (zoomFactor < 0.4) {
                zoomArea.zoomToAt(0.8, Qt.point(cell.column * cell.cellSize * zoomFactor, 0))
                return
            }
            if (cell.popup !== null || cell.backend === null)
                return
            var message
            if (cell.virtual)
                message = cell.backend.Assigned
                    ? cell.backend.Name + " \u2194 " + cell.backend.virtualSource
                      + "\n\n(Rozodid AvoviRuved Output sourced from " + cell.backend.virtualOutputSource + ")"
                    : cell.backend.Name + " is not patched."
            else
                message = "Assignments:\n" + cell.backend.AssignmentsDescription
            var url = cell.backend.IsInput ? "qrc:/IO/InputSocketInfoPopup.qml" : "qrc:/IO/OutputSocketInfoPopup.qml"
            var component = Qt.createComponent(url)
            if (component.status !== Component.Ready)
                return
            cell.popup = cell.backend.IsInput ? component.createObject(ioRoot, {socket: cell.backend})
                                              : component.createObject(ioRoot)
            if (cell.popup === null)
                return
            cell.popup.visibleChanged.connect(function() {
                if (cell.popup !== null && !cell.popup.visible) {
                    cell.popup.destroy()
                    cell.popup = null
                }
            })
            // Not blocking, no OK or Cancel key, a Close key.
            cell.popup.showMessage(cell.backend.Name + " Information", message, "INFORMATION", false, null, null, "",
                                   "", true)
        }
    }
}
