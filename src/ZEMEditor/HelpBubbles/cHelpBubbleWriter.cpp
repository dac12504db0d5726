#include "ZEMEditor/HelpBubbles/cHelpBubbleWriter.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxBoxWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphGestureWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Texts/iShownText.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
#include "TouchScreen/Core/CustomRotaries/cCustomRotaryPopup.h"
#include "TouchScreen/Forms/FXForm/cFXForm.h"
#include "TouchScreen/Forms/Dynamics/DynamicsInsertForm.h"
#include "TouchScreen/Forms/Dynamics/DynamicsLibraryForm.h"
#include "TouchScreen/Forms/Dynamics/OctiveControlForm.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Library/cLibraryForm.h"
#include "TouchScreen/Forms/IO/cIOForm.h"
#include "TouchScreen/Forms/Processing/Inserts/cInsertForm.h"
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchRecallForm.h"
#include "TouchScreen/Forms/Scenes/cScenesForm.h"
#include "TouchScreen/Forms/Scenes/cScenesUpdateForm.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cSocketSourceChooser.h"
#include "TouchScreen/Forms/Setup/Config/cMixerConfigForm.h"
#include "TouchScreen/Forms/Setup/Config/cNetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Config/cSetPermissionsForm.h"
#include "TouchScreen/Forms/Setup/Config/cUserProfilesForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cSoftkeySetupForm.h"
#include "TouchScreen/Forms/Setup/Control/cCustomRotarySelectWidget.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrMainBackgroundForm.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrSimulatorForm.h"
#include "TouchScreen/Forms/South/cSouthConfigModel.h"
#include "TouchScreen/Forms/South/cSouthForm.h"
#include "TouchScreen/Forms/South/cSouthSetupForm.h"
#include "TouchScreen/Forms/South/cSouthSetupFormHolder.h"
#include "TouchScreen/Forms/cFXLibraryForm.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/GatedVerbGraphWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXParameterListControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXPageLabel.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUniversalBackPanel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMEditor/HelpBubbles/HelpBubbleTable.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cProgramServices.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Lists/cScenesListboxWidget.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Popups/cHelpBubble.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QSaveFile>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QStackedWidget>
#include <QStyle>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

constexpr char cHelpBubbleWriter::cOption[];
constexpr char cHelpBubbleWriter::cPlacesFile[];
constexpr char cHelpBubbleWriter::cScaleOption[];
constexpr char cHelpBubbleWriter::cMeasureOption[];
constexpr char cHelpBubbleWriter::cControlsFile[];
constexpr char cHelpBubbleWriter::cMeasuredOption[];

namespace HelpBubbleWriting
{
constexpr int cScreenWidth = 1024;
constexpr int cScreenHeight = 768;
// Between a box and its control, and a box and the screen's edge.
constexpr int cGap = 24;
constexpr int cMargin = 4;
// How much farther from its control a box may lie to keep off the texts.
constexpr int cFarther = 96;
// How often the touch screen is looked at; how long it may take to come
// up, and each screen to show its controls once asked.
constexpr int cLookMs = 20;
constexpr qint64 cStartTimeoutMs = 180000;
constexpr qint64 cScreenTimeoutMs = 20000;
// A new mixer configuration rebuilds the system's links: each apply may
// take this long.
constexpr qint64 cApplyTimeoutMs = 240000;
// The other scales may be measured beside this run: once every view is
// looked at, their files are waited for this long. Whoever runs a scale
// beside it leaves a file in its place when that run ends, written or
// not (an unreadable one is told as such).
constexpr qint64 cMeasuredTimeoutMs = 600000;
// Each screen has its controls built when first shown: after a screen, a
// tab or a panel is asked for, the next step waits until the touch screen
// is at rest (nothing of its own still to come: no view, image or
// component still loading, no animation running to an end, no timer of
// one of its objects due to fire once; and every shown widget and Qt Quick
// item in the same place two looks in a row), and its bubbles are written
// once its controls stand still between two looks too: it waits as long as
// the screen's own work takes, on a loaded machine too, and no longer. A
// screen that moves for longer than this (an animation that never ends) is
// taken as it is.
constexpr qint64 cRestTimeoutMs = 10000;
constexpr char cHelpVersion[] = "1.0";
// In the file of where the controls lie at a scale, beside each view's rows
// (by their places in the table): its texts kept free.
constexpr int cTextsKeptClearRow = -1;
// And every text it shows, and the controls it keeps clear.
constexpr int cTextsRow = -2;
constexpr int cKeptClearRow = -3;
// And the names its tabs draw.
constexpr int cTabNamesRow = -4;
// And the words a tip keeps off: its captions' letters, its other texts.
constexpr int cWordsRow = -5;
constexpr int cLowestRow = cWordsRow;
// And where each row's controls draw their own texts: past the table's rows.
int OwnTextsRow(int row)
{
    return int(HelpBubbleTable::RowCount()) + row;
}

// An area that fills much of the screen (a list, a matrix), of which only
// its middle, where the tips point, is kept clear.
bool FillsMuchOfTheScreen(const QRect& place)
{
    return place.width() * place.height() >= cScreenWidth * cScreenHeight / 8;
}
QRect MiddleOf(const QRect& place)
{
    return QRect(place.center() - QPoint(12, 12), QSize(24, 24));
}

int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

// A place in the window's pixels in design units, cut to the screen.
QRect DesignRect(QPoint topLeft, QSize size)
{
    const double f = cScreenScaling::GetScalingFactor();
    const auto design = [f](int v) { return int(std::floor(v / f + 0.5)); };
    const QRect place(QPoint(design(topLeft.x()), design(topLeft.y())),
                      QPoint(design(topLeft.x() + size.width()) - 1, design(topLeft.y() + size.height()) - 1));
    return place.intersected(QRect(0, 0, cScreenWidth, cScreenHeight));
}

// The items of that object name in the visual tree under the item: a
// repeater's items are children of its parent item, not of the repeater.
QList<QQuickItem*> ItemsNamed(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> items;
    for (QQuickItem* child : item->childItems())
    {
        if (child->objectName() == name)
            items.append(child);
        items += ItemsNamed(child, name);
    }
    return items;
}

// The part of a place a Qt Quick item draws that shows, in its scene: none
// of one scrolled out of its view or out of a clipping item above it (a
// list's or a flickable's viewport), as a row below a list's visible end.
QRectF ShownInViewportsPart(const QQuickWidget* view, const QQuickItem* item, const QRectF& drawn)
{
    QRectF shown = drawn & QRectF(0, 0, view->width(), view->height());
    for (const QQuickItem* above = item->parentItem(); above && !shown.isEmpty(); above = above->parentItem())
        if (above->clip())
            shown &= above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
    return shown;
}

// Whether a Qt Quick item shows there at all.
bool ShownInViewports(const QQuickWidget* view, const QQuickItem* item, const QRectF& drawn)
{
    return !ShownInViewportsPart(view, item, drawn).isEmpty();
}

// The form's shown Qt Quick views that have loaded, the form itself if it is
// one.
QList<QQuickWidget*> ShownQuickViews(QWidget* window, QWidget* form)
{
    QList<QQuickWidget*> views = form->findChildren<QQuickWidget*>();
    if (auto* self = qobject_cast<QQuickWidget*>(form))
        views.prepend(self);
    QList<QQuickWidget*> shown;
    for (QQuickWidget* view : views)
        if (view->isVisibleTo(window) && view->rootObject())
            shown.append(view);
    return shown;
}

// Calls the first for each shown widget of that object name in the form,
// then the second for each shown item of that name in its Qt Quick views.
void ForEachNamed(QWidget* window, QWidget* form, const char* name, const std::function<void(QWidget*)>& onWidget,
                  const std::function<void(QQuickWidget*, QQuickItem*)>& onItem)
{
    const QString objectName = QString::fromLatin1(name);
    for (QWidget* widget : form->findChildren<QWidget*>(objectName))
        if (widget->isVisibleTo(window))
            onWidget(widget);
    for (QQuickWidget* view : ShownQuickViews(window, form))
    {
        // Only where it shows: a row scrolled out of its list's viewport
        // lies nowhere.
        for (QQuickItem* item : ItemsNamed(view->rootObject(), objectName))
            if (item->isVisible() &&
                ShownInViewports(view, item, item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))))
                onItem(view, item);
    }
}

// A place in a Qt Quick view's scene, in the window in design units.
QRect ScenePlace(QWidget* window, QQuickWidget* view, const QRectF& drawn)
{
    return DesignRect(view->mapTo(window, drawn.topLeft().toPoint()), QSize(int(drawn.width()), int(drawn.height())));
}

// The places of the shown widgets of that object name in the form, then
// of the shown items of that name in its Qt Quick views, in the window.
std::vector<QRect> FindControls(QWidget* window, QWidget* form, const char* name)
{
    std::vector<QRect> places;
    const auto add = [&places](const QRect& place) {
        if (!place.isEmpty())
            places.push_back(place);
    };
    ForEachNamed(
        window, form, name,
        [&](QWidget* widget) { add(DesignRect(widget->mapTo(window, QPoint(0, 0)), widget->size())); },
        // As drawn: a scaled or turned item (a meter's rotated label) covers
        // what its box maps to, not its box.
        [&](QQuickWidget* view, QQuickItem* item) {
            add(ScenePlace(window, view, item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))));
        });
    return places;
}

// The place of the first of them, or empty when there is none on screen.
QRect FindControl(QWidget* window, QWidget* form, const char* name)
{
    const std::vector<QRect> places = FindControls(window, form, name);
    return places.empty() ? QRect() : places.front();
}

// The room a bubble of this text takes in design units: the box it draws
// at scaling 1, large enough for the boxes it draws at the others.
QSize BoxSize(const QString& text)
{
    return cHelpBubble::RoomFor(text);
}

// A panel that opens over the home screen and puts its own help tag over
// the path while it is open: the form that opens it (by object name), the
// slot that opens it as a touch on that form does, the panel's object name
// and its tag.
struct sPanel
{
    int mView;
    const char* mOwner;
    const char* mOpen;
    const char* mPanel;
    const char* mTag;
};
const sPanel cPanels[] = {
    {HelpBubbleTable::cEastSetupPanel, "EastComponentForm", "SetupRequested", "EastSetupForm", "EastSetup"},
    {HelpBubbleTable::cSouthSetupPanel, "SouthForm", "SetupRequested", "SouthSetupForm", "SouthSetup"},
};

const sPanel* PanelOf(int view)
{
    for (const sPanel& panel : cPanels)
        if (panel.mView == view)
            return &panel;
    return nullptr;
}

// The first shown widget of that object name in the window, or null.
QWidget* ShownWidget(QWidget* window, const char* name)
{
    for (QWidget* widget : window->findChildren<QWidget*>(QString::fromLatin1(name)))
        if (widget->isVisibleTo(window))
            return widget;
    return nullptr;
}

// The channel PEQ's library popup, open or parked on its shown page, or
// null.
cLibraryForm* ShownPEQLibrary(QWidget* window)
{
    for (cLibraryForm* library : window->findChildren<cLibraryForm*>(QStringLiteral("cLibraryForm - PEQ")))
        if (library->parentWidget() && library->parentWidget()->isVisibleTo(window))
            return library;
    return nullptr;
}

// The options panel of that help tag on a shown form, or null.
cFormContextMenu* MenuTagged(QWidget* window, const char* tag)
{
    for (cFormContextMenu* menu : window->findChildren<cFormContextMenu*>())
        if (menu->mHelpKey == QLatin1String(tag) && menu->parentWidget() && menu->parentWidget()->isVisibleTo(window))
            return menu;
    return nullptr;
}

// The shown list selection whose list has that help tag, or null.
cListSelectionWidget* ListTagged(QWidget* window, const char* tag)
{
    for (cListSelectionWidget* list : window->findChildren<cListSelectionWidget*>())
        if (list->GetPopup() && list->GetPopup()->mHelpKey == QLatin1String(tag) && list->isVisibleTo(window))
            return list;
    return nullptr;
}

// The shown I/O patch, or null.
cIOForm* ShownIOForm(QWidget* window)
{
    return qobject_cast<cIOForm*>(ShownWidget(window, "IOForm"));
}

// The channel setup of the first custom rotary the shown page offers, or
// null.
cCustomRotaryPopup* FirstCustomRotaryPopup(QWidget* window)
{
    for (cCustomRotarySelectWidget* rotary : window->findChildren<cCustomRotarySelectWidget*>())
        if (rotary->isVisibleTo(window) && rotary->GetPopup())
            return rotary->GetPopup();
    return nullptr;
}

// Asks for the shown tab of that label in the form, as a press on it does;
// false when there is none.
bool PressTab(QWidget* form, const char* label)
{
    for (cTabControllerAbstractQWidget* controller : form->findChildren<cTabControllerAbstractQWidget*>())
    {
        cTabGroup* group = controller->GetShownTabGroup();
        if (!group || !controller->GetTabBar() || !controller->GetTabBar()->isVisibleTo(form))
            continue;
        for (cTab* tab : group->GetTabs())
            if (tab->GetLabel() == QLatin1String(label))
            {
                controller->RequestTabChange(tab);
                return true;
            }
    }
    // A tab bar of a Qt Quick view: a press makes its tab's data current.
    for (QQuickWidget* view : form->findChildren<QQuickWidget*>())
    {
        if (!view->isVisibleTo(form) || !view->rootObject())
            continue;
        QList<QQuickItem*> items{view->rootObject()};
        for (int i = 0; i < items.size(); ++i)
        {
            QQuickItem* item = items.at(i);
            items += item->childItems();
            const QStringList names = item->property("tabNameList").toStringList();
            const QVariantList data = item->property("tabDataList").toList();
            const int at = names.indexOf(QString::fromLatin1(label));
            if (item->isVisible() && at >= 0 && at < data.size())
                return item->setProperty("currentTabId", data.at(at));
        }
    }
    return false;
}

// The view of the page laid out as connected that shows it offline, or
// none.
int OfflineViewOf(int view)
{
    switch (view)
    {
    case HelpBubbleTable::cNetworkSettingsPage:
        return HelpBubbleTable::cNetworkPage;
    case HelpBubbleTable::cUserProfileSettingsPage:
        return HelpBubbleTable::cUserProfilesPage;
    case HelpBubbleTable::cSurfaceNetworkSettingsPage:
        return HelpBubbleTable::cSurfaceNetworkPage;
    default:
        return HelpBubbleTable::cEveryScreen;
    }
}

// The permissions that the user profile page opens over itself, edited or
// viewed.
bool IsPermissionsView(int view)
{
    return view == HelpBubbleTable::cSetPermissionsPanel || view == HelpBubbleTable::cViewPermissionsPanel;
}

// Those pages, and the permissions (open only while connected: no bubble of
// the offline line shows with them, and the line lies over some of their
// controls).
bool LaidOutAsConnected(int view)
{
    return OfflineViewOf(view) != HelpBubbleTable::cEveryScreen || IsPermissionsView(view);
}

// Where the tip of a box stops on a control that shows its own label: the
// point of the control nearest the box, just inside its edge, so that the
// tip does not run over the label to the control's middle.
QPoint EdgeTarget(const QRect& control, const QRect& box)
{
    const QRect inside = control.adjusted(2, 2, -2, -2);
    const QPoint middle = box.center();
    return QPoint(Clamp(middle.x(), inside.left(), inside.right()), Clamp(middle.y(), inside.top(), inside.bottom()));
}

// True when the first shown widget of that name in the forms is a labelled
// component: its label is part of it, above or beside what it labels.
bool ShowsOwnLabel(QWidget* window, const std::vector<QWidget*>& forms, const char* name)
{
    for (QWidget* form : forms)
        if (form)
            for (QWidget* widget : form->findChildren<QWidget*>(QString::fromLatin1(name)))
                if (widget->isVisibleTo(window))
                    return qobject_cast<cLabeledComponent*>(widget) != nullptr;
    return false;
}

// The part of the widget that its parents show, in the window: a text
// scrolled out of its view shows nowhere.
QRect ShownPart(QWidget* window, QWidget* widget)
{
    QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (QWidget* parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget())
        shown &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    return shown;
}

// Where a panel's title across its top is drawn, in the panel: the text's
// own width in the title's band, placed as the title is aligned; empty for
// a panel without one (or with its title down its side).
QRect TitleTextPlace(const cStyledPanel* panel)
{
    if (!panel->IsTitleShown() || panel->IsSideTitle() || panel->GetTitleText().trimmed().isEmpty())
        return QRect();
    const QRect band = panel->GetTitleRect();
    const QFontMetrics metrics(panel->GetTitleFont() ? *panel->GetTitleFont() : QFont());
    const int width = std::min(band.width(), metrics.horizontalAdvance(panel->GetTitleText()));
    const int height = std::min(band.height(), metrics.height());
    return QStyle::alignedRect(Qt::LeftToRight, panel->GetTitleAlignment() | Qt::AlignVCenter, QSize(width, height),
                               band);
}

// True when the panel paints over every part of the place (in the window):
// its own picture, without its children, opaque at the place's corners and
// middle.
bool PaintsOver(QWidget* window, cStyledPanel* panel, const QRect& place)
{
    const QRect inPanel(panel->mapFrom(window, place.topLeft()), place.size());
    if (!panel->rect().contains(inPanel))
        return false;
    QImage picture(inPanel.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    panel->render(&picture, QPoint(), QRegion(inPanel), QWidget::RenderFlags());
    const QPoint points[] = {QPoint(0, 0), QPoint(picture.width() - 1, 0), QPoint(0, picture.height() - 1),
                             QPoint(picture.width() - 1, picture.height() - 1),
                             QPoint(picture.width() / 2, picture.height() / 2)};
    return std::all_of(std::begin(points), std::end(points),
                       [&picture](QPoint p) { return qAlpha(picture.pixel(p)) == 255; });
}

// True when a shown panel stacked above the widget in the window (one that
// floats over its form, a later sibling of it or of one of its parents)
// paints over the whole of the place: what lies there shows nowhere.
bool HiddenUnderAPanel(QWidget* window, QWidget* widget, const QRect& place)
{
    for (QWidget* at = widget; at && at != window; at = at->parentWidget())
    {
        QWidget* parent = at->parentWidget();
        if (!parent)
            break;
        const QObjectList& siblings = parent->children();
        for (int i = siblings.indexOf(at) + 1; i < siblings.size(); ++i)
        {
            auto* above = qobject_cast<QWidget*>(siblings.at(i));
            if (!above || above->isWindow() || !above->isVisibleTo(window) ||
                !QRect(above->mapTo(window, QPoint(0, 0)), above->size()).contains(place))
                continue;
            QList<cStyledPanel*> panels = above->findChildren<cStyledPanel*>();
            if (auto* panel = qobject_cast<cStyledPanel*>(above))
                panels.prepend(panel);
            for (cStyledPanel* panel : panels)
                if (panel->isVisibleTo(window) && ShownPart(window, panel).contains(place) &&
                    PaintsOver(window, panel, place))
                    return true;
        }
    }
    return false;
}

// Adds where the part of a widget at inWidget is shown, in design units, to
// places; nothing where it is not shown (scrolled out of its view, or under
// a panel floating over it).
void AddShownPlace(std::vector<QRect>& places, QWidget* window, QWidget* widget, const QRect& inWidget)
{
    QRect shown = ShownPart(window, widget) & QRect(widget->mapTo(window, inWidget.topLeft()), inWidget.size());
    if (!shown.isEmpty() && HiddenUnderAPanel(window, widget, shown))
        shown = QRect();
    const QRect place = shown.isEmpty() ? QRect() : DesignRect(shown.topLeft(), shown.size());
    if (!place.isEmpty())
        places.push_back(place);
}

// Where the widget and the shown widgets inside it draw their texts (a
// value, a key's legend), in design units: the words, not their boxes. A
// tab bar's names are not among them: its bubble is laid out by the bar's
// own rows.
void AddOwnTexts(std::vector<QRect>& places, QWidget* window, QWidget* widget)
{
    QList<QWidget*> widgets = widget->findChildren<QWidget*>();
    widgets.prepend(widget);
    for (QWidget* inside : widgets)
    {
        const auto* shown = qobject_cast<cStyledTab*>(inside) ? nullptr : dynamic_cast<const iShownText*>(inside);
        QString text;
        QRect area;
        QRect needed;
        if (shown && inside->isVisibleTo(window) && shown->ShownText(&text, &area, &needed) &&
            !text.trimmed().isEmpty() && !needed.isEmpty())
            AddShownPlace(places, window, inside, needed & inside->rect());
    }
}

// Where a shown tab draws its name, in the window: along its bar, or up
// the side of a stacked one.
void AddTabName(std::vector<QRect>& places, QWidget* window, cStyledTab* tab)
{
    const QRect name = tab->NamePlace() & tab->rect();
    if (tab->isVisibleTo(window) && !name.isEmpty())
        AddShownPlace(places, window, tab, name);
}

// Where a Qt Quick text draws its words, in its scene: the words, not its
// box, as it aligns them; empty for an item that is no text or says nothing.
QRectF ItemWordsPlace(const QQuickItem* item)
{
    if (!item->inherits("QQuickText") || item->property("text").toString().trimmed().isEmpty())
        return QRectF();
    const double width = std::min(item->width(), item->property("contentWidth").toDouble());
    const double height = std::min(item->height(), item->property("contentHeight").toDouble());
    const int horizontal = item->property("horizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    const double x = (horizontal & Qt::AlignRight)     ? item->width() - width
                     : (horizontal & Qt::AlignHCenter) ? (item->width() - width) / 2
                                                       : 0.0;
    const double y = (vertical & Qt::AlignBottom)    ? item->height() - height
                     : (vertical & Qt::AlignVCenter) ? (item->height() - height) / 2
                                                     : 0.0;
    if (width <= 0.0 || height <= 0.0)
        return QRectF();
    return item->mapRectToScene(QRectF(x, y, width, height));
}

// Where the shown Qt Quick texts under the item, and the item itself if it
// is one, draw their words, in its scene.
void AddItemTexts(QQuickItem* item, std::vector<QRectF>& places)
{
    if (!item->isVisible() || item->opacity() <= 0.0)
        return;
    const QRectF words = ItemWordsPlace(item);
    if (!words.isEmpty())
        places.push_back(words);
    for (QQuickItem* child : item->childItems())
        AddItemTexts(child, places);
}

// Where the shown Qt Quick texts under the item draw their words, in the
// window: each as much of it as its view and the clipping items above it
// (a flickable's viewport) show.
void AddShownItemTexts(std::vector<QRect>& places, QWidget* window, QQuickWidget* view, QQuickItem* item)
{
    if (!item->isVisible() || item->opacity() <= 0.0)
        return;
    const QRectF words = ItemWordsPlace(item);
    const QRectF shown = words.isEmpty() ? QRectF() : ShownInViewportsPart(view, item, words);
    const QRect place = shown.isEmpty() ? QRect() : ScenePlace(window, view, shown);
    if (!place.isEmpty())
        places.push_back(place);
    for (QQuickItem* child : item->childItems())
        AddShownItemTexts(places, window, view, child);
}

// Where the shown Qt Quick views of the form draw their texts, in the
// window in design units.
std::vector<QRect> ShownItemTexts(QWidget* window, QWidget* form)
{
    std::vector<QRect> places;
    for (QQuickWidget* view : ShownQuickViews(window, form))
        AddShownItemTexts(places, window, view, view->rootObject());
    return places;
}

// True for a Qt Quick tab of a bar or a side list: an item named for a
// tab ("tabName"), or one whose name is its "tabText".
bool IsItemTab(const QQuickItem* item)
{
    if (!item->property("tabName").toString().trimmed().isEmpty())
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) {
        return child->objectName() == QLatin1String("tabText") && child->inherits("QQuickText");
    });
}

