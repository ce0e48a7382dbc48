/*
 * Draws one frame of the 3D view with fixed-function OpenGL: the sky, the stock and, if there is
 * one, the tool. The order matters: the sky needs identity matrices, and the lamps are placed
 * before the camera's matrix is loaded so that they stay with the eye. Steps that change switches
 * work under a guard that restores them, which keeps the section's clipping away from the tool.
 */
#include "sample_host/stock/Scene.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <vector>

namespace host
{

namespace
{

// The view keeps what lies within this distance before or behind the camera's target.
constexpr float kDepth = 400;
constexpr float kSectionSlack = 0.01f; // keeps the whole of a face that lies in the section plane
constexpr Vec3 kSkyTop{0.20f, 0.26f, 0.35f};
constexpr Vec3 kSkyBottom{0.47f, 0.53f, 0.61f};
constexpr Vec3 kSteel{0.80f, 0.82f, 0.85f};
constexpr Vec3 kHolderColour{0.30f, 0.32f, 0.36f};

constexpr float kFluteLength = 28;
constexpr float kShaftLength = 8;

// Puts back the switches and settings that a step of the drawing has changed.
class ScopedState
{
public:
    // The matrices themselves are not saved. The vertex array switches and pointers are client
    // state, which has a stack of its own.
    ScopedState()
    {
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    }

    ~ScopedState()
    {
        glPopClientAttrib();
        glPopAttrib();
    }

    ScopedState(const ScopedState&) = delete;
    ScopedState& operator=(const ScopedState&) = delete;
};

void LoadIdentities()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// With identity matrices, corners at -1 and 1 are those of the viewport. The sky covers it all, so
// the colour buffer needs no clearing.
void DrawSky()
{
    glBegin(GL_QUADS);
    glColor3fv(&kSkyBottom.x);
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glColor3fv(&kSkyTop.x);
    glVertex2f(1, 1);
    glVertex2f(-1, 1);
    glEnd();
}

// The lamps travel with the eye. They are white and nearly add up to 1 on a top face, which shows its true colour.
void SetUpLights()
{
    // Seen straight from above, a top face gets about 0.4 + 0.6 * 0.77 + 0.2 * 0.55 = 0.97.
    const struct
    {
        GLenum light;
        GLfloat direction[4];
        GLfloat strength;
    } lamps[] = {{GL_LIGHT0, {-0.45f, 0.45f, 0.77f, 0}, 0.60f}, {GL_LIGHT1, {0.80f, -0.20f, 0.55f, 0}, 0.20f}};
    for (const auto& lamp : lamps)
    {
        const GLfloat colour[] = {lamp.strength, lamp.strength, lamp.strength, 1};
        // GL transforms this by the current modelview matrix, which must still be the identity.
        // The 0 as fourth component makes it a direction, not a place.
        glLightfv(lamp.light, GL_POSITION, lamp.direction);
        glLightfv(lamp.light, GL_DIFFUSE, colour);
        glEnable(lamp.light);
    }
    const GLfloat ambient[] = {0.4f, 0.4f, 0.4f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHTING);
}

void LookThrough(const Camera& camera)
{
    const double halfWidth = camera.Width() / 2.0 / camera.PixelsPerMillimetre();
    const double halfHeight = camera.Height() / 2.0 / camera.PixelsPerMillimetre();
    glMatrixMode(GL_PROJECTION);
    glOrtho(-halfWidth, halfWidth, -halfHeight, halfHeight, -kDepth, kDepth);

    const Vec3 x = camera.Right();
    const Vec3 y = camera.Up();
    const Vec3 z = camera.Forward() * -1;
    // GL reads this column by column, so the matrix rows are right, up and backward; the eye looks
    // along negative z.
    const GLfloat turn[] = {x.x, y.x, z.x, 0, x.y, y.y, z.y, 0, x.z, y.z, z.z, 0, 0, 0, 0, 1};
    glMatrixMode(GL_MODELVIEW);
    glMultMatrixf(turn);
    // Given last, it applies to points first: the target moves to the origin before the turn.
    glTranslatef(-camera.Target().x, -camera.Target().y, -camera.Target().z);
}

// Pairs are drawn as lines, everything else as triangles, from whichever arrays the caller has
// enabled.
template <std::size_t Corners>
void DrawElements(const std::vector<std::array<std::uint32_t, Corners>>& elements)
{
    glDrawElements(Corners == 2 ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(elements.size() * Corners),
                   GL_UNSIGNED_INT, elements.data());
}

// The grain runs along X, and on upright faces round the block.
void DrawTextured(const Surface& surface, const std::vector<Triangle>& triangles, const Texture& texture)
{
    // Also ensures that the pointer to the local coordinates is not left enabled after the return.
    const ScopedState state;
    std::vector<std::array<float, 2>> coordinates;
    if (texture.picture)
    {
        // Covers the whole surface, not just the given triangles, because their indices count
        // through all of its points.
        for (const auto& [position, normal, deviation, move, piece] : surface.points)
        {
            const bool upright = std::abs(normal.z) < 0.1f;
            // On upright faces x + y carries the picture on round a corner: at width 50, the point
            // x 30, y 20 is one full repeat. Elsewhere y + z lets it advance with the height too.
            coordinates.push_back({(upright ? position.x + position.y : position.x) / texture.width,
                                   (upright ? position.z : position.y + position.z) / texture.height});
        }
        // The default filter wants mipmaps. With level 0 alone, the texture would be incomplete
        // and not be applied.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // The rows already start at the bottom, as GL expects, so no flip is needed.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, texture.picture->Width(), texture.picture->Height(), 0, GL_BGRA,
                     GL_UNSIGNED_BYTE, texture.picture->Pixels().data());
        glEnable(GL_TEXTURE_2D);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, coordinates.data());
    }
    DrawElements(triangles);
}

