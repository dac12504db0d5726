import QtQuick 2.0

// A key of the utility strip's back end at one position.
IPCtlrSwitchUIWidget {
    property var strip: null
    property int position: 0
    readonly property var entry: strip && strip.colourAndTextObjects.length > position
                                 ? strip.colourAndTextObjects[position] : null
    fillColour: entry ? entry.colour : "transparent"
    text1: entry ? entry.text1 : ""
    text2: entry ? entry.text2 : ""
}
