#pragma once

// A form with no content of its own, only a panel, over which the help
// viewer shows the bubbles of its help tag.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cStyledPanel;

class cStaticHelpForm : public cFormBase
{
    Q_OBJECT

public:
    // text: unused; helpTag: the tag whose bubbles show over the form.
    cStaticHelpForm(const QString& text, const QString& helpTag, QWidget* parent);

    cStyledPanel* Panel() const { return mPanel; }

private:
    cStyledPanel* mPanel;
};
