import QtQuick 2.12
import KVQml 1.0
import "qrc:/qml"

// One filter's listen highlight of an input strip, over the listen
// highlight of both filters: shown apart once a touch has split that one
// (its override off), and while its filter is the one heard, but never
// together with the highlight of both. Shown with its sibling, it moves half
// its height above (the high-pass) or below (the low-pass) both filters'
// place; alone, it takes that place.
ListenHighlight {
    id: filter
    // The listen highlight of both filters, whose place this one starts from.
    property Item combined: null
    // The other filter's listen highlight.
    property Item sibling: null
    property string filterName: ""
    // Where it stands split, from the combined highlight's top.
    property real offset: 0

    visibleOverride: true
    visible: backEnd.visible && (!visibleOverride || backEnd.highlighted) && !(combined && combined.visible)
    text: backEnd.text + "\n" + filterName
    x: combined ? combined.x : 0
    width: combined ? combined.width : 0
    height: combined ? combined.height * (state === "moved" ? 1.2 : 1) : 0

    state: visible && sibling && sibling.visible ? "moved" : "original"
    states: [
        State {
            name: "original"
            PropertyChanges { target: filter; y: combined ? combined.y : 0 }
        },
        State {
            name: "moved"
            PropertyChanges { target: filter; y: (combined ? combined.y : 0) + offset }
        }
    ]
    transitions: Transition {
        from: "original"
        to: "moved"
        NumberAnimation { property: "y"; duration: 200; easing.type: Easing.InOutQuad }
    }
}
