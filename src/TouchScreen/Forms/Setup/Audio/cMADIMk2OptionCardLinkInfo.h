/*
 * Keeps one link's twelve status values and four ignore flags as plain members and tells QML when
 * one of them changes. A setter compares, stores and then emits a signal without arguments; a QML
 * binding answers by reading the value back through the getter. The status properties have no
 * WRITE, so a QML assignment cannot change them, while an ignore flag takes edits from QML and
 * updates from C++ through the same setter. The comparison at the top of each setter keeps that
 * two-way path from echoing for ever.
 */
#pragma once

// One MADI Mk2 link's status and receive flags as QML reads them: every
// property has a setter that stores a new value and signals it, so the
// status tabs follow the form's copy and the "Ignore" keys write back.
// GUI thread only.

#include <QObject>

// The object does not know which link it describes: the form finds it by its position in the
// linkInfo model, so the order of the objects there must match the link numbers.
class cMADIMk2OptionCardLinkInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int channelCount READ channelCount NOTIFY channelCountChanged)
    Q_PROPERTY(bool symbolError READ symbolError NOTIFY symbolErrorChanged)
    Q_PROPERTY(bool signalOK READ signalOK NOTIFY signalOKChanged)
    Q_PROPERTY(bool clockOK READ clockOK NOTIFY clockOKChanged)
    Q_PROPERTY(bool streamLock READ streamLock NOTIFY streamLockChanged)
    Q_PROPERTY(bool streamOK READ streamOK NOTIFY streamOKChanged)
    Q_PROPERTY(bool parityError READ parityError NOTIFY parityErrorChanged)
    Q_PROPERTY(bool parityInverted READ parityInverted NOTIFY parityInvertedChanged)
    Q_PROPERTY(bool parityStuckLow READ parityStuckLow NOTIFY parityStuckLowChanged)
    Q_PROPERTY(bool parityStuckHigh READ parityStuckHigh NOTIFY parityStuckHighChanged)
    Q_PROPERTY(bool validInverted READ validInverted NOTIFY validInvertedChanged)
    Q_PROPERTY(bool activeInverted READ activeInverted NOTIFY activeInvertedChanged)
    Q_PROPERTY(bool ignoreParity READ ignoreParity WRITE SetIgnoreParity NOTIFY ignoreParityChanged)
    Q_PROPERTY(bool ignoreValid READ ignoreValid WRITE SetIgnoreValid NOTIFY ignoreValidChanged)
    Q_PROPERTY(bool ignoreActive READ ignoreActive WRITE SetIgnoreActive NOTIFY ignoreActiveChanged)
    Q_PROPERTY(
        bool ignoreSymbolErrors READ ignoreSymbolErrors WRITE SetIgnoreSymbolErrors NOTIFY ignoreSymbolErrorsChanged)

