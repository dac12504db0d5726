// The FX rack page's designed tables, read off one built page at unit scale:
// the places of the title, tap tempo, front/back buttons, unit button strip,
// library and panels, the bottom panels of the selected unit with their
// texts, and the names of the direct outputs' source points.

#include "FXFormFixture.h"

#include "TestSupport/WidgetPlaces.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Scrolling/cFlickableScrollArea.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnitButton.h"
#include "ZEMQtGUIComponents/Forms/cTitleToolbar.h"

#include <QList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace FXFormTablesTest
{
// The text display directly under parent that shows the text; null when none does.
const cTextDisplay* TextUnder(const QWidget* parent, const char* text)
{
    for (const cTextDisplay* display : parent->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
        if (display->GetText() == QString::fromLatin1(text))
            return display;
    return nullptr;
}

// The switch under the page whose label is the text.
const cSwitchWidget* SwitchLabelled(const QWidget* page, const char* text)
{
    for (const cSwitchWidget* button : page->findChildren<cSwitchWidget*>())
        if (button->GetLabelText() == QString::fromLatin1(text))
            return button;
    return nullptr;
}
} // namespace FXFormTablesTest

class FXFormTables : public cFXFormFixture
{
};

TEST_F(FXFormTables, ThePageTitleButtonsStripAndLibraryStandAsDesigned)
{
    using namespace FXFormTablesTest;
    cFXForm* page = BuildPage();
    const cTitleToolbar* title = page->findChild<cTitleToolbar*>();
    const cFlickableScrollArea* scroll = page->findChild<cFlickableScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    const QWidget* strip = page->GetButton(0)->parentWidget();
    ExpectWidgetPlaces({
        {title, QRect(0, 0, 115, 36), "title"},
        {SwitchLabelled(page, "Front Panel"), QRect(508, 4, 110, 30), "Front Panel"},
        {SwitchLabelled(page, "Back Panel"), QRect(622, 4, 110, 30), "Back Panel"},
        {scroll->parentWidget(), QRect(0, 46, page->width(), 102), "button panel"},
        {scroll, QRect(9, 5, 772, 92), "button scroll area"},
        {strip, QRect(0, 0, 1547, 78), "button strip"},
        {page->GetLibraryForm(), QRect(10, 428, 130, 162), "library"},
    });
    // A clear strip: Qt reads four numbers only as rgba, so it is written so.
    EXPECT_EQ(strip->styleSheet().toStdString(), "background-color: rgba(0, 0, 0, 0);");
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ(page->GetButton(i)->pos(), QPoint(97 * i, 0)) << i;
        EXPECT_EQ(page->GetButton(i)->objectName().toStdString(), "cFXForm::mFXButton:" + std::to_string(i));
    }
    EXPECT_EQ(page->GetFrontPanel(0)->pos(), QPoint(0, 150));
    // The tap tempo box under its caption, the pair moved to (255, 2).
    const QWidget* tap = page->GetTapBox();
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->size(), QSize(120, 20));
    const QWidget* component = tap->parentWidget();
    ASSERT_NE(component, page);
    EXPECT_EQ(component->pos(), QPoint(255, 2));
    EXPECT_NE(TextUnder(component, "Global Tap Tempo"), nullptr);
}

