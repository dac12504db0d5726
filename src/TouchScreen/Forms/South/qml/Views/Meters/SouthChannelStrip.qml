import QtQuick 2.12
import KVDrivers 1.0

// One strip of the South meter bank: the channel's main meter (two bars for
// a stereo pair), its compressor and gate gain reduction, its short name and
// its name turned on its side.
Item {
    id: strip
    objectName: "SouthChannelStrip"

    property QtObject channel: null
    property QtObject drivers: null

    readonly property real s: _screenScalingFactor
    // A strip out of view follows no driver: its meters bind again when it shows.
    readonly property QtObject shownDrivers: visible ? drivers : null
    readonly property bool stereo: channel !== null && channel.Stereo
    readonly property color colour: channel !== null ? channel.Colour : "grey"
    readonly property bool compIn: shownDrivers !== null && shownDrivers.compInBackend !== null && shownDrivers.compInBackend.value
    readonly property bool gateIn: shownDrivers !== null && shownDrivers.gateInBackend !== null && shownDrivers.gateInBackend.value

    // What changes only with the channel, drawn once into a layer: the
    // background, the meters' black ground and the name's label. The texts
    // stay outside it, drawn straight onto the screen as before.
    Item {
        id: decoration
        anchors.fill: parent
        layer.enabled: true

        Rectangle {
            id: background
            anchors.fill: parent
            anchors.margins: 1 * strip.s
            radius: 6 * strip.s
            color: Qt.darker(strip.colour)
        }

        Rectangle {
            x: meters.x
            y: meters.y
            width: mainMeters.width
            height: meters.height
            color: "black"
            radius: 4 * strip.s
        }

        Rectangle {
            id: nameLabel
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 2 * strip.s
            height: 40 * strip.s
            radius: 6 * strip.s
            color: "#303030"
            border.width: 1
            border.color: strip.colour
        }
    }

    Text {
        id: shortName
        anchors.horizontalCenter: parent.horizontalCenter
        y: nameLabel.y - 4 * strip.s - height
        font.family: "Arial"
        font.pixelSize: 10 * strip.s
        color: "white"
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        text: strip.channel !== null ? strip.channel.reallyShortName : ""
    }

    // The name over its label, which the decoration draws.
    Item {
        x: nameLabel.x
        y: nameLabel.y
        width: nameLabel.width
        height: nameLabel.height

        Text {
            id: nameText
            objectName: "SouthStripName"
            anchors.centerIn: parent
            rotation: 90
            font.family: "Arial"
            font.pixelSize: 12 * strip.s
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            readonly property string fullName: strip.channel !== null ? strip.channel.name : ""
            onFullNameChanged: fit()
            Component.onCompleted: fit()
            // At most five characters, fewer while the text is too long for the label.
            function fit() {
                var shown = fullName.substring(0, 5)
                text = shown
                while (shown.length > 1 && contentWidth >= nameLabel.height - 2) {
                    shown = shown.substring(0, shown.length - 1)
                    text = shown
                }
            }
        }
    }

    Row {
        id: meters
        // Where the decoration leaves room: above the short name.
        x: 4 * strip.s
        y: 4 * strip.s
        width: parent.width - 8 * strip.s
        height: shortName.y - 8 * strip.s
        spacing: 4 * strip.s

        Item {
            id: mainMeters
            objectName: "SouthMainMeters"
            width: mainRow.width + 2 * strip.s
            height: parent.height
            Row {
                id: mainRow
                x: 1 * strip.s
                y: 1 * strip.s
                height: parent.height - 2 * strip.s
                spacing: 1 * strip.s
                SouthMeter {
                    objectName: "SouthLeftMeter"
                    width: (strip.stereo ? 4 : 9) * strip.s
                    height: parent.height
                    style: strip.stereo ? "METER_STEREO_STYLE_DEFAULT LEFT" : "METER_STYLE_DEFAULT Mono"
                    driver: strip.shownDrivers !== null ? strip.shownDrivers.leftMeterBackend : null
                }
                SouthMeter {
                    objectName: "SouthRightMeter"
                    visible: strip.stereo
                    width: 4 * strip.s
                    height: parent.height
                    style: "METER_STEREO_STYLE_DEFAULT RIGHT"
                    driver: strip.shownDrivers !== null ? strip.shownDrivers.rightMeterBackend : null
                }
            }
        }

        Item {
            width: 7 * strip.s
            height: parent.height
            SouthMeter {
                objectName: "SouthCompGRMeter"
                visible: strip.channel !== null && strip.channel.HasComp
                anchors.horizontalCenter: parent.horizontalCenter
                width: 7 * strip.s
                height: parent.height / 3
                radius: 4 * strip.s
                border: 1
                borderColour: "black"
                inverted: true
                style: strip.compIn ? "GR_METER Mono" : "GREY_GR_METER Mono"
                driver: strip.shownDrivers !== null ? strip.shownDrivers.compGRMeterBackend : null
            }
            SouthMeter {
                objectName: "SouthGateGRMeter"
                visible: strip.channel !== null && strip.channel.HasGate
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 7 * strip.s
                height: 7 * strip.s
                radius: width / 2
                border: 1
                borderColour: "black"
                inverted: true
                style: strip.gateIn ? "GR_METER Mono" : "GREY_GR_METER Mono"
                driver: strip.shownDrivers !== null ? strip.shownDrivers.gateGRMeterBackend : null
            }
        }
    }
}
