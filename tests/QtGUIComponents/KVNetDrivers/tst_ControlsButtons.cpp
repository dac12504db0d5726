// The shared keys under a finger: what FactoryButton2 writes to its driver
// for a tap, a slide off and a taken touch in each of its three kinds, and
// when FactoryButton emits clicked() (taps, short and long holds, slides
// off, taken touches, refused permission, the widened touch area).

#include "QmlControlsHarness.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"

#include <QColor>
#include <QCoreApplication>
#include <QJSValue>
#include <QPointer>
#include <QRectF>

#include <algorithm>
#include <vector>

namespace
{
using ControlsTest::cControlsHarness;

class ControlsButtons : public ControlsTest::cControlsFixture<cRouterFixture>
{
protected:
    // The writes a QML driver recorded, as 0 and 1.
    static std::vector<int> Writes(QObject* driver)
    {
        std::vector<int> writes;
        for (const QVariant& value : driver->property("writes").toList())
            writes.push_back(value.toBool() ? 1 : 0);
        return writes;
    }
    // Takes the touch from the item (as a flick or a popup would).
    static void TakeTouch(QQuickItem* area) { area->ungrabMouse(); }
};

const char* const cKeyWithDriver = R"(
import QtQuick 2.12
import "qrc:/qml/controls"
Item {
    width: 300; height: 200
    property alias key: key
    property alias driver: driver
    QtObject {
        id: driver
        property bool value: false
        property var writes: []
        function setValue(v) { writes = writes.concat([v]); value = v }
    }
    FactoryButton2 {
        id: key
        objectName: "key"
        x: 20; y: 20; width: 100; height: 50
        styleText: "BUTTON_LATCHING_GREY_GREEN"
        driver: driver
    }
}
)";

enum eGesture
{
    TAP,
    SLIDE_OFF,
    TAKEN
};

TEST_F(ControlsButtons, FactoryButton2WritesItsDriverPerKindAndGesture)
{
    const struct
    {
        bool mLatching;
        bool mOnRelease;
        eGesture mGesture;
        bool mOnWhileHeld;
        std::vector<int> mWrites;
        bool mCancelled;
    } cases[] = {
        // A latching key writes the opposite of the value at a release on it, and nothing else.
        {true, false, TAP, false, {1}, false},
        {true, false, SLIDE_OFF, false, {}, true},
        {true, false, TAKEN, false, {}, true},
        // A momentary key is on while held and off however the touch ends.
        {false, false, TAP, true, {1, 0}, false},
        {false, false, SLIDE_OFF, true, {1, 0}, true},
        {false, false, TAKEN, true, {1, 0}, true},
        // Acting on release: on and off at a release on it, nothing otherwise.
        {false, true, TAP, false, {1, 0}, false},
        {false, true, SLIDE_OFF, false, {}, true},
        {false, true, TAKEN, false, {}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "latching " << c.mLatching << " on release " << c.mOnRelease << " gesture "
                                        << c.mGesture);
        QQuickItem* root = mUI->Create(QString::fromLatin1(cKeyWithDriver));
        ASSERT_TRUE(root);
        QQuickItem* key = cControlsHarness::Find(root, "key");
        QObject* driver = root->property("driver").value<QObject*>();
        key->setProperty("latching", c.mLatching);
        key->setProperty("nonLatchingActivateOnRelease", c.mOnRelease);
        QQuickItem* area = key->property("touchArea").value<QQuickItem*>();
        ASSERT_TRUE(area);

        const QPointF middle = mUI->Centre(key);
        mUI->Press(middle);
        EXPECT_EQ(key->property("on").toBool(), c.mOnWhileHeld);
        EXPECT_EQ(key->property("down").toBool(), true);
        if (c.mGesture == SLIDE_OFF)
        {
            mUI->Move(QPointF(250, 150));
            mUI->Release(QPointF(250, 150));
        }
        else if (c.mGesture == TAKEN)
            TakeTouch(area);
        else
            mUI->Release(middle);
        EXPECT_EQ(Writes(driver), c.mWrites);
        EXPECT_EQ(key->property("cancelled").toBool(), c.mCancelled);
        // "on" is the driver's value, whatever was written.
        EXPECT_EQ(key->property("on").toBool(), driver->property("value").toBool());
        EXPECT_FALSE(key->property("down").toBool());
        mUI->Destroy(root);
    }
}

