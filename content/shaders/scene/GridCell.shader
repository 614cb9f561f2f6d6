// The filled cells of an editable scene grid: the vertex colour, drawn over the ground it lies on.
shader "Halcyra/Editor/GridCell"
property _Color color 1 1 1 1
queue Transparent-20
tag RenderType Transparent

cull Off
offset -1 -1

common
  uniform vec4 _Color;
  varying vec4 cellColor;
end

vertex
  void main() {
    cellColor = aColor * _Color;
    gl_Position = ObjectToClip(aPosition);
  }
end

fragment
  void main() { fragColor = cellColor; }
end
