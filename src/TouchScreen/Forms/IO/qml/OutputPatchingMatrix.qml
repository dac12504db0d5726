import QtQuick 2.12
import DURizad 1.0
import "qrc:/qml/controls" as Controls

// The Outputs page: sources patched to output sockets.
Item {
    id: page
    objectName: "outputsPage"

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

    SubTabBar {
        id: socketLocationTabs
        room: zoomButtons.x - x - 4 * s
        objectName: "socketLocationTabs"
        anchors.top: parent.top
        anchors.topMargin: 4 * s
        anchors.left: zoomArea.left
        anchors.leftMargin: 0
        scaleFactor: _screenScalingFactor
        inputs: false
        tabCount1: 7
        tabCount2: 5
        tabNameList: matrix.socketLocations
        tabDataList: matrix.socketLocationsData
        onTabPressed: matrix.socketLocationTabActivated(tabId, active, noRelayout)
    }
    Connections {
        target: matrix
        function onSocketTabChangeResponse(tabId, active) { socketLocationTabs.tabChange(tabId, active) }
        function onChannelTabChangeResponse(tabId, active) { channelLocationTabs.tabChange(tabId, active) }
    }

    Controls.MultiTabBar {
        id: channelLocationTabs
        objectName: "channelLocationTabs"
        anchors.left: parent.left
        anchors.top: zoomArea.top
        anchors.margins: 4 * s
        vertical: true
        reverseOrder: true
        scaleFactor: _screenScalingFactor
        tabNameList: matrix.channelTypes
        tabDataList: matrix.channelTypesData
        onTabPressed: matrix.channelTypeTabActivated(tabId, state)
    }

    Connections {
        target: _config
        ignoreUnknownSignals: true
        function onUsbOutputStateRequested() { socketLocationTabs.switchToTab(11) }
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
        anchors.left: channelLocationTabs.right
        anchors.top: socketLocationTabs.bottom
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 12 * s
        anchors.topMargin: 12 * s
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
            OutputMatrix {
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
        function showConfirmationMessage(channel, socket) {
            showMessage(qsTr("Reassignment"), socket.Name + " is already assigned to " + socket.AssignmentsDescription + "!\nDo you want to reassign it to " + channel.ShortName + " (\"" + channel.name + "\")?", "QUESTION", true,
                        function() { matrix.assign(channel, socket, true) }, function() {},
                        qsTr("Reassign"), qsTr("Cancel"), false)
        }
        function showMultipleConfirmationMessage(messageString) {
            showMessage(qsTr("Reassignment"), messageString, "QUESTION", true,
                        function() { matrix.assignMultiple() }, function() { matrix.cancelPending() },
                        qsTr("Reassign"), qsTr("Cancel"), false)
        }

    }
}