TEST_F(ControlsButtons, FactoryButton2FollowsItsDriverAndWritesOneWithoutSetValue)
{
    QQuickItem* root = mUI->Create(QString::fromLatin1(cKeyWithDriver));
    ASSERT_TRUE(root);
    QQuickItem* key = cControlsHarness::Find(root, "key");
    QObject* driver = root->property("driver").value<QObject*>();
    // Latching by default: a tap toggles, another toggles back.
    mUI->Tap(mUI->Centre(key));
    mUI->Tap(mUI->Centre(key));
    EXPECT_EQ(Writes(driver), (std::vector<int>{1, 0}));

    // A value from elsewhere is shown; losing the driver shows off, and touches then write nothing.
    driver->setProperty("value", true);
    EXPECT_TRUE(key->property("on").toBool());
    key->setProperty("driver", QVariant::fromValue<QObject*>(nullptr));
    EXPECT_FALSE(key->property("on").toBool());
    mUI->Tap(mUI->Centre(key));
    EXPECT_EQ(Writes(driver).size(), 2u);

    // A driver with a value but no setValue (as a parameter binding is) gets the value written.
    QQmlComponent component(mUI->Engine());
    component.setData("import QtQuick 2.12\nQtObject { property int value: 0 }", QUrl());
    std::unique_ptr<QObject> plain(component.create());
    ASSERT_TRUE(plain);
    key->setProperty("driver", QVariant::fromValue(plain.get()));
    mUI->Tap(mUI->Centre(key));
    EXPECT_EQ(plain->property("value").toInt(), 1);
    EXPECT_TRUE(key->property("on").toBool());
    mUI->Tap(mUI->Centre(key));
    EXPECT_EQ(plain->property("value").toInt(), 0);
    EXPECT_FALSE(key->property("on").toBool());
    key->setProperty("driver", QVariant::fromValue<QObject*>(nullptr));
    mUI->Destroy(root);
}

