/*
 * Keeps one listen source per output and passes changes to the driver. An incoming source message
 * is checked in full, then applied: the old source is cleared, the PAFL buss is muted or released
 * and the new choice is stored in mSources. The driver gets the new settings later, from
 * ActionTick, once a countdown has run out. The stored choice also answers objects that ask for
 * the current state, and an FX listen point can be dropped locally through the same apply path.
 */
#include "DedodUri/Core/Mixers/cMonitorManager.h"

#include "DedodUri/Core/Mixers/cFXReturnMixer.h"
#include "DedodUri/Core/Mixers/cMonitorManagerDriver.h"
#include "DedodUri/Core/Processors/cFPGADynProc.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Core/Processors/cFPGAMixProc.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

namespace MonitorManagerSources
{
// The three range tests are inclusive and rely on the order of the enum, so a new listen point
// must be placed inside the range whose payload layout it shares.
bool IsChannelPoint(UBYTE point)
{
    return point >= eMonitorSourceHPF && point <= eMonitorSourceCompressor;
}

bool IsFXPoint(UBYTE point)
{
    return point >= eMonitorSourceFXPoint1 && point <= eMonitorSourceFXPoint4;
}

bool IsDynamicsPoint(UBYTE point)
{
    return point >= eMonitorSourceMultibandBand1 && point <= eMonitorSourceDynamicEQBand4;
}

// How many channels a channel type has; 0 where the numbers are not used.
int ChannelCount(UBYTE type)
{
    switch (type)
    {
    case eAudioChannelInput:
        return cFPGAInputProc::cNumberOfChannels;
    case eAudioChannelFXReturn:
        return cFXMixer::cNumberOfChannels;
    case eAudioChannelMix:
        return cFPGAMixProc::cNumberOfChannels;
    case eAudioChannelMonitor:
        return 2;
    default:
        return 0;
    }
}
}

// The driver and each mixer may be null; every use is guarded, so selections are still stored and
// forwarded without them.
cMonitorManager::cMonitorManager(cMonitorManagerDriver* driver, iPAFLBussMuting* inputMixer,
                                 iPAFLBussMuting* fxReturnMixer, iPAFLBussMuting* fxSendMixer,
                                 iPAFLBussMuting* mixMixer)
    : cNetObject(MonitorManagerProtocol::cName, cNumberOfParameters, true, false)
    , mDriver(driver)
    , mMixers{inputMixer, fxReturnMixer, fxSendMixer, mixMixer}
{
    // Nothing is stored: every start listens to the normal PAFL selections.
    for (UBYTE output = 0; output < cNumberOfOutputs; ++output)
        if (mDriver)
            mDriver->NewMonitorSettings(eAudioChannelInput, 1, 1, 0, eMonitorSourceNone, output);
}

cMonitorManager::~cMonitorManager()
{
    Unregister();
}

// The length includes the leading point byte, which is why the check below subtracts 1 after
// reading it.
int cMonitorManager::PayloadLength(UBYTE point)
{
    return MonitorManagerProtocol::SourceLength(point);
}

// ---- Messages ----

void cMonitorManager::EntrypointMessage(cKVNetMessage& message)
{
    // Signed arithmetic lets a method below cSourceMethod come out negative, so it goes to the
    // base class like one past the last output.
    const int output = message.mMethod - cSourceMethod;
    if (output < 0 || output >= cNumberOfOutputs)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // This must come before any change: a refused message leaves the current source playing and is
    // not passed on.
    if (!IsSourceAcceptable(message, UBYTE(output)))
        return;
    ApplySourceMessage(message, UBYTE(output));
    InformOtherObjects(message);
}

bool cMonitorManager::IsSourceAcceptable(const cKVNetMessage& message, UBYTE output)
{
    using namespace MonitorManagerSources;
    cKVNetReader reader(message);
    const UBYTE point = reader.Byte();
    reader.Require(PayloadLength(point) - 1);
    if (!reader.Complete("Monitor Manager source"))
        return false;
    UBYTE numbers[2] = {};
    int count = 0;
    const char* what = "";
    if (IsChannelPoint(point))
    {
        const UBYTE type = reader.Byte();
        // eAudioChannelNone itself is accepted; its count is 0, so its two numbers are not
        // checked.
        if (type > eAudioChannelNone)
        {
            KV_ERR("Monitor Manager - unknown channel type %d for output %d; refused", type, output);
            return false;
        }
        count = ChannelCount(type);
        what = "channel";
    }
    else if (IsFXPoint(point))
    {
        count = cMonitorManagerDriver::cNumberOfFXUnits;
        what = "FX unit";
        // FX points carry a single number. Filling both entries lets the loop below check it like
        // a pair.
        numbers[0] = numbers[1] = reader.Byte();
    }
    else if (IsDynamicsPoint(point))
    {
        count = cFPGADynProc::cNumberOfUnits;
        what = "dynamics unit";
    }
    // A payload of only the point byte has no numbers to read.
    if (!IsFXPoint(point) && PayloadLength(point) > 1)
    {
        numbers[0] = reader.Byte();
        numbers[1] = reader.Byte();
    }
    // A count of 0: the numbers select nothing and are not checked.
    for (UBYTE number : numbers)
    {
        // Numbers are zero-based: with a count of 2, 0 and 1 pass and 2 is refused.
        if (count == 0 || number < count)
            continue;
        KV_ERR("Monitor Manager - %s %d of listen point %d for output %d does not exist; refused", what, number, point,
               output);
        return false;
    }
    return true;
}

