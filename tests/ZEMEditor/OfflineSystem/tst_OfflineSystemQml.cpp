/*
 * Runs the QML pages of the offline system without a visible window and checks what they show and
 * what they store. A test loads a page on the shared engine or in a dialog, finds controls by
 * object name, sets their properties or invokes their signals, and then reads QSettings, the
 * host's restart count and the expander loads. Warnings from the engine are collected all along
 * and fail the test at its end. Combo boxes work with list indexes while the settings hold model
 * codes, so index 4 of the Tarvex list is stored as 5.
 */
#include "ZEMEditor/OfflineSystem/OfflineSystemQmlTypes.h"
#include "ZEMEditor/OfflineSystem/cInitialSystemSetupDialog.h"
#include "ZEMEditor/OfflineSystem/cOfflineSystemManager.h"

#include "OfflineSystemTestSupport.h"
#include "TestSupport/ColourProbes.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"

#include <QDialog>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QSet>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Adds the QML engine to the offline system fixture. Pages must be gone before TearDown() deletes
// that engine, which holds as long as a test keeps its page or dialog in a local variable.
class OfflineSystemQmlTest : public cOfflineSystemFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, so the settings are sandboxed and the host is set before a page
        // can read or use them. The types have to be registered before the first page that imports
        // them is loaded.
        cOfflineSystemFixture::SetUp();
        RegisterOfflineSystemQmlTypes();
        // The pages must load and run without a single QML warning.
        QObject::connect(cQMLEngineManager::Instance()->GetEngine(), &QQmlEngine::warnings,
                         [this](const QList<QQmlError>& warnings) {
                             // Only collected here and judged in TearDown(), so a failure lists
                             // all the warnings of a test together.
                             for (const QQmlError& warning : warnings)
                                 mWarnings.append(warning.toString());
                         });
    }
    void TearDown() override
    {
        EXPECT_TRUE(mWarnings.isEmpty()) << mWarnings.join('\n').toStdString();
        // The engine goes while mWarnings still exists, because the connected lambda writes to it
        // through this pointer.
        cQMLEngineManager::DeleteInstance();
        cOfflineSystemFixture::TearDown();
    }

    // Searches the whole tree below root by object name. A missing object is recorded as a failure
    // but does not end the test, so callers still have to check for null before using the result.
    static QObject* Find(QObject* root, const char* name)
    {
        QObject* found = root->findChild<QObject*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    // The offline setup page on the shared engine.
    std::unique_ptr<QObject> LoadSetupPage()
    {
        // A qrc address loads at once, so the page can be created without waiting for the
        // component. If that fails, the result is null and the component's errors go into the
        // failure message.
        QQmlComponent component(cQMLEngineManager::Instance()->GetEngine(), QUrl("qrc:/qml/OfflineSetupPage.qml"));
        std::unique_ptr<QObject> page(component.create());
        EXPECT_TRUE(page) << component.errorString().toStdString();
        return page;
    }

    QStringList mWarnings;
};

