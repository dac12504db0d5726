/*
 * Declares the row types that QML bindings and the grids' header strips read through one abstract
 * QObject. The base holds the properties and signals, and its virtual getters let the same binding
 * serve each kind of row, with defaults for the traits that few of them have. Each subclass hands
 * its object to the base and, except for FX rows, also keeps it as a typed pointer for its
 * getters. The object and kind never change during a row's life, so a different object needs a new
 * row.
 */
#pragma once

// One row of an I/O patch grid: a thin adapter over what the row stands for
// (a channel, one output of an FX unit, one side of a listen bus, or an
// input socket). It owns nothing, reads everything on demand and passes its
// object's changes on under its own signal names, for QML bindings. The
// static tables sort channel strips into the grids' row groupings.
//
// Threads: GUI thread.

#include "TouchScreen/Forms/IO/IOPatchModel.h"

#include "KVNet/Core/KVTypes.h"

#include <QColor>
#include <QObject>
#include <QString>

class cChannel;
class cPAFLObject;
class cSocket;

// raw and ChannelNumber are CONSTANT properties, so a binding reads them once and does not follow
// later changes.
class cIORow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY NameChanged)
    Q_PROPERTY(QString ShortName READ ShortName NOTIFY ShortNameChanged)
    Q_PROPERTY(QString part READ part NOTIFY partChanged)
    Q_PROPERTY(bool Stereo READ Stereo NOTIFY StereoChanged)
    Q_PROPERTY(bool LeftHandSide READ LeftHandSide NOTIFY LeftHandSideChanged)
    Q_PROPERTY(QColor Colour READ Colour NOTIFY ColourChanged)
    Q_PROPERTY(bool Visible READ Visible NOTIFY VisibleChanged)
    Q_PROPERTY(bool Assigned READ Assigned NOTIFY AssignedChanged)
    Q_PROPERTY(QString AssignmentString READ AssignmentString NOTIFY AssignmentStringChanged)
    Q_PROPERTY(QString ChannelNumber READ ChannelNumber CONSTANT)
    Q_PROPERTY(
        bool virtualInputActive READ virtualInputActive WRITE setVirtualInputActive NOTIFY virtualInputActiveChanged)
    Q_PROPERTY(QObject* raw READ raw CONSTANT)

public:
    // The object is stored as it comes, null included, and the row neither deletes nor reparents
    // it; parent is the row's own QObject owner.
    cIORow(QObject* object, int kind, QObject* parent);

    virtual QString name() const = 0;
    virtual QString ShortName() const = 0;
    virtual QString part() const { return QString(); }
    virtual bool Stereo() const = 0;
    // Header strips lay out by this: outside outputs grids a row that answers false does not
    // advance the line counter, so the next row takes the same line.
    virtual bool LeftHandSide() const = 0;
    virtual QColor Colour() const = 0;
    virtual bool Visible() const = 0;
    virtual int SourceType() const = 0;
    // Socket and Rack FX header strips also use this as the row's index in the strip, so it has to
    // follow the order in which their rows are made.
    virtual UBYTE SourceNumber() const = 0;
    virtual bool Assigned() const = 0;
    // Channel header strips key their row lookup by this pointer. It is null for an FX row built
    // without units.
    virtual QObject* raw() const = 0;
    virtual ePatchScreenGroupings Grouping() const = 0;
    // Null when nothing is assigned, when the grid's kind has no assignment, or when the
    // assignment does not lead to a socket.
    virtual cSocket* lookupAssignment() const = 0;
    virtual QString AssignmentString() const = 0;
    virtual QString ChannelNumber() const { return QString(); }
    virtual bool virtualInputActive() const { return false; }

    // The row's channel, when it stands for one.
    cChannel* Channel() const;

    // Groupings and texts by channel strip type.
    static ePatchScreenGroupings GetInputPatchDestinationType(int stripType);
    static ePatchScreenGroupings GetOutputPatchSourceType(int stripType);
    static int TranslateChannelStripTypeToAudioSourceType(int stripType);
    static QString GetChannelTypeName(int grouping);

public slots:
    // Does nothing in the base, so QML can write the property on any row.
    virtual void setVirtualInputActive(bool active);

signals:
    void NameChanged(QString name);
    void ShortNameChanged(QString shortName);
    void partChanged(QString part);
    void StereoChanged(bool stereo);
    void LeftHandSideChanged(bool leftHandSide);
    void ColourChanged(QColor colour);
    void VisibleChanged(bool visible);
    void AssignedChanged(bool assigned);
    void AssignmentStringChanged(QString assignment);
    void virtualInputActiveChanged();

protected:
    // Lifetime is the caller's concern: the pointer is not cleared when the object goes.
    QObject* const mObject;
    // The grid type for channel and listen-bus rows, the output for FX rows.
    const int mKind;
};