// Whether the item and every item above it show: visible and not faded out
// (a side list's row of tabs slid away fades to nothing).
bool ItemShows(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (!at->isVisible() || at->opacity() <= 0.0)
            return false;
    return true;
}

// Where the shown Qt Quick tabs under the item draw their names (and the
// line below a name), in the window.
void AddItemTabNames(std::vector<QRect>& places, QWidget* window, QQuickWidget* view, QQuickItem* item)
{
    for (QQuickItem* child : item->childItems())
    {
        if (!IsItemTab(child))
        {
            AddItemTabNames(places, window, view, child);
            continue;
        }
        if (!ItemShows(child))
            continue;
        std::vector<QRectF> drawn;
        AddItemTexts(child, drawn);
        for (const QRectF& text : drawn)
        {
            const QRectF shown = ShownInViewportsPart(view, child, text);
            const QRect place = shown.isEmpty() ? QRect() : ScenePlace(window, view, shown);
            if (!place.isEmpty())
                places.push_back(place);
        }
    }
}

// Where the shown tabs of the form draw their names, in the window in
// design units: on the bars and side lists of its widgets and of its Qt
// Quick views.
std::vector<QRect> ShownTabNames(QWidget* window, QWidget* form)
{
    std::vector<QRect> places;
    for (cStyledTab* tab : form->findChildren<cStyledTab*>())
        AddTabName(places, window, tab);
    for (QQuickWidget* view : ShownQuickViews(window, form))
        AddItemTabNames(places, window, view, view->rootObject());
    return places;
}

// Of those names, the ones that lie in the shown controls of that object
// name in the form: a tab bar's own.
std::vector<QRect> TabNames(QWidget* window, QWidget* form, const char* name, const std::vector<QRect>& names)
{
    const std::vector<QRect> controls = FindControls(window, form, name);
    std::vector<QRect> own;
    for (const QRect& place : names)
        if (std::any_of(controls.begin(), controls.end(),
                        [&place](const QRect& control) { return control.contains(place.center()); }))
            own.push_back(place);
    return own;
}

// Where the shown controls of that object name in the form draw their own
// texts, in the window: its widgets', then its Qt Quick items'. Each is
// taken inside its control, short of its edge: a text whose line fills a
// small key still leaves the key's edge, where a tip stops.
std::vector<QRect> OwnTexts(QWidget* window, QWidget* form, const char* name)
{
    constexpr int cEdge = 3;
    std::vector<QRect> places;
    const auto addInside = [&places](const std::vector<QRect>& texts, const QRect& control) {
        const QRect inside = control.adjusted(cEdge, cEdge, -cEdge, -cEdge);
        for (const QRect& text : texts)
            if (!(text & inside).isEmpty())
                places.push_back(text & inside);
    };
    ForEachNamed(
        window, form, name,
        [&](QWidget* widget) {
            std::vector<QRect> texts;
            AddOwnTexts(texts, window, widget);
            addInside(texts, DesignRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
        },
        [&](QQuickWidget* view, QQuickItem* item) {
            std::vector<QRectF> drawn;
            AddItemTexts(item, drawn);
            std::vector<QRect> texts;
            for (const QRectF& text : drawn)
                texts.push_back(ScenePlace(window, view, text));
            addInside(texts,
                      ScenePlace(window, view, item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))));
        });
    return places;
}

// The places of the shown texts of the form that say something: captions,
// values and labels of their own.
std::vector<QRect> ShownCaptions(QWidget* window, QWidget* form)
{
    std::vector<QRect> places;
    for (cTextDisplay* text : form->findChildren<cTextDisplay*>())
        if (text->isVisibleTo(window) && !text->GetText().trimmed().isEmpty())
            AddShownPlace(places, window, text, text->rect());
    return places;
}

// Where the shown captions of the form that say something put their words:
// the letters' lines within a caption that paints only its text, by its
// alignment and font (a wide caption's empty part shows nothing to read);
// the whole caption of one that paints a box behind them, or whose words
// are laid otherwise (turned, pulled up into the room above them).
std::vector<QRect> ShownCaptionWords(QWidget* window, QWidget* form)
{
    std::vector<QRect> places;
    for (cTextDisplay* text : form->findChildren<cTextDisplay*>())
    {
        if (!text->isVisibleTo(window) || text->GetText().trimmed().isEmpty())
            continue;
        QString shown;
        QRect area;
        QRect needed;
        if (!text->PaintsBox() && text->ShownText(&shown, &area, &needed) && !(needed & text->rect()).isEmpty())
            AddShownPlace(places, window, text, needed & text->rect());
        else
            AddShownPlace(places, window, text, text->rect());
    }
    return places;
}

// The places of the shown captions and panels' titles of the form that
// show the text.
std::vector<QRect> ShownTexts(QWidget* window, QWidget* form, const QString& shown)
{
    std::vector<QRect> places;
    for (cTextDisplay* text : form->findChildren<cTextDisplay*>())
        if (text->isVisibleTo(window) && text->GetText().trimmed() == shown)
            AddShownPlace(places, window, text, text->rect());
    for (cStyledPanel* panel : form->findChildren<cStyledPanel*>())
        if (panel->isVisibleTo(window) && panel->GetTitleText().trimmed() == shown)
        {
            const QRect title = TitleTextPlace(panel);
            if (!title.isEmpty())
                AddShownPlace(places, window, panel, title);
        }
    return places;
}

// The places of the shown titles the form's panels draw across their tops.
std::vector<QRect> ShownTitles(QWidget* window, QWidget* form)
{
    std::vector<QRect> places;
    for (cStyledPanel* panel : form->findChildren<cStyledPanel*>())
        if (panel->isVisibleTo(window))
        {
            const QRect title = TitleTextPlace(panel);
            if (!title.isEmpty())
                AddShownPlace(places, window, panel, title);
        }
    return places;
}

// The face an effect's panel paints behind its controls: the one titled
// with its unit type's name. The panel that lists an effect's parameters in
// value boxes paints a face that names nothing, whatever the type.
const FXPanelFaces::sFace* PaintedFace(const cFXControlUnitBase* panel)
{
    if (qobject_cast<const cFXParameterListControlUnit*>(panel))
        return nullptr;
    const QString type = FXUnitTypes::Record(panel->GetFXUnitType()).Name();
    for (const FXPanelFaces::sFace& face : FXPanelFaces::cFaces)
        if (face.mTitle[0] != '\0' && type == QLatin1String(face.mTitle))
            return &face;
    return nullptr;
}

// Where a text drawn in its place with the font and alignment puts its
// letters, in the place's units: its lines' width, from the top of its
// tallest letter to the foot of its lowest, not the lines' whole height. A
// turned one reads upwards, laid along the place's height about its middle,
// as the face draws it.
QRect WordsPlace(const QRect& place, const QFont& font, int alignment, const QString& text, bool turned)
{
    const QFontMetrics metrics(font);
    const QRect letters = metrics.tightBoundingRect(text);
    const auto inked = [&](const QRect& lines) {
        return lines.adjusted(0, std::max(0, metrics.ascent() + letters.top()), 0,
                              -std::max(0, metrics.descent() - letters.bottom() - 1));
    };
    if (!turned)
        return inked(metrics.boundingRect(place, alignment, text));
    const QRect along(-place.height() / 2, -place.width() / 2, place.height(), place.width());
    QTransform turn;
    turn.translate(place.center().x() + 0.5, place.center().y() + 0.5);
    turn.rotate(-90);
    return turn.mapRect(QRectF(inked(metrics.boundingRect(along, alignment, text)))).toAlignedRect();
}

// Where the form's shown effect panels have their controls' labels (and,
// when asked, their titles) painted into their pictures, in design units,
// each with where the control it names is painted (empty for a title and
// for the labels a panel draws with its shown page). No widget holds them,
// yet a user reads them as any caption: the title names the effect loaded.
std::vector<std::pair<QRect, QRect>> PaintedFaceLabels(QWidget* window, QWidget* form, bool withTitles)
{
    using namespace FXPanelFaces;
    std::vector<std::pair<QRect, QRect>> places;
    for (cFXControlUnitBase* panel : form->findChildren<cFXControlUnitBase*>())
    {
        if (!panel->isVisibleTo(window))
            continue;
        // The picture is drawn in the face's units and stretched to the
        // panel.
        const QSize picture = panel->GetBackgroundPixmap().size();
        const auto inDesign = [&](const QRect& painted) {
            std::vector<QRect> shown;
            if (painted.isEmpty() || picture.isEmpty())
                return QRect();
            const double x = panel->width() / double(picture.width());
            const double y = panel->height() / double(picture.height());
            AddShownPlace(
                shown, window, panel,
                QRectF(painted.x() * x, painted.y() * y, painted.width() * x, painted.height() * y).toAlignedRect());
            return shown.empty() ? QRect() : shown.front();
        };
        if (const sFace* face = PaintedFace(panel))
        {
            if (withTitles)
            {
                const QRect title = inDesign(WordsPlace(face->mTitleRect, TitleFont(*face), cTitleAlignment,
                                                        QString::fromLatin1(face->mTitle), false));
                if (!title.isEmpty())
                    places.emplace_back(title, QRect());
            }
            for (int i = 0; i < face->mControlCount; ++i)
            {
                const sControl& control = face->mControls[i];
                if (control.mPage != cAllPages || control.mLabel[0] == '\0')
                    continue;
                const QRect words = inDesign(WordsPlace(LabelRect(control), LabelFont(*face), LabelAlignment(control),
                                                        QString::fromLatin1(control.mLabel), control.mLabelTurned));
                if (!words.isEmpty())
                    places.emplace_back(words, inDesign(control.Rect()));
            }
        }
        for (cFXPageLabel* label : panel->findChildren<cFXPageLabel*>())
        {
            QString text;
            QRect area;
            QRect needed;
            std::vector<QRect> shown;
            if (label->isVisibleTo(window) && label->ShownText(&text, &area, &needed))
                AddShownPlace(shown, window, label, needed & label->rect());
            for (const QRect& words : shown)
                places.emplace_back(words, QRect());
        }
    }
    return places;
}

std::vector<QRect> PaintedFaceTexts(QWidget* window, QWidget* form, bool withTitles)
{
    std::vector<QRect> places;
    for (const auto& label : PaintedFaceLabels(window, form, withTitles))
        places.push_back(label.first);
    return places;
}

// Where the shown items under the item lie, in its scene.
void AddItemPlaces(QQuickItem* item, std::vector<QRect>& places)
{
    for (QQuickItem* child : item->childItems())
        if (child->isVisible())
        {
            places.push_back(child->mapRectToScene(QRectF(0, 0, child->width(), child->height())).toAlignedRect());
            AddItemPlaces(child, places);
        }
}

// Where every shown widget and Qt Quick item of the window lies (in the
// order the trees give them); false while a shown Qt Quick view is still
// loading.
bool ShownGeometry(QWidget* window, std::vector<QRect>& places)
{
    places.clear();
    for (QWidget* widget : window->findChildren<QWidget*>())
    {
        if (!widget->isVisibleTo(window))
            continue;
        places.emplace_back(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (auto* view = qobject_cast<QQuickWidget*>(widget))
        {
            if (view->status() == QQuickWidget::Loading)
                return false;
            if (QQuickItem* root = view->rootObject())
                AddItemPlaces(root, places);
        }
    }
    return true;
}

// Whether a shown Qt Quick item under the item still loads what it shows:
// an image, or a component a loader makes, whose status is Loading.
bool ItemsLoading(const QQuickItem* item)
{
    constexpr int cLoading = 2;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) {
        return child->isVisible() && (((child->inherits("QQuickImageBase") || child->inherits("QQuickLoader")) &&
                                       child->property("status").toInt() == cLoading) ||
                                      ItemsLoading(child));
    });
}

// Whether a shown Qt Quick view of the window, or an image or a component
// in one, is still loading.
bool ViewsLoading(QWidget* window)
{
    const QList<QQuickWidget*> views = window->findChildren<QQuickWidget*>();
    return std::any_of(views.begin(), views.end(), [window](const QQuickWidget* view) {
        return view->isVisibleTo(window) &&
               (view->status() == QQuickWidget::Loading || ItemsLoading(view->quickWindow()->contentItem()));
    });
}

// Whether one of the window's objects has a timer of its own due to fire
// once within the rest's bound: what it does then (a page filled after a
// pause, a popup shown late) may change what is shown. Timers that repeat
// (meters, clocks, blinking) and those set further off do not count.
bool TimerDue(QWidget* window)
{
    const QList<QTimer*> timers = window->findChildren<QTimer*>();
    return std::any_of(timers.begin(), timers.end(), [](const QTimer* timer) {
        return timer->isActive() && timer->isSingleShot() && timer->remainingTime() <= cRestTimeoutMs;
    });
}

// Whether one of the window's objects runs an animation that will end (a
// popup sliding out, a layer fading in); one that runs for ever does not
// count. The window's Qt Quick items are looked at apart.
bool WidgetsMoving(QWidget* window)
{
    const QList<QAbstractAnimation*> animations = window->findChildren<QAbstractAnimation*>();
    return std::any_of(animations.begin(), animations.end(),
                       [](const QAbstractAnimation* animation) { return cTextFitCheck::RunsToAnEnd(*animation); });
}

// A bubble's outline as it paints it: its box and its tip.
QPainterPath BubbleOutline(const QRect& box, QPoint target)
{
    const int side = cHelpBubble::TipSide(box.x(), box.y(), box.width(), box.height(), target.x(), target.y());
    return cHelpBubble::Outline(box.x(), box.y(), box.size(), QPointF(target), side);
}

// The tip of a bubble's outline: the corner at its target and the two ends
// of its base on the box's edge; empty for an outline without a tip.
QPolygonF TipOf(const QPainterPath& outline, QPointF target)
{
    for (int i = 1; i + 1 < outline.elementCount(); ++i)
        if (outline.elementAt(i).isLineTo() && QPointF(outline.elementAt(i)) == target)
            return QPolygonF({QPointF(outline.elementAt(i - 1)), target, QPointF(outline.elementAt(i + 1))});
    return QPolygonF();
}

// True when the triangle and the rectangle overlap, more than touching: no
// axis of either separates them.
bool TriangleMeetsRect(const QPolygonF& triangle, const QRectF& rect)
{
    if (triangle.size() != 3)
        return false;
    const QRectF bounds = triangle.boundingRect();
    if (bounds.right() <= rect.left() || bounds.left() >= rect.right() || bounds.bottom() <= rect.top() ||
        bounds.top() >= rect.bottom())
        return false;
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    for (int i = 0; i < 3; ++i)
    {
        const QPointF a = triangle[i];
        const QPointF b = triangle[(i + 1) % 3];
        const QPointF normal(a.y() - b.y(), b.x() - a.x());
        const auto along = [&normal](QPointF p) { return normal.x() * p.x() + normal.y() * p.y(); };
        // The triangle lies on the side of this edge its third corner is on.
        const double inside = along(triangle[(i + 2) % 3]) - along(a);
        if (inside == 0.0)
            continue;
        if (std::all_of(std::begin(corners), std::end(corners),
                        [&](QPointF c) { return (along(c) - along(a)) * inside <= 0.0; }))
            return false;
    }
    return true;
}

// True when the segment passes through the rectangle, more than touching
// it: the part of it between the rectangle's sides, clipped in turn, is
// left.
bool LineMeetsRect(const QLineF& line, const QRectF& rect)
{
    double from = 0.0;
    double to = 1.0;
    const QPointF d = line.p2() - line.p1();
    const double starts[] = {line.p1().x() - rect.left(), rect.right() - line.p1().x(), line.p1().y() - rect.top(),
                             rect.bottom() - line.p1().y()};
    const double steps[] = {-d.x(), d.x(), -d.y(), d.y()};
    for (int i = 0; i < 4; ++i)
    {
        if (steps[i] == 0.0)
        {
            if (starts[i] <= 0.0)
                return false;
            continue;
        }
        const double at = starts[i] / steps[i];
        if (steps[i] < 0.0)
            from = std::max(from, at);
        else
            to = std::min(to, at);
        if (from >= to)
            return false;
    }
    return true;
}

// True when a bubble's tip, from its box to its target, keeps off the
// texts: it ends outside them and its triangle meets none.
bool TipOffTexts(const QRect& box, QPoint target, const std::vector<QRect>& texts)
{
    if (texts.empty())
        return true;
    const QPolygonF tip = TipOf(BubbleOutline(box, target), QPointF(target));
    return std::none_of(texts.begin(), texts.end(), [&](const QRect& text) {
        return text.contains(target) || TriangleMeetsRect(tip, QRectF(text));
    });
}

// The rule for a tip on a control that draws texts of its own (a value, a
// key's legend, a tab's name): where the tip as it would point lies on one
// of them, it ends instead where the control draws none, the nearest to the
// box first: on the control's edge (a stretch of it between texts, a gap
// between tabs) or, in a large control and in one the box lies on, inside
// it near where it would point. Where no such end is found, or the control
// draws no text, the tip points as it would (and the place is refused).
// Whether a tip from a box of the size keeps off them; and where it ends.
struct sOwnTextsTip
{
    std::function<bool(const QRect&, QPoint)> mOff;
    std::function<QPoint(const QRect&, QPoint)> mEnd;
    // Where the tip of each box looked at ends, by the box's place: the
    // same for every layout of the view.
    std::unordered_map<quint64, QPoint> mEnds;
    template<typename tPreferred>
    QPoint At(const QRect& box, const tPreferred& preferred)
    {
        const quint64 key = quint64(quint32(box.x())) << 32 | quint32(box.y());
        const auto known = mEnds.find(key);
        if (known != mEnds.end())
            return known->second;
        const QPoint end = mEnd(box, preferred());
        mEnds.emplace(key, end);
        return end;
    }
};
sOwnTextsTip OwnTextsTipRule(const QRect& control, const QRect& pointInto, QSize size,
                             const std::vector<QRect>& ownTexts, bool inside)
{
    const QRect into = (pointInto.isEmpty() ? control : pointInto & control).adjusted(2, 2, -2, -2);
    if (ownTexts.empty() || into.isEmpty())
        return {[](const QRect&, QPoint) { return true; }, [](const QRect&, QPoint tip) { return tip; }, {}};
    // The tip of a box of this size on each side, its base's ends for a box
    // at 0,0, as the placement's crossings take them.
    const QPointF away(-1.0e6, -1.0e6);
    std::vector<QPolygonF> bases;
    for (int side = 0; side < 8; ++side)
        bases.push_back(TipOf(cHelpBubble::Outline(0, 0, size, away, side), away));
    QRect allTexts;
    for (const QRect& text : ownTexts)
        allTexts |= text;
    // The triangle is made once and its corners set for each tip.
    QPolygonF triangle(3);
    auto offTexts = [bases, ownTexts, allTexts, triangle](const QRect& box, QPoint tip) mutable {
        const int side = cHelpBubble::TipSide(box.x(), box.y(), box.width(), box.height(), tip.x(), tip.y());
        if (side < 0 || side >= int(bases.size()) || bases[std::size_t(side)].size() != 3)
            return false;
        const QPointF corner(box.topLeft());
        const QPolygonF& base = bases[std::size_t(side)];
        triangle[0] = base[0] + corner;
        triangle[1] = QPointF(tip);
        triangle[2] = base[2] + corner;
        if (!triangle.boundingRect().intersects(QRectF(allTexts)))
            return true;
        return std::none_of(ownTexts.begin(), ownTexts.end(), [&](const QRect& text) {
            return text.contains(tip) || TriangleMeetsRect(triangle, QRectF(text));
        });
    };
    const auto free = [&ownTexts](QPoint p) {
        return std::none_of(ownTexts.begin(), ownTexts.end(),
                            [p](const QRect& text) { return text.adjusted(-2, -2, 2, 2).contains(p); });
    };
    // The stretches of each edge where it draws no text, from one end to
    // the other.
    std::vector<std::pair<QPoint, QPoint>> stretches;
    const auto along = [&](QPoint from, QPoint step, int count) {
        bool open = false;
        QPoint start;
        for (int i = 0; i <= count; ++i)
        {
            const QPoint p = from + step * i;
            if (free(p) && !open)
                start = p;
            if (!free(p) && open)
                stretches.emplace_back(start, p - step);
            open = free(p);
        }
        if (open)
            stretches.emplace_back(start, from + step * count);
    };
    along(into.topLeft(), QPoint(1, 0), into.width() - 1);
    along(into.bottomLeft(), QPoint(1, 0), into.width() - 1);
    along(into.topLeft(), QPoint(0, 1), into.height() - 1);
    along(into.topRight(), QPoint(0, 1), into.height() - 1);
    // Inside: the free points of a grid nearest the control's middle.
    constexpr int cInsideStep = 8;
    constexpr std::size_t cInsideEnds = 32;
    std::vector<QPoint> insideEnds;
    if (inside)
    {
        const QPoint middle = control.center();
        for (int y = into.top(); y <= into.bottom(); y += cInsideStep)
            for (int x = into.left(); x <= into.right(); x += cInsideStep)
                if (free(QPoint(x, y)))
                    insideEnds.emplace_back(x, y);
        const auto nearer = [middle](QPoint a, QPoint b) {
            return (a - middle).manhattanLength() < (b - middle).manhattanLength();
        };
        if (insideEnds.size() > cInsideEnds)
        {
            std::nth_element(insideEnds.begin(), insideEnds.begin() + cInsideEnds, insideEnds.end(), nearer);
            insideEnds.resize(cInsideEnds);
        }
    }
    // Of the ends nearest the box, so many are tried.
    constexpr std::size_t cTried = 8;
    if (stretches.empty() && insideEnds.empty())
        return {offTexts, [](const QRect&, QPoint tip) { return tip; }, {}};
    std::vector<std::pair<qint64, QPoint>> ends;
    return {offTexts,
            [=](const QRect& box, QPoint tip) mutable {
                if (offTexts(box, tip))
                    return tip;
                const QPoint middle = box.center();
                ends.clear();
                // Near where it would point: a tip does not run on to
                // another part of its control.
                const auto add = [&](QPoint p) {
                    if (box.adjusted(-cMargin, -cMargin, cMargin, cMargin).contains(p) ||
                        (p - tip).manhattanLength() > cGap + cGap / 3)
                        return;
                    const QPoint d = p - middle;
                    ends.emplace_back(qint64(d.x()) * d.x() + qint64(d.y()) * d.y(), p);
                };
                for (const auto& stretch : stretches)
                {
                    for (const QPoint towards : {middle, tip})
                        add(QPoint(Clamp(towards.x(), std::min(stretch.first.x(), stretch.second.x()),
                                         std::max(stretch.first.x(), stretch.second.x())),
                                   Clamp(towards.y(), std::min(stretch.first.y(), stretch.second.y()),
                                         std::max(stretch.first.y(), stretch.second.y()))));
                    add(stretch.first);
                    add(stretch.second);
                }
                for (const QPoint p : insideEnds)
                    add(p);
                const auto tried = ends.begin() + std::ptrdiff_t(std::min(cTried, ends.size()));
                std::partial_sort(ends.begin(), tried, ends.end(), [](const auto& a, const auto& b) {
                    return std::make_tuple(a.first, a.second.x(), a.second.y()) <
                           std::make_tuple(b.first, b.second.x(), b.second.y());
                });
                for (auto end = ends.begin(); end != tried; ++end)
                    if (offTexts(box, end->second))
                        return end->second;
                return tip;
            },
            {}};
}

