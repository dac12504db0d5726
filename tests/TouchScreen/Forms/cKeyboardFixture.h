#pragma once

// The world an on-screen keyboard lives in, at a scale: fonts and the
// project's graphics, and one form in a full-screen holder inside a window
// whose global layer is a real layered layout, so that a keyboard opened on
// either layer is on screen and takes presses. The popups' tests use the
// same form, window and configurations.

#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorld.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace KeyboardWorld
{
// A form painted in one flat colour a probe can tell from any popup.
class cFlatForm : public cFormBase
{
public:
    explicit cFlatForm(QWidget* parent)
        : cFormBase(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(20, 90, 40)); }
};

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
    void HideHelp() override { ++mHelpHidden; }
    QWidget mWindow;
    cLayeredWidgetLayout* mLayout;
    // How often a form hid the help.
    int mHelpHidden = 0;
};

// The engine's configurations as the channel model reads them: inputs 5 and
// 6 (4 and 5 counted from 0) run as a stereo pair.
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
} // namespace KeyboardWorld

class cKeyboardFixture : public ::testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        UIWorld::Enter(Scale());
        mServices.SetGlobalLayer(&mWindowLayer);
        mForm = new KeyboardWorld::cFlatForm(nullptr);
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
        cScreenScaling::SetScalingFactor(1.0);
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

    KeyboardWorld::cWindowLayer mWindowLayer{QSize(int(1024 * GetParam()), int(768 * GetParam()))};
    cTouchScreenServices mServices;
    QPointer<KeyboardWorld::cFlatForm> mForm;
    std::unique_ptr<cFormHolder> mFormHolder;
};
