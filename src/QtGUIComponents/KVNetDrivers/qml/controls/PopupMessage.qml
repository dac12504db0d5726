import QtQuick 2.12

// A message popup over the item it fills (normally the page), drawn as a
// Popup centred in it. showMessage() puts it up; a second call replaces
// the first, whose answers are then never given. A key's callback runs at
// most once, after the popup has closed, so it may put up another message
// or delete the popup; a key with an empty text is not shown. A blocking
// popup keeps every touch outside it from the page; any other closes on a
// touch outside it, without an answer. hideMessage() closes it without an
// answer.
Item {
    id: popupMessage

    property real scaleFactor: 1.0
    readonly property bool shown: state_.open
    readonly property bool blocking: state_.blocking
    property alias leftArea: frame.leftArea
    property alias bottomArea: frame.bottomArea
    readonly property alias popup: frame

    // Indexed by the widgets' message icon numbers.
    readonly property var iconNames: ["WARNING", "INFORMATION", "QUESTION", "ERROR", "POWER"]

    anchors.fill: parent
    visible: state_.open
    z: 1000

    QtObject {
        id: state_
        property bool open: false
        property bool blocking: false
        property var positiveCallback: null
        property var negativeCallback: null
    }

    // title: text; messageFunction: a function giving the message (the text
    // follows what it reads) or a text; icon: a name of iconNames or its
    // number; positiveText defaults to "OK", negativeText to "Cancel" when
    // there is a negative callback; showCloseButton adds a "Close" key that
    // answers nothing.
    function showMessage(title, messageFunction, icon, blocking, positiveCallback, negativeCallback, positiveText,
                         negativeText, showCloseButton) {
        state_.positiveCallback = typeof positiveCallback === "function" ? positiveCallback : null
        state_.negativeCallback = typeof negativeCallback === "function" ? negativeCallback : null
        state_.blocking = !!blocking
        frame.title = title !== undefined && title !== null ? String(title) : ""
        if (typeof messageFunction === "function")
            frame.message = Qt.binding(function() { return String(messageFunction()) })
        else
            frame.message = messageFunction !== undefined && messageFunction !== null ? String(messageFunction) : ""
        if (typeof icon === "number")
            frame.icon = icon >= 0 && icon < iconNames.length ? iconNames[icon] : ""
        else
            frame.icon = icon !== undefined && icon !== null ? String(icon) : ""
        frame.positiveText = positiveText !== undefined && positiveText !== null ? String(positiveText) : qsTr("OK")
        frame.negativeText = negativeText !== undefined && negativeText !== null
                             ? String(negativeText) : (state_.negativeCallback !== null ? qsTr("Cancel") : "")
        frame.closeText = showCloseButton ? qsTr("Close") : ""
        state_.open = true
    }

    function hideMessage() {
        state_.open = false
        state_.positiveCallback = null
        state_.negativeCallback = null
        state_.blocking = false
        frame.message = ""
    }

    // Closes, then runs the callback: nothing of the popup is touched after it.
    function answer(callback) {
        if (!state_.open)
            return
        hideMessage()
        if (typeof callback === "function")
            callback()
    }

    MouseArea {
        anchors.fill: parent
        enabled: state_.open
        onPressed: {
            if (!state_.blocking)
                popupMessage.hideMessage()
        }
    }

    Popup {
        id: frame
        anchors.centerIn: parent
        width: implicitWidth
        height: implicitHeight
        scaleFactor: popupMessage.scaleFactor
        onPositivePressed: popupMessage.answer(state_.positiveCallback)
        onNegativePressed: popupMessage.answer(state_.negativeCallback)
        onClosePressed: popupMessage.answer(null)
    }
}
