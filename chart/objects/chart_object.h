// The base of everything on a chart page: geometry, permissions, inherited attributes and the stored record.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "chart/graphics/attributes.h"
#include "chart/graphics/geometry.h"
#include "chart/objects/chart_styles.h"
#include "chart/objects/weak_ref.h"
#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"

namespace zp {

class tChart;
class tChartObject;
class tChartPage;
class tDevice;
class tGraphicsPort;
class tHitList;

// States and permissions.
inline constexpr int OBJ_SELECTED = 0x0001;
inline constexpr int OBJ_HIDDEN = 0x0002;
inline constexpr int OBJ_MOVE_X = 0x0004;
inline constexpr int OBJ_MOVE_Y = 0x0008;
inline constexpr int OBJ_SIZE_X = 0x0010;
inline constexpr int OBJ_SIZE_Y = 0x0020;
inline constexpr int OBJ_ROTATE = 0x0040;
inline constexpr int OBJ_FLIP_H = 0x0080;
inline constexpr int OBJ_FLIP_V = 0x0100;
inline constexpr int OBJ_SCALE_FONT = 0x0200;
inline constexpr int OBJ_TRANSPARENT = 0x0400;
inline constexpr int OBJ_BORDER = 0x0800;

inline constexpr int OBJ_MOVE = OBJ_MOVE_X | OBJ_MOVE_Y;
inline constexpr int OBJ_SIZE = OBJ_SIZE_X | OBJ_SIZE_Y;
inline constexpr int OBJ_FLIP = OBJ_FLIP_H | OBJ_FLIP_V;
// The states that an object passes on to everything it owns.
inline constexpr int OBJ_PASSED_ON = OBJ_HIDDEN | OBJ_TRANSPARENT;

// The box that adds nothing to a union.
inline constexpr tBox kEmptyBox = {1e6f, 1e6f, -1e6f, -1e6f};

// How far the box must move to lie on the paper, kPaperClearance clear of its edges. One too large for it
// keeps its left and top edges there.
inline constexpr float kPaperClearance = 200;
tPoint ShiftOntoPaper(const tBox& box, const tBox& paper);
// The same for a box that is too large, but only along the sides that are: none for one that fits, wherever
// it lies. A text at the angle keeps the edge where its reading starts there: the bottom for one that reads
// upwards, the right for one that reads leftwards.
tPoint ShiftOversizeOntoPaper(const tBox& box, const tBox& paper, int angle = 0);

tBox UnionBox(const tBox& a, const tBox& b);

// The object's box, widened to hold whatever it draws beyond it, such as a callout's leader or the symbols
// that overhang a vector's edge: the frame that a picture of it needs. The object is drawn alone, as for a
// copy or an export, with the fonts of the device.
tBox DrawnBox(tChartObject& object, const tDevice& metrics);

// The safe way to remember an object that somebody else owns.
using tObjectRef = tWeakRef<tChartObject>;

struct tSize {
    float width = 0;
    float height = 0;

    bool operator==(const tSize&) const = default;
};

// Lengths are page units, 0.01 mm, with y growing upwards. The owner gives the anchor, the user's moves make
// the offset, and the box is what the object covered when it was last laid out or drawn.
//
// Every operation that stands for a change by the user marks the page modified. The layout setters do not,
// because drawing uses them.
class tChartObject : public tReferable {
public:
    virtual ~tChartObject() = default;

    // Reads the record of any type of chart object; null for another id.
    static std::unique_ptr<tChartObject> Load(tTypeId id, tInStream& in);
    virtual void Store(tOutStream& out) const;
    // A deep copy without an owner.
    virtual std::unique_ptr<tChartObject> Clone() const = 0;

    virtual tTypeId GetTypeId() const = 0;
    virtual std::string GetTypeName() const = 0;

    // The object as one of its own type or of a base; null when it is none.
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

