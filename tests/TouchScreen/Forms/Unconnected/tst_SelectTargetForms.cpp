// The target choices: the Tarvex form against the surface's stored target
// and a finder of its own, clean or dirty as the Part's cases say, the
// question answered and the name applied from the event loop as the
// surface's inform, names the system refuses, and the surface form storing
// its choice through the shell.

#include "cUnconnectedFixture.h"

#include "KVNet/QT/cMultiUnitFinder.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cUnitListItem.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/PopupTexts.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Keyboards/cIPKeyboardForm.h"
#include "TouchScreen/Forms/Unconnected/cSelectTargetForms.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
// The find string tells the kinds of unit apart: the default makes one that the Tarvex form lists,
// "ZEM Surface Find" one for the surface form.
sUnit Unit(const char* address, const char* name, const char* findString = "ZEM Find")
{
    sUnit unit;
    unit.mAddress = QHostAddress(QLatin1String(address));
    unit.mUnitName = QLatin1String(name);
    unit.mFindString = QLatin1String(findString);
    return unit;
}
} // namespace

class SelectTargetForms : public cUnconnectedFixture
{
protected:
    void SetUp() override
    {
        cUnconnectedFixture::SetUp();
        // The forms get the finder through the services, so it has to be set before the first form
        // is made.
        mServices.SetUnitFinder(&mFinder);
    }
    void TearDown() override
    {
        // The forms go first, while their holder, the finder and the discovery singletons are
        // still there.
        mTarvexParent.reset();
        mSurfaceParent.reset();
        mHolder.reset();
        // mFinder belongs to this class and is destroyed before the base's mServices, which would
        // otherwise keep a pointer to a dead finder.
        mServices.SetUnitFinder(nullptr);
        cUnconnectedFixture::TearDown();
    }
    // The surface, its stored target Tarvex, and the form made after it.
    cSelectTargetTarvexForm& Tarvex(const char* stored)
    {
        // The identification here only receives, so the surface object is there to hold a target
        // name without its identification having been answered.
        cSurfaceDiscoveryObject* surface = ConnectSurface(false);
        if (stored)
            surface->SetTargetDedodUriHostName(stored, false);
        // The previous form is destroyed before its successor is made, so a reference returned by
        // an earlier call is dead from here on.
        mTarvexParent.reset();
        mHolder.reset();
        mTarvexParent = std::make_unique<cSelectTargetTarvexFormParent>(mServices, true, nullptr);
        // The holder gets a plain pointer while mTarvexParent goes on owning the form, which is
        // why the form is reset ahead of the holder wherever both are dropped. The size is taken
        // from the form, so it follows the scale.
        mHolder = std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_UNIFIED, mTarvexParent.get(), mTarvexParent->size());
        mHolder->AboutToShowForm();
        return *mTarvexParent->GetSelectForm();
    }
    // The form counts as dirty when Apply is enabled. Cancel has to agree; if it does not, the
    // test fails here and Apply's state is still returned.
    static bool Dirty(const cSelectTargetFormBase& form)
    {
        const bool apply = form.GetApplyButton()->isEnabled();
        EXPECT_EQ(apply, form.GetCancelButton()->isEnabled());
        return apply;
    }
    // Selecting the row and reporting the click are separate steps, and the form's click handler
    // is called by hand. The index is the row in the list.
    static void Pick(cSelectTargetFormBase& form, int index)
    {
        form.GetUnitList()->SetIndex(index, true);
        form.UnitListItemClicked();
    }
    // Stands for typing an address and confirming it: the keyboard is filled first, because its
    // result is handed over without an address.
    static void Type(cSelectTargetFormBase& form, const char* address)
    {
        form.GetKeyboard()->SetAddress(QHostAddress(QLatin1String(address)));
        form.KeyboardResult(form.GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    }

    // Units reported to the finder stay known for the whole test, so a form made later lists them
    // too.
    cMultiUnitFinder mFinder;
    std::unique_ptr<cSelectTargetTarvexFormParent> mTarvexParent;
    std::unique_ptr<cSelectTargetSurfaceFormParent> mSurfaceParent;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(SelectTargetForms, AStoredNameOfAFoundUnitSelectsIt_AndTheFormStartsClean)
{
    // The stored unit is found second, so a form that simply selected its first row would fail.
    mFinder.SingleUnitFound(Unit("192.168.1.60", "Tarvex-B"));
    mFinder.SingleUnitFound(Unit("192.168.1.61", "Tarvex-A"));
    mFinder.SingleUnitFound(Unit("192.168.1.99", "Surface-A", "ZEM Surface Find"));
    cSelectTargetTarvexForm& form = Tarvex("Tarvex-A");
    // Two of the three units: the one with the surface's find string is left out.
    EXPECT_EQ(form.GetFoundUnits().size(), 2);
    // The cast gives null for no selection as well as for an item of another type, and the
    // assertion below stops on either.
    auto* selected = dynamic_cast<cUnitListItem*>(form.GetUnitList()->GetSelectedItem());
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->GetUnit().mUnitName, QStringLiteral("Tarvex-A"));
    EXPECT_EQ(form.GetShownTarget(), QStringLiteral("Tarvex-A"));
    EXPECT_FALSE(Dirty(form));
    EXPECT_NE(mTarvexParent->findChild<cPermissionBlockingWidget*>(), nullptr);
    EXPECT_EQ(mTarvexParent->findChild<cPermissionBlockingWidget*>()->GetPermission(), eUserPermissionConfiguration);
    EXPECT_EQ(mTarvexParent->size(), QSize(790, 520));

    // A unit found later rebuilds the list.
    mFinder.SingleUnitFound(Unit("192.168.1.62", "Tarvex-C"));
    // The form is neither made again nor told by the test; the finder's report alone has to bring
    // the third row.
    EXPECT_EQ(form.GetFoundUnits().size(), 3);
}

