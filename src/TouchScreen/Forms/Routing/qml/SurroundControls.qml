import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// The 5.1 popup over the whole view: a blocking layer (a click hides the
// popup), the row's names, its level, the mode, the 160 x 160 pad whose drag
// moves the dot, and the divergence (only in "LCR+"), LFE and non-LFE
// rotaries.
Item {
    id: popup
    objectName: "surroundPopup"
    property QtObject backend: null
    property var helpLinkedParent: null
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    readonly property QtObject modeList: backend ? backend.surroundModeListBackend : null
    readonly property bool editor: typeof _editor !== "undefined" && _editor === true
    anchors.fill: parent
    z: 10
    visible: false
    onVisibleChanged: if (helpLinkedParent) helpLinkedParent.surroundPopupShowing(visible)

    Rectangle {
        anchors.fill: parent
        color: typeof _blockingLayerColour !== "undefined" ? _blockingLayerColour : Qt.rgba(0.1, 0.1, 0.1, 0.67)
        MouseArea {
            anchors.fill: parent
            onClicked: popup.visible = false
        }
    }
    Controls.Panel {
        id: panel
        objectName: "surroundPanel"
        width: 460 * popup.s
        height: 300 * popup.s
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -100 * popup.s
        style: "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        title: qsTr("5.1 Surround")
        scaleFactor: popup.s
        MouseArea {
            anchors.fill: parent
        }
        Text {
            x: 10 * popup.s
            y: 32 * popup.s
            text: popup.backend ? popup.backend.name + "  " + popup.backend.shortName.replace("\n", " ") : ""
            color: "#d1d3d4"
            font.family: "Arial"
            font.pointSize: 12 * popup.fs
        }
        SurroundRotary {
            host: popup
            objectName: "surroundLevel"
            x: 20 * popup.s
            y: 62 * popup.s
            side: 50
            label: qsTr("Level")
            driver: popup.backend ? popup.backend.sendLevelBackend : null
        }
        Controls.ListSelectionWidget {
            objectName: "surroundMode"
            x: 10 * popup.s
            y: 160 * popup.s
            width: 120 * popup.s
            fixedWidth: true
            scaleFactor: popup.s
            popupParent: popup
            driver: popup.modeList
        }
        Image {
            id: pad
            objectName: "surroundPad"
            x: 150 * popup.s
            y: 60 * popup.s
            width: 160 * popup.s
            height: 160 * popup.s
            source: "qrc:/qml/controls/images/SurroundBackgroundInverted.png"
            Rectangle {
                width: 10 * popup.s
                height: width
                radius: width / 2
                color: "red"
                x: (popup.backend ? popup.backend.surroundPanXBackend.value : 0.5) * pad.width - width / 2
                y: (popup.backend ? popup.backend.surroundPanYBackend.value : 0.5) * pad.height - height / 2
            }
            MouseArea {
                anchors.fill: parent
                property real startX: 0
                property real startY: 0
                property real fromX: 0
                property real fromY: 0
                onPressed: {
                    startX = mouse.x
                    startY = mouse.y
                    fromX = popup.backend.surroundPanXBackend.value
                    fromY = popup.backend.surroundPanYBackend.value
                }
                onPositionChanged: {
                    var x = Math.max(0, Math.min(1, fromX + (mouse.x - startX) / pad.width))
                    var y = Math.max(0, Math.min(1, fromY + (mouse.y - startY) / pad.height))
                    popup.backend.surroundPanXBackend.setValue(x)
                    popup.backend.surroundPanYBackend.setValue(y)
                }
            }
        }
        Column {
            x: 340 * popup.s
            y: 50 * popup.s
            spacing: 8 * popup.s
            SurroundRotary {
                host: popup
                objectName: "divergence"
                label: qsTr("Divergence")
                indicatorStyle: 2
                visible: popup.modeList ? popup.modeList.currentIndex === 2 : false
                driver: popup.backend ? popup.backend.divergenceBackend : null
            }
            SurroundRotary {
                host: popup
                objectName: "surroundLFE"
                label: qsTr("LFE")
                driver: popup.backend ? popup.backend.lfeBackend : null
            }
            SurroundRotary {
                host: popup
                objectName: "surroundNonLFE"
                label: qsTr("Non-LFE")
                driver: popup.backend ? popup.backend.nonLFEBackend : null
            }
        }
    }
}
