#pragma once

// What the scenes screen's forms ask of the three scene-safes views: the
// recall filter of one scene (a child form of the scene manager), the scope
// of a scene update (a child popup of the update form) and the global safes
// page. The views are made by name through the shell's form makers, so a
// screen built without them simply lacks that view (traced once).

#include "KVNet/Core/KVTypes.h"

#include <functional>

class cDedodUriSceneSafesOrRecallFilter;
class cFormBase;
class cSurfaceSceneSafesOrRecallFilter;
class cTouchScreenForms;
class QWidget;

namespace SceneSafesForms
{
// The names the views' makers are registered under; each is made with the
// asking form as parent.
constexpr char cRecallFilterForm[] = "RecallSceneSafesForm";
constexpr char cUpdateScopePopup[] = "ManualUpdateSafesPopup";
constexpr char cGlobalSafesForm[] = "GlobalSceneSafesForm";
}

// One scene's recall filter, fetched, edited and handed back.
class iRecallFilterForm
{
public:
    virtual ~iRecallFilterForm() = default;
    // The scene number plus one: the view asks the scene client for that
    // scene's filters and shows itself once they arrive.
    virtual void SetScene(UWORD sceneNumberPlusOne) = 0;
    virtual void SetLocked(bool locked) = 0;
    virtual const cDedodUriSceneSafesOrRecallFilter& GetDedodUriSceneSafesOrRecallFilter() const = 0;
    virtual const cSurfaceSceneSafesOrRecallFilter& GetSurfaceSceneSafesOrRecallFilter() const = 0;
    // Called when the view asks to close, with whether to apply its edits.
    std::function<void(bool apply)> mRequestToClose;
};

// The scope of a scene update, chosen cell by cell.
class iUpdateScopePopup
{
public:
    virtual ~iUpdateScopePopup() = default;
    virtual const cDedodUriSceneSafesOrRecallFilter* GetDedodUriSceneSafesOrRecallFilter() const = 0;
    virtual const cSurfaceSceneSafesOrRecallFilter* GetSurfaceSceneSafesOrRecallFilter() const = 0;
    // Called when the popup asks to close.
    std::function<void()> mRequestToClose;
};

namespace SceneSafesForms
{
// The view of that name made by forms with parent, or null (traced) when
// forms is null or has no such maker or the form made is not a T.
template<typename T>
T* Make(const cTouchScreenForms* forms, const char* name, QWidget* parent, cFormBase*& form);
cFormBase* MakeForm(const cTouchScreenForms* forms, const char* name, QWidget* parent);
// A made form of the wrong kind: deleted, traced.
void Discard(cFormBase* form, const char* name);

template<typename T>
T* Make(const cTouchScreenForms* forms, const char* name, QWidget* parent, cFormBase*& form)
{
    form = MakeForm(forms, name, parent);
    T* view = dynamic_cast<T*>(form);
    if (form && !view)
    {
        Discard(form, name);
        form = nullptr;
    }
    return view;
}
}
