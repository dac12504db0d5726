import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import KVQml 1.0

// The "Offline" tab of the system setup page: edits the whole offline system
// (models, option cards, expanders) and restarts the program with it.
// "connectedToRealSystem" is set by the host while the main window is linked
// to real units; nothing can be applied then.
Rectangle {
    id: page

    property bool connectedToRealSystem: false
    property int storedRevision: 0

    readonly property var manager: offlineSystemManager
    readonly property bool modelsOrPortsChanged: {
        if (storedRevision < 0)
            return false
        if (tarvexModel.currentIndex !== offlineSystemManager.currentTarvexType
                || surfaceModel.currentIndex !== offlineSystemManager.currentSurfaceType)
            return true
        for (var port = 1; port <= 5; ++port) {
            if (page.portCombo(port).currentIndex !== offlineSystemManager.currentOptionCardIndex(port))
                return true
        }
        return false
    }
    readonly property bool expandersChanged: exo0.changed || exo1.changed || exo2.changed
    readonly property bool canApply: !connectedToRealSystem && (modelsOrPortsChanged || expandersChanged)

    color: Qt.rgba(75 / 255, 89 / 255, 91 / 255, 1)
    implicitWidth: layout.implicitWidth + 32
    implicitHeight: layout.implicitHeight + 32

    OfflineSystemManager {
        id: offlineSystemManager
    }

    function portCombo(port) {
        return [tarvexPort1Row, tarvexPort2Row, tarvexPort3Row, surfacePort4Row, surfacePort5Row][port - 1].combo
    }

    function selectedEntry(list, combo) {
        return combo.currentIndex >= 0 ? list.get(combo.currentIndex) : null
    }

    function apply() {
        if (!canApply)
            return
        var exos = [exo0, exo1, exo2]
        for (var i = 0; i < exos.length; ++i) {
            var exo = exos[i]
            if (exo.changed)
                offlineSystemManager.setFerrunSetup(exo.port, exo.connected, exo.selectedCard(0), exo.selectedCard(1),
                                                    exo.selectedCard(2), exo.selectedCard(3))
        }
        if (modelsOrPortsChanged) {
            // A model or port with nothing chosen passes nothing: the manager
            // stores the defaults for it.
            var tarvex = selectedEntry(offlineSystemManager.tarvexTypes, tarvexModel)
            var surface = selectedEntry(offlineSystemManager.surfaceTypes, surfaceModel)
            var cards = offlineSystemManager.ioPortCardTypes
            offlineSystemManager.setOfflineSetup(tarvex ? tarvex.type : 0, surface ? surface.type : 0,
                                                 selectedEntry(cards, portCombo(1)), selectedEntry(cards, portCombo(2)),
                                                 selectedEntry(cards, portCombo(3)), selectedEntry(cards, portCombo(4)),
                                                 selectedEntry(cards, portCombo(5)))
        }
        ++storedRevision
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        Label {
            text: qsTr("Select components for offline use")
            color: "white"
            font.bold: true
        }

        RowLayout {
            spacing: 16

            EditorGroupBoxStyle {
                title: qsTr("Tarvex")
                Layout.alignment: Qt.AlignTop

                ColumnLayout {
                    spacing: 8

                    RowLayout {
                        Label { text: qsTr("Model") }
                        ComboBox {
                            id: tarvexModel
                            objectName: "tarvexModel"
                            Layout.fillWidth: true
                            model: offlineSystemManager.tarvexTypes
                            textRole: "name"
                            currentIndex: page.storedRevision >= 0 ? offlineSystemManager.currentTarvexType : -1
                        }
                    }

                    EditorGroupBoxStyle {
                        title: qsTr("I/O Port cards")
                        Layout.fillWidth: true
                        ColumnLayout {
                            anchors.fill: parent
                            IOPortRow { id: tarvexPort1Row; port: 1; storedRevision: page.storedRevision; objectName: "ioPort1Row" }
                            IOPortRow { id: tarvexPort2Row; port: 2; storedRevision: page.storedRevision; visible: tarvexModel.currentIndex < 3; objectName: "ioPort2Row" }
                            IOPortRow { id: tarvexPort3Row; port: 3; storedRevision: page.storedRevision; visible: tarvexModel.currentIndex < 3; objectName: "ioPort3Row" }
                        }
                    }

                    ExoSetupItem { id: exo0; objectName: "exo0"; port: 0; manager: offlineSystemManager; storedRevision: page.storedRevision; Layout.fillWidth: true }
                    ExoSetupItem { id: exo1; objectName: "exo1"; port: 1; manager: offlineSystemManager; storedRevision: page.storedRevision; Layout.fillWidth: true }
                }
            }

            EditorGroupBoxStyle {
                title: qsTr("Surface")
                Layout.alignment: Qt.AlignTop

                ColumnLayout {
                    spacing: 8

                    RowLayout {
                        Label { text: qsTr("Model") }
                        ComboBox {
                            id: surfaceModel
                            objectName: "surfaceModel"
                            Layout.fillWidth: true
                            model: offlineSystemManager.surfaceTypes
                            textRole: "name"
                            currentIndex: page.storedRevision >= 0 ? offlineSystemManager.currentSurfaceType : -1
                        }
                    }

                    EditorGroupBoxStyle {
                        title: qsTr("I/O Port cards")
                        Layout.fillWidth: true
                        ColumnLayout {
                            anchors.fill: parent
                            IOPortRow { id: surfacePort4Row; port: 4; storedRevision: page.storedRevision; objectName: "ioPort4Row" }
                            IOPortRow { id: surfacePort5Row; port: 5; storedRevision: page.storedRevision; visible: surfaceModel.currentIndex < 3; objectName: "ioPort5Row" }
                        }
                    }

                    ExoSetupItem { id: exo2; objectName: "exo2"; port: 2; manager: offlineSystemManager; storedRevision: page.storedRevision; Layout.fillWidth: true }
                }
            }
        }

        RowLayout {
            spacing: 16

            CheckBox {
                objectName: "showBasicSetup"
                text: qsTr("Show basic setup dialog on application start")
                checked: offlineSystemManager.showInitialSetup
                onClicked: offlineSystemManager.setShowInitialSetup(checked)
                Layout.fillWidth: true
            }

            Button {
                id: applyButton
                objectName: "applyButton"
                text: qsTr("Apply")
                enabled: page.canApply
                background: Image {
                    // Asked for once laid out: the picture has no size of its own.
                    source: width > 0 && height > 0 ? "image://graphicsfactory/BUTTON_EDITOR_BLUE_RECT_BUTTON" : ""
                    sourceSize.width: width
                    sourceSize.height: height
                }
                onReleased: page.apply()
            }
        }
    }
}