TEST_F(OfflineSystemQmlTest, StartupDialog_LoadsHeadless_AndStoresTheChosenSystem)
{
    QDialog dialog;
    // Owned by the dialog, which deletes it on leaving the test. No delete of its own is needed,
    // and the page is gone before the engine.
    auto* page = new cInitialSystemSetupDialog(&dialog);
    QQuickItem* root = page->rootObject();
    // Null if the page's QML did not load, which would leave nothing to search below.
    ASSERT_TRUE(root);
    EXPECT_GT(page->sizeHint().width(), 0);
    EXPECT_GT(page->sizeHint().height(), 0);

    QObject* tarvex = Find(root, "tarvexCombo");
    QObject* surface = Find(root, "surfaceCombo");
    QObject* showOnStartup = Find(root, "showOnStartup");
    QObject* ok = Find(root, "okButton");
    ASSERT_TRUE(tarvex && surface && showOnStartup && ok);
    // The stored (here default) choice is preselected.
    EXPECT_EQ(tarvex->property("currentIndex").toInt(), 2);
    EXPECT_EQ(surface->property("currentIndex").toInt(), 0);
    EXPECT_EQ(tarvex->property("displayText").toString(), "Korrab");
    EXPECT_TRUE(showOnStartup->property("checked").toBool());

    // Indexes 4 and 5 stand for the codes 5 and 13, which the settings must hold afterwards.
    tarvex->setProperty("currentIndex", 4);
    surface->setProperty("currentIndex", 5);
    showOnStartup->setProperty("checked", false);
    // Raises the key's own signal, as a click would, without a shown window or a mouse event. The
    // dialog is never executed, so its result can only have been set by the page's handler.
    ASSERT_TRUE(QMetaObject::invokeMethod(ok, "clicked"));

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QSettings settings;
    EXPECT_EQ(settings.value("Setup/TarvexID").toInt(), 5);
    EXPECT_EQ(settings.value("Setup/ConsoleID").toInt(), 13);
    EXPECT_FALSE(settings.value("Setup/ShowInitialSetup").toBool());
    // The startup dialog chooses models only: it leaves the option cards unwritten and asks for no
    // restart, unlike Apply on the setup page.
    EXPECT_FALSE(settings.contains("Setup/TarvexOptionCards"));
    EXPECT_EQ(mHost.mRestarts, 0);
}

TEST_F(OfflineSystemQmlTest, SetupPage_ApplyWithNothingChosen_StoresTheDefaultsForThePorts)
{
    std::unique_ptr<QObject> page = LoadSetupPage();
    ASSERT_TRUE(page);
    QObject* tarvexModel = Find(page.get(), "tarvexModel");
    ASSERT_TRUE(tarvexModel);
    // Apply is offered only when something differs from what is stored, and a freshly loaded page
    // has no difference yet.
    EXPECT_FALSE(page->property("canApply").toBool());

    // Fresh settings: no port shows a card. Choosing a one-port model is the only change.
    tarvexModel->setProperty("currentIndex", 4);
    EXPECT_TRUE(page->property("canApply").toBool());
    // A connection to a real system blocks Apply even with a change pending; ending it offers the
    // same change again.
    page->setProperty("connectedToRealSystem", true);
    EXPECT_FALSE(page->property("canApply").toBool());
    page->setProperty("connectedToRealSystem", false);

    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "apply"));
    QSettings settings;
    EXPECT_EQ(settings.value("Setup/TarvexID").toInt(), 5);
    EXPECT_EQ(settings.value("Setup/ConsoleID").toInt(), 8);
    // Index 4 is type 5, with one port. Port 1 exists but was never chosen, so it is stored as
    // "0", while the missing ports 2 and 3 are forced to "3f". Surface 8 has both of its ports,
    // hence two times "0".
    EXPECT_EQ(settings.value("Setup/TarvexOptionCards").toStringList(), QStringList({"0", "3f", "3f"}));
    EXPECT_EQ(settings.value("Setup/SurfaceOptionCards").toStringList(), QStringList({"0", "0"}));
    EXPECT_EQ(mHost.mRestarts, 1);
    EXPECT_TRUE(Loads().empty());
}

