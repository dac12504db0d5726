#pragma once

// The "Audio Sync" pages of the Tarvex and of the surface. Every control is
// a driver linked to a unit's object (the Tarvex's clock source, lock state
// and word-clock output; the surface's AES output rate and input
// converters; each unit's BNC socket mode on the compact models), so the
// pages keep no value of their own. Both sit under the "Audio Settings"
// cover. GUI thread; drivers are made and deleted under the dispatch lock.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <array>

class cColouredWidget;
class cLEDWidget;
class cLEDWidgetDriver;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cQtSignalSlotListBoxDriver;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
struct sButtonDetail;
struct sLEDImages;

// The word-clock output list both pages share: "44.1kHz", "48kHz",
// "96kHz" over the engine's "Word Clock Out" (0 shown as "96kHz").
class cWordClockOutChoice : public QObject
{
    Q_OBJECT

public:
    // services are borrowed (may be null: the list is not linked).
    cWordClockOutChoice(cFormBase* form, const cTouchScreenServices* services, const char* driverName,
                        const char* listBoxName, const QString& helpName);
    ~cWordClockOutChoice() override;

    cListSelectionWidget* GetList() const { return mList; }
    cQtSignalSlotListBoxDriver* GetDriver() const { return mDriver; }
    // The list follows the word clock output's choice, both ways.
    void Link(const ParameterLink::sAddress& wordClockOut);

public slots:
    void BNCWordClockListIndexChanged();
    void BNCWordClockChanged();

private:
    cListSelectionWidget* mList;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cQtSignalSlotListBoxDriver* mDriver = nullptr;
};

class cAudioSyncForm : public cFormBase
{
    Q_OBJECT

public:
    // compact: the Tarvex is a compact model (unit types 4 to 6).
    cAudioSyncForm(const cTouchScreenServices* services, bool compact, QWidget* parent);
    ~cAudioSyncForm() override;
    // An open list lies over the page's controls: only its help shows.
    bool HelpKeysOnPath() const override { return !AListIsOpen(); }

    cListSelectionWidget* GetClockSourceSelect() const { return mClockSourceSelect; }
    cQtSignalSlotListBoxDriver* GetClockSourceDriver() const { return mClockSourceDriver; }
    cWordClockOutChoice* GetWordClock() const { return mWordClock; }
    cLEDWidget* GetLockLED() const { return mLockLED; }
    cSwitchWidget* GetBNCSwitch() const { return mBNCSwitch; }
    cTextDisplay* GetBNCText() const { return mBNCText; }

private slots:
    void ClockSourceListIndexChanged();
    void ClockSourceChanged();

private:
    void CreateUI(const cTouchScreenServices* services, bool compact);
    void CreateAssignments(const cTouchScreenServices* services);

    cStyledPanel* mMainPanel = nullptr;
    cListSelectionWidget* mClockSourceSelect = nullptr;
    cListboxControlDriverWrapper* mClockSourceListDriver = nullptr;
    cQtSignalSlotListBoxDriver* mClockSourceDriver = nullptr;
    cLEDWidget* mLockLED = nullptr;
    cLEDWidgetDriver* mLockLEDDriver = nullptr;
    cSwitchWidget* mBNCSwitch = nullptr;
    cTextDisplay* mBNCText = nullptr;
    cSwitchControlDriverWrapper* mBNCSwitchDriver = nullptr;
    cWordClockOutChoice* mWordClock = nullptr;
    sLEDImages* mLEDImages = nullptr;
};

class cSurfaceAudioSyncForm : public cFormBase
{
    Q_OBJECT

public:
    // compact: the surface is a compact model (unit types 11 to 13).
    cSurfaceAudioSyncForm(const cTouchScreenServices* services, bool compact, QWidget* parent);
    ~cSurfaceAudioSyncForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    // An open list lies over the page's controls: only its help shows.
    bool HelpKeysOnPath() const override { return !AListIsOpen(); }

    // 0: inputs 9/10, 1: inputs 11/12.
    cSwitchWidget* GetSRCSwitch(int pair) const { return mSRCSwitches[size_t(pair)]; }
    cColouredWidget* GetSRCGuard(int pair) const { return mGuards[size_t(pair)]; }
    cPopupMessage* GetSRCPopup(int pair) const { return mPopups[size_t(pair)]; }
    cTextDisplay* GetSRCLabel(int pair) const { return mSRCLabels[size_t(pair)]; }
    cListSelectionWidget* GetAESRateSelect() const { return mAESRateSelect; }
    cWordClockOutChoice* GetWordClock() const { return mWordClock; }
    cSwitchWidget* GetBNCSwitch() const { return mBNCSwitch; }
    QString GetAESRateLabel() const { return mAESRateLabel; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void SRCSwitchStateChanged(UBYTE NewState);

private:
    void CreateUI(const cTouchScreenServices* services, bool compact);
    void CreatePopups();
    void CreateAssignments(const cTouchScreenServices* services, bool compact);
    void FitGuards();

    cStyledPanel* mMainPanel = nullptr;
    cStyledPanel* mAESPanel = nullptr;
    cWordClockOutChoice* mWordClock = nullptr;
    cListSelectionWidget* mAESRateSelect = nullptr;
    cListboxControlDriverWrapper* mAESRateListDriver = nullptr;
    QString mAESRateLabel;
    std::array<cTextDisplay*, 2> mSRCLabels{};
    std::array<cSwitchWidget*, 2> mSRCSwitches{};
    std::array<cColouredWidget*, 2> mGuards{};
    std::array<cSwitchControlDriverWrapper*, 2> mSRCDrivers{};
    std::array<cPopupMessage*, 2> mPopups{};
    std::array<sButtonDetail*, 2> mPopupButtons{};
    cSwitchWidget* mBNCSwitch = nullptr;
    cTextDisplay* mBNCText = nullptr;
    cSwitchControlDriverWrapper* mBNCSwitchDriver = nullptr;
};