class cChannelIORow : public cIORow
{
    Q_OBJECT
public:
    cChannelIORow(cChannel* channel, ePatchingMatrixType type, QObject* parent = nullptr);
    QString name() const override;
    QString ShortName() const override;
    QString part() const override;
    bool Stereo() const override;
    bool LeftHandSide() const override;
    QColor Colour() const override;
    bool Visible() const override;
    int SourceType() const override;
    UBYTE SourceNumber() const override;
    bool Assigned() const override;
    QObject* raw() const override;
    ePatchScreenGroupings Grouping() const override;
    cSocket* lookupAssignment() const override;
    QString AssignmentString() const override;
    QString ChannelNumber() const override;
    bool virtualInputActive() const override;
    void setVirtualInputActive(bool active) override;

private:
    // The same object as mObject, kept typed to spare a cast in each getter; it is used without a
    // null test.
    cChannel* const mChannel;
};

// One of the two outputs of an FX unit; the output index lives in mKind, so the grid type is not
// known here.
class cFXUnitIORow : public cIORow
{
    Q_OBJECT
    Q_PROPERTY(QString UnitName READ UnitName NOTIFY UnitNameChanged)
    Q_PROPERTY(QString OutputName READ OutputName CONSTANT)
    Q_PROPERTY(int numberOfFXOuts READ numberOfFXOuts CONSTANT)
public:
    // units outlives the row.
    cFXUnitIORow(const iIOFXUnits* units, int unit, int output, QObject* parent = nullptr);
    // Ends the effect connection explicitly, since its handle is kept in mTypeConnection.
    ~cFXUnitIORow() override;
    QString name() const override;
    QString ShortName() const override;
    bool Stereo() const override { return false; }
    bool LeftHandSide() const override { return true; }
    QColor Colour() const override;
    bool Visible() const override { return true; }
    int SourceType() const override { return 28; }
    // Two numbers per unit: unit 3 with output 1 gives 7, which is also the row's place in the
    // Rack FX header strip.
    UBYTE SourceNumber() const override { return UBYTE(mUnit * 2 + mKind); }
    bool Assigned() const override { return false; }
    QObject* raw() const override;
    ePatchScreenGroupings Grouping() const override { return ePatchGroupingRackFX; }
    cSocket* lookupAssignment() const override { return nullptr; }
    QString AssignmentString() const override { return QString(); }
    QString UnitName() const;
    QString OutputName() const;
    // Agrees with the factor 2 in SourceNumber() and with the two rows made per unit; all three
    // have to change together.
    int numberOfFXOuts() const { return 2; }
    int UnitNumber() const { return mUnit; }
    static QColor UnitColour(int unit);

signals:
    void UnitNameChanged(QString unitName);

private slots:
    void FXUnitTypeChanged();

private:
    const iIOFXUnits* const mUnits;
    const int mUnit;
    // Stays empty when the row was built without units.
    QMetaObject::Connection mTypeConnection;
};

// One side of a stereo listen bus, hence Stereo() is fixed to true and the side comes from the
// bus.
class cPAFLIORow : public cIORow
{
    Q_OBJECT
public:
    cPAFLIORow(cPAFLObject* bus, ePatchingMatrixType type, QObject* parent = nullptr);
    QString name() const override;
    QString ShortName() const override;
    QString part() const override;
    bool Stereo() const override { return true; }
    bool LeftHandSide() const override;
    QColor Colour() const override;
    bool Visible() const override;
    int SourceType() const override { return 19; }
    UBYTE SourceNumber() const override;
    bool Assigned() const override;
    QObject* raw() const override;
    ePatchScreenGroupings Grouping() const override;
    cSocket* lookupAssignment() const override;
    QString AssignmentString() const override;

private:
    cPAFLObject* const mBus;
};

// An input socket used as a row. The kind passed to the base is 0 and no method here reads it.
class cSocketIORow : public cIORow
{
    Q_OBJECT
    Q_PROPERTY(int SocketIndex READ SocketIndex CONSTANT)
public:
    cSocketIORow(cSocket* socket, QObject* parent = nullptr);
    QString name() const override;
    QString ShortName() const override;
    bool Stereo() const override { return false; }
    // True for each socket, so the header strip gives every one its own line.
    bool LeftHandSide() const override { return true; }
    QColor Colour() const override { return QColor(255, 0, 0); }
    bool Visible() const override { return true; }
    int SourceType() const override { return 0; }
    UBYTE SourceNumber() const override;
    bool Assigned() const override;
    QObject* raw() const override;
    ePatchScreenGroupings Grouping() const override { return ePatchGroupingSocketSource; }
    // Stays null even when Assigned() is true, as a tie line is not reported as a row's
    // assignment.
    cSocket* lookupAssignment() const override { return nullptr; }
    QString AssignmentString() const override { return QString(); }
    int SocketIndex() const;

private:
    cSocket* const mSocket;
};