    // States and permissions
    bool HasFlag(int mask) const { return (flags_ & mask) != 0; }
    bool IsSelected() const { return HasFlag(OBJ_SELECTED); }
    bool IsVisible() const { return !HasFlag(OBJ_HIDDEN); }
    bool IsOpaque() const { return !HasFlag(OBJ_TRANSPARENT); }
    bool HasBorder() const { return HasFlag(OBJ_BORDER); }
    bool IsRotatable() const { return HasFlag(OBJ_ROTATE); }
    bool IsMovable() const { return HasFlag(OBJ_MOVE); }
    bool IsResizable() const { return HasFlag(OBJ_SIZE); }
    bool CanFlip(int mask) const { return HasFlag(mask & OBJ_FLIP); }
    virtual void SetState(int state, bool on);
    void Select() { SetState(OBJ_SELECTED, true); }
    void Deselect() { SetState(OBJ_SELECTED, false); }
    // Only a page can be marked unmodified; any other object marks its page modified.
    virtual void SetModified(bool on = true);
    // An object read from a file stores the box and size that it was read with, however it has been drawn
    // since, until its page is changed: drawing alone never changes what a file holds.
    virtual void ForgetStoredLayout() { stored_.reset(); }

    // Owners. A page is its own owner.
    tChartObject* Owner() const { return owner_; }
    void SetOwner(tChartObject* owner) { owner_ = owner; }
    tChartPage* FindRoot() const;
    // The owner, when it is a chart. A pasted axis, vector, legend or title may stand directly on a page.
    tChart* OwnerChart() const;
    // The object itself when it is a chart, else the chart that it is part of.
    tChart* FindChart();

