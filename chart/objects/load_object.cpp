// The one place that knows every type of chart object.
#include "chart/objects/axis.h"
#include "chart/objects/axis_texts.h"
#include "chart/objects/callout.h"
#include "chart/objects/chart.h"
#include "chart/objects/chart_page.h"
#include "chart/objects/chart_vector.h"
#include "chart/objects/legend.h"
#include "chart/objects/normal_text.h"
#include "chart/objects/pictures.h"
#include "chart/objects/titles.h"

namespace zp {
namespace {

// Compares the id with each type in turn, and the first match reads itself from the stream. An id
// that matches none gives null, with nothing read here.
template <class First, class... Others>
std::unique_ptr<tChartObject> LoadOneOf(tTypeId id, tInStream& in) {
    if (id == First::kTypeId) return std::make_unique<First>(in);
    // Ends the recursion at the last type, as an empty list could not supply `First`.
    if constexpr (sizeof...(Others) > 0) return LoadOneOf<Others...>(id, in);
    return nullptr;
}

}  // namespace

// A new type must be added to this list, with a kTypeId and a constructor that takes the stream.
std::unique_ptr<tChartObject> tChartObject::Load(tTypeId id, tInStream& in) {
    return LoadOneOf<tChartPage, tChart, tPlotArea, tAxis, tAxisCaption, tAxisLabels, ChartVector, tLegend,
                     tCallout, tMinorTitle, tMajorTitle, tBitmapPicture, tMetaFilePicture, tNormalText>(id,
                                                                                                        in);
}

}  // namespace zp
