// The inserts-in popup on the holder's channel model with the surface's
// Insert In key and the two LEDs as objects of their own: which channels
// open it and at what size and place, closing (key off) on a touch outside
// or a channel without inserts, touches kept from what lies below, and the
// LEDs for inputs and mixes.

#include "../Delays/cDelaysFixture.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Processing/Overview/InsertSummary.h"
#include "TouchScreen/Forms/Processing/Overview/cInsertOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/cInsertSummaryWidget.h"
#include "TouchScreen/Forms/Processing/Overview/cInsertsInPopup.h"
#include "TouchScreen/Forms/Processing/Overview/cPreampOverviewForm.h"
#include "TouchScreen/Forms/Processing/Preamp/cPreampModelImages.h"
#include "ZEMCommon/TouchScreen/Dynamics/DynamicsImageFiles.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelPatching.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"

#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"

#include <QMouseEvent>
#include <QTest>

#include <memory>
#include <set>
#include <vector>

namespace
{
// A surface key or LED: one byte at 4096, written by its driver, reported
// by the surface.
class cSurfaceSwitch : public cNetObject
{
public:
    explicit cSurfaceSwitch(const char* name)
        : cNetObject(name, 1, false, false)
    {
    }
    ~cSurfaceSwitch() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod != PARAMETER_BASE || message.mLength < 1)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        mValue = message.GetDataBufferUBYTE(0);
        ++mWrites;
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        SendUBYTE(connectionId, handle, destinationMethod, mValue);
    }
    void Press(UBYTE value)
    {
        mValue = value;
        cSyscallPollLocker lock;
        InformSubscribersUBYTE(PARAMETER_BASE, value);
    }
    UBYTE mValue = 0;
    int mWrites = 0;
};

class cRecordingGlobalLayer : public iFormGlobalLayer
{
public:
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mShown.push_back(detail); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mRemoved.push_back(widget); }
    std::vector<sLayeredWidgetDetail> mShown;
    std::vector<QWidget*> mRemoved;
};

// A dynamics unit as the owner of its output points.
class cSkarnUnit : public cAudioSendPointParent
{
public:
    cSkarnUnit()
        : cAudioSendPointParent(AUDIO_POINT_PARENT_DYNAMICS_UNIT)
    {
    }
    void SendPointUpdated() override {}
};

class InsertsInPopup : public cDelaysFixture
{
protected:
    void SetUp() override
    {
        cDelaysFixture::SetUp();
        mKeyObject = std::make_unique<cSurfaceSwitch>("Control Surface Insert In Switch");
        mInLEDObject = std::make_unique<cSurfaceSwitch>("Control Surface Insert In Switch LED");
        mAssignedLEDObject = std::make_unique<cSurfaceSwitch>("Control Surface Insert Assigned LED");
        mServices.SetGlobalLayer(&mLayer);
        mForm = new cFormBase(nullptr);
        mForm->setObjectName(QStringLiteral("ProcessingForm"));
        cUIServices::Attach(mForm, &mServices);
        mHolderWidget = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(790, 600));
        mPopup = new cInsertsInPopup(cDelaysFixture::mServices, mForm);
        mBeforeHolderGoes = [this] {
            delete mHolderWidget;
            mHolderWidget = nullptr;
            Pump();
            mKeyObject.reset();
            mInLEDObject.reset();
            mAssignedLEDObject.reset();
            Pump();
        };
        BuildLinks();
    }
    void Select(cChannel* channel)
    {
        mHolder->SetCurrentlySelectedChannel(channel);
        BuildLinks();
    }
    void Key(UBYTE on)
    {
        mKeyObject->Press(on);
        BuildLinks();
    }
    cChannel* Input() const { return Channel(eChannelStripInput, 0); }
    cChannel* Mix() const
    {
        for (cChannel* channel : mHolder->GetChannelManager()->GetAllMixOutputChannels())
            if (channel->GetChannelType() == cChannel::CHANNEL_TYPE_MIX && channel->HasInserts())
                return channel;
        return nullptr;
    }
    // Insert A of the channel patched through the holder's model and the
    // engine, as the insert page applies it.
    void Patch(cChannel* channel, cAudioReceivePoint* send, cAudioSendPoint* back)
    {
        sChannelInsertTargetAndSourcePoints points;
        points.mSendTargetLeft = send;
        points.mReturnSourceLeft = back;
        channel->SetInserts(points, cChannel::INSERT_POINT_A);
        BuildLinks();
    }
    cSocketManager* Sockets() const { return mHolder->GetSocketModel()->GetSocketManager(); }
    cAudioSendReceivePointManager* Points() const { return mHolder->GetAudioSendReceivePointManager(); }
    std::unique_ptr<cSurfaceSwitch> mKeyObject;
    std::unique_ptr<cSurfaceSwitch> mInLEDObject;
    std::unique_ptr<cSurfaceSwitch> mAssignedLEDObject;
    cTouchScreenServices mServices;
    cRecordingGlobalLayer mLayer;
    cFormBase* mForm = nullptr;
    cFormHolder* mHolderWidget = nullptr;
    cInsertsInPopup* mPopup = nullptr;
};

