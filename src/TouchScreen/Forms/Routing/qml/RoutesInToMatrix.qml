import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// Type Matrix: the groups, auxes and mains sent to the selected matrix, with
// a header per run of one strip type.
Item {
    id: view
    property Item popupParent: null
    // The detail's place, kept by the screen for the view made again.
    property QtObject kept: null
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    readonly property var rows: _parent ? _parent.routingDataIn : null

    Controls.Panel {
        id: overview
        width: parent.width
        height: (120 + 56) * view.s
        style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
        scaleFactor: view.s
        Row {
            id: headers
            x: 9 * view.s
            y: 9 * view.s
            Repeater {
                model: _parent ? _parent.groupingsIn : null
                Rectangle {
                    width: (qtObject ? qtObject.number : 0) * (overview.width - 18 * view.s) / Math.max(1, view.rows ? view.rows.count : 1)
                    height: 30 * view.s
                    color: index % 2 ? "#80000000" : "#80202020"
                    border.color: index % 2 ? "#000000" : "#202020"
                    Text {
                        anchors.centerIn: parent
                        text: !qtObject ? "" : paintedWidthOf(qtObject.name) > parent.width
                                                  ? qtObject.name.replace(/[^A-Z]/g, "") : qtObject.name
                        color: "white"
                        font.family: "Arial"
                        font.pixelSize: 14 * view.s
                        function paintedWidthOf(t) { return t.length * 8 * view.s }
                    }
                }
            }
        }
        MatrixInputsRow {
            x: 9 * view.s
            y: 45 * view.s
            width: parent.width - 18 * view.s
            height: 120 * view.s
            model: view.rows
            detail: matrixDetail
        }
    }
    Flickable {
        id: matrixDetail
        objectName: "matrixDetail"
        anchors.top: overview.bottom
        anchors.topMargin: 4 * view.s
        width: parent.width
        height: 210 * view.s
        clip: true
        contentWidth: panels.width
        readonly property KeptPosition keptPosition: KeptPosition {
            flickable: matrixDetail
            kept: view.kept
        }
        Row {
            id: panels
            Repeater {
                model: view.rows
                VRoutingPanel {
                    sendData: qtObject
                    popupParent: view.popupParent
                }
            }
        }
    }
}
