// The "Skarn Options" content on real unit clients of a dynamics rack: the
// caption by unit and stereo state, and the three-band switch that follows
// the type the unit reports.

#include "../cFormsWorldFixture.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Dynamics/cDynamicsSetupOptionsForm.h"
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsRack.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"

#include <QTest>

#include <memory>

namespace
{
class DynamicsSetupOptionsForm : public cFormsWorldFixture
{
protected:
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        {
            cSyscallPollLocker dispatch;
            mRack = std::make_unique<cDynamicsRack>(mHolder->GetAudioSendReceivePointManager());
        }
        Pump();
        mOptions = std::make_unique<cDynamicsSetupOptionsForm>(mForm.data());
    }
    void TearDown() override
    {
        mOptions.reset();
        {
            cSyscallPollLocker dispatch;
            mRack.reset();
        }
        Pump();
        cFormsWorldFixture::TearDown();
    }
    cDynamicsUnitClient* Client(int unit) const { return mRack->GetDynamicsUnitClient(UBYTE(unit)); }
    // The unit reports its type.
    void ReportType(int unit, eDynamicsType type)
    {
        const UBYTE payload[1] = {UBYTE(type)};
        Post(Client(unit)->GetHandle(), cDynamicsUnitClient::cTypeMethod, payload, 1);
        Pump();
        Settle();
    }
    QString Caption() const { return mOptions->GetUnitLabel()->GetText(); }
    bool SwitchOn() const { return mOptions->GetMBCTypeSwitch()->GetIsOn(); }

    std::unique_ptr<cDynamicsRack> mRack;
    std::unique_ptr<cDynamicsSetupOptionsForm> mOptions;
};
} // namespace

namespace
{
// The cases of DynamicsSetupOptionsForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class DynamicsSetupOptionsFormBehaviour : public DynamicsSetupOptionsForm
{
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Scales, DynamicsSetupOptionsForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, DynamicsSetupOptionsFormBehaviour, ::testing::Values(1.0));

TEST_P(DynamicsSetupOptionsForm, TheCaptionNamesTheUnitOrItsStereoPair)
{
    EXPECT_EQ(mOptions->size(), QSize(At(150), At(200)));
    EXPECT_EQ(mOptions->GetMBCTypeSwitchCover()->geometry(), mOptions->GetMBCTypeSwitch()->rect());
    struct sCase
    {
        int mUnit;
        bool mStereo;
        const char* mCaption;
    };
    const sCase cases[] = {
        {3, true, "Skarn: 4"},   // the odd unit of a pair
        {2, true, "Skarn: 3/4"}, // the even unit names both
        {2, false, "Skarn: 3"},
        {0, true, "Skarn: 1/2"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mCaption);
        mOptions->SetDynamicsUnitClient(Client(c.mUnit), c.mStereo);
        EXPECT_EQ(Caption(), QString(c.mCaption));
    }
    // The same unit, its channel now mono: the caption follows.
    mOptions->SetDynamicsUnitClient(Client(0), false);
    EXPECT_EQ(Caption(), QString("Skarn: 1"));
    // Unbound: the caption stays.
    mOptions->SetDynamicsUnitClient(nullptr, true);
    EXPECT_EQ(Caption(), QString("Skarn: 1"));
}

TEST_P(DynamicsSetupOptionsFormBehaviour, TheSwitchFollowsTheTypeTheUnitReports)
{
    // A press unbound changes nothing.
    QTest::mousePress(mOptions->GetMBCTypeSwitchCover(), Qt::LeftButton);
    QTest::mouseRelease(mOptions->GetMBCTypeSwitchCover(), Qt::LeftButton);
    Pump();
    Settle();
    EXPECT_FALSE(SwitchOn());
    EXPECT_EQ(Client(4)->mDynamicsType.load(), DYN_TYPE_MBC_FOUR);

    // A unit already in three-band mode shows the switch on at once.
    ReportType(5, DYN_TYPE_MBC_THREE);
    mOptions->SetDynamicsUnitClient(Client(5), false);
    EXPECT_TRUE(SwitchOn());

    // A press asks for the other type; the switch waits for the unit.
    mOptions->SetDynamicsUnitClient(Client(4), false);
    ASSERT_FALSE(SwitchOn());
    QTest::mousePress(mOptions->GetMBCTypeSwitchCover(), Qt::LeftButton);
    QTest::mouseRelease(mOptions->GetMBCTypeSwitchCover(), Qt::LeftButton);
    EXPECT_FALSE(SwitchOn()) << "not toggled by the press";
    Pump();
    Settle();
    EXPECT_EQ(Client(4)->mDynamicsType.load(), DYN_TYPE_MBC_THREE);
    EXPECT_TRUE(SwitchOn());
    mOptions->SkarnMBCTypeSwitchPressed();
    Pump();
    Settle();
    EXPECT_EQ(Client(4)->mDynamicsType.load(), DYN_TYPE_MBC_FOUR);
    EXPECT_FALSE(SwitchOn());

    // The unit left behind no longer moves the switch.
    ReportType(5, DYN_TYPE_MBC_FOUR);
    ReportType(5, DYN_TYPE_MBC_THREE);
    EXPECT_FALSE(SwitchOn());
}

// The form's designed layout: its size, the caption's place, and the switch
// with its label centred in the form, the cover over the whole switch.
TEST_P(DynamicsSetupOptionsForm, ItsCaptionAndSwitchStandWhereDesigned)
{
    EXPECT_EQ(mOptions->objectName().toStdString(), "DynamicsSetupOptionsForm");
    EXPECT_EQ(mOptions->size(), QSize(At(150), At(200)));
    EXPECT_EQ(mOptions->GetUnitLabel()->geometry(), QRect(At(25), At(40), At(100), At(30)));
    const cSwitchWidget* button = mOptions->GetMBCTypeSwitch();
    EXPECT_EQ(button->size(), QSize(At(55), At(30)));
    const QWidget* component = button->parentWidget();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->objectName().toStdString(), "SkarnMBCTypeSwitchLayout");
    EXPECT_EQ(component->width(), At(150));
    EXPECT_EQ(component->pos(),
              QPoint((mOptions->width() - component->width()) / 2, (mOptions->height() - component->height()) / 2));
    bool labelled = false;
    for (const cTextDisplay* text : component->findChildren<cTextDisplay*>())
        labelled = labelled || text->GetText() == QStringLiteral("Enable\nMulti BD 3");
    EXPECT_TRUE(labelled);
    EXPECT_EQ(mOptions->GetMBCTypeSwitchCover()->parentWidget(), button);
    EXPECT_EQ(mOptions->GetMBCTypeSwitchCover()->geometry(), QRect(QPoint(0, 0), button->size()));
}
