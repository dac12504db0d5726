// The routing screen's tables read off the real objects: the screen type
// each kind of selected channel gets and the routing manager's channel type
// of each screen type; a send row's back ends with their network names and
// ranges, and the 5.1 row's surround controls; what QML sees of a row.

#include "TouchScreen/Forms/Routing/cRoutingQuickWidget.h"
#include "TouchScreen/Forms/RoutingSend/cRoutingSendData.h"

#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "cRoutingEngineFixture.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QStringList>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

namespace
{
using eRouting = cRoutingQuickWidget::eRoutingType;

// Compares live channels, send rows and Qt meta-objects with literal tables, so a change to a
// name, range, number or declaration order must be repeated here. Two of the tests first edit the
// fixture's configuration in place and hand it to NewMixerConfiguration, and only then look up the
// channels that depend on it. From such a channel they ask for a screen type, or build a send row
// and read its drivers back through the helpers. The third test needs no channel at all, since it
// reads the static meta-objects of the two row classes.
class RoutingTables : public cRoutingEngineFixture
{
protected:
    sRoutingSendServices Services() { return {&mRouting, nullptr}; }
    // An empty list gives null here, not a failure, so callers test the result before using it.
    cChannel* First(int stripType) const { return mChannels->GetChannels(eChannelStripType(stripType)).value(0); }
    // The two casts tell the back end kinds apart. Any other object, or null, gives an empty name,
    // which then fails the caller's comparison. The driver is used unchecked, so the back end must
    // still have one.
    static QString NameOf(QObject* backend)
    {
        if (auto* level = qobject_cast<cQMLContinuousControllerBackend*>(backend))
            return level->GetDriver()->netObjectName();
        if (auto* list = qobject_cast<cQMLListBoxBackend*>(backend))
            return list->GetDriver()->netObjectName();
        return QString();
    }
    // An ASSERT returns from the function it stands in, so this must stay void, and a failed cast
    // ends only this check while the calling test runs on. The driver's name is printed to tell
    // which control failed.
    static void ExpectRange(QObject* backend, int lower, int upper)
    {
        auto* level = qobject_cast<cQMLContinuousControllerBackend*>(backend);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->GetDriver()->GetLower(), lower) << NameOf(backend).toStdString();
        EXPECT_EQ(level->GetDriver()->GetUpper(), upper) << NameOf(backend).toStdString();
    }
};
} // namespace

// The screen type by the selected channel's strip type, for every strip
// type the configuration holds, and the routing manager's channel type of
// each screen type.
TEST_F(RoutingTables, EachChannelKindGetsItsScreenAndEachScreenItsChannelType)
{
    // These counts supply kinds of channel that the presence check further down requires.
    mConfiguration.mMixer.mNumberOfStereoGroups = 1;
    mConfiguration.mMixer.mNumberOfStereoFXSends = 1;
    mConfiguration.mMixer.mNumberOfStereoAuxes = 1;
    mConfiguration.mMixer.mNumberOfMonoMatrices = 1;
    mChannels->NewMixerConfiguration(mConfiguration.mMixer, mConfiguration.mInput, false);
    // Indexed by strip type number, so several strip types can share a screen: 1 and 12 both give
    // Input. Entries 0 and 9 only hold their places, because the loop skips them.
    const eRouting byStrip[16] = {
        eRouting::None,  eRouting::Input, eRouting::Group,   eRouting::Group,   eRouting::Mix,    eRouting::Mix,
        eRouting::Mix,   eRouting::Mix,   eRouting::Main,    eRouting::None,    eRouting::Matrix, eRouting::Matrix,
        eRouting::Input, eRouting::DCA,   eRouting::Monitor, eRouting::Monitor,
    };
    int checked = 0;
    for (int strip = 0; strip < 16; ++strip)
    {
        // No channel is of type 0 or 9: asking the channels for one is an error.
        if (strip == eChannelStripNone || strip == 9)
            continue;
        // A strip type with no channel is passed over here; the list after the loop catches those
        // that must exist. Type 11 is not in that list, so it is compared only when the
        // configuration holds one.
        const cChannel* channel = First(strip);
        if (!channel)
            continue;
        ++checked;
        EXPECT_EQ(cRoutingQuickWidget::RoutingTypeFromChannel(channel), byStrip[strip]) << "strip type " << strip;
    }
    // Every strip type with routing is in the configuration.
    for (int strip : {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 13, 14, 15})
        EXPECT_NE(First(strip), nullptr) << "strip type " << strip;
    // Of 16 strip types, 0 and 9 are skipped and 11 may be absent, which leaves at least 13
    // compared. This guards against a loop that passes by finding nothing.
    EXPECT_GE(checked, 13);
    EXPECT_EQ(cRoutingQuickWidget::RoutingTypeFromChannel(nullptr), eRouting::None);

    // The channel types do not follow the order of the screens: Main gives 5 but Mix gives 3. The
    // last entry casts a bare 8 and expects the same 9 as None.
    const struct
    {
        eRouting mType;
        int mChannelType;
    } channelTypes[] = {
        {eRouting::None, 9},   {eRouting::Input, 0}, {eRouting::Group, 2},   {eRouting::Main, 5}, {eRouting::Mix, 3},
        {eRouting::Matrix, 6}, {eRouting::DCA, 7},   {eRouting::Monitor, 8}, {eRouting(8), 9},
    };
    for (const auto& row : channelTypes)
        EXPECT_EQ(cRoutingQuickWidget::RoutingManagerChannelTypeFromRoutingType(row.mType), row.mChannelType)
            << int(row.mType);
}

