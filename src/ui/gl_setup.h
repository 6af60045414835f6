#pragma once

// The OpenGL every view needs, set before the application object exists: one share group for
// all views, so that the picture texture and the compiled programs serve each of them, and a
// context new enough for sampler objects.
void set_gl_defaults();
