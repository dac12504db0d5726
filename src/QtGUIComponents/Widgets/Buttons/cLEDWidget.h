#pragma once

// Indicator lamps. An LED driver writes switch values with SetLED on the
// message-pump thread; the lamp repaints on the GUI thread. The lamp is
// drawn from a dark and a lit image, or as a round glossy lamp of a colour.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <atomic>

// What an LED driver writes to. Receivers of AboutToBeDeleted accept it
// twice: a derived destructor emits it first, this one again.
class cLEDWidgetBase : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cLEDWidgetBase(QWidget* parent);
    ~cLEDWidgetBase() override;

signals:
    void AboutToBeDeleted();

public slots:
    virtual void SetLED(UBYTE NewState) = 0;
};

// Owned by the client that builds it, alive while LEDs use it.
struct sLEDImages
{
    QImage mOff;
    QImage mOn;
};

class cLEDWidget : public cLEDWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(bool State READ GetState)

public:
    explicit cLEDWidget(QWidget* parent);
    ~cLEDWidget() override;

    void SetColour(QColor colour);
    void SetLEDImages(sLEDImages* images, bool fixSize);
    void MakeRigid(int width, int height);
    // Takes effect with the next value.
    void SetInverted(bool inverted);
    // 0: the value is a switch value; otherwise lit when every masked bit is
    // set. Takes effect with the next value.
    void SetBitMask(UBYTE mask);
    bool GetState() const { return mState.load() != 0; }

    void CreateLEDFromImages();
    void CreateLEDFromColours();

signals:
    void StateChanged();
    void RequestPixmapUpdate();

public slots:
    void SetLED(UBYTE NewState) override;
    void SetLED(bool NewState);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void CreateLED();

private:
    QPixmap mOffPixmap;
    QPixmap mOnPixmap;
    sLEDImages* mImages = nullptr;
    QColor mColour{0, 255, 0};
    // Written by the driver's thread, read by the painter.
    std::atomic<UBYTE> mState{0};
    std::atomic<bool> mInverted{false};
    std::atomic<UBYTE> mBitMask{0};
};
