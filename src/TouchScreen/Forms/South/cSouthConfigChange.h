#pragma once

// One edit of a South view list (add, remove, move or change a view), with a
// copy of the view's configuration as it was when the edit was made, and the
// compaction of a list of edits into the shortest list with the same effect:
// a view added and removed again costs nothing, several changes of one view
// rebuild it once.
//
// A list's meaning: from the views as they stood when it was last emptied,
// apply the entries in order; each entry's rows refer to the list just
// before it is applied. A Move's second row is the view's final index.

#include <QList>
#include <QString>

#include <memory>

class cSouthConfigDataBase;

class cSouthConfigChange
{
public:
    enum eTask : int
    {
        Add = 0,
        Remove = 1,
        Move = 2,
        Change = 3,
    };

    cSouthConfigChange(eTask task, const cSouthConfigDataBase* data, int row, int secondRow = -1);
    cSouthConfigChange(const cSouthConfigChange& other);
    cSouthConfigChange& operator=(const cSouthConfigChange& other);
    virtual ~cSouthConfigChange();

    void Copy(const cSouthConfigChange& other);

    eTask GetTask() const { return mTask; }
    const cSouthConfigDataBase* GetData() const { return mData.get(); }
    int GetRow() const { return mRow; }
    int GetSecondRow() const { return mSecondRow; }

    static QList<cSouthConfigChange> Compact(const QList<cSouthConfigChange>& changes);
    // Zero, one or two entries with the effect of first, then second.
    static QList<cSouthConfigChange> Merge(const cSouthConfigChange& first, const cSouthConfigChange& second);

    QString Describe() const;
    static QString DescribeResult(const QList<cSouthConfigChange>& changes);
    // A trace line per entry under title; changes nothing.
    static void DebugPrintChangeList(const QString& title, const QList<cSouthConfigChange>& changes);

    // Whether the two entries, applied in either order, have the same
    // effect; result says whether that could be decided.
    static bool Commute(const cSouthConfigChange& first, const cSouthConfigChange& second, bool& result);

private:
    eTask mTask;
    std::unique_ptr<cSouthConfigDataBase> mData;
    int mRow;
    int mSecondRow;
};
