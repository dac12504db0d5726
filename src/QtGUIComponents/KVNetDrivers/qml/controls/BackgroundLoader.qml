import QtQuick 2.12

// A loader that may make its item in the background (asynchronous) and
// gives its item up when its own context goes while the item is still being
// made. Left to itself, an incubation whose context goes in the middle is
// abandoned with the objects it had made (a routing panel whose row went
// during a configuration's rebuild stayed for the rest of the run, its two
// switch bindings still registered with the router). The context's
// destruction is announced before it goes: the loader lets go there, while
// what it had made can still be deleted with it.
Loader {
    Component.onDestruction: if (status === Loader.Loading)
                                 active = false
}
