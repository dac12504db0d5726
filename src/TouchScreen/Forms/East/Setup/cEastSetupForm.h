#pragma once

// The east zone's setup screen, "Soft Rotary Setup": the page chooser and
// one options widget per page. It keeps three page objects of its own,
// linked to the same pages of the surface's soft-rotary control manager as
// the east pages, reads the surface's pages through them and sends the new
// ones on Apply. A close with unsaved edits, and a surface page that changes
// under an edit, ask with a popup.
//
// Opening needs the setup access (east mode) and the "Control Setup" right;
// a permission overlay covers the open screen while the right is missing.
//
// GUI thread, except PageUpdated (message pump), which only posts NewPage.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "TouchScreen/Forms/East/EastSoftPage.h"
#include "TouchScreen/Forms/East/Setup/cEastSetupOptionsWidget.h"
#include "TouchScreen/Forms/East/cSoftRotaryControlPageNetObject.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QRect>

class cEastSetupQuickForm;
class cFormBaseTouchScreenTypeAware;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTFTSoftRotaryManager;
class cTouchScreenServices;

class cEastSetupForm : public cSquishableWidget,
                       public cListSelectionWidgetParent,
                       public iSoftRotaryControlPageNetObjectParent,
                       public iEastSetupOptionsOwner
{
    Q_OBJECT

    // Borrowed; they outlive the widget.
    const cTouchScreenServices& mServices;

public:
    cEastSetupForm(const cTouchScreenServices& services, cFormBaseTouchScreenTypeAware* parentForm);
    ~cEastSetupForm() override;

    void PageUpdated(UWORD parameter) override;
    void AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget* widget) override;
    int ListSelectionWidgetParentWidth() const override { return width(); }
    int ListSelectionWidgetParentHeight() const override { return height(); }

    // iEastSetupOptionsOwner
    void SetApplyCancelState() override;
    void UpdateOptionsDirty(UBYTE PageIndex) override;
    cListSelectionWidgetParent* ListPopupParent() override { return this; }
    QWidget* ListPopupWidget() override { return this; }
    const char* TouchScreenTypeString() const override;

    void Display();
    void ForceCloseAndDestroy();
    bool TestForDirtyStatus() const;
    bool TestForDirtyViews() const;
    sEastSoftPage GetSoftPage(UBYTE PageIndex) const;
    void SetQuickTypeFromNetObject(UBYTE PageIndex);
    void SetQuickTypesFromNetObjects();
    void DisconnectControls();
    void SetLocation();
    bool IsNewStateValid() const { return true; }

    bool IsDisplayed() const { return mDisplayed; }
    const QRect& GetScreenRect() const { return mScreenRect; }
    UWORD GetBaseParameter() const { return mBaseParameter; }
    cEastSetupQuickForm* GetChooser() const { return mChooser; }
    cEastSetupOptionsWidget* GetOptionsWidget(int page) const { return mOptionsWidgets.value(page); }
    cSoftRotaryControlPageNetObject* GetPageNetObject(int page) const { return mPageNetObjects.value(page); }
    cPopupMessage* GetClosePopup() const { return mClosePopup; }
    cPopupMessage* GetResetPopup() const { return mResetPopup; }
    cSwitchWidget* GetCloseSwitch() const { return mCloseSwitch; }
    cStyledPanel* GetPanel() const { return mPanel; }
    // The widgets now on the screen's own layers, in order.
    QList<QWidget*> GetLocalLayerWidgets() const;

signals:
    void AddToLayer(sLayeredWidgetDetail LayeredWidgetDetail);
    void RemoveFromLayer(QWidget* Widget);
    void NewPage(UBYTE PageIndex);

public slots:
    void ExternalCloseRequest(QPoint point);
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void CurrentPageIndexChanged();

private slots:
    void Close();
    void ResetPage(UBYTE PageIndex);
    void ActionClose();
    void Apply();
    void Cancel();
    void AddingToLayer(sLayeredWidgetDetail LayeredWidgetDetail);
    void RemoveingFromLayer(QWidget* Widget);
    void PageTypeChanged(UBYTE PageIndex);
    void OptionsPressed(UBYTE PageIndex);
    void SwitchOptionsPages(int SourcePageIndex, int DestPageIndex);
    void UpdateOptionsWidgetCurrentSoftPage(UBYTE PageIndex);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct sLocalRecord
    {
        QPointer<QWidget> mWidget;
        QRect mRect;
        eUILayer mLayer;
        bool mBlocking;
    };
    void CreateBaseInterface();
    void CreatePageNetObjects();
    bool HasSetupRight() const;
    void SetApplyAndDiscard(bool enabled);
    int KindOf(const cEastSetupOptionsWidget* widget, const sEastSoftPage& page) const;
    int Pages() const;

    cFormBaseTouchScreenTypeAware* mParentForm;
    cLayeredWidgetLayout* mLayout = nullptr;
    QList<sLocalRecord> mLocalLayer;
    cTFTSoftRotaryManager* mSoftRotaryManager = nullptr;
    QRect mScreenRect;
    UWORD mBaseParameter = PARAMETER_BASE;
    bool mDisplayed = false;
    QList<cSoftRotaryControlPageNetObject*> mPageNetObjects;
    cPopupMessage* mClosePopup = nullptr;
    cPopupMessage* mResetPopup = nullptr;
    cStyledPanel* mPanel = nullptr;
    QList<cEastSetupOptionsWidget*> mOptionsWidgets;
    cSwitchWidget* mCloseSwitch = nullptr;
    cEastSetupQuickForm* mChooser = nullptr;
    QMetaObject::Connection mExitConnection;
    bool mHelpPushed = false;
};
