// A picture of the shared keys, lamps, panels, tabs and list selectors in
// their states, and one of the open list and message popups, at screen
// scales 1 and 1.5 (the program's scale and the controls' scale factor
// together), probed where the pictures have colours of their own, and kept
// in the gallery folder for people to look at.

#include "QmlControlsHarness.h"

#include <QFont>

namespace
{
using ControlsTest::cControlsHarness;

// Each TEST_P below runs once for every scale given at the end. The parameter serves both as the
// program's scale and, through the QML text, as the controls' scaleFactor, so sizes and probe
// points are written in design units and multiplied by it.
class ControlsButtonsGallery : public ControlsTest::cControlsFixture<cRouterFixture>,
                               public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below use mUI.
        cControlsFixture::SetUp();
        // An ASSERT that fails inside the base SetUp returns only from that function. This check
        // carries the stop on to here, before mUI is touched.
        ASSERT_FALSE(HasFatalFailure());
        cControlsHarness::SetProgramScale(GetParam());
        // The view gets the size of the gallery's root item, which rounds the same products: 660
        // by 520 at scale 1, 990 by 780 at 1.5.
        mUI->Resize(qRound(660 * GetParam()), qRound(520 * GetParam()));
    }
    // Keeps the pictures of the two scales apart, with no dot in the name. Every value other than
    // 1.0 yields s1_5, so a further scale needs a suffix of its own here.
    QString Suffix() const { return GetParam() == 1.0 ? QStringLiteral("s1") : QStringLiteral("s1_5"); }
    // A point of an item, in units of the item's own scale from its top left.
    static QPointF At(QQuickItem* item, double x, double y) { return item->mapToScene(QPointF(x, y)); }
};

// Everything at design units times s; positions rounded so that probes fall on whole pixels.
const char* const cGallery = R"(
import QtQuick 2.12
import "qrc:/qml/controls"
Item {
    id: gallery
    readonly property real s: %1
    function u(v) { return Math.round(v * s) }
    width: u(660); height: u(520)
    QtObject { id: lit; property bool value: true; function setValue(v) { value = v } }
    QtObject { id: unlit; property bool value: false; function setValue(v) { value = v } }
    QtObject {
        id: sources
        property var descriptions: ["Post Preamp", "Post Gate/PEQ", "Post Compressor", "Post Delay"]
        property int currentIndex: 3
        readonly property string currentDescription: descriptions[currentIndex]
        function setCurrentIndex(i) { currentIndex = i }
    }
    Row {
        x: u(10); y: u(10); spacing: u(10)
        FactoryButton2 { objectName: "keyOn"; width: u(80); height: u(40); styleText: "BUTTON_LATCHING_GREY_GREEN"; driver: lit }
        FactoryButton2 { objectName: "keyOff"; width: u(80); height: u(40); styleText: "BUTTON_LATCHING_GREY_GREEN"; driver: unlit }
        FactoryButton2 { objectName: "keyOffPressed"; width: u(80); height: u(40); styleText: "BUTTON_LATCHING_GREY_GREEN"; driver: unlit }
        FactoryButton2 { objectName: "keyDisabled"; width: u(80); height: u(40); styleText: "BUTTON_LATCHING_GREY_GREEN"; driver: unlit; enabled: false }
        FactoryButton2 { objectName: "assignOn"; width: u(80); height: u(40); styleText: "BUTTON_LATCHING_ASSIGN_LED"; driver: lit }
        FactoryButton2 { objectName: "assignOff"; width: u(80); height: u(40); styleText: "BUTTON_LATCHING_ASSIGN_LED"; driver: unlit }
    }
    Row {
        x: u(10); y: u(60); spacing: u(10)
        Button { width: u(80); height: u(40); styleText: "BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON"; text: "Manual"; fontPixelSize: u(16); latching: false }
        Button { width: u(80); height: u(40); styleText: "BUTTON_EDITOR_GREEN_RECT_BUTTON"; text: "Talk"; fontPixelSize: u(16); driver: lit }
        FactoryButton { scaleFactor: s; text: "Apply"; style: "MOMENTARY_GREEN" }
        FactoryButton { scaleFactor: s; text: "Ignore"; on: true }
        FactoryButton { scaleFactor: s; text: "Off" }
        FactoryButton { scaleFactor: s; text: "Locked"; enabled: false }
    }
    Row {
        x: u(10); y: u(110); spacing: u(10)
        FactoryLED { width: u(20); height: u(20); style: "GREEN"; on: true }
        FactoryLED { width: u(20); height: u(20); style: "GREEN" }
        FactoryLED { width: u(20); height: u(20); style: "RED"; on: true }
        FactoryLED { width: u(20); height: u(20); style: "YELLOW"; on: true }
        Repeater {
            model: 8
            Led { width: u(20); height: u(20); Component.onCompleted: driver.integerValue = index }
        }
    }
    TabBar {
        objectName: "tabs"
        x: u(10); y: u(140)
        scaleFactor: s
        tabNameList: ["Routing", "BNC Status", "Opto Status"]
        currentTabId: 1
    }
    MultiTabBar {
        x: u(380); y: u(140); width: u(260)
        scaleFactor: s
        tabNameList: ["PEQ", "GEQ", "Comp"]
    }
    Panel { objectName: "greyBlue"; x: u(10); y: u(190); width: u(200); height: u(100); style: "GREY_BLUE_BACKGROUND_NO_BORDER_QML" }
    Panel { x: u(220); y: u(190); width: u(200); height: u(100); scaleFactor: s; style: "DEFAULT"; title: "Panel" }
    MultiTabBar {
        x: u(430); y: u(190); width: u(120)
        scaleFactor: s
        vertical: true
        tabNameList: ["Inputs", "Outputs"]
    }
    ListSelectionWidget { objectName: "list"; x: u(10); y: u(300); scaleFactor: s; driver: sources }
    ListSelectionWidget { x: u(260); y: u(300); scaleFactor: s; driver: sources; enabled: false }
    PopupMessage { objectName: "popupMessage"; scaleFactor: s }
}
)";

