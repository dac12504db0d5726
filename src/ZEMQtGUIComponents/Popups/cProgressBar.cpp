/*
 * Keeps a 0 to 255 value for an archive's progress and paints it as a picture revealed from the
 * left. ProgressUpdate and Finished set the value and ask for a repaint; paintEvent works out the
 * filled width from it. The pixmaps are made at the widget's size, so each resize makes them anew.
 */
#include "ZEMQtGUIComponents/Popups/cProgressBar.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include <QPainter>

cProgressBar::cProgressBar(QWidget* parent, int minimumStep)
    : QProgressBar(parent)
    , mMinimumStep(minimumStep)
{
    setMaximum(255);
    CreatePixmaps();
}

void cProgressBar::CreatePixmaps()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mBackground = factory->GetCustomWidget(size(), "PROGRESS_BAR_BACKGROUND");
    mBar = factory->GetCustomWidget(size(), "PROGRESS_BAR");
    mEnd = factory->GetCustomWidget(size(), "PROGRESS_BAR_END");
    mPixmapsMade = true;
}

void cProgressBar::ProgressUpdate(long long done, long long total)
{
    if (total == 0)
        return;
    // With a width of 510, value 100 and minimum step 4, half done gives 127 and a step of 54
    // pixels, so the bar moves; 101 would give 2 and wait.
    const qint64 v = static_cast<qint64>(done) * 255 / static_cast<qint64>(total);
    const qint32 step = static_cast<qint32>((v - value()) * width() / 255);
    if (step >= mMinimumStep)
    {
        setValue(static_cast<int>(v));
        cDrawingUtility::Update(this);
    }
}

void cProgressBar::Finished()
{
    // No step test here: a last step shorter than the minimum would leave the bar short.
    setValue(255);
    cDrawingUtility::Update(this);
}

void cProgressBar::resizeEvent(QResizeEvent* event)
{
    QProgressBar::resizeEvent(event);
    CreatePixmaps();
}

void cProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect whole(0, 0, width(), height());
    painter.drawPixmap(whole, mBackground);
    const int fill = maximum() > 0 ? width() * value() / maximum() : 0;
    painter.setClipRect(QRect(0, 0, fill, height()));
    painter.drawPixmap(whole, mBar);
    // The end piece's last column lies at x = fill, just past the bar's clip, which would cut it
    // off.
    painter.setClipRect(whole);
    if (!mEnd.isNull())
        painter.drawPixmap(fill - mEnd.width() + 1, 0, mEnd);
}
