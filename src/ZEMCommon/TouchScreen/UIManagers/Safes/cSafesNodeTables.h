#pragma once

// The headers of one scene-safes model by key, one table for the column
// headers and one for the row headers. Getting a header by type and number
// hands back the one already made for the key (adopting it when a rebuild
// marked it orphan) or makes it, so that a header survives a rebuild
// whenever its key does. The headers are the model's QObject children.
// GUI thread only.

#include <QHash>
#include <QMultiHash>
#include <QVector>
#include <QPointer>
#include <QString>

#include <functional>

class QObject;
class cSceneSafeHeader;
class cSceneSafeNode;

class cSafesNodeTables
{
public:
    using tMakeHeader = std::function<cSceneSafeHeader*(QObject* model)>;

    explicit cSafesNodeTables(QObject* model);
    cSafesNodeTables(const cSafesNodeTables&) = delete;
    cSafesNodeTables& operator=(const cSafesNodeTables&) = delete;

    // Null, with a trace, for a number outside 0..127 (its key would be
    // another header's).
    cSceneSafeHeader* GetOrCreateColumnHeader(unsigned char type, int number, const QString& displayName,
                                              const tMakeHeader& make);
    cSceneSafeHeader* GetOrCreateRowHeader(unsigned char type, int number, const QString& displayName,
                                           const tMakeHeader& make);

    // The group over exactly these children (in any order) made for the key
    // before, or a new one. Keys are sums, so other children can give the
    // same key: a new group then takes the next key no header holds, and
    // keeps it as its own.
    using tMakeGroup = std::function<cSceneSafeHeader*(QObject* model, quint32 key)>;
    cSceneSafeHeader* GetOrCreateColumnGroup(quint32 key, const QVector<cSceneSafeNode*>& children,
                                             const QString& displayName, const tMakeGroup& make);
    cSceneSafeHeader* GetOrCreateRowGroup(quint32 key, const QVector<cSceneSafeNode*>& children,
                                          const QString& displayName, const tMakeGroup& make);

    void MarkAllOrphan();
    // Every header still orphan leaves its ties now, goes through the event
    // loop and leaves the tables; how many went.
    int DeleteOrphans();

    // Headers made since the tables were last marked orphan.
    int GetNumberOfCreated() const { return mCreated; }
    int GetNumberOfColumnHeaders() const { return mColumns.size(); }
    int GetNumberOfRowHeaders() const { return mRows.size(); }
    // The keys of the headers held, in ascending order.
    QVector<quint32> GetColumnKeys() const { return SortedKeys(mColumns); }
    QVector<quint32> GetRowKeys() const { return SortedKeys(mRows); }

private:
    using tTable = QHash<quint32, QPointer<cSceneSafeHeader>>;
    // Groups by the key their children give, which is not always their own.
    using tGroups = QMultiHash<quint32, QPointer<cSceneSafeHeader>>;
    cSceneSafeHeader* GetOrCreateGroup(tTable& table, tGroups& groups, quint32 key,
                                       const QVector<cSceneSafeNode*>& children, const QString& displayName,
                                       const tMakeGroup& make);
    cSceneSafeHeader* GetOrCreate(tTable& table, unsigned char type, int number, const QString& displayName,
                                  const tMakeHeader& make);
    int DeleteOrphans(tTable& table, tGroups& groups);
    static QVector<quint32> SortedKeys(const tTable& table);

    QObject* const mModel;
    tTable mColumns;
    tTable mRows;
    tGroups mColumnGroups;
    tGroups mRowGroups;
    int mCreated = 0;
};
