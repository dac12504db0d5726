#pragma once

// The touch screen's progress bar, drawn from three factory pixmaps; it can
// listen to the archive writer directly.

#include "Common/Archive/cArchiveProgressListener.h"

#include <QPixmap>
#include <QProgressBar>

class cProgressBar : public QProgressBar, public cArchiveProgressListener
{
    Q_OBJECT

public:
    // The range is 0 to 255; the bar moves only in steps of at least
    // minimumStep pixels.
    cProgressBar(QWidget* parent, int minimumStep);

    void CreatePixmaps();
    // A total of 0 (an archive of empty files) keeps the value.
    void ProgressUpdate(long long done, long long total) override;
    void Finished() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap mBackground;
    QPixmap mBar;
    QPixmap mEnd;
    bool mPixmapsMade = false;
    int mMinimumStep;
};
