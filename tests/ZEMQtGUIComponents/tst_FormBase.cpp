/*
 * Checks how forms, their holders and the menu handler place, show, hide and replace one another.
 * Recording forms log the show and hide calls they get, and a small two-form handler builds its
 * holders on demand, so a test can tell from a string or a null pointer whether a change has
 * happened. Tests mostly drive a holder through AboutToShowForm and AboutToHideForm, then compare
 * parents, geometry, stacking order and trace text. A holder owns its form through Qt parenthood,
 * and forms reach the dialog's global layer and other services through what is attached to them or
 * their holder.
 */
#include "FormTestSupport.h"

#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/cChangeMenuLayerWrapper.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QtTest/QTest>

#include <memory>

using namespace FormTest;

namespace FormBaseTestDetail
{
// Records the show and hide calls that reach it.
class cRecordingForm : public cFormBase
{
public:
    // The name becomes the object name, which the trace messages quote, so tests can match it in
    // the text.
    explicit cRecordingForm(QWidget* parent = nullptr, const char* name = "RecordingForm")
        : cFormBase(parent)
    {
        setObjectName(name);
    }
    void AboutToShowForm() override
    {
        // The call is noted and then passed to the base, so the form still behaves as an ordinary
        // one while it is being watched.
        mCalls += "show;";
        cFormBase::AboutToShowForm();
    }
    void AboutToHideForm() override
    {
        mCalls += "hide;";
        cFormBase::AboutToHideForm();
    }
    // Gives tests a public way to hand the form its context menu.
    void InstallMenu(cStandInContextMenu* menu) { SetContextMenu(menu); }
    // Calls are appended, so the string proves both number and order: "hide;show;" is one hide
    // followed by one show. Tests clear it to leave out calls made while setting up.
    std::string mCalls;
};

// Holds the form change back until the user agrees.
class cAskingForm : public cRecordingForm
{
public:
    using cRecordingForm::cRecordingForm;
    // Stores the request and does not answer it, so the handler stays on the current form until
    // Agree is called.
    void FormCanClose(cMenuHandlerBase* handler, int index) override
    {
        mPendingHandler = handler;
        mPendingIndex = index;
    }
    // Completes the change by calling SetCurrentForm on the stored handler. Before a request has
    // come in the handler is null and nothing happens, so the initial index of -1 is not passed
    // on.
    void Agree()
    {
        if (mPendingHandler)
            mPendingHandler->SetCurrentForm(static_cast<unsigned char>(mPendingIndex));
    }
    cMenuHandlerBase* mPendingHandler = nullptr;
    int mPendingIndex = -1;
};

// Being both a widget and a help-linked object, it can be found by a dynamic_cast from QWidget,
// which fails for a plain widget.
class cHelpWidget : public QWidget, public cHelpLinkedObject
{
public:
    explicit cHelpWidget(const char* key) { mHelpKey = key; }
};

// Two forms, index 0 and 1, each in its own 790 x 600 holder.
class cTwoFormHandler : public cMenuHandlerBase
{
public:
    explicit cTwoFormHandler(cMenuHandlerParent* parent, bool askingFirst = false)
        : cMenuHandlerBase(parent, TOUCH_SCREEN_TYPE_UNIFIED)
        , mAskingFirst(askingFirst)
    {
    }
    // Deletes the holders built here except the current one, which this destructor leaves alone.
    // An entry is null if its form was never requested.
    ~cTwoFormHandler() override
    {
        for (cFormHolder* holder : mHolders)
            if (holder && holder != mCurrentFormHolder)
                delete holder;
    }
    // Builds a holder the first time its index is requested and returns the same one afterwards. A
    // test can therefore read a null entry in mHolders as proof that the change has not taken
    // place.
    cFormHolder* GetCurrentForm() override
    {
        // Requests above 1 are clamped, so 5 would give the second form.
        const int index = mRequestedForm > 1 ? 1 : mRequestedForm;
        if (!mHolders[index])
        {
            // Just the form at index 0 can be an asking one. The form at index 1 is a plain
            // recording form in either case.
            cRecordingForm* form = (index == 0 && mAskingFirst) ? new cAskingForm(nullptr, "AskingForm")
                                                                : new cRecordingForm(nullptr, "RecordingForm");
            mForms[index] = form;
            mHolders[index] = new cFormHolder(mTouchScreenType, form, QSize(790, 600));
        }
        return mHolders[index];
    }
    void ResetStateToDefault() override {}
    cFormHolder* mHolders[2] = {nullptr, nullptr};
    cRecordingForm* mForms[2] = {nullptr, nullptr};
    bool mAskingFirst;
};
} // namespace FormBaseTestDetail