TEST_F(FXFormTables, TheBottomPanelsAndTheirWidgetsStandAsDesigned)
{
    using namespace FXFormTablesTest;
    cFXForm* page = BuildPage();
    const cFXForm::sBottomView v = page->BottomView(0);
    ExpectWidgetPlaces({
        {v.mSendPanel, QRect(145, 428, 218, 162), "send panel"},
        {v.mOutputPanel, QRect(368, 428, 80, 162), "output panel"},
        {v.mReturnPanel, QRect(453, 428, 218, 162), "return panel"},
        {v.mCurrentMixPanel, QRect(676, 428, 103, 162), "current-mix panel"},
        // Send panel.
        {v.mSendPAFL, QRect(13, 110, 40, 47), "send PAFL"},
        {v.mSendMeter, QRect(67, 22, 16, 132), "send meter"},
        {v.mSendMute, QRect(98, 110, 40, 47), "send mute"},
        {v.mSendFader, QRect(150, 22, 60, 132), "send fader"},
        {v.mDirectOutSource, QRect(10, 25, 118, 16), "direct out source"},
        {v.mDirectOutFollowFader, QRect(10, 45, 118, 16), "direct out follow fader"},
        {v.mDirectOutFollowMute, QRect(10, 65, 118, 16), "direct out follow mute"},
        // Output panel.
        {TextUnder(v.mOutputPanel, "FX Unit"), QRect(5, 3, 70, 18), "FX Unit"},
        {TextUnder(v.mOutputPanel, "Output"), QRect(5, 23, 70, 16), "Output"},
        {v.mPEQButton->parentWidget(), QRect(10, 64, 59, 34), "PEQ frame"},
        {v.mPEQButton, QRect(2, 2, 55, 30), "PEQ"},
        // Return panel.
        {v.mReturnMultiple->parentWidget(), QRect(5, 3, 208, 18), "return name row"},
        {v.mReturnPAFL, QRect(13, 110, 40, 47), "return PAFL"},
        {v.mReturnPanel->findChild<cStereoReadyMeterContainer*>(QString(), Qt::FindDirectChildrenOnly),
         QRect(68, 22, 16, 132), "return meter"},
        {v.mReturnFader, QRect(150, 43, 60, 114), "return fader"},
        // Current-mix panel.
        {TextUnder(v.mCurrentMixPanel, "Current Mix"), QRect(5, 3, 93, 18), "Current Mix"},
        {v.mCurrentMixType, QRect(5, 23, 93, 16), "current mix type"},
        {v.mCurrentMixName, QRect(5, 39, 93, 16), "current mix name"},
        {v.mCurrentMixSendLevel, QRect(5, 70, 93, 70), "send level"},
    });
    EXPECT_EQ(v.mPEQButton->GetLabelText().toStdString(), "PEQ");
    // The return mute beside the return PAFL, as in the send panel.
    QList<QRect> labelled;
    for (const cLabeledComponent* c :
         v.mReturnPanel->findChildren<cLabeledComponent*>(QString(), Qt::FindDirectChildrenOnly))
        labelled.append(c->geometry());
    EXPECT_TRUE(labelled.contains(QRect(98, 110, 40, 47)));

    // The inserted-FX form, made when the unit first shows it.
    PatchInputs(Unit(0), Send(eAudioSourceInsertSend1, 0), nullptr);
    ASSERT_NE(page->GetInsertForm(0), nullptr);
    ExpectWidgetPlaces({{page->GetInsertForm(0)->Form(), QRect(145, 428, 640, 162), "inserted-FX form"}});
}

// Every source point of the direct outputs, by the value the engine reports,
// named in every unit's send panel; a value past the table names nothing.
TEST_F(FXFormTables, TheDirectOutputsSourcePointsAreNamedInTheSendPanels)
{
    cFXForm* page = BuildPage();
    const char* const names[] = {"Post Preamp", "Post LPF",  "Post Gate",      "Post Ins A Ret",
                                 "Post PEQ",    "Post Comp", "Post Ins B Ret", "Post Delay"};
    for (int value = 0; value < 8; ++value)
    {
        page->DirectOutSource(UBYTE(value));
        for (int unit : {0, 15})
            EXPECT_EQ(page->BottomView(unit).mDirectOutSource->GetText().toStdString(),
                      std::string("Source: ") + names[value])
                << value;
    }
    page->DirectOutSource(8);
    EXPECT_EQ(page->BottomView(0).mDirectOutSource->GetText().toStdString(), "Source: ");
}
