// The list selector and its popup (a choice, a touch outside, indexes
// outside the list, no driver, refused permission, the popup going with its
// selector, an answer given once) and the two tab bars.

#include "QmlControlsHarness.h"

#include <QByteArray>

#include <algorithm>
#include <vector>

namespace
{
using ControlsTest::cControlsHarness;

class ControlsListsAndTabs : public ControlsTest::cControlsFixture<cRouterFixture>
{
protected:
    // The open list anywhere in the view, or null.
    QQuickItem* OpenList() const { return mUI->FindInView("listSelectionPopup"); }
    static std::vector<int> Calls(QObject* driver)
    {
        std::vector<int> calls;
        for (const QVariant& value : driver->property("calls").toList())
            calls.push_back(value.toInt());
        return calls;
    }
    // The centre of a row of the open list, in the view.
    QPointF Row(int index) const
    {
        QQuickItem* row = cControlsHarness::ListRow(OpenList(), index);
        return row ? mUI->Centre(row) : QPointF();
    }
};

const char* const cSelector = R"(
import QtQuick 2.12
import "qrc:/qml/controls"
Item {
    width: 640; height: 480
    property alias driver: driver
    property alias selector: selector
    property int refusals: 0
    QtObject {
        id: driver
        property var descriptions: ["Post Preamp", "Post Gate/PEQ", "Post Compressor"]
        property int currentIndex: 1
        readonly property string currentDescription: currentIndex >= 0 && currentIndex < descriptions.length ? descriptions[currentIndex] : ""
        property var calls: []
        function setCurrentIndex(i) { calls = calls.concat([i]); currentIndex = i }
    }
    Item {
        id: host
        objectName: "host"
        anchors.fill: parent
    }
    ListSelectionWidget {
        id: selector
        objectName: "selector"
        x: 20; y: 20
        driver: driver
        onPermissionBlocked: ++parent.refusals
    }
}
)";

TEST_F(ControlsListsAndTabs, ListSelectionChoosesClosesOutsideAndFitsItsText)
{
    QQuickItem* root = mUI->Create(QString::fromLatin1(cSelector));
    ASSERT_TRUE(root);
    QQuickItem* selector = cControlsHarness::Find(root, "selector");
    QObject* driver = root->property("driver").value<QObject*>();
    EXPECT_EQ(selector->property("currentText").toString(), QStringLiteral("Post Gate/PEQ"));
    // Without a fixed width it is as wide as its longest text needs; with one it keeps its width.
    EXPECT_GT(selector->width(), selector->property("longestText").toReal());
    EXPECT_EQ(selector->width(), selector->implicitWidth());
    selector->setProperty("fixedWidth", true);
    selector->setWidth(90);
    EXPECT_EQ(selector->width(), 90);
    selector->setProperty("fixedWidth", false);
    EXPECT_EQ(selector->width(), selector->implicitWidth());

    // A touch opens the list over the scene's root; a row is the choice.
    mUI->Tap(mUI->Centre(selector));
    ASSERT_TRUE(OpenList());
    EXPECT_EQ(OpenList()->parentItem(), root);
    mUI->Tap(Row(2));
    EXPECT_EQ(Calls(driver), (std::vector<int>{2}));
    EXPECT_FALSE(selector->property("popupOpen").toBool());
    EXPECT_TRUE(WaitUntil([&] { return OpenList() == nullptr; }));
    EXPECT_EQ(selector->property("currentText").toString(), QStringLiteral("Post Compressor"));

    // A touch outside the list closes it without a choice.
    mUI->Tap(mUI->Centre(selector));
    ASSERT_TRUE(OpenList());
    mUI->Tap(QPointF(600, 460));
    EXPECT_TRUE(WaitUntil([&] { return OpenList() == nullptr; }));
    EXPECT_EQ(Calls(driver).size(), 1u);

    // With a popup parent it opens there.
    QQuickItem* host = cControlsHarness::Find(root, "host");
    selector->setProperty("popupParent", QVariant::fromValue(host));
    mUI->Tap(mUI->Centre(selector));
    ASSERT_TRUE(OpenList());
    EXPECT_EQ(OpenList()->parentItem(), host);
    QMetaObject::invokeMethod(selector, "close");
    EXPECT_TRUE(WaitUntil([&] { return OpenList() == nullptr; }));
}