// The rule for a control, a box's size and the place asked for, kept while
// the views are laid out: each layout looks at the same places again.
sOwnTextsTip& OwnTextsTipOf(const QRect& control, const QRect& pointInto, QSize size,
                            const std::vector<QRect>& ownTexts, bool inside, int place)
{
    static std::map<std::vector<int>, sOwnTextsTip> rules;
    std::vector<int> key{control.x(),   control.y(),   control.width(),   control.height(),
                         pointInto.x(), pointInto.y(), pointInto.width(), pointInto.height(),
                         size.width(),  size.height(), int(inside),       place};
    for (const QRect& text : ownTexts)
        key.insert(key.end(), {text.x(), text.y(), text.width(), text.height()});
    constexpr std::size_t cRulesKept = 512;
    if (rules.size() > cRulesKept && rules.find(key) == rules.end())
        rules.clear();
    const auto found = rules.find(key);
    if (found != rules.end())
        return found->second;
    return rules.emplace(key, OwnTextsTipRule(control, pointInto, size, ownTexts, inside)).first->second;
}

// The tip of a box at its place, from the ends of its base for a box of
// its size at 0,0.
QPolygonF TipAt(const QPolygonF& base, const QRect& box, QPoint tip)
{
    const QPointF corner(box.topLeft());
    return QPolygonF({base[0] + corner, QPointF(tip), base[2] + corner});
}

// Of the places whose tips cross as few controls, one whose tip also keeps
// off the view's words (its texts, the controls where they lie at the
// other scales), where its box lies no farther than two gaps beyond the
// nearest such place.
struct sTipOffWords
{
    sTipOffWords(const std::vector<QPolygonF>& bases, const std::vector<QRect>& words, bool anyReach)
        : mBases(bases)
        , mWords(words)
        , mAnyReach(anyReach)
    {
    }
    // True when the tip from the box keeps off the words its box is off.
    bool Off(const QRect& box, QPoint tip) const
    {
        if (mWords.empty())
            return true;
        const int side = cHelpBubble::TipSide(box.x(), box.y(), box.width(), box.height(), tip.x(), tip.y());
        if (side < 0 || side >= int(mBases.size()) || mBases[std::size_t(side)].size() != 3)
            return true;
        const QPolygonF triangle = TipAt(mBases[std::size_t(side)], box, tip);
        const QRectF bounds = triangle.boundingRect();
        return std::none_of(mWords.begin(), mWords.end(), [&](const QRect& word) {
            return bounds.intersects(QRectF(word)) && !box.intersects(word) &&
                   TriangleMeetsRect(triangle, QRectF(word));
        });
    }
    // Fewer crossings, then off the words.
    static bool Fewer(int crossed, bool offWords, int thanCrossed, bool thanOffWords)
    {
        return crossed < thanCrossed || (crossed == thanCrossed && offWords && !thanOffWords);
    }
    // Than the place taken so far, if any.
    bool Improves(int crossed, bool offWords) const
    {
        return !mTaken || Fewer(crossed, offWords, mBestCrossed, mBestOffWords);
    }
    void Took(int crossed, bool offWords, quint64 distance)
    {
        if (!mTaken || crossed < mBestCrossed)
            mReach = std::sqrt(double(distance)) + 2 * cGap;
        mTaken = true;
        mBestCrossed = crossed;
        mBestOffWords = offWords;
    }
    // Past the reach of the nearest place taken that crosses no control,
    // when only the words are left to keep off (never, when asked to look
    // at any reach).
    bool TooFar(quint64 distance) const
    {
        return !mAnyReach && mTaken && mBestCrossed == 0 && !mBestOffWords && std::sqrt(double(distance)) > mReach;
    }
    const std::vector<QPolygonF>& mBases;
    const std::vector<QRect>& mWords;
    bool mAnyReach;
    bool mTaken = false;
    int mBestCrossed = 0;
    bool mBestOffWords = true;
    double mReach = 0.0;
};

QString Line(const char* tag, QRect box, QPoint target, const char* text)
{
    QString body = QString::fromUtf8(text);
    body.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QStringLiteral("%1|%2|%3|%4|%5|%6\n")
        .arg(QString::fromLatin1(tag))
        .arg(box.x())
        .arg(box.y())
        .arg(target.x())
        .arg(target.y())
        .arg(body);
}
}

using namespace HelpBubbleWriting;

