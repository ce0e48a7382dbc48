/*
 * Machines one job on the stocks of several views in step and tells the plug-in's handlers and
 * GUIs what happens. Run only sets the status; the cutting is done by repeated calls of Tick, or
 * by RunToEnd in one go, and both pass through Cut and CutNextMove. m_movesDone is the position
 * that the views share, and m_operation follows it through EnterOperation, because PlaceTool reads
 * both. At the end, and at rest when the settings behind them have changed, SendReports compares
 * the stocks with the target and hands the findings to the handlers.
 */
#include "sample_host/stock/JobRun.h"

#include "foundation/errors/qvException.h"
#include "foundation/files/IniFile.h"
#include "platform/host_api/qvQuorvexDeviationReport.h"
#include "platform/host_api/qvQuorvexVerifierGUI.h"
#include "platform/windowing/ScopeExit.h"

#include <algorithm>
#include <limits>

namespace host
{

namespace
{

using Status = qvQuorvexSimulationStatus::Code;

constexpr float kPathPerTick = 30;

// What TestPartDirection answers for a part that nothing holds back.
constexpr float kFree = -1;

JobData Describe(const Job& job, const misc::qvstring& machineFile)
{
    JobData data{{}, machineFile, job.tolerance, 0, job.tolerance};
    for (const JobOperation& operation : job.operations)
    {
        const Cutter& cutter = job.cutters[operation.cutter];
        const std::uint32_t type = cutter.shape == Cutter::Shape::Flat   ? kFlatEndMill
                                   : cutter.shape == Cutter::Shape::Ball ? kBallEndMill
                                                                         : kDrill;
        data.operations.emplace_back(operation.number, operation.comment,
                                     std::vector{qvQuorvexTool(cutter.number, cutter.name, type, 2 * cutter.radius)});
    }
    return data;
}

misc::qvstring VerificationSection(int instance)
{
    return instance == 0 ? misc::qvstring(L"verification") : L"verification" + std::to_wstring(instance);
}

// The verification service's settings that outlast the program.
constexpr std::pair<const wchar_t*, float VerificationSettings::*> kKeptLengths[] = {
    {L"offsetToTarget", &VerificationSettings::offsetToTarget},
    {L"relativeThreshold", &VerificationSettings::relativeThreshold}};
constexpr std::pair<const wchar_t*, bool VerificationSettings::*> kKeptSwitches[] = {
    {L"showForUncut", &VerificationSettings::showForUncut}};

} // namespace

// The job is kept by reference and has to outlive the run. It needs at least one move and one
// operation, since PlaceTool reads both before anything is cut. The facade has to exist before the
// views, which are built with it.
JobRun::JobRun(const Job& job, const misc::qvstring& machineFile, int instanceCount)
    : m_job(job), m_facade(*this, Describe(job, machineFile))
{
    for (int instance = 0; instance < instanceCount; ++instance)
        m_views.push_back(std::make_unique<View>(job, m_facade, instance));
    PlaceTool();
}

void JobRun::Run()
{
    if (IsFinished())
        Restart();
    SetStatus(Status::Running);
}

void JobRun::Pause()
{
    if (IsRunning())
        SetStatus(Status::Paused);
}

void JobRun::RenderScene()
{
    for (const auto& view : m_views)
        view->RequestRepaint();
}

void JobRun::PickStockPoint(const cadcam::qvTPoint2d<double>& position)
{
    GetView(m_currentInstance).Click({std::lround(position.x), std::lround(position.y)});
}

std::uint64_t JobRun::GetPartCount() const
{
    return GetView(m_currentInstance).GetVerifier().GetStock().PieceIds().size();
}

// With apply set, the stock is changed first, so the travel returned is that of the changed stock.
// A travel without a value becomes kFree, which is -1.
float JobRun::TestPartDirection(int instance, std::int32_t partId, const cadcam::qvTPoint3d<float>& direction,
                                bool apply)
{
    Verifier& verifier = GetView(instance).GetVerifier();
    if (apply)
        verifier.ChangeStock([&](Stock& stock) { stock.CarryAway(partId, ToVec3(direction)); });
    return verifier.GetStock().Travel(partId, ToVec3(direction)).value_or(kFree);
}

void JobRun::ResetPartEvaluation(int instance)
{
    GetView(instance).GetVerifier().ChangeStock(&Stock::PutPiecesBack);
}

void JobRun::RemovePart(int instance, std::int32_t partId)
{
    GetView(instance).GetVerifier().ChangeStock([&](Stock& stock) { stock.RemovePiece(partId); });
}

// The service's current instance is also moved about by SendReports, which uses m_currentInstance
// to put it back. Setting only one of the two would let them drift apart.
void JobRun::SetCurrentInstance(int instance)
{
    m_currentInstance = instance;
    m_facade.GetVerificationService().SetCurrentInstance(instance);
}

void JobRun::Tick()
{
    for (const auto& view : m_views)
    {
        if (view->TakeSettingsChange() && view->GetGui())
        {
            Verifier& verifier = view->GetVerifier();
            // Taken before the refresh, because the refresh may cut the stock again, and only a
            // comparison with the earlier revision shows that it did.
            const unsigned stock = verifier.GetStock().Revision();
            view->GetGui()->RefreshFromHost();
            // A new precision cuts the stock again, on another grid. Nothing comes loose when only the units or what
            // is shown have changed, and a detection would have the part points remove their pieces. The refresh has
            // emptied the list of parts to evaluate, though, and in that mode a detection only lists them again.
            if (verifier.GetStock().Revision() != stock || verifier.GetSelectionMode() == SelectionMode::PartEvaluation)
                verifier.RepeatChunkDetection();
            view->Redraw();
        }
    }

    // A running job gets neither refinement nor reports in this tick; both wait until it is paused
    // or finished.
    if (IsRunning())
        return Cut(kPathPerTick);

    for (const auto& view : m_views)
        view->GetVerifier().Refine();
    // m_reported holds what the last reports were made from. A changed precision, comparison,
    // limit or unit makes the two lists differ, and the finished job is reported again without
    // being cut again.
    if (IsFinished() && GetReportBases() != m_reported)
        SendReports();
    // The machine definition tells nobody of a new flute colour.
    PlaceTool();
}

void JobRun::RunToEnd()
{
    Run();
    // Infinity less any move's length is still infinity, so only the end of the job or a change of
    // status, such as a handler calling Pause, ends the loop.
    Cut(std::numeric_limits<float>::infinity());
}

// The status goes to Stopped first, so that handlers called on the way do not find a running job.
// The count of moves is cleared before the verifiers restart and the GUIs refresh. Operation 0 is
// entered even if the first move belongs to another one; CutNextMove then switches over when it
// gets there.
void JobRun::Restart()
{
    SetStatus(Status::Stopped);
    m_facade.Notify(&Facade::Handler::OnBeginRestart);
    m_facade.Notify(&Facade::Handler::OnGougeExcessReportInvalidate);

    m_movesDone = 0;
    for (const auto& view : m_views)
        view->GetVerifier().Restart();
    ForEachGui(&qvQuorvexVerifierGUI::RefreshFromHost);
    m_facade.Notify(&Facade::Handler::OnRestart);

    EnterOperation(0);
    PlaceTool();
    m_facade.Notify(&Facade::Handler::OnChangedToolPathPosition);
}

void JobRun::SetDisplayUnits(int units)
{
    // Has to be read before the facade takes the new units, as it leads from the old ones to the
    // new. With a factor of 1/25.4, an offset of 2.54 becomes 0.1.
    const auto factor = static_cast<float>(measures::GetUnitsScaleFactor(m_facade.GetDisplayUnitSystem(), units));
    if (units == m_facade.GetDisplayUnitSystem())
        return;

    // Done while the old unit and the old lengths are still in force in every view, before the
    // loop below rescales them one instance after another.
    for (const auto& view : m_views)
        view->GetVerifier().HoldComparisonColours();
    m_facade.SetDisplayUnitSystem(units);
    VerificationService& service = m_facade.GetVerificationService();
    for (int instance = 0; instance < GetInstanceCount(); ++instance)
    {
        service.SetOffsetToTarget(service.GetOffsetToTarget(instance) * factor, instance);
        service.SetRelativeThreshold(service.GetRelativeThreshold(instance) * factor, instance);
        GetView(instance).OnSettingsChanged();
    }
    // The plug-in moves its part points into the new units itself.
    ForEachGui([&](qvQuorvexVerifierGUI& gui) { gui.SetDisplayUnits(units); });
    // Hands the changed settings to the GUIs at once instead of at the next regular tick.
    Tick();
}

void JobRun::SaveVerificationSettings(const misc::qvstring& file)
{
    // Millimetres in one display unit, taken from the first view for all instances. At 25.4, an
    // offset of 0.1 is written as 2.54, and loading divides it back to 0.1, so a file can be read
    // under other display units than it was saved with.
    const float millimetres = m_views.empty() ? 1 : m_views.front()->GetVerifier().GetUnit();
    for (int instance = 0; instance < GetInstanceCount(); ++instance)
    {
        const misc::qvstring section = VerificationSection(instance);
        const VerificationSettings settings = m_facade.GetVerificationService().GetSettings(instance);
        for (const auto& [key, length] : kKeptLengths)
            misc::WriteIniFloat(section, key, settings.*length * millimetres, file);
        for (const auto& [key, flag] : kKeptSwitches)
            misc::WriteIniInt(section, key, settings.*flag, file);
    }
}

void JobRun::LoadVerificationSettings(const misc::qvstring& file)
{
    const float millimetres = m_views.empty() ? 1 : m_views.front()->GetVerifier().GetUnit();
    VerificationService& service = m_facade.GetVerificationService();
    for (int instance = 0; instance < GetInstanceCount(); ++instance)
    {
        const misc::qvstring section = VerificationSection(instance);
        VerificationSettings settings = service.GetSettings(instance);
        for (const auto& [key, length] : kKeptLengths)
        {
            try
            {
                // The present value goes in as the default in millimetres too. It therefore comes
                // back unchanged, apart from rounding, when the key is missing.
                settings.*length = misc::ReadIniFloat(section, key, settings.*length * millimetres, file) / millimetres;
            }
            catch (const misc::qvException&)
            {
                // What is no number keeps the value.
            }
        }
        for (const auto& [key, flag] : kKeptSwitches)
            settings.*flag = misc::ReadIniBool(section, key, settings.*flag, file);

        service.SetOffsetToTarget(settings.offsetToTarget, instance);
        service.SetRelativeThreshold(settings.relativeThreshold, instance);
        service.SetShowForUncut(settings.showForUncut, instance);
    }
}

void JobRun::ShowLabels(Fault fault, bool show)
{
    (fault == Fault::Gouge ? m_gougesShown : m_excessesShown) = show;
    ApplyLabelSwitches();
}

void JobRun::ClearLabels()
{
    ForEachGui(&qvQuorvexVerifierGUI::ClearAll);
}

void JobRun::ForEachGui(const std::function<void(qvQuorvexVerifierGUI&)>& call)
{
    for (const auto& view : m_views)
    {
        if (view->GetGui())
            call(*view->GetGui());
    }
}

void JobRun::SetStatus(Status code)
{
    // Setting the status that is already there neither notifies nor repaints.
    if (std::exchange(m_status.code, code) == code)
        return;
    // The handlers are given the lambda's own copy of the status, so one that writes to it does
    // not alter m_status.
    m_facade.Notify(
        [status = m_status](Facade::Handler& handler) mutable { handler.OnChangedSimulationState(status); });
    RenderScene();
}

// Moves are cut whole. With 30 to spend and moves of 20, the rest goes from 30 to 10 to -10, so
// two moves are cut; a single move of 500 is cut in one step as well. The status is looked at
// before each move, so a handler can pause the run between two of them. The tool is placed and the
// new position announced once for the whole step.
void JobRun::Cut(float pathLength)
{
    try
    {
        while (pathLength > 0 && IsRunning() && !IsFinished())
        {
            const Move& move = m_job.moves[m_movesDone];
            pathLength -= Length(move.to - move.from);
            CutNextMove();
        }
        PlaceTool();
        m_facade.Notify(&Facade::Handler::OnChangedToolPathPosition);
    }
    catch (...)
    {
        // Without the pause, the next tick would go on cutting after the error. The caller still
        // gets the exception.
        Pause();
        throw;
    }

    if (IsFinished())
    {
        // The status changes before the reports go out, so their handlers find the job at rest.
        SetStatus(Status::Stopped);
        SendReports();
    }
}

void JobRun::CutNextMove()
{
    if (const int operation = m_job.moves[m_movesDone].operation; operation != m_operation)
    {
        // Compared before EnterOperation overwrites m_operation. Two operations in a row with the
        // same cutter raise no tool change.
        const bool otherTool = m_job.operations[operation].cutter != m_job.operations[m_operation].cutter;
        EnterOperation(operation);
        if (otherTool)
            ForEachGui(&qvQuorvexVerifierGUI::OnToolChange);
    }

    // Counted first, since CutUpTo takes the number of moves done, including this one.
    ++m_movesDone;
    for (const auto& view : m_views)
        view->GetVerifier().ChangeStock([&](Stock& stock) { stock.CutUpTo(m_movesDone); });
    // A loop of its own, so that every stock has reached the same move before the first detection
    // runs.
    for (const auto& view : m_views)
        view->GetVerifier().DetectChunks();
}

void JobRun::EnterOperation(int operation)
{
    m_operation = operation;
    m_facade.SetCurrentOperation(operation);
    m_facade.Notify(&Facade::Handler::OnChangedOperation);
}

// Before the first move the tool stands at that move's start, and after n moves at the end of move
// n - 1. The axis is that of the move's end in both cases.
void JobRun::PlaceTool()
{
    const Cutter& cutter = m_job.cutters[m_job.operations[m_operation].cutter];
    const Move& move = m_job.moves[std::max(m_movesDone - 1, 0)];
    for (const auto& view : m_views)
        view->SetTool(
            {&cutter, m_movesDone > 0 ? move.to : move.from, move.axis, m_facade.GetMDef().GetFluteColor(cutter.name)});
}

std::vector<JobRun::ReportBasis> JobRun::GetReportBases()
{
    std::vector<ReportBasis> bases;
    for (int instance = 0; instance < GetInstanceCount(); ++instance)
    {
        const Verifier& verifier = GetView(instance).GetVerifier();
        const VerificationSettings settings = m_facade.GetVerificationService().GetSettings(instance);
        bases.push_back({verifier.GetPrecision(), verifier.GetComparison(), settings.maxGougesShown,
                         settings.maxExcessesShown, verifier.GetUnit()});
    }
    return bases;
}

// Reads the limits, offsets and units from m_reported, which must hold one entry for each
// instance.
qvQuorvexDeviationReport JobRun::MakeReport(Fault fault) const
{
    qvQuorvexDeviationReport report;
    for (int instance = 0; instance < GetInstanceCount(); ++instance)
    {
        const ReportBasis& basis = m_reported[instance];
        // The limit applies to each instance separately, and a limit of 0 leaves that instance
        // out. The findings kept are the first ones that FindFaults returns.
        int room = fault == Fault::Gouge ? basis.mostGouges : basis.mostExcesses;
        for (const Finding& finding : FindFaults(GetView(instance).GetVerifier().GetStock(), fault, basis.comparison))
        {
            if (room-- <= 0)
                break;
            const MoveNumbers numbers = m_job.NumbersOf(finding.move);
            qvQuorvexDeviationReport::Entry& entry = report.entries.emplace_back();
            // From the target, as the plug-in's label has it: it adds the offset for its second line.
            entry.deviation = (finding.deviation + basis.comparison.offset) / basis.unit;
            entry.position = ToPoint3d(finding.position * (1 / basis.unit));
            entry.operationNumber = numbers.operation;
            entry.toolNumber = numbers.tool;
            entry.instanceIndex = instance;
        }
    }
    return report;
}

// The bases are stored before the reports are made, because MakeReport works from them and Tick
// later compares against them. The scope guard gives the service back the user's instance even
// when a handler throws.
void JobRun::SendReports()
{
    m_reported = GetReportBases();
    qvQuorvexDeviationReport gouges = MakeReport(Fault::Gouge);
    qvQuorvexDeviationReport excesses = MakeReport(Fault::Excess);

    // A handler words its labels with the current instance's offset. Each instance has registered one, in their order.
    const ScopeExit backToTheUsers([this] { SetCurrentInstance(m_currentInstance); });
    int instance = 0;
    m_facade.Notify([&](Facade::Handler& handler) {
        m_facade.GetVerificationService().SetCurrentInstance(instance++);
        handler.OnGougeReport(gouges);
        handler.OnExcessReport(excesses);
    });
    ApplyLabelSwitches();
}

// The plug-in hides both groups at each restart, and leaves it to the host to show them again.
void JobRun::ApplyLabelSwitches()
{
    ForEachGui([&](qvQuorvexVerifierGUI& gui) {
        gui.EnableGougeLabels(m_gougesShown);
        gui.EnableExcessLabels(m_excessesShown);
    });
    RenderScene();
}

} // namespace host
