#pragma once

// Registers the connection screen's facade for QML as
// "RemoteConnectionManagerInterface" in "KVQml" 1.0, with the types its two
// lists hold. Once per process; later calls do nothing.
void RegisterRemoteConnectionQmlTypes();
