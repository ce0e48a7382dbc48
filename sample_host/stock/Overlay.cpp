/*
 * Paints labels, axes, a crosshair and a title with GDI over a picture of the 3D view. Points pass
 * through the camera and ToPoint to become pixels, and a short-lived Painter draws them and then
 * restores the device context. DrawLabels first gathers the scenery and the anchors of all visible
 * labels as obstacles, then has DrawLabel place one label after another. FindRoom picks the
 * cheapest place for each, and the box joins the obstacles, so earlier labels have precedence over
 * later ones.
 */
#include "sample_host/stock/Overlay.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

namespace host
{

namespace
{

constexpr COLORREF kInk = RGB(28, 32, 40);
constexpr COLORREF kLightInk = RGB(240, 243, 247);
constexpr int kAxesMargin = 54;
constexpr int kDotRadius = 3;
constexpr int kPlainFontSize = 9;

// Far enough outside any view, and near enough for GDI's arithmetic.
constexpr float kFarthestPixel = 20000;

const mmedia::qvLabelAppearance& PlainAppearance()
{
    static const mmedia::qvLabelAppearance appearance{{1, 1, 1},      1,  {0, 0, 0}, 1, true, true, L"MS Shell Dlg",
                                                      kPlainFontSize, 30, 5,         8, 8};
    return appearance;
}

COLORREF ToColorRef(const misc::qvColor& colour)
{
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return RGB(byte(colour.GetRed()), byte(colour.GetGreen()), byte(colour.GetBlue()));
}

POINT ToPoint(Pixel pixel)
{
    // fmax and fmin pass over a NaN, so such a coordinate ends at -20000 instead of reaching
    // lround; infinities stop at the limits.
    const auto round = [](float value) {
        return std::lround(std::fmin(std::fmax(value, -kFarthestPixel), kFarthestPixel));
    };
    return {round(pixel.x), round(pixel.y)};
}

// Draws with one pen, brush and font for as long as it lives.
class Painter
{
public:
    // The state is saved in the initialiser list, before the body selects anything, so the restore
    // brings back the objects that were selected earlier.
    Painter(Picture& picture, COLORREF line, COLORREF fill, int lineWidth = 1)
        : m_dc(picture.Dc()), m_saved(::SaveDC(m_dc)), m_pen(::CreatePen(PS_SOLID, lineWidth, line)),
          m_brush(::CreateSolidBrush(fill))
    {
        ::SelectObject(m_dc, m_pen.get());
        ::SelectObject(m_dc, m_brush.get());
        ::SetBkMode(m_dc, TRANSPARENT);
    }

    // Runs before the members are destroyed, so the pen, brush and font are no longer selected
    // when they are deleted. GDI does not delete a pen or brush that is still selected.
    ~Painter() { ::RestoreDC(m_dc, m_saved); }

    void SetFont(const misc::qvstring& name, int points, int weight, COLORREF colour)
    {
        // A negative height asks for the height of the characters without the internal leading. 9
        // points at 96 dots per inch give 12 pixels.
        GdiObject<HFONT> font(::CreateFontW(-::MulDiv(points, 96, 72), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                                            DEFAULT_CHARSET, 0, 0, DEFAULT_QUALITY, FF_SWISS, name.GetCStr()));
        ::SelectObject(m_dc, font.get());
        // Only now is a previous font released, after the new one has taken its place in the
        // device context.
        m_font = std::move(font);
        ::SetTextColor(m_dc, colour);
    }

    SIZE Measure(std::wstring_view text) const
    {
        SIZE size{};
        ::GetTextExtentPoint32W(m_dc, text.data(), static_cast<int>(text.size()), &size);
        return size;
    }

    void Text(POINT at, std::wstring_view text)
    {
        ::TextOutW(m_dc, at.x, at.y, text.data(), static_cast<int>(text.size()));
    }

    void Line(POINT from, POINT to)
    {
        ::MoveToEx(m_dc, from.x, from.y, nullptr);
        ::LineTo(m_dc, to.x, to.y);
    }

    // Cuts the boxes out of the clipping region, so the line seems to pass behind labels that are
    // already painted. Afterwards the whole clipping region is dropped, not just these boxes.
    void LineBehind(std::span<const RECT> boxes, POINT from, POINT to)
    {
        for (const RECT& box : boxes)
            ::ExcludeClipRect(m_dc, box.left, box.top, box.right, box.bottom);
        Line(from, to);
        ::SelectClipRgn(m_dc, nullptr);
    }

    // GDI leaves out the right and bottom edges, so the extra 1 centres the dot: a radius of 3
    // covers 7 pixels.
    void Dot(POINT at)
    {
        ::Ellipse(m_dc, at.x - kDotRadius, at.y - kDotRadius, at.x + kDotRadius + 1, at.y + kDotRadius + 1);
    }

