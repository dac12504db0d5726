// The System page's connection tab against a back end that records what it
// is asked and says what the test makes it say: every state of the
// connection with its calls, texts and requests to the page, the push
// question, the user choice refused without push permission, the password
// refused, and the time of a loss after a warning.

#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "cConnectionTabView.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

// One row of the unit list as the tab sees it. Only selected can change. A write through the Qt
// property emits selectedChanged, but a C++ write to mSelected does not, so a test that sets the
// member must emit the signal itself or bindings keep the old value.
class cFakeUnit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER mName CONSTANT)
    Q_PROPERTY(bool tarvex MEMBER mTarvex CONSTANT)
    Q_PROPERTY(bool selected MEMBER mSelected NOTIFY selectedChanged)

public:
    cFakeUnit(const QString& name, bool tarvex, QObject* parent)
        : QObject(parent)
        , mName(name)
        , mTarvex(tarvex)
    {
    }
    QString mName;
    bool mTarvex;
    bool mSelected = false;

signals:
    void selectedChanged();
};

// One row of the user list. mPush decides whether the user may be chosen while pushing; when
// pulling, the tests choose only a user who has it.
class cFakeUser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString userName MEMBER mUserName CONSTANT)
    Q_PROPERTY(bool hasPushPermission MEMBER mPush CONSTANT)

public:
    cFakeUser(const QString& name, bool push, QObject* parent)
        : QObject(parent)
        , mUserName(name)
        , mPush(push)
    {
    }
    QString mUserName;
    bool mPush;
};

// Plays the connection back end without any connection. Calls from the tab are noted in mCalls
// and, apart from connectingAsMasterChanged, bring no signal back: a test moves the tab on by
// emitting connected, disconnected and the others itself. Several properties are CONSTANT although
// their members can be written, so a changed value is not announced and must be in place before
// the tab reads it.
class cFakeConnectionBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int connectionState MEMBER mConnectionState CONSTANT)
    Q_PROPERTY(QObject* unitNames READ unitNames CONSTANT)
    Q_PROPERTY(QString currentUnitName MEMBER mUnitName CONSTANT)
    Q_PROPERTY(QString currentUnitIpAddress MEMBER mUnitAddress CONSTANT)
    Q_PROPERTY(float progressBarLevel MEMBER mProgress CONSTANT)
    Q_PROPERTY(bool surfaceTTLLow MEMBER mSurfaceTTLLow NOTIFY ttlChanged)
    Q_PROPERTY(bool dedodUriTTLLow MEMBER mDedodUriTTLLow NOTIFY ttlChanged)
    Q_PROPERTY(bool anySelected MEMBER mAnySelected NOTIFY anySelectedChanged)
    Q_PROPERTY(QString connectionFailureReason MEMBER mReason CONSTANT)
    Q_PROPERTY(QObject* activeUserList READ activeUserList CONSTANT)
    Q_PROPERTY(bool connectingAsMaster MEMBER mConnectingAsMaster NOTIFY connectingAsMasterChanged)
    Q_PROPERTY(int unitSearch MEMBER mUnitSearch NOTIFY unitSearchChanged)

public:
    // The order of the rows is part of the tests. Unit row 0 is the one that takes a typed address
    // and row 1 is the unit named in the status texts; user row 0 may push and row 1 may not,
    // which Choose(0) and Choose(1) rely on.
    cFakeConnectionBackEnd()
        : mUnits(this)
        , mUsers(this)
    {
        mUnits.append(new cFakeUnit(QStringLiteral("Custom"), false, this));
        mUnits.append(new cFakeUnit(QStringLiteral("Desk One"), false, this));
        mUsers.append(new cFakeUser(QStringLiteral("Admin"), true, this));
        mUsers.append(new cFakeUser(QStringLiteral("Guest"), false, this));
    }
    QObject* unitNames() { return &mUnits; }
    QObject* activeUserList() { return &mUsers; }

    Q_INVOKABLE void connectToUnit(bool master, QString address)
    {
        // The flag is written as a number, so a pull without a typed address is noted as
        // "connectToUnit(0,)" and a push as "connectToUnit(1,)".
        mCalls << QStringLiteral("connectToUnit(%1,%2)").arg(master).arg(address);
        // Set before the signal, so that bindings woken by it read the new value.
        mConnectingAsMaster = master;
        emit connectingAsMasterChanged();
    }
    Q_INVOKABLE void cancelConnection() { mCalls << QStringLiteral("cancelConnection"); }
    // Hides QObject::disconnect within this class. It notes the request and does not emit
    // disconnected(), so a test can look at WaitingForDisconnect before it lets the tab go on.
    Q_INVOKABLE void disconnect() { mCalls << QStringLiteral("disconnect"); }
    Q_INVOKABLE void permissionGranted() { mCalls << QStringLiteral("permissionGranted"); }
    Q_INVOKABLE void permissionRefused() { mCalls << QStringLiteral("permissionRefused"); }
    Q_INVOKABLE bool passwordEntered(QString password)
    {
        // The password itself is left out of the note. The result is what the tab acts on: true
        // takes it back to Connecting, false keeps it in Password with the error shown.
        mCalls << QStringLiteral("passwordEntered");
        return password == QLatin1String("secret");
    }
    Q_INVOKABLE void selectActiveUser(int row) { mCalls << QStringLiteral("selectActiveUser(%1)").arg(row); }
    Q_INVOKABLE bool isIPAddressValid(QString address) { return address.count(QLatin1Char('.')) == 3; }
    // Pads with zeros to two digits: 7 gives "07", while 123 is left as it is.
    Q_INVOKABLE QString padTo2(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

    int mConnectionState = 0;
    QString mUnitName = QStringLiteral("Desk One");
    QString mUnitAddress = QStringLiteral("192.168.1.70");
    // The picture test relies on this half: it expects the bar filled at a quarter of its width
    // and empty at three quarters.
    float mProgress = 0.5f;
    // The two low flags are read by the tab when a low TTL warning arrives; setting one in C++
    // emits nothing, so a test sets the flag first and then emits the warning.
    bool mSurfaceTTLLow = false;
    bool mDedodUriTTLLow = false;
    bool mAnySelected = true;
    QString mReason = QStringLiteral("Timed out");
    bool mConnectingAsMaster = false;
    int mUnitSearch = 0;
    QQmlObjectListModel<cFakeUnit> mUnits;
    QQmlObjectListModel<cFakeUser> mUsers;
    QStringList mCalls;

signals:
    void anySelectedChanged();
    void ttlChanged();
    void connectingAsMasterChanged();
    void unitSearchChanged();
    void connected();
    void disconnected();
    void reconfigureRequested();
    void userSelectionRequired();
    void passwordRequired();
    void connectionAttemptFailed();
    void dedodUriConnectionLost();
    void surfaceConnectionLost();
    void surfaceLowTTLWarning();
    void dedodUriLowTTLWarning();
};

