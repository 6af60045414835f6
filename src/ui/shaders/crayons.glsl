// Coloured pencils: hatching that covers more the further a colour is from the paper.
void field(out vec4 f0, out vec4 f1)
{
    vec2 P = UV * out_px;
    f0 = vec4(vnoise(0.05 * P), vnoise(0.05 * P + 4.0), vnoise(0.7 * P), vnoise(0.9 * P));
    f1 = vec4(0.0);
}

vec3 shade()
{
    vec4 f0 = F0();
    vec2 P = UV * out_px;
    vec2 T = 1.0 / tex_size;
    vec3 c = L(UV + (f0.xy - 0.5) * T);
    vec3 paper = vec3(0.99, 0.975, 0.945) * (0.96 + 0.04 * f0.z);
    float amount = clamp(0.85 * length(paper - c) + 0.05, 0.0, 1.0);
    float h1 = 2.0 * abs(fract((P.x + 0.55 * P.y) / 5.0) - 0.5);
    float h2 = 2.0 * abs(fract((0.4 * P.x - P.y) / 6.0) - 0.5);
    float grain = f0.w;
    float a1 = smooth_edge(1.1 * amount, 1.1 * amount - 0.35, 0.7 * h1 + 0.45 * grain);
    float a2 = amount >= 0.45 ? smooth_edge(amount, amount - 0.35, 0.7 * h2 + 0.5 * grain) : 0.0;
    float cover = clamp(0.9 * a1 + 0.7 * a2, 0.0, 1.0);
    vec3 col = mix(paper, sat(c, 1.25) * 0.97, cover);
    float dark = smooth_edge(0.3, 0.12, luma(c));
    return mix(col, vec3(0.2, 0.18, 0.24), dark * (0.55 + 0.45 * grain));
}