void DrawSkin(const Scene& scene, const std::vector<Triangle>& triangles)
{
    if (!scene.cutTexture)
        return DrawElements(triangles);

    std::vector<Triangle> cut;
    std::vector<Triangle> uncut;
    // The first corner decides for the whole triangle.
    for (const Triangle& triangle : triangles)
        (scene.surface.points[triangle[0]].move == kUncut ? uncut : cut).push_back(triangle);
    DrawTextured(scene.surface, cut, *scene.cutTexture);
    DrawTextured(scene.surface, uncut, *scene.uncutTexture);
}

void DrawStock(const Scene& scene)
{
    const Surface& surface = scene.surface;
    // Without points there is no first one to take an address from below.
    if (surface.points.empty())
        return;

    const ScopedState state;
    if (scene.section)
    {
        const auto [normal, shift] = *scene.section;
        // GL keeps the points where the plane's value is not negative. The normal's length turns
        // the slack into a true distance, whatever that length is.
        const GLdouble plane[] = {normal.x, normal.y, normal.z, shift + kSectionSlack * Length(normal)};
        // The plane is fixed with the modelview matrix of this moment, so LookThrough must come
        // first.
        glClipPlane(GL_CLIP_PLANE0, plane);
        glEnable(GL_CLIP_PLANE0);
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(SurfacePoint), &surface.points[0].position);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);

    // Only the section opens the view on the skin's inside. In one flat colour, that looks like the cut face.
    if (scene.section)
    {
        const ScopedState inside;
        glDisable(GL_LIGHTING);
        glCullFace(GL_FRONT);
        // Pushed back farther than the outside, which in turn lies behind the edges. Where they
        // coincide, edges win over the skin and the skin over its inside.
        glPolygonOffset(2, 8);
        glColor3f(kSectionColour.GetRed(), kSectionColour.GetGreen(), kSectionColour.GetBlue());
        DrawElements(surface.triangles);
        DrawElements(surface.underside);
    }

    {
        const ScopedState outside;
        glPolygonOffset(1, 2);
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, sizeof(SurfacePoint), &surface.points[0].normal);
        glEnableClientState(GL_COLOR_ARRAY);
        // There must be a colour for each surface point, in the same order.
        glColorPointer(3, GL_FLOAT, sizeof(misc::qvColor), scene.colours.data());
        DrawSkin(scene, surface.triangles);
        // Only a camera that looks upward can see the underside.
        if (scene.camera.Forward().z > 0)
            DrawSkin(scene, surface.underside);
    }

    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0.08f, 0.10f, 0.14f, 0.55f);
    DrawElements(surface.edges);
}

