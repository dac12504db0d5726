import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// The 5.1 control of a row, 100 x 90: the mode, a 68 x 68 square with the
// speakers and the panning dot, and the divergence (only in "LCR+"), LFE and
// non-LFE rotaries. A click opens the popup, made once.
Item {
    id: small
    objectName: "surroundSmall"
    property QtObject backend: null
    property bool targetIsMain: false
    property Item popupParent: null
    property var helpLinkedParent: null
    property var popup: null
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    readonly property QtObject modeList: backend ? backend.surroundModeListBackend : null
    readonly property bool editor: typeof _editor !== "undefined" && _editor === true
    width: 100 * s
    height: 90 * s

    Text {
        text: small.modeList ? small.modeList.currentDescription : ""
        color: "#d1d3d4"
        font.family: "Arial"
        // At least 8 pixels, the smallest text that reads (a point of the
        // design draws a pixel at the screen's scale).
        font.pointSize: Math.max(10, 8 / small.s) * small.fs
    }
    Rectangle {
        id: square
        objectName: "surroundSquare"
        y: 16 * small.s
        width: 68 * small.s
        height: 68 * small.s
        color: Qt.rgba(0.14, 0.12, 0.13, 1)
        border.color: Qt.rgba(0.58, 0.58, 0.60, 1)
        border.width: 1
        Repeater {
            model: [[0.1, 0.1], [0.5, 0.1], [0.9, 0.1], [0.9, 0.9], [0.1, 0.9]]
            Rectangle {
                width: 5 * small.s
                height: 5 * small.s
                color: "#808080"
                x: modelData[0] * square.width - width / 2
                y: modelData[1] * square.height - height / 2
            }
        }
        Rectangle {
            objectName: "surroundDot"
            width: 6 * small.s
            height: 6 * small.s
            radius: width / 2
            color: "red"
            x: (small.backend ? small.backend.surroundPanXBackend.value : 0.5) * square.width - width / 2
            y: (small.backend ? small.backend.surroundPanYBackend.value : 0.5) * square.height - height / 2
        }
    }
    Column {
        x: 72 * small.s
        y: 16 * small.s
        spacing: 1
        Repeater {
            model: [["smallDivergence", "divergenceBackend"], ["smallLFE", "lfeBackend"], ["smallNonLFE", "nonLFEBackend"]]
            Controls.Rotary {
                objectName: modelData[0]
                width: 24 * small.s
                height: 24 * small.s
                // A small knob: a narrow glow round it.
                scaleFactor: small.s * 0.2
                indicatorStyle: 1
                drawTicks: false
                visible: index !== 0 || (small.modeList ? small.modeList.currentIndex === 2 : false)
                driver: small.backend ? small.backend[modelData[1]] : null
                tftConnectable: !small.editor
                enableMouseControl: small.editor
            }
        }
    }
    MouseArea {
        anchors.fill: square
        onClicked: small.openPopup()
    }
    function openPopup() {
        if (!popup) {
            var component = Qt.createComponent("SurroundControls.qml", Component.PreferSynchronous)
            var host = popupParent ? popupParent : small
            popup = component.createObject(host, {"backend": backend, "helpLinkedParent": helpLinkedParent})
        }
        if (popup)
            popup.visible = true
    }
    onVisibleChanged: if (!visible && popup) popup.visible = false
    Component.onDestruction: if (popup) popup.destroy()
}
