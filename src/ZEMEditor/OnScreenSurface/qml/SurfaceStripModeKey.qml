import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// A strip's pre/post or on key: lit from its LED, written to its switch on
// release, labelled and enabled by its mode (0 the first text, 1 "All", 2
// disabled and blank).
Controls.FactoryButton2 {
    id: modeKey
    property Item strip: null
    property QtObject ledDriver: null
    property QtObject switchDriver: null
    property QtObject modeDriver: null
    property string firstText: ""
    readonly property int mode: modeDriver ? modeDriver.integerValue : 0
    width: strip ? 0.6 * strip.sized(50, 105) : 30
    height: strip ? strip.sized(26, 57) : 26
    y: strip ? strip.placed(78, 160) : 0
    latching: false
    nonLatchingActivateOnRelease: true
    enabled: mode !== 2
    text: mode === 0 ? firstText : (mode === 1 ? qsTr("All") : "")
    fontPixelSize: strip ? strip.legend(height * 0.5) : Math.max(1, height * 0.5)
    driver: QtObject {
        readonly property bool value: modeKey.ledDriver !== null && modeKey.ledDriver.value
        function setValue(on) {
            if (modeKey.switchDriver)
                modeKey.switchDriver.setValue(on)
        }
    }
}