// What the LEDs show whatever the scale: at the design scale only.
class InsertsInPopupBehaviour : public InsertsInPopup
{
};
} // namespace

TEST_P(InsertsInPopup, AnInputOpensItCentredAndTitled_AMixHalfAsWide_ADCANothing)
{
    EXPECT_EQ(mPopup->objectName(), QStringLiteral("InsertsInPopup - ProcessingForm "));
    Select(Input());
    Key(1);
    ASSERT_TRUE(mPopup->IsOpen());
    ASSERT_EQ(mLayer.mShown.size(), 1u);
    EXPECT_EQ(mLayer.mShown[0].mWidget, mPopup);
    EXPECT_EQ(mLayer.mShown[0].mLayer, UI_LAYER_13);
    EXPECT_TRUE(mLayer.mShown[0].mBlocking);
    // Design pixels, unscaled, centred on the scaled touch screen.
    const QPoint place = Scale() == 1.0 ? QPoint(352, 274) : QPoint(608, 466);
    EXPECT_EQ(mLayer.mShown[0].mGeometry, QRect(place, QSize(320, 220)));
    cInsertsInForm* form = mPopup->GetInsertsInForm();
    EXPECT_EQ(form->GetTitle(), Input()->ShortName() + QStringLiteral(" Inserts"));
    EXPECT_TRUE(form->GetInsertBSummary()->isVisibleTo(form));
    mPopup->show();
    EXPECT_TRUE(Gallery::Save(mPopup->grab().toImage(), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("InsertsInPopup_Input") + Suffix()));

    // A mix: one summary, half as wide.
    Select(Mix());
    EXPECT_EQ(form->size(), QSize(160, 220));
    EXPECT_EQ(mPopup->geometry().size(), QSize(160, 220));
    EXPECT_FALSE(form->GetInsertBSummary()->isVisibleTo(form));
    EXPECT_EQ(form->GetInsertASummary()->GetTitle(), QStringLiteral("Insert"));

    // A DCA: the popup closes and the key turns off.
    Select(mHolder->GetChannelManager()->GetDCAChannels().value(0));
    EXPECT_FALSE(mPopup->IsOpen());
    EXPECT_EQ(mKeyObject->mValue, 0);
    // The key on with the DCA selected opens nothing and goes off again.
    mLayer.mShown.clear();
    Key(1);
    EXPECT_FALSE(mPopup->IsOpen());
    EXPECT_TRUE(mLayer.mShown.empty());
    EXPECT_EQ(mKeyObject->mValue, 0);
}

TEST_P(InsertsInPopup, ATouchOutsideClosesAndTurnsTheKeyOff_TouchesInsideNeverPass)
{
    Select(Input());
    Key(1);
    ASSERT_TRUE(mPopup->IsOpen());
    // Touches on the popup are taken by it.
    for (QEvent::Type type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseMove})
    {
        QMouseEvent event(type, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        EXPECT_TRUE(mPopup->event(&event)) << int(type);
    }
    mPopup->ExternalCloseRequest(QPoint(5, 5));
    BuildLinks();
    EXPECT_FALSE(mPopup->IsOpen());
    ASSERT_EQ(mLayer.mRemoved.size(), 1u);
    EXPECT_EQ(mLayer.mRemoved[0], mPopup);
    EXPECT_EQ(mKeyObject->mValue, 0);
    // The key off closes as well.
    Key(1);
    ASSERT_TRUE(mPopup->IsOpen());
    Key(0);
    EXPECT_FALSE(mPopup->IsOpen());
}

