import QtQuick 2.12

// A loader that may make its item in the background (asynchronous) and
// gives its item up when its own context goes while the item is still being
// made. Left to itself, an incubation whose context goes in the middle is
// abandoned with the objects it had made (a routing panel whose row went
// during a configuration's rebuild stayed for the rest of the run, its two
// switch bindings still registered with the router). The context's
// destruction is announced before it goes: the loader lets go there, while
// what it had made can still be deleted with it.
//
// Only the objects are made in the background, never a file compiled:
// give the loader a component (sourceComponent) or a file through
// setFile(), not a source. An asynchronous loader's source is compiled on
// the engine's loader thread while this thread goes on making objects and
// asking the engine for other files, and the engine's type cache, which
// whichever thread asks for a new file may trim, is not safe against that:
// the program sometimes ended during its start, the loader thread dying in
// the middle of such a compilation.
Loader {
    id: loader

    // The file is compiled here and now, while this thread waits.
    function setFile(file) {
        sourceComponent = Qt.createComponent(file, Component.PreferSynchronous, loader)
    }

    Component.onDestruction: if (status === Loader.Loading)
                                 active = false
}
