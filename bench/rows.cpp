// Filling the colour list with a large job's operations and tools. Each figure is the worse of the two modes.
#include "bench/Figures.h"
#include "bench/RunningPlugin.h"
#include "qvVerifierGui/core/ControllerList.h"
#include "qvVerifierGui/core/qvVerifierGUIController.h"
#include "qvVerifierGui/panels/colorization/qvVrfBarColorizationList.h"

#include <stdexcept>

namespace
{

constexpr int kRuns = 5;
constexpr int kOperationsPerTool = 10;

using Cells = std::vector<std::vector<CString>>;

struct Seconds
{
    double list;
    double bare;
};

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

// Nothing of ours sees this list's messages: it has no window object, and neither has its parent.
double TimeBareListView(const CListCtrl& model, const Cells& cells)
{
    const RECT size = model.GetClientRect();
    const HWND parent = ::CreateWindowA(WC_STATICA, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    const HWND list = ::CreateWindowA(WC_LISTVIEWA, "", model.GetStyle(), 0, 0, size.right, size.bottom, parent,
                                      nullptr, nullptr, nullptr);
    ListView_SetExtendedListViewStyle(list, model.GetExtendedStyle());
    for (int index = 0; index < model.GetColumnCount(); ++index)
    {
        LVCOLUMNA column{};
        column.mask = LVCF_WIDTH;
        column.cx = model.GetColumnWidth(index);
        ListView_InsertColumn(list, index, &column);
    }

    const auto fill = [&] {
        for (int row = 0; row < std::ssize(cells); ++row)
        {
            LVITEMA item{};
            item.iItem = row;
            ListView_InsertItem(list, &item);
            for (int column = 0; column < std::ssize(cells[row]); ++column)
            {
                if (!cells[row][column].empty())
                    ListView_SetItemText(list, row, column, const_cast<char*>(cells[row][column].c_str()));
            }
            ListView_SetCheckState(list, row, TRUE);
        }
    };
    const double seconds = bench::BestSeconds(
        kRuns, [&] { ListView_DeleteAllItems(list); }, fill);
    ::DestroyWindow(parent);
    return seconds;
}

Seconds TimeFill(ColorizationMode mode, int operationCount)
{
    const bench::RunningPlugin plugin(
        [&](test::ScriptedHost& host) { host.hostFacade.SetJob(MakeJob(operationCount)); });
    qvVerifierGUIController& controller = Require(GetControllerByIndex(0));
    controller.SetColorizationMode(mode);
    qvColorSchemeListCtrl& list = controller.GetColorizationList().GetListCtrl();
    const double seconds = bench::BestSeconds(
        kRuns, [&] { list.DeleteAllItems(); }, [&] { list.FillRows(); });

    const Cells cells = ReadCells(list);
    if (std::ssize(cells) != operationCount / (mode == ColorizationMode::ToolNumber ? kOperationsPerTool : 1))
        throw std::logic_error("rows: the list does not show the whole job");
    return {seconds, TimeBareListView(list, cells)};
}

} // namespace

int main()
{
    double overBare = 0;
    double growth = 0;
    for (const ColorizationMode mode : {ColorizationMode::OperationNumber, ColorizationMode::ToolNumber})
    {
        const Seconds smallJob = TimeFill(mode, 200);
        const Seconds largeJob = TimeFill(mode, 2000);
        overBare = std::max(overBare, largeJob.list / largeJob.bare);
        growth = std::max(growth, largeJob.list / smallJob.list);
    }
    bench::Report("rows-vs-listview", overBare, 2);
    bench::Report("rows-growth", growth, 15);
}