// Gives each test a fresh back end and tab, and drives the tab through its QML functions and
// properties by name. Spies record what the tab asks of the page around it. The back end is
// declared before the view, so it is destroyed after it and the tab never outlives the object it
// is bound to.
class ConnectionTab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mTabView = std::make_unique<cConnectionTabView>(&mBackEnd);
        mTab = mTabView->Tab();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use mTab
        // without checking it. TearDown still runs, and needs only the view.
        ASSERT_NE(mTab, nullptr);
        // The signals are declared in QML and have no C++ member to point at, hence the string
        // form. The signature must match exactly: a wrong one compiles, but leaves a spy that
        // counts nothing.
        mTabOnly = std::make_unique<QSignalSpy>(mTab, SIGNAL(requestConnectionTabOnly(bool, bool)));
        mBlock = std::make_unique<QSignalSpy>(mTab, SIGNAL(requestBlockSystemSetup(bool)));
        mConnected = std::make_unique<QSignalSpy>(mTab, SIGNAL(connected()));
    }
    void TearDown() override
    {
        // The spies go before the view that holds the tab they watch. The view is destroyed last,
        // because its warnings are still to be read: a single QML warning fails the test, whatever
        // its body checked.
        mTabOnly.reset();
        mBlock.reset();
        mConnected.reset();
        mTabView->CloseView();
        EXPECT_TRUE(mTabView->Warnings().isEmpty()) << mTabView->Warnings().join('\n').toStdString();
        mTabView.reset();
    }
    // A property the tab does not have reads as an empty text, or as false in Blocking(), so a
    // renamed QML property shows up as a failed comparison and not as an error here.
    QString State() const { return mTab->property("machineState").toString(); }
    QString Status() const { return mTab->property("statusText").toString(); }
    bool Blocking() const { return mTab->property("blocking").toBool(); }
    // The result of the invocation is dropped. A function name the tab does not know therefore
    // changes nothing, and shows only in the state checks that follow the call.
    void Call(const char* function) { QMetaObject::invokeMethod(mTab, function); }
    void Answer(const char* key)
    {
        // Untyped parameters of a QML function are QVariants to the meta object, so the argument
        // must be passed as one; passed as a QString the function would not be found.
        QMetaObject::invokeMethod(mTab, "answer", Q_ARG(QVariant, QString::fromLatin1(key)));
    }
    void Choose(int row) { QMetaObject::invokeMethod(mTab, "chooseUser", Q_ARG(QVariant, row)); }
    // The last request for the tab alone, as "only,restore".
    QString LastTabOnly() const
    {
        // last() needs a non-empty list. The empty text stands for "nothing asked yet" and differs
        // from every real request: true and false, for example, read "1,0".
        if (mTabOnly->isEmpty())
            return QString();
        const QList<QVariant> last = mTabOnly->last();
        return QStringLiteral("%1,%2").arg(last[0].toBool()).arg(last[1].toBool());
    }
    // "1" is a request to block the system setup, "0" one to release it, and an empty text means
    // that none has been made.
    QString LastBlock() const { return mBlock->isEmpty() ? QString() : QString::number(mBlock->last()[0].toBool()); }
    void Connect()
    {
        // For use from Disconnected with Pull chosen; with Push chosen the tab stops at
        // PushWarning first. The ASSERT leaves this helper alone, so the calling test goes on
        // after a failure.
        Call("connectPressed");
        ASSERT_EQ(State(), QStringLiteral("Connecting"));
    }

    cFakeConnectionBackEnd mBackEnd;
    std::unique_ptr<cConnectionTabView> mTabView;
    QQuickItem* mTab = nullptr;
    std::unique_ptr<QSignalSpy> mTabOnly;
    std::unique_ptr<QSignalSpy> mBlock;
    std::unique_ptr<QSignalSpy> mConnected;
};

