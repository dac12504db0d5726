// The side-chain source popup of a dynamics unit, on a real unit client of a
// dynamics rack: what the engine reports is posted to the client's own
// side-chain parameter, and what Apply sends comes back the same way.

#include "../cFormsWorldFixture.h"

#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Dynamics/cDynamicsSideChainSelectPopup.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsRack.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
// Checks a popup that picks a side-chain source by playing the engine's part: a record posted to
// unit 0's client goes through Pump and Settle, and the tests then read the popup's target key,
// its lists, its buttons and the last text it signalled. The opposite path starts with a choice in
// the lists and Apply, and ends in the client's key and flags after another Exchange. Reports
// reach the popup once SetDynamicsUnit has bound it to the client. SetUp builds the rack before
// the popup, and TearDown undoes them in reverse.
class DynamicsSideChainSelectPopup : public cFormsWorldFixture
{
protected:
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        {
            // The inner braces end the locker before Pump runs, so the rack is built under it but
            // the messages are pumped without it. TearDown destroys the rack in the same way.
            cSyscallPollLocker dispatch;
            mRack = std::make_unique<cDynamicsRack>(mHolder->GetAudioSendReceivePointManager());
        }
        Pump();
        mFormHolder->AboutToShowForm();
        mPopup = std::make_unique<cDynamicsSideChainSelectPopup>(mServices, "Insert A Unit 1", mForm.data());
        mPopup->setParent(mForm);
        mPopup->hide();
        // As its owner does.
        cZEMScreenScaling::ScaleWidget(mPopup.get());
        cZEMScreenScaling::ScaleWidgetUIChildren(mPopup.get());
        // Connected last, so a text signalled while the popup was being built or scaled is not
        // recorded, and LastText stays empty until a later signal.
        mTexts = std::make_unique<QSignalSpy>(mPopup.get(), &cDynamicsSideChainSelectPopup::SelectedSourceText);
    }
    void TearDown() override
    {
        // The popup was given a raw pointer to a client the rack owns, so it goes before the rack.
        // It is also a Qt child of the form while a unique_ptr owns it, so it must be gone before
        // the form is, or it would be deleted twice.
        mTexts.reset();
        mPopup.reset();
        {
            cSyscallPollLocker dispatch;
            mRack.reset();
        }
        Pump();
        cFormsWorldFixture::TearDown();
    }

    cDynamicsUnitClient* Client() const { return mRack->GetDynamicsUnitClient(0); }
    // The engine reports the unit's side chain: the flag arrays, then the key.
    void Report(eChannelStripType type, UBYTE number)
    {
        // Zero-filled, so bytes not set below go out as 0. Report(eChannelStripMonoAux, 1) posts
        // cFlags in bytes 0 to 15, the type in byte 16 and 1 in byte 17.
        UBYTE record[cDynamicsUnitClient::cSideChainLength] = {};
        for (int i = 0; i < 16; ++i)
            record[i] = cFlags[i];
        record[16] = UBYTE(type);
        record[17] = number;
        Post(Client()->GetHandle(), cDynamicsUnitClient::cSideChainMethod, record, sizeof record);
        Exchange();
    }
    // Needed after a posted report and after Apply alike: the client's values and the popup's
    // state are compared once both calls have run.
    void Exchange()
    {
        Pump();
        Settle();
    }
    // The spy is never cleared, so this is the latest text since SetUp. A report that signals
    // nothing leaves the previous text here.
    QString LastText() const { return mTexts->isEmpty() ? QString() : mTexts->back()[0].toString(); }
    // The sixteen flags are four groups of four bands. For band 1, cFlags[1] is 0, so the
    // multiband part is not self keyed, and cFlags[9] is 1, so it is wide. The mixed pattern makes
    // a swapped group or a cleared flag show up.
    void ExpectFlagsAsReported() const
    {
        for (int band = 0; band < 4; ++band)
        {
            EXPECT_EQ(Client()->mSideChainMBCSelfKeyed[band].load(), bool(cFlags[band])) << band;
            EXPECT_EQ(Client()->mSideChainDynEQSelfKeyed[band].load(), bool(cFlags[4 + band])) << band;
            EXPECT_EQ(Client()->mSideChainMBCWide[band].load(), bool(cFlags[8 + band])) << band;
            EXPECT_EQ(Client()->mSideChainDynEQWide[band].load(), bool(cFlags[12 + band])) << band;
        }
    }

    // Some bands keyed externally, some split.
    static constexpr UBYTE cFlags[16] = {1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 0, 0, 1, 0, 0, 1};
    std::unique_ptr<cDynamicsRack> mRack;
    std::unique_ptr<cDynamicsSideChainSelectPopup> mPopup;
    std::unique_ptr<QSignalSpy> mTexts;
};
} // namespace