TEST_F(OfflineSystemQmlTest, SetupPage_ApplyStoresChangedExpandersFirst_AndOnlyThemWithoutARestart)
{
    // Comes before the page is used, so that the load sent by Apply has a probe to reach.
    StartDiscovery();
    std::unique_ptr<QObject> page = LoadSetupPage();
    ASSERT_TRUE(page);
    QObject* exo2 = Find(page.get(), "exo2");
    ASSERT_TRUE(exo2);
    // Expander n, counted from 0, covers the Exo ports 2n+1 and 2n+2, which makes 5/6 for number
    // 2.
    EXPECT_EQ(exo2->property("title").toString(), "Ferrun - Exo Port 5/6");
    // Searched below exo2 and not below the page, because the other expanders have a switch of the
    // same name.
    QObject* connectedSwitch = Find(exo2, "connectedSwitch");
    ASSERT_TRUE(connectedSwitch);

    connectedSwitch->setProperty("checked", true);
    EXPECT_TRUE(exo2->property("changed").toBool());
    EXPECT_TRUE(page->property("canApply").toBool());
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "apply"));

    // Port 2 is the surface's first device. With no model or card changed, Apply sends just this
    // load, asks for no restart and leaves the model keys unwritten.
    EXPECT_EQ(Loads(), (std::vector<std::pair<bool, int>>{{true, 0}}));
    EXPECT_EQ(mHost.mRestarts, 0);
    QSettings settings;
    EXPECT_TRUE(settings.value("Ferrun 2 Connected").toBool());
    EXPECT_EQ(settings.value("Ferrun 2/Slot 0 CardId").toUInt(), 0u);
    EXPECT_FALSE(settings.contains("Setup/TarvexID"));
    // The stored state now matches the page, so the change is settled and Apply is withdrawn until
    // the next one.
    EXPECT_FALSE(exo2->property("changed").toBool());
    EXPECT_FALSE(page->property("canApply").toBool());
}

// A model of index 3 or more has one option-card port: the Tarvex shows
// only I/O Port 1, the surface only I/O Port 4; the group boxes keep their
// titles.
TEST_F(OfflineSystemQmlTest, SetupPage_OffersThePortsOfTheChosenModels)
{
    std::unique_ptr<QObject> page = LoadSetupPage();
    ASSERT_TRUE(page);
    QObject* tarvexModel = Find(page.get(), "tarvexModel");
    QObject* surfaceModel = Find(page.get(), "surfaceModel");
    ASSERT_TRUE(tarvexModel && surfaceModel);
    // An item's visible property is also false when a parent is hidden, so a row counts as shown
    // only if its surroundings are. A row that is not found fails the test through Find() and
    // counts as hidden.
    auto shown = [&](const char* row) {
        QObject* found = Find(page.get(), row);
        return found && found->property("visible").toBool();
    };
    struct sCase
    {
        int mTarvex;
        int mSurface;
        bool mPorts[5];
    };
    // These are list indexes, not codes: Tarvex index 3 is type 4 and surface index 3 is type 11,
    // the first of each with one port. For {4, 1} the surface is type 9 and has both ports.
    const sCase cases[] = {
        {0, 0, {true, true, true, true, true}},
        {2, 2, {true, true, true, true, true}},
        {3, 3, {true, false, false, true, false}},
        {4, 1, {true, false, false, true, true}},
    };
    for (const sCase& c : cases)
    {
        // One page goes through all the rows, so ports have to reappear as well as vanish: port 5
        // is hidden in the third row and back in the fourth.
        tarvexModel->setProperty("currentIndex", c.mTarvex);
        surfaceModel->setProperty("currentIndex", c.mSurface);
        const char* rows[] = {"ioPort1Row", "ioPort2Row", "ioPort3Row", "ioPort4Row", "ioPort5Row"};
        for (int port = 0; port < 5; ++port)
            EXPECT_EQ(shown(rows[port]), c.mPorts[port]) << c.mTarvex << "/" << c.mSurface << " port " << port + 1;
    }
}

