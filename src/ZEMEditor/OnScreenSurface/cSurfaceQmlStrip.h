#pragma once

// One channel strip of the on-screen surface: the drivers of its keys, LEDs,
// rotaries, fader and meters, each linked by name to the surface object of
// the same function, and the channel the surface shows on it with the texts
// its displays would show.
//
// GUI thread; drivers are deleted under the message-pump lock.

#include "KVNet/Core/KVTypes.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <string>

template<class tItem>
class QQmlObjectListModel;
class cChannel;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotMeterDriver;
class cQtSignalSlotStringDriver;
class cQtSignalSlotSwitchDriver;
class cQtSignalSlotSwitchNonPollingDriver;
class cSocket;
class cSurfaceQmlBackEnd;
class cUIManagerHolder;
class cKVCCFormat;

class cSurfaceQmlStrip : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* prePostSwitchDriver READ prePostSwitchDriver NOTIFY prePostSwitchDriverChanged)
    Q_PROPERTY(QObject* prePostLEDDriver READ prePostLEDDriver NOTIFY prePostLEDDriverChanged)
    Q_PROPERTY(QObject* prePostModeDriver READ prePostModeDriver NOTIFY prePostModeDriverChanged)
    Q_PROPERTY(QObject* onSwitchDriver READ onSwitchDriver NOTIFY onSwitchDriverChanged)
    Q_PROPERTY(QObject* onLEDDriver READ onLEDDriver NOTIFY onLEDDriverChanged)
    Q_PROPERTY(QObject* onModeDriver READ onModeDriver NOTIFY onModeDriverChanged)
    Q_PROPERTY(QObject* rotaryDriverList READ rotaryDriverList NOTIFY rotaryDriverListChanged)
    Q_PROPERTY(QObject* muteSwitchDriver READ muteSwitchDriver NOTIFY muteSwitchDriverChanged)
    Q_PROPERTY(QObject* dcaMuteLEDDriver READ dcaMuteLEDDriver NOTIFY dcaMuteLEDDriverChanged)
    Q_PROPERTY(QObject* selSwitchDriver READ selSwitchDriver NOTIFY selSwitchDriverChanged)
    Q_PROPERTY(QObject* mixSwitchDriver READ mixSwitchDriver NOTIFY mixSwitchDriverChanged)
    Q_PROPERTY(QObject* mixLEDDriver READ mixLEDDriver NOTIFY mixLEDDriverChanged)
    Q_PROPERTY(QObject* paflSwitchDriver READ paflSwitchDriver NOTIFY paflSwitchDriverChanged)
    Q_PROPERTY(QObject* channelNameDriver READ channelNameDriver NOTIFY channelNameDriverChanged)
    Q_PROPERTY(QObject* channelColorDriver READ channelColorDriver NOTIFY channelColorDriverChanged)
    Q_PROPERTY(QObject* faderDriver READ faderDriver NOTIFY faderDriverChanged)
    Q_PROPERTY(QObject* channelMeterDriver READ channelMeterDriver NOTIFY channelMeterDriverChanged)
    Q_PROPERTY(QObject* channelGRMeterDriver READ channelGRMeterDriver NOTIFY channelGRMeterDriverChanged)
    Q_PROPERTY(
        QObject* channelGateActiveLEDDriver READ channelGateActiveLEDDriver NOTIFY channelGateActiveLEDDriverChanged)
    Q_PROPERTY(QObject* channelPeakLEDDriver READ channelPeakLEDDriver NOTIFY channelPeakLEDDriverChanged)
    Q_PROPERTY(QObject* currentRotaryTypeDriver READ currentRotaryTypeDriver NOTIFY currentRotaryTypeDriverChanged)
    Q_PROPERTY(QObject* channel READ channel NOTIFY channelChanged)
    Q_PROPERTY(QString rotaryLEDStyle READ rotaryLEDStyle NOTIFY rotaryLEDStyleChanged)
    Q_PROPERTY(QString currentRotaryFunctionText READ currentRotaryFunctionText NOTIFY currentRotaryFunctionTextChanged)
    Q_PROPERTY(QString rotaryValue READ rotaryValue NOTIFY rotaryValueChanged)
    Q_PROPERTY(QString channelTypeName READ channelTypeName NOTIFY channelTypeNameChanged)
    Q_PROPERTY(QObject* mixChannel READ mixChannel NOTIFY mixChannelChanged)
    Q_PROPERTY(bool highlightLevel READ highlightLevel NOTIFY highlightLevelChanged)
    Q_PROPERTY(bool highlightPrePostOn READ highlightPrePostOn NOTIFY highlightPrePostOnChanged)
    Q_PROPERTY(
        bool haveRotaryFunctionPermission READ haveRotaryFunctionPermission NOTIFY haveRotaryFunctionPermissionChanged)
    Q_PROPERTY(QStringList rotaryFunctionTextList READ rotaryFunctionTextList NOTIFY rotaryFunctionTextListChanged)
    // The surface's one rotary function, the index of its switch.
    Q_PROPERTY(QObject* rotaryFunctionDriver READ rotaryFunctionDriver NOTIFY rotaryFunctionDriverChanged)

