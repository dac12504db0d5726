#pragma once

// What the advanced setup drawing shows of one strip of an IP controller:
// one colour-and-text object per control, in control order. The drawing's
// widget fills the objects; QML reads them. GUI thread only.

#include "KVNet/Core/KVTypes.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

class cChannel;

class cColourAndTextObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor colour MEMBER mColour NOTIFY ColourChanged)
    Q_PROPERTY(QString text1 MEMBER mText1 NOTIFY Text1Changed)
    Q_PROPERTY(QString text2 MEMBER mText2 NOTIFY Text2Changed)

public:
    explicit cColourAndTextObject(QObject* parent);

    // Written by the user of the object, who emits the matching signal.
    QColor mColour{0, 0, 0, 0};
    QString mText1;
    QString mText2;
    // The channel whose colour the object follows, or null.
    cChannel* mColourSource = nullptr;

signals:
    void ColourChanged();
    void Text1Changed();
    void Text2Changed();

public slots:
    // Emits ColourChanged also when the colour stays.
    void SetColour(QColor colour);
};

class cIPCtlrStripBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> colourAndTextObjects MEMBER colourAndTextObjects CONSTANT)

public:
    // count objects, children of the back end; no parent of its own.
    explicit cIPCtlrStripBackend(UBYTE count);
    ~cIPCtlrStripBackend() override;

    QList<QObject*> colourAndTextObjects;
};