TEST_F(ControlsListsAndTabs, ListSelectionRefusesWhatItCannotShowOrMayNotDo)
{
    QQuickItem* root = mUI->Create(QString::fromLatin1(cSelector));
    ASSERT_TRUE(root);
    QQuickItem* selector = cControlsHarness::Find(root, "selector");
    QObject* driver = root->property("driver").value<QObject*>();

    // An index outside the descriptions shows no text.
    for (int index : {-1, 3, 40})
    {
        driver->setProperty("currentIndex", index);
        EXPECT_EQ(selector->property("currentText").toString(), QString()) << index;
    }
    driver->setProperty("currentIndex", 0);

    // The popup answers once, and only with an index of the list.
    mUI->Tap(mUI->Centre(selector));
    QQuickItem* list = OpenList();
    ASSERT_TRUE(list);
    for (int index : {-1, 3})
        QMetaObject::invokeMethod(list, "choose", Q_ARG(QVariant, index));
    EXPECT_TRUE(Calls(driver).empty());
    QMetaObject::invokeMethod(list, "choose", Q_ARG(QVariant, 1));
    QMetaObject::invokeMethod(list, "choose", Q_ARG(QVariant, 2));
    QMetaObject::invokeMethod(list, "requestClose");
    EXPECT_EQ(Calls(driver), (std::vector<int>{1}));
    EXPECT_TRUE(WaitUntil([&] { return OpenList() == nullptr; }));

    // Without permission: no list, the refusal for the page.
    selector->setProperty("havePermission", false);
    mUI->Tap(mUI->Centre(selector));
    EXPECT_EQ(OpenList(), nullptr);
    EXPECT_EQ(root->property("refusals").toInt(), 1);
    selector->setProperty("havePermission", true);

    // The list goes when the selector is hidden, loses its permission or goes itself.
    for (const char* what : {"visible", "havePermission", "destroyed"})
    {
        SCOPED_TRACE(what);
        mUI->Tap(mUI->Centre(selector));
        ASSERT_TRUE(OpenList());
        if (QByteArray(what) == "destroyed")
            delete selector;
        else
            selector->setProperty(what, false);
        EXPECT_TRUE(WaitUntil([&] { return OpenList() == nullptr; }));
        if (QByteArray(what) != "destroyed")
            selector->setProperty(what, true);
    }

    // Without a driver: nothing shown, nothing opened.
    QQuickItem* lone = mUI->Create(QStringLiteral("import QtQuick 2.12\nimport \"qrc:/qml/controls\"\n"
                                                  "ListSelectionWidget { x: 20; y: 300 }"));
    ASSERT_TRUE(lone);
    EXPECT_EQ(lone->property("currentText").toString(), QString());
    mUI->Tap(mUI->Centre(lone));
    EXPECT_EQ(OpenList(), nullptr);
}

const char* const cTabs = R"(
import QtQuick 2.12
import "qrc:/qml/controls"
Column {
    property var pressed: []
    TabBar {
        objectName: "bar"
        tabNameList: ["Routing", "BNC Status", "Opto Status"]
        tabDataList: [10, 20, 30]
    }
    MultiTabBar {
        objectName: "multi"
        width: 400
        tabNameList: ["A", "B", "C"]
        onTabPressed: parent.pressed = parent.pressed.concat([tabId, state ? 1 : 0])
    }
}
)";