// The tab drawn at half its design size (1356 x 707 of 2712 x 1415) in the
// states a user sees most: the list with a unit selected, the progress bar
// while connecting, a question over the dimmed tab, and connected.
TEST_F(ConnectionTab, DrawnInItsStates_WithPictures)
{
    // Factors from design units to view pixels. They differ slightly, 0.5 across and about 0.4996
    // down, so a place is scaled on each axis by its own.
    const double sx = 1356.0 / 2712.0;
    const double sy = 707.0 / 1415.0;
    const QColor page(75, 89, 91);
    const QColor list(40, 46, 47);
    const QColor selected(3, 172, 238);
    // A missing item is reported here but not fatally, and the null is handed on to the caller.
    const auto item = [this](const char* name) {
        auto* found = mTab->findChild<QQuickItem*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    const auto place = [](QQuickItem* it) { return it->mapRectToScene(QRectF(0, 0, it->width(), it->height())); };
    // Each edge and size may be off by less than one pixel, which takes up the fractions the
    // scaling leaves, such as 12.5 for a left edge of 25.
    const auto near = [](const QRectF& actual, double x, double y, double w, double h) {
        return std::abs(actual.x() - x) < 1 && std::abs(actual.y() - y) < 1 && std::abs(actual.width() - w) < 1 &&
               std::abs(actual.height() - h) < 1;
    };
    const auto pixel = [](const QImage& shot, double x, double y) { return shot.pixelColor(int(x), int(y)); };

    // The member is written directly, so the signal has to follow for the row to take its selected
    // colour before the picture is taken.
    mBackEnd.mUnits.at(1)->mSelected = true;
    emit mBackEnd.mUnits.at(1)->selectedChanged();
    QImage shot = mTabView->View().grabFramebuffer();
    const QRectF units = place(item("unitList"));
    // In view pixels the list is expected at about 12.5, 84.9 with a size of 385 by 234.8. The
    // probe below it, 120 design units down, is about 60 pixels under the list's top and so within
    // the second row.
    EXPECT_TRUE(near(units, 25 * sx, 170 * sy, 770 * sx, 470 * sy)) << units.x() << "," << units.y();
    // The second row selected; below the rows the list's own colour; the page beside it.
    EXPECT_TRUE(ColourProbe::Near(pixel(shot, units.x() + 5, units.y() + 120 * sy), selected))
        << ColourProbe::Describe(pixel(shot, units.x() + 5, units.y() + 120 * sy));
    EXPECT_TRUE(ColourProbe::Near(pixel(shot, units.x() + 5, units.bottom() - 10), list));
    EXPECT_TRUE(ColourProbe::Near(pixel(shot, 1000 * sx, 150 * sy), page));
    EXPECT_TRUE(Gallery::Save(shot, QStringLiteral("SystemPage"), QStringLiteral("ConnectionTab_Disconnected")));

    Connect();
    shot = mTabView->View().grabFramebuffer();
    QQuickItem* bar = item("progressBar");
    const QRectF progress = place(bar);
    // The bar's vertical place is left out by putting 0 on both sides; its left edge, width and
    // height are compared, at 12.5, 385 and about 20 pixels.
    EXPECT_TRUE(near(QRectF(progress.x(), 0, progress.width(), progress.height()), 25 * sx, 0, 770 * sx, 40 * sy));
    // Filled to the back end's half.
    const double middle = progress.center().y();
    // Probed on either side of the middle: with a level of 0.5 the quarter point must show the
    // fill and the three-quarter point the bar's empty ground.
    EXPECT_TRUE(ColourProbe::Near(pixel(shot, progress.x() + progress.width() * 0.25, middle), selected));
    EXPECT_TRUE(ColourProbe::Near(pixel(shot, progress.x() + progress.width() * 0.75, middle), list));
    EXPECT_TRUE(Gallery::Save(shot, QStringLiteral("SystemPage"), QStringLiteral("ConnectionTab_Connecting")));

    emit mBackEnd.userSelectionRequired();
    shot = mTabView->View().grabFramebuffer();
    QQuickItem* users = item("userSelection");
    // The tab dimmed under the question; its box, 600 wide, at 30 % of the height.
    EXPECT_TRUE(ColourProbe::Near(pixel(shot, 5, 5), ColourProbe::Over(QColor(0, 0, 0, 178), page)))
        << ColourProbe::Describe(pixel(shot, 5, 5));
    // The overlay hands out its box as a property. The cast gives null when the property is
    // missing or not an item, so it is checked before the box is measured.
    auto* box = qvariant_cast<QQuickItem*>(users->property("box"));
    ASSERT_NE(box, nullptr);
    const QRectF question = place(box);
    EXPECT_NEAR(question.width(), 600 * sx, 1);
    // 30 % of 707 is 212.1 pixels from the top; the width is 300 and the centre lies at 678, half
    // the view's width.
    EXPECT_NEAR(question.y(), 0.3 * 707, 1);
    EXPECT_NEAR(question.center().x(), 1356 / 2.0, 1);
    EXPECT_TRUE(ColourProbe::Near(pixel(shot, question.x() + 3, question.y() + 3), page));
    EXPECT_TRUE(Gallery::Save(shot, QStringLiteral("SystemPage"), QStringLiteral("ConnectionTab_UserSelection")));

    // Answers the user question first, so that the password is asked from Connecting, as in a real
    // sequence of questions.
    Choose(0);
    emit mBackEnd.passwordRequired();
    EXPECT_TRUE(Gallery::Save(mTabView->View().grabFramebuffer(), QStringLiteral("SystemPage"),
                              QStringLiteral("ConnectionTab_Password")));

    emit mBackEnd.connected();
    shot = mTabView->View().grabFramebuffer();
    // The same corner that was dimmed under the question: it shows the page's plain colour again
    // once no overlay covers it.
    EXPECT_TRUE(ColourProbe::Near(pixel(shot, 5, 5), page));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(item("disconnectButton")->isVisible());
    EXPECT_TRUE(Gallery::Save(shot, QStringLiteral("SystemPage"), QStringLiteral("ConnectionTab_Connected")));
}

// Follows one whole pull connection. The test emits each back end signal in turn and reads state,
// status text, page requests and call log after it, so the order of the lines is the order of the
// protocol.
TEST_F(ConnectionTab, PullConnectsThroughEveryQuestionToConnected_AndDisconnectsAgain)
{
    EXPECT_EQ(Status(), QStringLiteral("Disconnected"));
    EXPECT_TRUE(mTab->property("connectEnabled").toBool());
    Connect();
    EXPECT_EQ(mBackEnd.mCalls, QStringList{"connectToUnit(0,)"});
    // Connecting takes the page for itself: the tab alone, without restore, and the system setup
    // blocked. Both are given back on Connected, with "0,0" and "0".
    EXPECT_EQ(LastTabOnly(), QStringLiteral("1,0"));
    EXPECT_EQ(LastBlock(), QStringLiteral("1"));
    EXPECT_EQ(Status(), QStringLiteral("Connecting to Desk One 192.168.1.70"));
    EXPECT_FALSE(mTab->property("connectEnabled").toBool());

    // The three questions within Connecting: the tab stays blocked and alone.
    struct sQuestion
    {
        // A signal is an ordinary public member function, so a pointer to it can stand in the
        // table and be emitted from the loop.
        void (cFakeConnectionBackEnd::*mAsk)();
        const char* mState;
        const char* mStatus;
    };
    const sQuestion questions[] = {
        {&cFakeConnectionBackEnd::reconfigureRequested, "Reconfigure", "Target system doesn't match"},
        {&cFakeConnectionBackEnd::userSelectionRequired, "UserSelection",
         "User selection requested for Desk One 192.168.1.70"},
        {&cFakeConnectionBackEnd::passwordRequired, "Password", "Password requested for Desk One 192.168.1.70"},
    };
    // Taken after Connect() has made its own request, so the comparison after the loop shows that
    // the questions add none.
    const int tabOnlyRequests = mTabOnly->count();
    // No question is answered before the next is asked, so each one must also replace the one on
    // show.
    for (const sQuestion& q : questions)
    {
        emit(mBackEnd.*q.mAsk)();
        EXPECT_EQ(State(), QLatin1String(q.mState));
        EXPECT_EQ(Status(), QLatin1String(q.mStatus));
        EXPECT_TRUE(Blocking());
    }
    EXPECT_EQ(mTabOnly->count(), tabOnlyRequests);

    emit mBackEnd.connected();
    EXPECT_EQ(State(), QStringLiteral("Connected"));
    EXPECT_EQ(Status(), QStringLiteral("Connected to Desk One 192.168.1.70"));
    EXPECT_EQ(mConnected->count(), 1);
    EXPECT_EQ(LastTabOnly(), QStringLiteral("0,0"));
    EXPECT_EQ(LastBlock(), QStringLiteral("0"));
    EXPECT_TRUE(mTab->property("connectedStateFlag").toBool());

    Call("disconnectPressed");
    EXPECT_EQ(State(), QStringLiteral("WaitingForDisconnect"));
    EXPECT_EQ(Status(), QStringLiteral("Disconnecting..."));
    // The flag drops as soon as the disconnect is asked for, not when the back end confirms it.
    EXPECT_FALSE(mTab->property("connectedStateFlag").toBool());
    emit mBackEnd.disconnected();
    EXPECT_EQ(State(), QStringLiteral("Disconnected"));
    // The whole log is compared: the three questions, asked but not answered, must have caused no
    // call.
    EXPECT_EQ(mBackEnd.mCalls, (QStringList{"connectToUnit(0,)", "disconnect"}));
}

// Pull and Push act as a pair, both the editor's blue key: the chosen one is
// lit (its face on), the other unlit; a press of the other chooses it, a
// press of the chosen one changes nothing.
TEST_F(ConnectionTab, PullAndPushAreAPair_TheChosenOneLit)
{
    auto* pull = mTab->findChild<QQuickItem*>(QStringLiteral("pullButton"));
    auto* push = mTab->findChild<QQuickItem*>(QStringLiteral("pushButton"));
    ASSERT_NE(pull, nullptr);
    ASSERT_NE(push, nullptr);
    for (QQuickItem* key : {pull, push})
        EXPECT_EQ(key->property("styleText").toString(), QStringLiteral("BUTTON_EDITOR_BLUE_RECT_BUTTON"));
    // A real click through the view, at the key's centre, so the key's own mouse handling is
    // tested and not just the property behind it. The scene point is used as the view's point.
    const auto press = [&](QQuickItem* key) {
        const QPoint centre = key->mapToScene(QPointF(key->width() / 2, key->height() / 2)).toPoint();
        QTest::mouseClick(&mTabView->View(), Qt::LeftButton, Qt::NoModifier, centre);
    };
    EXPECT_FALSE(mTab->property("pushChosen").toBool());
    EXPECT_TRUE(pull->property("on").toBool());
    EXPECT_FALSE(push->property("on").toBool());

    // Each key is pressed twice in a row: a key that toggled would pass the first press and fail
    // the second.
    const struct
    {
        QQuickItem* mKey;
        bool mPushChosen;
    } presses[] = {{push, true}, {push, true}, {pull, false}, {pull, false}};
    for (const auto& p : presses)
    {
        press(p.mKey);
        const std::string key = p.mKey->objectName().toStdString();
        EXPECT_EQ(mTab->property("pushChosen").toBool(), p.mPushChosen) << key;
        EXPECT_EQ(pull->property("on").toBool(), !p.mPushChosen) << key;
        EXPECT_EQ(push->property("on").toBool(), p.mPushChosen) << key;
    }
}

// Push replaces the settings of the unit, so the tab puts a question before the first call. Until
// "Yes" the status stays "Disconnected" and the log empty.
TEST_F(ConnectionTab, PushAsksFirst_NoCallsNothing_YesConnectsAsMaster)
{
    mTab->setProperty("pushChosen", true);
    Call("connectPressed");
    EXPECT_EQ(State(), QStringLiteral("PushWarning"));
    EXPECT_EQ(Status(), QStringLiteral("Disconnected"));
    EXPECT_TRUE(Blocking());
    Answer("No");
    EXPECT_EQ(State(), QStringLiteral("Disconnected"));
    EXPECT_TRUE(mBackEnd.mCalls.isEmpty());
    // Push is still chosen after the "No": the question comes again and "Yes" connects with 1, as
    // master.
    Call("connectPressed");
    Answer("Yes");
    EXPECT_EQ(State(), QStringLiteral("Connecting"));
    EXPECT_EQ(mBackEnd.mCalls, QStringList{"connectToUnit(1,)"});
}

// Takes each question through its answers in a single test, so every part must leave the tab where
// the next can start.
TEST_F(ConnectionTab, QuestionsAnsweredOrCancelled)
{
    Connect();
    emit mBackEnd.reconfigureRequested();
    Answer("Yes");
    EXPECT_EQ(State(), QStringLiteral("Connecting"));
    emit mBackEnd.reconfigureRequested();
    // Refusing does not return to Disconnected at once. The tab waits for the back end, which is
    // why disconnected() is emitted below before the next connection is started.
    Answer("No");
    EXPECT_EQ(State(), QStringLiteral("WaitingForDisconnect"));
    EXPECT_EQ(mBackEnd.mCalls, (QStringList{"connectToUnit(0,)", "permissionGranted", "permissionRefused"}));
    emit mBackEnd.disconnected();

    // Pushing: a user without push permission cannot be chosen.
    mTab->setProperty("pushChosen", true);
    // Connect() cannot be used here: it expects Connecting directly after the press, and with Push
    // chosen the warning comes first.
    Call("connectPressed");
    Answer("Yes");
    emit mBackEnd.userSelectionRequired();
    // Row 1 is the user without push permission. The tab stays on the question and shows its
    // refusal, and row 0 can still be chosen after it.
    Choose(1);
    EXPECT_EQ(State(), QStringLiteral("UserSelection"));
    EXPECT_TRUE(mTab->findChild<QQuickItem*>(QStringLiteral("userRefusal"))->isVisible());
    Choose(0);
    EXPECT_EQ(State(), QStringLiteral("Connecting"));
    EXPECT_EQ(mTab->property("selectedUserName").toString(), QStringLiteral("Admin"));
    EXPECT_EQ(mBackEnd.mCalls.last(), QStringLiteral("selectActiveUser(0)"));

    // A refused password keeps the box with its error; the field is emptied.
    emit mBackEnd.passwordRequired();
    QQuickItem* field = mTab->findChild<QQuickItem*>(QStringLiteral("passwordField"));
    QQuickItem* error = mTab->findChild<QQuickItem*>(QStringLiteral("passwordError"));
    // The back end accepts "secret" and nothing else, so this one is refused.
    field->setProperty("text", QStringLiteral("wrong"));
    Call("submitPassword");
    EXPECT_EQ(State(), QStringLiteral("Password"));
    EXPECT_TRUE(error->isVisible());
    EXPECT_TRUE(field->property("text").toString().isEmpty());
    field->setProperty("text", QStringLiteral("secret"));
    Call("submitPassword");
    EXPECT_EQ(State(), QStringLiteral("Connecting"));
    // A password that is accepted must also clear the error left by the refused one.
    EXPECT_FALSE(error->isVisible());

    emit mBackEnd.passwordRequired();
    // Cancelling calls cancelConnection, where refusing the reconfiguration called
    // permissionRefused; both end in WaitingForDisconnect.
    Answer("Cancel");
    EXPECT_EQ(State(), QStringLiteral("WaitingForDisconnect"));
    EXPECT_EQ(mBackEnd.mCalls.last(), QStringLiteral("cancelConnection"));
}

// One tab goes through several connections here, so what an earlier one leaves behind counts: the
// time of the loss must be cleared, and the count of connected() runs on.
TEST_F(ConnectionTab, FailuresLossesAndWarnings)
{
    Connect();
    emit mBackEnd.connectionAttemptFailed();
    EXPECT_EQ(State(), QStringLiteral("FailedToConnect"));
    EXPECT_EQ(Status(), QStringLiteral("Failed to connect to Desk One 192.168.1.70"));
    EXPECT_EQ(mTab->property("noticeText").toString(),
              QStringLiteral("Failed to connect to\nDesk One 192.168.1.70\nTimed out"));
    Answer("Ok");
    EXPECT_EQ(State(), QStringLiteral("Disconnected"));

    // A warning, recovery while a unit's time to live is still low, then
    // recovery; a second warning and a loss report the warning's time.
    Connect();
    emit mBackEnd.connected();
    // In Connected the signal alone raises the warning; both low flags are still false at this
    // point.
    emit mBackEnd.surfaceLowTTLWarning();
    EXPECT_EQ(State(), QStringLiteral("Warning"));
    EXPECT_EQ(LastTabOnly(), QStringLiteral("1,1"));
    EXPECT_TRUE(Blocking());
    // In Warning the same signal means "look again": with a flag still set the tab stays, with
    // both clear it returns to Connected. The recovery below arrives through the other unit's
    // signal, so either one must make the tab read both flags.
    mBackEnd.mSurfaceTTLLow = true;
    emit mBackEnd.surfaceLowTTLWarning();
    EXPECT_EQ(State(), QStringLiteral("Warning"));
    mBackEnd.mSurfaceTTLLow = false;
    emit mBackEnd.dedodUriLowTTLWarning();
    EXPECT_EQ(State(), QStringLiteral("Connected"));
    emit mBackEnd.dedodUriLowTTLWarning();
    EXPECT_EQ(Status(), QStringLiteral("Connected to Desk One 192.168.1.70"));
    // Kept from the moment of the warning. The loss that follows must not overwrite it, since the
    // notice and the status name the time at which the trouble began.
    const QDateTime warned = mTab->property("connectionLostDate").toDateTime();
    emit mBackEnd.dedodUriConnectionLost();
    EXPECT_EQ(State(), QStringLiteral("ConnectionFailure"));
    EXPECT_EQ(mTab->property("connectionLostDate").toDateTime(), warned);
    const QString hms = warned.toString(QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(Status(), QStringLiteral("Connection to Desk One 192.168.1.70 failed at ") + hms);
    EXPECT_EQ(mTab->property("noticeText").toString(),
              QStringLiteral("Connection to\nDesk One 192.168.1.70\nfailed at ") + hms);
    Answer("Ok");
    // If the time stayed set, a later loss without a warning would be reported with this old one.
    EXPECT_FALSE(mTab->property("connectionLostDateSet").toBool());

    // A warning that came while connecting, still on: "Connected" is a
    // warning at once, and recovery returns to it.
    Connect();
    // The flag is set while the tab is still connecting. The warning must not interrupt
    // Connecting, but it must not be forgotten either: it takes effect on connected().
    mBackEnd.mDedodUriTTLLow = true;
    emit mBackEnd.dedodUriLowTTLWarning();
    EXPECT_EQ(State(), QStringLiteral("Connecting"));
    emit mBackEnd.connected();
    EXPECT_EQ(State(), QStringLiteral("Warning"));
    // The back end has emitted connected() twice in this test, and the tab three times: its return
    // from the first warning counts as well. The third is sent although the tab goes straight on
    // to Warning.
    EXPECT_EQ(mConnected->count(), 3);
    EXPECT_EQ(LastTabOnly(), QStringLiteral("1,1"));
    mBackEnd.mDedodUriTTLLow = false;
    emit mBackEnd.dedodUriLowTTLWarning();
    EXPECT_EQ(State(), QStringLiteral("Connected"));
    Call("disconnectPressed");
    emit mBackEnd.disconnected();

    // The surface lost: remain with the Tarvex, or disconnect.
    Connect();
    emit mBackEnd.connected();
    emit mBackEnd.surfaceConnectionLost();
    EXPECT_EQ(State(), QStringLiteral("SurfaceFailure"));
    EXPECT_TRUE(mTab->property("noticeText").toString().endsWith(QStringLiteral("Remain connected to the Tarvex?")));
    // Remaining goes back to Connected with the surface gone. The loss is then reported a second
    // time to try the other answer, which must ask the back end to disconnect.
    Answer("Remain");
    EXPECT_EQ(State(), QStringLiteral("Connected"));
    emit mBackEnd.surfaceConnectionLost();
    Answer("Disconnect");
    EXPECT_EQ(State(), QStringLiteral("WaitingForDisconnect"));
    EXPECT_EQ(mBackEnd.mCalls.last(), QStringLiteral("disconnect"));
}

// A failure that names the scenes the unit left behind runs to many lines:
// the notice's box holds them all, above its key; a short notice keeps the
// box it had.
TEST_F(ConnectionTab, ALongFailureNoticeLiesWithinItsBox_AboveItsKey)
{
    // The height is passed in because a text item's own height need not be that of its lines; for
    // the notice the contentHeight is used, so text running out of its item is caught.
    const auto place = [](const QQuickItem* item, qreal height) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), height));
    };
    // The long reason goes first, so the short one also proves that a box which has grown goes
    // back to its height of 400.
    for (const bool longReason : {true, false})
    {
        SCOPED_TRACE(longReason ? "long" : "short");
        // Set before the failure is signalled: the reason has no change signal, so the tab has to
        // find it in place when it builds the notice.
        mBackEnd.mReason = longReason ? QStringLiteral("Synchronising the scenes: the unit did not answer within 30 s; "
                                                       "440 scenes were not taken over from the unit (61, 62, 63, 64, "
                                                       "65, 66, 67, 68, 69, 70 and 430 more); the program's own "
                                                       "scenes were kept as they were")
                                      : QStringLiteral("Timed out");
        Connect();
        emit mBackEnd.connectionAttemptFailed();
        ASSERT_EQ(State(), QStringLiteral("FailedToConnect"));
        auto* notice = mTab->findChild<QQuickItem*>(QStringLiteral("notice"));
        auto* text = mTab->findChild<QQuickItem*>(QStringLiteral("noticeText"));
        ASSERT_TRUE(notice && text);
        auto* box = notice->property("box").value<QQuickItem*>();
        ASSERT_NE(box, nullptr);
        QQuickItem* key = nullptr;
        // The key is known by the answer it gives, "Ok", and is looked for among the direct
        // children of the box.
        for (QQuickItem* child : box->childItems())
            if (child->property("answer").toString() == QLatin1String("Ok"))
                key = child;
        ASSERT_NE(key, nullptr);
        const QRectF boxPlace = place(box, box->height());
        const QRectF textPlace = place(text, text->property("contentHeight").toReal());
        const QRectF keyPlace = place(key, key->height());
        // The three checks belong together: the text is inside the box, ends no lower than the
        // key's top, and the key itself is inside the box.
        EXPECT_TRUE(boxPlace.contains(textPlace)) << textPlace.bottom() << " beside " << boxPlace.bottom();
        EXPECT_LE(textPlace.bottom(), keyPlace.top());
        EXPECT_TRUE(boxPlace.contains(keyPlace));
        if (!longReason)
            EXPECT_EQ(notice->property("boxHeight").toReal(), 400.0);
        // Closes the notice, because the next round's Connect() has to start from Disconnected.
        Answer("Ok");
        ASSERT_EQ(State(), QStringLiteral("Disconnected"));
    }
}

