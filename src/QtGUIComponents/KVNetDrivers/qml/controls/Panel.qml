import QtQuick 2.12

// A framed background: the graphics factory's panel picture "PANEL_" +
// style, with an optional title centred in a band 32 units high at the top.
Item {
    id: panel

    property string style: "DEFAULT"
    property string title: ""
    property real scaleFactor: 1.0

    // A title given at the panel's making comes here too.
    onTitleChanged: picture.makeTitle()

    Image {
        id: picture
        // The title, made once the panel has one: most panels have none, and
        // a page may show a panel for every row. Over the picture and under
        // whatever the panel holds.
        property Item titleText: null
        function makeTitle() {
            if (!titleText && panel.title.length > 0)
                titleText = Qt.createComponent("PanelTitle.qml").createObject(picture, {panel: panel})
        }
        anchors.fill: parent
        source: panel.style.length > 0 && width > 0 && height > 0
                ? "image://graphicsfactory/PANEL_" + panel.style : ""
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
        asynchronous: true
    }
}
