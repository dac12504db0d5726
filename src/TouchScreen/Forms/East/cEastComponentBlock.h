#pragma once

// One half of an east page: the Top block lends its three controls to the
// upper row of the surface's soft rotaries, the Bottom block to the lower.
// A block shows up to three controls of one kind (gate, compressor, FX
// parameters or send levels) of the locked channel, the selected channel or
// the selected mix, each a knob with its label and value box (or, for send
// levels, the destination's name and a pan slider), a title, the followed
// channel's name and type, or the FX unit's program name; gate and
// compressor blocks also carry a special block (graphs, meters, histogram).
//
// A block's drivers are linked to the engine (or the selector lite) as soon
// as it is built; Link and Unlink lend its controls, LEDs, in switch and
// peak LED to the row of the surface's soft rotaries, and ForceControls
// shows the controls without lending them. Left and right swipes ask the
// page to turn; a tap on a following gate or compressor block opens its
// processing tab.
//
// GUI thread only. The type watchers' signals arrive queued; the in-switch
// and peak objects are made and deleted under the dispatch lock. A
// compressor-model or FX-program change rebuilds the drivers once the
// system builder has worked off the links that still name them.

#include "DedodUri/Protocol/eCompressType.h"
#include "DedodUri/Protocol/eGateType.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "TouchScreen/Forms/East/EastSoftPage.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QColor>
#include <QMetaObject>
#include <QRect>

#include <memory>
#include <string>

class cBuilderIdleWait;
class cChannel;
class cCompressorTypeWatcher;
class cEastPeakIntermediate;
class cEastSpecialBlock;
class cEastSwitchIntermediate;
class cFXUnit;
class cGateTypeWatcher;
class cKVCCFormat;
class cPanWidget;
class cRotaryWidget;
class cTextDisplay;
class cTFTSoftRotaryManager;
class cTouchScreenServices;
class cTypeWatcherObject;
class cUserControlDriverWrapper;
class cValueWidget;
struct sAffinePotImages;
struct sFontStyle;
struct sIFXCCParameter;

class cEastComponentBlock : public cSquishableWidget
{
    Q_OBJECT

    // Borrowed; they outlive the widget.
    const cTouchScreenServices& mServices;

public:
    enum eSoftRotaryControlType : int
    {
        NoControl = 0,
        GateAttack = 1,
        GateRelease = 2,
        GateHold = 3,
        GateThreshold = 4,
        GateDepth = 5,
        CompAttack = 6,
        CompRelease = 7,
        CompRatio = 8,
        CompThreshold = 9,
        CompGain = 10,
        FXParameter = 11,
        SendLevel = 12,
        DuckerHold = 13,
        DuckerDepth = 14,
        PeakLimiter76Input = 15,
        PeakLimiter76Output = 16,
        PeakLimiter76Attack = 17,
        PeakLimiter76Release = 18,
    };
    static constexpr int cControls = EastBlock::cControls;
    // The block's background behind every text and knob.
    static constexpr QRgb cBackground = 0xFF52575C;
    // How long a rebuild waits for the system builder at most.
    static constexpr qint64 cBuilderIdleLimitMs = 5000;

    cEastComponentBlock(const cTouchScreenServices& services, UBYTE pageIndex, bool top, const sSoftControlBlock& block,
                        eTouchScreenType touchScreenType, QWidget* parent);
    ~cEastComponentBlock() override;

    void Link();
    void Unlink();
    void ForceControls(bool force);
    void Layout();

    eSoftRotaryControlType GetControlType(eSoftRotaryBlockType type, UBYTE index) const;
    bool CouldControlBeConnected(UBYTE index, bool ignorePermission) const;
    bool CouldBlockBeActive() const;
    bool HavePermission() const;
    bool CouldInSwitchBeConnected() const;
    QString GetControlLabel(UBYTE index) const;
    QString GetControlLabel2(UBYTE index) const;
    QString GetTitle() const;
    bool IsValueWidgetVisible(UBYTE index) const;
    // The text colour of a rotary colour; transparent for an unknown value.
    static QColor EnumToColour(int colour);

