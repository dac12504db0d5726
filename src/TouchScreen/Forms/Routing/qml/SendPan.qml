import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// A send's pan, made only while the send has one: most sends have none, and
// a routing view holds a panel for every row, so an unseen pan for each
// would cost more than the rest of the panel.
Loader {
    id: slot
    property QtObject sendData: null
    property real s: 1
    property bool editor: false
    width: 48 * s
    height: 24 * s
    active: sendData ? sendData.hasPan : false
    sourceComponent: Controls.Pan {
        objectName: "panControl"
        scaleFactor: slot.s
        driver: slot.sendData ? slot.sendData.panBackend : null
        tftConnectable: !slot.editor
        enableMouseControl: slot.editor
    }
}
