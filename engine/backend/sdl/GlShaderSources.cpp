#include "engine/backend/sdl/GlShaderSources.h"

namespace eng::glsl {

// Meshes. Modes: 0 lit by directional lights, point lights and ambient, 1 unlit, 2 vertical
// gradient over the mesh's v coordinate ("_BottomColor" to "_TopColor"), 3 water: lit, with
// moving ripples in its normal, a glint of the main light and more opacity at grazing angles.
// Lit surfaces inside the frame's water volume (uWaterCount 1) are tinted by their depth below
// its surface and catch moving bright bands of refracted light.
// A skinned mesh (uBoneCount above 0) is first carried by its bones: four bone indices and
// weights per vertex, one matrix per bone (kMaxDrawBones at most, engine/render/DrawItem.h).
#define PAW_SKIN_DECLARATIONS \
    "layout(location = 4) in vec4 aBoneIndex;\n" \
    "layout(location = 5) in vec4 aBoneWeight;\n" \
    "uniform mat4 uBones[32];\n" \
    "uniform int uBoneCount;\n" \
    "mat4 SkinMatrix() {\n" \
    "    if (uBoneCount == 0) return mat4(1.0);\n" \
    "    return uBones[int(aBoneIndex.x)] * aBoneWeight.x + uBones[int(aBoneIndex.y)] * aBoneWeight.y +\n" \
    "           uBones[int(aBoneIndex.z)] * aBoneWeight.z + uBones[int(aBoneIndex.w)] * aBoneWeight.w;\n" \
    "}\n"

const char* const kSurfaceVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
)" PAW_SKIN_DECLARATIONS R"(uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec4 uTextureST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out float vGradient;
out vec4 vColor;
out vec4 vLightSpace;
void main() {
    mat4 skin = SkinMatrix();
    vec4 world = uModel * (skin * vec4(aPosition, 1.0));
    vWorld = world.xyz;
    vNormal = mat3(uNormalMatrix) * (mat3(skin) * aNormal);
    vUv = aUv * uTextureST.xy + uTextureST.zw;
    vGradient = aUv.y;
    vColor = aColor;
    vLightSpace = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

const char* const kSurfaceFragment = R"(in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in float vGradient;
in vec4 vColor;
in vec4 vLightSpace;
uniform sampler2D uMainTex;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform int uMode;
uniform int uLightCount;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
uniform int uPointCount;
uniform vec3 uPointPosition[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
uniform vec3 uAmbient;
uniform int uShadows;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCameraPosition;
uniform vec4 uTopColor;
uniform vec4 uBottomColor;
uniform vec3 uEmission;
uniform float uTime;
uniform int uWaterCount;
uniform vec3 uWaterMin;
uniform vec3 uWaterMax;
uniform vec4 uWaterTint;
out vec4 fragColor;

// Height slope of the ripples at a point of the surface: a few travelling waves.
vec2 RippleSlope(vec2 p, float t) {
    vec2 slope = vec2(0.0);
    slope += vec2(0.8, 0.6) * cos(dot(p, vec2(0.8, 0.6)) * 5.0 + t * 1.7) * 0.08;
    slope += vec2(-0.5, 0.86) * cos(dot(p, vec2(-0.5, 0.86)) * 7.3 + t * 2.3) * 0.06;
    slope += vec2(0.96, -0.28) * cos(dot(p, vec2(0.96, -0.28)) * 11.0 - t * 2.9) * 0.04;
    slope += vec2(0.2, -0.98) * cos(dot(p, vec2(0.2, -0.98)) * 17.0 + t * 3.7) * 0.025;
    return slope;
}

// Bright bands where the ripples focus the light on what lies under the water.
float Caustics(vec2 p, float t) {
    float a = sin(p.x * 6.0 + sin(p.y * 4.0 + t * 1.3) * 1.5 + t * 0.9);
    float b = sin(p.y * 7.0 + sin(p.x * 5.0 - t * 1.1) * 1.5 - t * 0.7);
    return pow(clamp(1.0 - abs(a + b) * 0.5, 0.0, 1.0), 6.0);
}

bool UnderWater(vec3 p) {
    return uWaterCount == 1 && p.y < uWaterMax.y && p.x > uWaterMin.x && p.x < uWaterMax.x &&
           p.z > uWaterMin.z && p.z < uWaterMax.z && p.y > uWaterMin.y - 0.5;
}

float ShadowFactor(vec3 normal, vec3 toLight) {
    vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = max(0.0025 * (1.0 - dot(normal, toLight)), 0.0008);
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel, p.z - bias));
    lit /= 9.0;
    return mix(1.0, lit, uShadowStrength);
}

void main() {
    vec4 base = texture(uMainTex, vUv) * uColor * vColor;
    if (uMode == 2) base = mix(uBottomColor, uTopColor, clamp(vGradient, 0.0, 1.0)) * vColor;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    bool surface = uMode == 3 && n.y > 0.5;
    if (surface) {
        vec2 slope = RippleSlope(vWorld.xz, uTime);
        n = normalize(vec3(-slope.x, 1.0, -slope.y));
    }
    if (uMode == 0 || uMode == 3) {
        vec3 light = uAmbient;
        for (int i = 0; i < uLightCount; ++i) {
            vec3 toLight = -uLightDirection[i];
            float diffuse = max(dot(n, toLight), 0.0);
            float shadow = (i == 0 && uShadows == 1 && diffuse > 0.0) ? ShadowFactor(n, toLight) : 1.0;
            light += uLightColor[i] * diffuse * shadow;
        }
        for (int i = 0; i < uPointCount; ++i) {  // fades to nothing at the light's range
            vec3 toLight = uPointPosition[i] - vWorld;
            float d = length(toLight);
            float fade = clamp(1.0 - d * d / (uPointRange[i] * uPointRange[i]), 0.0, 1.0);
            light += uPointColor[i] * max(dot(n, toLight / max(d, 1e-4)), 0.0) * fade * fade;
        }
        base.rgb = base.rgb * light + uEmission;
        if (uMode == 0 && UnderWater(vWorld)) {
            float depth = uWaterMax.y - vWorld.y;
            float glow = uLightCount > 0 ? Caustics(vWorld.xz, uTime) * 0.6 * exp(-depth * 1.5) : 0.0;
            base.rgb = mix(base.rgb * (1.0 + glow), uWaterTint.rgb * light, clamp(1.0 - exp(-depth * 2.2), 0.0, 0.85));
        }
    }
    if (surface) {
        vec3 toEye = normalize(uCameraPosition - vWorld);
        float facing = clamp(dot(n, toEye), 0.0, 1.0);
        float fresnel = pow(1.0 - facing, 3.0);
        base.rgb = mix(base.rgb, vec3(0.78, 0.9, 1.0) * (uAmbient + vec3(0.5)), fresnel * 0.6);
        base.a = mix(base.a, 0.95, fresnel);
        if (uLightCount > 0) {
            vec3 halfway = normalize(toEye - uLightDirection[0]);
            float glint = pow(max(dot(n, halfway), 0.0), 60.0) * 1.6;
            base.rgb += uLightColor[0] * glint;
            base.a = min(1.0, base.a + glint);
        }
    }
    if (uFog == 1) {
        float d = length(vWorld - uCameraPosition);
        float f = exp(-pow(uFogDensity * d, 2.0));
        base.rgb = mix(uFogColor, base.rgb, clamp(f, 0.0, 1.0));
    }
    fragColor = base;
}
)";

