/*
 * Keeps an owned, ordered list of child objects and passes operations such as state changes, sheet
 * renames and hit collection down to them. The order of the list is the order of drawing, so
 * inserting and moving decide what covers what. A child points to this drawing as its owner for as
 * long as it is in the list.
 */
#include "chart/objects/drawing.h"

#include <algorithm>
#include <utility>

#include "engine/base/host.h"

namespace zp {
namespace {

// A page holds whatever a chart does, because that is where a paste lands while there is no current chart.
bool CanHold(tTypeId holder, tTypeId child) {
    // The default lets a type into any holder, so a new type that needs a restriction has to be
    // named here.
    switch (child) {
    case tTypeId::Chart: return holder == tTypeId::ChartPage;
    case tTypeId::ChartPage:
    case tTypeId::PlotArea:
    case tTypeId::AxisCaption:
    case tTypeId::AxisLabels: return false;
    default: return true;
    }
}

}  // namespace

// The holder's type is a parameter because a virtual GetTypeId called on this object from here
// would not reach the override of the derived type.
tDrawing::tDrawing(tInStream& in, tTypeId holder) : tChartObject(in) {
    children_ = in.GetCollection<tChartObject>(shape_);
    for (const auto& child : children_) {
        const tTypeId id = child->GetTypeId();
        if (!CanHold(holder, id)) in.Fail(tStreamStatus::UnknownType, static_cast<int>(id));
        child->SetOwner(this);
    }
}

tDrawing::tDrawing(const tDrawing& source) : tChartObject(source) {
    // The shape is not copied from the source. The limit follows from the children: 7 of them with
    // a delta of 5 give 12.
    shape_.limit = static_cast<int>(source.children_.size()) + shape_.delta;
    for (const auto& child : source.children_) children_.emplace_back(child->Clone())->SetOwner(this);
}

void tDrawing::Store(tOutStream& out) const {
    tChartObject::Store(out);
    out.PutCollection(children_, shape_);
}

// Looks at direct children only, whereas CountType goes down through nested drawings.
tChartObject* tDrawing::FirstOfType(tTypeId id) const {
    const auto found = std::ranges::find(children_, id, &tChartObject::GetTypeId);
    return found == children_.end() ? nullptr : found->get();
}

tChartObject* tDrawing::Insert(std::unique_ptr<tChartObject> child) {
    if (!child) return nullptr;
    const tTypeId id = child->GetTypeId();
    // A refused child is destroyed on return, since the pointer was taken by value.
    if (!CanHold(GetTypeId(), id)) {
        ErrorBox("This item cannot own that object.");
        return nullptr;
    }

    // The children keep the order of their types, and among those of one type the newest comes first. A
    // picture is the exception: a new one is drawn on top of every picture before it, so that it can be seen.
    const auto isPicture = [](tTypeId type) {
        return type == tTypeId::BitmapPicture || type == tTypeId::MetaFilePicture;
    };
    child->SetOwner(this);
    SetModified();
    // With children of types 2, 5, 5 and 8, a new 5 goes to index 1. The list may be out of type
    // order after MoveChild, and then the first match still decides.
    const auto place = std::ranges::find_if(children_, [&](const auto& other) {
        const tTypeId type = other->GetTypeId();
        return isPicture(id) ? type > tTypeId::MetaFilePicture : type >= id;
    });
    return children_.insert(place, std::move(child))->get();
}

void tDrawing::Free(tChartObject* child) {
    if (child == this) {
        // The returned pointers are dropped at once, here and in the branch below, and that is
        // what destroys the children.
        ReleaseAll();
    } else if (child && !Release(child)) {
        ErrorBox("tDrawing.Free: object not in owners collection.");
    }
}

std::unique_ptr<tChartObject> tDrawing::Release(tChartObject* child) {
    const int index = IndexOf(child);
    if (index < 0) return nullptr;

    // Moved out first, because erasing the entry would otherwise destroy the child.
    auto released = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    released->SetOwner(nullptr);
    SetModified();
    return released;
}

tDrawing::tChildren tDrawing::ReleaseAll() {
    for (const auto& child : children_) child->SetOwner(nullptr);
    SetModified();
    return std::exchange(children_, {});
}

void tDrawing::ForgetStoredLayout() {
    tChartObject::ForgetStoredLayout();
    for (const auto& child : children_) child->ForgetStoredLayout();
}

int tDrawing::CountType(tTypeId id) const {
    int count = tChartObject::CountType(id);
    for (const auto& child : children_) count += child->CountType(id);
    return count;
}

int tDrawing::IndexOf(const tChartObject* child) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& own) { return own.get() == child; });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

bool tDrawing::BringToFront(tChartObject* child) {
    return MoveChild(child, static_cast<int>(children_.size()) - 1);
}

bool tDrawing::SendToBack(tChartObject* child) {
    return MoveChild(child, 0);
}

// `to` is the index after the move. With A B C D, moving B to 3 first leaves A C D and then gives
// A C D B.
bool tDrawing::MoveChild(const tChartObject* child, int to) {
    const int from = IndexOf(child);
    if (from < 0 || from == to) return false;

    auto moved = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + to, std::move(moved));
    SetModified();
    return true;
}

void tDrawing::RenameSheet(std::string_view oldName, std::string_view newName) {
    for (const auto& child : children_) child->RenameSheet(oldName, newName);
}

void tDrawing::SetState(int state, bool on) {
    tChartObject::SetState(state, on);
    // Bits outside OBJ_PASSED_ON stay with this object and do not reach the children.
    if (const int passedOn = state & OBJ_PASSED_ON) {
        for (const auto& child : children_) child->SetState(passedOn, on);
    }
}

void tDrawing::CollectHits(tHitList& hits, tPoint point, bool all) {
    tChartObject::CollectHits(hits, point, all);
    CollectChildHits(hits, point, all);
}

void tDrawing::CollectChildHits(tHitList& hits, tPoint point, bool all) {
    // Unless all are wanted, a point outside the drawing skips its children, even one that reaches
    // beyond it.
    if (!all && !ContainsPoint(point)) return;
    for (const auto& child : children_) child->CollectHits(hits, point, all);
}

bool tDrawing::CanDelete() const {
    return IsEmpty() || ConfirmBox("Delete the whole drawing?");
}

void tDrawing::BroadcastBackground(tRgb background) {
    for (const auto& child : children_) child->AdaptColours(background);
}

}  // namespace zp
