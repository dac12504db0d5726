#pragma once

// Registers the drivers' meta types ("UBYTE", "UWORD", "ULONG", "GAIN") and
// the QML types of the drivers ("KVDrivers" 1.0) and of the EQ and gate graphs
// ("KVQml" 1.0), before any QML that uses them is loaded; a second call does
// nothing.
void RegisterKVNetDriversQmlTypes();
