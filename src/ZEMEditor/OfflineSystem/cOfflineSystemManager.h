#pragma once

// Reads and writes the user's choice of offline system (engine-rack and
// surface models, the option cards in their five I/O ports, the three
// expanders and their cards) and offers it to QML as lists of the possible
// types. The settings are the state: every instance reads them when it is
// built and after each write. GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/qml/QQmlObjectListModelBase.h"
#include "ZEMEditor/OfflineSystem/cFerrunCard.h"
#include "ZEMEditor/OfflineSystem/cIOPortCardType.h"
#include "ZEMEditor/OfflineSystem/cUnitType.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QVector>

QT_BEGIN_NAMESPACE
class QSettings;
class QString;
class QVariant;
QT_END_NAMESPACE

template<class ItemType>
class QQmlObjectListModel;
class iOfflineSystemHost;

class cOfflineSystemManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModelBase* tarvexTypes READ tarvexTypes CONSTANT)
    Q_PROPERTY(int currentTarvexType READ currentTarvexType NOTIFY currentTarvexTypeChanged)
    Q_PROPERTY(QQmlObjectListModelBase* surfaceTypes READ surfaceTypes CONSTANT)
    Q_PROPERTY(int currentSurfaceType READ currentSurfaceType NOTIFY currentSurfaceTypeChanged)
    Q_PROPERTY(QQmlObjectListModelBase* ioPortCardTypes READ ioPortCardTypes CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* ferrunCardTypes READ ferrunCardTypes CONSTANT)
    Q_PROPERTY(bool showInitialSetup READ showInitialSetup WRITE setShowInitialSetup NOTIFY showInitialSetupChanged)

public:
    // The launcher publishes (or, with null, withdraws) what restarts the
    // program; without one, a restart is reported and skipped.
    static void SetHost(iOfflineSystemHost* host);

    explicit cOfflineSystemManager(QObject* parent = nullptr);
    ~cOfflineSystemManager() override;

    QQmlObjectListModelBase* tarvexTypes() const;
    QQmlObjectListModelBase* surfaceTypes() const;
    QQmlObjectListModelBase* ioPortCardTypes() const;
    QQmlObjectListModelBase* ferrunCardTypes() const;
    int currentTarvexType() const { return mCurrentTarvexType; }
    int currentSurfaceType() const { return mCurrentSurfaceType; }
    // Reads the setting anew each time.
    bool showInitialSetup() const;

    // The stored unit type codes, as other modules read them.
    int GetTarvexTypeCode() const { return mTarvexTypeCode; }
    int GetSurfaceTypeCode() const { return mSurfaceTypeCode; }
    // Five identifiers, port 1 first; 0 for a port with no known card.
    QList<UBYTE> GetIOPortCardIdents() const;

    // Whether the models have option-card port Slot + 1 (slots 0..2 the
    // Tarvex's, 3 and 4 the surface's): the one-port models lack the others.
    static bool HasIOPort(int TarvexUnitType, int SurfaceUnitType, int Slot);
    // Stores the models and the five card identifiers of ports 1..5 (missing
    // ones read as unset), forcing "None" into the ports a model lacks, and
    // restarts the program with them.
    void setOfflineSetup(int TarvexUnitType, int SurfaceUnitType, const QList<UBYTE>& IOPortCardIdents);

    // Stores the models and whether the start-up dialog shows; nothing else
    // is touched and nothing restarts. A type of 0 (nothing chosen) stores
    // that unit's default model.
    Q_INVOKABLE void setBasicOfflineSetup(int TarvexUnitType, int SurfaceUnitType, bool ShowDialogOnStartup);
    // As the list form, with the cards chosen in QML; a type of 0 stores the
    // default model and a missing card leaves its port unset.
    Q_INVOKABLE void setOfflineSetup(int TarvexUnitType, int SurfaceUnitType, cIOPortCardType* IOPortCard1,
                                     cIOPortCardType* IOPortCard2, cIOPortCardType* IOPortCard3,
                                     cIOPortCardType* IOPortCard4, cIOPortCardType* IOPortCard5);
    // Stores expander port 0..2 and its four cards (a missing card is
    // "Empty") and has the running system take it on at once.
    Q_INVOKABLE void setFerrunSetup(int Port, bool Connected, cFerrunCard* Card1, cFerrunCard* Card2,
                                    cFerrunCard* Card3, cFerrunCard* Card4);

    void LoadCurrentTarvexType();
    void LoadCurrentSurfaceType();
    void LoadOptionCards();
    void LoadFerrunDetails();

public slots:
    // Slot is the option-card port 1..5; -1 outside it.
    int currentOptionCardIndex(int Slot) const;
    // Port is the expander port 0..2; false outside it.
    bool currentFerrunConnected(int Port) const;
    // -1 outside ports 0..2 or slots 0..3.
    int currentFerrunCardIndex(int Port, int Slot) const;
    void setShowInitialSetup(bool showInitialSetup);

signals:
    void setupSelected();
    void currentTarvexTypeChanged(int currentTarvexType);
    void currentSurfaceTypeChanged(int currentSurfaceType);
    void showInitialSetupChanged(bool showInitialSetup);

private:
    static int ReadTypeCode(const QSettings& settings, const char* key, int first, int last, int defaultCode);
    static bool ReadBool(const QSettings& settings, const QString& key, bool defaultValue);
    static int IndexOfType(const QQmlObjectListModel<cUnitType>* list, int code);
    int IndexOfIOPortCard(UBYTE ident) const;
    int IndexOfFerrunCard(UBYTE ident) const;
    void RequestRestart();

    int mTarvexTypeCode = 0;
    QQmlObjectListModel<cUnitType>* mTarvexTypes = nullptr;
    int mCurrentTarvexType = -1;
    int mSurfaceTypeCode = 0;
    QQmlObjectListModel<cUnitType>* mSurfaceTypes = nullptr;
    int mCurrentSurfaceType = -1;
    QQmlObjectListModel<cIOPortCardType>* mIOPortCardTypes = nullptr;
    QVector<int> mOptionCardIndexes;
    QQmlObjectListModel<cFerrunCard>* mFerrunCardTypes = nullptr;
    QVector<bool> mFerrunConnected;
    QMap<int, QVector<int>> mFerrunCardIndexes;
};
