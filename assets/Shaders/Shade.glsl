// The share of light that gets past the things on the wall, in red. Green is left full, so that after the
// darkness has been drawn over this picture it tells how dark the room is.
uniform sampler2D source;
uniform vec2 size;    // of the picture, in world units
uniform vec2 offset;  // from a thing to its shadow
uniform float strength;

const float kSoftness = 0.055;

float cover(vec2 shift) {
    // Squared, so that a lamp's faint halo casts next to nothing.
    float alpha = texture(source, uv + (shift - offset) / size).a;
    return alpha * alpha;
}

void main() {
    float shadow = 0.5 * (cover(vec2(kSoftness)) + cover(vec2(-kSoftness)));
    color = vec4(1.0 - strength * shadow, 1.0, 0.0, 1.0);
}