const char* const kShadowVertex = R"(layout(location = 0) in vec3 aPosition;
)" PAW_SKIN_DECLARATIONS R"(uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * (SkinMatrix() * vec4(aPosition, 1.0)); }
)";

const char* const kShadowFragment = R"(void main() {}
)";

// One triangle covering the screen; vUv runs 0..1 over the viewport.
const char* const kFullScreenVertex = R"(out vec2 vUv;
uniform float uDepth;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, uDepth, 1.0);
}
)";

// Sky behind everything. Modes: 0 procedural (tint above, ground below, a sun towards the main
// light, drifting clouds turned by "_Rotation"), 1 panorama texture turned by "_Rotation",
// 2 screen gradient from "_BottomColor" to "_TopColor".
const char* const kSkyFragment = R"(in vec2 vUv;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform int uMode;
uniform sampler2D uMainTex;
uniform float uRotation;
uniform vec4 uSkyTint;
uniform vec4 uGroundColor;
uniform vec4 uHorizonColor;
uniform float uExposure;
uniform vec3 uSunDirection;
uniform vec4 uSunColor;
uniform vec4 uTint;
uniform vec4 uTopColor;
uniform vec4 uBottomColor;
out vec4 fragColor;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}

void main() {
    if (uMode == 2) { fragColor = mix(uBottomColor, uTopColor, clamp(vUv.y, 0.0, 1.0)); return; }
    vec4 far = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    float a = radians(uRotation);
    vec3 turned = vec3(cos(a) * dir.x - sin(a) * dir.z, dir.y, sin(a) * dir.x + cos(a) * dir.z);
    if (uMode == 1) {
        float u = atan(turned.x, turned.z) / 6.2831853 + 0.5;
        float v = asin(clamp(turned.y, -1.0, 1.0)) / 3.1415927 + 0.5;
        fragColor = texture(uMainTex, vec2(u, v)) * uTint * uExposure;
        return;
    }
    float up = dir.y;
    vec3 sky = mix(uHorizonColor.rgb, uSkyTint.rgb, pow(clamp(up, 0.0, 1.0), 0.5));
    vec3 ground = mix(uHorizonColor.rgb, uGroundColor.rgb, clamp(-up * 4.0, 0.0, 1.0));
    vec3 color = up >= 0.0 ? sky : ground;
    if (up > 0.02) {
        vec2 cloudPlane = turned.xz / (up + 0.15) * 1.5;
        float c = Noise(cloudPlane) * 0.6 + Noise(cloudPlane * 2.3) * 0.4;
        color = mix(color, vec3(1.0), smoothstep(0.55, 0.85, c) * 0.55 * clamp(up * 3.0, 0.0, 1.0));
    }
    float sun = max(dot(dir, -uSunDirection), 0.0);
    color += uSunColor.rgb * (pow(sun, 800.0) * 4.0 + pow(sun, 12.0) * 0.15);
    fragColor = vec4(color * uExposure, 1.0);
}
)";

