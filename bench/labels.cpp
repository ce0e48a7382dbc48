// What a large gouge report costs in the plug-in, with a view service that only counts.
#include "bench/Figures.h"
#include "bench/RunningPlugin.h"
#include "platform/host_api/qvQuorvexDeviationReport.h"
#include "qvVerifierGui/core/GuiTexts.h"

#include <boost/format.hpp>

#include <cstdlib>

namespace
{

// With an odd count the median is a ratio that was really measured: the third of the five once
// they are sorted.
constexpr int kRounds = 5;
// Each round times each side this often and keeps the shortest time. The small report is disturbed more easily: it is
// timed more often.
constexpr int kRuns = 2;
// Both reports share one clock, but the small one has a tenth of the entries, so one interruption
// is a larger part of its time.
constexpr int kSmallReportRuns = 8;

// What one side wrote, reduced to two sums so that keeping it costs almost nothing beside the work
// being timed. Equal tallies mean as many labels and the same total length, not the same letters.
struct Tally
{
    std::size_t labels = 0;
    std::size_t characters = 0;

    void Add(std::size_t length)
    {
        ++labels;
        characters += length;
    }
    bool operator==(const Tally&) const = default;
};

// Stands in for both the simulation facade and its view service, so labels sent by the plug-in end
// in a counter and no drawing gets into the timing.
class CountingFacade final : public host::Facade, private qvIQuorvexViewService
{
public:
    using Facade::Facade;
    qvIQuorvexViewService& GetViewService() override { return *this; }

    Tally tally;

private:
    void AddLabel(misc::qvstring, mmedia::qvLabelData data, bool, misc::qvstring) override
    {
        tally.Add(data.text.GetLength());
    }
    // Clears the count along with the labels, so the tally covers the labels added since the last
    // removal. The exchange hands back the old tally, which makes the result true only if there
    // was something to remove.
    bool RemoveLabels(misc::qvstring, misc::qvstring) override { return std::exchange(tally, {}).labels > 0; }
    void EnableLabels(misc::qvstring, bool, misc::qvstring) override {}
    void EnableLabels(misc::qvstring, misc::qvstring, bool, misc::qvstring) override {}
    void AddLabelAppearance(misc::qvstring, const mmedia::qvLabelAppearance&) override {}
    void EnableWorkAreaFocus(bool) override {}
    void RenderScene() override {}
};

qvQuorvexDeviationReport MakeReport(std::size_t count)
{
    qvQuorvexDeviationReport report;
    for (std::size_t i = 0; i < count; ++i)
    {
        // The values repeat after 1000 entries, with `along` running from 0 to 369.63. Both report
        // sizes are multiples of 1000, so their labels have the same average length and the growth
        // figure reflects the number of entries alone.
        const float along = 0.37f * static_cast<float>(i % 1000);
        // No deviation rounds to zero: the labels would drop its sign, and the bare formats keep it.
        report.entries.push_back({.deviation = -0.001f * (along + 1),
                                  .position = {along, 80 - along, 0.1f * along},
                                  .operationNumber = 10,
                                  .toolNumber = 5});
    }
    return report;
}

// The same lines by Boost.Format alone, from formats that are parsed once.
Tally FormatOnly(const qvQuorvexDeviationReport& report)
{
    // Parsing happens five times per call, however many entries the report has, so the loop below
    // is left with filling in values and building text.
    const auto parse = [](const misc::qvstring& text) { return boost::wformat(text.GetWString()); };
    auto header = parse(GetGUIText(kTextLabelGouge) + GetGUIText(kTextLabelUnitMetric));
    auto position = parse(GetGUIText(kTextLabelPosition));
    auto deviation = parse(GetGUIText(kTextLabelDeviation));
    auto tool = parse(GetGUIText(kTextLabelTool));
    auto operation = parse(GetGUIText(kTextLabelOperation));

    Tally tally;
    for (const auto& entry : report.entries)
    {
        // The formats are reused without an explicit clear: in Boost.Format the first argument fed
        // after str() drops the previous ones. Each format must therefore be read by str() before
        // the next entry feeds it.
        position % entry.position.x % entry.position.y % entry.position.z;
        deviation % entry.deviation;
        tool % entry.toolNumber;
        operation % entry.operationNumber;
        std::wstring text;
        // The header takes no arguments and gives the same text each time. Each of the five parts
        // is followed by a semicolon, the last one too, and these five characters count in the
        // length compared with the plug-in's.
        for (const boost::wformat* line : {&header, &position, &deviation, &tool, &operation})
            text.append(line->str()).push_back(L';');
        tally.Add(text.size());
    }
    return tally;
}

} // namespace

int main()
{
    test::CallLog log;
    test::ScriptedSimulation simulation(log);
    // The operation number 10 and tool number 5 are the ones that MakeReport writes into its
    // entries. The plug-in's host keeps a plain pointer to this facade, so it is declared before
    // the plug-in and destroyed after it.
    CountingFacade facade(
        simulation, {.operations = {{10, L"Rough", {{5, L"Flat", host::kFlatEndMill, 10}}}}, .machineFileName = {}});
    const bench::RunningPlugin plugin([&](test::ScriptedHost& host) { host.view.facade = &facade; });
    const auto secondsToReport = [&](qvQuorvexDeviationReport& report, int runs) {
        return bench::BestSeconds(
            runs, [&] { facade.Notify([&](host::Facade::Handler& handler) { handler.OnGougeReport(report); }); });
    };

    auto smallReport = MakeReport(10'000);
    auto largeReport = MakeReport(100'000);
    Tally formatted;
    bench::Ratios overFormat;
    bench::Ratios growth;
    for (int round = 0; round < kRounds; ++round)
    {
        // The large report has to be the last one sent in a round: the facade's tally then
        // describes the same report as `formatted`.
        const double smallSeconds = secondsToReport(smallReport, kSmallReportRuns);
        const double largeSeconds = secondsToReport(largeReport, kRuns);
        const double formatSeconds = bench::BestSeconds(kRuns, [&] { formatted = FormatOnly(largeReport); });
        overFormat.Add(largeSeconds, formatSeconds);
        growth.Add(largeSeconds, smallSeconds);
    }
    // A ratio means something only if both sides did the same work. Both tallies should hold
    // 100,000 labels, which relies on the earlier labels being removed before each new report;
    // otherwise the facade's sum would run on over all the reports.
    if (formatted != facade.tally)
    {
        std::puts("labels: the plug-in and the bare formats have not written the same lines");
        return EXIT_FAILURE;
    }

    // The plug-in may take up to twice the time of bare formatting. A missed limit is only
    // printed: the exit code stays zero, unlike for the mismatch above.
    bench::Report("labels-vs-format", overFormat.Median(), 2);
    // Ten times the entries should take about ten times as long. The limit of 12 leaves a fifth
    // for noise, while quadratic growth would come near 100.
    bench::Report("labels-growth", growth.Median(), 12);
}
