import QtQuick 2.0

// A strip's list of member channels under the title "Members": one row per
// channel, in the channel's colour; rows may be hidden (they take no room).
Item {
    id: memberList
    property var channels: []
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
                model: memberList.channels
                delegate: Rectangle {
                    objectName: "MemberRow " + index
                    readonly property var member: typeof qtObject !== "undefined" ? qtObject : modelData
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
                            metrics.text = fullText
                            if (room <= 0 || metrics.width <= room)
                                return fullText
                            var shorter = name
                            metrics.text = shorter
                            while (shorter.length > 0 && metrics.width > room) {
                                shorter = shorter.substring(0, shorter.length - 1)
                                metrics.text = shorter + "..."
                            }
                            return metrics.text
                        }
                        TextMetrics { id: metrics; font: rowText.font }
                    }
                }
            }
        }
    }
}
