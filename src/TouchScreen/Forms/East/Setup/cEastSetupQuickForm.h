/*
 * Declares the QML view's C++ side: properties that the view binds to, invokable methods that it
 * calls on a user's action, and signals that carry each action to the screen around it. Signals
 * beginning with a small letter notify QML of a property, while those beginning with a capital
 * report to C++ code. The two button states and the dirty marks have no QML setter; the
 * surrounding C++ code sets them.
 */
#pragma once

// The east setup screen's page chooser: a QML view in which the three east
// pages are given their kinds by dragging tiles (from the offered kinds onto
// a page, between pages to swap them, off a page to clear it), and a page is
// made current by a tap. This object holds the chooser's state as properties
// and reports each action as a signal; it holds no soft pages.
//
// GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QList>
#include <QVariantList>

class cEastSetupQuickForm : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT

public:
    // The values cross into QML as plain integers in availableTypes and by name through Q_ENUM, so
    // a changed number or name must be changed in the QML as well.
    enum eEastSetupAvailableTypes
    {
        None = 0,
        GateAndCompressor = 1,
        Compressor = 2,
        Gate = 3,
        SendLevels = 4,
        FX = 5,
        Scenes = 6,
    };
    Q_ENUM(eEastSetupAvailableTypes)

private:
    // Writing this property from QML counts as the user's choice and also emits
    // ChangePhysicalPageIndex. A change that comes from the surface has to use
    // NetworkSetCurrentPageIndex.
    Q_PROPERTY(int currentPageIndex READ GetCurrentPageIndex WRITE setCurrentPageIndex NOTIFY currentPageIndexChanged)
    Q_PROPERTY(eEastSetupAvailableTypes page1Type READ GetPage1Type WRITE SetPage1Type NOTIFY page1TypeChanged)
    Q_PROPERTY(eEastSetupAvailableTypes page2Type READ GetPage2Type WRITE SetPage2Type NOTIFY page2TypeChanged)
    Q_PROPERTY(eEastSetupAvailableTypes page3Type READ GetPage3Type WRITE SetPage3Type NOTIFY page3TypeChanged)
    Q_PROPERTY(bool page1OptionsDirty READ GetPage1OptionsDirty NOTIFY page1OptionsDirtyChanged)
    Q_PROPERTY(bool page2OptionsDirty READ GetPage2OptionsDirty NOTIFY page2OptionsDirtyChanged)
    Q_PROPERTY(bool page3OptionsDirty READ GetPage3OptionsDirty NOTIFY page3OptionsDirtyChanged)
    Q_PROPERTY(bool applyEnabled READ GetApplyEnabled NOTIFY applyEnabledChanged)
    Q_PROPERTY(bool discardEnabled READ GetDiscardEnabled NOTIFY discardEnabledChanged)
    Q_PROPERTY(QVariantList availableTypes READ GetAvailableTypes CONSTANT)

public:
    static constexpr int cPages = 3;

    cEastSetupQuickForm(eTouchScreenType type, QWidget* parent);

    Q_INVOKABLE void optionsPressed(UBYTE PageIndex);
    Q_INVOKABLE eEastSetupAvailableTypes getPageType(UBYTE PageIndex) const;
    // With InhibitPageTypeChanged true the view is still notified but PageTypeChanged is not
    // emitted. switchPages uses this form.
    Q_INVOKABLE void setPageType(UBYTE PageIndex, eEastSetupAvailableTypes Type, bool InhibitPageTypeChanged);
    Q_INVOKABLE void setPageType(UBYTE PageIndex, eEastSetupAvailableTypes Type);
    // Exchanges the two kinds and then emits one request, so that the receiver can exchange the
    // pages' contents too. An index of 3 or more is logged and nothing changes.
    Q_INVOKABLE void switchPages(UBYTE SourcePageIndex, UBYTE DestPageIndex);
    Q_INVOKABLE void applyPressed();
    Q_INVOKABLE void discardPressed();

    void SetOptionsDirty(UBYTE PageIndex, bool dirty);
    void SetApplyEnabled(bool enabled);
    void SetDiscardEnabled(bool enabled);

    int GetCurrentPageIndex() const { return mCurrentPageIndex; }
    // Answers false for a page that does not exist, which also keeps the array access within its
    // three entries.
    bool GetOptionsDirty(UBYTE PageIndex) const { return PageIndex < cPages && mOptionsDirty[PageIndex]; }
    bool GetApplyEnabled() const { return mApplyEnabled; }
    bool GetDiscardEnabled() const { return mDiscardEnabled; }
    QVariantList GetAvailableTypes() const;
    eTouchScreenType GetTouchScreenType() const { return mTouchScreenType; }

public slots:
    void setCurrentPageIndex(UBYTE PageIndex);
    void NetworkSetCurrentPageIndex(UBYTE PageIndex);

signals:
    void currentPageIndexChanged();
    void page1TypeChanged();
    void page2TypeChanged();
    void page3TypeChanged();
    void page1OptionsDirtyChanged();
    void page2OptionsDirtyChanged();
    void page3OptionsDirtyChanged();
    void applyEnabledChanged();
    void discardEnabledChanged();

    // Emitted when the current page was changed through setCurrentPageIndex, after the new index
    // was stored. The receiver reads it with GetCurrentPageIndex.
    void ChangePhysicalPageIndex();
    void PageTypeChanged(UBYTE PageIndex);
    void OptionsPressed(UBYTE PageIndex);
    void ApplyPressed();
    void DiscardPressed();
    // Emitted after both kinds have been exchanged, so getPageType already gives the new
    // arrangement.
    void PageSwitchRequest(int SourcePageIndex, int DestPageIndex);

private:
    eEastSetupAvailableTypes GetPage1Type() const { return getPageType(0); }
    eEastSetupAvailableTypes GetPage2Type() const { return getPageType(1); }
    eEastSetupAvailableTypes GetPage3Type() const { return getPageType(2); }
    // The property setters use the two-argument form, so an assignment in QML emits
    // PageTypeChanged as well as the page's own notification.
    void SetPage1Type(eEastSetupAvailableTypes type) { setPageType(0, type); }
    void SetPage2Type(eEastSetupAvailableTypes type) { setPageType(1, type); }
    void SetPage3Type(eEastSetupAvailableTypes type) { setPageType(2, type); }
    bool GetPage1OptionsDirty() const { return mOptionsDirty[0]; }
    bool GetPage2OptionsDirty() const { return mOptionsDirty[1]; }
    bool GetPage3OptionsDirty() const { return mOptionsDirty[2]; }
    void EmitTypeChanged(UBYTE PageIndex);

    // Holds cPages entries from construction on; setPageType writes in place and nothing adds or
    // removes one.
    QList<eEastSetupAvailableTypes> mPageTypes;
    // Zero-initialised, so no page shows a dirty mark before SetOptionsDirty is called.
    bool mOptionsDirty[cPages] = {};
    UBYTE mCurrentPageIndex = 0;
    bool mApplyEnabled = false;
    bool mDiscardEnabled = false;
    QList<int> mAvailableTypes;
    eTouchScreenType mTouchScreenType;
};
