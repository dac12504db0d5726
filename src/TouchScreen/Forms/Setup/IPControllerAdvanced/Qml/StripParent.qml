import QtQuick 2.0

// A strip's standard and expanded drawings; expand shows the one and sizes
// the strip to it.
Item {
    id: parentItem
    property var strip: null
    property int stripIndex: 0
    property bool expand: false
    property real standardWidth: 0
    property real standardHeight: 0
    property real expandedWidth: 0
    property real expandedHeight: 0
    property Component standard
    property Component expanded

    objectName: "strip" + stripIndex
    width: expand ? expandedWidth : standardWidth
    height: expand ? expandedHeight : standardHeight

    Loader {
        anchors.fill: parent
        sourceComponent: parentItem.standard
        visible: !parentItem.expand
        onLoaded: {
            item.strip = Qt.binding(function() { return parentItem.strip })
            item.stripIndex = Qt.binding(function() { return parentItem.stripIndex })
        }
    }
    Loader {
        anchors.fill: parent
        sourceComponent: parentItem.expanded
        visible: parentItem.expand
        onLoaded: {
            item.strip = Qt.binding(function() { return parentItem.strip })
            item.stripIndex = Qt.binding(function() { return parentItem.stripIndex })
        }
    }
}