    void Box(const RECT& box, int radius)
    {
        ::RoundRect(m_dc, box.left, box.top, box.right, box.bottom, 2 * radius, 2 * radius);
    }

private:
    HDC m_dc;
    int m_saved;
    GdiObject<HPEN> m_pen;
    GdiObject<HBRUSH> m_brush;
    GdiObject<HFONT> m_font;
};

// The views point into the text, which has to outlive them. An empty line in the middle is kept
// and a closing semicolon adds none: "a;;b;" gives "a", "" and "b".
std::vector<std::wstring_view> LinesOf(std::wstring_view text)
{
    std::vector<std::wstring_view> lines;
    while (!text.empty())
    {
        const std::size_t end = std::min(text.find(L';'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

long Overlap(const RECT& a, const RECT& b)
{
    RECT common{};
    ::IntersectRect(&common, &a, &b);
    return Width(common) * Height(common);
}

// What a label should not cover.
struct Obstacles
{
    std::vector<RECT> labels;
    std::vector<RECT> anchors;
    std::vector<POINT> scenery;
};

// In the view, clear of the other labels if at all possible, off the scenery if that is not far.
RECT FindRoom(const RECT& view, POINT anchor, SIZE size, int leader, const Obstacles& obstacles)
{
    constexpr int kLeaderPixelsPerSceneryPoint = 12;
    constexpr int kGap = 4;
    // Right, left or centred horizontally, and above or below. The order matters, since the first
    // of equally cheap places wins.
    constexpr POINT kSides[] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}, {0, -1}, {0, 1}};

    // The lower limit is applied last, so a label too large for the view keeps its left or top
    // edge in sight.
    const auto keepInside = [](LONG start, LONG last) { return std::max<LONG>(std::min(start, last - kGap), kGap); };

    RECT best{};
    long lowestCost = std::numeric_limits<long>::max();
    for (int distance = leader, tries = 0; tries < 5; distance += leader, ++tries)
    {
        for (const POINT side : kSides)
        {
            // The last term shifts by the label's own width. With the anchor at 200, a distance of
            // 30 and a width of 80, the sides 1, -1 and 0 give 230, 90 and 160.
            const LONG left =
                keepInside(anchor.x + side.x * distance + (side.x - 1) * size.cx / 2, view.right - size.cx);
            const LONG top =
                keepInside(anchor.y + side.y * distance + (side.y - 1) * size.cy / 2, view.bottom - size.cy);
            const RECT place{left, top, left + size.cx, top + size.cy};
            RECT spaced = place;
            ::InflateRect(&spaced, kGap, kGap);

            // Long lines cross each other, and it is hard to see where they lead.
            long cost = distance * (tries + 1);
            // Each square pixel shared with a label or an anchor costs 1, the gap around the label
            // included. Scenery is tested without the gap. With a leader of 30, the five distances
            // alone cost 30, 120, 270, 480 and 750, so even a modest overlap pushes a label
            // further out.
            for (const std::vector<RECT>* others : {&obstacles.labels, &obstacles.anchors})
            {
                for (const RECT& other : *others)
                    cost += Overlap(spaced, other);
            }
            for (const POINT point : obstacles.scenery)
                cost += ::PtInRect(&place, point) ? kLeaderPixelsPerSceneryPoint : 0;
            if (cost < lowestCost)
            {
                best = place;
                lowestCost = cost;
            }
        }
    }
    return best;
}

// Needs at least one anchor. With two, as for a distance, the text hangs from the middle of the
// line between them; with one, that middle is the anchor itself. If the middle is outside the
// view, the text is left out, but the line and the dots are still drawn.
void DrawLabel(Picture& picture, const std::vector<POINT>& anchors, const misc::qvstring& text,
               const mmedia::qvLabelAppearance& look, Obstacles& obstacles)
{
    const POINT middle{(anchors.front().x + anchors.back().x) / 2, (anchors.front().y + anchors.back().y) / 2};
    const RECT view{0, 0, picture.Width(), picture.Height()};
    const std::vector<std::wstring_view> lines = LinesOf(text.GetWString());

    Painter painter(picture, kInk, ToColorRef(look.backColor));
    painter.LineBehind(obstacles.labels, anchors.front(), anchors.back());
    if (!lines.empty() && ::PtInRect(&view, middle))
    {
        painter.SetFont(look.fontName, look.fontSize, FW_NORMAL, ToColorRef(look.textColor));
        SIZE line{};
        // The height comes from a fixed letter, so an empty line takes up as much room as the
        // others.
        for (const std::wstring_view one : lines)
            line = {std::max(line.cx, painter.Measure(one).cx), painter.Measure(L"X").cy};
        const POINT margin = ToPoint({look.marginX, look.marginY});
        const SIZE size{line.cx + 2 * margin.x, line.cy * static_cast<LONG>(lines.size()) + 2 * margin.y};
        const RECT box = FindRoom(view, middle, size, std::lround(look.leaderLength), obstacles);

        const int radius = std::lround(look.cornerRadius);
        // The leader ends at the box's nearest point, kept a corner radius inside the edges, and
        // the box painted next covers that end. The inner max keeps the upper bound from falling
        // below the lower one in a box narrower than two radii, which std::clamp does not allow.
        painter.LineBehind(obstacles.labels, middle,
                           {std::clamp(middle.x, box.left + radius, std::max(box.left + radius, box.right - radius)),
                            std::clamp(middle.y, box.top + radius, std::max(box.top + radius, box.bottom - radius))});
        painter.Box(box, radius);
        obstacles.labels.push_back(box);
        POINT at{box.left + margin.x, box.top + margin.y};
        for (const std::wstring_view one : lines)
        {
            painter.Text(at, one);
            at.y += line.cy;
        }
    }
    for (const POINT anchor : anchors)
        painter.Dot(anchor);
}

} // namespace

void DrawLabels(Picture& picture, const Camera& camera, const LabelStore& labels, const misc::qvstring& owner,
                float unit, std::span<const Vec3> scenery)
{
    std::vector<std::pair<const Label*, std::vector<POINT>>> shown;
    Obstacles obstacles;
    for (const Vec3 point : scenery)
        obstacles.scenery.push_back(ToPoint(camera.Project(point)));
    constexpr int kAxesReach = 40, kAxesSpacing = 8;
    // Covers the corner where DrawAxes paints with 11 by 11 points, so that labels tend to keep
    // off it.
    for (int x = -kAxesReach; x <= kAxesReach; x += kAxesSpacing)
    {
        for (int y = -kAxesReach; y <= kAxesReach; y += kAxesSpacing)
            obstacles.scenery.push_back({kAxesMargin + x, picture.Height() - kAxesMargin + y});
    }
    for (const Label& label : labels.GetLabels(owner))
    {
        if (!label.visible || label.data.positions.empty())
            continue;
        std::vector<POINT>& anchors = shown.emplace_back(&label, std::vector<POINT>()).second;
        for (const auto [x, y, z] : label.data.positions)
        {
            // Label positions are in display units; the factor brings them to the lengths that the
            // camera works with.
            const POINT at = anchors.emplace_back(ToPoint(camera.Project(Vec3{x, y, z} * unit)));
            obstacles.anchors.push_back(
                {at.x - 3 * kDotRadius, at.y - 3 * kDotRadius, at.x + 3 * kDotRadius, at.y + 3 * kDotRadius});
        }
    }

    // A second pass, because a label should also keep clear of the anchors of labels drawn after
    // it.
    for (const auto& [label, anchors] : shown)
    {
        const mmedia::qvLabelAppearance* look = labels.FindAppearance(label->name);
        DrawLabel(picture, anchors, label->data.text, look ? *look : PlainAppearance(), obstacles);
    }
}

void DrawAxes(Picture& picture, const Camera& camera)
{
    constexpr float kLength = 32;
    constexpr float kLetterDistance = 42;
    constexpr struct
    {
        const wchar_t* name;
        Vec3 direction;
        COLORREF colour;
    } kAxes[] = {{L"X", {1, 0, 0}, RGB(255, 130, 120)},
                 {L"Y", {0, 1, 0}, RGB(140, 235, 140)},
                 {L"Z", {0, 0, 1}, RGB(165, 205, 255)}};

    // Pixels count downwards, so the part along the camera's up direction is subtracted. An axis
    // that points at the viewer shrinks to a dot.
    const auto pointAt = [&](Vec3 way) {
        return ToPoint({kAxesMargin + Dot(way, camera.Right()),
                        static_cast<float>(picture.Height()) - kAxesMargin - Dot(way, camera.Up())});
    };
    for (const auto& [name, direction, colour] : kAxes)
    {
        Painter painter(picture, colour, colour, 2);
        painter.Line(pointAt({}), pointAt(direction * kLength));
        painter.SetFont(PlainAppearance().fontName, kPlainFontSize, FW_BOLD, colour);
        const POINT centre = pointAt(direction * kLetterDistance);
        const SIZE size = painter.Measure(name);
        painter.Text({centre.x - size.cx / 2, centre.y - size.cy / 2}, name);
    }
}

void DrawCrosshair(Picture& picture, const Camera& camera, Vec3 point)
{
    constexpr int kArm = 14;
    const POINT at = ToPoint(camera.Project(point));
    Painter painter(picture, kInk, kLightInk);
    // LineTo leaves out its end point, so the extra 1 makes both arms 14 pixels long.
    painter.Line({at.x - kArm, at.y}, {at.x + kArm + 1, at.y});
    painter.Line({at.x, at.y - kArm}, {at.x, at.y + kArm + 1});
    painter.Dot(at);
}

void DrawTitle(Picture& picture, const misc::qvstring& title)
{
    Painter painter(picture, kLightInk, kLightInk);
    painter.SetFont(PlainAppearance().fontName, kPlainFontSize, FW_NORMAL, kLightInk);
    painter.Text({10, 8}, title.GetWString());
}

} // namespace host