// A ring of a tool: its radius and its height over the tip.
struct Ring
{
    float radius;
    float height;
};

// Turns an outline round the axis. The rings must run from the tip upward for the normals to point
// outward, and the axis must not be parallel to Y, which would leave u without a direction.
void DrawTurnedShape(Vec3 tip, Vec3 axis, const std::vector<Ring>& rings, Vec3 colour)
{
    constexpr int kSides = 48;
    const Vec3 u = Normalized(Cross({0, 1, 0}, axis));
    const Vec3 v = Cross(axis, u);

    glColor3fv(&colour.x);
    for (std::size_t i = 0; i + 1 < rings.size(); ++i)
    {
        const Ring lower = rings[i];
        const Ring upper = rings[i + 1];
        glBegin(GL_QUAD_STRIP);
        // Includes the last value, which repeats the first angle and closes the ring.
        for (int side = 0; side <= kSides; ++side)
        {
            const float angle = static_cast<float>(side) * 360 * kDegree / kSides;
            const Vec3 out = u * std::cos(angle) + v * std::sin(angle);
            // Equal radii give the plain outward direction. Radii 0 and 6 at one height give minus
            // the axis, a face that looks down.
            const Vec3 normal = Normalized(out * (upper.height - lower.height) + axis * (lower.radius - upper.radius));
            glNormal3fv(&normal.x);
            // With the upper ring first, outward faces are counter-clockwise, GL's default front.
            for (const Ring& ring : {upper, lower})
            {
                const Vec3 point = tip + axis * ring.height + out * ring.radius;
                glVertex3fv(&point.x);
            }
        }
        glEnd();
    }
}

void DrawTool(const ToolPose& tool)
{
    constexpr int kTipRings = 10;
    const Cutter& cutter = *tool.cutter;
    const float radius = cutter.radius;

    std::vector<Ring> flute;
    for (int ring = 0; ring <= kTipRings; ++ring)
    {
        // Equal steps of angle crowd the rings toward the rim, where a ball is steepest. At radius
        // 4 the first step is 0.63 wide, the last 0.05.
        const float distance = radius * std::sin(static_cast<float>(ring) * 90 * kDegree / kTipRings);
        flute.push_back({distance, cutter.Profile(distance)});
    }
    flute.push_back({radius, kFluteLength});

    const ScopedState state;
    const GLfloat gloss[] = {0.7f, 0.7f, 0.7f, 1};
    const GLfloat glint[] = {-0.5f, -0.55f, 0.65f, 0};
    // Sets the camera's matrix aside, so that this light too stays with the eye.
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT2, GL_POSITION, glint);
    glPopMatrix();
    glLightfv(GL_LIGHT2, GL_SPECULAR, gloss);
    glEnable(GL_LIGHT2);
    glMaterialfv(GL_FRONT, GL_SPECULAR, gloss);
    glMaterialf(GL_FRONT, GL_SHININESS, 24);

    // A COLORREF holds red in its lowest byte.
    const auto channel = [&](int shift) { return static_cast<float>(tool.fluteColour >> shift & 0xFF) / 255; };
    // The pose gives the point straight below the ball's centre. The shift lets the tool lean
    // about that centre; for an upright tool it is zero.
    const Vec3 tip = tool.tip + (Vec3{0, 0, 1} - tool.axis) * radius;
    const float nose = kFluteLength + kShaftLength;
    DrawTurnedShape(tip, tool.axis, flute, {channel(0), channel(8), channel(16)});
    DrawTurnedShape(tip, tool.axis, {{radius, kFluteLength}, {radius, nose}}, kSteel);
    DrawTurnedShape(tip, tool.axis,
                    {{0, nose}, {6, nose}, {9, nose + 12}, {12, nose + 12}, {12, nose + 17}, {0, nose + 17}},
                    kHolderColour);
}

} // namespace

void DrawScene(const Scene& scene)
{
    const ScopedState state;
    LoadIdentities();
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawSky();

    SetUpLights();
    LookThrough(scene.camera);
    glEnable(GL_DEPTH_TEST);
    DrawStock(scene);
    if (scene.tool)
        DrawTool(*scene.tool);
}

} // namespace host