QString cHelpBubbleWriter::RequestedFolder(const QStringList& arguments)
{
    const int at = arguments.indexOf(QLatin1String(cOption));
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

double cHelpBubbleWriter::RequestedScale(const QStringList& arguments)
{
    const int at = arguments.indexOf(QLatin1String(cScaleOption));
    bool read = false;
    const double scale = at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toDouble(&read) : 0.0;
    return read && scale > 0.0 ? scale : 0.0;
}

cHelpBubbleWriter::cHelpBubbleWriter(const QString& folder, QObject* parent)
    : QObject(parent)
    , mFolder(folder)
{
    const QStringList arguments = QCoreApplication::arguments();
    mMeasureOnly = arguments.contains(QLatin1String(cMeasureOption));
    for (int at = 0; at + 1 < arguments.size(); ++at)
        if (arguments.at(at) == QLatin1String(cMeasuredOption))
            mMeasuredFiles.append(arguments.at(at + 1));
    for (std::size_t i = 0; i < HelpBubbleTable::RowCount(); ++i)
    {
        const int screen = HelpBubbleTable::Rows()[i].mScreen;
        if (screen != HelpBubbleTable::cEveryScreen &&
            std::find(mScreens.begin(), mScreens.end(), screen) == mScreens.end())
            mScreens.push_back(screen);
    }
    mScreens.insert(mScreens.end(), HelpBubbleTable::SharingViews(),
                    HelpBubbleTable::SharingViews() + HelpBubbleTable::SharingViewCount());
    // The view that applies another mixer configuration comes last.
    std::stable_partition(mScreens.begin(), mScreens.end(),
                          [](int view) { return view != HelpBubbleTable::cSurroundView; });
    // And the one that feeds an FX unit after it: its configuration stays.
    std::stable_partition(mScreens.begin(), mScreens.end(),
                          [](int view) { return view != HelpBubbleTable::cFXFedView; });
    mStart = QDateTime::currentMSecsSinceEpoch();
    connect(&mTimer, &QTimer::timeout, this, &cHelpBubbleWriter::Step);
    mTimer.start(cLookMs);
}

cHelpBubbleWriter::sPlacement cHelpBubbleWriter::PlaceBox(const QRect& control, QSize box,
                                                          const std::vector<QRect>& placed,
                                                          const std::vector<QRect>& boxes,
                                                          const std::vector<QPainterPath>& outlines, ePlace place,
                                                          const std::vector<QRect>& tipsAvoid, const QRect& pointInto,
                                                          const std::vector<QRect>& ownTexts,
                                                          const std::vector<QRect>& tipsOffWords, bool wordsAtAnyReach)
{
    // The nearest place to the control's middle, on a grid of a few pixels,
    // where the box lies inside the screen, clear of the control (unless it
    // fills much of the screen, when only its middle is kept clear) and of
    // what is placed already; where there is room, its outline as painted
    // (box and tip) clears the other boxes and the box clears the others'
    // outlines, so that no tip crosses a neighbour. On the control, the
    // nearest to the middle of its top edge inside it, clear of its middle
    // by a short tip's length.
    const QPoint target = control.center();
    // Where the control lies at every scale: a tip is taken into it, a
    // pixel inside its edges where it is wide enough.
    const auto aim = [&pointInto](QPoint tip) {
        if (pointInto.isEmpty())
            return tip;
        const auto into = [](int v, int low, int high) {
            return high - low >= 2 ? Clamp(v, low + 1, high - 1) : (low + high) / 2;
        };
        return QPoint(into(tip.x(), pointInto.left(), pointInto.right()),
                      into(tip.y(), pointInto.top(), pointInto.bottom()));
    };
    const bool onControl = place == ePlace::OnControl;
    const bool large = FillsMuchOfTheScreen(control);
    sOwnTextsTip& tipOffOwnTexts = OwnTextsTipOf(control, pointInto, box, ownTexts, large || onControl, int(place));
    const auto tipOf = [&](const QRect& r) {
        return tipOffOwnTexts.At(
            r, [&]() { return aim(place == ePlace::BesideTipAtEdge ? EdgeTarget(control, r) : target); });
    };
    // What the box keeps half a gap from: the control, or only the middle of
    // one that fills much of the screen; on the control, its middle, by a
    // short tip's length.
    QRect keepClear = large ? QRect(target - QPoint(cGap, cGap), QSize(2 * cGap, 2 * cGap)) : control;
    keepClear.adjust(-cGap / 2, -cGap / 2, cGap / 2, cGap / 2);
    constexpr int cShortTip = cGap / 2 + cMargin;
    if (onControl)
        keepClear = QRect(target, QSize(1, 1)).adjusted(-cShortTip, -cShortTip, cShortTip, cShortTip);
    const QPoint nearest = onControl ? QPoint(target.x(), control.top()) : target;
    // The places on the grid a box's top-left corner may take, and which of
    // them would lie on the control kept clear or on what is placed: a box
    // there meets a rectangle when its corner lies less than its size
    // before the rectangle's far edge.
    constexpr int cGrid = 4;
    const auto steps = [](int room) { return room < 0 ? 0 : room / cGrid + 1; };
    const int columns = steps(cScreenWidth - 2 * cMargin - box.width());
    const int rows = steps(cScreenHeight - 2 * cMargin - box.height());
    std::vector<char> taken(std::size_t(columns) * std::size_t(rows), 0);
    const auto take = [&](const QRect& other) {
        if (other.isEmpty() || box.isEmpty())
            return;
        const auto firstStep = [](int from) { return from <= 0 ? 0 : (from + cGrid - 1) / cGrid; };
        const int x0 = std::min(columns, firstStep(other.left() - box.width() + 1 - cMargin));
        const int x1 = std::min(columns - 1, (other.right() - cMargin) < 0 ? -1 : (other.right() - cMargin) / cGrid);
        const int y0 = firstStep(other.top() - box.height() + 1 - cMargin);
        const int y1 = std::min(rows - 1, (other.bottom() - cMargin) < 0 ? -1 : (other.bottom() - cMargin) / cGrid);
        for (int row = y0; row <= y1; ++row)
            std::fill(taken.begin() + std::ptrdiff_t(row) * columns + x0,
                      taken.begin() + std::ptrdiff_t(row) * columns + std::max(x0, x1 + 1), char(1));
    };
    take(keepClear);
    for (const QRect& other : placed)
        take(other);
    for (const QRect& text : ownTexts)
        take(text.adjusted(-cMargin, -cMargin, cMargin, cMargin));
    // Each free place by its distance, then by its place on the grid, in
    // one key: the distance above, the grid's index in the low bits.
    constexpr int cIndexBits = 24;
    const auto placeOf = [&](quint64 key) {
        const int index = int(key & ((quint64(1) << cIndexBits) - 1));
        return QRect(QPoint(cMargin + index % columns * cGrid, cMargin + index / columns * cGrid), box);
    };
    std::vector<quint64> candidates;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
        {
            const QRect r(QPoint(cMargin + column * cGrid, cMargin + row * cGrid), box);
            if (taken[std::size_t(row) * columns + column] || (onControl && !control.contains(r)))
                continue;
            const QPoint d = (onControl ? QPoint(r.center().x(), r.top()) : r.center()) - nearest;
            const quint64 distance = quint64(qint64(d.x()) * d.x() + qint64(d.y()) * d.y());
            candidates.push_back(distance << cIndexBits | quint64(row * columns + column));
        }
    if (candidates.empty())
    {
        // No room left: beside the control, for the file's check to refuse.
        const QRect r(QPoint(Clamp(target.x() - box.width() / 2, cMargin, cScreenWidth - cMargin - box.width()),
                             Clamp(control.bottom() + cGap, cMargin, cScreenHeight - cMargin - box.height())),
                      box);
        return {r, false, tipOf(r), 0};
    }
    std::sort(candidates.begin(), candidates.end());
    const auto tipsClear = [&](const QRect& r, const QPainterPath& outline) {
        const QRectF spaced = QRectF(r.adjusted(-cMargin, -cMargin, cMargin, cMargin));
        return std::none_of(boxes.begin(), boxes.end(),
                            [&](const QRect& other) {
                                return outline.intersects(QRectF(other.adjusted(-cMargin, -cMargin, cMargin, cMargin)));
                            }) &&
               std::none_of(outlines.begin(), outlines.end(),
                            [&](const QPainterPath& other) { return other.intersects(spaced); });
    };
    // How many of the controls to avoid the tip crosses, with a gap. The
    // ends of the tip's base on each side, for a box at 0,0, follow the
    // box's size and the side alone.
    const QPointF away(-1.0e6, -1.0e6);
    std::vector<QPolygonF> bases;
    for (int side = 0; side < 8; ++side)
        bases.push_back(TipOf(cHelpBubble::Outline(0, 0, box, away, side), away));
    const auto crossings = [&](const QRect& r, QPoint tip) {
        const int side = cHelpBubble::TipSide(r.x(), r.y(), r.width(), r.height(), tip.x(), tip.y());
        if (side < 0 || side >= int(bases.size()) || bases[std::size_t(side)].size() != 3)
            return 0;
        const QPolygonF triangle = TipAt(bases[std::size_t(side)], r, tip);
        return int(std::count_if(tipsAvoid.begin(), tipsAvoid.end(), [&](const QRect& other) {
            return TriangleMeetsRect(triangle, QRectF(other.adjusted(-cMargin, -cMargin, cMargin, cMargin)));
        }));
    };
    // Where a tip to the control's middle would cross another control, the
    // tip may end instead just inside the control's edge that faces the box:
    // at its point nearest the box, or else at either end of that edge, so
    // that a key beside another is reached from its own side. Not so in an
    // area that fills much of the screen, whose middle is what is kept
    // clear.
    const bool mayEndAtEdge = place == ePlace::Beside && !large;
    const auto edgeEnds = [&control, &aim](const QRect& r) {
        const QRect inside = control.adjusted(2, 2, -2, -2);
        const QPoint nearest = EdgeTarget(control, r);
        if (nearest.y() == inside.top() || nearest.y() == inside.bottom())
            return std::array<QPoint, 3>{aim(nearest), aim(QPoint(inside.left(), nearest.y())),
                                         aim(QPoint(inside.right(), nearest.y()))};
        return std::array<QPoint, 3>{aim(nearest), aim(QPoint(nearest.x(), inside.top())),
                                     aim(QPoint(nearest.x(), inside.bottom()))};
    };
    // A tip that ends at the edge reads as pointing along the line from the
    // box's middle to its end: that line too keeps off what the tip may not
    // cross at all (the other boxes, the controls kept clear).
    const auto axisClear = [&](const QRect& r, QPoint end) {
        const QLineF axis(QPointF(r.center()), QPointF(end));
        return std::none_of(boxes.begin(), boxes.end(), [&axis](const QRect& other) {
            return LineMeetsRect(axis, QRectF(other.adjusted(-cMargin, -cMargin, cMargin, cMargin)));
        });
    };
    // A tip on its own control's text counts as half a crossing: of the
    // places whose tips cross the fewest controls, one keeping it off them.
    const auto tipCost = [&](const QRect& r, QPoint tip) {
        return 2 * crossings(r, tip) + (tipOffOwnTexts.mOff(r, tip) ? 0 : 1);
    };
    // The nearest place whose tip clears, of those crossing the fewest: a
    // place is looked at closer only when it would cross fewer than the
    // best so far.
    sPlacement best{QRect(), false, QPoint()};
    // Of as many crossings, a tip off the words of the view, not far on.
    sTipOffWords words(bases, tipsOffWords, wordsAtAnyReach);
    const auto improves = [&words](int crossed, bool offWords) { return words.Improves(crossed, offWords); };
    for (const quint64 candidate : candidates)
    {
        if (words.TooFar(candidate >> cIndexBits))
            break;
        const QRect r = placeOf(candidate);
        QPoint tip = tipOf(r);
        int crossed = tipCost(r, tip);
        bool offWords = words.Off(r, tip);
        bool clear = improves(crossed, offWords) && tipsClear(r, BubbleOutline(r, tip));
        if (mayEndAtEdge && (crossed > 0 || !offWords))
            for (const QPoint end : edgeEnds(r))
            {
                const int endCrossed = tipCost(r, end);
                const bool endOffWords = words.Off(r, end);
                if ((clear && !sTipOffWords::Fewer(endCrossed, endOffWords, crossed, offWords)) ||
                    !improves(endCrossed, endOffWords) || !axisClear(r, end) || !tipsClear(r, BubbleOutline(r, end)))
                    continue;
                tip = end;
                crossed = endCrossed;
                offWords = endOffWords;
                clear = true;
                if (crossed == 0 && offWords)
                    break;
            }
        if (!clear || !improves(crossed, offWords))
            continue;
        best = {r, true, tip, crossed};
        words.Took(crossed, offWords, candidate >> cIndexBits);
        if (crossed == 0 && offWords)
            break;
    }
    if (best.mTipsClear)
        return best;
    const QRect nearestBox = placeOf(candidates.front());
    return {nearestBox, false, tipOf(nearestBox), tipCost(nearestBox, tipOf(nearestBox))};
}

cHelpBubbleWriter::sPlacement cHelpBubbleWriter::PlaceAreaBubble(const QRect& area, QSize box, ePlace place,
                                                                 const QRect& pointInto,
                                                                 const std::vector<QRect>& ownTexts)
{
    // The headings along the area's top, with the row of controls under
    // them whose bubbles lie there, and the names along its foot, as tall as
    // they show at the largest scale; and the screens around it, whose own
    // bubbles keep clear of this one. And the right half of the band between:
    // the bubbles of keys just above the area's right half reach lower, two
    // lines high (the Scenes screen's Paste, the Show Manager's USB Delete).
    constexpr int cHeadingBand = 76;
    constexpr int cNameBand = 32;
    const int middle = area.center().x();
    const std::vector<QRect> edges{
        QRect(0, 0, cScreenWidth, area.top() + cHeadingBand),
        QRect(0, area.bottom() + 1 - cNameBand, cScreenWidth, cScreenHeight - (area.bottom() + 1 - cNameBand)),
        QRect(middle, area.top(), cScreenWidth - middle, area.height())};
    return PlaceBox(area, box, edges, {}, {}, place, {}, pointInto, ownTexts);
}

cUserInterfaceDialog* cHelpBubbleWriter::Dialog() const
{
    cApplication* application = cApplication::Instance();
    return application ? dynamic_cast<cUserInterfaceDialog*>(application->GetUserInterfaceDialog()) : nullptr;
}

cUIManagerHolder* cHelpBubbleWriter::Holder() const
{
    const cApplication* application = cApplication::Instance();
    return application ? application->GetUIManagerHolder() : nullptr;
}

QStringList cHelpBubbleWriter::CurrentHelpPath(cUserInterfaceDialog* dialog) const
{
    QStringList path;
    if (const char* tag = cTouchScreenHelp::NamesOf(dialog->GetTouchScreenType()).mScreenTag)
        path.append(QString::fromLatin1(tag));
    path += cTouchScreenHelp::SlotsHelpPath(*dialog);
    return path;
}

bool cHelpBubbleWriter::WriteScreenRows(cUserInterfaceDialog* dialog, bool lastChance)
{
    const int screen = mScreens[mScreenIndex];
    // An open panel's tag is the whole path, and its controls are its own;
    // a screen's controls are those of its main form and of the areas
    // beside it.
    const sPanel* panel = PanelOf(screen);
    const HelpBubbleTable::sPage* page = HelpBubbleTable::PageOf(screen);
    const char* overlayTag = panel ? panel->mTag : page ? page->mMenu : nullptr;
    QWidget* overlay = nullptr;
    if (panel)
        overlay = ShownWidget(dialog, panel->mPanel);
    else if (overlayTag)
    {
        cFormContextMenu* menu = MenuTagged(dialog, overlayTag);
        overlay = menu && menu->IsOpen() ? menu : nullptr;
    }
    // A form over the whole screen that gives its own tag (the I/O patch
    // turned full screen): that tag is the whole path, as help shows it, and
    // the controls are that form's.
    const QString wholeScreenTag =
        overlayTag ? QString() : cTouchScreenHelp::WholeScreenTag(*dialog, dialog->GetHelpViewer());
    const QStringList path = overlayTag ? (overlay ? QStringList(QString::fromLatin1(overlayTag)) : QStringList())
                             : wholeScreenTag.isEmpty() ? CurrentHelpPath(dialog)
                                                        : QStringList(wholeScreenTag);
    std::vector<QWidget*> forms;
    // The permissions panel floats on the setup page's layer over the user
    // profile page, whose controls some of its names repeat: it is searched
    // first, so that its bubbles point at its own controls.
    if (IsPermissionsView(screen))
        forms.push_back(ShownWidget(dialog, "SetPermissionsForm"));
    if (overlayTag)
        forms.push_back(overlay);
    else if (!wholeScreenTag.isEmpty())
        forms.push_back(dialog->GetSlot(FORM_POSITION_FULL_SCREEN));
    else
        for (int slot :
             {int(FORM_POSITION_MAIN), int(FORM_POSITION_WEST), int(FORM_POSITION_EAST), int(FORM_POSITION_SOUTH)})
            forms.push_back(dialog->GetSlot(slot));
    const auto findControl = [&](const char* name) {
        for (QWidget* form : forms)
            if (form)
            {
                if (HelpBubbleTable::PointsAtItsLastKey(screen, name))
                {
                    const std::vector<QRect> keys = FindControls(dialog, form, name);
                    const auto last = std::max_element(keys.begin(), keys.end(), [](const QRect& a, const QRect& b) {
                        return std::make_pair(a.top(), a.left()) < std::make_pair(b.top(), b.left());
                    });
                    if (last != keys.end())
                        return *last;
                    continue;
                }
                const QRect control = FindControl(dialog, form, name);
                if (!control.isEmpty())
                    return control;
            }
        return QRect();
    };
    // Where a row's bubble lies for its control: its tip stops at the edge
    // of a control that shows its own label.
    const auto placeOf = [&](const char* name) {
        if (HelpBubbleTable::LiesOnItsControl(screen, name))
            return ePlace::OnControl;
        return ShowsOwnLabel(dialog, forms, name) || HelpBubbleTable::TipStopsAtEdge(screen, name) ||
                       HelpBubbleTable::KeepsOffItsTabsNames(screen, name)
                   ? ePlace::BesideTipAtEdge
                   : ePlace::Beside;
    };
    // The rows shown beside every screen are laid out on the first screen,
    // and kept clear of on the others.
    const bool layEveryScreen = !overlayTag && !mEveryScreenLaid;
    std::vector<sFound> found;
    std::vector<const HelpBubbleTable::sRow*> missing;
    for (std::size_t i = 0; i < HelpBubbleTable::RowCount(); ++i)
    {
        const HelpBubbleTable::sRow& row = HelpBubbleTable::Rows()[i];
        if (row.mScreen != screen && !(layEveryScreen && row.mScreen == HelpBubbleTable::cEveryScreen))
            continue;
        // The area shown beside every screen may show nothing on this one
        // (and offers no help then): laid out where it shows.
        if (row.mScreen == HelpBubbleTable::cEveryScreen && !path.contains(QString::fromLatin1(row.mTag)))
            continue;
        const QRect control = findControl(row.mControl);
        if (!control.isEmpty() && path.contains(QString::fromLatin1(row.mTag)))
            found.push_back({&row, control, placeOf(row.mControl), QRect()});
        else
            missing.push_back(&row);
    }
    if (!missing.empty() && !lastChance)
        return false;
    // Every bubble whose tag is on this path shows here: where each row's
    // control is here is kept for the check at the end, and those laid out
    // already are kept clear of.
    sView view{};
    view.mScreen = screen;
    // A screen's corners show beside it, and their keys may be crowded too.
    std::vector<QWidget*> keptClearForms = forms;
    if (!overlayTag)
        for (const char* corner : {"NorthWestCornerForm", "NorthEastCornerForm"})
            keptClearForms.push_back(ShownWidget(dialog, corner));
    // The names of every tab it shows, which no bubble lies on.
    std::vector<std::vector<QRect>> tabNamesOf(forms.size());
    for (std::size_t f = 0; f < keptClearForms.size(); ++f)
        if (keptClearForms[f])
        {
            const std::vector<QRect> names = ShownTabNames(dialog, keptClearForms[f]);
            if (f < forms.size())
                tabNamesOf[f] = names;
            for (const QRect& name : names)
                if (std::find(view.mTabNames.begin(), view.mTabNames.end(), name) == view.mTabNames.end())
                    view.mTabNames.push_back(name);
        }
    const auto isTabName = [&view](const QRect& text) {
        return std::any_of(view.mTabNames.begin(), view.mTabNames.end(),
                           [&text](const QRect& name) { return name.contains(text.center()); });
    };
    for (std::size_t i = 0; i < HelpBubbleTable::RowCount(); ++i)
    {
        const HelpBubbleTable::sRow& row = HelpBubbleTable::Rows()[i];
        if (!path.contains(QString::fromLatin1(row.mTag)))
            continue;
        std::vector<QRect> places;
        std::vector<QRect> ownTexts;
        std::vector<QRect> ownTabNames;
        for (std::size_t f = 0; f < forms.size(); ++f)
            if (QWidget* form = forms[f])
            {
                const std::vector<QRect> inForm = FindControls(dialog, form, row.mControl);
                places.insert(places.end(), inForm.begin(), inForm.end());
                for (const QRect& text : OwnTexts(dialog, form, row.mControl))
                    if (!isTabName(text))
                        ownTexts.push_back(text);
                const std::vector<QRect> names = TabNames(dialog, form, row.mControl, tabNamesOf[f]);
                ownTabNames.insert(ownTabNames.end(), names.begin(), names.end());
                // A label an effect's face paints beside a control names it:
                // its bubble speaks for it, and keeps off it as off a
                // legend of the control's own.
                const std::vector<QRect> labels = FaceLabelsNaming(dialog, form, inForm);
                ownTexts.insert(ownTexts.end(), labels.begin(), labels.end());
                // And so does a caption beside it that its bubble names.
                const std::vector<QRect> named = CaptionsNaming(dialog, form, inForm, QString::fromUtf8(row.mText));
                ownTexts.insert(ownTexts.end(), named.begin(), named.end());
            }
        // Of a control its bubble lies on (a tab bar, a block) and of one
        // that fills much of the screen (a list, an area) the texts are not
        // kept clear of by its own bubble: it lies on them or enters it. But
        // for the names of the tabs it holds, which a user reads to find a
        // page: its box lies off them, and its tip stops short of them.
        // An area of keys that keeps off its keys' legends keeps them, the
        // turned ones too (a strip's number up its key), whole.
        const bool legends = HelpBubbleTable::KeepsOffItsKeysLegends(row.mScreen, row.mControl);
        if ((HelpBubbleTable::LiesOnItsControl(row.mScreen, row.mControl) ||
             std::any_of(places.begin(), places.end(), FillsMuchOfTheScreen)) &&
            !legends)
            ownTexts.clear();
        if (legends)
            for (QWidget* form : forms)
                if (form)
                    for (const QRect& caption : ShownCaptions(dialog, form))
                        if (!isTabName(caption) &&
                            std::any_of(places.begin(), places.end(),
                                        [&caption](const QRect& area) { return area.contains(caption.center()); }))
                            ownTexts.push_back(caption);
        ownTexts.insert(ownTexts.end(), ownTabNames.begin(), ownTabNames.end());
        view.mControls.emplace_back(&row, places);
        view.mOwnTexts.push_back(ownTexts);
    }
    // A control still being built is waited for, as a row's own is.
    if (!lastChance && std::any_of(view.mControls.begin(), view.mControls.end(),
                                   [](const auto& control) { return control.second.empty(); }))
        return false;
    // The view's controls that have no bubble of their own, and its shown
    // captions: kept clear of as the layout, once every view is looked at,
    // keeps them.
    for (std::size_t i = 0; i < HelpBubbleTable::KeptClearCount(); ++i)
        if (HelpBubbleTable::KeptClear()[i].mView == screen)
            for (QWidget* form : keptClearForms)
                if (form)
                    for (const QRect& place : FindControls(dialog, form, HelpBubbleTable::KeptClear()[i].mControl))
                        view.mKeptClear.push_back(place);
    KeepTallListsReadClear(dialog, forms, view);
    // The words its Qt Quick views draw, on a view that reads them as it
    // reads its widgets' captions (but the tabs' names, kept apart).
    std::vector<QRect> itemTexts;
    if (HelpBubbleTable::ReadsQtQuickTexts(screen))
        for (QWidget* form : forms)
            if (form)
                for (const QRect& place : ShownItemTexts(dialog, form))
                    if (!isTabName(place))
                        itemTexts.push_back(place);
    for (QWidget* form : forms)
        if (form)
            for (const QRect& place : ShownCaptions(dialog, form))
                view.mCaptions.push_back(place);
    view.mCaptions.insert(view.mCaptions.end(), itemTexts.begin(), itemTexts.end());
    for (std::size_t i = 0; i < HelpBubbleTable::TextsKeptClearCount(); ++i)
        if (HelpBubbleTable::TextsKeptClear()[i].mView == screen)
            for (QWidget* form : forms)
                if (form)
                    for (const QRect& place :
                         ShownTexts(dialog, form, QString::fromUtf8(HelpBubbleTable::TextsKeptClear()[i].mControl)))
                        view.mTextsKeptClear.push_back(place);
    // The graphs its effect faces draw, which a user reads as a text: kept
    // free where there is room, and never covered for the most part.
    for (QWidget* form : forms)
        if (form)
            for (const QRect& place : FaceGraphPlaces(dialog, form))
            {
                view.mGraphs.push_back(place);
                view.mTextsKeptClear.push_back(place);
            }
    // The headings the areas beside the page draw over their panels.
    if (!overlayTag)
        for (int slot : {int(FORM_POSITION_WEST), int(FORM_POSITION_EAST), int(FORM_POSITION_SOUTH)})
            if (QWidget* area = dialog->GetSlot(slot))
                for (const QRect& place : ShownTitles(dialog, area))
                    view.mTitles.push_back(place);
    // Every text the view shows, its corners' too: the captions and
    // headings inside controls and the headings of every panel.
    for (QWidget* form : keptClearForms)
        if (form)
        {
            // A tip keeps off the captions where their letters lie, the
            // other texts whole.
            for (const QRect& place : ShownCaptions(dialog, form))
                view.mTexts.push_back(place);
            for (const QRect& place : ShownCaptionWords(dialog, form))
                view.mWords.push_back(place);
            std::vector<QRect> others = ShownTitles(dialog, form);
            for (const QRect& place : PaintedFaceTexts(dialog, form, HelpBubbleTable::KeepsFaceTitleClear(screen)))
                others.push_back(place);
            view.mTexts.insert(view.mTexts.end(), others.begin(), others.end());
            view.mWords.insert(view.mWords.end(), others.begin(), others.end());
        }
    view.mTexts.insert(view.mTexts.end(), itemTexts.begin(), itemTexts.end());
    // And so is a layout still moving: the places must be those of the last
    // look too, the captions' among them (a value's text filled in late
    // moves nothing, but makes a caption of it).
    std::vector<QRect> places;
    for (const auto& control : view.mControls)
        places.insert(places.end(), control.second.begin(), control.second.end());
    places.insert(places.end(), view.mKeptClear.begin(), view.mKeptClear.end());
    places.insert(places.end(), view.mCaptions.begin(), view.mCaptions.end());
    places.insert(places.end(), view.mTitles.begin(), view.mTitles.end());
    places.insert(places.end(), view.mTextsKeptClear.begin(), view.mTextsKeptClear.end());
    places.insert(places.end(), view.mTexts.begin(), view.mTexts.end());
    places.insert(places.end(), view.mWords.begin(), view.mWords.end());
    places.insert(places.end(), view.mTabNames.begin(), view.mTabNames.end());
    if (!lastChance && places != mLastPlaces)
    {
        mLastPlaces = std::move(places);
        return false;
    }
    mLastPlaces.clear();
    for (const QRect& place : view.mTextsKeptClear)
        KV_TRACE("Help bubbles: a text kept free at %d,%d %dx%d on screen %d", place.x(), place.y(), place.width(),
                 place.height(), screen);
    for (const HelpBubbleTable::sRow* row : missing)
    {
        KV_ERR("Help bubble '%s' of '%s' not written: no shown control of that name under the help path '%s'",
               row->mControl, row->mTag, qPrintable(path.join(QLatin1Char(','))));
        ++mFaults;
    }
    view.mPath = path;
    view.mFound = found;
    view.mLaysEveryScreen = layEveryScreen && std::any_of(found.begin(), found.end(), [](const sFound& f) {
                                return f.mRow->mScreen == HelpBubbleTable::cEveryScreen;
                            });
    if (view.mLaysEveryScreen)
        mEveryScreenLaid = true;
    mViews.push_back(view);
    KV_TRACE("Help bubbles: screen %d, %d found, %d missing, help path '%s'", screen, int(found.size()),
             int(missing.size()), qPrintable(path.join(QLatin1Char(','))));
    return true;
}

void cHelpBubbleWriter::LayOutView(const sView& view)
{
    const int screen = view.mScreen;
    const QStringList& path = view.mPath;
    const std::vector<sFound>& found = view.mFound;
    const bool layEveryScreen = view.mLaysEveryScreen;
    // On a page laid out as connected, the bubble of its offline line is kept
    // clear of too, so that neither hides where the other would be; and on
    // every view the bubbles of every screen, but under the patch turned
    // full screen, which hides the south area and shows no bubble of it.
    const bool southHidden = HelpBubbleTable::ShowsThePatchFullScreen(screen);
    std::vector<const sLaid*> shownToo;
    for (const sLaid& laid : mLaid)
        if (path.contains(QString::fromLatin1(laid.mRow->mTag)) ||
            (laid.mRow->mScreen == OfflineViewOf(screen) &&
             !(southHidden && laid.mRow->mScreen == HelpBubbleTable::cEveryScreen)))
            shownToo.push_back(&laid);
    // The small controls that have bubbles are kept clear of every box, and
    // so are the boxes placed so far.
    std::vector<QRect> controls;
    std::vector<QRect> fixedBoxes;
    std::vector<QPainterPath> fixedOutlines;
    for (const sLaid* laid : shownToo)
    {
        // The offline line is not shown with the connected layout: only its
        // bubble is kept clear of.
        if (laid->mRow->mScreen != OfflineViewOf(screen))
            controls.push_back(laid->mControl);
        fixedBoxes.push_back(laid->mBox);
        fixedOutlines.push_back(laid->mOutline);
    }
    for (const sFound& f : found)
        controls.push_back(f.mControl);
    // And the controls here of the rows of other views whose tags this path
    // shows, laid out later: their bubbles will point at them here too.
    for (const auto& control : view.mControls)
    {
        const HelpBubbleTable::sRow* row = control.first;
        const bool here = std::any_of(found.begin(), found.end(), [row](const sFound& f) { return f.mRow == row; });
        const bool laid =
            std::any_of(shownToo.begin(), shownToo.end(), [row](const sLaid* l) { return l->mRow == row; });
        if (!here && !laid && !control.second.empty())
            controls.push_back(control.second.front());
    }
    // Of an area that fills much of the screen (a list, a matrix) only the
    // place the tip points at is kept clear.
    for (QRect& control : controls)
        if (FillsMuchOfTheScreen(control) || TallListAt(view, control))
            control = MiddleOf(control);
    // And so are the view's controls that have no bubble of their own, by
    // the tips too.
    const std::vector<QRect>& keptClear = view.mKeptClear;
    controls.insert(controls.end(), keptClear.begin(), keptClear.end());
    // And the names its tabs draw, where they lie at every scale measured
    // too: every box keeps off them, and every tip but a bar's own, which
    // stops short of them.
    std::vector<QRect> tabNames = view.mTabNames;
    for (const sMeasured& measured : mMeasured)
        if (const std::vector<QRect>* there = measured.Of(screen, cTabNamesRow))
            tabNames.insert(tabNames.end(), there->begin(), there->end());
    controls.insert(controls.end(), tabNames.begin(), tabNames.end());
    // On a view crowded with captions, each box and its tip keep off the
    // shown captions where there is room; a caption inside a control is
    // part of it.
    std::vector<QRect> captions;
    if (HelpBubbleTable::KeepsCaptionsClear(screen))
    {
        std::vector<QRect> wholeControls = keptClear;
        for (const sFound& f : found)
            wholeControls.push_back(f.mControl);
        for (const sLaid* laid : shownToo)
            wholeControls.push_back(laid->mControl);
        for (const QRect& place : view.mCaptions)
            if (std::none_of(wholeControls.begin(), wholeControls.end(),
                             [&place](const QRect& control) { return control.contains(place); }))
                captions.push_back(place);
    }
    // Those named are kept free where they lie at every scale measured too.
    std::vector<QRect> textsKeptClear = view.mTextsKeptClear;
    for (const sMeasured& measured : mMeasured)
        if (const std::vector<QRect>* there = measured.Of(screen, cTextsKeptClearRow))
            textsKeptClear.insert(textsKeptClear.end(), there->begin(), there->end());
    for (const QRect& place : textsKeptClear)
        if (std::find(captions.begin(), captions.end(), place) == captions.end())
            captions.push_back(place);
    // Every box keeps off, where there is room, every text the view shows
    // and the controls its tip does not point at, where they lie at every
    // scale measured too: but the texts inside its own control. Its tip,
    // where the last pass keeps it off the words, keeps off the captions'
    // letters alone and the rest of them.
    std::vector<std::vector<QRect>> textsOf(found.size());
    std::vector<std::vector<QRect>> wordsOf(found.size());
    for (std::size_t i = 0; i < found.size(); ++i)
    {
        const int row = int(found[i].mRow - HelpBubbleTable::Rows());
        std::vector<QRect> own{found[i].mControl};
        for (const auto& control : view.mControls)
            if (control.first == found[i].mRow)
                own.insert(own.end(), control.second.begin(), control.second.end());
        const auto gather = [&](const std::vector<QRect>& shown, int textsRow, std::vector<QRect>& into) {
            const auto keepOff = [&into](const std::vector<QRect>& texts, const std::vector<QRect>& ownHere) {
                for (const QRect& place : texts)
                    if (std::none_of(ownHere.begin(), ownHere.end(),
                                     [&place](const QRect& control) { return control.contains(place.center()); }))
                        into.push_back(place);
            };
            keepOff(shown, own);
            for (const sMeasured& measured : mMeasured)
            {
                const std::vector<QRect>* ownThere = measured.Of(screen, row);
                const std::vector<QRect> ownAt = ownThere ? *ownThere : std::vector<QRect>();
                for (int kind : {textsRow, cKeptClearRow})
                    if (const std::vector<QRect>* there = measured.Of(screen, kind))
                        keepOff(*there, ownAt);
                for (const auto& control : view.mControls)
                    if (control.first != found[i].mRow)
                        if (const std::vector<QRect>* there =
                                measured.Of(screen, int(control.first - HelpBubbleTable::Rows())))
                            for (QRect place : *there)
                            {
                                if (FillsMuchOfTheScreen(place) || TallListRow(view, control.first))
                                    place = MiddleOf(place);
                                if (std::none_of(ownAt.begin(), ownAt.end(),
                                                 [&place](const QRect& o) { return place.contains(o.center()); }))
                                    into.push_back(place);
                            }
            }
        };
        gather(view.mTexts, cTextsRow, textsOf[i]);
        gather(view.mWords, cWordsRow, wordsOf[i]);
    }
    // A bubble that shows on other views too keeps clear there, where it
    // can, of what the check at the end finds it lying on: those views'
    // controls and captions; where there is no such room, those views'
    // controls alone.
    std::vector<std::vector<QRect>> elsewhere(found.size());
    std::vector<std::vector<QRect>> controlsElsewhere(found.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        if (ShownElsewhere(found[i].mRow))
            for (const sView& other : mViews)
                if (other.mScreen != screen && !SharesForms(other.mScreen) &&
                    !HelpBubbleTable::LeavesOtherViewsBubblesInPlace(other.mScreen) &&
                    other.mPath.contains(QString::fromLatin1(found[i].mRow->mTag)))
                {
                    std::vector<QRect> thereControls;
                    std::vector<QRect> thereCaptions;
                    CollectObstacles(other, found[i].mRow, thereControls, thereCaptions);
                    for (const QRect& place : thereControls)
                        if (place != found[i].mControl)
                            controlsElsewhere[i].push_back(place);
                    for (const std::vector<QRect>* there : {&thereControls, &thereCaptions})
                        for (const QRect& place : *there)
                            if (place != found[i].mControl)
                                elsewhere[i].push_back(place);
                }
    // The texts each row's controls draw, where they lie at every scale.
    std::vector<std::vector<QRect>> ownTextsOf(found.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        ownTextsOf[i] = OwnTextsAtEveryScale(view, found[i].mRow);
    // Bubbles whose place is settled before the others are laid out.
    std::vector<sPlacement> pinned(found.size(), sPlacement{QRect(), false, QPoint()});
    // Laid out in the table's order; a bubble that finds no place with the
    // tips clear is laid out before the others in the next attempt, while
    // that leaves fewer such bubbles.
    // What the boxes keep off where there is room: every text and the
    // captions, the captions alone, or neither.
    enum class eKeptOff
    {
        Texts,
        Captions,
        Nothing
    };
    // Where a layout leaves boxes on texts, it is looked for again with
    // each box kept off the texts however far that takes it, and a box on
    // fewer texts taken before one whose tip crosses fewer controls.
    bool textsFirst = false;
    // Whether the tips are kept off the view's words where they can: in
    // the last pass alone, which moves one bubble or two at a time; and
    // there, whether at any reach.
    bool tipsOffWords = false;
    bool wordsAtAnyReach = false;
    const auto layOut = [&](const std::vector<std::size_t>& order, eKeptOff keptOff, std::vector<sPlacement>& boxes,
                            std::vector<std::size_t>& crossing) {
        std::vector<QPainterPath> outlines = fixedOutlines;
        boxes.assign(found.size(), sPlacement{QRect(), false, QPoint()});
        crossing.clear();
        std::vector<QRect> laid = fixedBoxes;
        for (std::size_t i = 0; i < found.size(); ++i)
            if (pinned[i].mBox.isValid())
            {
                boxes[i] = pinned[i];
                laid.push_back(pinned[i].mBox);
                outlines.push_back(BubbleOutline(pinned[i].mBox, pinned[i].mTarget));
            }
        for (std::size_t i : order)
        {
            if (pinned[i].mBox.isValid())
                continue;
            const sFound& f = found[i];
            // The texts and the controls elsewhere at the other scales:
            // its box keeps off them where there is room, its tip may cross
            // them.
            const std::vector<QRect> noTexts;
            const std::vector<QRect>& texts = keptOff == eKeptOff::Texts ? textsOf[i] : noTexts;
            const std::vector<QRect>& captionsClear = keptOff != eKeptOff::Nothing ? captions : noTexts;
            const QSize size = BoxSize(QString::fromUtf8(f.mRow->mText));
            std::vector<QRect> others;
            for (const QRect& control : controls)
                if (control != f.mControl)
                    others.push_back(control);
            others.insert(others.end(), laid.begin(), laid.end());
            // A gap between neighbours.
            for (QRect& other : others)
                other.adjust(-cMargin, -cMargin, cMargin, cMargin);
            // A control kept clear that has a bubble of its own is kept clear
            // of the others' tips: its own points into it.
            std::vector<QRect> tipsKeepClearOf = laid;
            for (const QRect& kept : keptClear)
                if (kept != f.mControl)
                    tipsKeepClearOf.push_back(kept);
            for (const QRect& name : tabNames)
                if (!f.mControl.contains(name.center()))
                    tipsKeepClearOf.push_back(name);
            // Where there is room, its tip keeps off the controls the other
            // bubbles point at (but one its own control lies in, which it
            // enters), as its box does.
            std::vector<QRect> tipsOffControls;
            for (const QRect& control : controls)
                if (control != f.mControl && !control.contains(f.mControl.center()))
                    tipsOffControls.push_back(control);
            // The box off these too, and its tip off these; and the box
            // alone off the texts, when asked.
            const auto placeOff = [&](const std::vector<QRect>& alsoOff, bool offTexts) {
                std::vector<QRect> boxOff = others;
                std::vector<QRect> tipOff = tipsKeepClearOf;
                for (const QRect& place : alsoOff)
                {
                    boxOff.push_back(place.adjusted(-cMargin, -cMargin, cMargin, cMargin));
                    tipOff.push_back(place);
                }
                if (offTexts)
                    for (const QRect& place : texts)
                        boxOff.push_back(place.adjusted(-cMargin, -cMargin, cMargin, cMargin));
                return PlaceBox(f.mControl, size, boxOff, tipOff, outlines, f.mPlace, tipsOffControls, f.mPointInto,
                                ownTextsOf[i], tipsOffWords ? wordsOf[i] : noTexts, tipsOffWords && wordsAtAnyReach);
            };
            std::vector<QRect> elsewhereAndCaptions = elsewhere[i];
            elsewhereAndCaptions.insert(elsewhereAndCaptions.end(), captionsClear.begin(), captionsClear.end());
            std::vector<QRect> controlsElsewhereAndCaptions = controlsElsewhere[i];
            controlsElsewhereAndCaptions.insert(controlsElsewhereAndCaptions.end(), captionsClear.begin(),
                                                captionsClear.end());
            // Off what shows elsewhere and the captions, off the controls
            // elsewhere and the captions, off the controls elsewhere, off the
            // captions, or off neither, each first with the box off the
            // texts too: of those whose tips clear, the one whose tip crosses
            // the fewest other controls, then lies on the fewest places
            // elsewhere, then on the fewest texts, the first of them.
            std::vector<const std::vector<QRect>*> offs;
            if (!elsewhere[i].empty())
                offs.push_back(&elsewhereAndCaptions);
            if (!controlsElsewhere[i].empty() && controlsElsewhere[i].size() < elsewhere[i].size())
            {
                offs.push_back(&controlsElsewhereAndCaptions);
                if (!captionsClear.empty())
                    offs.push_back(&controlsElsewhere[i]);
            }
            if (!captionsClear.empty())
                offs.push_back(&captionsClear);
            const std::vector<QRect> none;
            offs.push_back(&none);
            const auto liesElsewhere = [&](const sPlacement& p) {
                const QPainterPath outline = BubbleOutline(p.mBox, p.mTarget);
                return int(std::count_if(elsewhere[i].begin(), elsewhere[i].end(),
                                         [&outline](const QRect& place) { return outline.intersects(QRectF(place)); }));
            };
            const auto liesOnKeptFree = [&](const sPlacement& p) {
                if (keptOff == eKeptOff::Nothing)
                    return 0;
                return int(std::count_if(textsKeptClear.begin(), textsKeptClear.end(),
                                         [&p](const QRect& place) { return p.mBox.intersects(place); }));
            };
            const auto liesOnTexts = [&](const sPlacement& p) {
                return int(std::count_if(texts.begin(), texts.end(),
                                         [&p](const QRect& place) { return p.mBox.intersects(place); }));
            };
            sPlacement placement{QRect(), false, QPoint()};
            int placementElsewhere = 0;
            int placementTexts = 0;
            int placementKeptFree = 0;
            bool first = true;
            // How far a box lies from where its tip points.
            const auto reach = [](const sPlacement& p) {
                const QPoint t = p.mTarget;
                const int dx = std::max({p.mBox.left() - t.x(), 0, t.x() - p.mBox.right()});
                const int dy = std::max({p.mBox.top() - t.y(), 0, t.y() - p.mBox.bottom()});
                return dx + dy;
            };
            bool settled = false;
            for (const std::vector<QRect>* off : offs)
            {
                // Off the texts too, unless that takes the box far from its
                // control: a long tip across the view hides more than the
                // text it keeps clear.
                const sPlacement onTexts = placeOff(*off, false);
                for (const bool offTexts : {true, false})
                {
                    if (settled || (!offTexts && texts.empty()))
                        continue;
                    const sPlacement p = offTexts ? placeOff(*off, true) : onTexts;
                    if (offTexts && !texts.empty() && !textsFirst && reach(p) > reach(onTexts) + cFarther)
                        continue;
                    const int pElsewhere = p.mTipsClear ? liesElsewhere(p) : 0;
                    const int pTexts = p.mTipsClear ? liesOnTexts(p) : 0;
                    const int pKeptFree = p.mTipsClear ? liesOnKeptFree(p) : 0;
                    // Fewer crossings, then fewer of the texts named to be
                    // kept free, of the places elsewhere, of the texts.
                    const int textsAhead = textsFirst ? pTexts : 0;
                    const int placementTextsAhead = textsFirst ? placementTexts : 0;
                    const auto worse = std::make_tuple(placementTextsAhead, placement.mTipCrossings, placementKeptFree,
                                                       placementElsewhere, placementTexts);
                    if (first || (p.mTipsClear && !placement.mTipsClear) ||
                        (p.mTipsClear &&
                         std::make_tuple(textsAhead, p.mTipCrossings, pKeptFree, pElsewhere, pTexts) < worse) ||
                        (!p.mTipsClear && !placement.mTipsClear))
                    {
                        placement = p;
                        placementElsewhere = pElsewhere;
                        placementTexts = pTexts;
                        placementKeptFree = pKeptFree;
                    }
                    first = false;
                    if (placement.mTipsClear && placement.mTipCrossings == 0 && placementElsewhere == 0 &&
                        placementTexts == 0 && placementKeptFree == 0)
                        settled = true;
                }
            }
            if (!placement.mTipsClear)
                crossing.push_back(i);
            boxes[i] = placement;
            laid.push_back(placement.mBox);
            outlines.push_back(BubbleOutline(placement.mBox, placement.mTarget));
        }
    };
    // Orders to start from: the table's, and the targets from each side of
    // the screen; the layout with the fewest crossing tips is kept.
    std::vector<std::size_t> tableOrder(found.size());
    for (std::size_t i = 0; i < tableOrder.size(); ++i)
        tableOrder[i] = i;
    const auto sortedBy = [&](const std::function<int(QPoint)>& key) {
        std::vector<std::size_t> sorted = tableOrder;
        std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
            return key(found[a].mControl.center()) < key(found[b].mControl.center());
        });
        return sorted;
    };
    const std::vector<std::vector<std::size_t>> starts = {
        tableOrder,
        sortedBy([](QPoint p) { return p.y(); }),
        sortedBy([](QPoint p) { return -p.y(); }),
        sortedBy([](QPoint p) { return p.x(); }),
        sortedBy([](QPoint p) { return -p.x(); }),
    };
    // A layout is better with fewer tips crossing other bubbles, then with
    // fewer crossings of the controls other bubbles point at.
    const auto tipCrossingsOf = [](const std::vector<sPlacement>& boxes) {
        int crossings = 0;
        for (const sPlacement& placement : boxes)
            crossings += placement.mTipCrossings;
        return crossings;
    };
    const auto better = [&](const std::vector<std::size_t>& crossing, const std::vector<sPlacement>& boxes,
                            const std::vector<std::size_t>& thanCrossing, const std::vector<sPlacement>& thanBoxes) {
        if (crossing.size() != thanCrossing.size())
            return crossing.size() < thanCrossing.size();
        return tipCrossingsOf(boxes) < tipCrossingsOf(thanBoxes);
    };
    const auto layOutBest = [&](eKeptOff keptOff, std::vector<sPlacement>& boxes, std::vector<std::size_t>& crossing) {
        crossing.assign(found.size() + 1, 0);
        boxes.assign(found.size(), sPlacement{QRect(), false, QPoint(), 1});
        for (const std::vector<std::size_t>& start : starts)
        {
            std::vector<std::size_t> order = start;
            std::vector<sPlacement> startBoxes;
            std::vector<std::size_t> startCrossing;
            layOut(order, keptOff, startBoxes, startCrossing);
            // Those whose tips cross a bubble, then those whose tips cross a
            // control, are laid out first in the next attempt, while that
            // gives a better layout.
            for (std::size_t attempt = 0;
                 attempt < found.size() && (!startCrossing.empty() || tipCrossingsOf(startBoxes) > 0); ++attempt)
            {
                std::vector<std::size_t> next = startCrossing;
                for (std::size_t i : order)
                    if (std::find(next.begin(), next.end(), i) == next.end() && startBoxes[i].mTipCrossings > 0)
                        next.push_back(i);
                for (std::size_t i : order)
                    if (std::find(next.begin(), next.end(), i) == next.end())
                        next.push_back(i);
                std::vector<sPlacement> nextBoxes;
                std::vector<std::size_t> nextCrossing;
                layOut(next, keptOff, nextBoxes, nextCrossing);
                if (!better(nextCrossing, nextBoxes, startCrossing, startBoxes))
                    break;
                order = next;
                startBoxes = nextBoxes;
                startCrossing = nextCrossing;
            }
            if (better(startCrossing, startBoxes, crossing, boxes))
            {
                boxes = startBoxes;
                crossing = startCrossing;
            }
            if (crossing.empty() && tipCrossingsOf(boxes) == 0)
                break;
        }
    };
    // Off every text and the captions, unless that leaves more tips crossing
    // than a layout off the captions alone, or one that lets boxes lie on
    // them.
    std::vector<sPlacement> boxes;
    std::vector<std::size_t> crossing;
    // The bubble shown beside every screen is laid out by its own area
    // alone, before the first screen's: every screen's bubbles, this one's
    // too, are laid out clear of it, so that its place follows no screen's
    // layout.
    if (layEveryScreen)
        for (std::size_t i = 0; i < found.size(); ++i)
            if (found[i].mRow->mScreen == HelpBubbleTable::cEveryScreen)
                pinned[i] = PlaceAreaBubble(found[i].mControl, BoxSize(QString::fromUtf8(found[i].mRow->mText)),
                                            found[i].mPlace, found[i].mPointInto, ownTextsOf[i]);
    eKeptOff keptOff = eKeptOff::Texts;
    layOutBest(keptOff, boxes, crossing);
    // How many of the texts named to be kept free the boxes lie on.
    const auto onKeptFree = [&textsKeptClear](const std::vector<sPlacement>& laidOut) {
        int count = 0;
        for (const sPlacement& placement : laidOut)
            count += int(std::count_if(textsKeptClear.begin(), textsKeptClear.end(),
                                       [&placement](const QRect& place) { return placement.mBox.intersects(place); }));
        return count;
    };
    for (const eKeptOff less : {eKeptOff::Captions, eKeptOff::Nothing})
        if ((!crossing.empty() || (less == eKeptOff::Captions && onKeptFree(boxes) > 0)) &&
            (less == eKeptOff::Nothing || !captions.empty()))
        {
            std::vector<sPlacement> lessBoxes;
            std::vector<std::size_t> lessCrossing;
            layOutBest(less, lessBoxes, lessCrossing);
            // Fewer crossing tips; or as few, and fewer of the texts named
            // to be kept free covered, than keeping off every text gives.
            if (lessCrossing.size() < crossing.size() ||
                (less == eKeptOff::Captions && lessCrossing.size() == crossing.size() &&
                 onKeptFree(lessBoxes) < onKeptFree(boxes)))
            {
                boxes = lessBoxes;
                crossing = lessCrossing;
                keptOff = less;
            }
        }
    // Then each bubble whose tip still crosses a control is laid out again
    // together with one other, the rest kept where they are, each of the
    // two first in turn: a better layout is kept, until none is found.
    for (bool improved = true; improved;)
    {
        improved = false;
        for (std::size_t i = 0; i < found.size() && !improved; ++i)
        {
            if (pinned[i].mBox.isValid() || boxes[i].mTipCrossings == 0)
                continue;
            for (std::size_t j = 0; j < found.size() && !improved; ++j)
            {
                if (j == i || pinned[j].mBox.isValid())
                    continue;
                for (const std::vector<std::size_t>& order :
                     {std::vector<std::size_t>{i, j}, std::vector<std::size_t>{j, i}})
                {
                    std::vector<sPlacement> pinnedBefore = pinned;
                    for (std::size_t k = 0; k < found.size(); ++k)
                        if (k != i && k != j && !pinned[k].mBox.isValid())
                            pinned[k] = boxes[k];
                    std::vector<sPlacement> pairBoxes;
                    std::vector<std::size_t> pairCrossing;
                    layOut(order, keptOff, pairBoxes, pairCrossing);
                    // The others keep their places, and with them the
                    // bubbles their tips cross.
                    pinned = std::move(pinnedBefore);
                    std::vector<std::size_t> pairAll = pairCrossing;
                    for (std::size_t k : crossing)
                        if (k != i && k != j)
                            pairAll.push_back(k);
                    if (better(pairAll, pairBoxes, crossing, boxes))
                    {
                        boxes = pairBoxes;
                        crossing = pairAll;
                        improved = true;
                        break;
                    }
                }
            }
        }
    }
    // Boxes left on texts: the layout is looked for again, texts first, from
    // each order to start from, moving one bubble at a time to the front of
    // the order while that gives a better layout.
    // Of what the boxes lie on, the places of others, then those of their
    // own controls.
    const auto onTextsOf = [&](const std::vector<sPlacement>& laidOut) {
        std::pair<std::size_t, std::size_t> count;
        for (std::size_t i = 0; i < laidOut.size(); ++i)
        {
            const auto row = std::find_if(view.mControls.begin(), view.mControls.end(),
                                          [&](const auto& control) { return control.first == found[i].mRow; });
            if (row != view.mControls.end())
                for (const auto& at : CoveredOnView(view, std::size_t(row - view.mControls.begin()), laidOut[i].mBox,
                                                    laidOut[i].mTarget))
                    for (const sCovered& place : at.second)
                        ++(place.mOwn ? count.second : count.first);
        }
        return count;
    };
    // How far the boxes lie from where their tips point, in all.
    const auto reachOf = [](const std::vector<sPlacement>& laidOut) {
        int sum = 0;
        for (const sPlacement& p : laidOut)
        {
            const QPoint t = p.mTarget;
            sum += std::max({p.mBox.left() - t.x(), 0, t.x() - p.mBox.right()}) +
                   std::max({p.mBox.top() - t.y(), 0, t.y() - p.mBox.bottom()});
        }
        return sum;
    };
    // Fewer tips crossing bubbles, then fewer boxes on others' places, fewer
    // tips crossing the controls others point at, fewer boxes on their own
    // controls' texts, shorter tips: a tip across another's control hides
    // what that bubble speaks for, where a box on its own legend does not.
    const auto fewerOnTexts = [&](const std::vector<std::size_t>& aCrossing, const std::vector<sPlacement>& aBoxes,
                                  const std::vector<std::size_t>& bCrossing, const std::vector<sPlacement>& bBoxes) {
        const auto a = onTextsOf(aBoxes);
        const auto b = onTextsOf(bBoxes);
        return std::make_tuple(aCrossing.size(), a.first, tipCrossingsOf(aBoxes), a.second, reachOf(aBoxes)) <
               std::make_tuple(bCrossing.size(), b.first, tipCrossingsOf(bBoxes), b.second, reachOf(bBoxes));
    };
    if (keptOff == eKeptOff::Texts && onTextsOf(boxes) != std::pair<std::size_t, std::size_t>())
    {
        textsFirst = true;
        for (const std::vector<std::size_t>& start : starts)
        {
            std::vector<std::size_t> order = start;
            std::vector<sPlacement> orderBoxes;
            std::vector<std::size_t> orderCrossing;
            layOut(order, keptOff, orderBoxes, orderCrossing);
            for (bool improved = true; improved;)
            {
                improved = false;
                for (std::size_t at = 1; at < order.size() && !improved; ++at)
                {
                    std::vector<std::size_t> next = order;
                    std::rotate(next.begin(), next.begin() + std::ptrdiff_t(at), next.begin() + std::ptrdiff_t(at) + 1);
                    std::vector<sPlacement> nextBoxes;
                    std::vector<std::size_t> nextCrossing;
                    layOut(next, keptOff, nextBoxes, nextCrossing);
                    if (fewerOnTexts(nextCrossing, nextBoxes, orderCrossing, orderBoxes))
                    {
                        order = std::move(next);
                        orderBoxes = std::move(nextBoxes);
                        orderCrossing = std::move(nextCrossing);
                        improved = true;
                    }
                }
            }
            if (fewerOnTexts(orderCrossing, orderBoxes, crossing, boxes))
            {
                boxes = orderBoxes;
                crossing = orderCrossing;
            }
            if (crossing.empty() && onTextsOf(boxes) == std::pair<std::size_t, std::size_t>() &&
                tipCrossingsOf(boxes) == 0)
                break;
        }
        textsFirst = false;
    }
    if (keptOff != eKeptOff::Nothing)
        KeepTipsOffWords(
            view, found,
            [&](const std::vector<std::size_t>& order, bool offTexts, bool anyReach, std::vector<sPlacement>& laidOut) {
                // Laid out again, the others where they are.
                std::vector<sPlacement> pinnedBefore = pinned;
                for (std::size_t k = 0; k < found.size(); ++k)
                    if (std::find(order.begin(), order.end(), k) == order.end() && !pinned[k].mBox.isValid())
                        pinned[k] = boxes[k];
                std::vector<std::size_t> laidCrossing;
                tipsOffWords = true;
                textsFirst = offTexts;
                wordsAtAnyReach = anyReach;
                layOut(order, keptOff, laidOut, laidCrossing);
                wordsAtAnyReach = false;
                textsFirst = false;
                tipsOffWords = false;
                pinned = std::move(pinnedBefore);
                return laidCrossing.empty();
            },
            boxes, pinned);
    for (const std::size_t i : crossing)
    {
        KV_ERR("Help bubble '%s' of '%s': no place found where its tip crosses no other bubble",
               found[i].mRow->mControl, found[i].mRow->mTag);
        ++mFaults;
    }
    for (std::size_t i = 0; i < found.size(); ++i)
    {
        const sPlacement& placement = boxes[i];
        mLines.append(Line(found[i].mRow->mTag, placement.mBox, placement.mTarget, found[i].mRow->mText));
        mLaid.push_back({found[i].mRow, found[i].mControl, placement.mBox,
                         BubbleOutline(placement.mBox, placement.mTarget), placement.mTarget,
                         found[i].mPointInto.isEmpty() ? found[i].mControl : found[i].mPointInto});
    }
}

bool cHelpBubbleWriter::SharesForms(int view)
{
    const int* sharing = HelpBubbleTable::SharingViews();
    const int* sharingEnd = sharing + HelpBubbleTable::SharingViewCount();
    return std::find(sharing, sharingEnd, view) != sharingEnd;
}

bool cHelpBubbleWriter::ShownElsewhere(const HelpBubbleTable::sRow* row) const
{
    if (row->mScreen == HelpBubbleTable::cEveryScreen)
        return false;
    return std::any_of(mViews.begin(), mViews.end(), [&](const sView& other) { return ShowsItToo(row, other); });
}

bool cHelpBubbleWriter::ShowsItToo(const HelpBubbleTable::sRow* row, const sView& other)
{
    return other.mScreen != row->mScreen && !SharesForms(other.mScreen) &&
           other.mPath.contains(QString::fromLatin1(row->mTag));
}

void cHelpBubbleWriter::CollectObstacles(const sView& view, const HelpBubbleTable::sRow* row,
                                         std::vector<QRect>& controls, std::vector<QRect>& captions,
                                         std::vector<QRect>* holders) const
{
    // Where the row's own control is on this view: its tip points into it.
    std::vector<QRect> own;
    for (const auto& control : view.mControls)
        if (control.first == row)
            own = control.second;
    const auto inOwn = [&own](const QRect& place) {
        return std::any_of(own.begin(), own.end(), [&place](const QRect& control) { return control.contains(place); });
    };
    const auto holdsOwn = [&own](const QRect& place) {
        return std::any_of(own.begin(), own.end(), [&place](const QRect& control) { return place.contains(control); });
    };
    for (const auto& control : view.mControls)
        if (control.first != row)
            for (QRect place : control.second)
            {
                // Of an area that fills much of the screen only the place its
                // tip points at.
                if (FillsMuchOfTheScreen(place) || TallListRow(view, control.first))
                    place = MiddleOf(place);
                (holders && holdsOwn(place) ? *holders : controls).push_back(place);
            }
    for (const QRect& place : view.mKeptClear)
        if (!inOwn(place))
            controls.push_back(place);
    // A tab's name, a bar's own too, as a control kept clear.
    controls.insert(controls.end(), view.mTabNames.begin(), view.mTabNames.end());
    for (const std::vector<QRect>* texts : {&view.mCaptions, &view.mTitles})
        for (const QRect& place : *texts)
            if (!inOwn(place))
                captions.push_back(place);
}

void cHelpBubbleWriter::Step()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    cUserInterfaceDialog* dialog = Dialog();
    cFormHolder* main = dialog ? dialog->GetSlot(FORM_POSITION_MAIN) : nullptr;
    if (!main || !dialog->isVisible())
    {
        if (now - mStart > cStartTimeoutMs)
        {
            KV_ERR("Help bubbles not written: the touch screen did not come up");
            mFaults = int(HelpBubbleTable::RowCount());
            Finish();
        }
        return;
    }
    if (mScreenIndex >= mScreens.size())
    {
        if (MeasuredFilesThere(now))
            Finish();
        return;
    }
    const int screen = mScreens[mScreenIndex];
    if (mRestoring)
    {
        if (now - mPrepareStart > cApplyTimeoutMs)
        {
            KV_ERR("Help bubbles: view %d could not be put back as it was", screen);
            ++mFaults;
        }
        else if (!RestoreViewSteps(dialog, screen))
            return;
        mRestoring = false;
        ++mScreenIndex;
        mScreenRequested = false;
        return;
    }
    const sPanel* panel = PanelOf(screen);
    const HelpBubbleTable::sPage* page = HelpBubbleTable::PageOf(screen);
    // The south area's meter view is looked at over the home screen.
    const int shownScreen = page                                          ? page->mScreen
                            : screen == HelpBubbleTable::cSouthMetersView ? HelpBubbleTable::cHomeScreen
                                                                          : screen;
    if (!mScreenRequested)
    {
        mScreenRequested = true;
        mOpenSteps = 0;
        mMenuOpened = false;
        mListOpened = false;
        mPrepareSteps = 0;
        mViewPrepared = false;
        mScreenStart = now;
        // Asking for the screen shown already would leave it, as a second
        // press of its key does.
        if (shownScreen == HelpBubbleTable::cHomeScreen || panel)
            dialog->ShowHomeScreen();
        else if (dialog->GetCurrentTFTState() != shownScreen)
            dialog->SetTFTState(shownScreen);
        return;
    }
    // Processing shows the selected channel's; without one it is the home
    // screen. The home key's deselection may reach the holder after a
    // selection made at once: select until it holds.
    cUIManagerHolder* holder = Holder();
    if ((shownScreen == TFT_STATE_PROCESSING || shownScreen == TFT_STATE_ROUTING) && holder)
    {
        const sChannelStripKey wanted(page ? page->mChannel : eChannelStripInput, 0);
        const cChannel* selected = holder->GetCurrentlySelectedChannel();
        if (!selected || selected->GetChannelStripKey() != wanted)
        {
            holder->SelectChannel(wanted);
            mScreenStart = now;
            return;
        }
    }
    if (!AtRest(dialog, now))
        return;
    // A panel is opened as a touch on its form opens it, once the home
    // screen has settled; its controls then settle in turn.
    if (panel && mOpenSteps == 0)
    {
        QWidget* owner = ShownWidget(dialog, panel->mOwner);
        if (!owner && now - mScreenStart <= cScreenTimeoutMs)
            return;
        ++mOpenSteps;
        mScreenStart = now;
        if (!owner || !QMetaObject::invokeMethod(owner, panel->mOpen))
            KV_ERR("Help bubbles: the panel '%s' could not be opened from '%s'", panel->mPanel, panel->mOwner);
        return;
    }
    // A page's tabs are pressed in turn, each once the last has settled. A
    // tab not shown yet is looked for again while the screen has its time:
    // the processing screen shows home until the selection reaches it.
    if (page && mOpenSteps < 2 && page->mTabs[mOpenSteps])
    {
        const char* label = page->mTabs[mOpenSteps];
        if (PressTab(dialog->GetSlot(FORM_POSITION_MAIN), label))
        {
            ++mOpenSteps;
            mScreenStart = now;
        }
        else if (now - mScreenStart > cScreenTimeoutMs)
        {
            KV_ERR("Help bubbles: no shown tab '%s' on screen %d", label, page->mScreen);
            ++mOpenSteps;
        }
        return;
    }
    // The patch is turned full screen first, as its option turns it: its
    // pages and its options panel then have the tags they are looked for
    // under.
    if (HelpBubbleTable::ShowsThePatchFullScreen(screen) && !mMenuOpened)
        if (cIOForm* io = ShownIOForm(dialog); io && !io->IsFullScreen())
        {
            io->ShowFullScreen(true);
            mScreenStart = now;
            return;
        }
    // A page's options panel is opened as a touch on its setup tab opens
    // it, once the page has settled.
    if (page && page->mMenu && !mMenuOpened)
    {
        cFormContextMenu* menu = MenuTagged(dialog, page->mMenu);
        if (!menu && now - mScreenStart <= cScreenTimeoutMs)
            return;
        mMenuOpened = true;
        mScreenStart = now;
        if (!menu || !QMetaObject::invokeMethod(menu, "SetupRequested"))
            KV_ERR("Help bubbles: the options panel '%s' could not be opened on screen %d", page->mMenu, page->mScreen);
        return;
    }
    // A page's list is opened as a touch on its selection opens it.
    if (page && page->mList && !mListOpened)
    {
        cListSelectionWidget* list = ListTagged(dialog, page->mList);
        if (!list && now - mScreenStart <= cScreenTimeoutMs)
            return;
        mListOpened = true;
        mScreenStart = now;
        if (list)
            list->OpenListBox();
        else
            KV_ERR("Help bubbles: the list '%s' could not be opened on screen %d", page->mList, page->mScreen);
        return;
    }
    // What the view's preparation changed (a page chosen, a unit patched, a
    // panel opened) settles as the screen did before the view is measured:
    // measured in the step that made the change, the view is caught half
    // redrawn, or not, as the event loop's order has it (a text's queued
    // visibility, a value the engine sends back).
    if (!mViewPrepared)
    {
        if (!PrepareView(dialog, screen, now))
            return;
        mViewPrepared = true;
        mScreenStart = now;
        return;
    }
    if (WriteScreenRows(dialog, now - mScreenStart > cScreenTimeoutMs))
    {
        RestoreView(dialog, screen);
        // A setup panel closes as it does when the setup mode ends; an
        // options panel that stays open after it is closed as a touch
        // outside it closes it, so that its page shows without it later.
        if ((panel || (page && page->mMenu)) && holder && holder->GetUISetupSwitchManager())
            holder->GetUISetupSwitchManager()->ExitAnySetupState();
        if (page && page->mMenu)
            if (cFormContextMenu* menu = MenuTagged(dialog, page->mMenu))
                if (menu->IsOpen())
                    menu->ForceClose();
        // What takes more steps to put back is put back before the next.
        if (RestoreViewSteps(dialog, screen))
        {
            ++mScreenIndex;
            mScreenRequested = false;
            return;
        }
        mRestoring = true;
        mPrepareStart = now;
    }
}

