#pragma once

// The South area's view records as the touch screen holds them: one QObject
// per view around its configuration data, seen by the setup screen's QML
// through properties, with a dirty flag that tells the South form a view
// must be (re)built. The data and its message form are the shared records'
// (cSouthConfigDataBase); these classes add only what QML and the list model
// need.
//
// GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Surface/SouthConfig/cSouthConfigDataBase.h"
// Declares eMeterType to Qt's meta types.
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cMeteringSourcesSlaveQObject.h"

#include <QObject>
#include <QString>

#include <memory>

class cKVNetReader;
class cQMLListBoxBackend;
class cTouchScreenServices;

class cSouthConfigBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(eSouthViewTypeLocal Type READ Type CONSTANT)
    Q_PROPERTY(bool Dirty READ IsDirty WRITE SetDirty NOTIFY ConfigChanged)

public:
    enum eSouthViewTypeLocal
    {
        SouthSeparateGraphs = eSouthViewSeparateGraphs,
        SouthUnifiedGraph = eSouthViewUnifiedGraphs,
        SouthValuesOnly = eSouthViewValuesOnly,
        SouthMeters = eSouthViewMeters,
    };
    Q_ENUM(eSouthViewTypeLocal)

    // Default data of the type; a type the factory does not know leaves the
    // record without data (traced there).
    cSouthConfigBase(eSouthViewType type, QObject* parent);
    // Takes over data.
    cSouthConfigBase(std::unique_ptr<cSouthConfigDataBase> data, QObject* parent);
    ~cSouthConfigBase() override;

    eSouthViewTypeLocal Type() const { return eSouthViewTypeLocal(type()); }
    eSouthViewType type() const;
    bool IsDirty() const { return mDirty; }
    const cSouthConfigDataBase* GetData() const { return mData.get(); }

    // The view type byte at the reader's offset, then the view's fields: the
    // record of that type, parented to parent. Null for an unknown type (the
    // reader is then past the type byte only) or a record cut short.
    static cSouthConfigBase* GetBaseConfigFromMessage(const cTouchScreenServices* services, cKVNetReader& reader,
                                                      QObject* parent);
    // The record of data's type around data, which it takes over.
    static cSouthConfigBase* CloneConfig(const cTouchScreenServices* services,
                                         std::unique_ptr<cSouthConfigDataBase> data, QObject* parent);

public Q_SLOTS:
    void ConfigChangedSlot();
    void SetDirty(bool Dirty);
    void DestroyedSlot();

Q_SIGNALS:
    void ConfigChanged(bool Dirty);

protected:
    cSouthConfigDataBase* Data() { return mData.get(); }

private:
    bool mDirty = true;
    std::unique_ptr<cSouthConfigDataBase> mData;
};

// Separate graphs and unified graph: one flag each.
class cGraphsConfig : public cSouthConfigBase
{
    Q_OBJECT
    Q_PROPERTY(bool ShowValuesOnChannelSelect READ ShowValuesOnChannelSelect WRITE setShowValuesOnChannelSelect NOTIFY
                   ShowValuesOnChannelSelectChanged)

public:
    bool ShowValuesOnChannelSelect() const;

public Q_SLOTS:
    void setShowValuesOnChannelSelect(bool Show);

Q_SIGNALS:
    void ShowValuesOnChannelSelectChanged(bool Show);

protected:
    cGraphsConfig(std::unique_ptr<cSouthConfigDataBase> data, QObject* parent);

private:
    cGraphsConfigData* mGraphs;
};

class cSeparateGraphsConfig : public cGraphsConfig
{
    Q_OBJECT
public:
    explicit cSeparateGraphsConfig(QObject* parent = nullptr);
    cSeparateGraphsConfig(std::unique_ptr<cSouthConfigDataBase> data, QObject* parent);
};

class cUnifiedGraphsConfig : public cGraphsConfig
{
    Q_OBJECT
public:
    explicit cUnifiedGraphsConfig(QObject* parent = nullptr);
    cUnifiedGraphsConfig(std::unique_ptr<cSouthConfigDataBase> data, QObject* parent);
};

class cValuesOnlyConfig : public cSouthConfigBase
{
    Q_OBJECT
public:
    explicit cValuesOnlyConfig(QObject* parent = nullptr);
    cValuesOnlyConfig(std::unique_ptr<cSouthConfigDataBase> data, QObject* parent);
};

