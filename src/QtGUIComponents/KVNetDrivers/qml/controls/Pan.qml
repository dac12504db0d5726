import QtQuick 2.12

// A pan over a continuous back end: the graphics factory's pan arc
// ("panBaseImage", its "INACTIVE" turned "ACTIVE" while the control is
// attached to the surface's rotary, "PAN_DISABLED" while disabled), the
// factory's pan glow behind it while attached, and the pointer turned along
// the arc from -30 (left) to +30 degrees (right) about the arc's centre.
Item {
    id: pan

    property QtObject driver: null
    property string panBaseImage: "PAN_INACTIVE"
    property real scaleFactor: 1.0
    property bool tftConnectable: false
    property bool enableMouseControl: false
    property alias mouseAreaAlias: dragArea

    readonly property bool connected: driver !== null && driver.displayAsConnected === true
    readonly property real position: driver === null || isNaN(Number(driver.value)) ? 0.5
                                          : Math.max(0, Math.min(1, Number(driver.value)))
    readonly property string baseName: !enabled ? "PAN_DISABLED"
                                                : connected ? panBaseImage.replace("INACTIVE", "ACTIVE") : panBaseImage
    readonly property bool ready: base.status === Image.Ready && pointer.status === Image.Ready

    // The arc's circle, as the factory draws it: its top lies on the arc's
    // centre line and its ends t in from the sides.
    readonly property real stroke: 8 * scaleFactor
    readonly property real arcTop: (panBaseImage.indexOf("NO_LR") >= 0 ? 0 : 10 * scaleFactor) + stroke / 2
    readonly property real arcRadius: Math.max(1, (Math.floor(width / 2) - stroke) / 0.49999990566243624)

    implicitWidth: 60 * scaleFactor
    implicitHeight: 30 * scaleFactor
    clip: true

    Image {
        anchors.fill: parent
        visible: pan.connected && pan.enabled
        source: visible ? "image://graphicsfactory/GLOW_EFFECT PAN" : ""
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
    }

    Image {
        id: base
        anchors.fill: parent
        source: "image://graphicsfactory/" + pan.baseName
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
    }

    Image {
        id: pointer
        visible: pan.enabled && pan.driver !== null
        x: Math.floor(pan.width / 2) - pan.arcRadius
        y: pan.arcTop
        width: 2 * pan.arcRadius
        height: 2 * pan.arcRadius
        source: "image://graphicsfactory/ROTARY_DIAL"
        sourceSize: Qt.size(Math.round(width), Math.round(height))
        rotation: -30 + 60 * pan.position
    }

    ControlDragArea {
        id: dragArea
        anchors.fill: parent
        enabled: pan.enabled
        driver: pan.driver
        tftConnectable: pan.tftConnectable
        enableMouseControl: pan.enableMouseControl
    }
}
