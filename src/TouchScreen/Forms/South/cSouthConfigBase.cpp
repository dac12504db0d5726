/*
 * Builds the QObject record that fits a piece of South view data and turns its property changes
 * into one dirty signal. A message goes through GetBaseConfigFromMessage to the data factory, and
 * CloneConfig then hands the data to the subclass for its view type. The graph and meter records
 * keep a typed pointer into the data the base owns; data of another type is traced and tolerated,
 * not refused. A setter stores the value first and then emits its own signal, which
 * ConfigChangedSlot turns into ConfigChanged(true). Meter records also share one set of numbers
 * that keeps their list names apart, and each view holds its own clone through cSouthConfigurable.
 */
#include "TouchScreen/Forms/South/cSouthConfigBase.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"

#include <QList>
#include <QStringList>

#include <bitset>

namespace
{
// One row of a meter point list: the value the list reports and the text shown for it.
struct sMeterChoice
{
    UBYTE mValue;
    const char* mText;
};

// Indexed by eSouthMeterBank: the position is the bank's value, both in the bank list and in
// BankNameFromBank, so a name may not be moved or inserted without changing the enum.
constexpr const char* cBankNames[] = {"Inputs", "FX", "Mixes", "User 1", "User 2", "User 3", "User 4"};

// Unlike the bank names, these rows carry their enum value with them, so their order is display
// order only. The braces reject at compile time an enumerator that does not fit a UBYTE.
constexpr sMeterChoice cInputMeterPoints[] = {
    {eMeterInputPostPreamp, "Post Preamp"},
    {eMeterInputPostGatePEQ, "Post Gate/PEQ"},
    {eMeterInputPostCompressor, "Post Compressor"},
    {eMeterInputPostDelay, "Post Delay"},
};

constexpr sMeterChoice cMixMeterPoints[] = {
    {eMeterMixPostPreamp, "Post Preamp"},
    {eMeterMixPostInsertReturn, "Post Insert Return"},
    {eMeterMixPostPEQ, "Post PEQ"},
    {eMeterMixPostGEQ, "Post GEQ"},
    {eMeterMixPostCompressor, "Post Compressor"},
    {eMeterMixPostFader, "Post Fader"},
};

// The numbers of the meter records alive: a number that wraps onto one of
// them is passed over, so that no two records' lists share a name.
std::bitset<256>& NumbersInUse()
{
    // Built on first use, so it exists before the first record needs it, whatever the order of
    // static initialisation.
    static std::bitset<256> numbers;
    return numbers;
}

// Builds one point list from a table. Texts and values are filled in the same loop, so entry n of
// one belongs to entry n of the other; the array size is deduced from the table.
template<size_t tCount>
cQMLListBoxBackend* MakeList(const QString& name, const sMeterChoice (&choices)[tCount],
                             cExternalControllerManagerBase* controllers, QObject* parent)
{
    QStringList texts;
    QList<UBYTE> values;
    for (const sMeterChoice& choice : choices)
    {
        texts << QString::fromLatin1(choice.mText);
        values << choice.mValue;
    }
    return new cQMLListBoxBackend(name.toLocal8Bit().constData(), texts, values, controllers, parent);
}

// Reports data whose dynamic_cast gave null. Missing data is not reported here, as there was
// nothing to cast.
void TraceUnexpectedData(const cSouthConfigDataBase* data, const void* cast)
{
    if (data && !cast)
        KV_ERR("Unexpected data type");
}
}

// Init steps this before using it, so the first record gets number 1; 0 is first handed out after
// a wrap.
UBYTE cSouthMeterConfig::mUId = 0;

cSouthConfigBase::cSouthConfigBase(eSouthViewType type, QObject* parent)
    : cSouthConfigBase(cSouthConfigDataBase::FactoryCreateConfigData(type), parent)
{
}

cSouthConfigBase::cSouthConfigBase(std::unique_ptr<cSouthConfigDataBase> data, QObject* parent)
    : QObject(parent)
    , mData(std::move(data))
{
}

cSouthConfigBase::~cSouthConfigBase() = default;

// A record without data answers -1, which matches none of the view types CloneConfig handles.
eSouthViewType cSouthConfigBase::type() const
{
    return mData ? mData->GetViewType() : eSouthViewType(-1);
}

