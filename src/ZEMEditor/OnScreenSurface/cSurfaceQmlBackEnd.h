#pragma once

// The QML model of the on-screen control surface: a bank per fader bank of
// the surface model, the soft keys, the rotary-function selector and the
// spill-active key, and what the "Main" tab shows of the selected channel,
// the selected mix, the current and next scene and the rotary functions.
// Tab and Shift+Tab move the channel selection across the strips of the
// selected bank; the bank the user zoomed in on is kept across runs.
//
// It reaches the program's model (channels, banks, scenes, custom rotaries,
// routing) through the UI manager holder it is given, which outlives it;
// without one it shows no channels or scene names.
//
// GUI thread; drivers and banks are deleted under the message-pump lock.

#include "Common/Qt/cExitWrites.h"
#include "KVNet/Core/KVTypes.h"

#include <QObject>
#include <QString>
#include <QStringList>

template<class tItem>
class QQmlObjectListModel;
class cChannel;
class cQtSignalSlotSwitchDriver;
class cQtSignalSlotSwitchNonPollingDriver;
class cSurfaceQmlBank;
class cUIManagerHolder;
struct sCustomRotaryDefinition;
enum eCustomRotaryId : int;

class cSurfaceQmlBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* selectedBank READ selectedBank WRITE setSelectedBank NOTIFY selectedBankChanged)
    Q_PROPERTY(bool selectedBankVisible READ selectedBankVisible WRITE setSelectedBankVisible NOTIFY
                   selectedBankVisibleChanged)
    Q_PROPERTY(QObject* bankList READ bankList NOTIFY bankListChanged)
    Q_PROPERTY(QObject* softkeySwitchDriverList READ softkeySwitchDriverList NOTIFY softkeySwitchDriverListChanged)
    Q_PROPERTY(QObject* softkeyLedDriverList READ softkeyLedDriverList NOTIFY softkeyLedDriverListChanged)
    Q_PROPERTY(QObject* selectedChannel READ selectedChannel NOTIFY selectedChannelChanged)
    Q_PROPERTY(QObject* selectedMixChannel READ selectedMixChannel NOTIFY selectedMixChannelChanged)
    Q_PROPERTY(QString currentSceneName READ currentSceneName NOTIFY currentSceneNameChanged)
    Q_PROPERTY(QString goSceneName READ goSceneName NOTIFY goSceneNameChanged)
    Q_PROPERTY(QObject* rotaryFunctionDriver READ rotaryFunctionDriver NOTIFY rotaryFunctionDriverChanged)
    Q_PROPERTY(QStringList rotaryFunctionTextList READ rotaryFunctionTextList NOTIFY rotaryFunctionTextListChanged)
    Q_PROPERTY(bool currentlySpilling READ currentlySpilling NOTIFY currentlySpillingChanged)

