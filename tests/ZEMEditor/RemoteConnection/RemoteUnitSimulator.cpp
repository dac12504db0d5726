// A headless stand-in for a real Tarvex or surface on the network: its own
// router, message pump, connection manager and KVNet server, and a discovery
// responder. As a Tarvex it serves the engine's own identification object
// "YK Box Identification" and the objects the program's engine discovery
// links; as a surface (--surface <unit type>) the surface's own "Surface
// Identification", which names the Tarvex the surface works with. Unit name
// and boot status are the test's. It reports on standard output, one line per
// event, and takes "quit" on standard input.
//
//   RemoteUnitSimulator --name <unit name> --data <folder> [--boot-status <n>]
//                       [--surface <unit type> [--tarvex-host <host>]]
//                       [--find <find string>] [--find-port <port>] [--port <KVNet port>]
//   READY <KVNet port>; CONNECTIONS <n> as peers come and go.

#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/cYKIdentification.h"
#include "DedodUri/Core/iYKIdentificationAudioCore.h"
#include "DedodUri/Core/iYKIdentificationRoot.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "KVNet/QT/KVNetTransport.h"
#include "KVNet/QT/cFindMe.h"
#include "KVNet/QT/cKVNetTCPServer.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "Surface/Core/cSurfaceIdentification.h"
#include "Surface/Core/iSurfaceApplication.h"
#include "TestSupport/cProbeObject.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSocketNotifier>

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace RemoteUnitSimulator
{
void Say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The engine root and audio core as far as the identification asks them.
class cEngineStub : public iYKIdentificationRoot, public iYKIdentificationAudioCore
{
public:
    explicit cEngineStub(UBYTE bootStatus)
        : mBootStatus(bootStatus)
    {
    }
    UBYTE GetBootStatus() const override { return mBootStatus; }
    void SceneManagerNewMixerConfiguration(bool) override {}
    void SyncFS() override {}
    void NewMixerConfiguration(const sMixerConfigurationSettings&) override {}
    void NewInputStereoConfiguration(const sInputConfigurationSettings&) override {}
    void LoadOfflineDravexDevice(UBYTE) override {}

private:
    UBYTE mBootStatus;
};

// The surface application as far as the identification asks it.
class cSurfaceApplicationStub : public iSurfaceApplication
{
public:
    void ShutDownRequested(bool) override {}
    void DedoduriConnectionCancelRequested() override {}
    cSurface* GetSurface() override { return nullptr; }
};

// The surface keeps the name of its Tarvex in its data folder.
bool WriteTarvexHostName(const QString& host)
{
    const QString path = cFileLocations::DedodUriHostNameFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    file.write(host.toLocal8Bit() + '\n');
    return true;
}
} // namespace RemoteUnitSimulator

