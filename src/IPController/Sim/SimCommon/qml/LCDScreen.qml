import QtQuick 2.12

// One strip screen of a simulated IP controller, drawn from its screen
// driver: border and face, the north widget, two mid-area lines, the east
// bars and the south widget. Every text, border and face colour is
// lightened by the brightness factor (below 1 darkens). An area shows the
// widget of its type; a type outside its table keeps what was shown.
Rectangle {
    id: screen
    property var driver: null
    property real brightness: 1.0
    property real scaling: 1.0

    readonly property color defaultColour: driver ? driver.getLCDDefaultColour() : Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)
    readonly property color textColour: Qt.lighter("white", brightness)

    color: defaultColour
    radius: 0.05 * width

    Rectangle {
        id: border
        anchors.fill: parent
        radius: 2 * screen.scaling
        color: Qt.lighter(screen.driver ? screen.driver.borderColour : screen.defaultColour, screen.brightness)
    }

    Rectangle {
        id: face
        anchors.fill: parent
        anchors.margins: 2 * screen.scaling
        radius: 0.25 * width
        color: Qt.lighter(screen.defaultColour, screen.brightness)
        // Only the top-left and bottom-right corners stay rounded.
        Rectangle {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: parent.width - parent.radius
            height: parent.height - parent.radius
            color: parent.color
        }
        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            width: parent.width - parent.radius
            height: parent.height - parent.radius
            color: parent.color
        }
    }

    Component {
        id: northText
        LCDTextWidget {
            width: 0.6 * screen.width
            height: 0.2 * screen.height
            text: screen.driver ? screen.driver.northTextWidgetText : ""
            textColour: screen.textColour
            scaling: screen.scaling
        }
    }
    Component {
        id: northButton
        LCDButtonWidget {
            width: 0.5 * screen.width
            height: 0.2 * screen.height
            radius: 0.05 * screen.width
            offColour: Qt.lighter(screen.driver.northButtonWidgetOffColour, screen.brightness)
            onColour: Qt.lighter(screen.driver.northButtonWidgetOnColour, screen.brightness)
            state: screen.driver.northButtonWidgetState
            text: screen.driver.northButtonWidgetText
            scaling: screen.scaling
        }
    }

    Item {
        id: northArea
        objectName: "northArea"
        width: screen.width
        height: 0.25 * screen.height
        Loader {
            id: northLoader
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0.15 * northArea.height
            sourceComponent: northText
        }
    }

    Item {
        id: midArea
        objectName: "midArea"
        y: 0.25 * screen.height
        width: screen.width
        height: 0.5 * screen.height
        Text {
            id: midText1
            x: 0.05 * screen.width
            text: screen.driver ? screen.driver.midAreaText1 : ""
            color: screen.textColour
            font.family: "Arial Narrow"
            font.pixelSize: Math.max(1, 0.125 * screen.height)
        }
        Text {
            x: 0.05 * screen.width
            y: midText1.y + midText1.height + 0.1 * midArea.height
            height: 0.145 * screen.height
            text: screen.driver ? screen.driver.midAreaText2 : ""
            color: screen.textColour
            font.family: "Arial Narrow"
            font.pixelSize: Math.max(1, 0.19 * screen.height)
        }

        Item {
            id: eastArea
            objectName: "eastArea"
            anchors.right: parent.right
            width: 0.15 * midArea.width
            height: midArea.height
            readonly property int type: screen.driver ? screen.driver.eastWidgetType : 0
            Row {
                anchors.right: parent.right
                height: parent.height
                spacing: 1 * screen.scaling
                LCDFaderWidget {
                    visible: eastArea.type === 2 || eastArea.type === 3
                    width: 0.4 * eastArea.width
                    height: eastArea.height
                    value: screen.driver ? screen.driver.eastFaderWidgetValue : 0
                    scaling: screen.scaling
                }
                LCDMeterWidget {
                    visible: eastArea.type === 1 || eastArea.type === 3
                    width: 0.2 * eastArea.width
                    height: eastArea.height
                    value: screen.driver ? screen.driver.eastMeterWidgetValue : 0
                    maskColour: screen.defaultColour
                }
            }
        }
    }

    Component {
        id: southText
        LCDTextWidget {
            width: 0.6 * screen.width
            height: 0.2 * screen.height
            text: screen.driver ? screen.driver.soutTextWidgetText : ""
            textColour: screen.textColour
            scaling: screen.scaling
        }
    }
    Component {
        id: southButton
        LCDButtonWidget {
            width: 0.5 * screen.width
            height: 0.2 * screen.height
            radius: 0.05 * screen.width
            offColour: Qt.lighter(screen.driver.southButtonWidgetOffColour, screen.brightness)
            onColour: Qt.lighter(screen.driver.southButtonWidgetOnColour, screen.brightness)
            state: screen.driver.southButtonWidgetState
            text: screen.driver.southButtonWidgetText
            scaling: screen.scaling
        }
    }
    Component {
        id: southGain
        LCDHorizontalSliderWidget {
            width: 0.6 * screen.width
            height: 0.3 * screen.height
            label: "Gain"
            fillColour: "red"
            value: screen.driver.southGainWidgetValue
            textColour: screen.textColour
            scaling: screen.scaling
        }
    }
    Component {
        id: southPan
        LCDHorizontalSliderWidget {
            width: 0.6 * screen.width
            height: 0.3 * screen.height
            label: "Pan"
            centred: true
            fillColour: "yellow"
            value: screen.driver.southPanWidgetValue
            textColour: screen.textColour
            brightness: screen.brightness
            scaling: screen.scaling
        }
    }

    Item {
        id: southArea
        objectName: "southArea"
        y: 0.75 * screen.height
        width: screen.width
        height: 0.25 * screen.height
        Loader {
            id: southLoader
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 0.15 * southArea.height
            sourceComponent: southText
        }
    }

    function northComponent(type) {
        return type === 0 ? northText : type === 1 ? northButton : null
    }
    function southComponent(type) {
        return [southText, southButton, southGain, southPan][type] || null
    }
    Connections {
        target: screen.driver
        ignoreUnknownSignals: true
        function onNorthWidgetTypeChanged() {
            var made = screen.northComponent(screen.driver.northWidgetType)
            if (made && northLoader.sourceComponent !== made)
                northLoader.sourceComponent = made
        }
        function onSouthWidgetTypeChanged() {
            var made = screen.southComponent(screen.driver.southWidgetType)
            if (made && southLoader.sourceComponent !== made)
                southLoader.sourceComponent = made
        }
    }
}
