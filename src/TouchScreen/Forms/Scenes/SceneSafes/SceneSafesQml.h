#pragma once

// The scene-safes matrix's QML types in "DURizad" 1.0: "SceneSafesContentObject",
// "CellInstantiator", "TreeInstantiator" and the scene-safe node types the
// matrix reads. Registering twice is harmless. GUI thread only.

namespace SceneSafesQml
{
void RegisterTypes();
}
