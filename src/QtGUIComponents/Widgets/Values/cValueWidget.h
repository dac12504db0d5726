#pragma once

// The ready-made value boxes: the ordinary box, a box whose value text is
// padded to a fixed number of digits (so a column of values stays aligned),
// and a slider box whose bar grows from the middle outwards.

#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"

class cValueWidget : public cValueWidgetBase
{
    Q_OBJECT

public:
    explicit cValueWidget(QWidget* parent);
    cValueWidget(const sFontStyle& style, QSize size, eDisplayStyle displayStyle, QWidget* parent);
    cValueWidget(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, eDisplayStyle displayStyle,
                 QWidget* parent);
    cValueWidget(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, sValueWidgetImages* images,
                 QWidget* parent);
    ~cValueWidget() override;

    void Init(const sFontStyle& style, eDisplayStyle displayStyle);
    void Init(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, eDisplayStyle displayStyle,
              sValueWidgetImages* images);
};

class cPaddedValueWidget : public cValueWidgetBase
{
    Q_OBJECT

public:
    explicit cPaddedValueWidget(QWidget* parent);
    cPaddedValueWidget(const sFontStyle& style, QSize size, eDisplayStyle displayStyle, QWidget* parent);
    ~cPaddedValueWidget() override;

    // A negative padding is ignored.
    void SetPadding(int padding, bool truncate);
    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter) override;
    int GetPadding() const { return mPadding; }
    bool GetPaddingFlag() const { return mPaddingFlag; }

private slots:
    void TextChanged(QString Text);

private:
    int mPadding = 0;
    bool mPaddingFlag = false;
};

class cWidthValueWidget : public cValueWidgetBase
{
    Q_OBJECT

public:
    explicit cWidthValueWidget(QWidget* parent);
    ~cWidthValueWidget() override;

    void Init(const sFontStyle& style, eDisplayStyle displayStyle);
    // The bar's rectangle at the last rebuild of the slider pixmap.
    QRectF GetBarRect() const { return mBarRect; }

public slots:
    void UpdateSliderPixmap() override;

private:
    QRectF mBarRect;
};
