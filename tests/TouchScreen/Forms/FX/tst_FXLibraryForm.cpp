// The FX library popup on the real library client of the UI manager holder,
// which mirrors a "Library File Manager" in this process: no unit disabling
// everything, the target, the popup's two outlines, Store New (empty,
// existing, new), recall, the question kept to its unit, and the surface's
// key while the form is hidden; and its designed buttons, lists, classes and
// messages.

#include "../cFormsWorldFixture.h"
#include "../cLibraryStoreWorld.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cPolygonPanel.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/PopupMessageTable.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/cFXLibraryForm.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QSignalSpy>

#include <memory>

namespace
{
constexpr int cSyncBoundMs = 30000;

class FXLibraryForm : public cFormsWorldFixture
{
protected:
    void MakeServers() override
    {
        ASSERT_TRUE(mStore.Make({{"Vox", eLibraryLocationUser, eLibraryTypeFX, {{1, 2, 3}}},
                                 {"hall", eLibraryLocationUser, eLibraryTypeFX, {{1, 2, 3}}}}));
    }
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        mClient = mHolder->GetLibraryManagerClient();
        ASSERT_NE(mClient, nullptr);
        ASSERT_TRUE(WaitUntil(
            [this] {
                Tick();
                return mClient->GetLibraryData(cVox) != nullptr && mClient->GetLibraryData(cHall) != nullptr;
            },
            cSyncBoundMs));
        mIntermediate = std::make_unique<cLibraryFormIntermediate>("");
        mServices.SetLibraryFormIntermediate(mIntermediate.get());
        mLibrary = new cFXLibraryForm(mServices, "FX Rack", 130, 162, mForm);
        mLibrary->setGeometry(0, At(428), At(130), At(162));
        mForm->AddChildForm(mLibrary);
        mFormHolder->AboutToShowForm();
        mLibrary->AboutToShowForm();
        Settle();
    }
    void TearDown() override
    {
        delete mLibrary;
        mIntermediate.reset();
        mStore.Reset();
        cFormsWorldFixture::TearDown();
    }
    QList<bool> Enabled() const
    {
        return {mLibrary->GetRecallButton()->isEnabled(), mLibrary->GetStoreNewButton()->isEnabled(),
                mLibrary->GetOverwriteButton()->isEnabled()};
    }
    void Store(const QString& name)
    {
        mLibrary->StoreNewButtonClicked();
        ASSERT_NE(mLibrary->GetKeyboard(), nullptr);
        mLibrary->GetKeyboard()->SetText(name);
        mLibrary->KeyboardResult(mLibrary->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    }

    const sLibraryKey cVox{QStringLiteral("Vox"), eLibraryLocationUser, eLibraryTypeFX};
    const sLibraryKey cHall{QStringLiteral("hall"), eLibraryLocationUser, eLibraryTypeFX};
    cLibraryStoreWorld mStore;
    cLibraryManagerClient* mClient = nullptr;
    std::unique_ptr<cLibraryFormIntermediate> mIntermediate;
    cFXLibraryForm* mLibrary = nullptr;
};
} // namespace