TEST_F(ConnectionTab, ConnectNeedsAValidTypedAddressOnTheFirstRow)
{
    // The first row counts as selected for the back end too: still no address.
    mBackEnd.mUnits.at(0)->mSelected = true;
    emit mBackEnd.mUnits.at(0)->selectedChanged();
    // The back end says that something is selected, but on the first row that is not enough: the
    // address field is empty and fails the validity check.
    EXPECT_FALSE(mTab->property("connectEnabled").toBool());
    mTab->setProperty("ipAddressText", QStringLiteral("10.0.0.9"));
    EXPECT_TRUE(mTab->property("connectEnabled").toBool());
    Call("connectPressed");
    EXPECT_EQ(mBackEnd.mCalls, QStringList{"connectToUnit(0,10.0.0.9)"});
}

#include "tst_ConnectionTab.moc"

namespace
{
// The System page at a size on the view, given the back end and drawn once,
// so that its rows have placed their items at that size; null when it could
// not be made.
QQuickItem* ShowSystemPage(cQQuickWidgetWithOwnContext& page, const QSize& size, QObject* backEnd)
{
    // The mode is set before the source, so the root item is given the view's size and not the
    // other way round.
    page.setResizeMode(QQuickWidget::SizeRootObjectToView);
    page.resize(size);
    page.setSource(QUrl(QStringLiteral("qrc:/qml/SystemSetupPage.qml")));
    QQuickItem* root = page.rootObject();
    if (!root)
        return nullptr;
    // Handed over after loading, so the page has to load without a back end and fill its bindings
    // when this arrives.
    root->setProperty("backEnd", QVariant::fromValue(backEnd));
    (void)page.grabFramebuffer();
    return root;
}
} // namespace

