#pragma once

// One picture: a pixmap or image handed over, or an icon drawn by the
// graphics factory from a style name and fetched again at every new size.
// The words an image carries drawn into it are noted as painted texts where
// the widget shows them.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Texts/PictureWords.h"

#include <QImage>
#include <QPixmap>
#include <QString>

class cImageWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    enum eScaleMode
    {
        // The widget takes the picture's size, fixed.
        SCALE_MODE_FIT_WIDGET_TO_IMAGE = 0,
        // The picture is stretched over the widget.
        SCALE_MODE_STRETCH = 1,
        // The picture at its own size in the top-left corner.
        SCALE_MODE_NONE = 2
    };

    explicit cImageWidget(QWidget* parent);

    // A null pixmap changes nothing.
    void SetPixmap(QPixmap pixmap, eScaleMode mode);
    void SetImage(QImage image, eScaleMode mode);
    void SetIcon(const QString& style, eScaleMode mode);
    eScaleMode GetScaleMode() const { return mScaleMode; }
    const QPixmap& GetPixmap() const { return mPixmap; }

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap mPixmap;
    QList<PictureWords::sWord> mWords;
    eScaleMode mScaleMode = SCALE_MODE_NONE;
    bool mIsIcon = false;
    QString mIconStyle;
};
