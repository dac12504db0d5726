import QtQuick 2.12
import KVQml 1.0

// A level meter over a meter driver (value and peak as positions 0..1,
// bottomOfMeter and topOfMeter in 1/256 dB). The lit part is the graphics
// factory's bar of "style" for the driver's range raised by 18 dB, shown
// up to the value (inverted, as a gain-reduction meter, down from the top
// to the value: nothing at the top of the range), with a line of the same
// bar at the peak. Value and peak are kept within 0..1; a range whose top
// is not above its bottom, or no driver at all, shows an empty meter. The
// bar follows the driver and keeps them so itself: a tick runs no script
// here.
Item {
    id: meter

    property alias driver: bar.driver
    property string style: "METER_STYLE_DEFAULT"
    property bool inverted: false
    property real border: 0
    property color borderColour: Qt.rgba(167 / 255, 169 / 255, 172 / 255, 1)
    property real radius: 0
    property color backgroundColour: "black"
    property color backgroundPeakColour: "transparent"
    property real peakThickness: 2

    property alias ranged: bar.ranged
    property alias level: bar.level
    property alias peakLevel: bar.peakLevel
    readonly property int rangeBottom: driver !== null ? Number(driver.bottomOfMeter) : -15360
    readonly property int rangeTop: driver !== null ? Number(driver.topOfMeter) : 0
    readonly property string pictureName: style + " Min:**" + (rangeBottom + 4608) + "** Max:**" + (rangeTop + 4608) + "** "
    property alias litHeight: bar.litHeight
    property alias peakHeight: bar.peakHeight
    readonly property bool ready: bar.ready

    implicitWidth: 8
    implicitHeight: 100

    // Background, peak hold, lit bar and peak line, drawn as one picture.
    MeterBarItem {
        id: bar
        anchors.fill: parent
        source: meter.ranged ? "image://graphicsfactory/" + meter.pictureName : ""
        inverted: meter.inverted
        border: meter.border
        borderColour: meter.borderColour
        radius: meter.radius
        backgroundColour: meter.backgroundColour
        backgroundPeakColour: meter.backgroundPeakColour
        peakThickness: meter.peakThickness
    }
}
