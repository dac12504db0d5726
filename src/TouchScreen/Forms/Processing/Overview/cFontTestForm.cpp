/*
 * Creates the sample pages once in the constructor and gives them their fixed geometry on each
 * resize event.
 */
#include "TouchScreen/Forms/Processing/Overview/cFontTestForm.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "ZEMQtGUIComponents/Styles/cFontTestWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

namespace FontTestFormDetail
{
constexpr int cCaptionStyle = 14;
// One left edge for each page; the count must match the size of mFontTestWidgets. With a width of
// 250 the pages are 10 apart: 10 + 250 + 10 = 270.
constexpr int cPageX[] = {10, 270, 530};
} // namespace FontTestFormDetail

cFontTestForm::cFontTestForm(QWidget* parent)
    : cFormBase(parent)
{
    setObjectName(QStringLiteral("FontTestForm"));
    CreateUI();
}

void cFontTestForm::CreateUI()
{
    using namespace FontTestFormDetail;
    for (int index = 0; index < int(mFontTestWidgets.size()); ++index)
        mFontTestWidgets[size_t(index)] = new cFontTestWidget(
            index, this, this, cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(cCaptionStyle));
}

void cFontTestForm::resizeEvent(QResizeEvent* event)
{
    using namespace FontTestFormDetail;
    // The pages already exist here, since CreateUI runs in the constructor.
    cFormBase::resizeEvent(event);
    for (int index = 0; index < int(mFontTestWidgets.size()); ++index)
        mFontTestWidgets[size_t(index)]->setGeometry(cPageX[index], 10, 250, 540);
}
