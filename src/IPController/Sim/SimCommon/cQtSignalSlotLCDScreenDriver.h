#pragma once

// A simulated strip screen: the screen object's calls as Qt properties for
// the LCDScreen view. Colours come from the backlight and button-image
// tables, bar values as 0..1 (pan -1..1), texts cut to the room the screen
// has. Every call announces its value, also when it is unchanged.
//
// Threads: the screen object calls the setters on the message-pump thread;
// each value is handed to the driver's own (GUI) thread and stored and
// announced there, so QML never reads a value while it is replaced. Naming
// and destruction take the message-pump lock around the network object.

#include "IPController/Common/cLCDScreenDriverBase.h"

#include <QColor>
#include <QObject>
#include <QString>

class cQtSignalSlotLCDScreenDriver : public QObject, public cLCDScreenDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ NetObjectName WRITE SetNetObjectName)
    Q_PROPERTY(QColor borderColour READ borderColour NOTIFY BorderColourChanged)
    Q_PROPERTY(QColor mixSendColour READ mixSendColour NOTIFY MixSendColourChanged)
    Q_PROPERTY(int northWidgetType READ northWidgetType NOTIFY NorthWidgetTypeChanged)
    Q_PROPERTY(
        QColor northButtonWidgetOffColour READ northButtonWidgetOffColour NOTIFY NorthButtonWidgetOffColourChanged)
    Q_PROPERTY(QColor northButtonWidgetOnColour READ northButtonWidgetOnColour NOTIFY NorthButtonWidgetOnColourChanged)
    Q_PROPERTY(bool northButtonWidgetState READ northButtonWidgetState NOTIFY NorthButtonWidgetStateChanged)
    Q_PROPERTY(QString northButtonWidgetText READ northButtonWidgetText NOTIFY NorthButtonWidgetTextChanged)
    Q_PROPERTY(QString northTextWidgetText READ northTextWidgetText NOTIFY NorthTextWidgetTextChanged)
    Q_PROPERTY(QString midAreaText1 READ midAreaText1 NOTIFY MidAreaText1Changed)
    Q_PROPERTY(QString midAreaText2 READ midAreaText2 NOTIFY MidAreaText2Changed)
    Q_PROPERTY(int eastWidgetType READ eastWidgetType NOTIFY EastWidgetTypeChanged)
    Q_PROPERTY(double eastFaderWidgetValue READ eastFaderWidgetValue NOTIFY EastFaderWidgetValueChanged)
    Q_PROPERTY(double eastMeterWidgetValue READ eastMeterWidgetValue NOTIFY EastMeterWidgetValueChanged)
    Q_PROPERTY(int southWidgetType READ southWidgetType NOTIFY SouthWidgetTypeChanged)
    Q_PROPERTY(
        QColor southButtonWidgetOffColour READ southButtonWidgetOffColour NOTIFY SouthButtonWidgetOffColourChanged)
    Q_PROPERTY(QColor southButtonWidgetOnColour READ southButtonWidgetOnColour NOTIFY SouthButtonWidgetOnColourChanged)
    Q_PROPERTY(bool southButtonWidgetState READ southButtonWidgetState NOTIFY SouthButtonWidgetStateChanged)
    Q_PROPERTY(QString southButtonWidgetText READ southButtonWidgetText NOTIFY SouthButtonWidgetTextChanged)
    // Spelled so; the view reads it under this name.
    Q_PROPERTY(QString soutTextWidgetText READ southTextWidgetText NOTIFY SouthTextWidgetTextChanged)
    Q_PROPERTY(double southGainWidgetValue READ southGainWidgetValue NOTIFY SouthGainWidgetValueChanged)
    Q_PROPERTY(double southPanWidgetValue READ southPanWidgetValue NOTIFY SouthPanWidgetValueChanged)