    // The parts, for the page and the area's tests.
    bool IsLinked() const { return mLinked; }
    bool IsForced() const { return mForced; }
    const sSoftControlBlock& GetBlock() const { return mBlock; }
    eCompressType GetCompressorType() const { return mCompressorType; }
    eGateType GetGateType() const { return mGateType; }
    cEastSpecialBlock* GetSpecialBlock() const { return mSpecialBlock; }
    cTextDisplay* GetTitleDisplay() const { return mTitleDisplay; }
    cTextDisplay* GetChannelNameDisplay() const { return mChannelNameDisplay; }
    cTextDisplay* GetChannelTypeDisplay() const { return mChannelTypeDisplay; }
    cTextDisplay* GetFXProgramNameDisplay() const { return mFXProgramNameDisplay; }
    cTextDisplay* GetLabel(int index) const { return mLabels[index]; }
    cTextDisplay* GetSecondLabel(int index) const { return mSecondLabels[index]; }
    cValueWidget* GetValueWidget(int index) const { return mValueWidgets[index]; }
    cRotaryWidget* GetRotary(int index) const { return mRotaries[index]; }
    cPanWidget* GetPanWidget(int index) const { return mPanWidgets[index]; }
    cUserControlDriverWrapper* GetDriver(int index) const { return mDrivers[index]; }
    cUserControlDriverWrapper* GetPanDriver(int index) const { return mPanDrivers[index]; }
    bool IsControlLinked(int index) const { return mControlLinked[index]; }
    bool IsPanLinked(int index) const { return mPanLinked[index]; }
    cEastSwitchIntermediate* GetInSwitch() const { return mInSwitch; }
    cEastPeakIntermediate* GetPeak() const { return mPeak; }
    bool IsInSwitchLinked() const { return mInSwitchLinked; }
    bool IsPeakLinked() const { return mPeakLinked; }
    cCompressorTypeWatcher* GetCompressorTypeWatcher() const { return mCompressorTypeWatcher; }
    cGateTypeWatcher* GetGateTypeWatcher() const { return mGateTypeWatcher; }
    int GetSwipeThreshold() const { return mSwipeThreshold; }
    // The colour a control's value text is drawn in now.
    QColor GetValueColour(int index) const;
    // The LED colour the row's rotary gets while the block is linked.
    eRGBLEDColours GetRotaryLEDColour(UBYTE index) const;
    // Rebuilds that wait for the system builder.
    int WaitingRebuilds() const;

signals:
    void PageLeft();
    void PageRight();

public slots:
    void ChangeChannel(cChannel* Channel);
    void MixChannelChanged(cChannel* Channel);
    void IFXDSPProgTypeChanged(cFXUnit* FXUnit);
    void ChannelNameChanged(QString ChannelName);
    void ResetControlLabel2s();
    void CompressorTypeChanged();
    void GateTypeChanged();

private slots:
    // The knobs take the finger only while the user has the block's right.
    void UpdateMouseControl();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // What one rotary's row links were made with, so that exactly those are removed.
    struct sRowLinks
    {
        bool mMade = false;
        cUserControl::eContinuousControllerType mKind = cUserControl::ABSOLUTE;
        std::string mControl;
    };

    // Controls and labels.
    void CreateUserControlDriver(UBYTE index);
    void DeleteDrivers(UBYTE index);
    void ShowHideControls();
    void ShowControlsComponents(UBYTE index);
    void HideControlsComponents(UBYTE index);
    void ShowHideTitleLabelsAndSpecialBlock();
    void SetChannelNameInfo();
    void DisconnectChannelNameConnection();
    void ListenToLabelChanges(UBYTE index);
    void SetFontColours(UBYTE index);
    void LayoutDynamics(const QRect& specialBlock, bool lowerMiddle);
    void LayoutGatePart1();
    void LayoutGatePart2();
    void LayoutCompPart1();
    void LayoutCompPart2();
    void LayoutFX();
    void LayoutSendLevels();
    void PlaceControls(const QPoint (&positions)[cControls][3], const QSize (&labelSizes)[cControls]);
    void RebuildControls();
    void FollowChannelChange(bool mix, cChannel* channel);
    sAffinePotImages* EnumToPotImages(int colour) const;
    cChannel* FollowedChannel() const;
    cChannel* SendDestination(UBYTE index) const;
    cFXUnit* BlockFXUnit() const;
    sIFXCCParameter SoftRotaryParameter(UBYTE index) const;
    bool HasSoftRotaryParameter(UBYTE index) const;