// A send row's level and pan back ends and its on and pre/post switch
// drivers, named by tag, routing type and channel key, with their ranges; a
// 5.1 row's six surround controls and its mode list.
TEST_F(RoutingTables, SendRowBackEndsHaveTheirNamesAndRanges)
{
    cChannel* aux = First(4);
    ASSERT_NE(aux, nullptr);
    // The names below break down as tag "Out", routing type 1 for Input, then the key "4.0": strip
    // type 4, number 0 within that type.
    cRoutingSendData row("Out", aux, cRoutingSendData::Input, nullptr, Services());
    EXPECT_EQ(NameOf(row.sendLevelBackend()), QString("Routing Send Level Out 1 4.0"));
    ASSERT_TRUE(row.GetOnDriver() && row.GetPrePostDriver());
    EXPECT_EQ(row.GetOnDriver()->netObjectName(), QString("Routing Send On Out 1 4.0"));
    EXPECT_EQ(row.GetPrePostDriver()->netObjectName(), QString("Routing Pre Post Out 1 4.0"));
    EXPECT_EQ(NameOf(row.panBackend()), QString("Routing Pan Out 1 4.0"));
    // The third stereo aux (strip type 5, number 2) on a selected input's screen.
    if (mConfiguration.mMixer.mNumberOfStereoAuxes < 3)
        mConfiguration.mMixer.mNumberOfStereoAuxes = 3;
    // The channels must be renewed with at least three stereo auxes before the lookup, or value(2)
    // could be null. The first row is kept across this call and its ranges are read afterwards.
    mChannels->NewMixerConfiguration(mConfiguration.mMixer, mConfiguration.mInput, false);
    cChannel* stereoAux = mChannels->GetChannels(eChannelStripType(5)).value(2);
    ASSERT_NE(stereoAux, nullptr);
    // This number becomes the second half of the key, hence "5.2" in the name expected below.
    ASSERT_EQ(stereoAux->GetChannelStripTypeNumber(), 2);
    cRoutingSendData stereoRow("Out", stereoAux, cRoutingSendData::Input, nullptr, Services());
    EXPECT_EQ(stereoRow.GetOnDriver()->netObjectName(), QString("Routing Send On Out 1 5.2"));
    ExpectRange(row.sendLevelBackend(), 0x5800, 0x8A00);
    ExpectRange(row.panBackend(), 0, 74);
    // The row's number counts from one, while the key in its names ends in 0 for the same channel.
    EXPECT_EQ(row.property("number").toInt(), 1);

    cChannel* input = mChannels->GetAllInputChannels().value(5);
    ASSERT_NE(input, nullptr);
    // Type Main appears as 3 in the names, and the input at index 5 gives the key "1.5".
    cRoutingSendData5P1 surround("In", input, cRoutingSendData::Main, nullptr, Services());
    // The LFE and non-LFE ranges start alike but end apart, at 0x8A00 and 0x8000, so one cannot
    // stand in for the other.
    const struct
    {
        QObject* mBackend;
        const char* mName;
        int mLower, mUpper;
    } controls[] = {
        {surround.surroundPanXBackend(), "Routing Surround X In 3 1.5", 0, 74},
        {surround.surroundPanYBackend(), "Routing Surround Y In 3 1.5", 0, 74},
        {surround.divergenceBackend(), "Routing Divergence In 3 1.5", 0, 74},
        {surround.lfeBackend(), "Routing LFE In 3 1.5", 0x5800, 0x8A00},
        {surround.nonLFEBackend(), "Routing Non LFE In 3 1.5", 0x5800, 0x8000},
    };
    for (const auto& control : controls)
    {
        EXPECT_EQ(NameOf(control.mBackend), QString(control.mName));
        ExpectRange(control.mBackend, control.mLower, control.mUpper);
    }
    auto* modes = qobject_cast<cQMLListBoxBackend*>(surround.surroundModeListBackend());
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(NameOf(modes), QString("Routing LCR Mode In 3 1.5"));
    // Being the list's QObject parent, the row deletes it when the row itself goes.
    EXPECT_EQ(modes->parent(), &surround);
    EXPECT_EQ(modes->descriptions(), QStringList({"LR", "LCR", "LCR+"}));
    // Position and value must agree for each description: choosing index 2, "LCR+", has to read
    // back as 2.
    for (int index = 0; index < 3; ++index)
    {
        modes->setCurrentIndex(index);
        EXPECT_EQ(modes->value(), index) << index;
    }
}

