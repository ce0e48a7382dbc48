/*
 * Loads verification settings from a section of an INI file and writes them back. Two visitor
 * templates pair each key with its member, and the constructor and WriteToIni run their own lambda
 * through these same lists. The settings fall into general ones and program-specific ones, because
 * WriteToIni can leave the latter as the file has them. In that case it rescales the kept offset
 * and part points if the display units have changed.
 */
#include "platform/host_api/qvQuorvexVerificationParams.h"

#include "foundation/errors/qvException.h"
#include "foundation/files/IniFile.h"
#include "sample_host/library/IniEncoding.h"
#include "sample_host/library/IniValues.h"

namespace
{

// Empty for a missing key. That is no number, and it is the default of every text and list.
misc::qvstring ReadValue(const misc::qvstring& section, const wchar_t* key, const misc::qvstring& file)
{
    // The scheme of a long program runs to tens of thousands of characters.
    for (unsigned int size = 256;; size *= 16)
    {
        // A text that fills the buffer may have been cut short, so it is read again with 16 times
        // the room. With 256, a text of up to 254 characters is returned at once; one of 255 is
        // read again with 4096.
        misc::qvstring text = misc::ReadIniString(section, key, {}, file, size);
        if (text.GetLength() < size - 1)
            return text;
    }
}

// What the lengths kept from a file written in `from` are multiplied by to stand in `to`. Units that are neither are
// taken for those shown, which are the units written beside the lengths: nothing is converted then.
double KeptLengthsFactor(int from, int to)
{
    // GetUnitsScaleFactor is asked only when both numbers are known units. The 1 given otherwise
    // also tells WriteToIni that there is nothing to rescale.
    return measures::IsKnownUnits(from) && measures::IsKnownUnits(to) ? measures::GetUnitsScaleFactor(from, to) : 1;
}

} // namespace

// Calls visit with each key and a reference to its member, so that reading can assign through it
// and writing can format it. A setting added here is both loaded and saved, provided ParseIniValue
// and FormatIniValue accept its type. Changing a key cuts the setting off from the values in
// existing files.
template <class Visit>
void qvQuorvexVerificationParams::VisitGeneralSettings(Visit visit)
{
    visit(L"enabled", m_enabled);
    visit(L"representation", m_representation);
    visit(L"autoModel", m_autoModel);
    visit(L"dataModelEnable", m_dataModelEnable);
    visit(L"autoQualityDraw", m_autoQualityDraw);
    visit(L"displayUnits", m_displayUnits);
    visit(L"keyTolerance", m_keyTolerance);
    visit(L"accuracy", m_accuracy);
    visit(L"precision", m_precision);
    visit(L"accuracySizeMin3", m_accuracySizeMin3);
    visit(L"accuracySizeMed3", m_accuracySizeMed3);
    visit(L"accuracySizeMax3", m_accuracySizeMax3);
    visit(L"accuracySizeMin32", m_accuracySizeMin32);
    visit(L"accuracySizeMed32", m_accuracySizeMed32);
    visit(L"accuracySizeMax32", m_accuracySizeMax32);
    visit(L"checkEdge", m_checkEdge);
    visit(L"checkNCEdge", m_checkNCEdge);
    visit(L"checkArbor", m_checkArbor);
    visit(L"checkHolder", m_checkHolder);
    visit(L"cutEdge", m_cutEdge);
    visit(L"cutNCEdge", m_cutNCEdge);
    visit(L"cutArbor", m_cutArbor);
    visit(L"cutHolder", m_cutHolder);
    visit(L"fluteTolerance", m_fluteTolerance);
    visit(L"shaftTolerance", m_shaftTolerance);
    visit(L"arborTolerance", m_arborTolerance);
    visit(L"holderTolerance", m_holderTolerance);
    visit(L"rapidTolerance", m_rapidTolerance);
    visit(L"showForUncut", m_showForUncut);
    visit(L"maxGougesShown", m_maxGougesShown);
    visit(L"maxExcessesShown", m_maxExcessesShown);
    visit(L"indicateInvalidGougeList", m_indicateInvalidGougeList);
    visit(L"gougesAfterFF3X", m_gougesAfterFF3X);
    visit(L"gougesAfterFF5X", m_gougesAfterFF5X);
    visit(L"gougesAfterFF32X", m_gougesAfterFF32X);
    visit(L"manualSaveResolution", m_manualSaveResolution);
    visit(L"toolChangeResolution", m_toolChangeResolution);
    visit(L"saveAtToolChange", m_saveAtToolChange);
    visit(L"toolChangeFileName", m_toolChangeFileName);
    visit(L"selectionMode", m_selectionMode);
    visit(L"drawMode", m_drawMode);
    visit(L"changeFluteColor", m_changeFluteColor);
    visit(L"deviationGraphicOffset", m_deviationGraphicOffset);
    visit(L"textureUncutWidth", m_textureUncutWidth);
    visit(L"textureUncutHeight", m_textureUncutHeight);
    visit(L"textureCutWidth", m_textureCutWidth);
    visit(L"textureCutHeight", m_textureCutHeight);
    visit(L"toolNumberColors", m_toolNumberColors);
    visit(L"operationNumberColors", m_operationNumberColors);
    visit(L"comparisonColors", m_comparisonColors);
    visit(L"gougeExcessColors", m_gougeExcessColors);
    visit(L"markPartsColors", m_markPartsColors);
    visit(L"lengthColors", m_lengthColors);
    visit(L"heightChangeColors", m_heightChangeColors);
    visit(L"orientationChangeColors", m_orientationChangeColors);
    visit(L"removedMaterialColors", m_removedMaterialColors);
}

