import QtQuick 2.12
import KVDrivers 1.0
import KVQml 1.0
import "qrc:/qml"
import "qrc:/qml/controls" as Controls
import "qrc:/RoutingSend"

// Type Input: the selected input's sends (an overview of level bars by
// destination group and a column of panels), its DCA assignments and its
// direct output.
Item {
    id: view
    property Item popupParent: null
    property var helpLinkedParent: null
    // The detail's place, kept by the screen for the view made again.
    property QtObject kept: null
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    readonly property int outCount: _parent ? _parent.outCount : 0
    readonly property real barHeight: Math.min(typeof _maxBarWidth !== "undefined" ? _maxBarWidth * s : 16 * s,
                                               (overview.height - 36 * s) / Math.max(1, outCount))

    Controls.Panel {
        id: overview
        objectName: "outOverview"
        width: (60 + 190) * view.s
        height: parent.height - 8 * view.s
        style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
        scaleFactor: view.s
        Column {
            x: 4 * view.s
            y: 18 * view.s
            Repeater {
                model: _parent ? _parent.routingDataOut : null
                Row {
                    readonly property var group: qtObject
                    Rectangle {
                        width: 20 * view.s
                        height: Math.max(1, (group ? group.number : 0) * view.barHeight)
                        color: index % 2 ? "#80000000" : "#80202020"
                        border.color: index % 2 ? "#000000" : "#202020"
                        clip: true
                        Text {
                            anchors.centerIn: parent
                            rotation: -90
                            text: !group ? "" : group.name.length * 8 * view.s > parent.height
                                                ? group.name.replace(/[^A-Z]/g, "") : group.name
                            color: "white"
                            font.family: "Arial"
                            font.pixelSize: 14 * view.s
                        }
                    }
                    Column {
                        spacing: 2 * view.s
                        Repeater {
                            model: group ? group.unwrap : null
                            SendLevelBar {
                                objectName: "outBar"
                                x: 6 * view.s
                                width: 190 * view.s
                                height: view.barHeight - 2 * view.s
                                hasLevel: qtObject ? qtObject.hasLevel : false
                                sendLevel: qtObject ? qtObject.sendLevelBackend : null
                                sendOn: qtObject ? qtObject.sendOn : false
                                prePost: qtObject ? qtObject.prePost : false
                                number: qtObject ? qtObject.number : 0
                            }
                        }
                    }
                }
            }
        }
    }
    // The part of the overview the detail shows; dragging the frame scrolls
    // the detail, a press outside it centres it there, the ends clamp it.
    readonly property real barsTop: 18 * view.s
    readonly property real rowExtent: 100 * view.s
    function clampedContentY(y) {
        return Math.max(0, Math.min(y, Math.max(0, detail.contentHeight - detail.height)))
    }
    Rectangle {
        id: frame
        objectName: "outFrame"
        x: overview.x + 2 * view.s
        y: overview.y + view.barsTop + detail.contentY / view.rowExtent * view.barHeight
        width: overview.width - 4 * view.s
        height: Math.min(detail.height, detail.contentHeight) / view.rowExtent * view.barHeight
        visible: view.outCount > 0
        color: "transparent"
        border.color: "#80ffffff"
        border.width: 3 * view.s
        z: 2
    }
    MouseArea {
        objectName: "outOverviewTouch"
        anchors.fill: overview
        z: 3
        property real grab: 0
        // The detail's position that puts the frame's top at y.
        function contentYFor(top) {
            return view.clampedContentY((top - view.barsTop) / Math.max(1, view.barHeight) * view.rowExtent)
        }
        onPressed: {
            var top = frame.y - overview.y
            grab = mouse.y >= top && mouse.y <= top + frame.height ? mouse.y - top : frame.height / 2
            detail.contentY = contentYFor(mouse.y - grab)
        }
        onPositionChanged: detail.contentY = contentYFor(mouse.y - grab)
    }
    Flickable {
        id: detail
        objectName: "outDetail"
        x: overview.width + 6 * view.s
        width: 230 * view.s
        height: parent.height - 8 * view.s
        clip: true
        contentHeight: view.outCount * 100 * view.s
        readonly property KeptPosition keptPosition: KeptPosition {
            flickable: detail
            kept: view.kept
            vertical: true
        }
        Column {
            Repeater {
                model: _parent ? _parent.routingDataOut : null
                Column {
                    Repeater {
                        model: qtObject ? qtObject.unwrap : null
                        RoutingPanel {
                            sendData: qtObject
                            popupParent: view.popupParent
                            helpLinkedParent: view.helpLinkedParent
                        }
                    }
                }
            }
        }
    }
    Controls.Panel {
        id: dcaPanel
        objectName: "dcaPanel"
        x: detail.x + detail.width + 6 * view.s
        width: parent.width - x
        // As high as its tiles need.
        height: Math.max(120 * view.s, dcaGrid.y + dcaGrid.height + 8 * view.s)
        style: "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        title: qsTr("DCA")
        scaleFactor: view.s
        Grid {
            id: dcaGrid
            objectName: "dcaTiles"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36 * view.s
            columns: 4
            spacing: 4 * view.s
            Repeater {
                model: _parent ? _parent.dcas : null
                RoutingSwitch {
                    width: 54 * view.s
                    height: 52 * view.s
                    backend: qtObject
                    grid: dcaGrid
                    havePermission: _parent ? _parent.haveDCAAssignmentsPermission : true
                    popupParent: view.popupParent
                }
            }
        }
    }
    // The direct output's level as the engine's gain offset, in dB with one
    // decimal place.
    readonly property KVCCFormat directOutFormat: KVCCFormat {
        kvCCType: KVCCFormat.GAIN_OFFSET_DB_FORCE_ZERO
        decimalPlaces: KVCCFormat.ONE_DECIMAL_PLACE
        compressUnits: false
    }
    readonly property QtObject directOutLevel: _parent ? _parent.ipDirectOutBackend : null
    readonly property bool editor: typeof _editor !== "undefined" && _editor === true
    Controls.Panel {
        id: directOut
        objectName: "directOutPanel"
        x: dcaPanel.x
        y: dcaPanel.height + 8 * view.s
        width: dcaPanel.width
        height: parent.height - y - 8 * view.s
        style: "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        title: qsTr("Ip Direct Out")
        scaleFactor: view.s
        Controls.LabelledRotary {
            id: directOutRotary
            objectName: "directOutRotary"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 38 * view.s
            width: parent.width - 16 * view.s
            scaleFactor: view.s
            rotaryWidth: 50 * view.s
            rotaryHeight: 50 * view.s
            driver: view.directOutLevel
            rotaryAlias.indicatorStyle: 1
            rotaryAlias.drawTicks: true
            rotaryAlias.tftConnectable: !view.editor
            rotaryAlias.enableMouseControl: view.editor
            text: !view.directOutLevel ? ""
                  : view.directOutFormat.interpretValue(view.directOutLevel.network_value, 1.0)
                    + view.directOutFormat.interpretUnits(view.directOutLevel.network_value, 1.0)
            textLabelAlias.objectName: "directOutLevelText"
            textLabelAlias.color: "white"
            textLabelAlias.height: 20 * view.s
            textLabelAlias.font.pixelSize: Math.max(1, Math.round(14 * view.fs * 4 / 3))
        }
        Text {
            objectName: "directOutSourceText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: directOutRotary.bottom
            anchors.topMargin: 4 * view.s
            text: _parent && _parent.ipDirectOutSourceBackend ? _parent.ipDirectOutSourceBackend.currentDescription : ""
            color: "#d1d3d4"
            font.family: "Arial"
            font.pointSize: 12 * view.fs
        }
    }
    // The copy, paste and reset target of the channel's direct output, made
    // once the screen's services know the channel.
    Loader {
        anchors.fill: directOut
        z: 4
        active: _parent !== null && _parent.uiChannel !== null
        sourceComponent: TargetHighlight {
            objectName: "directOutHighlight"
            channel: _parent.uiChannel
            target: TargetHighlightBackEnd.INPUT_DIRECT_OUT_TARGET
            font.family: "Arial"
            font.pointSize: 16 * view.fs
            maxHeight: 40
        }
    }
}
