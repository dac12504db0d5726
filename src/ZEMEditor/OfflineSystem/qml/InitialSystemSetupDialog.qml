import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import KVQml 1.0

// The start-up dialog: the user picks the two unit types before the system is
// built. "_parent" is the hosting dialog, accepted once the choice is stored.
Rectangle {
    id: root

    readonly property real scaling: _screenScalingFactor

    color: "lightgray"
    border.color: "black"
    implicitWidth: layout.implicitWidth + 2 * layout.anchors.margins
    implicitHeight: layout.implicitHeight + 2 * layout.anchors.margins
    width: implicitWidth
    height: implicitHeight

    OfflineSystemManager {
        id: offlineSystemManager
        onSetupSelected: {
            if (_parent)
                _parent.accept()
        }
    }

    function selectedType(list, combo) {
        var entry = combo.currentIndex >= 0 ? list.get(combo.currentIndex) : null
        return entry ? entry.type : 0
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 16 * root.scaling
        spacing: 16 * root.scaling

        Image {
            source: "image://graphicsfactory/ICON_QIRVO_LOGO"
            Layout.fillWidth: true
            Layout.preferredHeight: 80 * root.scaling
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
        }

        Text {
            text: qsTr("Select the components of your system")
            font.family: "Arial"
            font.pixelSize: 14 * root.scaling
        }

        RowLayout {
            spacing: 16 * root.scaling

            GroupBox {
                title: qsTr("Tarvex")
                Layout.fillWidth: true
                ComboBox {
                    id: tarvexCombo
                    objectName: "tarvexCombo"
                    anchors.fill: parent
                    model: offlineSystemManager.tarvexTypes
                    textRole: "name"
                    currentIndex: offlineSystemManager.currentTarvexType
                }
            }

            GroupBox {
                title: qsTr("Surface")
                Layout.fillWidth: true
                ComboBox {
                    id: surfaceCombo
                    objectName: "surfaceCombo"
                    anchors.fill: parent
                    model: offlineSystemManager.surfaceTypes
                    textRole: "name"
                    currentIndex: offlineSystemManager.currentSurfaceType
                }
            }
        }

        RowLayout {
            spacing: 16 * root.scaling

            CheckBox {
                id: showOnStartup
                objectName: "showOnStartup"
                text: qsTr("Always show this dialog on startup")
                checked: offlineSystemManager.showInitialSetup
                Layout.fillWidth: true
            }

            Button {
                id: okButton
                objectName: "okButton"
                text: qsTr("OK")
                Layout.preferredWidth: 100 * root.scaling
                Layout.preferredHeight: 30 * root.scaling
                onClicked: offlineSystemManager.setBasicOfflineSetup(
                               root.selectedType(offlineSystemManager.tarvexTypes, tarvexCombo),
                               root.selectedType(offlineSystemManager.surfaceTypes, surfaceCombo),
                               showOnStartup.checked)
            }
        }
    }
}
