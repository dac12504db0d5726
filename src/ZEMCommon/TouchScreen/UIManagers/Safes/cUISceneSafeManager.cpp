#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"

#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"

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

cUISceneSafeManager::sKey cUISceneSafeManager::Key(std::type_index category, unsigned char columnType,
                                                   unsigned char columnNumber, unsigned char rowType,
                                                   unsigned char rowNumber)
{
    return sKey{category, SceneSafeKeys::HashHeaderPair(SceneSafeKeys::HashHeaderData(columnType, columnNumber),
                                                        SceneSafeKeys::HashHeaderData(rowType, rowNumber))};
}

void cUISceneSafeManager::AddLeafCell(std::type_index category, unsigned char columnType, unsigned char columnNumber,
                                      unsigned char rowType, unsigned char rowNumber, cSceneSafeCell* cell)
{
    if (!cell)
        return;
    RemoveLeafCell(cell);
    const sKey key = Key(category, columnType, columnNumber, rowType, rowNumber);
    auto held = mCells.find(key);
    if (held != mCells.end() && held->second && held->second != cell)
        mKeys.erase(held->second.data());
    mCells[key] = cell;
    mKeys.emplace(cell, key);
}

void cUISceneSafeManager::RemoveLeafCell(cSceneSafeCell* cell)
{
    auto entered = mKeys.find(cell);
    if (entered == mKeys.end())
        return;
    auto held = mCells.find(entered->second);
    if (held != mCells.end() && held->second == cell)
        mCells.erase(held);
    mKeys.erase(entered);
}

cSceneSafeCell* cUISceneSafeManager::GetCell(std::type_index category, unsigned char columnType,
                                             unsigned char columnNumber, unsigned char rowType,
                                             unsigned char rowNumber) const
{
    auto held = mCells.find(Key(category, columnType, columnNumber, rowType, rowNumber));
    return held == mCells.end() ? nullptr : held->second.data();
}
