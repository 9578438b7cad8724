/*
 * Holds the GLSL for lit meshes and for flat shapes, each as a vertex and fragment pair whose in
 * and out variables match only under the same defines. The mesh vertex shader brings position and
 * normal into view space, through blended bones or through modelView, then works out light, edge
 * sheen and alpha, so that little is left to do per pixel. With OUTLINE it pushes the vertices
 * outwards along their normals instead and writes only the tint. The sources have no #version or
 * default float precision, so whoever compiles them must put those in front, with the defines
 * after the version.
 */
#pragma once

#include <string_view>

/// The sources of the two shader families. A program is one of them with some of its features defined.
/// Every colour that leaves a fragment shader is sRGB, multiplied by its alpha.
namespace engine::shaders {

/// Light is worked out per vertex, in view space: a software renderer pays dearly for each pixel.
inline constexpr std::string_view meshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 surface;  // openness, sunlight, gloss, rim
layout(location = 5) in float glow;
layout(location = 6) in uvec4 boneIndices;
layout(location = 7) in vec4 boneWeights;

uniform mat4 projection;
uniform mat4 modelView;
uniform mat3 normalToView;
uniform vec4 bones[3 * 64];  // The top three rows of each bone's matrix, ending in view space.
uniform vec3 keyDirection;
uniform vec3 skyDirection;
uniform vec3 ambient;
uniform vec4 tint;
uniform vec4 paint;
uniform float extraGlow;
uniform vec2 outlineReach;

out vec4 lit;
#ifdef TEXTURED
out vec3 shade;
out vec2 texel;
#endif
#ifdef GLOSSY
out vec3 highlight;  // Where the normal lies in the highlight's disc, and the highlight's strength.
#endif

const vec3 keyColor = vec3(0.68, 0.60, 0.46);
const vec3 groundColor = vec3(0.62, 0.44, 0.42);
const vec3 skyColor = vec3(0.58, 0.59, 0.70);
const vec3 occludedColor = vec3(0.42, 0.22, 0.30);
const float wrap = 0.45;
const float knee = 0.8;
const float highlightRadius = 0.36;
const float outlineSetback = 4.0;
const float gamma = 2.2;

// Unlike normalize, it survives a bone that is scaled to nothing.
vec3 Unit(vec3 v) { return v * inversesqrt(dot(v, v) + 1e-30); }

vec3 Display(vec3 light) {
    vec3 excess = max(light - knee, 0.0) / (1.0 - knee);
    vec3 rolledOff = min(light, knee) + (1.0 - knee) * excess * inversesqrt(1.0 + excess * excess);
    return pow(rolledOff, vec3(1.0 / gamma));
}

void main() {
#ifdef SKINNED
    vec4 rows[3];
    ivec4 first = ivec4(boneIndices) * 3;
    for (int row = 0; row < 3; ++row) {
        rows[row] = bones[first.x + row] * boneWeights.x + bones[first.y + row] * boneWeights.y +
                    bones[first.z + row] * boneWeights.z + bones[first.w + row] * boneWeights.w;
    }
    mat3x4 skin = mat3x4(rows[0], rows[1], rows[2]);
    vec3 place = vec4(position, 1.0) * skin;
    vec3 n = Unit(vec4(normal, 0.0) * skin);
#else
    vec3 place = (modelView * vec4(position, 1.0)).xyz;
    vec3 n = Unit(normalToView * normal);
#endif
    gl_Position = projection * vec4(place, 1.0);
    bool orthographic = projection[3][3] == 1.0;
    vec3 toEye = orthographic ? vec3(0.0, 0.0, -1.0) : -Unit(place);

#ifdef OUTLINE
    // Set back from the viewer, it stays out of the creases between a model's shapes.
    float thickness = outlineReach.y * gl_Position.w / projection[1][1];
    gl_Position = projection * vec4(place - toEye * thickness * outlineSetback, 1.0);
    gl_Position.xy += n.xy * outlineReach * gl_Position.w;
    lit = vec4(tint.rgb * tint.a, tint.a);
#else
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    edge *= edge * edge;

    vec3 openness = mix(occludedColor, vec3(1.0), surface.x);
    float key = max(dot(n, keyDirection) + wrap, 0.0) / (1.0 + wrap) * surface.y;
    vec3 light = (mix(groundColor, skyColor, dot(n, skyDirection) * 0.5 + 0.5) + keyColor * key) * openness;
    float sheen = edge * surface.w * surface.x;
    light += sheen * 0.45;

    vec3 base = mix(color.rgb, paint.rgb, paint.a);
    float unlit = max(glow, extraGlow);
    vec3 shown = Display(pow(base, vec3(gamma)) * light + sheen * 0.16) * ambient;
    // Glass and bubbles thicken towards their edges.
    float alpha = mix(color.a, 1.0, edge * surface.z * step(0.02, color.a)) * tint.a;
    lit = vec4(mix(shown, base, unlit) * tint.rgb * alpha, alpha);

#ifdef TEXTURED
    shade = mix(pow(min(light * 0.94, 1.06), vec3(1.0 / gamma)) * ambient, vec3(1.0), unlit);
    shade *= tint.rgb * alpha;
    texel = uv;
#endif
#ifdef GLOSSY
    vec3 halfway = Unit(keyDirection + toEye);
    vec3 across = Unit(vec3(-halfway.z, 0.0, halfway.x));
    vec2 offset = vec2(dot(n, across), dot(n, cross(halfway, across))) / highlightRadius;
    float strength = surface.z * surface.y * (1.0 - unlit) * step(0.0, dot(n, halfway));
    highlight = vec3(offset, 0.7 * strength * ambient.g * tint.a);
#endif
#endif
}
)";

