// The picture is a distance field with the letter's edge at one half. The edge is softened over one pixel
// of the screen, however large the letter is drawn.
void main() {
    float inside = texture(picture, uv).a - 0.5;
    float pixel = max(length(vec2(dFdx(inside), dFdy(inside))), 1e-4);
    color = tint * clamp(inside / (1.15 * pixel) + 0.5, 0.0, 1.0);
}
