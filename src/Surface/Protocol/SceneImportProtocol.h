#pragma once

// "Scene Import Manager"'s wire contract: a client asks it to open a stored
// show (the show key on eLoadShow) and to copy one scene of that show into
// the current show (two words, source and destination, on eImport); the
// answers come on the result parameters, one byte each, and the opened
// show's 500 scene headers on the parameters from eFirstHeader on.

#include "KVNet/Core/cKVNetMessage.h"

enum eLoadShowResult : UBYTE
{
    eLoadShowOK = 0,
    eLoadShowDiskError = 1,
    eLoadShowInvalidVersion = 2,
};

enum eImportSceneResult : UBYTE
{
    eImportSceneOK = 0,
    eImportSceneDiskError = 1,
    eImportSceneLocked = 2,
};

namespace SceneImportProtocol
{
inline constexpr char cName[] = "Scene Import Manager";
constexpr UWORD cNumberOfScenes = 500;
constexpr UWORD cNumberOfParameters = 5 + cNumberOfScenes;
// The import command's payload: source and destination scene, a word each.
constexpr int cImportLength = 4;

// In a struct so that the manager takes the names as its own.
struct sNumbers
{
    enum eParameter : UWORD
    {
        eLoadShow = PARAMETER_BASE,
        eLoadResult = PARAMETER_BASE + 1,
        // The manager's own: its opening of a show has finished.
        eLoadFinished = PARAMETER_BASE + 2,
        eImport = PARAMETER_BASE + 3,
        eImportResult = PARAMETER_BASE + 4,
        eFirstHeader = PARAMETER_BASE + 5,
    };
};
using eParameter = sNumbers::eParameter;

// The method of scene n's (from 0) header.
constexpr UWORD HeaderMethod(UWORD scene)
{
    return UWORD(sNumbers::eFirstHeader + scene);
}
}
