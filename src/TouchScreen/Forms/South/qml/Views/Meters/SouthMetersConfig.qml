import QtQuick 2.12
import "qrc:/qml/controls"

// A meter bank's settings: the bank, and the meter points of the inputs and
// of the mixes where the bank holds them.
Item {
    id: metersConfig
    property QtObject config: null
    property Item popupParent: null
    readonly property real s: _screenScalingFactor

    function closePopups() {
        bankSelector.close()
        inputSelector.close()
        mixSelector.close()
    }

    Connections {
        target: _parent
        function onFormAboutToClose() { metersConfig.closePopups() }
        function onFormClosed() { metersConfig.closePopups() }
    }

    Column {
        id: leftColumn
        x: 160 * metersConfig.s
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -bankLabel.height / 2
        spacing: 4 * metersConfig.s
        MetersConfigLabel { id: bankLabel; text: qsTr("Meter Selection") }
        ListSelectionWidget {
            id: bankSelector
            objectName: "bankSelector"
            width: 160 * metersConfig.s
            height: 30 * metersConfig.s
            fixedWidth: true
            scaleFactor: metersConfig.s
            driver: metersConfig.config !== null ? metersConfig.config.MeterTypeBackend : null
            popupParent: metersConfig.popupParent
        }
    }

    Column {
        anchors.left: leftColumn.right
        anchors.right: parent.right
        anchors.leftMargin: 20 * metersConfig.s
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -bankLabel.height / 2
        spacing: 4 * metersConfig.s
        MetersConfigLabel {
            visible: inputSelector.visible
            text: qsTr("Input meter point")
        }
        ListSelectionWidget {
            id: inputSelector
            objectName: "inputPointSelector"
            visible: metersConfig.config !== null && metersConfig.config.ContainsInputs
            width: 160 * metersConfig.s
            height: 30 * metersConfig.s
            fixedWidth: true
            scaleFactor: metersConfig.s
            driver: metersConfig.config !== null ? metersConfig.config.InputMeterPointBackend : null
            popupParent: metersConfig.popupParent
        }
        MetersConfigLabel {
            visible: mixSelector.visible
            text: qsTr("Mix meter point")
        }
        ListSelectionWidget {
            id: mixSelector
            objectName: "mixPointSelector"
            visible: metersConfig.config !== null && metersConfig.config.ContainsMixes
            width: 160 * metersConfig.s
            height: 30 * metersConfig.s
            fixedWidth: true
            scaleFactor: metersConfig.s
            driver: metersConfig.config !== null ? metersConfig.config.MixMeterPointBackend : null
            popupParent: metersConfig.popupParent
        }
    }
}
