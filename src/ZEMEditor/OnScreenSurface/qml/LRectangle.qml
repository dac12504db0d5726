import QtQuick 2.12

// A rounded outline with a cut-out at its top right: along the top to the
// cut-out, down by its height, right to the edge and down to the bottom.
// The line is drawn by rounded rectangles' borders, each shown through a
// rectangular clip where it follows the outline, and not painted into a
// picture: a picture of the outline would hold its whole area twice (the
// picture and its texture) for a line a pixel or two wide.
Item {
    id: lRectangle
    property real borderWidth: 1
    property color color: "white"
    property real radius: 8
    property real cutOutWidth: 0
    property real cutOutHeight: 0

    // The corners' radius along the line's middle, and the borders' outer
    // radius; the line's middle lies half its width inside the item.
    readonly property real middleRadius: Math.max(0, Math.min(radius, width / 2, height / 2))
    readonly property real outerRadius: middleRadius + borderWidth / 2
    // The middle of the cut-out's left side and of its bottom.
    readonly property real cutX: width - borderWidth / 2 - cutOutWidth
    readonly property real cutY: borderWidth / 2 + cutOutHeight
    // Where the left side, below the cut-out's bottom, is the body's own.
    readonly property real bodyLeftTop: cutOutHeight + Math.max(outerRadius, borderWidth)

    component Border: Rectangle {
        color: "transparent"
        border.color: lRectangle.color
        border.width: lRectangle.borderWidth
        radius: lRectangle.outerRadius
        antialiasing: true
    }

    // The top part: the top-left corner, the top, the cut-out's top corner
    // and its left side down to where it bends into the cut-out's bottom;
    // and the left side on down to where the body's own begins.
    Item {
        clip: true
        width: Math.max(0, lRectangle.cutX + lRectangle.borderWidth / 2)
        height: Math.max(0, lRectangle.cutY - lRectangle.middleRadius)
        Border { width: lRectangle.cutX + lRectangle.borderWidth / 2; height: lRectangle.height }
    }
    Item {
        clip: true
        y: Math.max(0, lRectangle.cutY - lRectangle.middleRadius)
        width: Math.max(lRectangle.outerRadius, lRectangle.borderWidth)
        height: Math.max(0, lRectangle.bodyLeftTop - y)
        Border { y: -parent.y; width: lRectangle.cutX + lRectangle.borderWidth / 2; height: lRectangle.height }
    }
    // The bend from the cut-out's left side into its bottom: the
    // bottom-left corner of a rectangle lying in the cut-out.
    Item {
        clip: true
        x: lRectangle.cutX - lRectangle.borderWidth / 2
        y: Math.max(0, lRectangle.cutY - lRectangle.middleRadius)
        width: lRectangle.middleRadius + lRectangle.borderWidth / 2
        height: Math.max(0, lRectangle.cutY + lRectangle.borderWidth / 2 - y)
        Border {
            width: 2 * lRectangle.outerRadius + 2
            height: 2 * lRectangle.outerRadius + 2
            y: lRectangle.cutY + lRectangle.borderWidth / 2 - parent.y - height
        }
    }
    // The body below the cut-out's bottom: the bottom from the bend on, the
    // top-right corner, the right side, the bottom corners, the bottom and
    // the left side.
    Item {
        clip: true
        x: lRectangle.cutX + lRectangle.middleRadius
        y: lRectangle.cutOutHeight
        width: Math.max(0, lRectangle.width - x)
        height: Math.max(0, lRectangle.height - y)
        Border { x: -parent.x; width: lRectangle.width; height: parent.height }
    }
    Item {
        clip: true
        y: lRectangle.bodyLeftTop
        width: Math.max(0, lRectangle.cutX + lRectangle.middleRadius)
        height: Math.max(0, lRectangle.height - y)
        Border {
            y: lRectangle.cutOutHeight - parent.y
            width: lRectangle.width
            height: lRectangle.height - lRectangle.cutOutHeight
        }
    }
}