namespace
{
// The cases of DynamicsSideChainSelectPopup whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class DynamicsSideChainSelectPopupBehaviour : public DynamicsSideChainSelectPopup
{
};
} // namespace

// Googletest instantiates by suite name, so the derived Behaviour suite does not inherit these
// scales and needs its own line.
INSTANTIATE_TEST_SUITE_P(Scales, DynamicsSideChainSelectPopup, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, DynamicsSideChainSelectPopupBehaviour, ::testing::Values(1.0));

TEST_P(DynamicsSideChainSelectPopupBehaviour, WithoutAUnitItIsSelfKeyedAndApplyRefuses)
{
    // Nothing has been reported and no unit is bound, so the text has to be asked for before
    // LastText has anything to return.
    mPopup->NotifySourceText();
    EXPECT_EQ(LastText(), QString("Self Keyed"));
    EXPECT_TRUE(mPopup->TreatAsSelfKeyed());
    EXPECT_EQ(mPopup->objectName(), QString("DynamicsSideChainSelectPopup: Insert A Unit 1"));
    mPopup->GetTypeList()->SetCurrentIndex(4);
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), sChannelStripKey()) << "no unit, no key";
    cTraceCapture traces;
    // Displayed first, so that the last check means something: an Apply that goes through closes
    // the popup, a refused one leaves it open.
    mPopup->Display();
    mPopup->ApplyPressed();
    EXPECT_TRUE(traces.Contains("no mDynamicsUnitClient!"));
    EXPECT_TRUE(mPopup->IsDisplaying());
}

TEST_P(DynamicsSideChainSelectPopupBehaviour, TheTargetFollowsTheUnitAndNamesItsSource)
{
    mPopup->SetDynamicsUnit(Client());
    struct sCase
    {
        eChannelStripType mType;
        UBYTE mNumber;
        bool mSelfKeyed;
        int mTypeIndex;
    };
    // Number 9 is the last mono group, as this configuration has ten, counted from 0. Where the
    // channel is missing, the type list still moves to the reported type (250 gives index 4),
    // although the source is treated as self keyed.
    const sCase cases[] = {
        {eChannelStripNone, 0, true, 0},       {eChannelStripMonoAux, 1, false, 4},
        {eChannelStripMonoAux, 250, true, 4}, // a mix the configuration lacks
        {eChannelStripInput, 2, false, 1},     {eChannelStripMain, 0, false, 6},
        {eChannelStripMonoGroup, 9, false, 2}, {eChannelStripStereoMatrix, 0, true, 8}, // none in this configuration
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.mType) << "/" << int(c.mNumber));
        Report(c.mType, c.mNumber);
        // The target keeps the key as reported even when no such channel exists: for aux 250 it is
        // still (eChannelStripMonoAux, 250), and TreatAsSelfKeyed is what tells the two situations
        // apart.
        EXPECT_EQ(mPopup->GetTargetKey(), sChannelStripKey(c.mType, c.mNumber));
        EXPECT_EQ(mPopup->TreatAsSelfKeyed(), c.mSelfKeyed);
        EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), c.mTypeIndex);
        if (c.mSelfKeyed)
        {
            EXPECT_EQ(LastText(), QString("Self Keyed"));
        }
        else
        {
            cChannel* channel = Channel(c.mType, c.mNumber);
            ASSERT_NE(channel, nullptr);
            EXPECT_TRUE(LastText().startsWith(channel->GetName() + " - ")) << LastText().toStdString();
            EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), sChannelStripKey(c.mType, c.mNumber));
        }
        // The lists show the source: nothing to apply or cancel. A missing
        // aux leaves row 0 selected and a missing matrix no row: both differ.
        const bool differs = c.mNumber == 250 || c.mType == eChannelStripStereoMatrix;
        EXPECT_EQ(mPopup->GetApplyButton()->isEnabled(), differs);
        EXPECT_EQ(mPopup->GetCancelButton()->isEnabled(), differs);
    }
    // An FX send: named, but not in the lists.
    cTraceCapture traces;
    // The trace gives the type's value and the number, here 6 and 0. With no list entry to select,
    // the type list falls back to index 0.
    Report(eChannelStripMonoFXSend, 0);
    EXPECT_TRUE(traces.Contains("Unhandled Channel Strip Type, 6, 0"));
    EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), 0);
    // No channel of the key: unknown.
    Report(eChannelStripType(9), 0);
    EXPECT_EQ(LastText(), QString("Unknown: 9, 0"));
}

