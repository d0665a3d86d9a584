/*
 * Keeps an axis together with its optional caption and labels, which it owns, stores and copies,
 * and to which it passes state changes, hit tests and fonts. Scaling runs in passes that reach
 * into other axes' settings: ResetRange for all axes, then WidenRange for the vectors, then
 * AutoScale for all, then Scale. Own pens lie here and own fonts in the texts; where none is set,
 * the getters of tChartObject answer.
 */
#include "chart/objects/axis.h"

#include <algorithm>
#include <span>

#include "chart/objects/chart.h"
#include "chart/objects/chart_dialogs.h"
#include "chart/objects/stored_fields.h"
#include "engine/base/host.h"

namespace zp {
namespace {

template <class T>
std::unique_ptr<T> CopyOf(const std::unique_ptr<T>& object) {
    return object ? std::make_unique<T>(*object) : nullptr;
}

// The cast is unchecked, so callers first test the type with As.
template <class T>
std::unique_ptr<T> Downcast(std::unique_ptr<tChartObject> object) {
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

}  // namespace

tAxis::tAxis(const tAxisSettings& settings, bool withLabels, std::string_view caption)
    : tChartObject((settings.IsVertical() ? OBJ_MOVE_X : OBJ_MOVE_Y) | OBJ_FLIP | OBJ_SCALE_FONT),
      settings_(settings) {
    if (!caption.empty()) caption_ = std::make_unique<tAxisCaption>(caption);
    if (withLabels) labels_ = std::make_unique<tAxisLabels>();
    AdoptTexts();
}

// Members are initialised in the order of their declaration, which is also the order in which
// Store writes them. Moving a field in the class would change how files are read.
tAxis::tAxis(tInStream& in)
    : tChartObject(in),
      settings_(tAxisSettings::Read(in)),
      number_(in.ReadI16()),
      caption_(in.Get<tAxisCaption>()),
      labels_(in.Get<tAxisLabels>()) {
    for (auto& pen : pens_) pen = GetOwnRecord<tPenRecord>(in);
    // Braces fix the evaluation from left to right, so the four distances are read as Store writes
    // them.
    spacing_ = {in.ReadSingle(), in.ReadSingle(), in.ReadSingle(), in.ReadSingle()};
    AdoptTexts();
}

tAxis::tAxis(const tAxis& source)
    : tChartObject(source),
      settings_(source.settings_),
      number_(source.number_),
      caption_(CopyOf(source.caption_)),
      labels_(CopyOf(source.labels_)),
      pens_(source.pens_),
      spacing_(source.spacing_) {
    AdoptTexts();
}

void tAxis::Store(tOutStream& out) const {
    tChartObject::Store(out);
    settings_.Store(out);
    out.WriteI16(number_);
    out.Put(caption_.get());
    out.Put(labels_.get());
    for (const auto& pen : pens_) PutOwnRecord(out, pen);
    for (const float distance : {spacing_.gapX, spacing_.gapY, spacing_.major, spacing_.minor}) {
        out.WriteSingle(distance);
    }
}

std::string tAxis::Name() const {
    return caption_ && !caption_->GetText().empty() ? caption_->GetText() : "Axis " + std::to_string(number_);
}

std::vector<tTextItem*> tAxis::Texts() const {
    std::vector<tTextItem*> texts;
    if (caption_) texts.push_back(caption_.get());
    if (labels_) texts.push_back(labels_.get());
    return texts;
}

tTextItem* tAxis::TextOfStyle(tChartFontStyle style) const {
    if (style == tChartFontStyle::AxisLabels) return labels_.get();
    return style == tChartFontStyle::AxisCaption ? caption_.get() : nullptr;
}

// Each constructor ends with this, since new, read or copied texts must have this axis as their
// owner.
void tAxis::AdoptTexts() {
    for (tTextItem* text : Texts()) text->SetOwner(this);
}

tChartObject* tAxis::Insert(std::unique_ptr<tChartObject> child) {
    // Taken before the move, which empties child. A child of a wrong type is destroyed on return,
    // as are the caption or labels that a good one replaces.
    tChartObject* inserted = child.get();
    if (child && child->As<tAxisCaption>()) {
        caption_ = Downcast<tAxisCaption>(std::move(child));
    } else if (child && child->As<tAxisLabels>()) {
        labels_ = Downcast<tAxisLabels>(std::move(child));
    } else {
        ErrorBox("tAxis.Insert: bad pointer");
        return nullptr;
    }
    inserted->SetOwner(this);
    SetModified();
    return inserted;
}

void tAxis::Free(tChartObject* child) {
    // Null would otherwise match an absent caption and count as a change.
    if (!child) return;
    if (child == caption_.get()) {
        caption_.reset();
    } else if (child == labels_.get()) {
        labels_.reset();
    } else {
        return ErrorBox("tAxis.Free: bad pointer");
    }
    SetModified();
}

void tAxis::ForgetStoredLayout() {
    tChartObject::ForgetStoredLayout();
    for (tTextItem* text : Texts()) text->ForgetStoredLayout();
}

int tAxis::CountType(tTypeId id) const {
    int count = tChartObject::CountType(id);
    for (const tTextItem* text : Texts()) count += text->CountType(id);
    return count;
}

tAxis* tAxis::CopiedAxis() const {
    const tChart* chart = OwnerChart();
    return chart && settings_.copyOf != 0 ? chart->FindAxis(settings_.copyOf) : nullptr;
}

tAxis* tAxis::CopiedAxisOrLog() const {
    tAxis* source = CopiedAxis();
    // A handle that leads to no axis is logged; 0 means that nothing is copied and stays silent.
    if (!source && settings_.copyOf != 0) LogMessage("tAxis.Scale: axis handle error.");
    return source;
}

// This axis, the one that it copies, and so on. Pasted axes can come to copy each other in a ring.
std::vector<tAxis*> tAxis::CopyChain() {
    std::vector<tAxis*> chain;
    // If axis 3 copies 2 and 2 copies 1, the chain of 3 is 3, 2, 1; if 1 and 2 copy each other,
    // that of 1 is 1, 2. It holds at least this axis, so back() in Scale has an element.
    for (tAxis* axis = this; axis && std::ranges::count(chain, axis) == 0; axis = axis->CopiedAxis()) {
        chain.push_back(axis);
    }
    return chain;
}

void tAxis::ResetRange() {
    settings_.usedByVectors = false;
    // A fixed scale keeps its data range here; other axes fall back to 0 to 1 until a vector
    // comes.
    if (settings_.Has(AX_FIXED_SCALE)) return;
    settings_.dataMinimum = 0;
    settings_.dataMaximum = 1;
}

void tAxis::WidenRange(double minimum, double maximum) {
    for (tAxis* axis : CopyChain()) {
        tAxisSettings& range = axis->settings_;
        // The first vector replaces the range instead of joining what ResetRange left: after 0 to
        // 1, a vector from 5 to 8 gives 5 to 8, and one from 2 to 6 then gives 2 to 8.
        range.dataMinimum = range.usedByVectors ? std::min(range.dataMinimum, minimum) : minimum;
        range.dataMaximum = range.usedByVectors ? std::max(range.dataMaximum, maximum) : maximum;
        range.usedByVectors = true;
    }
}

void tAxis::AutoScale() {
    settings_.Rescale();
    MapToPage();
}

void tAxis::Scale() {
    if (!CopiedAxisOrLog()) return;
    // Taken from the end of the chain and not from the next axis, which may not have copied its
    // own scale yet. AutoScale must have run there before.
    settings_.CopyScale(CopyChain().back()->settings_);
    MapToPage();
}

void tAxis::MapToPage() {
    const tChart* chart = OwnerChart();
    if (!chart) return;
    if (IsVertical()) {
        settings_.MapToPage(chart->GetBottom(), chart->Size().height);
    } else {
        settings_.MapToPage(chart->GetLeft(), chart->Size().width);
    }
}

void tAxis::CollectHits(tHitList& hits, tPoint point, bool all) {
    // A point outside the axis ends the search for its texts too, unless all is set.
    if (!all && !ContainsPoint(point)) return;
    tChartObject::CollectHits(hits, point, all);
    for (tTextItem* text : Texts()) text->CollectHits(hits, point, all);
}

void tAxis::SetState(int state, bool on) {
    tChartObject::SetState(state, on);
    if ((state & OBJ_PASSED_ON) == 0) return;
    for (tTextItem* text : Texts()) text->SetState(state & OBJ_PASSED_ON, on);
}

void tAxis::ResetPosition() {
    tChartObject::ResetPosition();
    for (tTextItem* text : Texts()) text->ResetPosition();
}

void tAxis::Flip(int mask) {
    if (!CanFlip(mask)) return;
    const int along = IsVertical() ? OBJ_FLIP_V : OBJ_FLIP_H;
    // With both directions in the mask, only the scale is toggled.
    settings_.Toggle((mask & along) != 0 ? AX_INVERT_SCALE : AX_INVERT_LABELS);
    SetModified();
}

bool tAxis::CanDelete() const {
    // Asks only when vectors use this axis and it copies no other.
    return !settings_.usedByVectors || settings_.copyOf != 0 ||
           ConfirmBox("Axis is used for vector scaling. Delete anyway?");
}

void tAxis::AdaptColours(tRgb background) {
    for (tTextItem* text : Texts()) text->AdaptColours(background);
    for (auto& pen : pens_) {
        if (pen) pen->Contrast(background);
    }
}

bool tAxis::EditFont() {
    static int choice = 0;
    return EditChosenFont(*this, std::span(kFontStyles).first(kFontCount), choice);
}

tFontRecord tAxis::GetFont(tChartFontStyle style) const {
    const tTextItem* text = TextOfStyle(style);
    const std::optional<tFontRecord> own = text ? text->OwnFont(style) : std::nullopt;
    return own ? *own : tChartObject::GetFont(style);
}

void tAxis::SetFont(tChartFontStyle style, const std::optional<tFontRecord>& font, bool broadcast) {
    // A font lives in its text, so setting one for an absent caption has no effect.
    if (tTextItem* text = TextOfStyle(style)) text->SetFont(style, font, broadcast);
}

void tAxis::ScaleFonts(float factor, bool materialise) {
    for (tTextItem* text : Texts()) text->ScaleFonts(factor, materialise);
}

bool tAxis::EditPen() {
    static int choice = 0;
    return EditChosenPen(*this, std::span(kPenStyles).first(kPenCount), choice);
}

bool tAxis::RevertPens() {
    bool hadOne = false;
    // With |= every pen is cleared; a short-circuiting || would stop at the first that was set.
    for (auto& pen : pens_) hadOne |= Replace(pen, {});
    return hadOne;
}

tPenRecord tAxis::GetPen(tChartPenStyle style) const {
    // The index is tested first, since a style beyond the axis's own would read past the end of
    // pens_.
    const std::size_t index = StyleIndex(style);
    return index < kPenCount && pens_[index] ? *pens_[index] : tChartObject::GetPen(style);
}

void tAxis::SetPen(tChartPenStyle style, const std::optional<tPenRecord>& pen, bool /*broadcast*/) {
    if (StyleIndex(style) < kPenCount) Replace(pens_[StyleIndex(style)], pen);
}

}  // namespace zp