// Adds to the interpolated colour what has to be worked out per pixel. With TEXTURED, shade
// already includes the alpha, but nothing here multiplies the picture by its own, so the picture
// must be premultiplied. Where its alpha is 0.25 and underlay is 1, three quarters of lit shows
// through; with underlay 0, none does. With GLOSSY, the highlight fades as the cube of one minus
// the squared distance from the disc's centre: halfway out it has 0.75 cubed, about 0.42, of its
// strength, and from the rim outwards nothing. The factor 1 - pixel makes it weaker where the
// pixel is already bright.
inline constexpr std::string_view meshFragment = R"(
in vec4 lit;
#ifdef TEXTURED
in vec3 shade;
in vec2 texel;
uniform sampler2D picture;
uniform float underlay;  // 1 shows the vertex colour where the picture is clear; 0 leaves a hole.
#endif
#ifdef GLOSSY
in vec3 highlight;
#endif
out vec4 pixel;

void main() {
    pixel = lit;
#ifdef TEXTURED
    vec4 sampled = texture(picture, texel);
    pixel = lit * ((1.0 - sampled.a) * underlay) + vec4(shade, lit.a) * sampled;
#endif
#ifdef GLOSSY
    float spot = max(1.0 - dot(highlight.xy, highlight.xy), 0.0);
    pixel += (1.0 - pixel) * (spot * spot * spot * highlight.z);
#endif
}
)";

// Colours pass through unchanged, so they must arrive multiplied by their alpha. With TEXTURED, uv
// is a place in the picture. With ROUNDED, it is the offset from a corner's centre in units of the
// radius: length 1 is the edge, and (0, 0) is well inside. There softness is the width of the fade
// inwards from the edge: at 0.5, a pixel at length 0.75 is half covered. At 0 the fade is about
// 1.4 pixels wide and centred on the edge. Being flat, softness comes from one vertex of each
// triangle, so all three should agree.
inline constexpr std::string_view flatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float softness;
uniform mat4 projection;
out vec4 lit;
out vec2 texel;
flat out float blur;

void main() {
    gl_Position = projection * vec4(position, 1.0);
    lit = color;
    texel = uv;
    blur = softness;
}
)";

/// Round corners are worked out, not looked up: on a software renderer a texture costs several times as much.
inline constexpr std::string_view flatFragment = R"(
in vec4 lit;
in vec2 texel;
flat in float blur;
uniform sampler2D picture;
out vec4 pixel;

// Leans towards the larger of two halved copies, which keeps text and icons sharp.
const float sharpness = -0.35;
const float crispEdgePixels = 1.4;

void main() {
#ifdef TEXTURED
    pixel = lit * texture(picture, texel, sharpness);
#elif defined(ROUNDED)
    vec2 across = dFdx(texel);
    vec2 up = dFdy(texel);
    float crispEdge = crispEdgePixels * sqrt(max(dot(across, across), dot(up, up))) + 1e-5;
    float inside = 1.0 - length(texel) + (blur > 0.0 ? 0.0 : 0.5 * crispEdge);
    pixel = lit * smoothstep(0.0, max(blur, crispEdge), inside);
#else
    pixel = lit;
#endif
}
)";

}  // namespace engine::shaders
