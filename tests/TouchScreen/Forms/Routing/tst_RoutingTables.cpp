// The routing screen's tables read off the real objects: the screen type
// each kind of selected channel gets and the routing manager's channel type
// of each screen type; a send row's back ends with their network names and
// ranges, and the 5.1 row's surround controls.

#include "TouchScreen/Forms/Routing/cRoutingQuickWidget.h"
#include "TouchScreen/Forms/RoutingSend/cRoutingSendData.h"

#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "cRoutingEngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using eRouting = cRoutingQuickWidget::eRoutingType;

class RoutingTables : public cRoutingEngineFixture
{
protected:
    sRoutingSendServices Services() { return {&mRouting, nullptr}; }
    cChannel* First(int stripType) const { return mChannels->GetChannels(eChannelStripType(stripType)).value(0); }
    static QString NameOf(QObject* backend)
    {
        if (auto* level = qobject_cast<cQMLContinuousControllerBackend*>(backend))
            return level->GetDriver()->netObjectName();
        if (auto* list = qobject_cast<cQMLListBoxBackend*>(backend))
            return list->GetDriver()->netObjectName();
        return QString();
    }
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
    mConfiguration.mMixer.mNumberOfStereoGroups = 1;
    mConfiguration.mMixer.mNumberOfStereoFXSends = 1;
    mConfiguration.mMixer.mNumberOfStereoAuxes = 1;
    mConfiguration.mMixer.mNumberOfMonoMatrices = 1;
    mChannels->NewMixerConfiguration(mConfiguration.mMixer, mConfiguration.mInput, false);
    const eRouting byStrip[16] = {
        eRouting::None,  eRouting::Input, eRouting::Group,   eRouting::Group,   eRouting::Mix,    eRouting::Mix,
        eRouting::Mix,   eRouting::Mix,   eRouting::Main,    eRouting::None,    eRouting::Matrix, eRouting::Matrix,
        eRouting::Input, eRouting::DCA,   eRouting::Monitor, eRouting::Monitor,
    };
    int checked = 0;
    for (int strip = 0; strip < 16; ++strip)
    {
        const cChannel* channel = First(strip);
        if (!channel)
            continue;
        ++checked;
        EXPECT_EQ(cRoutingQuickWidget::RoutingTypeFromChannel(channel), byStrip[strip]) << "strip type " << strip;
    }
    // Every strip type with routing is in the configuration.
    for (int strip : {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 13, 14, 15})
        EXPECT_NE(First(strip), nullptr) << "strip type " << strip;
    EXPECT_GE(checked, 13);
    EXPECT_EQ(cRoutingQuickWidget::RoutingTypeFromChannel(nullptr), eRouting::None);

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

// A send row's level and pan back ends, named by tag, routing type and
// channel key, with their ranges (its on and pre/post switches are bound in
// its QML to the addresses it names); a 5.1 row's six surround controls and its mode list.
TEST_F(RoutingTables, SendRowBackEndsHaveTheirNamesAndRanges)
{
    cChannel* aux = First(4);
    ASSERT_NE(aux, nullptr);
    cRoutingSendData row("Out", aux, cRoutingSendData::Input, nullptr, Services());
    EXPECT_EQ(NameOf(row.sendLevelBackend()), QString("Routing Send Level Out 1 4.0"));
    EXPECT_EQ(NameOf(row.panBackend()), QString("Routing Pan Out 1 4.0"));
    ExpectRange(row.sendLevelBackend(), 0x5800, 0x8A00);
    ExpectRange(row.panBackend(), 0, 74);
    EXPECT_EQ(row.property("number").toInt(), 1);

    cChannel* input = mChannels->GetAllInputChannels().value(5);
    ASSERT_NE(input, nullptr);
    cRoutingSendData5P1 surround("In", input, cRoutingSendData::Main, nullptr, Services());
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
    EXPECT_EQ(modes->parent(), &surround);
    EXPECT_EQ(modes->descriptions(), QStringList({"LR", "LCR", "LCR+"}));
    for (int index = 0; index < 3; ++index)
    {
        modes->setCurrentIndex(index);
        EXPECT_EQ(modes->value(), index) << index;
    }
}
