/*
 * Turns numeric error codes into exceptions that carry a fixed message, for three exception
 * classes with one text table each. A constructor looks its code up through the shared FindText
 * and hands code, text and previous exception to the base class qvException; a code without a row
 * gets kUnknownError instead. The tables are kept apart because a number has a meaning only
 * together with its class: 2141 is "Unknown Units" for one and "Invalid tool definition" for
 * another. Each class also throws and copies itself in its own functions, since both need the
 * concrete type to be known where they are written. The tables are constant, so lookups share no
 * state that changes.
 */
#include "foundation/errors/CodedExceptions.h"

#include <algorithm>
#include <span>

namespace
{

// One line of a text table. It holds nothing but a number and a pointer to a literal, which lets
// the tables be constexpr: they are filled before any code runs, so a lookup made while another
// file's static objects are being set up already finds its row. The literals last as long as the
// program, and nobody has to free them.
struct Row
{
    // Should occur once in its table, because the search stops at the first match and a second row
    // with the same code would never be reached. The same code in another table is no conflict.
    unsigned int code;
    const wchar_t* text;
};

// Callers may match on these texts, so their slips of spelling and stray blanks stay.
constexpr Row kMiscTexts[] = {
    {2018, L"Unexpected end of binary log stream!"},
    {2149, L"Unexpected end of output stream!"},
    {2157, L"Conversion from 64-bit data to 32-bit data failed"},
    {2576, L"Conversion from value to string failed"},
    {2578, L"String too big. It can not be stored"},
    {2579, L"Conversion from string to value failed"},
    {3600, L"The requested message doesn't exist!"},
    {3601, L"The requested file couldn't be loaded!"},
    {3602, L"Failed to unload the resource file!"},
    {3603, L"Failed locking specified resource!"},
    {3604, L"Failed loading specified resource!"},
    {3605, L"The requested resource was not found!"},
    {3606, L"Invalid entry found while parsing custom resource QVMSGMAP!"},
    {3607, L"Resource dll is not initialized!"},
    {5503, L"No container available, insertion failed."},
    {6000, L"USER_BREAK"},
    {6252, L"Parser not implemented!"},
    {6253, L"Unknown keyword!"},
    {7100, L"Undefined MATH EXCEPTION TYPE!!! Please review qvMathException"},
    {7101, L"Division by zero exception"},
    {7103, L"Incompatible vectors"},
    {7104, L"Incompatible matrices"},
    {7105, L"Matrix and vector are incompatible"},
    {7109, L"Incompatible pair of matrices for this operation"},
    {7110, L"Matrix not square"},
    {7111, L"Matrix creation parameters are invalid"},
    {7112, L"Vector creation parameters are invalid"},
    {7113, L"Determinant is zero, cannot find matrix inverse"},
    {8000, L"Unrecognized action string"},
    {8001, L"The given action string is already employed"},
    {8002, L"Given action was not found in action string sheet"},
    {8003, L"No action string found for given file keyword"},
    {8004, L"No keyword found for given action string"},
    {8005, L"A keyword was already assigned for the given action string"},
    {8006, L"Value is out of range"},
    {8007, L"UTF-8 encoding is not supported"},
    {10008, L"Unknown file format."},
    {10009, L"Duplicate message IDs found during string table generation for resource dll."},
    {10011, L"Index out of bounds"},
    {10012, L"Unexpected end of input stream!"},
    {10013, L"Conversion to ascii failed"},
};

// Both codes here are also in kCadCamTexts with other meanings: 2146 is "Undefined ScaleFactor" in
// this table and a complaint about the order of profile points in that one. Merging the two tables
// would give one of the classes the wrong text.
constexpr Row kMeasuresTexts[] = {
    {2141, L"Unknown Units"},
    {2146, L"Undefined ScaleFactor"},
};

// The code identifies an error here, the text does not: 2020 and 2022 share one message, and
// several others, such as "Matrix not square", appear in kMiscTexts under a different number. The
// numbers have gaps, for example from 2024 to 2030, so a code cannot serve as an index. The text
// of 3507 contains a line break, which matters to whoever shows or logs it as a single line.
constexpr Row kCadCamTexts[] = {
    {2019, L"QVGL binary marker not found. Cannot process this file."},
    {2020, L"Visitor's method 'Visit' is not implemented."},
    {2021, L"Error creating arc: start arc radius does not equal end arc radius."},
    {2022, L"Visitor's method 'Visit' is not implemented."},
    {2023, L"Invalid backwards move at the same Y detected in tool profile.Consecutive points at the same Y must have "
           L"increasing X values."},
    {2024, L"Tool profile intersects Y axis (due to Diameter, Taper Angle, Corner Radius, Flute Length)"},
    {2030, L"Couldn't handle typed extruded solid definition."},
    {2031, L"Invalid qvTurningSolidDefinition parameter must be from A...I."},
    {2036, L"Invalid qvTurningSolidDefinition height must be greater than 0"},
    {2040, L"Invalid qvTurningSolidDefinition default parameter must be 0"},
    {2044, L"Invalid qvTurningSolidDefinition linear parameter C must be greater than F."},
    {2046, L"Invalid qvTurningSolidDefinition linear parameter D must be greater than C."},
    {2047, L"Invalid qvTurningSolidDefinition linear parameter E must be less than (A - B) value."},
    {2048, L"Invalid qvTurningSolidDefinition linear parameter G must be less than (A - B) value."},
    {2049, L"Invalid qvTurningSolidDefinition linear parameter F must be greater than D and less than C."},
    {2050, L"Invalid qvTurningSolidDefinition linear parameter G must be less than half of insert's Diameter."},
    {2051, L"Invalid qvTurningSolidDefinition linear parameter H must be less than half of insert's Diameter."},
    {2052, L"Index out of bounds"},
    {2054, L"Invalid qvTurningSolidDefinition angle parameter I must be between 0 and 90 degrees."},
    {2055, L"Invalid qvTurningSolidDefinition angle parameter D must be between 0 and 360 degrees."},
    {2056, L"Invalid qvTurningSolidDefinition angle parameter F must be between 0 and 360 degrees."},
    {2061, L"Angle E must be between 0 and 90 degrees."},
    {2063, L"Parameter A must be greater than C."},
    {2103, L"Invalid flute length"},
    {2105, L"Invalid tool diameter"},
    {2106, L"Couldn't construct a qvRevolvedTool object."},
    {2107, L"Invalid shoulder length"},
    {2109, L"Unknown corner radius type"},
    {2111, L"Couldn't construct a qvCtrDrill object."},
    {2112, L"Tip and shoulder do not intersect each other."},
    {2113, L"Tip angle must be >=1 and <=180."},
    {2114, L"Shoulder angle must be >=1 and <=180."},
    {2115, L"Couldn't construct a qvDrill object."},
    {2116, L"Couldn't construct a qvBullMill object."},
    {2117, L"Diameter must be at least twice the corner radius length."},
    {2118, L"Couldn't construct a qvSpotDrill object."},
    {2119, L"Couldn't construct a qvTapLH object."},
    {2120, L"Couldn't construct a qvTapRH object."},
    {2121, L"Couldn't construct a qvChamferMill object."},
    {2122, L"Taper angle must be >=0.1 and <=89."},
    {2123, L"Taper and shoulder do not intersect each other."},
    {2124, L"Couldn't construct a qvSlotMill object."},
    {2125, L"Flute length must be at least twice the corner radius length."},
    {2126, L"Couldn't construct a qvTaperMill object."},
    {2127, L"Couldn't construct a qvDoveMill object."},
    {2131, L"Couldn't construct a qvBoreBar object."},
    {2132, L"Couldn't construct a qvCSink object."},
    {2133, L"Couldn't construct a qvFaceMill object."},
    {2134, L"Invalid radius in holder profile"},
    {2135, L"Invalid height in holder profile"},
    {2136, L"Invalid radius in arbor profile"},
    {2137, L"Invalid height in arbor profile"},
    {2138, L"Arbor not defined"},
    {2139, L"Default units should be defined"},
    {2140, L"Arbor first radius must be <= tool radius"},
    {2141, L"Invalid tool definition"},
    {2142, L"Unknown Axis type"},
    {2143, L"Invalid Radius in profile"},
    {2144, L"Invalid Height in profile"},
    {2146, L"Points must be in trigonometric order in tool part profile"},
    {2147, L"Outside diameter must be > 0 "},
    {2148, L"Unexpected end of input stream!"},
    {2151, L"Outside diameter must be >= tool diameter"},
    {2152, L"Corner radius must be < full corner radius"},
    {2153, L"Shoulder length must be > cornerRadius*(1-sin(taperAngle))"},
    {2155, L"Invalid Outside Diameter"},
    {2156, L"Invalid number of axes"},
    {2158, L"Couldn't construct a qvTypedRevolvedTool object"},
    {2159, L"Couldn't construct a qvGenericRevolvedTool object"},
    {2160, L"The tool part profile must start at Y less or equal to 0"},
    {2161, L"The tool part profile must have only positive X"},
    {2163, L"Invalid corner radius, it must be >= 0."},
    {2164, L"Invalid upper diameter"},
    {2165, L"Cutting part's height must be greater than 0"},
    {2166, L"Invalid profile radius"},
    {2167, L"Couldn't construct a qvBarrelMill object"},
    {2170, L"Couldn't handle revolved solid definition"},
    {2171, L"Couldn't handle extruded solid definition"},
    {2172, L"Couldn't handle mesh solid definition"},
    {2173, L"Couldn't handle wire solid definition"},
    {2174, L"Couldn't handle infinite wire solid definition"},
    {2175, L"Couldn't construct a qvLatheTool object"},
    {2177, L"Couldn't handle solid definition"},
    {2179, L"Could not connect passed contours"},
    {2180, L"Line crossover handling is not implemented yet"},
    {2181, L"Negative offset distance not allowed"},
    {2183, L"Unknown solid definition."},
    {2184, L"Unknown tool part definition."},
    {2185, L"Invalid shoulder diameter"},
    {2186, L"Invalid shoulder base length"},
    {2187, L"Shoulder base length must be >= flute length and <= shoulder length"},
    {2189, L"Can't normalize null vector."},
    {2190, L"Empty contour can't be checked for closeness"},
    {2191, L"Outside diameter must not be smaller than the tool diameter"},
    {2192, L"Can't calculate area of unclosed polyline"},
    {2193, L"Tool profile contain unsupported graphic primitive."},
    {2194, L"Tool profile contain unsupported combination of graphic primitive."},
    {2195, L"The tool type is unsupported."},
    {2196, L"Convertor unable to identify an appropiate specific tool."},
    {2197, L"The Noncutting part is ill defined."},
    {2198, L"Invalid radius in cutting part profile"},
    {2199, L"Invalid radius in non cutting part profile"},
    {2200, L"Invalid height in cutting part profile"},
    {2201, L"Invalid height in non cutting part profile"},
    {2202, L"Cutting part profile must start at Y=0"},
    {2203, L"Non cutting part profile must start at Y=0"},
    {2204, L"Arbor profile must start at Y=0"},
    {2205, L"Holder profile must start at Y=0"},
    {2206, L"Cutting part profile must have only positive X values"},
    {2207, L"Non cutting part profile must have only positive X values"},
    {2208, L"Arbor profile must have only positive X values"},
    {2209, L"Holder profile must have only positive X values"},
    {2210, L"Cutting part profile must have different heights for the last two points"},
    {2211, L"Non cutting part profile must have different heights for the last two points"},
    {2212, L"Arbor profile must have different heights for the last two points"},
    {2213, L"Holder profile must have different heights for the last two points"},
    {2214, L"Spherical tool creator: Tool profile contains unsupported combination of graphic primitives"},
    {2215, L"CylindroConical tool creator: Tool profile contains unsupported combination of graphic primitives"},
    {2216, L"Can't close this polyline"},
    {2217, L"Invalid qvGenericExtrudedTool circular tool diameter"},
    {2218, L"Invalid qvGenericExtrudedTool tool polygonizing tolerance"},
    {2219, L"Invalid qvGenericExtrudedTool diamond tool nose radius"},
    {2220, L"Invalid qvGenericExtrudedTool diamond tool diameter"},
    {2221, L"Invalid qvGenericExtrudedTool diamond tool nose angle"},
    {2222, L"Invalid qvGenericExtrudedTool drill tool radius"},
    {2223, L"Invalid qvGenericExtrudedTool drill tool length"},
    {2224, L"Invalid qvGenericExtrudedTool drill tool angle"},
    {2225, L"Invalid qvGenericExtrudedTool drill tool parameter combination of angle, radius and length"},
    {2226, L"The polyline with 2 points defined is unsupported for this operation"},
    {2227, L"The polyline has too many polylines included, the maximum inclusions supported is 3"},
    {2228, L"Tip angle must be >0 and <=180"},
    {2229, L"Empty contour doesn't have start/end points"},
    {2231, L"Invalid arbor definition as tool shaft part"},
    {2232, L"Invalid holder definition as tool shaft part"},
    {2233, L"Unable to create arc with given parameters"},
    {2234, L"Tool radius minus corner radius must be greater than flatness radius for convex tip mill tool"},
    {2235, L"Flatness radius for convex tip mill must be >= 0"},
    {2236, L"Can't generate truncated cones for non Z-monotone profiles"},
    {2240, L"Invalid Outside Diameter : The outside diameter must be smaller than the shaft diameter"},
    {2241, L"Invalid flute length : The flute length must be greater than the ball radius"},
    {2242, L"Invalid Outside Diameter : The outside diameter must be greater than zero"},
    {2243, L"Tool part contour not valid"},
    {2244, L"Tool cutting part contour not valid"},
    {2245, L"Tool non cutting part contour not valid"},
    {2246, L"Unknown extended move attribute type"},
    {2247, L"Unexpected toolpath section type"},
    {2248, L"Original toolpath contains markers created on 64-bit version, cannot read them on 32-bit version. Please "
           L"use a 64-bit version to read data."},
    {2249, L"Error occured during reading markers from original toolpath"},
    {2250, L"Coordinate index is out of bounds"},
    {2252, L"Cannot create 0 sized uv knot vectors"},
    {2253, L"Unknown toolpath section type"},
    {2254, L"Error unexpected QV_NULL vector"},
    {2255, L"File not found!"},
    {2256, L"Incompatible matrices"},
    {2257, L"Parallel vectors... Can't create the plane."},
    {2259, L"The qvTurningSolidDefinition::SK_CYLINDRICAL is reserved and not supported."},
    {2260, L"Parameter must be greater than 0."},
    {2261, L"Parameter D must be greater than B."},
    {2262, L"Parameter D must be greater or equal to B."},
    {2263, L"Invalid angle E with given parameters."},
    {2264, L"Invalid qvTurningSolidDefinition insert type."},
    {2265, L"Invalid qvTurningSolidDefinition shank must be rectangular or cylindrical."},
    {2266, L"Invalid qvTurningSolidDefinition hand must be left or right."},
    {2267, L"Invalid qvTurningSolidDefinition type."},
    {2268, L"Invalid qvTurningSolidDefinition linear parameter must be greater than 0."},
    {2269, L"Invalid qvTurningSolidDefinition angle parameter E must be between 0 and 90 degrees."},
    {2270, L"Invalid qvTurningSolidDefinition angle parameter F must be between 0 and 360 degrees."},
    {2271, L"Invalid qvTurningSolidDefinition linear parameter A must be greater than B."},
    {2272, L"Invalid qvTurningSolidDefinition linear parameter C must be greater than D."},
    {2273, L"Invalid qvTurningSolidDefinition linear parameter A must be greater than D."},
    {2274, L"Invalid qvTurningSolidDefinition linear parameter B must be greater than E."},
    {2275, L"Invalid qvTurningSolidDefinition angle parameter D must be between 0 and 90 degrees."},
    {2276, L"Invalid Groove turning tool type."},
    {2277, L"Parameter B must be greater than D."},
    {2278, L"Invalid tool corner radius with given parameters."},
    {2280, L"Reference diameter should be greater or equal 0 for barrel mill"},
    {2281, L"Maximum diameter should be greater than reference diameter for barrel mill"},
    {2282, L"Profile radius must be greater than radial distance of profile"},
    {2283, L"Unknown radial position profile definition type for Barrel mill"},
    {2284, L"Profile radius must be greater than axial distance of profile"},
    {2285, L"Profile radius must be greater than radial distance of profile plus reference radius"},
    {2286, L"Unknown axial position profile definition type for Barrel mill"},
    {2287, L"Profile radius must be greater than radial distance of profile plus upper radius"},
    {2288, L"Profile radius must be greater than flute length minus axial distance of profile"},
    {2289, L"Unknown flute height definition type for Barrel mill"},
    {2290, L"Value in flute height definition must be greater 0."},
    {2291, L"Value in axial position of profile definition must be greater or equal 0."},
    {2292, L"Value in radial position of profile definition must be greater 0."},
    {2293, L"Corner radius must be lower than full corner radius"},
    {2294, L"Error computing fillet parameters for a qvBarrelMill tool"},
    {2295, L"Error computing fillet parameters for a qvBarrelAdvancedMill tool"},
    {2300, L"Could not construct qvSawingTool object"},
    {2301, L"qvSawingTool object does not contain an arbor"},
    {2302, L"Invalid blade thickness for Sawing tool, must be greater than 0"},
    {2303, L"Invalid blade width for Sawing tool, must be greater than 0"},
    {2304, L"Invalid blade length for Sawing tool, must be greater than 0"},
    {2305, L"Invalid straight blade length for Sawing tool, must be greater than 0"},
    {2306, L"Blade length must be >= straight blade length for Sawing tool"},
    {2307, L"Invalid blade upper width for Sawing tool, must be greater than 0"},
    {2308, L"Blade width must be >= blade upper width for Sawing tool"},
    {2309, L"Upper Diameter should be positive value"},
    {2310, L"Flute Length should be positive value"},
    {2311, L"Shoulder Length should be greater than flute length"},
    {2312, L"Maximum diameter value must be maximum diameter value"},
    {2313, L"Profile radius , maximum diameter and upper diameter values do not form a valid barrel mill"},
    {2314, L"Corner radius should be smaller than Profile Radius"},
    {2315, L"Corner radius fillet is not fitting inside barrel"},
    {2316, L"Couldn't construct a qvLolMill object"},
    {2317, L"Tool arbor contour not valid"},
    {2318, L"Tool holder contour not valid"},
    {2319, L"First segment of tool part profile should not be parallel with Ox or at least not going towards "
           L"decreasing X values"},
    {2320, L"Last segment of tool part profile should not be parallel with Ox or at least not going towards increasing "
           L"X values"},
    {2321, L"The horizontal line passing through first point of tool part contour should not intersect the contour"},
    {2322, L"The horizontal line passing through last point of tool part contour should not intersect the contour"},
    {2323, L"Tool part profile is not continuous"},
    {2324, L"Tool part profile should not self intersect"},
    {2325, L"Couldn't construct a qvTypedExtrudedTool object."},
    {2326, L"Couldn't construct a qvTriangleTurningTool object."},
    {2327, L"Couldn't construct a qvDiamondTurningTool object."},
    {2328, L"Couldn't construct a qvParallelogramTurningTool object."},
    {2329, L"Couldn't construct a qvSquareTurningTool object."},
    {2330, L"Couldn't construct a qvPentagonalTurningTool object."},
    {2331, L"Couldn't construct a qvRoundTurningTool object."},
    {2332, L"Couldn't construct a qvOctagonalTurningTool object."},
    {2333, L"Couldn't construct a qvHexagonalTurningTool object."},
    {2334, L"Couldn't construct a qvGrooveTurningTool object."},
    {2335, L"QVGL binary log file version doesn't match logger version. Cannot process this file."},
    {2337, L"Invalid holder definition."},
    {2338, L"Thickness must be greater than 0."},
    {2339, L"Unknown tool type"},
    {2340, L"Invalid Radius in tool part profile"},
    {2341, L"Couldn't construct a qvGenericExtrudedTool object"},
    {2342, L"Corner radius must be greater than 0."},
    {2343, L"Inscribed circle diameter must be greater than 0."},
    {2344, L"Corner radius must be less than half of inscribed circle diameter."},
    {2345, L"Clearance angle must be between 0 and 90 degrees."},
    {2346, L"Form angle must be between 0 and 90 degrees."},
    {2347, L"Width must be greater than 0."},
    {2348, L"Cutting edge distance must be greater than 0."},
    {2349, L"Round turning tool diameter must be greater than 0."},
    {2350, L"Cannot create a 0 sized matrix"},
    {2421, L"Couldn't construct a qvConvexTipMill object"},
    {2422, L"Convex tip radius should be >= half tool diameter"},
    {2631, L"Unknown collision elimination strategy"},
    {2637, L"Unknown move type"},
    {2640, L"Passed move is not part of a link"},
    {2685, L"This functionality is not implemented yet"},
    {2708, L"Unknown value for enum Types"},
    {3501, L"Invalid .stl file format!"},
    {3502, L"Keyword 'facet' with wrong parameters found"},
    {3503, L"Not detected 'outer loop' keyword"},
    {3504, L"Keyword 'vertex' with wrong parameters found"},
    {3505, L"Found keyword 'endloop' or 'end loop' followed by other string"},
    {3506, L"Found keyword 'endfacet' or 'end facet' followed by other string"},
    {3507, L"Found word 'end' but not detected any of \n keywords' : 'end solid', 'end loop' ,'end facet' "},
    {3508, L"Error opening input file!"},
    {3509, L"Error reading triangle from file!"},
    {3510, L"Invalid Syntax"},
    {3511, L"Invalid number of triangles found in .stl file!"},
    {6250, L"Parser not implemented!"},
    {6251, L"Unknown keyword!"},
    {7030, L"Empty silhouette created"},
    {7040, L"The closed polylines should be closed"},
    {7041, L"The closed polylines should not intersect"},
    {7052, L"Division by zero exception"},
    {7060, L"The mesh should be closed and each edge should be shared by exactly two different triangles"},
    {7102, L"Matrix not square"},
    {7106, L"Matrix creation parameters are invalid"},
    {7107, L"Vector creation parameters are invalid"},
    {7108, L"Determinant is zero, cannot find matrix inverse"},
    {9000, L"The two polygons should have the same size in order to warp them"},
    {9001, L"The silhouettes should not be empty"},
    {9999, L"Memory requirements exceeded available memory."},
};

// Finds the text for a code by going through the table from its start. The span lets one function
// serve tables of different lengths. The rows need not be sorted for this, so a new one may stand
// anywhere; a switch to binary search would make their order a rule. The result points to a
// literal of the table or is `fallback` itself, so the caller gets no ownership and nothing is
// allocated while an error is being reported.
const wchar_t* FindText(std::span<const Row> table, unsigned int code, const wchar_t* fallback)
{
    // The projection compares only the `code` of each row. In kCadCamTexts, 2149 passes the rows
    // 2148 and 2151 and runs on to the end, since that code has a row only in kMiscTexts.
    const auto row = std::ranges::find(table, code, &Row::code);
    // The end of the table must be ruled out before the row is read, as there is no row behind it.
    // A code without a row is answered with the fallback and not with an exception: one thrown
    // from here would take the place of the error that the caller is about to report.
    return row == table.end() ? fallback : row->text;
}

} // namespace

