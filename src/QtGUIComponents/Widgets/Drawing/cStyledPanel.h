#pragma once

// The plain background panel: one cached pixmap from the graphics factory
// for the widget's size and a panel style string, with an optional title
// drawn over it. The panel knows only the words "TITLE" and "SIDE" and how
// to append custom colours and a background pattern to a style; the rest of
// the style goes to the graphics factory untouched.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"

#include <QColor>
#include <QPixmap>
#include <QString>

class QPainter;

struct sFontStyle;

class cStyledPanel : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cStyledPanel(QWidget* parent);

    void SetStyle(QString style, bool update);
    void SetTitle(QString text, unsigned char height, Qt::Orientation orientation, QFlags<Qt::AlignmentFlag> alignment);
    void SetTitleMargin(unsigned char margin);
    void SetTitleYOffset(unsigned char offset);
    void SetFont(sFontStyle style, bool update);
    void SetBackground(QColor colour);
    void SetForeground(QColor colour);
    void SetBackground(QString pattern);
    void SetOpaque();

    static QString ConstructCustomPanelStyle(QString base, QColor background, QColor foreground, QString pattern);

    const QString& GetStyle() const { return mStyle; }
    const QString& GetBaseStyle() const { return mBaseStyle; }
    bool IsTitleShown() const { return mTitleShown; }
    bool IsSideTitle() const { return mSideTitle; }
    const QString& GetTitleText() const { return mTitleText; }
    Qt::Alignment GetTitleAlignment() const { return mTitleAlignment; }
    // Null until a style with a font is set.
    const QFont* GetTitleFont() const { return mTitleFont; }
    // The rectangle a top title is drawn in.
    QRect GetTitleRect() const;
    // The background drawn under the title: the graphics factory's picture
    // for the size and style, null until first painted at that size and
    // again once the panel has been hidden for a while.
    const QPixmap& GetBackgroundPicture() const { return mPanelPixmap; }

signals:
    void ExternalCloseWasRequest(QPoint Point);

public slots:
    void UpdateTitle();
    void ExternalCloseRequest(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreatePixmap();
    void PaintTitle(QPainter& painter) const;
    void Changed(bool update = true);
    void RebuildCustomStyle();

    QString mStyle;
    QString mBaseStyle;
    const QFont* mTitleFont = nullptr;
    const QColor* mTitleColour = nullptr;
    bool mTitleShown = false;
    bool mSideTitle = false;
    QString mTitleText;
    quint32 mTitleHeight = 40;
    unsigned char mTitleMargin = 10;
    unsigned char mTitleYOffset = 0;
    Qt::Orientation mTitleOrientation = Qt::Horizontal;
    Qt::Alignment mTitleAlignment = Qt::AlignCenter;
    QColor mForegroundColour;
    QColor mBackgroundColour;
    QString mBackgroundPattern;
    QPixmap mPanelPixmap;
    bool mDirty = true;
};
