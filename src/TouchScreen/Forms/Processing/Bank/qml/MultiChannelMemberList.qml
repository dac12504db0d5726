import QtQuick 2.12

// A strip's list of member channels under the title "Members": one row per
// channel, in the channel's colour; rows may be hidden (they take no room).
Item {
    id: memberList
    // The rows' model, each row's channel (from its index, or the list
    // model's object) and whether a row shows.
    property var rows: 0
    property var memberOf: function(index, listObject) { return listObject }
    property var rowShown: function(index) { return true }
    readonly property real s: owner.screenScalingFactor
    readonly property color textColour: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)

    Text {
        id: title
        objectName: "MembersTitle"
        y: 3 * s
        anchors.horizontalCenter: parent.horizontalCenter
        font.family: rootRectangle.fontFamily
        font.pixelSize: 12 * s
        color: memberList.textColour
        text: qsTr("Members")
    }
    Flickable {
        id: flick
        clip: true
        y: title.y + title.height + 4 * s
        width: parent.width - 8 * s
        height: parent.height - y
        anchors.horizontalCenter: parent.horizontalCenter
        contentHeight: column.height
        Column {
            id: column
            width: flick.width
            spacing: 1
            Repeater {
                model: memberList.rows
                delegate: Rectangle {
                    objectName: "MemberRow " + index
                    readonly property var member: memberList.memberOf(index, typeof qtObject !== "undefined" ? qtObject : null)
                    visible: memberList.rowShown(index)
                    width: column.width
                    height: visible ? rowText.contentHeight : 0
                    radius: 4
                    color: member ? (member.Colour, member.getQColorWithAlpha(100)) : "transparent"
                    Text {
                        id: rowText
                        anchors.fill: parent
                        clip: true
                        horizontalAlignment: Text.AlignHCenter
                        font.family: rootRectangle.fontFamily
                        font.pixelSize: 12 * memberList.s
                        color: memberList.textColour
                        text: member ? fitted(member.getChannelTypeShortName() + " " + member.name, member.name, width) : ""
                        function fitted(fullText, name, room) {
                            if (room <= 0 || metrics.advanceWidth(fullText) <= room)
                                return fullText
                            var shorter = name
                            if (metrics.advanceWidth(shorter) <= room)
                                return shorter
                            while (shorter.length > 0 && metrics.advanceWidth(shorter + "...") > room)
                                shorter = shorter.substring(0, shorter.length - 1)
                            return shorter + "..."
                        }
                        FontMetrics { id: metrics; font: rowText.font }
                    }
                }
            }
        }
    }
}
