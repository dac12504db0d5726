#pragma once

// One speech-bubble note of the on-screen help: a yellow rounded box with a
// short rich text and a tip reaching out to the control it explains. In edit
// mode the text is editable and the bubble carries drag handles for the box
// and the tip, a tag chooser and a delete button. All geometry is in the
// coordinates of the top-level window; the help viewer places the bubble,
// its body and its edit widgets on one layer of the layered layout.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QComboBox;
class QPainterPath;
class QTextEdit;
QT_END_NAMESPACE
class cColouredWidget;

class cHelpBubble : public QWidget
{
    Q_OBJECT

public:
    static constexpr int mBorderWidth = 5;
    static constexpr double mCornerRadius = 10.0;
    static constexpr double mGapFraction = 0.25;
    static constexpr double mCornerOffsetFraction = 0.17;
    static constexpr double mOutlineWidth = 2.0;
    static constexpr int mEditWidgetSize = 30;
    static const QColor mFillColor;

    cHelpBubble(QString Tag, int BubbleX, int BubbleY, int TargetX, int TargetY, QString Text, bool EditMode,
                QWidget* Parent);
    ~cHelpBubble() override;

    void SetShown(bool Shown);
    void SetHelpTags(QStringList Tags);
    void SetDirty(bool Dirty);
    void CalculateBubbleSizes();
    void AddImageResources();

    // The side and half the tip leaves the box from (0 to 7), or -1 for a
    // target inside the box.
    static int TipSide(int BubbleX, int BubbleY, int Width, int Height, int TargetX, int TargetY);
    // The outline in the bubble's own coordinates: box (Left, Top, Size), tip
    // at Tip leaving from Side.
    static QPainterPath Outline(double Left, double Top, QSize Size, QPointF Tip, int Side);
    // The text as the user sees it, for measuring: line breaks as newlines,
    // no tags, a heading's text dropped (Heading tells whether there was one).
    static QString MeasuredText(const QString& Html, bool& Heading);
    // The text box's HTML cleaned down to bold, line breaks, tables and
    // images.
    static QString CleanedEditorHtml(const QString& Html);
    // The font a bubble's text shows in at that screen scaling: its size at
    // scaling 1 scaled, in whole pixels, never more than that and never
    // smaller than a readable 8 pixels.
    static QFont TextFontAt(double Scaling);
    // The box a text needs in that font at that scaling: the text's size
    // plus the border and the text box's inset on every side, 18 pixels at
    // scaling 1, cut down with the text.
    static QSize BoxSizeFor(const QString& Html, const QFont& Font, double Scaling);
    // The border around the text box at that scaling, 5 pixels at scaling 1,
    // and the text box's inset around its text, 4 at scaling 1.
    static int BorderAt(double Scaling);
    static int TextInsetAt(double Scaling);
    // The room a bubble of that text takes in design units (pixels at
    // scaling 1), as a help file lays it out: at every scaling the program
    // offers (fiftieths from 0.5 to 2.54) from a laptop's 1366x768 screen's
    // (0.66) up, the text raised to its readable size below 0.74 among
    // them, the box the text needs there fits in the room scaled. A bubble
    // draws its box that size scaled, or larger where its text needs more.
    static QSize RoomFor(const QString& Html);

    QString mTag;
    int mBubbleX;
    int mBubbleY;
    int mTargetX;
    int mTargetY;
    QString mText;
    bool mEditMode;
    // Made when the bubble first shows (at once in edit mode).
    QTextEdit* mTextEdit = nullptr;
    // The font the text is measured and shown in, and where the text box
    // goes, in the bubble's coordinates (in edit mode the window's, as the
    // layered layout takes it).
    QFont mTextFont;
    QRect mTextRect;
    int mDirection = -1;
    QSize mBubbleSize;
    QWidget* mBodyWidget = nullptr;
    bool mShown = false;
    bool mTextLoaded = false;
    cColouredWidget* mBubbleHandle = nullptr;
    cColouredWidget* mTargetHandle = nullptr;
    QComboBox* mTagCombo = nullptr;
    cColouredWidget* mDeleteButton = nullptr;
    QList<QWidget*> mEditWidgets;
    bool mDirty = false;
    bool mSizesPending = true;

signals:
    void ShownChanged(bool Visible);
    void DeletePressed();
    void DirtyChanged();
    void TagChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void UpdateTextFromEditBox();
    void SetNewTag(QString Tag);

private:
    void MakeTextEdit();
    void LoadTextOnce();
    void DismissByPress();
    void DragTo(QObject* watched, QPoint windowPoint);

    // The body and the edit widgets, which the layered layout may have taken
    // from the bubble: they go with it.
    QList<QPointer<QWidget>> mParts;
    // The box's top-left corner as shown, in window coordinates: where it was
    // placed, except that a viewing-mode box is kept on the screen (its text
    // measures more design units at some scales than at the one its place
    // was laid out for). Edit mode shows the box where it is placed, as it
    // is saved.
    QPoint mShownBox;
};