using namespace FormBaseTestDetail;

class FormBase : public cFormTest
{
protected:
    // A form in a 790 x 600 holder, shown.
    void MakeShownForm()
    {
        mForm = new cRecordingForm;
        mHolder.reset(new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(790, 600)));
        // Services are attached before the form is shown, so they are in place when the show call
        // reaches it.
        cUIServices::Attach(mHolder.get(), &mServices);
        mHolder->show();
        mHolder->AboutToShowForm();
        // Drops the "show;" of the set-up, so a test starts from an empty record.
        mForm->mCalls.clear();
    }
    // Not owned here: the holder is the form's parent and deletes it.
    cRecordingForm* mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(FormBase, LocalLayer_AddedTwice_OneRecordAtTheEndWithTheSecondPlace)
{
    MakeShownForm();
    QWidget first, second;
    mForm->AddToLocalLayer(&first, QRect(10, 10, 50, 50), UI_LAYER_13, false);
    mForm->AddToLocalLayer(&second, QRect(20, 20, 50, 50), UI_LAYER_5, false);
    mForm->AddToLocalLayer(&first, QRect(100, 120, 60, 40), UI_LAYER_14, false);

    // Adding a widget again replaces its record and moves it to the end. After adding first,
    // second, first, the list reads second, first, with the later rectangle and layer.
    const QList<sLayeredWidgetDetail> records = mForm->GetLocalLayerWidgets();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.at(0).mWidget, &second);
    EXPECT_EQ(records.at(1).mWidget, &first);
    EXPECT_EQ(records.at(1).mGeometry, QRect(100, 120, 60, 40));
    EXPECT_EQ(records.at(1).mLayer, UI_LAYER_14);
    // Placed again on the holder at the new rectangle.
    EXPECT_EQ(first.parentWidget(), mHolder.get());
    EXPECT_EQ(first.geometry(), QRect(100, 120, 60, 40));
    EXPECT_TRUE(first.isVisible());
    mForm->RemoveFromLocalLayer(&first);
    mForm->RemoveFromLocalLayer(&second);
    // Detached so that neither the form nor the holder still counts these stack objects as
    // children when they go out of scope.
    first.setParent(nullptr);
    second.setParent(nullptr);
}

TEST_F(FormBase, LocalLayer_HiddenFormParksWidgetsAndShowPlacesThemInOrder)
{
    MakeShownForm();
    mHolder->AboutToHideForm();
    auto* a = new QWidget;
    auto* b = new QWidget;
    mForm->AddToLocalLayer(a, QRect(0, 0, 10, 10), UI_LAYER_13, false);
    // With the form hidden, the widget is parked as a hidden child of the form. The next show
    // moves it to the holder.
    EXPECT_EQ(a->parentWidget(), mForm);
    EXPECT_TRUE(a->isHidden());

    mHolder->AboutToShowForm();
    EXPECT_EQ(a->parentWidget(), mHolder.get());
    EXPECT_TRUE(a->isVisible());

    mForm->AddToLocalLayer(b, QRect(5, 5, 10, 10), UI_LAYER_13, false);
    mHolder->AboutToHideForm();
    EXPECT_TRUE(a->isHidden());
    EXPECT_TRUE(b->isHidden());
    EXPECT_EQ(b->parentWidget(), mForm);
    ASSERT_EQ(mForm->GetLocalLayerWidgets().size(), 2);

    mHolder->AboutToShowForm();
    // Same layer: the one added first lies below.
    const QObjectList children = mHolder->children();
    // Qt stacks sibling widgets in the order of children(), later ones on top, so the smaller
    // index is the lower widget.
    EXPECT_LT(children.indexOf(a), children.indexOf(b));
    EXPECT_EQ(b->geometry(), QRect(5, 5, 10, 10));
    EXPECT_TRUE(b->isVisible());
}

