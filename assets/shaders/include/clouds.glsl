// The sky's layer of cloud, which bends down to the horizon.

uniform sampler2D CloudPicture;
uniform vec4 CloudLayer; // the picture's offset, the height at which cloud begins, and how fast it thickens

// The cloud's thickness, below 0 in the gaps, and its slope.
vec3 CloudAtPlace(vec2 uv) {
    vec3 cloud = texture(CloudPicture, uv, -0.7).rgb - vec3(CloudLayer.z, 0.5, 0.5);
#ifdef HAS_FineClouds
    cloud += (texture(CloudPicture, uv * 4.0 + 0.37).rgb - 0.5) * vec3(0.15, 0.3, 0.3);
#endif
    return cloud;
}

vec3 CloudAt(vec3 direction) {
    return CloudAtPlace(direction.xz * (0.17 / (max(direction.y, 0.0) + 0.11)) + CloudLayer.xy);
}

float CloudCover(float thickness) {
    float cover = saturate(thickness * CloudLayer.w);
    return cover * cover * (3.0 - 2.0 * cover);
}

// How much of a heavenly body shows past the clouds and the horizon.
float SkyOpening(vec3 direction) { return (1.0 - CloudCover(CloudAt(direction).x)) * saturate(direction.y * 90.0); }
