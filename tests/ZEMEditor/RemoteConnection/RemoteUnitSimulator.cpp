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
// and 4 ("Surface Option Card Discovery"). As the whole engine
// (--whole-engine) a Tarvex is the project's own engine root with what the
// unit's application builds beside it (busy status, show-recall activation,
// the event logger and its "Event Log Server") instead of the stand-ins: its
// identification takes the unit name (and a unit type when given), its
// "User Profile Manager" the users given, its "Last Show Recalled Manager"
// the show name given, the IP controllers given their host and unit names
// (its own links to them off), it takes what a program connected to it
// pushes, and
// the "Input Mixer" parameters
// named with --watch are followed. A surface (--surface <type> --whole-engine)
// is the project's own surface root, of that type, working with the whole
// engine in the same process (--with-tarvex) or with the Tarvex named, with
// the surface's echoes of its touch screens' event logs. Either ticks as a
// unit does (unless told --no-ticks): its action-tick driver posts a tick
// every 20 ms, so that what the engine and the surface hold for a number of
// ticks ends and what they inform from their ticks comes. A watched value may be echoed on another
// of its parameters (--echo <method>:<method>), and "Unit Simulator Echo"
// sends every parameter message straight back to its sender, for round trips
// through the engine and over the bare transport. It reports on standard output, one line
// per event, and takes "quit" on standard input.
//
//   RemoteUnitSimulator --name <unit name> --data <folder> [--boot-status <n>]
//                       [--surface <unit type> [--tarvex-host <host>]]
//                       [--cards <id>,<id>,<id>] [--user <n>:<name>:<password>:<push 0/1>[:<active 0/1>]]...
//                       [--find <find string>] [--find-port <port>] [--port <KVNet port>]
//                       [--connect-to <host>] [--input-mixer]
//                       [--with-tarvex] [--surface-cards <id>,<id>]
//                       [--whole-engine [--unit-type <n>] [--watch <method>,<method>...]
//                                       [--echo <method>:<method>]... [--show-name <name>] [--no-ticks]
//                                       [--ip-controller <Lumbra slot from 1>:<host>:<unit name>]...
//                                       [--input-name <input from 1>:<name>:<colour>]...]
//   READY <KVNet port>; CONNECTIONS <n> as peers come and go; OUTGOING <connection id,
//   65535 when none> after --connect-to; INPUT MIXER <method> <value> as a value reaches
//   the "Input Mixer". Standard input: "set <method> <value>" changes one of its values;
//   "mixer <mono auxes> <stereo groups>" changes the whole engine's mixer configuration;
//   "input <pair from 0> <stereo 0/1>" one input pair of its input configuration.

#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Scenes/cLastShowRecalledManager.h"
#include "DedodUri/Core/Scenes/cShowRecallActivationManager.h"
#include "DedodUri/Core/Scenes/cSystemBusyStatusManager.h"
#include "DedodUri/Core/Scenes/cUserProfileManager.h"
#include "DedodUri/Core/Engine/cYKBox.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/Engine/iYKIdentificationAudioCore.h"
#include "DedodUri/Core/Engine/iYKIdentificationRoot.h"
#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "DedodUri/Protocol/NameColourProtocol.h"
#include "ZEMCommon/cNameColourManager.h"
#include "DedodUri/Protocol/YKIdentificationProtocol.h"
#include "KVNet/Core/cActionTickDriver.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/EventLog/cEventLogServer.h"
#include "KVNet/EventLog/cEventLoggerController.h"
#include "KVNet/Protocol/EventLogServerProtocol.h"
#include "KVNet/QT/KVNetTransport.h"
#include "KVNet/QT/cFindMe.h"
#include "KVNet/QT/cKVNetTCPServer.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "Common/Qt/SettingsKeys.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Root/cSurfaceIdentification.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrManager.h"
#include "ZEMCommon/IPControllers/cIPCtlrManagerHolder.h"
#include "Surface/Core/Root/iSurfaceApplication.h"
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

