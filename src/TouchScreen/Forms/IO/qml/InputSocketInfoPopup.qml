import QtQuick 2.12
import KVDrivers 1.0
import "qrc:/qml/controls" as Controls

// An input socket's popup: the preamp's phantom power, gain and pad, or an
// AES pair's SRC bypass, bound to the socket while the controls exist. The
// pad, phantom power and SRC bypass are the socket's objects' own switches,
// bound here; the gain is the shared controller's, which the hardware rotary
// can also take.
SocketInfoPopup {
    id: inputPopup
    property QtObject socket: null
    backend: socket
    readonly property real s: _screenScalingFactor
    readonly property QtObject micPre: _config ? _config.micPreController : null
    readonly property bool preampPermission: _config !== null && _config.haveInputPreAmpPermission
    // The gain as the preamp shows it: 20 dB lower with the pad in (1/256 dB).
    readonly property int zeroDB: 0
    readonly property int minus20DB: -5120
    readonly property KVCCFormat gainFormat: KVCCFormat {
        kvCCType: KVCCFormat.PADDED_GAIN_OFFSET_DB
        decimalPlaces: KVCCFormat.NO_DECIMAL_PLACES
        compressUnits: false
    }

    leftArea: Column {
        spacing: 12 * inputPopup.s
        Loader {
            objectName: "preampControls"
            active: inputPopup.backend !== null && inputPopup.backend.HasPreamp && inputPopup.micPre !== null
            sourceComponent: Column {
                spacing: 12 * inputPopup.s
                Component.onCompleted: inputPopup.micPre.link(inputPopup.backend)
                Component.onDestruction: inputPopup.micPre.unlink()
                ParamBinding {
                    id: phantomBinding
                    objectName: "phantomBinding"
                    object: inputPopup.backend.PreampName
                    family: AnalogueInput.Phantom
                }
                ParamBinding {
                    id: padBinding
                    objectName: "padBinding"
                    object: inputPopup.backend.PreampName
                    family: AnalogueInput.Pad
                }
                Text {
                    text: qsTr("48V (Hold)")
                    color: "white"
                    font.family: "Arial"
                    font.pointSize: 14 * _fontScalingFactor
                }
                Controls.FactoryButton {
                    objectName: "phantomButton"
                    width: 60 * inputPopup.s
                    height: 30 * inputPopup.s
                    scaleFactor: inputPopup.s
                    style: "LATCHING_GREY_RED_PILL"
                    hold: true
                    holdTimeOut: 1000
                    on: phantomBinding.value !== 0
                    havePermission: inputPopup.preampPermission
                    onClicked: phantomBinding.value = on ? 0 : 1
                }
                Controls.LabelledRotary {
                    objectName: "gainRotary"
                    width: 50 * inputPopup.s
                    height: 70 * inputPopup.s
                    rotaryWidth: 50 * inputPopup.s
                    rotaryHeight: 50 * inputPopup.s
                    scaleFactor: inputPopup.s
                    driver: inputPopup.micPre.gainBackend
                    readonly property int exponent: padBinding.value !== 0 ? inputPopup.minus20DB : inputPopup.zeroDB
                    text: inputPopup.gainFormat.interpretValue(inputPopup.micPre.gainBackend.network_value, exponent)
                          + inputPopup.gainFormat.interpretUnits(inputPopup.micPre.gainBackend.network_value, exponent)
                }
                Text {
                    text: qsTr("Pad")
                    color: "white"
                    font.family: "Arial"
                    font.pointSize: 14 * _fontScalingFactor
                }
                Controls.FactoryButton {
                    objectName: "padButton"
                    width: 60 * inputPopup.s
                    height: 30 * inputPopup.s
                    scaleFactor: inputPopup.s
                    style: "LATCHING_GREY_GREEN_PILL"
                    on: padBinding.value !== 0
                    havePermission: inputPopup.preampPermission
                    onClicked: padBinding.value = on ? 0 : 1
                }
            }
        }
        Loader {
            objectName: "bypassControls"
            active: inputPopup.backend !== null && inputPopup.backend.HasSRCBypass
            sourceComponent: Column {
                spacing: 12 * inputPopup.s
                readonly property int index: inputPopup.backend.SocketIndex
                // The AES card's switch of the socket's input pair, or the
                // digital input's own.
                ParamBinding {
                    id: bypassBinding
                    objectName: "bypassBinding"
                    object: inputPopup.backend.DigitalInputName
                    family: inputPopup.backend.SRCBypassFamily
                    bus: inputPopup.backend.SRCBypassBus
                }
                Text {
                    text: qsTr("AES In %1/%2 SRC").arg(index % 2 === 1 ? index : index + 1)
                                                  .arg(index % 2 === 1 ? index + 1 : index + 2)
                    color: "white"
                    font.family: "Arial"
                    font.pointSize: 14 * _fontScalingFactor
                }
                Controls.FactoryButton {
                    objectName: "bypassButton"
                    width: 60 * inputPopup.s
                    height: 30 * inputPopup.s
                    scaleFactor: inputPopup.s
                    style: "LATCHING_GREY_GREEN_PILL"
                    on: bypassBinding.value === 0
                    text: on ? qsTr("In") : qsTr("Out")
                    havePermission: inputPopup.preampPermission
                    onClicked: bypassBinding.value = on ? 1 : 0
                }
                Text {
                    visible: bypassBinding.value !== 0
                    text: qsTr("SRC Bypassed")
                    color: "red"
                    wrapMode: Text.WordWrap
                    font.family: "Arial"
                    font.pointSize: 12 * _fontScalingFactor
                }
            }
        }
    }
}
