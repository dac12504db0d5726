/*
 * Keeps one cUnitFinder per find string, relays their found and lost signals, and holds the units
 * found so far in mFoundUnits. mMutex guards that list only, so other threads may read it, while
 * mFinders has no lock and belongs to the thread that starts and stops finders. Signals go out
 * with the mutex released, because a slot may call back into the getters.
 */
#include "KVNet/QT/cMultiUnitFinder.h"

#include "KVNet/QT/cUnitFinder.h"

cMultiUnitFinder* gMultiUnitFinder = nullptr;

cMultiUnitFinder::cMultiUnitFinder(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<sUnit>("sUnit");
}

cMultiUnitFinder::~cMultiUnitFinder()
{
    if (gMultiUnitFinder == this)
        gMultiUnitFinder = nullptr;
}

cUnitFinder* cMultiUnitFinder::Finder(const QString& findString) const
{
    for (cUnitFinder* finder : mFinders)
        if (finder->GetFindString() == findString)
            return finder;
    return nullptr;
}

void cMultiUnitFinder::AddFinder(cUnitFinder* finder)
{
    // A null finder, or one whose string is already taken, is ignored and stays with the caller;
    // an accepted one becomes a child of this object.
    if (!finder || Finder(finder->GetFindString()))
        return;
    finder->setParent(this);
    connect(finder, &cUnitFinder::UnitFound, this, &cMultiUnitFinder::SingleUnitFound);
    connect(finder, &cUnitFinder::UnitLost, this, &cMultiUnitFinder::SingleUnitLost);
    mFinders.append(finder);
}

void cMultiUnitFinder::StartFindingUnits(const QString& findString)
{
    if (Finder(findString))
        return;
    AddFinder(new cUnitFinder(findString, this));
}

void cMultiUnitFinder::StopFindingUnits(const QString& findString)
{
    if (cUnitFinder* finder = Finder(findString))
    {
        // The finder goes first, so that it can report nothing new while its units are being
        // removed.
        mFinders.removeOne(finder);
        delete finder;
    }
    QMutexLocker lock(&mMutex);
    for (int i = 0; i < mFoundUnits.size();)
    {
        if (mFoundUnits[i].mFindString != findString)
        {
            ++i;
            continue;
        }
        // i stays put, as takeAt moves the next unit into its place: with units of strings A, B,
        // A, stopping A takes index 0, passes B, then takes index 1.
        const sUnit unit = mFoundUnits.takeAt(i);
        lock.unlock();
        Q_EMIT UnitLost(unit);
        lock.relock();
    }
}

void cMultiUnitFinder::StopFindingAllUnits()
{
    qDeleteAll(mFinders);
    mFinders.clear();
    QMutexLocker lock(&mMutex);
    while (!mFoundUnits.isEmpty())
    {
        const sUnit unit = mFoundUnits.takeFirst();
        lock.unlock();
        Q_EMIT UnitLost(unit);
        lock.relock();
    }
}

QList<sUnit> cMultiUnitFinder::GetFoundUnits() const
{
    QMutexLocker lock(&mMutex);
    return mFoundUnits;
}

QList<sUnit> cMultiUnitFinder::GetFoundUnitsOfFindString(const QString& findString) const
{
    QMutexLocker lock(&mMutex);
    QList<sUnit> result;
    for (const sUnit& unit : mFoundUnits)
        if (unit.mFindString == findString)
            result.append(unit);
    return result;
}

void cMultiUnitFinder::SingleUnitFound(sUnit Unit)
{
    {
        QMutexLocker lock(&mMutex);
        // Stored before the signal, so a listener that reads the list already sees the unit.
        mFoundUnits.append(Unit);
    }
    Q_EMIT UnitFound(Unit);
}

void cMultiUnitFinder::SingleUnitLost(sUnit Unit)
{
    {
        QMutexLocker lock(&mMutex);
        mFoundUnits.removeOne(Unit);
    }
    Q_EMIT UnitLost(Unit);
}
