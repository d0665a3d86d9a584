// The one object through which chart objects draw, in page coordinates, whatever the device.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/graphics/attributes.h"
#include "chart/graphics/device.h"
#include "chart/graphics/geometry.h"
#include "chart/graphics/mapping.h"
#include "chart/graphics/page_settings.h"

namespace zp {

class tStrokeFont;

// Where a text lies on its start point. Without a horizontal flag it ends there; without a vertical one the
// point is on its baseline.
inline constexpr int TXA_LEFT = 0x01;
inline constexpr int TXA_RIGHT = 0x02;
inline constexpr int TXA_CENTRE = 0x04;
inline constexpr int TXA_TOP = 0x10;
inline constexpr int TXA_BOTTOM = 0x20;
inline constexpr int TXA_MIDDLE = 0x40;

struct tPointList {
    std::vector<tPoint> points;
    tPoint reference;  // a hatch line passes through it
    bool closed = true;
};

// A port lasts for one paint, print or export. Coordinates may be anything: what is not finite is not drawn.
class tGraphicsPort {
public:
    // The device must outlive the port.
    tGraphicsPort(const tPageSettings& settings, tDevice& device, const tMapping& mapping = {});
    tGraphicsPort(const tGraphicsPort&) = delete;
    tGraphicsPort& operator=(const tGraphicsPort&) = delete;
    ~tGraphicsPort();

    const tMapping& Mapping() const { return mapping_; }
    bool IsMonochrome() const { return (settings_.flags & PGS_GREYSCALE) != 0; }
    // In page units, the least distance at which the device keeps lines well apart.
    int DeviceTolerance() const;

    // The rectangle cuts lines, and with PGS_CLIPSYMBOLS everything. It never reaches beyond the page, and
    // without a box it is the page. True when it has changed.
    bool SetClipRect(const std::optional<tBox>& box);
    const tBox& GetClipRect() const { return clip_; }
    // The part of the page that the device shows, whatever the clip rectangle, since a symbol may reach
    // beyond that; the clip rectangle where the device has no edges.
    tBox VisibleBox() const;
    // The paper, in page units.
    const tBox& PaperBox() const { return page_; }

    // Lines are collected, so that dashes run on around corners. They reach the device at the end of their
    // path, and before anything else is drawn or changed.
    void BeginPath();
    void EndPath();
    void ClosePath();
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void Line(double x1, double y1, double x2, double y2);
    tPoint GetCurrentPoint() const;

    void SetPenRecord(const tPenRecord& pen);

    // Each shape is filled with the brush and leaves the brush's outline as the current pen.
    void Rectangle(double x1, double y1, double x2, double y2, const tBrushRecord& brush);
    void FillPointList(const tPointList& list, const tBrushRecord& brush);
    // The types are those of tSymbol; the size is the circle's radius.
    void Marker(double x, double y, double size, int type, const tBrushRecord& brush);

    // These draw with the current pen.
    void DrawPointList(const tPointList& list);
    void HatchPolygon(const tPointList& list, int angle, double spacing);

    // An empty face, a size that is not positive and a negative angle keep what is selected.
    void SelectFontRecord(const tFontRecord& font);
    void SetFontAngle(int angle);
    void SetTextAlign(int flags) { textAlign_ = flags; }
    // Whether texts and hatches hide what lies behind them.
    void SetOpaque(bool opaque) { opaque_ = opaque; }

    // About the height of a capital letter.
    double TextHeight() const;
    // Moves along the baseline and across it, both in text heights.
    void MoveRelText(double along, double across);

    // These take texts with escapes. Drawing gives the box covered and moves the current point to the text's
    // end.
    double TextExtent(std::string_view text);
    tBox DrawText(std::string_view text);
    tBox DrawTextAt(double x, double y, std::string_view text);
    // Hides what an opaque text at the current point would hide, without drawing the text.
    void ClearBehindText(std::string_view text);
    // The box that drawing the text at the current point would cover; nothing is drawn.
    tBox TextBox(std::string_view text) const;
    // When opaque, fills the box with the page's background, as the background of a framed text.
    void ClearBox(const tBox& box);
    // Paper and other programs are white, so a page of another colour brings its own where it leaves the
    // screen.
    void FillNonWhiteBackground(const tBox& box);

    // The pictures fill the box. A damaged one is drawn as far as it can be.
    void PlayMetaFile(std::span<const std::uint8_t> metafile, const tBox& box);
    // See DecodeDib for the offset.
    void DrawDib(std::span<const std::uint8_t> dib, std::int64_t bitsOffset, const tBox& box);

    // The sheet of paper as the screen shows it: its background and its edge.
    void DrawPaper();

    // The marks of a selection, drawn over the finished page: a dotted frame with or without its eight
    // handles, or an object drawn once more while the port is highlighting.
    void XorRectangle(const tBox& box, bool withHandles);
    void SetHighlighting(bool on);

private:
    // A stretch of text in one face and size, and a text cut into such runs.
    struct tPlacedRun;
    struct tTextLayout;

    tRgb DeviceColour(tRgb colour) const;
    std::optional<tDevicePen> DevicePen() const;
    tShapeStyle SelectBrush(const tBrushRecord& brush);
    void ApplyClip();
    void Flush();
    void FillPolygon(tPolyline corners, const tDeviceRect& limits, const tShapeStyle& style);
    void FillLargePolygon(const tPointList& list, const tBrushRecord& brush);
    void DrawPolylines(std::span<const tPolyline> lines);

    void SelectFace();
    double FontHeight(bool symbol) const;
    std::pair<double, double> AscentAndDescent() const;
    tDevicePoint AlignmentShift(double width) const;
    double AscentRatio(bool symbol) const;
    tTextLayout LayOut(std::string_view text) const;
    tDeviceFont DeviceFont(const tPlacedRun& run) const;
    const tStrokeFont* StrokeFont(bool symbol) const { return symbol ? strokeSymbols_ : strokeFont_; }
    tDevicePoint FromBaseline(tDevicePoint start, tDevicePoint distance) const;
    tBox BoxOfLayout(const tTextLayout& layout, tDevicePoint start) const;
    void ClearBehind(const tPlacedRun& run, tDevicePoint start);
    void DrawRun(const tPlacedRun& run, tDevicePoint start);
    void DrawRules(double width, tDevicePoint start);
    void SelectTextPen(double width);

    // Points and rectangles of the device's types hold page units here, unless they are said to be mapped.
    tPageSettings settings_;
    tDevice& device_;
    tMapping mapping_;
    tBox page_;
    tBox clip_;
    tDeviceRect reach_;  // the page and its surroundings; nothing beyond reaches the device
    // The same as a clip: without a clip rectangle lines reach as far as shapes and texts do, so that the
    // frame of what lies partly off the paper is drawn wholly, on the screen and in a picture of it.
    tBox unclipped_;
    bool opaque_ = true;
    bool highlighting_ = false;

    tPenRecord pen_;
    tDevicePoint current_;
    std::optional<tDevicePoint> pathStart_;
    std::vector<tPolyline> pending_;  // mapped

    tFontRecord font_;
    int faceStyle_ = 0;  // the font's style, with what the name of its face implies
    bool isSymbolFace_ = false;
    tTypeface typeface_;  // the last face other than Symbol, as is the next
    const tStrokeFont* strokeFont_ = nullptr;
    const tStrokeFont* strokeSymbols_ = nullptr;
    tDevicePoint direction_{1, 0};
    int textAlign_ = 0;
};

}  // namespace zp
