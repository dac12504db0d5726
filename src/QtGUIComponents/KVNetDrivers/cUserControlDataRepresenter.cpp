#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"

#include <algorithm>

namespace UserControlDataRepresenterDetail
{
constexpr int cAbsoluteZone = 256;
constexpr int cAbsoluteLastHalfZone = 128;
constexpr int cOffsetZone = 16;
constexpr int cOffsetBase = 0x8000;

UWORD ToWord(int value)
{
    return static_cast<UWORD>(std::clamp(value, 0, 0xFFFF));
}
} // namespace UserControlDataRepresenterDetail

cUserControlDataRepresenter::cUserControlDataRepresenter(cUserControl* control, const char* netObjectName,
                                                         const sRepresentedData* set,
                                                         cExternalControllerManagerBase* manager,
                                                         cUserControl::eContinuousControllerType kind, bool offsetForm,
                                                         cTextDisplay* display)
    : cUserControlDriverWrapper(control, kind)
    , mSet(Usable(set) ? set : nullptr)
    , mOffsetForm(offsetForm)
{
    SetFullRange();
    Init(&gFormatDontInterpret, control, netObjectName, mLower, mUpper, false, nullptr, manager);
    ConnectTextDisplay(display != nullptr || control == nullptr ? display : control->GetTextDisplay());
}

cUserControlDataRepresenter::~cUserControlDataRepresenter() = default;

bool cUserControlDataRepresenter::Usable(const sRepresentedData* set)
{
    if (set != nullptr && set->mCount > 0 && set->mValues != nullptr && set->mTexts != nullptr)
        return true;
    KV_ERR("Represented data set is empty or missing");
    return false;
}

void cUserControlDataRepresenter::ConnectTextDisplay(cTextDisplay* display)
{
    if (display == nullptr)
        return;
    connect(this, &cUserControlDataRepresenter::TextChanged, display, &cTextDisplay::TextChanged);
    emit TextChanged(GetText());
}

int cUserControlDataRepresenter::ControllerValueOfIndex(int index) const
{
    switch (GetKind())
    {
    case cUserControl::DELTA:
        return index;
    case cUserControl::ABSOLUTE:
        return mOffsetForm ? ((index * UserControlDataRepresenterDetail::cOffsetZone) ^
                              UserControlDataRepresenterDetail::cOffsetBase)
                           : index * UserControlDataRepresenterDetail::cAbsoluteZone;
    default:
        return 0;
    }
}

UWORD cUserControlDataRepresenter::GetMin() const
{
    if (Count() == 0)
        return 0;
    return GetKind() == cUserControl::ABSOLUTE && mOffsetForm ? UserControlDataRepresenterDetail::cOffsetBase : 0;
}

UWORD cUserControlDataRepresenter::GetMax() const
{
    const int n = Count();
    if (n == 0)
        return 0;
    switch (GetKind())
    {
    case cUserControl::DELTA:
        return UserControlDataRepresenterDetail::ToWord(n - 1);
    case cUserControl::ABSOLUTE:
        return mOffsetForm
                   ? UserControlDataRepresenterDetail::ToWord(n * UserControlDataRepresenterDetail::cOffsetZone +
                                                              UserControlDataRepresenterDetail::cOffsetBase -
                                                              UserControlDataRepresenterDetail::cOffsetZone)
                   : UserControlDataRepresenterDetail::ToWord(n * UserControlDataRepresenterDetail::cAbsoluteZone -
                                                              UserControlDataRepresenterDetail::cAbsoluteLastHalfZone);
    default:
        return 0;
    }
}

void cUserControlDataRepresenter::SetFullRange()
{
    mLower = GetMin();
    mUpper = GetMax();
}

int cUserControlDataRepresenter::EntryOfValue(UWORD value) const
{
    int entry = 0;
    switch (GetKind())
    {
    case cUserControl::DELTA:
        entry = value;
        break;
    case cUserControl::ABSOLUTE:
        // In the offset form a value below the base would read entry -1.
        entry = mOffsetForm ? (int(value) - UserControlDataRepresenterDetail::cOffsetBase) /
                                  UserControlDataRepresenterDetail::cOffsetZone
                            : value >> 8;
        break;
    default:
        KV_ERR("GetIndex incorectly called for a NON_LINEAR");
        break;
    }
    return std::clamp(entry, 0, std::max(Count() - 1, 0));
}

int cUserControlDataRepresenter::IndexOfData(UWORD data) const
{
    for (int i = 0; i < Count(); ++i)
        if (mSet->mValues[i] == data)
            return i;
    return 0;
}

UWORD cUserControlDataRepresenter::GetValue(UWORD data) const
{
    if (Count() == 0)
        return 0;
    return static_cast<UWORD>(std::clamp(ControllerValueOfIndex(IndexOfData(data)), int(GetMin()), int(GetMax())));
}