public:
    // Nothing is signalled during construction, so values that differ from the member defaults
    // have to come in through the setters afterwards.
    explicit cMADIMk2OptionCardLinkInfo(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // The signals carry no value, so QML calls these getters after a signal to learn the new
    // state; they must stay free of side effects.
    int channelCount() const { return mChannelCount; }
    bool symbolError() const { return mSymbolError; }
    bool signalOK() const { return mSignalOK; }
    bool clockOK() const { return mClockOK; }
    bool streamLock() const { return mStreamLock; }
    bool streamOK() const { return mStreamOK; }
    bool parityError() const { return mParityError; }
    bool parityInverted() const { return mParityInverted; }
    bool parityStuckLow() const { return mParityStuckLow; }
    bool parityStuckHigh() const { return mParityStuckHigh; }
    bool validInverted() const { return mValidInverted; }
    bool activeInverted() const { return mActiveInverted; }
    bool ignoreParity() const { return mIgnoreParity; }
    bool ignoreValid() const { return mIgnoreValid; }
    bool ignoreActive() const { return mIgnoreActive; }
    bool ignoreSymbolErrors() const { return mIgnoreSymbolErrors; }

public slots:
    // Setting a fresh object to 0 signals nothing because the member already is 0; 64 then signals
    // once, and a second 64 returns early. The value is not range-checked here.
    void SetChannelCount(int value)
    {
        if (value == mChannelCount)
            return;
        // The member is written before the signal because directly connected listeners run inside
        // the emit and read the getter; the other order would hand them the old value. The other
        // setters keep the same order.
        mChannelCount = value;
        emit channelCountChanged();
    }
    void SetSymbolError(bool value)
    {
        if (value == mSymbolError)
            return;
        mSymbolError = value;
        emit symbolErrorChanged();
    }
    void SetSignalOK(bool value)
    {
        if (value == mSignalOK)
            return;
        mSignalOK = value;
        emit signalOKChanged();
    }
    void SetClockOK(bool value)
    {
        if (value == mClockOK)
            return;
        mClockOK = value;
        emit clockOKChanged();
    }
    void SetStreamLock(bool value)
    {
        if (value == mStreamLock)
            return;
        mStreamLock = value;
        emit streamLockChanged();
    }
    void SetStreamOK(bool value)
    {
        if (value == mStreamOK)
            return;
        mStreamOK = value;
        emit streamOKChanged();
    }
    void SetParityError(bool value)
    {
        if (value == mParityError)
            return;
        mParityError = value;
        emit parityErrorChanged();
    }
    void SetParityInverted(bool value)
    {
        if (value == mParityInverted)
            return;
        mParityInverted = value;
        emit parityInvertedChanged();
    }
    // Nothing couples this flag to parityStuckHigh or parityError: setting one leaves the others
    // as they were, so the caller has to update them separately.
    void SetParityStuckLow(bool value)
    {
        if (value == mParityStuckLow)
            return;
        mParityStuckLow = value;
        emit parityStuckLowChanged();
    }
    void SetParityStuckHigh(bool value)
    {
        if (value == mParityStuckHigh)
            return;
        mParityStuckHigh = value;
        emit parityStuckHighChanged();
    }
    void SetValidInverted(bool value)
    {
        if (value == mValidInverted)
            return;
        mValidInverted = value;
        emit validInvertedChanged();
    }
    void SetActiveInverted(bool value)
    {
        if (value == mActiveInverted)
            return;
        mActiveInverted = value;
        emit activeInvertedChanged();
    }
    // Reached from QML through the property's WRITE and from C++ as a slot, and the signal does
    // not tell which. A listener that passes the flag on and gets the same value back ends in the
    // early return here.
    void SetIgnoreParity(bool value)
    {
        if (value == mIgnoreParity)
            return;
        mIgnoreParity = value;
        emit ignoreParityChanged();
    }
    void SetIgnoreValid(bool value)
    {
        if (value == mIgnoreValid)
            return;
        mIgnoreValid = value;
        emit ignoreValidChanged();
    }
    void SetIgnoreActive(bool value)
    {
        if (value == mIgnoreActive)
            return;
        mIgnoreActive = value;
        emit ignoreActiveChanged();
    }
    // Touches just this flag: a symbolError that is already true stays true until
    // SetSymbolError(false) is called.
    void SetIgnoreSymbolErrors(bool value)
    {
        if (value == mIgnoreSymbolErrors)
            return;
        mIgnoreSymbolErrors = value;
        emit ignoreSymbolErrorsChanged();
    }

signals:
    void channelCountChanged();
    void symbolErrorChanged();
    void signalOKChanged();
    void clockOKChanged();
    void streamLockChanged();
    void streamOKChanged();
    void parityErrorChanged();
    void parityInvertedChanged();
    void parityStuckLowChanged();
    void parityStuckHighChanged();
    void validInvertedChanged();
    void activeInvertedChanged();
    void ignoreParityChanged();
    void ignoreValidChanged();
    void ignoreActiveChanged();
    void ignoreSymbolErrorsChanged();

private:
    // These defaults count as the old value in the setters' comparison, so a first report of 0 or
    // false raises no signal and QML keeps what it read at the start.
    int mChannelCount = 0;
    bool mSymbolError = false;
    bool mSignalOK = false;
    bool mClockOK = false;
    bool mStreamLock = false;
    bool mStreamOK = false;
    bool mParityError = false;
    bool mParityInverted = false;
    bool mParityStuckLow = false;
    bool mParityStuckHigh = false;
    bool mValidInverted = false;
    bool mActiveInverted = false;
    bool mIgnoreParity = false;
    bool mIgnoreValid = false;
    bool mIgnoreActive = false;
    bool mIgnoreSymbolErrors = false;
};
