#pragma once

// The touch screen's side of motor-fader calibration: asks the surface's
// calibration manager to enter, record, cancel and leave the calibration, and
// turns the manager's confirmation of each recorded point into Calibrated.
// The two meet only by name, so the same client serves the in-process surface
// and a surface reached over the network.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Protocol/FaderCalibrationProtocol.h"

#include <QMetaType>
#include <QObject>

#include <string>

class cSystemBuilder;
class iUIStyles;

class cFaderCalibrationClient : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* cObjectName = "Fader Calibration Client";

    // Create under the message-dispatch lock. The surface's discovery is
    // that of the styles given, which must outlive the client.
    // builder: where its links to the surface's manager are queued.
    cFaderCalibrationClient(const iUIStyles& styles, cSystemBuilder* builder);
    ~cFaderCalibrationClient() override;
    cFaderCalibrationClient(const cFaderCalibrationClient&) = delete;
    cFaderCalibrationClient& operator=(const cFaderCalibrationClient&) = delete;

    // The manager's name on the current surface: its host prefix, then the
    // manager's own name; the in-process surface's name without a discovery object.
    std::string ManagerName() const;

    // Queues the links with the system builder: the manager's confirmation to
    // this client, this client's four requests to the manager.
    void CreateAssignments();

    // Each request returns at once; nothing waits for an answer.
    void EnterFaderCalibration();
    void CancelFaderCalibration();
    void ExitFaderCalibration();
    void Calibrate(eFaderCalibrationPoint point);

    // Runs on the message pump.
    void EntrypointMessage(cKVNetMessage& message) override;

signals:
    // Emitted on the message-pump thread: connect queued from the GUI thread.
    void Calibrated(eFaderCalibrationPoint FaderCalibrationPoint);

private:
    void SendRequest(UWORD method, const UBYTE* point);

    const iUIStyles& mStyles;
    cSystemBuilder* mBuilder;
};

Q_DECLARE_METATYPE(eFaderCalibrationPoint)
