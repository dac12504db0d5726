#pragma once

// The touch screen's "Ganging" screen: one tab per gang of the engine's gang
// master, the member form (which channels belong to the gang, picked by
// touching strips) and the attribute form (which settings the members
// share). Edits stay local until Apply, which sends only what changed
// through the gang's driver; Cancel drops them; a change of gang tab with
// unapplied edits asks first; a channel of another gang is refused.
//
// GUI thread only; the drivers' records arrive queued from the pump.

#include "TouchScreen/Forms/Ganging/cGangDriverQObject.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <map>
#include <string>
#include <vector>

class cBlockingWidget;
class cChannel;
class cChannelStripWidget;
class cGangingForm;
class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTab;
class cTabBar;
class cTextDisplay;
class cTouchScreenServices;
class iUIChannels;
class iUIUserPermissions;
class QStackedWidget;
class iUIStyles;

class cGangAttributeAssignmentForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cCells = 11;

    cGangAttributeAssignmentForm(const iUIStyles& styles, QWidget* parent);

    void SetGangAttributes(const sChannelGang::sAttributes& attributes);
    // The switch of a cell by its attribute index; null for 1 and 7.
    cSwitchWidget* GetSwitch(int attribute) const;
    cStyledPanel* GetCell(int attribute) const;
    // Whether a cell shows for a gang type.
    static bool CellShownFor(int attribute, eChannelStripType type);

    sChannelGang::sAttributes mCurrent;
    sChannelGang::sAttributes mLastApplied;

signals:
    void StateChanged();

public slots:
    void SetGangChannelStripType(eChannelStripType Type);
    void AttributeChanged(UBYTE State);

private:
    struct sCell
    {
        int mAttribute;
        cStyledPanel* mPanel;
        cSwitchWidget* mSwitch;
    };
    std::vector<sCell> mCells;
};

class cGangMemberAssignmentForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cStripsPerPage = 32;
    static constexpr int cColumns = 16;
    static constexpr int cMaximumMembers = 16;

    // channels are borrowed (may be null: none); they outlive the form.
    cGangMemberAssignmentForm(QWidget* parent, iUIChannels* channels);
    ~cGangMemberAssignmentForm() override;

    void Init(cGangingForm* form);
    void SetGangMembers(const QList<sChannelStripKey>& keys);
    QList<sChannelStripKey> GetGangMembers() const;
    void SetLastAppliedState(const QList<sChannelStripKey>& keys);
    bool MembersDiffer() const { return mSelected != mLastApplied; }
    bool HasHiddenMembers() const { return mHiddenMembers; }
    eChannelStripType GetGangChannelStripType() const { return mGangType; }

    // For the tests and the screen.
    cChannelStripWidget* GetStrip(sChannelStripKey key) const;
    const QList<QWidget*>& GetInputPages() const { return mInputPages; }
    const QList<QWidget*>& GetMixPages() const { return mMixPages; }
    cTabBar* GetInputTabBar() const { return mInputTabs; }
    cTabBar* GetMixTabBar() const { return mMixTabs; }
    bool IsIpTabShown() const;
    bool IsMixTabShown() const;
    static int MaximumCount(eChannelStripType type);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void StateChanged();
    void GangChannelStripTypeChanged(eChannelStripType Type);
    void InformGangIsFull(bool Full);
    void InformGangHasHiddenMembers(bool Hidden);

public slots:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void SourceObjectTouched(cChannelStripWidget* Strip);
    void DisableClicks(bool Disable);
    void SetGangChannelStripType(eChannelStripType Type);

private:
    struct sPages
    {
        cTabBar* mBar = nullptr;
        QStackedWidget* mStack = nullptr;
        QList<cTab*> mTabs;
    };
    void CreateUI();
    void CreateInputFrames();
    void CreateMixMonitorFrames();
    void BuildPages(bool input);
    void InitiatePotentialGangMembers(QWidget* page, const QList<cChannel*>& channels);
    // A page's strips are made when it first shows, or when one of them is
    // asked for: pages never chosen hold none.
    void MakePendingPage(QWidget* page);
    void MakePendingPageWith(sChannelStripKey key);
    void InitInputStrips();
    void InitMixStrips();
    void InitStripArray(eChannelStripType type);
    void ClearSelection();
    void ShowAllTypes();
    void UpdateTabHighlight(cChannelStripWidget* strip);
    void UpdateAllTabHighlights(bool inputs, bool mixes);
    void UpdatePagesHighlight(bool input);
    void Reload();

    iUIChannels* mChannels;
    cGangingForm* mForm = nullptr;
    eChannelStripType mGangType = eChannelStripNone;
    bool mHiddenMembers = false;
    bool mIgnorePresses = false;
    std::map<int, std::vector<cChannelStripWidget*>> mStrips;
    struct sPendingPage
    {
        QWidget* mPage;
        QList<cChannel*> mChannels;
    };
    std::vector<sPendingPage> mPendingPages;
    QList<cChannelStripWidget*> mSelected;
    QList<cChannelStripWidget*> mLastApplied;
    QList<QWidget*> mInputPages;
    QList<QWidget*> mMixPages;
    cTabBar* mChannelTypes = nullptr;
    cTab* mIpTab = nullptr;
    cTab* mMixTab = nullptr;
    QStackedWidget* mTypeStack = nullptr;
    QWidget* mIpPage = nullptr;
    QWidget* mMixPage = nullptr;
    cTabBar* mInputTabs = nullptr;
    cTabBar* mMixTabs = nullptr;
    QStackedWidget* mInputStack = nullptr;
    QStackedWidget* mMixStack = nullptr;
    QList<QPointer<cPermissionBlockingWidget>> mPendingOverlays;
};

class cGangingForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cNumberOfGangs = 16;
    static constexpr UBYTE cNoTab = 255;

    // The holder, the current user's permissions (none: every permission
    // granted) and the engine's prefix come from services, which outlive
    // the form.
    cGangingForm(QWidget* parent, const cTouchScreenServices& services);
    ~cGangingForm() override;

    QList<sChannelStripKey> GetGangMembers(UBYTE gang) const;
    bool PotentialMemberIsPartOfRivalGang(sChannelStripKey key);
    void ValidateState();
    UBYTE GetCurrentGang() const { return mCurrentGang; }
    void LoadGang(UBYTE gang);
    bool StateIsDirty() const;
    bool StateIsUnsaved() const;
    void UpdatePermissionBlocking();
    void ResetBlockedTab() { mBlockedTab = cNoTab; }
    void PerformBlockedTabChange();
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // For the tests.
    cGangDriverQObject* GetDriver(UBYTE gang) const { return mDrivers[gang]; }
    cGangMemberAssignmentForm* GetMemberForm() const { return mMembers; }
    cGangAttributeAssignmentForm* GetAttributeForm() const { return mAttributes; }
    cSwitchWidget* GetApplyButton() const { return mApply; }
    cSwitchWidget* GetResetButton() const { return mReset; }
    cTabBar* GetTabBar() const { return mTabBar; }
    QWidget* GetGangFullFrame() const { return mGangFullFrame; }
    QWidget* GetHiddenMembersFrame() const { return mHiddenMembersFrame; }
    cPopupMessage* GetUnsavedPopup() const { return mUnsavedPopup; }
    cPopupMessage* GetRivalPopup() const { return mRivalPopup; }
    QString GetRivalText() const { return mRivalText; }
    cBlockingWidget* GetPermissionOverlay() const { return mOverlay; }
    UBYTE GetBlockedTab() const { return mBlockedTab; }
    bool IsTabHighlighted(UBYTE gang) const;

public slots:
    void GangTabSelected(UBYTE Tab);
    void ApplyButtonPressed();
    void ResetButtonPressed();
    void InternalStateChange();
    void ExternalStateChange();
    void PermissionChanged(bool Granted, eUserPermissions Permission);

private:
    void CreateUI(const iUIStyles& styles, iUIChannels* channels);
    void Init(const std::string& enginePrefix);
    void HighlightGangTab(UBYTE gang, bool on);
    void ActivateTab(UBYTE gang);

    iUIUserPermissions* mPermissions;
    std::array<cGangDriverQObject*, cNumberOfGangs> mDrivers{};
    UBYTE mCurrentGang = 0;
    UBYTE mBlockedTab = cNoTab;
    cTabBar* mTabBar = nullptr;
    QList<cTab*> mTabs;
    std::array<bool, cNumberOfGangs> mHighlighted{};
    cGangMemberAssignmentForm* mMembers = nullptr;
    cGangAttributeAssignmentForm* mAttributes = nullptr;
    QWidget* mGangFullFrame = nullptr;
    QWidget* mHiddenMembersFrame = nullptr;
    cSwitchWidget* mApply = nullptr;
    cSwitchWidget* mReset = nullptr;
    cPopupMessage* mUnsavedPopup = nullptr;
    cPopupMessage* mRivalPopup = nullptr;
    QString mRivalText;
    cBlockingWidget* mOverlay = nullptr;
    bool mInputGanging = true;
    bool mMixGanging = true;
    sButtonDetail mUnsavedButtons[4];
    sButtonDetail mRivalButtons[4];
};
