#pragma once

// Registers the drivers' meta types ("UBYTE", "UWORD", "ULONG", "GAIN") and
// the QML types of the drivers ("KVDrivers" 1.0) and of the EQ and gate graphs
// ("KVQml" 1.0). Called once at program start, before any QML is loaded.
void RegisterKVNetDriversQmlTypes();
