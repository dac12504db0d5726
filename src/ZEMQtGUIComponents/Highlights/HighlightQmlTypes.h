#pragma once

// The QML highlight back ends ("TargetHighlightBackEnd" and
// "ListenHighlightBackEnd" in "KVQml" 1.0) and their items
// "qml/TargetHighlight.qml" and "qml/ListenHighlight.qml". Called once at
// program start, before any QML is loaded.
void RegisterHighlightQmlTypes();