// The text is chosen while the base class is being initialised, which is possible because FindText
// is a free function and needs no finished object. For example, 7101 gives "Division by zero
// exception", while 7102 has no row in this table and gives kUnknownError. The code is passed on
// unchanged in both cases, so an unknown number can still be read from the exception. The
// constructor body has nothing to add: code, text and previous exception all go to qvException.
qvmiscException::qvmiscException(unsigned int code, const qvException* previous)
    : qvException(code, FindText(kMiscTexts, code, kUnknownError), previous)
{
}

// Lets code that holds the exception as an object raise it without naming its class in a throw
// expression. It does not return to its caller.
void qvmiscException::Throw() const
{
    // A throw expression copies its operand by the static type, which in this function is
    // qvmiscException, so handlers for this class match. The same line in a function of
    // qvException would throw a bare qvException and lose the class. For that reason the function
    // is repeated in each class, and a class derived from this one would need its own as well.
    // What flies is a copy, so this object may be destroyed during unwinding.
    throw *this;
}

// Gives the caller a copy to keep after this exception is gone, for instance past the end of the
// handler that caught it. The return type needs the misc:: before qvException because it stands
// ahead of the class name, outside the scope in which the names of the base class are found.
misc::qvAutoPointer<misc::qvException> qvmiscException::Clone() const
{
    // The first type is the one the returned pointer is declared with, the second is the class to
    // be copied. The second has to be this class: with qvException there, a later Throw on the
    // copy could no longer raise a qvmiscException. The text pointer may be shared by both
    // objects, because it leads to a literal.
    return misc::MakeAutoPointer<qvException, qvmiscException>(*this);
}

