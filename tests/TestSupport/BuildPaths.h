#pragma once

#include <QString>

// Files of the checkout (test data) and of its build folder (the helper
// programs a test starts), by their path inside either. Only this library's
// own source names the two folders, so that every other file compiles to the
// same object in any checkout of the same tree and is taken from the
// compiler cache another checkout filled.
QString SourcePath(const char* relative);
QString BuildPath(const char* relative);
