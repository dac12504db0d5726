/*
 * Drives a QML page chooser through C++ calls, through drags and taps on items found by object
 * name, and by reading back what its tiles and buttons show. The fixture turns the chooser's
 * signals into short strings in one shared list, so a test compares both which signals came and in
 * what order. Steps inside a test build on the state the earlier ones left, and the list is
 * cleared between them where a fresh count is wanted.
 */
#include "cEastQmlWorld.h"

#include "TestSupport/QmlWarnings.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/East/Setup/cEastSetupQuickForm.h"

#include <QPointer>

#include <string>
#include <utility>
#include <vector>

namespace EastPageTest
{
using tKind = cEastSetupQuickForm::eEastSetupAvailableTypes;

class EastSetupChooser : public cEastQmlWorld
{
protected:
    // The base set-up runs first because the window that parents the chooser belongs to it. The
    // recorders are connected last, after the form has loaded and settled, so signals emitted
    // while it starts up do not reach mSignals.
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
        // The page number here counts from 0 while the property signals count from 1: a change of
        // the second page is recorded as "type 1" and "page2".
        QObject::connect(mChooser, &C::PageTypeChanged,
                         [this](UBYTE page) { mSignals.push_back("type " + std::to_string(page)); });
        QObject::connect(mChooser, &C::PageSwitchRequest, [this](int a, int b) {
            // The two indexes are joined without a separator, so swapping pages 0 and 2 reads
            // "switch 02".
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
    // A missing item is reported as a failure but does not stop the test, so a caller that uses
    // the result has to expect null or assert first.
    QQuickItem* Item(const QString& name) const
    {
        QQuickItem* item = Find(mChooser, name);
        EXPECT_NE(item, nullptr) << name.toStdString();
        return item;
    }
    // Needs at least three kinds, one per page. The record is cleared after settling, so the
    // signals of this preparation do not count in the test.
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
    // Page index 1 starts as None, so this is no change.
    mChooser->setPageType(1, tKind::None);
    EXPECT_TRUE(mSignals.empty()) << "the same type emits nothing";
    // Written by name through the meta-object, as an int. The type signal has to come before the
    // property's own notification.
    mChooser->setProperty("page2Type", int(tKind::Gate));
    EXPECT_EQ(mSignals, (std::vector<std::string>{"type 1", "page2"}));

    Set({tKind::Gate, tKind::None, tKind::FX});
    mChooser->switchPages(0, 2);
    EXPECT_EQ(Kinds(), (std::vector<tKind>{tKind::FX, tKind::None, tKind::Gate}));
    // A swap reports the two pages whose kind changed and then the swap itself, with no "type"
    // entry; the middle page stays silent.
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
    // The list was not cleared in between: the first "current" is from the network call, the other
    // two from the user's.
    EXPECT_EQ(mSignals, (std::vector<std::string>{"current", "current", "physical"}));
}

TEST_P(EastSetupChooser, TilesAreDroppedSwappedClearedAndTapped)
{
    Set({tKind::Gate, tKind::None, tKind::FX});
    // An offered tile onto page 2.
    DragTo(mChooser, Centre(Item("offeredTile6")), Centre(Item("pageDrop1")));
    // Tile 6 carries the kind Scenes and lands on page index 1. The drop reports as a set type
    // does, first the type, then the page.
    EXPECT_EQ(Kinds(), (std::vector<tKind>{tKind::Gate, tKind::Scenes, tKind::FX}));
    EXPECT_EQ(mSignals, (std::vector<std::string>{"type 1", "page2"}));
    EXPECT_FALSE(Item("optionsButton1")->isEnabled()) << "no options for scenes";
    // The dirty mark is set on a page whose button is disabled, and the text stays without the
    // star. The same call for page 0, a gate page, adds it.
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
    // In scaled design units, a spot where no page takes the tile, so the drop empties the page it
    // came from.
    const QPoint away(At(60), At(540));
    DragTo(mChooser, Centre(Item("pageTile2")), away);
    EXPECT_EQ(mChooser->getPageType(2), tKind::None);
    EXPECT_EQ(mSignals, (std::vector<std::string>{"type 2", "page3"}));
    EXPECT_FALSE(Item("pageTile2")->property("draggable").toBool());
    // The emptied tile must return from where it was let go to the middle of its drop area; the
    // horizontal centre is what is compared.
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
    // The tap before left page index 1 current, so page 0 has to become current before its options
    // are asked for.
    Tap(mChooser, Item("optionsButton0"));
    EXPECT_EQ(mSignals, (std::vector<std::string>{"current", "physical", "options 0"}));
}

// Every kind's tile: its picture, its text and its size, on a page as among
// the offered ones; a kind beyond the list shows the empty page's picture
// and no text. The buttons under the pages take their texts, sizes and
// styles.
TEST_P(EastSetupChooser, EveryKindsTileShowsItsPictureAndTextAndEachButtonItsStyle)
{
    // mKind is cast to the enum; 7 lies past the offered kinds 1 to 6 and must look like 0.
    struct sTile
    {
        int mKind;
        const char* mPicture;
        const char* mText;
    };
    const sTile tiles[] = {{0, "None.png", ""},
                           {1, "CompressorAndGate.png", "Gate\nand\nComp"},
                           {2, "Compressor.png", "Comp"},
                           {3, "Gate.png", "Gate"},
                           {4, "SendLevels.png", "Send\nLevels"},
                           {5, "FX.png", "FX"},
                           {6, "Scenes.png", "Scenes"},
                           {7, "None.png", ""}};
    // The picture and the text a tile shows.
    const auto shown = [](QQuickItem* tile) {
        QString picture = QStringLiteral("(no picture)");
        QString text = QStringLiteral("(no text)");
        for (QQuickItem* child : tile->childItems())
        {
            const QString kind = QString::fromLatin1(child->metaObject()->className());
            // QML may append a suffix to the class name, hence the match on its beginning. The
            // first image without an object name wins, since picture then no longer starts with a
            // bracket; for texts the last child found wins.
            if (kind.startsWith(QLatin1String("QQuickImage")) && child->objectName().isEmpty() &&
                picture.startsWith('('))
                picture = child->property("source").toUrl().toString();
            else if (kind.startsWith(QLatin1String("QQuickText")))
                text = child->property("text").toString();
        }
        return std::make_pair(picture, text);
    };
    for (const sTile& expected : tiles)
    {
        SCOPED_TRACE(expected.mKind);
        const auto wanted =
            std::make_pair(QStringLiteral("qrc:/Images/East/") + expected.mPicture, QString::fromUtf8(expected.mText));
        QQuickItem* page = Item(QStringLiteral("pageTile0"));
        ASSERT_NE(page, nullptr);
        mChooser->setPageType(0, tKind(expected.mKind), false);
        Settle();
        EXPECT_EQ(shown(page), wanted);
        EXPECT_EQ(page->size(), QSizeF(56 * Scale(), 268 * Scale()));
        if (expected.mKind >= 1 && expected.mKind <= 6)
        {
            QQuickItem* offered = Item(QStringLiteral("offeredTile%1").arg(expected.mKind));
            ASSERT_NE(offered, nullptr);
            EXPECT_EQ(shown(offered), wanted);
        }
    }
    struct sButton
    {
        const char* mName;
        const char* mText;
        double mWidth;
        const char* mStyle;
    };
    const sButton buttons[] = {{"optionsButton0", "Options", 80, "MOMENTARY_DEFAULT"},
                               {"optionsButton2", "Options", 80, "MOMENTARY_DEFAULT"},
                               {"applyButton", "Apply", 100, "MOMENTARY_GREEN_BORDER_OVERLAY_PILL"},
                               {"discardButton", "Discard", 100, "MOMENTARY_RED_BORDER_OVERLAY_PILL"}};
    for (const sButton& expected : buttons)
    {
        SCOPED_TRACE(expected.mName);
        QQuickItem* button = Item(QString::fromLatin1(expected.mName));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->property("text").toString(), QString::fromLatin1(expected.mText));
        EXPECT_EQ(button->property("style").toString(), QString::fromLatin1(expected.mStyle));
        EXPECT_EQ(button->size(), QSizeF(expected.mWidth * Scale(), 30 * Scale()));
    }
}

// Each test of the suite runs once, with the parameter 1.0.
INSTANTIATE_TEST_SUITE_P(AtScale1, EastSetupChooser, ::testing::Values(1.0));
} // namespace EastPageTest
