/*
 * Holds one byte-sized type received from the network and signals when it changes. A linked
 * source's message reaches EntrypointMessage, which stores the value and calls EmitChanged, where
 * each derived watcher raises its own Qt signal.
 */
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

namespace TypeWatchers
{
// The values before any message.
constexpr int cCompressorInitial = eCompressManualRMS;
// A first message carrying 0 equals this starting value and therefore raises no signal.
constexpr int cGateInitial = 0;
constexpr int cPreampModelInitial = 0;
} // namespace TypeWatchers

cTypeWatcherObject::cTypeWatcherObject(const char* name, int initial)
    : cNetObject(name, 1, false, false)
    , mValue(initial)
{
}

// The poll lock is held while unregistering, and released only after Unregister has returned.
cTypeWatcherObject::~cTypeWatcherObject()
{
    cSyscallPollLocker lock;
    Unregister();
}

void cTypeWatcherObject::Link(const ParameterLink::sAddress& source, UBYTE remove, UBYTE sync)
{
    ParameterLink::Make({{source, ParameterLink::AtMethod(GetName(), cTypeMethod), false, sync}}, remove);
}

void cTypeWatcherObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != cTypeMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cKVNetReader reader(message);
    const UBYTE type = reader.Byte();
    if (!reader.Complete("processing type"))
        return;
    // Any byte is taken as it comes.
    if (type == mValue)
        return;
    // Stored before the signal, so a slot that reads the property at once gets the new value.
    mValue = type;
    EmitChanged();
}

cCompressorTypeWatcher::cCompressorTypeWatcher(const char* name, QObject* parent)
    : QObject(parent)
    , cTypeWatcherObject(name, TypeWatchers::cCompressorInitial)
{
}

cGateTypeWatcher::cGateTypeWatcher(const char* name, QObject* parent)
    : QObject(parent)
    , cTypeWatcherObject(name, TypeWatchers::cGateInitial)
{
}

cPreampModelTypeWatcher::cPreampModelTypeWatcher(const char* name, QObject* parent)
    : QObject(parent)
    , cTypeWatcherObject(name, TypeWatchers::cPreampModelInitial)
{
}
