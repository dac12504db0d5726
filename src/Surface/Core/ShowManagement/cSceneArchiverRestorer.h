#pragma once

// The scene section of a show: the 500 scenes and the current settings
// (scene 0xFFFE) of the engine and of the surface, one file per scene in the
// show's "Scenes" folder, each packed on its own into a ".tar.gz" beside it.
// A store holds the packed files until the show's archive takes them, up to
// a bound of bytes (written to disk on their own, a show of mostly empty
// slots would cost a thousand files made, read back and removed).
//
// A store fetches both sides' scenes through the surface's scene controller,
// one request per side outstanding (0xFFFE, then 0 to 499), writes each and
// has it packed on the thread that owns the compressor. A scene the same as
// the one before it on its side (an empty slot after an empty slot) is
// neither written out again nor compressed again: its bytes and their packed
// data are those of the one before, so a store costs what is stored. A recall reads the
// scenes back one at a time per side, hands each to its side's scene manager
// once the previous one is stored, sends both current-settings scenes once
// both sides have all 500 stored, and asks for the current settings to be
// recalled.
//
// A fetch refused, a scene not written, a scene file missing, damaged or
// holding more than its scene, or a hand-over refused is recorded as the
// section's failure; the section still reports itself done. A fetch or a
// hand-over that a busy proxy refuses is asked for again on a later tick
// (the show file manager's stall limit bounds the wait).
//
// Threads: Archive, Restore and the controller's events run on the
// message-pump thread; the compressor's slots on the thread that created it.

#include "Surface/Core/ShowManagement/cArchiverRestorerBase.h"

#include "Common/Archive/cArchiveManager.h"
#include "Surface/Core/ShowManagement/cSceneFilePacker.h"

#include <QByteArray>
#include <QDir>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class cDedodUriScene;
class cScene;
class cSceneArchiverRestorer;
class cSurfaceScene;

// The surface's scene controller and its two scene proxies, as the scene
// section uses them.
class iShowSceneController
{
public:
    virtual ~iShowSceneController() = default;

    // While registered the section hears the proxies' events; null
    // unregisters. False when there is no controller.
    virtual bool RegisterSceneSection(cSceneArchiverRestorer* section) = 0;
    // The requests below return false when refused (no controller, or its
    // proxy busy with another request): nothing was sent and no event will
    // come for it.
    virtual bool PostGetDedodUriScene(UWORD scene) = 0;
    virtual bool PostGetSurfaceScene(UWORD scene) = 0;
    // The scene a proxy fetched last; null when there is no proxy.
    virtual const cDedodUriScene* GetFetchedDedodUriScene() const = 0;
    virtual const cSurfaceScene* GetFetchedSurfaceScene() const = 0;
    virtual bool SetDedodUriScene(UWORD scene, const cDedodUriScene& value) = 0;
    virtual bool SetSurfaceScene(UWORD scene, const cSurfaceScene& value) = 0;
    virtual void RecallCurrentSettings() = 0;
};

// Packs scene files one at a time, in the order requested, on the thread
// that owns it, each from its bytes, and holds them for the show's archive
// (up to a bound of bytes; beyond it they are written beside their plain
// files);
// the plain file beside it, when there is one, goes once the packed one is
// held, and stays (or is written) when it could not be packed. The count of
// files handled is read from other threads, and the files held are taken on
// another once every one is handled.
class cSceneCompressionHelper : public QObject
{
    Q_OBJECT
public:
    cSceneCompressionHelper();

    void RequestCompressScene(const QString& fileName, const QByteArray& bytes) { emit CompressScene(fileName, bytes); }
    void AbortCompressingScenes() { emit AbortSceneCompression(); }
    void StartCompressingScenes();
    // A scene that will not be packed (it could not be written).
    void CountSceneHandled() { ++mScenesHandled; }
    bool AreAllScenesCompressed() const;
    // The packed files held since the store began, by path; they are the
    // caller's from then on.
    cArchiveManager::tHeldFiles TakeHeldFiles();
    UWORD GetScenesHandled() const { return mScenesHandled.load(); }
    // The scenes neither packed nor kept plain since the last call.
    UWORD TakeScenesNotWritten() { return mScenesNotWritten.exchange(0); }

signals:
    void CompressScene(QString fileName, QByteArray bytes);
    void AbortSceneCompression();

private slots:
    void PerformSceneCompression(QString fileName, QByteArray bytes);
    void SceneCompressionAborted();

private:
    std::atomic<UWORD> mScenesHandled{0};
    std::atomic<UWORD> mScenesNotWritten{0};
    // Holds the packed file while the held files' bytes stay within the
    // most, else writes it to disk; false, traced, when it could not be
    // written (nothing is left at path then).
    bool HoldOrWrite(const QString& path, cArchiveManager::sHeldFile packed);

    // The most bytes held for one store: a show of many distinct scenes
    // writes the rest to disk rather than grow the program by their size.
    static constexpr qint64 cHeldBytesMost = 16LL * 1024 * 1024;
    cSceneFilePacker mPacker;
    std::mutex mHeldMutex;
    cArchiveManager::tHeldFiles mHeld;
    // The compressor's thread only.
    qint64 mHeldBytes = 0;
    QByteArray mLastHeldData;
};

class cSceneArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr UWORD cScenesPerSide = 500;
    static constexpr UWORD cCurrentSettingsScene = 0xFFFE;
    // 500 scenes and the current settings of each side.
    static constexpr UWORD cSceneFiles = 2 * (cScenesPerSide + 1);
    // The recall's send index of a side that has handed over all its scenes.
    static constexpr UWORD cSideWaiting = cScenesPerSide;
    static constexpr const char* cFolderName = "Scenes";
    static constexpr const char* cDedodUriPrefix = "DedodUri";
    static constexpr const char* cSurfacePrefix = "Surface";

    explicit cSceneArchiverRestorer(iShowSceneController& controller);
    ~cSceneArchiverRestorer() override;

    bool IsArchiveDone() const override;
    bool IsRestoreDone() const override { return mRestoreFinished; }
    UWORD GetProgressStepCount() const override { return cSceneFiles; }
    UWORD GetArchiveStepsDone() const override;
    UWORD GetRestoreStepsDone() const override;
    void Archive(const QDir& showFolder) override;
    // The show's version makes no difference to the scene files.
    void Restore(const QDir& showFolder, UBYTE showVersion) override;
    // Asks again for a fetch or a hand-over that a busy proxy refused, and
    // records a scene the compressor could not write.
    void SectionTick() override;
    void TakeHeldFiles(cArchiveManager::tHeldFiles& into) override;

    // The controller's events, by side.
    void DedodUriSceneReceived();
    void SurfaceSceneReceived();
    void DedodUriSceneSet();
    void SurfaceSceneSet();
    void GetScenesFailed();
    void SetScenesFailed();

    QString GetTargetPatchesDirectory() const;
    // "<prefix>Scene%1.dat" with %1 the scene number plus one, three digits.
    static QString SceneFileName(const char* prefix, UWORD scene);
    QString GetSceneFileName(const char* prefix, UWORD scene) const;
    QString GetDedodUriSceneFileName(UWORD scene) const { return GetSceneFileName(cDedodUriPrefix, scene); }
    QString GetSurfaceSceneFileName(UWORD scene) const { return GetSceneFileName(cSurfacePrefix, scene); }

    const cSceneCompressionHelper& Compressor() const { return *mCompressor; }

    enum class eSceneUnpack : UBYTE
    {
        eUnpacked,
        eNoArchive,
        eRefused,
    };
    // Unpacks the scene archive beside path (".dat" replaced by ".tar.gz")
    // into path's folder, when it holds path's file and nothing else; the
    // archive stays. A refusal is traced.
    static eSceneUnpack UnpackSceneFile(const QString& path);

private:
    enum class eMode : UBYTE
    {
        eIdle,
        eArchiving,
        eRestoring,
    };

    struct sSide
    {
        const char* mPrefix;
        UWORD mFetchIndex = 0;
        bool mAllReceived = false;
        UWORD mSendIndex = 0;
        UWORD mLoadIndex = 0;
        // The request for the fetch index (store) or the send index
        // (recall) was refused: it is asked for again on a later tick.
        bool mRefused = false;
        // During a store: the scene last written and its file's bytes
        // (empty before the first, or after one could not be written).
        std::shared_ptr<const cScene> mLastStored{};
        QByteArray mLastStoredBytes{};
    };

    void SceneReceived(sSide& side, const cScene* fetched);
    void SceneSet(sSide& side, const sSide& other);
    void PostGet(sSide& side, UWORD scene);
    // False when the proxy refused the scene; true when it took it, or when
    // the recall has ended and nothing is handed over.
    bool HandOver(const sSide& side, UWORD scene);
    // Hands the buffered scene of the send index over and, once it is
    // taken, reads the next one into the buffer; a refused scene stays in
    // the buffer for the next try.
    void HandOverAndReadNext(sSide& side);
    void NoteRefused(sSide& side, bool refused, const char* what, UWORD scene);
    bool LoadInto(const sSide& side, UWORD scene);
    cScene& BufferOf(const sSide& side);

    // Whether scene is the same as the last one the side wrote.
    bool IsLastStored(const sSide& side, const cScene& scene) const;
    // The file's bytes of a scene of a side, written to path and kept as the
    // side's last; empty when they could not be written.
    QByteArray StoreSceneBytes(sSide& side, const QString& path, const cScene& scene);
    bool LoadScene(const QString& path, cScene& scene);
    void RestorCurrentSettings();
    void ReceivedAllScenes();
    void RestoringScenesComplete();
    void RestoreStopped(eSectionFailure failure);
    // False when there is no scene controller.
    bool RegisterWithSceneManagerIntermediate(bool on);

    iShowSceneController& mController;
    std::unique_ptr<cSceneCompressionHelper> mCompressor;
    QDir mShowFolder;
    bool mRestoreFinished = false;
    eMode mMode = eMode::eIdle;
    sSide mDedodUri{cDedodUriPrefix};
    sSide mSurface{cSurfacePrefix};
    std::unique_ptr<cDedodUriScene> mDedodUriBuffer;
    std::unique_ptr<cSurfaceScene> mSurfaceBuffer;
};
