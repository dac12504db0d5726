// The side-chain source popup over a processing tab, on the real side-chain
// selection object: what the network reports is posted to the object's own
// parameter, and what Apply sends comes back the same way.

#include "../cFormsWorldFixture.h"

#include "TestSupport/GalleryImages.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Processing/cSideChainSelectPopup.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSideChainSelectQObject.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
class SideChainSelectPopup : public cFormsWorldFixture
{
protected:
    bool KeepsHolder() const override { return true; }
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        mFormHolder->AboutToShowForm();
        mPopup = std::make_unique<cSideChainSelectPopup>(mServices, mForm.data(), false);
        mPopup->setParent(mForm);
        mPopup->hide();
        mTexts = std::make_unique<QSignalSpy>(mPopup.get(), &cSideChainSelectPopup::SelectedSourceText);
    }
    void TearDown() override
    {
        mTexts.reset();
        mPopup.reset();
        Pump();
        cFormsWorldFixture::TearDown();
    }

    // The network reports a source: two bytes on the object's parameter.
    void Report(eChannelStripType type, UBYTE number)
    {
        const UBYTE payload[2] = {UBYTE(type), number};
        Post(mPopup->GetSelectionObject()->GetHandle(), cSideChainSelectQObject::cSourceMethod, payload, 2);
        Pump();
        QCoreApplication::processEvents();
    }
    QString LastText() const { return mTexts->isEmpty() ? QString() : mTexts->back()[0].toString(); }

    std::unique_ptr<cSideChainSelectPopup> mPopup;
    std::unique_ptr<QSignalSpy> mTexts;
};
} // namespace

namespace
{
// The cases of SideChainSelectPopup whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class SideChainSelectPopupBehaviour : public SideChainSelectPopup
{
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Scales, SideChainSelectPopup, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, SideChainSelectPopupBehaviour, ::testing::Values(1.0));

TEST_P(SideChainSelectPopupBehaviour, WithoutATargetItIsSelfKeyedAndApplyRefuses)
{
    mPopup->NotifySourceText();
    EXPECT_EQ(LastText(), QString("Self Keyed"));
    EXPECT_TRUE(mPopup->IsSelfKeyed());
    cTraceCapture traces;
    mPopup->Display();
    QMetaObject::invokeMethod(mPopup.get(), "ApplyPressed");
    EXPECT_TRUE(traces.Contains("no cahnnel!"));
    EXPECT_TRUE(mPopup->IsDisplaying());
    // Type 0 as before the first report, with a target: unknown.
    mPopup->SetChannel(Channel(eChannelStripInput, 0));
    EXPECT_EQ(LastText(), QString("Unknown: 0, 0"));
}

TEST_P(SideChainSelectPopup, LaidOutAsDesigned)
{
    const auto* panel = mPopup->findChild<cStyledPanel*>(QString(), Qt::FindDirectChildrenOnly);
    ExpectPlacedAsDesigned(
        {
            {panel,
             {"Panel", 0, 0, 349, 459, "POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER",
              "Side Chain Source Select"}},
            {mPopup->GetTypeList(), {"Sidechain Channel Type List", 75, 60, 200, 31, nullptr, nullptr}},
            {mPopup->GetChannelList(), {"Available Channel List", 75, 105, 200, 288, nullptr, nullptr}},
            {mPopup->GetNoChannelsLabel(), {"No Channels", 115, 105, 120, 30, nullptr, "No Channels"}},
            {mPopup->GetOfThisTypeLabel(), {"of this type", 115, 135, 120, 30, nullptr, "of this type"}},
            {mPopup->GetApplyButton(), {"Sidechain Apply Button", 65, 410, 100, 40, "MOMENTARY_GREEN", "Apply"}},
            {mPopup->GetCancelButton(), {"Sidechain Cancel Button", 185, 410, 100, 40, "MOMENTARY_RED", "Cancel"}},
        },
        Scale());
    EXPECT_EQ(mPopup->size(), QSize(At(350), At(460)));
    // Self keyed first, then the eight kinds of strip that can key.
    ASSERT_EQ(mPopup->GetTypeList()->Count(), 9);
    mPopup->GetTypeList()->SetCurrentIndex(0);
    EXPECT_EQ(mPopup->GetTypeList()->GetSelectedItemText(), QStringLiteral("Self Keyed"));
}

TEST_P(SideChainSelectPopupBehaviour, TheSelfKeyedRuleAndTheSourceText)
{
    cChannel* target = Channel(eChannelStripInput, 0);
    mPopup->SetChannel(target);
    struct sCase
    {
        eChannelStripType mType;
        UBYTE mNumber;
        bool mSelfKeyed;
        int mTypeIndex;
    };
    const sCase cases[] = {
        {eChannelStripInput, 0, true, 0},     // its own key
        {eChannelStripMonoAux, 0, false, 4},  // a mix that exists
        {eChannelStripMonoAux, 250, true, 0}, // a mix the configuration lacks
        {eChannelStripInput, 2, false, 1},    // another input
        {eChannelStripMain, 0, false, 6},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.mType) << "/" << int(c.mNumber));
        Report(c.mType, c.mNumber);
        EXPECT_EQ(mPopup->GetSourceKey(), sChannelStripKey(c.mType, c.mNumber));
        EXPECT_EQ(mPopup->IsSelfKeyed(), c.mSelfKeyed);
        EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), c.mTypeIndex);
        if (c.mSelfKeyed)
            EXPECT_EQ(LastText(), QString("Self Keyed"));
        else
            EXPECT_TRUE(LastText().startsWith(Channel(c.mType, c.mNumber)->GetName() + " - "))
                << LastText().toStdString();
        // The lists show the source; a missing mix shows "Self Keyed", which
        // Apply may send to key the channel from itself again.
        EXPECT_EQ(mPopup->GetApplyButton()->isEnabled(), c.mNumber == 250);
        EXPECT_FALSE(mPopup->GetCancelButton()->isEnabled());
    }
    // An FX send that exists is named, but the lists offer no FX sends.
    if (sMixerConfigurationSettings::Default().DoesMixChannelExist(eChannelStripMonoFXSend, 0))
    {
        cTraceCapture traces;
        Report(eChannelStripMonoFXSend, 0);
        EXPECT_TRUE(traces.Contains("Unhandled Channel Strip Type, 6, 0"));
        EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), 0);
        EXPECT_TRUE(LastText().startsWith(Channel(eChannelStripMonoFXSend, 0)->GetName() + " - "));
    }
    // A source of type 9 is not in the rule and names no channel.
    Report(eChannelStripType(9), 0);
    EXPECT_FALSE(mPopup->IsSelfKeyed());
    EXPECT_EQ(LastText(), QString("Unknown: 9, 0"));
}