public:
    static constexpr int cNumberOfRotaries = 7;

    cSurfaceQmlStrip(int stripNumber, int bankNumber, int stripIndexInBank, cSurfaceQmlBackEnd* backEnd,
                     QObject* parent);
    ~cSurfaceQmlStrip() override;

    int GetStripNumber() const { return mStripNumber; }
    // The channel shown; null for none.
    void SetChannel(cChannel* channel);
    cChannel* GetChannel() const { return mChannel; }

    QObject* prePostSwitchDriver() const;
    QObject* prePostLEDDriver() const;
    QObject* prePostModeDriver() const;
    QObject* onSwitchDriver() const;
    QObject* onLEDDriver() const;
    QObject* onModeDriver() const;
    QObject* rotaryDriverList() const;
    QObject* muteSwitchDriver() const;
    QObject* dcaMuteLEDDriver() const;
    QObject* selSwitchDriver() const;
    QObject* mixSwitchDriver() const;
    QObject* mixLEDDriver() const;
    QObject* paflSwitchDriver() const;
    QObject* channelNameDriver() const;
    QObject* channelColorDriver() const;
    QObject* faderDriver() const;
    QObject* channelMeterDriver() const;
    QObject* channelGRMeterDriver() const;
    QObject* channelGateActiveLEDDriver() const;
    QObject* channelPeakLEDDriver() const;
    QObject* currentRotaryTypeDriver() const;
    QObject* channel() const;
    cQtSignalSlotSwitchDriver* GetSelectSwitchDriver() const { return mSelSwitch; }

    QString rotaryLEDStyle() const;
    QString currentRotaryFunctionText() const;
    QStringList rotaryFunctionTextList() const;
    QObject* rotaryFunctionDriver() const;
    // The index the rotary-function switch holds; 0 without a back end.
    int currentRotaryFunctionIndex() const;

    // The value of the strip's rotary of the current function, as its
    // display shows it; empty while the strip has no rotary function.
    QString rotaryValue() const;
    QObject* mixChannel() const;
    cChannel* GetMixChannel() const { return mMixChannel; }
    // Tint the fader (a send level to the selected mix) and the pre/post and
    // on keys (a send with an on switch).
    bool highlightLevel() const { return mHighlightLevel; }
    bool highlightPrePostOn() const { return mHighlightPrePostOn; }
    void UpdateHighlights();
    void SetHighlightLevel(bool highlight);
    void SetHighlightPrePostOn(bool highlight);
    void SetNoSendsOnFaders(bool noSends);
    // Links the pad driver to the preamp of the channel's socket, or removes
    // the link made last.
    void UpdatePreampLinks(bool Unlink);
    cSocket* GetPreampSocket() const { return mPreampSocket; }
    // The short name of the channel type the surface shows on the strip.
    QString channelTypeName() const { return mChannelTypeName; }
    bool haveRotaryFunctionPermission() const { return mHaveRotaryFunctionPermission; }
    cQtSignalSlotSwitchDriver* GetPadSwitchDriver() const { return mPadSwitch; }
    cQtSignalSlotSwitchDriver* GetRotaryTypeDriver() const { return mRotaryType; }
    cQtSignalSlotSwitchDriver* GetRotaryLEDDriver() const { return mRotaryLED; }
    cQtSignalSlotSwitchDriver* GetChannelTypeDriver() const { return mChannelType; }
    cQtSignalSlotContinuousControllerDriver* GetRotaryDriver(int index) const;
    // The format's value text followed by its units.
    static QString GetValueString(const cKVCCFormat& format, UWORD value, double exponent);
    QString GetCustomString(int id, UWORD value) const;

    // The pan word of a pan rotary value 0 to 74: "L 37" .. "0" .. "R 37".
    static QString GetPanString(UWORD value);

