#pragma once

// The layout the three setup pages share, in design pixels: the title and
// the meta tab bar along the top, the sub tab widget under them.

class QWidget;
class cMetaTabWidget;
class cTabWidget;
class cTitleToolbar;

class Ui_cTabbedForm
{
public:
    void setupUi(QWidget* form);

    cTabWidget* mTabWidget = nullptr;
    QWidget* layoutWidget = nullptr;
    cTitleToolbar* mTitleToolbar = nullptr;
    cMetaTabWidget* mMetaTabWidget = nullptr;
};