std::vector<QRect> cHelpBubbleWriter::FaceTextPlaces(QWidget* window, QWidget* form)
{
    return PaintedFaceTexts(window, form, true);
}

std::vector<QRect> cHelpBubbleWriter::FaceGraphPlaces(QWidget* window, QWidget* form)
{
    std::vector<QRect> places;
    for (cFXControlUnitBase* panel : form->findChildren<cFXControlUnitBase*>())
    {
        if (!panel->isVisibleTo(window))
            continue;
        for (QWidget* widget : panel->findChildren<QWidget*>())
            if ((dynamic_cast<cGraphGestureWidget*>(widget) || qobject_cast<cGatedVerbGraphWidget*>(widget) ||
                 qobject_cast<cMultiBCompWidget*>(widget)) &&
                widget->isVisibleTo(window))
                AddShownPlace(places, window, widget, widget->rect());
    }
    return places;
}

double cHelpBubbleWriter::ShareCovered(const QRect& graph, const std::vector<QRect>& boxes)
{
    if (graph.isEmpty())
        return 0.0;
    QRegion covered;
    for (const QRect& box : boxes)
        covered += box & graph;
    double area = 0.0;
    for (const QRect& part : covered)
        area += double(part.width()) * part.height();
    return area / (double(graph.width()) * graph.height());
}

