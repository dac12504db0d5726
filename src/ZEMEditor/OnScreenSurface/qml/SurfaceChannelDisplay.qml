import QtQuick 2.12
import KVQml 1.0

// A strip's LCD: the channel type at the top left and the name in the
// middle, six characters each, on the backlight colour the surface gives;
// black with white text while the strip has no model.
Rectangle {
    id: display
    property QtObject strip: null
    implicitWidth: 66
    implicitHeight: width
    readonly property real units: width / 66
    readonly property int backlight: strip && strip.channelColorDriver ? strip.channelColorDriver.integerValue : 0
    readonly property color textColor: strip ? general.getTextColorForLCDColor(backlight) : "white"
    readonly property string nameText: strip && strip.channelNameDriver ? String(strip.channelNameDriver.value).substring(0, 6) : ""
    readonly property string typeText: strip ? String(strip.channelTypeName).substring(0, 6) : ""
    radius: 6 * units
    color: strip ? general.getLCDColor(backlight) : "black"

    QmlGeneralUtility { id: general }

    Text {
        objectName: "typeText"
        x: 2 * display.units
        y: 2 * display.units
        text: display.typeText
        color: display.textColor
        font.family: "Arial"
        font.bold: true
        font.pixelSize: Math.max(1, 20 * display.units)
    }
    Text {
        objectName: "nameText"
        anchors.verticalCenter: parent.verticalCenter
        x: implicitWidth > display.width ? 0 : (display.width - implicitWidth) / 2
        text: display.nameText
        color: display.textColor
        font.family: "Arial"
        font.pixelSize: Math.max(1, 20 * display.units)
    }
}
