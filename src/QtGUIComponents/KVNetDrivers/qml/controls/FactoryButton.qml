import QtQuick 2.12

// A skinned key: the graphics factory's button picture "BUTTON_" + style,
// with " *ON*" or " *OFF*", " *DOWN*" while pressed and " *DISABLED*"
// while disabled. The key never changes "on": its user does.
//
// "clicked()" comes when a single touch is released on the key; with
// "hold" it comes instead once the key has been held on for "holdTimeOut"
// ms, and a shorter touch does nothing. Without "havePermission" a touch
// changes nothing and "permissionBlocked()" lets the page say why.
// "extendedMargins" (design units) widens the touch area round the picture.
Item {
    id: button

    property string text: ""
    property string style: "LATCHING_GREY_GREEN"
    property bool on: false
    readonly property bool pressed: touchArea.pressed && touchArea.allowed
    property bool hold: false
    property int holdTimeOut: 1000
    property bool havePermission: true
    // Where the page's popups about this key open; the key itself opens none.
    property Item popupParent: null
    property real scaleFactor: 1.0
    property real extendedMargins: 0
    property string fontFamily: "Arial"
    property real fontPixelSize: 12 * scaleFactor
    readonly property bool down: pressed && touchArea.containsMouse

    signal clicked()
    signal permissionBlocked()

    implicitWidth: 55 * scaleFactor
    implicitHeight: 30 * scaleFactor

    // A text given at the key's making comes here too.
    onTextChanged: picture.makeLabel()

    Image {
        id: picture
        // The text, made once the key has one: an LED key has none, and a
        // page may show hundreds of them. Over the picture and under
        // whatever the key holds.
        property Item label: null
        function makeLabel() {
            if (!label && button.text.length > 0)
                label = Qt.createComponent("FactoryButtonLabel.qml").createObject(picture, {key: button})
        }
        anchors.fill: parent
        source: button.style.length > 0 && width > 0 && height > 0
                ? "image://graphicsfactory/BUTTON_" + button.style + (button.on ? " *ON*" : " *OFF*")
                  + (button.down ? " *DOWN*" : "") + (button.enabled ? "" : " *DISABLED*")
                : ""
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
        asynchronous: true
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
        anchors.margins: -button.extendedMargins * button.scaleFactor
        // Whether the touch under way began with permission.
        property bool allowed: false
        // Made at the first touch that holds: most keys never hold, and a
        // page may show hundreds of them.
        property QtObject holdTimer: null
        function stopHold() {
            if (holdTimer)
                holdTimer.stop()
        }
        onPressed: {
            allowed = button.havePermission
            if (!allowed) {
                button.permissionBlocked()
                return
            }
            if (!button.hold)
                return
            if (!holdTimer)
                holdTimer = Qt.createComponent("FactoryButtonHoldTimer.qml").createObject(button, {key: button})
            holdTimer.restart()
        }
        onContainsMouseChanged: {
            if (!containsMouse)
                stopHold()
        }
        onReleased: {
            stopHold()
            if (allowed && !button.hold && containsMouse)
                button.clicked()
        }
        onCanceled: stopHold()
    }
}