std::vector<QRect> cHelpBubbleWriter::FaceLabelsNaming(QWidget* window, QWidget* form,
                                                       const std::vector<QRect>& controls)
{
    std::vector<QRect> labels;
    for (const auto& label : PaintedFaceLabels(window, form, false))
        if (!label.second.isEmpty() && std::any_of(controls.begin(), controls.end(), [&label](const QRect& place) {
                return place.contains(label.second.center());
            }))
            labels.push_back(label.first);
    return labels;
}

std::vector<QRect> cHelpBubbleWriter::CaptionsNaming(QWidget* window, QWidget* form, const std::vector<QRect>& controls,
                                                     const QString& bubbleText)
{
    std::vector<QRect> named;
    for (cTextDisplay* text : form->findChildren<cTextDisplay*>())
    {
        // An effect panel's: it names its value boxes and keys beside them.
        QWidget* panel = text->parentWidget();
        while (panel && !qobject_cast<cFXControlUnitBase*>(panel))
            panel = panel->parentWidget();
        const QString words = text->GetText().trimmed();
        if (!panel || !text->isVisibleTo(window) || words.isEmpty() || !bubbleText.startsWith(words))
            continue;
        // The name it gives whole, before its colon: "Decay" is not the
        // name of "Decay Time: how long ...".
        if (bubbleText.size() <= words.size() || bubbleText.at(words.size()) != QLatin1Char(':'))
            continue;
        std::vector<QRect> places;
        AddShownPlace(places, window, text, text->rect());
        for (const QRect& place : places)
            if (std::any_of(controls.begin(), controls.end(), [&place](const QRect& control) {
                    return !control.contains(place) && control.adjusted(-cGap, -cGap, cGap, cGap).intersects(place);
                }))
                named.push_back(place);
    }
    return named;
}

std::vector<QRect> cHelpBubbleWriter::CaptionWordPlaces(QWidget* window, QWidget* form)
{
    return ShownCaptionWords(window, form);
}

std::vector<QRect> cHelpBubbleWriter::ControlPlaces(QWidget* window, QWidget* form, const char* name)
{
    return FindControls(window, form, name);
}

bool cHelpBubbleWriter::WorkToCome(QWidget* window)
{
    return ViewsLoading(window) || TimerDue(window) || WidgetsMoving(window) || cTextFitCheck::Moving({window}, {});
}

bool cHelpBubbleWriter::AtRest(cUserInterfaceDialog* dialog, qint64 now)
{
    // What was seen before the last step (mScreenStart marks it) tells
    // nothing of what it shows; nor does a look while the screen has work
    // of its own still to come.
    std::vector<QRect> places;
    const bool settled = ShownGeometry(dialog, places) && !WorkToCome(dialog);
    const bool same = settled && mRestMark == mScreenStart && places == mRestPlaces;
    mRestMark = settled ? mScreenStart : -1;
    mRestPlaces = std::move(places);
    if (same)
        return true;
    if (now - mScreenStart <= cRestTimeoutMs)
        return false;
    KV_TRACE("Help bubbles: screen %d still moved after %lld ms: taken as it is", mScreens[mScreenIndex],
             static_cast<long long>(now - mScreenStart));
    return true;
}

bool cHelpBubbleWriter::PrepareView(cUserInterfaceDialog* dialog, int view, qint64 now)
{
    if (mPrepareSteps == 0)
        mPrepareStart = now;
    const bool applies = view == HelpBubbleTable::cSurroundView || view == HelpBubbleTable::cFXFedView;
    if (now - mPrepareStart > (applies ? cApplyTimeoutMs : cScreenTimeoutMs))
    {
        KV_ERR("Help bubbles: view %d did not come into the state its bubbles are found in", view);
        ++mFaults;
        return true;
    }
    if (view == HelpBubbleTable::cSouthMetersView)
        return ShowSouthMeters(dialog, now);
    if (view == HelpBubbleTable::cRecallFilterView)
        return OpenRecallFilter(dialog);
    if (view == HelpBubbleTable::cCustomRotaryPopupView)
    {
        // Opened as the rotary's Set Channel key opens it.
        cCustomRotaryPopup* popup = FirstCustomRotaryPopup(dialog);
        if (popup && !popup->IsDisplayed())
            popup->Display();
        return popup && popup->isVisibleTo(dialog);
    }
    if (view == HelpBubbleTable::cTalkbackSettingsPage)
        return PatchTalkbackSocket(dialog);
    if (view == HelpBubbleTable::cRTASetupView)
        return LightSetup(dialog, true);
    if (view == HelpBubbleTable::cDynamicsFaceView || view == HelpBubbleTable::cDynamicsOptionsView)
        return PatchDynamicsInsert(dialog);
    if (view == HelpBubbleTable::cDynamicsLibraryView)
        return PatchDynamicsInsert(dialog) && OpenDynamicsLibrary(dialog);
    if (view == HelpBubbleTable::cKeyboardView)
    {
        // Pressed once: the key asks for the disk space first.
        if (mPrepareSteps++ == 0)
            if (auto* store = qobject_cast<cSwitchWidget*>(ShownWidget(dialog, "ArchiveNewShowButton")))
                emit store->Released();
        return ShownWidget(dialog, "KeyboardForm") != nullptr;
    }
    if (view == HelpBubbleTable::cProcessingLibraryView)
    {
        cLibraryForm* library = ShownPEQLibrary(dialog);
        if (library && library->IsClosed())
            library->Open();
        return library && library->isVisibleTo(dialog);
    }
    if (view == HelpBubbleTable::cDynamicsMBCView)
        return PatchDynamicsInsert(dialog) && ShowDynamicsPage(dialog, cOctiveControlForm::GRAPH_MULTIBAND);
    if (view == HelpBubbleTable::cDynamicsDynEQView)
        return PatchDynamicsInsert(dialog) && ShowDynamicsPage(dialog, cOctiveControlForm::GRAPH_DYNEQ);
    if (view == HelpBubbleTable::cIPFennixSimulatorPage)
        return SelectIPController(dialog, eIPControllerFennix);
    if (view == HelpBubbleTable::cSoftkeyMuteView)
        return ChooseSoftkeyMute(dialog);
    if (view == HelpBubbleTable::cEmbeddedRecallView)
        return OpenEmbeddedRecall(dialog);
    if (view == HelpBubbleTable::cManualScopeView)
        return OpenManualScope(dialog);
    if (view == HelpBubbleTable::cInsertFXView)
        return PatchFXInsert(dialog);
    if (view == HelpBubbleTable::cSurroundView || view == HelpBubbleTable::cFXFedView)
    {
        // Its controls are looked at from when they show.
        if (view == HelpBubbleTable::cSurroundView ? OpenSurroundControls(dialog) : FeedFXUnit(dialog))
            return true;
        mScreenStart = now;
        return false;
    }
    if (const HelpBubbleTable::sFXFace* face = HelpBubbleTable::FXFaceOf(view))
        return RecallFXPreset(dialog, face->mPreset, face->mTag);
    if (view == HelpBubbleTable::cFXBackPanelView || view == HelpBubbleTable::cFXLibraryView)
        return OpenFXPanel(dialog, view);
    // Once: the rows are then looked for in the layout made.
    if (LaidOutAsConnected(view) && mPrepareSteps == 0)
    {
        ++mPrepareSteps;
        if (!ShowConnectedLayout(dialog, view, true))
        {
            KV_ERR("Help bubbles: no shown page to lay out as connected on view %d", view);
            ++mFaults;
            return true;
        }
        // The permissions are opened over the page once it has settled.
        if (IsPermissionsView(view))
        {
            mScreenStart = now;
            return false;
        }
    }
    if (IsPermissionsView(view))
        return OpenPermissions(dialog, view, now);
    return true;
}

// Setup lit or put out as the surface's key reports it; true once the RTA
// page's setup tab shows as asked.
bool cHelpBubbleWriter::LightSetup(cUserInterfaceDialog* dialog, bool lit)
{
    cUIManagerHolder* holder = Holder();
    cUISetupSwitchManager* setup = holder ? holder->GetUISetupSwitchManager() : nullptr;
    if (!setup)
        return true;
    if (setup->IsSwitchActive() != lit)
        setup->SwitchState(lit);
    return (ShownWidget(dialog, "RTAOptionsSetupTab") != nullptr) == lit;
}

bool cHelpBubbleWriter::ShowConnectedLayout(cUserInterfaceDialog* dialog, int view, bool connected)
{
    if (view == HelpBubbleTable::cUserProfileSettingsPage || IsPermissionsView(view))
    {
        auto* profiles = qobject_cast<cUserProfilesForm*>(ShownWidget(dialog, "UserProfilesForm"));
        if (profiles)
            profiles->ShowConnectedLayout(connected);
        return profiles;
    }
    auto* network = qobject_cast<cNetworkFormParent*>(ShownWidget(dialog, "NetworkFormParent"));
    if (!network)
        return false;
    // The help is written offline: no unit gives the page its objects.
    if (connected)
        network->ShowConnectedLayout();
    else
        network->SetNetworkObjects(nullptr, nullptr, true);
    return true;
}

bool cHelpBubbleWriter::OpenPermissions(cUserInterfaceDialog* dialog, int view, qint64 now)
{
    auto* profiles = qobject_cast<cUserProfilesForm*>(ShownWidget(dialog, "UserProfilesForm"));
    if (!profiles)
        return true;
    cSetPermissionsForm* permissions = profiles->GetSetPermissionsForm();
    if (permissions && permissions->isVisibleTo(dialog))
        return true;
    // Opened once, as a press on the page's button opens it, with the
    // administrator logged in to edit them (their Apply shows only then), or
    // nobody to view them.
    if (mPrepareSteps++ == 1)
    {
        mScreenStart = now;
        mLoggedInBefore = profiles->GetLoggedInUser();
        profiles->LoggedInUserChanged(view == HelpBubbleTable::cSetPermissionsPanel ? 0 : cUserProfilesForm::cNoUser);
        profiles->SetPermissionsButtonPressed();
    }
    return false;
}

void cHelpBubbleWriter::ClosePermissions(cUserInterfaceDialog* dialog)
{
    auto* profiles = qobject_cast<cUserProfilesForm*>(ShownWidget(dialog, "UserProfilesForm"));
    if (!profiles)
        return;
    // Closed as its Cancel closes it (nothing is written); then the user
    // logged in before, when another was logged in to open them.
    cSetPermissionsForm* permissions = profiles->GetSetPermissionsForm();
    if (permissions && permissions->isVisibleTo(dialog))
        permissions->CancelButtonPressed();
    if (mLoggedInBefore >= 0)
        profiles->LoggedInUserChanged(UWORD(mLoggedInBefore));
    mLoggedInBefore = -1;
}

bool cHelpBubbleWriter::SelectIPController(cUserInterfaceDialog* dialog, eIPControllerManagerType kind)
{
    cUIManagerHolder* holder = Holder();
    cIPCtlrUIManager* manager = holder ? holder->GetIPCtlrDedodUriUIManager() : nullptr;
    if (!manager)
    {
        KV_ERR("Help bubbles: no IP controller manager to select a controller on");
        ++mFaults;
        return true;
    }
    // The kind's first slot, as a press on it on the device manager page
    // selects it; the page shows it once the manager has taken it over.
    if (mPrepareSteps++ == 0)
    {
        manager->SelectedSlotChanged(kind, 0);
        return false;
    }
    auto* page = qobject_cast<cIPCtlrSimulatorForm*>(ShownWidget(dialog, "IPCtlrSimulatorForm"));
    return page && manager->GetCurrentType() == kind && page->LinkedSimulator() == page->Simulator(kind);
}

namespace HelpBubbleWriting
{
cFXForm* ShownFXForm(QWidget* window)
{
    return qobject_cast<cFXForm*>(ShownWidget(window, "FXForm"));
}

cFXLibraryForm* FXLibraryOf(cFXForm* fx)
{
    return fx ? qobject_cast<cFXLibraryForm*>(fx->GetLibraryForm()) : nullptr;
}
}

bool cHelpBubbleWriter::RecallFXPreset(cUserInterfaceDialog* dialog, const char* preset, const char* tag)
{
    cFXForm* fx = ShownFXForm(dialog);
    cFXLibraryForm* library = FXLibraryOf(fx);
    if (!library)
        return false;
    // There once the shown unit's face is the preset's.
    const cFXControlUnitBase* face = fx->GetFrontPanel(fx->GetSelectedFXUnit());
    if (face && face->isVisibleTo(dialog) && face->mHelpKey == QLatin1String(tag) && !library->IsPopupOpen())
        return true;
    if (mPrepareSteps > 0)
        return false;
    // Recalled as a user does: the library opened on its factory view, the
    // preset's class and the preset chosen, and Recall pressed.
    const auto isPreset = [preset](const sLibraryKey& key) { return key.mName == QLatin1String(preset); };
    for (int group = 0; group < cFXLibraryForm::cNumberOfClasses; ++group)
    {
        const QList<sLibraryKey> keys = library->GetFactoryKeys(group);
        if (std::none_of(keys.begin(), keys.end(), isPreset))
            continue;
        ++mPrepareSteps;
        if (fx->IsShowingBackPanel())
            fx->FrontPanelButton();
        library->SetPopupState(true);
        library->FactoryButtonClicked();
        library->GetClassList()->SetSelectedIndex(group);
        library->SelectedLibraryTypeChanged();
        // The list shows the class's presets in an order of its own: the
        // row whose selection is the preset's.
        for (int row = 0; row < keys.size() && !isPreset(library->GetSelectedKey()); ++row)
            library->GetFactoryList(group)->SetSelectedIndex(row);
        if (isPreset(library->GetSelectedKey()))
            library->RecallButtonClicked();
        else
        {
            KV_ERR("Help bubbles: the factory FX preset '%s' could not be chosen", preset);
            ++mFaults;
        }
        return false;
    }
    KV_ERR("Help bubbles: no factory FX preset '%s' to recall", preset);
    ++mFaults;
    return true;
}

bool cHelpBubbleWriter::OpenFXPanel(cUserInterfaceDialog* dialog, int view)
{
    cFXForm* fx = ShownFXForm(dialog);
    cFXLibraryForm* library = FXLibraryOf(fx);
    if (!library)
        return false;
    if (view == HelpBubbleTable::cFXBackPanelView)
    {
        if (!fx->IsShowingBackPanel())
            fx->BackPanelButton();
        return fx->GetBackPanel(fx->GetSelectedFXUnit()) &&
               fx->GetBackPanel(fx->GetSelectedFXUnit())->isVisibleTo(dialog);
    }
    // Open on the factory view's first class, as after a recall from it.
    if (!library->IsPopupOpen())
    {
        library->SetPopupState(true);
        library->FactoryButtonClicked();
        library->GetClassList()->SetSelectedIndex(0);
        library->SelectedLibraryTypeChanged();
        library->GetFactoryList(0)->SetSelectedIndex(0);
    }
    return library->IsPopupOpen();
}

void cHelpBubbleWriter::CloseFXPanel(cUserInterfaceDialog* dialog, int view)
{
    cFXForm* fx = ShownFXForm(dialog);
    cFXLibraryForm* library = FXLibraryOf(fx);
    if (!library)
        return;
    if (view == HelpBubbleTable::cFXBackPanelView)
    {
        fx->FrontPanelButton();
        return;
    }
    library->SetPopupState(false);
    // The rack as it was, empty: the views after it see it so.
    mPrepareSteps = 0;
    RecallFXPreset(dialog, HelpBubbleTable::cEmptyRackPreset, "FXEmptyRack");
}

bool cHelpBubbleWriter::ShowSouthMeters(cUserInterfaceDialog* dialog, qint64 now)
{
    auto* south = qobject_cast<cSouthForm*>(ShownWidget(dialog, "SouthForm"));
    cSouthSetupFormHolder* setup = south ? south->GetSetupHolder() : nullptr;
    cSouthConfigModel* model = setup ? setup->GetSetupForm()->GetConfigModel() : nullptr;
    if (!model)
    {
        KV_ERR("Help bubbles: no shown south area to choose a meter view in");
        ++mFaults;
        return true;
    }
    QStackedWidget* stack = south->GetViewStack();
    const auto isMeters = [](const QWidget* view) {
        return view && view->objectName() == QLatin1String("SouthMeterContainer");
    };
    mScreenStart = now;
    switch (mPrepareSteps++)
    {
    case 0:
        // The setup opened, as a touch on the area in setup mode opens it,
        // and a meter view dropped below the chosen views.
        setup->Display();
        if (!setup->IsOpen())
        {
            KV_ERR("Help bubbles: the south area's setup did not open");
            ++mFaults;
            return true;
        }
        model->insertView(model->rowCount(), eSouthViewMeters);
        return false;
    case 1:
        // Closed with its edits applied, as the Apply of its question does.
        setup->Apply();
        return false;
    default:
        break;
    }
    if (isMeters(stack->currentWidget()))
        return true;
    // The view key pressed, as on the surface, once the new view is built
    // (which waits for the system builder).
    for (int i = 0; i < stack->count(); ++i)
        if (isMeters(stack->widget(i)))
        {
            south->SwitchToNextViewMode(true);
            south->SwitchToNextViewMode(false);
            break;
        }
    return false;
}

bool cHelpBubbleWriter::PatchTalkbackSocket(cUserInterfaceDialog* dialog)
{
    QWidget* form = ShownWidget(dialog, "TalkbackSourceSelectForm");
    cSocketSourceChooser* chooser = form ? form->findChild<cSocketSourceChooser*>() : nullptr;
    if (!chooser)
    {
        KV_ERR("Help bubbles: no shown talkback source to patch");
        ++mFaults;
        return true;
    }
    if (mPrepareSteps++ > 0)
        return true;
    // The rack unit's first socket with a preamp chosen in the list and the
    // socket box and applied, as a user does; its preamp's controls show
    // once the patch is reported.
    const int entry = cSocketSourceChooser::eTarvexSockets;
    chooser->GetList()->SetCurrentIndex(entry);
    chooser->SocketTypeComboChanged(entry);
    const QList<cSocket*>& sockets = chooser->GetOfferedSockets();
    const auto withPreamp =
        std::find_if(sockets.begin(), sockets.end(), [](const cSocket* socket) { return socket->HasPreamp(); });
    if (withPreamp == sockets.end())
    {
        KV_ERR("Help bubbles: the rack unit offers no socket with a preamp to patch to talkback");
        ++mFaults;
        return true;
    }
    chooser->GetSocketRepresenter()->SetSelectedData(UWORD(withPreamp - sockets.begin()));
    chooser->ApplyPressed();
    return false;
}

bool cHelpBubbleWriter::OpenRecallFilter(cUserInterfaceDialog* dialog)
{
    auto* scenes = qobject_cast<cScenesForm*>(ShownWidget(dialog, cScenesForm::cObjectName));
    if (!scenes)
        return false;
    if (scenes->IsRecallFilterShown())
        return true;
    // How long the unit's reply is waited for, from the press.
    constexpr qint64 cReplyWaitMs = 1000;
    if (mPrepareSteps == 0)
    {
        ++mPrepareSteps;
        // A scene touched in the list when none is selected, then its key.
        if (scenes->GetSceneList()->GetSelectedIndex() < 0)
            scenes->GetSceneList()->SetSelectedIndex(0);
        scenes->RecallSafesPressed();
    }
    else if (mPrepareSteps == 1 && QDateTime::currentMSecsSinceEpoch() - mPrepareStart >= cReplyWaitMs)
    {
        ++mPrepareSteps;
        // No unit answered with the scene's filter: the form is shown as its
        // reply shows it, with the filter it holds.
        scenes->DedodUriSceneRecallFilterReceived();
    }
    return false;
}

namespace HelpBubbleWriting
{
// The shown page of the selected channel's insert A, or null.
cInsertForm* ShownInsertA(QWidget* window)
{
    for (cInsertForm* insert : window->findChildren<cInsertForm*>())
        if (insert->isVisibleTo(window) && insert->GetInsertLetter() == QLatin1String("A"))
            return insert;
    return nullptr;
}

cDynamicsInsertForm* ShownDynamicsInsert(QWidget* window)
{
    cInsertForm* insert = ShownInsertA(window);
    auto* dynamics = insert ? qobject_cast<cDynamicsInsertForm*>(insert->GetDynamicsInsertForm()) : nullptr;
    return dynamics && dynamics->isVisibleTo(window) && dynamics->GetCurrentOctiveControlForm() &&
                   dynamics->GetCurrentOctiveControlForm()->isVisibleTo(window)
               ? dynamics
               : nullptr;
}
}

bool cHelpBubbleWriter::PatchDynamicsInsert(cUserInterfaceDialog* dialog)
{
    // "Skarn" chosen for the send (the return follows it, at the rack's
    // first free unit), then Apply.
    return ShownDynamicsInsert(dialog) || PatchInsert(dialog, eSourceSkarn);
}

bool cHelpBubbleWriter::PatchFXInsert(cUserInterfaceDialog* dialog)
{
    // "FX" chosen for the send (the return follows it, at the rack's first
    // unit), then Apply.
    const cInsertForm* insert = ShownInsertA(dialog);
    const cFormBase* face = insert && insert->GetMode() == cInsertForm::MODE_FX && insert->GetShownFXUnit() >= 0
                                ? insert->GetFXControlUnit(insert->GetShownFXUnit())
                                : nullptr;
    return (face && face->isVisibleTo(dialog)) || PatchInsert(dialog, eSourceRackFX);
}

bool cHelpBubbleWriter::PatchInsert(cUserInterfaceDialog* dialog, int source)
{
    cInsertForm* insert = ShownInsertA(dialog);
    if (!insert || mPrepareSteps > 0)
        return false;
    ++mPrepareSteps;
    cInsertForm::SetSelection(insert->mSendLeftTargetSelect, source);
    if (cInsertForm::SelectionOf(insert->mReturnSourceSelect) != source)
    {
        KV_ERR("Help bubbles: the insert's return did not follow its send (%d)", source);
        ++mFaults;
        return true;
    }
    QMetaObject::invokeMethod(insert, "ApplyPressed");
    return false;
}

bool cHelpBubbleWriter::ShowDynamicsPage(cUserInterfaceDialog* dialog, int page)
{
    cDynamicsInsertForm* dynamics = ShownDynamicsInsert(dialog);
    cRadioButtonContainer* keys = dynamics ? dynamics->GetCurrentOctiveControlForm()->GetGraphModeButtons() : nullptr;
    if (!keys)
        return false;
    // As a touch on the page's view key chooses it.
    if (keys->GetSelectedIndex() != page)
        keys->SetSelectedButtonIndex(UBYTE(page));
    return keys->GetSelectedIndex() == page;
}