TEST_F(FormBase, LocalLayer_WidgetDeletedWhileListedDropsOut)
{
    MakeShownForm();
    auto* popup = new QWidget;
    mForm->AddToLocalLayer(popup, QRect(0, 0, 10, 10), UI_LAYER_13, false);
    mHolder->AboutToHideForm();
    // Deleted while parked. Had its record stayed in the list, the next show would place a widget
    // that no longer exists.
    delete popup;
    mHolder->AboutToShowForm();
    EXPECT_TRUE(mForm->GetLocalLayerWidgets().isEmpty());
    EXPECT_EQ(mForm->GetLinkedChild(), nullptr);
}

TEST_F(FormBase, LayerRequests_WithoutHolder_AreRefusedWithATrace)
{
    cRecordingForm form(nullptr, "LonelyForm");
    QWidget widget;
    widget.setObjectName("Lost");
    cTraceCapture trace;
    form.AddToLocalLayer(&widget, QRect(), UI_LAYER_13, false);
    form.RemoveFromLocalLayer(&widget);
    form.AddToGlobalLayer(&widget, QRect(), UI_LAYER_13, false);
    form.RemoveFromGlobalLayer(&widget);
    // The fifth request passes a null widget. Four errors are counted below, so this one adds
    // none.
    form.AddToLocalLayer(nullptr, QRect(), UI_LAYER_13, false);
    EXPECT_TRUE(trace.Contains("\"Lost\" - Request to AddToLocalLayer when mFormHolder is NULL in \"LonelyForm\""));
    EXPECT_TRUE(
        trace.Contains("\"Lost\" - Request to RemoveFromLocalLayer when mFormHolder is NULL in \"LonelyForm\""));
    EXPECT_TRUE(trace.Contains("Request to AddToGlobalLayer when mFormHolder is NULL"));
    EXPECT_TRUE(trace.Contains("Request to RemoveFromGlobalLayer when mFormHolder is NULL"));
    EXPECT_EQ(trace.CountPrinted("ERROR"), 4);
    EXPECT_TRUE(form.GetLocalLayerWidgets().isEmpty());
}

TEST_F(FormBase, Blocking_ReleasesTheExternalController)
{
    MakeShownForm();
    QWidget popup;
    mForm->AddToLocalLayer(&popup, QRect(0, 0, 10, 10), UI_LAYER_13, false);
    EXPECT_EQ(mController.mReleases, 0);
    mForm->RemoveFromLocalLayer(&popup);
    // The last argument makes the widget blocking. The count goes from 0 to 1 here and to 2 when
    // the form hides, while the same widget added with false released nothing.
    mForm->AddToLocalLayer(&popup, QRect(0, 0, 10, 10), UI_LAYER_13, true);
    EXPECT_EQ(mController.mReleases, 1);
    mHolder->AboutToHideForm();
    EXPECT_EQ(mController.mReleases, 2);
    popup.setParent(nullptr);
}

TEST_F(FormBase, ContextMenu_ClosedByAPopupReopensButOneTheUserClosedStaysClosed)
{
    MakeShownForm();
    auto* menu = new cStandInContextMenu(mForm);
    mForm->InstallMenu(menu);
    mForm->SetContextMenuEnabled(true);
    menu->RequestOpen();
    // Opening requests made so far are taken as the baseline, so the checks below count only the
    // reopenings.
    const int opens = menu->mOpenRequests;

    QWidget popup;
    // A popup closes the open menu; removing it reopens the menu.
    mForm->AddToLocalLayer(&popup, QRect(0, 0, 10, 10), UI_LAYER_13, false);
    EXPECT_TRUE(menu->IsClosed());
    // One forced close: the form shut the menu itself, and such a menu is opened again once the
    // popup is gone.
    EXPECT_EQ(menu->mForceCloses, 1);
    mForm->RemoveFromLocalLayer(&popup);
    EXPECT_FALSE(menu->IsClosed());
    EXPECT_EQ(menu->mOpenRequests, opens + 1);

    // Closed by the form on hide: reopens on show.
    mHolder->AboutToHideForm();
    EXPECT_TRUE(menu->IsClosed());
    mHolder->AboutToShowForm();
    EXPECT_FALSE(menu->IsClosed());
    EXPECT_EQ(menu->mOpenRequests, opens + 2);

    // Closed by the user: stays closed across hide and show.
    menu->mClosed = true;
    mHolder->AboutToHideForm();
    mHolder->AboutToShowForm();
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_EQ(menu->mOpenRequests, opens + 2);

    // A menu destroyed first is forgotten.
    delete menu;
    EXPECT_EQ(mForm->GetContextMenu(), nullptr);
    // Adding and removing a popup would close and reopen a menu. This pair has no check of its
    // own: it must simply run without touching the deleted one.
    mForm->AddToLocalLayer(&popup, QRect(0, 0, 10, 10), UI_LAYER_13, false);
    mForm->RemoveFromLocalLayer(&popup);
    popup.setParent(nullptr);
}

