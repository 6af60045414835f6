#version 330 core
// One rectangle of the view: corner runs over the unit square.
layout(location = 0) in vec2 corner;
uniform vec4 dest; // x, y, width, height in clip space
uniform vec4 uv_rect; // origin and size of the picture region it shows
out vec2 UV;

void main()
{
    UV = uv_rect.xy + corner * uv_rect.zw;
    gl_Position = vec4(dest.xy + corner * dest.zw, 0.0, 1.0);
}