public:
    static constexpr char cSelectedBankIndexKey[] = "SelectedBankIndex";
    static constexpr char cSelectedBankVisibleKey[] = "SelectedBankVisible";
    static constexpr int cNumberOfSoftKeys = 26;
    static constexpr int cNumberOfCompactSoftKeys = 19;
    static constexpr int cNumberOfRotaryFunctions = 7;

    explicit cSurfaceQmlBackEnd(cUIManagerHolder* holder, QObject* parent = nullptr);
    ~cSurfaceQmlBackEnd() override;

    static void RegisterQmlType();

    // The holder it was given; null without one. Its banks and strips reach
    // the model through it.
    cUIManagerHolder* GetUIManagerHolder() const { return mHolder; }

    QObject* selectedBank() const;
    cSurfaceQmlBank* GetSelectedBank() const { return mSelectedBank; }
    void setSelectedBank(QObject* bank);
    bool selectedBankVisible() const { return mSelectedBankVisible; }
    void setSelectedBankVisible(bool visible);
    QObject* bankList() const;
    QQmlObjectListModel<cSurfaceQmlBank>* GetBanks() const { return mBanks; }
    QObject* softkeySwitchDriverList() const;
    QObject* softkeyLedDriverList() const;
    QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>* GetSoftkeySwitchDrivers() const
    {
        return mSoftkeySwitches;
    }
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* GetSoftkeyLedDrivers() const { return mSoftkeyLeds; }
    QObject* selectedChannel() const;
    QObject* selectedMixChannel() const;
    QString currentSceneName() const { return mCurrentSceneName; }
    QString goSceneName() const { return mGoSceneName; }
    QObject* rotaryFunctionDriver() const;
    cQtSignalSlotSwitchDriver* GetRotaryFunctionDriver() const { return mRotaryFunctionDriver; }
    cQtSignalSlotSwitchDriver* GetSpillActiveDriver() const { return mSpillActiveDriver; }
    QStringList rotaryFunctionTextList() const { return mRotaryFunctionTexts; }
    bool currentlySpilling() const { return mCurrentlySpilling; }

    void SetCurrentSceneNumber(UWORD number, bool force);
    void SetGoSceneNumber(UWORD number, bool force);
    void SetCurrentSceneName(const QString& name);
    void SetGoSceneName(const QString& name);
    void PerformTab(bool forward);
    void SelectNextStrip(int start);
    // The first strip of the selected bank whose select key is lit; -1 for none.
    int GetSelectedStripIndex() const;
    void SaveSelectedBank() const;
    // The custom rotary manager's definition of the rotary, or an unused one.
    sCustomRotaryDefinition RotaryCustomFunctionMode(eCustomRotaryId id) const;

public slots:
    void tabPressed() { PerformTab(true); }
    void backTabPressed() { PerformTab(false); }
    void ChangeChannel(cChannel* channel);
    void ChangeMixChannel(cChannel* channel);
    void ChangeSpillChannel(cChannel* channel);
    void SceneIndexesChanged(UWORD, UWORD CurrentSceneNumber, UWORD, UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void UpdateRotaryFunctionTextList();
    void SpillActiveChanged(bool Active);

signals:
    void selectedBankChanged();
    void selectedBankVisibleChanged();
    void bankListChanged();
    void softkeySwitchDriverListChanged();
    void softkeyLedDriverListChanged();
    void selectedChannelChanged();
    void selectedMixChannelChanged();
    void currentSceneNameChanged();
    void goSceneNameChanged();
    void rotaryFunctionDriverChanged();
    void rotaryFunctionTextListChanged();
    void currentlySpillingChanged();

private:
    void LoadSelectedBank();
    void UpdateBankList();
    void CreateSoftkeyDrivers();
    void DeleteBanks();
    void DeleteSoftkeyDrivers();
    void SetCurrentlySpilling();
    QString SceneName(UWORD number) const;

    cUIManagerHolder* const mHolder;
    cSurfaceQmlBank* mSelectedBank = nullptr;
    bool mSelectedBankVisible = false;
    QQmlObjectListModel<cSurfaceQmlBank>* mBanks;
    QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>* mSoftkeySwitches;
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* mSoftkeyLeds;
    cChannel* mSelectedChannel = nullptr;
    cChannel* mSelectedMixChannel = nullptr;
    UWORD mCurrentSceneNumber = 0;
    UWORD mGoSceneNumber = 0;
    QStringList mRotaryFunctionTexts;
    QString mCurrentSceneName;
    QString mGoSceneName;
    bool mTabForward = true;
    cQtSignalSlotSwitchDriver* mRotaryFunctionDriver;
    QStringList mCustomRotaryModeNames;
    bool mCurrentlySpilling = false;
    bool mSpillChannelIsDCA = false;
    cQtSignalSlotSwitchDriver* mSpillActiveDriver;
    // Last, so that it is withdrawn first.
    ExitWrites::cExitWrite mExitWrite;
};