TEST_F(FormBase, GetLinkedChild_FollowsTheHighestHelpLinkedLocalWidget)
{
    MakeShownForm();
    auto* child = new cRecordingForm(mForm, "Child");
    mForm->AddChildForm(child);
    // With no local layer widgets, the answer is the active child form.
    EXPECT_EQ(mForm->GetLinkedChild(), static_cast<cHelpLinkedObject*>(child));

    struct sCase
    {
        const char* mName;
        std::vector<std::pair<int, bool>> mWidgets; // layer, help-linked
        int mExpected;                              // index into the widgets, -1 null
    };
    // The help-linked widget on the highest layer wins, and on equal layers the one added first.
    // In the third case the plain widget on layer 15 is passed over for the one on 13. In the
    // last, a plain widget alone is enough to keep the child form from being asked.
    const sCase cases[] = {
        {"layers 13 and 14: 14", {{13, true}, {14, true}}, 1},
        {"one layer: the first added", {{13, true}, {13, true}}, 0},
        {"plain widget above: the help-linked one", {{13, true}, {15, false}}, 0},
        {"only plain widgets: null, child not asked", {{13, false}}, -1},
    };
    for (const sCase& c : cases)
    {
        std::vector<std::unique_ptr<QWidget>> widgets;
        for (const auto& w : c.mWidgets)
        {
            widgets.emplace_back(w.second ? static_cast<QWidget*>(new cHelpWidget("key")) : new QWidget);
            mForm->AddToLocalLayer(widgets.back().get(), QRect(0, 0, 5, 5), static_cast<eUILayer>(w.first), false);
        }
        cHelpLinkedObject* expected =
            c.mExpected < 0 ? nullptr : dynamic_cast<cHelpLinkedObject*>(widgets.at(c.mExpected).get());
        EXPECT_EQ(mForm->GetLinkedChild(), expected) << c.mName;
        for (auto& w : widgets)
        {
            // Taken out before the next case, otherwise these widgets would take part in its
            // answer.
            mForm->RemoveFromLocalLayer(w.get());
            w->setParent(nullptr);
        }
    }
}

TEST_F(FormBase, ChildForms_HiddenSwitchInformsNobodyAndRemovalClearsTheActiveChild)
{
    MakeShownForm();
    auto* first = new cRecordingForm(mForm, "First");
    auto* second = new cRecordingForm(mForm, "Second");
    mForm->AddChildForm(first);
    mForm->AddChildForm(second);
    // The first child added becomes the active one, and adding another does not displace it.
    EXPECT_EQ(mForm->GetActiveChildForm(), first);
    EXPECT_EQ(second->GetFormHolder(), mHolder.get());
    EXPECT_EQ(first->mCalls, "");

    // On screen: the old child hides, the new one shows.
    mForm->UpdateActiveChildAndInform(second);
    EXPECT_EQ(first->mCalls, "hide;");
    EXPECT_EQ(second->mCalls, "show;");

    // Hidden: switched without a call.
    mHolder->AboutToHideForm();
    // Hiding the holder may itself have recorded a call, so both strings start empty before the
    // switch.
    first->mCalls.clear();
    second->mCalls.clear();
    mForm->UpdateActiveChildAndInform(first);
    EXPECT_EQ(mForm->GetActiveChildForm(), first);
    EXPECT_EQ(first->mCalls, "");
    EXPECT_EQ(second->mCalls, "");

    mForm->RemoveChildForm(first);
    // Removing the active child leaves the place empty although the second form is still listed.
    // The next form added fills it, which is why the third becomes active below.
    EXPECT_EQ(mForm->GetActiveChildForm(), nullptr);
    EXPECT_EQ(first->GetFormHolder(), nullptr);
    mForm->RemoveChildForm(first); // not listed: left alone
    auto* third = new cRecordingForm(mForm, "Third");
    mForm->AddChildForm(third);
    EXPECT_EQ(mForm->GetActiveChildForm(), third);
}

