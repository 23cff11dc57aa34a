// A lamp's glow: aPosition is the lamp, aUv the corner of its quad, aUv2.x its radius, and aNormal the step to the
// next lamp of its row, if it stands in one.

#include "include/fog.glsl"

VARYING vec4 vColor;
VARYING vec2 vCorner;

#ifdef VERTEX
#ifdef HAS_LeastRadius
uniform float LeastRadius;
#else
const float LeastRadius = 3.2;
#endif

void main() {
    vec3 lamp = VertexPosition();
    float distance = length(lamp);
    // At least LeastRadius pixels, about three: through an orthographic camera a pixel is as wide at every distance.
    float radius = max(aUv2.x, LeastRadius * PixelAngle * (Orthographic() ? 1.0 : distance));
    vColor = aColor * Tint;
    // A far lamp is drawn larger than it is, and so more faintly.
    vColor.a *= pow(aUv2.x / radius, 0.25) * pow(Clarity(distance), 0.4);
    vCorner = aUv;
    // Coming forward keeps the glow clear of whatever the lamp is fixed to.
    float nearer = Orthographic() ? 1.0 : 1.0 - min(2.0 * aUv2.x / distance + 0.01, 0.3);
    gl_Position = Project((lamp + (EyeRight * aUv.x + EyeUp * aUv.y) * radius) * nearer);
#ifdef HAS_LeastRadius
    // A glow only a pixel or so across lights one pixel where its core falls on that pixel's centre and smears dimly
    // over four where it falls between, so that a far lamp would twinkle as it drifts across the screen. Held to
    // the nearest pixel's centre once it is drawn larger than it is, it keeps its brightness and moves a pixel at a
    // time. Lamps of a row that stand within a pixel or two of one another glow as a line, which holding each to its
    // pixel would break into steps: they stay where they are.
    vec3 step = mat3(Model) * aNormal;
    vec3 ray = normalize(lamp);
    float apart = Orthographic() ? length(vec2(dot(step, EyeRight), dot(step, EyeUp))) / PixelAngle
                                 : length(step - dot(step, ray) * ray) / (distance * PixelAngle);
    float held = smoothstep(1.0, 0.7, aUv2.x / radius) * (dot(step, step) > 0.0 ? smoothstep(1.5, 3.0, apart) : 1.0);
    vec4 centre = Project(lamp * nearer);
    vec2 pixel = (centre.xy / centre.w * 0.5 + 0.5) * Viewport.zw;
    vec2 shift = (floor(pixel) + 0.5 - pixel) * 2.0 / Viewport.zw;
    gl_Position.xy += shift * gl_Position.w * held;
#endif
}
#else
void main() {
    float squared = dot(vCorner, vCorner);
    float glow = max(1.0 - squared, 0.0);
    float core = exp2(-14.0 * squared);
    FragColor = vec4(vColor.rgb * (0.45 * glow * glow * glow + core) + 0.55 * core * core, vColor.a);
}
#endif
