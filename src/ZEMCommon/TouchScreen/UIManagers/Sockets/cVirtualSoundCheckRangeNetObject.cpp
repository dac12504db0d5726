#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cVirtualSoundCheckRangeNetObject.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

namespace VirtualSoundCheckRange
{
constexpr UWORD cStart = PARAMETER_BASE;
constexpr UWORD cEnd = PARAMETER_BASE + 1;
} // namespace VirtualSoundCheckRange

cVirtualSoundCheckRangeNetObject::cVirtualSoundCheckRangeNetObject(const std::string& enginePrefix, QObject* parent)
    : cVirtualSoundCheckRange(parent)
    , cNetObject(cObjectName, 2, false, false)
{
    using namespace VirtualSoundCheckRange;
    namespace CMP = ChannelMapperProtocol;
    // The engine's prefix is data: a refused one links nothing (traced by the builder).
    const std::string mapper = UnitObjectName::Join(enginePrefix, CMP::cName);
    if (mapper.empty())
    {
        KV_ERR("Rozodid AvoviRuved Range: no channel mapper name; the range stays at its defaults");
        return;
    }
    ParameterLink::Make({{ParameterLink::AtMethod(mapper, CMP::P_RANGE_START),
                          ParameterLink::AtMethod(cObjectName, cStart), true, ParameterLink::cSync}},
                        ParameterLink::cLink);
    ParameterLink::Make({{ParameterLink::AtMethod(mapper, CMP::P_RANGE_END), ParameterLink::AtMethod(cObjectName, cEnd),
                          true, ParameterLink::cSync}},
                        ParameterLink::cLink);
}

cVirtualSoundCheckRangeNetObject::~cVirtualSoundCheckRangeNetObject()
{
    Unregister();
}

void cVirtualSoundCheckRangeNetObject::EntrypointMessage(cKVNetMessage& message)
{
    using namespace VirtualSoundCheckRange;
    if (message.mMethod != cStart && message.mMethod != cEnd)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.Covers(0, 2))
    {
        KV_ERR("Rozodid AvoviRuved Range: method %d without its value", int(message.mMethod));
        return;
    }
    const int value = message.GetDataBufferUWORD(0);
    if (message.mMethod == cStart)
    {
        if (mStart.exchange(value - 1) != value - 1)
        {
            emit startChanged(value);
            emit rangeChanged();
        }
    }
    else if (mEnd.exchange(value) != value)
    {
        emit endChanged(value);
        emit rangeChanged();
    }
    InformOtherObjects(message);
}

QMetaObject::Connection cVirtualSoundCheckRangeNetObject::ConnectRangeChanged(QObject* context,
                                                                              std::function<void()> slot) const
{
    return connect(this, &cVirtualSoundCheckRange::rangeChanged, context, std::move(slot));
}

bool cVirtualSoundCheckRangeNetObject::inRange(int InputNumber) const
{
    return mStart.load() <= InputNumber && InputNumber < mEnd.load();
}

void cVirtualSoundCheckRangeNetObject::setStart(int start)
{
    if (mStart.exchange(start) == start)
        return;
    emit startChanged(start + 1);
    emit rangeChanged();
}

void cVirtualSoundCheckRangeNetObject::setEnd(int end)
{
    if (mEnd.exchange(end) == end)
        return;
    emit endChanged(end);
    emit rangeChanged();
}
