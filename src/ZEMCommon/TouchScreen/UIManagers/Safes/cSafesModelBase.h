#pragma once

// The work every scene-safes model shares: rebuilding its header trees and
// its cells in place. A category supplies its trees (through its node
// tables) and its cells; the base keeps every header and cell whose key is
// unchanged, makes the new ones, deletes the rest through the event loop,
// finds the all cell and enters the leaf cells in the scene-safe manager's
// index. GUI thread only.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesNodeTables.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeNode.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QVector>

#include <optional>
#include <typeindex>

class cSceneSafeColumnHeader;
class cSceneSafeRowHeader;
class cUISceneSafeManager;

class cSafesModelBase : public cSafesModel
{
    Q_OBJECT
public:
    ~cSafesModelBase() override;

    QString name() const override { return mName; }
    QList<QObject*> cells() const override;
    cSceneSafeNode* columns() const override;
    cSceneSafeNode* rows() const override;
    cSceneSafeCell* allNode() const override;
    void Rebuild(const cChannelProxyManager& proxies, const cSurfaceHardwareDiscoveryBase& hardware) override;
    QString GetCellNameForHash(qulonglong key) const override;

    const QVector<cSceneSafeCell*>& GetCells() const { return mCells; }
    // Null when the model holds no cell of the two headers.
    cSceneSafeCell* GetCell(const cSceneSafeColumnHeader* column, const cSceneSafeRowHeader* row) const;
    const cSafesNodeTables& GetNodeTables() const { return mTables; }
    // Its nodes were retired with those of the models beside it, before all
    // of them go: it does not look for them again as it goes.
    void NodesRetired() { mNodesRetired = true; }
    // Lets its trees and cells go (through the event loop, out of the
    // scene-safe manager's index at once) and keeps what they held of their
    // own: the leaf cells' three aspects and the headers unfolded. The model
    // is empty until its next rebuild, which makes them again as they were.
    void GiveBackTrees();

protected:
    cSafesModelBase(const QString& name, cUISceneSafeManager* manager, QObject* parent);

    // The roots of freshly built trees, made through the node tables.
    virtual cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager& proxies,
                                                  const cSurfaceHardwareDiscoveryBase& hardware) = 0;
    virtual cSceneSafeRowHeader* CreateRows(const cChannelProxyManager& proxies,
                                            const cSurfaceHardwareDiscoveryBase& hardware) = 0;
    virtual cSceneSafeCell* MakeLeafCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row) = 0;
    virtual cSceneSafeCell* MakeSummingCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row,
                                            const QList<cSceneSafeNode*>& children,
                                            cSceneSafeNode::eOrientation orientation) = 0;

    cSafesNodeTables& NodeTables() { return mTables; }
    // Under which category the leaf cells enter the scene-safe manager.
    virtual std::type_index GetCategoryKey() const { return std::type_index(typeid(*this)); }

private:
    // Every header of both trees after its parent, in tree order.
    QVector<const QObject*> TreeShape() const;
    void CreateModel();
    void CreateCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row);
    // The cell of the two headers, made if missing; child (if any) takes it
    // as its parent of the orientation.
    cSceneSafeCell* GetOrCreateCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row,
                                    cSceneSafeNode::eOrientation orientation, cSceneSafeNode* child);
    void CreateParents(cSceneSafeCell* cell);
    void DeleteOrphanCells();
    void SortCellsByKey();
    void FindAllCell();
    void IndexCells();
    // What GiveBackTrees kept, on the cells and headers of the same keys.
    void RestoreKept();

    const QString mName;
    cSafesNodeTables mTables;
    QPointer<cUISceneSafeManager> mSceneSafeManager;
    QPointer<cSceneSafeColumnHeader> mColumnRoot;
    QPointer<cSceneSafeRowHeader> mRowRoot;
    QPointer<cSceneSafeCell> mAllCell;
    // A cell's key, spread over the table: the plain hash of a 64-bit key
    // folds its halves together, which for a pair of header keys leaves
    // little more than the two xored, shared by many cells of one model.
    struct sCellKey
    {
        qulonglong mKey;
        bool operator==(sCellKey other) const { return mKey == other.mKey; }
        friend uint qHash(sCellKey key, uint seed = 0) { return uint((key.mKey * 0x9E3779B97F4A7C15ull) >> 32) ^ seed; }
    };
    QHash<sCellKey, cSceneSafeCell*> mCellTable;
    QVector<cSceneSafeCell*> mCells;
    // The trees the cells were last made for.
    QVector<const QObject*> mShape;
    bool mNodesRetired = false;
    // What the trees given back held: the leaf cells' aspects (two bits
    // each) by cell key, where any of them was not Off, and the header keys
    // of the unfolded headers.
    struct sKept
    {
        QHash<qulonglong, quint8> mCells;
        QSet<quint32> mUnfoldedColumns;
        QSet<quint32> mUnfoldedRows;
    };
    sKept mKept;
    // The category its leaf cells entered the scene-safe manager under, for
    // taking them out again (also while the model is destroyed, when the
    // category can no longer be asked for); a leaf cell's key there is its
    // key in mCellTable, both made of its two leaf headers' types and numbers.
    std::optional<std::type_index> mIndexedAs;
};
