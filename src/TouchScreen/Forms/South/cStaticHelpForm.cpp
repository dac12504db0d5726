/*
 * Lays out a single styled panel that fills the form and stores the help tag in mHelpKey; the
 * first constructor argument is ignored.
 */
#include "TouchScreen/Forms/South/cStaticHelpForm.h"

#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"

#include <QHBoxLayout>

cStaticHelpForm::cStaticHelpForm(const QString&, const QString& helpTag, QWidget* parent)
    : cFormBase(parent)
    , mPanel(new cStyledPanel(this))
{
    // A name that is already set is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cStaticHelpForm"));
    resize(790, 510);
    setWindowTitle(QString());
    auto* main = new QHBoxLayout(this);
    main->setObjectName(QStringLiteral("mMainLayout"));
    main->setSpacing(5);
    main->setContentsMargins(0, 0, 0, 0);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    auto* inner = new QHBoxLayout(mPanel);
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    inner->setSpacing(5);
    inner->setContentsMargins(10, 10, 10, 10);
    main->addWidget(mPanel);
    // The tag goes into the member inherited from cFormBase, where code that knows just the base
    // can find it.
    mHelpKey = helpTag;
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
}