TEST_F(SelectTargetForms, WhatMakesTheFormDirty)
{
    mFinder.SingleUnitFound(Unit("192.168.1.61", "Tarvex-A"));
    {
        SCOPED_TRACE("stored name");
        cSelectTargetTarvexForm& form = Tarvex("Tarvex-A");
        // The unit of the stored name: its address differs from the null
        // address a name parses to.
        Pick(form, 0);
        EXPECT_TRUE(Dirty(form));
        // Cancel returns to the stored target, so each following step starts from a clean form.
        form.CancelPressed();
        EXPECT_EQ(form.GetShownTarget(), QStringLiteral("Tarvex-A"));
        EXPECT_FALSE(Dirty(form));
        Type(form, "192.168.1.61");
        EXPECT_TRUE(Dirty(form));
        form.CancelPressed();
        // The settings report a text: the same text (null = null) is clean,
        // another case is not.
        form.TarvexIPSettingsChanged(QStringLiteral("Tarvex-A"));
        EXPECT_FALSE(Dirty(form));
        form.TarvexIPSettingsChanged(QStringLiteral("tarvex-a"));
        // Neither text parses as an address, so the addresses are equal and the texts decide, with
        // case taken into account.
        EXPECT_TRUE(Dirty(form));
    }
    {
        SCOPED_TRACE("stored address");
        // Here the stored text parses as an address, so typing the same one, .70, changes nothing,
        // while .71 does.
        cSelectTargetTarvexForm& form = Tarvex("192.168.1.70");
        Type(form, "192.168.1.70");
        EXPECT_FALSE(Dirty(form));
        Type(form, "192.168.1.71");
        EXPECT_TRUE(Dirty(form));
    }
}

