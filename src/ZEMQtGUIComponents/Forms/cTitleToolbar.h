#pragma once

// A form's title bar on the graphics factory's "INACTIVE_TITLE" tab
// background, made again for each new size.

#include "ZEMQtGUIComponents/Forms/cToolbarWidget.h"

#include <QPixmap>

class cTitleToolbar : public cToolbarWidget
{
    Q_OBJECT

public:
    explicit cTitleToolbar(QWidget* parent);

protected:
    void CreatePixmaps() override;
    QPixmap GetBackgroundPixmap() const override;

private:
    QPixmap mBackground;
};