void cMonitorManager::ApplySourceMessage(const cKVNetMessage& message, UBYTE output)
{
    using namespace MonitorManagerSources;
    sSource& source = mSources[output];
    // The old source goes silent at once.
    if (mDriver)
    {
        // Clearing needs the old point and FX unit, so it has to run before the fields are
        // overwritten.
        if (IsFXPoint(source.mPoint))
            mDriver->ClearFXMonitorSettings(source.mFXUnit, source.mPoint, output);
        else if (source.mPoint != eMonitorSourceNone)
            mDriver->ClearFPGAProcessorListenPoints(output);
    }
    cKVNetReader reader(message);
    const UBYTE point = reader.Byte();
    source.mPoint = eMonitorSourcePoint(point);
    // Any point but eMonitorSourceNone mutes the normal PAFL signal on this output;
    // eMonitorSourceNone brings it back.
    MutePAFLBuss(point != eMonitorSourceNone, output);
    if (IsChannelPoint(point))
    {
        source.mChannelType = eAudioChannelType(reader.Byte());
        source.mA = reader.Byte();
        source.mB = reader.Byte();
        source.mFXUnit = 0;
    }
    else if (IsDynamicsPoint(point))
    {
        source.mA = reader.Byte();
        source.mB = reader.Byte();
        source.mChannelType = eAudioChannelNone;
        source.mFXUnit = 0;
    }
    else if (IsFXPoint(point))
    {
        source.mFXUnit = reader.Byte();
        source.mChannelType = eAudioChannelNone;
        source.mA = source.mB = 1;
    }
    // Every new message restarts the wait, so of several quick changes only the last reaches the
    // driver.
    source.mCountdown = cApplyCountdown;
    source.mApplyState = eApplyWaiting;
}

void cMonitorManager::MutePAFLBuss(bool mute, UBYTE output)
{
    for (iPAFLBussMuting* mixer : mMixers)
        if (mixer)
            mixer->MutePAFLBuss(mute, output);
}

void cMonitorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const int output = sourceMethod - cSourceMethod;
    if (output < 0 || output >= cNumberOfOutputs)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // This reports the latest selection, even while it is still waiting to be handed to the
    // driver.
    const sSource& source = mSources[output];
    // Four bytes hold the longest layout here: point, channel type and two numbers. Only the first
    // PayloadLength bytes are sent, so extra entries filled in below do no harm.
    UBYTE bytes[4] = {source.mPoint};
    if (MonitorManagerSources::IsChannelPoint(source.mPoint))
    {
        bytes[1] = source.mChannelType;
        bytes[2] = source.mA;
        bytes[3] = source.mB;
    }
    else if (MonitorManagerSources::IsFXPoint(source.mPoint))
    {
        bytes[1] = source.mFXUnit;
    }
    else
    {
        bytes[1] = source.mA;
        bytes[2] = source.mB;
    }
    const int length = PayloadLength(source.mPoint);
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = destinationMethod;
    mOutMessage.SetLength(UWORD(length));
    for (int i = 0; i < length; ++i)
        mOutMessage.SetDataBufferUBYTE(UWORD(i), bytes[i]);
    SyscallSendMessage(mOutMessage);
}

void cMonitorManager::ActionTick()
{
    for (UBYTE output = 0; output < cNumberOfOutputs; ++output)
    {
        sSource& source = mSources[output];
        // Testing for due first puts the driver call one tick after the countdown ends. With a
        // countdown of 3, the third tick marks the source due and the fourth calls the driver.
        if (source.mApplyState == eApplyDue)
        {
            if (mDriver)
                mDriver->NewMonitorSettings(source.mChannelType, source.mA, source.mB, source.mFXUnit, source.mPoint,
                                            output);
            source.mApplyState = eApplyIdle;
        }
        else if (source.mApplyState == eApplyWaiting && --source.mCountdown == 0)
        {
            source.mApplyState = eApplyDue;
        }
    }
}

void cMonitorManager::ClearFXMonitorListen(UBYTE fxUnit, eMonitorSourcePoint point, UBYTE output)
{
    if (output >= cNumberOfOutputs)
        return;
    const sSource& source = mSources[output];
    // Point, unit and output must all match, so a late request cannot cut off a source chosen
    // since. If the output listens to unit 3, a call for unit 2 does nothing.
    if (!MonitorManagerSources::IsFXPoint(source.mPoint) || source.mPoint != point || source.mFXUnit != fxUnit)
        return;
    // As if normal PAFL had been selected from outside; nobody is skipped when it is told.
    cKVNetMessage message(1);
    message.mConnectionId = KVNet::cNoConnection;
    message.mDestination = KVNet::cNoHandle;
    message.mSource = KVNet::cNoHandle;
    message.mMethod = UWORD(cSourceMethod + output);
    message.SetDataBufferUBYTE(0, eMonitorSourceNone);
    // The message is built here with just the point byte, so it skips the acceptance check.
    // Applying it clears the FX listen point, releases the PAFL buss and starts the countdown as
    // usual.
    ApplySourceMessage(message, output);
    InformOtherObjects(message);
}
