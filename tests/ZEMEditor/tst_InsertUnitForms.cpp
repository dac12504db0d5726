// The program's FX and Skarn forms behind a channel's insert pages and FX
// unit tab, on the FX panels' world: what each call makes or binds, the
// relayed signals, and units outside the rack.

#include "ZEMEditor/cInsertUnitForms.h"

#include "KVNet/Core/cSyscall.h"
#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Dynamics/DynamicsInsertForm.h"
#include "TouchScreen/Forms/Dynamics/DynamicsLibraryForm.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Forms/cFXInsertControlForm.h"
#include "TouchScreen/Forms/cFXLibraryForm.h"
#include "TouchScreen/Forms/cFXPEQObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelWorld.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsRack.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelPatching.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/eSourceSelection.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

#include <QPointer>
#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

namespace
{
class InsertUnitForms : public cFXPanelWorldFixture
{
protected:
    // What the forms are made with: the world's holder.
    const cTouchScreenServices& FormServices()
    {
        mFormServices.SetUIManagerHolder(mHolder);
        return mFormServices;
    }

    cTouchScreenServices mFormServices;
};

TEST_F(InsertUnitForms, FrontPanelsAndTypesComeFromTheHoldersRack_UnitsOutsideItGiveNothing)
{
    cInsertUnitForms forms(FormServices());
    EXPECT_EQ(forms.UnitType(0), int(Unit(0)->GetSFXUnitType().mUnitType));
    EXPECT_EQ(forms.UnitType(16), -1);
    EXPECT_EQ(forms.UnitType(-1), -1);
    cFormBase* panel = forms.CreateFXControlUnit(QStringLiteral("Insert A"), mForm.get(), 0);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(qobject_cast<cFXControlUnitBase*>(panel));
    EXPECT_EQ(panel->parentWidget(), mForm.get());
    forms.ResetControlUnit(panel);
    EXPECT_EQ(forms.CreateFXControlUnit(QStringLiteral("Insert A"), mForm.get(), 16), nullptr);
    // A plain form is no front panel: traced, left alone.
    cFormBase plain(nullptr);
    forms.ResetControlUnit(&plain);
}

TEST_F(InsertUnitForms, AProgramChangeOfAUnitShownIsAnnouncedWithItsIndex)
{
    cInsertUnitForms forms(FormServices());
    QSignalSpy programs(&forms, &iFXUnitPages::IFXDSPProgTypeChanged);
    QSignalSpy types(&forms, &iInsertUnitForms::EFXUnitTypeChanged);
    forms.UnitType(2);
    {
        cSyscallPollLocker lock;
        Unit(2)->UpdateProgramType(IFX_HALL_REVERB_PROG);
    }
    Settle();
    ASSERT_EQ(programs.count(), 1);
    EXPECT_EQ(programs.first().first().toInt(), 2);
    ASSERT_EQ(types.count(), 1);
    EXPECT_EQ(types.first().first().toInt(), 2);
    // Asking again makes no second connection.
    forms.UnitType(2);
    {
        cSyscallPollLocker lock;
        Unit(2)->UpdateProgramType(IFX_CLASSIC_REVERB_PROG);
    }
    Settle();
    EXPECT_EQ(programs.count(), 2);
}

TEST_F(InsertUnitForms, TheLibraryInsertAndPEQFormsAreTheTouchScreensOwn)
{
    cInsertUnitForms forms(FormServices());
    cFormBase* library = forms.CreateLibraryForm(FormServices(), QStringLiteral("Insert A"), mForm.get());
    auto* fxLibrary = qobject_cast<cFXLibraryForm*>(library);
    ASSERT_TRUE(fxLibrary);
    QSignalSpy resized(&forms, &iFXUnitPages::LibraryPopupAreaResized);
    emit fxLibrary->LibraryPopupAreaResized();
    EXPECT_EQ(resized.count(), 1);
    forms.SetLibraryUnit(library, 4);
    forms.SetLibraryPopupState(library, false);

    cFormBase* insert = forms.CreateFXInsertControlForm(FormServices(), QStringLiteral("Insert A"), mForm.get());
    auto* fxInsert = qobject_cast<cFXInsertControlForm*>(insert);
    ASSERT_TRUE(fxInsert);
    forms.SetInsertControlUnit(insert, 4, nullptr);
    EXPECT_EQ(fxInsert->GetFXUnit(), Unit(4));
    forms.SetPEQSwitchState(insert, true);
    EXPECT_TRUE(forms.GetPEQSwitchState(insert));
    forms.SetPEQSwitchState(insert, false);
    EXPECT_FALSE(forms.GetPEQSwitchState(insert));
    QSignalSpy peq(&forms, &iInsertUnitForms::FXUnitPEQPressed);
    emit fxInsert->FXUnitPEQPressed();
    ASSERT_EQ(peq.count(), 1);
    EXPECT_EQ(peq.first().first().value<cFormBase*>(), insert);

    cFormBase* panel = forms.CreatePEQPanel(FormServices(), QStringLiteral("Insert A"), mForm.get());
    ASSERT_TRUE(panel);
    auto* fxPEQ = panel->findChild<cFXPEQObject*>();
    ASSERT_TRUE(fxPEQ);
    forms.SetPEQUnit(panel, 3);
    EXPECT_EQ(fxPEQ->GetFXUnit(), 3);
    forms.SetPEQUnit(panel, 16);
    EXPECT_EQ(fxPEQ->GetFXUnit(), 3) << "a unit outside the rack is refused";
    // Shown by the page, the panel fills its place.
    mForm->show();
    panel->setGeometry(0, 0, 700, 256);
    panel->show();
    Settle();
    EXPECT_EQ(fxPEQ->geometry(), panel->rect());
    EXPECT_TRUE(fxPEQ->isVisible());
    panel->hide();
    EXPECT_FALSE(fxPEQ->GetInOutSwitch()->isVisibleTo(fxPEQ)) << "hidden with the panel, its controls let go";
}

// A channel's insert tab on the program's forms, with the program's Skarn
// rack and both picture catalogues in the holder, the page's services
// carrying the surface's Libraries key.
class InsertTabLibraries : public cFXPanelWorldFixture
{
protected:
    // The FX panels' catalogue and the Skarn pictures.
    class cBothCaches : public FXPanelWorld::cFXImageCaches
    {
    public:
        cDynamicsImages* CreateDynamicsImages() override { return new cDynamicsImages; }
        void DeleteDynamicsImages(cDynamicsImages* images) override { delete images; }
    };

