#include "DedodUri/Core/Engine/cYKIdentification.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "Common/Version/VantorVersion.h"
#include "DedodUri/Core/Engine/iYKIdentificationAudioCore.h"
#include "DedodUri/Core/Engine/iYKIdentificationRoot.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <QSettings>

#include <cstdio>
#include <cstring>

cYKIdentification* gYKIdentification = nullptr;

namespace
{
constexpr const char* cYKIdentificationName = YKIdentificationProtocol::cObjectName;
constexpr char cYKUnitTypeKey[] = "Setup/TarvexID";
constexpr int cYKDefaultUnitType = 3;

// The stored mixer configuration: its eleven fields in declaration order.
constexpr int cYKStoredMixerConfigurationLength = 11;
}

cYKIdentification::cYKIdentification(iYKIdentificationRoot* root, cNonVolatileStorageManager& storage)
    : cYKBoxIdentificationBase(cYKIdentificationName, cNumberOfParameters)
    , mRoot(root)
{
    mUnitType = QSettings().value(QLatin1String(cYKUnitTypeKey), cYKDefaultUnitType).toInt();
    LoadMixerConfiguration(storage);
    InitialiseToDefaultNetworkSettings();
}

cYKIdentification::~cYKIdentification()
{
    Unregister();
}

void cYKIdentification::InitialiseToDefaultNetworkSettings()
{
    mNetworkSettings.mDHCP = false;
    sNetworkSettingsRecord::SetAddress(mNetworkSettings.mIPAddress, YKIdentificationProtocol::cDefaultIPAddress);
    sNetworkSettingsRecord::SetAddress(mNetworkSettings.mSubnetMask, YKIdentificationProtocol::cDefaultSubnetMask);
    sNetworkSettingsRecord::SetAddress(mNetworkSettings.mGateway, YKIdentificationProtocol::cDefaultGateway);
}

// ---------------------------------------------------------------------------
// Stored configurations

void cYKIdentification::LoadMixerConfiguration(cNonVolatileStorageManager& storage)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mMixerConfiguration = static_cast<UBYTE*>(storage.AllocateBBSRAM(cYKStoredMixerConfigurationLength));
    mInputStereoConfiguration = static_cast<UBYTE*>(storage.AllocateBBSRAM(cNumberOfInputPairs));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));

    bool useDefaults =
        !storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, cYKIdentificationName);
    if (!useDefaults && !GetMixerConfiguration().IsUsable())
    {
        KV_ERR("Stored mixer configuration is corrupt - defaults loaded");
        useDefaults = true;
    }
    if (useDefaults)
    {
        StoreMixerConfiguration(sMixerConfigurationSettings::Default());
        std::memset(mInputStereoConfiguration, 0, cNumberOfInputPairs);
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
}

sMixerConfigurationSettings cYKIdentification::GetMixerConfiguration() const
{
    const UBYTE* b = mMixerConfiguration;
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = b[0];
    c.mNumberOfStereoGroups = b[1];
    c.mNumberOfMonoFXSends = b[2];
    c.mNumberOfStereoFXSends = b[3];
    c.mNumberOfMonoAuxes = b[4];
    c.mNumberOfStereoAuxes = b[5];
    c.mMainMixMode = static_cast<eMainMixMode>(b[6]);
    c.mMainLRStereo = b[7] != 0;
    c.mNumberOfStereoMatrices = b[8];
    c.mNumberOfMonoMatrices = b[9];
    c.mNumberOfPAFLs = b[10];
    return c;
}

void cYKIdentification::StoreMixerConfiguration(const sMixerConfigurationSettings& c)
{
    UBYTE* b = mMixerConfiguration;
    b[0] = c.mNumberOfMonoGroups;
    b[1] = c.mNumberOfStereoGroups;
    b[2] = c.mNumberOfMonoFXSends;
    b[3] = c.mNumberOfStereoFXSends;
    b[4] = c.mNumberOfMonoAuxes;
    b[5] = c.mNumberOfStereoAuxes;
    b[6] = static_cast<UBYTE>(c.mMainMixMode);
    b[7] = c.mMainLRStereo ? 1 : 0;
    b[8] = c.mNumberOfStereoMatrices;
    b[9] = c.mNumberOfMonoMatrices;
    b[10] = c.mNumberOfPAFLs;
}