    // Owned objects. Insert gives the child as it now stands, or null, after an error box, for one that
    // cannot stand here.
    virtual tChartObject* Insert(std::unique_ptr<tChartObject> child);
    template <class T, class... Args>
    T* InsertNew(Args&&... args) {
        return static_cast<T*>(Insert(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    virtual void Free(tChartObject* child);
    // Counts the object and all that it owns; tTypeId::Nil stands for any type.
    virtual int CountType(tTypeId id) const;
    virtual int IndexOf(const tChartObject* /*child*/) const { return -1; }
    virtual bool BringToFront(tChartObject* /*child*/) { return false; }
    virtual bool SendToBack(tChartObject* /*child*/) { return false; }
    // Every vector that names the old worksheet, in any case, takes the new name.
    virtual void RenameSheet(std::string_view /*oldName*/, std::string_view /*newName*/) {}

    // Layout
    const tBox& Box() const { return box_; }
    tPoint Anchor() const { return anchor_; }
    tPoint Offset() const { return offset_; }
    tSize Size() const { return size_; }
    float GetLeft() const { return anchor_.x + offset_.x; }
    float GetBottom() const { return anchor_.y + offset_.y; }
    void UpdateBox();
    virtual void SetAnchor(float x, float y);
    virtual void SetOffset(float x, float y);
    virtual void SetSize(float width, float height);
    void SetMaxOffset(float x, float y);
    virtual int GetAngle() const { return 0; }
    virtual void SetAngle(int /*degrees*/) {}

    // Arranging. With snap the edge lands on a whole millimetre. A resize moves the right and top edges.
    virtual void MoveBy(float dx, float dy, bool snap);
    virtual void ResizeBy(float dw, float dh, bool snap);
    virtual void EditPosition();
    virtual void ResetPosition();
    virtual void Rotate(int /*degrees*/) {}
    virtual void Flip(int /*mask*/) {}
    virtual bool CanAlignText() const { return false; }
    virtual void SetAlignment(int /*alignment*/) {}

    // Drawing, which also brings the box up to date.
    virtual void Draw(tGraphicsPort& port) = 0;
    // Where the outline of the selection goes: the box, widened where it would be too thin to see.
    tBox OutlineBox() const;

    // Hit testing
    bool ContainsPoint(tPoint point) const { return PointInBox(point, box_); }
    virtual float DistanceTo(tPoint point) const;
    // Adds the objects under the point, nearest first; with `all`, every object in visiting order.
    virtual void CollectHits(tHitList& hits, tPoint point, bool all);

    // The options dialog. Every Edit operation is true when the user confirmed it.
    virtual bool CanEdit() const { return false; }
    virtual bool Edit() { return false; }
    // May ask the user.
    virtual bool CanDelete() const { return true; }

    // Attributes. An object answers from a record of its own, else its owner does, and in the end the global
    // default. Setting no record means to inherit again; with `broadcast` the children drop theirs.
    virtual bool HasColour() const { return false; }
    virtual bool EditColour() { return false; }
    // Recolours what would clash with a new page background.
    virtual void AdaptColours(tRgb /*background*/) {}

    virtual bool HasFonts() const { return false; }
    virtual bool EditFont();
    virtual bool RevertFonts() { return false; }
    virtual tFontRecord GetFont(tChartFontStyle style) const;
    virtual void SetFont(tChartFontStyle, const std::optional<tFontRecord>&, bool /*broadcast*/) {}
    // With `materialise` an inherited font is scaled too, and becomes the object's own.
    virtual void ScaleFonts(float /*factor*/, bool /*materialise*/) {}

    virtual bool HasPens() const { return false; }
    virtual bool EditPen();
    virtual bool RevertPens() { return false; }
    virtual tPenRecord GetPen(tChartPenStyle style) const;
    virtual void SetPen(tChartPenStyle, const std::optional<tPenRecord>&, bool /*broadcast*/) {}

    virtual bool HasBrushes() const { return false; }
    virtual bool EditBrush();
    virtual tBrushRecord GetBrush() const;
    virtual void SetBrush(const std::optional<tBrushRecord>&) {}

protected:
    static constexpr float kUnlimitedOffset = 1e10f;

    explicit tChartObject(int flags);
    explicit tChartObject(tInStream& in);
    tChartObject(const tChartObject& source);

    // Null for a page and for an object that has not been inserted.
    tChartObject* Parent() const { return owner_ == this ? nullptr : owner_; }

    // The owner's left and bottom, from which free texts and pictures are placed.
    tPoint OwnerCorner() const;

    void SetBox(const tBox& box) { box_ = box; }
    void GrowBox(const tBox& box) { box_ = UnionBox(box_, box); }
    // Takes the box, and its width and height as the size.
    void FitToBox(const tBox& box);
    // With OBJ_BORDER: draws a frame one margin outside the box, which then grows by two margins.
    void DrawBorder(tGraphicsPort& port, const tPenRecord& pen);
    // With OBJ_BORDER, when opaque: hides all that lies within the frame that DrawBorder will draw round the
    // contents. To be called before they are drawn.
    void ClearFrame(tGraphicsPort& port, const tBox& contents) const;
    // The box that DrawBorder leaves round these contents.
    tBox BorderedBox(const tBox& contents) const;

    // Keeps or drops a record of the object's own, and marks the page modified unless there was none and is
    // none. The result tells which.
    template <class Record>
    bool Replace(std::optional<Record>& own, const std::optional<Record>& record) {
        if (!own && !record) return false;
        own = record;
        SetModified();
        return true;
    }

private:
    static constexpr float kMinSide = 1000;

    int flags_ = 0;
    tBox box_ = kEmptyBox;
    tPoint anchor_;
    tPoint offset_;
    tPoint maxOffset_{kUnlimitedOffset, kUnlimitedOffset};
    tSize size_;
    tSize minSize_{kMinSide, kMinSide};
    std::array<std::uint8_t, 16> reserved_{};
    struct tStoredLayout {
        tBox box;
        tSize size;
    };
    std::optional<tStoredLayout> stored_;
    tChartObject* owner_ = nullptr;
};

}  // namespace zp
