#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"

#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"

#include <algorithm>

cUISceneSafeManager::cUISceneSafeManager(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("UI Scene Safe Manager"));
}

cUISceneSafeManager::~cUISceneSafeManager() = default;

void cUISceneSafeManager::MixerConfigChanged(const sMixerConfigurationSettings& mixer)
{
    mMixer = mixer;
}

void cUISceneSafeManager::SetStaticTwins() {}

void cUISceneSafeManager::SetDynamicTwins(const cChannelProxyManager&, const cSocketManager&) {}

void cUISceneSafeManager::UpdateMainPans(const cChannelProxyManager&, const sMixerConfigurationSettings&) {}

void cUISceneSafeManager::AddLeafCell(std::type_index category, unsigned char columnType, unsigned char columnNumber,
                                      unsigned char rowType, unsigned char rowNumber, cSceneSafeCell* cell)
{
    if (!cell)
        return;
    RemoveLeafCell(cell);
    const qulonglong key = SceneSafeKeys::HashHeaderPair(SceneSafeKeys::HashHeaderData(columnType, columnNumber),
                                                         SceneSafeKeys::HashHeaderData(rowType, rowNumber));
    QPointer<cSceneSafeCell>& held = mTables[category][key];
    if (held && held != cell)
        mKeys.erase(held.data());
    held = cell;
    mKeys.emplace(cell, sEntry{category, key});
}

void cUISceneSafeManager::RemoveLeafCell(cSceneSafeCell* cell)
{
    auto entered = mKeys.find(cell);
    if (entered == mKeys.end())
        return;
    auto table = mTables.find(entered->second.mCategory);
    if (table != mTables.end())
    {
        auto held = table->second.find(entered->second.mCell);
        if (held != table->second.end() && held->second == cell)
            table->second.erase(held);
    }
    mKeys.erase(entered);
}

cSceneSafeCell* cUISceneSafeManager::GetCell(std::type_index category, unsigned char columnType,
                                             unsigned char columnNumber, unsigned char rowType,
                                             unsigned char rowNumber) const
{
    const tCellTable* table = GetCells(category);
    if (!table)
        return nullptr;
    auto held = table->find(SceneSafeKeys::HashHeaderPair(SceneSafeKeys::HashHeaderData(columnType, columnNumber),
                                                          SceneSafeKeys::HashHeaderData(rowType, rowNumber)));
    return held == table->end() ? nullptr : held->second.data();
}

const cUISceneSafeManager::tCellTable* cUISceneSafeManager::GetCells(std::type_index category) const
{
    auto table = mTables.find(category);
    return table == mTables.end() ? nullptr : &table->second;
}

SafesTypes::eMixSafeRowType cUISceneSafeManager::GetMixTypeAndOffset(UBYTE mix, UBYTE& offset,
                                                                     const sMixerConfigurationSettings& mixer)
{
    using SafesTypes::eMixSafeRowType;
    if (mixer.IsMixChannelStereo(mix) && !mixer.IsMixChannelStereoLHS(mix))
        return eMixSafeRowType::NoRow;
    offset = mixer.GetChannelStripTypeNumberFromMixNumber(mix);
    switch (mixer.GetChannelStripTypeFromMixNumber(mix))
    {
    case eChannelStripNone:
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
        return eMixSafeRowType::NoRow;
    case eChannelStripMonoGroup:
        return eMixSafeRowType::MonoGroup;
    case eChannelStripStereoGroup:
        return eMixSafeRowType::StereoGroup;
    case eChannelStripMonoAux:
        return eMixSafeRowType::MonoAux;
    case eChannelStripStereoAux:
        return eMixSafeRowType::StereoAux;
    case eChannelStripMain:
        return eMixSafeRowType::Main;
    case eChannelStripMonoMatrix:
        return eMixSafeRowType::MonoMatrix;
    case eChannelStripStereoMatrix:
        return eMixSafeRowType::StereoMatrix;
    default:
        break;
    }
    KV_ERR("Not a valid mix type");
    return eMixSafeRowType::NoRow;
}

SafesTypes::eSocketSafeRowType cUISceneSafeManager::GetRowTypeAndOffset(int location, int number, UBYTE& offset)
{
    using SafesTypes::eSocketSafeRowType;
    // The first row of the location and how many rows of eight it has.
    int first = -1;
    int rows = 1;
    switch (location)
    {
    case cSocket::LOC_SURFACE_LOCAL:
        first = number < 8 ? int(eSocketSafeRowType::SurfaceLocal) : -1;
        break;
    case cSocket::LOC_SURFACE_DRAVEX:
        first = int(eSocketSafeRowType::SurfaceExpanderFirst);
        rows = 4;
        break;
    case cSocket::LOC_TARVEX_LOCAL:
        first = int(eSocketSafeRowType::EngineLocal);
        break;
    case cSocket::LOC_TARVEX_DRAVEX_12:
        first = int(eSocketSafeRowType::EngineExpander12First);
        rows = 4;
        break;
    case cSocket::LOC_TARVEX_DRAVEX_34:
        first = int(eSocketSafeRowType::EngineExpander34First);
        rows = 4;
        break;
    default:
        break;
    }
    if (first < 0 || number < 0)
    {
        KV_ERR("Socket type doesn't have a preamp");
        return eSocketSafeRowType::NoRow;
    }
    if (rows == 1)
    {
        offset = UBYTE(number);
        return eSocketSafeRowType(first);
    }
    const int row = std::min(number / 8, rows - 1);
    offset = UBYTE(number - 8 * row);
    return eSocketSafeRowType(first + row);
}