TEST_P(DynamicsSideChainSelectPopupBehaviour, ARightHandInputIsShownSelectedAndDescribedAsItsLeft)
{
    mPopup->SetDynamicsUnit(Client());
    // The case depends on input 5 being the right half of a pair. On a mono input there would be
    // no left channel to move to.
    ASSERT_NE(Channel(eChannelStripInput, 5)->GetPairedChannel(), nullptr);
    Report(eChannelStripInput, 5);
    EXPECT_EQ(mPopup->GetTargetKey(), sChannelStripKey(eChannelStripInput, 4));
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), sChannelStripKey(eChannelStripInput, 4));
    EXPECT_TRUE(LastText().startsWith(Channel(eChannelStripInput, 4)->GetName()));
    EXPECT_TRUE(LastText().contains(cProjectUIUtility::GetChannelTypeShortStereoPrefix())) << LastText().toStdString();
    // Both the target and the selection have become input 4. Had just one of them been moved from
    // 5 to 4, they would differ and Apply would be enabled.
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());
}

TEST_P(DynamicsSideChainSelectPopup, ApplySendsTheChoiceWithTheFlagsUnchanged)
{
    mPopup->SetDynamicsUnit(Client());
    Report(eChannelStripMonoAux, 1);
    mPopup->Display();
    Settle();
    EXPECT_TRUE(mPopup->IsDisplaying());

    // Another aux: Apply and Cancel enabled; Cancel resets and stays open.
    mPopup->GetChannelList()->SetSelectedIndex(3);
    EXPECT_TRUE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mPopup->GetCancelButton()->isEnabled());
    const QImage picture = KeyboardWorld::Render(mPopup.get());
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("DynamicsForms"), QStringLiteral("SideChainPopup") + Suffix()));
    QTest::mouseClick(mPopup->GetCancelButton(), Qt::LeftButton);
    EXPECT_TRUE(mPopup->IsDisplaying());
    // Cancel puts the selection back to the reported aux 1, which equals the target again, so both
    // buttons go off.
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), sChannelStripKey(eChannelStripMonoAux, 1));
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mPopup->GetCancelButton()->isEnabled());

    // "Self Keyed": Apply sends (0, 0) and the flags as they were.
    mPopup->GetTypeList()->SetCurrentIndex(0);
    // Self keyed needs no channel, so an empty list is normal here and the notice about missing
    // channels must stay hidden too.
    EXPECT_FALSE(mPopup->GetChannelList()->isVisibleTo(mPopup.get()));
    EXPECT_FALSE(mPopup->GetNoChannelsLabel()->isVisibleTo(mPopup.get()));
    // Asserted, because a click on a disabled button would do nothing and the checks below would
    // fail for a misleading reason.
    ASSERT_TRUE(mPopup->GetApplyButton()->isEnabled());
    QTest::mouseClick(mPopup->GetApplyButton(), Qt::LeftButton);
    // Checked before Exchange: the popup closes on the press itself and does not wait for the
    // unit's answer. The client's key is read after the exchange.
    EXPECT_FALSE(mPopup->IsDisplaying());
    Exchange();
    EXPECT_EQ(Client()->GetSideChainKey(), sChannelStripKey());
    ExpectFlagsAsReported();
    EXPECT_EQ(mPopup->GetTargetKey(), sChannelStripKey());
    EXPECT_EQ(LastText(), QString("Self Keyed"));

    // A group chosen the same way arrives with the same flags.
    mPopup->Display();
    mPopup->GetTypeList()->SetCurrentIndex(2);
    // Row 2 is selected next, which takes at least three rows. Rows and group numbers both count
    // from 0, so it stands for group 2.
    ASSERT_GE(mPopup->GetRows().size(), 3);
    mPopup->GetChannelList()->SetSelectedIndex(2);
    const sChannelStripKey chosen = mPopup->GetSelectedChannelStripKey();
    EXPECT_EQ(chosen, sChannelStripKey(eChannelStripMonoGroup, 2));
    mPopup->ApplyPressed();
    Exchange();
    EXPECT_EQ(Client()->GetSideChainKey(), chosen);
    ExpectFlagsAsReported();
}

