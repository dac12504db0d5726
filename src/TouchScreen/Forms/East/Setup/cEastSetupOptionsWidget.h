/*
 * Declares the widget that edits one page's options and the small interface through which it calls
 * back to the screen that owns it. Signals from the controls arrive at the public slots; the slots
 * of the six send rows add a fixed row number and pass on to two common handlers. The choices rest
 * in a few plain members (two block types, the behaviour, the locked key, the FX unit, the send
 * keys), which are separate from the cached page, so a page can be built from them and compared
 * with another. The owner writes the cached page directly, and the getters let it and the tests
 * read the choices and the controls.
 */
#pragma once

// The detailed setup of one east page: how its blocks follow a channel
// (the selection, the selected mix or a locked channel), the locked channel
// or FX unit, and the six send destinations of a send-levels page. It keeps
// the page as the surface last reported it (or as last applied), builds the
// page its choices make, tells whether they would change a given page, and
// puts its controls back to its page. It sends nothing itself.
//
// The state follows the controls through their own signals, as a user's
// touch does; while the widget drives its controls itself the dirty test
// answers "not dirty". GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "TouchScreen/Forms/East/EastSoftPage.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QPointer>
#include <QString>

#include <array>

class cColouredWidget;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cListSelectionWidgetParent;
class cRadioButtonContainer;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUserControlDataRepresenter;
class cValueWidget;

// What the options widget asks of the setup screen that owns it.
class iEastSetupOptionsOwner
{
public:
    virtual ~iEastSetupOptionsOwner() = default;
    virtual void SetApplyCancelState() = 0;
    // The index tells the owner which page is meant, so one owner can serve several options
    // widgets.
    virtual void UpdateOptionsDirty(UBYTE PageIndex) = 0;
    // The owner of the lists' popups.
    virtual cListSelectionWidgetParent* ListPopupParent() = 0;
    virtual QWidget* ListPopupWidget() = 0;
    // "Pr", "Se", "Un" or "Ex".
    virtual const char* TouchScreenTypeString() const = 0;
};

class cEastSetupOptionsWidget : public cSquishableWidget
{
    Q_OBJECT

    // Borrowed; they outlive the widget.
    const cTouchScreenServices& mServices;

public:
    // Three rows for the top block and three for the bottom one. Rows 0 to 2 are the top sends and
    // rows 3 to 5 the bottom sends, as the slots below number them, and the send arrays are sized
    // by this value.
    static constexpr int cSendRows = 6;
    // The two lists differ in length, which is why each has its own pair of mapping functions. An
    // index taken from one list must not go to the other list's function: index 9 exists among the
    // 11 sends entries but not among these 8.
    static constexpr int cLockedListItems = 8;
    static constexpr int cSendsListItems = 11;

    // parent is the setup screen (also the owner).
    cEastSetupOptionsWidget(const cTouchScreenServices& services, iEastSetupOptionsOwner* SetupForm, QWidget* parent,
                            UBYTE PageIndex);
    ~cEastSetupOptionsWidget() override;

    // The list mappings: list index → strip type, and back (0 for a type the
    // list lacks).
    static eChannelStripType LockedListType(int index);
    // Works on the longer sends list, and so do the six send rows' list indices; LockedListType
    // belongs to the shorter list.
    static eChannelStripType SendsListType(int index);
    // Since 0 also stands for a type that is not in the list, a result of 0 does not prove that
    // the type is the list's first entry. Map the index back and compare when the difference
    // matters.
    static int LockedListIndex(eChannelStripType type);
    static int SendsListIndex(eChannelStripType type);

    void DisconnectControls();
    // Both dirty tests are const, so they can be asked at any time without moving a control. This
    // one compares with a page the caller supplies, the next one with the page kept in the widget.
    bool TestForDirtyStatus(const sEastSoftPage& Page) const;
    bool TestForLocalDirtyStatus() const;
    // Returns a copy, so the caller can change the result without touching the cached page; assign
    // to the public member to replace the cached page itself.
    sEastSoftPage GetLocallyCachedCurrentSoftPage() const { return mLocallyCachedCurrentSoftPage; }
    // Takes the starting page as a parameter and returns the new one by value; Base is const and
    // stays as it was, and so does the widget.
    sEastSoftPage CalculateNewSoftPage(const sEastSoftPage& Base) const;
    sEastSoftPage CalculateNewSoftPage() const;
    void Cancel();
    void SetSoftRotaryBlockTypes(eSoftRotaryBlockType Top, eSoftRotaryBlockType Bottom);
    void SetSoftRotaryBlockBehaviour(eSoftRotaryBlockBehaviour Behaviour);

