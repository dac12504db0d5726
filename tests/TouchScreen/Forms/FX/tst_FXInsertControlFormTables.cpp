// The inserted unit's strip, its designed table read off one strip of each
// view: the six panels, and every text, switch, meter and level box in its
// panel with its place, its words and whether it shows.

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelWorld.h"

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

struct sRow
{
    const QWidget* mWidget;
    QRect mRect;
    bool mShown;
    const char* mWhat;
};

void ExpectRows(std::initializer_list<sRow> rows)
{
    for (const sRow& row : rows)
    {
        ASSERT_NE(row.mWidget, nullptr) << row.mWhat;
        EXPECT_EQ(row.mWidget->geometry(), row.mRect) << row.mWhat;
        EXPECT_EQ(!row.mWidget->isHidden(), row.mShown) << row.mWhat;
    }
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
        ExpectRows({
            {s->GetInsertPanel(), QRect(0, 0, 134, 162), !unitView, "insert panel"},
            {s->GetFXUnitPanel(), QRect(0, 0, 134, 162), unitView, "FX-unit panel"},
            {s->GetSendPanel(), QRect(139, 0, 133, 162), true, "send panel"},
            {s->GetOutputPanel(), QRect(277, 0, 81, 162), true, "output panel"},
            {s->GetWetDryPanel(), QRect(363, 0, 133, 162), true, "wet/dry panel"},
            {s->GetReturnPanel(), QRect(501, 0, 133, 162), true, "return panel"},
        });
    }
    cFXInsertControlForm* s = Make(false);
    const QWidget* insert = s->GetInsertPanel();
    const QWidget* unit = s->GetFXUnitPanel();
    const QWidget* send = s->GetSendPanel();
    const QWidget* output = s->GetOutputPanel();
    const QWidget* wetDry = s->GetWetDryPanel();
    const QWidget* ret = s->GetReturnPanel();
    ExpectRows({
        {Text(insert, "Insert"), QRect(5, 3, 124, 18), true, "Insert"},
        {s->GetFirstSourceName(), QRect(5, 21, 124, 18), true, "first source"},
        {Text(insert, "Second Name"), QRect(5, 84, 124, 18), true, "Second Name"},
        {s->GetInSwitch(), QRect(39, 45, 55, 30), true, "in"},
        {s->GetSecondInSwitch(), QRect(39, 112, 55, 30), true, "second in"},
        {s->GetInsertStatus(), QRect(5, 110, 124, 18), true, "status"},
        {Text(unit, "FX Unit: "), QRect(5, 3, 124, 18), true, "FX Unit: "},
        {s->GetDualMonoSide(), QRect(5, 33, 124, 18), true, "side"},
        {s->GetProgramName(), QRect(5, 63, 124, 18), false, "program name"},
        {Text(send, "Insert"), QRect(5, 62, 73, 18), true, "send Insert"},
        {Text(send, "Send"), QRect(5, 80, 73, 18), true, "Send"},
        {Text(output, "FX Unit"), QRect(5, 3, 71, 18), true, "output FX Unit"},
        {Text(output, "Output"), QRect(5, 23, 71, 16), true, "Output"},
        {s->GetPEQPanel(), QRect(11, 64, 59, 34), true, "PEQ frame"},
        {Text(wetDry, "Dry / Wet")->parentWidget(), QRect(5, 45, 123, 70), false, "Dry / Wet"},
        {Text(wetDry, "Dry")->parentWidget(), QRect(31, 10, 71, 65), true, "Dry"},
        {Text(wetDry, "Wet")->parentWidget(), QRect(31, 85, 71, 65), true, "Wet"},
        {Text(ret, "Insert"), QRect(5, 62, 73, 18), true, "return Insert"},
        {Text(ret, "Return"), QRect(5, 80, 73, 18), true, "Return"},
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