TEST_P(InsertsInPopupBehaviour, LEDsFollowTheAssignedAndInInserts)
{
    cInsertsInForm* form = mPopup->GetInsertsInForm();
    cInsertSummaryWidget* a = form->GetInsertASummary();
    cInsertSummaryWidget* b = form->GetInsertBSummary();
    Select(Input());
    const auto flags = [&](cInsertSummaryWidget* summary, int assigned, UBYTE bypass) {
        summary->GetInSwitch()->SetState(bypass);
        summary->GetAssignedDriver()->WriteSwitch(UBYTE(assigned));
        BuildLinks();
    };
    struct sCase
    {
        const char* mName;
        int mAAssigned;
        UBYTE mABypass;
        int mBAssigned;
        UBYTE mBBypass;
        UBYTE mIn;
        UBYTE mAssigned;
    } const inputs[] = {
        {"nothing assigned", 0, 0, 0, 0, 0, 0},
        {"B assigned and in", 0, 0, 1, 0, 1, 1},
        {"A assigned, bypassed", 1, 1, 0, 0, 0, 1},
        {"A in", 1, 0, 0, 1, 1, 1},
    };
    for (const sCase& c : inputs)
    {
        SCOPED_TRACE(c.mName);
        flags(a, c.mAAssigned, c.mABypass);
        flags(b, c.mBAssigned, c.mBBypass);
        EXPECT_EQ(mInLEDObject->mValue, c.mIn);
        EXPECT_EQ(mAssignedLEDObject->mValue, c.mAssigned);
    }
    // A mix: insert B never counts.
    flags(a, 0, 0);
    flags(b, 1, 0);
    Select(Mix());
    EXPECT_EQ(mInLEDObject->mValue, 0);
    EXPECT_EQ(mAssignedLEDObject->mValue, 0);
    flags(a, 1, 1);
    EXPECT_EQ(mInLEDObject->mValue, 0);
    EXPECT_EQ(mAssignedLEDObject->mValue, 1);
}

