// The message popup: its keys answer once, after it has closed (so an
// answer may put up the next message); a second message replaces the
// first; blocking and non-blocking popups under a touch outside; keys left
// out; the message following its function; icons by name or number.

#include "QmlControlsHarness.h"

namespace
{
using ControlsTest::cControlsHarness;

class ControlsPopups : public ControlsTest::cControlsFixture<cRouterFixture>
{
protected:
    void SetUp() override
    {
        cControlsFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        mRoot = mUI->Create(QString::fromLatin1(cPage));
        ASSERT_TRUE(mRoot);
        mPopup = cControlsHarness::Find(mRoot, "popupMessage");
    }
    void Call(const char* function) { ASSERT_TRUE(QMetaObject::invokeMethod(mRoot, function)); }
    QString Answers() const { return mRoot->property("answers").toString(); }
    bool Shown() const { return mPopup->property("shown").toBool(); }
    QQuickItem* Key(const char* name) const { return cControlsHarness::Find(mPopup, name); }
    void TapKey(const char* name) { mUI->Tap(mUI->Centre(Key(name))); }

    static constexpr const char* cPage = R"(
import QtQuick 2.12
import "qrc:/qml/controls"
Item {
    width: 640; height: 480
    property string answers: ""
    property int pageTouches: 0
    property string status: "Idle"
    MouseArea {
        anchors.fill: parent
        onPressed: ++parent.pageTouches
    }
    PopupMessage {
        id: popup
        objectName: "popupMessage"
    }
    function ask() {
        popup.showMessage("Format", function() { return "Erase the drive?\nStatus: " + status }, "QUESTION", true,
                          function() { answers += "yes;" }, function() { answers += "no;" }, "Yes", "No", false)
    }
    function askAgainOnYes() {
        popup.showMessage("First", "One", 0, true, function() {
            answers += "first;"
            popup.showMessage("Second", "Two", 1, false, function() { answers += "second;" })
        })
    }
    function replace() {
        popup.showMessage("Old", "Old", "WARNING", true, function() { answers += "old;" })
        popup.showMessage("New", "New", "WARNING", true, function() { answers += "new;" }, null, "OK", "", true)
    }
    function inform() {
        popup.showMessage("Info", "Just so you know", 9, false, null, null, "", "", true)
    }
}
)";

    QQuickItem* mRoot = nullptr;
    QQuickItem* mPopup = nullptr;
};

TEST_F(ControlsPopups, KeysAnswerOnceAfterClosing)
{
    Call("ask");
    ASSERT_TRUE(Shown());
    QQuickItem* frame = mPopup->property("popup").value<QQuickItem*>();
    EXPECT_EQ(frame->property("icon").toString(), QStringLiteral("QUESTION"));
    EXPECT_EQ(frame->property("message").toString(), QStringLiteral("Erase the drive?\nStatus: Idle"));
    // The message follows what its function reads.
    mRoot->setProperty("status", QStringLiteral("Busy"));
    EXPECT_EQ(frame->property("message").toString(), QStringLiteral("Erase the drive?\nStatus: Busy"));
    EXPECT_FALSE(Key("closeButton")->isVisible());
    // A blocking popup keeps touches outside it from the page, and stays.
    mUI->Tap(QPointF(5, 5));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(mRoot->property("pageTouches").toInt(), 0);

    TapKey("negativeButton");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Answers(), QStringLiteral("no;"));
    // Pressed again, or the other key, after closing: nothing more.
    QMetaObject::invokeMethod(mPopup, "answer", Q_ARG(QVariant, QVariant()));
    EXPECT_EQ(Answers(), QStringLiteral("no;"));

    // An answer may put up the next message: it stays up, and answers on its own.
    Call("askAgainOnYes");
    EXPECT_EQ(mPopup->property("popup").value<QQuickItem*>()->property("icon").toString(), QStringLiteral("WARNING"));
    EXPECT_TRUE(Key("positiveButton")->isVisible());
    EXPECT_FALSE(Key("negativeButton")->isVisible());
    TapKey("positiveButton");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(frame->property("title").toString(), QStringLiteral("Second"));
    EXPECT_EQ(frame->property("icon").toString(), QStringLiteral("INFORMATION"));
    TapKey("positiveButton");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Answers(), QStringLiteral("no;first;second;"));
}

TEST_F(ControlsPopups, ASecondMessageReplacesTheFirstAndATouchOutsideClosesAnOpenOne)
{
    Call("replace");
    EXPECT_FALSE(Key("negativeButton")->isVisible());
    EXPECT_TRUE(Key("closeButton")->isVisible());
    TapKey("positiveButton");
    EXPECT_EQ(Answers(), QStringLiteral("new;"));

    // The close key answers nothing.
    Call("replace");
    TapKey("closeButton");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Answers(), QStringLiteral("new;"));

    // Non-blocking: a touch outside closes it, without an answer; an unknown icon number shows none.
    Call("inform");
    ASSERT_TRUE(Shown());
    EXPECT_EQ(mPopup->property("popup").value<QQuickItem*>()->property("icon").toString(), QString());
    EXPECT_FALSE(Key("positiveButton")->isVisible());
    mUI->Tap(QPointF(5, 5));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Answers(), QStringLiteral("new;"));
    EXPECT_EQ(mRoot->property("pageTouches").toInt(), 0);
    // Closed, the page has its touches again.
    mUI->Tap(QPointF(5, 5));
    EXPECT_EQ(mRoot->property("pageTouches").toInt(), 1);
}
} // namespace
