import QtQuick 2.12
import KVQml 1.0
import "qrc:/qml"

// One filter's copy/paste/reset highlight of an input strip, over the
// highlight of both filters: shown apart once a copy or a reset has split
// that one (its override off), and for a paste of the filter copied last.
// Split, it moves from just above both filters' place to its own, half its
// height above (the high-pass) or below it (the low-pass).
TargetHighlight {
    id: filter
    // The highlight of both filters, whose place this one starts from.
    property Item combined: null
    property string filterName: ""
    // Where it stands split, from the combined highlight's top.
    property real offset: 0

    readonly property real s: owner.screenScalingFactor

    visibleOverride: true
    visible: backEnd.visible && (!visibleOverride || backEnd.pendingTask === TargetHighlightBackEnd.PASTE_TASK)
    text: backEnd.text + "\n" + filterName
    x: combined ? combined.x : 0
    width: combined ? combined.width : 0
    height: combined ? combined.height * 1.2 : 0

    state: visible && backEnd.pendingTask !== TargetHighlightBackEnd.PASTE_TASK ? "moved" : "original"
    states: [
        State {
            name: "original"
            PropertyChanges { target: filter; y: (combined ? combined.y : 0) - 6 * s }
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