signals:
    void prePostSwitchDriverChanged();
    void prePostLEDDriverChanged();
    void prePostModeDriverChanged();
    void onSwitchDriverChanged();
    void onLEDDriverChanged();
    void onModeDriverChanged();
    void rotaryDriverListChanged();
    void muteSwitchDriverChanged();
    void dcaMuteLEDDriverChanged();
    void selSwitchDriverChanged();
    void mixSwitchDriverChanged();
    void mixLEDDriverChanged();
    void paflSwitchDriverChanged();
    void channelNameDriverChanged();
    void channelColorDriverChanged();
    void faderDriverChanged();
    void channelMeterDriverChanged();
    void channelGRMeterDriverChanged();
    void channelGateActiveLEDDriverChanged();
    void channelPeakLEDDriverChanged();
    void currentRotaryTypeDriverChanged();
    void channelChanged();
    void rotaryLEDStyleChanged();
    void currentRotaryFunctionTextChanged();
    void rotaryFunctionTextListChanged();
    void rotaryFunctionDriverChanged();
    void rotaryValueChanged();
    void mixChannelChanged();
    void highlightLevelChanged();
    void highlightPrePostOnChanged();
    void channelTypeNameChanged();
    void haveRotaryFunctionPermissionChanged();

public slots:
    void ChangeMixChannel(cChannel* channel);
    void NoSendsOnFadersUpdated();
    void ChannelStripTypeChanged();
    void PreampChanged();
    void channelTypeChanged();
    void RotaryDriverValueChanged(int RotaryIndex);
    void PermissionChanged(bool HavePermission, int Permission);

private:
    // The back end's holder; null without a back end or a holder.
    cUIManagerHolder* Holder() const;
    cSurfaceQmlBackEnd* mBackEnd;
    const int mStripNumber;
    const int mBankNumber;
    const int mStripIndexInBank;
    cChannel* mChannel = nullptr;
    cChannel* mMixChannel = nullptr;
    bool mHighlightLevel = false;
    bool mHighlightPrePostOn = false;
    bool mNoSendsOnFaders = false;
    bool mHaveRotaryFunctionPermission = false;
    cSocket* mPreampSocket = nullptr;
    // What the pad driver is linked to, so that the link goes even when the
    // socket has lost its preamp or renamed it since.
    std::string mLinkedPreampName;
    QMetaObject::Connection mPreampConnection;
    QMetaObject::Connection mChannelKeyConnection;
    QMetaObject::Connection mChannelPointConnection;
    QMetaObject::Connection mMixKeyConnection;
    QString mChannelTypeName;
    cKVCCFormat* mGainFormat;
    cKVCCFormat* mLevelFormat;
    cKVCCFormat* mFrequencyFormat;

    cQtSignalSlotSwitchNonPollingDriver* mPrePostSwitch = nullptr;
    cQtSignalSlotSwitchDriver* mPrePostLED = nullptr;
    cQtSignalSlotSwitchDriver* mPrePostMode = nullptr;
    cQtSignalSlotSwitchNonPollingDriver* mOnSwitch = nullptr;
    cQtSignalSlotSwitchDriver* mOnLED = nullptr;
    cQtSignalSlotSwitchDriver* mOnMode = nullptr;
    QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver>* mRotaries = nullptr;
    cQtSignalSlotSwitchDriver* mRotaryLED = nullptr;
    cQtSignalSlotSwitchDriver* mMuteSwitch = nullptr;
    cQtSignalSlotSwitchDriver* mDCAMuteLED = nullptr;
    cQtSignalSlotSwitchDriver* mSelSwitch = nullptr;
    cQtSignalSlotSwitchDriver* mMixSwitch = nullptr;
    cQtSignalSlotSwitchDriver* mMixLED = nullptr;
    cQtSignalSlotSwitchDriver* mPAFLSwitch = nullptr;
    cQtSignalSlotStringDriver* mChannelName = nullptr;
    cQtSignalSlotSwitchDriver* mChannelColor = nullptr;
    cQtSignalSlotSwitchDriver* mChannelType = nullptr;
    cQtSignalSlotContinuousControllerDriver* mFader = nullptr;
    cQtSignalSlotMeterDriver* mChannelMeter = nullptr;
    cQtSignalSlotMeterDriver* mGRMeter = nullptr;
    cQtSignalSlotSwitchDriver* mGateActiveLED = nullptr;
    cQtSignalSlotSwitchDriver* mPeakLED = nullptr;
    cQtSignalSlotSwitchDriver* mPadSwitch = nullptr;
    cQtSignalSlotSwitchDriver* mRotaryType = nullptr;
};
