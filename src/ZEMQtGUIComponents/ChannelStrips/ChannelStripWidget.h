#pragma once

// One channel drawn as a small strip: a panel tinted in the channel's colour
// with its number (optionally after its short type name) and, below it, a
// name plate in the channel's colour, laid out upright or on its side. The
// same widget stands for an empty place (optionally labelled "Unassigned")
// and for a spacer of fixed width in a row of strips. It follows the
// channel's name and colour. A key without a channel (or an FX send whose
// mix the configuration lacks) gives the striped "INVALID" strip.
//
// GUI thread only. The strip never changes its key: owners that show
// another channel make a new strip.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"

#include <QColor>
#include <QPointer>
#include <QSize>
#include <QString>

class cChannel;
class cChannelManager;
class cColouredWidget;
class cStyledPanel;
class cTextDisplay;
class QVBoxLayout;

class cChannelStripWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    static const QColor cFramePen;
    static const QColor cFrameFill;
    static const QColor cFrameFillSelected;
    static const QColor cVeil;
    // The name plate shows at most this many characters unless told not to cut.
    static constexpr int cShortNameLength = 6;

    cChannelStripWidget(cChannel* channel, bool drawFrame, bool fixedHeight, bool showTypePrefix, bool twoLineLabel,
                        Qt::Orientation orientation, int minimumWidth, QWidget* parent, bool showUnassigned);
    // The channel of key is looked up in channels (null: the strip shows
    // the key without a channel).
    cChannelStripWidget(sChannelStripKey key, cChannelManager* channels, bool drawFrame, bool fixedHeight,
                        bool showTypePrefix, bool twoLineLabel, Qt::Orientation orientation, int minimumWidth,
                        QWidget* parent, bool showUnassigned);
    // Same key and options, no parent, never "Unassigned".
    cChannelStripWidget(cChannelStripWidget& other);

    void SetColour(QColor colour);
    void SetBackground(QColor colour);
    void SetFontStyle(sFontStyle style);
    void SetIsFixedWidthSpacer(UWORD width);
    void SetSelected(bool selected);
    bool ToggleSelected();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    sChannelStripKey GetKey() const { return mKey; }
    sChannelStripKey GetShownKey() const { return mShownKey; }
    bool HasChannel() const { return mHasChannel; }
    // The channel shown (the left one of a pair); null without one.
    cChannel* GetShownChannel() const;
    bool IsFixedWidthSpacer() const { return mIsFixedWidthSpacer; }
    bool IsSelected() const { return mSelected; }
    bool DrawsFrame() const { return mDrawFrame; }
    // Occupied: shows a channel's key, or is a fixed-width spacer.
    bool IsOccupied() const { return mShownKey.mType != eChannelStripNone || mIsFixedWidthSpacer; }
    QString GetKeyText() const { return mKeyText; }
    QColor GetColour() const { return mColour; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cTextDisplay* GetNumberLabel() const { return mNumberLabel; }
    // The second line of a number label that did not fit; null when none.
    cTextDisplay* GetSecondNumberLabel() const { return mSecondNumberLabel; }
    cTextDisplay* GetNameText() const { return mNameText; }
    // The veil over a disabled strip; null until the strip is first disabled.
    cColouredWidget* GetDisabledOverlay() const { return mDisabledOverlay; }
    // The font an empty strip writes "Unassigned" in.
    QFont UnassignedFont() const;

public slots:
    void SetName(QString Name, bool Truncate);
    void SetName(QString Name);
    void SetColour(eLCDBacklightColours Colour);
    int GetGlobalXCoordinate();
    int GetGlobalYCoordinate();
    void UpdateLabel();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Subclasses insert their parts into the body's layout.
    QVBoxLayout* PanelLayout() const { return mPanelLayout; }

private:
    void Init(sChannelStripKey key, cChannel* channel, bool drawFrame, bool fixedHeight, bool showTypePrefix,
              bool twoLineLabel, Qt::Orientation orientation, int minimumWidth, bool showUnassigned);
    // The channel, unless it is an FX send the mixer does not have.
    static cChannel* Shown(cChannel* channel);
    QString NumberText(cChannel* channel, bool showTypePrefix, bool twoLineLabel) const;
    void FitNumberLabel(QWidget* holder);
    void InvalidateSizeHint();
    bool PaintsLabel() const;

    sChannelStripKey mKey;
    sChannelStripKey mShownKey;
    bool mHasChannel = false;
    // The channel found for the key, and the one shown.
    QPointer<cChannel> mFoundChannel;
    QPointer<cChannel> mShownChannel;
    bool mDrawFrame = false;
    bool mFixedHeight = false;
    QColor mColour;
    QString mKeyText;
    bool mIsFixedWidthSpacer = false;
    bool mShowTypePrefix = false;
    bool mTwoLineLabel = false;
    Qt::Orientation mOrientation = Qt::Vertical;
    bool mShowUnassigned = false;
    cStyledPanel* mPanel = nullptr;
    QVBoxLayout* mPanelLayout = nullptr;
    QWidget* mNameArea = nullptr;
    cStyledPanel* mNamePanel = nullptr;
    QVBoxLayout* mNamePanelLayout = nullptr;
    cTextDisplay* mNumberLabel = nullptr;
    cTextDisplay* mSecondNumberLabel = nullptr;
    // The number's first line in narrower letters, where even the smaller
    // style is wider than the strip (the readable size of a small screen).
    sFont mNarrowNumberFont;
    cTextDisplay* mNameText = nullptr;
    int mMinimumWidth = 0;
    mutable QSize mSizeHintCache;
    mutable bool mSizeHintValid = false;
    cColouredWidget* mDisabledOverlay = nullptr;
    bool mSelected = false;
    sFontStyle mPaintFont;
};
