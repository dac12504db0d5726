// The UI test world the touch screen's fixtures share: what a case finds
// must be what a fresh world at its scaling would give it, whatever the
// cases before it did.

#include "TestSupport/UIWorld.h"
#include "TestSupport/UIWorldQml.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

namespace
{
class UIWorldScaling : public ::testing::Test
{
protected:
    void TearDown() override
    {
        UIWorld::LeaveQml();
        cScreenScaling::SetScalingFactor(1.0);
    }
};

// The font styles are made at each case's scaling, again when a case let
// them go itself; the graphics are in place after a case took them down.
TEST_F(UIWorldScaling, FontsAndGraphicsFollowTheCasesScaling)
{
    UIWorld::Enter(1.0);
    const float single = float(cScreenScaling::GetFontScale());
    EXPECT_FLOAT_EQ(cTouchScreenFontManager::GetRunTimePointSizeAdjust(), single);
    EXPECT_NE(gProjectGraphicsFactory, nullptr);

    UIWorld::Enter(1.5);
    EXPECT_FLOAT_EQ(cTouchScreenFontManager::GetRunTimePointSizeAdjust(), 1.5f * single);

    cTouchScreenFontManager::Cleanup();
    UninstallProjectGraphics();
    UIWorld::Enter(1.5);
    EXPECT_NE(cTouchScreenFontManager::Instance(), nullptr);
    EXPECT_NE(gProjectGraphicsFactory, nullptr);
    EXPECT_NE(gProjectSwitchImageFactory, nullptr);
}

// The engine a case at a new scaling finds reads that scaling.
TEST_F(UIWorldScaling, TheQmlEngineIsMadeAgainAtANewScaling)
{
    cScreenScaling::SetScalingFactor(1.0);
    UIWorld::UseQmlEngine();
    const auto scaling = [] {
        return cQQuickWidgetWithOwnContext::GetQmlEngine()
            ->rootContext()
            ->contextProperty(QStringLiteral("_screenScalingFactor"))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(scaling(), 1.0);
    UIWorld::UseQmlEngine();
    EXPECT_DOUBLE_EQ(scaling(), 1.0);

    cScreenScaling::SetScalingFactor(1.5);
    UIWorld::UseQmlEngine();
    EXPECT_DOUBLE_EQ(scaling(), 1.5);
}
} // namespace
