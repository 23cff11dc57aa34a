// Precedes every shader. Positions are in eye space: the world's axes, with the origin at the eye.

precision highp float;

layout(std140) uniform View {
    mat4 ViewProjection;
    vec3 EyePosition; // in the world
    float Time;       // game seconds, from 0 to 3600 and round again
    vec3 EyeRight;
    float FarDepth;
    vec3 EyeUp;
    float PixelAngle; // the size of a pixel one metre away
    vec3 SunDirection;
    float Night;
    vec3 SunColor;
    float FogDensity;
    vec3 Ambient;
    float FogClosing;
    vec4 FogColor;
    vec4 Zenith;
    vec4 Glow;
    vec3 GlowDirection;
    float Glare;
    vec4 Viewport; // corner and size, in pixels
};

uniform vec4 Tint;
uniform sampler2D MainTexture;

#define saturate(x) clamp(x, 0.0, 1.0)

// Through an orthographic camera every sight line is parallel, and a pixel is PixelAngle metres wide at any distance.
bool Orthographic() { return ViewProjection[0][3] == 0.0 && ViewProjection[1][3] == 0.0 && ViewProjection[2][3] == 0.0; }

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv2;
layout(location = 4) in vec4 aColor;

uniform mat4 Model;
uniform vec4 TextureTransform;

vec3 VertexPosition() { return (Model * vec4(aPosition, 1.0)).xyz; }
vec2 VertexUv() { return aUv * TextureTransform.xy + TextureTransform.zw; }

vec3 VertexNormal() {
    mat3 basis = mat3(Model);
    vec3 squaredScale = vec3(dot(basis[0], basis[0]), dot(basis[1], basis[1]), dot(basis[2], basis[2]));
    return normalize(basis * (aNormal / squaredScale));
}

vec4 Project(vec3 position) { return ViewProjection * vec4(position, 1.0); }

// Behind everything else.
vec4 ProjectDirection(vec3 direction) {
    vec4 clip = ViewProjection * vec4(direction, 0.0);
    return vec4(clip.xy, (FarDepth < 0.0 ? -0.9999999 : 0.0) * clip.w, clip.w);
}

#else
#define VARYING in

layout(location = 0) out vec4 FragColor;

vec4 MainColor(vec2 uv) {
#ifdef HAS_MainTexture
    return texture(MainTexture, uv);
#else
    return vec4(1.0);
#endif
}
#endif
