#pragma once

// The note-value selector of the tap-tempo delays: one picture per state
// (a sixteenth-note triplet up to a dotted whole note, or a fraction),
// dragged up and down or left and right through the states (about 270
// pixels for the whole range, eight times finer with Control), with the
// states at or beyond the longest note the tempo allows shown in their
// limit pictures. The picture set and its state map belong to the FX image
// catalogue; every selector of a kind shares one set, and so the map the
// last of them set.
//
// Threads: gestures, painting and the setters on the GUI thread;
// UpdateToPos may come from the driver on the message-pump thread: it only
// stores and asks for a repaint through the thread-safe update.

#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Texts/PictureWords.h"
#include "ZEMCommon/TouchScreen/FXUnits/StateMapable.h"

#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <atomic>
#include <memory>

class cFXTapNoteWidgetImages : public cStateMapable
{
public:
    // Copies the first count paths of each list; pictures load on first use.
    cFXTapNoteWidgetImages(int count, QPixmap overlay, const QString* normalPaths, const QString* limitPaths,
                           bool invertDrag);
    // The copy's state map is the default one: its owner sets it again.
    cFXTapNoteWidgetImages(const cFXTapNoteWidgetImages& other);
    cFXTapNoteWidgetImages& operator=(const cFXTapNoteWidgetImages&) = delete;
    ~cFXTapNoteWidgetImages() override;

    // The state's picture, loaded now when it is still empty (and tried
    // again next time when its file does not load).
    QPixmap GetImage(UBYTE state, bool atLimit);
    QString GetPath(UBYTE state, bool atLimit) const;
    // The words the state's picture carries drawn into it, once it is
    // loaded.
    QList<PictureWords::sWord> GetWords(UBYTE state, bool atLimit) const;

    QPixmap mOverlay;
    std::unique_ptr<QPixmap[]> mNormalImages;
    std::unique_ptr<QPixmap[]> mLimitImages;
    std::unique_ptr<QString[]> mNormalImagePaths;
    std::unique_ptr<QString[]> mLimitImagePaths;
    // By path.
    QHash<QString, QList<PictureWords::sWord>> mWords;
    bool mInvertDrag;
};

class cFXTapNoteWidget : public cUserControl
{
    Q_OBJECT

public:
    explicit cFXTapNoteWidget(QWidget* parent);
    ~cFXTapNoteWidget() override;

    void PrimaryInit();
    // Must come before any input or value: the last state, the global
    // maximum tempo; with fixSize the overlay's size.
    void Init(cFXTapNoteWidgetImages* images, bool fixSize);
    void MakeRigid(int width, int height);
    void SetStateMapForLinearOffsetParam(sIFXDSPParameterType parameterType);
    // Repaints only when the limit flag changes.
    void SetBPM(UWORD bpm);
    // Whether the limit flag changed; no repaint.
    bool CheckDisabled();
    void SetMouseMoveControlEnabled(bool enabled) { mMouseMoveControlEnabled = enabled; }

    UBYTE GetCurrentIndex() const;
    float GetPosition() const { return mCurrentPos.load(); }
    bool IsAtNoteLimit() const { return mAtNoteLimit.load(); }
    UWORD GetBPM() const { return mBPM; }

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    void SetCurrentPos(float) override {}
    void UpdateToPos(float position) override;

    QSize sizeHint() const override { return QSize(5, 5); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }

signals:
    void Pressed();
    void Released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool ComputeNoteLimit() const;

    cFXTapNoteWidgetImages* mImages = nullptr;
    bool mMouseMoveControlEnabled = true;
    QPoint mSavedCursorPos;
    QPoint mLastGesturePoint;
    UWORD mBPM = 0;
    std::atomic<bool> mAtNoteLimit{false};
    // The modifiers of the mouse move being handled.
    Qt::KeyboardModifiers mEventModifiers;
};