// The legend keeps a contrast of at least 4.5 : 1 on the face it is drawn
// on: dark on the light faces the editor keys give (216, 239 and 252 grey,
// the white-faced keys' lit green and blue, the lit orange faces), white on the others; grey while
// disabled. While its face is still being drawn the key shows the dark
// ground under it, and the legend is white.
TEST_F(ControlsButtons, FactoryButton2LegendReadsOnItsFace)
{
    // An image's status: Ready and Loading.
    constexpr int cImageReady = 1;
    constexpr int cImageLoading = 2;
    struct sCase
    {
        const char* mStyle;
        bool mOn;
        QColor mFace;
    };
    const sCase cases[] = {
        {"BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON", false, {216, 216, 216}},
        {"BUTTON_EDITOR_GREEN_WHITE_RECT_BUTTON", false, {216, 216, 216}},
        {"BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON", true, {3, 172, 238}},
        {"BUTTON_EDITOR_GREEN_WHITE_RECT_BUTTON", true, {88, 206, 94}},
        {"BUTTON_EDITOR_GRAY_WHITE_OVAL_BUTTON", false, {239, 239, 239}},
        {"BUTTON_EDITOR_WHITE_OVAL_BUTTON", true, {239, 239, 239}},
        {"BUTTON_EDITOR_WHITE_ROUND_BUTTON", true, {252, 252, 252}},
        // The lit PAFL key and the lit Home, Store and Update keys.
        {"BUTTON_EDITOR_ORANGE_ROUND_BUTTON", true, {245, 195, 80}},
        {"BUTTON_EDITOR_ORANGE_OVAL_BUTTON", true, {241, 143, 41}},
        {"BUTTON_LATCHING_GREY_GREEN", false, {40, 40, 40}},
    };
    for (const sCase& c : cases)
    {
        QQuickItem* root = mUI->Create(QStringLiteral("import QtQuick 2.12\nimport \"qrc:/qml/controls\"\n"
                                                      "FactoryButton2 { width: 100; height: 50; styleText: \"%1\"; "
                                                      "latching: true; on: %2 }")
                                           .arg(QLatin1String(c.mStyle))
                                           .arg(c.mOn ? QStringLiteral("true") : QStringLiteral("false")));
        ASSERT_TRUE(root) << c.mStyle;
        const QList<QQuickItem*> parts = root->childItems();
        const auto found =
            std::find_if(parts.begin(), parts.end(), [](QQuickItem* part) { return part->inherits("QQuickImage"); });
        ASSERT_TRUE(found != parts.end()) << c.mStyle;
        const QQuickItem* face = *found;
        // Drawn away from the GUI thread: not there yet when the key is made.
        EXPECT_EQ(face->property("status").toInt(), cImageLoading) << c.mStyle;
        EXPECT_EQ(root->property("textColour").value<QColor>(), QColor(Qt::white)) << c.mStyle << " while drawn";
        ASSERT_TRUE(WaitUntil([face] { return face->property("status").toInt() == cImageReady; })) << c.mStyle;
        const QColor legend = root->property("textColour").value<QColor>();
        if (ColourProbe::Contrast(c.mFace, Qt::black) > ColourProbe::Contrast(c.mFace, Qt::white))
            EXPECT_GE(ColourProbe::Contrast(legend, c.mFace), 4.5) << c.mStyle << " on " << c.mOn;
        else
            EXPECT_EQ(legend, QColor(Qt::white)) << c.mStyle << " on " << c.mOn;
        // Switched off: a light grey, 3 : 1 on the lightest darkened face
        // (99, 99, 99) and more on the others.
        root->setProperty("enabled", false);
        EXPECT_EQ(root->property("textColour").value<QColor>(), QColor(184, 184, 184)) << c.mStyle;
        mUI->Destroy(root);
    }
}