// What QML sees of a row, in the declared order: each property with its
// type, its access and its change signal; the signals; the slots; the 5.1
// row's six constant back ends after its base's.
TEST_F(RoutingTables, TheRowsQmlContract_PropertiesSignalsAndSlotsInTheirOrder)
{
    // cRead means not writable yet able to change, so those properties carry a signal; cConstant
    // ones have none.
    enum eAccess
    {
        cRead,
        cReadWrite,
        cConstant,
    };
    // Position counts: entry i is compared with the i-th property the class itself declares, so a
    // property added in the middle needs its entry at the same place.
    const struct
    {
        const char* mName;
        const char* mType;
        eAccess mAccess;
        const char* mNotify; // "" when constant
    } properties[] = {
        {"shortName", "QString", cRead, "shortNameChanged"},
        {"name", "QString", cRead, "nameChanged"},
        {"number", "int", cConstant, ""},
        {"reallyShortName", "QString", cRead, "reallyShortNameChanged"},
        {"sendLevelBackend", "QObject*", cConstant, ""},
        {"panBackend", "QObject*", cConstant, ""},
        {"prePost", "bool", cReadWrite, "prePostChanged"},
        {"sendOn", "bool", cReadWrite, "sendOnChanged"},
        {"hasLevel", "bool", cRead, "hasLevelChanged"},
        {"hasPrePost", "bool", cRead, "hasPrePostChanged"},
        {"hasPan", "bool", cRead, "hasPanChanged"},
        {"stereo", "bool", cConstant, ""},
        {"colour", "QColor", cRead, "colourChanged"},
        {"hidden", "bool", cRead, "hiddenChanged"},
        {"isMain", "bool", cConstant, ""},
        {"is5P1", "bool", cConstant, ""},
    };
    const QMetaObject& meta = cRoutingSendData::staticMetaObject;
    // The offset leaves out what QObject declares, such as objectName. The sizes must match before
    // the loop, which uses one index for both lists.
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), int(std::size(properties)));
    for (int i = 0; i < int(std::size(properties)); ++i)
    {
        const auto& wanted = properties[i];
        SCOPED_TRACE(wanted.mName);
        const QMetaProperty property = meta.property(meta.propertyOffset() + i);
        EXPECT_STREQ(property.name(), wanted.mName);
        EXPECT_STREQ(property.typeName(), wanted.mType);
        EXPECT_TRUE(property.isReadable());
        EXPECT_EQ(property.isWritable(), wanted.mAccess == cReadWrite);
        EXPECT_EQ(property.isConstant(), wanted.mAccess == cConstant);
        // A constant property has an invalid notify signal, whose name is an empty byte array and
        // so equals the "" in the table.
        EXPECT_EQ(QByteArray(property.notifySignal().name()), QByteArray(wanted.mNotify));
    }

    // Lists only what the given class declares itself, in meta-object order, and drops methods
    // that are not public, so a private slot would not show up in the comparison.
    const auto methods = [](const QMetaObject& meta, QMetaMethod::MethodType type) {
        QStringList found;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            if (meta.method(i).methodType() == type && meta.method(i).access() == QMetaMethod::Public)
                found << QString::fromLatin1(meta.method(i).methodSignature());
        return found;
    };
    EXPECT_EQ(
        methods(meta, QMetaMethod::Signal),
        QStringList({"prePostChanged(bool)", "sendOnChanged(bool)", "hasLevelChanged(bool)", "hasPrePostChanged(bool)",
                     "hasPanChanged(bool)", "colourChanged(QColor)", "shortNameChanged(QString)",
                     "nameChanged(QString)", "reallyShortNameChanged(QString)", "hiddenChanged(bool)"}));
    EXPECT_EQ(methods(meta, QMetaMethod::Slot), QStringList({"setPrePost(bool)", "setSendOn(bool)"}));

    const QMetaObject& surround = cRoutingSendData5P1::staticMetaObject;
    // Comparing addresses proves direct derivation; a class put in between would fail here.
    EXPECT_EQ(surround.superClass(), &meta);
    QStringList added;
    // Starting at the derived class's offset skips the 16 properties of its base, so only the
    // added ones are collected.
    for (int i = surround.propertyOffset(); i < surround.propertyCount(); ++i)
    {
        const QMetaProperty property = surround.property(i);
        EXPECT_STREQ(property.typeName(), "QObject*") << property.name();
        EXPECT_TRUE(property.isConstant()) << property.name();
        added << QString::fromLatin1(property.name());
    }
    EXPECT_EQ(added, QStringList({"surroundPanXBackend", "surroundPanYBackend", "divergenceBackend", "lfeBackend",
                                  "nonLFEBackend", "surroundModeListBackend"}));
}
