#pragma once

// The FX rack page ("FXForm"): a title bar with the global tap tempo and the
// "Front Panel" and "Back Panel" buttons, the row of 16 unit buttons, the
// selected unit's front panel (its effect's control unit) or back panel, and
// below them the preset library panel beside the selected unit's signal
// panels (send, output, return, current mix) or its inserted-FX form.
//
// Every unit's signal panels and their links to the engine's mixers, direct
// outputs and FX return PEQs are made at construction and kept per unit and
// kind, so that a change of patch, configuration, PAFL number or current mix
// removes and remakes just those links. A unit's inserted-FX form (some 65
// widgets, shown only while the unit sits in an insert) is made at its first
// showing, with its links, meters and insert links as the unit's patch has
// them then, and kept. Front panels are made on first need; a program change
// drops a hidden one and resets or rebuilds the shown one once the system
// builder has made the links queued before (or, past a bound, with a trace).
//
// Built ahead of its first opening, the page is made in parts, a few to a
// step (see cScreensAhead::BuildInParts); it is whole before it is shown.
//
// The library panel, the inserted-FX forms and the PEQ popups come through
// iFXRackForms. GUI thread; the four switch drivers' values arrive queued.

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnitButton.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QList>

#include <array>
#include <memory>

class QSignalMapper;
class QWidget;
class cBuilderIdleWait;
class cCPRHighlightWidget;
class cTouchScreenServices;
class cChannel;
class cFXControlUnitBase;
class cFXRack;
class cFXUniversalBackPanel;
class cFXUnit;
class cFlickableScrollArea;
class cLabeledComponent;
class cRotaryWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cSwitchableColouredPanel;
class cTextDisplay;
class cTitleToolbar;
class cUserControlDriverWrapper;
class cValueWidget;
class cWidgetWithValue;
class iFXRackForms;
class iFXRackInsertForm;
class iFXRackPEQPopup;
struct sParameterLinkingCommand;

class cFXForm : public cFormBase, public cFXUnitParent, public iFXUnitForm
{
    Q_OBJECT

public:
    // What an FX unit's panels are built with, from the services' entries as
    // they are now (any may be null) and the services' styles.
    static sFXUnitContext UnitContextOf(const cTouchScreenServices& services);
    static constexpr int cUnits = 16;
    // How long a program change waits for the system builder before it goes on.
    static constexpr qint64 cBuilderIdleLimitMs = 5000;
    using tLinks = QList<sParameterLinkingCommand>;

    // forms: the maker of the library, inserted-FX forms and PEQ popups
    // (outlives the page; null: none). services: where the page takes the
    // holder and the controllers from; borrowed, outliving the page.
    cFXForm(const cTouchScreenServices& services, QWidget* parent, iFXRackForms* forms);
    ~cFXForm() override;

    // The panel of the unit's effect, built with the context; the caller owns it.
    static cFXControlUnitBase* CreateFXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit,
                                                   const sFXUnitContext& context);

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    // The help path goes on to the library panel while its popup is open
    // over the unit's panel, else to the selected unit's signal panels
    // while they show (tagged "FXUnitOutput" while the output panel with
    // its PEQ key shows, and "FXUnitSignals" while the send, return and
    // current-mix panels do), then to the unit's panel shown.
    cHelpLinkedObject* GetLinkedChild() const override;
    // And the rack's own keys leave it while that popup is open.
    bool HelpKeysOnPath() const override;
    // The rack's own keys are tagged "FXFed" while the selected unit is fed:
    // its signal panels then fill the bottom area, empty on an unfed unit,
    // where some of those keys' bubbles lie. "FX" otherwise.
    void AppendHelpKeys(QStringList& path) const override;
    void ActionPopupResult(cPopupMessage*, eMessageResult) override {}

    // The shell's request, from a send's or return's FX unit.
    void FXUnitSelected(int unit, bool inMainSlot) override;

    // What tests and the shell look at.
    UBYTE GetSelectedFXUnit() const { return mSelectedFXUnit; }
    bool IsShowingBackPanel() const { return mShowingBackPanel; }
    cFXControlUnitBase* GetFrontPanel(int unit) const { return mFrontPanels[size_t(unit)]; }
    cFXUniversalBackPanel* GetBackPanel(int unit) const { return mBackPanels[size_t(unit)]; }
    cFXUnitButton* GetButton(int unit) const { return mFXButton[size_t(unit)]; }
    cFormBase* GetLibraryForm() const { return mLibraryForm; }
    // Null until the unit first shows its inserted-FX form.
    iFXRackInsertForm* GetInsertForm(int unit) const { return mInsertForms[size_t(unit)].get(); }
    cValueWidget* GetTapBox() const { return mGlobalTapValue; }
    cUserControlDriverWrapper* GetTapDriver() const { return mGlobalTapDriver; }
    const tLinks& Links(int kind, int unit) const;
    enum eLinkKind
    {
        SEND_LINKS,
        RETURN_LINKS,
        CURRENT_MIX_LINKS,
        INSERT_LINKS
    };

    // The selected unit's bottom-area widgets, for tests.
    struct sBottomView
    {
        QWidget* mSendPanel;
        QWidget* mOutputPanel;
        QWidget* mReturnPanel;
        QWidget* mCurrentMixPanel;
        QWidget* mSendPAFL;
        QWidget* mSendMute;
        QWidget* mSendMeter;
        QWidget* mSendFader;
        cTextDisplay* mSendFaderLabel;
        cTextDisplay* mDirectOutSource;
        cTextDisplay* mDirectOutFollowFader;
        cTextDisplay* mDirectOutFollowMute;
        cTextDisplay* mReturnMultiple;
        QWidget* mReturnPAFL;
        QWidget* mReturnFader;
        QWidget* mCurrentMixSendLevel;
        cTextDisplay* mCurrentMixType;
        cTextDisplay* mCurrentMixName;
        cSwitchWidget* mPEQButton;
    };
    sBottomView BottomView(int unit) const;
    cChannel* GetCurrentMixChannel() const { return mCurrentMixChannel; }
    UBYTE GetSurfacePAFLNumber() const { return mSurfacePAFLNumber; }

    void FXUnitSelected(UBYTE index, bool userPressed) override;

