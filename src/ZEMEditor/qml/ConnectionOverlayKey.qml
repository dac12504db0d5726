import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// A key of a connection overlay: released, it gives the tab its answer.
Controls.FactoryButton2 {
    property Item host
    property string answer: ""
    latching: false
    width: 200 * host.sx
    height: 80 * host.sy
    styleText: "BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON"
    text: answer
    fontPixelSize: host.keyFont
    onOnChanged: if (!on && !cancelled) host.answer(answer)
}