// The whole engine as a Tarvex: the engine root with its own parts, and what
// the unit's application builds beside it for a program to link to (the busy
// status, the show-recall activation and the event log server, whose logger
// runs first). A probe follows the real "Input
// Mixer": the parameters watched are linked to it, and a value set by the
// test is sent to the mixer as a control of the unit would.
class cWholeEngineUnit
{
public:
    static constexpr const char* cProbeName = "Unit Simulator Input Mixer Probe";
    static constexpr const char* cEchoName = "Unit Simulator Echo";

    cWholeEngineUnit()
        : mLogger(cEventLoggerController::InitEventLogger())
        , mBox(new cYKBox(nullptr, nullptr))
    {
        mEventLogServer = std::make_unique<cEventLogServer>("Event Log Server");
        mBusyStatus = std::make_unique<cSystemBusyStatusManager>();
        mActivation = std::make_unique<cShowRecallActivationManager>(mBusyStatus.get());
        mProbe = std::make_unique<cReportingProbe>(*this);
        mEcho = std::make_unique<cEcho>();
    }
    ~cWholeEngineUnit()
    {
        mEcho.reset();
        mProbe.reset();
        mActivation.reset();
        mBusyStatus.reset();
        mEventLogServer.reset();
        mBox.reset();
    }
    cWholeEngineUnit(const cWholeEngineUnit&) = delete;
    cWholeEngineUnit& operator=(const cWholeEngineUnit&) = delete;

