import QtQuick 2.12
import KVQml 1.0
import "qrc:/qml/controls/KVNet"

// The four-band EQ curve of a strip, in overview mode.
KVNetPEQ {
    id: eqGraph
    objectName: "EQGraph"
    width: rootRectangle.eqGraphWidth
    height: rootRectangle.blockHeight * 1.56 * rootRectangle.eqGraphHeightCoeff
    radius: 4
    border.width: 1
    border.color: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
    color: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
    grayFill: Qt.rgba(110 / 255, 142 / 255, 150 / 255, 0.2)
    grayLine: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
    combinedColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 1)
    combinedFillColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 0.4)
    fillCurves: false
    overviewMode: true
    drawScale: false
    gainRangeMin: -20
    gainRangeMax: 20
    bandList: [ PEQQmlBand {}, PEQQmlBand {}, PEQQmlBand {}, PEQQmlBand {} ]
}
