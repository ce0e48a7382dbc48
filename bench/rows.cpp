// Filling the colour list with a large job's operations and tools. Each figure is the worse of the two modes.
#include "bench/Figures.h"
#include "bench/RunningPlugin.h"
#include "qvVerifierGui/core/ControllerList.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"

#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>

namespace
{

constexpr int kRounds = 5;
// Each round times each side this often and keeps the shortest time. The small job's fill and the yardstick are short
// and disturbed more easily: they are timed more often.
constexpr int kRuns = 2;
constexpr int kSmallJobRuns = 8;
constexpr int kSmallJob = 200;
constexpr int kLargeJob = 2000;
constexpr int kOperationsPerTool = 10;

using Cells = std::vector<std::vector<CString>>;

host::JobData MakeJob(int operationCount)
{
    host::JobData job;
    for (int index = 0; index < operationCount; ++index)
    {
        const int number = index % (operationCount / kOperationsPerTool) + 1;
        const qvQuorvexTool tool(number, L"Tool " + std::to_wstring(number), host::kFlatEndMill, number, {L"coated"});
        job.operations.push_back({10u * (index + 1), L"Pocket " + std::to_wstring(index), {tool}});
    }
    return job;
}

Cells ReadCells(const CListCtrl& list)
{
    Cells cells(list.GetItemCount());
    for (int row = 0; row < list.GetItemCount(); ++row)
    {
        for (int column = 0; column < list.GetColumnCount(); ++column)
            cells[row].push_back(list.GetItemText(row, column));
    }
    return cells;
}

// The plug-in with a job of that many operations, its colour list in the mode.
class PluginList
{
public:
    PluginList(ColorizationMode mode, int operationCount)
        : m_plugin([&](test::ScriptedHost& host) { host.hostFacade.SetJob(MakeJob(operationCount)); }),
          m_rowCount(operationCount / (mode == ColorizationMode::ToolNumber ? kOperationsPerTool : 1))
    {
        qvVerifierGUIController& controller = Require(GetControllerByIndex(0));
        controller.SetColorizationMode(mode);
        m_list = &controller.GetColorizationList().GetListCtrl();
    }

    double FillSeconds() const
    {
        return bench::Seconds([&] { m_list->DeleteAllItems(); }, [&] { m_list->FillRows(); });
    }

    const CListCtrl& RequireWholeJob() const
    {
        if (m_list->GetItemCount() != m_rowCount)
            throw std::logic_error("rows: the list does not show the whole job");
        return *m_list;
    }

private:
    bench::RunningPlugin m_plugin;
    int m_rowCount;
    qvColorSchemeListCtrl* m_list;
};

// A list view with the style, columns and cells of the plug-in's. Nothing of ours sees its messages: it has no window
// object, and neither has its parent.
class BareListView
{
public:
    explicit BareListView(const CListCtrl& model) : m_cells(ReadCells(model))
    {
        const RECT size = model.GetClientRect();
        m_parent = ::CreateWindowA(WC_STATICA, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        m_list = ::CreateWindowA(WC_LISTVIEWA, "", model.GetStyle(), 0, 0, size.right, size.bottom, m_parent, nullptr,
                                 nullptr, nullptr);
        ListView_SetExtendedListViewStyle(m_list, model.GetExtendedStyle());
        for (int index = 0; index < model.GetColumnCount(); ++index)
        {
            LVCOLUMNA column{};
            column.mask = LVCF_WIDTH;
            column.cx = model.GetColumnWidth(index);
            ListView_InsertColumn(m_list, index, &column);
        }
    }

    ~BareListView() { ::DestroyWindow(m_parent); }
    BareListView(const BareListView&) = delete;
    BareListView& operator=(const BareListView&) = delete;

    double FillSeconds() const
    {
        return bench::Seconds([&] { ListView_DeleteAllItems(m_list); }, [&] { Fill(); });
    }

private:
    void Fill() const
    {
        for (int row = 0; row < std::ssize(m_cells); ++row)
        {
            LVITEMA item{};
            item.iItem = row;
            ListView_InsertItem(m_list, &item);
            for (int column = 0; column < std::ssize(m_cells[row]); ++column)
            {
                if (!m_cells[row][column].empty())
                    ListView_SetItemText(m_list, row, column, const_cast<char*>(m_cells[row][column].c_str()));
            }
            ListView_SetCheckState(m_list, row, TRUE);
        }
    }

    Cells m_cells;
    HWND m_parent;
    HWND m_list;
};

struct ModeFigures
{
    bench::Ratios overBare;
    bench::Ratios growth;
};

// A round of one mode: a plug-in with the small job, then one with the large job and a bare list view beside it; or
// the other way round. The two plug-ins cannot live at once, so each is timed in turns with the same yardstick, a bare
// list view with the small job's rows: the growth is (large / yardstick) / (small / yardstick).
void TimeRound(ColorizationMode mode, bool smallFirst, const BareListView& yardstick, ModeFigures& figures)
{
    const auto best = [](double& seconds, double run) { seconds = std::min(seconds, run); };
    constexpr double kNone = std::numeric_limits<double>::infinity();
    double small = kNone;
    double yardstickBesideSmall = kNone;
    double large = kNone;
    double bare = kNone;
    double yardstickBesideLarge = kNone;
    const auto timeSmall = [&] {
        const PluginList list(mode, kSmallJob);
        for (int run = 0; run < kSmallJobRuns; ++run)
        {
            best(small, list.FillSeconds());
            best(yardstickBesideSmall, yardstick.FillSeconds());
        }
        list.RequireWholeJob();
    };
    const auto timeLarge = [&] {
        const PluginList list(mode, kLargeJob);
        const BareListView bareList(list.RequireWholeJob());
        for (int run = 0; run < kRuns; ++run)
        {
            best(large, list.FillSeconds());
            best(bare, bareList.FillSeconds());
            for (int yardstickRun = 0; yardstickRun < kSmallJobRuns / kRuns; ++yardstickRun)
                best(yardstickBesideLarge, yardstick.FillSeconds());
        }
        list.RequireWholeJob();
    };
    if (smallFirst)
    {
        timeSmall();
        timeLarge();
    }
    else
    {
        timeLarge();
        timeSmall();
    }
    figures.overBare.Add(large, bare);
    figures.growth.Add(large / yardstickBesideLarge, small / yardstickBesideSmall);
}

} // namespace

int main()
{
    constexpr ColorizationMode kModes[] = {ColorizationMode::OperationNumber, ColorizationMode::ToolNumber};
    ModeFigures figures[std::size(kModes)];
    std::vector<std::unique_ptr<BareListView>> yardsticks;
    for (const ColorizationMode mode : kModes)
        yardsticks.push_back(std::make_unique<BareListView>(PluginList(mode, kSmallJob).RequireWholeJob()));
    for (int round = 0; round < kRounds; ++round)
    {
        for (std::size_t mode = 0; mode < std::size(kModes); ++mode)
            TimeRound(kModes[mode], round % 2 == 0, *yardsticks[mode], figures[mode]);
    }

    double overBare = 0;
    double growth = 0;
    for (const ModeFigures& mode : figures)
    {
        overBare = std::max(overBare, mode.overBare.Median());
        growth = std::max(growth, mode.growth.Median());
    }
    bench::Report("rows-vs-listview", overBare, 2);
    bench::Report("rows-growth", growth, 15);
}
