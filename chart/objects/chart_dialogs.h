// The one way in which chart objects run their options and attribute dialogs.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/graphics/attributes.h"
#include "chart/objects/chart_styles.h"
#include "dialogs/zpwdlgs.h"

namespace zp {

class tChartObject;

// What the dialog "Edit Text" edits.
struct tTextOptions {
    static constexpr std::size_t kMaxLength = 511;

    std::string text;       // lines end in CR LF
    float lineSpacing = 0;  // in text heights; not negative
    int alignment = 0;      // TXA_LEFT, TXA_CENTRE or TXA_RIGHT
};

// What the dialog "Vector Callout" edits.
struct tCalloutOptions {
    static constexpr std::size_t kMaxLength =
        127;  // for typing; a longer text that is left alone stays whole

    std::string text;
    bool arrow = false;
    int pointNumber = 0;
    std::string vectorName;
    std::vector<std::string> vectorNames;  // to choose from
};

// Each dialog is modal, and changes its argument and answers true only when the user confirms it. Texts are
// Windows-1252. The shell supplies the real dialogs, with ChartPalette as their custom colours; this base
// stands in while there are none, and cancels everything.
class tChartDialogs {
public:
    virtual ~tChartDialogs() = default;

    // Those of the dialogs library. A list is made of ListItem texts.
    virtual bool SelectItem(const std::string& /*caption*/, const std::string& /*items*/, int& /*index*/) {
        return false;
    }
    virtual bool EditAxisOptions(dlg::tAxisOptions&) { return false; }
    virtual bool EditVectorOptions(dlg::tVectorOptions&) { return false; }
    virtual bool EditObjectSize(dlg::tObjectSize&) { return false; }
    virtual bool EditLegend(std::string& /*items*/) { return false; }

    virtual bool EditPen(tPenRecord&) { return false; }
    // Only the pattern and the fill colour.
    virtual bool EditBrush(tBrushRecord&) { return false; }
    virtual bool EditFont(tFontRecord&) { return false; }
    virtual bool ChooseColour(tRgb&) { return false; }

    // One line of at most kMaxTextLength characters.
    virtual bool InputText(const std::string& /*caption*/, const std::string& /*prompt*/,
                           std::string& /*text*/) {
        return false;
    }
    virtual bool EditText(tTextOptions&) { return false; }
    virtual bool EditCallout(tCalloutOptions&) { return false; }
};

// Makes a set of dialogs the current one for as long as this object lives.
class tChartDialogsScope {
public:
    explicit tChartDialogsScope(tChartDialogs& dialogs);
    tChartDialogsScope(const tChartDialogsScope&) = delete;
    tChartDialogsScope& operator=(const tChartDialogsScope&) = delete;
    ~tChartDialogsScope();

private:
    tChartDialogs* previous_;
};

tChartDialogs& ChartDialogs();

// The text and its separator, as an item of a list. A "|" within the text becomes a broken bar.
std::string ListItem(std::string_view text);

// These edit an object's record of one style, which becomes its own; without an object, the global default.
// True when the user confirmed. A record that comes back unchanged is not set, so it stays inherited.
bool EditPenRecord(tChartObject* object, tChartPenStyle style);
bool EditFontRecord(tChartObject* object, tChartFontStyle style);
bool EditBrushRecord(tChartObject* object);

// These first let the user choose one of the styles. `choice` is the index to start from, and remembers it.
bool EditChosenPen(tChartObject& object, std::span<const tStyleInfo<tChartPenStyle>> styles, int& choice);
bool EditChosenFont(tChartObject& object, std::span<const tStyleInfo<tChartFontStyle>> styles, int& choice);

bool ChooseColourDialog(tColour& colour);

}  // namespace zp
