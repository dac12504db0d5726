#include "Surface/Core/Root/cSurfaceMeteringRepeater.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

cSurfaceMeteringRepeater::cSurfaceMeteringRepeater(const char* name, cNonVolatileStorageManager& storage,
                                                   const iSurfaceEngineView* engine)
    : cMeteringRepeaterBase(name, false, cNumberOfParameters)
    , mEngine(engine)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    auto* attack = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    auto* decay = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    auto* hold = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    SetBallisticsSettings(attack, decay, hold);
    if (!storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
    {
        LoadDefaults();
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
}

cSurfaceMeteringRepeater::~cSurfaceMeteringRepeater() = default;

void cSurfaceMeteringRepeater::SetPAFLNumber(UBYTE number)
{
    mPAFLNumber = number;
    AssignPAFLPeakMeteringIndexes();
}

void cSurfaceMeteringRepeater::NewMixerConfiguration()
{
    AssignPAFLPeakMeteringIndexes();
}

void cSurfaceMeteringRepeater::AssignPAFLPeakMeteringIndexes()
{
    if (mPAFLNumber < cMonitorPAFLNumbers)
    {
        const UBYTE left = UBYTE(cMonitorPAFLStride * mPAFLNumber);
        SetPAFLPeakIndexes(false, left, UBYTE(left + 1));
        return;
    }
    // The PAFL buses follow the groups, FX sends, auxes and mains in the mix order.
    sMixerConfigurationSettings mixer;
    if (mEngine)
        mEngine->GetEngineMixerConfiguration(mixer);
    const UBYTE left =
        UBYTE(mixer.mNumberOfMonoGroups + mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes +
              2 * (mixer.mNumberOfStereoGroups + mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes) +
              mixer.GetNumberOfMainMixChannels() + 2 * mPAFLNumber);
    SetPAFLPeakIndexes(true, left, UBYTE(left + 1));
}

void cSurfaceMeteringRepeater::ChannelSelectSwitchPressed(cKVNetMessage& message)
{
    if (message.mLength < cChannelSelectLength)
    {
        KV_ERR("%s - Channel select too short: %d bytes", GetName(), message.mLength);
        return;
    }
    // The strip type, the strip's number (not needed here), its channel.
    cKVNetReader in(message);
    const UBYTE type = in.Byte();
    in.Skip(1);
    SelectChannel(type, in.Byte());
    InformSelectionChanged(P_SELECTED_FIRST);
    InformSelectionChanged(P_SELECTED_FIRST + 2);
}

void cSurfaceMeteringRepeater::SelectChannel(UBYTE type, UBYTE number)
{
    switch (type)
    {
    case eChannelStripInput:
    {
        sInputConfigurationSettings inputs;
        if (mEngine)
            mEngine->GetEngineInputConfiguration(inputs);
        SelectInput(number, inputs.IsInputStereo(number));
        return;
    }
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMain:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
    {
        sMixerConfigurationSettings mixer;
        if (mEngine)
            mEngine->GetEngineMixerConfiguration(mixer);
        SelectMix(number, mixer.IsMixChannelStereo(number));
        return;
    }
    case eChannelStripFXReturn:
        SelectFXUnit(number);
        mSelectedStereo = mFXUnitSelected;
        return;
    default:
        // Nothing of these is metered as the selection; the number is kept.
        ClearSelection();
        mSelectedNumber = number;
        mSelectedStereo = type == eChannelStripStereoIEM;
        return;
    }
}

void cSurfaceMeteringRepeater::InformSelectionChanged(UWORD method)
{
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(3);
    mOutMessage.SetDataBufferSWORD(0, 0);
    mOutMessage.SetDataBufferUBYTE(2, 1);
    InformOtherObjects(mOutMessage);
}