TEST_F(FormBase, TouchScreenTypeTags)
{
    struct sCase
    {
        int mType;
        const char* mTag;
    };
    const sCase cases[] = {{0, "Pr"}, {1, "Se"}, {2, "Un"}, {3, "Ex"}, {4, ""}};
    for (const sCase& c : cases)
    {
        cFormBaseTouchScreenTypeAware form(static_cast<eTouchScreenType>(c.mType), nullptr);
        // A fresh capture for each type, so the trace of one case cannot satisfy another. Types 0
        // to 3 must stay silent, and 4 gives an empty tag and the message.
        cTraceCapture trace;
        EXPECT_STREQ(form.GetTouchScreenTypeString(), c.mTag) << c.mType;
        EXPECT_EQ(trace.Contains("Unknown touchscreen type"), c.mType == 4) << c.mType;
    }
}

TEST_F(FormBase, Form_WithoutOverride_NeverHoldsBackATabChange)
{
    cRecordingForm form;
    // Called through the base class pointer, so it is the virtual default that answers.
    cTabLinkedObject* page = &form;
    EXPECT_TRUE(page->TabCanClose());
}

// A control that paints its whole area itself.
class cOpaqueControl : public QWidget
{
public:
    explicit cOpaqueControl(QWidget* parent)
        : QWidget(parent)
    {
        // Tells Qt that the control covers its whole area and needs no background painted first,
        // so paintEvent has to fill the full rectangle.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::blue); }
};

// The form shows what lies behind it and draws its controls as they draw
// themselves: not through the style-sheet style, which would give each of
// its widgets a style, a palette and rule caches of its own and take the
// opaque painting from the controls that paint their whole area.
TEST_F(FormBase, Form_DrawsNoBackgroundAndLeavesItsControlsTheirOwnPainting)
{
    QWidget behind;
    // Without this the widget would not fill itself with the red of its palette.
    behind.setAutoFillBackground(true);
    QPalette red = behind.palette();
    red.setColor(QPalette::Window, Qt::red);
    behind.setPalette(red);
    behind.resize(60, 40);
    auto* form = new cRecordingForm(&behind);
    form->setGeometry(0, 0, 60, 40);
    auto* control = new cOpaqueControl(form);
    control->setGeometry(30, 0, 30, 40);
    auto* container = new QWidget(form);
    container->setGeometry(0, 20, 30, 20);
    behind.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&behind));

    // The control covers the right half and the container the lower left quarter. Pixel (10, 10)
    // lies on the bare form, (10, 30) on the container and (45, 20) on the control. Red at the
    // first two means neither form nor container painted over what is behind.
    const QImage shown = behind.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(10, 10)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(10, 30)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(45, 20)), QColor(Qt::blue));
    EXPECT_TRUE(control->testAttribute(Qt::WA_OpaquePaintEvent));
    // The style is recognised by its class name, because QStyleSheetStyle is internal to Qt and
    // cannot be named as a type here.
    for (const QWidget* widget : {static_cast<QWidget*>(form), static_cast<QWidget*>(control), container})
        EXPECT_STRNE(widget->style()->metaObject()->className(), "QStyleSheetStyle")
            << widget->objectName().toStdString();
}

class FormHolder : public cFormTest
{
};

TEST_F(FormHolder, Construction_ReachesExistingChildren)
{
    auto* form = new cRecordingForm;
    auto* child = new cRecordingForm(form, "Child");
    auto* grandChild = new cRecordingForm(child, "GrandChild");
    // The tree is built from the bottom up before there is a holder, so the holder has to reach
    // two levels down when it is constructed.
    child->AddChildForm(grandChild);
    form->AddChildForm(child);
    cFormHolder holder(TOUCH_SCREEN_TYPE_UNIFIED, form, QSize(790, 600));
    EXPECT_EQ(form->GetFormHolder(), &holder);
    EXPECT_EQ(child->GetFormHolder(), &holder);
    EXPECT_EQ(grandChild->GetFormHolder(), &holder);
    EXPECT_EQ(form->parentWidget(), &holder);
}