// A meter bank and its two meter points, each also offered as a list the
// setup screen's selectors drive. The lists are the source of a change: the
// record follows them and never writes back.
class cSouthMeterConfig : public cSouthConfigBase
{
    Q_OBJECT
    Q_PROPERTY(eSouthMeterBank Bank READ Bank NOTIFY BankChanged)
    Q_PROPERTY(eMeterType InputMeterPoint READ InputMeterPoint NOTIFY InputMeterPointChanged)
    Q_PROPERTY(eMeterType MixMeterPoint READ MixMeterPoint NOTIFY MixMeterPointChanged)
    Q_PROPERTY(QString BankName READ BankName NOTIFY BankNameChanged)
    Q_PROPERTY(QObject* MeterTypeBackend READ MeterTypeBackend CONSTANT)
    Q_PROPERTY(bool ContainsInputs READ ContainsInputs NOTIFY ContainsInputsChanged)
    Q_PROPERTY(bool ContainsMixes READ ContainsMixes NOTIFY ContainsMixesChanged)
    Q_PROPERTY(QObject* InputMeterPointBackend READ InputMeterPointBackend CONSTANT)
    Q_PROPERTY(QObject* MixMeterPointBackend READ MixMeterPointBackend CONSTANT)

public:
    // The lists link to the controllers of services (none: not linked);
    // services outlive the record.
    explicit cSouthMeterConfig(const cTouchScreenServices* services, QObject* parent = nullptr);
    cSouthMeterConfig(const cTouchScreenServices* services, eSouthMeterBank bank, QObject* parent);
    cSouthMeterConfig(const cTouchScreenServices* services, std::unique_ptr<cSouthConfigDataBase> data,
                      QObject* parent);
    ~cSouthMeterConfig() override;

    eSouthMeterBank Bank() const;
    eMeterType InputMeterPoint() const;
    eMeterType MixMeterPoint() const;
    QString BankName() const { return BankNameFromBank(Bank()); }
    bool ContainsInputs() const;
    bool ContainsMixes() const;
    QObject* MeterTypeBackend() const;
    QObject* InputMeterPointBackend() const;
    QObject* MixMeterPointBackend() const;
    cQMLListBoxBackend* GetBankList() const { return mBankList; }
    cQMLListBoxBackend* GetInputPointList() const { return mInputPointList; }
    cQMLListBoxBackend* GetMixPointList() const { return mMixPointList; }
    // The number this record's list objects are named with.
    UBYTE GetUId() const { return mNumber; }

    static QString BankNameFromBank(eSouthMeterBank bank);

public Q_SLOTS:
    void setBank(UBYTE Bank);
    void setInputMeterPoint(UBYTE MeterType);
    void setMixMeterPoint(UBYTE MeterType);

Q_SIGNALS:
    void BankChanged(eSouthMeterBank Bank);
    void InputMeterPointChanged(eMeterType MeterType);
    void MixMeterPointChanged(eMeterType MeterType);
    void BankNameChanged(QString Name);
    void ContainsInputsChanged(bool Contains);
    void ContainsMixesChanged(bool Contains);

private:
    void Init(const cTouchScreenServices* services);

    // Numbers the lists' object names of every record; steps on each record
    // and wraps past 255.
    static UBYTE mUId;

    cSouthMeterConfigData* mMeter = nullptr;
    UBYTE mNumber = 0;
    cQMLListBoxBackend* mBankList = nullptr;
    cQMLListBoxBackend* mInputPointList = nullptr;
    cQMLListBoxBackend* mMixPointList = nullptr;
};

// What every South view carries: its own copy of its configuration, and a
// rebuild from it. A view is found from its widget by dynamic cast.
class cSouthConfigurable
{
public:
    explicit cSouthConfigurable(const cSouthConfigDataBase* config);
    virtual ~cSouthConfigurable();

    virtual bool IsEQView() = 0;
    virtual void Reconfigure() = 0;

    // Keeps a copy of config, then rebuilds.
    void SetConfig(const cSouthConfigDataBase* config);
    const cSouthConfigDataBase* GetConfig() const { return mConfig.get(); }

private:
    std::unique_ptr<cSouthConfigDataBase> mConfig;
};

Q_DECLARE_INTERFACE(cSouthConfigurable, "cSouthConfigurable")
Q_DECLARE_METATYPE(eSouthMeterBank)
