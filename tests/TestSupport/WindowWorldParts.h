#pragma once

// What a touch-screen window meets of the parts a test's world leaves out:
// the file the surface writes at start for the windows to read, written as
// the surface writes it, and the trace of an object that looks for the
// engine and finds none.

#include "Common/Qt/cFileLocations.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace WindowWorldParts
{
// The external window's application: the default, 0, which the surface's
// external-screen object writes when it finds no file.
inline bool WriteDefaultExternalAppType()
{
    const QString path = cFileLocations::ExternalAppTypePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray("0")) == 1 && file.commit();
}

// The virtual sound-check banner of a window built where no engine was
// discovered.
constexpr const char* cNoEngineBanner = "no engine discovery object, Channel Mapper not linked";
} // namespace WindowWorldParts
