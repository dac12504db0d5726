#pragma once

// A cell of the scene-safes matrix: the pair of a column header and a row
// header (held weakly: a deleted header reads as null). A cell of two leaf
// headers is a leaf; a cell of a group header sums the cells below it up. The
// all cell is the one of the two root headers. GUI thread only.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"

class cSceneSafeCell : public cSceneSafeNode
{
    Q_OBJECT
    Q_PROPERTY(bool rowVisible READ rowVisible NOTIFY rowVisibleChanged)
    Q_PROPERTY(bool columnVisible READ columnVisible NOTIFY columnVisibleChanged)
    Q_PROPERTY(bool isAll READ IsAll NOTIFY allChanged)

public:
    // A leaf.
    cSceneSafeCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row, bool exists, QObject* parent = nullptr);
    // A cell summing children up along the orientation.
    cSceneSafeCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row, const QList<cSceneSafeNode*>& children,
                   eOrientation orientation, QObject* parent = nullptr);
    cSceneSafeColumnHeader* columnHeader() const { return mColumnHeader; }
    cSceneSafeRowHeader* rowHeader() const { return mRowHeader; }
    ~cSceneSafeCell() override;

    bool IsHeader() const override { return false; }
    QString debugInfo() const override;
    // The cells above and the two headers of the cell.
    void informParents(eEventType bit) override;

    cSceneSafeColumnHeader* GetColumnHeader() const { return mColumnHeader; }
    cSceneSafeRowHeader* GetRowHeader() const { return mRowHeader; }
    bool IsAll() const { return mAll; }
    void SetAll(bool all);

    bool rowVisible() const { return LineVisible(mRowHeader); }
    bool columnVisible() const { return LineVisible(mColumnHeader); }

    void Detach() override;

signals:
    void rowVisibleChanged();
    void columnVisibleChanged();
    void allChanged();

private:
    void Follow();
    bool LineVisible(const cSceneSafeHeader* header) const;

    friend class cSceneSafeHeader;

    QPointer<cSceneSafeColumnHeader> mColumnHeader;
    QPointer<cSceneSafeRowHeader> mRowHeader;
    bool mAll = false;
    // The two headers as they were given, for telling them apart also while
    // one is being destroyed; never read through.
    const cSceneSafeHeader* const mColumnSide;
    const cSceneSafeHeader* const mRowSide;
    // On which of its headers' lines the cell is (cColumnLine, cRowLine).
    quint8 mOnLines = 0;
    static constexpr quint8 cColumnLine = 1;
    static constexpr quint8 cRowLine = 2;
};
