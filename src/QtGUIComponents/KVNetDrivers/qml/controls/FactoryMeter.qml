import QtQuick 2.12

// A level meter over a meter driver (value and peak as positions 0..1,
// bottomOfMeter and topOfMeter in 1/256 dB). The lit part is the graphics
// factory's bar of "style" for the driver's range raised by 18 dB, shown
// up to the value (down from the top when inverted, as a gain-reduction
// meter), with a line of the same bar at the peak. Value and peak are kept
// within 0..1; a range whose top is not above its bottom, or no driver at
// all, shows an empty meter.
Item {
    id: meter

    property QtObject driver: null
    property string style: "METER_STYLE_DEFAULT"
    property bool inverted: false
    property real border: 0
    property color borderColour: Qt.rgba(167 / 255, 169 / 255, 172 / 255, 1)
    property real radius: 0
    property color backgroundColour: "black"
    property color backgroundPeakColour: "transparent"
    property real peakThickness: 2

    readonly property bool ranged: driver !== null && Number(driver.topOfMeter) > Number(driver.bottomOfMeter)
    readonly property real level: ranged ? clamped(driver.value) : 0
    readonly property real peakLevel: ranged ? Math.max(level, clamped(driver.peak)) : 0
    readonly property int rangeBottom: driver !== null ? Number(driver.bottomOfMeter) : -15360
    readonly property int rangeTop: driver !== null ? Number(driver.topOfMeter) : 0
    readonly property string pictureName: style + " Min:**" + (rangeBottom + 4608) + "** Max:**" + (rangeTop + 4608) + "** "
    readonly property real litHeight: Math.round(level * height)
    readonly property real peakHeight: Math.round(peakLevel * height)
    readonly property bool ready: !ranged || bar.status === Image.Ready

    function clamped(v) {
        var n = Number(v)
        return isNaN(n) ? 0 : Math.max(0, Math.min(1, n))
    }

    implicitWidth: 8
    implicitHeight: 100

    Rectangle {
        anchors.fill: parent
        color: meter.backgroundColour
        radius: meter.radius
        border.width: meter.border
        border.color: meter.borderColour
    }

    // What the peak holds above the value.
    Rectangle {
        visible: meter.peakHeight > meter.litHeight && meter.backgroundPeakColour.a > 0
        x: meter.border
        width: meter.width - 2 * meter.border
        y: meter.inverted ? meter.litHeight : meter.height - meter.peakHeight
        height: meter.peakHeight - meter.litHeight
        color: meter.backgroundPeakColour
    }

    // The lit part: the bar's picture at the meter's size, cut to the
    // value's height from the bottom (the top when inverted).
    Image {
        id: bar
        visible: meter.ranged && meter.litHeight > 0
        width: meter.width
        height: meter.litHeight
        y: meter.inverted ? 0 : meter.height - height
        fillMode: Image.Pad
        verticalAlignment: meter.inverted ? Image.AlignTop : Image.AlignBottom
        source: meter.ranged ? "image://graphicsfactory/" + meter.pictureName : ""
        sourceSize.width: Math.max(1, Math.round(meter.width))
        sourceSize.height: Math.max(1, Math.round(meter.height))
    }

    // The peak: the bar's rows at the peak, a line peakThickness high.
    Item {
        id: peakLine
        clip: true
        visible: meter.ranged && meter.peakHeight > meter.litHeight && meter.peakThickness > 0
        width: meter.width
        height: Math.min(meter.peakThickness, meter.peakHeight)
        y: meter.inverted ? meter.peakHeight - height : meter.height - meter.peakHeight

        Image {
            width: meter.width
            height: meter.height
            y: -peakLine.y
            source: bar.source
            sourceSize: bar.sourceSize
        }
    }
}
