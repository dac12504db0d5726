#pragma once

// Meters: the sink interface a meter display driver delivers levels to, the
// base of every meter widget, and the drawing surface of a bar meter, which
// shows a level and a peak in pixels by copying parts of an unlit and a lit
// pixmap and asks for the repaint of the changed band only.

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"

#include <QPixmap>
#include <QRect>

#include <atomic>

class cMeterDriverBase
{
public:
    virtual ~cMeterDriverBase() {}
    // Message-pump thread.
    virtual void NewMeterValueLog(GAIN level, GAIN peak) = 0;
    virtual void SetDisplayStateToggle(bool) {}
    virtual void SetName(const char* name) = 0;
    virtual bool UseDisplayValueNoBallistics() = 0;
};

class cMeterWidgetBase : public cSquishableWidget, public cMeterDriverBase
{
    Q_OBJECT

public:
    explicit cMeterWidgetBase(QWidget* parent);
    ~cMeterWidgetBase() override;

    void SetName(const char* name) override;
    virtual void SetConnected(bool connected) = 0;
    virtual void IgnoreMeterSuppression(bool ignore) = 0;
    void SignalDeletion();
    // The driver wrapper links only a meter that is set up.
    bool IsSetupDone() const { return mSetupDone; }

signals:
    void AboutToBeDeleted();

protected:
    bool mSetupDone = false;
};

class cBasicMeterWidget : public QWidget
{
    Q_OBJECT

public:
    enum eAlignment
    {
        VERTICAL = 0,
        HORIZONTAL = 1
    };

    explicit cBasicMeterWidget(QWidget* parent);

    int GetMaxPixels() const;
    // Message-pump thread: store and hand the changed band to the GUI thread.
    void SetLevelInPixels(int level);
    void SetLevelAndPeakInPixels(int level, int peak);
    void CallUpdateRect(QRect rect);
    void MakeOpaque();
    void IgnoreMeterSuppression(bool) {}
    int GetLevel() const { return mLevel; }
    int GetPeak() const { return mPeak; }

    // Off: no meter asks for repaints; values are still stored.
    static std::atomic<bool> mAllowUpdates;

    // Set by the owning meter.
    QPixmap mUnlitPixmap;
    QPixmap mLitPixmap;
    bool mFillFromStart = true;
    int mAlignment = VERTICAL;
    std::atomic<bool> mDisconnected{true};

signals:
    void UpdateThisRect(QRect DirtyRect);

private slots:
    void MeterSuppression(bool) {}
    void UpdateRect(QRect DirtyRect);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect ChangedBand(int lo, int hi) const;

    std::atomic<int> mLevel{0};
    std::atomic<int> mPeak{0};
};
