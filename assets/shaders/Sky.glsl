// The dome of the sky with its layer of cloud.

#include "include/fog.glsl"

VARYING vec3 vDirection;
VARYING vec4 vSky;   // colour, and how plainly clouds show against it
VARYING vec3 vLight; // a cloud's lit side
VARYING float vBacklit;
VARYING vec2 vFacing; // the slope that turns a cloud's lit side to the eye, scaled by the glare
// A cloud's depth over its thickness as the light meets it, and as the sun behind it shines through.
flat VARYING vec2 vDepth;

#ifdef VERTEX
uniform vec3 CloudLight;
uniform float Fogginess;
uniform vec4 CloudLayer;

void main() {
    vDirection = aPosition;
    float haze = 0.035 + 0.5 * Fogginess * Fogginess;
    vSky = vec4(SkyColor(aPosition), 1.0 - exp(-max(aPosition.y - 0.015, 0.0) * 0.45 / haze));
    float sunward = exp2(5.0 * (dot(aPosition, GlowDirection) - 1.0));
    vLight = CloudLight + Glow.rgb * (Glow.a * sunward * 0.3);
    vBacklit = sunward * Glare * 0.6;
    // Overhead one sees a cloud's base; farther off, its near flank rises into the light.
    vFacing = (aPosition.xz * 0.9 - SunDirection.xz * 1.1) * (0.2 + 0.6 * Glare);
    vDepth = vec2(1.05, 3.0) / (1.12 - CloudLayer.z);
    gl_Position = ProjectDirection(aPosition);
}
#else
#include "include/clouds.glsl"

uniform vec3 CloudShade;

void main() {
    vec3 color = vSky.rgb;
#ifdef HAS_Clouds
    vec3 cloud = CloudAt(vDirection);
    float lit = saturate(1.05 - cloud.x * vDepth.x + dot(cloud.yz, vFacing) - vBacklit * saturate(cloud.x * vDepth.y));
    color = mix(color, mix(CloudShade, vLight, lit), CloudCover(cloud.x) * vSky.a);
#endif
    // A grain of one level hides the bands of a slow gradient.
    FragColor = vec4(color + (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0, 1.0);
}
#endif
