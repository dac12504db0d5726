#pragma once

// Hands the real units the remote connection reaches and loses to the UI
// manager holder, which keeps a connection counter per connected unit. A
// unit already connected when the holder follows is handed over at once.
//
// Threads: GUI thread; the connection's signals come there.

class cRemoteConnectionManager;
class cUIManagerHolder;

namespace UIManagerHolderRemoteUnits
{
// The connections live as long as the holder.
void Follow(cRemoteConnectionManager& connection, cUIManagerHolder& holder);
} // namespace UIManagerHolderRemoteUnits
