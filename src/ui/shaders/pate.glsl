// Modelling clay: a kneaded warp, relief on the edges, a matt surface with finger marks.
void field(out vec4 f0, out vec4 f1)
{
    vec2 P = UV * out_px;
    f0 = vec4(vnoise(0.035 * P), vnoise(0.035 * P + 7.0),
        0.95 + 0.07 * vnoise(0.25 * P) + 0.03 * sin(0.9 * length(P - 0.37 * out_px)) * vnoise(0.05 * P),
        smooth_edge(0.55, 0.8, vnoise(0.06 * P + 3.0)));
    f1 = vec4(0.0);
}

vec3 shade()
{
    vec4 f0 = F0();
    vec2 T = 1.0 / tex_size;
    vec2 uv = UV + (f0.xy - 0.5) * 0.9 * T;
    vec3 c = smooth_pick(uv);
    float hl = 0.0;
    float sh = 0.0;
    for (int k = 1; k <= 3; k++) {
        float r = 0.33 * float(k);
        vec3 a = smooth_pick(uv - vec2(r) * T);
        vec3 b = smooth_pick(uv + vec2(r) * T);
        if (dist2(a, c) >= 0.004)
            hl += 1.2 - r;
        if (dist2(b, c) >= 0.004)
            sh += 1.2 - r;
    }
    vec3 col = c * (1.0 + 0.16 * hl - 0.22 * sh);
    col *= f0.z;
    col += 0.07 * hl * f0.w;
    return sat(col, 1.12);
}