    // The tests for a page's kind look at both block types, because one page is made of a top and
    // a bottom block. They are static, so a caller needs no widget to classify a pair.
    static bool IsNone(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom);
    static bool IsGateAndComp(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom);
    static bool IsGate(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom);
    static bool IsComp(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom);
    static bool IsSends(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom);
    static bool IsFX(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom);
    static bool IsScene(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom);
    // The same tests for a whole page, for callers that hold a page and not two separate types.
    static bool IsNone(const sEastSoftPage& page);
    static bool IsGateAndComp(const sEastSoftPage& page);
    static bool IsGate(const sEastSoftPage& page);
    static bool IsComp(const sEastSoftPage& page);
    static bool IsSends(const sEastSoftPage& page);
    static bool IsFX(const sEastSoftPage& page);
    static bool IsScene(const sEastSoftPage& page);

    void NoneSelected();
    void GateAndCompSelected();
    void GateSelected();
    void CompSelected();
    void SendsSelected();
    void FXSelected();
    void SceneSelected();

    // The common end of the six list slots below. Row runs from 0 to 5 and ListIndex counts in the
    // sends list, not in the shorter locked list.
    void SendsChannelListChanged(int Row, int ListIndex);
    // The common end of the six number slots below, with the same row numbering as the lists, so
    // that a row's type and number meet in the same send key.
    void SendsChannelChannelNumberChanged(int Row, UWORD ChannelNumber);

    // Written by the setup screen.
    sEastSoftPage mLocallyCachedCurrentSoftPage;
    // Public and not const, like the cached page above it: it says which page the widget stands
    // for whenever it reports to the owner.
    UBYTE mPageIndex;

