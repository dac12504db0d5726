/*
 * Declares the state holder behind one listen highlight: Qt properties that QML binds to, setters
 * for C++ callers, and slots that take reports of the listen switch and of the point now being
 * listened to. QML can write just the channel and the source point; the other properties are
 * read-only to it and announce changes through their NOTIFY signals. A touch goes the other way,
 * from the invokable mousePressed() to the MousePressed signal, which carries a point and a
 * channel key.
 */
#pragma once

// The logic of a QML listen highlight ("ListenHighlightBackEnd" in "KVQml"
// 1.0): it connects itself to the listen manager when its item asks, is
// shown while the listen switch is on, highlighted (faint, touches ignored)
// while its point on its channel is being listened to, and reports a touch.

#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

// A QObject, so it can't be copied. The plain setters are neither slots nor invokable, so QML
// can't call them; the public slots it can.
class cListenHighlightBackEnd : public QObject
{
    Q_OBJECT
public:
    // The listen points as QML names them.
    enum eMonitorSourcePointCopy : qint32
    {
        // Each enumerator takes the value of the global one with the same name, so a cast between
        // the two enums keeps the point. Inside this class the bare name means the copy, which is
        // why members write ::MONITOR_OFF for the global enum.
        MONITOR_OFF = ::MONITOR_OFF,
        MONITOR_HPF = ::MONITOR_HPF,
        MONITOR_LPF = ::MONITOR_LPF,
        MONITOR_PREAMP = ::MONITOR_PREAMP,
        MONITOR_TRIM = ::MONITOR_TRIM,
        MONITOR_GATE_SC_FILTER = ::MONITOR_GATE_SC_FILTER,
        MONITOR_GATE = ::MONITOR_GATE,
        MONITOR_INSERT_RETURN = ::MONITOR_INSERT_RETURN,
        MONITOR_PEQ = ::MONITOR_PEQ,
        MONITOR_GEQ = ::MONITOR_GEQ,
        MONITOR_COMP_SC_FILTER = ::MONITOR_COMP_SC_FILTER,
        MONITOR_COMP = ::MONITOR_COMP,
        MONITOR_FX_POINT_1 = ::MONITOR_FX_POINT_1,
        MONITOR_FX_POINT_2 = ::MONITOR_FX_POINT_2,
        MONITOR_FX_POINT_3 = ::MONITOR_FX_POINT_3,
        MONITOR_FX_POINT_4 = ::MONITOR_FX_POINT_4,
        MONITOR_MBC_BAND_1 = ::MONITOR_MBC_BAND_1,
        MONITOR_MBC_BAND_2 = ::MONITOR_MBC_BAND_2,
        MONITOR_MBC_BAND_3 = ::MONITOR_MBC_BAND_3,
        MONITOR_MBC_BAND_4 = ::MONITOR_MBC_BAND_4,
        MONITOR_DYNEQ_BAND_1 = ::MONITOR_DYNEQ_BAND_1,
        MONITOR_DYNEQ_BAND_2 = ::MONITOR_DYNEQ_BAND_2,
        MONITOR_DYNEQ_BAND_3 = ::MONITOR_DYNEQ_BAND_3,
        MONITOR_DYNEQ_BAND_4 = ::MONITOR_DYNEQ_BAND_4
    };
    // Registers the names with the meta-object system, so that QML can use them and the
    // sourcePoint property can carry the type.
    Q_ENUM(eMonitorSourcePointCopy)