bool cHelpBubbleWriter::OpenDynamicsLibrary(cUserInterfaceDialog* dialog)
{
    cDynamicsInsertForm* dynamics = ShownDynamicsInsert(dialog);
    cDynamicsLibraryForm* library = dynamics ? dynamics->GetDynamicsLibraryForm() : nullptr;
    if (!library)
        return false;
    if (library->IsClosed())
        library->LibrarySwitchStatusChanged(true);
    return library->isVisibleTo(dialog);
}

void cHelpBubbleWriter::UnpatchInsert(cUserInterfaceDialog* dialog)
{
    cInsertForm* insert = ShownInsertA(dialog);
    if (!insert)
        return;
    if (cDynamicsInsertForm* dynamics = ShownDynamicsInsert(dialog))
        if (cDynamicsLibraryForm* library = dynamics->GetDynamicsLibraryForm(); library && !library->IsClosed())
            library->LibrarySwitchStatusChanged(false);
    insert->ActionPopupResult(insert->mUnassignPopup, eMessageResult(0));
}

bool cHelpBubbleWriter::ChooseSoftkeyMute(cUserInterfaceDialog* dialog)
{
    auto* softkeys = qobject_cast<cSoftkeySetupForm*>(ShownWidget(dialog, "SoftkeySetupForm"));
    if (!softkeys)
        return false;
    cListSelectionWidget* functions = softkeys->GetFunctionList();
    const QString mute = cProjectUIUtility::GetSoftkeyFunctionName(eSoftFunctionMute);
    if (functions->GetSelectedItemText() == mute)
        return true;
    if (mPrepareSteps++ > 0)
        return false;
    mSoftkeyFunctionBefore = functions->CurrentIndex();
    for (int i = 0; i < functions->Count() && functions->GetSelectedItemText() != mute; ++i)
        functions->SetCurrentIndex(i);
    if (functions->GetSelectedItemText() != mute)
    {
        KV_ERR("Help bubbles: no soft key function '%s' to choose", qPrintable(mute));
        ++mFaults;
        return true;
    }
    return false;
}

void cHelpBubbleWriter::RestoreSoftkeyFunction(cUserInterfaceDialog* dialog)
{
    auto* softkeys = qobject_cast<cSoftkeySetupForm*>(ShownWidget(dialog, "SoftkeySetupForm"));
    if (softkeys && mSoftkeyFunctionBefore >= 0)
        softkeys->GetFunctionList()->SetCurrentIndex(mSoftkeyFunctionBefore);
    mSoftkeyFunctionBefore = -1;
}

bool cHelpBubbleWriter::OpenEmbeddedRecall(cUserInterfaceDialog* dialog)
{
    auto* scenes = qobject_cast<cScenesForm*>(ShownWidget(dialog, cScenesForm::cObjectName));
    if (!scenes)
        return false;
    if (scenes->GetEmbeddedRecallForm()->isVisibleTo(dialog))
        return true;
    if (mPrepareSteps++ > 0)
        return false;
    // A scene touched in the list when none is selected, then its key.
    if (scenes->GetSceneList()->GetSelectedIndex() < 0)
        scenes->GetSceneList()->SetSelectedIndex(0);
    scenes->EmbeddedPatchRecallButtonPressed();
    return false;
}

bool cHelpBubbleWriter::OpenManualScope(cUserInterfaceDialog* dialog)
{
    auto* update = qobject_cast<cScenesUpdateForm*>(ShownWidget(dialog, cScenesUpdateForm::cObjectName));
    if (!update || !update->GetUpdateScopePopup())
        return false;
    if (update->GetUpdateScopePopup()->isVisibleTo(dialog))
        return true;
    if (mPrepareSteps++ == 0)
        update->ManualScopeButtonPressed();
    return false;
}

namespace HelpBubbleWriting
{
// The mixer configuration the rack unit has: false before it tells.
bool PublishedConfiguration(sMixerConfigurationSettings& settings)
{
    return cDiscovery::Instance() && cDiscovery::Instance()->GetPublishedMixerConfiguration(settings);
}

// The mains layout the rack unit has, or -1 before it tells.
int MainsLayout()
{
    sMixerConfigurationSettings settings;
    return PublishedConfiguration(settings) ? int(settings.mMainMixMode) : -1;
}

cMixerConfigForm* ShownMixerConfigForm(QWidget* window)
{
    for (cMixerConfigForm* form : window->findChildren<cMixerConfigForm*>())
        if (form->isVisibleTo(window))
            return form;
    return nullptr;
}

// The shown items of that object name in the main area's Qt Quick views.
QQuickItem* ShownItem(cUserInterfaceDialog* dialog, const char* name)
{
    cFormHolder* main = dialog->GetSlot(FORM_POSITION_MAIN);
    if (!main)
        return nullptr;
    for (QQuickWidget* view : main->findChildren<QQuickWidget*>())
        if (view->isVisibleTo(dialog) && view->rootObject())
            for (QQuickItem* item : ItemsNamed(view->rootObject(), QString::fromLatin1(name)))
                if (item->isVisible())
                    return item;
    return nullptr;
}
}

bool cHelpBubbleWriter::ApplyMainsLayout(cUserInterfaceDialog* dialog, int mode)
{
    return ApplyMixerConfiguration(
        dialog, QStringLiteral("with mains layout %1").arg(mode),
        [mode](const sMixerConfigurationSettings& settings) { return int(settings.mMainMixMode) == mode; },
        [mode](cMixerConfigForm& form) {
            // As a touch on its row in the mains list chooses it.
            form.GetMainsSelect()->SetCurrentIndex(mode);
        });
}

bool cHelpBubbleWriter::ApplyMixerConfiguration(cUserInterfaceDialog* dialog, const QString& what,
                                                const std::function<bool(const sMixerConfigurationSettings&)>& has,
                                                const std::function<void(cMixerConfigForm&)>& choose)
{
    cMixerConfigForm* form = ShownMixerConfigForm(dialog);
    const bool applying = form && (form->GetTaskState() != cMixerConfigForm::TASK_IDLE || form->IsApplyPending());
    sMixerConfigurationSettings settings;
    if (PublishedConfiguration(settings) && has(settings) && !applying)
    {
        mApplySteps = 0;
        return true;
    }
    if (!form)
    {
        // The rack unit's setup, its Config group and its Mixer Config
        // page, each pressed once the last shows.
        if (dialog->GetCurrentTFTState() != TFT_STATE_SETUP_TARVEX)
            dialog->SetTFTState(TFT_STATE_SETUP_TARVEX);
        else if (!PressTab(dialog->GetSlot(FORM_POSITION_MAIN), "Mixer Config"))
            PressTab(dialog->GetSlot(FORM_POSITION_MAIN), "Config");
        return false;
    }
    if (form->GetFailurePopup()->IsDisplaying())
    {
        KV_ERR("Help bubbles: the mixer configuration %s was not applied", qPrintable(what));
        ++mFaults;
        QMetaObject::invokeMethod(form->GetFailurePopup(), "ReportPositiveAction");
        mApplySteps = 0;
        return true;
    }
    if (applying)
        return false;
    switch (mApplySteps)
    {
    case 0:
        // What is asked for chosen on the form, then Apply.
        choose(*form);
        if (!form->GetApplyButton()->isEnabled())
            return false;
        ++mApplySteps;
        form->ApplyButtonClicked();
        return false;
    case 1:
        // Yes to its question.
        if (!form->GetConfirmationPopup()->IsDisplaying())
            return false;
        ++mApplySteps;
        QMetaObject::invokeMethod(form->GetConfirmationPopup(), "ReportPositiveAction");
        return false;
    default:
        // The apply ended, and the unit has the configuration (or another
        // step is waited for).
        return false;
    }
}

bool cHelpBubbleWriter::FeedFXUnit(cUserInterfaceDialog* dialog)
{
    ++mPrepareSteps;
    // Two mono FX sends, the count turned as the touch screen's rotary
    // turns it (the box counts them in pairs): the first unit's own send.
    const bool fed = ApplyMixerConfiguration(
        dialog, QStringLiteral("with FX sends"),
        [](const sMixerConfigurationSettings& settings) {
            return settings.mNumberOfMonoFXSends + settings.mNumberOfStereoFXSends > 0;
        },
        [](cMixerConfigForm& form) {
            cSyscallPollLocker lock;
            form.GetWrapper(cMixerConfigForm::FIELD_FX_MONO)->PostContinuousControllerValue(1);
        });
    if (!fed)
        return false;
    if (dialog->GetCurrentTFTState() != TFT_STATE_FX)
    {
        dialog->SetTFTState(TFT_STATE_FX);
        return false;
    }
    cFXForm* fx = ShownFXForm(dialog);
    if (!fx)
        return false;
    if (fx->GetSelectedFXUnit() != 0)
    {
        // As a touch on the first unit's key selects it.
        static_cast<cFXUnitParent*>(fx)->FXUnitSelected(UBYTE(0), true);
        return false;
    }
    // Where it is still unfed after the apply, its send chosen on its back
    // panel as a user chooses it: fed from a mix ("Mix Return"), its own
    // FX send's bus, and Apply.
    const cFXForm::sBottomView bottom = fx->BottomView(0);
    const bool shown = bottom.mSendPanel->isVisibleTo(dialog) && bottom.mReturnPanel->isVisibleTo(dialog);
    if (!shown)
    {
        if (!fx->IsShowingBackPanel())
        {
            fx->BackPanelButton();
            return false;
        }
        cFXUniversalBackPanel* back = fx->GetBackPanel(0);
        if (!back || !back->isVisibleTo(dialog))
            return false;
        back->mPatchingTypeList->SetCurrentIndex(cFXControlUnitBackPanelBase::PATCHING_MIX_RETURN);
        back->mSystemFXChannelTypeList->SetCurrentIndex(0);
        if (back->mApplyButton->isEnabled())
            QMetaObject::invokeMethod(back, "ApplyPressed");
        return false;
    }
    // Its face again, as the Front Panel key shows it.
    if (fx->IsShowingBackPanel())
    {
        fx->FrontPanelButton();
        return false;
    }
    return true;
}

bool cHelpBubbleWriter::OpenSurroundControls(cUserInterfaceDialog* dialog)
{
    ++mPrepareSteps;
    if (mMainsLayoutBefore < 0)
        mMainsLayoutBefore = MainsLayout();
    if (mMainsLayoutBefore < 0 || !ApplyMainsLayout(dialog, eMainMix51Surround))
        return false;
    if (dialog->GetCurrentTFTState() != TFT_STATE_ROUTING)
    {
        dialog->SetTFTState(TFT_STATE_ROUTING);
        return false;
    }
    if (ShownItem(dialog, "surroundPopup"))
        return true;
    if (QQuickItem* square = ShownItem(dialog, "surroundSmall"))
        QMetaObject::invokeMethod(square, "openPopup");
    return false;
}

bool cHelpBubbleWriter::CloseSurroundControls(cUserInterfaceDialog* dialog)
{
    // Closed as a touch beside its panel closes it.
    if (QQuickItem* popup = ShownItem(dialog, "surroundPopup"))
        popup->setVisible(false);
    if (mMainsLayoutBefore < 0 || !ApplyMainsLayout(dialog, mMainsLayoutBefore))
        return mMainsLayoutBefore < 0;
    mMainsLayoutBefore = -1;
    return true;
}

bool cHelpBubbleWriter::RestoreViewSteps(cUserInterfaceDialog* dialog, int view)
{
    if (view == HelpBubbleTable::cSurroundView)
        return CloseSurroundControls(dialog);
    // The first slot's Lumbra is back once the manager has taken it over and
    // the titles over its pages name it: the device manager page looked at
    // next is measured with its own title, not the Fennix's.
    if (view == HelpBubbleTable::cIPFennixSimulatorPage)
        if (cUIManagerHolder* holder = Holder())
            if (cIPCtlrUIManager* manager = holder->GetIPCtlrDedodUriUIManager())
                return SelectionShown(dialog, manager, eIPControllerLumbra, 0);
    return true;
}

bool cHelpBubbleWriter::SelectionShown(QWidget* window, const cIPCtlrUIManager* manager, eIPControllerManagerType type,
                                       unsigned short slot)
{
    const QList<cIPCtlrMainBackgroundForm*> forms = window->findChildren<cIPCtlrMainBackgroundForm*>();
    return std::all_of(forms.begin(), forms.end(), [&](const cIPCtlrMainBackgroundForm* form) {
        return form->UIManager() != manager || form->ShowsSelection(type, slot);
    });
}

void cHelpBubbleWriter::RestoreView(cUserInterfaceDialog* dialog, int view)
{
    if (view == HelpBubbleTable::cRTASetupView)
        LightSetup(dialog, false);
    if (view == HelpBubbleTable::cSoftkeyMuteView)
        RestoreSoftkeyFunction(dialog);
    if (view == HelpBubbleTable::cEmbeddedRecallView)
        if (auto* scenes = qobject_cast<cScenesForm*>(ShownWidget(dialog, cScenesForm::cObjectName)))
            scenes->GetEmbeddedRecallForm()->Close();
    // Closed as its Close key closes it.
    if (view == HelpBubbleTable::cManualScopeView)
        if (auto* update = qobject_cast<cScenesUpdateForm*>(ShownWidget(dialog, cScenesUpdateForm::cObjectName)))
            update->ManualScopeSafesPopupClosed();
    if (const HelpBubbleTable::sPage* page = HelpBubbleTable::PageOf(view))
        if (page->mList)
            if (cListSelectionWidget* list = ListTagged(dialog, page->mList))
                list->CloseListBox();
    if (IsPermissionsView(view))
        ClosePermissions(dialog);
    if (view == HelpBubbleTable::cCustomRotaryPopupView)
        if (cCustomRotaryPopup* popup = FirstCustomRotaryPopup(dialog))
            popup->Close();
    if (view == HelpBubbleTable::cDynamicsLibraryView || view == HelpBubbleTable::cInsertFXView)
        UnpatchInsert(dialog);
    if (view == HelpBubbleTable::cKeyboardView)
        if (auto* keyboard = qobject_cast<cKeyboardForm*>(ShownWidget(dialog, "KeyboardForm")))
            keyboard->Close();
    if (view == HelpBubbleTable::cProcessingLibraryView)
        if (cLibraryForm* library = ShownPEQLibrary(dialog))
            library->ForceClose();
    // The face on its page with both graphs again, as the views after it
    // were laid out with.
    if (view == HelpBubbleTable::cDynamicsMBCView || view == HelpBubbleTable::cDynamicsDynEQView)
        ShowDynamicsPage(dialog, cOctiveControlForm::GRAPH_OVERVIEW);
    // Closed as its Cancel closes it: nothing is stored.
    if (view == HelpBubbleTable::cRecallFilterView)
        if (auto* scenes = qobject_cast<cScenesForm*>(ShownWidget(dialog, cScenesForm::cObjectName)))
            if (scenes->IsRecallFilterShown())
                scenes->RecallSafesClosing(false);
    // The patch beside the other areas again, its options panel closed
    // first as a touch outside it closes it.
    if (HelpBubbleTable::ShowsThePatchFullScreen(view))
        if (cIOForm* io = ShownIOForm(dialog))
        {
            if (io->ContextMenu() && io->ContextMenu()->IsOpen())
                io->ContextMenu()->ForceClose();
            io->ShowFullScreen(false);
        }
    // The offline line again on the pages laid out as connected.
    if (LaidOutAsConnected(view))
        ShowConnectedLayout(dialog, view, false);
    // The first slot's Lumbra again, as the other views were laid out with.
    if (view == HelpBubbleTable::cIPFennixSimulatorPage)
        if (cUIManagerHolder* holder = Holder())
            if (cIPCtlrUIManager* manager = holder->GetIPCtlrDedodUriUIManager())
                manager->SelectedSlotChanged(eIPControllerLumbra, 0);
    // The first view again, as the surface's home key shows it, so that the
    // meter view's bubbles show only where they were laid out.
    if (view == HelpBubbleTable::cFXBackPanelView || view == HelpBubbleTable::cFXLibraryView)
        CloseFXPanel(dialog, view);
    if (view == HelpBubbleTable::cSouthMetersView)
        if (auto* south = qobject_cast<cSouthForm*>(ShownWidget(dialog, "SouthForm")))
        {
            south->HomeSwitchPressed(true);
            south->HomeSwitchPressed(false);
        }
}

void cHelpBubbleWriter::CheckViews()
{
    // On each screen, panel and page looked at, every bubble its path shows
    // points at its own control there and keeps clear of the others shown
    // with it, and their tips of it.
    for (const sView& view : mViews)
    {
        std::vector<const sLaid*> shown;
        for (const auto& control : view.mControls)
        {
            const auto laid = std::find_if(mLaid.begin(), mLaid.end(),
                                           [&control](const sLaid& l) { return l.mRow == control.first; });
            if (laid == mLaid.end())
                continue;
            shown.push_back(&*laid);
            const QPoint target = laid->mTarget;
            if (std::none_of(control.second.begin(), control.second.end(),
                             [target](const QRect& place) { return place.contains(target); }))
            {
                KV_ERR("Help bubble '%s' of '%s' shows on screen %d too, where its control is not where it points",
                       laid->mRow->mControl, laid->mRow->mTag, view.mScreen);
                ++mFaults;
            }
            // And so it does where the forms lie at the other scales users
            // see.
            const int row = int(control.first - HelpBubbleTable::Rows());
            for (const sMeasured& measured : mMeasured)
            {
                const std::vector<QRect>* places = measured.Of(view.mScreen, row);
                if (places && std::any_of(places->begin(), places->end(),
                                          [target](const QRect& place) { return place.contains(target); }))
                    continue;
                const bool unpointable = std::find(mUnpointable.begin(), mUnpointable.end(),
                                                   std::make_pair(laid->mRow, measured.mScale)) != mUnpointable.end();
                if (unpointable)
                {
                    KV_TRACE("Help bubble '%s' of '%s': at scale %.2f its control on screen %d lies nowhere it lies "
                             "where it is laid out, and its tip at %d,%d points off it",
                             laid->mRow->mControl, laid->mRow->mTag, measured.mScale, view.mScreen, target.x(),
                             target.y());
                    ++mOffControlTips;
                    continue;
                }
                KV_ERR("Help bubble '%s' of '%s': at scale %.2f its tip at %d,%d points off its control on screen %d",
                       laid->mRow->mControl, laid->mRow->mTag, measured.mScale, target.x(), target.y(), view.mScreen);
                ++mFaults;
            }
        }
        // Where a bubble laid out on another view lies here on a control,
        // one kept clear or a caption: traced, and counted at the end.
        if (!SharesForms(view.mScreen))
            for (const sLaid* a : shown)
            {
                if (a->mRow->mScreen == view.mScreen || !ShownElsewhere(a->mRow))
                    continue;
                std::vector<QRect> obstacles;
                std::vector<QRect> captions;
                std::vector<QRect> holders;
                CollectObstacles(view, a->mRow, obstacles, captions, &holders);
                // On a panel opened over a page, a control hidden under a
                // bubble of what the panel covers is a fault.
                const bool overPage = HelpBubbleTable::OpensOverPage(view.mScreen);
                const auto tell = [&](const char* what, const QRect& place) {
                    if (overPage && std::strcmp(what, "control") == 0)
                    {
                        KV_ERR("Help bubble '%s' of '%s' lies on a control at %d,%d %dx%d of the panel on screen %d",
                               a->mRow->mControl, a->mRow->mTag, place.x(), place.y(), place.width(), place.height(),
                               view.mScreen);
                        ++mFaults;
                        return;
                    }
                    KV_ERR("Help bubble '%s' of '%s', laid out on screen %d, lies on a %s at %d,%d %dx%d on "
                           "screen %d",
                           a->mRow->mControl, a->mRow->mTag, a->mRow->mScreen, what, place.x(), place.y(),
                           place.width(), place.height(), view.mScreen);
                    ++mFaults;
                };
                // A control its own lies in (a tab in its bar) its tip has to
                // enter, as on the view it is laid out on: only its box is
                // kept off it.
                for (const QRect& place : holders)
                    if (place != a->mControl && a->mBox.intersects(place))
                        tell("control", place);
                for (const auto& places : {std::make_pair("control", &obstacles), std::make_pair("caption", &captions)})
                    for (const QRect& place : *places.second)
                        if (place != a->mControl && a->mOutline.intersects(QRectF(place)))
                            tell(places.first, place);
            }
        for (const sLaid* a : shown)
            for (const sLaid* b : shown)
            {
                // Those of one screen were laid out clear of each other.
                if (a == b || (a->mRow->mScreen == view.mScreen && b->mRow->mScreen == view.mScreen))
                    continue;
                if ((a < b && a->mBox.intersects(b->mBox)) || a->mOutline.intersects(QRectF(b->mBox)))
                {
                    KV_ERR("Help bubble '%s' of '%s' crosses the bubble of '%s' of '%s' on screen %d",
                           a->mRow->mControl, a->mRow->mTag, b->mRow->mControl, b->mRow->mTag, view.mScreen);
                    ++mFaults;
                }
            }
    }
}

std::vector<QRect> cHelpBubbleWriter::TallListsRead(QWidget* window, QWidget* form, const char* name)
{
    // As high as three eighths of the screen, a list shows a dozen rows or
    // so: too many for its neighbours' bubbles to keep off them all.
    constexpr int cTallList = cScreenHeight * 3 / 8;
    std::vector<QRect> places;
    for (cListboxWidget* list : form->findChildren<cListboxWidget*>(QString::fromLatin1(name)))
    {
        cListboxBoxWidget* rows = list->GetListboxBoxWidget();
        if (!list->isVisibleTo(window) || !rows || DesignRect(QPoint(), list->size()).height() < cTallList)
            continue;
        // The selected row and the rows either side; the first two while
        // none is (an empty list's are where its first rows come).
        const int pitch = std::max(list->GetItemHeight(), 1);
        const int selected = list->IndexIsInBounds(list->GetSelectedIndex()) ? list->GetSelectedIndex() : 0;
        const int top = std::max(selected - 1, 0) * pitch - list->GetPixelsOffset();
        const int bottom = (selected + 2) * pitch - list->GetPixelsOffset();
        AddShownPlace(places, window, rows, QRect(0, top, rows->width(), bottom - top));
    }
    return places;
}

void cHelpBubbleWriter::KeepTallListsReadClear(QWidget* window, const std::vector<QWidget*>& forms, sView& view)
{
    if (!HelpBubbleTable::LiesOnTallListsRows(view.mScreen))
        return;
    for (const auto& control : view.mControls)
        for (QWidget* form : forms)
            if (form)
                for (const QRect& place : TallListsRead(window, form, control.first->mControl))
                {
                    view.mKeptClear.push_back(place);
                    if (!TallListRow(view, control.first))
                        view.mTallLists.push_back(control.first);
                }
}

bool cHelpBubbleWriter::TallListRow(const sView& view, const HelpBubbleTable::sRow* row)
{
    return std::find(view.mTallLists.begin(), view.mTallLists.end(), row) != view.mTallLists.end();
}

bool cHelpBubbleWriter::TallListAt(const sView& view, const QRect& place)
{
    return std::any_of(view.mControls.begin(), view.mControls.end(), [&](const auto& control) {
        return TallListRow(view, control.first) &&
               std::find(control.second.begin(), control.second.end(), place) != control.second.end();
    });
}

