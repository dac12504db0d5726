#include "cEastQmlWorld.h"

#include "TestSupport/QmlWarnings.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/East/Setup/cEastSetupQuickForm.h"

#include <QPointer>

#include <string>
#include <vector>

namespace EastPageTest
{
using tKind = cEastSetupQuickForm::eEastSetupAvailableTypes;

class EastSetupChooser : public cEastQmlWorld
{
protected:
    void SetUp() override
    {
        cEastQmlWorld::SetUp();
        cQmlWarnings warnings(*cQQuickWidgetWithOwnContext::GetQmlEngine());
        mChooser = new cEastSetupQuickForm(TOUCH_SCREEN_TYPE_PROCESSING, &mWindowLayer.mWindow);
        mChooser->setGeometry(0, 0, At(790), At(572));
        mChooser->show();
        Settle();
        ASSERT_NE(mChooser->rootObject(), nullptr);
        EXPECT_TRUE(warnings.mWarnings.isEmpty()) << warnings.mWarnings.join("\n").toStdString();
        using C = cEastSetupQuickForm;
        const auto record = [this](const char* name) { return [this, name] { mSignals.push_back(name); }; };
        QObject::connect(mChooser, &C::page1TypeChanged, record("page1"));
        QObject::connect(mChooser, &C::page2TypeChanged, record("page2"));
        QObject::connect(mChooser, &C::page3TypeChanged, record("page3"));
        QObject::connect(mChooser, &C::currentPageIndexChanged, record("current"));
        QObject::connect(mChooser, &C::ChangePhysicalPageIndex, record("physical"));
        QObject::connect(mChooser, &C::PageTypeChanged,
                         [this](UBYTE page) { mSignals.push_back("type " + std::to_string(page)); });
        QObject::connect(mChooser, &C::PageSwitchRequest, [this](int a, int b) {
            mSignals.push_back("switch " + std::to_string(a) + std::to_string(b));
        });
        QObject::connect(mChooser, &C::OptionsPressed,
                         [this](UBYTE page) { mSignals.push_back("options " + std::to_string(page)); });
    }
    void TearDown() override
    {
        delete mChooser.data();
        cEastQmlWorld::TearDown();
    }
    std::vector<tKind> Kinds() const
    {
        return {mChooser->getPageType(0), mChooser->getPageType(1), mChooser->getPageType(2)};
    }
    QQuickItem* Item(const QString& name) const
    {
        QQuickItem* item = Find(mChooser, name);
        EXPECT_NE(item, nullptr) << name.toStdString();
        return item;
    }
    void Set(std::vector<tKind> kinds)
    {
        for (UBYTE page = 0; page < 3; ++page)
            mChooser->setPageType(page, kinds[page], true);
        Settle();
        mSignals.clear();
    }

    QPointer<cEastSetupQuickForm> mChooser;
    std::vector<std::string> mSignals;
};

TEST_P(EastSetupChooser, TypesSwapsAndPagesReportInOrder)
{
    EXPECT_EQ(mChooser->GetAvailableTypes(), (QVariantList{1, 2, 3, 4, 5, 6}));
    mChooser->setPageType(1, tKind::None);
    EXPECT_TRUE(mSignals.empty()) << "the same type emits nothing";
    mChooser->setProperty("page2Type", int(tKind::Gate));
    EXPECT_EQ(mSignals, (std::vector<std::string>{"type 1", "page2"}));

    Set({tKind::Gate, tKind::None, tKind::FX});
    mChooser->switchPages(0, 2);
    EXPECT_EQ(Kinds(), (std::vector<tKind>{tKind::FX, tKind::None, tKind::Gate}));
    EXPECT_EQ(mSignals, (std::vector<std::string>{"page1", "page3", "switch 02"}));
    mSignals.clear();
    mChooser->switchPages(1, 1);
    EXPECT_EQ(mSignals, std::vector<std::string>{"switch 11"});

    cTraceCapture traces;
    mSignals.clear();
    mChooser->switchPages(0, 3);
    mChooser->setPageType(3, tKind::Gate);
    mChooser->SetOptionsDirty(3, true);
    EXPECT_TRUE(mSignals.empty());
    EXPECT_TRUE(traces.Contains("Attempt to switch pages with index greater than 2"));
    EXPECT_TRUE(traces.Contains("Attempt to set page index greater than 2"));
    EXPECT_TRUE(traces.Contains("PageIndex out of range"));

    // The surface's page moves the mark without an echo; the user's does not.
    mChooser->NetworkSetCurrentPageIndex(2);
    EXPECT_EQ(mSignals, std::vector<std::string>{"current"});
    mChooser->setCurrentPageIndex(0);
    EXPECT_EQ(mSignals, (std::vector<std::string>{"current", "current", "physical"}));
}

TEST_P(EastSetupChooser, TilesAreDroppedSwappedClearedAndTapped)
{
    Set({tKind::Gate, tKind::None, tKind::FX});
    // An offered tile onto page 2.
    DragTo(mChooser, Centre(Item("offeredTile6")), Centre(Item("pageDrop1")));
    EXPECT_EQ(Kinds(), (std::vector<tKind>{tKind::Gate, tKind::Scenes, tKind::FX}));
    EXPECT_EQ(mSignals, (std::vector<std::string>{"type 1", "page2"}));
    EXPECT_FALSE(Item("optionsButton1")->isEnabled()) << "no options for scenes";
    mChooser->SetOptionsDirty(1, true);
    Settle();
    EXPECT_EQ(Item("optionsButton1")->property("text").toString(), "Options");
    mChooser->SetOptionsDirty(0, true);
    Settle();
    EXPECT_EQ(Item("optionsButton0")->property("text").toString(), "Options*");

    // Page 1's tile onto page 3: a swap, no type change reported.
    mSignals.clear();
    DragTo(mChooser, Centre(Item("pageTile0")), Centre(Item("pageDrop2")));
    EXPECT_EQ(Kinds(), (std::vector<tKind>{tKind::FX, tKind::Scenes, tKind::Gate}));
    EXPECT_EQ(mSignals, (std::vector<std::string>{"page1", "page3", "switch 02"}));

    // Page 3's tile off every drop area: cleared, and no longer draggable.
    mSignals.clear();
    const QPoint away(At(60), At(540));
    DragTo(mChooser, Centre(Item("pageTile2")), away);
    EXPECT_EQ(mChooser->getPageType(2), tKind::None);
    EXPECT_EQ(mSignals, (std::vector<std::string>{"type 2", "page3"}));
    EXPECT_FALSE(Item("pageTile2")->property("draggable").toBool());
    EXPECT_EQ(Centre(Item("pageTile2")).x(), Centre(Item("pageDrop2")).x()) << "centred again";

    // A tap makes page 2 current and asks for it.
    mSignals.clear();
    Tap(mChooser, Item("pageTile1"));
    EXPECT_EQ(mSignals, (std::vector<std::string>{"current", "physical"}));
    EXPECT_EQ(mChooser->GetCurrentPageIndex(), 1);
    EXPECT_TRUE(Item("currentMark1")->isVisible());
    EXPECT_FALSE(Item("currentMark0")->isVisible());

    // Options of page 1: current first, then the options.
    mSignals.clear();
    Tap(mChooser, Item("optionsButton0"));
    EXPECT_EQ(mSignals, (std::vector<std::string>{"current", "physical", "options 0"}));
}

INSTANTIATE_TEST_SUITE_P(AtScale1, EastSetupChooser, ::testing::Values(1.0));
} // namespace EastPageTest