TEST_F(ControlsListsAndTabs, TabBarsPickAndToggleTabs)
{
    QQuickItem* root = mUI->Create(QString::fromLatin1(cTabs));
    ASSERT_TRUE(root);
    QQuickItem* bar = cControlsHarness::Find(root, "bar");
    QQuickItem* multi = cControlsHarness::Find(root, "multi");
    auto tabs = [](QQuickItem* owner) {
        std::vector<QQuickItem*> found = cControlsHarness::FindItems(owner, [](QQuickItem* tab) {
            return tab->property("tabName").isValid() && tab->property("tabId").isValid();
        });
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
        });
        return found;
    };

    // A tab bar: ids from the data list, none current until a tab is pressed.
    const std::vector<QQuickItem*> barTabs = tabs(bar);
    ASSERT_EQ(barTabs.size(), 3u);
    EXPECT_EQ(bar->property("currentTabId").toInt(), 0);
    EXPECT_EQ(bar->height(), 40);
    mUI->Press(mUI->Centre(barTabs[1]));
    EXPECT_EQ(bar->property("currentTabId").toInt(), 20);
    mUI->Release(mUI->Centre(barTabs[1]));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(barTabs[i]->property("active").toBool(), i == 1) << i;

    // A multi tab bar: the first tab on; a press only asks, a change is made by tabChange.
    std::vector<QQuickItem*> multiTabs = tabs(multi);
    ASSERT_EQ(multiTabs.size(), 3u);
    auto activeIds = [multi] {
        std::vector<int> ids;
        for (const QVariant& id : multi->property("activeTabIds").toList())
            ids.push_back(id.toInt());
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    EXPECT_EQ(activeIds(), (std::vector<int>{0}));
    mUI->Tap(mUI->Centre(multiTabs[1]));
    mUI->Tap(mUI->Centre(multiTabs[0]));
    std::vector<int> pressed;
    for (const QVariant& value : root->property("pressed").toList())
        pressed.push_back(value.toInt());
    EXPECT_EQ(pressed, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(activeIds(), (std::vector<int>{0}));
    QMetaObject::invokeMethod(multi, "tabChange", Q_ARG(int, 1), Q_ARG(bool, true));
    QMetaObject::invokeMethod(multi, "tabChange", Q_ARG(int, 0), Q_ARG(bool, false));
    EXPECT_EQ(activeIds(), (std::vector<int>{1}));
    EXPECT_TRUE(multiTabs[1]->property("active").toBool());
    EXPECT_FALSE(multiTabs[0]->property("active").toBool());

    // In reverse order the last tab comes first and the first, on, last;
    // stacked when vertical.
    multi->setProperty("reverseOrder", true);
    multi->setProperty("vertical", true);
    multiTabs = tabs(multi);
    ASSERT_EQ(multiTabs.size(), 3u);
    EXPECT_EQ(activeIds(), (std::vector<int>{0}));
    std::sort(multiTabs.begin(), multiTabs.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    EXPECT_EQ(multiTabs[0]->property("tabName").toString(), QStringLiteral("C"));
    EXPECT_EQ(multiTabs[0]->mapToScene(QPointF()).x(), multiTabs[2]->mapToScene(QPointF()).x());
}

// A vertical bar given no width, as the I/O pages place their row tabs: its
// tabs are there to touch, one tab width wide, and every one of them opens.
TEST_F(ControlsListsAndTabs, AVerticalMultiTabBarWithoutAWidthHasTabsToTouch)
{
    QQuickItem* root = mUI->Create(QStringLiteral(R"(
import QtQuick 2.12
import "qrc:/qml/controls"
Item {
    width: 600; height: 600
    property var pressed: []
    MultiTabBar {
        objectName: "rows"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 4
        vertical: true
        reverseOrder: true
        tabNameList: ["Mix Out", "Mix Ext In", "Ip Direct Out", "Rack FX", "PAFL"]
        tabDataList: [0, 1, 2, 3, 4]
        onTabPressed: parent.pressed = parent.pressed.concat([tabId])
    }
}
)"));
    ASSERT_TRUE(root);
    QQuickItem* bar = cControlsHarness::Find(root, "rows");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->width(), 120);
    std::vector<QQuickItem*> tabs = cControlsHarness::FindItems(
        bar, [](QQuickItem* tab) { return tab->property("tabName").isValid() && tab->property("tabId").isValid(); });
    ASSERT_EQ(tabs.size(), 5u);
    for (QQuickItem* tab : tabs)
    {
        EXPECT_EQ(tab->width(), 120) << tab->property("tabName").toString().toStdString();
        EXPECT_EQ(tab->height(), 40) << tab->property("tabName").toString().toStdString();
    }
    std::vector<int> expected;
    for (QQuickItem* tab : tabs)
    {
        mUI->Tap(mUI->Centre(tab));
        expected.push_back(tab->property("tabId").toInt());
    }
    std::vector<int> pressed;
    for (const QVariant& value : root->property("pressed").toList())
        pressed.push_back(value.toInt());
    EXPECT_EQ(pressed, expected);
}
} // namespace