    // What the tests and the setup screen read.
    eSoftRotaryBlockType GetTopBlockType() const { return mTopBlockType; }
    eSoftRotaryBlockType GetBottomBlockType() const { return mBottomBlockType; }
    eSoftRotaryBlockBehaviour GetBehaviour() const { return mBehaviour; }
    sChannelStripKey GetChannelLockedKey() const { return mChannelLockedKey; }
    UBYTE GetFXUnit() const { return mFXUnit; }
    // The row is not checked here or in the other row getters. It must lie between 0 and 5; a
    // negative row would become a huge index through the cast to size_t.
    sChannelStripKey GetSendChannelKey(int row) const { return mSendChannelKeys[size_t(row)]; }
    int GetRotaryColour(bool top, int rotary) const;
    // True while the widget itself is moving its controls, the time in which the dirty tests give
    // "not dirty".
    bool IsUpdatingControls() const { return mUpdatingControls; }
    cStyledPanel* GetMainPanel() const { return mMainPanel; }
    cStyledPanel* GetLockedChannelPanel() const { return mLockedChannelPanel; }
    // Chosen by behaviour and not by position, so a caller does not depend on the order of the
    // three buttons.
    cSwitchWidget* GetBehaviourButton(eSoftRotaryBlockBehaviour behaviour) const;
    cListSelectionWidget* GetLockedList() const { return mLockedList; }
    cListSelectionWidget* GetSendsLockedList() const { return mSendsLockedList; }
    cListSelectionWidget* GetSendsList(int row) const { return mSendsLists[size_t(row)]; }
    cUserControlDataRepresenter* GetChannelNumberRepresenter() const { return mChannelNumberRepresenter; }
    cUserControlDataRepresenter* GetFXUnitRepresenter() const { return mFXUnitRepresenter; }
    cUserControlDataRepresenter* GetSendsRepresenter(int row) const { return mSendsRepresenters[size_t(row)]; }
    cTextDisplay* GetChannelLabel() const { return mChannelLabel; }
    cTextDisplay* GetChannelNameDisplay() const { return mChannelNameDisplay; }
    cTextDisplay* GetSendsNameDisplay(int row) const { return mSendsNames[size_t(row)]; }
    cTextDisplay* GetFXHeading(bool top) const { return top ? mTopFXHeading : mBottomFXHeading; }
    cTextDisplay* GetFXUnitName(bool top) const { return top ? mTopFXUnitName : mBottomFXUnitName; }
    cTextDisplay* GetFXParamNameDisplay(bool top, int index) const;
    cStyledPanel* GetDynamicsPanel() const { return mDynamicsPanel; }
    cStyledPanel* GetSendsPanel() const { return mSendsPanel; }
    cStyledPanel* GetFXPanel() const { return mFXPanel; }
    cStyledPanel* GetScenePanel() const { return mScenePanel; }
    cValueWidget* GetChannelNumberPicker() const { return mChannelNumberPicker; }
    cValueWidget* GetFXUnitPicker() const { return mFXUnitPicker; }
    cTextDisplay* GetFXLabel() const { return mFXLabel; }
    // Returns a reference to the member, so it must not be kept beyond the widget's life.
    const QString& GetDriverSuffix() const { return mDriverSuffix; }

public slots:
    void Back();
    QString GetFXParamName(eSoftRotaryBlockType SRBT, UBYTE ControlIndex) const;
    void SetBehaviour(UBYTE Behaviour);
    void ChannelLockedListChanged(int ListIndex);
    void SendsChannelLockedListChanged(int ListIndex);
    void ChannelLockedChannelNumberChanged(UWORD ChannelNumber);
    // Arrives as a UWORD from the control, while the unit is kept in a UBYTE.
    void ChannelLockedFXChanged(UWORD FXUnit);
    // One slot per row, because the list's signal carries the index alone and not the row it came
    // from. The slot supplies the row: the second bottom list, for example, is row 3 + 1 = 4.
    void SendsTop1ChannelListChanged(int ListIndex) { SendsChannelListChanged(0, ListIndex); }
    void SendsTop2ChannelListChanged(int ListIndex) { SendsChannelListChanged(1, ListIndex); }
    void SendsTop3ChannelListChanged(int ListIndex) { SendsChannelListChanged(2, ListIndex); }
    void SendsBottom1ChannelListChanged(int ListIndex) { SendsChannelListChanged(3, ListIndex); }
    void SendsBottom2ChannelListChanged(int ListIndex) { SendsChannelListChanged(4, ListIndex); }
    void SendsBottom3ChannelListChanged(int ListIndex) { SendsChannelListChanged(5, ListIndex); }
    // The number slots follow the same scheme as the list slots. Both must use the same row for
    // the same control pair, or a number would be stored with another row's strip type.
    void SendsTop1ChannelChannelNumberChanged(UWORD ChannelNumber)
    {
        SendsChannelChannelNumberChanged(0, ChannelNumber);
    }
    void SendsTop2ChannelChannelNumberChanged(UWORD ChannelNumber)
    {
        SendsChannelChannelNumberChanged(1, ChannelNumber);
    }
    void SendsTop3ChannelChannelNumberChanged(UWORD ChannelNumber)
    {
        SendsChannelChannelNumberChanged(2, ChannelNumber);
    }
    void SendsBottom1ChannelChannelNumberChanged(UWORD ChannelNumber)
    {
        SendsChannelChannelNumberChanged(3, ChannelNumber);
    }
    void SendsBottom2ChannelChannelNumberChanged(UWORD ChannelNumber)
    {
        SendsChannelChannelNumberChanged(4, ChannelNumber);
    }
    void SendsBottom3ChannelChannelNumberChanged(UWORD ChannelNumber)
    {
        SendsChannelChannelNumberChanged(5, ChannelNumber);
    }

private:
    void CreateDetailedSetupGUI();
    void CreateBehaviourControls();
    void CreateSendRows();
    void CreateFXTexts();
    cListSelectionWidget* MakeList(QWidget* parent, const QString& name, bool sends);
    cListboxControlDriverWrapper* MakeListDriver(cListSelectionWidget* list, const QByteArray& name);
    cUserControlDataRepresenter* MakeRepresenter(cValueWidget* picker, const QByteArray& name, bool fx);
    void SelectKind(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom);
    void ShowChannelName(cTextDisplay* display, sChannelStripKey key) const;
    void ShowFXTexts(bool top);
    void SelectBehaviourButton(int behaviour);