TEST_F(FormHolder, LocalWidgetsClipToTheHolderAndGlobalOnesCoverTheDialog)
{
    cStandInDialog dialog;
    mServices.SetGlobalLayer(&dialog);
    cUIServices::Attach(&dialog, &mServices);
    cTwoFormHandler handler(&dialog);
    handler.SetCurrentForm(0);
    dialog.show();
    cFormBase* form = handler.mForms[0];

    QWidget local, global;
    form->AddToLocalLayer(&local, QRect(700, 500, 200, 200), UI_LAYER_13, false);
    form->AddToGlobalLayer(&global, QRect(900, 600, 100, 100), UI_LAYER_13, false);
    EXPECT_EQ(local.parentWidget(), handler.mHolders[0]);
    EXPECT_EQ(global.parentWidget(), &dialog);
    // The visible part of the local widget ends at the holder's edge.
    EXPECT_EQ(local.visibleRegion().boundingRect(), QRect(0, 0, 90, 100));
    // This widget starts at (900, 600), wholly outside the holder's area, and still shows in full
    // because its parent is the dialog.
    EXPECT_EQ(global.visibleRegion().boundingRect(), QRect(0, 0, 100, 100));
    ASSERT_EQ(dialog.mGlobalAdds.size(), 1u);

    // Global widgets stay when the form hides.
    handler.mHolders[0]->AboutToHideForm();
    EXPECT_TRUE(global.isVisible());
    form->RemoveFromGlobalLayer(&global);
    EXPECT_TRUE(global.isHidden());
    // Removal hides the widget and hands it back to the form as a child.
    EXPECT_EQ(global.parentWidget(), form);
    local.setParent(nullptr);
    global.setParent(nullptr);
}

TEST_F(FormHolder, GlobalRequests_WithoutDialog_AreTracedAndDropped)
{
    auto* form = new cRecordingForm;
    // Neither form nor holder has services attached. The form does have a holder, so the message
    // names the missing dialog and not a missing holder.
    cFormHolder holder(TOUCH_SCREEN_TYPE_UNIFIED, form, QSize(790, 600));
    QWidget widget;
    cTraceCapture trace;
    form->AddToGlobalLayer(&widget, QRect(0, 0, 5, 5), UI_LAYER_13, false);
    holder.PublicRemoveFromGlobalLayer(&widget);
    EXPECT_TRUE(trace.Contains("Request to AddToGlobalLayer when user interface dialog is NULL"));
    EXPECT_TRUE(trace.Contains("Request to RemoveFromGlobalLayer when user interface dialog is NULL"));
    widget.setParent(nullptr);
}

TEST_F(FormHolder, TheGlobalLayerComesFromTheFormsServices_AndAFormDeletedFirstIsNoLongerReached)
{
    cStandInDialog dialog;
    mServices.SetGlobalLayer(&dialog);
    auto* form = new cRecordingForm;
    cUIServices::Attach(form, &mServices);
    // No parent: only the form has services.
    cFormHolder holder(TOUCH_SCREEN_TYPE_UNIFIED, form, QSize(790, 600));
    QWidget widget;
    form->AddToGlobalLayer(&widget, QRect(0, 0, 5, 5), UI_LAYER_13, false);
    // Comparing the whole list checks that there was one add and that it was this widget.
    EXPECT_EQ(dialog.mGlobalAdds, std::vector<QWidget*>{&widget});

    // The holder must notice that its form is gone. The show and hide calls then have no form to
    // reach, and the dialog can no longer be found, although it still exists, because it was known
    // through the form's services.
    delete form;
    EXPECT_EQ(holder.GetForm(), nullptr);
    holder.AboutToShowForm();
    holder.AboutToHideForm();
    cTraceCapture trace;
    holder.PublicRemoveFromGlobalLayer(&widget);
    EXPECT_TRUE(trace.Contains("Request to RemoveFromGlobalLayer when user interface dialog is NULL"));
    widget.setParent(nullptr);
}

TEST_F(FormHolder, SetCurrentForm_OnTheShownHolderHidesAndShowsIt)
{
    cStandInDialog dialog;
    cTwoFormHandler handler(&dialog);
    handler.SetCurrentForm(0);
    dialog.show();
    cRecordingForm* form = handler.mForms[0];
    form->mCalls.clear();
    // Asking for the form already on show is not skipped: it is hidden and shown again.
    handler.SetCurrentForm(0);
    EXPECT_EQ(form->mCalls, "hide;show;");
    EXPECT_EQ(handler.GetRequestedForm(), 0);
    EXPECT_EQ(dialog.mShown.back(), FORM_POSITION_MAIN);

    // Switching to the second form hides the first.
    handler.SetCurrentForm(1);
    // The record was not cleared in between, so the switch adds a single "hide;" to the earlier
    // pair.
    EXPECT_EQ(form->mCalls, "hide;show;hide;");
    EXPECT_TRUE(handler.mHolders[1]->isVisible());
    EXPECT_EQ(handler.mHolders[1]->pos(), QPoint(117, 0));
}