public slots:
    void UpdateFXPanel();
    void Resize();
    void MixChannelChanged(cChannel* Channel);
    void CurrentMixChannelNameChanged();
    void GlobalTapPressed(long TimeStamp);
    void FrontPanelButton();
    void BackPanelButton();
    void ReceivePointUpdated(cFXUnit* FXUnit);
    void SendPointUpdated(cFXUnit* FXUnit);
    void ExpandedIOTypeChanged(cFXUnit* FXUnit);
    void IFXDSPProgTypeChanged(cFXUnit* FXUnit);
    void MixerConfigurationChanged(bool ShowRecall);
    void InputConfigurationChanged();
    void PEQButtonPressedRequested(int FXNumber);
    void DirectOutSource(UBYTE Value);
    void DirectOutFollowFader(UBYTE Value);
    void DirectOutFollowMute(UBYTE Value);
    void SurfacePAFLChanged(UBYTE Value);

private:
    void Init();
    void InitTitle();
    void InitButtonPanel();
    void AddUnitButton(int unit);
    // The frames of the bottom panels, the library and the PEQ keys' mapper.
    void InitBottomPanels();
    void CreateUnitPanels(int unit);
    // The page's drivers, connections and links, once its widgets are made.
    void Connect();
    void ConnectSignals();
    void SetShowingBackPanel(bool back);
    bool LibraryOpen() const;
    // What the units' panels and buttons are built with: the services'
    // entries as they are now.
    sFXUnitContext UnitContext() const { return UnitContextOf(mServices); }
    void CreateFXFrontPanel(cFXUnit* unit);
    void CreateFXBackPanel(cFXUnit* unit);
    void ShowSelectedPanel();
    void ReplaceShownFrontPanel(UBYTE unit);
    void DropFrontPanel(UBYTE unit);
    void ResetBottomPanels();
    void ConnectPEQHighlights();
    void HideUnitBottom(int unit);
    void ShowInsertForm(int unit, cFXUnit* fxUnit);
    // The unit's inserted-FX form, made (linked, its meters and insert links
    // as the unit's patch has them) at its first showing and then kept;
    // null without a maker.
    iFXRackInsertForm* MadeInsertForm(int unit);
    void PlaceInsertForm(int unit);

    // Links and meters.
    void CreateStaticAssignments();
    void CreateInsertFormStaticAssignments(int unit);
    void CreateDynamicSendAssignments(cFXUnit* unit);
    void CreateDynamicReturnAssignments(cFXUnit* unit);
    void CreateCurrentMixSendAssignments(cFXUnit* unit);
    void CreateInsertInAssignments(cFXUnit* unit);
    void RelinkForConfiguration(int unit, bool mixer);
    void MakeLinks(tLinks* links) const;
    void RemoveLinks(tLinks* links) const;
    // Traces (and goes on) when the list is not empty.
    bool CheckEmpty(tLinks* links, const char* signature, const char* what, int unit) const;
    void ResetSendPointMeters(cFXUnit* unit);
    void ResetReceivePointMeters(cFXUnit* unit);
    bool IsCurrentMixChannelTypeRelivantForFXSendLevel() const;
    void SetCurentMixComponentsVisible();
    void ClosePEQPopup(UBYTE index);
    cFXUnit* Unit(int index) const;

    const cTouchScreenServices& mServices;
    iFXRackForms* mForms;
    cFXRack* mFXRack = nullptr;
    cTitleToolbar* mTitleToolbar = nullptr;
    cStyledPanel* mButtonPanel = nullptr;
    QWidget* mButtonStrip = nullptr;
    cFlickableScrollArea* mButtonScrollArea = nullptr;
    QWidget* mTapComponent = nullptr;
    cSwitchWidget* mFrontPanelButton = nullptr;
    cSwitchWidget* mBackPanelButton = nullptr;
    cFormBase* mLibraryForm = nullptr;
    template<typename T>
    using tUnits = std::array<T, cUnits>;
    tUnits<cStyledPanel*> mSendPanels{};
    tUnits<cStyledPanel*> mOutputPanels{};
    tUnits<cStyledPanel*> mReturnPanels{};
    tUnits<cStyledPanel*> mCurrentMixPanels{};
    tUnits<cFXControlUnitBase*> mFrontPanels{};
    tUnits<cFXUniversalBackPanel*> mBackPanels{};
    tUnits<cFXUnitButton*> mFXButton{};
    UBYTE mSelectedFXUnit = 0;
    bool mShowingBackPanel = false;
    cValueWidget* mGlobalTapValue = nullptr;
    cUserControlDriverWrapper* mGlobalTapDriver = nullptr;
    bool mTapTimeValid = false;
    qint64 mLastTapTime = 0;
    UBYTE mSurfacePAFLNumber = 0;
    cSwitchWidgetDriver* mSurfacePAFLDriver = nullptr;

    tUnits<cTextDisplay*> mSendNames{};
    tUnits<cLabeledComponent*> mSendPAFLComponents{};
    tUnits<cSwitchControlDriverWrapper*> mSendPAFLDrivers{};
    tUnits<cStereoReadyMeterContainer*> mSendMeters{};
    tUnits<cStereoReadyMeterDriverWrapper*> mSendMeterDrivers{};
    tUnits<cLabeledComponent*> mSendMuteComponents{};
    tUnits<cSwitchControlDriverWrapper*> mSendMuteDrivers{};
    tUnits<cLabeledComponent*> mSendFaderComponents{};
    tUnits<cTextDisplay*> mSendFaderLabels{};
    tUnits<cUserControlDriverWrapper*> mSendFaderDrivers{};
    tUnits<cTextDisplay*> mDirectOutSourceTexts{};
    tUnits<cTextDisplay*> mDirectOutFollowFaderTexts{};
    tUnits<cTextDisplay*> mDirectOutFollowMuteTexts{};
    cSwitchWidgetDriver* mDirectOutSourceDriver = nullptr;
    cSwitchWidgetDriver* mDirectOutFollowFaderDriver = nullptr;
    cSwitchWidgetDriver* mDirectOutFollowMuteDriver = nullptr;
    QSignalMapper* mPEQSignalMapper = nullptr;
    tUnits<cSwitchWidget*> mPEQButtons{};
    tUnits<cSwitchableColouredPanel*> mPEQPanels{};
    tUnits<cSwitchControlDriverWrapper*> mPEQPanelDrivers{};
    tUnits<std::unique_ptr<iFXRackPEQPopup>> mPEQPopups;
    tUnits<cCPRHighlightWidget*> mPEQHighlights{};
    // Handed to the copy/paste/reset manager once the page has services.
    bool mPEQHighlightsConnected = false;
    tUnits<cTextDisplay*> mReturnNames{};
    tUnits<cTextDisplay*> mReturnMultipleTexts{};
    tUnits<cLabeledComponent*> mReturnPAFLComponents{};
    tUnits<cSwitchControlDriverWrapper*> mReturnPAFLDrivers{};
    tUnits<cStereoReadyMeterContainer*> mReturnMeters{};
    tUnits<cStereoReadyMeterDriverWrapper*> mReturnMeterDrivers{};
    tUnits<cLabeledComponent*> mReturnMuteComponents{};
    tUnits<cSwitchControlDriverWrapper*> mReturnMuteDrivers{};
    tUnits<cWidgetWithValue*> mReturnFaderValues{};
    tUnits<cUserControlDriverWrapper*> mReturnFaderDrivers{};
    tUnits<cTextDisplay*> mCurrentMixTitles{};
    tUnits<cTextDisplay*> mCurrentMixTypeTexts{};
    tUnits<cTextDisplay*> mCurrentMixNames{};
    tUnits<cLabeledComponent*> mCurrentMixSendLevelComponents{};
    tUnits<cRotaryWidget*> mCurrentMixSendLevelRotaries{};
    tUnits<cUserControlDriverWrapper*> mCurrentMixSendLevelDrivers{};
    cChannel* mCurrentMixChannel = nullptr;
    tUnits<std::unique_ptr<iFXRackInsertForm>> mInsertForms;
    tUnits<std::unique_ptr<tLinks>> mSendLinks;
    tUnits<std::unique_ptr<tLinks>> mReturnLinks;
    tUnits<std::unique_ptr<tLinks>> mCurrentMixLinks;
    tUnits<std::unique_ptr<tLinks>> mInsertLinks;
    cBuilderIdleWait* mIdleWait = nullptr;
    // The selected unit's signal panels on the help path, between the
    // page's own tags and its unit's panel: tagged as they show when the
    // path is asked for.
    class cSignalPanelsHelp : public cHelpLinkedObject
    {
    public:
        explicit cSignalPanelsHelp(const cFXForm& page)
            : mPage(page)
        {
        }
        cHelpLinkedObject* GetLinkedChild() const override { return mPage.cFormBase::GetLinkedChild(); }

    private:
        const cFXForm& mPage;
    };
    mutable cSignalPanelsHelp mSignalPanelsHelp{*this};
};
