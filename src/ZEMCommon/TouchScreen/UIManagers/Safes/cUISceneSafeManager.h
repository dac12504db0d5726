#pragma once

// The index of the scene-safes matrix's leaf cells: by category, column
// header type and number, and row header type and number, so that the
// recall-filter and safes forms find the cell of a filter. The models enter
// their leaf cells after every rebuild and take them out before they go; a
// cell deleted without that reads as null. It also keeps the mixer
// configuration the cells were made for, and after every rebuild it pairs the
// cells that show one setting in two categories (twins). GUI thread only.

#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QObject>
#include <QPointer>

#include <typeindex>
#include <unordered_map>

class cChannelProxyManager;
class cSceneSafeCell;
class cSocketManager;

class cUISceneSafeManager : public QObject
{
    Q_OBJECT
public:
    explicit cUISceneSafeManager(QObject* parent = nullptr);
    ~cUISceneSafeManager() override;

    void MixerConfigChanged(const sMixerConfigurationSettings& mixer);
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixer; }

    // Run after every rebuild of the models, in this order: the twins fixed
    // by the configuration (an input's send in its bus's row, a member in its
    // DCA's or mute group's row), those that follow patching (a channel's
    // preamp and its socket's) and the mains' pan cells. No category has
    // cells that show a setting twice yet: so far there is nothing to pair.
    void SetStaticTwins();
    void SetDynamicTwins(const cChannelProxyManager& proxies, const cSocketManager& sockets);
    void UpdateMainPans(const cChannelProxyManager& proxies, const sMixerConfigurationSettings& mixer);

    // category: the category model's class, which gives its header types
    // their meaning.
    void AddLeafCell(std::type_index category, unsigned char columnType, unsigned char columnNumber,
                     unsigned char rowType, unsigned char rowNumber, cSceneSafeCell* cell);
    void RemoveLeafCell(cSceneSafeCell* cell);
    // Null when there is none.
    cSceneSafeCell* GetCell(std::type_index category, unsigned char columnType, unsigned char columnNumber,
                            unsigned char rowType, unsigned char rowNumber) const;
    template<class tCategory, class tColumn, class tRow>
    cSceneSafeCell* GetCell(tColumn columnType, int columnNumber, tRow rowType, int rowNumber) const
    {
        return GetCell(std::type_index(typeid(tCategory)), static_cast<unsigned char>(columnType),
                       static_cast<unsigned char>(columnNumber), static_cast<unsigned char>(rowType),
                       static_cast<unsigned char>(rowNumber));
    }
    int GetNumberOfLeafCells() const { return int(mCells.size()); }

private:
    struct sKey
    {
        std::type_index mCategory;
        qulonglong mCell;
        bool operator==(const sKey& other) const { return mCategory == other.mCategory && mCell == other.mCell; }
    };
    struct sKeyHash
    {
        std::size_t operator()(const sKey& key) const
        {
            return key.mCategory.hash_code() ^ (std::hash<qulonglong>()(key.mCell) * 31u);
        }
    };
    static sKey Key(std::type_index category, unsigned char columnType, unsigned char columnNumber,
                    unsigned char rowType, unsigned char rowNumber);

    sMixerConfigurationSettings mMixer;
    std::unordered_map<sKey, QPointer<cSceneSafeCell>, sKeyHash> mCells;
    // Where each cell is entered, to take it out by its pointer.
    std::unordered_map<const cSceneSafeCell*, sKey> mKeys;
};
