// Gouache: softened borders, brush strokes rising to the right, canvas weave and blotches.
vec3 shade()
{
    vec2 P = UV * out_px;
    vec2 T = 1.0 / tex_size;
    vec2 uv = UV + (vec2(fbm(vec2(10.0 * UV.x, 28.0 * UV.y)), fbm(vec2(28.0 * UV.x, 10.0 * UV.y) + 5.2)) - 0.5) * 0.9 * T;
    vec3 c = smooth_pick(uv);
    vec3 soft = smooth_pick(uv + vec2(0.4, 0.0) * T) + smooth_pick(uv - vec2(0.4, 0.0) * T)
        + smooth_pick(uv + vec2(0.0, 0.4) * T) + smooth_pick(uv - vec2(0.0, 0.4) * T);
    c = mix(c, soft / 4.0, 0.45);
    vec2 S = vec2(0.8 * P.x - 0.6 * P.y, 0.6 * P.x + 0.8 * P.y);
    float stroke = vnoise(vec2(0.06 * S.x, 0.6 * S.y) + 3.0 * fbm(5.0 * UV));
    vec3 col = sat(c, 1.12) * (0.95 + 0.09 * stroke);
    col *= 0.975 + 0.035 * sin(1.7 * P.x) * sin(1.7 * P.y);
    col += 0.03 * smooth_edge(0.7, 0.9, vnoise(0.08 * P));
    return col;
}
