// Dark bricks under the picture that Light.glsl made. They are worked out, not looked up: that is sharp at
// every size, and without a GPU it is also cheaper than a second texture.
uniform sampler2D light;
uniform vec2 lightSize;  // in world units
uniform vec3 ambient;

const vec2 kBrick = vec2(1.84, 0.8);
const float kJoint = 0.06;

float scatter(vec2 cell) {
    vec2 mixed = fract(cell * vec2(0.3183, 0.3679) + 0.17) * 23.0;
    return fract(mixed.x * mixed.y * (mixed.x + mixed.y));
}

void main() {
    vec2 bricks = uv / kBrick;
    bricks.x += 0.5 * floor(bricks.y);
    vec2 within = fract(bricks) - 0.5;
    vec2 toJoint = (0.5 - abs(within)) * kBrick;
    float face = min(min(toJoint.x, toJoint.y) / kJoint, 1.0);

    // The grain also hides the steps that eight bits leave in so dark a gradient.
    float grain = fract(52.98 * fract(dot(place, vec2(2.918, 0.254))));
    float surface = mix(0.66, 0.9 + 0.16 * scatter(floor(bricks)) + 0.08 * within.y, face * face);

    vec4 lit = texture(light, place / lightSize + 0.5);
    color = vec4((ambient * lit.a + lit.rgb) * surface + (grain - 0.5) / 160.0, 1.0);
}
