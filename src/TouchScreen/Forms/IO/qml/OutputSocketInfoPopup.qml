import QtQuick 2.12
import DURizad 1.0
import KVDrivers 1.0
import "qrc:/qml/controls" as Controls

// An output socket's popup: polarity, the QO stereo link and the sample
// rate of a digital output in place of the warnings.
SocketInfoPopup {
    id: outputPopup
    backend: typeof cell !== "undefined" && cell ? cell.backend : null
    showWarnings: false
    readonly property real s: _screenScalingFactor
    readonly property bool outputPermission: _config !== null && _config.haveOutputInsertFXRoutingPermission
    readonly property int partner: backend ? (backend.SocketIndex % 2 === 1 ? backend.SocketIndex : backend.SocketIndex + 2) : 0

    bottomArea: Row {
        objectName: "outputControls"
        spacing: 16 * outputPopup.s
        Loader {
            active: outputPopup.backend !== null && outputPopup.backend.HasPolarity
            sourceComponent: Column {
                ParamBinding {
                    id: polarityBinding
                    objectName: "polarityBinding"
                    object: outputPopup.backend.PolarityName
                    family: outputPopup.backend.PolarityFamily
                    bus: outputPopup.backend.PolarityBus
                }
                Text {
                    text: qsTr("Polarity")
                    color: "white"
                    font.family: "Arial"
                    font.pointSize: 14 * _fontScalingFactor
                }
                Controls.FactoryButton {
                    objectName: "polarityButton"
                    width: 60 * outputPopup.s
                    height: 30 * outputPopup.s
                    scaleFactor: outputPopup.s
                    style: "LATCHING_GREY_YELLOW_PILL"
                    on: polarityBinding.value !== 0
                    havePermission: outputPopup.outputPermission
                    onClicked: polarityBinding.value = on ? 0 : 1
                }
            }
        }
        Loader {
            active: outputPopup.backend !== null && outputPopup.backend.Exists && outputPopup.backend.IsQOOutputSocket
            sourceComponent: Column {
                ParamBinding {
                    id: stereoLinkBinding
                    objectName: "stereoLinkBinding"
                    object: outputPopup.backend.QOStereoLinkName
                    family: DravexNetObject.StereoLink
                    bus: outputPopup.backend.QOStereoLinkBus
                }
                Text {
                    text: qsTr("Stereo Link")
                    color: "white"
                    font.family: "Arial"
                    font.pointSize: 14 * _fontScalingFactor
                }
                Controls.FactoryButton {
                    width: 60 * outputPopup.s
                    height: 30 * outputPopup.s
                    scaleFactor: outputPopup.s
                    style: "LATCHING_GREY_GREEN_PILL"
                    on: stereoLinkBinding.value !== 0
                    havePermission: outputPopup.outputPermission
                    onClicked: stereoLinkBinding.value = on ? 0 : 1
                }
                Text {
                    width: 120 * outputPopup.s
                    wrapMode: Text.WordWrap
                    color: "white"
                    font.family: "Arial"
                    font.pointSize: 12 * _fontScalingFactor
                    text: qsTr("Stereo Link also affects Output ") + outputPopup.partner
                }
            }
        }
        Loader {
            objectName: "sampleRateControls"
            active: outputPopup.backend !== null && outputPopup.backend.HasSRC && !outputPopup.backend.IsSurfaceDigitalOut
            sourceComponent: Column {
                Text {
                    text: qsTr("Sample Rate")
                    color: "white"
                    font.family: "Arial"
                    font.pointSize: 14 * _fontScalingFactor
                }
                DigitalOutputSRCListBoxBackend {
                    id: rate
                    Component.onCompleted: link(outputPopup.backend)
                }
                Controls.ListSelectionWidget {
                    width: 120 * outputPopup.s
                    height: 40 * outputPopup.s
                    scaleFactor: outputPopup.s
                    driver: rate
                    popupParent: outputPopup
                    havePermission: _config !== null && _config.haveAudioPermission
                }
                Text {
                    width: 120 * outputPopup.s
                    wrapMode: Text.WordWrap
                    color: "white"
                    font.family: "Arial"
                    font.pointSize: 12 * _fontScalingFactor
                    text: outputPopup.backend.IsIOPortSocket ? qsTr("Sample rate shared with all Outputs for this IO Port")
                                                             : qsTr("Sample rate shared with Output ") + outputPopup.partner
                }
            }
        }
    }
}
