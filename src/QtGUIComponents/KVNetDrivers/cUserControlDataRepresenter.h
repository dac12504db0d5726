#pragma once

// A control that picks one entry of a list (a channel, a scene, a stereo
// pair, a ratio) instead of showing a number: the entries are laid out
// along the controller range, the network parameter carries a value from
// which the entry follows, and the selected entry's data value and text
// are reported as signals. GUI thread.

#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"

#include <QString>

class cTextDisplay;

// A represented data set: one data value and one text per entry. Built and
// owned by its provider, never by the representer; at least one entry.
struct sRepresentedData
{
    const UWORD* mValues = nullptr;
    const QString* mTexts = nullptr;
    UWORD mCount = 0;
};

class cUserControlDataRepresenter : public cUserControlDriverWrapper
{
    Q_OBJECT

public:
    // kind DELTA or ABSOLUTE; the offset form only for ABSOLUTE.
    cUserControlDataRepresenter(cUserControl* control, const char* netObjectName, const sRepresentedData* set,
                                cExternalControllerManagerBase* manager, cUserControl::eContinuousControllerType kind,
                                bool offsetForm, cTextDisplay* display);
    ~cUserControlDataRepresenter() override;

    void ConnectTextDisplay(cTextDisplay* display);

    int GetIndex() const;
    UWORD GetSelectedData() const;
    QString GetText() const;
    // The controller value of a data value.
    UWORD GetValue(UWORD data) const;
    UWORD GetMin() const;
    UWORD GetMax() const;
    bool DoesRangeMatch(UWORD lower, UWORD upper) const;
    bool IsDataRepresentedWithinBounds(UWORD data) const;
    UWORD GetCurrentLower() const { return mLower; }
    UWORD GetCurrentUpper() const { return mUpper; }

    // The entry of a controller value, limited to the set.
    int EntryOfValue(UWORD value) const;

    void SetSelectedData(UWORD data);
    void SetSelectedDataToMin();
    void SetSelectedDataToMax();
    void SetSelectedDataNoEmit(UWORD data);

    void SetDataSet(const sRepresentedData* set);
    void SetDataSet(const sRepresentedData* set, UWORD data);
    void SetDataSetNoEmit(const sRepresentedData* set, UWORD data);
    void SetDataSetSameIndex(const sRepresentedData* set);
    void SetMinimumDataAndValue(UWORD data);
    void SetMinMaxDataAndValue(UWORD minData, UWORD maxData, UWORD data);
    void SetDataSetWithMinAndMaxNoEmit(const sRepresentedData* set, UWORD minData, UWORD maxData, UWORD data);
    void SetDataSetWithMinAndSizeNoEmit(const sRepresentedData* set, UWORD minData, UWORD size, UWORD data);
    void SetRangeAndValue(UWORD lower, UWORD upper, UWORD value);

signals:
    void SelectedDataChanged(UWORD SelectedData);
    void TextChanged(QString Text);

protected slots:
    void ValueChanged() override;

private:
    // False (after the trace) for a null or empty set.
    static bool Usable(const sRepresentedData* set);
    int Count() const { return mSet != nullptr ? mSet->mCount : 0; }
    int IndexOfData(UWORD data) const;
    int ControllerValueOfIndex(int index) const;
    void SetFullRange();
    void Post(UWORD value);
    void EmitTextOf(UWORD value);

    const sRepresentedData* mSet = nullptr;
    UWORD mLower = 0;
    UWORD mUpper = 0;
    bool mOffsetForm;
};
