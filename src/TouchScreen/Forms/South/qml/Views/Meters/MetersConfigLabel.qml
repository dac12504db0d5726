import QtQuick 2.12

// A caption of the meters' configuration.
Text {
    font.family: "Arial"
    font.pointSize: 12 * _fontScalingFactor
    color: "#d1d3d4"
    textFormat: Text.PlainText
}
