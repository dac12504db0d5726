import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// The option card of one I/O port, chosen from the card types; the shown
// choice is read again whenever the stored revision changes.
RowLayout {
    property int port: 1
    property int storedRevision: -1
    property alias combo: cardCombo
    Label { text: qsTr("I/O Port ") + port }
    ComboBox {
        id: cardCombo
        Layout.fillWidth: true
        model: offlineSystemManager.ioPortCardTypes
        textRole: "name"
        currentIndex: storedRevision >= 0 ? offlineSystemManager.currentOptionCardIndex(port) : -1
    }
}
