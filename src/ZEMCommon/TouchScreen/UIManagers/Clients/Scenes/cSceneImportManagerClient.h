#pragma once

// The scene import page's client of the surface's "Scene Import Manager": it
// asks the manager to open another stored show, keeps that show's 500 scene
// headers for the page, and asks for one of its scenes to be copied into a
// scene of the current show. Both answers reach the page as signals.
//
// Requests made before the manager is found are dropped with a trace; a seek
// that finds nothing leaves the client unfound.
//
// Threads: requests on the GUI thread (they only send); the headers are
// written on the message pump, and the page reads them once the load result
// has reached it through a queued connection.

#include "Surface/Protocol/SceneImportProtocol.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cServerClient.h"

#include <QMetaType>
#include <QObject>

#include <string>
#include <vector>

struct sShowKey;

// The results travel through queued connections to the page.
Q_DECLARE_METATYPE(eLoadShowResult)
Q_DECLARE_METATYPE(eImportSceneResult)

class cSceneImportManagerClient : public QObject, public cServerClient
{
    Q_OBJECT
public:
    static constexpr char cObjectName[] = "Scene Import Manager Client";

    // surfacePrefix: the surface discovery object's name prefix.
    explicit cSceneImportManagerClient(const std::string& surfacePrefix);
    ~cSceneImportManagerClient() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // A show whose name the stored files refuse is traced and not asked for.
    void LoadShow(const sShowKey& key);
    void ImportScene(UWORD SourceScene, UWORD DestinationScene);

    // Scene n's header of the show loaded last (default headers before);
    // the default header for n of 500 and above.
    const cSceneHeader& GetSceneHeader(UWORD scene) const;

Q_SIGNALS:
    void LoadShowResultReceived(eLoadShowResult Result);
    void ImportSceneResultReceived(eImportSceneResult Result);

private:
    void CreateAssignments();
    // The one result byte; false (traced) for an empty payload.
    static bool ReadResult(const cKVNetMessage& message, UBYTE& result);

    std::vector<cSceneHeader> mSceneHeaders;
    cSceneHeader mNoHeader;
};
