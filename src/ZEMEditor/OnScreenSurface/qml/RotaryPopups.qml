import QtQuick 2.12

// The popups of a strip's rotary, opened in the tab's popup placeholder: the
// information box while the rotary is held, and the chooser of its function.
QtObject {
    id: popups
    property QtObject channel: null
    property Item popup: null
    property Item anchorItem: null
    readonly property QtObject functionDriver: channel ? channel.rotaryFunctionDriver : null
    readonly property color background: Qt.rgba(30 / 255, 34 / 255, 42 / 255, 0.95)
    readonly property color accent: Qt.rgba(40 / 255, 170 / 255, 225 / 255, 1)

    // Opens a popup at the rotary's bottom-right corner.
    function open(component) {
        if (!popup || !anchorItem || !popup.parent)
            return false
        var corner = anchorItem.mapToItem(popup.parent, anchorItem.width, anchorItem.height)
        popup.setPos(corner.x, corner.y)
        popup.popupComponent = component
        popup.visible = true
        return true
    }
    function close(component) {
        if (popup && popup.popupComponent === component) {
            popup.visible = false
            popup.popupComponent = null
        }
    }
    function showInformation() {
        if (channel && channel.currentRotaryTypeDriver && channel.currentRotaryTypeDriver.integerValue !== 0)
            open(information)
    }
    function hideInformation() { close(information) }
    function showChooser() { open(chooser) }
    function hideChooser() { close(chooser) }

    property Component information: Component {
        Rectangle {
            objectName: "rotaryInformation"
            width: Math.max(functionText.implicitWidth, valueText.implicitWidth) + 40
            height: 106
            radius: 8
            color: popups.background
            border.color: popups.accent
            Column {
                anchors.centerIn: parent
                spacing: 6
                Text {
                    id: functionText
                    objectName: "rotaryFunctionText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: popups.channel ? popups.channel.currentRotaryFunctionText : ""
                    color: "white"
                    font.family: "Arial"
                    font.pixelSize: 28
                }
                Text {
                    id: valueText
                    objectName: "rotaryValueText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: popups.channel ? popups.channel.rotaryValue : ""
                    color: "white"
                    font.family: "Arial"
                    font.bold: true
                    font.pixelSize: 28
                }
            }
        }
    }

    property Component chooser: Component {
        Rectangle {
            id: chooserBox
            objectName: "rotaryFunctionChooser"
            readonly property bool permitted: popups.channel !== null && popups.channel.haveRotaryFunctionPermission
            width: 410
            height: 64 * 7 + 5 * 6
            radius: 8
            color: popups.background
            border.color: popups.accent

            // Without the permission: the refusal, closed by a tap.
            Column {
                objectName: "rotaryRefusal"
                visible: !chooserBox.permitted
                anchors.centerIn: parent
                spacing: 8
                Repeater {
                    model: [qsTr("Current user does not have"), qsTr("permission to change"), qsTr("the rotary function")]
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData
                        color: "white"
                        font.family: "Arial"
                        font.pixelSize: 28
                    }
                }
            }
            MouseArea {
                objectName: "rotaryRefusalTouch"
                anchors.fill: parent
                enabled: !chooserBox.permitted
                onClicked: popups.hideChooser()
            }

            // With it: the seven functions, the current one ticked.
            Column {
                visible: chooserBox.permitted
                spacing: 5
                Repeater {
                    model: chooserBox.permitted && popups.channel ? popups.channel.rotaryFunctionTextList : []
                    Item {
                        objectName: "rotaryFunctionRow" + index
                        width: chooserBox.width
                        height: 64
                        Text {
                            x: 20
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData
                            color: "white"
                            font.family: "Arial"
                            font.pixelSize: 28
                        }
                        Image {
                            objectName: "tick" + index
                            visible: popups.functionDriver !== null && popups.functionDriver.integerValue === index
                            anchors.right: parent.right
                            anchors.rightMargin: 20
                            anchors.verticalCenter: parent.verticalCenter
                            width: 40
                            height: 40
                            source: "qrc:/Icons/Tick_list.svg"
                        }
                        Rectangle {
                            visible: index < 6
                            y: parent.height + 2
                            width: parent.width
                            height: 1
                            color: Qt.rgba(128 / 255, 128 / 255, 128 / 255, 1)
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                if (popups.functionDriver)
                                    popups.functionDriver.integerValue = index
                                popups.hideChooser()
                            }
                        }
                    }
                }
            }
        }
    }
}
