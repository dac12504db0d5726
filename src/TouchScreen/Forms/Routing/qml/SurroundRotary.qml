import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// A rotary of the 5.1 popup with its name under it; attached to the
// surface's rotary by a touch only while the popup shows.
Controls.LabelledRotary {
    property Item host
    property real side: 40
    property alias label: labelled.text
    property int indicatorStyle: 1
    id: labelled
    scaleFactor: host.s
    rotaryWidth: side * host.s
    rotaryHeight: side * host.s
    rotaryAlias.indicatorStyle: indicatorStyle
    rotaryAlias.tftConnectable: host.visible && !host.editor
    rotaryAlias.enableMouseControl: host.editor
    textLabelAlias.color: "#d1d3d4"
    textLabelAlias.font.pixelSize: Math.max(1, Math.round(12 * host.fs * 4 / 3))
}
