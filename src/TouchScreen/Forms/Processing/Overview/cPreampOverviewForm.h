#pragma once

// The preamp block of the channel overview: an input's preamp (narrow) or a
// mix's external input (wide). It shows the source feeding the channel, the
// 48V and polarity states, the gain (shown lower while the pad is in) and the
// trim, the virtual sound-check notice while the channel plays its virtual
// source, and the dual-stage valve logo. Read-only: its boxes and switches
// let touches through to the panel, which the overview form turns into a
// jump to the preamp tab. It follows the selected channel; its controls are
// linked once to the surface's channel selector lite, which follows it too.
//
// GUI thread; the drivers receive values on the message pump.

#include <QPointer>
#include <QRect>
#include <QWidget>

class cCPRHighlightWidget;
class cChannel;
class cImageWidget;
class cListenHighlightWidget;
class cKVCCExponentSwitcher;
class cKVCCFormat;
class cLabeledComponent;
class cPreampModelTypeWatcher;
class cQtSignalSlotSwitchDriver;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;

class cPreampOverviewForm : public QWidget
{
    Q_OBJECT

public:
    // services are borrowed and outlive the panel.
    cPreampOverviewForm(const cTouchScreenServices& services, bool isInput, QWidget* parent);
    ~cPreampOverviewForm() override;

    // Builds the controls (driver names begin with prefix), links them and
    // follows the holder's selection from its current channel on.
    void Init(QString prefix, QString title);
    QRect GetScaledGeometry(const QRect& rect) const;
    // The source line: the own short description without commas; for a
    // stereo channel fed by an assigned source whose partner's description
    // has a comma, "own/rest" with the partner's text after its comma and
    // blank.
    static QString SourceText(QString own, bool stereoAssigned, const QString& paired);
    // What the panel shows of the preamp: 48V and the gain for a socket with
    // a preamp, the virtual sound-check notice in the gain's place while the
    // engine plays virtual sound-check (mode 2) on the channel's active
    // virtual input.
    struct sShown
    {
        bool m48V = false;
        bool mGain = false;
        bool mNotice = false;
    };
    static sShown Shown(bool socketWithPreamp, int virtualSoundCheckMode, bool virtualInputActive);

    cChannel* GetChannel() const { return mChannel; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cTextDisplay* GetSourceDescription() const { return mSourceDescription; }
    cSwitchWidget* Get48VSwitch() const { return m48VSwitch; }
    cSwitchWidget* GetPolaritySwitch() const { return mPolaritySwitch; }
    cLabeledComponent* GetGain() const { return mGain; }
    cLabeledComponent* GetTrim() const { return mTrim; }
    cValueWidget* GetGainValue() const { return mGainValue; }
    cValueWidget* GetTrimValue() const { return mTrimValue; }
    cTextDisplay* GetVirtualSoundCheckIndicator() const { return mVirtualSoundCheckIndicator; }
    cImageWidget* GetModelLogo() const { return mModelLogo; }
    cPreampModelTypeWatcher* GetModelTypeWatcher() const { return mModelTypeWatcher; }
    cQtSignalSlotSwitchDriver* GetVirtualSoundCheckMode() const { return mVirtualSoundCheckMode; }
    cKVCCExponentSwitcher* GetPadSwitcher() const { return mPadSwitcher; }
    cUserControlDriverWrapper* GetGainWrapper() const { return mGainWrapper; }
    cCPRHighlightWidget* GetGainCPRHighlight() const { return mGainCPRHighlight; }
    cCPRHighlightWidget* GetTrimCPRHighlight() const { return mTrimCPRHighlight; }
    cListenHighlightWidget* GetGainListenHighlight() const { return mGainListenHighlight; }
    cListenHighlightWidget* GetTrimListenHighlight() const { return mTrimListenHighlight; }

public slots:
    // Also the seam of the virtual sound-check range's rangeChanged().
    void VirtualSoundCheckModeChanged();

private slots:
    void ChangeChannel(cChannel* channel);
    void ReceivePointUpdated(cChannel* channel);
    void HasPreampChanged();
    void PreampModelModeChanged();

private:
    void CreateUI(const QString& prefix, const QString& title);
    void CreateStaticAssignments();
    void UpdatePreamp();
    void UpdateVisibility();
    bool IsVirtualSoundCheckActive() const;
    void PlaceHighlights();
    void FollowVirtualSoundCheck(bool active);
    int Column() const { return mIsInput ? 14 : 114; }

    const cTouchScreenServices& mServices;
    bool mIsInput;
    bool mScaled = false;
    cChannel* mChannel = nullptr;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mSourceDescription = nullptr;
    cSwitchWidget* m48VSwitch = nullptr;
    cLabeledComponent* mGain = nullptr;
    cValueWidget* mGainValue = nullptr;
    cSwitchWidget* mPolaritySwitch = nullptr;
    cLabeledComponent* mTrim = nullptr;
    cValueWidget* mTrimValue = nullptr;
    cPreampModelTypeWatcher* mModelTypeWatcher = nullptr;
    cImageWidget* mModelLogo = nullptr;
    cTextDisplay* mVirtualSoundCheckIndicator = nullptr;
    cUserControlDriverWrapper* mTrimWrapper = nullptr;
    cUserControlDriverWrapper* mGainWrapper = nullptr;
    cKVCCExponentSwitcher* mPadSwitcher = nullptr;
    cSwitchControlDriverWrapper* mPolarityWrapper = nullptr;
    cSwitchControlDriverWrapper* m48VWrapper = nullptr;
    cQtSignalSlotSwitchDriver* mVirtualSoundCheckMode = nullptr;
    cCPRHighlightWidget* mTrimCPRHighlight = nullptr;
    cCPRHighlightWidget* mGainCPRHighlight = nullptr;
    cListenHighlightWidget* mTrimListenHighlight = nullptr;
    cListenHighlightWidget* mGainListenHighlight = nullptr;
    cKVCCFormat* mGainFormat = nullptr;
    cKVCCFormat* mTrimFormat = nullptr;
};