TEST_F(SelectTargetForms, WithNoUnitFoundTheKeyboardGetsANullAddressForAName)
{
    cSelectTargetTarvexForm& form = Tarvex("Tarvex-A");
    // The stored name alone selects nothing; a row needs a unit that was found.
    EXPECT_EQ(form.GetUnitList()->GetSelectedItem(), nullptr);
    // Filled with a real address first, so that the check below proves that opening the keyboard
    // replaced it. A keyboard that was empty from the start would prove nothing.
    form.GetKeyboard()->SetAddress(QHostAddress(QStringLiteral("10.0.0.1")));
    form.ShowIPAddressKeyboard();
    EXPECT_TRUE(form.GetKeyboard()->GetAddress().isNull() ||
                form.GetKeyboard()->GetAddress() == QHostAddress(QStringLiteral("0.0.0.0")));
    // Closing the keyboard without a result must leave the target as it was.
    form.KeyboardResult(form.GetKeyboard(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_FALSE(Dirty(form));
}

TEST_F(SelectTargetForms, OKHidesTheFormAndTheNameGoesToTheSurfaceFromTheEventLoop)
{
    // The only unit found is not the stored one, so row 0 is a real change of target.
    mFinder.SingleUnitFound(Unit("192.168.1.62", "Tarvex-C"));
    cSelectTargetTarvexForm& form = Tarvex("Tarvex-A");
    cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    cProbeObject listener("Host Name Listener", 8);
    Subscribe(*surface, listener, PARAMETER_BASE, cSurfaceDiscoveryObjectBase::P_DEDODURI_HOST_NAME);
    // Drops whatever the subscription itself may have brought, so that the count below covers the
    // new name only.
    listener.ClearReceived();
    // isVisible is true only while the parents are shown too, so without this the check for the
    // hidden form would pass for the wrong reason.
    mHolder->show();
    Pick(form, 0);

    form.ApplyPressed();
    cPopupMessage* question = form.GetSetTargetPopup();
    EXPECT_TRUE(question->IsDisplaying());
    EXPECT_EQ(PopupTexts::Title(question), QStringLiteral("Set target Tarvex"));
    EXPECT_EQ(PopupTexts::Lines(question),
              (QStringList{"This will restart the desk!", "If using an IP address please ensure that",
                           "it matches the IP address of your Tarvex.", "Continue?"}));
    EXPECT_EQ(PopupTexts::ButtonLabels(question), (QStringList{"OK", "Cancel"}));
    // The answer goes to the parent form, and the effect is checked on the select form inside it.
    // Without an OK the form stays up and keeps the choice.
    mTarvexParent->ActionPopupResult(question, MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(Dirty(form));

    mTarvexParent->ActionPopupResult(question, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_FALSE(form.isVisible());
    // Pumping alone must bring nothing, because the name still waits in Qt's event loop.
    // processEvents applies it, and the second Pump delivers the inform to the listener.
    Pump();
    EXPECT_TRUE(listener.Received().empty());
    QCoreApplication::processEvents();
    Pump();
    ASSERT_EQ(listener.Received().size(), 1u);
    const cKVNetMessage& inform = listener.Received().front();
    // Ten bytes: a leading 1, the eight characters of the name and a closing zero. The length is
    // given explicitly because a QByteArray made from the bare literal would end before that zero.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(inform.Data()), inform.mLength),
              QByteArray("\x01Tarvex-C\0", 10));
    EXPECT_STREQ(surface->GetTargetDedodUriHostName(), "Tarvex-C");
    // Once the name is applied, the form offers no further choice of address, and Apply and Cancel
    // are off as well.
    EXPECT_FALSE(form.GetAddressButton()->isEnabled());
    EXPECT_FALSE(Dirty(form));
}

TEST_F(SelectTargetForms, NamesTheSystemRefusesNeverReachTheQuestion)
{
    // One name with a slash and one of 17 characters, each with a proper address, so the name
    // alone is the ground for refusal.
    mFinder.SingleUnitFound(Unit("192.168.1.63", "bad/name"));
    mFinder.SingleUnitFound(Unit("192.168.1.64", "a-unit-name-of-17"));
    cSelectTargetTarvexForm& form = Tarvex("Tarvex-A");
    for (int index : {0, 1})
    {
        // A new capture for each turn, so the first refusal cannot stand in for the second.
        cTraceCapture trace;
        Pick(form, index);
        // Without a pending change the question might stay away for another reason than the name.
        ASSERT_TRUE(Dirty(form));
        form.ApplyPressed();
        EXPECT_FALSE(form.GetSetTargetPopup()->IsDisplaying()) << index;
        EXPECT_TRUE(trace.Contains("refused")) << index;
    }
    // Sixteen characters pass and seventeen do not. An empty name, a slash and a tab are refused,
    // while a dotted address passes as a name does.
    const std::pair<const char*, bool> names[] = {
        {"Tarvex-A", true},           {"192.168.1.70", true}, {"exactly-16-chars", true}, {"", false},
        {"a-unit-name-of-17", false}, {"bad/name", false},    {"tab\there", false},
    };
    for (const auto& [name, valid] : names)
        EXPECT_EQ(cSelectTargetFormBase::IsValidTarget(QByteArray(name)), valid) << name;
}

TEST_F(SelectTargetForms, TheSurfaceFormStoresItsChoiceThroughTheShell)
{
    // The form reads its stored target from the shell, so this is set before the form is made.
    mShell.mTargetSurface = "192.168.1.80";
    mFinder.SingleUnitFound(Unit("192.168.1.81", "Surface-B", "ZEM Surface Find"));
    mFinder.SingleUnitFound(Unit("192.168.1.80", "Surface-A", "ZEM Surface Find"));
    auto* parent = new cSelectTargetSurfaceFormParent(mServices, nullptr);
    mSurfaceParent.reset(parent);
    cSelectTargetSurfaceForm& form = *parent->GetSelectForm();
    // This form has no holder to announce it, so the test itself makes it take up the stored
    // target and fill its list.
    form.CancelPressed();
    form.PopulateUnitsList();
    auto* selected = dynamic_cast<cUnitListItem*>(form.GetUnitList()->GetSelectedItem());
    ASSERT_NE(selected, nullptr);
    // The stored target is an address, .80, so the row is found by the unit's address here and not
    // by its name. It is also the second row, not the first.
    EXPECT_EQ(selected->GetUnit().mUnitName, QStringLiteral("Surface-A"));
    EXPECT_FALSE(Dirty(form));
    EXPECT_EQ(form.pos(), QPoint(0, 100));

    // Row 0 is Surface-B, which was found first.
    Pick(form, 0);
    EXPECT_TRUE(Dirty(form));
    form.ApplyPressed();
    EXPECT_EQ(PopupTexts::Title(form.GetSetTargetPopup()), QStringLiteral("Set target Surface"));
    EXPECT_EQ(PopupTexts::Lines(form.GetSetTargetPopup()), QStringList{"This will restart the application. Continue?"});
    EXPECT_EQ(PopupTexts::ButtonLabels(form.GetSetTargetPopup()), (QStringList{"OK", "Cancel"}));
    parent->ActionPopupResult(form.GetSetTargetPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    // As with the Tarvex form, the choice is applied from the event loop, so the recorder is read
    // only after this.
    QCoreApplication::processEvents();
    // Comparing the whole vector shows a single store, and that the unit's name was handed over
    // rather than its address, .81.
    EXPECT_EQ(mShell.mTargetSurfaces, std::vector<QByteArray>{"Surface-B"});
}

// Both forms as the screens show them, a unit picked so that Apply and
// Cancel are lit: the Tarvex form scaled with its parent, the surface form
// at its design size.
TEST_F(SelectTargetForms, BothFormsInTheirPlaces_WithPictures)
{
    // Two units of each kind, so that picking row 1 differs from the stored first one and lights
    // both keys.
    mFinder.SingleUnitFound(Unit("192.168.1.61", "Tarvex-A"));
    mFinder.SingleUnitFound(Unit("192.168.1.62", "Tarvex-B"));
    mFinder.SingleUnitFound(Unit("192.168.1.80", "Surface-A", "ZEM Surface Find"));
    mFinder.SingleUnitFound(Unit("192.168.1.81", "Surface-B", "ZEM Surface Find"));
    // A key's frame carries its colour (green for Apply, red for Cancel): the
    // most coloured of the first pixels in from its left edge, half-way down.
    const auto frame = [](const QImage& shot, const QWidget* key, const QWidget* holder) {
        // The picture is of the holder, so the key's edge has to be in the holder's coordinates.
        const QPoint edge = key->mapTo(holder, QPoint(0, key->height() / 2));
        QColor most;
        // Below any possible spread, so the first pixel is taken even when it is a pure grey with
        // spread 0.
        int mostSpread = -1;
        for (int dx = 0; dx < 4; ++dx)
        {
            const QColor c = shot.pixelColor(edge + QPoint(dx, 0));
            // The distance between the strongest and the weakest channel: (30, 200, 40) gives 170,
            // while (90, 90, 90) gives 0.
            const int spread = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            if (spread > mostSpread)
            {
                most = c;
                mostSpread = spread;
            }
        }
        return most;
    };
    for (const double s : {1.0, 1.5})
    {
        SCOPED_TRACE(s);
        // Comes before the form is made, so that its widgets and pictures are built at this scale.
        SetScale(s);
        // The scaling cuts fractions off.
        const auto at = [s](int x, int y, int w, int h) {
            // At 1.5 the panel's 7 becomes 10.5 and is cut to 10, where rounding would give 11.
            return QRect(int(x * s), int(y * s), int(w * s), int(h * s));
        };
        cSelectTargetTarvexForm& form = Tarvex("Tarvex-A");
        Pick(form, 1);
        ASSERT_TRUE(Dirty(form));
        // The parent's size is rounded rather than cut, which makes no difference at these scales:
        // 1.5 gives exactly 1185 by 780.
        EXPECT_EQ(mTarvexParent->size(), QSize(qRound(790 * s), qRound(520 * s)));
        EXPECT_EQ(form.GetPanel()->geometry(), at(7, 7, 756, 488));
        EXPECT_EQ(form.GetAddressButton()->geometry(), at(300, 50, 170, 30));
        EXPECT_EQ(form.GetUnitList()->geometry(), at(285, 110, 200, 230));
        EXPECT_EQ(form.GetApplyButton()->geometry(), at(275, 370, 100, 30));
        EXPECT_EQ(form.GetCancelButton()->geometry(), at(395, 370, 100, 30));
        mHolder->show();
        const QImage shot = mHolder->grab().toImage();
        const QColor apply = frame(shot, form.GetApplyButton(), mHolder.get());
        const QColor cancel = frame(shot, form.GetCancelButton(), mHolder.get());
        EXPECT_GT(apply.green(), apply.red() + 40) << ColourProbe::Describe(apply);
        EXPECT_GT(cancel.red(), cancel.green() + 40) << ColourProbe::Describe(cancel);
        // The point is replaced to keep it out of the picture's name: the two turns save "_1" and
        // "_1_5".
        EXPECT_TRUE(Gallery::Save(shot, QStringLiteral("Unconnected"),
                                  QStringLiteral("SelectTargetTarvex_%1").arg(QString::number(s).replace('.', '_'))));
        // The form goes before the next SetScale deletes the graphics factories.
        mTarvexParent.reset();
        mHolder.reset();
    }

    SetScale(1.0);
    mShell.mTargetSurface = "192.168.1.80";
    mSurfaceParent = std::make_unique<cSelectTargetSurfaceFormParent>(mServices, nullptr);
    cSelectTargetSurfaceForm& surface = *mSurfaceParent->GetSelectForm();
    surface.CancelPressed();
    surface.PopulateUnitsList();
    Pick(surface, 1);
    ASSERT_TRUE(Dirty(surface));
    EXPECT_EQ(mSurfaceParent->size(), QSize(350, 490));
    // The form starts at 100 and is 390 high, so it reaches the parent's lower edge at 490. The
    // list, 300 high from 90, likewise ends at the form's own lower edge.
    EXPECT_EQ(surface.geometry(), QRect(0, 100, 350, 390));
    EXPECT_EQ(surface.GetAddressButton()->geometry(), QRect(0, 30, 200, 30));
    EXPECT_EQ(surface.GetUnitList()->geometry(), QRect(0, 90, 200, 300));
    EXPECT_EQ(surface.GetApplyButton()->geometry(), QRect(250, 30, 100, 30));
    EXPECT_EQ(surface.GetCancelButton()->geometry(), QRect(250, 90, 100, 30));
    mSurfaceParent->show();
    // There is no holder here, so the parent form is both what is grabbed and what the key's
    // position is mapped to.
    const QImage shot = mSurfaceParent->grab().toImage();
    const QColor apply = frame(shot, surface.GetApplyButton(), mSurfaceParent.get());
    EXPECT_GT(apply.green(), apply.red() + 40) << ColourProbe::Describe(apply);
    EXPECT_TRUE(Gallery::Save(shot, QStringLiteral("Unconnected"), QStringLiteral("SelectTargetSurface")));
}