public:
    // Characters each text keeps.
    static constexpr int cNorthButtonTextLength = 5;
    static constexpr int cNorthTextLength = 8;
    static constexpr int cMidText1Length = 8;
    static constexpr int cMidText2Length = 6;
    static constexpr int cSouthButtonTextLength = 5;
    static constexpr int cSouthTextLength = 8;

    // With a name the screen object exists at once.
    explicit cQtSignalSlotLCDScreenDriver(const char* name = nullptr);
    ~cQtSignalSlotLCDScreenDriver() override;

    // An empty name does nothing; a second name is refused with a trace.
    void SetNetObjectName(const QString& name);
    QString NetObjectName() const;

    Q_INVOKABLE QColor getLCDDefaultColour() const;

    QColor borderColour() const { return mBorderColour; }
    QColor mixSendColour() const { return mMixSendColour; }
    int northWidgetType() const { return mNorthWidgetType; }
    QColor northButtonWidgetOffColour() const { return mNorthOffColour; }
    QColor northButtonWidgetOnColour() const { return mNorthOnColour; }
    bool northButtonWidgetState() const { return mNorthState; }
    QString northButtonWidgetText() const { return mNorthButtonText; }
    QString northTextWidgetText() const { return mNorthText; }
    QString midAreaText1() const { return mMidText1; }
    QString midAreaText2() const { return mMidText2; }
    int eastWidgetType() const { return mEastWidgetType; }
    double eastFaderWidgetValue() const { return mEastFader; }
    double eastMeterWidgetValue() const { return mEastMeter; }
    int southWidgetType() const { return mSouthWidgetType; }
    QColor southButtonWidgetOffColour() const { return mSouthOffColour; }
    QColor southButtonWidgetOnColour() const { return mSouthOnColour; }
    bool southButtonWidgetState() const { return mSouthState; }
    QString southButtonWidgetText() const { return mSouthButtonText; }
    QString southTextWidgetText() const { return mSouthText; }
    double southGainWidgetValue() const { return mSouthGain; }
    double southPanWidgetValue() const { return mSouthPan; }

    void SetBorderColour(eIPCtlrLCDBacklightColours colour) override;
    void SetMixSendColour(eIPCtlrLCDBacklightColours colour) override;
    void SetNorthWidgetType(eLCDNorthWidgetType type) override;
    void SetNorthButtonImages(eLCDButtonImages off, eLCDButtonImages on) override;
    void SetNorthButtonText(const char* text) override;
    void SetNorthButtonWidgetState(bool on) override;
    void SetNorthTextWidgetText(const char* text) override;
    void SetMidAreaText1(const char* text) override;
    void SetMidAreaText2(const char* text) override;
    void SetEastWidgetType(eLCDEastWidgetType type) override;
    void SetEastFaderWidgetValue(UBYTE value) override;
    void SetEastMeterWidgetValue(UBYTE value) override;
    void SetSouthWidgetType(eLCDSouthWidgetType type) override;
    void SetSouthButtonImages(eLCDButtonImages off, eLCDButtonImages on) override;
    void SetSouthButtonText(const char* text) override;
    void SetSouthButtonWidgetState(bool on) override;
    void SetSouthGainWidgetValue(UBYTE value) override;
    void SetSouthPanWidgetValue(SBYTE value) override;
    void SetSouthTextWidgetText(const char* text) override;

    // 0..255 as 0..1; a pan byte as -1..1 (s/128 to the left, s/127 to the right).
    static double BarValue(UBYTE value);
    static double PanValue(SBYTE value);

signals:
    void BorderColourChanged();
    void MixSendColourChanged();
    void NorthWidgetTypeChanged();
    void NorthButtonWidgetOffColourChanged();
    void NorthButtonWidgetOnColourChanged();
    void NorthButtonWidgetStateChanged();
    void NorthButtonWidgetTextChanged();
    void NorthTextWidgetTextChanged();
    void MidAreaText1Changed();
    void MidAreaText2Changed();
    void EastWidgetTypeChanged();
    void EastFaderWidgetValueChanged();
    void EastMeterWidgetValueChanged();
    void SouthWidgetTypeChanged();
    void SouthButtonWidgetOffColourChanged();
    void SouthButtonWidgetOnColourChanged();
    void SouthButtonWidgetStateChanged();
    void SouthButtonWidgetTextChanged();
    void SouthTextWidgetTextChanged();
    void SouthGainWidgetValueChanged();
    void SouthPanWidgetValueChanged();

private:
    // Stores value in field and emits signal on the driver's thread: at
    // once there, queued from any other.
    template<typename tValue>
    void Deliver(tValue cQtSignalSlotLCDScreenDriver::*field, tValue value,
                 void (cQtSignalSlotLCDScreenDriver::*signal)());

    QColor mBorderColour;
    QColor mMixSendColour;
    int mNorthWidgetType = 0;
    QColor mNorthOffColour;
    QColor mNorthOnColour;
    bool mNorthState = false;
    QString mNorthButtonText;
    QString mNorthText;
    QString mMidText1;
    QString mMidText2;
    int mEastWidgetType = 0;
    double mEastFader = 0.0;
    double mEastMeter = 0.0;
    int mSouthWidgetType = 0;
    QColor mSouthOffColour;
    QColor mSouthOnColour;
    bool mSouthState = false;
    QString mSouthButtonText;
    QString mSouthText;
    double mSouthGain = 0.0;
    double mSouthPan = 0.0;
};
