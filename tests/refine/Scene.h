/*
 * Draws a small fixed scene and reads back its depths. Code under test calls Render through the
 * DepthRenderer interface, and tests follow along by the count of renders and a hook that runs at
 * the end of each. The camera lives in OpenGL's modelview matrix, so the matrix mode must be
 * GL_MODELVIEW when it is moved.
 */
#pragma once

#include "opengl/qvGLFunctions.h"
#include "refine/DepthReadback.h"
#include "tests/opengl/support/GLContext.h"

#include <functional>

namespace test
{

// A floor with a wall on it, seen from above at an angle, in a context of its own.
class Scene final : public VerifierUtil::DepthRenderer
{
public:
    Scene()
    {
        ::glMatrixMode(GL_PROJECTION);
        qvGLFunctions::gluPerspective(40, 4.0 / 3, 5, 500);
        ::glMatrixMode(GL_MODELVIEW);
        MoveCamera(60);
    }

    static void MoveCamera(double distance)
    {
        ::glLoadIdentity();
        // The factors form a vector of length 1, so distance is the true distance from the origin.
        qvGLFunctions::gluLookAt(0.36 * distance, -0.8 * distance, 0.48 * distance, 0, 0, 0, 0, 0, 1);
    }

    void Render() override
    {
        ++renderCount;
        ::glRectf(-20, -15, 20, 15);
        ::glPushMatrix();
        ::glRotatef(90, 1, 0, 0);
        ::glRectf(-10, 0, 10, 12);
        ::glPopMatrix();
        afterRender();
    }

    VerifierUtil::qvDepthImage ReadImage()
    {
        VerifierUtil::qvDepthImage image;
        VerifierUtil::qvRefineHelpers::ReadDepthBuffer(image, *this);
        return image;
    }

    GLContext context;
    int renderCount = 0;
    // The default is a function that does nothing, because calling an empty std::function throws.
    std::function<void()> afterRender = [] {};
};

} // namespace test
