#pragma once

// The world the shell's popups and toolbars live in, at a scale: fonts and
// the project's graphics, the UI manager holder with its channel model and
// the surface's quick-name manager on a fresh router, and one form in a
// full-screen holder inside a window whose global layer is a real layered
// layout. The form's services carry the global layer, a counting controller
// release and permissions the test sets.

#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TestSupport/UIWorldHolder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "Surface/Core/UserFiles/cQuickNameManager.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace ShellPopups
{
// A form painted in one flat colour a probe can tell from any popup.
class cFlatForm : public cFormBase
{
public:
    explicit cFlatForm(QWidget* parent)
        : cFormBase(parent)
    {
    }
    int mPermissionMessages = 0;
    void PermissionBlocked() override { ++mPermissionMessages; }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(20, 90, 40)); }
};

// The window's global layer: a real layered layout over the whole screen.
class cWindowLayer : public iFormGlobalLayer
{
public:
    explicit cWindowLayer(QSize size)
    {
        mWindow.resize(size);
        mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size), &mWindow);
    }
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mLayout->AddToLayer(detail); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mLayout->RemoveFromLayer(widget); }
    QWidget mWindow;
    cLayeredWidgetLayout* mLayout;
};

class cCountingRelease : public iFormControllerRelease
{
public:
    void DisconnectCurrentWidget() override { ++mReleases; }
    int mReleases = 0;
};

// The engine's configurations as the model reads them: inputs 5 and 6 (4
// and 5 counted from 0) run as a stereo pair.
// (Another test program's fixture holds the plain source; a test program
// includes only its own and the shared support.)
class cStereoPairConfiguration : public iProjectUIConfigurationSource
{
public:
    cStereoPairConfiguration() { mInput.mPairIsStereo[2] = 1; }
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInput;
        return true;
    }
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
};

inline QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
} // namespace ShellPopups

class cShellPopupFixture : public cRouterFixture, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        UIWorld::Enter(Scale());
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mQuickNames = std::make_unique<cQuickNameManager>();
        mHolder = UIWorld::MakeHolder();
        mHolder->InitialEnquiryComplete("", "");
        Pump();
        mServices.SetUIManagerHolder(mHolder);
        mServices.SetGlobalLayer(&mWindowLayer);
        mServices.SetControllerRelease(&mRelease);
        mServices.SetUserPermissions(&mPermissions);
        mForm = new ShellPopups::cFlatForm(nullptr);
        // As the program attaches them to its touch-screen window: what the
        // layers take from the form finds them too.
        cUIServices::Attach(&mWindowLayer.mWindow, &mServices);
        cUIServices::Attach(mForm, &mServices);
        mFormHolder.reset(new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, mForm, ScreenSize()));
        mFormHolder->setParent(&mWindowLayer.mWindow);
        mWindowLayer.mLayout->SetBaseWidget(mFormHolder.get());
        mFormHolder->AboutToShowForm();
        mWindowLayer.mWindow.show();
    }
    void TearDown() override
    {
        mWindowLayer.mWindow.hide();
        delete mForm.data();
        mFormHolder.reset();
        UIWorld::DropHolder();
        mQuickNames.reset();
        Pump();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }

    double Scale() const { return GetParam(); }
    int At(double design) const { return int(design * Scale()); }
    QSize ScreenSize() const { return QSize(At(1024), At(768)); }
    QString Suffix() const { return Scale() == 1.0 ? QStringLiteral("_s1") : QStringLiteral("_s1.5"); }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    cChannel* Channel(eChannelStripType type, UBYTE number) const
    {
        return mHolder->GetChannelManager()->GetChannel(type, number);
    }

    cTemporaryDataRoot mRoot;
    ShellPopups::cStereoPairConfiguration mConfiguration;
    std::unique_ptr<cQuickNameManager> mQuickNames;
    cUIManagerHolder* mHolder = nullptr;
    ShellPopups::cWindowLayer mWindowLayer{QSize(int(1024 * GetParam()), int(768 * GetParam()))};
    ShellPopups::cCountingRelease mRelease;
    UIWorld::cStandInPermissions mPermissions;
    cTouchScreenServices mServices;
    QPointer<ShellPopups::cFlatForm> mForm;
    std::unique_ptr<cFormHolder> mFormHolder;
};
