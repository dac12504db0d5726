#pragma once

// Scene files and the stores that keep one file per scene in a folder.
//
// A scene file: scene version 1; header version 1, the name in 20 bytes, the
// description in 300, the cross-fade time, four flag bytes and the sentinel
// 59; the scene kind's recall-filter block; data version 1, the data length
// L (at most 299,999), L data bytes and the sentinel 73. Numbers are
// big-endian. Readers refuse a file that breaks any of this as a whole.

#include "KVNet/Core/KVTypes.h"

#include <QString>

class cScene;
class cSceneHeader;
class cSceneData;
class QByteArray;
class QIODevice;

namespace SceneFile
{
constexpr UBYTE cSceneVersion = 1;
constexpr UBYTE cHeaderVersion = 1;
constexpr UBYTE cDataVersion = 1;
constexpr UBYTE cHeaderSentinel = 59;
constexpr UBYTE cDataSentinel = 73;
// The header block after its version byte: name, description, time, flags, sentinel.
constexpr int cHeaderBlockLength = 327;

// Each returns false when the device refused a byte.
bool WriteScene(QIODevice& device, const cScene& scene);
bool WriteHeader(QIODevice& device, const cSceneHeader& header);
bool WriteData(QIODevice& device, const cSceneData& data);

// The scene file as bytes in memory; false when the scene could not be written.
bool WriteScene(const cScene& scene, QByteArray& bytes);
// Whether both scenes would be written as the same file (other of the same
// kind), compared without writing either: the header, the recall-filter
// block and the data. A scene too long to be written matches none.
bool SameFile(const cScene& scene, const cScene& other);

// Reads a whole scene into a scratch scene of the same kind and commits it
// only when every part passes; otherwise traces why, leaves scene as it was
// and returns false.
bool ReadScene(QIODevice& device, cScene& scene);
bool ReadScene(const QByteArray& bytes, cScene& scene);
// The header block and the data block alone, each with its version byte;
// on failure traced, target unchanged, false.
bool ReadHeader(QIODevice& device, cSceneHeader& header);
bool ReadData(QIODevice& device, cSceneData& data);

// "Scene N.dat" for scene N - 1.
QString FileName(UWORD scene);
// The scene a file name stands for: exactly "Scene N.dat" or "SceneN.dat"
// (the show-archive form), N decimal from 1 to 500 without sign or leading
// zeros; anything else is false.
bool SceneNumberFromFileName(const QString& fileName, UWORD& scene);
// folder's file of that name, when the name passes SceneNumberFromFileName
// and the cleaned path stays directly inside folder.
bool ScenePathInFolder(const QString& folder, const QString& fileName, QString& path);
}

QIODevice& operator<<(QIODevice& device, const cScene& scene);
QIODevice& operator>>(QIODevice& device, cScene& scene);
QIODevice& operator<<(QIODevice& device, const cSceneHeader& header);
QIODevice& operator>>(QIODevice& device, cSceneHeader& header);
QIODevice& operator<<(QIODevice& device, const cSceneData& data);
QIODevice& operator>>(QIODevice& device, cSceneData& data);

// The storage the scene managers use.
class cSceneStorageManagerBase
{
public:
    virtual ~cSceneStorageManagerBase();
    // True only when the scene is safely on disk.
    virtual bool SaveScene(UWORD scene, cScene& value) = 0;
    // False, value reset, when there is no such scene; false, value unchanged,
    // when it cannot be read.
    virtual bool LoadScene(UWORD scene, cScene& value) = 0;
    virtual bool LoadSceneHeader(UWORD scene, cSceneHeader& header) = 0;
    virtual void DeleteScene(UWORD scene) = 0;
};

// One scene file per scene in a folder.
class cZEMSceneStorageManager : public cSceneStorageManagerBase
{
public:
    enum eStorageLocation : UBYTE
    {
        eSurfaceSceneStorage = 0,
        eDedodUriSceneStorage = 1,
        eImportSceneStorage = 2,
    };

    explicit cZEMSceneStorageManager(eStorageLocation location);
    // A store on any folder (tests, tools); the folder is created when missing.
    explicit cZEMSceneStorageManager(const QString& folder);
    ~cZEMSceneStorageManager() override;

    // Scenes 0..499, LOOPBACK_TEST_SCENE and COPY_BUFFER_SCENE. The file is
    // written beside the old one and renamed over it, so a failure keeps the
    // old scene.
    bool SaveScene(UWORD scene, cScene& value) override;
    bool LoadScene(UWORD scene, cScene& value) override;
    bool LoadSceneHeader(UWORD scene, cSceneHeader& header) override;
    void DeleteScene(UWORD scene) override;

    // Reads a scene from a device the caller opened.
    static bool LoadScene(QIODevice& device, cScene& value);
    // The scene version byte and the header block; a bad version traces,
    // resets the header and gives false.
    static bool LoadSceneHeader(UWORD scene, QIODevice& device, cSceneHeader& header);

    // Scenes that have a file of their own.
    static bool IsFiledScene(UWORD scene);
    // The file of a filed scene; empty for any other number.
    QString ScenePath(UWORD scene) const;
    // Ends with a path separator; empty for an unknown location.
    const QString& Folder() const { return mFolder; }

private:
    QString mFolder;
};