    void SetUp() override
    {
        cFXPanelWorldFixture::SetUp();
        cUIManagerHolder::DeleteInstance();
        Pump();
        cUIManagerHolder::SetUIImageCaches(&mBothCaches);
        cUIManagerHolder::SetUIDynamicsModel(&cDynamicsModel::Instance());
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->Init();
        mHolder->InitialEnquiryComplete("", "");
        Pump();
        ASSERT_NE(mHolder->GetDynamicsRack(), nullptr);
        // The holder's own when the program's maker is installed (the name is unique).
        mIntermediate = qobject_cast<cLibraryFormIntermediate*>(mHolder->GetLibraryFormIntermediate());
        if (!mIntermediate)
        {
            mOwnIntermediate = std::make_unique<cLibraryFormIntermediate>("");
            mIntermediate = mOwnIntermediate.get();
        }
        mTabServices.SetUIManagerHolder(mHolder);
        mTabServices.SetUserPermissions(&mPermissions);
        mTabServices.SetLibraryFormIntermediate(mIntermediate);
        // The page in a holder of its own, as the processing screen holds it.
        mPage = new cFormBase(nullptr);
        cUIServices::Attach(mPage, &mTabServices);
        mPageHolder = std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_UNIFIED, mPage, QSize(1024, 768));
        mChannel = Channel(eChannelStripInput, 0);
        mHolder->SetCurrentlySelectedChannel(mChannel);
        mForms = std::make_unique<cInsertUnitForms>(mTabServices);
        mTab = new cInsertForm(mTabServices, mPage, cChannel::INSERT_POINT_A, mForms.get());
        mPage->AddChildForm(mTab);
        mPageHolder->show();
        mPageHolder->AboutToShowForm();
        Pump();
        Settle();
    }
    void TearDown() override
    {
        delete mPage.data();
        mPageHolder.reset();
        Settle();
        Pump();
        {
            cSyscallPollLocker lock;
            mOwnIntermediate.reset();
        }
        cUIManagerHolder::DeleteInstance();
        Pump();
        cUIManagerHolder::SetUIDynamicsModel(nullptr);
        cFXPanelWorldFixture::TearDown();
    }
    // The unit the channel's insert A now sends to and returns from, as the
    // channel tells the tab once its patch changed.
    void Insert(eAudioTargetType target, eAudioSourceType source, UWORD unit, cChannel* channel = nullptr)
    {
        if (!channel)
            channel = mChannel;
        sChannelInsertTargetAndSourcePoints points;
        points.mSendTargetLeft = Points()->GetReceivePoint(target, unit);
        points.mSendTargetRight = Points()->GetInvalidTargetPoint();
        points.mReturnSourceLeft = Points()->GetSendPoint(source, unit);
        points.mReturnSourceRight = Points()->GetMutedSourcePoint();
        ASSERT_TRUE(points.mSendTargetLeft && points.mReturnSourceLeft);
        channel->SetInserts(points, cChannel::INSERT_POINT_A);
        Pump();
        Settle();
    }
    // The surface's key, pressed or released, as its link delivers it.
    void Key(bool pressed)
    {
        const UBYTE state = pressed ? 1 : 0;
        Post(mIntermediate->GetHandle(), cLibraryFormIntermediate::P_LIBRARY_SWITCH, &state, 1);
        Pump();
        Settle();
    }

