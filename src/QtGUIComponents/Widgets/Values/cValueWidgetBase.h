#pragma once

// The base of every value box: value and units texts side by side over a
// skinned background, changed by dragging over the box. The box moves only
// its position (and its slider bar); the texts come from a value
// interpreter.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"

#include <QImage>
#include <QPixmap>

#include <memory>

class QPainter;
class QPainterPath;
class cTextDisplay;
struct sTwinTextPlacement;
class cValueInterpreterQObject;

struct sValueWidgetImages
{
    QImage mInactive;
    QImage mActive;
    QImage mDisabled;
};

class cValueWidgetBase : public cUserControl
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText)

public:
    enum eDisplayStyle
    {
        PLAIN_BOX = 0,
        SLIDER_BOX = 1,
        ALWAYS_INACTIVE_BOX = 2,
        NO_BACKGROUND_BOX = 3
    };

    explicit cValueWidgetBase(QWidget* parent);
    cValueWidgetBase(const sFontStyle& style, QSize size, eDisplayStyle displayStyle, QWidget* parent);
    cValueWidgetBase(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, eDisplayStyle displayStyle,
                     QWidget* parent);
    cValueWidgetBase(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, sValueWidgetImages* images,
                     QWidget* parent);
    ~cValueWidgetBase() override;

    void InitBase(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, eDisplayStyle displayStyle,
                  sValueWidgetImages* images);
    void InitBase(const sFontStyle& style, eDisplayStyle displayStyle);
    void PrimaryInit();

    void setObjectName(const QString& name) override;
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    void SetCurrentPos(float position) override;
    void UpdateToPos(float position) override;
    cTextDisplay* GetTextDisplay() override { return mValueTextDisplay; }

    virtual void UpdateSizes();
    virtual void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter);
    virtual cTextDisplay* GetUnitsTextDisplay() { return mUnitsTextDisplay; }
    virtual void ExtraInit() {}
    virtual void GetPixmapsFromGraphicsFactory();
    virtual void GetBasePixmaps();
    virtual void CreateSliderClipPath();

    void ConnectTextDisplayToExternalControlState();
    void SetTwinTextAlignment(cUIUtility::eAlignment alignment, UBYTE margin);
    void SetValueTextFontStyle(sFontStyle style);
    void SetUnitsTextFontStyle(sFontStyle style);
    void SetCustomStyle(QString style) { mCustomStyle = style; }
    void SetLinearRange(int range) { mLinearRange = range; }
    void SetReportMousePressTimes(bool report) { mReportPressTimes = report; }
    // The stamps MousePressTime reports: milliseconds since the epoch, never
    // going back. Any thread.
    static qint64 PressTimeStamp();
    void SetMouseMoveControlEnabled(bool enabled) { mMouseMoveControl = enabled; }
    QString GetText() const;
    float GetPosition() const { return mCurrentPos; }
    bool IsClipPathMade() const { return mClipPathMade; }
    const QPixmap& GetSliderPixmap() const { return mSliderPixmap; }
    // Replaces the slider pixmap, which is then drawn whole. The painter kept
    // on the one drawn here ends first: a pixmap being painted on may be
    // neither assigned nor let go.
    void SetSliderPixmap(const QPixmap& pixmap);

signals:
    void RequestSliderPixmapUpdate();
    void MousePressTime(long TimeStamp);
    void Pressed();
    void Released();

public slots:
    virtual void UpdateSliderPixmap();

protected slots:
    virtual void LayoutTextDisplays();

protected:
    void CreatePixmapsFromImages();
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    sValueWidgetImages* mImages = nullptr;
    eDisplayStyle mDisplayStyle = PLAIN_BOX;
    sFontStyle mValueStyle;
    sFontStyle mUnitsStyle;
    sFontStyle mDisabledValueStyle;
    sFontStyle mDisabledUnitsStyle;
    bool mReportPressTimes = false;
    bool mMouseMoveControl = true;
    int mLinearRange = 270;
    QPoint mPressCursorPos;
    QString mCustomStyle;
    QPixmap mInactiveBackground;
    QPixmap mActiveBackground;
    QPixmap mDisabledBackground;

private:
    // Drawn here in place from one move to the next; a derived box that
    // draws its own bar hands it over through SetSliderPixmap.
    QPixmap mSliderPixmap;

protected:
    QPoint mLastGesturePoint;
    cTextDisplay* mValueTextDisplay = nullptr;
    cTextDisplay* mUnitsTextDisplay = nullptr;
    std::unique_ptr<QPainterPath> mSliderClipPath;
    bool mClipPathMade = false;
    double mClipLeft = 0.0;
    double mClipWidth = 0.0;
    QRectF mClipBounds;
    cUIUtility::eAlignment mTextAlignment = cUIUtility::eCentre;
    UBYTE mTextMargin = 0;
    std::unique_ptr<sTwinTextPlacement> mTextPlacement;

private:
    // The box's background and bar, without its texts.
    void PaintBox(QPainter& painter);
    // Where the slider pixmap drawn here may have visible pixels, and the
    // picture that holds for (a pixmap set elsewhere is drawn whole).
    QRect mSliderArea;
    qint64 mSliderAreaKey = 0;
    // The painter that draws the bar into the slider pixmap, kept from one
    // move to the next with the track outline as its clip (turned off while
    // the old bar is cleared), so that a move neither sets up a painter nor
    // rasterises the outline again. Ended before the pixmap is replaced or
    // filled and whenever the outline is made anew; declared after the
    // pixmap so that it ends first.
    std::unique_ptr<QPainter> mBarPainter;
};
