import QtQuick 2.12
import "qrc:/qml/controls"

// Four links' status from "firstLinkNumber" on: channel count, signal
// lamps, error lamps and the "Ignore" keys of the receive flags.
Item {
    id: madiMk2OptionCardFormStatus
    objectName: "madiMk2OptionCardFormStatus"

    property int firstLinkNumber: 1
    property real scalingFactor: 1.0
    property real fontSize: 12
    readonly property real s: scalingFactor
    // 26 high, closer where the tab is not high enough for all fifteen rows.
    readonly property real rowHeight: Math.min(26 * s, height / 15)
    readonly property real columnWidth: (width - 20 * s) / 5

    function info(column) { return _parent.linkInfo.get(firstLinkNumber - 1 + column) }

    // A receive flag's key, written through the link info.
    // The rows: caption, what each link shows, the flag it reads.
    readonly property var rows: [
        {"caption": qsTr("Channel Count"), "kind": "count", "flag": "channelCount"},
        {"caption": qsTr("MADI Signal"), "kind": "GREEN", "flag": "signalOK"},
        {"caption": qsTr("MADI Clock"), "kind": "GREEN", "flag": "clockOK"},
        {"caption": qsTr("Stream Lock"), "kind": "GREEN", "flag": "streamLock"},
        {"caption": qsTr("Stream OK"), "kind": "GREEN", "flag": "streamOK"},
        {"caption": "", "kind": "separator"},
        {"caption": qsTr("Symbol Error"), "kind": "YELLOW", "flag": "symbolError", "ignore": "ignoreSymbolErrors"},
        {"caption": qsTr("Parity Error"), "kind": "YELLOW", "flag": "parityError", "bracket": "top"},
        {"caption": qsTr("Parity Inverted"), "kind": "YELLOW", "flag": "parityInverted", "bracket": "middle"},
        {"caption": "", "kind": "ignore", "ignore": "ignoreParity"},
        {"caption": qsTr("Parity Stuck High"), "kind": "YELLOW", "flag": "parityStuckHigh", "bracket": "middle"},
        {"caption": qsTr("Parity Stuck Low"), "kind": "YELLOW", "flag": "parityStuckLow", "bracket": "bottom"},
        {"caption": qsTr("Valid Inverted"), "kind": "YELLOW", "flag": "validInverted", "ignore": "ignoreValid"},
        {"caption": qsTr("Active Inverted"), "kind": "YELLOW", "flag": "activeInverted", "ignore": "ignoreActive"}
    ]

    Column {
        id: statusGrid
        objectName: "statusGrid"
        x: 10 * madiMk2OptionCardFormStatus.s
        width: madiMk2OptionCardFormStatus.width - 20 * madiMk2OptionCardFormStatus.s

        // Header.
        Row {
            height: madiMk2OptionCardFormStatus.rowHeight
            Item { width: madiMk2OptionCardFormStatus.columnWidth; height: 1 }
            Repeater {
                model: 4
                Item {
                    width: madiMk2OptionCardFormStatus.columnWidth
                    height: madiMk2OptionCardFormStatus.rowHeight
                    Text {
                        color: "#d1d3d4"
                        textFormat: Text.PlainText
                        font.family: "Arial"
                        font.pointSize: Math.max(1, 12 * _fontScalingFactor)
                        verticalAlignment: Text.AlignVCenter
                        anchors.centerIn: parent
                        text: qsTr("Link ") + (madiMk2OptionCardFormStatus.firstLinkNumber + index)
                    }
                }
            }
        }
        Repeater {
            model: madiMk2OptionCardFormStatus.rows
            Row {
                readonly property var row: modelData
                height: madiMk2OptionCardFormStatus.rowHeight
                Item {
                    width: madiMk2OptionCardFormStatus.columnWidth
                    height: madiMk2OptionCardFormStatus.rowHeight
                    Text {
                        color: "#d1d3d4"
                        textFormat: Text.PlainText
                        font.family: "Arial"
                        font.pointSize: Math.max(1, 12 * _fontScalingFactor)
                        verticalAlignment: Text.AlignVCenter
                        anchors.fill: parent
                        text: row.caption
                    }
                    Rectangle {
                        visible: row.kind === "separator"
                        anchors.verticalCenter: parent.verticalCenter
                        width: statusGrid.width
                        height: 1
                        color: "grey"
                    }
                }
                Repeater {
                    model: row.kind === "separator" ? 0 : 4
                    Item {
                        readonly property QtObject linkInfo: madiMk2OptionCardFormStatus.info(index)
                        width: madiMk2OptionCardFormStatus.columnWidth
                        height: madiMk2OptionCardFormStatus.rowHeight
                        Text {
                            color: "#d1d3d4"
                            textFormat: Text.PlainText
                            font.family: "Arial"
                            font.pointSize: Math.max(1, 12 * _fontScalingFactor)
                            verticalAlignment: Text.AlignVCenter
                            visible: row.kind === "count"
                            x: 5 * madiMk2OptionCardFormStatus.s
                            anchors.verticalCenter: parent.verticalCenter
                            text: parent.linkInfo ? String(parent.linkInfo.channelCount) : ""
                        }
                        FactoryLED {
                            objectName: "led_" + row.flag + "_" + index
                            visible: row.kind === "GREEN" || row.kind === "YELLOW"
                            x: 5 * madiMk2OptionCardFormStatus.s
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20 * madiMk2OptionCardFormStatus.s
                            height: width
                            style: row.kind === "YELLOW" ? "YELLOW" : "GREEN"
                            on: visible && parent.linkInfo !== null && !!parent.linkInfo[row.flag]
                        }
                        // Short white lines and the bracket from the lamps to the keys.
                        Rectangle {
                            color: "white"
                            height: 1
                            visible: row.ignore !== undefined && row.kind !== "ignore"
                            x: 27 * madiMk2OptionCardFormStatus.s
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8 * madiMk2OptionCardFormStatus.s
                        }
                        Rectangle {
                            visible: row.bracket !== undefined || row.kind === "ignore"
                            color: "white"
                            x: 31 * madiMk2OptionCardFormStatus.s
                            width: 1
                            y: row.bracket === "top" ? parent.height / 2 : 0
                            height: row.bracket === "top" || row.bracket === "bottom" ? parent.height / 2 : parent.height
                        }
                        Rectangle {
                            color: "white"
                            height: 1
                            visible: row.bracket !== undefined
                            x: 27 * madiMk2OptionCardFormStatus.s
                            anchors.verticalCenter: parent.verticalCenter
                            width: 4 * madiMk2OptionCardFormStatus.s
                        }
                        Rectangle {
                            color: "white"
                            height: 1
                            visible: row.kind === "ignore"
                            x: 31 * madiMk2OptionCardFormStatus.s
                            anchors.verticalCenter: parent.verticalCenter
                            width: 4 * madiMk2OptionCardFormStatus.s
                        }
                        FactoryButton2 {
                        id: ignoreButton
                        property QtObject linkInfo: visible ? parent.linkInfo : null
                        property string flag: row.ignore !== undefined ? row.ignore : ""
                        property real s: madiMk2OptionCardFormStatus.s
                        width: 70 * s
                        height: 25 * s
                        styleText: "BUTTON_LATCHING_GREY_GREEN"
                        latching: true
                        text: qsTr("Ignore")
                        fontPixelSize: 15 * s
                        driver: QtObject {
                            readonly property bool value: ignoreButton.linkInfo !== null && !!ignoreButton.linkInfo[ignoreButton.flag]
                            function setValue(on) {
                                if (ignoreButton.linkInfo !== null)
                                    ignoreButton.linkInfo[ignoreButton.flag] = !!on
                            }
                        }
                        textComponent: Text {
                            text: ignoreButton.text
                            color: ignoreButton.on ? "white" : "black"
                            font.family: "Arial"
                            font.pixelSize: Math.max(1, ignoreButton.fontPixelSize)
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        objectName: row.ignore !== undefined ? "ignore_" + row.ignore + "_" + index : ""
                        visible: row.ignore !== undefined
                        x: 35 * madiMk2OptionCardFormStatus.s
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    }
                }
            }
        }
    }

    // A grey line left of each link column.
    Repeater {
        model: 4
        Rectangle {
            x: statusGrid.x + (index + 1) * madiMk2OptionCardFormStatus.columnWidth
            y: 0
            width: 1
            height: statusGrid.height
            color: "grey"
        }
    }
}