namespace
{
// The cases of FXLibraryForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class FXLibraryFormBehaviour : public FXLibraryForm
{
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Scale, FXLibraryForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, FXLibraryFormBehaviour, ::testing::Values(1.0));

TEST_P(FXLibraryFormBehaviour, WithoutAUnitNothingActsAndAUnitBeyondTheRackIsRefused)
{
    EXPECT_EQ(mLibrary->objectName(), QString("FXLibraryForm - FX Rack"));
    EXPECT_TRUE(mLibrary->GetTargetObjectName().isEmpty());
    EXPECT_EQ(Enabled(), (QList<bool>{false, false, false}));
    mLibrary->StoreNewButtonClicked();
    EXPECT_EQ(mLibrary->GetKeyboard(), nullptr);
    {
        cTraceCapture trace;
        mLibrary->SetFXUnit(16);
        EXPECT_TRUE(trace.Contains("no FX unit 16"));
    }
    EXPECT_TRUE(mLibrary->GetTargetObjectName().isEmpty());
    mLibrary->SetFXUnit(0);
    EXPECT_EQ(mLibrary->GetTargetObjectName(), QString("FX Manager 01"));
    mLibrary->SetFXUnit(15);
    EXPECT_EQ(mLibrary->GetTargetObjectName(), QString("FX Manager 16"));
    // The factory view has no libraries here: only Store New.
    EXPECT_TRUE(mLibrary->IsFactoryShown());
    EXPECT_EQ(Enabled(), (QList<bool>{false, true, false}));
    mLibrary->UserUSBButtonClicked();
    EXPECT_EQ(mLibrary->GetUserUSBRowKeys(), (QList<sLibraryKey>{cHall, cVox}));
    EXPECT_EQ(Enabled(), (QList<bool>{true, true, true}));
}

TEST_P(FXLibraryForm, ThePopupTakesEachViewsOutlineWithTheButtonPanelsNotch)
{
    mLibrary->SetFXUnit(1);
    QSignalSpy closed(mLibrary, &cFXLibraryForm::PopupClosedHasChanged);
    QSignalSpy resized(mLibrary, &cFXLibraryForm::LibraryPopupAreaResized);
    mLibrary->SetPopupState(true);
    ASSERT_TRUE(mLibrary->IsPopupOpen());
    ASSERT_EQ(closed.size(), 1);
    EXPECT_FALSE(closed.takeFirst().at(0).toBool());
    EXPECT_GE(resized.size(), 1);
    const int h = At(440);
    struct sView
    {
        bool mFactory;
        int mWidth;
    };
    for (const sView& view : {sView{true, 546}, sView{false, 342}})
    {
        SCOPED_TRACE(view.mWidth);
        view.mFactory ? mLibrary->FactoryButtonClicked() : mLibrary->UserUSBButtonClicked();
        Settle();
        EXPECT_EQ(mLibrary->GetPopupRect(), QRect(At(10), At(150), At(view.mWidth), h));
        cPolygonPanel* popup = mLibrary->GetPopupPanel();
        // The panel takes the outline's bounding size, both corners included.
        EXPECT_EQ(popup->size(), QSize(At(view.mWidth) + 1, h + 1));
        // The notch: the bottom-left corner is outside the mask, the
        // bottom-right inside.
        const QRegion mask = popup->mask();
        EXPECT_FALSE(mask.contains(QPoint(2, h - 3)));
        EXPECT_TRUE(mask.contains(QPoint(At(view.mWidth) - 3, h - 3)));
        EXPECT_TRUE(mask.contains(QPoint(2, 2)));
        const QImage picture = mWindowLayer.mWindow.grab().toImage();
        EXPECT_TRUE(
            Gallery::Save(picture, QStringLiteral("FX"),
                          QStringLiteral("FXLibraryForm_%1%2")
                              .arg(view.mFactory ? QStringLiteral("Factory") : QStringLiteral("UserUSB"), Suffix())));
    }
    // A recall puts the selected library into the unit and closes the popup.
    ASSERT_EQ(mLibrary->GetSelectedKey(), cHall);
    const int before = mClient->GetNumberOfQueuedCommands();
    mLibrary->RecallButtonClicked();
    EXPECT_EQ(mClient->GetNumberOfQueuedCommands() - before, 1);
    EXPECT_FALSE(mLibrary->IsPopupOpen());
    ASSERT_EQ(closed.size(), 1);
    EXPECT_TRUE(closed.takeFirst().at(0).toBool());
    // A change of user closes it too.
    mLibrary->SetPopupState(true);
    mLibrary->UserChanged();
    EXPECT_FALSE(mLibrary->IsPopupOpen());
}

// A row that is not chosen writes its name in the lists' ordinary style,
// light on the black ground: "Stereo Tap Delay" under the chosen "Reverbs",
// "Vox" under the chosen "hall".
TEST_P(FXLibraryForm, TheRowsNotChosenShowTheirNamesLegibly)
{
    mLibrary->SetFXUnit(0);
    mLibrary->SetPopupState(true);
    const auto legibleInRow = [](cZEMListboxWidget* list, int row) {
        const QImage picture = list->grab().toImage();
        const int h = list->GetItemHeight();
        int legible = 0;
        for (int y = row * h + h / 3; y < row * h + 2 * h / 3; ++y)
            for (int x = picture.width() / 4; x < 3 * picture.width() / 4; ++x)
                legible += ColourProbe::Contrast(picture.pixelColor(x, y), Qt::black) >= 7.0 ? 1 : 0;
        return legible;
    };
    mLibrary->FactoryButtonClicked();
    Settle();
    ASSERT_EQ(mLibrary->GetClassList()->GetSelectedIndex(), 0);
    EXPECT_GE(legibleInRow(mLibrary->GetClassList(), 1), 20) << "Stereo Tap Delay";
    mLibrary->UserUSBButtonClicked();
    Settle();
    ASSERT_EQ(mLibrary->GetSelectedKey(), cHall);
    EXPECT_GE(legibleInRow(mLibrary->GetUserUSBList(), 1), 10) << "Vox";
}

TEST_P(FXLibraryFormBehaviour, StoreNewRefusesAnEmptyNameAsksBeforeAnExistingOneAndMakesANewOne)
{
    mLibrary->SetFXUnit(3);
    Store(QString());
    EXPECT_TRUE(mLibrary->GetEmptyNamePopup()->IsDisplaying());
    mLibrary->GetEmptyNamePopup()->Close();
    EXPECT_TRUE(mLibrary->IsFactoryShown());

    // An existing user library: selected, asked about; "No" keeps the store.
    const int before = mClient->GetNumberOfQueuedCommands();
    Store(QStringLiteral("Vox"));
    EXPECT_FALSE(mLibrary->IsFactoryShown());
    EXPECT_EQ(mLibrary->GetSelectedKey(), cVox);
    ASSERT_NE(mLibrary->GetConfirmOverwritePopup(), nullptr);
    EXPECT_TRUE(mLibrary->GetConfirmOverwritePopup()->IsDisplaying());
    mLibrary->ActionPopupResult(mLibrary->GetConfirmOverwritePopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(mClient->GetNumberOfQueuedCommands(), before);

    // Names that differ in case are two libraries, listed side by side.
    Store(QStringLiteral("vox"));
    const sLibraryKey lower(QStringLiteral("vox"), eLibraryLocationUser, eLibraryTypeFX);
    EXPECT_EQ(mLibrary->GetSelectedKey(), lower);
    EXPECT_NE(mClient->GetLibraryData(lower), nullptr);
    EXPECT_EQ(mLibrary->GetUserUSBRowKeys().size(), 3);
    EXPECT_EQ(mLibrary->GetUserUSBRowKeys()[0], cHall);
}

TEST_P(FXLibraryFormBehaviour, AnOverwriteQuestionActsOnTheUnitItWasAskedAboutAndARetargetClosesIt)
{
    mLibrary->SetFXUnit(0);
    mLibrary->UserUSBButtonClicked();
    mLibrary->OverwriteButtonClicked();
    cPopupMessage* question = mLibrary->GetConfirmOverwritePopup();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->IsDisplaying());
    mLibrary->SetFXUnit(1);
    EXPECT_FALSE(question->IsDisplaying());
    const int before = mClient->GetNumberOfQueuedCommands();
    mLibrary->ActionPopupResult(question, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(mClient->GetNumberOfQueuedCommands(), before);
    // Asked again: "Yes" overwrites from the unit now shown.
    mLibrary->OverwriteButtonClicked();
    mLibrary->ActionPopupResult(mLibrary->GetConfirmOverwritePopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(mClient->GetNumberOfQueuedCommands() - before, 1);
}

TEST_P(FXLibraryFormBehaviour, TheSurfacesKeyDoesNothingWhileTheFormIsHidden)
{
    mLibrary->SetFXUnit(0);
    QSignalSpy disabled(mLibrary, &cFXLibraryForm::LibrarySwitchDisabled);
    mLibrary->LibrarySwitchStatusChanged(true);
    EXPECT_TRUE(mLibrary->IsPopupOpen());
    mLibrary->LibrarySwitchStatusChanged(false);
    EXPECT_FALSE(mLibrary->IsPopupOpen());
    mLibrary->AboutToHideForm();
    ASSERT_FALSE(disabled.isEmpty());
    EXPECT_TRUE(disabled.takeLast().at(0).toBool());
    mLibrary->LibrarySwitchStatusChanged(true);
    EXPECT_FALSE(mLibrary->IsPopupOpen());
    // The popup has its own "Libraries" overlay.
    EXPECT_NE(mLibrary->GetPopupBlocker(), nullptr);
    EXPECT_EQ(mLibrary->GetPopupBlocker()->parentWidget(), mLibrary->GetPopupPanel());
}

// The FX screen builds its library form before the screen is placed in the
// window that carries the services: the surface's Libraries key still opens
// and closes the popup once the form shows, and the key is told when it may act.
TEST_P(FXLibraryFormBehaviour, TheSurfacesKeyReachesAFormBuiltBeforeItsScreenIsPlaced)
{
    auto* early = new cFXLibraryForm(mServices, "FX Early", 130, 162, nullptr);
    early->setParent(mForm);
    early->setGeometry(At(200), At(428), At(130), At(162));
    mForm->AddChildForm(early);
    early->SetFXUnit(0);
    mLibrary->AboutToHideForm();
    ASSERT_TRUE(mIntermediate->IsDisabled());
    early->AboutToShowForm();
    EXPECT_FALSE(mIntermediate->IsDisabled());
    emit mIntermediate->LibrarySwitchStatusChanged(true);
    EXPECT_TRUE(early->IsPopupOpen());
    emit mIntermediate->LibrarySwitchStatusChanged(false);
    EXPECT_FALSE(early->IsPopupOpen());
    early->AboutToHideForm();
    EXPECT_TRUE(mIntermediate->IsDisabled());
    delete early;
}

TEST_P(FXLibraryFormBehaviour, ARebuildKeepsTheSelectedLibraryByNameAndLocationOrFallsBackToTheFirstRow)
{
    mLibrary->SetFXUnit(0);
    mLibrary->UserUSBButtonClicked();
    mLibrary->GetUserUSBList()->SetSelectedIndex(1);
    ASSERT_EQ(mLibrary->GetSelectedKey(), cVox);
    const sLibraryKey alpha(QStringLiteral("alpha"), eLibraryLocationUser, eLibraryTypeFX);
    mClient->CreateLibrary(alpha, {mLibrary->GetTargetObjectName()});
    mLibrary->LibrariesChanged();
    EXPECT_EQ(mLibrary->GetUserUSBRowKeys(), (QList<sLibraryKey>{alpha, cHall, cVox}));
    EXPECT_EQ(mLibrary->GetSelectedKey(), cVox);
    mClient->DeleteLibrary(cVox);
    mLibrary->LibrariesChanged();
    EXPECT_EQ(mLibrary->GetSelectedKey(), alpha);
    EXPECT_EQ(Enabled(), (QList<bool>{true, true, true}));
}

// The designed table of the form: its buttons' places and labels, the lists'
// places, the class list's entries in order, and every message's title, text
// and buttons.
TEST_P(FXLibraryForm, ItsButtonsListsClassesAndMessagesAreAsDesigned)
{
    mLibrary->SetFXUnit(0);
    const auto scaled = [](int x, int y, int w, int h) { return cZEMScreenScaling::GetScaledGeometry(x, y, w, h); };
    const struct
    {
        const QWidget* mWidget;
        QRect mRect;
        const char* mLabel; // null: a list
    } places[] = {
        {mLibrary->GetLibrarySwitch(), scaled(10, 30, 110, 30), "Library"},
        {mLibrary->GetStoreNewButton(), scaled(10, 100, 110, 30), "Store New"},
        {mLibrary->GetFactoryButton(), scaled(10, 20, 110, 30), "Factory"},
        {mLibrary->GetUserUSBButton(), scaled(10, 70, 110, 30), "User/USB"},
        {mLibrary->GetRecallButton(), scaled(10, 167, 110, 30), "Recall"},
        {mLibrary->GetOverwriteButton(), scaled(10, 227, 110, 30), "Overwrite"},
        {mLibrary->GetClassList(), scaled(137, 4, 200, 432), nullptr},
        {mLibrary->GetFactoryList(0), scaled(341, 4, 200, 432), nullptr},
        {mLibrary->GetFactoryList(19), scaled(341, 4, 200, 432), nullptr},
        {mLibrary->GetUserUSBList(), scaled(137, 4, 200, 432), nullptr},
    };
    for (const auto& place : places)
    {
        ASSERT_NE(place.mWidget, nullptr);
        EXPECT_EQ(place.mWidget->geometry(), place.mRect) << (place.mLabel ? place.mLabel : "list");
        if (place.mLabel != nullptr)
            EXPECT_EQ(static_cast<const cSwitchWidget*>(place.mWidget)->GetLabelText().toStdString(), place.mLabel);
    }
    EXPECT_EQ(mLibrary->GetButtonPanel()->parentWidget(), mLibrary);
    mLibrary->GetLibrarySwitch()->SetState(1);
    EXPECT_EQ(mLibrary->GetLibrarySwitch()->GetLabelText().toStdString(), "Exit Library");
    mLibrary->GetLibrarySwitch()->SetState(0);

    // The class list shows the FX classes in their table's order (the table
    // itself is pinned with the unit types), "Reverbs" first, "Empty Rack" last.
    ASSERT_EQ(mLibrary->GetClassList()->GetNumberOfItems(), cNumFXClassTypes);
    for (int i = 0; i < cNumFXClassTypes; ++i)
        EXPECT_EQ(mLibrary->GetClassList()->GetItemDescriptionAtIndex(i), gFXClassTypes[i].ClassName()) << i;
    EXPECT_EQ(mLibrary->GetClassList()->GetItemDescriptionAtIndex(0).toStdString(), "Reverbs");
    EXPECT_EQ(mLibrary->GetClassList()->GetItemDescriptionAtIndex(24).toStdString(), "Empty Rack");

    mLibrary->UserUSBButtonClicked();
    mLibrary->OverwriteButtonClicked();
    ExpectPopupMessages({
        {mLibrary->GetRecallErrorPopup(), "Recall FX Error", {"Select a library"}, {"OK"}},
        {mLibrary->GetOverwriteErrorPopup(), "Overwrite FX Error", {"Select a library"}, {"OK"}},
        {mLibrary->GetEmptyNamePopup(), "Empty Name", {"Please enter a name"}, {"OK"}},
        {mLibrary->GetMemoryErrorPopup(), "Memory Error", {"Out of library memory"}, {"OK"}},
        {mLibrary->GetConfirmOverwritePopup(),
         "Overwrite Library?",
         {"hall will lose old settings.", "Continue?"},
         {"Yes", "No"}},
    });
}

// Help shown over the face or over the library is that view's: opening the
// library hides the face's bubbles, and a recall, which closes it, hides the
// library's, as a press of a page's tab does.
TEST_P(FXLibraryFormBehaviour, OpeningTheLibraryAndARecallThatClosesItHideTheHelpOfTheViewLeft)
{
    mLibrary->SetFXUnit(1);
    // On screen: help stays as it is for a form the user does not see.
    mFormHolder->show();
    mForm->show();
    mLibrary->show();
    ASSERT_TRUE(mLibrary->isVisible());
    const int before = mWindowLayer.mHelpHidden;
    mLibrary->SetPopupState(true);
    ASSERT_TRUE(mLibrary->IsPopupOpen());
    EXPECT_EQ(mWindowLayer.mHelpHidden, before + 1);
    mLibrary->UserUSBButtonClicked();
    ASSERT_EQ(mLibrary->GetSelectedKey(), cHall);
    ASSERT_TRUE(mLibrary->GetRecallButton()->isEnabled());
    mLibrary->RecallButtonClicked();
    EXPECT_FALSE(mLibrary->IsPopupOpen());
    EXPECT_EQ(mWindowLayer.mHelpHidden, before + 2);
}
