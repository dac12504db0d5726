#pragma once

// One entry of the list of cards that a slot of an expander can hold.

#include "KVNet/Core/KVTypes.h"

#include <QObject>
#include <QString>

class cFerrunCard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ident READ ident CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    cFerrunCard(UBYTE ident, const QString& name, QObject* parent = nullptr)
        : QObject(parent)
        , mIdent(ident)
        , mName(name)
    {
    }

    int ident() const { return mIdent; }
    UBYTE Ident() const { return mIdent; }
    QString name() const { return mName; }

private:
    UBYTE mIdent;
    QString mName;
};
