// The colour selector, the name editor with its stand-in keyboard, and the
// quick-name grid against the surface's quick-name manager.

#include "TouchScreen/Core/NamePopups/cChannelColourSelectWidget.h"
#include "TouchScreen/Core/NamePopups/cNameEditWidget.h"
#include "TouchScreen/Core/NamePopups/cPlainNameKeyboard.h"
#include "TouchScreen/Core/NamePopups/cQuickNameWidget.h"
#include "TouchScreen/Core/cShellPopupFixture.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cQuickNameManagerClient.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace
{
bool IsSilver(QColor colour)
{
    return colour.alpha() > 200 && std::abs(colour.red() - colour.green()) < 30 &&
           std::abs(colour.green() - colour.blue()) < 30 && colour.value() > 90;
}

int Brightness(const QImage& image, QPoint point)
{
    return qGray(image.pixel(point));
}
} // namespace

class ColourSelect : public cShellPopupFixture
{
};

TEST_P(ColourSelect, EightRoundSwitchesInARowWithARimAndAGlowOnTheSelectedOne)
{
    cChannelColourSelectWidget selector(nullptr);
    // As the name and colour popup sizes it: SetButtonSize(50), scaled.
    selector.setFixedSize(At(455), At(70));
    selector.show();
    Settle();
    const double s = Scale();
    const int width = int((At(455) - 35 * s - 20 * s) * 0.125);
    for (int i = 0; i < cChannelColourSelectWidget::cColourCount; ++i)
        EXPECT_EQ(selector.GetColourButton(i)->geometry(),
                  QRect(int(width * i + i * 5 * s + 10 * s), int(10 * s), width, int(At(70) - 20 * s)))
            << "switch " << i;
    if (Scale() == 1.0)
        EXPECT_EQ(selector.GetColourButton(7)->geometry(), QRect(395, 10, 50, 50));

    std::vector<int> changed;
    std::vector<int> user;
    QObject listening;
    QObject::connect(&selector, &cChannelColourSelectWidget::ColourSelectionChanged, &listening,
                     [&](eLCDBacklightColours colour) { changed.push_back(int(colour)); });
    QObject::connect(&selector, &cChannelColourSelectWidget::UserColourSelection, &listening,
                     [&](eLCDBacklightColours colour) { user.push_back(int(colour)); });
    selector.SetSelectedColour(eLCDBacklightColours(3));
    selector.SetSelectedColour(eLCDBacklightColours(3));
    EXPECT_EQ(changed, std::vector<int>{3});
    EXPECT_TRUE(user.empty());
    for (int i = 0; i < cChannelColourSelectWidget::cColourCount; ++i)
        EXPECT_EQ(selector.IsGlowing(i), i == 3) << "switch " << i;

    // The pictures: a one-unit silver rim, two when selected, around the colour.
    const QPixmap unselected = selector.CreateColourButtonPixmap(cProjectUIUtility::GetQColour(1), 0);
    const QPixmap selected = selector.CreateColourButtonPixmap(cProjectUIUtility::GetQColour(1), 1);
    const QImage off = unselected.toImage();
    const QImage on = selected.toImage();
    const int middle = width / 2;
    EXPECT_EQ(on.pixelColor(middle, 0).alpha(), 0);
    EXPECT_TRUE(IsSilver(on.pixelColor(middle, At(2)))) << on.pixelColor(middle, At(2)).name().toStdString();
    EXPECT_TRUE(ColourProbe::Near(off.pixelColor(middle, At(2) + 1), cProjectUIUtility::GetQColour(1), 12))
        << off.pixelColor(middle, At(2) + 1).name().toStdString();
    EXPECT_TRUE(ColourProbe::Near(on.pixelColor(middle, on.height() / 2), cProjectUIUtility::GetQColour(1), 3));
    EXPECT_EQ(on.pixelColor(0, 0).alpha(), 0);

    // The glow lightens what lies round the selected switch only.
    const QImage picture = ShellPopups::Render(&selector);
    const QRect three = selector.GetColourButton(3)->geometry();
    const QRect one = selector.GetColourButton(1)->geometry();
    const QPoint aboveThree(three.center().x(), three.top() - At(3));
    const QPoint aboveOne(one.center().x(), one.top() - At(3));
    EXPECT_GT(Brightness(picture, aboveThree), Brightness(picture, aboveOne) + 20);
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("ColourSelect") + Suffix()));

    QTest::mouseClick(selector.GetColourButton(5), Qt::LeftButton);
    EXPECT_EQ(user, std::vector<int>{5});
    EXPECT_EQ(changed, (std::vector<int>{3, 5}));
    // The glow follows SetSelectedColour only.
    EXPECT_TRUE(selector.IsGlowing(3));

    cTraceCapture trace;
    selector.UserRadioSelection(8);
    selector.RadioSelectionChanged(8);
    EXPECT_TRUE(trace.Contains("Too many buttons"));
    EXPECT_EQ(user.size(), 1u);
    EXPECT_EQ(changed.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Scales, ColourSelect, ::testing::Values(1.0, 1.5));

class NameEditing : public cShellPopupFixture
{
protected:
    static QLineEdit* Edit(cNameEditWidget& editor)
    {
        return static_cast<cPlainNameKeyboard*>(editor.GetKeyboard())->GetEdit();
    }
};

