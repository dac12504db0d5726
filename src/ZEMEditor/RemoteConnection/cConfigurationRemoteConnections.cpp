/*
 * Queues two links per configuration parameter and turns the messages that arrive into two kinds
 * of report. SetRemoteHost stores the host and the direction, then CreateAssignments queues a
 * one-way link into this object and a two-way link between program and unit. From then on
 * EntrypointMessage feeds ConfigurationReceived, whose atomic flag decides between the
 * first-arrival report and the change report. The derived classes supply the parameter and the
 * signals.
 */
#include "ZEMEditor/RemoteConnection/cConfigurationRemoteConnections.h"

#include "DedodUri/Protocol/YKIdentificationProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMEditor/RemoteConnection/RemoteConnectionLinks.h"
#include "ZEMEditor/RemoteConnection/iRemoteConfigurationListener.h"

namespace
{
// This object's one parameter: the configuration as the local identification has it.
constexpr UWORD cConfigurationParameter = PARAMETER_BASE;
} // namespace

cConfigurationRemoteConnection::cConfigurationRemoteConnection(const char* name, UWORD identificationParameter,
                                                               QObject* parent)
    : QObject(parent)
    , cNetObject(name, 1, false, false)
    , mIdentificationParameter(identificationParameter)
{
}

cConfigurationRemoteConnection::~cConfigurationRemoteConnection() = default;

void cConfigurationRemoteConnection::SetRemoteHost(const std::string& host, bool localIsMaster)
{
    mRemoteHost = host;
    mLocalIsMaster = localIsMaster;
    CreateAssignments();
}

// The host must be set before this runs, because the remote path is built from it: host "unit"
// gives "unit/" followed by the identification object's name.
void cConfigurationRemoteConnection::CreateAssignments()
{
    const std::string local = YKIdentificationProtocol::cObjectName;
    const std::string remote = mRemoteHost + "/" + YKIdentificationProtocol::cObjectName;
    // Every value the local identification takes comes here.
    RemoteConnectionLinks::Queue(local, mIdentificationParameter, GetName(), cConfigurationParameter, false, 0, 0);
    // The unit and the program share the configuration; the master's goes first.
    const std::string& source = mLocalIsMaster ? local : remote;
    const std::string& destination = mLocalIsMaster ? remote : local;
    RemoteConnectionLinks::Queue(source, mIdentificationParameter, destination, mIdentificationParameter, true, 0, 1);
    // A pushing program does not wait for its own configuration to come back.
    if (mLocalIsMaster)
        InitialConfigurationSynchronised();
}

void cConfigurationRemoteConnection::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != cConfigurationParameter)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Only the arrival counts; the value inside the message is not read here.
    ConfigurationReceived();
}

void cConfigurationRemoteConnection::ConfigurationReceived()
{
    // exchange sets the flag and returns its old value in one step, so exactly one arrival can see
    // false and report the first synchronisation. Once InitialConfigurationSynchronised has set
    // the flag for a pushing program, even the first message counts as a change.
    if (mInitialConfigurationReceived.exchange(true))
        EmitChanged();
    else
        EmitInitialSynchronised();
}

void cConfigurationRemoteConnection::InitialConfigurationSynchronised()
{
    // Set before the signal, so a slot that asks GetInitialConfigurationReceived already gets
    // true.
    mInitialConfigurationReceived = true;
    EmitInitialSynchronised();
}

cMixerConfigurationRemoteConnection::cMixerConfigurationRemoteConnection(QObject* parent)
    : cConfigurationRemoteConnection("Mixer Configuration Remote Connection",
                                     YKIdentificationProtocol::P_MIXER_CONFIGURATION, parent)
{
    connect(this, &cMixerConfigurationRemoteConnection::MixerConfigurationChanged, this,
            &cMixerConfigurationRemoteConnection::MixerConfigurationChangedSlot, Qt::QueuedConnection);
}

cMixerConfigurationRemoteConnection::~cMixerConfigurationRemoteConnection()
{
    // Unregistering belongs in the derived destructor: after this body the object is only its
    // base, where the Emit functions a message would lead to are pure virtual.
    Unregister();
}

void cMixerConfigurationRemoteConnection::MixerConfigurationChangedSlot()
{
    // The listener is looked up at delivery, not when the change was emitted, so one taken away in
    // between ends in the trace.
    if (mListener)
        mListener->MixerConfigurationChanged();
    else
        KV_ERR("No remote connection manager to re-make the mixer configuration links");
}

cInputConfigurationRemoteConnection::cInputConfigurationRemoteConnection(QObject* parent)
    : cConfigurationRemoteConnection("Input Configuration Remote Connection",
                                     YKIdentificationProtocol::P_INPUT_STEREO_CONFIGURATION, parent)
{
    connect(this, &cInputConfigurationRemoteConnection::InputConfigurationChanged, this,
            &cInputConfigurationRemoteConnection::InputConfigurationChangedSlot, Qt::QueuedConnection);
}

cInputConfigurationRemoteConnection::~cInputConfigurationRemoteConnection()
{
    Unregister();
}

void cInputConfigurationRemoteConnection::InputConfigurationChangedSlot()
{
    if (mListener)
        mListener->InputConfigurationChanged();
    else
        KV_ERR("No remote connection manager to re-make the input configuration links");
}