int main(int argc, char** argv)
{
    using namespace RemoteUnitSimulator;
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption nameOption(QStringLiteral("name"), QStringLiteral("unit name"), QStringLiteral("name"));
    const QCommandLineOption bootOption(QStringLiteral("boot-status"), QStringLiteral("boot status"),
                                        QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption findOption(QStringLiteral("find"), QStringLiteral("find string"), QStringLiteral("text"));
    const QCommandLineOption findPortOption(QStringLiteral("find-port"), QStringLiteral("discovery port"),
                                            QStringLiteral("port"), QString::number(KVNetTransport::cDiscoveryPort));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("KVNet port"), QStringLiteral("port"),
                                        QString::number(KVNetTransport::cTCPPort));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("data folder"),
                                        QStringLiteral("folder"));
    const QCommandLineOption surfaceOption(QStringLiteral("surface"), QStringLiteral("surface unit type"),
                                           QStringLiteral("type"));
    const QCommandLineOption tarvexHostOption(QStringLiteral("tarvex-host"), QStringLiteral("the surface's Tarvex"),
                                              QStringLiteral("host"));
    parser.addOptions(
        {nameOption, bootOption, findOption, findPortOption, portOption, dataOption, surfaceOption, tarvexHostOption});
    parser.process(application);
    const bool surface = parser.isSet(surfaceOption);
    const QString name = parser.value(nameOption);
    const QString data = parser.value(dataOption);
    if (name.isEmpty() || data.isEmpty() || !QDir().mkpath(data))
    {
        Say(QStringLiteral("FAILED arguments"));
        return 2;
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, data);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, data);
    cFileLocations::SetRootFolders(QDir(data).filePath(QStringLiteral("home")),
                                   QDir(data).filePath(QStringLiteral("data")));
    if (surface && !WriteTarvexHostName(parser.value(tarvexHostOption)))
    {
        Say(QStringLiteral("FAILED data"));
        return 2;
    }

    cNetworkConnection::AllowInstanceOf(true);
    cNetworkConnection::InstallNetworkInitialiser();
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    cNetworkConnection* network = cNetworkConnection::Instance();
    // A unit takes any program that connects to it.
    network->SetAcceptPeersFromAnywhere(true);
    network->InitialiseLostComms();
    QObject::connect(network, &cNetworkConnection::NumberOfConnectionsChanged,
                     [](UBYTE count) { Say(QStringLiteral("CONNECTIONS %1").arg(count)); });
    cSyscallThread pump;
    pump.StartSyscall();

    const UBYTE bootStatus = static_cast<UBYTE>(parser.value(bootOption).toUInt());
    cEngineStub engine(bootStatus);
    cNonVolatileStorageManager storage(QDir(data).filePath(QStringLiteral("AudioCore.sram")), 0x10000, false, true);
    cSurfaceApplicationStub surfaceApplication;
    std::unique_ptr<cSurfaceIdentification> surfaceIdentification;
    std::unique_ptr<cYKIdentification> identification;
    std::unique_ptr<cProbeObject> mapper;
    std::unique_ptr<cProbeObject> midi;
    std::unique_ptr<cProbeObject> selector;
    if (surface)
    {
        cSyscallPollLocker lock;
        surfaceIdentification =
            std::make_unique<cSurfaceIdentification>(&surfaceApplication, parser.value(surfaceOption).toInt());
        surfaceIdentification->SetBootStatus(bootStatus);
        surfaceIdentification->SetUnitName(name.toLatin1().constData());
    }
    else
    {
        cSyscallPollLocker lock;
        identification = std::make_unique<cYKIdentification>(&engine, storage);
        identification->SetDSPVersion("DSP 2.1");
        identification->SetACQZ(&engine);
        identification->SetUnitName(name.toLatin1().constData());
        mapper = std::make_unique<cProbeObject>("Channel Mapper", 4327 - PARAMETER_BASE + 64);
        midi = std::make_unique<cProbeObject>("MIDI Manager", 1);
        selector = std::make_unique<cProbeObject>("Channel Selector Manager", 1);
    }

    auto server = std::make_unique<cKVNetTCPServer>(nullptr, static_cast<UWORD>(parser.value(portOption).toUInt()));
    if (!server->isListening())
    {
        Say(QStringLiteral("FAILED listen"));
        return 2;
    }
    const QString findString = parser.isSet(findOption)
                                   ? parser.value(findOption)
                                   : (surface ? QStringLiteral("ZEM Surface Find") : QStringLiteral("ZEM Find"));
    cFindMe findMe(findString, name, static_cast<UWORD>(parser.value(findPortOption).toUInt()),
                   QHostAddress(QHostAddress::AnyIPv4), nullptr);
    if (!findMe.IsBound())
    {
        Say(QStringLiteral("FAILED discovery"));
        return 2;
    }
    Say(QStringLiteral("READY %1").arg(server->serverPort()));

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(0, buffer, sizeof(buffer));
        if (n <= 0 || QByteArray(buffer, static_cast<int>(n)).contains("quit"))
        {
            input.setEnabled(false);
            application.quit();
        }
    });
    const int result = application.exec();

    server.reset();
    pump.QuitSyscallAndWait();
    network->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    cNetworkConnection::AllowInstanceOf(false);
    {
        cSyscallPollLocker lock;
        selector.reset();
        midi.reset();
        mapper.reset();
        identification.reset();
        surfaceIdentification.reset();
    }
    UninitialiseSyscall();
    return result;
}