// Kept apart from the general settings so that WriteToIni can skip this list when
// m_restoreProgramSpecific is set. The constructor reads both lists regardless.
template <class Visit>
void qvQuorvexVerificationParams::VisitProgramSettings(Visit visit)
{
    visit(L"offsetToTarget", m_offsetToTarget);
    visit(L"sectionPlaneEnable", m_sectionPlaneEnable);
    visit(L"sectionPlaneNormal", m_sectionPlaneNormal);
    visit(L"sectionPlaneShift", m_sectionPlaneShift);
    visit(L"partPoints", m_partPoints);
}

qvQuorvexVerificationParams::qvQuorvexVerificationParams(const misc::qvstring& iniPath, const misc::qvstring& section,
                                                         bool read, bool)
    : m_iniPath(iniPath), m_section(section)
{
    // The members then keep their initial values. Path and section are stored all the same, so
    // WriteToIni can still use them.
    if (!read || iniPath.IsEmpty())
        return;

    const auto readSetting = [&](const wchar_t* key, auto& setting) {
        host::ParseIniValue(ReadValue(section, key, iniPath), setting);
    };
    VisitGeneralSettings(readSetting);
    VisitProgramSettings(readSetting);

    // Whatever number the file holds, the representation ends as one of three kinds: anything but
    // three-axis and five-axis becomes three plus two.
    if (m_representation != MachineKind::ThreeAxis && m_representation != MachineKind::FiveAxis)
        m_representation = MachineKind::ThreePlusTwoAxis;
}

// Does nothing without a path. A failed write throws at once, and the keys written before it stay
// changed in the file.
void qvQuorvexVerificationParams::WriteToIni()
{
    if (m_iniPath.IsEmpty())
        return;

    const auto writeSetting = [&](const wchar_t* key, const auto& setting) {
        const misc::qvstring text = host::FormatIniValue(setting);
        host::WidenIniFileFor(m_iniPath, text);
        if (!misc::WriteIniString(m_section, key, text, m_iniPath))
            throw misc::qvException(0, L"The settings could not be written to " + m_iniPath + L".");
    };
    // Without the flag the members are the truth for both lists, and no units need converting,
    // because the lengths are written along with their units.
    if (!m_restoreProgramSpecific)
    {
        VisitGeneralSettings(writeSetting);
        VisitProgramSettings(writeSetting);
        return;
    }

    // The lengths that the file keeps must stand in the units written beside them. Its units are read as the
    // constructor reads them: missing or no number, they are millimetres; any other number is handed on.
    const auto read = [&](const wchar_t* key) { return ReadValue(m_section, key, m_iniPath); };
    // Set before parsing, because a missing or unreadable value leaves it as it is.
    int fileUnits = measures::kUnitsMetric;
    host::ParseIniValue(read(L"displayUnits"), fileUnits);
    // The file's units have to be read before the general settings are written: these include
    // displayUnits, and after that the old and the new units would look the same.
    const double factor = KeptLengthsFactor(fileUnits, m_displayUnits);
    const misc::qvstring offsetText = read(L"offsetToTarget");
    const misc::qvstring pointsText = read(L"partPoints");

    VisitGeneralSettings(writeSetting);
    // Leaving here keeps the stored lengths character for character, without a round trip through
    // float.
    if (factor == 1)
        return;
    // Text that is no length is left as it is.
    if (float offset = 0; host::ParseIniValue(offsetText, offset))
        writeSetting(L"offsetToTarget", static_cast<float>(offset * factor));
    // An empty list has nothing to scale and is not written. With a factor of 2, a point (1, 2, 3)
    // is written as (2, 4, 6).
    if (std::vector<Point> points; host::ParseIniValue(pointsText, points) && !points.empty())
    {
        for (Point& point : points)
            point = {static_cast<float>(point.x * factor), static_cast<float>(point.y * factor),
                     static_cast<float>(point.z * factor)};
        writeSetting(L"partPoints", points);
    }
}
