#pragma once

// Runs one unit finder per find string and merges what they find into one
// list that other threads (the connection threads) may read.

#include "KVNet/QT/sUnit.h"

#include <QList>
#include <QMutex>
#include <QObject>

class cUnitFinder;

class cMultiUnitFinder : public QObject
{
    Q_OBJECT
public:
    explicit cMultiUnitFinder(QObject* parent = nullptr);
    ~cMultiUnitFinder() override;

    void StartFindingUnits(const QString& findString);
    void StopFindingUnits(const QString& findString);
    void StopFindingAllUnits();
    QList<sUnit> GetFoundUnits() const;
    QList<sUnit> GetFoundUnitsOfFindString(const QString& findString) const;
    // The finder of a find string, or null.
    cUnitFinder* Finder(const QString& findString) const;

    // Takes up a finder made elsewhere (tests point it at another network); a finder of that find string must not exist.
    void AddFinder(cUnitFinder* finder);

Q_SIGNALS:
    void UnitFound(sUnit Unit);
    void UnitLost(sUnit Unit);

public Q_SLOTS:
    virtual void SingleUnitFound(sUnit Unit);
    virtual void SingleUnitLost(sUnit Unit);

private:
    QList<cUnitFinder*> mFinders;
    QList<sUnit> mFoundUnits;
    mutable QMutex mMutex;
};

// The program's multi-finder; published by the launcher, read by the connection threads.
extern cMultiUnitFinder* gMultiUnitFinder;
