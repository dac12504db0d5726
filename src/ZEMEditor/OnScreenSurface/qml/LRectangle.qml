import QtQuick 2.12

// A rounded outline with a cut-out at its top right: along the top to the
// cut-out, down by its height, right to the edge and down to the bottom.
Item {
    id: lRectangle
    property real borderWidth: 1
    property color color: "white"
    property real radius: 8
    property real cutOutWidth: 0
    property real cutOutHeight: 0

    onBorderWidthChanged: outline.requestPaint()
    onColorChanged: outline.requestPaint()
    onRadiusChanged: outline.requestPaint()
    onCutOutWidthChanged: outline.requestPaint()
    onCutOutHeightChanged: outline.requestPaint()
    onWidthChanged: outline.requestPaint()
    onHeightChanged: outline.requestPaint()

    Canvas {
        id: outline
        objectName: "outline"
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var b = lRectangle.borderWidth
            var h = b / 2
            var r = Math.max(0, Math.min(lRectangle.radius, width / 2, height / 2))
            var left = h
            var top = h
            var right = width - h
            var bottom = height - h
            var cutX = right - lRectangle.cutOutWidth
            var cutY = top + lRectangle.cutOutHeight
            ctx.lineWidth = b
            ctx.strokeStyle = lRectangle.color
            ctx.beginPath()
            // Clockwise from the top-left corner; each corner a quarter circle.
            ctx.moveTo(left, top + r)
            ctx.arc(left + r, top + r, r, Math.PI, 1.5 * Math.PI, false)
            ctx.lineTo(cutX - r, top)
            ctx.arc(cutX - r, top + r, r, 1.5 * Math.PI, 2 * Math.PI, false)
            ctx.lineTo(cutX, cutY - r)
            ctx.arc(cutX + r, cutY - r, r, Math.PI, 0.5 * Math.PI, true)
            ctx.lineTo(right - r, cutY)
            ctx.arc(right - r, cutY + r, r, 1.5 * Math.PI, 2 * Math.PI, false)
            ctx.lineTo(right, bottom - r)
            ctx.arc(right - r, bottom - r, r, 0, 0.5 * Math.PI, false)
            ctx.lineTo(left + r, bottom)
            ctx.arc(left + r, bottom - r, r, 0.5 * Math.PI, Math.PI, false)
            ctx.closePath()
            ctx.stroke()
        }
    }
}