// The unit rows' texts and the typed address read on their grounds at 4.5 : 1
// or better: white on the list, dark on the selected row's blue and on the
// address field's grey, both of which stay as the design gives them.
namespace
{
// The items of that name below an item, through the items' own children
// (a view's rows are not children of the view's parent).
QList<QQuickItem*> NamedItems(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    // Items are taken from the front and their children added at the back, so the search goes
    // level by level, starts with the root itself and finds the item nearest to it first.
    QList<QQuickItem*> open{root};
    while (!open.isEmpty())
    {
        QQuickItem* item = open.takeFirst();
        if (item->objectName() == name)
            found << item;
        open << item->childItems();
    }
    return found;
}
} // namespace

TEST_F(ConnectionTab, TheUnitTextsAndTheTypedAddressReadOnTheirGrounds)
{
    const QColor list(40, 46, 47);
    const QColor selected(3, 172, 238);
    const QColor field(135, 139, 140);
    mBackEnd.mUnits.at(1)->mSelected = true;
    emit mBackEnd.mUnits.at(1)->selectedChanged();
    QCoreApplication::processEvents();

    // The list's rows are items of its view, not children of the tab.
    const auto named = &NamedItems;
    // Counted so that the test cannot pass by finding no row or no visible text.
    int selectedTexts = 0;
    int otherTexts = 0;
    for (QQuickItem* row : named(mTab, QStringLiteral("unitRow")))
    {
        const QColor rowColour = row->property("color").value<QColor>();
        // Rows that are not selected have a fully transparent colour, so the ground behind their
        // texts is the list's own.
        const bool isSelected = rowColour.alpha() > 0;
        if (isSelected)
            EXPECT_EQ(rowColour, selected);
        const QColor ground = isSelected ? selected : list;
        for (const char* name : {"unitName", "unitKind"})
        {
            const QList<QQuickItem*> texts = named(row, QLatin1String(name));
            // A row without the text, or with the text hidden, has nothing to read and is not
            // counted.
            if (texts.isEmpty() || !texts.first()->isVisible())
                continue;
            QQuickItem* text = texts.first();
            const QColor ink = text->property("color").value<QColor>();
            SCOPED_TRACE(text->property("text").toString().toStdString() + " on " + ColourProbe::Describe(ground));
            EXPECT_GE(ColourProbe::Contrast(ink, ground), 4.5) << ColourProbe::Describe(ink);
            ++(isSelected ? selectedTexts : otherTexts);
        }
    }
    // One row is selected, and both its name and its kind must have been measured.
    EXPECT_EQ(selectedTexts, 2);
    EXPECT_GT(otherTexts, 0);

    // Every row holds a field; the first row's alone is shown.
    QList<QQuickItem*> fields = named(mTab, QStringLiteral("addressField"));
    // remove_if only moves the shown fields to the front; erase then cuts off the rest, leaving
    // the field of the first row.
    fields.erase(std::remove_if(fields.begin(), fields.end(), [](QQuickItem* f) { return !f->isVisible(); }),
                 fields.end());
    ASSERT_EQ(fields.size(), 1);
    QQuickItem* address = fields.first();
    auto* background = address->property("background").value<QQuickItem*>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->property("color").value<QColor>(), field);
    // The hint shown in the empty field must be as readable as the typed address.
    for (const char* ink : {"color", "placeholderTextColor"})
    {
        const QColor colour = address->property(ink).value<QColor>();
        EXPECT_GE(ColourProbe::Contrast(colour, field), 4.5) << ink << " " << ColourProbe::Describe(colour);
    }
}