// A key draws its own legend: no loader, and no item at all while the text
// is empty (the home screen shows 171 keys). A key given its own text
// component shows an item made from it, filling the key, replaced when the
// component changes and gone when it is taken away.
TEST_F(ControlsButtons, FactoryButton2DrawsItsLegendItselfAndMakesAGivenTextOnlyWhileSet)
{
    QQuickItem* root = mUI->Create(QStringLiteral(
        "import QtQuick 2.12\nimport \"qrc:/qml/controls\"\n"
        "FactoryButton2 { width: 100; height: 50; styleText: \"BUTTON_LATCHING_GREY_GREEN\"; fontPixelSize: 14\n"
        "  property Component big: Text { objectName: \"big\"; text: \"Big\" }\n"
        "  property Component small: Rectangle { objectName: \"small\"; color: \"red\" } }"));
    ASSERT_TRUE(root);
    const auto shown = [root] {
        QList<QQuickItem*> found;
        QList<QQuickItem*> open = root->childItems();
        while (!open.isEmpty())
        {
            QQuickItem* item = open.takeFirst();
            EXPECT_FALSE(item->inherits("QQuickLoader"));
            if (item->isVisible())
                found << item;
            open << item->childItems();
        }
        return found;
    };
    const auto texts = [&shown] {
        QList<QQuickItem*> found;
        for (QQuickItem* item : shown())
            if (item->inherits("QQuickText"))
                found << item;
        return found;
    };
    // The picture and the touch area, and nothing for an empty legend.
    EXPECT_EQ(shown().size(), 2);
    EXPECT_TRUE(texts().isEmpty());

    root->setProperty("text", QStringLiteral("A legend too long for the key"));
    ASSERT_EQ(texts().size(), 1);
    QQuickItem* legend = texts()[0];
    EXPECT_EQ(shown().size(), 3);
    EXPECT_EQ(QRectF(legend->mapToItem(root, QPointF()), legend->size()), QRectF(0, 0, 100, 50));
    EXPECT_EQ(legend->property("color").value<QColor>(), QColor(Qt::white));
    const QFont font = legend->property("font").value<QFont>();
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.pixelSize(), 14);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(legend->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
    EXPECT_EQ(legend->property("verticalAlignment").toInt(), int(Qt::AlignVCenter));
    EXPECT_EQ(legend->property("elide").toInt(), int(Qt::ElideRight));
    EXPECT_TRUE(legend->property("truncated").toBool());

    // Its own component: made, filling the key, in place of the legend.
    root->setProperty("textComponent", root->property("big"));
    ASSERT_EQ(texts().size(), 1);
    QPointer<QQuickItem> big = texts()[0];
    EXPECT_EQ(big->objectName(), QStringLiteral("big"));
    EXPECT_EQ(QRectF(big->mapToItem(root, QPointF()), big->size()), QRectF(0, 0, 100, 50));
    // Replaced: the new item only, the old one destroyed.
    root->setProperty("textComponent", root->property("small"));
    EXPECT_TRUE(texts().isEmpty());
    QList<QQuickItem*> now = shown();
    ASSERT_EQ(now.size(), 3);
    EXPECT_EQ(now.last()->objectName(), QStringLiteral("small"));
    EXPECT_EQ(now.last()->size(), QSizeF(100, 50));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(big.isNull());
    // Taken away: the legend again.
    QPointer<QQuickItem> small = now.last();
    root->setProperty("textComponent", QVariant::fromValue<QObject*>(nullptr));
    EXPECT_EQ(texts(), QList<QQuickItem*>{legend});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(small.isNull());
    mUI->Destroy(root);
}

// A key created with its own text component shows it from the start.
TEST_F(ControlsButtons, FactoryButton2ShowsAGivenTextComponentFromTheStart)
{
    QQuickItem* root = mUI->Create(QStringLiteral(
        "import QtQuick 2.12\nimport \"qrc:/qml/controls\"\n"
        "FactoryButton2 { id: key; width: 70; height: 25; text: \"Ignore\"\n"
        "  textComponent: Text { objectName: \"own\"; text: key.text; color: key.on ? \"white\" : \"black\" } }"));
    ASSERT_TRUE(root);
    QList<QQuickItem*> own;
    for (QQuickItem* item : root->childItems())
        if (item->isVisible() && item->inherits("QQuickText"))
            own << item;
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own[0]->objectName(), QStringLiteral("own"));
    EXPECT_EQ(own[0]->property("text").toString(), QStringLiteral("Ignore"));
    EXPECT_EQ(own[0]->property("color").value<QColor>(), QColor(Qt::black));
    root->setProperty("on", true);
    EXPECT_EQ(own[0]->property("color").value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(own[0]->size(), QSizeF(70, 25));
    mUI->Destroy(root);
}

const char* const cClickKey = R"(
import QtQuick 2.12
import "qrc:/qml/controls"
Item {
    width: 300; height: 200
    property int clicks: 0
    property int refusals: 0
    FactoryButton {
        id: key
        objectName: "key"
        x: 40; y: 40; width: 80; height: 40
        text: "Key"
        extendedMargins: 10
        onClicked: ++parent.clicks
        onPermissionBlocked: ++parent.refusals
    }
}
)";

