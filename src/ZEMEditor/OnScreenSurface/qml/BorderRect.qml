import QtQuick 2.12

// A frame of four rectangles; nothing is painted inside it.
Item {
    id: frame
    property real borderWidth: 1
    property color color: "yellow"

    Rectangle { x: 0; y: 0; width: frame.width; height: frame.borderWidth; color: frame.color }
    Rectangle { x: 0; y: frame.height - frame.borderWidth; width: frame.width; height: frame.borderWidth; color: frame.color }
    Rectangle { x: 0; y: 0; width: frame.borderWidth; height: frame.height; color: frame.color }
    Rectangle { x: frame.width - frame.borderWidth; y: 0; width: frame.borderWidth; height: frame.height; color: frame.color }
}
