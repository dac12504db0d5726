#pragma once

// A row of the insert form's source and destination lists: the choice's
// translated text, and the choice itself for the form that lists it.

#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"
#include "ZEMCommon/Audio/eSourceSelection.h"

class cSourcesListItem : public cTextListItem
{
    Q_OBJECT

public:
    cSourcesListItem(eSourceSelection source, QObject* parent);

    // Empty for a value outside the list.
    static QString CreateDescription(eSourceSelection source);

    eSourceSelection GetSourceSelection() const { return mSource; }

private:
    eSourceSelection mSource;
};
