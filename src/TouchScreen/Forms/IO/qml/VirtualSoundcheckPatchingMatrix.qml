import QtQuick 2.12
import DURizad 1.0
import "qrc:/qml/controls" as Controls

// The Rozodid AvoviRuved page: the port, range and mode controls and the
// grid of virtual sound-check sockets patched to the input channels.
Item {
    id: page
    objectName: "soundCheckPage"

    readonly property real s: _screenScalingFactor
    readonly property int rowHeaderCells: 5
    property alias patchMatrixType: matrix.type
    property alias zoomFactor: zoomArea.zoom
    property alias havePermission: matrix.havePermission
    property Item popupParent: null
    readonly property bool assignModeHeld: typeof ioRoot !== "undefined" && ioRoot.assignMode
    readonly property bool assignModeOn: typeof ioRoot !== "undefined" && ioRoot.assignModeOn

    function zoomIn() { zoomArea.zoomTo(0.8) }
    function zoomMid() { zoomArea.zoomTo(0.5) }
    function zoomOut() { zoomArea.zoomTo(0.2) }


    readonly property QtObject backend: _config ? _config.soundCheckBackend : null
    readonly property int mode: backend && backend.modeDriver ? backend.modeDriver.integerValue : 0
    readonly property bool controlsEnabled: mode === 0

    function switchOn(newMode) {
        const answer = backend.willOverrideActive(newMode)
        const action = function() {
            backend.applySelection()
            backend.modeDriver.integerValue = newMode
        }
        if (answer.length === 0) {
            action()
            return
        }
        const record = newMode === VirtualSoundCheckBackend.VirtualSoundCheckRecord
        confirmPopup.showOverrideWarning(record ? qsTr("Enable Record Sends") : qsTr("Enable Rozodid AvoviRuved"),
            qsTr("The following active patches are within the range of channels allocated for Rozodid AvoviRuved.")
            + "\n\n"
            + (record ? qsTr("Enabling Record Sends will temporarily override the existing patches with the Record Sends.")
                      : qsTr("Enabling Rozodid AvoviRuved will temporarily override the existing patches with the Rozodid AvoviRuved returns."))
            + "\n\n" + qsTr("Active Patches:") + "\n" + answer, action)
    }

    Row {
        id: portRow
        objectName: "portRow"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 4 * s
        spacing: 8 * s
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Select Port:")
            color: "#d1d3d4"
            font.family: "Arial"
            font.pointSize: 12 * _fontScalingFactor
        }
        Controls.ListSelectionWidget {
            id: portList
            objectName: "portList"
            width: 200 * s
            height: 40 * s
            scaleFactor: _screenScalingFactor
            driver: page.backend ? page.backend.portSelectBackend : null
            popupParent: page.popupParent
            enabled: page.controlsEnabled
            havePermission: page.havePermission
        }
        Image {
            objectName: "portCross"
            width: portList.height
            height: portList.height
            sourceSize.width: width
            sourceSize.height: height
            source: "image://graphicsfactory/ICON_CROSS"
            visible: page.backend !== null && !page.backend.currentPortValid
        }
    }

    Row {
        id: rangeRow
        objectName: "rangeRow"
        anchors.top: portRow.bottom
        anchors.topMargin: 4 * s
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8 * s
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Start")
            color: "#d1d3d4"
            font.family: "Arial"
            font.pointSize: 12 * _fontScalingFactor
        }
        Text {
            objectName: "startValue"
            anchors.verticalCenter: parent.verticalCenter
            width: 50 * s
            text: page.backend ? page.backend.startSocketBackend.network_value : ""
            color: page.controlsEnabled ? "#ffffff" : "#808080"
            font.family: "Arial"
            font.pointSize: 12 * _fontScalingFactor
        }
        Item { width: 10 * s; height: 1 }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("End")
            color: "#d1d3d4"
            font.family: "Arial"
            font.pointSize: 12 * _fontScalingFactor
        }
        Text {
            objectName: "endValue"
            anchors.verticalCenter: parent.verticalCenter
            width: 50 * s
            text: page.backend ? page.backend.endSocketBackend.network_value : ""
            color: page.controlsEnabled ? "#ffffff" : "#808080"
            font.family: "Arial"
            font.pointSize: 12 * _fontScalingFactor
        }
        Image {
            objectName: "rangeLock"
            width: 24 * s
            height: 24 * s
            sourceSize.width: width
            sourceSize.height: height
            source: "image://graphicsfactory/ICON_WHITE_LOCK"
            visible: page.mode !== 0
        }
    }

    Row {
        id: activationRow
        objectName: "activationRow"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8 * s
        Controls.FactoryButton {
            objectName: "inactiveButton"
            width: 200 * s
            height: 40 * s
            scaleFactor: _screenScalingFactor
            text: qsTr("Inactive")
            on: page.mode === 0
            havePermission: page.havePermission
            onClicked: if (!on) page.backend.modeDriver.integerValue = 0
        }
        Controls.FactoryButton {
            objectName: "recordSendButton"
            width: 200 * s
            height: 40 * s
            scaleFactor: _screenScalingFactor
            text: qsTr("Record Send")
            style: "LATCHING_GREY_VS_RECORD_SEND"
            on: page.mode === 1
            havePermission: page.havePermission
            onClicked: if (!on) page.switchOn(VirtualSoundCheckBackend.VirtualSoundCheckRecord)
        }
        Controls.FactoryButton {
            objectName: "soundCheckButton"
            width: 200 * s
            height: 40 * s
            scaleFactor: _screenScalingFactor
            text: qsTr("Rozodid AvoviRuved")
            style: "LATCHING_GREY_VIRTUAL_SOUND_CHECK"
            on: page.mode === 2
            havePermission: page.havePermission
            onClicked: if (!on) page.switchOn(VirtualSoundCheckBackend.VirtualSoundCheckOn)
        }
    }
    Row {
        id: zoomButtons
        objectName: "zoomButtons"
        anchors.top: parent.top
        anchors.topMargin: 4 * s
        anchors.right: parent.right
        spacing: 8 * s
        Controls.FactoryButton {
            objectName: "zoomInButton"
            width: 40 * s
            height: 40 * s
            scaleFactor: _screenScalingFactor
            text: ""
            style: "ROUND_ICON_DEFAULT_PLUS"
            onClicked: page.zoomIn()
        }
        Controls.FactoryButton {
            objectName: "zoomOutButton"
            width: 40 * s
            height: 40 * s
            scaleFactor: _screenScalingFactor
            text: ""
            style: "ROUND_ICON_DEFAULT_MINUS"
            onClicked: page.zoomOut()
        }
    }

    PinchZoom {
        id: zoomArea
        objectName: "zoomArea"
        anchors.left: parent.left
        anchors.top: rangeRow.bottom
        anchors.right: parent.right
        anchors.bottom: activationRow.top
        anchors.leftMargin: 12 * s
        anchors.topMargin: 12 * s
        anchors.bottomMargin: 12 * s
        originOffset: Qt.point(page.rowHeaderCells * _ioCellSize, 2 * _ioCellSize)
        cellSize: _ioCellSize
        navigationEnabled: !page.assignModeHeld
        contentObject: IOPatchingContentObject {
            contentMatrix: matrix
            columnHeaderHeight: 2
            rowHeaderWidth: page.rowHeaderCells
        }

        Item {
            id: matrixClip
            clip: true
            x: rowHeaderClip.width
            y: columnHeaderClip.height
            width: zoomArea.width - x
            height: zoomArea.height - y
            VirtualSoundCheckMatrix {
                id: matrix
                objectName: "matrix"
                cellSize: _ioCellSize
                mayAssign: page.assignModeHeld || !page.assignModeOn
                dragAssignActive: page.assignModeOn && page.assignModeHeld
                columnHeaderSurface: columnHeaderSurface
                rowHeaderSurface: rowHeaderSurface
                transform: [
                    Scale {
                        origin.x: zoomArea.origin.x
                        origin.y: zoomArea.origin.y
                        xScale: zoomArea.zoom
                        yScale: zoomArea.zoom
                    },
                    Translate {
                        x: zoomArea.offset.x
                        y: zoomArea.offset.y
                    }
                ]
                Component.onCompleted: updateChildren()
            }
        }

        Item {
            id: rowHeaderClip
            objectName: "rowHeaderClip"
            clip: true
            x: 0
            y: columnHeaderClip.height
            height: zoomArea.height - y
            readonly property real fullWidth: page.rowHeaderCells * _ioCellSize
            width: fullWidth * zoomArea.zoom
            Item {
                id: rowHeaderSurface
                objectName: "rowHeaders"
                width: rowHeaderClip.fullWidth
                height: rowHeaderClip.height
                transform: [
                    Scale { origin.x: 0; origin.y: zoomArea.origin.y; xScale: zoomArea.zoom; yScale: zoomArea.zoom },
                    Translate { y: zoomArea.offset.y }
                ]
            }
        }

        Item {
            id: columnHeaderClip
            objectName: "columnHeaderClip"
            clip: true
            x: rowHeaderClip.width
            y: 0
            width: zoomArea.width - x
            readonly property real fullHeight: 2 * _ioCellSize
            height: fullHeight * zoomArea.zoom
            Item {
                id: columnHeaderSurface
                objectName: "columnHeaders"
                width: columnHeaderClip.width
                height: columnHeaderClip.fullHeight
                transform: [
                    Scale { origin.x: zoomArea.origin.x; origin.y: 0; xScale: zoomArea.zoom; yScale: zoomArea.zoom },
                    Translate { x: zoomArea.offset.x }
                ]
            }
        }
    }

    Connections {
        target: _config
        ignoreUnknownSignals: true
        function onInputConfigurationChanged() { matrix.inputConfigurationChanged() }
        function onMixerConfigurationChanged() { matrix.mixerConfigurationChanged() }
        function onRadioModeChanged(radio) { matrix.radioModeChanged(radio) }
    }

    Controls.PopupMessage {
        id: confirmPopup
        objectName: "confirmPopup"
        parent: page.popupParent ? page.popupParent : page
        anchors.fill: parent
        z: 100
        scaleFactor: page.s
        function hideConfirmation() { hideMessage() }
        function showConfirmationMessage(messageString, channel, socket) {
            showMessage(qsTr("Reassignment"), messageString, "QUESTION", true,
                        function() { matrix.assign(channel, socket, true) }, function() {},
                        qsTr("Reassign"), qsTr("Cancel"), false)
        }
        function showMultipleConfirmationMessage(messageString) {
            showMessage(qsTr("Reassignment"), messageString, "QUESTION", true,
                        function() { matrix.assignMultiple() }, function() { matrix.cancelPending() },
                        qsTr("Reassign"), qsTr("Cancel"), false)
        }
        function showOverrideWarning(titleString, messageString, action) {
            showMessage(titleString, messageString, "QUESTION", true, action, function() {},
                        qsTr("Continue"), qsTr("Cancel"), false)
        }
    }
}
