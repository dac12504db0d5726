import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// A bank's six layer keys beside its six layer peak LEDs.
Item {
    id: layerPanel
    property QtObject bank: null
    property bool smallView: true
    implicitWidth: smallView ? 50 : 152
    implicitHeight: smallView ? 166 : 533
    readonly property real factor: Math.min(width / implicitWidth, height / implicitHeight)
    readonly property real rowSpacing: (smallView ? 14 : 44) * factor
    readonly property var layerNames: ["A", "B", "C", "D", "E", "F"]

    Row {
    spacing: (layerPanel.smallView ? 10 : 40) * layerPanel.factor

    Column {
        spacing: layerPanel.rowSpacing
        Repeater {
            model: layerPanel.bank ? layerPanel.bank.layerSwitchDrivers : null
            Controls.FactoryButton2 {
                objectName: "layerKey" + index
                width: (layerPanel.smallView ? 28 : 91) * layerPanel.factor
                height: (layerPanel.smallView ? 16 : 52) * layerPanel.factor
                styleText: "BUTTON_EDITOR_GREEN_WHITE_RECT_BUTTON"
                text: layerPanel.smallView ? "" : layerPanel.layerNames[index]
                fontPixelSize: Math.max(1, height * 0.5)
                driver: model.qtObject
            }
        }
    }
    Column {
        spacing: layerPanel.rowSpacing + ((layerPanel.smallView ? 16 : 52) - (layerPanel.smallView ? 12 : 21)) * layerPanel.factor
        topPadding: ((layerPanel.smallView ? 16 : 52) - (layerPanel.smallView ? 12 : 21)) / 2 * layerPanel.factor
        Repeater {
            model: layerPanel.bank ? layerPanel.bank.peakLEDDrivers : null
            SquareLight {
                objectName: "layerPeakLed" + index
                width: (layerPanel.smallView ? 12 : 21) * layerPanel.factor
                height: width
                color: model.qtObject && model.qtObject.value ? Qt.rgba(255 / 255, 87 / 255, 38 / 255, 1)
                                                               : Qt.rgba(70 / 255, 19 / 255, 16 / 255, 1)
            }
        }
    }
}
}
