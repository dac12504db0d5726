#pragma once

// The base of the meters that show a level as one of a set of prepared
// pictures (multi-LED, pulsing LED, VU needle frames): the level and the
// connection state, the repaint when the picture changes, and the picture
// drawn scaled over the whole widget.

#include "QtGUIComponents/Widgets/Meters/cBasicMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/PictureWords.h"

class cFrameMeterWidgetBase : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)

public:
    explicit cFrameMeterWidgetBase(QWidget* parent);

    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    // Message-pump thread: stores the level (the peak is not used) and
    // repaints when the picture changes.
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }

    void UpdateMeter(bool force);
    void MakeRigid(int width, int height);
    int GetMeterLevelProperty() const { return mLevel; }

    QSize minimumSizeHint() const override { return QSize(5, 5); }
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    // False when the level is refused and stays as it was.
    virtual bool StoreLevel(GAIN level);
    // Chooses the picture for the stored level; true when it changed.
    virtual bool SelectFrame() = 0;
    // What to draw now, or null for nothing.
    virtual const QPixmap* ShownPixmap() = 0;
    // The words drawn into what is shown, in its pixels; none unless told.
    virtual QList<PictureWords::sWord> ShownWords() const { return {}; }
    void FixSize(QSize size);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    std::atomic<GAIN> mLevel{0};
    std::atomic<bool> mDisconnected{true};
};
