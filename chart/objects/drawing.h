// A chart object that owns a list of others: the base of pages and charts.
#pragma once

#include <memory>
#include <vector>

#include "chart/objects/chart_object.h"

namespace zp {

class tDrawing : public tChartObject {
public:
    using tChildren = std::vector<std::unique_ptr<tChartObject>>;

    // In drawing order: the last one lies on top.
    const tChildren& Children() const { return children_; }
    bool IsEmpty() const { return children_.empty(); }
    template <class T>
    std::vector<T*> ChildrenOfType() const;
    tChartObject* FirstOfType(tTypeId id) const;

    // The child goes before the first one whose type id is not below its own.
    tChartObject* Insert(std::unique_ptr<tChartObject> child) override;
    // Given the drawing itself, it frees every child.
    void Free(tChartObject* child) override;
    // Takes a child out without destroying it; null when it is not a child.
    std::unique_ptr<tChartObject> Release(tChartObject* child);
    tChildren ReleaseAll();

    int CountType(tTypeId id) const override;
    void ForgetStoredLayout() override;
    int IndexOf(const tChartObject* child) const override;
    bool BringToFront(tChartObject* child) override;
    bool SendToBack(tChartObject* child) override;
    void RenameSheet(std::string_view oldName, std::string_view newName) override;

    void Store(tOutStream& out) const override;
    void SetState(int state, bool on) override;
    void CollectHits(tHitList& hits, tPoint point, bool all) override;
    bool CanDelete() const override;

protected:
    explicit tDrawing(int flags) : tChartObject(flags) {}
    // `holder` is the type being read, which decides what its children may be.
    tDrawing(tInStream& in, tTypeId holder);
    tDrawing(const tDrawing& source);

    void BroadcastBackground(tRgb background);
    void CollectChildHits(tHitList& hits, tPoint point, bool all);

private:
    bool MoveChild(const tChartObject* child, int to);

    tChildren children_;
    tCollectionShape shape_;
};

template <class T>
std::vector<T*> tDrawing::ChildrenOfType() const {
    std::vector<T*> found;
    for (const auto& child : children_) {
        if (T* match = child->template As<T>()) found.push_back(match);
    }
    return found;
}

}  // namespace zp