// The in switches need the patching right, as on the insert page.
TEST_P(InsertsInPopup, TheInSwitchesNeedThePatchingRight)
{
    UIWorld::cStandInPermissions permissions;
    permissions.mDenied.insert(eUserPermissionOutputAndFXPatchbay);
    mServices.SetUserPermissions(&permissions);
    delete mPopup;
    Pump();
    mPopup = new cInsertsInPopup(cDelaysFixture::mServices, mForm);
    BuildLinks();
    Select(Input());
    cInsertsInForm* form = mPopup->GetInsertsInForm();
    mPopup->show();
    for (cInsertSummaryWidget* summary : {form->GetInsertASummary(), form->GetInsertBSummary()})
    {
        summary->GetAssignedDriver()->WriteSwitch(1);
        BuildLinks();
        cSwitchWidget* in = summary->GetInSwitch();
        ASSERT_TRUE(in->isVisibleTo(form));
        const QList<cPermissionBlockingWidget*> overlays = in->findChildren<cPermissionBlockingWidget*>();
        ASSERT_EQ(overlays.size(), 1);
        EXPECT_EQ(overlays[0]->GetPermission(), eUserPermissionOutputAndFXPatchbay);
        const UBYTE before = UBYTE(in->GetStateProperty());
        QTest::mouseClick(in, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(in->GetStateProperty(), before) << "refused without the right";
        overlays[0]->PermissionChanged(true, eUserPermissionOutputAndFXPatchbay);
        QTest::mouseClick(in, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_NE(in->GetStateProperty(), before) << "switched with it";
    }
    mServices.SetUserPermissions(nullptr);
}

// The summary and the overview's insert block on a channel really patched:
// sockets on two units, a Skarn unit (numbered by its unit), and unpatched.
TEST_P(InsertsInPopup, SummaryAndOverviewBlockFollowTheChannelsPatching)
{
    cInsertsInForm* form = mPopup->GetInsertsInForm();
    cInsertSummaryWidget* a = form->GetInsertASummary();
    auto* block = new cInsertOverviewForm(cDelaysFixture::mServices, false, nullptr);
    block->Init(QStringLiteral("Input A"), 0, QStringLiteral("Insert A"));
    mBeforeHolderGoes = [block, previous = mBeforeHolderGoes] {
        delete block;
        previous();
    };
    cChannel* input = Input();
    Select(input);
    a->GetAssignedDriver()->WriteSwitch(1);
    BuildLinks();
    mPopup->show();
    const QList<cSocket*> tarvexOuts = Sockets()->GetOutputSockets(cSocket::LOC_TARVEX_LOCAL);
    const QList<cSocket*> surfaceIns = Sockets()->GetInputSockets(cSocket::LOC_SURFACE_LOCAL);
    const QList<cSocket*> tarvexIns = Sockets()->GetInputSockets(cSocket::LOC_TARVEX_LOCAL);
    ASSERT_GT(tarvexOuts.size(), 1);
    ASSERT_GT(surfaceIns.size(), 1);
    ASSERT_GT(tarvexIns.size(), 1);

    // Send and return on the Tarvex: one picture, the return's.
    Patch(input, tarvexOuts[1]->GetReceivePoint(), tarvexIns[1]->GetSendPoint());
    EXPECT_EQ(a->GetView(), InsertSummary::eSocket);
    EXPECT_EQ(a->GetDescription()->GetText(), QStringLiteral("Tarvex"));
    EXPECT_FALSE(a->GetSendLogo()->isVisibleTo(a));
    EXPECT_EQ(a->GetLogo()->GetPixmap().toImage().pixelColor(2, 2), InsertSummary::ProbeColour(":/In xlr.png"));
    EXPECT_FALSE(block->GetDynamicsIcon()->isVisibleTo(block));
    EXPECT_TRUE(Gallery::Save(mPopup->grab().toImage(), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("InsertSummary_Sockets") + Suffix()));

    // The return from the surface: both pictures, the units flagged.
    Patch(input, tarvexOuts[1]->GetReceivePoint(), surfaceIns[1]->GetSendPoint());
    EXPECT_EQ(a->GetDescription()->GetText(), QStringLiteral("Tarvex/Surface!"));
    EXPECT_TRUE(a->GetSendLogo()->isVisibleTo(a));
    EXPECT_EQ(a->GetSendLogo()->GetPixmap().toImage().pixelColor(2, 2), InsertSummary::ProbeColour(":/Out xlr.png"));
    EXPECT_TRUE(Gallery::Save(mPopup->grab().toImage(), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("InsertSummary_SocketsApart") + Suffix()));

    // A Skarn unit (its outputs claimed as a dynamics unit's): its number
    // from the unit the return comes from; the overview block shows the
    // small logo.
    cSkarnUnit skarn;
    skarn.ClaimChildSource(eAudioSourceDynamicsUnitOutput, 2, Points(), false);
    Patch(input, Points()->GetReceivePoint(eAudioTargetDynamicsUnitInput, 2),
          Points()->GetSendPoint(eAudioSourceDynamicsUnitOutput, 2));
    EXPECT_EQ(a->GetView(), InsertSummary::eSkarn);
    EXPECT_EQ(a->GetDescription()->GetText(), QStringLiteral("Skarn: 3"));
    EXPECT_TRUE(a->GetInSwitch()->isVisibleTo(a));
    EXPECT_TRUE(block->GetDynamicsIcon()->isVisibleTo(block));
    EXPECT_TRUE(Gallery::Save(mPopup->grab().toImage(), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("InsertSummary_Skarn") + Suffix()));
    EXPECT_TRUE(Gallery::Save(block->grab().toImage(), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("InsertOverview_Skarn") + Suffix()));

    // Repatched to sockets: the logo goes.
    Patch(input, tarvexOuts[1]->GetReceivePoint(), tarvexIns[1]->GetSendPoint());
    EXPECT_FALSE(block->GetDynamicsIcon()->isVisibleTo(block));
    // Unpatched with the flag still set: partially assigned.
    Patch(input, Points()->GetInvalidTargetPoint(), Points()->GetMutedSourcePoint());
    EXPECT_EQ(a->GetView(), InsertSummary::ePartial);
    EXPECT_EQ(a->GetDescription()->GetText(), QStringLiteral("Partially\nAssigned!"));
}

INSTANTIATE_TEST_SUITE_P(Scales, InsertsInPopup, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, InsertsInPopupBehaviour, ::testing::Values(1.0));

namespace
{
// The holder with the program's FX rack and the picture caches the insert
// and preamp displays take their logos from.
class InsertsInPopupWithPictures : public InsertsInPopup
{
protected:
    class cPictureCaches : public iUIImageCaches
    {
    public:
        void InitImageManager() override { cImageManager::Instance(); }
        cRotaryImages* CreateRotaryImages() override { return nullptr; }
        void DeleteRotaryImages(cRotaryImages*) override {}
        cPreampModelImages* CreatePreampModelImages() override { return new cPreampModelImages; }
        void DeletePreampModelImages(cPreampModelImages* images) override { delete images; }
        cFXImages* CreateFXImages() override { return new cFXImages; }
        void DeleteFXImages(cFXImages* images) override { delete images; }
        cDynamicsImages* CreateDynamicsImages() override { return new cDynamicsImages; }
        void DeleteDynamicsImages(cDynamicsImages* images) override { delete images; }
    };
    void SetUp() override
    {
        cUIManagerHolder::SetUIImageCaches(&mCaches);
        cUIManagerHolder::SetUIFXModel(&cFXModel::Instance());
        InsertsInPopup::SetUp();
        mHolder->Init();
        BuildLinks();
    }
    void TearDown() override
    {
        InsertsInPopup::TearDown();
        cUIManagerHolder::SetUIFXModel(nullptr);
        cUIManagerHolder::SetUIImageCaches(nullptr);
    }
    // The colour in the middle of a widget as it is drawn.
    static QColor Middle(QWidget* widget)
    {
        const QImage image = widget->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }
    static QColor Middle(const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 2); }

    cPictureCaches mCaches;
};
} // namespace

// The insert summary, the overview's insert block and the preamp block show
// the logos of the holder's picture caches: the effect's logo for an FX unit,
// the large and the small Skarn logo for a Skarn unit, the dual-stage valve
// logo for that preamp model, each at its picture's size.
TEST_P(InsertsInPopupWithPictures, TheLogosAreThoseOfThePictureCaches)
{
    using namespace DynamicsImageFiles;
    ASSERT_NE(mHolder->GetFXRack(), nullptr);
    ASSERT_NE(mHolder->GetDynamicsImages(), nullptr);
    cInsertSummaryWidget* a = mPopup->GetInsertsInForm()->GetInsertASummary();
    auto* block = new cInsertOverviewForm(cDelaysFixture::mServices, false, nullptr);
    block->Init(QStringLiteral("Input A"), 0, QStringLiteral("Insert A"));
    auto* preamp = new cPreampOverviewForm(cDelaysFixture::mServices, true, nullptr);
    preamp->Init(QStringLiteral("Input"), QStringLiteral("Preamp"));
    mBeforeHolderGoes = [block, preamp, previous = mBeforeHolderGoes] {
        delete block;
        delete preamp;
        previous();
    };
    cChannel* input = Input();
    Select(input);
    a->GetAssignedDriver()->WriteSwitch(1);
    BuildLinks();
    mPopup->show();

    // FX unit 5 of the rack.
    cAudioSendPoint* fxOut = Points()->GetSendPoint(eAudioSourceFXUnitOutput, 8);
    ASSERT_NE(fxOut, nullptr);
    Patch(input, Points()->GetReceivePoint(eAudioTargetFXUnitInput, 8), fxOut);
    ASSERT_EQ(a->GetView(), InsertSummary::eFXUnit);
    auto* unit = dynamic_cast<cFXUnit*>(fxOut->GetParent());
    ASSERT_NE(unit, nullptr);
    const QImage fxLogo = mHolder->GetFXImages()->GetFXUnitLogo(unit->GetSFXUnitType().mUnitType);
    ASSERT_FALSE(fxLogo.isNull());
    // The logo is drawn at its own size in the middle of its place.
    EXPECT_EQ(Middle(a->GetLogo()), Middle(fxLogo));

    // Skarn unit 3: the large logo in the summary, the small one in the block.
    cSkarnUnit skarn;
    skarn.ClaimChildSource(eAudioSourceDynamicsUnitOutput, 2, Points(), false);
    Patch(input, Points()->GetReceivePoint(eAudioTargetDynamicsUnitInput, 2),
          Points()->GetSendPoint(eAudioSourceDynamicsUnitOutput, 2));
    ASSERT_EQ(a->GetView(), InsertSummary::eSkarn);
    const QImage skarnLogo = mHolder->GetDynamicsImages()->GetSkarnLogo();
    EXPECT_EQ(a->GetLogo()->size(), QSize(cFiles[SkarnLogo].mWidth, cFiles[SkarnLogo].mHeight));
    EXPECT_EQ(Middle(a->GetLogo()), Middle(skarnLogo));
    block->show();
    ASSERT_TRUE(block->GetDynamicsIcon()->isVisible());
    const QImage smallLogo = mHolder->GetDynamicsImages()->GetSkarnLogoSmall();
    EXPECT_EQ(block->GetDynamicsIcon()->size(), QSize(cFiles[SkarnLogoSmall].mWidth, cFiles[SkarnLogoSmall].mHeight));
    EXPECT_EQ(Middle(block->GetDynamicsIcon()), Middle(smallLogo));

    // The dual-stage valve model on an input.
    preamp->show();
    const UBYTE valve = 1;
    Post(preamp->GetModelTypeWatcher()->GetHandle(), cTypeWatcherObject::cTypeMethod, &valve, 1);
    BuildLinks();
    ASSERT_TRUE(preamp->GetModelLogo()->isVisible());
    const QImage valveLogo = mHolder->GetPreampModelImages()->GetDualStageValveMiniLogo();
    ASSERT_FALSE(valveLogo.isNull());
    EXPECT_EQ(preamp->GetModelLogo()->size(), valveLogo.size());
    EXPECT_EQ(Middle(preamp->GetModelLogo()), Middle(valveLogo));
}

INSTANTIATE_TEST_SUITE_P(Scales, InsertsInPopupWithPictures, ::testing::Values(1.0));
