/*
 * Creates the widgets of the shared setup page by hand at fixed design-pixel positions: a top
 * strip with the title and the meta tab bar, and the sub tab widget below it. Each widget hangs
 * from the form or from the strip, so Qt deletes them with the form and the members here are plain
 * pointers. setupUi is meant for one call per form, since each call creates a new set of widgets.
 */
#include "TouchScreen/Forms/Setup/Pages/cTabbedFormLayout.h"

#include "ZEMQtGUIComponents/Forms/cTitleToolbar.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

void Ui_cTabbedForm::setupUi(QWidget* form)
{
    // A name the caller has already given is kept.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cTabbedForm"));
    form->resize(800, 598);
    form->setAutoFillBackground(false);
    form->setStyleSheet(QStringLiteral("color: rgb(208,208,208);\nbackground-color: transparent;"));

    mTabWidget = new cTabWidget(form);
    mTabWidget->setObjectName(QStringLiteral("mTabWidget"));
    // The strip ends at y 42 and this starts at 48, leaving a gap of 6; it ends at 48 + 542 = 590,
    // inside the form's 598.
    mTabWidget->setGeometry(10, 48, 770, 542);

    layoutWidget = new QWidget(form);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(0, 0, 801, 42);
    auto* row = new QHBoxLayout(layoutWidget);
    row->setContentsMargins(0, 0, 0, 0);

    auto* titleBox = new QVBoxLayout();
    titleBox->setSpacing(0);
    mTitleToolbar = new cTitleToolbar(layoutWidget);
    mTitleToolbar->setObjectName(QStringLiteral("mTitleToolbar"));
    mTitleToolbar->setFixedWidth(115);
    mTitleToolbar->setMinimumHeight(36);
    titleBox->addWidget(mTitleToolbar);
    // The expanding spacer takes up spare height, which keeps the toolbar at the top of the strip.
    titleBox->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addLayout(titleBox);

    auto* metaBox = new QVBoxLayout();
    metaBox->setSpacing(0);
    metaBox->setContentsMargins(0, 1, 0, 0);
    mMetaTabWidget = new cMetaTabWidget(layoutWidget);
    mMetaTabWidget->setObjectName(QStringLiteral("mMetaTabWidget"));
    mMetaTabWidget->setMinimumHeight(36);
    mMetaTabWidget->setStyleSheet(QStringLiteral("background-color:darkred;"));
    metaBox->addWidget(mMetaTabWidget);
    metaBox->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Stretch 1 favours the meta tab bar when the row shares out its width, as the trailing spacer
    // has stretch 0.
    row->addLayout(metaBox, 1);

    row->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}
