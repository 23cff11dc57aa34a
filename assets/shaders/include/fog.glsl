// The sky's colours, and the fog that fades things into the sky behind them.

// Without sun, stars or clouds. Meant for the vertex stage. Below the horizon it is the blue of the air in between.
vec3 SkyColor(vec3 direction) {
    float up = max(direction.y, 0.0);
    float steep = max(direction.y, -0.3 * direction.y);
    float low = 0.55 * exp2(-3.4 * steep) * (1.0 - steep) + 0.45 * exp2(-13.0 * steep);
    vec3 color = mix(Zenith.rgb, FogColor.rgb, low);
    vec3 lifted = normalize(vec3(direction.x, up + 1e-4, direction.z));
    float away = 1.0 - dot(lifted, GlowDirection);
    float glow = 0.8 * exp2(-2.2 * away - 7.0 * up) + 0.55 * exp2(-22.0 * away);
    // Straight down, every bearing meets.
    glow *= exp2(5.0 * min(direction.y, 0.0)) * saturate(1.0 + direction.y);
    return mix(color, Glow.rgb, min(glow * Glow.a, 1.0));
}

vec3 FogColorAt(vec3 position) { return SkyColor(position * inversesqrt(dot(position, position) + 1e-6)); }

// How much of a thing shows through the fog: 1 close by, 0 once it is lost.
float Clarity(float distance) {
    float closing = distance * FogClosing;
    closing *= closing;
    return exp(-distance * FogDensity) * max(1.0 - closing * closing, 0.0);
}

// Light that is added to the picture fades to nothing, anything else to the sky.
vec3 Fogged(vec3 color, vec3 fogColor, float clarity) {
#ifdef HAS_Additive
    return color * clarity;
#else
    return mix(fogColor, color, clarity);
#endif
}
