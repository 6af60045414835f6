#pragma once

// The OpenGL of the style programs, set before the application object exists: a version new
// enough for sampler objects. The style renderer's one context holds the programs and the
// picture texture, so no context is shared and a window in "pixel" loads no OpenGL at all.
void set_gl_defaults();
