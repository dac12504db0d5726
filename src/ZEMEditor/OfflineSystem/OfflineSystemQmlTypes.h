#pragma once

// Registers the offline system's QML types ("OfflineSystemManager" and
// "USBDriveSelector" in the module "KVQml" 1.0) and its QML files under
// "qrc:/qml/". Safe to call more than once; GUI thread only.
void RegisterOfflineSystemQmlTypes();
