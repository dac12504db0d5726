import QtQuick 2.12

// A channel shown as its colour with its short type name (bold) and name,
// the text shortened until it fits: the full text, then the name alone, then
// the name cut with "...". Black text where white would not stand out.
Item {
    id: selectionBox
    property string label: ""
    property QtObject channel: null
    // The mix box leaves the name out for the main mix.
    property bool leaveNameOutForMain: false
    property bool spilling: false
    property real fontSize: 28
    property real boxWidth: 225
    property real boxHeight: 60
    readonly property color boxColour: channel ? channel.Colour : "grey"
    readonly property string shortType: channel ? channel.getChannelTypeShortName() : ""
    readonly property string name: channel && !(leaveNameOutForMain && shortType === "Main") ? channel.name : ""
    readonly property bool darkText: channel ? channel.getContrastRatio("white", boxColour) < 4.5 : false
    readonly property string shownText: boxText.text
    readonly property Item box: box

    implicitWidth: labelText.width + boxWidth
    implicitHeight: boxHeight

    function markupSafe(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    function fitted() {
        var room = box.width - 2 * box.padding
        var bold = shortType.length > 0 ? "<b>" + markupSafe(shortType) + "</b>" : ""
        if (name.length === 0)
            return bold
        var typeWidth = shortType.length > 0 ? boldMetrics.advanceWidth(shortType + " ") : 0
        if (typeWidth + metrics.advanceWidth(name) <= room)
            return (bold.length > 0 ? bold + " " : "") + markupSafe(name)
        if (metrics.advanceWidth(name) <= room)
            return markupSafe(name)
        var cut = name
        while (cut.length > 0) {
            cut = cut.substring(0, cut.length - 1)
            if (metrics.advanceWidth(cut + "...") <= room)
                break
        }
        return markupSafe(cut) + "..."
    }

    Text {
        id: labelText
        anchors.verticalCenter: box.verticalCenter
        text: selectionBox.label
        color: "grey"
        font.family: "Arial"
        font.pixelSize: Math.max(1, selectionBox.fontSize)
    }
    Rectangle {
        id: box
        objectName: "box"
        readonly property real padding: height / 6
        x: labelText.width
        width: selectionBox.boxWidth
        height: selectionBox.boxHeight
        radius: height / 6
        color: selectionBox.boxColour
        Text {
            id: boxText
            objectName: "boxText"
            anchors.verticalCenter: parent.verticalCenter
            x: box.padding
            textFormat: Text.StyledText
            text: selectionBox.fitted()
            color: selectionBox.darkText ? "black" : "white"
            font.family: "Arial"
            font.pixelSize: Math.max(1, selectionBox.fontSize)
        }
        // Spill: an inner red frame.
        Rectangle {
            objectName: "spillFrame"
            visible: selectionBox.spilling
            anchors.fill: parent
            anchors.margins: 5
            color: "transparent"
            border.color: "red"
            border.width: 2
            radius: 6
        }
    }
    FontMetrics {
        id: metrics
        font.family: "Arial"
        font.pixelSize: Math.max(1, selectionBox.fontSize)
    }
    FontMetrics {
        id: boldMetrics
        font.family: "Arial"
        font.bold: true
        font.pixelSize: Math.max(1, selectionBox.fontSize)
    }
}
