#pragma once
// One rectangle type for the whole engine: the renderer's (screen pixels, y up).
#include "engine/render/Bounds.h"
