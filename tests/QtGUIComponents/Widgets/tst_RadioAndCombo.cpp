/*
 * Checks a container that keeps one of several two-state switches selected, and a combo box that
 * reports its list opening and closing. A click on a switch reaches the container, which asks its
 * listener, if it has one, before it changes the switches and signals the change. A refused click
 * is remembered as the blocked index and can be carried out later. Changes are signalled apart
 * from user selections, and the tests count both with signal spies.
 */
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "WidgetTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using WidgetTest::Settle;

// Refuses until mAllow is set, and counts the questions whatever the answer.
class cSwitchableListener : public cRadioButtonChangeListener
{
public:
    bool CanChangeRadioButton() override
    {
        ++mAsked;
        return mAllow;
    }
    bool mAllow = false;
    int mAsked = 0;
};

class RadioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WidgetTest::InitFonts();
        // The signal spies can record a cSwitchWidget* argument only if its type is known to Qt's
        // meta-type system.
        qRegisterMetaType<cSwitchWidget*>();
        mForm = std::make_unique<QWidget>();
        for (int i = 0; i < 3; ++i)
        {
            // The form owns the switches and the container; mButtons merely points at them.
            auto* button = new cSwitchWidget(mForm.get());
            // Switches 50 wide at steps of 60 do not overlap, so the click at (10, 10) in Press
            // lands on the one meant.
            button->setGeometry(i * 60, 0, 50, 30);
            mButtons.push_back(button);
        }
        mForm->show();
        mContainer = new cRadioButtonContainer(mForm.get());
        for (cSwitchWidget* button : mButtons)
            mContainer->AddButton(button);
    }
    void Press(int i) { QTest::mouseClick(mButtons.at(i), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }
    // Read from the switches themselves rather than from the container's index, so a container
    // that disagrees with its switches is noticed.
    std::vector<int> States() const
    {
        std::vector<int> states;
        for (cSwitchWidget* button : mButtons)
            states.push_back(button->mCurrentState);
        return states;
    }
    std::unique_ptr<QWidget> mForm;
    std::vector<cSwitchWidget*> mButtons;
    cRadioButtonContainer* mContainer = nullptr;
};

TEST_F(RadioTest, KeepsExactlyOneSelected)
{
    // Nothing in SetUp selects a switch: adding them is enough to select the first.
    EXPECT_EQ(States(), (std::vector<int>{1, 0, 0}));
    // Both signals come in two forms, by index and by switch, so qOverload has to name the one
    // meant. The spies start after SetUp and do not see the first selection.
    QSignalSpy changedIndex(mContainer, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged));
    QSignalSpy changedButton(mContainer, qOverload<cSwitchWidget*>(&cRadioButtonContainer::SelectedButtonChanged));
    QSignalSpy userIndex(mContainer, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection));
    QSignalSpy userButton(mContainer, qOverload<cSwitchWidget*>(&cRadioButtonContainer::UserButtonSelection));

    Press(2);
    EXPECT_EQ(States(), (std::vector<int>{0, 0, 1}));
    ASSERT_EQ(changedIndex.count(), 1);
    EXPECT_EQ(changedIndex.at(0).at(0).value<UBYTE>(), 2);
    EXPECT_EQ(changedButton.at(0).at(0).value<cSwitchWidget*>(), mButtons.at(2));
    ASSERT_EQ(userIndex.count(), 1);
    EXPECT_EQ(userIndex.at(0).at(0).value<UBYTE>(), 2);
    EXPECT_EQ(userButton.at(0).at(0).value<cSwitchWidget*>(), mButtons.at(2));

    Press(2); // the selected one again: only the user selection
    EXPECT_EQ(States(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(changedIndex.count(), 1);
    EXPECT_EQ(userIndex.count(), 2);

    // A driver's value goes the same way, without a user selection.
    mContainer->SetState(1);
    EXPECT_EQ(States(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(changedIndex.count(), 2);
    EXPECT_EQ(userIndex.count(), 2);
    EXPECT_EQ(mContainer->GetSelectedButton(), mButtons.at(1));

    // With three switches index 5 is out of range: the call returns false and the selection stays.
    EXPECT_FALSE(mContainer->SetSelectedButtonIndex(5));
    EXPECT_EQ(States(), (std::vector<int>{0, 1, 0}));
    // Selecting the index already selected succeeds but signals no change, so the count stays at
    // 2.
    EXPECT_TRUE(mContainer->SetSelectedButtonIndex(1));
    EXPECT_EQ(changedIndex.count(), 2);

    // A three-state switch does not join.
    auto* threeState = new cSwitchWidget(mForm.get());
    threeState->SetNumberOfStates(3);
    mContainer->AddButton(threeState);
    // Index 3 would be the new switch's place had it joined.
    EXPECT_FALSE(mContainer->SetSelectedButtonIndex(3));
    mContainer->SetSelectedButton(threeState); // traced, ignored
    EXPECT_EQ(mContainer->GetSelectedIndex(), 1);
}

TEST_F(RadioTest, ARefusingListenerAndTheBlockedChange)
{
    cSwitchableListener listener;
    mContainer->SetRadioButtonChangeListener(&listener);
    QSignalSpy changed(mContainer, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged));
    QSignalSpy user(mContainer, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection));
    // The refused click leaves the states alone and sends neither signal, not even the user
    // selection; what remains of it is the blocked index.
    Press(1);
    EXPECT_EQ(States(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(user.count(), 0);
    EXPECT_EQ(mContainer->GetBlockedIndex(), 1);

    listener.mAllow = true;
    mContainer->PerformBlockedButtonChange();
    // Asked once for the click and once more for the blocked change, which therefore still needs
    // the listener's consent.
    EXPECT_EQ(listener.mAsked, 2);
    EXPECT_EQ(States(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(changed.count(), 1);
    // -1 stands for no blocked change.
    EXPECT_EQ(mContainer->GetBlockedIndex(), -1);
    mContainer->PerformBlockedButtonChange(); // nothing blocked: traced only
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(RadioTest, RemovedButtonsAndAnEmptyIndex)
{
    mContainer->SetSelectedButtonIndex(2);
    mContainer->RemoveButton(mButtons.at(2));
    // Removing the selected switch leaves no selection; no neighbour takes its place.
    EXPECT_EQ(mContainer->GetSelectedButton(), nullptr);
    QSignalSpy user(mContainer, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection));
    Press(2); // no longer in the container
    EXPECT_EQ(user.count(), 0);
    cRadioButtonContainer empty(nullptr);
    EXPECT_EQ(empty.GetSelectedButton(), nullptr);
}

TEST(ComboBox, ReportsTheListOpeningAndClosing)
{
    cComboBoxWidget box(nullptr);
    box.addItems({QStringLiteral("A"), QStringLiteral("B")});
    box.show();
    QSignalSpy control(&box, &cComboBoxWidget::UserControl);
    box.showPopup();
    box.hidePopup();
    ASSERT_EQ(control.count(), 2);
    EXPECT_TRUE(control.at(0).at(0).toBool());
    EXPECT_FALSE(control.at(1).at(0).toBool());
    // Called by name, so renaming either slot still compiles but makes invokeMethod return false
    // here.
    EXPECT_TRUE(QMetaObject::invokeMethod(&box, "ConnectedToExternalControl"));
    EXPECT_TRUE(box.IsBoundToExternalControl());
    EXPECT_TRUE(QMetaObject::invokeMethod(&box, "DisconnectedFromExternalControl"));
    EXPECT_FALSE(box.IsBoundToExternalControl());
}
} // namespace
