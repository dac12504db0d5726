import QtQuick 2.12

// A one-line selector: the driver's current description on the graphics
// factory's "LIST_SELECTION" body with its "LIST_SELECTION_HANDLE" (both
// " DISABLED" while not enabled). A touch opens the list of the driver's
// descriptions (a ListSelectionPopup) over "popupParent", or over the
// scene's root item when there is none; a choice calls the driver's
// setCurrentIndex. The driver is a list back end: "descriptions",
// "currentIndex", "currentDescription" and "setCurrentIndex(index)".
//
// Without a driver the selector shows nothing and opens nothing; without
// "havePermission" it opens nothing and emits "permissionBlocked()" for
// the page's refusal. The list closes with the selector: when it is hidden,
// disabled, loses its driver or permission, or goes. Without "fixedWidth"
// the selector is as wide as its longest description needs.
Item {
    id: selector

    property QtObject driver: null
    property Item popupParent: null
    property bool havePermission: true
    property bool fixedWidth: false
    property real scaleFactor: 1.0
    property string fontFamily: "Arial"
    property real fontPixelSize: 16 * scaleFactor
    readonly property bool popupOpen: popup !== null
    // The open list, or null.
    property Item popup: null

    signal permissionBlocked()

    readonly property var descriptions: driver !== null && driver.descriptions ? driver.descriptions : []
    readonly property int currentIndex: driver !== null && driver.currentIndex !== undefined ? driver.currentIndex : -1
    readonly property bool indexValid: currentIndex >= 0 && currentIndex < descriptions.length
    readonly property string currentText: !indexValid ? ""
                                          : driver.currentDescription !== undefined ? String(driver.currentDescription)
                                                                                    : String(descriptions[currentIndex])
    readonly property real textMargin: 10 * scaleFactor
    readonly property real longestText: {
        var widest = 0
        for (var i = 0; i < descriptions.length; ++i)
            widest = Math.max(widest, metrics.advanceWidth(String(descriptions[i])))
        return Math.ceil(widest)
    }

    implicitWidth: longestText + 2 * textMargin + implicitHeight
    implicitHeight: 35 * scaleFactor

    function fitWidth() {
        if (!fixedWidth)
            width = implicitWidth
    }
    onImplicitWidthChanged: fitWidth()
    onFixedWidthChanged: fitWidth()
    Component.onCompleted: fitWidth()

    function open() {
        if (popup !== null || driver === null || !enabled || !visible)
            return
        if (!havePermission) {
            permissionBlocked()
            return
        }
        // Else the scene's root: the highest item below the window's own content item.
        var host = popupParent
        if (host === null) {
            host = selector
            while (host.parent !== null && host.parent.parent !== null)
                host = host.parent
            if (host === selector && selector.parent !== null)
                host = selector.parent
        }
        const at = selector.mapToItem(host, 0, 0)
        popup = popupComponent.createObject(host, {
            "descriptions": descriptions,
            "currentIndex": currentIndex,
            "anchorRect": Qt.rect(at.x, at.y, selector.width, selector.height),
            "listWidth": Math.max(selector.width, longestText + 2 * textMargin),
            "scaleFactor": scaleFactor,
            "fontFamily": fontFamily,
            "fontPixelSize": fontPixelSize
        })
    }

    function close() {
        if (popup === null)
            return
        const closing = popup
        popup = null
        closing.destroy()
    }

    onVisibleChanged: if (!visible) close()
    onEnabledChanged: if (!enabled) close()
    onDriverChanged: close()
    onHavePermissionChanged: if (!havePermission) close()
    Component.onDestruction: close()

    FontMetrics {
        id: metrics
        font.family: selector.fontFamily
        font.pixelSize: Math.max(1, selector.fontPixelSize)
    }

    Image {
        anchors.fill: parent
        source: width > 0 && height > 0
                ? "image://graphicsfactory/LIST_SELECTION" + (selector.enabled ? "" : " DISABLED") : ""
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
        asynchronous: true
    }

    Image {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: height
        source: width > 0 && height > 0
                ? "image://graphicsfactory/LIST_SELECTION_HANDLE" + (selector.enabled ? "" : " DISABLED") : ""
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
        asynchronous: true
    }

    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: selector.textMargin
        anchors.rightMargin: selector.height + selector.textMargin / 2
        text: selector.currentText
        color: selector.enabled ? "white" : "grey"
        font: metrics.font
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    MouseArea {
        anchors.fill: parent
        onClicked: selector.open()
    }

    Component {
        id: popupComponent
        ListSelectionPopup {
            onChosen: {
                const chooser = selector.driver
                selector.close()
                if (chooser !== null && index >= 0 && index < selector.descriptions.length)
                    chooser.setCurrentIndex(index)
            }
            onCloseRequested: selector.close()
        }
    }
}