    // Releases the message-pump lock's holder: the MIDI-over-TCP thread goes
    // before the root is deleted.
    void StopThreads() { mBox->DestroyTCPMIDIServerThread(); }
    cYKIdentification* Identification() const { return mBox->GetIdentification(); }
    UBYTE BootStatus() const { return mBox->GetBootStatus(); }
    // False when the engine built no profile manager.
    bool SetUserProfile(int user, const cUserProfile& profile)
    {
        auto* manager = dynamic_cast<cUserProfileManager*>(
            gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(cUserProfileManager::cObjectName)));
        if (!manager)
            return false;
        manager->SetUserProfile(profile, static_cast<UWORD>(user));
        return true;
    }
    // The name of the show last recalled, as a show manager of the unit sets it.
    bool SetShowName(const QString& name)
    {
        const UWORD manager = gRegistryRouter->LookupHandle(cLastShowRecalledManager::cObjectName);
        if (manager == KVNet::cNoHandle)
            return false;
        const QByteArray text = name.toLatin1();
        cKVNetMessage message;
        message.mConnectionId = KVNet::cLocalConnection;
        message.mDestination = manager;
        message.mSource = mProbe->GetHandle();
        message.mMethod = cLastShowRecalledManager::cNameMethod;
        message.SetLength(static_cast<UWORD>(text.size() + 1));
        std::memcpy(message.Data(), text.constData(), static_cast<std::size_t>(text.size() + 1));
        SyscallSendMessage(message);
        return true;
    }
    // An input channel's name and colour as the unit's own screen set them
    // ("<input from 1>:<name>:<colour>"); false when the text is malformed or
    // the engine has no such input.
    bool SetInputNameColour(const QString& text)
    {
        const QStringList fields = text.split(QLatin1Char(':'));
        bool numbered = false;
        bool coloured = false;
        const int input = fields.size() == 3 ? fields[0].toInt(&numbered) : 0;
        const int colour = fields.size() == 3 ? fields[2].toInt(&coloured) : 0;
        auto* names = dynamic_cast<cNameColourManager*>(
            gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(NameColourProtocol::cInputManagerName)));
        if (!numbered || !coloured || !names || input < 1 || input > names->GetNumberOfChannels() || colour < 0 ||
            colour > 0xFF)
            return false;
        const UBYTE channel = static_cast<UBYTE>(input - 1);
        names->SetChannelName(channel, fields[1].toLatin1().constData());
        names->SetChannelColour(channel, static_cast<UBYTE>(colour));
        return QLatin1String(names->GetChannelName(channel)) == fields[1] && names->GetChannelColour(channel) == colour;
    }
    // A Lumbra slot (from 1) as the unit's user set it up: the host of its
    // controller and the name the controller reported, kept without
    // reaching for the controller (the unit's links to its controllers go
    // off). False when the text is malformed or the engine has no such slot.
    bool SetIPController(const QString& text)
    {
        const QStringList fields = text.split(QLatin1Char(':'));
        bool numeric = false;
        const int slot = fields.value(0).toInt(&numeric);
        auto* holder = dynamic_cast<cIPCtlrManagerHolderBase*>(
            gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(IPControllerProtocol::cHolderName)));
        if (fields.size() != 3 || !numeric || slot < 1 || slot > cIPCtlrManagerHolderBase::cManagersPerType || !holder)
            return false;
        cIPCtlrManagerBase* manager = holder->GetIPCtlrManager(eIPControllerLumbra, static_cast<UBYTE>(slot - 1));
        if (!manager)
            return false;
        holder->SetLocalDeviceLinking(false);
        manager->SetTargetHostName(fields[1].toLatin1().constData());
        manager->SetAndInformUnitName(fields[2].toLatin1().constData());
        return true;
    }
    void Watch(UWORD method) { CreateAssignmentsUtility("Input Mixer", method, cProbeName, method, false, 0, 0); }
    // A value of from that reaches the probe is set on to.
    void Echo(UWORD from, UWORD to) { mEchoes.emplace_back(from, to); }
    void Set(UWORD method, UWORD value)
    {
        const UWORD mixer = gRegistryRouter->LookupHandle("Input Mixer");
        if (mixer != KVNet::cNoHandle)
            mProbe->SendValue(KVNet::cLocalConnection, mixer, method, value);
    }
    // A new mixer configuration, as the unit's own screen sets it: the
    // current one with these mono auxes and stereo groups.
    void SetMixerConfiguration(UBYTE monoAuxes, UBYTE stereoGroups)
    {
        sMixerConfigurationSettings settings = Identification()->GetMixerConfiguration();
        settings.mNumberOfMonoAuxes = monoAuxes;
        settings.mNumberOfStereoGroups = stereoGroups;
        SendToIdentification(YKIdentificationProtocol::M_SET_MIXER_CONFIGURATION,
                             static_cast<UWORD>(sMixerConfigurationSettings::cWireLength + 1),
                             [&settings](cKVNetWriter& writer) {
                                 settings.Write(writer);
                                 writer.Byte(0);
                             });
    }
    // One input pair made stereo or mono, as the unit's own screen does.
    void SetInputPairStereo(UBYTE pair, bool stereo)
    {
        sInputConfigurationSettings settings = Identification()->GetInputStereoConfiguration();
        if (pair >= cNumberOfInputPairs)
            return;
        settings.mPairIsStereo[pair] = stereo ? 1 : 0;
        SendToIdentification(YKIdentificationProtocol::M_SET_INPUT_STEREO_CONFIGURATION,
                             sInputConfigurationSettings::cWireLength,
                             [&settings](cKVNetWriter& writer) { settings.Write(writer); });
    }
    // A message to the unit's own identification, as its screen sends one.
    template<class tWrite>
    void SendToIdentification(UWORD method, UWORD length, tWrite write)
    {
        cKVNetMessage message(length);
        message.mConnectionId = KVNet::cLocalConnection;
        message.mDestination = Identification()->GetHandle();
        message.mSource = mProbe->GetHandle();
        message.mMethod = method;
        cKVNetWriter writer(message);
        write(writer);
        SyscallSendMessage(message);
    }

