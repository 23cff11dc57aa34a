// The top of an overcast, seen from above. It stands clear of the fog that hides the ground under it.

#include "include/fog.glsl"

VARYING vec2 vPlace;
VARYING vec4 vFog;

#ifdef VERTEX
void main() {
    vec3 position = VertexPosition();
    vPlace = position.xz;
    vFog = vec4(FogColorAt(position), exp(-length(position) / 11000.0));
    gl_Position = Project(position);
}
#else
#include "include/clouds.glsl"

uniform vec3 CloudShade;
uniform float CloudPeriod;

void main() {
    vec3 cloud = CloudAtPlace((vPlace / CloudPeriod + CloudLayer.xy) * 3.0);
    float lit = saturate(0.4 + 0.5 * (cloud.x + CloudLayer.z) - 0.9 * dot(cloud.yz, SunDirection.xz));
    FragColor = vec4(mix(vFog.rgb, mix(CloudShade, Tint.rgb, lit), vFog.a), Tint.a);
}
#endif
