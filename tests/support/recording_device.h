// A device that records what is drawn on it, with font metrics that are the same on every machine.
#pragma once

#include <string>
#include <vector>

#include "chart/graphics/device.h"
#include "chart/graphics/mapping.h"
#include "engine/base/text.h"

namespace zp::test {

// It records with y turned over, so under a port's default mapping everything is in page coordinates.
class tRecordingDevice : public tDevice {
public:
    static constexpr double kAscentRatio = 0.8;
    static constexpr double kCharWidth = 0.5;  // of every character, in font heights

    struct tLine {
        tPolyline points;
        tDevicePen pen;
    };
    struct tShape {
        tPolyline points;  // for an ellipse, the lower left and upper right corners of its bounds
        tShapeStyle style;
    };
    struct tPlacedSymbol {
        tDevicePoint centre;
        tSymbol symbol;
    };
    struct tText {
        tDevicePoint start;
        std::string text;  // one run between escapes
        tDeviceFont font;
    };
    struct tImage {
        tPolyline corners;  // lower left and upper right
        tPixels pixels;
    };

    std::vector<tLine> lines;
    std::vector<tShape> polygons;
    std::vector<tShape> ellipses;
    std::vector<tPlacedSymbol> symbols;
    std::vector<tText> texts;
    std::vector<tImage> images;
    std::vector<std::optional<tDeviceClip>> clips;  // in device units
    std::optional<tDeviceRect> visibleArea;         // none: it shows everything

    std::vector<std::string> Strings() const {
        std::vector<std::string> strings;
        for (const tText& text : texts) strings.push_back(text.text);
        return strings;
    }

    std::optional<tTypeface> FindFace(std::string_view name) const override {
        for (const char* face : {"Arial", "Courier New", "Symbol", "Times New Roman"}) {
            if (SameTextNoCase(name, face)) return tTypeface{face, kAscentRatio};
        }
        return std::nullopt;
    }
    double TextWidth(std::string_view text, const tDeviceFont& font) const override {
        return kCharWidth * font.height * static_cast<double>(text.size());
    }

    void SetClip(const std::optional<tDeviceClip>& clip) override { clips.push_back(clip); }
    std::optional<tDeviceRect> VisibleArea() const override { return visibleArea; }
    void DrawLines(std::span<const tPolyline> drawn, const tDevicePen& pen) override {
        for (const tPolyline& line : drawn) lines.push_back({Upright(line), pen});
    }
    void DrawPolygons(std::span<const tPolyline> drawn, const tShapeStyle& style) override {
        for (const tPolyline& polygon : drawn) polygons.push_back({Upright(polygon), style});
    }
    void DrawEllipse(const tDeviceRect& bounds, const tShapeStyle& style) override {
        ellipses.push_back({Corners(bounds), style});
    }
    void DrawSymbol(tDevicePoint centre, const tSymbol& symbol) override {
        symbols.push_back({{centre.x, -centre.y}, symbol});
    }
    void DrawText(tDevicePoint start, std::string_view text, const tDeviceFont& font) override {
        texts.push_back({{start.x, -start.y}, std::string(text), font});
    }
    void DrawPixels(const tDeviceRect& bounds, const tPixels& pixels) override {
        images.push_back({Corners(bounds), pixels});
    }

private:
    static tPolyline Upright(tPolyline points) {
        for (tDevicePoint& point : points) point.y = -point.y;
        return points;
    }
    static tPolyline Corners(const tDeviceRect& bounds) {
        return Upright({{bounds.left, bounds.bottom}, {bounds.right, bounds.top}});
    }
};

}  // namespace zp::test