TEST_P(NameEditing, TheKeyboardsActionsApplyCutToEightOrClose)
{
    cNameEditWidget editor(eChannelQuickName, true, mServices.GetNameEditorServices(), nullptr);
    QSignalSpy applied(&editor, &cNameEditWidget::NameApplied);
    QSignalSpy closed(&editor, &cNameEditWidget::Close);
    QSignalSpy tab(&editor, &cNameEditWidget::TabPressed);
    editor.show();

    editor.SetText(QStringLiteral("Twelve chars"));
    EXPECT_EQ(Edit(editor)->selectedText(), QStringLiteral("Twelve chars"));
    QTest::keyClick(Edit(editor), Qt::Key_Return);
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.takeFirst().at(0).toString(), QStringLiteral("Twelve c"));
    // Unchanged, it is applied all the same.
    editor.Apply();
    EXPECT_EQ(applied.takeFirst().at(0).toString(), QStringLiteral("Twelve c"));

    // Typing stops at eight.
    Edit(editor)->clear();
    QTest::keyClicks(Edit(editor), QStringLiteral("Overhead1"));
    EXPECT_EQ(editor.GetText(), QStringLiteral("Overhead"));

    QTest::keyClick(Edit(editor), Qt::Key_Tab);
    EXPECT_EQ(tab.count(), 1);
    QTest::keyClick(Edit(editor), Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    auto* keyboard = static_cast<cPlainNameKeyboard*>(editor.GetKeyboard());
    ASSERT_EQ(keyboard->GetButtons().size(), 2);
    QTest::mouseClick(keyboard->GetButtons().at(1), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 2);

    // Another keyboard's result is not the editor's.
    cPlainNameKeyboard other(sNameKeyboardSettings{}, nullptr);
    editor.KeyboardResult(&other, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(applied.count(), 0);
}

TEST_P(NameEditing, QuickNamesFillTheGridAndAPressedOneReplacesTheText)
{
    for (UBYTE i = 0; i < cQuickNameWidget::cCellCount; ++i)
        if (i != 9)
            mQuickNames->SetQuickNameAndInform(eChannelQuickName, i, QStringLiteral("Q%1").arg(i));
    Pump();
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return mHolder->GetQuickNameManagerClient()->GetQuickNames(eChannelQuickName).at(14) == "Q14";
    }));
    cNameEditWidget editor(mServices.GetNameEditorServices(), nullptr);
    cQuickNameWidget* grid = editor.GetQuickNameWidget();
    EXPECT_EQ(grid->size(),
              QSize(editor.GetKeyboard()->sizeHint().width(), qRound(cNameEditWidget::cQuickNameHeight * GetParam())));
    QSignalSpy selected(grid, &cQuickNameWidget::QuickNameSelected);
    for (int i = 0; i < cQuickNameWidget::cCellCount; ++i)
    {
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->GetGridLayout()->getItemPosition(grid->GetGridLayout()->indexOf(grid->GetCells().at(i)), &row, &column,
                                               &rows, &columns);
        EXPECT_EQ(std::make_pair(row, column), std::make_pair(i / 8, i % 8)) << "cell " << i;
        EXPECT_EQ(grid->GetCells().at(i)->GetLabelText(), i == 9 ? QString() : QStringLiteral("Q%1").arg(i));
    }
    int row = -1, column = -1, rows = 0, columns = 0;
    grid->GetGridLayout()->getItemPosition(grid->GetGridLayout()->indexOf(grid->GetStoreButton()), &row, &column, &rows,
                                           &columns);
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(1, 7));

    // Store before any cell was pressed stores nothing.
    editor.SetText(QStringLiteral("Bass"));
    QTest::mouseClick(grid->GetStoreButton(), Qt::LeftButton);
    Pump();
    EXPECT_EQ(mQuickNames->GetQuickName(0), QStringLiteral("Q0"));

    QTest::mouseClick(grid->GetCells().at(3), Qt::LeftButton);
    EXPECT_EQ(editor.GetText(), QStringLiteral("Q3"));
    QTest::mouseClick(grid->GetCells().at(9), Qt::LeftButton);
    EXPECT_EQ(editor.GetText(), QStringLiteral("Q3"));
    QTest::mouseClick(grid->GetCells().at(5), Qt::LeftButton);
    EXPECT_EQ(selected.count(), 3);
    for (int i = 0; i < cQuickNameWidget::cCellCount; ++i)
        EXPECT_EQ(grid->GetCells().at(i)->GetStateProperty(), i == 5 ? 1u : 0u) << "cell " << i;

    // Store writes the text into the lit cell and stores it on the surface.
    editor.SetText(QStringLiteral("Bass"));
    QTest::mouseClick(grid->GetStoreButton(), Qt::LeftButton);
    EXPECT_EQ(grid->GetCells().at(5)->GetLabelText(), QStringLiteral("Bass"));
    Pump();
    EXPECT_EQ(mQuickNames->GetQuickName(5), QStringLiteral("Bass"));

    // The surface's change reaches the cells later; a change told for another
    // type relabels nothing meanwhile.
    mQuickNames->SetQuickNameAndInform(eChannelQuickName, 2, QStringLiteral("Snare"));
    Pump();
    grid->QuickNamesChanged(eQuickNameType(1));
    EXPECT_EQ(grid->GetCells().at(2)->GetLabelText(), QStringLiteral("Q2"));
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return grid->GetCells().at(2)->GetLabelText() == QLatin1String("Snare");
    }));
}

INSTANTIATE_TEST_SUITE_P(Scales, NameEditing, ::testing::Values(1.0, 1.5));
