#pragma once

#include "qvVerifierGui/core/qvControllableVerifierGUI.h"
#include "qvVerifierGui/core/qvDrawLabelsHandler.h"

// The labels of one GUI instance in the host's 3D view. The host keeps and draws them; this names them and writes
// their texts. While there is no view with a simulation, nothing reaches the host.
class qvVrfLabels : public qvControllableVerifierGUI
{
public:
    using Point = cadcam::qvTPoint3d<float>;

    // Stands for every operation, or every tool.
    static constexpr int kAny = -1;

    // Throws when a format is missing from the resource library.
    qvVrfLabels();

    // Gives each of the five groups its colour.
    void AddLabelAppearances();

    // One label for each entry of this instance, shown if its group is.
    void AddGougeReportLabels(const qvQuorvexDeviationReport& report);
    void AddExcessReportLabels(const qvQuorvexDeviationReport& report);

    // Each is named by its group's prefix and the number. Without a positive distance the label only marks `first`.
    void AddDistanceLabel(std::uint32_t number, const Point& first, const Point& second, float distance);
    void AddPointLabel(std::uint32_t number, const Point& point, float value, ColorizationMode mode,
                       std::int32_t markedPart, std::int32_t operation, std::int32_t tool);
    void AddPartLabel(std::uint32_t number, const Point& point);

    void RemoveLabelGroup(const misc::qvstring& prefix);
    void RemoveLabel(misc::qvstring prefix, std::uint32_t number);

    // Show or hide a group, and tell whether it was shown. Both start hidden.
    bool EnableGougeLabels(bool show);
    bool EnableExcessLabels(bool show);

    // Shows or hides the labels of an operation or a tool, within the groups that are shown.
    void EnableReportLabels(int operationIndex, int toolNumber, bool show);

    // The part of a report label's name that tells operation and tool, such as "op3tool5".
    static misc::qvstring MakeReportLabelFilter(int operationIndex, int toolNumber);

private:
    using ReportFormatter = misc::qvstring (qvDrawLabelsHandler::*)(const qvDrawLabelsHandler::Entry&, float,
                                                                    bool) const;

    struct ReportGroup
    {
        misc::qvstring prefix;
        ReportFormatter format;
        bool shown = false;
    };

    void AddReportLabels(const ReportGroup& group, const qvQuorvexDeviationReport& report);
    bool EnableGroup(ReportGroup& group, bool show);

    ReportGroup m_gouges;
    ReportGroup m_excesses;
    qvDrawLabelsHandler m_texts;
};