    // Links (engine and surface).
    bool AttemptToLink(eSoftRotaryControlType type, UBYTE index, UWORD parameterIndex);
    bool ChannelLockedLink(eSoftRotaryControlType type, UBYTE index, UWORD parameterIndex);
    bool FollowSelLink(eSoftRotaryControlType type, UBYTE index);
    bool FollowMixLink(eSoftRotaryControlType type, UBYTE index);
    bool AttemptToLinkSendPan(eSoftRotaryControlType type, UBYTE index);
    bool CreateSendLevelLink(cChannel* sendChannel, cChannel* otherChannel, UBYTE index, UBYTE remove);
    bool CreateSendPanLink(cChannel* sendChannel, cChannel* otherChannel, UBYTE index, UBYTE remove);
    bool CreateDynamicFollowSelLink(eSoftRotaryControlType type, UBYTE index, UBYTE remove);
    bool CreateDynamicFollowMixLink(eSoftRotaryControlType type, UBYTE index, UBYTE remove);
    bool CreateDynamicFollowSelSendPanLink(eSoftRotaryControlType type, UBYTE index, UBYTE remove);
    bool CreateDynamicFollowMixSendPanLink(eSoftRotaryControlType type, UBYTE index, UBYTE remove);
    // The send level's (or pan's) link of control index to the other channel.
    bool CreateDynamicSendLink(bool pan, cChannel* other, eSoftRotaryControlType type, UBYTE index, UBYTE remove);
    bool AttemptToLinkCompressorTypeWatcher();
    bool AttemptToLinkGateTypeWatcher();
    bool LinkTypeWatcher(cTypeWatcherObject& watcher, bool compressor);
    void CreateInAndPeakDrivers();
    void CreateAllSoftRotaryLinks(UBYTE remove);
    void CreatePhysicalRotaryLinks(UBYTE index, UBYTE remove);
    void ForgetRowLinks(UBYTE index);
    cTFTSoftRotaryManager* SoftRotaries() const;
    cChannel* LockedChannel() const;
    // The locked channel itself when it is mono or a pair's first half; null otherwise.
    cChannel* LockedLeftChannel() const;
    std::string EngineName(const char* pattern, int number) const;
    std::string SelectorLite() const;

    UBYTE mPageIndex;
    bool mIsTop;
    sSoftControlBlock mBlock;
    cTextDisplay* mTitleDisplay = nullptr;
    cTextDisplay* mChannelNameDisplay = nullptr;
    cTextDisplay* mChannelTypeDisplay = nullptr;
    cTextDisplay* mFXProgramNameDisplay = nullptr;
    cEastSpecialBlock* mSpecialBlock = nullptr;
    cCompressorTypeWatcher* mCompressorTypeWatcher = nullptr;
    eCompressType mCompressorType = eCompressType(1);
    cGateTypeWatcher* mGateTypeWatcher = nullptr;
    eGateType mGateType = eGateType(0);
    cTextDisplay* mLabels[cControls] = {};
    cTextDisplay* mSecondLabels[cControls] = {};
    cValueWidget* mValueWidgets[cControls] = {};
    cRotaryWidget* mRotaries[cControls] = {};
    sFontStyle* mValueFontStyles[cControls] = {};
    sFontStyle* mUnitsFontStyles[cControls] = {};
    sFontStyle* mHighlightValueFontStyle = nullptr;
    sFontStyle* mHighlightUnitsFontStyle = nullptr;
    cPanWidget* mPanWidgets[cControls] = {};
    cUserControlDriverWrapper* mDrivers[cControls] = {};
    bool mControlLinked[cControls] = {};
    cUserControlDriverWrapper* mPanDrivers[cControls] = {};
    bool mPanLinked[cControls] = {};
    cChannel* mSelectedChannel = nullptr;
    cChannel* mMixChannel = nullptr;
    bool mLinked = false;
    bool mForced = false;
    cEastSwitchIntermediate* mInSwitch = nullptr;
    bool mInSwitchLinked = false;
    cEastPeakIntermediate* mPeak = nullptr;
    bool mPeakLinked = false;
    bool mSwipeDone = false;
    SLONG mPressPosition[2] = {};
    eTouchScreenType mTouchScreenType;
    QRect mTitleRect;
    QRect mChannelNameRect;
    QRect mChannelTypeRect;
    QRect mFXProgramNameRect;
    QRect mSpecialBlockRect1;
    QRect mSpecialBlockRect2;
    SLONG mSwipeThreshold = 0;

    // The colours the font styles point at (a style holds its colour's address).
    QColor mControlColours[cControls];
    QColor mHighlightColour;
    QColor mShownColours[cControls];
    // What the row links were made with.
    sRowLinks mRowLinks[cControls];
    bool mInSwitchRowLinked = false;
    bool mPeakRowLinked = false;
    // The followed channel whose renames reach the name display.
    QMetaObject::Connection mChannelNameConnection;
    QMetaObject::Connection mLabelConnections[cControls];
    QMetaObject::Connection mProgramNameConnection;
    // Driver rebuilds wait here; a newer change replaces a waiting one.
    cBuilderIdleWait* mIdleWait = nullptr;
    unsigned mRebuildGeneration = 0;
    bool mLeftButtonPressed = false;
};
