// The base of every chart object that shows a text: its alignment, rotation and font.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "chart/objects/chart_object.h"

namespace zp {

struct tPlacedText {
    tPoint place;
    std::string text;
};

class tTextItem : public tChartObject {
public:
    void Store(tOutStream& out) const override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);

    // The TXA_ flags, which place the text on its reference point.
    int Alignment() const { return alignment_; }
    // For layout: the reference point stays and the text moves.
    void SetAlignmentWord(int alignment) { alignment_ = alignment; }
    bool CanAlignText() const override { return true; }
    // For the user: the text stays and the reference point moves.
    void SetAlignment(int alignment) override;

    // The layout sets the angle, and the user's rotations are added to it.
    int GetAngle() const override { return angle_ + angleDelta_; }
    void SetAngle(int degrees) override { angle_ = degrees; }
    void Rotate(int degrees) override;
    void ResetPosition() override;

    // Draws the text as one line, with its border.
    void Draw(tGraphicsPort& port) override;
    // The box that drawing it as one line would now cover, with its border; nothing is drawn.
    tBox MeasuredBox(tGraphicsPort& port) const;
    // At its next drawing the text moves as far as it takes to lie wholly on the paper, as if the user had
    // moved it there: for the command that makes it, which draws it at once.
    void LandOnPaper() { landOnPaper_ = true; }

    bool CanEdit() const override { return true; }
    bool Edit() override;

    bool HasColour() const override { return true; }
    bool EditColour() override;
    void AdaptColours(tRgb background) override;

    bool HasFonts() const override { return true; }
    bool EditFont() override;
    bool RevertFonts() override { return Replace(font_, {}); }
    std::optional<tFontRecord> OwnFont(tChartFontStyle style) const;
    tFontRecord GetFont(tChartFontStyle style) const override;
    void SetFont(tChartFontStyle style, const std::optional<tFontRecord>& font, bool broadcast) override;
    void ScaleFonts(float factor, bool materialise) override;

protected:
    tTextItem(tChartFontStyle fontStyle, std::string_view text);
    explicit tTextItem(tInStream& in);

    // Gives the port the item's font, angle, alignment and background.
    void SelectTextStyle(tGraphicsPort& port) const;
    // Draws the texts in the selected style, and takes what they cover as the box.
    void DrawTexts(tGraphicsPort& port, std::span<const tPlacedText> texts);
    // Makes the item stand upright and centred above its reference point, as titles and callouts do.
    void MakeHeading();
    // The point to which the anchor is relative.
    virtual tPoint Origin() const { return {}; }
    // Whether the owner places the item on each drawing.
    virtual bool IsPlacedByOwner() const { return false; }
    // Moves the contents, the box that the text would cover within its border, as the paper asks, and gives
    // the distance. Drawing leaves every text where its owner and the user put it, unless it is larger than
    // the paper: then it is drawn from the margin at its start, so that its start can be read, but its place
    // is kept. Only after LandOnPaper does the text move, once, as far as brings it wholly onto the paper.
    tPoint PlaceOnPaper(tBox& contents, const tBox& paper);
    tPoint ReferencePoint() const;
    // A solid line in the colour of the text.
    virtual tPenRecord BorderPen() const;

private:
    int alignment_;
    tChartFontStyle fontStyle_;
    int angle_ = 0;
    int angleDelta_ = 0;
    std::optional<tFontRecord> font_;
    std::string text_;
    bool landOnPaper_ = false;
};

}  // namespace zp
