import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// A socket's information popup: the header sets the title and the message;
// its bottom area says why a missing socket is missing and warns of a
// socket in use for record sends.
Controls.PopupMessage {
    id: socketPopup
    anchors.fill: parent
    z: 100
    scaleFactor: _screenScalingFactor
    property QtObject backend: null
    readonly property real f: _fontScalingFactor

    function reason() {
        if (backend === null)
            return ""
        if (backend.OtherTypeFitted) {
            switch (backend.SlotType) {
            case 0: return qsTr("an input card is fitted instead.")
            case 1: return qsTr("an output card is fitted instead.")
            case 2: return qsTr("the device only has eight outputs.")
            default: return qsTr("there is no card fitted.")
            }
        }
        if (backend.IsIOPortSocket)
            return backend.SocketOutOfRange ? qsTr("the card fitted in the I/O Port does not support this many channels.")
                                            : qsTr("there is no card fitted in the I/O Port.")
        if (backend.IsVirtualSoundCheckSocket)
            return _config && _config.soundCheckBackend ? _config.soundCheckBackend.socketUnavailableReason(backend.SocketIndex) : ""
        if (backend.IsTarvexLocalSocket)
            return qsTr("the Tarvex does not support this many channels.")
        if (backend.IsSurfaceLocalAnalogueSocket)
            return qsTr("the Surface does not support this many analogue channels.")
        if (backend.IsSurfaceLocalDigitalSocket)
            return qsTr("the Surface does not support this many digital channels.")
        return qsTr("the device is not connected.")
    }

    // An output popup puts its controls in the bottom area instead.
    property bool showWarnings: true

    bottomArea: Column {
        objectName: "socketWarnings"
        visible: socketPopup.showWarnings
        width: visible ? 360 * socketPopup.scaleFactor : 0
        Loader {
            objectName: "missingWarning"
            width: parent.width
            active: socketPopup.showWarnings && socketPopup.backend !== null && !socketPopup.backend.Exists
            sourceComponent: Text {
                width: parent ? parent.width : 0
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: "yellow"
                font.family: "Arial"
                font.pointSize: 14 * _fontScalingFactor
                text: qsTr("This ") + (socketPopup.backend.IsInput ? qsTr("input") : qsTr("output"))
                      + qsTr(" socket is not available because ") + socketPopup.reason()
            }
        }
        Loader {
            objectName: "recordSendWarning"
            width: parent.width
            active: socketPopup.showWarnings && socketPopup.backend !== null && socketPopup.backend.virtualRecordSendActive
            sourceComponent: Text {
                width: parent ? parent.width : 0
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: "yellow"
                font.family: "Arial"
                font.pointSize: 14 * _fontScalingFactor
                text: qsTr("This socket is currently is use for Rozodid AvoviRuved record sends.")
            }
        }
    }
}
