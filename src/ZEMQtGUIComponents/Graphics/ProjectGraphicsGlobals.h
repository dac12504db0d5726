#pragma once

// The project painters behind the widget library's caches, installed once
// at start-up before any window and removed at shutdown after the caches
// that call them.

// The graphics factory, then the switch image factory.
void InstallProjectGraphics();
// The switch image cache, the switch image factory, the pixmap cache, and
// last the graphics factory. The globals are cleared, so that a cache made
// again later draws its transparent stand-ins instead of reaching a deleted
// painter.
void UninstallProjectGraphics();

// The library's resource images; once per process, from any thread.
void InitProjectResources();
