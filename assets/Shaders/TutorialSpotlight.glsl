// The weapon tutorial's veil: its colour everywhere but in a round hole around one button, whose edge fades.
uniform vec4 _HoleCenter;     // in shares of the veil, from its lower left
uniform float _HoleRadius;    // in shares of the veil's height
uniform float _AspectRatio;   // the veil's width over its height, which keeps the hole round
uniform float _EdgeSoftness;  // in shares of the veil's height

void main() {
    vec2 offset = (uv - _HoleCenter.xy) * vec2(_AspectRatio, 1.0);
    color = tint * smoothstep(_HoleRadius - _EdgeSoftness, _HoleRadius, length(offset));
}