TEST_F(ControlsButtons, FactoryButtonClicksOnAReleaseOnItOrAfterAHold)
{
    QQuickItem* root = mUI->Create(QString::fromLatin1(cClickKey));
    ASSERT_TRUE(root);
    QQuickItem* key = cControlsHarness::Find(root, "key");
    const QPointF middle = mUI->Centre(key);
    auto clicks = [root] { return root->property("clicks").toInt(); };

    // A tap clicks; "on" is the user's, the key leaves it alone.
    mUI->Press(middle);
    EXPECT_TRUE(key->property("pressed").toBool());
    EXPECT_EQ(clicks(), 0);
    mUI->Release(middle);
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(key->property("on").toBool());

    // Within the widened margin (10 units outside the picture) it still clicks.
    mUI->Tap(QPointF(35, 60));
    EXPECT_EQ(clicks(), 2);

    // Slid off, or the touch taken: no click.
    mUI->Press(middle);
    mUI->Move(QPointF(250, 150));
    mUI->Release(QPointF(250, 150));
    mUI->Press(middle);
    QQuickItem* area = nullptr;
    for (QQuickItem* child : key->childItems())
        if (child->inherits("QQuickMouseArea"))
            area = child;
    ASSERT_TRUE(area);
    area->ungrabMouse();
    EXPECT_FALSE(key->property("pressed").toBool());
    mUI->Release(middle);
    EXPECT_EQ(clicks(), 2);

    // A key that has not held has no timer: a page shows hundreds of keys.
    const auto timers = [key] {
        QList<QObject*> found;
        for (QObject* child : key->children())
            if (child->inherits("QQmlTimer"))
                found << child;
        return found;
    };
    EXPECT_TRUE(timers().isEmpty());

    // With hold: a short touch does nothing and leaves no timer running.
    key->setProperty("hold", true);
    key->setProperty("holdTimeOut", 60000);
    mUI->Tap(middle);
    EXPECT_EQ(clicks(), 2);
    ASSERT_EQ(timers().size(), 1);
    QObject* timer = timers()[0];
    EXPECT_FALSE(timer->property("running").toBool());

    // Held long enough: one click while still held, none at the release.
    key->setProperty("holdTimeOut", 30);
    mUI->Press(middle);
    EXPECT_TRUE(WaitUntil([&] { return clicks() == 3; }));
    mUI->Release(middle);
    EXPECT_EQ(clicks(), 3);
    // Slid off before the time: the hold is abandoned.
    key->setProperty("holdTimeOut", 60000);
    mUI->Press(middle);
    mUI->Move(QPointF(250, 150));
    EXPECT_FALSE(timer->property("running").toBool());
    mUI->Release(QPointF(250, 150));
    EXPECT_EQ(clicks(), 3);
    EXPECT_EQ(timers(), QList<QObject*>{timer});

    // Without permission: no press, no click, the refusal once per touch.
    key->setProperty("hold", false);
    key->setProperty("havePermission", false);
    mUI->Press(middle);
    EXPECT_FALSE(key->property("pressed").toBool());
    EXPECT_FALSE(key->property("down").toBool());
    mUI->Release(middle);
    EXPECT_EQ(clicks(), 3);
    EXPECT_EQ(root->property("refusals").toInt(), 1);

    // Disabled: touches go nowhere.
    key->setProperty("havePermission", true);
    key->setEnabled(false);
    mUI->Tap(middle);
    EXPECT_EQ(clicks(), 3);
    EXPECT_EQ(root->property("refusals").toInt(), 1);
}

