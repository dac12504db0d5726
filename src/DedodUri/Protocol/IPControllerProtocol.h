#pragma once

// The engine's IP-controller managers, one per controller of each model,
// by number (1 on): the soft controls of a controller assigned to the
// engine link through it, and the scenes keep its settings.

namespace IPControllerProtocol
{
constexpr char cLumbraManagerNamePattern[] = "DedodUri Lumbra Manager %02d";
constexpr char cFennixManagerNamePattern[] = "DedodUri Fennix Manager %02d";
}
