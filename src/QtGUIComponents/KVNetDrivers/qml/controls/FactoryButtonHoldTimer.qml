import QtQuick 2.12

// A key's hold: once "holdTimeOut" ms have gone with the key still down, the
// key's click. A FactoryButton makes it at the first touch that holds.
Timer {
    property Item key: null
    interval: key ? Math.max(0, key.holdTimeOut) : 0
    onTriggered: {
        if (key && key.down)
            key.clicked()
    }
}