// Switched off, the text of a key, a tab, a knob and a list selector still
// says what the control is: the text check finds it readable on the face
// the control shows then (the keys' darkened faces, an assign lamp key's
// the lightest; a lit tab's bright face; a knob's value on the panels'
// slate), and it stands out less than while the control is on.
TEST_F(ControlsButtons, ASwitchedOffControlsTextReadsOnItsFace_DimmerThanWhileOn)
{
    const char* const cases[] = {
        "FactoryButton { width: 100; height: 32; text: \"Assign\"; style: \"LATCHING_ASSIGN_LED\" }",
        "FactoryButton { width: 100; height: 32; text: \"Apply\"; style: \"MOMENTARY_GREEN\" }",
        "FactoryButton { width: 100; height: 32; text: \"Pre\"; style: \"LATCHING_GREY_GREEN\"; on: true }",
        "Tab { width: 120; height: 40; tabName: \"Inputs\" }",
        "Tab { width: 120; height: 40; tabName: \"Outputs\"; active: true }",
        "Rectangle { width: 100; height: 100; color: Qt.rgba(82 / 255, 87 / 255, 92 / 255, 1)\n"
        "    LabelledRotary { width: 60; text: \"27 dB\" } }",
        "Rectangle { width: 220; height: 40; color: Qt.rgba(82 / 255, 87 / 255, 92 / 255, 1)\n"
        "    ListSelectionWidget { x: 10; y: 5; width: 200; height: 30; fixedWidth: true\n"
        "        driver: QtObject { property var descriptions: [\"Post Fader\"]; property int currentIndex: 0 } } }",
    };
    for (const char* body : cases)
    {
        SCOPED_TRACE(body);
        double contrast[2] = {0, 0};
        for (const bool enabled : {true, false})
        {
            QQuickItem* root = mUI->Make(body, QPointF(10, 10));
            ASSERT_TRUE(root);
            root->setEnabled(enabled);
            const QImage picture = mUI->Picture();
            QStringList faint;
            for (const sTextMisfit& misfit : cTextFitCheck::Check({mUI->View()}, {}, eTextCheck::FitAndLegibility))
                if (misfit.mFault == eTextFault::Contrast)
                    faint << misfit.Describe();
            EXPECT_TRUE(faint.isEmpty()) << (enabled ? "on: " : "off: ") << faint.join(QLatin1Char('\n')).toStdString();
            const QQuickItem* text = cControlsHarness::FindItem(root, [](QQuickItem* item) {
                return item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
            });
            ASSERT_TRUE(text);
            const QColor colour = text->property("color").value<QColor>();
            const QRectF letters = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
            contrast[enabled ? 1 : 0] = TextLegibility::ContrastRatio(
                colour, TextLegibility::GroundOf(picture, letters.toAlignedRect(), colour));
            mUI->Destroy(root);
        }
        EXPECT_LT(contrast[0], contrast[1]) << "off " << contrast[0] << " : 1, on " << contrast[1] << " : 1";
    }
}
// A key makes its text once it is given one: an LED key has none, and a page
// shows hundreds of them. The text fills the key but for 2 units each side,
// white, grey while the key is disabled.
TEST_F(ControlsButtons, FactoryButtonMakesItsTextOnceGivenOne)
{
    QQuickItem* root = mUI->Create(QStringLiteral("import QtQuick 2.12\nimport \"qrc:/qml/controls\"\n"
                                                  "FactoryButton { width: 80; height: 40; scaleFactor: 1.5; "
                                                  "style: \"LATCHING_ASSIGN_LED\" }"));
    ASSERT_TRUE(root);
    const auto texts = [root] {
        QList<QQuickItem*> found;
        QList<QQuickItem*> open = root->childItems();
        while (!open.isEmpty())
        {
            QQuickItem* item = open.takeFirst();
            if (item->inherits("QQuickText"))
                found << item;
            open << item->childItems();
        }
        return found;
    };
    EXPECT_TRUE(texts().isEmpty());

    root->setProperty("text", QStringLiteral("Pre"));
    ASSERT_EQ(texts().size(), 1);
    QQuickItem* text = texts()[0];
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("Pre"));
    EXPECT_EQ(QRectF(text->mapToItem(root, QPointF()), text->size()), QRectF(3, 3, 74, 34));
    EXPECT_EQ(text->property("color").value<QColor>(), QColor(Qt::white));
    root->setEnabled(false);
    EXPECT_EQ(text->property("color").value<QColor>(), QColor(184, 184, 184));

    // Taken away and given again: the one text shows each.
    root->setProperty("text", QString());
    EXPECT_TRUE(text->property("text").toString().isEmpty());
    root->setProperty("text", QStringLiteral("Post"));
    EXPECT_EQ(texts(), QList<QQuickItem*>{text});
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("Post"));
    mUI->Destroy(root);
}

} // namespace
