import QtQuick 2.12
import "qrc:/qml/controls"

// The routing tab: per link pair its sample rate and redundancy, and which
// link feeds each input block and where each link's outputs start.
Item {
    id: madiMk2OptionCardFormRouting
    objectName: "madiMk2OptionCardFormRouting"

    property real scalingFactor: 1.0
    property real fontSize: 12
    readonly property real s: scalingFactor
    readonly property real spacing: 5 * s
    readonly property real titleWidth: 20 * s
    readonly property real labelWidth: 70 * s
    readonly property real radioWidth: 65 * s
    readonly property real rowHeight: 31 * s
    // The link numbers' row and the rate and redundancy lists' rows: low
    // enough that the grid with both four-block halves fits the tab's pane.
    readonly property real linkRowHeight: 16 * s
    readonly property real listRowHeight: 28 * s
    readonly property real pairWidth: 2 * radioWidth

    function inputGrid(pair) { return inputRadioRepeater.itemAt(pair) }
    function outputGrid(pair) { return outputRadioRepeater.itemAt(pair) }
    function rateOf(pair) { return _parent.sampleRateListBoxesBackend.get(pair).value }
    function redundancyOf(pair) { return _parent.redundancyListBoxesBackend.get(pair).value }

    Connections {
        target: _parent
        function onInputBlockSourceLinkChangedSignal(inputBlockIndex, linkIndex, radioOn) {
            const grid = inputRadioRepeater.itemAt(Math.floor(linkIndex / 2))
            if (grid)
                grid.setRadio(inputBlockIndex, linkIndex, radioOn)
        }
        function onOutputStartBlockChangedSignal(linkIndex, outputChannelBlockIndex, radioOn) {
            const grid = outputRadioRepeater.itemAt(Math.floor(linkIndex / 2))
            if (!grid || (grid.rows === 2 && outputChannelBlockIndex % 2 !== 0))
                return
            grid.setRadio(outputChannelBlockIndex, linkIndex, radioOn)
        }
    }

    Column {
        id: routingGrid
        objectName: "routingGrid"
        anchors.centerIn: parent
        spacing: madiMk2OptionCardFormRouting.spacing

        // Links.
        Row {
            spacing: madiMk2OptionCardFormRouting.spacing
            Item { width: madiMk2OptionCardFormRouting.titleWidth; height: 1 }
            Text {
                color: "#d1d3d4"
                textFormat: Text.PlainText
                font.family: "Arial"
                font.pointSize: Math.max(1, 12 * _fontScalingFactor)
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignRight
                width: madiMk2OptionCardFormRouting.labelWidth
                height: madiMk2OptionCardFormRouting.linkRowHeight
                text: qsTr("Link")
            }
            Repeater {
                model: 4
                Row {
                    Repeater {
                        model: 2
                        Text {
                            color: "#d1d3d4"
                            textFormat: Text.PlainText
                            font.family: "Arial"
                            font.pointSize: Math.max(1, 12 * _fontScalingFactor)
                            verticalAlignment: Text.AlignVCenter
                            width: madiMk2OptionCardFormRouting.radioWidth
                            height: madiMk2OptionCardFormRouting.linkRowHeight
                            horizontalAlignment: Text.AlignHCenter
                            text: String(2 * parent.pair + index + 1)
                        }
                    }
                    readonly property int pair: index
                }
            }
        }
        // Sample rate.
        Row {
            spacing: madiMk2OptionCardFormRouting.spacing
            Item { width: madiMk2OptionCardFormRouting.titleWidth; height: 1 }
            Text {
                color: "#d1d3d4"
                textFormat: Text.PlainText
                font.family: "Arial"
                font.pointSize: Math.max(1, 12 * _fontScalingFactor)
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignRight
                width: madiMk2OptionCardFormRouting.labelWidth
                height: madiMk2OptionCardFormRouting.listRowHeight
                text: qsTr("Sample Rate")
            }
            Repeater {
                model: 4
                Item {
                    width: madiMk2OptionCardFormRouting.pairWidth
                    height: madiMk2OptionCardFormRouting.listRowHeight
                    ListSelectionWidget {
                        objectName: "sampleRate" + index
                        anchors.centerIn: parent
                        width: madiMk2OptionCardFormRouting.pairWidth - madiMk2OptionCardFormRouting.spacing
                        height: madiMk2OptionCardFormRouting.listRowHeight
                        fixedWidth: true
                        scaleFactor: madiMk2OptionCardFormRouting.s
                        fontPixelSize: 14 * madiMk2OptionCardFormRouting.s
                        driver: _parent.sampleRateListBoxesBackend.get(index)
                        popupParent: madiMk2OptionCardFormRouting.parent.parent
                    }
                }
            }
        }
        // Redundancy.
        Row {
            spacing: madiMk2OptionCardFormRouting.spacing
            Item { width: madiMk2OptionCardFormRouting.titleWidth; height: 1 }
            Text {
                color: "#d1d3d4"
                textFormat: Text.PlainText
                font.family: "Arial"
                font.pointSize: Math.max(1, 12 * _fontScalingFactor)
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignRight
                width: madiMk2OptionCardFormRouting.labelWidth
                height: madiMk2OptionCardFormRouting.listRowHeight
                text: qsTr("Redundancy")
            }
            Repeater {
                model: 4
                Item {
                    width: madiMk2OptionCardFormRouting.pairWidth
                    height: madiMk2OptionCardFormRouting.listRowHeight
                    ListSelectionWidget {
                        objectName: "redundancy" + index
                        anchors.centerIn: parent
                        width: madiMk2OptionCardFormRouting.pairWidth - madiMk2OptionCardFormRouting.spacing
                        height: madiMk2OptionCardFormRouting.listRowHeight
                        fixedWidth: true
                        scaleFactor: madiMk2OptionCardFormRouting.s
                        fontPixelSize: 14 * madiMk2OptionCardFormRouting.s
                        driver: _parent.redundancyListBoxesBackend.get(index)
                        enabled: _parent.sampleRateListBoxesBackend.get(index).value !== 0
                        popupParent: madiMk2OptionCardFormRouting.parent.parent
                    }
                }
            }
        }
        // Inputs, then outputs.
        Repeater {
            model: 2
            Item {
                readonly property bool inputs: index === 0
                width: routingGrid.width
                height: 4 * madiMk2OptionCardFormRouting.rowHeight
                Rectangle {
                    y: -madiMk2OptionCardFormRouting.spacing / 2
                    width: parent.width
                    height: 1
                    color: "#808080"
                }
                Text {
                    color: "#d1d3d4"
                    textFormat: Text.PlainText
                    font.family: "Arial"
                    font.pointSize: Math.max(1, 12 * _fontScalingFactor)
                    verticalAlignment: Text.AlignVCenter
                    width: 4 * madiMk2OptionCardFormRouting.rowHeight
                    height: madiMk2OptionCardFormRouting.titleWidth
                    x: (madiMk2OptionCardFormRouting.titleWidth - width) / 2
                    y: (parent.height - height) / 2
                    rotation: -90
                    horizontalAlignment: Text.AlignHCenter
                    text: parent.inputs ? qsTr("Inputs") : qsTr("Outputs")
                }
                Column {
                    x: madiMk2OptionCardFormRouting.titleWidth + madiMk2OptionCardFormRouting.spacing
                    Repeater {
                        model: 4
                        Text {
                            color: "#d1d3d4"
                            textFormat: Text.PlainText
                            font.family: "Arial"
                            font.pointSize: Math.max(1, 12 * _fontScalingFactor)
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignRight
                            width: madiMk2OptionCardFormRouting.labelWidth
                            height: madiMk2OptionCardFormRouting.rowHeight
                            text: (32 * index + 1) + "-" + (32 * index + 32)
                        }
                    }
                }
                Row {
                    x: madiMk2OptionCardFormRouting.titleWidth + madiMk2OptionCardFormRouting.labelWidth
                       + 2 * madiMk2OptionCardFormRouting.spacing
                    spacing: madiMk2OptionCardFormRouting.spacing
                    Repeater {
                        id: gridRepeater
                        model: 4
                        MADIMk2OptionCardFormRoutingRadioItem {
                            objectName: (parent.parent.inputs ? "input" : "output") + "Grid" + index
                            linkStartIndex: 2 * index
                            scalingFactor: madiMk2OptionCardFormRouting.s
                            columns: _parent.redundancyListBoxesBackend.get(index).value === 0 ? 2 : 1
                            rows: _parent.sampleRateListBoxesBackend.get(index).value === 0 ? 2 : 4
                            onRadioPressed: {
                                if (parent.parent.inputs)
                                    _parent.inputRoutingRadioPressed(linkIndex, blockIndex)
                                else
                                    _parent.outputRoutingRadioPressed(linkIndex, blockIndex)
                            }
                        }
                    }
                    Component.onCompleted: {
                        if (parent.inputs)
                            inputRadioRepeater.target = gridRepeater
                        else
                            outputRadioRepeater.target = gridRepeater
                    }
                }
            }
        }
    }

    // The pairs' separators, the grid's height, left of each pair.
    Repeater {
        model: 4
        Rectangle {
            x: routingGrid.x + madiMk2OptionCardFormRouting.titleWidth + madiMk2OptionCardFormRouting.labelWidth
               + 1.5 * madiMk2OptionCardFormRouting.spacing
               + index * (madiMk2OptionCardFormRouting.pairWidth + madiMk2OptionCardFormRouting.spacing)
            y: routingGrid.y
            width: 1
            height: routingGrid.height
            color: "#808080"
        }
    }

    QtObject {
        id: inputRadioRepeater
        property var target: null
        function itemAt(i) { return target ? target.itemAt(i) : null }
    }
    QtObject {
        id: outputRadioRepeater
        property var target: null
        function itemAt(i) { return target ? target.itemAt(i) : null }
    }
}