namespace
{
// The texts shown in an item and its descendants, in tree order.
QStringList VisibleTexts(QQuickItem* root)
{
    QStringList texts;
    QList<QQuickItem*> open{root};
    while (!open.isEmpty())
    {
        QQuickItem* item = open.takeFirst();
        // isVisible() also takes the parents into account, and skipping the item skips all below
        // it. Closed overlays therefore add none of their texts.
        if (!item->isVisible())
            continue;
        for (const char* property : {"text", "placeholderText"})
        {
            const QVariant text = item->property(property);
            // Only properties that hold a string are taken: items without such a property give an
            // invalid value and are passed over.
            if (text.type() == QVariant::String && !text.toString().isEmpty())
                texts << text.toString();
        }
        open << item->childItems();
    }
    return texts;
}
} // namespace

// Every overlay of the tab: the state that shows it, its box and its texts
// and keys, in the tab's words.
TEST_F(ConnectionTab, TheOverlaysTable_StateBoxTextsAndKeys)
{
    // The notice's text before any failure has been reported; no overlay has been entered yet.
    EXPECT_EQ(mTab->property("noticeText").toString(), QStringLiteral("Connection failed"));
    struct sOverlay
    {
        const char* mName;
        const char* mState;
        qreal mWidth;
        // -1 means that the height is not compared, for boxes whose height the table leaves open.
        qreal mHeight;
        // Each of these must be among the shown texts; further ones are allowed. The notice lists
        // only its key, since its message depends on the failure.
        QStringList mTexts;
    };
    const QString asked = QStringLiteral("All of the current settings on your Qirvo, including Scenes, Libaries, "
                                         "Routing &\nProcessing, will be erased and replaced with your Vantor "
                                         "settings.\n\nAre you sure you want to connect?");
    const QString reconfigure = QStringLiteral("Vantor's setup does not match the system you are trying to connect "
                                               "to.\n\nDo you want Vantor to reconfigure itself to match the target "
                                               "system?");
    const sOverlay overlays[] = {
        {"pushWarning", "PushWarning", 1200, 400, {asked, "Yes", "No"}},
        {"reconfigure", "Reconfigure", 1200, 400, {reconfigure, "Yes", "No"}},
        {"userSelection", "UserSelection", 600, -1, {"Please select a user", "Cancel"}},
        {"password", "Password", 600, 400, {"Please enter the password for ", "Password", "Ok", "Cancel"}},
        {"notice", "FailedToConnect", 600, -1, {"Ok"}},
        {"surfaceFailure", "SurfaceFailure", 600, -1, {"Remain", "Disconnect"}},
        {"warning", "Warning", 600, 400, {"Connection problem\nPlease wait"}},
    };
    for (const sOverlay& o : overlays)
    {
        SCOPED_TRACE(o.mName);
        // The state is entered directly, without the signals and answers that lead to it, so a
        // single overlay can be shown alone. The loop ends each round in Disconnected, which
        // closes it before the next.
        QMetaObject::invokeMethod(mTab, "enter", Q_ARG(QVariant, QString::fromLatin1(o.mState)));
        auto* overlay = mTab->findChild<QQuickItem*>(QString::fromLatin1(o.mName));
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->isVisible());
        // The password box is at least 600 wide; every other box is as wide as given.
        if (std::string(o.mName) == "password")
            EXPECT_GE(overlay->property("boxWidth").toReal(), o.mWidth);
        else
            EXPECT_EQ(overlay->property("boxWidth").toReal(), o.mWidth);
        if (o.mHeight > 0)
            EXPECT_EQ(overlay->property("boxHeight").toReal(), o.mHeight);
        EXPECT_EQ(overlay->property("color").value<QColor>(), QColor::fromRgbF(0, 0, 0, 0.7));
        const QStringList shown = VisibleTexts(overlay);
        for (const QString& text : o.mTexts)
            EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " in " << shown.join('|').toStdString();
        QMetaObject::invokeMethod(mTab, "enter", Q_ARG(QVariant, QStringLiteral("Disconnected")));
    }
    // The list and the pair of keys under it.
    const QStringList tab = VisibleTexts(mTab);
    // Read with the tab back in Disconnected, so these come from the tab itself and not from an
    // overlay.
    for (const char* text :
         {"Pull settings from unit", "Push settings to unit", "Surface and Tarvex", "Enter IP address", "Connect"})
        EXPECT_TRUE(tab.contains(QString::fromLatin1(text))) << text;
}

