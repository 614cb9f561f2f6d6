// A bell-shaped blur along one axis, reaching three strides to either side.
vec4 LineBlur(sampler2D picture, vec2 center, vec2 stride) {
  const float weights[4] = float[](0.1802, 0.1238, 0.0663, 0.0276);
  vec4 sum = texture(picture, center) * 0.2042;
  for (int i = 0; i < 4; ++i) {
    vec2 offset = stride * 0.75 * float(i + 1);
    sum += (texture(picture, center + offset) + texture(picture, center - offset)) * weights[i];
  }
  return sum;
}
