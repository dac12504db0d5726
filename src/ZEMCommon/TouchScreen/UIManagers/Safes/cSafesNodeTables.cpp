#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesNodeTables.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"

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
    if (!SceneSafeKeys::IsValidHeaderNumber(number))
    {
        KV_ERR("Scene safes header %s of type %d refused: number %d is not below %d", qPrintable(displayName),
               int(type), number, SceneSafeKeys::cFirstRefusedNumber);
        return nullptr;
    }
    const quint32 key = SceneSafeKeys::HashHeaderData(type, static_cast<unsigned char>(number));
    if (cSceneSafeHeader* header = table.value(key))
    {
        if (header->IsOrphan())
            header->adopt();
        header->setName(displayName);
        return header;
    }
    cSceneSafeHeader* header = make(mModel);
    if (header)
        table.insert(key, header);
    return header;
}

void cSafesNodeTables::MarkAllOrphan()
{
    for (tTable* table : {&mColumns, &mRows})
    {
        for (const QPointer<cSceneSafeHeader>& header : *table)
        {
            if (header)
                header->MarkOrphan();
        }
    }
}

void cSafesNodeTables::DeleteOrphans()
{
    DeleteOrphans(mColumns);
    DeleteOrphans(mRows);
}

void cSafesNodeTables::DeleteOrphans(tTable& table)
{
    for (auto held = table.begin(); held != table.end();)
    {
        cSceneSafeHeader* header = held.value();
        if (header && !header->IsOrphan())
        {
            ++held;
            continue;
        }
        if (header)
        {
            header->Detach();
            header->deleteLater();
        }
        held = table.erase(held);
    }
}
