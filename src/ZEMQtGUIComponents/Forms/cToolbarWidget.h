#pragma once

// The base of the title bars at the top of forms: a transparent strip with a
// background pixmap the derived bar makes, a centred title and an optional
// subtitle after it.

#include <QColor>
#include <QString>
#include <QWidget>

class cToolbarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cToolbarWidget(QWidget* parent);

    void SetTitle(QString title);
    void SetSubTitle(QString subTitle);
    void SetForegroundColour(QColor colour);
    void RequestPixmapUpdate();

    QString GetTitle() const { return mTitle; }
    QString GetSubTitle() const { return mSubTitle; }
    QColor GetForegroundColour() const { return mForegroundColour; }
    // Where the subtitle's baseline starts for a title of this width and a
    // title font of this ascent.
    static QPoint SubTitleOrigin(int titleWidth, int titleAscent, int height);

protected:
    // Makes the background pixmap for the current size and colour.
    virtual void CreatePixmaps() = 0;
    // May be null.
    virtual QPixmap GetBackgroundPixmap() const = 0;

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void FontSizeAdjusterChanged();

private:
    QString mTitle;
    QString mSubTitle;
    QColor mForegroundColour{0, 0, 0, 255};
    bool mPixmapsDirty = true;
};
