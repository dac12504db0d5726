#pragma once

// The holder places a form in a slot of the touch-screen dialog: a fixed-size
// widget whose layered layout has the form at the bottom and the form's
// local-layer widgets above it, clipped to the holder. The menu-handler base
// builds a screen area's forms on demand and asks the dialog to show them.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

class cChangeMenuLayerWrapper;
class cDragAndDropFramework;
class cFormBase;
class cMenuHandlerBase;

class cFormHolder : public cSquishableWidget
{
    Q_OBJECT

public:
    cFormHolder(eTouchScreenType type, cFormBase* form, QSize size);

    // Takes a form made with this holder as its parent (or any other) as the
    // holder's base; for a holder made without one.
    void AdoptForm(cFormBase* form);

    void FormCanClose(cMenuHandlerBase* handler, int index);
    void AboutToHideForm();
    void AboutToShowForm();
    void AboutToAnimateForm();

    void PublicAddToLayer(sLayeredWidgetDetail detail);
    void PublicRemoveFromLayer(QWidget* widget);
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail);
    void PublicRemoveFromGlobalLayer(QWidget* widget);
    void InstallDragAndDropFramework(cDragAndDropFramework* framework) const;
    void Resize(QSize size);

    cFormBase* GetForm() const;
    cLayeredWidgetLayout* GetLayout() const { return mLayout; }
    eTouchScreenType GetTouchScreenType() const { return mTouchScreenType; }

signals:
    void AddToLayer(sLayeredWidgetDetail LayeredWidgetDetail);
    void RemoveFromLayer(QWidget* Widget);

private slots:
    void AddingToLayer(sLayeredWidgetDetail LayeredWidgetDetail);
    void RemoveingFromLayer(QWidget* Widget);

private:
    // The dialog that owns the global layer, from the form's services; null
    // when there is none.
    iFormGlobalLayer* GlobalLayer() const;

    // Cleared when the form goes before its holder.
    QPointer<cFormBase> mForm;
    cLayeredWidgetLayout* mLayout;
    eTouchScreenType mTouchScreenType;
};

// The dialog that shows the handlers' holders in its slots.
class cMenuHandlerParent
{
public:
    virtual ~cMenuHandlerParent() = default;
    virtual void ShowForm(cFormHolder* holder, eFormPosition position) = 0;
};

class cMenuHandlerBase : public QObject
{
    Q_OBJECT

public:
    cMenuHandlerBase(cMenuHandlerParent* parent, eTouchScreenType type);
    ~cMenuHandlerBase() override;

    // Builds the form and its holder on the first call.
    virtual cFormHolder* GetCurrentForm() = 0;
    virtual void SetCurrentForm(unsigned char index);
    virtual void ResetStateToDefault() = 0;

    void RequestFormChange(int index);
    void HideCurrentFormAndNullParent();
    void AddChangeMenuLayerWrapper(cChangeMenuLayerWrapper* wrapper);
    void ClearChangeMenuLayerWrappers();

    unsigned char GetRequestedForm() const { return mRequestedForm; }
    eTouchScreenType GetTouchScreenType() const { return mTouchScreenType; }
    int ChangeMenuLayerWrapperCount() const;

protected:
    unsigned char mRequestedForm = 0;
    // Guarded: a wrapper is a child of its widget and goes with it.
    QList<QPointer<cChangeMenuLayerWrapper>> mChangeMenuLayerWrappers;
    cMenuHandlerParent* mParent;
    cFormHolder* mCurrentFormHolder = nullptr;
    eTouchScreenType mTouchScreenType;
};
