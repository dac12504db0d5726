#pragma once

// The world the popups of the forms live in, at a scale: a fresh router, the
// UI manager holder with its channel model (on the stereo-pair
// configurations) and library client, and one form of a given design size in
// a holder inside a window whose global layer is a real layered layout. The
// form's services carry the holder and the global layer. A fixture whose
// cases make no servers of their own may keep the world's holder between
// its cases (KeepsHolder; UIWorldHolder.h says what the world checks), with
// the servers the world makes for it kept beside (Servers).

#include "cKeyboardFixture.h"

#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorldAbsentServers.h"
#include "TestSupport/UIWorldHolder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cTemporaryDataRoot.h"

#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include <string>

class cFormsWorldFixture : public cRouterFixture, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        mKeptHolder = KeepsHolder();
        if (!mKeptHolder)
        {
            UIWorld::LetKeptHolderGo();
            cRouterFixture::SetUp();
        }
        ASSERT_TRUE(mRoot.IsValid());
        UIWorld::Enter(Scale());
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        {
            // The world builds neither the engine nor the surface: the
            // holder's clients of their servers find none and say so as it
            // is made. Any other line still reaches the log.
            const cExpectedTraces absentServers(UIWorldAbsentServers::Texts());
            if (mKeptHolder)
                mHolder = UIWorld::KeptHolder([] { Tick(); }, mConfiguration.mMixer, mConfiguration.mInput, Servers());
            else
            {
                MakeServers();
                mHolder = UIWorld::MakeHolder();
                mHolder->InitialEnquiryComplete("", "");
                Pump();
            }
        }
        mServices.SetUIManagerHolder(mHolder);
        mServices.SetGlobalLayer(&mWindowLayer);
        mForm = new KeyboardWorld::cFlatForm(nullptr);
        cUIServices::Attach(&mWindowLayer.mWindow, &mServices);
        cUIServices::Attach(mForm, &mServices);
        const QSize size = FormDesignSize();
        mFormHolder.reset(
            new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(At(size.width()), At(size.height()))));
        mFormHolder->setParent(&mWindowLayer.mWindow);
        mWindowLayer.mLayout->SetBaseWidget(mFormHolder.get());
        mWindowLayer.mWindow.show();
    }
    // What a test made on the form goes first.
    void TearDown() override
    {
        mWindowLayer.mWindow.hide();
        delete mForm.data();
        mFormHolder.reset();
        if (mKeptHolder)
        {
            for (const std::string& left : UIWorld::LeaveKeptHolder([] { Tick(); }))
                ADD_FAILURE() << "The case left in the world's UI manager holder: " << left;
        }
        else
        {
            UIWorld::DropHolder();
            Pump();
            DropServers();
        }
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cScreenScaling::SetScalingFactor(1.0);
        if (!mKeptHolder)
            cRouterFixture::TearDown();
    }
    // The holder a suite kept goes on to the next suite of the world's.
    static void SetUpTestSuite() { UIWorld::TakeOverKeptHolder(); }
    static void TearDownTestSuite() { UIWorld::HandOnKeptHolder(); }

    // Whether the cases keep the world's holder between them (UIWorldHolder.h)
    // rather than make one each (a holder made on the configurations a case
    // starts with): only for cases that make no servers of their own
    // (MakeServers is not called for them; the kept servers stand in for
    // it), never for those that test the holder's making.
    virtual bool KeepsHolder() const { return false; }
    // For a fixture that keeps the holder: the servers its clients find,
    // kept with it (UIWorld::sServers); none by default.
    virtual UIWorld::sServers Servers() const { return {}; }

    virtual QSize FormDesignSize() const { return QSize(1024, 768); }
    // The surface's objects the holder's clients find, made before the holder.
    virtual void MakeServers() {}
    // And takes them down, after the holder and before the router.
    virtual void DropServers() {}
    double Scale() const { return GetParam(); }
    int At(double design) const { return int(design * Scale()); }
    QString Suffix() const { return QStringLiteral("_s%1").arg(Scale()); }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    cChannel* Channel(eChannelStripType type, UBYTE number) const
    {
        return mHolder->GetChannelManager()->GetChannel(type, number);
    }

    bool mKeptHolder = false;
    cTemporaryDataRoot mRoot;
    KeyboardWorld::cStereoPairConfiguration mConfiguration;
    cUIManagerHolder* mHolder = nullptr;
    KeyboardWorld::cWindowLayer mWindowLayer{QSize(int(1024 * GetParam()), int(768 * GetParam()))};
    cTouchScreenServices mServices;
    QPointer<KeyboardWorld::cFlatForm> mForm;
    std::unique_ptr<cFormHolder> mFormHolder;
};
