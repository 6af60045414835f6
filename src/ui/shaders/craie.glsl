// Chalk on a blackboard in a wooden frame; the dark parts of the picture stay bare board.
bool on_frame() { return min(min(UV.x, UV.y), min(1.0 - UV.x, 1.0 - UV.y)) <= 0.035; }

void field(out vec4 f0, out vec4 f1)
{
    vec2 P = UV * out_px;
    if (on_frame()) {
        f0 = vec4(fbm(vec2(3.0 * UV.x, 40.0 * UV.y)), 0.0, 0.0, 0.0);
        f1 = vec4(0.0);
        return;
    }
    f0 = vec4(vnoise(0.08 * P), vnoise(0.08 * P + 3.0), vnoise(0.75 * P), vnoise(0.21 * P));
    f1 = vec4(fbm(4.0 * UV), fbm(vec2(2.0 * UV.x, 14.0 * UV.y)), 0.0, 0.0);
}

vec3 shade()
{
    vec4 f0 = F0();
    if (on_frame())
        return mix(vec3(0.55, 0.35, 0.18), vec3(0.7, 0.47, 0.25), f0.x);
    vec4 f1 = F1();
    vec2 P = UV * out_px;
    vec2 T = 1.0 / tex_size;
    vec3 board = vec3(0.16, 0.27, 0.21) * (0.85 + 0.25 * f1.x) + 0.05 * f1.y;
    vec2 uv = (UV - 0.035) / (1.0 - 0.07);
    vec3 c = L(uv + (f0.xy - 0.5) * 1.5 * T);
    vec3 chalk = mix(sat(c, 0.8), vec3(1.0), 0.32);
    float grain = 0.6 * f0.z + 0.4 * f0.w;
    float strokes = 2.0 * abs(fract((0.7 * P.x + P.y) / 5.0) - 0.5);
    float l = luma(c);
    float cover = smooth_edge(0.25, 0.75, 0.65 * grain + 0.35 * (1.0 - strokes) + 0.3 * l) * smooth_edge(0.1, 0.3, l);
    return mix(board, chalk, 0.92 * cover);
}