    cBothCaches mBothCaches;
    std::unique_ptr<cInsertUnitForms> mForms;
    std::unique_ptr<cLibraryFormIntermediate> mOwnIntermediate;
    cLibraryFormIntermediate* mIntermediate = nullptr;
    cTouchScreenServices mTabServices;
    QPointer<cFormBase> mPage;
    std::unique_ptr<cFormHolder> mPageHolder;
    cInsertForm* mTab = nullptr;
    cChannel* mChannel = nullptr;
};

TEST_F(InsertTabLibraries, AnFXInsertReplacingASkarnInsertLeavesTheKeyWithTheFXLibrary)
{
    Insert(eAudioTargetDynamicsUnitInput, eAudioSourceDynamicsUnitOutput, 0);
    ASSERT_EQ(mTab->GetMode(), cInsertForm::MODE_SKARN);
    auto* skarn = qobject_cast<cDynamicsInsertForm*>(mTab->GetDynamicsInsertForm());
    ASSERT_TRUE(skarn);
    cDynamicsLibraryForm* skarnLibrary = skarn->GetDynamicsLibraryForm();
    ASSERT_TRUE(skarnLibrary);
    EXPECT_FALSE(mIntermediate->IsDisabled());
    Key(true);
    EXPECT_FALSE(skarnLibrary->IsClosed()) << "the key opens the Skarn library";
    Key(false);

    Insert(eAudioTargetFXUnitInput, eAudioSourceFXUnitOutput, 2);
    ASSERT_EQ(mTab->GetMode(), cInsertForm::MODE_FX);
    auto* fxLibrary = qobject_cast<cFXLibraryForm*>(mTab->GetFXLibraryForm());
    ASSERT_TRUE(fxLibrary);
    EXPECT_TRUE(fxLibrary->IsFormShown());
    EXPECT_FALSE(mIntermediate->IsDisabled()) << "the key is the shown FX library's";
    Key(true);
    EXPECT_TRUE(fxLibrary->IsPopupOpen());
    EXPECT_TRUE(skarnLibrary->IsClosing() || skarnLibrary->IsClosed()) << "the Skarn library stays away";
    Key(false);
    EXPECT_FALSE(fxLibrary->IsPopupOpen());
}
// "Skarn" chosen for a send starts at the rack's first free unit: the first
// free one on a mono channel, the first free even/odd pair on a stereo one;
// with every unit taken at the first unit, and the rack says none was free.
TEST_F(InsertTabLibraries, ASkarnSendStartsAtTheRacksFirstFreeUnit)
{
    std::vector<cChannel*> mono;
    cChannel* stereo = nullptr;
    for (UBYTE n = 1; n < 128 && (mono.size() < 64 || !stereo); ++n)
    {
        cChannel* channel = Channel(eChannelStripInput, n);
        if (!channel)
            break;
        if (!channel->IsStereo() && mono.size() < 64)
            mono.push_back(channel);
        else if (channel->IsStereo() && !stereo)
            stereo = channel;
    }
    ASSERT_EQ(mono.size(), 64u);
    ASSERT_NE(stereo, nullptr);
    // Units 1 to 5 on other channels' inserts.
    for (UWORD unit = 0; unit < 5; ++unit)
        Insert(eAudioTargetDynamicsUnitInput, eAudioSourceDynamicsUnitOutput, unit, mono[unit + 1]);
    const auto firstUnit = [this](cChannel* channel) {
        mHolder->SetCurrentlySelectedChannel(channel);
        Pump();
        Settle();
        cInsertForm::SetSelection(mTab->mSendLeftTargetSelect, eSourceTarvexSockets);
        Settle();
        cInsertForm::SetSelection(mTab->mSendLeftTargetSelect, eSourceSkarn);
        // The value goes out to the driver's object and comes back.
        Pump();
        Settle();
        return mTab->SendLeftSocketDriver()->GetSelectedData();
    };
    EXPECT_EQ(firstUnit(mono[0]), 5);
    EXPECT_EQ(firstUnit(stereo), 6);

    for (UWORD unit = 5; unit < 64; ++unit)
        Insert(eAudioTargetDynamicsUnitInput, eAudioSourceDynamicsUnitOutput, unit,
               unit < 63 ? mono[unit + 1] : mChannel);
    cTraceCapture trace;
    EXPECT_EQ(firstUnit(mono[0]), 0);
    EXPECT_TRUE(trace.Contains("No free dynamics unit for a mono channel")) << trace.Printed();
}
} // namespace