sInputConfigurationSettings cYKIdentification::GetInputStereoConfiguration() const
{
    sInputConfigurationSettings c;
    std::memcpy(c.mPairIsStereo, mInputStereoConfiguration, cNumberOfInputPairs);
    return c;
}

void cYKIdentification::TraceMixerConfiguration(const char* title, const sMixerConfigurationSettings& c)
{
    char text[255];
    std::snprintf(text, sizeof text,
                  "%s Mixer Configuration: MG = %d, SG = %d, MFx = %d, SFx = %d, MA = %d, SA = %d, MC = %d, MSt = %s, "
                  "P = %d, MM = %d, SM = %d",
                  title, c.mNumberOfMonoGroups, c.mNumberOfStereoGroups, c.mNumberOfMonoFXSends,
                  c.mNumberOfStereoFXSends, c.mNumberOfMonoAuxes, c.mNumberOfStereoAuxes,
                  static_cast<int>(c.mMainMixMode), c.mMainLRStereo ? "true" : "false", c.mNumberOfPAFLs,
                  c.mNumberOfMonoMatrices, c.mNumberOfStereoMatrices);
    KV_DIAG("%s", text);
}

bool cYKIdentification::SetMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    const sMixerConfigurationSettings current = GetMixerConfiguration();
    if (!(configuration != current))
        return false;
    if (!configuration.IsUsable())
    {
        KV_ERR("Not a valid mixer configuration");
        return false;
    }
    TraceMixerConfiguration("Old", current);
    StoreMixerConfiguration(configuration);
    TraceMixerConfiguration("New", configuration);
    return true;
}

void cYKIdentification::InformOwnMixerConfiguration()
{
    const sMixerConfigurationSettings current = GetMixerConfiguration();
    cKVNetMessage inform(static_cast<UWORD>(sMixerConfigurationSettings::cWireLength + 1));
    inform.mConnectionId = KVNet::cNoConnection;
    inform.mDestination = KVNet::cNoHandle;
    inform.mSource = GetHandle();
    inform.mMethod = P_MIXER_CONFIGURATION;
    cKVNetWriter writer(inform);
    current.Write(writer);
    writer.Byte(cSyncSkipSceneRescan);
    InformOtherObjects(inform);
}

void cYKIdentification::SetMixerConfiguration(cKVNetMessage& message, bool parameterWrite)
{
    const sMixerConfigurationSettings old = GetMixerConfiguration();
    sMixerConfigurationSettings received = old;
    cKVNetReader reader(message);
    if (!received.Read(reader))
    {
        // Subscribers must not be told of a configuration the engine does not
        // run: tell everyone, the sender included, the one it keeps.
        KV_ERR("Not a valid mixer configuration");
        InformOwnMixerConfiguration();
        return;
    }
    // The skip byte is optional: a record without it rescans the scenes.
    const UBYTE skipSceneRescan = reader.Remaining() > 0 ? reader.Byte() : 0;
    const bool changed = SetMixerConfiguration(received);
    if (!parameterWrite)
    {
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mMethod = P_MIXER_CONFIGURATION;
    }
    InformOtherObjects(message);
    if (!changed)
        return;
    if (mAudioCore)
        mAudioCore->NewMixerConfiguration(old);
    if (mRoot)
        mRoot->SceneManagerNewMixerConfiguration(skipSceneRescan != 0);
}

void cYKIdentification::SetInputStereoConfiguration(cKVNetMessage& message, bool parameterWrite)
{
    const sInputConfigurationSettings old = GetInputStereoConfiguration();
    sInputConfigurationSettings received = old;
    cKVNetReader reader(message);
    if (!received.Read(reader))
        return;
    std::memcpy(mInputStereoConfiguration, received.mPairIsStereo, cNumberOfInputPairs);
    if (!parameterWrite)
    {
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mMethod = P_INPUT_STEREO_CONFIGURATION;
    }
    InformOtherObjects(message);
    if (mAudioCore)
        mAudioCore->NewInputStereoConfiguration(old);
}

