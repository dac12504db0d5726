#pragma once

// The drop-down choice: a bar showing the current row of a list, with a
// handle at its right end; a release on it opens a popup, centred in the
// owning area over a dimming layer, in which a list box offers every row.
// A tap on a row selects it and closes the popup; a press beside the popup
// closes it unchanged.

#include "QtGUIComponents/Widgets/Bases/cSingleTouchWidget.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

class cAbstractListItem;
class cListboxWidget;
class cListSelectionWidget;
class cStyledPanel;
class cTextDisplay;

// Lets the help system find help pages: a path of keys along linked
// children.
class cHelpLinkedObject
{
public:
    virtual ~cHelpLinkedObject() {}
    virtual cHelpLinkedObject* GetLinkedChild() const { return nullptr; }
    // False while a panel of the linked child covers this object's own
    // controls: its keys then stay off the path, and its bubbles off the
    // panel; the linked child's are there in any case.
    virtual bool HelpKeysOnPath() const { return true; }
    // True for a popup that, as the linked child, lies over its owner's
    // controls (a library, the on-screen keyboard): the owner's keys then
    // stay off the path as well.
    virtual bool CoversItsOwner() const { return false; }
    // The tags it puts on the path: its key, then its sub-key when it has
    // one. An object whose parts show or hide gives a tag for each part shown.
    virtual void AppendHelpKeys(QStringList& path) const
    {
        path.append(mHelpKey);
        if (!mHelpSubKey.isEmpty())
            path.append(mHelpSubKey);
    }
    // True for a page whose help speaks for the areas beside it too: their
    // tags then follow the page's on the path.
    virtual bool AreasBesideOnHelpPath() const { return false; }

    QString mHelpKey;
    QString mHelpSubKey;
};

// The owner of list selection widgets: a layered parent that also tells the
// size of the area popups are centred in. The form framework implements it
// and closes every registered widget's list when a form is about to hide.
class cListSelectionWidgetParent : public cLayeredParent
{
public:
    virtual int ListSelectionWidgetParentWidth() const = 0;
    virtual int ListSelectionWidgetParentHeight() const = 0;

    void AddListSelectionWidget(cListSelectionWidget* widget);
    void RemoveListSelectionWidget(cListSelectionWidget* widget);
    // CloseListBox of every registered widget still alive; a widget
    // destroyed without being removed is skipped.
    void CloseListSelectionWidgets();

protected:
    // Guarded: registered widgets may go before their parent.
    QList<QPointer<cListSelectionWidget>> mListSelectionWidgets;
};

class cListSelectionPopup : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    cListSelectionPopup(cListSelectionWidgetParent* parent, QWidget* widgetParent, cListboxWidget* listbox);

    void Display();
    void Close();
    void CreateDisplayPanel();
    void SetListLimits(int parentWidth, int parentHeight, int maxHeight);
    void SetWidth(int width);

    bool IsDisplayed() const { return mDisplayed; }
    QRect GetPopupRect() const { return mPopupRect; }
    int GetMaxHeight() const { return mMaxHeight; }
    cStyledPanel* GetPanel() const { return mPanel; }

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;

signals:
    void DisplayStateChanged(bool Visible);

public slots:
    void ExternalCloseRequest(QPoint Point);
    void SelectionMade();
    void ListModified();

private:
    bool mDisplayed = false;
    bool mFirstDisplay = true;
    cListSelectionWidgetParent* mParent;
    cListboxWidget* mListbox;
    cStyledPanel* mPanel = nullptr;
    QRect mPopupRect;
    int mListWidth;
    int mParentHeight;
    int mParentWidth;
    int mMaxHeight;
};

class cListSelectionWidget : public cSingleTouchWidget
{
    Q_OBJECT
    Q_PROPERTY(QString SelectedItemText READ GetSelectedItemText)
    Q_PROPERTY(int CurrentIndex READ CurrentIndex WRITE SetCurrentIndex NOTIFY CurrentIndexChanged)
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)

public:
    explicit cListSelectionWidget(QWidget* parent);

    void Init(cListSelectionWidgetParent* parent, QWidget* popupParent, const sFontStyle& text,
              const sFontStyle& selected, const sFontStyle& normal, const sFontStyle& touched,
              const sFontStyle& inactive);

    void AddItem(QString text, bool allowDuplicates);
    void AddItemLater(QString text, bool allowDuplicates);
    void AddItem(cAbstractListItem* item, bool allowDuplicates);
    void AddItemLater(cAbstractListItem* item, bool allowDuplicates);
    void RemoveItem(QString text);
    void RemoveAllItems();
    void RemoveAndDeleteAllItems();
    void UpdateList();
    void Update();
    int Count() const;
    int CurrentIndex() const;
    cAbstractListItem* CurrentItem() const;
    QString GetSelectedItemText() const;
    void SetSelectedItemFontStyle(const sFontStyle& style);
    void SetListItemWidth(int width);
    void OpenListBox();
    void CloseListBox();
    cListboxWidget* GetUserControl() const { return mListbox; }
    cListSelectionPopup* GetPopup() const { return mPopup; }
    cTextDisplay* GetTextDisplay() const { return mTextDisplay; }
    bool IsPopupShown() const { return mPopupShown; }
    QRect GetTextRect() const { return mTextRect; }
    QRect GetHandleRect() const { return mHandleRect; }

    // Never redirected to another control.
    void SetMousePressRedirect(bool redirect);
    void SetMouseReleaseRedirect(bool redirect);
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }

    virtual void EmptyHook() {}
    void setObjectName(const QString& name) override;
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return QSize(50, 20); }

signals:
    void CurrentIndexChanged(int Index);
    void SetCurrentIndexSignal(int Index);

public slots:
    void SelectedItemChanged();
    void DisplayStateChanged(bool Visible);
    void SetCurrentIndex(int Index);
    void SetCurrentIndexSquish(int Index);
    void setVisible(bool visible) override;

private slots:
    void SelectedItemDescriptionChanged(QString Description);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreatePixmaps();
    void SetPopupShown(bool shown);
    // The selected item's text on one line in its rect: in the style given,
    // or where it is wider than the rect at that size, as large as fits.
    void FitText();

    cListboxWidget* mListbox;
    cListSelectionPopup* mPopup = nullptr;
    bool mPopupShown = false;
    cTextDisplay* mTextDisplay;
    sFontStyle mTextStyle;
    // Holds the smaller font while the display shows it; the display does
    // not read it as it is destroyed.
    cFittedTextStyle mTextFit;
    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    bool mPixmapsDirty = true;
    QRect mTextRect;
    QRect mHandleRect;
    QPixmap mDisabledPixmap;
    QPixmap mEnabledPixmap;
};
