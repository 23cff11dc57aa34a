// A projector's shadow. Call CastShadow in the vertex stage and multiply the lit colour by Shadow(); on a mesh that no
// projector reaches, both cost nothing.

#ifdef HAS_Shadow
VARYING vec3 vShadow;
#ifdef VERTEX
uniform mat4 ToShadow;
void CastShadow(vec3 position) { vShadow = (ToShadow * vec4(position, 1.0)).xyz; }
#else
uniform sampler2D ShadowPicture;
uniform float ShadowStrength;
float Shadow() {
    vec3 offCenter = abs(vShadow - 0.5);
    float inside = step(max(max(offCenter.x, offCenter.y), offCenter.z), 0.5);
    return 1.0 - inside * textureLod(ShadowPicture, vShadow.xy, 0.0).a * ShadowStrength * (1.0 - vShadow.z);
}
#endif
#else
void CastShadow(vec3 position) {}
float Shadow() { return 1.0; }
#endif