// User interface in screen pixels (origin bottom-left).
const char* const kUiVertex = R"(layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
out vec4 fragColor;
void main() { fragColor = texture(uMainTex, vUv) * vColor; }
)";

const char* const kBrightPassFragment = R"(in vec2 vUv;
uniform sampler2D uSource;
uniform float uThreshold;
out vec4 fragColor;
void main() {
    vec3 c = texture(uSource, vUv).rgb;
    float brightness = max(c.r, max(c.g, c.b));
    float knee = max(brightness - uThreshold, 0.0) / max(brightness, 1e-4);
    fragColor = vec4(c * knee, 1.0);
}
)";

const char* const kBlurFragment = R"(in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 fragColor;
void main() {
    const float w[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
    vec3 sum = texture(uSource, vUv).rgb * w[0];
    for (int i = 1; i < 5; ++i) {
        sum += texture(uSource, vUv + uStep * float(i)).rgb * w[i];
        sum += texture(uSource, vUv - uStep * float(i)).rgb * w[i];
    }
    fragColor = vec4(sum, 1.0);
}
)";

// Scene plus bloom, then the colour grade (saturation and contrast about mid grey).
const char* const kCompositeFragment = R"(in vec2 vUv;
uniform sampler2D uSource;
uniform sampler2D uBloom;
uniform float uBloomIntensity;
uniform int uGrade;
uniform float uSaturation;
uniform float uContrast;
out vec4 fragColor;
void main() {
    vec4 scene = texture(uSource, vUv);
    vec3 c = scene.rgb + texture(uBloom, vUv).rgb * uBloomIntensity;
    if (uGrade == 1) {
        float grey = dot(c, vec3(0.299, 0.587, 0.114));
        c = mix(vec3(grey), c, uSaturation);
        c = (c - 0.5) * uContrast + 0.5;
    }
    fragColor = vec4(clamp(c, 0.0, 1.0), scene.a);
}
)";

// Fast approximate anti-aliasing over luminance edges.
const char* const kFxaaFragment = R"(in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec3 rgbNW = texture(uSource, vUv + vec2(-1.0, -1.0) * uTexel).rgb;
    vec3 rgbNE = texture(uSource, vUv + vec2(1.0, -1.0) * uTexel).rgb;
    vec3 rgbSW = texture(uSource, vUv + vec2(-1.0, 1.0) * uTexel).rgb;
    vec3 rgbSE = texture(uSource, vUv + vec2(1.0, 1.0) * uTexel).rgb;
    vec4 centre = texture(uSource, vUv);
    float lumaNW = Luma(rgbNW), lumaNE = Luma(rgbNE), lumaSW = Luma(rgbSW), lumaSE = Luma(rgbSE);
    float lumaM = Luma(centre.rgb);
    float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    vec2 dir = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.03125, 1.0 / 128.0);
    float rcpMin = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * rcpMin, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 a = 0.5 * (texture(uSource, vUv + dir * (1.0 / 3.0 - 0.5)).rgb + texture(uSource, vUv + dir * (2.0 / 3.0 - 0.5)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(uSource, vUv - dir * 0.5).rgb + texture(uSource, vUv + dir * 0.5).rgb);
    float lumaB = Luma(b);
    fragColor = vec4((lumaB < lumaMin || lumaB > lumaMax) ? a : b, centre.a);
}
)";

}  // namespace eng::glsl