// The page's words, each written out: its heading, the two group boxes with
// their rows, the three expander items with their ports, switch and cards,
// the check box and the Apply key.
TEST_F(OfflineSystemQmlTest, SetupPage_ItsTextsAreTheirTables)
{
    std::unique_ptr<QObject> page = LoadSetupPage();
    ASSERT_TRUE(page);
    // Every object below the page, through its children and, for items a
    // repeater made, its child items.
    QSet<QObject*> seen;
    // A work list instead of recursion. An item is often both a child object and a child item of
    // its parent, so it can be queued twice; the seen set makes sure its texts are counted once.
    std::vector<QObject*> open{page.get()};
    while (!open.empty())
    {
        QObject* object = open.back();
        open.pop_back();
        if (seen.contains(object))
            continue;
        seen.insert(object);
        for (QObject* child : object->children())
            open.push_back(child);
        if (auto* item = qobject_cast<QQuickItem*>(object))
            for (QQuickItem* child : item->childItems())
                open.push_back(child);
    }
    QStringList texts;
    for (QObject* object : seen)
        for (const char* property : {"text", "title"})
        {
            // An object without the property gives an invalid value, which the type check skips
            // together with empty texts.
            const QVariant value = object->property(property);
            if (value.type() == QVariant::String && !value.toString().isEmpty())
                texts.append(value.toString());
        }
    const char* const expected[] = {
        "Select components for offline use",
        "Tarvex",
        "Surface",
        "Model",
        "I/O Port cards",
        "I/O Port 1",
        "I/O Port 2",
        "I/O Port 3",
        "I/O Port 4",
        "I/O Port 5",
        "Show basic setup dialog on application start",
        "Apply",
        "Ferrun - Exo Port 1/2",
        "Ferrun - Exo Port 3/4",
        "Ferrun - Exo Port 5/6",
        "Connected",
        "Not connected",
        "Card 1",
        "Card 2",
        "Card 3",
        "Card 4",
    };
    // The set is walked in no fixed order, so the texts are looked up and not compared as a
    // sequence. Texts beyond the expected ones do not fail the test.
    for (const char* text : expected)
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text << " in " << texts.join('|').toStdString();
    // Each of the three expanders has its own card rows and switch.
    EXPECT_GE(texts.count(QStringLiteral("Card 4")), 3);
    EXPECT_GE(texts.count(QStringLiteral("Not connected")), 3);
}

// An expander's switch reads in both its states: the unlit half is dimmer
// than the lit one, and still a text a user reads on its groove (3:1 at
// least).
TEST_F(OfflineSystemQmlTest, SetupPage_AnExpandersSwitchReadsInBothHalves_TheLitOneBrighter)
{
    std::unique_ptr<QObject> page = LoadSetupPage();
    ASSERT_TRUE(page);
    QObject* exo = Find(page.get(), "exo0");
    ASSERT_TRUE(exo);
    auto* groove = qobject_cast<QQuickItem*>(Find(exo, "connectedSwitch"));
    ASSERT_TRUE(groove);
    // The switch item's own colour is the background on which both words are judged.
    const QColor ground = groove->property("color").value<QColor>();
    QQuickItem* connected = nullptr;
    QQuickItem* notConnected = nullptr;
    for (QQuickItem* item : groove->findChildren<QQuickItem*>())
    {
        const QString text = item->property("text").toString();
        if (text == QLatin1String("Connected"))
            connected = item;
        else if (text == QLatin1String("Not connected"))
            notConnected = item;
    }
    ASSERT_TRUE(connected && notConnected);
    // An item's opacity is not part of its colour property, so it is multiplied into the ink's
    // alpha before blending over the groove. With alpha 1 and opacity 0.5, for example, the ink
    // counts as half transparent, and the contrast is that of the blended colour.
    const auto reads = [&](QQuickItem* text) {
        QColor ink = text->property("color").value<QColor>();
        ink.setAlphaF(ink.alphaF() * text->opacity());
        return ColourProbe::Contrast(ColourProbe::Over(ink, ground), ground);
    };
    // Both states are needed because the two words swap roles: the one that is lit when connected
    // is the dim one when not.
    for (bool on : {false, true})
    {
        SCOPED_TRACE(on ? "connected" : "not connected");
        groove->setProperty("checked", on);
        QQuickItem* lit = on ? connected : notConnected;
        QQuickItem* unlit = on ? notConnected : connected;
        // The dimmer half carries the limit. As the lit half must read at least as well, it meets
        // 3:1 too.
        EXPECT_GE(reads(unlit), 3.0);
        EXPECT_LT(unlit->opacity(), lit->opacity());
        EXPECT_GE(reads(lit), reads(unlit));
    }
}