// Three pictures are taken in turn: the page with one key held, the open list, and the message.
// The first is probed for all the control colours and serves again at the end as the view of the
// page without a popup, so it must be taken before anything opens.
TEST_P(ControlsButtonsGallery, StatesProbedAndKept)
{
    const double s = GetParam();
    // arg() writes the number with a decimal point whatever the locale, so the s property reads as
    // valid QML, 1.5 for instance.
    QQuickItem* gallery = mUI->Create(QString::fromLatin1(cGallery).arg(s));
    ASSERT_TRUE(gallery);
    auto item = [gallery](const char* name) { return cControlsHarness::Find(gallery, name); };

    // An off key held down shows its pressed face.
    QQuickItem* pressed = item("keyOffPressed");
    // Press and release are separate calls so that the picture can be taken while the key is still
    // down.
    mUI->Press(mUI->Centre(pressed));
    const QImage picture = mUI->Picture();
    // The pointer leaves the key before the release. The first row starts 10 design units in, so
    // (1, 1) lies outside every key at both scales.
    mUI->Move(QPointF(1, 1));
    mUI->Release(QPointF(1, 1));
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("ControlsGallery"),
                              QStringLiteral("ControlsGalleryButtons_") + Suffix()));

    // Key faces, sampled inside the ring.
    const struct
    {
        // The objectName in the gallery text, also used to label a failure.
        const char* mName;
        // The colour expected at the probe point. The keyOff, keyOffPressed and keyDisabled
        // entries share one style and one driver, so their three colours come from the pressed and
        // enabled states alone.
        QColor mFace;
    } faces[] = {
        {"keyOn", {0, 67, 53}},        {"keyOff", {128, 128, 128}}, {"keyOffPressed", {80, 80, 80}},
        {"keyDisabled", {47, 46, 48}}, {"assignOn", {0, 255, 0}},   {"assignOff", {50, 50, 50}},
    };
    for (const auto& face : faces)
    {
        SCOPED_TRACE(face.mName);
        QQuickItem* key = item(face.mName);
        // The height is already in scaled pixels, so only the 10 is multiplied. At 1.5 keyOn
        // starts at (15, 15) and is 60 high, which puts the probe at (30, 45) in the view.
        EXPECT_COLOUR_AT(picture, At(key, 10 * s, key->height() / 2), face.mFace);
    }
    // The grey-blue panel is lightest across its middle.
    QQuickItem* panel = item("greyBlue");
    EXPECT_COLOUR_AT(picture, At(panel, panel->width() / 2, panel->height() / 2), QColor(71, 81, 84));
    // The current tab in blue, the others dark inside their rim.
    QQuickItem* tabs = item("tabs");
    std::vector<QQuickItem*> tabItems;
    // Tabs are recognised by having a tabId property; property() returns an invalid value for
    // items that do not declare one.
    tabItems = cControlsHarness::FindItems(tabs, [](QQuickItem* tab) { return tab->property("tabId").isValid(); });
    // Without this count, an empty result would let the loop below pass with nothing probed.
    ASSERT_EQ(tabItems.size(), 3u);
    // The expected colour follows each tab's own active property, so this checks that look and
    // state agree, not which tab is current.
    for (QQuickItem* tab : tabItems)
        EXPECT_COLOUR_AT(picture, At(tab, 5 * s, tab->height() / 2),
                         tab->property("active").toBool() ? QColor(0, 173, 238) : QColor(45, 45, 45))
            << tab->property("tabName").toString().toStdString();
    // The list selector's rim.
    QQuickItem* list = item("list");
    EXPECT_COLOUR_AT(picture, At(list, 0, list->height() / 2), QColor(0, 174, 239));

    // The open list, and a message over everything.
    mUI->Tap(mUI->Centre(list));
    // The list is looked for in the whole view because it opens over the scene's root, not inside
    // the selector.
    QQuickItem* popup = mUI->FindInView("listSelectionPopup");
    ASSERT_TRUE(popup);
    const QImage withList = mUI->Picture();
    EXPECT_TRUE(
        Gallery::Save(withList, QStringLiteral("ControlsGallery"), QStringLiteral("ControlsGalleryList_") + Suffix()));
    QMetaObject::invokeMethod(list, "close");
    // A closed list is not gone at once. Running the pending deletions now keeps it out of the
    // message picture.
    cControlsHarness::DeleteDeferred();
    QQuickItem* message = item("popupMessage");
    // Untyped parameters of a QML function are QVariants, so each argument is wrapped as one. A
    // call that matches no signature only returns false, and the check of shown below is what
    // would reveal it.
    QMetaObject::invokeMethod(message, "showMessage", Q_ARG(QVariant, QStringLiteral("Channel Options")),
                              Q_ARG(QVariant, QStringLiteral("All Ip Channels will be affected.\nContinue?")),
                              Q_ARG(QVariant, 2), Q_ARG(QVariant, true), Q_ARG(QVariant, QVariant()),
                              Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QStringLiteral("Yes")),
                              Q_ARG(QVariant, QStringLiteral("No")), Q_ARG(QVariant, false));
    ASSERT_TRUE(message->property("shown").toBool());
    const QImage withMessage = mUI->Picture();
    EXPECT_TRUE(Gallery::Save(withMessage, QStringLiteral("ControlsGallery"),
                              QStringLiteral("ControlsGalleryPopup_") + Suffix()));
    // The message's frame is the default panel's grey, not the page behind it.
    QQuickItem* frame = message->property("popup").value<QQuickItem*>();
    // Both pictures are read at the same scene point, 4 design units below the frame's top edge at
    // mid width. Equal colours would mean that the page shows through.
    EXPECT_NE(ControlsTest::PixelAt(withMessage, At(frame, frame->width() / 2, 4 * s)),
              ControlsTest::PixelAt(picture, At(frame, frame->width() / 2, 4 * s)));
}

