import QtQuick 2.12

// A row of tabs over fixed texts, or, with asList, a drop-down over a list
// back end (descriptions, currentIndex, currentDescription).
Item {
    id: tabs
    property var texts: []
    property int currentIndex: 0
    property bool asList: false
    property QtObject backend: null
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    signal tabChanged(int index)
    height: 32 * s
    implicitWidth: asList ? 200 * s : tabRow.width

    Row {
        id: tabRow
        visible: !tabs.asList
        spacing: 2 * tabs.s
        Repeater {
            model: tabs.texts
            Rectangle {
                width: 90 * tabs.s
                height: tabs.height
                radius: 3 * tabs.s
                color: index === tabs.currentIndex ? "#d1d3d4" : "#303a44"
                border.color: "#5a7ca0"
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    font.family: "Arial"
                    font.pointSize: 11 * tabs.fs
                    color: index === tabs.currentIndex ? "black" : "#d1d3d4"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (tabs.currentIndex !== index) {
                            tabs.currentIndex = index
                            tabs.tabChanged(index)
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: box
        visible: tabs.asList
        anchors.fill: parent
        radius: 3 * tabs.s
        color: "#202830"
        border.color: "#5a7ca0"
        opacity: tabs.enabled ? 1 : 0.5
        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: 8 * tabs.s
            text: tabs.backend ? tabs.backend.currentDescription : ""
            color: "white"
            font.family: "Arial"
            font.pointSize: 12 * tabs.fs
        }
        MouseArea {
            anchors.fill: parent
            onClicked: list.visible = !list.visible
        }
        Column {
            id: list
            visible: false
            y: parent.height
            width: parent.width
            z: 20
            Repeater {
                model: tabs.backend ? tabs.backend.descriptions : []
                Rectangle {
                    width: list.width
                    height: 28 * tabs.s
                    color: tabs.backend && index === tabs.backend.currentIndex ? "#5a7ca0" : "#202830"
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8 * tabs.s
                        text: modelData
                        color: "white"
                        font.family: "Arial"
                        font.pointSize: 12 * tabs.fs
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            tabs.backend.currentIndex = index
                            list.visible = false
                        }
                    }
                }
            }
        }
    }
}
