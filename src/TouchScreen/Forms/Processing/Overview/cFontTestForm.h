#pragma once

// A diagnostic form, opened by no screen: three font sample pages side by
// side, each starting in the touch screen's caption style, so that the
// touch screen's fonts can be compared. The pages keep their places (in
// pixels, unscaled) whatever size the form is given.
//
// GUI thread.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <array>

class cFontTestWidget;

class cFontTestForm : public cFormBase
{
    Q_OBJECT

public:
    explicit cFontTestForm(QWidget* parent);

    cFontTestWidget* GetPage(int index) const { return mFontTestWidgets.at(size_t(index)); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateUI();

    std::array<cFontTestWidget*, 3> mFontTestWidgets{};
};