cSouthConfigBase* cSouthConfigBase::GetBaseConfigFromMessage(const cTouchScreenServices* services, cKVNetReader& reader,
                                                             QObject* parent)
{
    if (!reader.Require(1))
        return nullptr;
    const auto type = eSouthViewType(reader.Byte());
    // A negative field count marks a type the factory cannot read. Testing it first means no field
    // bytes are consumed for such a type.
    if (cSouthConfigDataBase::ConfigFieldCount(type) < 0)
    {
        KV_ERR("Unhandled south view type");
        return nullptr;
    }
    auto data = cSouthConfigDataBase::FactoryCreateConfigData(reader, type);
    return data ? CloneConfig(services, std::move(data), parent) : nullptr;
}

// Despite the name nothing is copied: the data is moved into the new record. The view type is read
// before the move, since data is empty afterwards. For a type outside the four cases the data is
// destroyed on return.
cSouthConfigBase* cSouthConfigBase::CloneConfig(const cTouchScreenServices* services,
                                                std::unique_ptr<cSouthConfigDataBase> data, QObject* parent)
{
    if (!data)
        return nullptr;
    switch (data->GetViewType())
    {
    case eSouthViewSeparateGraphs:
        return new cSeparateGraphsConfig(std::move(data), parent);
    case eSouthViewUnifiedGraphs:
        return new cUnifiedGraphsConfig(std::move(data), parent);
    case eSouthViewValuesOnly:
        return new cValuesOnlyConfig(std::move(data), parent);
    case eSouthViewMeters:
        return new cSouthMeterConfig(services, std::move(data), parent);
    }
    KV_ERR("Unhandled south view type");
    return nullptr;
}

// Emits even when the record is already dirty, so a second edit made before the first was handled
// is still announced. SetDirty, by contrast, signals only when the flag flips, in either
// direction.
void cSouthConfigBase::ConfigChangedSlot()
{
    mDirty = true;
    Q_EMIT ConfigChanged(true);
}

void cSouthConfigBase::SetDirty(bool dirty)
{
    if (dirty == mDirty)
        return;
    mDirty = dirty;
    Q_EMIT ConfigChanged(dirty);
}

void cSouthConfigBase::DestroyedSlot()
{
    KV_ERR("cSouthConfigBase destroyed");
}

// mGraphs points into the data owned by the base class, which is constructed before it and
// destroyed after it. With data of another type it stays null; the getter then answers false and
// the setter does nothing.
cGraphsConfig::cGraphsConfig(std::unique_ptr<cSouthConfigDataBase> data, QObject* parent)
    : cSouthConfigBase(std::move(data), parent)
    , mGraphs(dynamic_cast<cGraphsConfigData*>(Data()))
{
    TraceUnexpectedData(Data(), mGraphs);
    connect(this, &cGraphsConfig::ShowValuesOnChannelSelectChanged, this, &cSouthConfigBase::ConfigChangedSlot);
}

bool cGraphsConfig::ShowValuesOnChannelSelect() const
{
    return mGraphs && mGraphs->GetShowValuesOnChannelSelect();
}

void cGraphsConfig::setShowValuesOnChannelSelect(bool show)
{
    // Returning on an equal value keeps a QML binding that writes the value back from dirtying the
    // record or looping.
    if (!mGraphs || show == mGraphs->GetShowValuesOnChannelSelect())
        return;
    mGraphs->SetShowValuesOnChannelSelect(show);
    Q_EMIT ShowValuesOnChannelSelectChanged(show);
}

cSeparateGraphsConfig::cSeparateGraphsConfig(QObject* parent)
    : cSeparateGraphsConfig(std::make_unique<cSeparateGraphsConfigData>(), parent)
{
}

cSeparateGraphsConfig::cSeparateGraphsConfig(std::unique_ptr<cSouthConfigDataBase> data, QObject* parent)
    : cGraphsConfig(std::move(data), parent)
{
    // The base constructor accepts either kind of graph data, so this narrower check reports
    // unified data in a separate graphs record. It only traces; the record is still usable through
    // the shared flag.
    TraceUnexpectedData(GetData(), dynamic_cast<const cSeparateGraphsConfigData*>(GetData()));
}

cUnifiedGraphsConfig::cUnifiedGraphsConfig(QObject* parent)
    : cUnifiedGraphsConfig(std::make_unique<cUnifiedGraphsConfigData>(), parent)
{
}

