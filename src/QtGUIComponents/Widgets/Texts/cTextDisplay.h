#pragma once

// The widget library's label: a text in a font style with an optional
// rounded background and border, drawn once per change into a cached
// picture. Displays that show the same text in the same look share one
// measurement and (of this class) one picture. A display hidden for the
// give-back delay lets its picture go and draws it again before it next
// paints (see cHiddenGiveBack). Setters may be called on the GUI thread;
// other threads reach a display only through ThreadSafeSetVisible and
// cDrawingUtility::Update.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "QtGUIComponents/Widgets/Texts/iShownText.h"

#include <QColor>
#include <QPixmap>
#include <QSizePolicy>

#include <atomic>
#include <initializer_list>
#include <memory>
#include <optional>

class cTextDisplay : public cSquishableWidget, public iShownText
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText WRITE SetText)

public:
    explicit cTextDisplay(QWidget* parent);
    cTextDisplay(QString text, const sFontStyle& style, QWidget* parent);
    ~cTextDisplay() override;

    QString GetText() const { return mText; }
    void UpdateLabel();
    void SetFontStyle(const sFontStyle& style);
    void SetActiveColour(QColor colour);
    void SetBackground(QColor colour);
    void SetBorderColour(QColor colour);
    void SetCornerRadius(int radius);
    void SetBorderWidth(int width);
    void SetAlignment(QFlags<Qt::AlignmentFlag> alignment);
    int Alignment() const { return mAlign & 0x1FF; }
    // Whether it paints a background or a border behind its text.
    bool PaintsBox() const { return mBackgroundColour.alpha() != 0 || mBorderColour.alpha() != 0; }
    void SetIndent(short indent);
    void SetTextOrientation(Qt::Orientation orientation);
    void SetMargin(int margin);
    short Indent() const { return mIndent; }
    int Margin() const { return mMargin; }
    // Shows at the next rebuild of the picture.
    void SetTextWrapMode(Qt::TextFlag mode);
    // A text on one line (Qt::TextSingleLine) wider than its box is shown
    // cut short with an ellipsis at this end; the text itself is kept. A
    // change shows at once.
    void SetElideMode(Qt::TextElideMode mode);
    // The style it draws in.
    sFontStyle FontStyle() const { return sFontStyle(mFont, mTextColour); }
    void OccupyMinimumHeight(bool occupy);
    int GetAscent();

    QSize contentSize() const;
    QRect DocumentRect() const;
    QSize SizeForWidth(int width) const;
    // A text pulled up into the room above its lower-case letters is
    // measured only by its width.
    bool ShownText(QString* text, QRect* area, QRect* needed) const override;
    int ShownLineHeight() const override;
    QFont ShownFont() const override;
    QColor ShownColour() const override;
    bool ReadOnFromTheTextBefore() const override { return mReadOn; }
    // A value's units, laid out beside the value to be read with it.
    void SetReadOnFromTheTextBefore(bool readOn) { mReadOn = readOn; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int w) const override;
    // The picture it shows, null while it holds none; whether it waits to
    // let it go (see cHiddenGiveBack).
    QPixmap GetPicture() const { return mPixmap; }
    bool IsGiveBackPending() const { return mGiveBackWatch.IsPending(); }

    // Paints the pictures of a control's displays with the control's own
    // painter, over what it painted, where exposed (the control's paint
    // event's rectangle) meets them, in the order they lie one over
    // another: a form of many controls opens one painter a control instead
    // of one for each of its texts as well. A display painted so finds
    // nothing left to draw when its own paint follows in the same pass; a
    // display the control cannot stand for (an opaque or masked one, one
    // lying over another of the control's widgets, one not shown or not
    // updated) paints itself, as any display does.
    static void PaintOnControl(QPainter& painter, const QRect& exposed, QWidget* control,
                               std::initializer_list<cTextDisplay*> displays);

signals:
    void UpdateVisuals();
    void CallSetVisible(bool Visible);

public slots:
    void TextChanged(QString Text);
    void SetText(QString Text);
    void SetActive(bool Active);
    // Runs setVisible later on the display's thread; safe from any thread.
    void ThreadSafeSetVisible(bool Visible);

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    virtual QPixmap CreatePixmap();
    // The widget's size filled with transparent black; null at zero size.
    QPixmap TransparentPicture() const;

    // Font copy, rectangle and painter set up for the text's orientation.
    QRect OrientedTextRect(QPainter& painter, QFont& font) const;
    void InvalidateHints();
    // The text as one line shows it in the width, cut short by the elide mode.
    QString LineShown(const QFont& font, int width) const;

    QString mText;
    sFont* mFont = nullptr;
    const QColor* mTextColour = nullptr;
    QColor mActiveColour{255, 165, 0};
    bool mActive = false;
    bool mPixmapDirty = false;
    QColor mBackgroundColour{0, 0, 0, 0};
    QColor mBorderColour{0, 0, 0, 0};
    int mCornerRadius = 0;
    int mBorderWidth = 1;
    QPixmap mPixmap;
    // The part of the picture a control paints for the display (see
    // PaintOnControl): outside it every pixel is fully transparent. Held
    // in four bytes (see PackedArea), as a program holds thousands of
    // displays.
    quint32 mInkedArea = 0;
    int mAlign = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextExpandTabs;
    short mIndent = -1;
    Qt::Orientation mTextOrientation = Qt::Horizontal;
    bool mOccupyMinimumHeight = false;
    bool mReadOn = false;
    int mMargin = 0;
    mutable QSize mMinimumSizeHint{-1, -1};
    mutable QSize mSizeHint{-1, -1};
    mutable bool mValidHints = false;
    mutable QSizePolicy mHintSizePolicy;
    int mTextWrapMode = Qt::TextWordWrap;
    Qt::TextElideMode mElideMode = Qt::ElideNone;