// Reads kCadCamTexts only, with no second try in the other tables. 7102 gives "Matrix not square"
// here, whereas 7101, which has a row in kMiscTexts, gives kUnknownError. Whoever raises an error
// must therefore choose the class that goes with the code; a wrong choice still compiles and shows
// only in the message.
qvcadcamException::qvcadcamException(unsigned int code, const qvException* previous)
    : qvException(code, FindText(kCadCamTexts, code, kUnknownError), previous)
{
}

// Has the same body as the function of qvmiscException but cannot be shared with it, because the
// type that is thrown depends on the class in which the line is written.
void qvcadcamException::Throw() const
{
    // Throws a copy of type qvcadcamException, which handlers for this class and for a public base
    // of it can catch. A bare `throw;` would do something else: it raises again the exception
    // being handled at that moment, and ends the program if there is none.
    throw *this;
}

// The copy comes back behind a pointer to the base class, so code that stores errors of several
// classes can keep them all in one pointer type and leave the choice of the concrete class to this
// function.
misc::qvAutoPointer<misc::qvException> qvcadcamException::Clone() const
{
    // The class named here has to change when the function is taken over into a new exception
    // class. Left as it is, it would either fail to compile or produce a copy of the wrong class.
    return misc::MakeAutoPointer<qvException, qvcadcamException>(*this);
}

// Has texts for two codes only, 2141 and 2146. A neighbour such as 2142 gives kUnknownError,
// although kCadCamTexts has a text for it, and keeps its number in the exception.
qvmeasuresException::qvmeasuresException(unsigned int code, const qvException* previous)
    : qvException(code, FindText(kMeasuresTexts, code, kUnknownError), previous)
{
}

// As in the other two classes, the call leaves by the exception and never by a return, so
// statements placed after it in the caller do not run.
void qvmeasuresException::Throw() const
{
    // `*this` is const here, so the thrown object is made by copying and this one keeps its
    // contents. The same object can be thrown again later.
    throw *this;
}

// Unlike the Clone of the other two classes, this one hands its copy over through a parameter, so
// the caller needs a pointer object before the call. Here qvException can stand without misc::,
// because the parameter list comes after the class name and is read in the scope of the class.
void qvmeasuresException::CloneInto(misc::qvAutoPointer<qvException>& target) const
{
    // The copy is finished before the assignment starts. If making it throws, for instance for
    // lack of memory, `target` still holds what it held before; otherwise the new copy takes the
    // place of the old content.
    target = misc::MakeAutoPointer<qvException, qvmeasuresException>(*this);
}