TEST_F(FormHolder, HideCurrentFormAndNullParent_OnAHiddenHolderOnlyClearsTheParent)
{
    cStandInDialog dialog;
    cTwoFormHandler handler(&dialog);
    handler.SetCurrentForm(0);
    dialog.show();
    cFormHolder* holder = handler.mHolders[0];
    // Hidden through Qt directly, so the handler finds a current holder that is not visible.
    holder->hide();
    handler.mForms[0]->mCalls.clear();
    handler.HideCurrentFormAndNullParent();
    EXPECT_EQ(handler.mForms[0]->mCalls, "");
    EXPECT_EQ(holder->parentWidget(), nullptr);

    // A visible holder hears AboutToHideForm first.
    handler.SetCurrentForm(0);
    handler.mForms[0]->mCalls.clear();
    // In Qt, setParent hides a widget, so it has to be shown again to count as visible.
    holder->setParent(dialog.mBase);
    holder->show();
    handler.HideCurrentFormAndNullParent();
    EXPECT_EQ(handler.mForms[0]->mCalls, "hide;");
    EXPECT_EQ(holder->parentWidget(), nullptr);
}

TEST_F(FormHolder, Handshake_FromAWrappersSignalThroughAFormThatAgreesLater)
{
    cStandInDialog dialog;
    cTwoFormHandler handler(&dialog, true);
    handler.SetCurrentForm(0);
    dialog.show();
    // This cast holds only because the handler was created with true, which makes form 0 an asking
    // form.
    auto* asking = static_cast<cAskingForm*>(handler.mForms[0]);

    QPushButton button;
    handler.ClearChangeMenuLayerWrappers(); // empty: nothing happens
    // Ties the button's signal to a request for form 1. The click goes to the handler, which asks
    // the current form, and that form stores the request.
    auto* wrapper = new cChangeMenuLayerWrapper(&button, SIGNAL(clicked()), 1, &handler);
    handler.AddChangeMenuLayerWrapper(wrapper);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(asking->mPendingIndex, 1);
    EXPECT_EQ(handler.mHolders[1], nullptr); // not yet changed
    asking->Agree();
    ASSERT_NE(handler.mHolders[1], nullptr);
    EXPECT_EQ(dialog.mMain, handler.mHolders[1]);

    // The second form agrees at once: back to form 0.
    auto* back = new cChangeMenuLayerWrapper(&button, SIGNAL(pressed()), 0, &handler);
    handler.AddChangeMenuLayerWrapper(back);
    // Disconnects both wrappers. A mouse click emits pressed as well as clicked, so either one
    // still connected would ask for a change here.
    handler.ClearChangeMenuLayerWrappers();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(dialog.mMain, handler.mHolders[1]); // disconnected: nothing
    // The wrapper outlives the clearing and can be connected again, now to another signal. The
    // first wrapper stays disconnected, so this click asks for form 0 alone.
    back->Connect(SIGNAL(clicked()));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(dialog.mMain, handler.mHolders[0]);
}

TEST_F(FormHolder, WrapperDestroyedWhileListedDropsOut)
{
    cStandInDialog dialog;
    cTwoFormHandler handler(&dialog);
    auto* button = new QPushButton;
    handler.AddChangeMenuLayerWrapper(new cChangeMenuLayerWrapper(button, SIGNAL(clicked()), 1, &handler));
    EXPECT_EQ(handler.ChangeMenuLayerWrapperCount(), 1);
    // The wrapper goes together with its button, and the handler's count drops from 1 to 0 without
    // an explicit removal.
    delete button;
    EXPECT_EQ(handler.ChangeMenuLayerWrapperCount(), 0);
    handler.ClearChangeMenuLayerWrappers();
    // Without a current holder a request is ignored.
    handler.RequestFormChange(1);
    EXPECT_EQ(dialog.mShown.size(), 0u);
}