// The System page around the tab: its colour and font, the keys at the top,
// the USB row, the touch-screen options box and the inner tabs, in the page's
// words.
TEST_F(ConnectionTab, TheSystemPagesColourAndTexts_AreItsTables)
{
    cQQuickWidgetWithOwnContext page(nullptr);
    page.setResizeMode(QQuickWidget::SizeRootObjectToView);
    page.resize(1366, 980);
    page.setSource(QUrl(QStringLiteral("qrc:/qml/SystemSetupPage.qml")));
    QQuickItem* root = page.rootObject();
    ASSERT_NE(root, nullptr);
    // The cast makes the variant hold a plain QObject pointer, the type ShowSystemPage also
    // passes.
    root->setProperty("backEnd", QVariant::fromValue(static_cast<QObject*>(&mBackEnd)));
    EXPECT_EQ(root->property("color").value<QColor>(), QColor(75, 89, 91));
    // The implicit size is the page's design size and must not follow the view, which is about
    // half as large here.
    EXPECT_EQ(root->implicitWidth(), 2732);
    EXPECT_EQ(root->implicitHeight(), 1959);
    EXPECT_EQ(root->property("fontFamily").toString(), QStringLiteral("Arial"));
    const QStringList shown = VisibleTexts(root);
    for (const char* text :
         {"Manual", "About", "Current USB Drive Location:", "Select USB Drive", "Touchscreen options", "Windowed mode",
          "Size", "Min", "Max", "Apply", "Online", "Offline"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(text))) << text << " in " << shown.join('|').toStdString();
    // The test does not set which of the two applies, so either word will do.
    EXPECT_TRUE(shown.contains(QStringLiteral("Enabled")) || shown.contains(QStringLiteral("Disabled")))
        << shown.join('|').toStdString();
}

