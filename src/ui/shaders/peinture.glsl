// Gouache: softened borders, brush strokes rising to the right, canvas weave and blotches.
void field(out vec4 f0, out vec4 f1)
{
    vec2 P = UV * out_px;
    vec2 S = vec2(0.8 * P.x - 0.6 * P.y, 0.6 * P.x + 0.8 * P.y);
    f0 = vec4(fbm(vec2(10.0 * UV.x, 28.0 * UV.y)), fbm(vec2(28.0 * UV.x, 10.0 * UV.y) + 5.2),
        vnoise(vec2(0.06 * S.x, 0.6 * S.y) + 3.0 * fbm(5.0 * UV)), sin(1.7 * P.x) * sin(1.7 * P.y));
    f1 = vec4(smooth_edge(0.7, 0.9, vnoise(0.08 * P)), 0.0, 0.0, 0.0);
}

vec3 shade()
{
    vec4 f0 = F0();
    vec2 T = 1.0 / tex_size;
    vec2 uv = UV + (f0.xy - 0.5) * 0.9 * T;
    vec3 c = smooth_pick(uv);
    vec3 soft = smooth_pick(uv + vec2(0.4, 0.0) * T) + smooth_pick(uv - vec2(0.4, 0.0) * T)
        + smooth_pick(uv + vec2(0.0, 0.4) * T) + smooth_pick(uv - vec2(0.0, 0.4) * T);
    c = mix(c, soft / 4.0, 0.45);
    vec3 col = sat(c, 1.12) * (0.95 + 0.09 * f0.z);
    col *= 0.975 + 0.035 * f0.w;
    col += 0.03 * F1().x;
    return col;
}
