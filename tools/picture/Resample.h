#pragma once

// Scales a picture to another size by area: each new pixel is the average of the part of the
// picture it covers, weighted by alpha, so that transparent pixels lend no colour to the edges.
// An integer enlargement repeats each pixel; halving averages each 2 by 2 block.

#include "Picture.h"

Picture Resample(const Picture& picture, int width, int height);
