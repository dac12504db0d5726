/*
 * Translates between stored settings, card identifiers or unit type codes, and positions in the
 * lists that QML shows. The constructor builds the lists from the tables, and the Load methods
 * then turn stored values into positions. The setters go the other way: they write and sync the
 * settings before anything acts on them. A value that cannot be read is reported and replaced by a
 * default. New option cards take effect by a restart through the published host, while an expander
 * is handed to the running system at once.
 */
#include "ZEMEditor/OfflineSystem/cOfflineSystemManager.h"

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cSettingsDefaults.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMEditor/OfflineSystem/OfflineSystemTables.h"
#include "ZEMEditor/OfflineSystem/iOfflineSystemHost.h"

#include <QSettings>
#include <QStringList>
#include <QThread>
#include <QVariant>

namespace
{
// Shared by every manager in the process and not owned here. RequestRestart calls through it as it
// stands, so a host must be withdrawn before it is destroyed.
iOfflineSystemHost* gOfflineSystemHost = nullptr;

// Reads one stored list of option-card identifiers into count entries; what
// is missing or unreadable reads as an unset port.
void OfflineReadCardList(const QSettings& settings, const char* key, int count, QList<UBYTE>& idents)
{
    const QString name = QLatin1String(key);
    const QStringList stored = cSettingsDefaults::Read(settings, name).toStringList();
    if (stored.size() != count)
        KV_ERR("The setting %s holds %d entries instead of %d; missing ports read as unset", key,
               static_cast<int>(stored.size()), count);
    // Appends exactly count entries whatever was stored, because LoadOptionCards finds a port by
    // its position in idents. With a count of 3, the stored entries b and 3f give 11, 63 and 0; a
    // fourth stored entry would be reported above and then ignored.
    for (int i = 0; i < count; ++i)
    {
        UBYTE ident = OfflineSystem::cUnsetCardIdent;
        if (i < stored.size())
        {
            bool ok = false;
            const uint value = stored.at(i).trimmed().toUInt(&ok, 16);
            // The range is checked before the cast: a stored 103 is 259, which the cast would cut
            // to 3, the identifier of VOQ.
            if (ok && value <= 0xFF)
                ident = static_cast<UBYTE>(value);
            else
                KV_ERR("The setting %s holds '%s' for port %d, which is no card identifier; the port reads as unset",
                       key, qPrintable(stored.at(i)), i + 1);
        }
        idents.append(ident);
    }
}

// Has the running system take on the expander of a port at once: ports 0 and
// 1 are the engine rack's expanders 0 and 1, port 2 the surface's expander 0.
void OfflineLoadVirtualExpander(int port)
{
    // Declared first so that it lasts until the function returns, across both the look-up and the
    // call on the object found.
    cSyscallPollLocker dispatch;
    if (port < OfflineSystem::cTarvexExpanderPorts)
    {
        if (cDedodUriDiscoveryObject* engine = cDiscovery::Instance()->GetDedodUriDiscoveryObject())
            engine->LoadVirtualDravexDevice(static_cast<UBYTE>(port));
        else
            KV_ERR("No engine runs to take on expander port %d; it is used from the next start", port);
        return;
    }
    // The surface counts its expanders from 0, so port 2 becomes 2 - 2 = 0. The caller has already
    // checked that the port is within 0..2.
    if (cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        surface->LoadVirtualDravexDevice(static_cast<UBYTE>(port - OfflineSystem::cTarvexExpanderPorts));
    else
        KV_ERR("No surface runs to take on expander port %d; it is used from the next start", port);
}

// Writes base 16 without a prefix, the form OfflineReadCardList parses: identifier 18 is stored as
// 12 and 28 as 1c. The two must keep the same base, or stored lists change their meaning. The
// range asked for must lie within idents, as at() does not extend the list.
QStringList OfflineHexList(const QList<UBYTE>& idents, int first, int count)
{
    QStringList list;
    for (int i = first; i < first + count; ++i)
        list.append(QString::number(idents.at(i), 16));
    return list;
}
} // namespace

void cOfflineSystemManager::SetHost(iOfflineSystemHost* host)
{
    gOfflineSystemHost = host;
}

cOfflineSystemManager::cOfflineSystemManager(QObject* parent)
    : QObject(parent)
{
    using namespace OfflineSystem;
    // Each list is a child of the manager and is destroyed with it. Entries keep the order of the
    // table, since QML and the index members refer to them by position.
    mSurfaceTypes = new QQmlObjectListModel<cUnitType>(this);
    for (const sUnitTypeEntry& entry : cSurfaceTypes)
        mSurfaceTypes->append(new cUnitType(entry.mType, QLatin1String(entry.mName)));
    mTarvexTypes = new QQmlObjectListModel<cUnitType>(this);
    for (const sUnitTypeEntry& entry : cTarvexTypes)
        mTarvexTypes->append(new cUnitType(entry.mType, QLatin1String(entry.mName)));
    mIOPortCardTypes = new QQmlObjectListModel<cIOPortCardType>(this);
    for (const sCardEntry& entry : OfflineSystem::cIOPortCardTypes)
        mIOPortCardTypes->append(new cIOPortCardType(entry.mIdent, QLatin1String(entry.mName)));

    // Gives the vector its five entries, because LoadOptionCards assigns by index and does not
    // grow it. The zeros are replaced before the constructor ends.
    mOptionCardIndexes.fill(0, cIOPorts);
    mFerrunCardTypes = new QQmlObjectListModel<cFerrunCard>(this);
    for (const sCardEntry& entry : OfflineSystem::cFerrunCardTypes)
        mFerrunCardTypes->append(new cFerrunCard(entry.mIdent, QLatin1String(entry.mName)));

    // LoadFerrunDetails writes into these entries by port and slot, so all three ports and their
    // four slots must exist before it runs.
    for (int port = 0; port < cExpanderPorts; ++port)
    {
        mFerrunConnected.append(false);
        mFerrunCardIndexes.insert(port, QVector<int>(cExpanderSlots, 0));
    }

    // The loads come last because they search the lists filled above; against an empty list every
    // search would give -1. No outside object can be connected yet, so others must read the first
    // values rather than wait for a signal.
    LoadCurrentTarvexType();
    LoadCurrentSurfaceType();
    LoadOptionCards();
    LoadFerrunDetails();
}

cOfflineSystemManager::~cOfflineSystemManager() = default;

// This and the three getters below are defined here because the header only forward-declares the
// list template, and the conversion to its base class needs the full definition.
QQmlObjectListModelBase* cOfflineSystemManager::tarvexTypes() const
{
    return mTarvexTypes;
}

QQmlObjectListModelBase* cOfflineSystemManager::surfaceTypes() const
{
    return mSurfaceTypes;
}

QQmlObjectListModelBase* cOfflineSystemManager::ioPortCardTypes() const
{
    return mIOPortCardTypes;
}

QQmlObjectListModelBase* cOfflineSystemManager::ferrunCardTypes() const
{
    return mFerrunCardTypes;
}

// A missing setting counts as true, so the dialog shows until the user has chosen otherwise.
bool cOfflineSystemManager::showInitialSetup() const
{
    return ReadBool(QSettings(), QLatin1String(gSettingsKeyShowInitialSetup), true);
}

void cOfflineSystemManager::setShowInitialSetup(bool showInitialSetup)
{
    QSettings().setValue(QLatin1String(gSettingsKeyShowInitialSetup), showInitialSetup);
    emit showInitialSetupChanged(showInitialSetup);
}

// A missing setting is normal on a first start and gives the default silently; a value that is no
// number or lies outside first..last gives it with a report. The setting itself is not corrected,
// so a bad value is reported again at each read.
int cOfflineSystemManager::ReadTypeCode(const QSettings& settings, const char* key, int first, int last,
                                        int defaultCode)
{
    const QVariant stored = settings.value(QLatin1String(key));
    if (!stored.isValid())
        return defaultCode;
    bool ok = false;
    const int code = stored.toInt(&ok);
    // Both ends are included. The callers pass the kind's unknown type as last, so that code is
    // kept as stored rather than replaced by the default.
    if (ok && code >= first && code <= last)
        return code;
    KV_ERR("The setting %s holds '%s', which is no unit type of its kind; the default %d is used", key,
           qPrintable(stored.toString()), defaultCode);
    return defaultCode;
}

bool cOfflineSystemManager::ReadBool(const QSettings& settings, const QString& key, bool defaultValue)
{
    const QVariant stored = settings.value(key);
    if (!stored.isValid())
        return defaultValue;
    // A settings backend may return a real bool or, as with INI files, only text. Text is
    // therefore compared word by word below, because QVariant's own conversion would take any
    // other non-empty word as true.
    if (stored.type() == QVariant::Bool)
        return stored.toBool();
    const QString text = stored.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    KV_ERR("The setting %s holds '%s', which is no yes or no; the default is used", qPrintable(key),
           qPrintable(stored.toString()));
    return defaultValue;
}

// Gives -1 when the list has no such code, which QML combo boxes show as no selection. The search
// runs from the end, so of two entries with the same code the later one would win.
int cOfflineSystemManager::IndexOfType(const QQmlObjectListModel<cUnitType>* list, int code)
{
    for (int i = list->count() - 1; i >= 0; --i)
    {
        if (list->at(i)->type() == code)
            return i;
    }
    return -1;
}

// Identifiers are not positions: 28 is found at position 11. The unset identifier 0 is not in this
// list and gives -1, whereas "None" is a real entry, 63 at position 0.
int cOfflineSystemManager::IndexOfIOPortCard(UBYTE ident) const
{
    for (int i = mIOPortCardTypes->count() - 1; i >= 0; --i)
    {
        if (mIOPortCardTypes->at(i)->Ident() == ident)
            return i;
    }
    return -1;
}

// Here 0 is a real entry, "Empty" at position 0, so an empty slot has a valid position. Identifier
// 1, "Analogue In", is found at position 3.
int cOfflineSystemManager::IndexOfFerrunCard(UBYTE ident) const
{
    for (int i = mFerrunCardTypes->count() - 1; i >= 0; --i)
    {
        if (mFerrunCardTypes->at(i)->Ident() == ident)
            return i;
    }
    return -1;
}

// Keeps the code as well as the position, because a code can be within the accepted range and
// still have no list entry; the position is then -1 while the code stays available. The signal is
// sent even when nothing changed.
void cOfflineSystemManager::LoadCurrentTarvexType()
{
    using namespace OfflineSystem;
    mTarvexTypeCode =
        ReadTypeCode(QSettings(), gSettingsKeyTarvexID, cTarvexTypeFirst, cTarvexTypeUnknown, cTarvexTypeDefault);
    mCurrentTarvexType = IndexOfType(mTarvexTypes, mTarvexTypeCode);
    emit currentTarvexTypeChanged(mCurrentTarvexType);
}

void cOfflineSystemManager::LoadCurrentSurfaceType()
{
    using namespace OfflineSystem;
    mSurfaceTypeCode =
        ReadTypeCode(QSettings(), gSettingsKeyConsoleID, cSurfaceTypeFirst, cSurfaceTypeUnknown, cSurfaceTypeDefault);
    mCurrentSurfaceType = IndexOfType(mSurfaceTypes, mSurfaceTypeCode);
    emit currentSurfaceTypeChanged(mCurrentSurfaceType);
}

void cOfflineSystemManager::LoadOptionCards()
{
    // Each list is read on its own, so a list of the wrong length cannot move
    // the other unit's ports.
    const QSettings settings;
    // The two reads append 3 and then 2 entries, so positions 0..2 are the engine rack's ports and
    // 3 and 4 the surface's. Swapping the calls would give each unit the other's cards.
    QList<UBYTE> idents;
    OfflineReadCardList(settings, gSettingsKeyTarvexOptionCards, OfflineSystem::cTarvexIOPorts, idents);
    OfflineReadCardList(settings, gSettingsKeySurfaceOptionCards, OfflineSystem::cSurfaceIOPorts, idents);
    for (int port = 0; port < OfflineSystem::cIOPorts; ++port)
        mOptionCardIndexes[port] = IndexOfIOPortCard(idents.at(port));
}

void cOfflineSystemManager::LoadFerrunDetails()
{
    const QSettings settings;
    for (int port = 0; port < OfflineSystem::cExpanderPorts; ++port)
    {
        mFerrunConnected[port] = ReadBool(settings, cSettingsDefaults::FerrunConnectedKey(port), false);
        // A reference into the map, so the assignments below change the stored vector and not a
        // copy.
        QVector<int>& indexes = mFerrunCardIndexes[port];
        for (int slot = 0; slot < OfflineSystem::cExpanderSlots; ++slot)
        {
            const QString key = cSettingsDefaults::FerrunSlotCardIdKey(port, slot);
            const QVariant stored = settings.value(key);
            UBYTE ident = OfflineSystem::cEmptyExpanderSlot;
            if (stored.isValid())
            {
                bool ok = false;
                // Expander cards are stored as plain decimal numbers, one setting for each slot,
                // unlike the hexadecimal lists of the option cards. A stored 3 is "Digital In" and
                // gives position 1.
                const uint value = stored.toUInt(&ok);
                if (ok && value <= 0xFF)
                    ident = static_cast<UBYTE>(value);
                else
                    KV_ERR("The setting %s holds '%s', which is no card identifier; the slot reads as empty",
                           qPrintable(key), qPrintable(stored.toString()));
            }
            indexes[slot] = IndexOfFerrunCard(ident);
        }
    }
}

// Goes back from positions to identifiers through the same list that gave the positions: position
// 5 gives 11, Dante.
QList<UBYTE> cOfflineSystemManager::GetIOPortCardIdents() const
{
    QList<UBYTE> idents;
    for (int index : mOptionCardIndexes)
    {
        const cIOPortCardType* card = mIOPortCardTypes->at(index);
        idents.append(card ? card->Ident() : OfflineSystem::cUnsetCardIdent);
    }
    return idents;
}

int cOfflineSystemManager::currentOptionCardIndex(int Slot) const
{
    if (Slot < 1 || Slot > OfflineSystem::cIOPorts)
    {
        KV_ERR("There is no option-card port %d", Slot);
        return -1;
    }
    // QML counts these ports from 1 and the vector from 0, so port 4, the surface's first, is read
    // at position 3.
    return mOptionCardIndexes.at(Slot - 1);
}

bool cOfflineSystemManager::currentFerrunConnected(int Port) const
{
    if (Port < 0 || Port >= OfflineSystem::cExpanderPorts)
    {
        KV_ERR("There is no expander port %d", Port);
        return false;
    }
    return mFerrunConnected.at(Port);
}

int cOfflineSystemManager::currentFerrunCardIndex(int Port, int Slot) const
{
    if (Port < 0 || Port >= OfflineSystem::cExpanderPorts || Slot < 0 || Slot >= OfflineSystem::cExpanderSlots)
    {
        KV_ERR("There is no card slot %d on expander port %d", Slot, Port);
        return -1;
    }
    return mFerrunCardIndexes.value(Port).at(Slot);
}

// Reloads the codes and positions from the settings just written, so they pass the same checks as
// at start-up. setupSelected comes last, when both types are already up to date for whoever
// handles it.
void cOfflineSystemManager::setBasicOfflineSetup(int TarvexUnitType, int SurfaceUnitType, bool ShowDialogOnStartup)
{
    Q_ASSERT(QThread::currentThread() == thread());
    QSettings settings;
    settings.setValue(QLatin1String(gSettingsKeyTarvexID),
                      TarvexUnitType != 0 ? TarvexUnitType : OfflineSystem::cTarvexTypeDefault);
    settings.setValue(QLatin1String(gSettingsKeyConsoleID),
                      SurfaceUnitType != 0 ? SurfaceUnitType : OfflineSystem::cSurfaceTypeDefault);
    settings.setValue(QLatin1String(gSettingsKeyShowInitialSetup), ShowDialogOnStartup);
    settings.sync();
    LoadCurrentTarvexType();
    LoadCurrentSurfaceType();
    emit setupSelected();
}

void cOfflineSystemManager::setOfflineSetup(int TarvexUnitType, int SurfaceUnitType, cIOPortCardType* IOPortCard1,
                                            cIOPortCardType* IOPortCard2, cIOPortCardType* IOPortCard3,
                                            cIOPortCardType* IOPortCard4, cIOPortCardType* IOPortCard5)
{
    // A port with nothing chosen (a fresh choice shows no card) stays unset.
    QList<UBYTE> idents;
    // The order of the arguments is the order of the ports, which the list form relies on.
    for (const cIOPortCardType* card : {IOPortCard1, IOPortCard2, IOPortCard3, IOPortCard4, IOPortCard5})
        idents.append(card ? card->Ident() : OfflineSystem::cUnsetCardIdent);
    setOfflineSetup(TarvexUnitType != 0 ? TarvexUnitType : OfflineSystem::cTarvexTypeDefault,
                    SurfaceUnitType != 0 ? SurfaceUnitType : OfflineSystem::cSurfaceTypeDefault, idents);
}

// Slot counts from 0 here, unlike in currentOptionCardIndex. With a Zolbin and an Ulmix only slots
// 0 and 3 exist; with a Korrab and a Troskel all five do.
bool cOfflineSystemManager::HasIOPort(int TarvexUnitType, int SurfaceUnitType, int Slot)
{
    using namespace OfflineSystem;
    // The upper bound keeps the unknown type out of the one-port group, so a unit of unknown type
    // is treated as having all its ports.
    const bool singlePortTarvex = TarvexUnitType >= cFirstSinglePortTarvexType && TarvexUnitType < cTarvexTypeUnknown;
    const bool singlePortSurface =
        SurfaceUnitType >= cFirstSinglePortSurfaceType && SurfaceUnitType < cSurfaceTypeUnknown;
    if (Slot < 0 || Slot >= cIOPorts)
        return false;
    if (Slot < cTarvexIOPorts)
        return Slot == 0 || !singlePortTarvex;
    // Slot 3 is the surface's first port, which every surface has; only slot 4 depends on the
    // model.
    return Slot == cTarvexIOPorts || !singlePortSurface;
}

void cOfflineSystemManager::setOfflineSetup(int TarvexUnitType, int SurfaceUnitType,
                                            const QList<UBYTE>& IOPortCardIdents)
{
    Q_ASSERT(QThread::currentThread() == thread());
    using namespace OfflineSystem;
    // Entries beyond the fifth are dropped without a report; a short list is reported and filled
    // up below, so the loops that follow can index all five.
    QList<UBYTE> idents = IOPortCardIdents.mid(0, cIOPorts);
    if (idents.size() < cIOPorts)
    {
        KV_ERR("%d option-card identifiers given instead of %d; the others are stored unset",
               static_cast<int>(idents.size()), cIOPorts);
        while (idents.size() < cIOPorts)
            idents.append(cUnsetCardIdent);
    }
    // Overrides whatever was given for a port the models lack. For a Zolbin and an Ulmix, 11, 4,
    // 4, 3, 3 becomes 11, 63, 63, 3, 63, stored as b, 3f, 3f and 3, 3f.
    for (int slot = 0; slot < cIOPorts; ++slot)
        if (!HasIOPort(TarvexUnitType, SurfaceUnitType, slot))
            idents[slot] = cNoCardIdent;

    {
        QSettings settings;
        settings.setValue(QLatin1String(gSettingsKeyTarvexID), TarvexUnitType);
        settings.setValue(QLatin1String(gSettingsKeyConsoleID), SurfaceUnitType);
        settings.setValue(QLatin1String(gSettingsKeyTarvexOptionCards), OfflineHexList(idents, 0, cTarvexIOPorts));
        settings.setValue(QLatin1String(gSettingsKeySurfaceOptionCards),
                          OfflineHexList(idents, cTarvexIOPorts, cSurfaceIOPorts));
        // The restarted program reads the stored settings, so they must be written out before
        // RequestRestart is reached.
        settings.sync();
    }
    LoadCurrentTarvexType();
    LoadCurrentSurfaceType();
    RequestRestart();
}

// An invalid port returns before anything is written. Otherwise the connection and all four slots
// are overwritten, so a null card clears its slot rather than keeping the card stored there.
void cOfflineSystemManager::setFerrunSetup(int Port, bool Connected, cFerrunCard* Card1, cFerrunCard* Card2,
                                           cFerrunCard* Card3, cFerrunCard* Card4)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (Port < 0 || Port >= OfflineSystem::cExpanderPorts)
    {
        KV_ERR("There is no expander port %d; nothing is stored", Port);
        return;
    }
    {
        QSettings settings;
        settings.setValue(cSettingsDefaults::FerrunConnectedKey(Port), Connected);
        int slot = 0;
        for (const cFerrunCard* card : {Card1, Card2, Card3, Card4})
        {
            const uint ident = card ? card->Ident() : OfflineSystem::cEmptyExpanderSlot;
            settings.setValue(cSettingsDefaults::FerrunSlotCardIdKey(Port, slot++), ident);
        }
        settings.sync();
    }

    // Called after the settings are synced, so they already hold the new choice when the running
    // system takes on the expander. This also happens when Connected is false.
    OfflineLoadVirtualExpander(Port);
    LoadFerrunDetails();
}

// The settings are already stored when this is called, so without a host the choice is delayed but
// not lost.
void cOfflineSystemManager::RequestRestart()
{
    if (gOfflineSystemHost)
        gOfflineSystemHost->RequestApplicationRestart();
    else
        KV_ERR("No launcher to restart; the new offline system is used from the next start");
}
