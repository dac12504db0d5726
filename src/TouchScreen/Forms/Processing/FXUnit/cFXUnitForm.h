#pragma once

// The "FX Unit" page of FX sends and FX returns: the front panel of the
// selected channel's rack unit (one panel per unit, built on first need and
// kept) with the unit's FX library popup beside it. A unit's new effect type
// drops its hidden panel, resets the shown one when the type stays and
// rebuilds it in place when it changes, once the system builder has made
// the links queued before (or, past a bound, with a trace).
//
// The rack's units, their panels and the library popup come from the FX
// rack UI and FX forms behind iFXUnitPages. GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QObject>

#include <array>

class cBuilderIdleWait;
class cChannel;
class cTabWidget;
class cTouchScreenServices;

// What the page needs of the FX rack and the FX forms.
class iFXUnitPages : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // The effect type loaded in a unit (0..15); its panel is built for it.
    virtual int UnitType(int unit) const = 0;
    // A unit's front panel, parent the page; null when none can be made.
    virtual cFormBase* CreateFXControlUnit(const QString& name, cFormBase* page, int unit) = 0;
    virtual void ResetControlUnit(cFormBase* panel) = 0;
    // The library popup beside the panel (130 x 162 design units), parent the page.
    // The page's services are borrowed by the form and outlive it.
    virtual cFormBase* CreateLibraryForm(const cTouchScreenServices& services, const QString& name,
                                         cFormBase* page) = 0;
    virtual void SetLibraryUnit(cFormBase* library, int unit) = 0;
    virtual void SetLibraryPopupState(cFormBase* library, bool open) = 0;

signals:
    // A unit's effect program type changed.
    void IFXDSPProgTypeChanged(int Unit);
    // The library's popup area changed size.
    void LibraryPopupAreaResized();
};

class cFXUnitForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cFXUnits = 16;
    static constexpr qint64 cBuilderIdleLimitMs = 5000;

    // services and pages outlive the form.
    cFXUnitForm(const cTouchScreenServices& services, cTabWidget* tabWidget, iFXUnitPages* pages);
    ~cFXUnitForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;

    cFormBase* GetFrontPanel(int unit) const
    {
        return unit >= 0 && unit < cFXUnits ? mFrontPanels[size_t(unit)] : nullptr;
    }
    int GetCurrentFXUnit() const { return mCurrentFXUnit; }
    cFormBase* GetLibraryForm() const { return mFXLibraryForm; }
    cChannel* GetChannel() const { return mChannel; }

public slots:
    void ChangeChannel(cChannel* Channel);
    void IFXDSPProgTypeChanged(int Unit);
    void TabChanged();
    void UpdateFXRack();

private:
    void CreateFXFrontPanel(int unit);
    void ShowCurrentPanel();
    void DropPanel(int unit);
    void ReplaceShownPanel(int unit);

    iFXUnitPages* mPages;
    cChannel* mChannel = nullptr;
    std::array<cFormBase*, cFXUnits> mFrontPanels{};
    std::array<int, cFXUnits> mPanelTypes{};
    int mCurrentFXUnit = 0;
    cFormBase* mFXLibraryForm = nullptr;
    cBuilderIdleWait* mIdleWait = nullptr;
};
