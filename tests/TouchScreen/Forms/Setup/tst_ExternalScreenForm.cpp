// The external screen form on the surface's own "External Screen Settings":
// the view lists of a Unified and a split desk, what the surface reports
// selecting and showing, Apply sending one inform per real change, Cancel
// restoring both lists, and an offset the touch screen refuses.

#include "../cFormsWorldFixture.h"

#include "DesignedLayout.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "Surface/Core/Root/cExternalScreenNetObject.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Core/NetObjects/cUIExternalScreenNetObject.h"
#include "TouchScreen/Forms/Setup/Config/cExternalScreenForm.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace ExternalScreenFormTest
{
class ExternalScreenForm : public cFormsWorldFixture
{
protected:
    bool KeepsHolder() const override { return true; }
    QSize FormDesignSize() const override { return QSize(791, 550); }
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        mSurface = std::make_unique<cExternalScreenNetObject>();
        Pump();
        SetSurface(0, 0);
    }
    void Build(eTouchScreenType type)
    {
        mScreen = new cExternalScreenForm(mServices, type, nullptr);
        mScreen->setParent(mForm);
        mForm->AddChildForm(mScreen);
        mScreen->show();
        // The probe of a build before goes first: the name is one object's.
        mInforms.reset();
        mInforms = std::make_unique<cProbeObject>("External Screen Probe", 1);
        Subscribe(*mScreen->GetNetObject(), *mInforms, PARAMETER_BASE, cUIExternalScreenNetObject::P_SETTINGS);
        Settle();
    }
    void TearDown() override
    {
        delete mScreen.data();
        Pump();
        mInforms.reset();
        mSurface.reset();
        cFormsWorldFixture::TearDown();
    }
    static bool Until(const std::function<bool()>& condition)
    {
        return WaitUntil([&] {
            Pump();
            QCoreApplication::processEvents();
            return condition();
        });
    }
    // As another client setting the surface.
    void SetSurface(UBYTE offset, UBYTE app)
    {
        const UBYTE bytes[] = {offset, app};
        Post(mSurface->GetHandle(), cExternalScreenNetObject::P_VIEWPORT_AND_APP_TYPE, bytes, 2);
        Pump();
    }
    bool SurfaceHolds(int offset, int app) const
    {
        return Until([&] { return mSurface->GetViewPortOffset() == offset && mSurface->GetExternalAppType() == app; });
    }
    bool Shows(const char* view, const char* app) const
    {
        return Until([&] {
            return mScreen->GetViewTypeList()->GetSelectedItemText() == QLatin1String(view) &&
                   mScreen->GetAppTypeList()->GetSelectedItemText() == QLatin1String(app);
        });
    }
    bool Dirty() const { return mScreen->GetApplyButton()->isEnabled() && mScreen->GetCancelButton()->isEnabled(); }
    bool Clean() const { return !mScreen->GetApplyButton()->isEnabled() && !mScreen->GetCancelButton()->isEnabled(); }
    bool AppListShown() const { return mScreen->GetAppTypeComponent()->isVisibleTo(mScreen); }
    void Press(cSwitchWidget* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        Pump();
    }

    std::unique_ptr<cExternalScreenNetObject> mSurface;
    std::unique_ptr<cProbeObject> mInforms;
    QPointer<cExternalScreenForm> mScreen;
};

// The cases of ExternalScreenForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class ExternalScreenFormBehaviour : public ExternalScreenForm
{
};

TEST_P(ExternalScreenForm, ASplitDeskMirrorsEitherScreenOrShowsAnApplication)
{
    Build(TOUCH_SCREEN_TYPE_PROCESSING);
    ASSERT_EQ(3, mScreen->GetViewTypeList()->Count());
    EXPECT_EQ(ItemTexts(mScreen->GetViewTypeList()), (QStringList{"Mirror Left", "Mirror Right", "Other"}));
    // Every application by its value.
    EXPECT_EQ(ItemTexts(mScreen->GetAppTypeList()),
              (QStringList{"Metering", "FX", "I/O", "Scenes", "Ganging", "Tarvex", "Surface", "Utility", "Routing"}));
    EXPECT_TRUE(Shows("Mirror Left", "Metering"));
    EXPECT_TRUE(Clean());
    EXPECT_FALSE(AppListShown());

    SetSurface(1, 0);
    EXPECT_TRUE(Shows("Mirror Right", "Metering"));
    EXPECT_FALSE(AppListShown());
    SetSurface(2, 5);
    EXPECT_TRUE(Shows("Other", "Tarvex"));
    EXPECT_TRUE(AppListShown());
    EXPECT_TRUE(Clean());
    EXPECT_NEAR(At(270), mScreen->GetApplyButton()->x(), DesignedPlaceSlack(Scale()));
    EXPECT_NEAR(At(350), mScreen->GetApplyButton()->y(), DesignedPlaceSlack(Scale()));
    EXPECT_NEAR(At(261), mScreen->GetAppTypeComponent()->x(), DesignedPlaceSlack(Scale()));
    EXPECT_TRUE(Gallery::Save(mScreen->grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("ExternalScreen%1").arg(Suffix())));

    // An application the surface picks while a mirror shows still moves the hidden list.
    SetSurface(0, 3);
    EXPECT_TRUE(Shows("Mirror Left", "Scenes"));
    EXPECT_FALSE(AppListShown());
}

