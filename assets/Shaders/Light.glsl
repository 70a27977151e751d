// What falls on the wall: the lamps' light as colour, and the share of the room's own light as alpha.
uniform sampler2D shade;
uniform sampler2D nearGlow;
uniform sampler2D wideGlow;

const float kNear = 0.75;
const float kWide = 0.8;
const float kBrightest = 0.62;
const float kWhiteRemoved = 0.72;  // a tube's white core would wash its colour out

void main() {
    vec2 shaded = texture(shade, uv).rg;

    vec3 glow = kNear * texture(nearGlow, uv).rgb + kWide * texture(wideGlow, uv).rgb;
    glow -= kWhiteRemoved * min(glow.r, min(glow.g, glow.b));
    // Levels off without changing hue, so that a crowd of lamps still stands out from its wall.
    glow /= 1.0 + max(glow.r, max(glow.g, glow.b)) / kBrightest;
    glow *= 0.55 + 0.45 * shaded.r / max(shaded.g, 0.01);

    vec2 fromCenter = (place - vec2(0.0, 1.5)) / vec2(7.5, 13.0);
    float falloff = 1.0 + 0.55 * dot(fromCenter, fromCenter);
    color = vec4(glow, shaded.r / (falloff * falloff));
}
