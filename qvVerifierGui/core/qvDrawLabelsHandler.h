#pragma once

#include "foundation/text/qvstring.h"
#include "platform/host_api/Modes.h"
#include "platform/host_api/qvQuorvexDeviationReport.h"
#include "platform/host_api/qvTPoint.h"
#include "qvVerifierGui/resources/TextIds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Turns the values of a label into its text: lines that each end with ";". Values arrive in the display units. A
// format of the resource library that does not fit its values is put aside when the library is loaded (see
// ReplaceUnfitLibraryFormats); one that reaches a handler otherwise fails each time it is used, by an error of
// Boost.Format.
class qvDrawLabelsHandler
{
public:
    using Entry = qvQuorvexDeviationReport::Entry;
    using Point = cadcam::qvTPoint3d<float>;
    // The formats in their order, with one text that is not used in the eighth place.
    using FormatTexts = std::array<misc::qvstring, 14>;

    qvDrawLabelsHandler();
    ~qvDrawLabelsHandler();

    // Takes all formats from the resource library, but those that it has put aside.
    void LoadLabelFormats();
    // Replaces the first thirteen formats, or throws and replaces none.
    void SetLabelFormats(const FormatTexts& texts);

    // `offset` is the offset to the target part; unless it is 0, the deviation is shown with and without it.
    misc::qvstring FormatGougeLabel(const Entry& entry, float offset, bool metric) const;
    misc::qvstring FormatExcessLabel(const Entry& entry, float offset, bool metric) const;
    misc::qvstring FormatPointLabel(const Point& point, float value, float offset, std::int32_t instanceIndex,
                                    ColorizationMode mode, std::int32_t markedPart, std::int32_t operation,
                                    std::int32_t tool, bool metric) const;
    misc::qvstring FormatPartLabel(const Point& point, std::uint32_t partNumber) const;
    misc::qvstring FormatDistanceLabel(float distance, bool metric) const;

    // Appends the lines that follow the header of a gouge or excess label.
    void FormatDeviationText(const Entry& entry, float offset, misc::qvstring& result) const;

    static misc::qvstring AppendLabelLine(misc::qvstring text);

    // True when the text takes exactly that many values, three at the most; throws otherwise.
    static bool VerifyForBoostFormat(const misc::qvstring& text, unsigned valueCount);

    // For a resource library that the texts have just begun to come from: each of its formats that does not take the
    // values that it is given, the plug-in's own replaces from now on, in handlers loaded later and in the unit texts
    // of all. Returns a line naming each. A missing format is left for the loading to report.
    static std::vector<misc::qvstring> ReplaceUnfitLibraryFormats();

    // Adds the text's lines to `count`, and raises `longest` to the length of the longest.
    static void CountLabelLines(const misc::qvstring& text, std::uint32_t& count, std::int32_t& longest);

private:
    struct Parsers;

    template <class... Values>
    misc::qvstring FormatLine(TextId format, const Values&... values) const;
    misc::qvstring FormatHeader(TextId format, bool metric) const;
    misc::qvstring FormatPosition(const Point& point) const;
    misc::qvstring FormatDeviation(float deviation, float offset, float withOffset) const;

    std::array<misc::qvstring, kLabelFormatCount> m_formats;
    std::unique_ptr<Parsers> m_parsers;
};