// A panel makes its title only once it has one (a page may show a panel for
// every row, few with a title): given at the making or later, the title is
// centred in the 32-unit band across the top; taken away, it goes.
TEST_P(ControlsButtonsGallery, APanelMakesItsTitleOnlyOnceItHasOne)
{
    const double s = GetParam();
    // Only scaleFactor follows the scale here; the panels stay 200 by 100. One arg() call fills
    // all three %1 places.
    QQuickItem* root = mUI->Create(QStringLiteral(R"(
import QtQuick 2.12
import "qrc:/qml/controls"
Item {
    width: 420; height: 340
    Panel { objectName: "untitled"; width: 200; height: 100; scaleFactor: %1 }
    Panel { objectName: "titled"; y: 110; width: 200; height: 100; scaleFactor: %1; title: "Panel" }
    Panel { objectName: "later"; y: 220; width: 200; height: 100; scaleFactor: %1 }
}
)")
                                       .arg(s));
    ASSERT_TRUE(root);
    const auto texts = [root](const char* name) {
        // The search is made afresh on each call, since a title may be created between calls.
        // Matching by class name avoids Qt's private header for the text item.
        return cControlsHarness::FindItems(cControlsHarness::Find(root, name),
                                           [](QQuickItem* item) { return item->inherits("QQuickText"); });
    };
    EXPECT_TRUE(texts("untitled").empty());
    EXPECT_TRUE(texts("later").empty());
    // The ASSERT inside returns from this lambda only, so the test goes on to its later steps
    // after a failure.
    const auto expectTitle = [&](const char* name, const char* title) {
        SCOPED_TRACE(name);
        QQuickItem* panel = cControlsHarness::Find(root, name);
        const std::vector<QQuickItem*> found = texts(name);
        ASSERT_EQ(found.size(), 1u);
        QQuickItem* text = found[0];
        EXPECT_EQ(text->property("text").toString(), QString::fromLatin1(title));
        EXPECT_TRUE(text->isVisible());
        // Matching origins put the text at the panel's top left corner, so the width and height
        // below describe the band itself.
        EXPECT_EQ(text->mapToItem(panel, QPointF()), QPointF());
        EXPECT_DOUBLE_EQ(text->width(), 200);
        // The band and the font grow with the scale while the width does not: at 1.5 the band is
        // 48 high and the font 21 points.
        EXPECT_DOUBLE_EQ(text->height(), 32 * s);
        EXPECT_DOUBLE_EQ(text->property("font").value<QFont>().pointSizeF(), 14 * s);
        EXPECT_EQ(text->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
        EXPECT_EQ(text->property("verticalAlignment").toInt(), int(Qt::AlignVCenter));
        EXPECT_EQ(text->property("color").value<QColor>(), QColor(0xd1, 0xd3, 0xd4));
    };
    expectTitle("titled", "Panel");
    QQuickItem* later = cControlsHarness::Find(root, "later");
    later->setProperty("title", QStringLiteral("Later"));
    expectTitle("later", "Later");
    later->setProperty("title", QString());
    // Clearing the title hides the text item but does not destroy it, so one is still found.
    ASSERT_EQ(texts("later").size(), 1u);
    EXPECT_FALSE(texts("later")[0]->isVisible());
}

// Suffix() compares with 1.0 exactly, so that value must stay as written.
INSTANTIATE_TEST_SUITE_P(Scales, ControlsButtonsGallery, ::testing::Values(1.0, 1.5));
} // namespace
