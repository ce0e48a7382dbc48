#pragma once

// How a control follows the size of its dialog. It keeps its distance to the edges that it is anchored to.
enum class qvKeltAnchor : int
{
    // Keeps its place and height; its width follows.
    Top = 0,
    // Width and height follow.
    Fill = 3,
    // Keeps its size and its place at the right edge.
    TopRight = 5,
    // Its width follows, and it stays halfway down the room below its place.
    Middle = 12,
};
