// A custom rotary function's row on the holder's custom rotary UI manager:
// labels and popup names by id, each mode's controls and stored key, the
// remembered send mix, the cross for a mix the configuration lacks, and the
// manager's reports.

#include "../cFormsWorldFixture.h"
#include "DesignedLayout.h"

#include "TestSupport/GalleryImages.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Core/CustomRotaries/cCustomRotaryPopup.h"
#include "TouchScreen/Forms/Setup/Control/cCustomRotarySelectWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/CustomRotaries/cUICustomRotaryManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/ChannelStrips/cRotaryAssignWidget.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace CustomRotarySelectWidgetTest
{
class CustomRotarySelectWidget : public cFormsWorldFixture
{
protected:
    bool KeepsHolder() const override { return true; }
    QSize FormDesignSize() const override { return QSize(560, 480); }
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        // The value lists the program makes at its start (the boxes' texts).
        cProjectUIUtility::Init();
    }
    void TearDown() override
    {
        cFormsWorldFixture::TearDown();
        cProjectUIUtility::CleanUp();
    }
    cUICustomRotaryManager* Manager() const { return mHolder->GetUICustomRotaryManager(); }
    std::unique_ptr<cCustomRotarySelectWidget> Make(int id)
    {
        auto row = std::make_unique<cCustomRotarySelectWidget>(mServices, eCustomRotaryId(id), mForm, mForm);
        row->move(0, At(110 * id));
        row->show();
        Settle();
        return row;
    }
    static sChannelStripKey Key(eChannelStripType type, UBYTE number) { return sChannelStripKey(type, number); }
};

// The cases of CustomRotarySelectWidget whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class CustomRotarySelectWidgetBehaviour : public CustomRotarySelectWidget
{
};

TEST_P(CustomRotarySelectWidget, RowsAreLabelledByNumber_PopupsNamedById)
{
    ASSERT_NE(nullptr, Manager());
    std::vector<std::unique_ptr<cCustomRotarySelectWidget>> rows;
    for (int id = 0; id < cNumberOfCustomRotaries; ++id)
    {
        rows.push_back(Make(id));
        EXPECT_EQ(QStringLiteral("Custom%1").arg(id + 1), rows.back()->GetFunctionComponent()->objectName());
        EXPECT_EQ(QStringLiteral("CustomRotaryForm Custom %1").arg(id), rows.back()->GetPopup()->objectName());
        EXPECT_NE(nullptr, rows.back()->findChild<cPermissionBlockingWidget*>());
    }
    rows[1]->GetModeSelect()->SetCurrentIndex(eCustomRotaryModeSendLevel);
    Settle();
    EXPECT_TRUE(Gallery::Save(mForm->grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("CustomRotarySelect%1").arg(Suffix())));
}

TEST_P(CustomRotarySelectWidgetBehaviour, EachModesControlsAndKey_TheSendMixRemembered)
{
    ASSERT_NE(nullptr, Manager());
    auto row = Make(2);
    QSignalSpy reports(Manager(), &cUICustomRotaryManager::CustomRotarySettingChanged);
    const struct
    {
        eCustomRotaryMode mMode;
        sChannelStripKey mKey;
        bool mSend;
    } steps[] = {
        {eCustomRotaryModeSendLevel, Key(eChannelStripMonoAux, 0), true},
        {eCustomRotaryModeDirectOut, Key(eChannelStripNone, 0), false},
        {eCustomRotaryModeChannelLevel, Key(eChannelStripNone, 0), false},
        {eCustomRotaryModeSendLevel, Key(eChannelStripMonoAux, 0), true},
    };
    for (const auto& step : steps)
    {
        row->GetModeSelect()->SetCurrentIndex(step.mMode);
        Settle();
        const sCustomRotaryDefinition stored = Manager()->GetCustomRotarySetting(eCustomRotary2);
        EXPECT_EQ(step.mMode, stored.mMode);
        EXPECT_TRUE(stored.mChannel == step.mKey) << step.mMode;
        EXPECT_EQ(step.mSend, row->GetSetupButton()->isVisible()) << step.mMode;
        EXPECT_EQ(step.mSend, row->GetPreview()->isVisible()) << step.mMode;
    }
    // The mode already chosen sends nothing.
    const int before = reports.count();
    row->GetModeSelect()->SetCurrentIndex(eCustomRotaryModeSendLevel);
    Settle();
    EXPECT_EQ(before, reports.count());

    // A mix the configuration lacks shows the cross; a report for another
    // rotary changes nothing; a reported key does not become the remembered mix.
    sCustomRotaryDefinition missing;
    missing.mMode = eCustomRotaryModeSendLevel;
    missing.mChannel = Key(eChannelStripMonoAux, 60);
    row->CustomRotarySettingChanged(eCustomRotary1, missing);
    EXPECT_FALSE(row->GetValidImage()->isVisible());
    row->CustomRotarySettingChanged(eCustomRotary2, missing);
    EXPECT_TRUE(row->GetValidImage()->isVisible());
    EXPECT_TRUE(row->GetRememberedMix() == Key(eChannelStripMonoAux, 0));
    row->GetModeSelect()->SetCurrentIndex(eCustomRotaryModeOff);
    Settle();
    EXPECT_FALSE(row->GetValidImage()->isVisible());
    row->GetModeSelect()->SetCurrentIndex(eCustomRotaryModeSendLevel);
    Settle();
    EXPECT_TRUE(Manager()->GetCustomRotarySetting(eCustomRotary2).mChannel == Key(eChannelStripMonoAux, 0));
}

// The row as designed: its size, its panel and controls, the labels, and
// the six modes in list order.
TEST_P(CustomRotarySelectWidget, TheRowAndItsModesAreAsDesigned)
{
    ASSERT_NE(nullptr, Manager());
    auto row = Make(3);
    // The host scales the row with its page: design units here.
    EXPECT_EQ(QSize(540, 105), row->size());
    const sDesignedWidget designed[] = {
        {"mNamePanel", 5, 2, 530, 100, "GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr},
        {"DisplayWidget", 250, 0, 111, 101, nullptr, nullptr},
        {"mSetupButton", 390, 45, 130, 30, "MOMENTARY_DEFAULT", "Set Channel"},
        {"mValidImage", 360, 50, 18, 18, nullptr, nullptr},
    };
    for (const sDesignedWidget& widget : designed)
        EXPECT_TRUE(MatchesDesign(row.get(), widget, 1.0));
    EXPECT_TRUE(WidgetMatchesDesign(row->GetFunctionComponent(),
                                    {"mFunctionComponent", 10, 20, 230, 60, nullptr, "Custom 4"}, 1.0));
    EXPECT_EQ(QStringList({QStringLiteral("Unused"), QStringLiteral("Direct Out"), QStringLiteral("Send Level"),
                           QStringLiteral("HPF Frequency"), QStringLiteral("Compressor Threshold"),
                           QStringLiteral("Channel Level")}),
              ItemTexts(row->GetModeSelect()));
}

INSTANTIATE_TEST_SUITE_P(Scales, CustomRotarySelectWidget, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, CustomRotarySelectWidgetBehaviour, ::testing::Values(1.0));
} // namespace CustomRotarySelectWidgetTest
