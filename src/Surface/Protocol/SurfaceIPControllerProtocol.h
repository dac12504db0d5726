#pragma once

// The surface's IP-controller managers, one per controller of each model,
// by number (1 on): the soft controls of a controller assigned to the
// surface link through it, and the surface's scenes keep its settings.
// Their holder speaks as the engine's (DedodUri/Protocol/IPControllerProtocol.h).

namespace SurfaceIPControllerProtocol
{
constexpr char cLumbraManagerNamePattern[] = "Surface Lumbra Manager %02d";
constexpr char cFennixManagerNamePattern[] = "Surface Fennix Manager %02d";

constexpr char cHolderName[] = "Surface IP Ctlr Manager Holder";
}