cUnifiedGraphsConfig::cUnifiedGraphsConfig(std::unique_ptr<cSouthConfigDataBase> data, QObject* parent)
    : cGraphsConfig(std::move(data), parent)
{
    TraceUnexpectedData(GetData(), dynamic_cast<const cUnifiedGraphsConfigData*>(GetData()));
}

cValuesOnlyConfig::cValuesOnlyConfig(QObject* parent)
    : cValuesOnlyConfig(std::make_unique<cValuesOnlyConfigData>(), parent)
{
}

cValuesOnlyConfig::cValuesOnlyConfig(std::unique_ptr<cSouthConfigDataBase> data, QObject* parent)
    : cSouthConfigBase(std::move(data), parent)
{
    TraceUnexpectedData(GetData(), dynamic_cast<const cValuesOnlyConfigData*>(GetData()));
}

cSouthMeterConfig::cSouthMeterConfig(const cTouchScreenServices* services, QObject* parent)
    : cSouthMeterConfig(services, std::make_unique<cSouthMeterConfigData>(), parent)
{
}

cSouthMeterConfig::cSouthMeterConfig(const cTouchScreenServices* services, eSouthMeterBank bank, QObject* parent)
    : cSouthMeterConfig(services, std::make_unique<cSouthMeterConfigData>(bank), parent)
{
}

cSouthMeterConfig::cSouthMeterConfig(const cTouchScreenServices* services, std::unique_ptr<cSouthConfigDataBase> data,
                                     QObject* parent)
    : cSouthConfigBase(std::move(data), parent)
    , mMeter(dynamic_cast<cSouthMeterConfigData*>(Data()))
{
    TraceUnexpectedData(Data(), mMeter);
    Init(services);
}

// Gives the number back so that a later record can take it.
cSouthMeterConfig::~cSouthMeterConfig()
{
    NumbersInUse().reset(mNumber);
}

void cSouthMeterConfig::Init(const cTouchScreenServices* services)
{
    std::bitset<256>& inUse = NumbersInUse();
    ++mUId;
    // The step above and up to 255 more here try all 256 values, so the loop ends even when none
    // is free. With 254 and 255 in use and the last number 253, it steps to 254, then 255, then
    // wraps to 0 and takes that if free.
    for (int tries = 0; inUse.test(mUId) && tries < 255; ++tries)
        ++mUId;
    if (inUse.test(mUId))
        KV_ERR("All 256 south meter config numbers are in use; %d is shared", int(mUId));
    mNumber = mUId;
    inUse.set(mNumber);

    QStringList bankTexts;
    QList<UBYTE> bankValues;
    for (int bank = 0; bank < int(std::size(cBankNames)); ++bank)
    {
        bankTexts << QString::fromLatin1(cBankNames[bank]);
        bankValues << UBYTE(bank);
    }
    cExternalControllerManagerBase* manager = services ? services->GetControllers() : nullptr;
    // Held in a local so that the pointer from constData stays valid while the list is
    // constructed.
    const QByteArray bankName = QString::asprintf("South Meter Config Bank List %d", int(mNumber)).toLocal8Bit();
    mBankList = new cQMLListBoxBackend(bankName.constData(), bankTexts, bankValues, manager, this);
    mInputPointList = MakeList(QString::asprintf("South Meter Config Input Meter Point List %d", int(mNumber)),
                               cInputMeterPoints, manager, this);
    mMixPointList = MakeList(QString::asprintf("South Meter Config Mix Meter Point List %d", int(mNumber)),
                             cMixMeterPoints, manager, this);
    // The lists take the record's values before anything is connected, so this first fill does not
    // run the setters.
    mBankList->setValue(UBYTE(Bank()));
    mInputPointList->setValue(UBYTE(InputMeterPoint()));
    mMixPointList->setValue(UBYTE(MixMeterPoint()));

    // From here a selection travels from the list to the setter, on to the record's own signal and
    // then to ConfigChangedSlot.
    connect(mBankList, &cQMLListBoxBackend::valueChanged, this, &cSouthMeterConfig::setBank);
    connect(mInputPointList, &cQMLListBoxBackend::valueChanged, this, &cSouthMeterConfig::setInputMeterPoint);
    connect(mMixPointList, &cQMLListBoxBackend::valueChanged, this, &cSouthMeterConfig::setMixMeterPoint);
    // Of the four signals setBank emits only this one is connected here, so one bank change raises
    // ConfigChanged once, not four times.
    connect(this, &cSouthMeterConfig::BankChanged, this, &cSouthConfigBase::ConfigChangedSlot);
    connect(this, &cSouthMeterConfig::InputMeterPointChanged, this, &cSouthConfigBase::ConfigChangedSlot);
    connect(this, &cSouthMeterConfig::MixMeterPointChanged, this, &cSouthConfigBase::ConfigChangedSlot);
}

