#pragma once

// The frame of the panels that show an effect as plain lists of value boxes
// on two pages (cFXParameterPages): built in the frame's order, reset with
// the program, the drivers deleted before the widgets.

#include "ZEMCommon/TouchScreen/FXUnits/FXParameterPages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <QImage>

#include <memory>

class cFXParameterListControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    // The drivers go first, under one hold of the dispatch lock.
    ~cFXParameterListControlUnit() override;

    void ResetControlUnit() override;
    cFXParameterPages* GetPages() const { return mPages.get(); }

public slots:
    // 0 or 1; another page is refused with a trace.
    void SetParamPageVisible(UBYTE Page);

protected:
    // tapLEDs: the two stepped LEDs of the tap levels as well; format: how
    // the boxes read their types, each type's own format when null.
    cFXParameterListControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, eFXUnitType fxUnitType,
                                bool tapLEDs, const sFXUnitContext& context,
                                cFXParameterPages::FormatRule format = nullptr);
    // The background, then the three build steps and the first page.
    void Build(QImage background);

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();

    std::unique_ptr<cFXParameterPages> mPages;
};
