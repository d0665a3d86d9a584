// Keeps the range, the intervals and the tick counts of an axis consistent while the user edits them.
#pragma once

#include "dialogs/zpwdlgs.h"

namespace zp::dlg {

// The intervals follow from the ends and the tick counts. Setting an end, the major ticks or their interval
// switches automatic scaling off.
class tScaleEditor {
public:
    static constexpr int kMaxMajorTicks = 100;
    static constexpr int kMaxMinorTicks = 50;

    // Brings an automatic scale up to date with the data, and leaves any other as it is.
    explicit tScaleEditor(tAxisOptions& options);

    bool IsLatitude() const { return Has(tAxisOptions::kLatitude) && !IsLogarithmic(); }
    bool IsLogarithmic() const { return Has(tAxisOptions::kLogarithmic); }
    bool IsAutomatic() const { return !Has(tAxisOptions::kManualScale) || IsLatitude(); }
    double MajorInterval() const;
    double MinorInterval() const;

    // To be called when the flag of the scale type or a tick count has been changed. A logarithmic scale of
    // too many decades falls back to a linear one.
    void OnTypeChanged();
    void OnMajorTicksChanged();
    void OnMinorTicksChanged() { StoreIntervals(); }

    // A latitude scale stays automatic.
    void SetAutomatic(bool on);
    void SetMinorInterval(double interval);

    // These change nothing when the scale's length would overflow or vanish, and say which. An end that is
    // set to the other one pushes that away.
    enum class tEnds { Taken, TooWide, TooNarrow };
    tEnds SetMinimum(double minimum);
    tEnds SetMaximum(double maximum);
    tEnds SetMajorInterval(double interval);

private:
    bool Has(std::uint32_t flag) const { return (options_.flags & flag) != 0; }
    void SetFlag(std::uint32_t flag, bool on);
    int MajorParts() const;
    tEnds SetEnds(double minimum, double maximum);
    void AutoScale();
    void CountDecades();
    void StoreIntervals();

    tAxisOptions& options_;
};

}  // namespace zp::dlg