    Q_PROPERTY(iUIChannel* channel READ GetChannel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(bool visible READ GetVisible NOTIFY visibleChanged)
    Q_PROPERTY(eMonitorSourcePointCopy sourcePoint READ GetSourcePoint WRITE setSourcePoint NOTIFY sourcePointChanged)
    Q_PROPERTY(QColor colour READ GetColour NOTIFY colourChanged)
    Q_PROPERTY(QString text READ GetText NOTIFY textChanged)
    Q_PROPERTY(bool textVisible READ GetTextVisible NOTIFY textVisibilityChanged)
    Q_PROPERTY(QColor borderColour READ GetBorderColour NOTIFY borderColourChanged)
    Q_PROPERTY(double borderWidth READ GetBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(int cornerRadius READ GetCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(QString iconStyle READ GetIconStyle NOTIFY iconStyleChanged)
    Q_PROPERTY(bool iconVisible READ GetIconVisible NOTIFY iconVisibilityChanged)
    Q_PROPERTY(bool highlighted READ GetHighlighted NOTIFY highlightedChanged)

    // Red 255, green 180, blue 50, alpha 200.
    static QColor ListenColour();

    explicit cListenHighlightBackEnd(QObject* parent = nullptr);

    // Null when no channel is set and also once the channel object has been destroyed, so callers
    // must test it.
    iUIChannel* GetChannel() const { return mChannel; }
    bool GetVisible() const { return mVisible; }
    // The cast is sound because both enums share their values; a point added to the global enum
    // needs its twin above before QML can name it.
    eMonitorSourcePointCopy GetSourcePoint() const { return eMonitorSourcePointCopy(mSourcePoint); }
    QColor GetColour() const { return mColour; }
    QString GetText() const { return mText; }
    bool GetTextVisible() const { return mTextVisible; }
    QColor GetBorderColour() const { return mBorderColour; }
    double GetBorderWidth() const { return mBorderWidth; }
    int GetCornerRadius() const { return mCornerRadius; }
    QString GetIconStyle() const { return mIconStyle; }
    bool GetIconVisible() const { return mIconVisible; }
    bool GetHighlighted() const { return mHighlighted; }

    // Takes no ownership: the channel is held by a QPointer.
    void setChannel(iUIChannel* channel);
    // A value outside the points is traced and ignored.
    void setSourcePoint(eMonitorSourcePointCopy point);
    void SetColour(QColor colour);
    void SetBorderColour(QColor colour);
    void SetText(QString text);
    void SetTextVisible(bool visible);
    void SetIconVisible(bool visible);
    void SetBorderLineWidth(double width);
    void SetCornerRadius(int radius);
    void Highlight(bool highlight);

    // Must be called from the QML item, since the constructor takes nothing but a parent.
    Q_INVOKABLE void connectToUIListenManager();
    // Differs from the signal MousePressed in its first letter alone: this is the call coming in,
    // the signal is the report going out.
    Q_INVOKABLE void mousePressed();

signals:
    void channelChanged();
    void visibleChanged();
    void sourcePointChanged();
    void colourChanged();
    void textChanged();
    // The signal is named after "visibility", but a QML handler follows the property name:
    // onTextVisibleChanged.
    void textVisibilityChanged();
    void borderColourChanged();
    void borderWidthChanged();
    void cornerRadiusChanged();
    void iconStyleChanged();
    void iconVisibilityChanged();
    void highlightedChanged();
    // Uses the global enum and not the QML copy, so C++ receivers need no cast.
    void MousePressed(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);

public slots:
    void SetVisible(bool Visible);
    void ListenSwitchStatusChanged(bool SwitchStatus);
    void HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);

private:
    bool Permitted() const;
    void SetVisibleProperty(bool visible);

    // Becomes null by itself when the channel is destroyed; test it before each use.
    QPointer<iUIChannel> mChannel;
    bool mVisible = false;
    eMonitorSourcePoint mSourcePoint = ::MONITOR_OFF;
    // A default QColor is invalid until a colour is set.
    QColor mColour;
    QString mText;
    bool mTextVisible = false;
    QColor mBorderColour;
    // This and mCornerRadius have no initialiser here, so the constructor must set both before a
    // getter reads them.
    double mBorderWidth;
    int mCornerRadius;
    QString mIconStyle;
    bool mIconVisible = false;
    sChannelStripKey mLastReportedChannel;
    eMonitorSourcePoint mLastReportedPoint = ::MONITOR_OFF;
    bool mHighlighted = false;
    bool mListenSwitchStatus = false;
    bool mHighlightActive = false;
};
