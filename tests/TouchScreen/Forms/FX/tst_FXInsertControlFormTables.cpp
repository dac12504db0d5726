// The inserted unit's strip, its designed table read off one strip of each
// view: the six panels, and every text, switch, meter and level box in its
// panel with its place, its words and whether it shows.

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelWorld.h"

#include "TestSupport/WidgetPlaces.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/cFXInsertControlForm.h"
#include "ZEMQtGUIComponents/Controls/cSwitchableColouredPanel.h"

#include <QList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace FXInsertControlFormTablesTest
{
// The text display under parent that shows the text; null when none does.
const cTextDisplay* Text(const QWidget* parent, const char* text, int skip = 0)
{
    for (const cTextDisplay* display : parent->findChildren<cTextDisplay*>())
        if (display->GetText() == QString::fromLatin1(text) && skip-- == 0)
            return display;
    return nullptr;
}

// The places of the meters directly under the panel, in creation order.
QList<QRect> Meters(const QWidget* panel)
{
    QList<QRect> places;
    for (const QWidget* meter : panel->findChildren<cStereoReadyMeterContainer*>(QString(), Qt::FindDirectChildrenOnly))
        places.append(meter->geometry());
    return places;
}
} // namespace FXInsertControlFormTablesTest

class FXInsertControlFormTables : public cFXPanelWorldFixture
{
protected:
    void TearDown() override
    {
        mStrip.reset();
        cFXPanelWorldFixture::TearDown();
    }
    cFXInsertControlForm* Make(bool unitView)
    {
        mStrip.reset();
        mFormServices.SetUIManagerHolder(mHolder);
        mStrip = std::make_unique<cFXInsertControlForm>(mFormServices, mForm.get(), unitView);
        mStrip->setGeometry(0, 0, 640, 162);
        mStrip->CreateComponents("Insert A");
        return mStrip.get();
    }
    cTouchScreenServices mFormServices;
    std::unique_ptr<cFXInsertControlForm> mStrip;
};

TEST_F(FXInsertControlFormTables, EveryPanelAndWidgetStandsWhereTheStripIsDesigned)
{
    using namespace FXInsertControlFormTablesTest;
    for (bool unitView : {false, true})
    {
        SCOPED_TRACE(unitView);
        cFXInsertControlForm* s = Make(unitView);
        ExpectWidgetPlaces({
            {s->GetInsertPanel(), QRect(0, 0, 134, 162), "insert panel",
             unitView ? sWidgetPlace::HIDDEN : sWidgetPlace::SHOWN},
            {s->GetFXUnitPanel(), QRect(0, 0, 134, 162), "FX-unit panel",
             unitView ? sWidgetPlace::SHOWN : sWidgetPlace::HIDDEN},
            {s->GetSendPanel(), QRect(139, 0, 133, 162), "send panel", sWidgetPlace::SHOWN},
            {s->GetOutputPanel(), QRect(277, 0, 81, 162), "output panel", sWidgetPlace::SHOWN},
            {s->GetWetDryPanel(), QRect(363, 0, 133, 162), "wet/dry panel", sWidgetPlace::SHOWN},
            {s->GetReturnPanel(), QRect(501, 0, 133, 162), "return panel", sWidgetPlace::SHOWN},
        });
    }
    cFXInsertControlForm* s = Make(false);
    const QWidget* insert = s->GetInsertPanel();
    const QWidget* unit = s->GetFXUnitPanel();
    const QWidget* send = s->GetSendPanel();
    const QWidget* output = s->GetOutputPanel();
    const QWidget* wetDry = s->GetWetDryPanel();
    const QWidget* ret = s->GetReturnPanel();
    ExpectWidgetPlaces({
        {Text(insert, "Insert"), QRect(5, 3, 124, 18), "Insert", sWidgetPlace::SHOWN},
        {s->GetFirstSourceName(), QRect(5, 21, 124, 18), "first source", sWidgetPlace::SHOWN},
        {Text(insert, "Second Name"), QRect(5, 84, 124, 18), "Second Name", sWidgetPlace::SHOWN},
        {s->GetInSwitch(), QRect(39, 45, 55, 30), "in", sWidgetPlace::SHOWN},
        {s->GetSecondInSwitch(), QRect(39, 112, 55, 30), "second in", sWidgetPlace::SHOWN},
        {s->GetInsertStatus(), QRect(5, 110, 124, 18), "status", sWidgetPlace::SHOWN},
        {Text(unit, "FX Unit: "), QRect(5, 3, 124, 18), "FX Unit: ", sWidgetPlace::SHOWN},
        {s->GetDualMonoSide(), QRect(5, 33, 124, 18), "side", sWidgetPlace::SHOWN},
        {s->GetProgramName(), QRect(5, 63, 124, 18), "program name", sWidgetPlace::HIDDEN},
        {Text(send, "Insert"), QRect(5, 62, 73, 18), "send Insert", sWidgetPlace::SHOWN},
        {Text(send, "Send"), QRect(5, 80, 73, 18), "Send", sWidgetPlace::SHOWN},
        {Text(output, "FX Unit"), QRect(5, 3, 71, 18), "output FX Unit", sWidgetPlace::SHOWN},
        {Text(output, "Output"), QRect(5, 23, 71, 16), "Output", sWidgetPlace::SHOWN},
        {s->GetPEQPanel(), QRect(11, 64, 59, 34), "PEQ frame", sWidgetPlace::SHOWN},
        {Text(wetDry, "Dry / Wet")->parentWidget(), QRect(5, 45, 123, 70), "Dry / Wet", sWidgetPlace::HIDDEN},
        {Text(wetDry, "Dry")->parentWidget(), QRect(31, 10, 71, 65), "Dry", sWidgetPlace::SHOWN},
        {Text(wetDry, "Wet")->parentWidget(), QRect(31, 85, 71, 65), "Wet", sWidgetPlace::SHOWN},
        {Text(ret, "Insert"), QRect(5, 62, 73, 18), "return Insert", sWidgetPlace::SHOWN},
        {Text(ret, "Return"), QRect(5, 80, 73, 18), "Return", sWidgetPlace::SHOWN},
    });
    EXPECT_EQ(s->GetProgramName()->GetText().toStdString(), "Insert");
    for (const QWidget* level : {Text(wetDry, "Dry")->parentWidget(), Text(wetDry, "Wet")->parentWidget()})
    {
        const cValueWidget* box = level->findChild<cValueWidget*>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->size(), QSize(68, 40));
    }
    for (const QWidget* panel : {send, ret})
        EXPECT_EQ(Meters(panel), (QList<QRect>{QRect(78, 15, 16, 131), QRect(103, 15, 16, 131)}));
    const cSwitchWidget* peq = s->GetPEQPanel()->findChild<cSwitchWidget*>();
    ASSERT_NE(peq, nullptr);
    EXPECT_EQ(peq->geometry(), QRect(2, 2, 55, 30));
    EXPECT_EQ(peq->GetLabelText().toStdString(), "PEQ");
    // The in switches are inverted: they show "Out", their off text, for
    // state 1 and "In", their on text, for state 0.
    for (cSwitchWidget* in : {s->GetInSwitch(), s->GetSecondInSwitch()})
    {
        in->SetState(1);
        EXPECT_EQ(in->GetDisplayState(), 0);
        EXPECT_EQ(in->GetLabelText().toStdString(), "Out");
        in->SetState(0);
        EXPECT_EQ(in->GetDisplayState(), 1);
        EXPECT_EQ(in->GetLabelText().toStdString(), "In");
    }
}
