import QtQuick 2.12

// A key drawn from the graphics factory's picture named by "styleText",
// followed by " *ON*" or " *OFF*", " *DOWN*" while pressed and
// " *DISABLED*" while disabled.
//
// With a driver (an object with a "value" and, usually, a "setValue"
// function) "on" follows the driver's value and the key writes only to the
// driver. A latching key writes the opposite of the value when a touch is
// released on it. Any other key writes on when pressed and off when
// released, slid off or cancelled; with "nonLatchingActivateOnRelease" it
// writes nothing until a release on it, then on and at once off.
//
// Without a driver the key keeps "on" itself in the same way, so a plain
// key's user acts when "on" goes false again. "cancelled" is true when a
// held key went off without being released on it (slid off, or the touch
// was taken): its user then does not act.
Item {
    id: button

    property QtObject driver: null
    property string styleText: ""
    property string buttonName: ""
    property bool latching: true
    property bool nonLatchingActivateOnRelease: false
    property bool on: false
    property bool cancelled: false
    property string text: ""
    property string fontFamily: "Arial"
    property real fontPixelSize: 32
    property bool fontBold: true
    // What is drawn over the key instead of its own legend ("text"); the
    // item is made while a component is set and fills the key.
    property Component textComponent: null
    property alias touchArea: touchArea
    readonly property bool down: touchArea.pressed && touchArea.containsMouse

    implicitWidth: 250
    implicitHeight: 80

    // Whether the face shown is one of the light ones: both faces of the
    // white-faced rectangular keys ("…_WHITE_RECT_BUTTON": light grey off,
    // lit green or blue on), the grey-white oval key's off face and the
    // white, green, blue and orange keys' lit faces. White would read on
    // them at under 2.7 : 1 (1.6 : 1 on the lit PAFL key); a dark legend
    // keeps 4.5 : 1 and more.
    readonly property bool lightFace: {
        if (styleText.indexOf("WHITE_RECT_BUTTON") >= 0)
            return true
        if (styleText.indexOf("GRAY_WHITE_OVAL_BUTTON") >= 0)
            return !on
        return on && (styleText.indexOf("WHITE_OVAL_BUTTON") >= 0 || styleText.indexOf("WHITE_ROUND_BUTTON") >= 0
                      || styleText.indexOf("_GREEN_") >= 0 || styleText.indexOf("_BLUE_") >= 0
                      || styleText.indexOf("EDITOR_ORANGE_") >= 0)
    }
    // The default legend's colour. It follows the face shown: while a face
    // is still being drawn the key shows what lies under it, on which only
    // the light legend reads. Switched off, a light grey that still reads
    // at 3 : 1 on the lightest of the darkened faces.
    property color textColour: !enabled ? Qt.rgba(184 / 255, 184 / 255, 184 / 255, 1)
                                        : (lightFace && face.status === Image.Ready
                                               ? Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1) : "white")

    // The driver's value as a switch: anything but 0, false or nothing is on.
    readonly property bool driverValue: driver !== null && !!driver.value

    function write(value) {
        if (button.driver === null)
            button.on = value
        else if (typeof button.driver.setValue === "function")
            button.driver.setValue(value)
        else
            button.driver.value = value
    }

    onDriverValueChanged: {
        if (driver !== null)
            on = driverValue
    }
    onDriverChanged: on = driver !== null && !!driver.value

    Image {
        id: face
        anchors.fill: parent
        source: button.styleText.length > 0 && width > 0 && height > 0
                ? "image://graphicsfactory/" + button.styleText + (button.on ? " *ON*" : " *OFF*")
                  + (button.down ? " *DOWN*" : "") + (button.enabled ? "" : " *DISABLED*")
                : ""
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
        asynchronous: true
    }

    // The legend: a key has hundreds of siblings on a page, so the default
    // text is drawn here directly and takes no item while it is empty.
    Text {
        anchors.fill: parent
        visible: button.textComponent === null && text.length > 0
        text: button.text
        color: button.textColour
        font.family: button.fontFamily
        // Fonts come in whole pixels: rounding a size such as 19.7 up
        // would widen a legend sized to just fit its key past the key, so
        // the size is the whole pixels at or below the one asked for.
        font.pixelSize: Math.max(1, Math.floor(button.fontPixelSize + 1e-6))
        font.bold: button.fontBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    // The item made from "textComponent", while one is set.
    property Item customText: null

    function makeCustomText() {
        if (customText !== null) {
            customText.visible = false
            customText.parent = null
            customText.destroy()
        }
        customText = textComponent === null ? null : textComponent.createObject(button)
        if (customText !== null)
            customText.anchors.fill = button
    }

    onTextComponentChanged: makeCustomText()
    Component.onCompleted: {
        if (textComponent !== null && customText === null)
            makeCustomText()
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
        // On while held: neither latching nor acting on release.
        readonly property bool momentary: !button.latching && !button.nonLatchingActivateOnRelease
        // Whether this touch has let go of a momentary key already.
        property bool released: false

        function letGo() {
            if (released)
                return
            released = true
            if (momentary)
                button.write(false)
        }

        onPressed: {
            button.cancelled = false
            released = false
            if (momentary)
                button.write(true)
        }
        onContainsMouseChanged: {
            if (pressed && !containsMouse && momentary)
                letGo()
        }
        onReleased: {
            const inside = containsMouse && !released
            button.cancelled = !inside
            if (!inside) {
                letGo()
            } else if (button.latching) {
                button.write(!(button.driver === null ? button.on : button.driverValue))
            } else if (button.nonLatchingActivateOnRelease) {
                button.write(true)
                button.write(false)
            } else {
                letGo()
            }
            released = true
        }
        onCanceled: {
            button.cancelled = true
            letGo()
        }
    }
}
