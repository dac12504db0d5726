/*
 * Joins a relative path to the checkout's or the build's folder with one slash, reading both as
 * UTF-8 and not checking that the result exists.
 */
#include "TestSupport/BuildPaths.h"

// Written by the build: VANTOR_SOURCE_FOLDER and VANTOR_BUILD_FOLDER.
#include "BuildFolders.h"

namespace
{

QString Under(const char* folder, const char* relative)
{
    return QString::fromUtf8(folder) + QLatin1Char('/') + QString::fromUtf8(relative);
}

} // namespace

QString SourcePath(const char* relative)
{
    return Under(VANTOR_SOURCE_FOLDER, relative);
}

QString BuildPath(const char* relative)
{
    return Under(VANTOR_BUILD_FOLDER, relative);
}