TEST_P(SideChainSelectPopupBehaviour, ARightHandInputIsShownAsItsLeftHalf)
{
    mPopup->SetChannel(Channel(eChannelStripInput, 0));
    ASSERT_NE(Channel(eChannelStripInput, 5)->GetPairedChannel(), nullptr);
    Report(eChannelStripInput, 5);
    EXPECT_EQ(mPopup->GetSourceKey(), sChannelStripKey(eChannelStripInput, 4));
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), sChannelStripKey(eChannelStripInput, 4));
    EXPECT_TRUE(LastText().contains(cProjectUIUtility::GetChannelTypeShortStereoPrefix())) << LastText().toStdString();
}

TEST_P(SideChainSelectPopup, ApplySendsTheChoiceAndTheReportComesBack)
{
    cChannel* target = Channel(eChannelStripInput, 0);
    mPopup->SetChannel(target);
    Report(eChannelStripInput, 0);
    mPopup->Display();
    QCoreApplication::processEvents();
    // The target's own row reads "Self Keyed" among the inputs.
    mPopup->GetTypeList()->SetCurrentIndex(1);
    ASSERT_FALSE(mPopup->GetRows().isEmpty());
    EXPECT_EQ(mPopup->GetRows()[0]->GetDescription(), QString("Self Keyed"));
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled()) << "row 0 is the source itself";
    // Auxes: the second one chosen, Apply and Cancel enabled.
    mPopup->GetTypeList()->SetCurrentIndex(4);
    ASSERT_GE(mPopup->GetRows().size(), 2);
    EXPECT_TRUE(mPopup->GetChannelList()->isVisibleTo(mPopup.get()));
    EXPECT_FALSE(mPopup->GetNoChannelsLabel()->isVisibleTo(mPopup.get()));
    mPopup->GetChannelList()->SetSelectedIndex(1);
    EXPECT_TRUE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mPopup->GetCancelButton()->isEnabled());
    const QImage picture = KeyboardWorld::Render(mPopup.get());
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"),
                      GetParam() == 1.0 ? QStringLiteral("SideChainPopup_s1") : QStringLiteral("SideChainPopup_s1.5")));
    // Cancel puts the lists back to the source and stays open.
    QTest::mouseClick(mPopup->GetCancelButton(), Qt::LeftButton);
    EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), 0);
    EXPECT_TRUE(mPopup->IsDisplaying());

    mPopup->GetTypeList()->SetCurrentIndex(4);
    mPopup->GetChannelList()->SetSelectedIndex(1);
    const sChannelStripKey chosen = mPopup->GetSelectedChannelStripKey();
    EXPECT_EQ(chosen, sChannelStripKey(eChannelStripMonoAux, 1));
    QTest::mouseClick(mPopup->GetApplyButton(), Qt::LeftButton);
    EXPECT_FALSE(mPopup->IsDisplaying());
    EXPECT_EQ(mPopup->GetSourceKey(), sChannelStripKey(eChannelStripInput, 0)) << "changed only by the report";
    Pump();
    QCoreApplication::processEvents();
    EXPECT_EQ(mPopup->GetSourceKey(), chosen);
    EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), 4);

    // Self Keyed chosen while the source is another channel: Apply sends the
    // target's own key.
    mPopup->GetTypeList()->SetCurrentIndex(0);
    EXPECT_TRUE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), target->GetChannelStripKey());
    EXPECT_FALSE(mPopup->GetChannelList()->isVisibleTo(mPopup.get()));
    EXPECT_FALSE(mPopup->GetNoChannelsLabel()->isVisibleTo(mPopup.get()));
}

TEST_P(SideChainSelectPopupBehaviour, RenamesFollowWithOneSubscriptionEach)
{
    mPopup->SetChannel(Channel(eChannelStripInput, 0));
    Report(eChannelStripMonoAux, 2);
    cChannel* aux = Channel(eChannelStripMonoAux, 2);
    for (int i = 0; i < 3; ++i)
        mPopup->NotifySourceText();
    mTexts->clear();
    emit aux->NameChanged(QString(aux->GetName()));
    EXPECT_EQ(mTexts->size(), 1) << "one subscription after several refreshes";
    mPopup->GetTypeList()->SetCurrentIndex(4);
    cSideChainSelectListWidgetPainter* row = mPopup->GetRows()[2];
    ASSERT_EQ(row->GetChannel(), aux);
    QSignalSpy rowChanges(row, &cAbstractListItem::DescriptionChanged);
    row->SetDescription();
    row->SetDescription();
    rowChanges.clear();
    emit aux->NameChanged(QString(aux->GetName()));
    EXPECT_EQ(rowChanges.size(), 1);
}