int cUserControlDataRepresenter::GetIndex() const
{
    const cKVCCValueInterpreterQObject* interpreter = GetValueInterpreter();
    return EntryOfValue(interpreter != nullptr ? interpreter->GetValue() : mLower);
}

UWORD cUserControlDataRepresenter::GetSelectedData() const
{
    return Count() > 0 ? mSet->mValues[GetIndex()] : 0;
}

QString cUserControlDataRepresenter::GetText() const
{
    return Count() > 0 ? mSet->mTexts[GetIndex()] : QString();
}

bool cUserControlDataRepresenter::DoesRangeMatch(UWORD lower, UWORD upper) const
{
    return lower == mLower && upper == mUpper;
}

bool cUserControlDataRepresenter::IsDataRepresentedWithinBounds(UWORD data) const
{
    for (int i = 0; i < Count(); ++i)
    {
        if (mSet->mValues[i] == data)
        {
            const UWORD value = GetValue(data);
            return value >= mLower && value <= mUpper;
        }
    }
    return false;
}

void cUserControlDataRepresenter::Post(UWORD value)
{
    PostContinuousControllerRangeAndValue(mLower, mUpper, value);
}

void cUserControlDataRepresenter::EmitTextOf(UWORD value)
{
    if (Count() > 0)
        emit TextChanged(mSet->mTexts[EntryOfValue(value)]);
}

void cUserControlDataRepresenter::ValueChanged()
{
    if (Count() == 0)
        return;
    const int i = GetIndex();
    emit SelectedDataChanged(mSet->mValues[i]);
    emit TextChanged(mSet->mTexts[i]);
}

void cUserControlDataRepresenter::SetSelectedData(UWORD data)
{
    Post(std::clamp(GetValue(data), mLower, std::max(mLower, mUpper)));
    ValueChanged();
}

void cUserControlDataRepresenter::SetSelectedDataToMin()
{
    Post(mLower);
    ValueChanged();
}

void cUserControlDataRepresenter::SetSelectedDataToMax()
{
    Post(mUpper);
    ValueChanged();
}

void cUserControlDataRepresenter::SetSelectedDataNoEmit(UWORD data)
{
    const UWORD value = std::clamp(GetValue(data), mLower, std::max(mLower, mUpper));
    Post(value);
    EmitTextOf(value);
}

void cUserControlDataRepresenter::SetDataSet(const sRepresentedData* set)
{
    if (!Usable(set))
        return;
    mSet = set;
    SetFullRange();
    Post(mLower);
    ValueChanged();
}

void cUserControlDataRepresenter::SetDataSet(const sRepresentedData* set, UWORD data)
{
    if (!Usable(set))
        return;
    mSet = set;
    SetFullRange();
    Post(GetValue(data));
    ValueChanged();
}

void cUserControlDataRepresenter::SetDataSetNoEmit(const sRepresentedData* set, UWORD data)
{
    if (!Usable(set))
        return;
    mSet = set;
    SetFullRange();
    const UWORD value = GetValue(data);
    Post(value);
    EmitTextOf(value);
}

void cUserControlDataRepresenter::SetDataSetSameIndex(const sRepresentedData* set)
{
    if (!Usable(set))
        return;
    if (set->mCount != Count())
    {
        KV_ERR("SetDataSetSameIndex but data size is differnt: %d !=  %d", Count(), int(set->mCount));
        return;
    }
    mSet = set;
    ValueChanged();
}

void cUserControlDataRepresenter::SetMinimumDataAndValue(UWORD data)
{
    mLower = GetValue(data);
    Post(mLower);
    ValueChanged();
}

void cUserControlDataRepresenter::SetMinMaxDataAndValue(UWORD minData, UWORD maxData, UWORD data)
{
    mLower = GetValue(minData);
    mUpper = std::max(GetValue(maxData), mLower);
    Post(std::clamp(GetValue(data), mLower, mUpper));
    ValueChanged();
}

void cUserControlDataRepresenter::SetDataSetWithMinAndMaxNoEmit(const sRepresentedData* set, UWORD minData,
                                                                UWORD maxData, UWORD data)
{
    if (!Usable(set))
        return;
    mSet = set;
    mLower = GetValue(minData);
    mUpper = std::max(GetValue(maxData), mLower);
    const UWORD value = std::clamp(GetValue(data), mLower, mUpper);
    Post(value);
    EmitTextOf(value);
}

void cUserControlDataRepresenter::SetDataSetWithMinAndSizeNoEmit(const sRepresentedData* set, UWORD minData, UWORD size,
                                                                 UWORD data)
{
    SetDataSetWithMinAndMaxNoEmit(set, minData, static_cast<UWORD>(minData + size - 1), data);
}

void cUserControlDataRepresenter::SetRangeAndValue(UWORD lower, UWORD upper, UWORD value)
{
    mLower = lower;
    mUpper = upper;
    Post(value);
}