// The touch-screen options box holds its controls: the windowed-mode key,
// the size slider with its ends' labels and Apply all lie inside its frame,
// below its title, at the page's design size and at the size the main window
// gives it on a 1920 x 1080 screen.
TEST_F(ConnectionTab, TheTouchScreenOptionsLieInsideTheirBox)
{
    for (const QSize& size : {QSize(2732, 1959), QSize(1920, 1010)})
    {
        SCOPED_TRACE(size.width());
        cQQuickWidgetWithOwnContext page(nullptr);
        QQuickItem* root = ShowSystemPage(page, size, &mBackEnd);
        ASSERT_NE(root, nullptr);
        QQuickItem* box = root->findChild<QQuickItem*>(QStringLiteral("touchscreenOptions"));
        ASSERT_NE(box, nullptr);
        // The frame is in the box's own coordinates, starting at 0,0, and each control is mapped
        // into the same ones before it is compared.
        const QRectF frame(QPointF(), box->size());
        // The title ends 89 design units down, scaled with the page's height: 89 at 1959, about
        // 45.9 at 1010.
        const qreal titleBottom = 89 * size.height() / 1959.0;
        for (const char* name : {"windowedKey", "sizeSlider", "touchscreenApply", "sizeMin", "sizeMax"})
        {
            QQuickItem* item = box->findChild<QQuickItem*>(QLatin1String(name));
            ASSERT_NE(item, nullptr) << name;
            const QRectF placed(item->mapToItem(box, QPointF()), item->size());
            EXPECT_TRUE(frame.contains(placed))
                << name << " at " << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height()
                << " in " << frame.width() << "x" << frame.height();
            EXPECT_GE(placed.top(), titleBottom) << name;
        }
    }
}

// A typed address is whole in its field on the System page of a laptop's
// screen (1366 x 768, under the window's tab bar) and of a full HD one: the
// field's height, which follows the page's height, holds the text's line,
// whose size follows the page's width.
TEST_F(ConnectionTab, ATypedAddressIsWholeInItsField_OnALaptopAndAFullHDScreen)
{
    for (const QSize& size : {QSize(1366, 735), QSize(1920, 1010)})
    {
        SCOPED_TRACE(size.width());
        cQQuickWidgetWithOwnContext page(nullptr);
        QQuickItem* root = ShowSystemPage(page, size, &mBackEnd);
        ASSERT_NE(root, nullptr);
        QQuickItem* address = nullptr;
        // Each unit row has such a field but only one is shown; a hidden one would be measured
        // without meaning anything.
        for (QQuickItem* field : NamedItems(root, QStringLiteral("addressField")))
            if (field->isVisible())
                address = field;
        ASSERT_NE(address, nullptr);
        // Fifteen characters, every group but the first two filled out. The page is drawn again
        // after it, so that the height read below belongs to this text.
        address->setProperty("text", QStringLiteral("192.168.100.200"));
        (void)page.grabFramebuffer();
        const qreal line = address->property("contentHeight").toReal();
        // What is left for the text once the paddings are taken off. The line's height follows the
        // width and this room the height, so a wide, low page is the tight case.
        const qreal room =
            address->height() - address->property("topPadding").toReal() - address->property("bottomPadding").toReal();
        // A height of 0, from a text that was not laid out, would pass the comparison below
        // without proving anything.
        EXPECT_GT(line, 0);
        EXPECT_LE(line, room) << "field " << address->height() << " high";
    }
}