private:
    class cReportingProbe : public cProbeObject
    {
    public:
        explicit cReportingProbe(cWholeEngineUnit& unit)
            : cProbeObject(cProbeName, cReportingInputMixer::cNumberOfParameters)
            , mUnit(unit)
        {
        }
        void EntrypointMessage(cKVNetMessage& message) override
        {
            const bool parameter = message.mMethod >= PARAMETER_BASE &&
                                   message.mMethod < PARAMETER_BASE + cReportingInputMixer::cNumberOfParameters &&
                                   message.mLength >= 2;
            const UWORD value = parameter ? message.GetDataBufferUWORD(0) : 0;
            const UWORD method = message.mMethod;
            cProbeObject::EntrypointMessage(message);
            if (!parameter)
                return;
            // An echoed value is not reported: the echo is its answer, and
            // round trips are timed through it.
            for (const auto& echo : mUnit.mEchoes)
                if (echo.first == method)
                {
                    mUnit.Set(echo.second, value);
                    return;
                }
            Say(QStringLiteral("INPUT MIXER %1 %2").arg(method).arg(value));
        }

    private:
        cWholeEngineUnit& mUnit;
    };
    // Sends every parameter message back to the object it came from, on the
    // connection it came over.
    class cEcho : public cProbeObject
    {
    public:
        cEcho()
            : cProbeObject(cEchoName, 16)
        {
        }
        void EntrypointMessage(cKVNetMessage& message) override
        {
            if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + 16 && message.mLength >= 2)
            {
                SendValue(message.mConnectionId, message.mSource, message.mMethod, message.GetDataBufferUWORD(0));
                return;
            }
            cProbeObject::EntrypointMessage(message);
        }
    };

    std::unique_ptr<cEventLoggerController> mLogger;
    std::unique_ptr<cYKBox> mBox;
    std::unique_ptr<cEventLogServer> mEventLogServer;
    std::unique_ptr<cSystemBusyStatusManager> mBusyStatus;
    std::unique_ptr<cShowRecallActivationManager> mActivation;
    std::unique_ptr<cReportingProbe> mProbe;
    std::unique_ptr<cEcho> mEcho;
    std::vector<std::pair<UWORD, UWORD>> mEchoes;
};

// The engine as the whole surface reads it: the engine in this process (no
// prefix, its configurations) or the Tarvex named (its host, configurations
// not known yet).
class cSimulatedEngineView : public iSurfaceEngineView
{
public:
    cSimulatedEngineView(const cWholeEngineUnit* unit, const QString& tarvexHost)
        : mUnit(unit)
        , mPrefix(unit ? std::string() : tarvexHost.toStdString() + "/")
    {
    }
    std::string GetEnginePrefix() const override { return mPrefix; }
    bool GetEngineMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        if (!mUnit)
            return false;
        settings = mUnit->Identification()->GetMixerConfiguration();
        return true;
    }
    bool GetEngineInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        if (!mUnit)
            return false;
        settings = mUnit->Identification()->GetInputStereoConfiguration();
        return true;
    }

private:
    const cWholeEngineUnit* mUnit;
    std::string mPrefix;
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

