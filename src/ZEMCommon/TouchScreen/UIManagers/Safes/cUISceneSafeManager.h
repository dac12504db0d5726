#pragma once

// The index of the scene-safes matrix's leaf cells: by category, column
// header type and number, and row header type and number, so that the
// recall-filter and safes forms find the cell of a filter. The models enter
// their leaf cells after every rebuild and take them out before they go; a
// cell deleted without that reads as null. It also keeps the mixer
// configuration the cells were made for, and after every rebuild it pairs the
// cells that show one setting in two categories (twins). Its owner may make
// the cells only when they are first looked up, and may let them go again
// while no view keeps them (made again at the next use). GUI thread only.

#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategoryTypes.h"

#include <QObject>
#include <QPointer>
#include <QSet>

#include <array>
#include <functional>
#include <typeindex>
#include <unordered_map>

template<class tColumn, class tRow>
struct SafesCategoryKey
{
};

class cChannelProxy;
class cChannelProxyManager;
class cSocket;
class cSceneSafeCell;
class cSocketManager;

class cUISceneSafeManager : public QObject
{
    Q_OBJECT
public:
    explicit cUISceneSafeManager(QObject* parent = nullptr);
    ~cUISceneSafeManager() override;

    void MixerConfigChanged(const sMixerConfigurationSettings& mixer);
    // The configuration the cells were made for (made first if due).
    const sMixerConfigurationSettings& GetMixerConfiguration() const;

    // make builds the cells, once, when they are first asked for: a lookup,
    // a table, the configuration or MakeCellsIfDue. Until then the index is
    // empty and the models have no trees.
    void MakeCellsOnFirstUse(std::function<void()> make);
    // Runs what MakeCellsOnFirstUse was given, on the manager's own thread
    // only, then tells CellsMade; nothing once it has run.
    void MakeCellsIfDue() const;
    // Whether the cells are still to be made (at their first use, or again
    // after they were given back).
    bool AreCellsDue() const { return bool(mMakeCells); }

    // A view keeps the cells while it shows them or may show them soon;
    // giveBack lets them go (and makes them due again) once no view keeps
    // them. A user that goes stops keeping them.
    void GiveCellsBackWith(std::function<void()> giveBack);
    void KeepCells(const QObject* user, bool keep);
    // Nothing while a view keeps them or they are not made.
    void GiveBackCellsUnlessKept();

    // Run after every rebuild of the models, in this order: the twins fixed
    // by the configuration (an input's send in its bus's row, a member in its
    // DCA's or mute group's row), those that follow patching (a channel's
    // preamp and its socket's, which also follow later patch changes and the
    // expanders' presence) and the mains' pan cells.
    void SetStaticTwins();
    void SetDynamicTwins(const cChannelProxyManager& proxies, const cSocketManager& sockets);
    void UpdateMainPans(const cChannelProxyManager& proxies, const sMixerConfigurationSettings& mixer);

    // Each becomes the other's unique twin; nothing unless both are there.
    static void PairCells(cSceneSafeCell* a, cSceneSafeCell* b);
    void UpdateInputChannelPreampTwin(cChannelProxy* proxy);
    void UpdateMixChannelPreampTwin(cChannelProxy* proxy);
    void UpdateSocketPreamp(cSocket* socket);
    // The socket's cell becomes the channel cell's unique twin (a socket may
    // feed several channels) and gives it its existence and states; a socket
    // without a preamp cell leaves the channel cell without twin, not existing.
    void PairPreampWithChannel(cSocket* socket, cSceneSafeCell* cell);

    // category: what gives the category's header types their meaning (the
    // category's pair of type enumerations, SafesCategoryKey).
    void AddLeafCell(std::type_index category, unsigned char columnType, unsigned char columnNumber,
                     unsigned char rowType, unsigned char rowNumber, cSceneSafeCell* cell);
    // The cell leaves the category's table under its cell key
    // (SceneSafeKeys::HashHeaderPair); nothing when another cell is there.
    void RemoveLeafCell(std::type_index category, qulonglong key, const cSceneSafeCell* cell);
    // Every cell leaves the index at once, before all of them go.
    void RemoveAllLeafCells();
    // Room for count leaf cells of the category, entered again or anew.
    void ReserveLeafCells(std::type_index category, int count);
    // Null when there is none.
    cSceneSafeCell* GetCell(std::type_index category, unsigned char columnType, unsigned char columnNumber,
                            unsigned char rowType, unsigned char rowNumber) const;
    // By a category model's class.
    template<class tCategory, class tColumn, class tRow>
    cSceneSafeCell* GetCell(tColumn columnType, int columnNumber, tRow rowType, int rowNumber) const
    {
        return GetCell(std::type_index(typeid(tCategory)), static_cast<unsigned char>(columnType),
                       static_cast<unsigned char>(columnNumber), static_cast<unsigned char>(rowType),
                       static_cast<unsigned char>(rowNumber));
    }
    // By the category's own column and row types; never inserts.
    template<class tColumn, class tRow>
    cSceneSafeCell* GetCell(tColumn columnType, int columnNumber, tRow rowType, int rowNumber) const
    {
        return GetCell<SafesCategoryKey<tColumn, tRow>>(columnType, columnNumber, rowType, rowNumber);
    }

    // One category's cells by cell key (SceneSafeKeys::HashHeaderPair of the
    // two header keys); null for a category without cells. For walks that
    // look many cells of one category up.
    using tCellTable = std::unordered_map<qulonglong, QPointer<cSceneSafeCell>>;
    const tCellTable* GetCells(std::type_index category) const;
    template<class tColumn, class tRow>
    const tCellTable* GetCells() const
    {
        return GetCells(std::type_index(typeid(SafesCategoryKey<tColumn, tRow>)));
    }
    int GetNumberOfLeafCells() const;

    // The row of a mix number: NoRow (8) for the right-hand member of a stereo
    // bus, an FX send or a strip type without a row (traced); otherwise
    // offset becomes the mix's number within its strip type.
    static SafesTypes::eMixSafeRowType GetMixTypeAndOffset(UBYTE mix, UBYTE& offset,
                                                           const sMixerConfigurationSettings& mixer);
    // The row of a preamp socket: NoRow (14), traced, for a location without
    // preamp rows; otherwise offset becomes the socket's place in its row.
    static SafesTypes::eSocketSafeRowType GetRowTypeAndOffset(int location, int number, UBYTE& offset);

signals:
    // The cells were made at their use; what lives only in a filter while
    // they are not there (the global safes received meanwhile) goes in now.
    void CellsMade();

private slots:
    void UpdateInputChannelPreampTwinSlot();
    void UpdateMixChannelPreampTwinSlot();
    void UpdateSocketPreampSlot();

private:
    cSceneSafeCell* GetSocketCell(const cSocket* socket) const;
    // The category's table, null when it has none unless create is set.
    tCellTable* FindTable(std::type_index category, bool create) const;

    sMixerConfigurationSettings mMixer;
    mutable std::function<void()> mMakeCells;
    std::function<void()> mGiveBackCells;
    QSet<const QObject*> mKeepers;
    // Never erased from: a table stays where it is.
    mutable std::unordered_map<std::type_index, tCellTable> mTables;
    // The tables last found: a model enters one category's cells many in a
    // row, the twins and walks read a few categories by turns, and finding a
    // category in the map hashes a long type name.
    struct sRecentTable
    {
        std::type_index mCategory{typeid(void)};
        tCellTable* mTable = nullptr;
    };
    mutable std::array<sRecentTable, 4> mRecentTables;
    mutable std::size_t mNextRecent = 0;
};