private slots:
    void UpdatePixmap();

private:
    // Everything the hints are measured from and everything the picture is
    // drawn from: a picture or hints made from equal inputs are the same,
    // so they are kept instead of being made again.
    struct sMeasureInputs;
    struct sPictureInputs;

    void Construct(QString text, const sFontStyle& style);
    // Draws the picture again where its inputs changed.
    void RefreshPicture();
    // Whether the control may paint this display for it, where exposed.
    bool PaintableByControl(const QRect& exposed) const;
    // Whether the control painted this display for the paint now asked
    // for; the control's note is used up.
    bool TakePaintedByControl(const QPaintEvent& event);
    void ApplyOpacityRule();
    // The repaint of a changed picture; see cDrawingUtility::Update.
    void RequestRepaint();
    sMeasureInputs CurrentMeasureInputs() const;
    // Measures the current inputs; whether they give these hints.
    bool MeasuresAs(QSize sizeHint, QSize minimumSizeHint) const;
    sPictureInputs CurrentPictureInputs() const;
    // With textSize given, a size held there stands for the text's
    // measurement; an empty one receives the measurement made.
    QSize SizeForWidth(int width, std::optional<QSize>* textSize) const;

    mutable std::unique_ptr<sMeasureInputs> mMeasuredFrom;
    // The picture being replaced, while the new one is drawn.
    mutable QPixmap mRecycledPicture;
    std::unique_ptr<sPictureInputs> mPictureFrom;
    cHiddenGiveBackWatch mGiveBackWatch;
    // What the control painted for the display: on which device, the
    // display's origin there, and the area of the display painted.
    const QPaintDevice* mPaintedOnDevice = nullptr;
    QPoint mPaintedOnOrigin;
    QRect mPaintedArea;
};

// A value display and a units display placed side by side in an area (see
// cUIUtility::LayoutTwinTextDisplays), remembering the last placement: when
// the area, the alignment and both displays' hints and ascents are as then
// and the displays still stand where they were put, placing them again
// would change nothing and is left out. Displays of a shown parent are moved
// with one repaint request to the parent (see FoldedSetGeometry).
struct sTwinTextPlacement
{
    void Place(QRect area, cTextDisplay* value, cTextDisplay* units, int alignment);
    // Moves two displays of one parent to their new places.
    static void FoldedSetGeometry(cTextDisplay* value, cTextDisplay* units, const QRect& valueGeometry,
                                  const QRect& unitsGeometry);

    bool mPlaced = false;
    QRect mArea;
    int mAlignment = 0;
    QSize mValueHint;
    QSize mUnitsHint;
    int mValueAscent = 0;
    int mUnitsAscent = 0;
    QRect mValueGeometry;
    QRect mUnitsGeometry;
};

// Text filled in its colour and outlined in black, for texts over pictures.
class cOutlinedTextDisplay : public cTextDisplay
{
    Q_OBJECT

public:
    using cTextDisplay::cTextDisplay;

protected:
    QPixmap CreatePixmap() override;
};

// An LED whose light is a text: shown when on, hidden when off.
class cTextLEDWidget : public cLEDWidgetBase
{
    Q_OBJECT

public:
    explicit cTextLEDWidget(QWidget* parent);
    ~cTextLEDWidget() override;

    void SetFontStyle(const sFontStyle& style);
    void SetText(QString text);
    void SetBackground(QColor colour);
    void SetTextSize();
    void SetBitMask(unsigned char mask);
    bool GetState() const { return mState; }
    cTextDisplay* TextDisplay() const { return mTextDisplay.load(); }

signals:
    void StateChanged();

public slots:
    void SetLED(UBYTE NewState) override;
    void SetLED(bool NewState);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The display, or null after tracing that no style was set yet.
    cTextDisplay* StyledDisplay() const;

    std::atomic<cTextDisplay*> mTextDisplay{nullptr};
    // Written by the driver's thread.
    std::atomic<bool> mState{false};
    std::atomic<unsigned char> mBitMask{0};
};