std::vector<cHelpBubbleWriter::sCovered> cHelpBubbleWriter::CoveredPlaces(const QRect& box, QPoint target,
                                                                          const std::vector<QRect>& own,
                                                                          const std::vector<QRect>& controls,
                                                                          const std::vector<QRect>& texts)
{
    // The controls its tip points at (and every control of its name, which
    // it speaks for), and those it may lie on.
    std::vector<QRect> pointedAt = own;
    std::vector<QRect> others;
    for (QRect place : controls)
    {
        if (place.contains(target))
        {
            pointedAt.push_back(place);
            continue;
        }
        // Of an area that fills much of the screen only the place the tips
        // point at.
        if (FillsMuchOfTheScreen(place))
            place = MiddleOf(place);
        others.push_back(place);
    }
    std::vector<sCovered> covered;
    for (const QRect& place : others)
        if (box.intersects(place))
            covered.push_back({place, false});
    // A text inside a control the tip points at is the control's.
    for (const QRect& place : texts)
        if (box.intersects(place) && std::none_of(pointedAt.begin(), pointedAt.end(), [&place](const QRect& control) {
                return control.contains(place.center());
            }))
            covered.push_back({place, true});
    return covered;
}

std::vector<cHelpBubbleWriter::sCovered> cHelpBubbleWriter::TipCoveredPlaces(const QRect& box, QPoint target,
                                                                             const std::vector<QRect>& own,
                                                                             const std::vector<QRect>& controls,
                                                                             const std::vector<QRect>& texts)
{
    const QPolygonF tip = TipOf(BubbleOutline(box, target), QPointF(target));
    if (tip.size() != 3)
        return {};
    // What lies under the tip's bounds, then what its triangle meets.
    std::vector<sCovered> crossed = CoveredPlaces(tip.boundingRect().toAlignedRect(), target, own, controls, texts);
    crossed.erase(std::remove_if(crossed.begin(), crossed.end(),
                                 [&](const sCovered& place) {
                                     return box.intersects(place.mPlace) ||
                                            !TriangleMeetsRect(tip, QRectF(place.mPlace));
                                 }),
                  crossed.end());
    for (sCovered& place : crossed)
        place.mTip = true;
    return crossed;
}

std::vector<QRect> cHelpBubbleWriter::OnOwnTexts(const QRect& box, QPoint target, const std::vector<QRect>& ownTexts)
{
    std::vector<QRect> on;
    for (const QRect& text : ownTexts)
        if (box.intersects(text) || !TipOffTexts(box, target, {text}))
            on.push_back(text);
    return on;
}

std::vector<QRect> cHelpBubbleWriter::TabNamePlaces(QWidget* window, QWidget* form)
{
    return ShownTabNames(window, form);
}

std::vector<QRect> cHelpBubbleWriter::QtQuickTextPlaces(QWidget* window, QWidget* form)
{
    return ShownItemTexts(window, form);
}

std::vector<cHelpBubbleWriter::sCovered> cHelpBubbleWriter::OnTabNames(const QRect& box, QPoint target,
                                                                       const std::vector<QRect>& names)
{
    std::vector<sCovered> on;
    for (const QRect& name : OnOwnTexts(box, target, names))
        on.push_back({name, true, false, false, true});
    return on;
}

std::vector<QRect> cHelpBubbleWriter::OwnTextsAtEveryScale(const sView& view, const HelpBubbleTable::sRow* row) const
{
    std::vector<QRect> texts;
    for (std::size_t i = 0; i < view.mControls.size(); ++i)
        if (view.mControls[i].first == row)
            texts = view.mOwnTexts[i];
    for (const sMeasured& measured : mMeasured)
        if (const std::vector<QRect>* there =
                measured.Of(view.mScreen, OwnTextsRow(int(row - HelpBubbleTable::Rows()))))
            texts.insert(texts.end(), there->begin(), there->end());
    return texts;
}

std::vector<QRect> cHelpBubbleWriter::OutsideOwnAreas(const std::vector<QRect>& own, const std::vector<QRect>& controls)
{
    std::vector<QRect> outside;
    for (const QRect& place : controls)
        if (std::none_of(own.begin(), own.end(),
                         [&place](const QRect& area) { return FillsMuchOfTheScreen(area) && area.contains(place); }))
            outside.push_back(place);
    return outside;
}

std::vector<std::pair<double, std::vector<cHelpBubbleWriter::sCovered>>> cHelpBubbleWriter::CoveredOnView(
    const sView& view, std::size_t row, const QRect& box, QPoint target, bool withTips) const
{
    // Where the view's controls and texts lie at the scale written, then at
    // each measured: a row's places, those kept clear, the texts.
    const std::vector<QRect> none;
    struct sAt
    {
        double mScale;
        std::vector<const std::vector<QRect>*> mRows;
        const std::vector<QRect>* mKeptClear;
        const std::vector<QRect>* mTexts;
        const std::vector<QRect>* mWords;
        const std::vector<QRect>* mOwnTexts;
        const std::vector<QRect>* mTabNames;
    };
    std::vector<sAt> scales;
    sAt written{cScreenScaling::GetScalingFactor(),
                {},
                &view.mKeptClear,
                &view.mTexts,
                &view.mWords,
                &view.mOwnTexts[row],
                &view.mTabNames};
    for (const auto& control : view.mControls)
        written.mRows.push_back(&control.second);
    scales.push_back(written);
    for (const sMeasured& measured : mMeasured)
    {
        const auto of = [&](int kind) {
            const std::vector<QRect>* places = measured.Of(view.mScreen, kind);
            return places ? places : &none;
        };
        sAt at{measured.mScale,   {},
               of(cKeptClearRow), of(cTextsRow),
               of(cWordsRow),     of(OwnTextsRow(int(view.mControls[row].first - HelpBubbleTable::Rows()))),
               of(cTabNamesRow)};
        for (const auto& control : view.mControls)
            at.mRows.push_back(of(int(control.first - HelpBubbleTable::Rows())));
        scales.push_back(at);
    }
    std::vector<std::pair<double, std::vector<sCovered>>> covered;
    for (const sAt& at : scales)
    {
        std::vector<QRect> others;
        for (std::size_t j = 0; j < at.mRows.size(); ++j)
            if (j != row)
                for (const QRect& place : *at.mRows[j])
                    others.push_back(TallListRow(view, view.mControls[j].first) ? MiddleOf(place) : place);
        others = OutsideOwnAreas(*at.mRows[row], others);
        others.insert(others.end(), at.mKeptClear->begin(), at.mKeptClear->end());
        // Its own texts (a label beside it that names it among them) are
        // told as its own.
        std::vector<QRect> texts;
        for (const QRect& place : *at.mTexts)
            if (std::find(at.mOwnTexts->begin(), at.mOwnTexts->end(), place) == at.mOwnTexts->end())
                texts.push_back(place);
        // The tip reads the captions where their letters lie: a caption of
        // its own, its letters among its own place.
        std::vector<QRect> words;
        for (const QRect& place : *at.mWords)
            if (std::none_of(at.mOwnTexts->begin(), at.mOwnTexts->end(),
                             [&place](const QRect& own) { return own.contains(place); }))
                words.push_back(place);
        covered.emplace_back(at.mScale, CoveredPlaces(box, target, *at.mRows[row], others, texts));
        // A tab's name, its own bar's too, is a text no bubble lies on.
        const std::vector<sCovered> onNames = OnTabNames(box, target, *at.mTabNames);
        covered.back().second.insert(covered.back().second.end(), onNames.begin(), onNames.end());
        // Of an area that keeps off its keys' legends, a box on one is a
        // fault; its tip on one, traced as on any control's own text.
        const HelpBubbleTable::sRow* own = view.mControls[row].first;
        const bool legends = HelpBubbleTable::KeepsOffItsKeysLegends(own->mScreen, own->mControl);
        for (const QRect& place : OnOwnTexts(box, target, *at.mOwnTexts))
            if (std::none_of(at.mTabNames->begin(), at.mTabNames->end(),
                             [&place](const QRect& name) { return name.contains(place.center()); }))
                covered.back().second.push_back({place, true, !(legends && box.intersects(place))});
        if (withTips)
            for (const sCovered& place : TipCoveredPlaces(box, target, *at.mRows[row], others, words))
                covered.back().second.push_back(place);
    }
    return covered;
}

void cHelpBubbleWriter::CheckCovered()
{
    for (const sView& view : mViews)
        for (std::size_t i = 0; i < view.mControls.size(); ++i)
        {
            const auto laid = std::find_if(mLaid.begin(), mLaid.end(),
                                           [&](const sLaid& l) { return l.mRow == view.mControls[i].first; });
            if (laid == mLaid.end())
                continue;
            for (const auto& at : CoveredOnView(view, i, laid->mBox, laid->mTarget, true))
                for (const sCovered& place : at.second)
                {
                    const QRect& r = place.mPlace;
                    // A tab's name is kept clear whatever the tip points at.
                    const char* what = place.mTabName ? "tab's name" : place.mText ? "text" : "control";
                    const eCoveredIs is = Judged(view.mScreen, place);
                    if (is == eCoveredIs::OwnText)
                    {
                        KV_TRACE("Help bubble '%s' of '%s' lies at scale %.2f on its own control's text at %d,%d "
                                 "%dx%d on screen %d",
                                 laid->mRow->mControl, laid->mRow->mTag, at.first, r.x(), r.y(), r.width(), r.height(),
                                 view.mScreen);
                        ++mOnOwnTexts;
                        continue;
                    }
                    if (place.mTip)
                        ++mTipCoveredPlaces;
                    if (is == eCoveredIs::TracedTip)
                    {
                        KV_TRACE("Help bubble '%s' of '%s' lies at scale %.2f with its tip on a %s at %d,%d %dx%d on "
                                 "screen %d",
                                 laid->mRow->mControl, laid->mRow->mTag, at.first, what, r.x(), r.y(), r.width(),
                                 r.height(), view.mScreen);
                        continue;
                    }
                    const char* why = place.mTabName ? ", box or tip" : ", which its tip does not point at";
                    KV_ERR("Help bubble '%s' of '%s' lies at scale %.2f %s a %s at %d,%d %dx%d on screen %d%s",
                           laid->mRow->mControl, laid->mRow->mTag, at.first, place.mTip ? "with its tip on" : "on",
                           what, r.x(), r.y(), r.width(), r.height(), view.mScreen, why);
                    ++mFaults;
                }
        }
}

void cHelpBubbleWriter::CheckGraphs()
{
    for (const sView& view : mViews)
    {
        if (view.mGraphs.empty())
            continue;
        // The boxes of every bubble shown on the view.
        std::vector<QRect> boxes;
        for (const auto& control : view.mControls)
        {
            const auto laid =
                std::find_if(mLaid.begin(), mLaid.end(), [&](const sLaid& l) { return l.mRow == control.first; });
            if (laid != mLaid.end())
                boxes.push_back(laid->mBox);
        }
        for (const QRect& graph : view.mGraphs)
        {
            const double share = ShareCovered(graph, boxes);
            if (HidesTheGraph(view.mScreen, share))
            {
                KV_ERR("Help bubbles lie on %d%% of the graph at %d,%d %dx%d on screen %d: its curve is hidden",
                       int(share * 100.0 + 0.5), graph.x(), graph.y(), graph.width(), graph.height(), view.mScreen);
                ++mFaults;
            }
            else
                KV_TRACE("Help bubbles lie on %d%% of the graph at %d,%d %dx%d on screen %d%s",
                         int(share * 100.0 + 0.5), graph.x(), graph.y(), graph.width(), graph.height(), view.mScreen,
                         share > cMostOfAGraph ? ": its curve is hidden, for now" : "");
        }
    }
}

bool cHelpBubbleWriter::HidesTheGraph(int view, double share)
{
    // On the views whose layouts are still being mended (those whose tips
    // may still cross others), traced and counted.
    return share > cMostOfAGraph && !HelpBubbleTable::TipsMayCrossOthers(view);
}

cHelpBubbleWriter::eCoveredIs cHelpBubbleWriter::Judged(int view, const sCovered& place)
{
    if (place.mOwn)
        return eCoveredIs::OwnText;
    if (place.mTip && HelpBubbleTable::TipsMayCrossOthers(view))
        return eCoveredIs::TracedTip;
    return eCoveredIs::Fault;
}

void cHelpBubbleWriter::KeepTipsOffWords(
    const sView& view, const std::vector<sFound>& found,
    const std::function<bool(const std::vector<std::size_t>&, bool, bool, std::vector<sPlacement>&)>& layOutAgain,
    std::vector<sPlacement>& boxes, const std::vector<sPlacement>& pinned) const
{
    // What a bubble's box, then its tip alone, lies on at every scale, and
    // its own control's texts: on this view, and on the others that show it
    // too.
    const auto covered = [&](std::size_t i, const sPlacement& p) {
        sLiesOn count;
        const auto countOn = [&](const sView& on) {
            const auto row = std::find_if(on.mControls.begin(), on.mControls.end(),
                                          [&](const auto& control) { return control.first == found[i].mRow; });
            if (row != on.mControls.end())
                for (const auto& at :
                     CoveredOnView(on, std::size_t(row - on.mControls.begin()), p.mBox, p.mTarget, true))
                    for (const sCovered& place : at.second)
                        ++(place.mOwn ? count.mOwn : place.mTip ? count.mTip : count.mBox);
        };
        countOn(view);
        if (ShownElsewhere(found[i].mRow))
            for (const sView& other : mViews)
                if (ShowsItToo(found[i].mRow, other))
                    countOn(other);
        return count;
    };
    // A bubble moved farther than a short way stays among the view's own
    // controls, off the areas beside it, whose words the view does not hold
    // at every scale.
    QRect extent;
    for (const auto& control : view.mControls)
        for (const QRect& place : control.second)
            extent |= place;
    for (const QRect& place : view.mKeptClear)
        extent |= place;
    extent.adjust(-cGap, -cGap, cGap, cGap);
    // How far a box lies from where its tip points.
    const auto reach = [](const sPlacement& p) {
        const QPoint t = p.mTarget;
        return std::max({p.mBox.left() - t.x(), 0, t.x() - p.mBox.right()}) +
               std::max({p.mBox.top() - t.y(), 0, t.y() - p.mBox.bottom()});
    };
    // A bubble shown on other views too moves only where it lies on no more
    // there either: it is laid out again clear of their controls and
    // captions where there is room, and what it lies on is counted there too.
    const auto movable = [&](std::size_t i) { return !pinned[i].mBox.isValid() && boxes[i].mTipsClear; };
    // The bubbles of the order laid out again: kept when their tips cross
    // fewer words, their boxes on no more, each tip crossing no more
    // controls and no bubble, and each box near where it was or among the
    // view's controls (or beside them already, no farther from its control
    // than it was).
    const auto tryAgain = [&](const std::vector<std::size_t>& order, bool offTexts, bool anyReach) {
        std::vector<sPlacement> laidOut;
        if (!layOutAgain(order, offTexts, anyReach, laidOut))
            return false;
        sLiesOn before;
        sLiesOn after;
        for (const std::size_t k : order)
        {
            const sPlacement& now = boxes[k];
            const sPlacement& moved = laidOut[k];
            // Looked for at any reach, not so far that its tip runs across
            // the view.
            if (!moved.mTipsClear || moved.mTipCrossings > now.mTipCrossings ||
                (anyReach && reach(moved) > reach(now) + cFarther))
                return false;
            const bool near = (moved.mBox.topLeft() - now.mBox.topLeft()).manhattanLength() <= 2 * cGap ||
                              (!extent.contains(now.mBox) && reach(moved) <= reach(now));
            if (!near && !extent.contains(moved.mBox))
                return false;
            const auto was = covered(k, now);
            const auto is = covered(k, moved);
            before += was;
            after += is;
        }
        if (!LiesBetter(after, before))
            return false;
        for (const std::size_t k : order)
            boxes[k] = laidOut[k];
        return true;
    };
    for (std::size_t i = 0; i < found.size(); ++i)
    {
        if (!movable(i) || covered(i, boxes[i]).mTip == 0)
            continue;
        // Alone, as near as it can, then with its box kept off the texts
        // and its tip off the words however far that takes it; then with
        // another bubble, each of the two first in turn.
        bool moved = tryAgain({i}, false, false) || tryAgain({i}, true, true);
        for (std::size_t j = 0; j < found.size() && !moved; ++j)
            if (j != i && movable(j))
                moved = tryAgain({i, j}, false, false) || tryAgain({j, i}, false, false) ||
                        tryAgain({i, j}, true, false) || tryAgain({j, i}, true, false);
    }
}

bool cHelpBubbleWriter::LiesBetter(const sLiesOn& moved, const sLiesOn& was)
{
    return moved.mBox <= was.mBox && moved.mTip < was.mTip && 2 * moved.mTip + moved.mOwn < 2 * was.mTip + was.mOwn;
}

const std::vector<QRect>* cHelpBubbleWriter::sMeasured::Of(int screen, int row) const
{
    for (const auto& controls : mControls)
        if (controls.first == std::make_pair(screen, row))
            return &controls.second;
    return nullptr;
}

bool cHelpBubbleWriter::WriteControls(const QString& path) const
{
    QString content = QStringLiteral("scale|%1\n").arg(cScreenScaling::GetScalingFactor());
    const auto add = [&content](int screen, int row, const std::vector<QRect>& places) {
        content += QStringLiteral("%1|%2").arg(screen).arg(row);
        for (const QRect& place : places)
            content +=
                QStringLiteral("|%1,%2,%3,%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
        content += QLatin1Char('\n');
    };
    for (const sView& view : mViews)
    {
        for (std::size_t i = 0; i < view.mControls.size(); ++i)
        {
            const int row = int(view.mControls[i].first - HelpBubbleTable::Rows());
            add(view.mScreen, row, view.mControls[i].second);
            add(view.mScreen, OwnTextsRow(row), view.mOwnTexts[i]);
        }
        add(view.mScreen, cTextsKeptClearRow, view.mTextsKeptClear);
        add(view.mScreen, cTextsRow, view.mTexts);
        add(view.mScreen, cKeptClearRow, view.mKeptClear);
        add(view.mScreen, cTabNamesRow, view.mTabNames);
        add(view.mScreen, cWordsRow, view.mWords);
    }
    QSaveFile file(path);
    const QByteArray bytes = content.toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool cHelpBubbleWriter::MeasuredFilesThere(qint64 now)
{
    if (mMeasureOnly || std::all_of(mMeasuredFiles.begin(), mMeasuredFiles.end(),
                                    [](const QString& path) { return QFileInfo::exists(path); }))
        return true;
    if (mMeasuredWaitStart < 0)
        mMeasuredWaitStart = now;
    if (now - mMeasuredWaitStart <= cMeasuredTimeoutMs)
        return false;
    KV_ERR("Help bubbles: the controls measured at the other scales did not come within %lld s",
           static_cast<long long>(cMeasuredTimeoutMs / 1000));
    return true;
}

bool cHelpBubbleWriter::ReadMeasured()
{
    for (const QString& path : mMeasuredFiles)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        {
            KV_ERR("Help bubbles: the controls measured at another scale could not be read from '%s'",
                   qPrintable(path));
            return false;
        }
        sMeasured measured;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        bool read = !lines.isEmpty() && lines.front().startsWith(QLatin1String("scale|"));
        if (read)
            measured.mScale = lines.front().mid(6).toDouble(&read);
        for (int i = 1; read && i < lines.size(); ++i)
        {
            const QStringList fields = lines.at(i).split(QLatin1Char('|'));
            bool screenRead = false;
            bool rowRead = false;
            const int screen = fields.value(0).toInt(&screenRead);
            const int row = fields.value(1).toInt(&rowRead);
            read = fields.size() >= 2 && screenRead && rowRead && row >= cLowestRow &&
                   row < OwnTextsRow(int(HelpBubbleTable::RowCount()));
            std::vector<QRect> places;
            for (int f = 2; read && f < fields.size(); ++f)
            {
                const QStringList numbers = fields.at(f).split(QLatin1Char(','));
                std::array<int, 4> v{};
                read = numbers.size() == 4;
                for (int n = 0; read && n < 4; ++n)
                    v[std::size_t(n)] = numbers.at(n).toInt(&read);
                places.emplace_back(v[0], v[1], v[2], v[3]);
            }
            measured.mControls.emplace_back(std::make_pair(screen, row), std::move(places));
        }
        if (!read)
        {
            KV_ERR("Help bubbles: '%s' is not a file of controls measured at another scale", qPrintable(path));
            return false;
        }
        mMeasured.push_back(std::move(measured));
    }
    return true;
}

void cHelpBubbleWriter::PointIntoEveryScale()
{
    for (sView& view : mViews)
        for (sFound& found : view.mFound)
        {
            const int row = int(found.mRow - HelpBubbleTable::Rows());
            QRect into = found.mControl;
            for (const sMeasured& measured : mMeasured)
            {
                const std::vector<QRect>* places = measured.Of(view.mScreen, row);
                // Of the places of its name there, the one that covers most
                // of where it lies at the scales before.
                QRect there;
                int covered = 0;
                if (places)
                    for (const QRect& place : *places)
                    {
                        const QRect both = place.intersected(into);
                        if (!both.isEmpty() && both.width() * both.height() > covered)
                        {
                            covered = both.width() * both.height();
                            there = both;
                        }
                    }
                if (there.isEmpty())
                {
                    // Told, and counted, by the check at the end.
                    mUnpointable.emplace_back(found.mRow, measured.mScale);
                    continue;
                }
                into = there;
            }
            found.mPointInto = into;
        }
}

void cHelpBubbleWriter::Finish()
{
    mTimer.stop();
    if (!mEveryScreenLaid)
    {
        KV_ERR("Help bubbles: no screen showed the area beside every screen");
        ++mFaults;
    }
    if (mMeasureOnly)
    {
        const bool written =
            QDir().mkpath(mFolder) && WriteControls(QDir(mFolder).filePath(QLatin1String(cControlsFile)));
        if (!written)
            KV_ERR("Could not write the help bubbles' controls in '%s'", qPrintable(mFolder));
        QCoreApplication::exit(written && mFaults == 0 ? 0 : 1);
        return;
    }
    if (!ReadMeasured())
        ++mFaults;
    PointIntoEveryScale();
    for (const sView& view : mViews)
        LayOutView(view);
    CheckViews();
    CheckCovered();
    CheckGraphs();
    KV_TRACE("Help bubbles: %d places where a tip cannot point at its control at another scale", mOffControlTips);
    KV_TRACE("Help bubbles: %d places where a bubble lies on a text of its own control", mOnOwnTexts);
    KV_TRACE("Help bubbles: %d places where a bubble's tip crosses a text or control it does not point at",
             mTipCoveredPlaces);
    // The viewer writes its file sorted; so is this one.
    std::sort(mLines.begin(), mLines.end());
    QDir().mkpath(mFolder);
    // Each file is written whole or not at all: a full disk fails the
    // write, and it is not taken for a file written.
    const auto writeWhole = [this](const char* name, const QByteArray& content) {
        QSaveFile file(QDir(mFolder).filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
    };
    // Beside them, for the checks of the bubbles on screen: each bubble's
    // tag, box and target as in the help file, then the room its box takes
    // at any scale and the place of its control, in design units (where
    // it lies at every scale measured).
    QStringList places;
    for (const sLaid& laid : mLaid)
    {
        const QPoint target = laid.mTarget;
        places << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11\n")
                      .arg(QString::fromLatin1(laid.mRow->mTag))
                      .arg(laid.mBox.x())
                      .arg(laid.mBox.y())
                      .arg(target.x())
                      .arg(target.y())
                      .arg(laid.mBox.width())
                      .arg(laid.mBox.height())
                      .arg(laid.mPointInto.x())
                      .arg(laid.mPointInto.y())
                      .arg(laid.mPointInto.width())
                      .arg(laid.mPointInto.height());
    }
    std::sort(places.begin(), places.end());
    const bool written = writeWhole("HelpBubbles.txt", mLines.join(QString()).toUtf8()) &&
                         writeWhole("Version.txt", QByteArray(cHelpVersion) + '\n') &&
                         writeWhole(cPlacesFile, places.join(QString()).toUtf8());
    if (!written)
        KV_ERR("Could not write the help files in '%s'", qPrintable(mFolder));
    QCoreApplication::exit(written && mFaults == 0 ? 0 : 1);
}
