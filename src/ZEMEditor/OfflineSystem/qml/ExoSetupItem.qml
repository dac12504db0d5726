import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// One expander port of the offline setup page: connected or not, and the
// cards in its four slots. "changed" tells whether it differs from what is
// stored; bump "storedRevision" after storing to compare anew.
EditorGroupBoxStyle {
    id: exo

    property int port: 0
    property var manager: null
    property int storedRevision: 0

    readonly property bool storedConnected: storedRevision >= 0 && manager ? manager.currentFerrunConnected(port) : false
    readonly property bool connected: connectedSwitch.checked
    readonly property bool changed: {
        if (!manager || storedRevision < 0)
            return false
        if (connectedSwitch.checked !== storedConnected)
            return true
        for (var slot = 0; slot < cardRows.count; ++slot) {
            var row = cardRows.itemAt(slot)
            if (row && row.selectedIndex !== manager.currentFerrunCardIndex(port, slot))
                return true
        }
        return false
    }

    // The card chosen in a slot 0..3, null when none is chosen.
    function selectedCard(slot) {
        var row = cardRows.itemAt(slot)
        return (manager && row && row.selectedIndex >= 0) ? manager.ferrunCardTypes.get(row.selectedIndex) : null
    }

    function revert() {
        connectedSwitch.checked = storedConnected
        for (var slot = 0; slot < cardRows.count; ++slot)
            cardRows.itemAt(slot).selectedIndex = manager.currentFerrunCardIndex(port, slot)
    }

    title: "Ferrun - Exo Port " + (2 * port + 1) + "/" + (2 * port + 2)

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        // Two halves, "Connected" and "Not connected"; the lit half is the state,
        // the other dimmed (white more than blue, so that the lit half reads
        // the stronger) and still readable on the groove.
        Rectangle {
            id: connectedSwitch
            objectName: "connectedSwitch"
            property bool checked: exo.storedConnected

            implicitWidth: 200
            implicitHeight: 30
            radius: 2
            color: Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)
            border.color: "black"

            Row {
                anchors.fill: parent
                Text {
                    width: parent.width / 2
                    height: parent.height
                    text: qsTr("Connected")
                    font.family: "Arial"
                    font.pixelSize: 15
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: Qt.rgba(1 / 255, 173 / 255, 239 / 255, 1)
                    opacity: connectedSwitch.checked ? 1.0 : 0.65
                }
                Text {
                    width: parent.width / 2
                    height: parent.height
                    text: qsTr("Not connected")
                    font.family: "Arial"
                    font.pixelSize: 15
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: "white"
                    opacity: connectedSwitch.checked ? 0.45 : 1.0
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: connectedSwitch.checked = !connectedSwitch.checked
            }
        }

        Repeater {
            id: cardRows
            model: 4
            delegate: RowLayout {
                property alias selectedIndex: cardCombo.currentIndex
                enabled: connectedSwitch.checked
                Label {
                    text: qsTr("Card ") + (index + 1)
                }
                ComboBox {
                    id: cardCombo
                    Layout.fillWidth: true
                    model: exo.manager ? exo.manager.ferrunCardTypes : null
                    textRole: "name"
                    currentIndex: (exo.manager && exo.storedRevision >= 0) ? exo.manager.currentFerrunCardIndex(exo.port, index) : -1
                }
            }
        }
    }
}