// Any user may choose what the external screen shows: no permission guards
// the lists or the buttons.
TEST_P(ExternalScreenFormBehaviour, NoPermissionGuardsTheForm)
{
    for (eTouchScreenType type : {TOUCH_SCREEN_TYPE_PROCESSING, TOUCH_SCREEN_TYPE_UNIFIED})
    {
        Build(type);
        EXPECT_TRUE(mScreen->findChildren<cPermissionBlockingWidget*>().isEmpty()) << type;
        delete mScreen.data();
        Settle();
    }
}

TEST_P(ExternalScreenFormBehaviour, ApplySendsAChoiceOnce_CancelRestoresBothLists)
{
    Build(TOUCH_SCREEN_TYPE_SETTINGS);
    mScreen->GetViewTypeList()->SetCurrentIndex(2);
    EXPECT_TRUE(Dirty());
    EXPECT_TRUE(AppListShown());
    mInforms->ClearReceived();
    Press(mScreen->GetApplyButton());
    EXPECT_TRUE(SurfaceHolds(2, 0));
    EXPECT_TRUE(Clean());
    ASSERT_EQ(1u, mInforms->Received().size());
    EXPECT_EQ(2, mInforms->Received().front().mLength);

    // Both lists changed, then Cancel: the stored choice is back, nothing sent.
    mScreen->GetViewTypeList()->SetCurrentIndex(1);
    mScreen->GetAppTypeList()->SetCurrentIndex(7);
    EXPECT_TRUE(Dirty());
    Press(mScreen->GetCancelButton());
    EXPECT_TRUE(Shows("Other", "Metering"));
    EXPECT_TRUE(Clean());

    // Values equal to what the object holds are stored but not sent again.
    mInforms->ClearReceived();
    mScreen->GetAppTypeList()->SetCurrentIndex(4);
    mScreen->GetAppTypeList()->SetCurrentIndex(0);
    EXPECT_TRUE(Clean());
    mScreen->GetViewTypeList()->SetCurrentIndex(0);
    mScreen->GetViewTypeList()->SetCurrentIndex(2);
    Press(mScreen->GetApplyButton());
    EXPECT_TRUE(mInforms->Received().empty());
}

TEST_P(ExternalScreenFormBehaviour, AUnifiedDeskMirrorsItsOneScreen_AndSendsOffsetZeroForIt)
{
    SetSurface(1, 0);
    Build(TOUCH_SCREEN_TYPE_UNIFIED);
    ASSERT_EQ(2, mScreen->GetViewTypeList()->Count());
    EXPECT_EQ(ItemTexts(mScreen->GetViewTypeList()), (QStringList{"Mirror Touchscreen", "Other"}));
    EXPECT_TRUE(Shows("Mirror Touchscreen", "Metering"));
    EXPECT_TRUE(Clean());
    EXPECT_EQ(0, mScreen->GetStoredView());

    // The application list is hidden, but a choice made in it is still applied.
    mScreen->GetAppTypeList()->SetCurrentIndex(8);
    EXPECT_TRUE(Dirty());
    Press(mScreen->GetApplyButton());
    EXPECT_TRUE(SurfaceHolds(0, 8));
    EXPECT_TRUE(Clean());
}

TEST_P(ExternalScreenFormBehaviour, AnOffsetOutOfRangeIsTracedAndShownAsTheFirstMirror)
{
    SetSurface(2, 1);
    Build(TOUCH_SCREEN_TYPE_PROCESSING);
    EXPECT_TRUE(Shows("Other", "FX"));
    cTraceCapture trace(false);
    const UBYTE bytes[] = {3, 1};
    Post(mScreen->GetNetObject()->GetHandle(), cUIExternalScreenNetObject::P_SETTINGS, bytes, 2);
    EXPECT_TRUE(Shows("Mirror Left", "FX"));
    EXPECT_TRUE(trace.Contains("Unknown offset type"));
    EXPECT_TRUE(Clean());
}

INSTANTIATE_TEST_SUITE_P(Scales, ExternalScreenForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, ExternalScreenFormBehaviour, ::testing::Values(1.0));
} // namespace ExternalScreenFormTest