    // The constructor's parent is this same object. When Qt deletes the widget as a child, the
    // parent's derived part is already gone, so the destructor must not call back through this
    // pointer.
    iEastSetupOptionsOwner* mSetupForm;
    // Set this around any code that moves the controls from inside the widget. Without it the
    // controls' signals would look like a user's touch and the half-updated state would count as a
    // change.
    bool mUpdatingControls = false;
    eSoftRotaryBlockType mTopBlockType = eSoftRotaryBlockNone;
    eSoftRotaryBlockType mBottomBlockType = eSoftRotaryBlockNone;
    // Before the first page is put in, the widget stands for a locked page without blocks: the
    // behaviour is locked, both types are none and the locked key names no strip.
    eSoftRotaryBlockBehaviour mBehaviour = eSoftRotaryChannelLocked;
    sChannelStripKey mChannelLockedKey{eChannelStripNone, 0};
    UBYTE mFXUnit = 0;
    // Indexed by send row, 0 to 5, top block first, in step with the lists, pickers, representers
    // and names below.
    std::array<sChannelStripKey, cSendRows> mSendChannelKeys{};
    // One colour number for each of a block's three rotaries, read through GetRotaryColour with
    // the block and the rotary's position.
    std::array<int, 3> mTopRotaryColours{};
    std::array<int, 3> mBottomRotaryColours{};
    QString mDriverSuffix;

    // The control pointers start as null, so their getters return null until the controls have
    // been created.
    cStyledPanel* mMainPanel = nullptr;
    cSwitchWidget* mBackButton = nullptr;
    cStyledPanel* mBehaviourPanel = nullptr;
    cStyledPanel* mDynamicsPanel = nullptr;
    cStyledPanel* mSendsPanel = nullptr;
    cStyledPanel* mFXPanel = nullptr;
    cStyledPanel* mScenePanel = nullptr;
    cSwitchWidget* mFollowSelButton = nullptr;
    cSwitchWidget* mFollowMixButton = nullptr;
    cSwitchWidget* mChannelLockedButton = nullptr;
    cRadioButtonContainer* mBehaviourGroup = nullptr;
    cStyledPanel* mLockedChannelPanel = nullptr;
    cListSelectionWidget* mLockedList = nullptr;
    cListSelectionWidget* mSendsLockedList = nullptr;
    // The drivers are Qt children of their lists' boxes, which the lists'
    // popups own: they may go first.
    QPointer<cListboxControlDriverWrapper> mLockedListDriver;
    // A QPointer turns null by itself when its object is deleted. Test it before each use and do
    // not copy it into a plain pointer that is kept.
    QPointer<cListboxControlDriverWrapper> mSendsLockedListDriver;
    cTextDisplay* mChannelLabel = nullptr;
    cValueWidget* mChannelNumberPicker = nullptr;
    cUserControlDataRepresenter* mChannelNumberRepresenter = nullptr;
    cTextDisplay* mFXLabel = nullptr;
    cValueWidget* mFXUnitPicker = nullptr;
    cUserControlDataRepresenter* mFXUnitRepresenter = nullptr;
    cTextDisplay* mChannelNameDisplay = nullptr;
    std::array<cListSelectionWidget*, cSendRows> mSendsLists{};
    // Guarded in the same way as the two drivers above, row by row: one row's driver can be gone
    // while another's still exists.
    std::array<QPointer<cListboxControlDriverWrapper>, cSendRows> mSendsListDrivers{};
    std::array<cValueWidget*, cSendRows> mSendsPickers{};
    std::array<cUserControlDataRepresenter*, cSendRows> mSendsRepresenters{};
    std::array<cTextDisplay*, cSendRows> mSendsNames{};
    cTextDisplay* mTopFXHeading = nullptr;
    cTextDisplay* mTopFXUnitName = nullptr;
    std::array<cTextDisplay*, 3> mTopFXParamNames{};
    cTextDisplay* mBottomFXHeading = nullptr;
    cTextDisplay* mBottomFXUnitName = nullptr;
    std::array<cTextDisplay*, 3> mBottomFXParamNames{};
};
