#pragma once

// The OpenGL of the style programs, set before the application object exists: contexts that
// share their objects, so that the picture texture and the compiled programs serve any context
// the window makes, and a version new enough for sampler objects.
void set_gl_defaults();
