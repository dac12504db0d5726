// A headless stand-in for a real Tarvex or surface on the network: its own
// router, message pump, connection manager and KVNet server, and a discovery
// responder. As a Tarvex it serves the engine's own identification object
// "YK Box Identification" and the objects the program's engine discovery
// links; as a surface (--surface <unit type>) the surface's own "Surface
// Identification", which names the Tarvex the surface works with. Unit name
// and boot status are the test's. A Tarvex may also report the cards of its
// three I/O-port slots ("Dedoduri Option Card Discovery") and keep users
// ("User Profile Manager": user 0 "Admin" without a password, active, may
// push, unless given; the users not given are inactive). Told to, it opens a
// KVNet connection to a program itself, as a stranger would, and may serve
// an "Input Mixer" whose parameters the test sets and sees set. A surface may
// be its own Tarvex as well (--with-tarvex) and report the cards of slots 3
// and 4 ("Surface Option Card Discovery"). It reports on
// standard output, one line per event, and takes "quit" on standard input.
//
//   RemoteUnitSimulator --name <unit name> --data <folder> [--boot-status <n>]
//                       [--surface <unit type> [--tarvex-host <host>]]
//                       [--cards <id>,<id>,<id>] [--user <n>:<name>:<password>:<push 0/1>]...
//                       [--find <find string>] [--find-port <port>] [--port <KVNet port>]
//                       [--connect-to <host>] [--input-mixer]
//                       [--with-tarvex] [--surface-cards <id>,<id>]
//   READY <KVNet port>; CONNECTIONS <n> as peers come and go; OUTGOING <connection id,
//   65535 when none> after --connect-to; INPUT MIXER <method> <value> as a value reaches
//   the "Input Mixer". Standard input: "set <method> <value>" changes one of its values.

#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/cShowRecallActivationManager.h"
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
#include "TestSupport/cUserProfilePublisher.h"
#include "cSlotListStandIn.h"
#include "Common/Qt/cEncryption.h"
#include "ZEMCommon/Services/cUserProfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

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

// The engine's "Input Mixer" as far as its parameters go: every value that
// reaches it is reported, and the test may change one as the engine would.
class cReportingInputMixer : public cProbeObject
{
public:
    // Up to method 0xEB3F, the last send level of channel 64.
    static constexpr UWORD cNumberOfParameters = 0xEB40 - PARAMETER_BASE;

    cReportingInputMixer()
        : cProbeObject("Input Mixer", cNumberOfParameters)
    {
    }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + cNumberOfParameters &&
            message.mLength >= 2)
            Say(QStringLiteral("INPUT MIXER %1 %2").arg(message.mMethod).arg(message.GetDataBufferUWORD(0)));
        cProbeObject::EntrypointMessage(message);
    }
};

// The slot list of comma-separated card ids, numbered from the first slot.
std::vector<UBYTE> SlotList(const QString& ids, int firstSlot)
{
    const QStringList cards = ids.split(QLatin1Char(','));
    std::vector<UBYTE> list{static_cast<UBYTE>(cards.size())};
    for (int index = 0; index < cards.size(); ++index)
        list.insert(list.end(), {static_cast<UBYTE>(firstSlot + index), static_cast<UBYTE>(cards[index].toUInt())});
    return list;
}

