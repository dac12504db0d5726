/*
 * Carries headers over a rebuild by mark and sweep. MarkAllOrphan flags all the headers held, the
 * GetOrCreate calls adopt those still wanted or make new ones, and DeleteOrphans drops what nobody
 * asked for, so the three have to run in that order. A group is filed twice: in the same table as
 * the plain headers under its own key, and in a multi-hash under the key its children give, which
 * is how the next rebuild finds it.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesNodeTables.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"

#include <algorithm>

cSafesNodeTables::cSafesNodeTables(QObject* model)
    : mModel(model)
{
}

cSceneSafeHeader* cSafesNodeTables::GetOrCreateColumnHeader(unsigned char type, int number, const QString& displayName,
                                                            const tMakeHeader& make)
{
    return GetOrCreate(mColumns, type, number, displayName, make);
}

cSceneSafeHeader* cSafesNodeTables::GetOrCreateRowHeader(unsigned char type, int number, const QString& displayName,
                                                         const tMakeHeader& make)
{
    return GetOrCreate(mRows, type, number, displayName, make);
}

cSceneSafeHeader* cSafesNodeTables::GetOrCreate(tTable& table, unsigned char type, int number,
                                                const QString& displayName, const tMakeHeader& make)
{
    // Checked before the cast to unsigned char below: 256 would narrow to 0 there and give the key
    // of header 0.
    if (!SceneSafeKeys::IsValidHeaderNumber(number))
    {
        KV_ERR("Scene safes header %s of type %d refused: number %d is not below %d", qPrintable(displayName),
               int(type), number, SceneSafeKeys::cFirstRefusedNumber);
        return nullptr;
    }
    const quint32 key = SceneSafeKeys::HashHeaderData(type, static_cast<unsigned char>(number));
    // A null result means either no entry or a header deleted elsewhere. Both lead to make, and
    // the insert then replaces the dead entry.
    if (cSceneSafeHeader* header = table.value(key))
    {
        if (header->IsOrphan())
            header->adopt();
        header->setDisplayName(displayName);
        return header;
    }
    cSceneSafeHeader* header = make(mModel);
    // When make returns null nothing is stored or counted, so the next call for this key tries
    // again.
    if (header)
    {
        table.insert(key, header);
        ++mCreated;
    }
    return header;
}

cSceneSafeHeader* cSafesNodeTables::GetOrCreateColumnGroup(quint32 key, const QVector<cSceneSafeNode*>& children,
                                                           const QString& displayName, const tMakeGroup& make)
{
    return GetOrCreateGroup(mColumns, mColumnGroups, key, children, displayName, make);
}

cSceneSafeHeader* cSafesNodeTables::GetOrCreateRowGroup(quint32 key, const QVector<cSceneSafeNode*>& children,
                                                        const QString& displayName, const tMakeGroup& make)
{
    return GetOrCreateGroup(mRows, mRowGroups, key, children, displayName, make);
}

cSceneSafeHeader* cSafesNodeTables::GetOrCreateGroup(tTable& table, tGroups& groups, quint32 key,
                                                     const QVector<cSceneSafeNode*>& children,
                                                     const QString& displayName, const tMakeGroup& make)
{
    // A multi-hash keeps entries of equal key next to each other, so the walk ends at the first
    // different key.
    for (auto held = groups.constFind(key); held != groups.constEnd() && held.key() == key; ++held)
    {
        cSceneSafeHeader* group = held.value();
        if (!group || !group->HasGroupChildren(children))
            continue;
        if (group->IsOrphan())
            group->adopt();
        // A rebuild may have taken the children from under the group (see MarkTreeOrphan), so a
        // reused group has to claim them again.
        group->ReattachGroupChildren();
        group->setDisplayName(displayName);
        return group;
    }
    // The own key must be free in the table shared with plain headers, and is never 0, not even
    // after wrapping. With key 500 taken and 501 free, the group is filed under 501 in the table
    // but under 500 in the groups, where the same children lead to it again.
    quint32 own = key;
    while (table.value(own) || own == 0)
        ++own;
    cSceneSafeHeader* group = make(mModel, own);
    if (group)
    {
        table.insert(own, group);
        groups.insert(key, group);
        ++mCreated;
    }
    return group;
}

void cSafesNodeTables::MarkAllOrphan()
{
    mCreated = 0;
    // Groups are in these tables too, so the group indexes need no pass of their own.
    for (tTable* table : {&mColumns, &mRows})
    {
        for (const QPointer<cSceneSafeHeader>& header : *table)
        {
            if (header)
                header->MarkOrphan();
        }
    }
}

int cSafesNodeTables::DeleteOrphans()
{
    return DeleteOrphans(mColumns, mColumnGroups) + DeleteOrphans(mRows, mRowGroups);
}

int cSafesNodeTables::DeleteOrphans(tTable& table, tGroups& groups)
{
    for (auto held = groups.begin(); held != groups.end();)
    {
        if (held.value() && !held.value()->IsOrphan())
            ++held;
        else
            held = groups.erase(held);
    }
    // Groups go before the headers below them.
    QList<cSceneSafeNode*> purged;
    for (auto held = table.begin(); held != table.end();)
    {
        cSceneSafeHeader* header = held.value();
        if (header && !header->IsOrphan())
        {
            ++held;
            continue;
        }
        purged.append(header);
        held = table.erase(held);
    }
    // Counted before the nulls are removed: three orphans and one entry whose header was already
    // gone give 4, with three headers deleted.
    const int count = purged.size();
    purged.removeAll(nullptr);
    std::stable_partition(purged.begin(), purged.end(), [](const cSceneSafeNode* header) {
        return static_cast<const cSceneSafeHeader*>(header)->IsGroup();
    });
    cSceneSafeNode::DeleteLaterTogether(purged, mModel);
    return count;
}

QVector<quint32> cSafesNodeTables::SortedKeys(const tTable& table)
{
    QVector<quint32> keys;
    keys.reserve(table.size());
    for (auto held = table.cbegin(); held != table.cend(); ++held)
    {
        if (held.value())
            keys.append(held.key());
    }
    // QHash has no fixed order, so sorting makes the result repeatable. Entries with a deleted
    // header are left out, so the list can be shorter than the table.
    std::sort(keys.begin(), keys.end());
    return keys;
}