// ---------------------------------------------------------------------------
// Messages

void cYKIdentification::SetDSPVersion(const char* version)
{
    std::memset(mDSPVersion, 0, sizeof mDSPVersion);
    if (version)
        std::strncpy(mDSPVersion, version, cDSPVersionLength - 1);
}

void cYKIdentification::SetACQZ(iYKIdentificationAudioCore* audioCore)
{
    mAudioCore = audioCore;
    cKVNetMessage inform(1);
    inform.mConnectionId = KVNet::cNoConnection;
    inform.mDestination = KVNet::cNoHandle;
    inform.mSource = GetHandle();
    inform.mMethod = P_CORE_READY;
    inform.SetDataBufferUBYTE(0, 1);
    InformOtherObjects(inform);
}

void cYKIdentification::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_GET_DSP_VERSION:
        SendReply(message, reinterpret_cast<const UBYTE*>(mDSPVersion), cDSPVersionLength);
        break;
    case M_SET_MIXER_CONFIGURATION:
        SetMixerConfiguration(message, false);
        break;
    case P_MIXER_CONFIGURATION:
        SetMixerConfiguration(message, true);
        break;
    case M_SET_INPUT_STEREO_CONFIGURATION:
        SetInputStereoConfiguration(message, false);
        break;
    case P_INPUT_STEREO_CONFIGURATION:
        SetInputStereoConfiguration(message, true);
        break;
    case M_SYNC_FS:
        if (mRoot)
            mRoot->SyncFS();
        break;
    case M_LOAD_OFFLINE_DRAVEX_DEVICE:
    {
        cKVNetReader reader(message);
        const UBYTE position = reader.Byte();
        if (!reader.Complete("Load offline expander device"))
            break;
        if (!mAudioCore)
        {
            KV_ERR("Load offline expander device %d before the audio core exists", position);
            break;
        }
        mAudioCore->LoadOfflineDravexDevice(position);
        break;
    }
    default:
        cYKBoxIdentificationBase::EntrypointMessage(message);
        break;
    }
}

const char* cYKIdentification::BoxTypeText(SLONG unitType)
{
    if (unitType >= YKIdentificationProtocol::cFirstUnitType && unitType <= YKIdentificationProtocol::cLastUnitType)
        return YKIdentificationProtocol::cBoxTypeTexts[unitType - YKIdentificationProtocol::cFirstUnitType];
    return nullptr;
}

void cYKIdentification::GetBoxType(const cKVNetMessage& request)
{
    const char* type = BoxTypeText(mUnitType);
    if (!type)
    {
        KV_ERR("Unknown UnitType: %d", static_cast<int>(mUnitType));
        type = YKIdentificationProtocol::cUnknownBoxType;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%s %s", type, VantorVersion::cText);
    SendReplyText(request, text);
}

UBYTE cYKIdentification::GetBootStatus()
{
    return mRoot ? mRoot->GetBootStatus() : 0;
}

void cYKIdentification::SetNetworkSettingsFromMessage(cKVNetMessage&)
{
    // The network settings of this system are fixed.
}

void cYKIdentification::GetNetworkSettings(cKVNetMessage& request)
{
    SendNetworkSettingsReply(request, mNetworkSettings);
}

void cYKIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_CORE_READY:
    {
        mOutMessage.SetLength(1);
        cKVNetWriter writer(mOutMessage);
        writer.Byte(mAudioCore ? 1 : 0);
        break;
    }
    case P_INPUT_STEREO_CONFIGURATION:
    {
        mOutMessage.SetLength(sInputConfigurationSettings::cWireLength);
        cKVNetWriter writer(mOutMessage);
        GetInputStereoConfiguration().Write(writer);
        break;
    }
    case P_MIXER_CONFIGURATION:
    {
        mOutMessage.SetLength(static_cast<UWORD>(sMixerConfigurationSettings::cWireLength + 1));
        cKVNetWriter writer(mOutMessage);
        GetMixerConfiguration().Write(writer);
        writer.Byte(cSyncSkipSceneRescan);
        break;
    }
    default:
        cYKBoxIdentificationBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = destinationMethod;
    SyscallSendMessage(mOutMessage);
}
