#version 330 core
// Shared by every style: the parameters the view sets and the helpers of the bodies.
in vec2 UV; // position in the whole picture, 0..1, v downward
uniform sampler2D src_l; // the picture, linear
uniform sampler2D src_n; // the same picture, nearest
uniform vec2 tex_size = vec2(144.0);
uniform vec2 out_px = vec2(576.0);
uniform float cell = 1.0;
uniform float time = 0.0;
// What a style works out from the screen position alone, made once per view size by its field();
// F0 and F1 read it back at this pixel, or work it out here at a size that is only passed through.
#ifdef FIELD_INLINE
void field(out vec4 f0, out vec4 f1);
vec4 F0()
{
    vec4 f0, f1;
    field(f0, f1);
    return f0;
}
vec4 F1()
{
    vec4 f0, f1;
    field(f0, f1);
    return f1;
}
#else
uniform sampler2D field0;
uniform sampler2D field1;
vec4 F0() { return texelFetch(field0, ivec2(gl_FragCoord.xy), 0); }
vec4 F1() { return texelFetch(field1, ivec2(gl_FragCoord.xy), 0); }
#endif

vec3 N(vec2 x) { return texture(src_n, x).rgb; }
vec3 L(vec2 x) { return texture(src_l, x).rgb; }

// GLSL leaves smoothstep undefined for falling edges (a > b); this one falls from 1 to 0 there.
float smooth_edge(float a, float b, float x)
{
    float w = clamp((x - a) / (b - a), 0.0, 1.0);
    return w * w * (3.0 - 2.0 * w);
}

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float vnoise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 w = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), w.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), w.x),
        w.y);
}

float fbm(vec2 p)
{
    float v = 0.0;
    float a = 0.5;
    for (int k = 0; k < 4; k++) {
        v += a * vnoise(p);
        p = 2.03 * p + 17.1;
        a *= 0.5;
    }
    return v;
}

float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 sat(vec3 c, float s) { return mix(vec3(luma(c)), c, s); }

float dist2(vec3 a, vec3 b) { return dot(a - b, a - b); }

// The smooth enlargement: of the four texels around uv, the one nearest to their bilinear blend,
// so that borders follow curves while every colour stays one of the picture's.
vec3 smooth_pick(vec2 uv)
{
    vec2 p = uv * tex_size - 0.5;
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec3 c00 = N((i + vec2(0.5, 0.5)) / tex_size);
    vec3 c10 = N((i + vec2(1.5, 0.5)) / tex_size);
    vec3 c01 = N((i + vec2(0.5, 1.5)) / tex_size);
    vec3 c11 = N((i + vec2(1.5, 1.5)) / tex_size);
    vec3 b = mix(mix(c00, c10, f.x), mix(c01, c11, f.x), f.y);
    vec3 best = c00;
    float d = dist2(c00, b);
    if (dist2(c10, b) < d) {
        best = c10;
        d = dist2(c10, b);
    }
    if (dist2(c01, b) < d) {
        best = c01;
        d = dist2(c01, b);
    }
    if (dist2(c11, b) < d)
        best = c11;
    return best;
}

// The cell styles cut the picture into squares of cell x cell texels, each of its centre texel.
void cell_at(out vec2 id, out vec2 lc, out vec3 c)
{
    vec2 p = UV * tex_size / cell;
    id = floor(p);
    lc = fract(p);
    c = N((id * cell + cell / 2.0) / tex_size);
}
