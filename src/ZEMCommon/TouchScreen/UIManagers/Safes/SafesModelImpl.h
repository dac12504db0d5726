#pragma once

// The typed form of a scene-safes category: headers that carry the
// category's own column or row type, cells that hand their headers back
// typed, the node manager that makes headers by type and number, and the
// model a category derives from. A category supplies its model name, which
// cells exist (CellExists, from its static rule) and its two header trees.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"

template<class tColumnType>
class cSceneSafeColumnHeaderImpl : public cSceneSafeColumnHeader
{
public:
    cSceneSafeColumnHeaderImpl(const QString& displayName, const QString& nodeName, tColumnType type,
                               unsigned char number, QObject* parent)
        : cSceneSafeColumnHeader(displayName, nodeName, static_cast<unsigned char>(type), number, parent)
    {
    }
    tColumnType GetType() const { return static_cast<tColumnType>(GetTypeByte()); }
};

template<class tRowType>
class cSceneSafeRowHeaderImpl : public cSceneSafeRowHeader
{
public:
    cSceneSafeRowHeaderImpl(const QString& displayName, const QString& nodeName, tRowType type, unsigned char number,
                            QObject* parent)
        : cSceneSafeRowHeader(displayName, nodeName, static_cast<unsigned char>(type), number, parent)
    {
    }
    tRowType GetType() const { return static_cast<tRowType>(GetTypeByte()); }
};

template<class tColumnType, class tRowType>
class cSceneSafeCellImpl : public cSceneSafeCell
{
public:
    using tColumnHeader = cSceneSafeColumnHeaderImpl<tColumnType>;
    using tRowHeader = cSceneSafeRowHeaderImpl<tRowType>;
    using cSceneSafeCell::cSceneSafeCell;

    tColumnHeader* GetTypedColumnHeader() const { return static_cast<tColumnHeader*>(GetColumnHeader()); }
    tRowHeader* GetTypedRowHeader() const { return static_cast<tRowHeader*>(GetRowHeader()); }
};

template<class tColumnType, class tRowType>
class cNodeManager
{
public:
    using tColumnHeader = cSceneSafeColumnHeaderImpl<tColumnType>;
    using tRowHeader = cSceneSafeRowHeaderImpl<tRowType>;

    explicit cNodeManager(cSafesNodeTables& tables)
        : mTables(tables)
    {
    }

    // The header of the key, renamed, or a new one; null for a number
    // outside 0..127.
    tColumnHeader* GetOrCreateColumnHeader(tColumnType type, int number, const QString& displayName,
                                           const QString& nodeName)
    {
        return static_cast<tColumnHeader*>(mTables.GetOrCreateColumnHeader(
            static_cast<unsigned char>(type), number, displayName, [&](QObject* model) -> cSceneSafeHeader* {
                return new tColumnHeader(displayName, nodeName, type, static_cast<unsigned char>(number), model);
            }));
    }
    tRowHeader* GetOrCreateRowHeader(tRowType type, int number, const QString& displayName, const QString& nodeName)
    {
        return static_cast<tRowHeader*>(mTables.GetOrCreateRowHeader(
            static_cast<unsigned char>(type), number, displayName, [&](QObject* model) -> cSceneSafeHeader* {
                return new tRowHeader(displayName, nodeName, type, static_cast<unsigned char>(number), model);
            }));
    }

private:
    cSafesNodeTables& mTables;
};

template<class tColumnType, class tRowType>
class cSafesModelImpl : public cSafesModelBase
{
public:
    using tColumnHeader = cSceneSafeColumnHeaderImpl<tColumnType>;
    using tRowHeader = cSceneSafeRowHeaderImpl<tRowType>;
    using tCell = cSceneSafeCellImpl<tColumnType, tRowType>;

protected:
    cSafesModelImpl(const QString& name, cUISceneSafeManager* manager, QObject* parent)
        : cSafesModelBase(name, manager, parent)
        , mNodes(NodeTables())
    {
    }

    cNodeManager<tColumnType, tRowType>& Nodes() { return mNodes; }
    // A category's cells are found by its two header types.
    std::type_index GetCategoryKey() const override
    {
        return std::type_index(typeid(SafesCategoryKey<tColumnType, tRowType>));
    }
    // Whether the leaf cell of the two types exists: the category's static rule.
    virtual bool CellExists(tColumnType column, tRowType row) const = 0;

    cSceneSafeCell* MakeLeafCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row) override
    {
        const bool exists =
            CellExists(static_cast<tColumnHeader*>(column)->GetType(), static_cast<tRowHeader*>(row)->GetType());
        return new tCell(column, row, exists, this);
    }
    cSceneSafeCell* MakeSummingCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row,
                                    const QList<cSceneSafeNode*>& children,
                                    cSceneSafeNode::eOrientation orientation) override
    {
        return new tCell(column, row, children, orientation, this);
    }

private:
    cNodeManager<tColumnType, tRowType> mNodes;
};
