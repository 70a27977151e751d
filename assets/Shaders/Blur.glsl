// One direction of a Gaussian blur whose deviation is about 1.5 strides.
uniform sampler2D source;
uniform vec2 stride;
uniform float gain;  // spends more of the eight bits on a picture that blurring has made faint

vec4 pair(float strides) {
    return texture(source, uv - stride * strides) + texture(source, uv + stride * strides);
}

void main() {
    color = (0.265 * texture(source, uv) + 0.215 * pair(1.0) + 0.113 * pair(2.0) + 0.04 * pair(3.0)) * gain;
}
