import QtQuick 2.12

// A small square light. The software scene graph works out in every frame
// the region its opaque items cover, and lights of a pixel or two scattered
// over the surface each add a piece to that region while hiding next to
// nothing; with the meters moving that costs more than all the lights draw.
// There a light is drawn as blended: a radius under one pixel, which that
// renderer rounds to square corners, so it shows the same square. The other
// scene graphs draw the plain rectangle.
Rectangle {
    radius: GraphicsInfo.api === GraphicsInfo.Software ? 0.25 : 0
    antialiasing: false
}
