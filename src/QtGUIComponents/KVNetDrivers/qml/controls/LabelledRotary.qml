import QtQuick 2.12

// A knob with a line of text under it (its value or its name).
Item {
    id: labelled

    property alias rotaryAlias: rotary
    property alias textLabelAlias: label
    property alias driver: rotary.driver
    property alias text: label.text
    property real scaleFactor: 1.0
    property real rotaryWidth: 60 * scaleFactor
    property real rotaryHeight: 60 * scaleFactor
    readonly property bool ready: rotary.ready

    implicitWidth: Math.max(rotaryWidth, label.implicitWidth)
    implicitHeight: rotaryHeight + label.height

    Rotary {
        id: rotary
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: labelled.rotaryWidth
        height: labelled.rotaryHeight
        scaleFactor: labelled.scaleFactor
        enabled: labelled.enabled
    }

    Text {
        id: label
        anchors.top: rotary.bottom
        // As wide as the knob, or as its value where the readable size
        // makes that wider (a small knob of a small screen's scale).
        width: Math.max(parent.width, valueWidth.advanceWidth + 1)
        x: width > parent.width ? (parent.width - width) / 2 : 0
        height: 16 * labelled.scaleFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.family: "Arial"
        // At least 8 pixels, the smallest text that reads.
        font.pixelSize: Math.max(8, Math.round(11 * labelled.scaleFactor))
        // Switched off, a light grey that still reads at 3 : 1 on the
        // panels' slate.
        color: labelled.enabled ? "white" : Qt.rgba(184 / 255, 184 / 255, 184 / 255, 1)
        TextMetrics {
            id: valueWidth
            font: label.font
            text: label.text
        }
    }
}