TEST_P(DynamicsSideChainSelectPopup, AnOutsidePressClosesAndAnInsideOneDoesNot)
{
    mPopup->SetDynamicsUnit(Client());
    mPopup->Display();
    const QRect rect = cDynamicsSideChainSelectPopup::PopupRect();
    EXPECT_EQ(rect, cZEMScreenScaling::GetScaledGeometry(QRect(220, 75, 350, 450)));
    mPopup->ExternalCloseRequest(rect.center());
    EXPECT_TRUE(mPopup->IsDisplaying());
    // Leaves an unapplied choice pending, so that the unchanged key at the end shows the close
    // discarded it.
    mPopup->GetTypeList()->SetCurrentIndex(4);
    // QRect's bottomRight is the last point inside. At scale 1.0 that is (569, 524), so one step
    // further, (570, 525), is just outside.
    mPopup->ExternalCloseRequest(rect.bottomRight() + QPoint(1, 1));
    EXPECT_FALSE(mPopup->IsDisplaying());
    Exchange();
    EXPECT_EQ(Client()->GetSideChainKey(), sChannelStripKey()) << "closing applies nothing";
}

TEST_P(DynamicsSideChainSelectPopupBehaviour, EmptyTypesShowTheNoticeUnlessEveryBandIsSelfKeyed)
{
    // With the stereo groups removed before the popup is bound, type 3 is a valid choice that has
    // no rows.
    mConfiguration.mMixer.mNumberOfStereoGroups = 0;
    mHolder->GetChannelManager()->NewMixerConfiguration(mConfiguration.mMixer, mConfiguration.mInput, false);
    mPopup->SetDynamicsUnit(Client());
    Report(eChannelStripNone, 0); // some bands keyed externally
    mPopup->GetTypeList()->SetCurrentIndex(3);
    ASSERT_TRUE(mPopup->GetRows().isEmpty());
    EXPECT_TRUE(mPopup->GetNoChannelsLabel()->isVisibleTo(mPopup.get()));
    EXPECT_TRUE(mPopup->GetOfThisTypeLabel()->isVisibleTo(mPopup.get()));
    EXPECT_FALSE(mPopup->GetChannelList()->isVisibleTo(mPopup.get()));

    // The first eight bytes set all the multiband and dynamic EQ bands to self keyed. The rest are
    // zero, including the key, so what differs from the report above is the flags.
    UBYTE allSelf[cDynamicsUnitClient::cSideChainLength] = {1, 1, 1, 1, 1, 1, 1, 1};
    Post(Client()->GetHandle(), cDynamicsUnitClient::cSideChainMethod, allSelf, sizeof allSelf);
    Exchange();
    // Type 3 is chosen again after the report, so a type list moved by it cannot be the reason the
    // notice is hidden.
    mPopup->GetTypeList()->SetCurrentIndex(3);
    EXPECT_FALSE(mPopup->GetNoChannelsLabel()->isVisibleTo(mPopup.get()));
    EXPECT_FALSE(mPopup->GetOfThisTypeLabel()->isVisibleTo(mPopup.get()));
}

// A configuration change keeps the type but changes its channels: the rows
// are made again, and a source the change removed reads "Self Keyed".
TEST_P(DynamicsSideChainSelectPopupBehaviour, AConfigurationChangeRebuildsTheRowsOfTheSameType)
{
    mPopup->SetDynamicsUnit(Client());
    // Group 8 is one of the ten present now, but will be gone when four remain, numbered 0 to 3.
    Report(eChannelStripMonoGroup, 8);
    ASSERT_EQ(mPopup->GetTypeList()->CurrentIndex(), 2);
    ASSERT_EQ(mPopup->GetRows().size(), 10);
    EXPECT_FALSE(mPopup->TreatAsSelfKeyed());

    mConfiguration.mMixer.mNumberOfMonoGroups = 4;
    mHolder->GetChannelManager()->NewMixerConfiguration(mConfiguration.mMixer, mConfiguration.mInput, false);
    // The test sends the holder's signal itself, after the channel manager has its new channels,
    // so that rows rebuilt in answer to it are made from the new set.
    emit mHolder->MixerConfigurationChanged(false);
    Settle();
    EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), 2);
    const QList<cChannel*> groups = mHolder->GetChannelManager()->GetChannels(eChannelStripMonoGroup);
    // Asserted before the loop, which indexes the popup's rows by the manager's count. Comparing
    // channel pointers then shows that no row still refers to a channel from before the change.
    ASSERT_EQ(mPopup->GetRows().size(), groups.size());
    for (int row = 0; row < groups.size(); ++row)
        EXPECT_EQ(mPopup->GetRows()[row]->GetChannel(), groups[row]) << row;
    EXPECT_TRUE(mPopup->TreatAsSelfKeyed());
    EXPECT_EQ(LastText(), QString("Self Keyed"));
}