// "<n>:<name>:<password>:<push 0/1>[:<active 0/1>]" as a profile, active
// unless told; false when malformed.
bool ParseUser(const QString& text, int& user, cUserProfile& profile)
{
    const QStringList fields = text.split(QLatin1Char(':'));
    bool numeric = false;
    user = fields.value(0).toInt(&numeric);
    if ((fields.size() != 4 && fields.size() != 5) || !numeric || user < 0 ||
        user >= cUserProfilePublisher::cNumberOfUsers)
        return false;
    const QByteArray name = fields[1].toUtf8();
    const QByteArray password = fields[2].toLatin1();
    std::strncpy(profile.mName, name.constData(), cUserProfile::cNameLength);
    profile.mActive = fields.size() == 4 || fields[4] == QLatin1String("1");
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
    const QCommandLineOption wholeEngineOption(QStringLiteral("whole-engine"),
                                               QStringLiteral("the project's own engine as the Tarvex"));
    const QCommandLineOption unitTypeOption(QStringLiteral("unit-type"), QStringLiteral("the Tarvex's unit type"),
                                            QStringLiteral("n"));
    const QCommandLineOption watchOption(QStringLiteral("watch"), QStringLiteral("Input Mixer methods to follow"),
                                         QStringLiteral("methods"));
    const QCommandLineOption showNameOption(
        QStringLiteral("show-name"), QStringLiteral("the whole engine's last show recalled"), QStringLiteral("name"));
    const QCommandLineOption ipControllerOption(QStringLiteral("ip-controller"),
                                                QStringLiteral("a Lumbra slot's host and unit name"),
                                                QStringLiteral("slot:host:name"));
    const QCommandLineOption inputNameOption(QStringLiteral("input-name"),
                                             QStringLiteral("an input channel's name and colour"),
                                             QStringLiteral("input:name:colour"));
    const QCommandLineOption noTicksOption(QStringLiteral("no-ticks"), QStringLiteral("do not tick as a unit does"));
    const QCommandLineOption echoOption(QStringLiteral("echo"), QStringLiteral("a watched method echoed on another"),
                                        QStringLiteral("from:to"));
    parser.addOptions({nameOption,         bootOption,       findOption,       findPortOption,     portOption,
                       dataOption,         surfaceOption,    tarvexHostOption, cardsOption,        userOption,
                       connectToOption,    inputMixerOption, withTarvexOption, surfaceCardsOption, wholeEngineOption,
                       unitTypeOption,     watchOption,      echoOption,       showNameOption,     noTicksOption,
                       ipControllerOption, inputNameOption});
    parser.process(application);
    const bool surface = parser.isSet(surfaceOption);
    const bool wholeEngine = parser.isSet(wholeEngineOption) && (!surface || parser.isSet(withTarvexOption));
    const bool wholeSurface = parser.isSet(wholeEngineOption) && surface;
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
    // The engine root is built before the message pump runs, as on a unit.
    std::unique_ptr<cWholeEngineUnit> engineUnit;
    if (wholeEngine)
    {
        engineUnit = std::make_unique<cWholeEngineUnit>();
        cYKIdentification* identification = engineUnit->Identification();
        if (!identification)
        {
            Say(QStringLiteral("FAILED engine"));
            return 2;
        }
        identification->SetUnitName(name.toLatin1().constData());
        if (parser.isSet(unitTypeOption))
            identification->SetUnitType(parser.value(unitTypeOption).toInt());
        for (const QString& text : parser.values(userOption))
        {
            int user = 0;
            cUserProfile profile;
            ParseUser(text, user, profile);
            if (!engineUnit->SetUserProfile(user, profile))
            {
                Say(QStringLiteral("FAILED users"));
                return 2;
            }
        }
        if (parser.isSet(showNameOption) && !engineUnit->SetShowName(parser.value(showNameOption)))
        {
            Say(QStringLiteral("FAILED show name"));
            return 2;
        }
        for (const QString& text : parser.values(ipControllerOption))
            if (!engineUnit->SetIPController(text))
            {
                Say(QStringLiteral("FAILED IP controller"));
                return 2;
            }
        for (const QString& text : parser.values(inputNameOption))
            if (!engineUnit->SetInputNameColour(text))
            {
                Say(QStringLiteral("FAILED input name"));
                return 2;
            }
        // The program the user connects with may change what it pushes.
        cYKBoxIdentificationBase::SetSettingsSenderCheck([](UWORD) { return true; });
        for (const QString& method : parser.value(watchOption).split(QLatin1Char(','), Qt::SkipEmptyParts))
            engineUnit->Watch(static_cast<UWORD>(method.toUInt()));
        for (const QString& echo : parser.values(echoOption))
            engineUnit->Echo(static_cast<UWORD>(echo.section(QLatin1Char(':'), 0, 0).toUInt()),
                             static_cast<UWORD>(echo.section(QLatin1Char(':'), 1, 1).toUInt()));
        gRegistryRouter->SyscallPoll();
        Say(QStringLiteral("ENGINE %1 objects, boot status %2")
                .arg(gRegistryRouter->GetNumberOfObjects())
                .arg(engineUnit->BootStatus()));
    }
    // The surface root too, of the type given.
    cSurfaceApplicationStub wholeSurfaceApplication;
    std::unique_ptr<cSimulatedEngineView> engineView;
    std::unique_ptr<cSurface> surfaceRoot;
    if (wholeSurface)
    {
        QSettings().setValue(QLatin1String(gSettingsKeyConsoleID), parser.value(surfaceOption).toInt());
        engineView = std::make_unique<cSimulatedEngineView>(engineUnit.get(), parser.value(tarvexHostOption));
        surfaceRoot = std::make_unique<cSurface>(&wholeSurfaceApplication, nullptr, engineView.get());
        if (!surfaceRoot->GetIdentification())
        {
            Say(QStringLiteral("FAILED surface"));
            return 2;
        }
        surfaceRoot->GetIdentification()->SetUnitName(name.toLatin1().constData());
        surfaceRoot->GetIdentification()->SetBootStatus(0);
        gRegistryRouter->SyscallPoll();
        Say(QStringLiteral("SURFACE type %1, %2 objects")
                .arg(surfaceRoot->GetIdentification()->GetUnitType())
                .arg(gRegistryRouter->GetNumberOfObjects()));
    }
    // The surface's echoes of its touch screens' event logs.
    std::vector<std::unique_ptr<cEventLogServer>> surfaceEchoes;
    if (wholeSurface)
        for (const char* echo : {EventLogServerProtocol::cProcessingEchoName, EventLogServerProtocol::cSettingsEchoName,
                                 EventLogServerProtocol::cExternalEchoName})
            surfaceEchoes.push_back(std::make_unique<cEventLogServer>(echo));
    // The unit's ticks, as its application drives them.
    std::unique_ptr<cActionTickDriver> ticks;
    if ((wholeEngine || wholeSurface) && !parser.isSet(noTicksOption))
        ticks = std::make_unique<cActionTickDriver>(nullptr);
    cSyscallThread pump;
    pump.StartSyscall();
    if (wholeEngine || wholeSurface)
        SyscallSetStartTicks(true);
    if (ticks)
        ticks->StartTimer();
    if (surfaceRoot)
    {
        // Its engine has been enquired: the surface builds its logic layer.
        cSyscallPollLocker lock;
        surfaceRoot->InitialEnquiryComplete();
    }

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
    if (surface && !wholeSurface)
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
    if (!wholeEngine && (!surface || parser.isSet(withTarvexOption)))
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
            if (words.size() == 3 && words[0] == "mixer" && engineUnit)
            {
                cSyscallPollLocker lock;
                engineUnit->SetMixerConfiguration(static_cast<UBYTE>(words[1].toUInt()),
                                                  static_cast<UBYTE>(words[2].toUInt()));
                continue;
            }
            if (words.size() == 3 && words[0] == "input" && engineUnit)
            {
                cSyscallPollLocker lock;
                engineUnit->SetInputPairStereo(static_cast<UBYTE>(words[1].toUInt()), words[2].toUInt() != 0);
                continue;
            }
            if (words.size() != 3 || words[0] != "set" || (!inputMixer && !engineUnit))
                continue;
            const UWORD method = static_cast<UWORD>(words[1].toUInt());
            if (method < PARAMETER_BASE || method >= PARAMETER_BASE + cReportingInputMixer::cNumberOfParameters)
                continue;
            const UWORD value = static_cast<UWORD>(words[2].toUInt());
            cSyscallPollLocker lock;
            if (engineUnit)
                engineUnit->Set(method, value);
            else
                inputMixer->SetOwnValue(static_cast<UWORD>(method - PARAMETER_BASE), value);
        }
    });
    const int result = application.exec();

    server.reset();
    if (engineUnit || surfaceRoot)
    {
        SyscallSetStartTicks(false);
        if (engineUnit)
            engineUnit->StopThreads();
    }
    pump.QuitSyscallAndWait();
    // The pump has stopped: the tick thread is joined without the dispatch
    // lock, so that it can never wait on it.
    ticks.reset();
    network->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    cNetworkConnection::AllowInstanceOf(false);
    {
        cSyscallPollLocker lock;
        surfaceEchoes.clear();
        surfaceRoot.reset();
        engineUnit.reset();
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