// "<n>:<name>:<password>:<push 0/1>" as an active profile; false when malformed.
bool ParseUser(const QString& text, int& user, cUserProfile& profile)
{
    const QStringList fields = text.split(QLatin1Char(':'));
    bool numeric = false;
    user = fields.value(0).toInt(&numeric);
    if (fields.size() != 4 || !numeric || user < 0 || user >= cUserProfilePublisher::cNumberOfUsers)
        return false;
    const QByteArray name = fields[1].toUtf8();
    const QByteArray password = fields[2].toLatin1();
    std::strncpy(profile.mName, name.constData(), cUserProfile::cNameLength);
    profile.mActive = true;
    profile.SetPermission(fields[3] == QLatin1String("1"), eUserPermissionRemoteSetup);
    return cEncryption::EncryptPaddedPassword(password.constData(), static_cast<std::size_t>(password.size()),
                                              profile.mPassword);
}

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
    const QCommandLineOption cardsOption(QStringLiteral("cards"), QStringLiteral("card ids of slots 0 to 2"),
                                         QStringLiteral("ids"));
    const QCommandLineOption userOption(QStringLiteral("user"), QStringLiteral("an active user"),
                                        QStringLiteral("n:name:password:push"));
    const QCommandLineOption connectToOption(QStringLiteral("connect-to"), QStringLiteral("a program to connect to"),
                                             QStringLiteral("host"));
    const QCommandLineOption inputMixerOption(QStringLiteral("input-mixer"), QStringLiteral("serve an Input Mixer"));
    const QCommandLineOption withTarvexOption(QStringLiteral("with-tarvex"),
                                              QStringLiteral("a surface that is its own Tarvex too"));
    const QCommandLineOption surfaceCardsOption(QStringLiteral("surface-cards"),
                                                QStringLiteral("card ids of slots 3 and 4"), QStringLiteral("ids"));
    parser.addOptions({nameOption, bootOption, findOption, findPortOption, portOption, dataOption, surfaceOption,
                       tarvexHostOption, cardsOption, userOption, connectToOption, inputMixerOption, withTarvexOption,
                       surfaceCardsOption});
    parser.process(application);
    const bool surface = parser.isSet(surfaceOption);
    const QString name = parser.value(nameOption);
    const QString data = parser.value(dataOption);
    if (name.isEmpty() || data.isEmpty() || !QDir().mkpath(data))
    {
        Say(QStringLiteral("FAILED arguments"));
        return 2;
    }
    std::vector<cUserProfile> profiles(cUserProfilePublisher::cNumberOfUsers);
    int admin = 0;
    ParseUser(QStringLiteral("0:Admin::1"), admin, profiles[0]);
    for (const QString& text : parser.values(userOption))
    {
        int user = 0;
        cUserProfile profile;
        if (!ParseUser(text, user, profile))
        {
            Say(QStringLiteral("FAILED user"));
            return 2;
        }
        profiles[user] = profile;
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
    std::unique_ptr<cProbeObject> busyStatus;
    std::unique_ptr<cShowRecallActivationManager> activation;
    std::unique_ptr<cSlotListStandIn> slotList;
    std::unique_ptr<cSlotListStandIn> surfaceSlotList;
    std::unique_ptr<cUserProfilePublisher> users;
    std::unique_ptr<cReportingInputMixer> inputMixer;
    if (surface)
    {
        cSyscallPollLocker lock;
        surfaceIdentification =
            std::make_unique<cSurfaceIdentification>(&surfaceApplication, parser.value(surfaceOption).toInt());
        surfaceIdentification->SetBootStatus(bootStatus);
        surfaceIdentification->SetUnitName(name.toLatin1().constData());
        if (parser.isSet(surfaceCardsOption))
            surfaceSlotList = std::make_unique<cSlotListStandIn>("Surface Option Card Discovery",
                                                                 SlotList(parser.value(surfaceCardsOption), 3));
    }
    if (!surface || parser.isSet(withTarvexOption))
    {
        cSyscallPollLocker lock;
        identification = std::make_unique<cYKIdentification>(&engine, storage);
        identification->SetDSPVersion("DSP 2.1");
        identification->SetACQZ(&engine);
        identification->SetUnitName(name.toLatin1().constData());
        mapper = std::make_unique<cProbeObject>("Channel Mapper", 4327 - PARAMETER_BASE + 64);
        midi = std::make_unique<cProbeObject>("MIDI Manager", 1);
        selector = std::make_unique<cProbeObject>("Channel Selector Manager", 1);
        // What the program's busy state and show-recall activation link to;
        // nothing is busy and no recall is pending here.
        busyStatus = std::make_unique<cProbeObject>("System Busy Status Manager", 4);
        activation = std::make_unique<cShowRecallActivationManager>(nullptr);
        if (parser.isSet(cardsOption))
            slotList = std::make_unique<cSlotListStandIn>("Dedoduri Option Card Discovery",
                                                          SlotList(parser.value(cardsOption), 0));
        if (parser.isSet(inputMixerOption))
            inputMixer = std::make_unique<cReportingInputMixer>();
        users = std::make_unique<cUserProfilePublisher>();
        for (int user = 0; user < cUserProfilePublisher::cNumberOfUsers; ++user)
            users->Publish(user, profiles[user]);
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
    if (parser.isSet(connectToOption))
    {
        const std::string host = parser.value(connectToOption).toStdString();
        QTimer::singleShot(0, network, [network, host] {
            Say(QStringLiteral("OUTGOING %1").arg(network->OutgoingRemoteConnection(host)));
        });
    }

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(0, buffer, sizeof(buffer));
        const QByteArray text(buffer, static_cast<int>(n > 0 ? n : 0));
        if (n <= 0 || text.contains("quit"))
        {
            input.setEnabled(false);
            application.quit();
            return;
        }
        for (const QByteArray& line : text.split('\n'))
        {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() != 3 || words[0] != "set" || !inputMixer)
                continue;
            const UWORD method = static_cast<UWORD>(words[1].toUInt());
            if (method < PARAMETER_BASE || method >= PARAMETER_BASE + cReportingInputMixer::cNumberOfParameters)
                continue;
            cSyscallPollLocker lock;
            inputMixer->SetOwnValue(static_cast<UWORD>(method - PARAMETER_BASE), static_cast<UWORD>(words[2].toUInt()));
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
        users.reset();
        inputMixer.reset();
        slotList.reset();
        surfaceSlotList.reset();
        selector.reset();
        activation.reset();
        busyStatus.reset();
        midi.reset();
        mapper.reset();
        identification.reset();
        surfaceIdentification.reset();
    }
    UninitialiseSyscall();
    return result;
}
