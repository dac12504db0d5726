#pragma once

// The graphics factories' lifetime lock: held for reading by a request from
// the QML image-loading thread for the whole of it, and for writing while the
// factories go, so that they never go from under a picture being drawn there.

#include <QReadWriteLock>

QReadWriteLock& GraphicsFactoryLifetimeLock();