// Valid banks are 0 to 6, one per name; anything else gives a null QString instead of reading past
// the table.
QString cSouthMeterConfig::BankNameFromBank(eSouthMeterBank bank)
{
    if (bank < 0 || bank >= SLONG(std::size(cBankNames)))
        return QString();
    return QString::fromLatin1(cBankNames[bank]);
}

// This getter and the two point getters fall back to defaults when the record has no meter data,
// so the lists can still be filled.
eSouthMeterBank cSouthMeterConfig::Bank() const
{
    return mMeter ? mMeter->GetBank() : eSouthMeterBankInputs;
}

eMeterType cSouthMeterConfig::InputMeterPoint() const
{
    return mMeter ? mMeter->GetInputMeterPoint() : cSouthMeterConfigData::cDefaultInputMeterPoint;
}

eMeterType cSouthMeterConfig::MixMeterPoint() const
{
    return mMeter ? mMeter->GetMixMeterPoint() : cSouthMeterConfigData::cDefaultMixMeterPoint;
}

// Without meter data this is false, even though Bank() then answers Inputs.
bool cSouthMeterConfig::ContainsInputs() const
{
    return mMeter && mMeter->ContainsInputs();
}

// Relies on the order of the enum: the mixes bank and every bank valued above it count, which
// takes in the user banks that follow it in cBankNames.
bool cSouthMeterConfig::ContainsMixes() const
{
    return Bank() >= eSouthMeterBankMixes;
}

QObject* cSouthMeterConfig::MeterTypeBackend() const
{
    return mBankList;
}

QObject* cSouthMeterConfig::InputMeterPointBackend() const
{
    return mInputPointList;
}

QObject* cSouthMeterConfig::MixMeterPointBackend() const
{
    return mMixPointList;
}

// The value is stored before the first signal, so a slot that reads the record back sees the new
// bank. The name and the two Contains answers derive from the bank and are announced with it, even
// when an answer has not changed.
void cSouthMeterConfig::setBank(UBYTE bank)
{
    if (!mMeter || eSouthMeterBank(bank) == mMeter->GetBank())
        return;
    const auto value = eSouthMeterBank(bank);
    mMeter->SetBank(value);
    Q_EMIT BankChanged(value);
    Q_EMIT BankNameChanged(BankNameFromBank(value));
    Q_EMIT ContainsInputsChanged(ContainsInputs());
    Q_EMIT ContainsMixesChanged(ContainsMixes());
}

// Works like setBank for a single value: without meter data, or with the point already set,
// nothing is stored or emitted.
void cSouthMeterConfig::setInputMeterPoint(UBYTE point)
{
    if (!mMeter || eMeterType(point) == mMeter->GetInputMeterPoint())
        return;
    mMeter->SetInputMeterPoint(eMeterType(point));
    Q_EMIT InputMeterPointChanged(eMeterType(point));
}

void cSouthMeterConfig::setMixMeterPoint(UBYTE point)
{
    if (!mMeter || eMeterType(point) == mMeter->GetMixMeterPoint())
        return;
    mMeter->SetMixMeterPoint(eMeterType(point));
    Q_EMIT MixMeterPointChanged(eMeterType(point));
}

// Only stores the copy. Reconfigure cannot be called from here, because the derived view is not
// constructed yet.
cSouthConfigurable::cSouthConfigurable(const cSouthConfigDataBase* config)
    : mConfig(config ? config->Clone() : nullptr)
{
}

cSouthConfigurable::~cSouthConfigurable() = default;

void cSouthConfigurable::SetConfig(const cSouthConfigDataBase* config)
{
    // The clone is complete before the old copy is freed, so config may even be this view's own
    // GetConfig(). Pointers obtained from GetConfig() earlier are dead afterwards. Null clears the
    // configuration, and Reconfigure still runs and has to cope with that.
    mConfig = config ? config->Clone() : nullptr;
    Reconfigure();
}
