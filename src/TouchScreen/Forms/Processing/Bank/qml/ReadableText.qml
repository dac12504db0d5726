import QtQuick 2.12

// A text in a room that may be narrower than its letters at the readable
// size (a narrow strip at a small screen's scale): with "narrows" set, its
// letters are narrowed to fit the room, to 60 % of their width at the most,
// and only past that elided; otherwise it takes the room as any text does.
Text {
    id: readable

    property real room: 0
    property bool narrows: true
    // Whether the text takes the whole room (or only its letters' width)
    // where its letters fit it.
    property bool fillsRoom: true
    // The letters' width as a text lays them out: their advance, a pixel
    // more for the last letter's overhang, in whole pixels.
    readonly property real lettersWidth: Math.ceil(natural.advanceWidth + 1)
    readonly property real narrowing: narrows && room > 0 && lettersWidth > room
                                      ? Math.max(0.6, room / lettersWidth) : 1

    width: narrowing < 1 ? room / narrowing : (fillsRoom ? room : implicitWidth)
    // Only while narrowed: a text drawn through a transform is placed on
    // the screen's pixels differently.
    property Scale narrowedScale: Scale { origin.x: readable.width / 2; xScale: readable.narrowing }
    transform: narrowing < 1 ? [narrowedScale] : []

    // The letters' own width, whatever the room.
    TextMetrics {
        id: natural
        font: readable.font
        text: readable.text
    }
}
